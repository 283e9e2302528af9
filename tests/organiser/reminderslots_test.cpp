/*
 * Tests how daily and general reminders are stored in the slots of day records, and how reminder
 * log entries keep naming the right slot. The fixture pins the clock through setclocksource,
 * clears the profile, and makes the record for 15 June both today and the selected day. It also
 * registers the text fields and the AM/PM toggle that the daily editor and the add line read.
 * Daily reminders use hour rows, where slot 9 holds 900, plus free slots from hourrowcount on,
 * which sortdayremindersbytime puts in time order. To move a reminder, each test first sets
 * selectedrecord, selectedtime, dailyrownotonhour and the editor text, as a row press would, and
 * only then calls movedailyreminder.
 */
#include "organiser/reminderslots.h"

#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "organiser/selection.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"
#include "skin/formids.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

using slotlist = std::vector<std::pair<std::int16_t, std::string>>;

class reminderslots : public ::testing::Test
{
  protected:
    // A test may assign this field mid-run; the clock source installed in SetUp reads it on every
    // call.
    datetime clock{2028, 6, 15, 9, 30, 0, 0}; // 15 June of a leap year, 09:30

    void SetUp() override
    {
        // The lambda captures this and returns the field at call time, not a copy taken now, so
        // the past-time test can move the clock between cases.
        setclocksource([this] { return clock; });
        clearprofiledata();
        // Day records count months from 0, so 5 is June, while datetime counts from 1 and uses 6.
        today = finddayrecord(15, 5);
        // The add line and the editor commands act on the selected day, so adddailyreminderslot
        // and movedailyreminder both write into today's record.
        selectedday = today;
        // The editor's and the add line's parts, as the main window defines them.
        addtextfield(form::mainwindow, mywindowid::dailyeditor, "dailyremindertext", 5, 5, 300, "New Reminder", 53,
                     -1, -1, 0, 0, 1, 1);
        addtextfield(form::mainwindow, mywindowid::dailyeditor, "partialmins", 310, 5, 25, "0", 2, 0, 59, 0, 0, 1, 1);
        addtextitem(form::mainwindow, mywindowid::dailyeditor, "reminderediterror", "", 0, 40, 1, 0, 0, 0, 12);
        addtextfield(form::mainwindow, noid, "dailyreminderhour", 0, 0, 25, "7", 2, 1, 12, 0, 0, 1, 1);
        addtextfield(form::mainwindow, noid, "dailyremindermin", 0, 0, 25, "00", 2, 0, 59, 0, 0, 1, 1);
        addtextfield(form::mainwindow, noid, "dailyremindertext2", 0, 0, 300, "New Daily Reminder", 70, -1, -1, 0, 0,
                     1, 1);
        // The add-line test picks AM or PM by setting this element's caption, so its caption is
        // what gets read.
        addskinelement(form::mainwindow, noid, "dailyreminderampm", 0, 0, 0, 0, 0, 0, 1, togglepush, "AM");
        addtextfield(form::mainwindow, mywindowid::generaleditor, "generalremindertext", 5, 5, 300, "New Reminder",
                     70, -1, -1, 0, 0, 1, 1);
    }

    // Index of today's record in daytable, set in SetUp; the tests still use it after calling
    // clearprofiledata.
    std::int16_t today = 0;

    // Writes the field's text directly, as if the user had typed it, so the command under test
    // reads it.
    static void setfield(const char *name, const std::string &text) { textfields[findtextfield(name)].text = text; }
    // The editor's error line, where a refused move or store shows its message.
    static std::string edittext() { return textitems[findtextitem("reminderediterror")].text; }

    // The day's reminders with a text, in time order.
    slotlist reminders(std::int16_t dayindex) const
    {
        slotlist found;
        // Tries every value from 0 to 2399, including ones that are not clock times, such as 960;
        // because the loop goes upward, the list comes out in time order.
        for (int time = 0; time < 2400; ++time) {
            const std::int16_t slot = findreminderslotbytime(dayindex, std::int16_t(time));
            // An hour row with no text still has a slot at its time, so empty texts are skipped;
            // otherwise every empty hour row would be listed.
            if (slot >= 0 && !daytable[dayindex].daily[slot].text.empty())
                found.emplace_back(std::int16_t(time), daytable[dayindex].daily[slot].text);
        }
        return found;
    }

    // A failing ASSERT inside this helper ends only the helper, not the test that called it.
    void put(std::int16_t time, const char *text) const { ASSERT_TRUE(setreminderattime(0, today, time, text)); }

    // Claims the first log entry not in use, so entries fill in order from index 0. If every entry
    // is in use, it adds nothing and reports nothing.
    static void addlogentry(std::int16_t kind, std::int16_t dayindex, std::int16_t item, const char *text)
    {
        for (int index = 0; index < reminderlogcount; ++index) {
            reminderpopup &entry = reminderlog[index];
            if (entry.inuse)
                continue;
            entry.inuse = 1;
            entry.kind = kind;
            entry.item = item;
            // The entry names its day by day of month and month, not by record index, so an entry
            // for another day with the same slot number is told apart by its date.
            entry.day = daytable[dayindex].dayofmonth;
            entry.month = daytable[dayindex].month;
            entry.text = text;
            // Also bumps the pending count for its kind, which the tests later check as entries
            // are removed.
            if (kind == dailyreminderkind)
                ++pendingdailycount;
            else if (kind == generalreminderkind)
                ++pendinggeneralcount;
            return;
        }
    }
};

TEST_F(reminderslots, StoringFillsTheHourRowOrAFreeSlotAndTheSortPlacesIt)
{
    put(900, "Dentist");
    EXPECT_EQ(findreminderslotbytime(today, 900), 9);
    EXPECT_EQ(daytable[today].daily[9].text, "Dentist");
    EXPECT_EQ(daytable[today].daily[9].enabled, 1);
    EXPECT_EQ(daytable[today].daily[9].mark, 1);

    // 920 is not on the hour, so it takes the first free slot after the hour rows.
    put(920, "Coffee");
    EXPECT_EQ(findreminderslotbytime(today, 920), hourrowcount); // the first free slot
    // The sort moves 920 in after the 900 row, which pushes the 1000 hour row from slot 10 to slot
    // 11.
    sortdayremindersbytime(today);
    EXPECT_EQ(daytable[today].daily[9].time, 900);
    EXPECT_EQ(daytable[today].daily[10].time, 920);
    EXPECT_EQ(daytable[today].daily[10].text, "Coffee");
    EXPECT_EQ(daytable[today].daily[11].time, 1000);
    EXPECT_EQ(daytable[today].daily[dailyslotcount - 1].time, freeslottime);

    struct existscase {
        std::int16_t time;
        int mode;
        bool exists;
    };
    // In these cases, mode 1 finds only a slot with text (900 yes, the empty 1000 row no), and
    // mode 0 finds any slot at that time, including an empty hour row. Mode 2 does not find 900,
    // and freeslottime and 945 are never found.
    for (const existscase c : {existscase{900, 1, true}, {1000, 1, false}, {1000, 0, true}, {920, 0, true},
                               {freeslottime, 0, false}, {900, 2, false}, {945, 0, false}})
        EXPECT_EQ(reminderexistsattime(today, c.time, c.mode), c.exists) << c.time << " mode " << c.mode;
    // After the sort, the hour rows plus 920 fill slots 0 to hourrowcount, so the first free slot
    // is hourrowcount + 1.
    EXPECT_EQ(findreminderslotbytime(today, freeslottime), hourrowcount + 1);
}

TEST_F(reminderslots, ATimeAlreadyPastIsStoredReminded)
{
    struct pastcase {
        datetime now;
        int dayofmonth, month; // the record's own day and month (12 = next January)
        std::int16_t time;
        std::uint8_t oldreminded;
        std::uint8_t reminded;
    };
    // Worked case: the clock reads 31 December 2028 at 23:30. Record 31/11 at 2300 is earlier, so
    // reminded is 1; at 2345 it is later, so 0. Record 29/1 (29 February) is earlier. Record 1/12
    // at 0 is later until the clock itself reaches 00:10 on 1 January 2029.
    const pastcase cases[] = {
        {{2028, 6, 15, 9, 30}, 15, 5, 900, 0, 1},   // earlier today
        {{2028, 6, 15, 9, 30}, 15, 5, 1000, 0, 0},  // later today
        {{2028, 6, 15, 9, 30}, 15, 5, 1000, 1, 1},  // later today keeps its flag
        {{2028, 6, 15, 9, 30}, 14, 5, 2300, 0, 1},  // yesterday
        {{2028, 12, 31, 23, 30}, 31, 11, 2300, 0, 1}, // 31 December of a leap year
        {{2028, 12, 31, 23, 30}, 31, 11, 2345, 0, 0},
        {{2028, 12, 31, 23, 30}, 1, 12, 0, 0, 0},   // next January counts as later
        {{2028, 12, 31, 23, 30}, 29, 1, 1200, 0, 1}, // 29 February
        {{2029, 1, 1, 0, 10}, 1, 12, 0, 0, 1},      // the clock passed into next year
        {{2029, 1, 1, 0, 10}, 1, 12, 30, 0, 0},
    };
    for (const pastcase &c : cases) {
        clock = c.now;
        std::int16_t index = 0;
        // A linear search by date, because the same day and month can occur only once per table;
        // next January's records carry month 12.
        while (index < daytablesize &&
               (daytable[index].dayofmonth != c.dayofmonth || daytable[index].month != c.month))
            ++index;
        ASSERT_LT(index, daytablesize);
        // Flooring to the whole hour finds the hour row, e.g. 2345 gives 2300. Seeding that row's
        // old flag shows whether storing on the hour keeps it: in the third case, a later time
        // with the flag already 1 stays 1.
        const std::int16_t slot = findreminderslotbytime(index, std::int16_t(c.time / 100 * 100));
        daytable[index].daily[slot].reminded = c.oldreminded;
        ASSERT_TRUE(setreminderattime(0, index, c.time, "Call"));
        EXPECT_EQ(daytable[index].daily[findreminderslotbytime(index, c.time)].reminded, c.reminded)
            << c.dayofmonth << "/" << c.month << " " << c.time;
        // Clears the case's reminder so the next case starts from an empty day.
        deletedailyreminder(index, findreminderslotbytime(index, c.time));
        // For an on-the-hour case, the hour row's time is set back, so a later case still finds
        // that row by its whole hour.
        if (c.time % 100 == 0)
            daytable[index].daily[slot].time = c.time;
    }
}

// The daily editor's commit: the hour row H pressed (or an off-hour row), text T, minutes p.
TEST_F(reminderslots, MovingFollowsTheSixCases)
{
    struct movecase {
        const char *what;
        slotlist before;
        std::int16_t pressed; // the time of the row the editor was opened from
        const char *text;
        int minutes;
        slotlist after;
        bool clash;
    };
    const movecase cases[] = {
        {"empty hour row, on the hour", {}, 900, "Dentist", 0, {{900, "Dentist"}}, false},
        {"empty hour row, minutes", {}, 900, "Dentist", 30, {{930, "Dentist"}}, false},
        {"empty hour row, minutes taken", {{930, "Gym"}}, 900, "Dentist", 30, {{930, "Gym"}}, true},
        {"off-hour row to other minutes", {{915, "Dentist"}}, 915, "Dentist", 45, {{945, "Dentist"}}, false},
        {"off-hour row, edited text", {{915, "Dentist"}}, 915, "Doctor", 45, {{945, "Doctor"}}, false},
        {"off-hour row, minutes taken", {{915, "Dentist"}, {945, "Gym"}}, 915, "Dentist", 45,
         {{915, "Dentist"}, {945, "Gym"}}, true},
        {"hour row, text unchanged, moves", {{900, "Dentist"}}, 900, "Dentist", 30, {{930, "Dentist"}}, false},
        {"hour row, text edited, keeps both", {{900, "Dentist"}}, 900, "Doctor", 30,
         {{900, "Dentist"}, {930, "Doctor"}}, false},
        {"hour row, minutes taken", {{900, "Dentist"}, {930, "Gym"}}, 900, "Dentist", 30,
         {{900, "Dentist"}, {930, "Gym"}}, true},
        {"off-hour row back to the empty hour", {{915, "Dentist"}}, 915, "Dentist", 0, {{900, "Dentist"}}, false},
        {"off-hour row back to a used hour", {{900, "Gym"}, {915, "Dentist"}}, 915, "Dentist", 0,
         {{900, "Gym"}, {915, "Dentist"}}, true},
        {"same minutes, edited text", {{915, "Dentist"}}, 915, "Doctor", 15, {{915, "Doctor"}}, false},
        {"hour row with text, on the hour", {{900, "Dentist"}}, 900, "Doctor", 0, {{900, "Doctor"}}, false},
    };
    // Each case clears the profile, but today keeps its index from SetUp.
    for (const movecase &c : cases) {
        clearprofiledata();
        for (const auto &[time, text] : c.before)
            put(time, text.c_str());
        // Sorting first gives the slots the same order the list shows, so the pressed slot is the
        // one a user would press.
        sortdayremindersbytime(today);
        // The row press: the slot, its whole hour and whether it is an hour row.
        selectedrecord = std::uint16_t(findreminderslotbytime(today, c.pressed));
        // selectedtime is always the whole hour; for a press on 915 it is 900 and
        // dailyrownotonhour is 1. The minutes passed to movedailyreminder are added to this hour:
        // 900 + 45 gives 945, and 0 gives 900.
        selectedtime = std::int16_t(c.pressed / 100 * 100);
        dailyrownotonhour = c.pressed % 100 != 0 ? 1 : 0;
        daytable[today].daily[selectedrecord].highpriority = 1;
        setfield("dailyremindertext", c.text);
        // Cleared so that the check below sees only the undo point this move records.
        undoname.clear();

        // Worked case "hour row, text edited, keeps both": 900 Dentist, edited to Doctor with 30
        // minutes, leaves 900 Dentist in place and adds 930 Doctor. With the text unchanged, the
        // reminder moves to 930 instead.
        movedailyreminder(c.minutes);
        EXPECT_EQ(reminders(today), c.after) << c.what;
        // A refused move puts dailyclashtext in the editor's error line and changes no slot; a
        // move that succeeds leaves the line empty.
        EXPECT_EQ(edittext(), c.clash ? std::string(dailyclashtext) : std::string()) << c.what;
        // A refused move takes no undo point.
        EXPECT_EQ(undoname, c.clash ? "" : "add/update daily reminder") << c.what;
    }
}

TEST_F(reminderslots, AMovedReminderKeepsItsFlagsAndIsRaisedAgain)
{
    put(915, "Dentist");
    dailyreminder &moving = daytable[today].daily[findreminderslotbytime(today, 915)];
    // Sets the flags on the slot being moved, so the test can check which ones survive the move.
    moving.highpriority = 1;
    moving.enabled = 0;
    moving.reminded = 1;
    selectedrecord = std::uint16_t(findreminderslotbytime(today, 915));
    // A press on 915 gives its whole hour, 900, and the off-hour mark; 900 + 45 is the target,
    // 945.
    selectedtime = 900;
    dailyrownotonhour = 1;
    setfield("dailyremindertext", "Dentist");
    movedailyreminder(45);
    const dailyreminder &moved = daytable[today].daily[findreminderslotbytime(today, 945)];
    EXPECT_EQ(moved.highpriority, 1);
    EXPECT_EQ(moved.enabled, 0);
    // Priority and the enabled flag travel with the reminder, but reminded is reset, so the moved
    // reminder fires again.
    EXPECT_EQ(moved.reminded, 0);
}

TEST_F(reminderslots, AFullDayRefusesTheFiftyFirstAndLosesNothing)
{
    // The free slots are filled first at distinct off-hour times, then the hour rows get text, so
    // every one of dailyslotcount slots ends up holding a reminder.
    for (int k = 0; k < dailyslotcount - hourrowcount; ++k)
        put(std::int16_t(1001 + k), ("Reminder " + std::to_string(k)).c_str());
    for (int hour = 0; hour < hourrowcount; ++hour)
        put(std::int16_t(hour * 100), ("Hour " + std::to_string(hour)).c_str());
    const slotlist full = reminders(today);
    ASSERT_EQ(full.size(), std::size_t(dailyslotcount));

    // From the add line: the text typed stays in the line.
    setfield("dailyreminderhour", "9");
    setfield("dailyremindermin", "15");
    setfield("dailyremindertext2", "One too many");
    // A new time of 9:15 needs a free slot, and none is left, so the store is refused.
    adddailyreminderslot();
    EXPECT_EQ(reminders(today), full);
    EXPECT_EQ(textfields[findtextfield("dailyremindertext2")].text, "One too many");
    // The add line reports the refusal in the general message window, records no undo point and
    // keeps the typed text.
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(undoname, "");

    // From the editor: it stays open with the refusal and the text.
    selectedrecord = std::uint16_t(findreminderslotbytime(today, 900));
    selectedtime = 900;
    dailyrownotonhour = 0;
    setfield("dailyremindertext", "Also too many");
    // Moving the 900 reminder to 905 with edited text would keep both reminders and so needs a new
    // slot. The editor is refused with maxlimittext and the day stays as it was.
    movedailyreminder(5);
    EXPECT_EQ(reminders(today), full);
    EXPECT_EQ(edittext(), std::string(maxlimittext));
}

TEST_F(reminderslots, TheAddLineStoresAtItsClockTime)
{
    struct addcase {
        const char *hour, *minute, *ampm;
        std::int16_t time;
    };
    // The 12-hour add line maps 12 AM to hour 0, so 12:05 AM is 5; 12 PM stays 12, so 12:10 PM is
    // 1210; 7 PM is 1900.
    for (const addcase c : {addcase{"9", "30", "AM", 930}, {"12", "05", "AM", 5}, {"12", "10", "PM", 1210},
                            {"7", "00", "PM", 1900}}) {
        setfield("dailyreminderhour", c.hour);
        setfield("dailyremindermin", c.minute);
        skinelements[findskinelement("dailyreminderampm")].caption = c.ampm;
        setfield("dailyremindertext2", "Walk");
        adddailyreminderslot();
        const std::int16_t slot = findreminderslotbytime(today, c.time);
        ASSERT_GE(slot, 0) << c.time;
        EXPECT_EQ(daytable[today].daily[slot].text, "Walk");
        // A successful store resets the add line's text to newdailyremindertext.
        EXPECT_EQ(textfields[findtextfield("dailyremindertext2")].text, newdailyremindertext);
        EXPECT_EQ(undoname, "add daily reminder");
    }
    // The same time again is a clash, and nothing changes.
    setfield("dailyremindertext2", "Run");
    // 7:00 PM is still in the fields from the last case, so storing "Run" hits the existing 1900
    // reminder. It is refused with a message, and "Walk" stays.
    adddailyreminderslot();
    EXPECT_EQ(daytable[today].daily[findreminderslotbytime(today, 1900)].text, "Walk");
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
}

TEST_F(reminderslots, DeletingKeepsHourRowsAndFreesOthers)
{
    put(900, "Dentist");
    put(925, "Coffee");
    addlogentry(dailyreminderkind, today, findreminderslotbytime(today, 925), "Coffee");
    // Two log entries: one for the off-hour slot at 925 and one for hour row 9.
    addlogentry(dailyreminderkind, today, 9, "Dentist");

    selectedrecord = 9;
    // Deleting an hour row empties its text and sets mark to -1, but the row stays in slot 9 at
    // 900.
    deleteselecteddailyreminder();
    EXPECT_EQ(findreminderslotbytime(today, 900), 9);
    EXPECT_EQ(daytable[today].daily[9].text, "");
    EXPECT_EQ(daytable[today].daily[9].mark, -1);
    EXPECT_EQ(undoname, "delete daily reminder");

    selectedrecord = std::uint16_t(findreminderslotbytime(today, 925));
    // Deleting an off-hour reminder frees its slot, so no slot is found at 925 anymore.
    deleteselecteddailyreminder();
    EXPECT_EQ(findreminderslotbytime(today, 925), -1);
    // Both log entries went, and the log was packed.
    EXPECT_EQ(pendingdailycount, 0);
    EXPECT_EQ(reminderlog[0].inuse, 0);
}

TEST_F(reminderslots, LogEntriesFollowSortedAndMovedDailySlots)
{
    // 1420 is stored first, so it sits in an earlier free slot than 920; the sort below then swaps
    // the two.
    put(1420, "Late lunch");
    put(920, "Coffee");
    const std::int16_t coffee = findreminderslotbytime(today, 920);
    const std::int16_t lunch = findreminderslotbytime(today, 1420);
    addlogentry(dailyreminderkind, today, coffee, "Coffee");
    addlogentry(dailyreminderkind, today, lunch, "Late lunch");
    // Another day's entry for the same slot number stays as it is.
    addlogentry(dailyreminderkind, std::int16_t(today + 1), coffee, "Elsewhere");

    sortdayremindersbytime(today);
    for (int index = 0; index < 2; ++index) {
        const reminderpopup &entry = reminderlog[index];
        // After the sort, each of today's entries must still name the slot whose text it carries.
        EXPECT_EQ(daytable[today].daily[entry.item].text, entry.text);
    }
    EXPECT_EQ(reminderlog[2].item, coffee);

    // A move of another reminder, with the list's sort after it.
    put(900, "Dentist");
    selectedrecord = 9;
    selectedtime = 900;
    dailyrownotonhour = 0;
    setfield("dailyremindertext", "Dentist");
    movedailyreminder(50);
    sortdayremindersbytime(today);
    for (int index = 0; index < 2; ++index) {
        const reminderpopup &entry = reminderlog[index];
        EXPECT_EQ(daytable[today].daily[entry.item].text, entry.text);
    }
}

TEST_F(reminderslots, GeneralSlotsCompactAndLogEntriesFollow)
{
    const char *texts[] = {"Bins", "Birthday", "Rent", "Library", "Dentist"};
    // General reminders fill slots from 0 in the order they are added, so Dentist lands in slot 4.
    for (const char *text : texts)
        addgeneralreminderslot(today, text, 0);
    EXPECT_EQ(daytable[today].general[4].text, "Dentist");
    addlogentry(generalreminderkind, today, 4, "Dentist");
    addlogentry(generalreminderkind, today, 1, "Birthday");

    selectedrecord = 1;
    // Deleting slot 1 shifts each later slot down by one and empties the last one.
    deleteselectedgeneralreminder();
    EXPECT_EQ(undoname, "delete general reminder");
    EXPECT_EQ(daytable[today].general[1].text, "Rent");
    EXPECT_EQ(daytable[today].general[3].text, "Dentist");
    EXPECT_EQ(daytable[today].general[4].text, "");
    // The deleted one's entry went; the other still names "Dentist".
    EXPECT_EQ(pendinggeneralcount, 1);
    EXPECT_EQ(reminderlog[0].text, "Dentist");
    // The Dentist entry followed its reminder from slot 4 to slot 3; the Birthday entry was
    // removed, so pendinggeneralcount drops from 2 to 1.
    EXPECT_EQ(reminderlog[0].item, 3);
}

TEST_F(reminderslots, TheLastSlotOfAFullDayIsEmptiedCompletely)
{
    // Fills every general slot. Slot k gets the text "Reminder k"; the check below expects slot
    // generalslotcount - 2 to read "Reminder 28".
    for (int slot = 0; slot < generalslotcount; ++slot) {
        generalreminder &reminder = daytable[today].general[slot];
        reminder = {1, 1, 1, 1, 1, 1, 0, 0, 7, 0, "Reminder " + std::to_string(slot)};
    }
    selectedrecord = generalslotcount - 1;
    // Deleting the last slot of a full day has no later slot to shift down, so that slot itself
    // must be reset.
    deleteselectedgeneralreminder();
    const generalreminder &last = daytable[today].general[generalslotcount - 1];
    EXPECT_EQ(last.text, "");
    EXPECT_EQ(last.inuse, 0);
    EXPECT_EQ(last.reminded, 0);
    EXPECT_EQ(last.highpriority, 0);
    EXPECT_EQ(last.reserved2, 0);
    EXPECT_EQ(last.reserved3, 0);
    EXPECT_EQ(last.specialevent, 0);
    EXPECT_EQ(last.mark, -1);
    EXPECT_EQ(daytable[today].general[generalslotcount - 2].text, "Reminder 28");
}

TEST_F(reminderslots, SpecialEventsAreNotDeletedAndTheIconAsksFirst)
{
    // A third argument of 1 stores a special event; deleting it is refused with a message, and its
    // text stays.
    addgeneralreminderslot(today, "Christmas", 1);
    addgeneralreminderslot(today, "Bins", 0);
    selectedrecord = 0;
    deleteselectedgeneralreminder();
    EXPECT_EQ(daytable[today].general[0].text, "Christmas");
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);

    // The delete icon: only a pressed one acts, and it asks.
    releasegeneraldeleteicon();
    EXPECT_NE(openmywindow, mywindowid::prompt);
    daytable[today].general[1].deletepressed = 1;
    releasegeneraldeleteicon();
    EXPECT_EQ(openmywindow, mywindowid::prompt);
    EXPECT_EQ(promptid, prompt::deletegeneralreminder);
    // The release clears the press and only asks; Bins is still present until the confirmation.
    EXPECT_EQ(daytable[today].general[1].deletepressed, 0);
    EXPECT_EQ(daytable[today].general[1].text, "Bins");
    // The confirmation deletes slot 1, the slot that was pressed, even though selectedrecord is 0;
    // Christmas in slot 0 stays.
    deletegeneralreminderconfirmed();
    EXPECT_EQ(daytable[today].general[1].text, "");
    EXPECT_EQ(daytable[today].general[0].text, "Christmas");
}

TEST_F(reminderslots, GeneralTextsCompareWithoutLetterCase)
{
    addgeneralreminderslot(today, "Dentist", 0);
    // Texts are compared without letter case. The second argument is a slot to skip, and -1 skips
    // none.
    EXPECT_TRUE(generalreminderexists(today, -1, "DENTIST"));
    EXPECT_FALSE(generalreminderexists(today, 0, "dentist")); // the slot being edited is skipped
    EXPECT_TRUE(generalreminderexists(today, -1, ""));         // an empty slot matches an empty text
    // "dentist" differs only in case from slot 0, so it counts as a duplicate and is not stored;
    // slot 1 stays empty.
    addgeneralreminderslot(today, "dentist", 0);
    EXPECT_EQ(daytable[today].general[1].text, "");
}

TEST_F(reminderslots, TheMergeKeepsTheUsersOwnAndTheirFlagsOnGeneratedOnes)
{
    addgeneralreminderslot(today, "Anna's birthday", 1);
    addgeneralreminderslot(today, "Bins", 0);
    // These flags belong to the generated birthday; the merge must carry them to its new slot.
    daytable[today].general[0].highpriority = 1;
    daytable[today].general[0].reminded = 1;
    addlogentry(generalreminderkind, today, 1, "Bins");

    // The rebuild: a new generated reminder comes first this time.
    copygeneralreminderstobackup();
    cleargeneralreminders();
    addgeneralreminderslot(today, "Midsummer", 1);
    addgeneralreminderslot(today, "Anna's birthday", 1);
    // Generated reminders come first in their new order. A backed-up generated reminder gets its
    // flags back onto the slot with the same text. The user's own reminders follow after them, and
    // their log entries follow them: Bins goes from slot 1 to slot 2.
    mergegeneralreminderbackup();

    EXPECT_EQ(daytable[today].general[0].text, "Midsummer");
    EXPECT_EQ(daytable[today].general[1].text, "Anna's birthday");
    EXPECT_EQ(daytable[today].general[1].highpriority, 1);
    EXPECT_EQ(daytable[today].general[1].reminded, 1);
    EXPECT_EQ(daytable[today].general[2].text, "Bins");
    EXPECT_EQ(daytable[today].general[2].specialevent, 0);
    EXPECT_EQ(reminderlog[0].item, 2); // the log entry follows "Bins"
}

// A generated reminder the rebuild no longer makes takes its own log entry
// with it, and only that one: the same slot's entry of another day (the
// spare records of next January too), a daily reminder's of the same slot
// and the user's own reminder's, which follows it to its new slot, stay.
TEST_F(reminderslots, TheMergeFreesOnlyTheLogEntriesOfGeneratedRemindersNoLongerMade)
{
    const std::int16_t tomorrow = std::int16_t(today + 1);
    std::int16_t nextjanuary = -1;
    // Scans for the record of 1 January in the spare month 12; the test cannot run without it.
    for (std::int16_t index = 0; index < daytablesize && nextjanuary < 0; ++index)
        if (daytable[index].month == 12 && daytable[index].dayofmonth == 1)
            nextjanuary = index;
    ASSERT_GE(nextjanuary, 0);
    addgeneralreminderslot(today, "Old pack day", 1);
    addgeneralreminderslot(today, "Bins", 0);
    addgeneralreminderslot(tomorrow, "Dentist", 0);
    addgeneralreminderslot(nextjanuary, "Old pack new year", 1);
    addlogentry(generalreminderkind, today, 0, "Old pack day");
    addlogentry(generalreminderkind, today, 1, "Bins");
    addlogentry(generalreminderkind, tomorrow, 0, "Dentist");
    addlogentry(dailyreminderkind, today, 0, "Midnight");
    addlogentry(generalreminderkind, nextjanuary, 0, "Old pack new year");

    copygeneralreminderstobackup();
    cleargeneralreminders();
    // Nothing is generated again, so both old events drop out and Bins moves from slot 1 to slot
    // 0; its log entry's item becomes 0.
    mergegeneralreminderbackup();

    std::vector<std::tuple<std::string, std::int16_t, std::int16_t>> left;
    for (const reminderpopup &entry : reminderlog)
        if (entry.inuse)
            left.emplace_back(entry.text, entry.kind, entry.item);
    const std::vector<std::tuple<std::string, std::int16_t, std::int16_t>> expected{
        {"Bins", generalreminderkind, 0}, {"Dentist", generalreminderkind, 0}, {"Midnight", dailyreminderkind, 0}};
    EXPECT_EQ(left, expected);
    EXPECT_EQ(daytable[today].general[0].text, "Bins");
    // Next January's generated event is gone as well, so the merge covers the spare records too.
    EXPECT_EQ(daytable[nextjanuary].general[0].text, "");
}

// The backup is needed only from the copy to the merge: afterwards its
// memory is given back, and a second rebuild works from a fresh copy.
TEST_F(reminderslots, TheBackupIsGivenBackAfterTheMergeAndMadeAfreshByTheNextCopy)
{
    addgeneralreminderslot(today, "Bins", 0);
    copygeneralreminderstobackup();
    // built() is true only between the copy and the merge.
    EXPECT_TRUE(generalreminderbackup.built());
    cleargeneralreminders();
    mergegeneralreminderbackup();
    EXPECT_FALSE(generalreminderbackup.built());
    EXPECT_EQ(daytable[today].general[0].text, "Bins");

    // A reminder stored between two rebuilds comes back from the second one.
    addgeneralreminderslot(today, "Dentist", 0);
    copygeneralreminderstobackup();
    cleargeneralreminders();
    addgeneralreminderslot(today, "Midsummer", 1);
    mergegeneralreminderbackup();
    EXPECT_FALSE(generalreminderbackup.built());
    EXPECT_EQ(daytable[today].general[0].text, "Midsummer");
    EXPECT_EQ(daytable[today].general[1].text, "Bins");
    EXPECT_EQ(daytable[today].general[2].text, "Dentist");
}

TEST_F(reminderslots, ADayFullOfGeneratedRemindersStillKeepsTheUsersOwn)
{
    addgeneralreminderslot(today, "My own", 0);
    copygeneralreminderstobackup();
    cleargeneralreminders();
    // Fills every slot with a generated reminder before the merge.
    for (int k = 0; k < generalslotcount; ++k)
        addgeneralreminderslot(today, ("Event " + std::to_string(k)).c_str(), 1);
    // The user's own reminder still comes back: it takes the last slot, and generated events keep
    // their places from slot 0 on.
    mergegeneralreminderbackup();
    int own = 0;
    for (const generalreminder &slot : daytable[today].general)
        own += slot.text == "My own" && !slot.specialevent;
    EXPECT_EQ(own, 1);
    EXPECT_EQ(daytable[today].general[generalslotcount - 1].text, "My own");
    EXPECT_EQ(daytable[today].general[0].text, "Event 0");
}

TEST_F(reminderslots, FlagCommandsAndTheCheckColumn)
{
    put(900, "Dentist");
    selectedrecord = 9;
    // The view argument chooses which table selectedrecord indexes: the daily slots here, the
    // general slots below.
    setselectedreminderpriority(view::daily, 1);
    EXPECT_EQ(daytable[today].daily[9].highpriority, 1);
    setselectedreminderpriority(view::daily, 0);
    EXPECT_EQ(daytable[today].daily[9].highpriority, 0);
    // Each call flips the slot's enabled flag, so two calls bring it back to 1.
    flipdailyreminderenabled(9);
    EXPECT_EQ(daytable[today].daily[9].enabled, 0);
    flipdailyreminderenabled(9);
    EXPECT_EQ(daytable[today].daily[9].enabled, 1);
    addgeneralreminderslot(today, "Bins", 0);
    selectedrecord = 0;
    setselectedreminderpriority(view::general, 1);
    EXPECT_EQ(daytable[today].general[0].highpriority, 1);
    EXPECT_EQ(undoname, ""); // the flags take no undo point
}

TEST_F(reminderslots, TheLogRemovesEveryEntryOfTheReminderAndCompactsInOrder)
{
    addlogentry(dailyreminderkind, today, 9, "First");
    addlogentry(generalreminderkind, today, 0, "Between");
    // Slot 9 gets two daily entries, one at log index 0 and one at index 2, with general entries
    // between them.
    addlogentry(dailyreminderkind, today, 9, "Second");
    addlogentry(generalreminderkind, today, 0, "Third");
    // Its warning and its own entry both go: neither may name the slot's next reminder.
    removereminderlogentry(dailyreminderkind, today, 9);
    EXPECT_EQ(pendingdailycount, 0);
    EXPECT_EQ(reminderlog[0].inuse, 0);
    EXPECT_EQ(reminderlog[2].inuse, 0);
    // Compaction keeps the surviving entries in their order, moves them to the front, and leaves
    // the pending counts as they were.
    compactreminderlog();
    EXPECT_EQ(reminderlog[0].text, "Between");
    EXPECT_EQ(reminderlog[1].text, "Third");
    EXPECT_EQ(reminderlog[2].inuse, 0);
    EXPECT_EQ(pendingdailycount, 0);
    EXPECT_EQ(pendinggeneralcount, 2);
    // Nothing matches another day.
    removereminderlogentry(generalreminderkind, std::int16_t(today + 1), 0);
    EXPECT_EQ(pendinggeneralcount, 2);
}

} // namespace
