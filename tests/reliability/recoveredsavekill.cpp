// The first save of a recovered start-up profile killed at any moment leaves
// the old state or the new one whole. The start-up profile's preferences are
// a pipe: a child process starts as the program does (the global
// preferences, the preferences read, the data read), so the profile goes on
// under a recovered name; it adds a reminder, saves the whole profile and is
// killed with SIGKILL at a random moment. The next start is then made as the
// program makes it: it opens either a profile without the reminder, recovered
// afresh from the old files, or one with it, and never a profile half made;
// every file of ours is absent or whole. Exits 0 when every round held.
#include "killtest.h"
#include "organiser/daytable.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "profiles/profilesstate.h"
#include "skin/skinloader.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

using filecontents = std::map<std::string, std::string>;

fs::path root;
constexpr int dayindex = 40;

fs::path profiles()
{
    return root / "Profiles";
}

// The program as a start finds it, with its folders.
void resetprogram()
{
    resetprofilesstate();
    clearprofiledata();
    exefilename = "Orvane";
    skinnames[0] = "RUrov";
    skincount = 1;
    defaultskinindex = 0;
    datafolder = root.string();
    documentsfolder = root.string();
    tempprofileactive = 0;
}

// The files before the first start: the global preferences naming
// "victim.pro", which is a pipe, beside its data file.
void oldfiles()
{
    fs::remove_all(root);
    fs::create_directories(profiles());
    resetprogram();
    profilefolder = profiles().string();
    activeprofilefile = "victim.pro";
    daytable[dayindex].general[0].text = "Old";
    writeprofiledata("victim.d26");
    startupprofilefolder = profiles().string();
    startupprofilefile = "victim.pro";
    saveglobalpreferences();
    ::mkfifo((profiles() / "victim.pro").c_str(), 0600);
    resetprogram();
}

// A start: the profile named, its preferences and data read.
void start()
{
    resetprogram();
    removestalesavecopies(root.string(), [](const std::string &name) { return name == globalpreferencesfile; });
    loadglobalpreferences();
    readprofilepreferences();
    readprofiledata();
}

filecontents readfiles()
{
    filecontents files;
    for (const fs::path &folder : {root, profiles()})
        for (const auto &entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename() != "ErrorLog.txt")
                files[entry.path().filename().string()] = readwholefile(entry.path().string()).value_or("<unreadable>");
    return files;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = killrounds(argc, argv, 100);
    root = killtestfolder("recoveredkill");
    if (root.empty())
        return 2;
    setclocksource([] { return datetime{2026, 6, 15, 9, 30, 0, 0}; });

    // The files before, and after an undisturbed first save.
    oldfiles();
    const filecontents before = readfiles();
    start();
    if (activeprofilefile != "victim-recovered.pro" || daytable[dayindex].general[0].text != "Old")
        return 3;
    daytable[dayindex].general[1].text = "New";
    const auto began = std::chrono::steady_clock::now();
    if (!saveactiveprofilefiles())
        return 3;
    const long saveus =
        long(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began).count());
    const filecontents after = readfiles();

    std::mt19937 random(std::random_device{}());
    int faults = 0, oldkept = 0, newfound = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::string name = "round " + std::to_string(round) + ": ";
        oldfiles();
        if (!killatrandom(random, 2 * saveus, [](const auto &begin) {
                start();
                daytable[dayindex].general[1].text = "New";
                begin();
                saveactiveprofilefiles();
            }))
            return 2;

        const filecontents now = readfiles();
        for (const auto &entry : now) {
            const std::string &file = entry.first;
            const auto whole = [&entry](const filecontents &version) {
                const auto found = version.find(entry.first);
                return found != version.end() && found->second == entry.second;
            };
            // A complete copy of a killed write is the next start's to remove.
            if (savecopytarget(file).empty() && !whole(before) && !whole(after))
                tellfault(faults, name + file + " is neither the old nor the new version");
        }
        for (const auto &[file, contents] : before)
            if (!now.count(file))
                tellfault(faults, name + file + " is gone");
        // Both files of the profile saved: the next start must open it.
        bool saved = true;
        for (const char *file : {"victim-recovered.pro", "victim-recovered.d26"})
            saved = saved && now.count(file) && now.at(file) == after.at(file);

        start();
        if (daytable[dayindex].general[0].text != "Old")
            tellfault(faults, name + "the old reminder is lost");
        else if (daytable[dayindex].general[1].text == "New")
            ++newfound;
        else if (saved)
            tellfault(faults, name + "the saved profile was not opened: " + activeprofilefile);
        else if (!fs::exists(profiles() / activeprofilefile) && !fs::exists(profiles() / activedatafile))
            ++oldkept;
        else
            tellfault(faults, name + "a half-made profile was opened: " + activeprofilefile);
    }
    fs::remove_all(root);
    std::printf("%d first saves of a recovered profile killed: %d started again from the old files, %d opened the "
                "saved profile whole, %d lost or torn\n",
                rounds, oldkept, newfound, faults);
    return faults == 0 ? 0 : 1;
}
