// The one-second tick and the minute processing, driven by a clock the tests
// set: midnight, the turn of the year, a clock put back, a leap day, the
// military-time reading, the week strip, the idle counters and the autosave.
#include "shell/timeprocessing.h"

#include "bills/bills.h"
#include "organiser/daytable.h"
#include "organiser/newdaygreeting.h"
#include "organiser/reminderlog.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/popupprocess.h"
#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/newyearsetup.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "qtapp.h"
#include "shell/deferredactions.h"
#include "shell/mainwindow.h"
#include "shell/newdaywindows.h"
#include "shell/views.h"
#include "skin/dates.h"
#include "skin/deferredactionids.h"
#include "skin/errorlog.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace
{

std::string textitemtext(const char *name)
{
    const std::int16_t item = findtextitem(name);
    return item >= 0 ? textitems[item].text : std::string("<none>");
}

struct moment {
    int year, month, day, hour, minute; // month 1-12, as the clock gives it
};

class timeprocessing : public ::testing::Test
{
  protected:
    datetime clock;

    void SetUp() override
    {
        ensureqtapplication();
        setclocksource([this] { return clock; });
        // The main picture is somebody else's; these tests look at the state.
        paintingsuspended = 1;
        profileoptions.autosaveprofile = 0;
        tempprofileactive = 1;
    }

    void setclock(const moment &at, int second = 0)
    {
        clock = datetime{at.year, at.month, at.day, at.hour, at.minute, second, 0};
    }

    // The program starting at that moment on a profile last used then too:
    // an empty year, the clock read, and the first show's minute processing.
    void startat(const moment &at)
    {
        setclock(at);
        clearprofiledata();
        readcurrenttime();
        readcurrentdate();
        previousampmtext = currenttime.ampmtext;
        nowhhmm = currenttimehhmm();
        lastprocessedtime = {nowhhmm, currentdate.todayday, currentdate.todaymonth, currentdate.todayyear};
        lastprocessedminute = 0;
        lastcheckstamp = {std::int16_t(at.year), std::int16_t(at.month - 1), std::int16_t(at.day),
                          std::int16_t(nowhhmm)};
        sevendaycounter = 0;
        newdaygreetingpending = 0;
        newyearpending = 0;
        timeupdatepending = 0;
        inactivityseconds = 0;
        autosaveseconds = 0;
        selectedday = finddayrecord(currentdate.todayday, currentdate.todaymonth);
        processtimeupdate();
    }

    // One second's tick at that moment, then the 100 ms ticks up to the next second.
    void tickat(const moment &at, int second = 0)
    {
        setclock(at, second);
        timeupdatertimerTimer();
        for (int i = 0; i < 10; ++i)
            rundeferredactions();
    }

    static dailyreminder &dailyslot(int day, int month, int slot)
    {
        return daytable[finddayrecord(day, month)].daily[slot];
    }
};

TEST_F(timeprocessing, MidnightGivesExactlyOneNewDay)
{
    startat({2026, 6, 15, 23, 57});
    EXPECT_EQ(sevendaycounter, 0);
    EXPECT_EQ(newdaygreetingpending, 0);

    for (int minute = 57; minute < 60; ++minute)
        for (int second = 0; second < 60; second += 20)
            tickat({2026, 6, 15, 23, minute}, second);
    EXPECT_EQ(sevendaycounter, 0);

    // The first tick of the new day finds it and schedules the greeting.
    setclock({2026, 6, 16, 0, 0});
    timeupdatertimerTimer();
    EXPECT_EQ(sevendaycounter, 1);
    EXPECT_EQ(newdaygreetingpending, 1);
    EXPECT_EQ(newyearpending, 0);
    EXPECT_EQ(deferredactions[deferredaction::newdaygreeting].active, 1);
    EXPECT_EQ(selectedday, finddayrecord(16, 5));
    EXPECT_EQ(lastprocessedtime.day, 16);

    for (int i = 0; i < 10; ++i)
        rundeferredactions();
    // The greeting is built for the day and waits for its answer: the
    // following minutes neither acknowledge it nor schedule it again.
    EXPECT_EQ(textitemtext("newdaydate"), "Today is Tuesday the 16th of June");
    for (int second = 0; second < 60; second += 15)
        tickat({2026, 6, 16, 0, 1}, second);
    EXPECT_EQ(newdaygreetingpending, 1);
    EXPECT_EQ(deferredactions[deferredaction::newdaygreeting].active, 0);
    newdaygreetingok();
    // The user moves on to another day; the following minutes leave the choice alone.
    selectedday = finddayrecord(3, 7);
    for (int minute = 2; minute < 10; ++minute)
        for (int second = 0; second < 60; second += 15)
            tickat({2026, 6, 16, 0, minute}, second);
    EXPECT_EQ(sevendaycounter, 1);
    EXPECT_EQ(newdaygreetingpending, 0);
    EXPECT_EQ(deferredactions[deferredaction::newdaygreeting].active, 0);
    EXPECT_EQ(selectedday, finddayrecord(3, 7));
    EXPECT_EQ(lastcheckstamp.day, 16);
    EXPECT_EQ(lastcheckstamp.month, 5);
}

// While the profile is locked nothing of it shows, the greeting neither: it
// waits, still pending, and comes with the first second after the unlock,
// also when the lock came between its scheduling and its opening.
TEST_F(timeprocessing, TheGreetingWaitsForTheUnlock)
{
    for (const bool lockedafterscheduling : {false, true}) {
        SCOPED_TRACE(lockedafterscheduling ? "locked once scheduled" : "locked before midnight");
        startat({2026, 6, 15, 23, 59});
        programlocked = lockedafterscheduling ? 0 : 1;
        setclock({2026, 6, 16, 0, 0});
        timeupdatertimerTimer();
        EXPECT_EQ(newdaygreetingpending, 1);
        EXPECT_EQ(deferredactions[deferredaction::newdaygreeting].active, lockedafterscheduling ? 1 : 0);
        programlocked = 1;
        for (int minute = 1; minute < 4; ++minute)
            tickat({2026, 6, 16, 0, minute});
        EXPECT_FALSE(formvisible(form::newdaygreeting));
        EXPECT_EQ(newdaygreetingopening, 0);
        EXPECT_EQ(deferredactions[deferredaction::newdaygreeting].active, 0);
        EXPECT_EQ(newdaygreetingpending, 1) << "still to come";

        // The unlock asks for the minute processing at its next second.
        programlocked = 0;
        timeupdatepending = 1;
        tickat({2026, 6, 16, 0, 4}, 10);
        EXPECT_TRUE(newdaygreetingopening || formvisible(form::newdaygreeting));
        EXPECT_EQ(textitemtext("newdaydate"), "Today is Tuesday the 16th of June");
        newdaygreetingok();
        EXPECT_EQ(newdaygreetingpending, 0);
        // No event loop runs the modal window here: its run is over.
        newdaygreetingopening = 0;
    }
}

TEST_F(timeprocessing, TheTurnOfTheYearAsksForTheNewYearSetupOnce)
{
    startat({2026, 12, 31, 23, 58});
    // Last year's reminders, already raised, stay raised: the new year is no clock set back.
    dailyreminder &march = dailyslot(15, 2, 9);
    march.text = "Dentist";
    march.reminded = 1;
    dailyreminder &lastminute = dailyslot(31, 11, 23);
    lastminute.text = "Fireworks";
    lastminute.reminded = 1;

    tickat({2026, 12, 31, 23, 59});
    EXPECT_EQ(newyearpending, 0);
    tickat({2027, 1, 1, 0, 0});
    EXPECT_EQ(newyearpending, 1);
    EXPECT_EQ(newdaygreetingpending, 0);
    EXPECT_EQ(sevendaycounter, 1);
    EXPECT_EQ(lastprocessedtime.year, 2027);
    EXPECT_EQ(deferredactions[deferredaction::newdaygreeting].active, 0);
    EXPECT_EQ(march.reminded, 1);
    EXPECT_EQ(lastminute.reminded, 1);

    // Scheduled at the turn, and on its way since: not scheduled again.
    EXPECT_TRUE(deferredactions[deferredaction::newyearsetup].active || newyearsetupopening);
    setclock({2027, 1, 1, 0, 1});
    timeupdatertimerTimer();
    for (int minute = 2; minute < 6; ++minute)
        tickat({2027, 1, 1, 0, minute});
    // The setup is open and waits for its answer, the program locked meanwhile.
    EXPECT_EQ(sevendaycounter, 1);
    EXPECT_EQ(newyearpending, 1);
    EXPECT_EQ(newdaygreetingpending, 0);
    EXPECT_EQ(programlocked, 1);
    EXPECT_EQ(deferredactions[deferredaction::newyearsetup].active, 0);

    // Its OK ends the pending state for good: the year is the profile's now.
    newyearsetupok();
    EXPECT_EQ(newyearpending, 0);
    EXPECT_EQ(programlocked, 0);
    EXPECT_EQ(lastcheckstamp.year, 2027);
    EXPECT_EQ(march.text, "") << "last year's reminders went with the purge";
    for (int minute = 6; minute < 10; ++minute)
        tickat({2027, 1, 1, 0, minute});
    EXPECT_EQ(newyearpending, 0);
    EXPECT_EQ(newdaygreetingpending, 0);
    EXPECT_EQ(deferredactions[deferredaction::newyearsetup].active, 0);
}

// Running in the new year with its data, the clock is put back before New
// Year's midnight: that day is greeted, and the midnight that follows is a
// new day of the same year, not a new year to set up again.
TEST_F(timeprocessing, AClockPutBackOverTheYearEndAsksNoNewYearAgain)
{
    startat({2027, 1, 1, 0, 27});
    tickat({2027, 1, 1, 0, 28});
    tickat({2026, 12, 31, 23, 50});
    EXPECT_EQ(newyearpending, 0);
    EXPECT_EQ(newdaygreetingpending, 1);
    newdaygreetingok();
    EXPECT_EQ(lastcheckstamp.year, 2027);
    for (int minute = 51; minute < 60; ++minute)
        tickat({2026, 12, 31, 23, minute});
    tickat({2027, 1, 1, 0, 0}, 1);
    EXPECT_EQ(newyearpending, 0);
    EXPECT_EQ(newdaygreetingpending, 1);
    EXPECT_EQ(deferredactions[deferredaction::newyearsetup].active, 0);
    EXPECT_EQ(newyearsetupopening, 0);
    EXPECT_EQ(lastcheckstamp.year, 2027);
}

TEST_F(timeprocessing, AProfileLastUsedOnAnEarlierDayGreetsOrAsksForTheNewYear)
{
    struct lastusecase {
        checkstamp stamp; // the profile's last use
        int newday;
        std::uint8_t newyear;
        bool clockputback = false; // the minute handled last lies after now
    };
    const lastusecase cases[] = {
        {{2026, 5, 14, 2200}, 1, 0},  // yesterday
        {{2026, 5, 15, 800}, 0, 0},   // earlier today
        {{2025, 11, 31, 2359}, 1, 1}, // last year
        // A later year (a clock that was wrong, or put back since): the
        // profile stays in the year its data file is named for; no day of
        // that year has come to greet, nor a year to purge.
        {{2027, 0, 3, 900}, 0, 0},
        // A later day of this year with the clock put back behind it since:
        // the stamp follows the clock to now, and today is no new day.
        {{2026, 5, 16, 900}, 0, 0, true},
    };
    for (const lastusecase &c : cases) {
        startat({2026, 6, 15, 10, 0});
        lastcheckstamp = c.stamp;
        if (c.clockputback)
            lastprocessedminute = datetominutes(c.stamp.year, c.stamp.month, c.stamp.day, c.stamp.hhmm);
        setclock({2026, 6, 15, 10, 1});
        readcurrenttime();
        nowhhmm = currenttimehhmm();
        // The start asks before the minute is processed, to show the day's first view.
        EXPECT_EQ(nextminutebringsnewday(), c.newday == 1) << c.stamp.year << "-" << c.stamp.day;
        tickat({2026, 6, 15, 10, 1});
        EXPECT_EQ(sevendaycounter, c.newday) << c.stamp.year << "-" << c.stamp.day;
        EXPECT_EQ(newyearpending, c.newyear) << c.stamp.year;
        const bool greeted = c.newday && !c.newyear;
        // The greeting waits for its OK; the new year waits for its setup.
        EXPECT_EQ(newdaygreetingpending, greeted ? 1 : 0) << c.stamp.year;
        if (greeted) {
            EXPECT_EQ(textitemtext("newdaydate"), "Today is Monday the 15th of June");
            newdaygreetingok();
            EXPECT_EQ(newdaygreetingpending, 0);
        }
        if (c.clockputback)
            continue;
        EXPECT_EQ(lastcheckstamp.year, greeted ? 2026 : c.stamp.year);
        EXPECT_EQ(lastcheckstamp.day, greeted ? 15 : c.stamp.day);
        EXPECT_EQ(lastcheckstamp.hhmm, greeted ? 0 : c.stamp.hhmm);
    }
}

// A clock put back shows nothing again: what was raised stays raised,
// whether it lies before or after the new time, and the generation goes on
// from the new time.
TEST_F(timeprocessing, PuttingTheClockBackKeepsWhatWasRaisedRaised)
{
    startat({2026, 6, 15, 14, 0});
    profileoptions.generalpreevent = 7;
    profileoptions.billspreevent = 7;

    struct dailycase {
        int day, month, slot;
        std::int16_t time;
    };
    const dailycase dailies[] = {
        {15, 5, 30, 1330}, // later today than the new time
        {15, 5, 31, 1230}, // earlier today
        {16, 5, 32, 900},  // tomorrow
        {14, 5, 33, 1800}, // yesterday
    };
    for (const dailycase &c : dailies) {
        dailyreminder &slot = dailyslot(c.day, c.month, c.slot);
        slot.time = c.time;
        slot.text = "daily";
        slot.reminded = 1;
    }
    const int generaldays[] = {30, 20}; // announced from 23 June (ahead of the new time) and 13 June
    for (int day : generaldays) {
        generalreminder &slot = daytable[finddayrecord(day, 5)].general[0];
        slot.text = "general";
        slot.inuse = 1;
        slot.reminded = 1;
    }
    struct billcase {
        std::int16_t type;
        billdate date;
    };
    const billcase bills[] = {
        {regularpaymentsbill, {20, 5, 2026}},
        {regularpaymentsbill, {10, 5, 2026}},
        {payasyougobill, {30, 5, 2026}}, // announced from 23 June
        {payasyougobill, {20, 5, 2026}}, // announced from 13 June
    };
    for (std::size_t i = 0; i < std::size(bills); ++i) {
        bill &record = billtable[i];
        record.inuse = 1;
        record.name = "bill " + std::to_string(i);
        record.billtype = bills[i].type;
        record.currentbalance = 50 * moneyscale;
        (bills[i].type == payasyougobill ? record.duedate : record.paymentdate) = bills[i].date;
        record.reminded = 1;
    }
    // The reminder at 13:30 waits in the log, answered with nothing yet.
    addreminderlogentry(dailyreminderkind, 30, 0, 15, 5, 1330, "daily", 0, 0);

    tickat({2026, 6, 15, 13, 0});

    for (const dailycase &c : dailies)
        EXPECT_EQ(dailyslot(c.day, c.month, c.slot).reminded, 1) << c.day << " " << c.time;
    for (int day : generaldays)
        EXPECT_EQ(daytable[finddayrecord(day, 5)].general[0].reminded, 1) << day;
    for (std::size_t i = 0; i < std::size(bills); ++i)
        EXPECT_EQ(billtable[i].reminded, 1) << i;
    EXPECT_EQ(reminderlog[0].text, "daily") << "what waits in the log still waits";
    EXPECT_EQ(reminderlog[0].inuse, 1);
    EXPECT_EQ(lastcheckstamp.year, 2026);
    EXPECT_EQ(lastcheckstamp.month, 5);
    EXPECT_EQ(lastcheckstamp.day, 15);
    EXPECT_EQ(lastcheckstamp.hhmm, 1300);
    EXPECT_EQ(sevendaycounter, 0);
    EXPECT_DOUBLE_EQ(lastprocessedminute, datetominutes(2026, 5, 15, 1300));
}

TEST_F(timeprocessing, LeapDayIsADayOfItsOwn)
{
    startat({2028, 2, 28, 23, 59});
    ASSERT_EQ(monthlengths[1], 29);
    tickat({2028, 2, 29, 0, 0});
    EXPECT_EQ(sevendaycounter, 1);
    EXPECT_EQ(selectedday, 59);
    EXPECT_EQ(newyearpending, 0);
    tickat({2028, 2, 29, 12, 0});
    EXPECT_EQ(sevendaycounter, 1);

    // Back an hour on the leap day itself: the counts step over it
    // correctly, and nothing raised on either side of it is raised again.
    struct leapcase {
        int day, month, slot;
        std::int16_t time;
        std::uint8_t remindedafter;
    };
    const leapcase cases[] = {
        {29, 1, 30, 1130, 1},
        {29, 1, 31, 1030, 1},
        {1, 2, 32, 900, 1},
        {28, 1, 33, 2300, 1},
    };
    for (const leapcase &c : cases) {
        dailyreminder &slot = dailyslot(c.day, c.month, c.slot);
        slot.time = c.time;
        slot.text = "leap";
        slot.reminded = 1;
    }
    tickat({2028, 2, 29, 11, 0});
    for (const leapcase &c : cases)
        EXPECT_EQ(dailyslot(c.day, c.month, c.slot).reminded, c.remindedafter) << c.day << " " << c.time;
    EXPECT_DOUBLE_EQ(lastprocessedminute, datetominutes(2028, 1, 29, 1100));
    EXPECT_EQ(lastcheckstamp.day, 29);
    EXPECT_EQ(lastcheckstamp.month, 1);

    tickat({2028, 3, 1, 0, 0});
    EXPECT_EQ(sevendaycounter, 2);
    EXPECT_EQ(selectedday, 60);
}

TEST_F(timeprocessing, ReadingTheClock)
{
    struct readingcase {
        std::uint8_t military;
        int hour, minute;
        std::uint16_t currenthour;
        const char *ampm;
        std::uint16_t hhmm;
    };
    const readingcase cases[] = {
        {1, 0, 7, 0, "AM", 7}, // seven past midnight is 00:07, not 24:07 or 12:07
        {0, 0, 7, 0, "AM", 7},       {0, 0, 30, 0, "AM", 30},     {1, 13, 5, 13, "PM", 1305},
        {0, 13, 5, 1, "PM", 1305},   {0, 12, 0, 12, "PM", 1200},  {1, 12, 0, 12, "PM", 1200},
        {0, 11, 59, 11, "AM", 1159}, {1, 23, 59, 23, "PM", 2359},
    };
    startat({2026, 6, 15, 9, 0});
    for (const readingcase &c : cases) {
        profileoptions.displaymilitarytime = c.military;
        tickat({2026, 6, 15, c.hour, c.minute});
        EXPECT_EQ(currenttime.currenthour, c.currenthour) << c.hour << ":" << c.minute << " " << int(c.military);
        EXPECT_EQ(currenttime.currentminute, c.minute);
        EXPECT_EQ(currenttime.ampmtext, c.ampm);
        EXPECT_EQ(nowhhmm, c.hhmm) << c.hour << ":" << c.minute << " " << int(c.military);
    }

    struct hourcase {
        std::int16_t hhmm;
        std::int16_t hour;
    };
    for (const hourcase c : {hourcase{5, 0}, {1200, 12}, {1307, 1}, {2359, 11}, {930, 9}})
        EXPECT_EQ(hour12ofhhmm(c.hhmm), c.hour) << c.hhmm;
}

TEST_F(timeprocessing, AMPMSwitchesFollowTheHalfOfTheDay)
{
    addskinelement(form::mainwindow, noid, "dailyreminderampm", anchorplain, 0, 0, imageslot::smallrectangle, -1, 0, 1,
                   togglepush, "AM");
    startat({2026, 6, 15, 11, 59});
    tickat({2026, 6, 15, 12, 0});
    EXPECT_EQ(skinelements[findskinelement("dailyreminderampm")].caption, "PM");
    tickat({2026, 6, 16, 0, 0});
    EXPECT_EQ(skinelements[findskinelement("dailyreminderampm")].caption, "AM");
}

TEST_F(timeprocessing, WeekStripStaysInsideTheYear)
{
    struct stripcase {
        int year, day, month;      // the selected date
        int firstvalid, lastvalid; // slots holding a day
        int firstindex;            // day index of slot firstvalid
        int selectedafter;         // day index selected afterwards
    };
    const stripcase cases[] = {
        {2008, 2, 0, 1, 6, 0, 1},       // Wednesday 2 January: slot 1 is 1 January
        {2024, 1, 0, 0, 6, 0, 0},       // Monday 1 January
        {2024, 31, 11, 0, 1, 364, 365}, // Tuesday 31 December of a leap year is in the strip
        {2026, 31, 11, 0, 3, 361, 364}, // Thursday 31 December
        {2028, 29, 1, 0, 6, 58, 59},    // Tuesday 29 February
    };
    for (const stripcase &c : cases) {
        clearparttables();
        for (int k = 0; k < 7; ++k)
            addskinelement(form::mainwindow, noid, "weekday" + std::to_string(k), anchorplain,
                           std::int16_t(40 + 55 * k), 100, imageslot::hugerectangle, -1, 0, 0, togglepush, "");
        addskinelement(form::mainwindow, noid, "previousweek", anchorplain, 10, 100, imageslot::previousitem,
                       imageslot::previousitemdisabled, 0, 1, togglepush, "");
        addskinelement(form::mainwindow, noid, "nextweek", anchorplain, 420, 100, imageslot::nextitem,
                       imageslot::nextitemdisabled, 0, 1, togglepush, "");
        startat({c.year, c.month + 1, c.day, 9, 0});
        selectedday = finddayrecord(c.day, c.month);
        setweekdays();
        const std::int16_t first = findskinelement("weekday0");
        for (int k = 0; k < 7; ++k) {
            const bool valid = k >= c.firstvalid && k <= c.lastvalid;
            EXPECT_EQ(weekstrip[k].dayindex, valid ? c.firstindex + k - c.firstvalid : noid)
                << c.year << "-" << c.month << "-" << c.day << " slot " << k;
            EXPECT_EQ(skinelements[first + k].shown, valid ? 1 : 0) << c.year << " slot " << k;
        }
        EXPECT_EQ(skinelements[findskinelement("previousweek")].disabled, c.firstvalid > 0 ? 1 : 0) << c.year;
        EXPECT_EQ(skinelements[findskinelement("nextweek")].disabled, c.lastvalid < 6 ? 1 : 0) << c.year;
        EXPECT_EQ(selectedday, c.selectedafter) << c.year;
        const weekstripslot &slot = weekstrip[c.firstvalid];
        EXPECT_EQ(slot.dayofmonth, daytable[slot.dayindex].dayofmonth);
        EXPECT_EQ(slot.month, daytable[slot.dayindex].month);
    }

    // The day after the year (a spare record) gives way to the last days of its week.
    startat({2026, 12, 31, 9, 0});
    selectedday = 365;
    setweekdays();
    EXPECT_EQ(selectedday, 361);
}

TEST_F(timeprocessing, MonthlyViewLeavesTheWeekButtonsHidden)
{
    for (int k = 0; k < 7; ++k)
        addskinelement(form::mainwindow, noid, "weekday" + std::to_string(k), anchorplain, std::int16_t(40 + 55 * k),
                       100, imageslot::hugerectangle, -1, 0, 0, togglepush, "");
    startat({2026, 6, 15, 9, 0});
    currentview = view::monthlycalendar;
    setweekdays();
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(skinelements[findskinelement("weekday" + std::to_string(k))].shown, 0) << k;
    currentview = view::daily;
}

TEST_F(timeprocessing, IdleCountersStopRatherThanWrap)
{
    startat({2026, 6, 15, 9, 0});
    profileoptions.autosaveprofile = 1;
    inactivityseconds = 32766;
    autosaveseconds = 32766;
    for (int second = 1; second < 4; ++second)
        tickat({2026, 6, 15, 9, 0}, second);
    EXPECT_EQ(inactivityseconds, 32767);
    EXPECT_EQ(autosaveseconds, 32767);

    profileoptions.autosaveprofile = 0;
    autosaveseconds = 10;
    tickat({2026, 6, 15, 9, 0}, 5);
    EXPECT_EQ(autosaveseconds, 10);
}

TEST_F(timeprocessing, PendingRequestRunsTheMinuteProcessingWithinTheMinute)
{
    startat({2026, 6, 15, 9, 0});
    lastcheckstamp.day = 14; // looks like a new day once processed
    tickat({2026, 6, 15, 9, 0}, 10);
    EXPECT_EQ(sevendaycounter, 0);
    timeupdatepending = 1;
    tickat({2026, 6, 15, 9, 0}, 11);
    EXPECT_EQ(sevendaycounter, 1);
    EXPECT_EQ(timeupdatepending, 0);
}

// An error log that went to the standard error (its folder open to all),
// global preferences that could not be written after a save of the profile,
// and a pop-up program that could not be started are each told once, by the
// tick, when no box stands over the window nor the lock: not over the box
// the user reads, not again after its OK.
TEST_F(timeprocessing, ARefusedWriteIsToldOnceOverNoBox)
{
    struct refusalcase {
        const char *what;
        void (*refuse)();
        const char *title;
    };
    const refusalcase cases[] = {
        {"an error log on a refused way",
         [] {
             std::random_device random;
             const fs::path open = fs::temp_directory_path() / ("orvane-openlog-" + std::to_string(random()));
             fs::create_directories(open / "data");
             fs::permissions(open, fs::perms::all);
             datafolder = (open / "data").string();
             ::testing::internal::CaptureStderr();
             writeerrorlog("Save profile data failed");
             const std::string written = ::testing::internal::GetCapturedStderr();
             fs::remove_all(open);
             EXPECT_EQ(written, "15/6/2026 9:00 AM: Save profile data failed\n");
         },
         errorlogrefusedtitle},
        {"global preferences that cannot be written",
         [] {
             datafolder = "/nonexistent/orvane-data";
             startupprofilefile = "home-recovered.pro";
             startupprofilerenamed = 1;
             namestartupprofile();
             EXPECT_EQ(startupprofilerenamed, 1) << "the next save tries again";
         },
         globalrefusedtitle},
        {"a pop-up program that cannot be started",
         [] {
             startpopupprogram("/nonexistent/orvane-popup/Popup");
             QElapsedTimer waited;
             waited.start();
             while (popupprogramcurrent() && waited.elapsed() < 20000)
                 QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
             EXPECT_FALSE(popupprogramcurrent());
         },
         popupnotstartedtitle},
    };
    for (const refusalcase &c : cases) {
        SCOPED_TRACE(c.what);
        startat({2026, 6, 15, 9, 0});
        c.refuse();
        const auto told = [&c] {
            return openmywindow == mywindowid::generalmessage && mywindows[mywindowid::generalmessage].title == c.title;
        };
        showgeneralmessage("Save Failed", "The profile could not be saved", 1);
        tickat({2026, 6, 15, 9, 0}, 1);
        EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Save Failed") << "told over the box the user reads";
        hidemywindow(openmywindow);
        programlocked = 1;
        tickat({2026, 6, 15, 9, 0}, 2);
        EXPECT_FALSE(told()) << "told over the lock";
        programlocked = 0;
        tickat({2026, 6, 15, 9, 0}, 3);
        EXPECT_TRUE(told());
        hidemywindow(openmywindow);
        tickat({2026, 6, 15, 9, 0}, 4);
        EXPECT_EQ(openmywindow, noid) << "told twice";
    }
}

class autosave : public timeprocessing
{
  protected:
    fs::path folder;

    void SetUp() override
    {
        timeprocessing::SetUp();
        std::random_device random;
        folder = fs::temp_directory_path() / ("orvane-autosave-" + std::to_string(random()));
        fs::create_directories(folder);
        datafolder = folder.string();
        profilefolder = folder.string();
        tempprofileactive = 0;
        profileoptions.autosaveprofile = 1;
        profileoptions.autosaveinterval = 5;
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string errorlog() const
    {
        return readwholefile((folder / "ErrorLog.txt").string()).value_or("");
    }
};

TEST_F(autosave, SavesAfterTheChosenIdleMinutes)
{
    struct savecase {
        const char *preferencesfile;
        const char *datafile;
        std::int16_t idleseconds;
        const char *written; // the preferences file written, or nullptr
    };
    const savecase cases[] = {
        {"home.pro", "home.d26", 298, nullptr}, // 299 idle seconds after the tick
        {"home.pro", "home.d26", 299, "home.pro"},
        {"myprofile.pro", "myprofile.d26", 400, "myprofile.pro"},
        {"myprofile.pro", "work.d26", 400, "work.pro"}, // the default name gives way to the data file's
    };
    for (const savecase &c : cases) {
        for (const auto &entry : fs::directory_iterator(folder))
            fs::remove(entry.path());
        ASSERT_TRUE(writefileatomic((folder / c.preferencesfile).string(), "1.11\r\n"));
        activeprofilefile = c.preferencesfile;
        activedatafile = c.datafile;
        startat({2026, 6, 15, 9, 0});
        autosaveseconds = c.idleseconds;
        tickat({2026, 6, 15, 9, 1});
        if (c.written) {
            const std::string text = readwholefile((folder / c.written).string()).value_or("");
            EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 50) << c.written;
            EXPECT_EQ(autosaveseconds, 0) << c.written;
            EXPECT_EQ(activeprofilefile, c.written);
        } else {
            EXPECT_EQ(readwholefile((folder / c.preferencesfile).string()).value_or(""), "1.11\r\n");
            EXPECT_EQ(autosaveseconds, c.idleseconds + 1);
        }
        EXPECT_EQ(errorlog(), "");
    }
}

TEST_F(autosave, MissingStorageIsLoggedAtEveryMinuteAndSavedWhenBack)
{
    activeprofilefile = "gone.pro";
    activedatafile = "gone.d26";
    startat({2026, 6, 15, 9, 0});
    autosaveseconds = 600;
    tickat({2026, 6, 15, 9, 1});
    tickat({2026, 6, 15, 9, 2});
    const std::string log = errorlog();
    const std::string line = "Active profile storage device not found - autosave failed";
    const std::size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(log.find(line, first + line.size()), std::string::npos);
    EXPECT_GT(autosaveseconds, 600);

    ASSERT_TRUE(writefileatomic((folder / "gone.pro").string(), "1.11\r\n"));
    tickat({2026, 6, 15, 9, 3});
    EXPECT_EQ(autosaveseconds, 0);
    EXPECT_NE(readwholefile((folder / "gone.pro").string()).value_or(""), "1.11\r\n");
}

TEST_F(autosave, TemporaryProfileIsNeverSaved)
{
    activeprofilefile = "gone.pro";
    tempprofileactive = 1;
    startat({2026, 6, 15, 9, 0});
    autosaveseconds = 600;
    tickat({2026, 6, 15, 9, 1});
    EXPECT_EQ(errorlog(), "");
    EXPECT_GT(autosaveseconds, 600);
}

} // namespace
