// A pipe, a device, a folder or a link that leads nowhere under the name of
// one of a profile's files, found at the start or put there while the
// program runs: nothing waits on it, it stays as it is, and the profile goes
// on under a recovered name beside it, which the user is told once and the
// next start opens.
#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/newyearsetup.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "shell/programstate.h"
#include "skin/dates.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"
#include "testfolder.h"
#include "wavefixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

struct shape {
    const char *what;
    void (*make)(const fs::path &at);
};
const shape shapes[] = {
    {"a pipe", [](const fs::path &at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    {"a link to a device", [](const fs::path &at) { fs::create_symlink("/dev/zero", at); }},
    {"a folder", [](const fs::path &at) { fs::create_directory(at); }},
    {"a link that leads nowhere", [](const fs::path &at) { fs::create_symlink("/nowhere/at/all", at); }},
};

// What stands under a name, as far as the program could have changed it.
std::string thingat(const fs::path &at)
{
    const fs::file_status status = fs::symlink_status(at);
    switch (status.type()) {
    case fs::file_type::fifo:
        return "pipe";
    case fs::file_type::symlink:
        return "link to " + fs::read_symlink(at).string();
    case fs::file_type::directory:
        return "folder of " + std::to_string(std::distance(fs::directory_iterator(at), {}));
    case fs::file_type::regular:
        return "file";
    case fs::file_type::not_found:
        return "nothing";
    default:
        return "other";
    }
}

// Runs the step and tells whether it took more than a second: then a pipe
// under the name is given a writer (and given one again) until the step
// returns, so that a read waiting on it ends and the test fails, not hangs.
bool waitedon(const fs::path &thing, const std::function<void()> &step)
{
    std::mutex guard;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> waited{false};
    std::thread watch([&] {
        std::unique_lock<std::mutex> lock(guard);
        if (finished.wait_for(lock, std::chrono::seconds(1), [&] { return done; }))
            return;
        waited = true;
        while (!finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; }))
            if (fs::is_fifo(fs::symlink_status(thing)))
                if (const int writer = ::open(thing.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0)
                    ::close(writer);
    });
    step();
    {
        std::lock_guard<std::mutex> lock(guard);
        done = true;
    }
    finished.notify_all();
    watch.join();
    return waited;
}

class NoPlainFiles : public ::testing::Test
{
  protected:
    fs::path root;

    void SetUp() override
    {
        // A memory file system where there is one: a second is the bound of a
        // hang, and a busy disk's syncs should not come near it.
        root = fs::is_directory("/dev/shm") && ::access("/dev/shm", W_OK) == 0 ? fs::path(makeshmfolder())
                                                                               : maketestfolder("noplainfiles");
        makefolders();
    }

    void TearDown() override
    {
        fs::remove_all(root);
    }

    static std::string makeshmfolder()
    {
        std::string pattern = "/dev/shm/orvane-noplainfiles-XXXXXX";
        return ::mkdtemp(pattern.data()) ? pattern : maketestfolder("noplainfiles").string();
    }

    // An empty program folder, but for the profile sounds.
    void makefolders()
    {
        for (const fs::directory_entry &entry : fs::directory_iterator(root))
            fs::remove_all(entry.path());
        fs::create_directories(root / "Profiles");
        fs::create_directories(root / "Sounds");
        for (const char *sound : {"messenger.wav", "digitalhorn.wav"})
            writebytes((root / "Sounds" / sound).string(), pcmwave());
        startafresh();
    }

    // The program as it stands before its start: the portable edition in root.
    void startafresh()
    {
        resetprogramstate();
        setclocksource([] { return datetime{2026, 6, 15, 9, 30, 0, 0}; });
        exefilename = "orvane";
        programfolder = datafolder = documentsfolder = root.string();
        skinnames[0] = "RUrov";
        skincount = 1;
        clearlastsystemmessage();
    }

    fs::path at(const std::string &name) const
    {
        return name == globalpreferencesfile ? root / name : root / "Profiles" / name;
    }

    std::string errorlog() const
    {
        return readwholefile((root / "ErrorLog.txt").string()).value_or("");
    }

    // "home", saved whole as the program saves it: a reminder in its data, a
    // snoozed bill in what its reminders did, and the start-up profile.
    void savehome()
    {
        profilefolder = startupprofilefolder = (root / "Profiles").string();
        activeprofilefile = startupprofilefile = "home.pro";
        activedatafile = "home.d26";
        lastcheckstamp = {2026, 5, 15, 930};
        clearprofiledata();
        daytable[finddayrecord(15, 5)].general[0].text = "Dentist";
        snoozed("Rent $900.00");
        ASSERT_TRUE(saveactiveprofilefiles());
        ASSERT_TRUE(saveglobalpreferences());
    }

    // "home" saved whole, then the thing put in place of its file of that
    // name; answers what the thing is.
    std::string homewith(const char *file, const shape &thing)
    {
        makefolders();
        savehome();
        fs::remove(at(file));
        thing.make(at(file));
        return thingat(at(file));
    }

    // The log holds one bill reminder, snoozed until tomorrow.
    static void snoozed(const char *text)
    {
        clearreminderlog();
        addreminderlogentry(billreminderkind, 3, 1, 16, 5, 0, text, 0, 0);
        reminderlog[0].active = 0;
        reminderlog[0].snoozeuntil = datetominutes(2026, 5, 16, 1000);
    }

    // The start's reading of the global preferences and of the start-up profile.
    bool start()
    {
        startafresh();
        const bool readable = loadglobalpreferences();
        if (readable && !tempprofileactive) {
            loadprofilepreferences();
            clearprofiledata();
            loadprofiledata();
            restorereminderstate();
        }
        return readable;
    }

    // The general reminder of "home" on 15 June, slot 0 or another.
    static bool holds(int slot, const char *text)
    {
        const std::int16_t day = finddayrecord(15, 5);
        return day != nodayrecord && daytable[day].general[slot].text == text;
    }

    static bool homeread()
    {
        return holds(0, "Dentist");
    }

    static bool stateread()
    {
        return reminderlog[0].text == "Rent $900.00" && reminderlog[0].snoozestate == remindersnoozing;
    }

    static bool movetold()
    {
        return openmywindow == mywindowid::generalmessage &&
               mywindows[mywindowid::generalmessage].title == profilemovedtitle;
    }
};

// Found at the start: the start goes on at once, the thing stays, and what
// could be read is (the data beside a preferences file that is no file, the
// whole profile beside a reminder state that is none); the profile is saved
// under the recovered name, and the next start opens that one, with its
// reminders' state.
TEST_F(NoPlainFiles, FoundAtTheStartItIsLeftAndTheProfileGoesOnBesideIt)
{
    struct filerow {
        const char *file;
        const char *profileafter; // the profile the start opens
        bool dataread;            // the data of "home" is in the tables
        bool stateread;           // and what its reminders did
        const char *told;         // the start's box, in these words; nullptr for none
    };
    const filerow rows[] = {
        {"home.pro", "home-recovered.pro", true, false, "Error loading Profile Preferences"},
        {"home.d26", "home-recovered.pro", false, false, "Error loading Profile Data"},
        {"home.rlg", "home-recovered.pro", true, false, "\"home.rlg\" is no plain file and is left as it is"},
        // Written by the new year alone, never read.
        {"home.b27", "home.pro", true, true, nullptr},
    };
    for (const filerow &row : rows)
        for (const shape &thing : shapes) {
            SCOPED_TRACE(std::string(row.file) + " is " + thing.what);
            const std::string before = homewith(row.file, thing);

            bool readable = false;
            EXPECT_FALSE(waitedon(at(row.file), [&] { readable = start(); })) << "the start waited on it";
            EXPECT_TRUE(readable);
            // A start-up profile that is a link leading nowhere is one whose
            // drive is not there: not found, the temporary profile.
            if (std::string(row.file) == "home.pro" && fs::is_symlink(at(row.file)) && !fs::exists(at(row.file))) {
                EXPECT_EQ(tempprofileactive, 1);
                EXPECT_EQ(activeprofilefile, "tempprofile.pro");
                EXPECT_EQ(thingat(at(row.file)), before) << "the thing was changed";
                continue;
            }
            EXPECT_EQ(tempprofileactive, 0);
            EXPECT_EQ(activeprofilefile, row.profileafter);
            EXPECT_EQ(homeread(), row.dataread);
            EXPECT_EQ(stateread(), row.stateread);
            if (row.told)
                EXPECT_NE(lastsystemmessage().find(row.told), std::string::npos) << lastsystemmessage();
            else
                EXPECT_EQ(lastsystemmessage(), "");

            // Saved beside it; the start-up profile follows.
            snoozed("Gas $40.00");
            EXPECT_FALSE(waitedon(at(row.file), [] { EXPECT_TRUE(saveprofileby(savepath::filemenusave)); }));
            EXPECT_FALSE(movetold()) << "told once, at the start";
            EXPECT_EQ(thingat(at(row.file)), before) << "the thing was changed";

            EXPECT_FALSE(waitedon(at(row.file), [&] { readable = start(); })) << "the next start waited on it";
            ASSERT_TRUE(readable);
            EXPECT_EQ(activeprofilefile, row.profileafter) << "the next start opens what was saved";
            EXPECT_EQ(lastsystemmessage(), "") << "nothing more to tell";
            EXPECT_EQ(reminderlog[0].text, "Gas $40.00");
            EXPECT_EQ(reminderlog[0].snoozestate, remindersnoozing);
            EXPECT_EQ(thingat(at(row.file)), before) << "the thing was changed";
        }
}

// Nothing stands alone under the recovered name before the whole profile
// does: the saves of the preferences alone (the load's stamp, the greeting,
// No at the exit) and the reminders' state write nothing there, so a crash
// or a signal leaves no half-made profile; an answer to a reminder saves it
// whole, and names it the start-up profile, so the next start finds the answer.
TEST_F(NoPlainFiles, ARecoveredProfileIsWrittenWholeOrNotAtAll)
{
    for (const char *file : {"home.pro", "home.rlg"}) {
        SCOPED_TRACE(file);
        homewith(file, shapes[0]);
        ASSERT_TRUE(start());
        ASSERT_EQ(activeprofilefile, "home-recovered.pro");
        const auto recovered = [this] {
            int count = 0;
            for (const char *name : {"home-recovered.pro", "home-recovered.d26", "home-recovered.rlg"})
                count += fs::exists(at(name)) ? 1 : 0;
            return count;
        };
        EXPECT_TRUE(saveprofilepreferences(activeprofilefile));
        EXPECT_TRUE(keepreminderstate());
        EXPECT_EQ(recovered(), 0) << "written alone";
        EXPECT_EQ(errorlog().find("Recovered profile saved"), std::string::npos) << "a save told that was not made";

        snoozed("Gas $40.00");
        EXPECT_TRUE(keepanswers());
        EXPECT_EQ(recovered(), 3) << "the answer did not save the profile whole";
        EXPECT_NE(errorlog().find("Recovered profile saved - home-recovered.pro beside home.pro"), std::string::npos);
        ASSERT_TRUE(start());
        EXPECT_EQ(activeprofilefile, "home-recovered.pro");
        EXPECT_EQ(reminderlog[0].text, "Gas $40.00");
    }
}

// Put there while the program runs: the next save, or the next answer to a
// reminder, goes on at once, leaves the thing as it is and saves the whole
// profile under a recovered name, told once; a restart opens that one.
TEST_F(NoPlainFiles, PutThereWhileItRunsItIsLeftAndTheProfileIsSavedBesideIt)
{
    struct filerow {
        const char *file;
        bool (*step)(); // what meets it first
    };
    const filerow rows[] = {
        {"home.pro", [] { return saveprofileby(savepath::filemenusave); }},
        {"home.d26", [] { return saveprofileby(savepath::autosave); }},
        {"home.rlg", [] { return saveprofileby(savepath::filemenusave); }},
        {"home.rlg", keepreminderstate},
        // A path that saves the preferences alone: the greeting's OK.
        {"home.pro",
         [] { return profilestorageready(savepath::newdaygreeting) && saveprofilepreferences(activeprofilefile); }},
    };
    for (const filerow &row : rows)
        for (const shape &thing : shapes) {
            SCOPED_TRACE(std::string(row.file) + " is " + thing.what);
            const std::string before = homewith(row.file, thing);
            daytable[finddayrecord(15, 5)].general[1].text = "Added later";

            bool done = false;
            EXPECT_FALSE(waitedon(at(row.file), [&] { done = row.step(); })) << "the program waited on it";
            EXPECT_TRUE(done);
            EXPECT_EQ(activeprofilefile, "home-recovered.pro");
            EXPECT_EQ(activedatafile, "home-recovered.d26");
            EXPECT_TRUE(movetold());
            for (const char *saved : {"home-recovered.pro", "home-recovered.d26"})
                EXPECT_TRUE(fs::is_regular_file(at(saved))) << saved << " not saved, as told";
            EXPECT_NE(errorlog().find(std::string(row.file) + " kept, the profile goes on as home-recovered.pro"),
                      std::string::npos)
                << errorlog();
            hidemywindow(openmywindow);
            // The way out saves the rest there, told no more.
            EXPECT_FALSE(waitedon(at(row.file), [] {
                EXPECT_TRUE(saveprofileby(savepath::sessionend));
                EXPECT_TRUE(saveprofileby(savepath::filemenusave));
            }));
            EXPECT_FALSE(movetold()) << "told a second time";
            EXPECT_EQ(thingat(at(row.file)), before) << "the thing was changed";

            bool readable = false;
            EXPECT_FALSE(waitedon(at(row.file), [&] { readable = start(); })) << "the next start waited on it";
            ASSERT_TRUE(readable);
            EXPECT_EQ(activeprofilefile, "home-recovered.pro");
            EXPECT_TRUE(holds(1, "Added later"));
            EXPECT_TRUE(stateread());
            EXPECT_EQ(lastsystemmessage(), "");
        }
}

// The backup the new year writes, and the global preferences: a new year
// that meets a thing under the backup's name goes on at once and fails with
// nothing lost (offered again); global preferences that are no file stop the
// start as unreadable, with no first run writing over them, and their save
// fails at once.
TEST_F(NoPlainFiles, TheBackupAndTheGlobalPreferencesNeverWaitAndAreLeftAsTheyAre)
{
    for (const shape &thing : shapes) {
        SCOPED_TRACE(thing.what);
        const std::string backupbefore = homewith("home.b27", thing);
        newyearkeepchoices keep;
        keep.profilebackup = true;
        newyearpurgeresult result = newyearpurgeresult::purged;
        EXPECT_FALSE(waitedon(at("home.b27"), [&] {
            result = purgefornewyear(keep, datetime{2027, 1, 1, 0, 1, 0, 0});
        }));
        EXPECT_EQ(result, newyearpurgeresult::failed);
        EXPECT_TRUE(homeread()) << "nothing was lost";
        EXPECT_TRUE(fs::is_regular_file(at("home.d26")));
        EXPECT_EQ(thingat(at("home.b27")), backupbefore);

        fs::remove(at(globalpreferencesfile));
        thing.make(at(globalpreferencesfile));
        const std::string before = thingat(at(globalpreferencesfile));
        bool saved = true;
        EXPECT_FALSE(waitedon(at(globalpreferencesfile), [&] { saved = saveglobalpreferences(); }));
        EXPECT_FALSE(saved);
        bool readable = true;
        EXPECT_FALSE(waitedon(at(globalpreferencesfile), [&] { readable = start(); }));
        EXPECT_FALSE(readable) << "the start goes on as if they were readable";
        EXPECT_EQ(firstrunpending, 0) << "a first run over them";
        EXPECT_FALSE(fs::exists(at("myprofile.pro")));
        EXPECT_EQ(thingat(at(globalpreferencesfile)), before);
    }
}

} // namespace
