// Writes a profile data file with every table at capacity, for the start-up
// benchmark: fullprofilewriter FOLDER FILE [EVENTS] (for example
// "myprofile.d26"). Given the program's Events folder, the installed packs are
// the ones shipped there: a user can only install packs that exist, and a
// profile naming missing ones stops the start-up at the loading error.
#include "organiser/eventpacks.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "profiles/editions.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"

#include "fullprofile.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: fullprofilewriter FOLDER FILE [EVENTS]\n");
        return 2;
    }
    setsystemmessagesheadless(true);
    profilefolder = argv[1];
    activeprofilefile = "fullprofile.pro";
    activedatafile = argv[2];
    fullprofile::fill();
    if (argc == 4) {
        const auto packs = listfiles(argv[3], eventpacksuffix);
        if (!packs || packs->empty()) {
            std::fprintf(stderr, "fullprofilewriter: no event packs in %s\n", argv[3]);
            return 1;
        }
        installedeventpacks.reset();
        for (const std::string &pack : *packs)
            installeventpackname(pack.substr(0, pack.size() - std::string_view(eventpacksuffix).size()));
    }
    if (!saveprofiledata(activedatafile)) {
        std::fprintf(stderr, "fullprofilewriter: the data file could not be written\n");
        return 1;
    }
    return 0;
}
