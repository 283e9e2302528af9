/*
 * Builds the environment every target shares, once per process, and puts back the parts an input
 * can change. start makes the application and the folder tree and ends by calling resetstate;
 * resetfolders then points the program's folder globals into that tree before each input.
 */
#include "fuzzhost.h"

#include "fuzzfiles.h"

#include "organiser/eventpacks.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/soundplayer.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "shell/programhooks.h"
#include "shell/programstate.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzzhost
{

namespace
{

std::string folder;

void start()
{
    // Set before the QApplication is built, because the platform plugin is chosen when it is
    // built.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Static because QApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "orvane-fuzz";
    static char *argv[] = {name, nullptr};
    // Never deleted: the application lives until the process ends.
    new QApplication(argc, argv);

    // A copy of the path is kept so resetfolders need not call scratchfolder again.
    folder = fuzzfiles::scratchfolder();
    for (const char *sub : {"Data", "Documents/Profiles", "Program/Sounds", "Program/Profiles", "Program/Events"})
        std::filesystem::create_directories(std::filesystem::path(folder) / sub);
    // A first run writes an autostart entry: into the scratch folder, never the user's.
    setenv("XDG_CONFIG_HOME", (folder + "/Config").c_str(), 1);

    // The hooks are registered before resetstate, which runs the program's reset through them.
    registerprogramhooks();
    setsystemmessagesheadless(true);
    setaudiooutputdisabled(true);
    resetstate();
}

} // namespace

void resetstate()
{
    resetprogramstate();
    // The seeds name days of this year: a run reads them alike on any day.
    setclocksource([] { return datetime{fuzzyear, 3, 2, 12, 0, 0, 0}; });
}

void resetfolders()
{
    datafolder = folder + "/Data";
    documentsfolder = folder + "/Documents";
    profilefolder = documentsfolder + "/Profiles";
    startupprofilefolder = profilefolder;
    programfolder = folder + "/Program";
    usereventsfolder = datafolder + "/Events";
    // Cleared so that a temporary or locked profile left by one input does not carry over to the
    // next.
    tempprofileactive = 0;
    programlocked = 0;
    std::remove((datafolder + "/ErrorLog.txt").c_str());
}

} // namespace fuzzhost

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzhost::start();
    return 0;
}
