// The new-year purge: what each keep box keeps, the backup, the new year's
// data file and the old one removed last; a failed write that loses nothing
// and leaves the setup to be answered again; a clock set back; the tutorial.
#include "profiles/newyearsetup.h"

#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "organiser/reminderlog.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "skin/skinloader.h"
#include "skin/dates.h"

#include "wavefixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

// Just past midnight on 1 January 2026, a year past the stamp's 2025, so a purge is due; every
// purge here is handed this time, and useprofile leaves the clock returning it.
const datetime newyearsday{2026, 1, 1, 0, 5, 0, 0};

class newyearpurge : public ::testing::Test
{
  protected:
    fs::path root;

    void SetUp() override
    {
        char pattern[] = "/tmp/orvane-newyear-XXXXXX";
        // mkdtemp fills in the Xs in place; if it fails, the fatal assert stops SetUp and gtest
        // skips the test body, so no test runs against an unmade folder.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        for (const char *folder : {"Profiles", "Program/Profiles", "Data"})
            fs::create_directories(root / folder);
        profilefolder = (root / "Profiles").string();
        programfolder = (root / "Program").string();
        datafolder = (root / "Data").string();
        exefilename = "Orvane";
        skinnames[0] = "RUrov";
        skincount = 1;
        tempprofileactive = 0;
        // The last year's data, written on its last evening.
        setclocksource([] { return datetime{2025, 12, 31, 20, 0, 0, 0}; });
        // The tables are globals that outlive a test, so they are emptied before filltables sets
        // its few entries; otherwise an earlier test's rows would leak into the saved files.
        clearprofiledata();
        useprofile("me.pro", "me.d25");
    }

    void TearDown() override
    {
        // File writes failing is global state, so it is switched off here too; a test that stops
        // partway through a failed-write run would otherwise break every test after it.
        setfilewritesfail(false);
        fs::remove_all(root);
    }

    // Both files are saved while the clock still reads the old year. The clock moves to
    // newyearsday only afterwards, so the files on disk are the 2025 profile a purge then meets.
    void useprofile(const char *profile, const char *data)
    {
        activeprofilefile = profile;
        activedatafile = data;
        // Months count from zero here, as Christmas Eve at finddayrecord(24, 11) shows, so this
        // stamp is 31 December 2025, matching the 20:00 clock.
        lastcheckstamp = {2025, 11, 31, 2000};
        filltables();
        ASSERT_TRUE(saveprofilepreferences(activeprofilefile));
        ASSERT_TRUE(saveprofiledata(activedatafile));
        // The new year's clock from here on.
        setclocksource([] { return newyearsday; });
    }

    static void addbill(std::int16_t index, const char *name, money balance)
    {
        bill &record = billtable[index];
        record.name = name;
        record.inuse = 1;
        record.billtype = payasyougobill;
        record.currentbalance = balance;
        record.duedate = {1, 1, 2026};
    }

    static void filltables()
    {
        daytable[finddayrecord(24, 11)].general[0].text = "Christmas Eve";
        daytable[finddayrecord(15, 3)].daily[9].text = "Dentist";
        personalcontacttable[0].firstname = "Ada";
        personalcontacttable[0].birthday = 10;
        personalcontacttable[0].birthmonth = 11;
        businesscontacttable[0].companyname = "Acme";
        todotable[0].text = "Paint the fence";
        // The three balances are owing (500000), settled (0) and in credit (-200000). By default
        // the owing bill is kept, the settled one goes unless its box is ticked, and the credit
        // one always stays.
        addbill(0, "Owing", 500000);
        addbill(1, "Paid", 0);
        addbill(2, "Credit", -200000);
        addreminderlogentry(generalreminderkind, 0, 2, 24, 11, 0, "Christmas Eve", 0, 0);
        installedeventpacks[0] = "Holidays.sep";
    }

    std::string path(const std::string &name) const
    {
        return (root / "Profiles" / name).string();
    }

    std::string contents(const std::string &name) const
    {
        // A missing file reads as "<missing>" rather than empty, so comparing it with a file that
        // was there fails.
        return readwholefile(path(name)).value_or("<missing>");
    }

    // The whole table is scanned by name because the purge packs surviving bills to the front, so
    // a bill's index is not kept.
    static bool hasbill(const char *name)
    {
        for (const bill &record : billtable)
            if (record.name == name)
                return true;
        return false;
    }
};

} // namespace

TEST_F(newyearpurge, EachBoxKeepsItsTableAndTheRestGoes)
{
    struct keepcase {
        newyearkeepchoices keep;
        bool personal, business, todos, owing, paid;
    };
    const keepcase cases[] = {
        {{}, true, true, true, true, false}, // the defaults
        {{false, true, true, true, false, false}, false, true, true, true, false},
        {{true, false, true, true, false, false}, true, false, true, true, false},
        {{true, true, false, true, false, false}, true, true, false, true, false},
        {{true, true, true, false, false, false}, true, true, true, false, false},
        {{true, true, true, true, true, false}, true, true, true, true, true},
        {{false, false, false, false, false, false}, false, false, false, false, false},
    };
    // Each case rebuilds the old year from scratch, rewinding the clock first. The previous case's
    // purge deleted me.d25 and moved the clock to the new year.
    for (const keepcase &c : cases) {
        clearprofiledata();
        fs::remove_all(root / "Profiles");
        fs::create_directories(root / "Profiles");
        setclocksource([] { return datetime{2025, 12, 31, 20, 0, 0, 0}; });
        useprofile("me.pro", "me.d25");

        ASSERT_EQ(purgefornewyear(c.keep, newyearsday), newyearpurgeresult::purged);
        // Read back from the new year's files, as the next start reads them.
        EXPECT_FALSE(fs::exists(path("me.d25"))) << "the old year's file goes last";
        EXPECT_FALSE(fs::exists(path("me.b26"))) << "no backup unless asked";
        ASSERT_EQ(activedatafile, "me.d26");
        // Clearing, then loading the preferences before the data, proves the kept tables came from
        // the new me.d26 named in the saved preferences, not from memory.
        clearprofiledata();
        loadprofilepreferences();
        EXPECT_EQ(lastcheckstamp.year, 2026);
        EXPECT_EQ(activedatafile, "me.d26");
        loadprofiledata();
        EXPECT_EQ(!personalcontacttable[0].firstname.empty(), c.personal);
        EXPECT_EQ(!businesscontacttable[0].companyname.empty(), c.business);
        EXPECT_EQ(!todotable[0].text.empty(), c.todos);
        EXPECT_EQ(hasbill("Owing"), c.owing);
        EXPECT_EQ(hasbill("Paid"), c.paid);
        EXPECT_TRUE(hasbill("Credit")) << "a bill in credit survives whatever the boxes say";
        EXPECT_FALSE(billtable[0].name.empty()) << "bills stay packed at the front";
        EXPECT_TRUE(daytable[finddayrecord(24, 11)].general[0].text.empty());
        EXPECT_TRUE(daytable[finddayrecord(15, 3)].daily[9].text.empty());
        EXPECT_TRUE(installedeventpacks[0].empty());
        // Day record 0 is expected to carry the weekday of 1 January 2026 (month 0), so the day
        // table is rebuilt for the new year.
        EXPECT_EQ(daytable[0].weekday, weekdayofdate(1, 0, 2026));
    }
}

TEST_F(newyearpurge, TheBackupHoldsTheWholeOldYearAndUndoPointsAreCleared)
{
    const std::string old = contents("me.d25");
    saveundosnapshot("Delete");
    // An answered reminder's entry beside the one still waiting.
    const std::uint16_t done = addreminderlogentry(dailyreminderkind, 9, 2, 15, 3, 900, "Dentist", 0, 0);
    reminderlog[done].state = reminderdone;
    reminderlog[done].active = 0;
    newyearkeepchoices keep;
    keep.profilebackup = true;
    ASSERT_EQ(purgefornewyear(keep, newyearsday), newyearpurgeresult::purged);
    EXPECT_EQ(contents("me.b26"), old) << "the backup is the old year as it was";
    EXPECT_TRUE(fs::exists(path("me.d26")));
    EXPECT_FALSE(fs::exists(path("me.d25")));
    // The undo snapshot taken before the purge refers to the old year's tables, so none is offered
    // afterwards.
    EXPECT_EQ(undoavailable, 0);
    // What still waits for an answer stays, naming no slot of the new year's
    // table; what was answered leaves with the old year.
    EXPECT_EQ(reminderlog[0].text, "Christmas Eve");
    EXPECT_EQ(reminderlog[0].item, -1);
    EXPECT_EQ(reminderlog[1].inuse, 0);
}

TEST_F(newyearpurge, AFailedWriteLosesNothingAndTheSetupIsAnsweredAgain)
{
    const std::string oldpreferences = contents("me.pro");
    const std::string olddata = contents("me.d25");
    // Both runs are checked, so a failure while writing the backup also leaves the old year whole.
    for (bool backup : {false, true}) {
        newyearkeepchoices keep;
        keep.profilebackup = backup;
        keep.todoitems = false;
        // Writes fail only around the purge, so the checks after it read the real files.
        setfilewritesfail(true);
        EXPECT_EQ(purgefornewyear(keep, newyearsday), newyearpurgeresult::failed);
        setfilewritesfail(false);
        EXPECT_EQ(contents("me.pro"), oldpreferences);
        EXPECT_EQ(contents("me.d25"), olddata);
        EXPECT_FALSE(fs::exists(path("me.d26")));
        EXPECT_FALSE(fs::exists(path("me.b26")));
        // The tables, the names and the stamp are the old year's still.
        EXPECT_EQ(todotable[0].text, "Paint the fence");
        EXPECT_EQ(daytable[finddayrecord(24, 11)].general[0].text, "Christmas Eve");
        EXPECT_EQ(reminderlog[0].text, "Christmas Eve");
        EXPECT_EQ(installedeventpacks[0], "Holidays.sep");
        EXPECT_EQ(activedatafile, "me.d25");
        EXPECT_EQ(lastcheckstamp.year, 2025);
    }
    // Answered again once the storage is back: now it purges.
    ASSERT_EQ(purgefornewyear({}, newyearsday), newyearpurgeresult::purged);
    EXPECT_FALSE(fs::exists(path("me.d25")));
}

TEST_F(newyearpurge, AMissingStorageTouchesNothing)
{
    // Without the preferences file there is nowhere to record the new year, so the purge must fail
    // before changing any table or file.
    fs::remove(path("me.pro"));
    EXPECT_EQ(purgefornewyear({}, newyearsday), newyearpurgeresult::failed);
    EXPECT_TRUE(fs::exists(path("me.d25")));
    EXPECT_FALSE(fs::exists(path("me.d26")));
    EXPECT_EQ(todotable[0].text, "Paint the fence");
}

TEST_F(newyearpurge, AClockSetBackOrTheSameYearNeverPurges)
{
    const std::string olddata = contents("me.d25");
    // One clock is set back into 2024 and one is at the last minute of 2025. Neither is a later
    // year than the stamp's 2025.
    for (const datetime &now : {datetime{2024, 6, 1, 9, 0, 0, 0}, datetime{2025, 12, 31, 23, 59, 0, 0}}) {
        EXPECT_EQ(purgefornewyear({}, now), newyearpurgeresult::notneeded) << now.year;
        EXPECT_EQ(contents("me.d25"), olddata);
        EXPECT_EQ(daytable[finddayrecord(24, 11)].general[0].text, "Christmas Eve");
        EXPECT_EQ(lastcheckstamp.year, 2025);
    }
}

TEST_F(newyearpurge, ProfileNamedMyprofileTakesItsDataFilesName)
{
    fs::remove_all(root / "Profiles");
    fs::create_directories(root / "Profiles");
    clearprofiledata();
    setclocksource([] { return datetime{2025, 12, 31, 20, 0, 0, 0}; });
    // A preferences file named myprofile.pro is expected to be renamed after its data file's base,
    // so work.d25 yields work.pro and work.d26.
    useprofile("myprofile.pro", "work.d25");
    ASSERT_EQ(purgefornewyear({}, newyearsday), newyearpurgeresult::purged);
    EXPECT_EQ(activeprofilefile, "work.pro");
    EXPECT_EQ(activedatafile, "work.d26");
    EXPECT_TRUE(fs::exists(path("work.pro")));
    EXPECT_TRUE(fs::exists(path("work.d26")));
    EXPECT_FALSE(fs::exists(path("work.d25")));
}

TEST_F(newyearpurge, TheTutorialsFilesAreNeverTouched)
{
    writebytes(path("tutorial.pro"), "shipped preferences");
    writebytes(path("tutorial.d25"), "shipped data");
    // The names are set directly, without useprofile. The tables still hold filltables' entries
    // and the clock is already in the new year.
    activeprofilefile = "tutorial.pro";
    activedatafile = "tutorial.d25";
    newyearkeepchoices keep;
    keep.profilebackup = true;
    // The purge still reports success and empties the tables, but writes no new data file or
    // backup and deletes nothing under the tutorial names.
    EXPECT_EQ(purgefornewyear(keep, newyearsday), newyearpurgeresult::purged);
    EXPECT_EQ(contents("tutorial.pro"), "shipped preferences");
    EXPECT_EQ(contents("tutorial.d25"), "shipped data");
    EXPECT_FALSE(fs::exists(path("tutorial.d26")));
    EXPECT_FALSE(fs::exists(path("tutorial.b26")));
    EXPECT_TRUE(daytable[finddayrecord(24, 11)].general[0].text.empty()) << "purged in memory only";
}
