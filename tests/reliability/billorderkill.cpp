// A profile kept while its bills change order, killed at any moment, never
// leaves on disk a reminder log that names a bill by a place the data file
// does not give it, nor a day marked handled whose bills the data file does
// not hold. A child process keeps the profile as the program keeps it, in
// two versions one after the other (the bills of one day in one order, of
// the next day in another, the log's notices naming each bill by its place):
// a whole save, or the log kept after an answer while the bills changed,
// which writes the data file with it. It is killed with SIGKILL at a random
// moment; the files are then read back as the next start reads them: every
// notice names the bill whose name it bears, and the day the log says was
// handled is the day of the bills read. Exits 0 when every round held.
#include "killtest.h"
#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "profiles/profilesstate.h"
#include "skin/skinloader.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace
{

fs::path root;

// Bills listed by name, as the profile sorts them when it is read.
constexpr std::int16_t byname = 7;
const char *const billnames[2][3] = {{"Alpha", "Bravo", "Charlie"}, {"Bravo", "Charlie", "Delta"}};

void resetprogram()
{
    resetprofilesstate();
    clearprofiledata();
    exefilename = "Orvane";
    skinnames[0] = "RUrov";
    skincount = 1;
    datafolder = profilefolder = startupprofilefolder = root.string();
    activeprofilefile = startupprofilefile = "home.pro";
    activedatafile = "home.d26";
    tempprofileactive = 0;
    profileoptions.billsort = byname;
}

// The version's day handled, its bills in its order and the log's notices of them.
void useversion(int version)
{
    clearbills();
    clearreminderlog();
    for (std::int16_t index = 0; index < 3; ++index) {
        bill &record = billtable[index];
        record.inuse = 1;
        record.name = billnames[version][index];
        record.billtype = payasyougobill;
        record.currentbalance = 100000;
        record.duedate = {20, 5, 2026};
        addreminderlogentry(billreminderkind, index, 5, 20, 5, 0, billnames[version][index], 0, 0);
    }
    lastcheckstamp = {2026, 5, std::int16_t(14 + version), 0};
    handledday = {2026, 5, std::int16_t(15 + version), 0};
}

// As the program keeps it: a save, or an answer's state after the bills changed.
void keepversion(int version, bool whole)
{
    useversion(version);
    if (whole)
        saveactiveprofilefiles();
    else
        keepreminderstate();
}

// The next start: the preferences, the data and the reminders' state read.
void start()
{
    resetprogram();
    readprofilepreferences();
    readprofiledata();
    readprofilereminderstate();
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = killrounds(argc, argv, 300);
    root = killtestfolder("billorderkill");
    if (root.empty())
        return 2;
    setclocksource([] { return datetime{2026, 6, 16, 9, 30, 0, 0}; });
    resetprogram();
    keepversion(0, true);
    const auto began = std::chrono::steady_clock::now();
    for (int version = 1; version <= 10; ++version)
        keepversion(version & 1, version & 2);
    const long keepus = long(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began).count() / 10);

    std::mt19937 random(std::random_device{}());
    int faults = 0, progresskept = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::string name = "round " + std::to_string(round) + ": ";
        if (!killatrandom(random, 4 * keepus, [round](const auto &begin) {
                resetprogram();
                begin();
                for (int version = (round & 1) ^ 1, turn = round;; version ^= 1, ++turn)
                    keepversion(version, (turn & 2) != 0);
            }))
            return 2;
        start();
        const int version = billtable.built() && billtable[0].name == billnames[1][0] ? 1 : 0;
        if (billtable[0].name != billnames[version][0]) {
            tellfault(faults, name + "the bills read are neither version");
            continue;
        }
        for (const reminderpopup &entry : reminderlog)
            if (entry.inuse && entry.kind == billreminderkind &&
                (entry.item < 0 || entry.item >= billcount || billtable[entry.item].name != entry.text))
                tellfault(faults, name + "\"" + entry.text + "\" names the bill in its place, \"" +
                                      (entry.item >= 0 && entry.item < billcount ? billtable[entry.item].name.str()
                                                                                 : std::string()) +
                                      "\"");
        if (profilesavingkept.progresskept) {
            ++progresskept;
            if (handledday.day != 15 + version)
                tellfault(faults, name + "the day handled is not the day of the bills read");
        }
        resetprogram();
    }
    fs::remove_all(root);
    std::printf("%d keeps of bills changing order killed: %d read back with the day handled, %d faults\n", rounds,
                progresskept, faults);
    return faults == 0 && progresskept > 0 ? 0 : 1;
}
