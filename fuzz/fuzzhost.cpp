#include "fuzzhost.h"

#include "organiser/eventpacks.h"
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
#include <fstream>

namespace fuzzhost
{

namespace
{

std::string folder;

void removefolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void start()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "orvane-fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);

    char pattern[] = "/tmp/orvane-fuzz-XXXXXX";
    if (!mkdtemp(pattern))
        std::abort();
    folder = pattern;
    std::atexit(removefolder);
    for (const char *sub : {"Data", "Documents/Profiles", "Program/Sounds", "Program/Profiles", "Program/Events"})
        std::filesystem::create_directories(std::filesystem::path(folder) / sub);

    registerprogramhooks();
    setsystemmessagesheadless(true);
    setaudiooutputdisabled(true);
    resetprogramstate();
}

} // namespace

void writeinput(const std::string &path, const std::uint8_t *data, std::size_t size)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(data), std::streamsize(size));
}

void resetfolders()
{
    datafolder = folder + "/Data";
    documentsfolder = folder + "/Documents";
    profilefolder = documentsfolder + "/Profiles";
    startupprofilefolder = profilefolder;
    programfolder = folder + "/Program";
    usereventsfolder = datafolder + "/Events";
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
