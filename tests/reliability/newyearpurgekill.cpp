// A new-year purge killed at any moment loses nothing: a child process runs
// the purge (with a backup) and is killed with SIGKILL at a random moment;
// then the profile is read as the next start reads it. Its preferences name
// either the old year, whose data file must be the old one byte for byte, or
// the new year, whose data file must be the purge's whole result; a backup
// that exists is the whole old year. Exits 0 when every round held.
#include "bills/bills.h"
#include "killtest.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/todos.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/newyearsetup.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "skin/skinloader.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

const datetime lastevening{2025, 12, 31, 20, 0, 0, 0};
const datetime newyearsday{2026, 1, 1, 0, 5, 0, 0};

newyearkeepchoices keepwithbackup()
{
    newyearkeepchoices keep;
    keep.profilebackup = true;
    keep.todoitems = false;
    return keep;
}

// The old year's tables, large enough that the writes take a while.
void filloldyear()
{
    setclocksource([] { return lastevening; });
    clearprofiledata();
    for (int k = 0; k < 300; ++k)
        daytable[k].general[0].text = "Reminder " + std::to_string(k);
    for (int k = 0; k < 150; ++k)
        personalcontacttable[k].firstname = "Friend " + std::to_string(k);
    for (int k = 0; k < 200; ++k)
        todotable[k].text = "Job " + std::to_string(k);
    activeprofilefile = "me.pro";
    activedatafile = "me.d25";
    lastcheckstamp = {2025, 11, 31, 2000};
    setclocksource([] { return newyearsday; });
}

std::string contents(const fs::path &folder, const std::string &name)
{
    return readwholefile((folder / name).string()).value_or("<missing>");
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = killrounds(argc, argv, 200);
    const fs::path folder = killtestfolder("purgekill");
    if (folder.empty())
        return 2;
    exefilename = "Orvane";
    skinnames[0] = "RUrov";
    skincount = 1;
    profilefolder = datafolder = startupprofilefolder = folder.string();
    tempprofileactive = 0;

    // The old year's files, and the new year's as an undisturbed purge writes them.
    filloldyear();
    setclocksource([] { return lastevening; });
    if (!saveprofilepreferences("me.pro") || !saveprofiledata("me.d25"))
        return 2;
    const std::string oldpreferences = contents(folder, "me.pro");
    const std::string olddata = contents(folder, "me.d25");
    setclocksource([] { return newyearsday; });
    const auto before = std::chrono::steady_clock::now();
    if (purgefornewyear(keepwithbackup(), newyearsday) != newyearpurgeresult::purged)
        return 2;
    const long purgeus =
        long(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before).count());
    const std::string newdata = contents(folder, "me.d26");
    const std::string backup = contents(folder, "me.b26");
    if (backup != olddata)
        return 3;

    std::mt19937 random(std::random_device{}());
    int faults = 0, oldkept = 0, newfound = 0;
    for (int round = 0; round < rounds; ++round) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        writefileatomic((folder / "me.pro").string(), oldpreferences);
        writefileatomic((folder / "me.d25").string(), olddata);
        filloldyear();

        // The child starts a little behind the parent's count: up to twice the purge.
        if (!killatrandom(random, 2 * purgeus, [](const auto &begin) {
                begin();
                purgefornewyear(keepwithbackup(), newyearsday);
            }))
            return 2;

        // The next start: its clean-up, then the preferences name the data file.
        removestaleprofilecopies(folder.string());
        activeprofilefile = "me.pro";
        const std::string preferences = contents(folder, "me.pro");
        loadprofilepreferences();
        if (lastcheckstamp.year == 2025) {
            ++oldkept;
            if (preferences != oldpreferences)
                tellfault(faults, "round " + std::to_string(round) + ": the old preferences were changed");
            if (activedatafile != "me.d25" || contents(folder, "me.d25") != olddata)
                tellfault(faults, "round " + std::to_string(round) + ": the old year's data is not whole");
        } else if (lastcheckstamp.year == 2026) {
            ++newfound;
            if (activedatafile != "me.d26" || contents(folder, "me.d26") != newdata)
                tellfault(faults, "round " + std::to_string(round) + ": the new year's data is not whole");
        } else {
            tellfault(faults, "round " + std::to_string(round) + ": the preferences name no year of ours");
        }
        if (fs::exists(folder / "me.b26") && contents(folder, "me.b26") != olddata)
            tellfault(faults, "round " + std::to_string(round) + ": the backup is not the old year");
    }
    fs::remove_all(folder);
    std::printf("%d purges killed: %d left the old year whole, %d the new year whole, %d lost or torn\n", rounds,
                oldkept, newfound, faults);
    return faults == 0 ? 0 : 1;
}
