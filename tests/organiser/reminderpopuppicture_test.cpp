// What the pop-up's picture says and which buttons it shows, by the entry's
// kind and state, decided without a window.
#include "organiser/reminderpopuppicture.h"

#include "organiser/daytable.h"
#include "organiser/randomreminders.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

// Monday 15 June 2026.
constexpr int today = 15, thismonth = 5, thisyear = 2026;

// Builds an in-use, active entry of the given kind, day, zero-based month and time; item 0 and
// weekday 0 are defaults that the due-line tests override, since both change how the date is
// named.
reminderpopup entryof(std::int16_t kind, std::int16_t day, std::int16_t month, std::int16_t time)
{
    reminderpopup entry;
    entry.inuse = 1;
    entry.active = 1;
    entry.kind = kind;
    entry.item = 0;
    entry.day = day;
    entry.month = month;
    entry.weekday = 0;
    entry.time = time;
    entry.text = "Something to do";
    return entry;
}

// Collects the indices of the shown buttons so that a row compares as a set: an extra or a missing
// button fails, and order does not matter.
std::set<int> shownbuttons(const reminderpopupview &view)
{
    std::set<int> shown;
    for (int button = 0; button < popupbuttoncount; ++button)
        if (view.shown[button])
            shown.insert(button);
    return shown;
}

// The buttons of a queued daily or general reminder: answer, show and the five snooze choices,
// without Stop, Paid or Restart.
const std::set<int> snoozegroup = {popupok,          popupshoworvane,  popupsnooze,     popupsnoozefor5,
                                   popupsnoozefor10, popupsnoozefor15, popupsnoozefor30};

TEST(reminderpopuppicture, thedueline)
{
    struct testcase {
        std::int16_t kind, day, month, time;
        std::uint8_t weeklyoverdue;
        std::int16_t weekday;
        const char *dueline;
    };
    // Daily entries read Today or Tomorrow with a 12-hour time and no space before am or pm;
    // general ones give the weekday, ordinal day and month; bills add Due, or Was due: when weekly
    // overdue; kinds with no date give an empty line.
    const testcase cases[] = {
        {dailyreminderkind, 15, 5, 1430, 0, 0, "Today @ 2:30pm"},
        {dailyreminderkind, 16, 5, 5, 0, 1, "Tomorrow @ 12:05am"},
        {dailyreminderkind, 15, 5, 1200, 0, 0, "Today @ 12:00pm"},
        {dailyreminderkind, 15, 5, 959, 0, 0, "Today @ 9:59am"},
        {generalreminderkind, 18, 5, 0, 0, 3, "Thursday 18th June"},
        {generalreminderkind, 23, 2, 0, 0, 0, "Monday 23rd March"},
        {generalreminderkind, 1, 6, 0, 0, 2, "Wednesday 1st July"},
        {billreminderkind, 22, 5, 0, 0, 0, "Due Monday 22nd June"},
        {billreminderkind, 8, 5, 0, 1, 0, "Was due: Monday 8th June"},
        {timerexpiredkind, -1, -1, 0, 0, -1, ""},
        {downloadpacksmessagekind, -1, -1, 0, 0, -1, ""},
        {supportmessagekind, -1, -1, 0, 0, -1, ""},
    };
    // Failures name the kind and the date, with the month made one-based.
    for (const testcase &c : cases) {
        reminderpopup entry = entryof(c.kind, c.day, c.month, c.time);
        entry.weeklyoverdue = c.weeklyoverdue;
        entry.weekday = c.weekday;
        EXPECT_EQ(reminderpopupviewof(entry, today, thismonth, thisyear).dueline, c.dueline)
            << c.kind << " " << c.day << "/" << c.month + 1;
    }
    // Tomorrow across a month's end, on the true calendar.
    EXPECT_EQ(reminderpopupviewof(entryof(generalreminderkind, 1, 6, 0), 30, 5, thisyear).dueline, "Tomorrow");
}

// The date a reminder was made for is its day record's: next January's
// records (months 12 and 13) are named as January, and a reminder kept over
// the turn of the year is last year's, with that year's weekday.
TEST(reminderpopuppicture, theduelineofthedateareminderwasmadefor)
{
    const std::int16_t tableyear = daytableyear;
    // Set to 2026 and put back at the end; EXPECT failures do not leave the test early, so the
    // restore always runs.
    daytableyear = 2026;
    struct testcase {
        std::int16_t day, month, item;
        int todayday, todaymonth, todayyear;
        const char *dueline;
    };
    // Day 1 of month 12, seen on 31 December 2026, is the next 1 January and reads Tomorrow, and
    // on 1 January 2027 it reads Today; with item -1 the June dates are named by weekday instead,
    // so 15 June gives Sunday.
    const testcase cases[] = {
        {1, 12, 0, 31, 11, 2026, "Tomorrow"},
        {2, 12, 0, 31, 11, 2026, "Saturday 2nd January"},
        {1, 12, 0, 1, 0, 2027, "Today"},
        {16, 5, -1, 15, 5, 2026, "Monday 16th June"},
        {15, 5, -1, 15, 5, 2026, "Sunday 15th June"},
        {16, 5, 0, 15, 5, 2026, "Tomorrow"},
    };
    for (const testcase &c : cases) {
        reminderpopup entry = entryof(generalreminderkind, c.day, c.month, 0);
        entry.item = c.item;
        EXPECT_EQ(reminderpopupviewof(entry, c.todayday, c.todaymonth, c.todayyear).dueline, c.dueline)
            << c.day << "/" << c.month + 1 << " slot " << c.item;
    }
    daytableyear = tableyear;
}

// A random reminder names the day it was made for, however far ahead: a
// general reminder's or birthday's later in the table's year, a bill's next
// date in the year whose date falls on the weekday it was made with.
TEST(reminderpopuppicture, theduelineofarandomreminder)
{
    // Saved here and restored after the loop so that later tests keep the table year.
    const std::int16_t tableyear = daytableyear;
    struct testcase {
        std::int16_t kind, day, month, weekday;
        int todayday, todaymonth, todayyear;
        const char *dueline;
    };
    // Weekdays count Monday as 0: a random bill for 1 March with weekday 0, seen on 15 June 2026,
    // names 1 March 2027, a Monday; one for 5 January with weekday 4, seen on 20 December 2028,
    // names Friday 5th January 2029.
    const testcase cases[] = {
        {randombirthdaykind, 30, 11, 6, 2, 0, 2029, "Sunday 30th December"},
        {randomgeneralkind, 1, 11, 1, 15, 5, 2026, "Tuesday 1st December"},
        {randomgeneralkind, 16, 5, 1, 15, 5, 2026, "Tomorrow"},
        {randombillkind, 1, 2, 0, 15, 5, 2026, "Monday 1st March"},
        {randombillkind, 20, 5, 5, 15, 5, 2026, "Saturday 20th June"},
        {randombillkind, 5, 0, 4, 20, 11, 2028, "Friday 5th January"},
    };
    for (const testcase &c : cases) {
        // Each row sets the table's year to its own today's year.
        daytableyear = std::int16_t(c.todayyear);
        reminderpopup entry = entryof(c.kind, c.day, c.month, 0);
        entry.weekday = c.weekday;
        EXPECT_EQ(reminderpopupviewof(entry, c.todayday, c.todaymonth, c.todayyear).dueline, c.dueline)
            << c.kind << " " << c.day << "/" << c.month + 1;
    }
    daytableyear = tableyear;
}

TEST(reminderpopuppicture, theheadingandthetitle)
{
    struct testcase {
        std::int16_t kind;
        std::int16_t state;
        std::uint8_t advancewarning, weeklyoverdue;
        const char *heading, *title;
    };
    // Urgent heads URGENT! in every row, advance warning or not; a queued advance warning heads
    // High Priority!, and the kind 3004 row with a warning heads Don't Forget!. A weekly overdue
    // bill gets its own title.
    const testcase cases[] = {
        {dailyreminderkind, reminderqueued, 0, 0, "Remember!", "Daily Reminder"},
        {dailyreminderkind, reminderurgent, 0, 0, "URGENT!", "Daily Reminder"},
        {dailyreminderkind, reminderqueued, 1, 0, "High Priority!", "Daily Reminder"},
        {generalreminderkind, reminderurgent, 1, 0, "URGENT!", "General Reminder"},
        {billreminderkind, reminderqueued, 0, 0, "Remember!", "Bill Payment Reminder"},
        {billreminderkind, reminderurgent, 0, 1, "URGENT!", "Weekly Overdue Bill Reminder"},
        {timerexpiredkind, reminderqueued, 0, 0, "Remember!", "Timer Reminder"},
        {transactionsarchivedkind, reminderqueued, 0, 0, "Remember!",
         "Transaction Limit Reached - old saved & deleted"},
        {interestfreeendedkind, reminderqueued, 0, 0, "Remember!", "Interest-free period has expired"},
        {downloadpacksmessagekind, reminderqueued, 0, 0, "Remember!", "Download Reminder"},
        {3004, reminderqueued, 1, 0, "Don't Forget!", "Random Reminder"},
    };
    for (const testcase &c : cases) {
        reminderpopup entry = entryof(c.kind, 15, 5, 1000);
        entry.state = c.state;
        entry.advancewarning = c.advancewarning;
        entry.weeklyoverdue = c.weeklyoverdue;
        const reminderpopupview view = reminderpopupviewof(entry, today, thismonth, thisyear);
        EXPECT_EQ(view.heading, c.heading) << c.kind;
        EXPECT_EQ(view.title, c.title) << c.kind;
    }
}

TEST(reminderpopuppicture, thebuttonsbykindandstate)
{
    struct testcase {
        const char *what;
        std::int16_t kind;
        std::int16_t state;
        std::uint8_t advancewarning, weeklyoverdue;
        std::set<int> shown;
        const char *descriptor;
        const char *firstcaption;
    };
    // Queued daily and general reminders offer the full snooze group, in minutes from 5 or in days
    // from 1. Urgent daily swaps the snoozes for Stop, and an advance warning keeps only answer
    // and show. Bills add Paid, with days as the unit except for a warning or a weekly overdue
    // notice. Timers add Restart, and the rest show only the answer button.
    const testcase cases[] = {
        {"queued daily", dailyreminderkind, reminderqueued, 0, 0, snoozegroup, "mins", "5"},
        {"queued general", generalreminderkind, reminderqueued, 0, 0, snoozegroup, "days", "1"},
        {"urgent daily",
         dailyreminderkind,
         reminderurgent,
         0,
         0,
         {popupok, popupshoworvane, popupstop},
         "Showing urgent reminders",
         "5"},
        {"advance warning", dailyreminderkind, reminderqueued, 1, 0, {popupok, popupshoworvane}, "", "5"},
        {"bill notice", billreminderkind, reminderqueued, 1, 0, {popupok, popupshoworvane, popuppaidbill}, "", "1"},
        // Its unit stands beside the snooze times whether or not they show.
        {"bill without warning",
         billreminderkind,
         reminderqueued,
         0,
         0,
         {popupok, popupshoworvane, popuppaidbill},
         "days",
         "1"},
        {"weekly overdue bill",
         billreminderkind,
         reminderurgent,
         0,
         1,
         {popupok, popupshoworvane, popuppaidbill},
         "",
         "1"},
        {"timer", timerexpiredkind, reminderqueued, 0, 0, {popupok, popuprestarttimer}, "", "5"},
        {"archive notice", transactionsarchivedkind, reminderqueued, 0, 0, {popupok}, "", "5"},
        {"program message", supportmessagekind, reminderqueued, 0, 0, {popupok}, "", "5"},
        {"random reminder", 3003, reminderqueued, 0, 0, {popupok}, "", "5"},
    };
    // Every entry is dated today at 10:00, so the rows differ only in kind, state and the two
    // flags.
    for (const testcase &c : cases) {
        reminderpopup entry = entryof(c.kind, 15, 5, 1000);
        entry.state = c.state;
        entry.advancewarning = c.advancewarning;
        entry.weeklyoverdue = c.weeklyoverdue;
        const reminderpopupview view = reminderpopupviewof(entry, today, thismonth, thisyear);
        EXPECT_EQ(shownbuttons(view), c.shown) << c.what;
        EXPECT_EQ(view.descriptor, c.descriptor) << c.what;
        // The first snooze caption is 5 for minutes and 1 for days, set even where the snoozes are
        // hidden.
        EXPECT_EQ(view.snoozecaptions[0], c.firstcaption) << c.what;
        // The urgent background follows the entry's state alone, across every kind in the table.
        EXPECT_EQ(view.urgentbackground, c.state == reminderurgent) << c.what;
    }
}

} // namespace
