// Writes a profile data file with every table at capacity, for the start-up
// benchmark: fullprofilewriter FOLDER FILE (for example "myprofile.d26").
#include "platform/messagebox.h"
#include "profiles/editions.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"

#include "fullprofile.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fullprofilewriter FOLDER FILE\n");
        return 2;
    }
    setsystemmessagesheadless(true);
    profilefolder = argv[1];
    activeprofilefile = "fullprofile.pro";
    activedatafile = argv[2];
    fullprofile::fill();
    if (!saveprofiledata(activedatafile)) {
        std::fprintf(stderr, "fullprofilewriter: the data file could not be written\n");
        return 1;
    }
    return 0;
}
