// A profile save killed at any moment leaves every file of the profile either
// its complete old version or its complete new one (the reminders' state
// staged beside the data file while it is written included). A child process saves the
// whole profile in a loop, alternating two versions, and is killed with
// SIGKILL at a random moment; then every file is compared with the two
// versions as the same saves wrote them. The leftover copies a kill between
// the atomic write's link and its rename leaves are complete too, and the
// start-up's clean-up removes them. With "longest" after the number of
// kills, the profile has the longest name a file may have, whose copies are
// named with their beginning cut. Exits 0 when every round held.
#include "killtest.h"
#include "organiser/reminderlog.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "skin/skinloader.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sched.h>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

using filecontents = std::map<std::string, std::string>;

// The profile's name without its ending: "home", or one that makes the
// longest file names.
std::string profilename = "home";

// Two versions of the profile that differ in every file and in size.
void useversion(int version)
{
    profileoptions.hint = std::string(version ? 5000 : 2000, version ? 'b' : 'a');
    profileoptions.autosaveinterval = version ? 17 : 23;
    startupprofilefile = version ? profilename + ".pro" : profilename + ".pro\r\n";
    sevendaycounter = std::int16_t(version);
    // The reminder log kept beside the profile differs too.
    clearreminderlog();
    addreminderlogentry(timerexpiredkind, -1, -1, -1, -1, 0, std::string(version ? 3000 : 1000, 'x'), 0, 0);
}

void saveversion(int version)
{
    useversion(version);
    saveactiveprofilefiles();
    saveglobalpreferences();
}

filecontents readfolder(const fs::path &folder)
{
    filecontents files;
    for (const auto &entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = readwholefile(entry.path().string()).value_or("<unreadable>");
    return files;
}

bool isprofilefile(const std::string &name)
{
    return name == globalpreferencesfile || name == reminderlogfilename || name.ends_with(".pro") ||
           name.ends_with(".d26") || name.ends_with(reminderstateextension);
}

// The file a copy is of: the one whose name ends as the copy's says, the
// beginning of a long name being cut in it.
std::string fileofcopy(const std::string &target, const filecontents &files)
{
    for (const auto &[name, contents] : files)
        if (name.ends_with(target))
            return name;
    return target;
}

} // namespace

// Children saving at the same time, each in a folder of its own: the kills
// are what costs, and a loaded machine forks slowly.
constexpr int lanes = 4;

int main(int argc, char **argv)
{
    const int rounds = killrounds(argc, argv, 1000);
    if (argc > 2 && std::string(argv[2]) == "longest")
        profilename = std::string(255 - 4, 'h');
    const fs::path root = killtestfolder("savekill");
    if (root.empty())
        return 2;
    fs::path folders[lanes];
    for (int lane = 0; lane < lanes; ++lane)
        fs::create_directories(folders[lane] = root / std::to_string(lane));
    setclocksource([] { return datetime{2026, 6, 15, 9, 30, 0, 0}; });
    exefilename = "Orvane";
    skinnames[0] = "RUrov";
    skincount = 1;
    startupprofilefolder = root.string();
    activeprofilefile = profilename + ".pro";
    activedatafile = profilename + ".d26";

    // The two versions as the saves write them, and how long a save takes.
    profilefolder = datafolder = folders[0].string();
    filecontents versions[2];
    for (int version : {0, 1}) {
        saveversion(version);
        versions[version] = readfolder(folders[0]);
    }
    const auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i)
        saveversion(i & 1);
    const long saveus = long(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before).count() / 10);
    for (int lane = 1; lane < lanes; ++lane)
        for (const auto &[name, contents] : versions[1])
            fs::copy_file(folders[0] / name, folders[lane] / name, fs::copy_options::overwrite_existing);

    // Per lane: the child is in its save loop; and the saves children finished.
    auto *shared = static_cast<long *>(
        mmap(nullptr, (lanes + 1) * sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (shared == MAP_FAILED)
        return 2;
    long *finished = shared + lanes;
    *finished = 0;

    std::mt19937 random(std::random_device{}());
    int kills = 0;
    int leftovers = 0;
    int torn = 0;
    while (kills < rounds) {
        pid_t children[lanes];
        for (int lane = 0; lane < lanes; ++lane) {
            __atomic_store_n(&shared[lane], 0, __ATOMIC_RELAXED);
            children[lane] = fork();
            if (children[lane] < 0)
                return 2;
            if (children[lane] == 0) {
                profilefolder = datafolder = folders[lane].string();
                __atomic_store_n(&shared[lane], 1, __ATOMIC_RELAXED);
                for (int version = kills & 1;; version ^= 1) {
                    saveversion(version);
                    __atomic_add_fetch(finished, 1, __ATOMIC_RELAXED);
                }
            }
        }
        for (int lane = 0; lane < lanes; ++lane) {
            while (!__atomic_load_n(&shared[lane], __ATOMIC_RELAXED))
                sched_yield();
            // Anywhere within the first two saves of the child.
            usleep(std::uniform_int_distribution<useconds_t>(0, useconds_t(2 * saveus))(random));
            kill(children[lane], SIGKILL);
        }
        for (pid_t child : children)
            waitpid(child, nullptr, 0);
        kills += lanes;

        for (const fs::path &folder : folders) {
            for (const auto &[name, contents] : readfolder(folder)) {
                const std::string target = savecopytarget(name);
                // The reminders' state staged before the data file is the
                // state the save then writes under its own name.
                std::string written = target.empty() ? name : target;
                if (written.ends_with(reminderstatenextextension))
                    written = written.substr(0, written.size() - 4) + reminderstateextension;
                const std::string compared = target.empty() ? written : fileofcopy(written, versions[0]);
                if (!isprofilefile(compared))
                    tellfault(torn, "a file that is none of ours: " + name);
                else if (contents != versions[0][compared] && contents != versions[1][compared])
                    tellfault(torn, name + " is neither the old nor the new version (" +
                                        std::to_string(contents.size()) + " bytes)");
                leftovers += target.empty() ? 0 : 1;
            }
            for (const auto &[name, contents] : versions[0])
                if (!fs::exists(folder / name))
                    tellfault(torn, name + " is gone");
            // What the next start does with the copies.
            removestaleprofilecopies(folder.string());
            removestalesavecopies(folder.string(), [](const std::string &name) {
                return name == globalpreferencesfile || name == reminderlogfilename;
            });
            for (const auto &entry : fs::directory_iterator(folder))
                if (!savecopytarget(entry.path().filename().string()).empty())
                    tellfault(torn, "a copy stayed: " + entry.path().string());
        }
    }
    fs::remove_all(root);
    std::printf("%d kills after %ld whole saves: %d files torn or lost, %d complete copies left by a kill and "
                "removed\n",
                kills, *finished, torn, leftovers);
    return torn == 0 ? 0 : 1;
}
