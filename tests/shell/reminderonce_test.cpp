// Beside the reminder soak: the ways a reminder used to come twice or not at
// all, each driven minute by minute through the real minute processing and
// dispatch with a stand-in for the pop-up. The clock set back, the autumn's
// repeated hour and the spring's missing one (Europe/Berlin), a crash after
// an answer and a snooze, an unanswered pop-up at the turn of the year, and a
// reminder once snoozed, then answered, across a restart, a profile load and
// a skin change.
#include "bills/billengine.h"
#include "bills/billforms.h"
#include "bills/bills.h"
#include "bills/billwindows.h"
#include "billsmade.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/randomreminders.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderlogview.h"
#include "organiser/reminderpopupcommands.h"
#include "organiser/reminderpopuppicture.h"
#include "organiser/reminderslots.h"
#include "platform/clock.h"
#include "platform/editbox.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/popupmessages.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/fileselector.h"
#include "profiles/newyearsetup.h"
#include "profiles/profiledata.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "profiles/profileshost.h"
#include "programstart.h"
#include "qtapp.h"
#include "reminderrun.h"
#include "shell/deferredactions.h"
#include "shell/mainwindow.h"
#include "shell/newdaywindows.h"
#include "shell/skinchooser.h"
#include "shell/timeprocessing.h"
#include "skin/dates.h"
#include "skin/elementactions.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinloader.h"
#include "skin/textcode.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skinload.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

using namespace reminderrun;

namespace
{

class reminderonce : public ::testing::Test
{
  protected:
    popupstandin standin;

    void SetUp() override
    {
        standin.install();
        profileoptions.autosaveprofile = 0;
        profileoptions.displaymilitarytime = 1;
        profileoptions.dailypreevent = 0;
        profileoptions.switchtogeneralview = 0;
        tempprofileactive = 1;
    }
    void TearDown() override
    {
        standin.remove();
    }

    // The user's answer on the pop-up showing.
    static void answer(popupanswer what, int snoozeminutes = 0)
    {
        ASSERT_TRUE(showing);
        showing = false;
        answerreminderpopup(what, snoozeminutes);
        settle();
    }

    static void adddaily(int day, int month, std::int16_t time, const std::string &text)
    {
        const std::int16_t record = finddayrecord(day, month);
        ASSERT_TRUE(setreminderattime(0, record, time, text));
        for (dailyreminder &slot : daytable[record].daily)
            if (slot.text == text)
                slot.enabled = 1;
        sortdayremindersbytime(record);
    }

    static std::int16_t slotof(int day, int month, const std::string &text)
    {
        const std::int16_t record = finddayrecord(day, month);
        for (std::int16_t slot = 0; slot < dailyslotcount; ++slot)
            if (daytable[record].daily[slot].text == text)
                return slot;
        return -1;
    }

    // Minute by minute from one moment to another the same day, answering
    // OK to every pop-up at once.
    static void runanswering(int year, int month, int day, int fromhhmm, int tohhmm)
    {
        for (int minute = fromhhmm / 100 * 60 + fromhhmm % 100; minute <= tohhmm / 100 * 60 + tohhmm % 100; ++minute) {
            tickat(at(year, month, day, minute / 60, minute % 60));
            while (showing)
                answer(popupanswer::done);
        }
    }
};

TEST_F(reminderonce, AClockSetBackNeverShowsAgainWhatWasShown)
{
    lastprocessedminute = 0;
    clocknow = at(2028, 2, 3, 8, 0);
    clearprofiledata();
    startat(clocknow);
    adddaily(3, 1, 801, "Standup");
    adddaily(3, 1, 802, "Coffee");
    adddaily(3, 1, 803, "Call");
    adddaily(3, 1, 830, "Review");

    tickat(at(2028, 2, 3, 8, 1));
    answer(popupanswer::done);
    tickat(at(2028, 2, 3, 8, 2));
    answer(popupanswer::snooze, 5);
    tickat(at(2028, 2, 3, 8, 3));
    answer(popupanswer::done);
    ASSERT_EQ(shown, (std::vector<shownpopup>{{"Standup", 801}, {"Coffee", 802}, {"Call", 803}}));
    shown.clear();

    // An hour back: nothing already shown comes again; the snooze still
    // ends five real minutes after it was asked for.
    tickat(at(2028, 2, 3, 7, 3));
    EXPECT_TRUE(shown.empty());
    // Added after the step, and one shown before it and moved after it:
    // both fall due at their minute like any other.
    adddaily(3, 1, 730, "Added");
    deletedailyreminder(finddayrecord(3, 1), slotof(3, 1, "Call"));
    adddaily(3, 1, 740, "Call");
    runanswering(2028, 2, 3, 704, 845);

    const std::vector<shownpopup> expected = {{"Coffee", 707}, {"Added", 730}, {"Call", 740}, {"Review", 830}};
    EXPECT_EQ(shown, expected);
}

// The zone's own clock changes, read through the C library as the system
// clock gives them: the minute processing sees only the wall clock.
class reminderzone : public reminderonce
{
  protected:
    std::string savedzone;
    bool hadzone = false;

    void SetUp() override
    {
        reminderonce::SetUp();
        if (const char *zone = std::getenv("TZ")) {
            hadzone = true;
            savedzone = zone;
        }
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    void TearDown() override
    {
        if (hadzone)
            setenv("TZ", savedzone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        reminderonce::TearDown();
    }

    static datetime wallclock(std::time_t utc)
    {
        std::tm parts{};
        localtime_r(&utc, &parts);
        return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, 0, 0};
    }

    static std::time_t utcof(int year, int month, int day, int hour, int minute)
    {
        std::tm parts{};
        parts.tm_year = year - 1900;
        parts.tm_mon = month - 1;
        parts.tm_mday = day;
        parts.tm_hour = hour;
        parts.tm_min = minute;
        return timegm(&parts);
    }

    // The program started at that moment of an empty year, with daily
    // reminders (time, text) on the day of the change.
    static void startwith(std::time_t utc, int day, int month, std::span<const std::pair<int, const char *>> reminders)
    {
        lastprocessedminute = 0;
        clocknow = wallclock(utc);
        clearprofiledata();
        startat(clocknow);
        for (const auto &[time, text] : reminders)
            adddaily(day, month, std::int16_t(time), text);
    }

    // Real minutes from one UTC moment to another, answering OK at once; a
    // hook runs at a chosen wall-clock reading.
    template <typename hook> static void runutc(std::time_t from, std::time_t to, hook athook)
    {
        for (std::time_t now = from; now <= to; now += 60) {
            tickat(wallclock(now));
            athook(now);
            while (showing)
                answer(popupanswer::done);
        }
    }
};

TEST_F(reminderzone, TheAutumnsRepeatedHourFiresItsRemindersOnce)
{
    // 31 October 2027: 03:00 summer time is 02:00 winter time again.
    ASSERT_EQ(wallclock(utcof(2027, 10, 31, 0, 59)).hour, 2);
    ASSERT_EQ(wallclock(utcof(2027, 10, 31, 1, 0)).hour, 2);
    const std::pair<int, const char *> reminders[] = {
        {201, "two-oh-one"}, {230, "half past two"}, {259, "two-fifty-nine"}, {310, "ten past three"}};
    startwith(utcof(2027, 10, 30, 23, 40), 31, 9, reminders);
    const std::time_t repeated = utcof(2027, 10, 31, 1, 10); // 02:10 the second time
    runutc(utcof(2027, 10, 30, 23, 41), utcof(2027, 10, 31, 2, 30), [repeated](std::time_t now) {
        if (now == repeated)
            adddaily(31, 9, 220, "added in the repeated hour");
    });

    const std::vector<shownpopup> expected = {{"two-oh-one", 201},
                                              {"half past two", 230},
                                              {"two-fifty-nine", 259},
                                              {"added in the repeated hour", 220},
                                              {"ten past three", 310}};
    EXPECT_EQ(shown, expected);
}

TEST_F(reminderzone, TheSpringsMissingHourShowsItsRemindersOnceAtThree)
{
    // 28 March 2027: 02:00 winter time is 03:00 summer time.
    ASSERT_EQ(wallclock(utcof(2027, 3, 28, 0, 59)).hour, 1);
    ASSERT_EQ(wallclock(utcof(2027, 3, 28, 1, 0)).hour, 3);
    const std::pair<int, const char *> reminders[] = {
        {215, "quarter past two"}, {245, "quarter to three"}, {300, "three"}, {305, "five past three"}};
    startwith(utcof(2027, 3, 28, 0, 40), 28, 2, reminders);
    runutc(utcof(2027, 3, 28, 0, 41), utcof(2027, 3, 28, 1, 30), [](std::time_t) {});

    const std::vector<shownpopup> expected = {
        {"quarter past two", 300}, {"quarter to three", 300}, {"three", 300}, {"five past three", 305}};
    EXPECT_EQ(shown, expected);
}

// The pop-up left on screen at midnight on 31 December gives way to the new
// year's setup and comes back, urgent, once the setup is answered.
TEST_F(reminderonce, AnUnansweredPopupComesBackAfterTheNewYearSetup)
{
    lastprocessedminute = 0;
    clocknow = at(2026, 12, 31, 23, 58);
    clearprofiledata();
    startat(clocknow);
    adddaily(31, 11, 2359, "Fireworks");
    tickat(at(2026, 12, 31, 23, 59));
    ASSERT_EQ(shown, (std::vector<shownpopup>{{"Fireworks", 2359}}));

    tickat(at(2027, 1, 1, 0, 0));
    ASSERT_EQ(newyearpending, 1);
    EXPECT_EQ(popuprunning, 0) << "the setup closes the pop-up";
    showing = false;
    for (int minute = 1; minute < 4; ++minute)
        tickat(at(2027, 1, 1, 0, minute));
    EXPECT_EQ(shown.size(), 1u) << "nothing pops up over the setup";
    newyearsetupok();
    // Its modal window has returned (no event loop runs it here).
    newyearsetupopening = 0;
    tickat(at(2027, 1, 1, 0, 4));
    // The new year's own messages (the download reminder, the support message
    // of the 1st) stand above it in the log and come first, then it comes.
    const std::size_t before = shown.size();
    for (int message = 0; message < 2 && showing && shown.back().text != "Fireworks"; ++message)
        answer(popupanswer::done);
    ASSERT_TRUE(showing);
    EXPECT_EQ(shown.size(), before + 2u);
    EXPECT_EQ(shown.back(), (shownpopup{"Fireworks", 4}));
    const std::uint16_t entry = locatecurrentpopup();
    ASSERT_NE(entry, nopopupentry);
    EXPECT_EQ(reminderlog[entry].state, reminderurgent);
    answer(popupanswer::done);
    runanswering(2027, 1, 1, 5, 10);
    const auto fireworks = [](const shownpopup &popup) { return popup.text == "Fireworks"; };
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), fireworks), 2) << "answered once, it stays answered";
}

// Yes to the exit's question about the snoozing reminders answers them and
// clears the log of what waits for nothing: the urgent reminder Stop
// quietened and the one it answered leave the log, and neither pops up
// again with the minutes that follow.
TEST_F(reminderonce, YesToTheSnoozingQuestionLeavesWhatStopQuietenedQuiet)
{
    lastprocessedminute = 0;
    clocknow = at(2027, 6, 15, 13, 10);
    clearprofiledata();
    startat(clocknow);
    profileoptions.dailypreevent = 15;
    adddaily(15, 5, 1330, "Alpha");
    adddaily(15, 5, 1340, "Bravo");
    adddaily(15, 5, 1410, "Charlie");
    // Alpha's early pop-up is left up; both turn urgent behind it.
    for (int minute : {15, 25, 31, 41})
        tickat(at(2027, 6, 15, 13, minute));
    ASSERT_TRUE(showing);
    ASSERT_EQ(shown.back().text, "Alpha");
    showing = false;
    reminderpopupcommand(popupbuttonnames[popupstop]);
    settle();
    tickat(at(2027, 6, 15, 13, 55));
    ASSERT_TRUE(showing);
    ASSERT_EQ(shown.back().text, "Charlie");
    answer(popupanswer::snooze, 30);

    settlesnoozedreminders();
    std::vector<std::string> left;
    for (const reminderpopup &entry : reminderlog)
        if (entry.inuse)
            left.push_back(entry.text);
    EXPECT_EQ(left, std::vector<std::string>{"Charlie"});
    const std::size_t before = shown.size();
    runanswering(2027, 6, 15, 1356, 1500);
    EXPECT_EQ(shown.size(), before) << "nothing the question cleared pops up again";
}

// The padlock closes the pop-up on screen as the lock begins. What falls due
// under the lock pops up meanwhile where the preference lets it, once, and
// stays up, while the pop-up the lock closed waits for the unlock; where it
// does not, both wait, and from the next second the window blinks for the
// one the lock closed, which comes first at the unlock. The new year's setup
// comes while locked only with the preference on, and the greeting waits for
// the unlock whatever the preference.
TEST_F(reminderonce, UnderTheLockThePreferenceDecidesWhatPopsUp)
{
    struct lockcase {
        bool showiflocked;
        std::vector<shownpopup> expected;
    };
    const lockcase cases[] = {
        // Bravo turns urgent on screen at 13:59: shown again with its urgent picture.
        {true, {{"Alpha", 1350}, {"Bravo", 1358}, {"Bravo", 1359}, {"Alpha", 1405}}},
        {false, {{"Alpha", 1350}, {"Alpha", 1405}, {"Bravo", 1405}}},
    };
    for (const lockcase &c : cases) {
        SCOPED_TRACE(c.showiflocked ? "shown while locked" : "held while locked");
        shown.clear();
        lastprocessedminute = 0;
        clocknow = at(2027, 12, 31, 13, 45);
        clearprofiledata();
        startat(clocknow);
        profileoptions.showremindersiflocked = c.showiflocked;
        adddaily(31, 11, 1350, "Alpha");
        adddaily(31, 11, 1358, "Bravo");
        tickat(at(2027, 12, 31, 13, 50));
        ASSERT_EQ(popuprunning, 1);

        enterlockedstate();
        EXPECT_EQ(popuprunning, 0) << "the lock closes what shows";
        showing = false;
        for (int minute = 51; minute < 60; ++minute)
            for (int second : {0, 30}) {
                clocknow = {2027, 12, 31, 13, minute, second, 0};
                timeupdatertimerTimer();
                settle();
                if (minute == 51)
                    EXPECT_EQ(reminderwaitingwhilelocked, !c.showiflocked)
                        << "the window blinks for the pop-up the lock closed where reminders are held back";
            }
        EXPECT_EQ(popuprunning, c.showiflocked) << "shown while locked, it stays up";
        EXPECT_EQ(reminderwaitingwhilelocked, !c.showiflocked);
        if (showing)
            answer(popupanswer::done);
        tickat(at(2027, 12, 31, 14, 4));

        leavelockedstate();
        tickat(at(2027, 12, 31, 14, 5));
        while (showing)
            answer(popupanswer::done);
        EXPECT_EQ(shown, c.expected);

        // The turn of the year under the lock.
        enterlockedstate();
        tickat(at(2027, 12, 31, 23, 59));
        tickat(at(2028, 1, 1, 0, 0));
        ASSERT_EQ(newyearpending, 1);
        EXPECT_EQ(deferredactions[deferredaction::newyearsetup].active || newyearsetupopening, c.showiflocked);
        newyearsetupok();
        newyearsetupopening = 0;
        while (showing)
            answer(popupanswer::done);
        // And the next day's greeting waits for the unlock.
        enterlockedstate();
        tickat(at(2028, 1, 2, 0, 0));
        EXPECT_EQ(newdaygreetingpending, 1);
        EXPECT_FALSE(deferredactions[deferredaction::newdaygreeting].active || newdaygreetingopening);
        leavelockedstate();
        tickat(at(2028, 1, 2, 0, 1));
        EXPECT_TRUE(deferredactions[deferredaction::newdaygreeting].active || newdaygreetingopening);
        acknowledgenewday(false);
        newdaygreetingopening = 0;
    }
}

// What the user answered or snoozed is on disk at once: a crash (nothing of
// the program's memory kept) neither repeats the answer nor ends the snooze
// early, and what was typed but never saved is not brought back.
TEST_F(reminderonce, ACrashKeepsWhatWasAnsweredAndSnoozed)
{
    const fs::path folder = fs::temp_directory_path() /
                            ("orvane-once-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    profilein(folder, "home.d28");

    lastprocessedminute = 0;
    clocknow = at(2028, 2, 3, 8, 0);
    clearprofiledata();
    startat(clocknow);
    adddaily(3, 1, 801, "Standup");
    adddaily(3, 1, 802, "Coffee");
    adddaily(3, 1, 820, "Lunch");
    ASSERT_TRUE(saveactiveprofilefiles());

    tickat(at(2028, 2, 3, 8, 1));
    answer(popupanswer::done);
    tickat(at(2028, 2, 3, 8, 2));
    answer(popupanswer::snooze, 5);
    adddaily(3, 1, 804, "Typed, not saved");
    tickat(at(2028, 2, 3, 8, 3));
    tickat(at(2028, 2, 3, 8, 4));
    answer(popupanswer::done);
    ASSERT_EQ(shown, (std::vector<shownpopup>{{"Standup", 801}, {"Coffee", 802}, {"Typed, not saved", 804}}));
    shown.clear();

    // Killed at 08:05: the next start reads the files as they are on disk.
    clearprofiledata();
    popupstopped();
    forgetpopupentry();
    resetreminderdispatchstate();
    lastprocessedminute = 0;
    clocknow = at(2028, 2, 3, 8, 6);
    loadprofilepreferences();
    loadprofiledata();
    ASSERT_TRUE(restorereminderstate());
    EXPECT_EQ(slotof(3, 1, "Typed, not saved"), -1) << "the edit the user never saved stays unsaved";
    startat(at(2028, 2, 3, 8, 6));
    while (showing)
        answer(popupanswer::done);
    runanswering(2028, 2, 3, 807, 830);

    const std::vector<shownpopup> expected = {{"Coffee", 807}, {"Lunch", 820}};
    EXPECT_EQ(shown, expected);
    fs::remove_all(folder);
}

// The ways the profile is read back from its files while the program runs
// on: killed and started again (nothing saved on the way out), loaded again
// from the File menu, and reloaded under another skin.
enum class readback { restart, profileload, skinapply };
// What the user does with a reminder's pop-up once it was snoozed: OK or
// Stop on the pop-up of the snooze that woke, or the snooze read back before
// it wakes and then OK.
enum class afteranswer { ok, stop, snoozethenok };

const char *nameof(readback way)
{
    switch (way) {
    case readback::restart:
        return "restart";
    case readback::profileload:
        return "profile load";
    case readback::skinapply:
        return "skin apply";
    }
    return "";
}

const char *nameof(afteranswer answer)
{
    switch (answer) {
    case afteranswer::ok:
        return "OK";
    case afteranswer::stop:
        return "Stop";
    case afteranswer::snoozethenok:
        return "Snooze then OK";
    }
    return "";
}

class reminderanswered : public reminderonce
{
  protected:
    fs::path folder;
    void (*programreload)() = nullptr;

    void SetUp() override
    {
        reminderonce::SetUp();
        folder = maketestfolder("answered");
        programreload = profileshost.reloadprofile;
        profileshost.reloadprofile = readprofileback;
    }
    void TearDown() override
    {
        profileshost.reloadprofile = programreload;
        fs::remove_all(folder);
        reminderonce::TearDown();
    }

    void goby(readback way) const
    {
        switch (way) {
        case readback::restart:
            readprofileback();
            break;
        case readback::profileload:
            ASSERT_EQ(acceptloadprofile(folder.string(), "home.pro"), selectoroutcome::done);
            break;
        case readback::skinapply:
            // As the skin chooser's Apply: the profile saved, the log carried
            // in its own file, the profile read back, then the log.
            ASSERT_TRUE(saveprofileby(savepath::applyskin));
            carryreminderlog();
            readprofileback();
            restorecarriedreminderlog();
            break;
        }
        startat(clocknow);
    }

    // The program started afresh at that moment on an empty profile of files
    // home.pro and the data file named, nothing shown yet; the options set
    // before the call stay.
    void startafresh(const char *datafile, const datetime &moment) const
    {
        for (const fs::directory_entry &file : fs::directory_iterator(folder))
            fs::remove_all(file.path());
        profilein(folder, datafile);
        lastprocessedminute = 0;
        clocknow = moment;
        clearprofiledata();
        popupstopped();
        forgetpopupentry();
        resetreminderdispatchstate();
        shown.clear();
        showing = false;
        startat(clocknow);
    }

    // The clock at that moment; a new day's greeting is answered first.
    static void reach(const datetime &moment)
    {
        tickat(moment);
        if (newdaygreetingpending) {
            acknowledgenewday(false);
            // Its modal window has returned (no event loop runs it here).
            newdaygreetingopening = 0;
            tickat(moment);
        }
    }
};

// A reminder snoozed and then answered stays answered wherever the profile
// is read back from; a snooze still running when it is read back wakes once.
TEST_F(reminderanswered, ASnoozedReminderComesOnceAndWhatWasAnsweredStays)
{
    struct kindcase {
        bool daily;
        const char *text;
        datetime firstpopup;
        int snoozebutton;
        datetime wakes; // the snooze's pop-up, urgent: its reminder is overdue then
        std::vector<datetime> later;
    };
    const kindcase kinds[] = {
        // 09:20, announced at 09:05; snoozed half an hour.
        {true,
         "Pay the window cleaner",
         at(2027, 6, 15, 9, 5),
         popupsnoozefor30,
         at(2027, 6, 15, 9, 35),
         {at(2027, 6, 15, 9, 36), at(2027, 6, 15, 10, 30), at(2027, 6, 16, 9, 0)}},
        // 16 June, announced at once; snoozed three days.
        {false,
         "Send a card to Ann",
         at(2027, 6, 15, 9, 1),
         popupsnoozefor10,
         at(2027, 6, 18, 9, 5),
         {at(2027, 6, 18, 9, 6), at(2027, 6, 18, 14, 0), at(2027, 6, 19, 9, 0), at(2027, 6, 25, 9, 0)}},
    };
    for (const kindcase &kind : kinds)
        for (const afteranswer answer : {afteranswer::ok, afteranswer::stop, afteranswer::snoozethenok})
            for (const readback way : {readback::restart, readback::profileload, readback::skinapply}) {
                SCOPED_TRACE(std::string(kind.daily ? "daily" : "general") + ", " + nameof(answer) + ", " +
                             nameof(way));
                profileoptions.dailypreevent = 15;
                profileoptions.generalpreevent = 7;
                // No random reminder of the general one says its text meanwhile.
                profileoptions.randomfrequency = 0;
                startafresh("home.d27", at(2027, 6, 15, 9, 0));
                if (kind.daily)
                    adddaily(15, 5, 920, kind.text);
                else
                    ASSERT_EQ(storegeneraltext(finddayrecord(16, 5), 0, kind.text), reminderchange::stored);
                ASSERT_TRUE(saveactiveprofilefiles());

                tickat(kind.firstpopup);
                press(kind.snoozebutton);
                if (answer == afteranswer::snoozethenok)
                    goby(way);
                reach(kind.wakes);
                ASSERT_TRUE(showing) << "the snooze wakes";
                const std::uint16_t woken = locatecurrentpopup();
                ASSERT_NE(woken, nopopupentry);
                EXPECT_EQ(reminderlog[woken].state, reminderurgent);
                press(answer == afteranswer::stop ? popupstop : popupok);
                goby(way);
                for (const datetime &moment : kind.later) {
                    reach(moment);
                    while (showing)
                        press(popupok);
                }

                const int hhmm = kind.wakes.hour * 100 + kind.wakes.minute;
                const std::vector<shownpopup> expected = {
                    {kind.text, kind.firstpopup.hour * 100 + kind.firstpopup.minute}, {kind.text, hhmm}};
                EXPECT_EQ(shown, expected);
            }
}

// Stop quietens the urgent reminders that still wait to pop up, but a pop-up
// the program closed for later (the greeting at midnight, the lock) is still
// owed: it comes back at the next minute, or once after a restart or a skin
// change made before that minute; answered then, it stays answered, and the
// stopped one never comes back.
TEST_F(reminderanswered, StopLeavesAPopupTheProgramClosedToComeBack)
{
    enum class closer { greeting, lock };
    struct stopcase {
        closer closedby;
        std::optional<readback> way; // read back right after Stop
        std::vector<shownpopup> expected;
    };
    const std::vector<shownpopup> before = {{"Alpha", 2320}, {"Alpha", 2331}};
    const auto shownafter = [&](std::vector<shownpopup> more) {
        std::vector<shownpopup> all = before;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const stopcase cases[] = {
        {closer::greeting, std::nullopt, shownafter({{"Bravo", 0}, {"Alpha", 1}})},
        {closer::greeting, readback::restart, shownafter({{"Bravo", 0}, {"Alpha", 0}})},
        {closer::greeting, readback::skinapply, shownafter({{"Bravo", 0}, {"Alpha", 0}})},
        // Locked, the pop-ups still show: the one the lock closed waits for the unlock.
        {closer::lock, std::nullopt, shownafter({{"Bravo", 2352}, {"Alpha", 2354}})},
    };
    for (const stopcase &c : cases) {
        SCOPED_TRACE(std::string(c.closedby == closer::greeting ? "greeting" : "lock") + ", " +
                     (c.way ? nameof(*c.way) : "no read back"));
        profileoptions.dailypreevent = 15;
        profileoptions.showremindersiflocked = 1;
        programlocked = 0;
        startafresh("home.d27", at(2027, 6, 15, 12, 0));
        adddaily(15, 5, 2330, "Alpha");
        adddaily(15, 5, 2350, "Bravo");
        ASSERT_TRUE(saveactiveprofilefiles());

        // Alpha's pop-up is left up: urgent from 23:31, Bravo urgent behind it from 23:51.
        tickat(at(2027, 6, 15, 23, 20));
        tickat(at(2027, 6, 15, 23, 31));
        tickat(at(2027, 6, 15, 23, 51));
        ASSERT_TRUE(showing);
        if (c.closedby == closer::greeting) {
            reach(at(2027, 6, 16, 0, 0));
        } else {
            programlocked = 1;
            tickat(at(2027, 6, 15, 23, 52));
        }
        ASSERT_TRUE(showing) << "Bravo pops up";
        ASSERT_EQ(shown.back().text, "Bravo");
        // Stop asks for no dispatch: the next one is the next minute's.
        showing = false;
        reminderpopupcommand(popupbuttonnames[popupstop]);
        if (c.way)
            goby(*c.way);
        if (c.closedby == closer::lock) {
            tickat(at(2027, 6, 15, 23, 53));
            EXPECT_FALSE(showing) << "what the lock closed waits for the unlock";
            programlocked = 0;
            tickat(at(2027, 6, 15, 23, 54));
        } else {
            reach(at(2027, 6, 16, 0, 1));
        }
        while (showing)
            press(popupok);
        goby(readback::restart);
        reach(at(2027, 6, 16, 0, 5));
        reach(at(2027, 6, 16, 9, 0));
        EXPECT_EQ(shown, c.expected);
    }
}

// Over the New Year the log keeps only what still waits for the user: a
// general reminder answered at its early pop-up, urgent once its day has
// passed, goes with the old year; one snoozed past the year's end stays.
TEST_F(reminderanswered, TheNewYearDropsAnAnsweredGeneralReminderAndKeepsASnoozedOne)
{
    profileoptions.generalpreevent = 7;
    profileoptions.generalsnoozedelay = 14;
    startafresh("home.d26", at(2026, 12, 23, 9, 0));
    const std::int16_t day = finddayrecord(30, 11);
    ASSERT_EQ(storegeneraltext(day, 0, "Card for Ann"), reminderchange::stored);
    ASSERT_EQ(storegeneraltext(day, 1, "Gift for Bob"), reminderchange::stored);
    ASSERT_TRUE(saveactiveprofilefiles());
    reach(at(2026, 12, 23, 9, 1));
    for (int popup = 0; popup < 2; ++popup) {
        ASSERT_TRUE(showing);
        press(shown.back().text == "Card for Ann" ? popupok : popupsnooze);
    }
    // Two days after its day, the answered one has turned urgent (and highlighted).
    reach(at(2026, 12, 31, 9, 0));
    const std::uint16_t card = findreminderlogentry(generalreminderkind, 11, 30, 0);
    ASSERT_NE(card, nopopupentry);
    EXPECT_EQ(reminderlog[card].state, reminderurgent);
    EXPECT_EQ(reminderlog[card].urgentmark, 1);

    tickat(at(2027, 1, 1, 0, 0));
    ASSERT_EQ(newyearpending, 1);
    newyearsetupok();
    newyearsetupopening = 0;
    std::vector<std::string> kept;
    for (const reminderpopup &entry : reminderlog)
        if (entry.inuse && entry.kind == generalreminderkind)
            kept.push_back(entry.text);
    EXPECT_EQ(kept, std::vector<std::string>{"Gift for Bob"});
}

// The clock put back over the turn of the year, while the program runs and
// across a restart: the profile stays in the year its data is in. The new
// year's data is read back from its own file, never from the old year's name
// (where nothing is, or an empty profile would be written), and the clock
// coming forward again purges nothing of it.
TEST_F(reminderonce, AClockPutBackOverTheNewYearKeepsTheNewYearsFile)
{
    const fs::path folder = maketestfolder("clockbackyear");
    profilein(folder, "home.d26");
    const auto exists = [&](const char *name) { return fs::exists(folder / name); };

    lastprocessedminute = 0;
    clearprofiledata();
    startat(at(2026, 12, 31, 23, 58));
    ASSERT_TRUE(saveactiveprofilefiles());
    tickat(at(2027, 1, 1, 0, 0));
    ASSERT_EQ(newyearpending, 1);
    newyearsetupok();
    newyearsetupopening = 0;
    ASSERT_EQ(activedatafile, "home.d27");
    adddaily(5, 0, 900, "Plan the year");
    ASSERT_TRUE(saveactiveprofilefiles());
    ASSERT_FALSE(exists("home.d26"));

    // Two days back, into the old year: its new day is greeted and saved.
    tickat(at(2026, 12, 30, 10, 0));
    EXPECT_EQ(newyearpending, 0) << "a year gone back is no new year";
    ASSERT_EQ(newdaygreetingpending, 1);
    acknowledgenewday(false);
    tickat(at(2026, 12, 30, 10, 1));
    EXPECT_EQ(newdaygreetingpending, 0) << "the day is greeted once";
    ASSERT_TRUE(saveactiveprofilefiles());
    EXPECT_EQ(lastcheckstamp.year, 2027);
    EXPECT_FALSE(exists("home.d26")) << "nothing is written under the old year's name";

    // A restart, the clock still behind: the new year's file is read.
    const auto restartat = [&](const datetime &moment) {
        clearprofiledata();
        popupstopped();
        forgetpopupentry();
        resetreminderdispatchstate();
        clocknow = moment;
        loadprofilepreferences();
        clearlastsystemmessage();
        loadprofiledata();
        EXPECT_EQ(lastsystemmessage(), "") << "the data file read back";
        startat(moment);
    };
    restartat(at(2026, 12, 30, 11, 0));
    EXPECT_EQ(activedatafile, "home.d27");
    EXPECT_NE(slotof(5, 0, "Plan the year"), -1);
    if (newdaygreetingpending)
        acknowledgenewday(false);
    ASSERT_TRUE(saveactiveprofilefiles());
    EXPECT_FALSE(exists("home.d26"));

    // The clock right again: the year the data is in needs no purge.
    restartat(at(2027, 1, 3, 9, 0));
    if (newyearpending) {
        newyearsetupok();
        newyearsetupopening = 0;
    }
    EXPECT_EQ(activedatafile, "home.d27");
    ASSERT_NE(slotof(5, 0, "Plan the year"), -1) << "the new year's reminders were purged";
    ASSERT_TRUE(saveactiveprofilefiles());
    const std::optional<std::string> data = readwholefile((folder / "home.d27").string());
    ASSERT_TRUE(data);
    EXPECT_NE(data->find(encodefiletext("Plan the year")), std::string::npos);
    EXPECT_FALSE(exists("home.d26"));
    fs::remove_all(folder);
}

// A contact born on 30 December and random birthday reminders on most days.
// One made in December 2028 about its 30 December waits (quiet mode) and goes
// with the old year; the program, off over the New Year, starts on 1 January
// 2029 with the old year's table. Those of the days after name the coming
// birthday by its own weekday: Sunday 30 December 2029, not Saturday, the
// weekday of the 30 December just past.
TEST_F(reminderonce, ARandomBirthdayNamesTheWeekdayOfItsOwnDay)
{
    std::srand(92);
    profileoptions.randomfrequency = 3;
    profileoptions.usegeneralasrandom = 0;
    profileoptions.usetodosasrandom = 0;
    profileoptions.usebillsasrandom = 0;
    profileoptions.usepersonalcontactsasrandom = 1;
    static std::vector<std::string> duelines;
    duelines.clear();
    reminderdispatchhost.showreminderpopup = [](std::uint16_t entry) {
        showing = true;
        shown.push_back({reminderlog[entry].text, clocknow.hour * 100 + clocknow.minute});
        if (reminderlog[entry].kind == randombirthdaykind)
            duelines.push_back(
                reminderpopupviewof(reminderlog[entry], clocknow.day, clocknow.month - 1, clocknow.year).dueline);
    };
    const auto birthdays = [] {
        std::vector<std::int16_t> weekdays;
        for (const reminderpopup &entry : reminderlog)
            if (entry.inuse && entry.kind == randombirthdaykind)
                weekdays.push_back(entry.weekday);
        return weekdays;
    };

    lastprocessedminute = 0;
    clocknow = at(2028, 12, 15, 9, 0);
    clearprofiledata();
    personalcontacttable[0].firstname = "Ada";
    personalcontacttable[0].surname = "Lovelace";
    personalcontacttable[0].birthday = 30;
    personalcontacttable[0].birthmonth = 11;
    startat(clocknow);
    quietmode = 1;
    for (int day = 16; day < 30; ++day)
        tickat(at(2028, 12, day, 9, 0));
    ASSERT_EQ(birthdays(), std::vector<std::int16_t>{5}) << "Saturday 30 December 2028, waiting";
    quietmode = 0;

    tickat(at(2029, 1, 1, 9, 0));
    ASSERT_EQ(newyearpending, 1);
    newyearsetupok();
    newyearsetupopening = 0;
    EXPECT_TRUE(birthdays().empty()) << "a random reminder of the old year's day went on into the new year";
    runanswering(2029, 1, 1, 901, 905);
    for (int day = 2; day < 10; ++day) {
        tickat(at(2029, 1, day, 9, 0));
        ASSERT_EQ(newdaygreetingpending, 1);
        acknowledgenewday(false);
        // Its modal window has returned (no event loop runs it here).
        newdaygreetingopening = 0;
        runanswering(2029, 1, day, 901, 905);
    }
    EXPECT_EQ(birthdays(), std::vector<std::int16_t>{6}) << "Sunday 30 December 2029";
    ASSERT_FALSE(duelines.empty());
    for (const std::string &dueline : duelines)
        EXPECT_EQ(dueline, "Sunday 30th December");
}

} // namespace

// A pay-as-you-go bill due in three days: its notice pops up on the first
// minute the program runs, once.
// A high-priority reminder's advance warning left on screen until its own
// entry replaces it: the warning's pop-up closes and the reminder pops up.
TEST_F(reminderonce, AWarningOnScreenGivesWayToItsReminder)
{
    lastprocessedminute = 0;
    clocknow = at(2027, 7, 20, 9, 0);
    clearprofiledata();
    profileoptions.dailypreevent = 15;
    profileoptions.priorityreminderpreevent = 2;
    profileoptions.randomfrequency = 0;
    adddaily(20, 6, 1000, "Standup");
    daytable[finddayrecord(20, 6)].daily[slotof(20, 6, "Standup")].highpriority = 1;
    startat(clocknow);
    ASSERT_TRUE(showing) << "the warning";
    tickat(at(2027, 7, 20, 9, 45));
    ASSERT_TRUE(showing);
    answer(popupanswer::done);
    runanswering(2027, 7, 20, 946, 1015);
    EXPECT_EQ(shown, (std::vector<shownpopup>{{"Standup", 900}, {"Standup", 945}}));
}

TEST_F(reminderonce, ABillDueSoonPopsUpItsNoticeOnce)
{
    lastprocessedminute = 0;
    clocknow = at(2026, 7, 28, 9, 0);
    clearprofiledata();
    bill &power = billtable[0];
    power.name = "Power";
    power.billtype = payasyougobill;
    power.currentbalance = 120 * moneyscale;
    power.duedate = {31, 6, 2026}; // 31 July: a bill's months count from 0
    power.advancewarning = 1;
    startat(clocknow);
    runanswering(2026, 7, 28, 901, 910);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Power $120.00");
}

namespace
{

// "Store card": 1,200.00 received 15 November 2027, 22 % a year compound,
// monthly, 2 % of the balance due, first paid 29 December; made on the day
// given as the New Bill editor makes it. Its slot, or -1.
std::int16_t newstorecard(const billdate &today)
{
    newbillform form;
    form.name = "Store card";
    form.amount = "1200.00";
    form.receivedyear = form.paymentyear = "2027";
    form.creditlimit = "2000.00";
    form.payasyougo = 0;
    form.regular = form.monthly = form.compound = form.percent = 1;
    form.received = {15, 10};
    form.payment = {29, 11};
    return newbillfromform(form, today);
}

// "Power": 80.00 pay-as-you-go, received 1 December 2027, due 15 January.
// Listed by due date, it stands after the card until the card's payment
// date moves on past it.
std::int16_t newpowerbill(const billdate &today)
{
    newbillform form;
    form.name = "Power";
    form.amount = "80.00";
    form.receivedyear = "2027";
    form.dueyear = "2028";
    form.received = {1, 11};
    form.due = {15, 0};
    return newbillfromform(form, today);
}

// Every bill's name and balance, and each of its rows with its amount.
std::string billsinfull()
{
    std::string text;
    for (const bill &record : billtable) {
        if (record.name.empty())
            continue;
        text += record.name + " " + std::to_string(record.currentbalance) + "\n";
        for (const transaction &entry : record.transactions)
            if (!entry.details.empty())
                text += "  " + entry.details + " " + std::to_string(entry.amount) + "\n";
    }
    return text;
}

int rowsof(std::string_view prefix)
{
    int count = 0;
    for (const bill &record : billtable)
        count += countrows(record, prefix);
    return count;
}

} // namespace

// The missed payment a new day's replay found, answered on its pop-up, holds
// across a crash a minute later: the rows behind the notice reached the disk
// with the answer, so the next day's start makes neither the row nor the
// notice again (a second bill, listed after the card until the replay moves
// the card's payment date on, shows the log's entries naming the bills as
// the files do), the payment Paid led to is kept, and the money is what it
// is without the crash, to the cent, read back through the files.
TEST_F(reminderanswered, ABillsNoticeAnsweredHoldsAcrossACrash)
{
    // OK also with the New Bill editor open, half typed, and with the profile locked.
    enum class billanswer { ok, paid, show, okeditoropen, oklocked };
    const char *const names[] = {"OK", "Paid", "Show", "OK, an editor open", "OK, locked"};
    const char *const missed = "Missed Payment: Store card ($24.00)";
    // Paid opens the payment's editor in the main window.
    ASSERT_TRUE(loadprogramskin(ORVANE_PROGRAM_DIR));
    paintingsuspended = 1;
    if (!formexists(form::mainwindow))
        createform(form::mainwindow, "test", {});
    createeditbox(form::mainwindow, maineditboxhandlers());
    // No random reminder of a bill says its name meanwhile.
    profileoptions.randomfrequency = 0;
    const auto releasenamed = [](std::string_view name) {
        for (int entry = 0; entry < releaseactioncount(); ++entry)
            if (name == releaseactionat(entry).name)
                releaseactionat(entry).action();
    };
    for (const billanswer answer :
         {billanswer::ok, billanswer::paid, billanswer::show, billanswer::okeditoropen, billanswer::oklocked}) {
        std::string bills[2];
        for (const bool crash : {false, true}) {
            SCOPED_TRACE(std::string(names[int(answer)]) + (crash ? ", crash" : ", no crash"));
            startafresh("home.d27", at(2027, 12, 1, 9, 0));
            ASSERT_GE(newstorecard({1, 11, 2027}), 0);
            ASSERT_GE(newpowerbill({1, 11, 2027}), 0);
            sortbills();
            ASSERT_EQ(billtable[0].name, "Store card");
            ASSERT_TRUE(saveactiveprofilefiles());

            clocknow = at(2027, 12, 30, 9, 0);
            goby(readback::restart);
            reach(clocknow);
            ASSERT_TRUE(showing);
            ASSERT_EQ(shown.back().text, missed);
            switch (answer) {
            case billanswer::ok:
                press(popupok);
                break;
            case billanswer::paid:
                press(popuppaidbill);
                ASSERT_EQ(openmywindow, mywindowid::transactioneditor);
                parkeditbox(form::mainwindow);
                editedtextfield = noid;
                settextfieldtext("transactionpaymentamount", "24.00");
                releasenamed("accepttransaction");
                break;
            case billanswer::show:
                reminderpopupcommand(popupbuttonnames[popupshoworvane]);
                break;
            case billanswer::okeditoropen:
                // What the editor holds is not taken by the save, nor closed by it.
                releasenamed("newbill");
                ASSERT_EQ(openmywindow, mywindowid::newbill);
                parkeditbox(form::mainwindow);
                editedtextfield = noid;
                settextfieldtext("newbillname", "Half typed");
                press(popupok);
                EXPECT_EQ(openmywindow, mywindowid::newbill);
                EXPECT_EQ(textfieldtext("newbillname"), "Half typed");
                releasenamed("cancelnewbill");
                break;
            case billanswer::oklocked:
                programlocked = 1;
                press(popupok);
                EXPECT_EQ(programlocked, 1);
                programlocked = 0;
                break;
            }
            tickat(at(2027, 12, 30, 9, 1));

            // Killed, or left running: the next day's start reads the files as they are.
            clocknow = at(2027, 12, 31, 9, 0);
            if (crash)
                goby(readback::restart);
            reach(clocknow);
            while (showing)
                press(popupok);
            EXPECT_EQ(rowsof("Missed Payment"), 1);
            EXPECT_EQ(countlogged("Missed Payment:"), 1);
            const auto times = std::count_if(shown.begin(), shown.end(),
                                             [&](const shownpopup &popup) { return popup.text == missed; });
            // Show leaves the pop-up up, unanswered: it comes back once.
            EXPECT_EQ(times, answer == billanswer::show ? 2 : 1);
            EXPECT_EQ(rowsof("R/N:"), answer == billanswer::paid ? 1 : 0) << "the payment Paid led to";
            EXPECT_EQ(billtable[2].name, "") << "nothing the editor held was saved";
            ASSERT_TRUE(saveactiveprofilefiles());
            goby(readback::restart);
            bills[crash] = billsinfull();
        }
        EXPECT_EQ(bills[1], bills[0]);
    }
}

// A bill's notice still waiting for its answer at the turn of the year goes
// on with its bill: the missed payment on screen, closed by the New Year's
// setup, and the urgent notice of a pay-as-you-go bill due on the 30th
// behind it stay in the log, naming their bills where the purge moved them
// (a paid bill before them is gone), and each pops up once after the setup,
// however long the program runs on; with the current bills not kept, they
// go with their bills.
TEST_F(reminderanswered, TheNewYearKeepsAWaitingBillNoticeWithItsBill)
{
    const char *const missed = "Missed Payment: Store card ($24.00)";
    const char *const power = "Power $80.00";
    // No random reminder of a bill says its name meanwhile.
    profileoptions.randomfrequency = 0;
    for (const bool keepcurrent : {true, false}) {
        SCOPED_TRACE(keepcurrent ? "current bills kept" : "current bills not kept");
        startafresh("home.d27", at(2027, 12, 1, 9, 0));
        const billdate today{1, 11, 2027};
        ASSERT_GE(newstorecard(today), 0);
        ASSERT_GE(newpowerbill(today), 0);
        billtable[1].duedate = {30, 11, 2027};
        // "Old phone", due on the 15th, paid in full: the first of the list, gone with the old year.
        newbillform phone;
        phone.name = "Old phone";
        phone.amount = "10.00";
        phone.receivedyear = phone.dueyear = "2027";
        phone.received = {1, 11};
        phone.due = {15, 11};
        const std::int16_t paid = newbillfromform(phone, today);
        ASSERT_GE(paid, 0);
        transaction payment;
        payment.date = today;
        payment.transactiontype = paymenttransaction;
        payment.amount = 10 * moneyscale;
        payment.details = "R/N:";
        billengineresult result;
        ASSERT_EQ(storebilltransaction(billtable[paid], payment, today, result), storeoutcome::stored);
        ASSERT_EQ(billtable[paid].currentbalance, 0);
        sortbills();
        ASSERT_EQ(billtable[0].name, "Old phone");
        ASSERT_TRUE(saveactiveprofilefiles());

        // 23:50 on New Year's Eve, the first start since: the missed payment
        // pops up, the bill due yesterday waits urgent behind it.
        clocknow = at(2027, 12, 31, 23, 50);
        goby(readback::restart);
        reach(clocknow);
        tickat(at(2027, 12, 31, 23, 58));
        ASSERT_TRUE(showing);
        ASSERT_EQ(countlogged(missed) + countlogged(power), 2);

        tickat(at(2028, 1, 1, 0, 0));
        ASSERT_EQ(newyearpending, 1);
        showing = false;
        if (keepcurrent) {
            newyearsetupok();
        } else {
            newyearkeepchoices keep;
            keep.currentbills = false;
            ASSERT_EQ(purgefornewyear(keep, clocknow), newyearpurgeresult::purged);
            newyearsetuphost.answered(newyearpurgeresult::purged);
        }
        newyearsetupopening = 0;
        if (!keepcurrent) {
            EXPECT_EQ(countlogged(missed) + countlogged(power), 0) << "gone with their bills";
            continue;
        }
        ASSERT_EQ(billtable[0].name, "Power");
        ASSERT_EQ(billtable[1].name, "Store card");
        for (const char *text : {missed, power}) {
            const auto entry = std::find_if(reminderlog.begin(), reminderlog.end(),
                                            [&](const reminderpopup &e) { return e.inuse && e.text == text; });
            ASSERT_NE(entry, reminderlog.end()) << text;
            EXPECT_EQ(billtable[entry->item].name, text == missed ? "Store card" : "Power");
        }

        const std::size_t before = shown.size();
        for (const datetime &moment : {at(2028, 1, 1, 0, 1), at(2028, 1, 1, 9, 0), at(2028, 1, 2, 9, 0),
                                       at(2028, 1, 3, 9, 0), at(2028, 1, 3, 18, 0)}) {
            reach(moment);
            while (showing)
                press(popupok);
        }
        for (const char *text : {missed, power})
            EXPECT_EQ(std::count_if(shown.begin() + std::ptrdiff_t(before), shown.end(),
                                    [&](const shownpopup &popup) { return popup.text == text; }),
                      1)
                << text << ": once after the setup";
    }
}

// Every way an entry leaves the log for good dismisses what it stood for:
// what it took away never pops up again in the minutes that follow. Alpha's
// pop-up was left until it turned urgent and stopped; a bill's notice shows
// behind it, unanswered. A delete in the log, its Clear, Yes to the snoozing
// question, the New Year, the bill's deletion and a full log making room for
// a new reminder each take one or both away; what stays may still show.
TEST_F(reminderanswered, WhatLeavesTheLogDoesNotPopUpAgain)
{
    enum class exit { deletereminder, deletebillnotice, clear, yes, billdeleted, fulllog, newyear };
    struct exitcase {
        exit way;
        const char *name;
        std::vector<std::string> removed;
    };
    const char *const power = "Power $80.00";
    const exitcase cases[] = {
        {exit::deletereminder, "Delete on Alpha's row", {"Alpha"}},
        {exit::deletebillnotice, "Delete on the notice's row", {power}},
        {exit::clear, "Clear", {"Alpha", power}},
        {exit::yes, "Yes to the snoozing question", {"Alpha"}},
        {exit::billdeleted, "the bill deleted", {power}},
        {exit::fulllog, "a full log making room", {"Alpha"}},
        {exit::newyear, "the New Year", {"Alpha"}},
    };
    const auto inlog = [] {
        std::vector<std::string> texts;
        for (const reminderpopup &entry : reminderlog)
            if (entry.inuse && std::find(texts.begin(), texts.end(), entry.text) == texts.end())
                texts.push_back(entry.text);
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    const auto logindex = [](std::string_view text) {
        for (std::uint16_t index = 0; index < reminderlogcount; ++index)
            if (reminderlog[index].inuse && reminderlog[index].text == text)
                return index;
        return nopopupentry;
    };
    const auto deleterow = [&](std::string_view text) {
        choosereminderlogentry(logindex(text));
        ASSERT_TRUE(choosereminderlogoptionmenuitem(menucontext::logentry, "Delete"));
        settle();
    };
    profileoptions.randomfrequency = 0;
    for (const exitcase &c : cases) {
        SCOPED_TRACE(c.name);
        profileoptions.dailypreevent = 15;
        startafresh("home.d27", at(2027, 12, 31, 13, 0));
        adddaily(31, 11, 1320, "Alpha");
        ASSERT_TRUE(saveactiveprofilefiles());
        tickat(at(2027, 12, 31, 13, 5));
        // Made while Alpha's early pop-up shows, due on 5 January: announced
        // now, too far ahead for an advance warning, which a new day raises afresh.
        const std::int16_t bill = newpowerbill({31, 11, 2027});
        ASSERT_GE(bill, 0);
        billtable[bill].duedate = {5, 0, 2028};
        tickat(at(2027, 12, 31, 13, 11));
        tickat(at(2027, 12, 31, 13, 21));
        ASSERT_TRUE(showing);
        showing = false;
        // Stop asks for no dispatch: the next one is the next minute's.
        reminderpopupcommand(popupbuttonnames[popupstop]);
        tickat(at(2027, 12, 31, 13, 22));
        ASSERT_EQ(shown, (std::vector<shownpopup>{{"Alpha", 1305}, {"Alpha", 1321}, {power, 1322}}));
        const std::vector<std::string> before = inlog();

        switch (c.way) {
        case exit::deletereminder:
            deleterow("Alpha");
            break;
        case exit::deletebillnotice:
            deleterow(power);
            break;
        case exit::clear:
            pressnamed("clearreminderlogs");
            break;
        case exit::yes:
            settlesnoozedreminders();
            settle();
            break;
        case exit::billdeleted:
            askdeletebill(std::uint16_t(bill));
            findpromptanswers(prompt::deletebill)->yes();
            settle();
            break;
        case exit::fulllog:
            // Snoozing entries, still to be shown, fill the log and make no room.
            for (reminderpopup &entry : reminderlog)
                if (!entry.inuse) {
                    entry = reminderpopup{};
                    entry.inuse = 1;
                    entry.kind = timerexpiredkind;
                    entry.text = "Snoozing timer";
                    entry.snoozestate = remindersnoozing;
                    entry.snoozeuntil = datetominutes(2028, 6, 1, 0);
                }
            adddaily(31, 11, 1400, "Bravo");
            tickat(at(2027, 12, 31, 13, 45));
            ASSERT_NE(logindex("Bravo"), nopopupentry);
            break;
        case exit::newyear:
            tickat(at(2027, 12, 31, 23, 59));
            tickat(at(2028, 1, 1, 0, 0));
            ASSERT_EQ(newyearpending, 1);
            showing = false;
            newyearsetupok();
            newyearsetupopening = 0;
            settle();
            break;
        }
        std::vector<std::string> removed;
        const std::vector<std::string> after = inlog();
        std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(removed));
        EXPECT_EQ(removed, c.removed);

        const std::size_t seen = shown.size();
        while (showing)
            answer(popupanswer::done);
        if (c.way == exit::newyear)
            runanswering(2028, 1, 1, 1, 30);
        else
            runanswering(2027, 12, 31, c.way == exit::fulllog ? 1346 : 1323, 1430);
        for (std::size_t popup = seen; popup < shown.size(); ++popup)
            EXPECT_EQ(std::count(removed.begin(), removed.end(), shown[popup].text), 0)
                << shown[popup].text << " at " << shown[popup].hhmm;
    }
}
