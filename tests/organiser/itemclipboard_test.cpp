/*
 * Exercises the single item clipboard for daily reminders, general reminders and to-dos, together
 * with the bulk deletes, all working on the global day table, to-do table, undo points and general
 * message window. The fixture fixes the clock, clears the profile, registers the generalmessage
 * text item that refusals write into, and resolves two March days. Copy and paste act on
 * selectedday, and to-do pastes also use selectedrecord. Each test checks what lands where, which
 * fields come along, the undo name each command leaves, and the message a refused command shows
 * while it changes nothing.
 */
#include "organiser/itemclipboard.h"

#include "organiser/daytable.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderslots.h"
#include "organiser/selection.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

class itemclipboardtest : public ::testing::Test
{
  protected:
    // Every clock read in these tests returns this fixed moment through the lambda given to
    // setclocksource.
    datetime clock{2028, 3, 1, 8, 0, 0, 0};
    std::int16_t dayone = 0; // 10 March
    std::int16_t daytwo = 0; // 20 March

    void SetUp() override
    {
        setclocksource([this] { return clock; });
        clearprofiledata();
        // Registers the main window's generalmessage text item so that refusals have a place to
        // write their text, which message() then reads.
        addtextitem(form::mainwindow, mywindowid::generalmessage, "generalmessage", "", 0, 0, 1, 0, 0, 0, 12);
        dayone = finddayrecord(10, 2);
        daytwo = finddayrecord(20, 2);
        // Copy, cut and paste all act on selectedday, so each test begins on the 10 March day.
        selectedday = dayone;
    }

    // Yields "" unless the general message window is the open one, so a stale text left in the
    // item is not read as a new message.
    static std::string message()
    {
        return openmywindow == mywindowid::generalmessage ? textitems[findtextitem("generalmessage")].text : "";
    }

    // The day's daily reminder at that time, "" when none.
    static std::string dailyat(std::int16_t day, std::int16_t time)
    {
        // "<no slot>" means the day has no slot at that time; "" means a slot exists but is empty,
        // as an hour row is after a cut or a delete.
        const std::int16_t slot = findreminderslotbytime(day, time);
        return slot < 0 ? "<no slot>" : daytable[day].daily[slot].text.str();
    }

    static std::uint16_t slotat(std::int16_t day, std::int16_t time)
    {
        return std::uint16_t(findreminderslotbytime(day, time));
    }

    static std::int16_t findtodo(const std::string &text)
    {
        for (int i = 0; i < todocount; ++i)
            if (todotable[i].text == text)
                return std::int16_t(i);
        return -1;
    }
};

TEST_F(itemclipboardtest, adailyreminderpastesatitscopiedtimeorhereatthepressedrow)
{
    // The original gets its flags and reserved fields set, so the test can tell which of them each
    // kind of paste carries; daytwo already holds "Old one" at 9:30.
    setreminderattime(0, dayone, 930, "Dentist");
    dailyreminder &original = daytable[dayone].daily[slotat(dayone, 930)];
    original.highpriority = 1;
    original.reserved3 = 7;
    original.reserved4 = 9;
    original.reminded = 1;
    setreminderattime(0, daytwo, 930, "Old one");
    copyitem(clipkind::daily, slotat(dayone, 930));
    EXPECT_EQ(organiserhost.clipboardkind(), clipkind::daily);
    EXPECT_EQ(undoname, "") << "a copy takes no undo point";

    selectedday = daytwo;
    // A slot of -1 pastes at the copied time, 930, replacing "Old one"; this paste carries
    // highpriority but leaves reserved3 at zero.
    pasteitem(clipkind::daily, -1);
    EXPECT_EQ(dailyat(daytwo, 930), "Dentist") << "it replaces the reminder at that time";
    EXPECT_EQ(daytable[daytwo].daily[slotat(daytwo, 930)].highpriority, 1);
    EXPECT_EQ(undoname, "paste daily reminder");

    EXPECT_EQ(daytable[daytwo].daily[slotat(daytwo, 930)].reserved3, 0) << "Paste takes only the copy's text and flags";

    // Pasting onto daytwo's 14:00 hour row is Paste Here: it takes the copied text, priority and
    // reserved fields, but clears reminded.
    pasteitem(clipkind::daily, std::int16_t(slotat(daytwo, 1400)));
    EXPECT_EQ(dailyat(daytwo, 1400), "Dentist");
    EXPECT_EQ(dailyat(dayone, 930), "Dentist") << "the copy stays where it was";
    const dailyreminder &here = daytable[daytwo].daily[slotat(daytwo, 1400)];
    EXPECT_EQ(here.highpriority, 1);
    EXPECT_EQ(here.reserved3, 7) << "Paste Here takes the reserved fields too";
    EXPECT_EQ(here.reserved4, 9);
    EXPECT_EQ(here.reminded, 0) << "an answered copy still comes at the row's later time";

    // The clipboard is not emptied: it pastes again; Undo takes back the last paste only.
    undolastaction();
    EXPECT_EQ(dailyat(daytwo, 1400), "");
    EXPECT_EQ(dailyat(daytwo, 930), "Dentist");
}

TEST_F(itemclipboardtest, acutfreesareminderoffthehourandemptiesanhourrow)
{
    struct cutcase {
        std::int16_t time;
        const char *left; // what the day shows at that time after the cut
    };
    // Cutting 9:20, off the hour, frees its slot; cutting 9:00 empties the hour row, which stays.
    // Both pastes still work afterwards, so a cut keeps the reminder on the clipboard.
    for (const cutcase c : {cutcase{920, "<no slot>"}, cutcase{900, ""}}) {
        SCOPED_TRACE(c.time);
        clearprofiledata();
        selectedday = dayone;
        setreminderattime(0, dayone, c.time, "Standup");
        cutitem(clipkind::daily, slotat(dayone, c.time));
        EXPECT_EQ(dailyat(dayone, c.time), c.left);
        EXPECT_EQ(undoname, "cut daily reminder");

        selectedday = daytwo;
        pasteitem(clipkind::daily, -1);
        EXPECT_EQ(dailyat(daytwo, c.time), "Standup");
        pasteitem(clipkind::daily, std::int16_t(slotat(daytwo, 1400)));
        EXPECT_EQ(dailyat(daytwo, 1400), "Standup");
    }
}

TEST_F(itemclipboardtest, apastethatisrefusedtakesnoundopointandchangesnothing)
{
    addgeneralreminderwithflags(dayone, -1, "Pay Rent", 1, 0, 1, 0, 0);
    addgeneralreminderwithflags(daytwo, -1, "pay rent", 1, 0, 0, 0, 0);
    // This first copy takes dayone's "Pay Rent"; the to-do texts are set only after it.
    copyitem(clipkind::general, 0);
    todotable[0].text = "Buy milk";
    todotable[1].text = "Call Bob";

    // A full daily day with no slot at 09:30, and a full general day.
    const std::int16_t fullday = finddayrecord(25, 2);
    // Each time from 1001 + slot is off the hour and distinct, so each takes its own free slot;
    // once all free slots are filled, the full day has no slot at 9:30.
    for (std::int16_t slot = hourrowcount; slot < dailyslotcount; ++slot)
        setreminderattime(0, fullday, std::int16_t(1001 + slot), "Busy");
    for (int slot = 0; slot < generalslotcount; ++slot)
        addgeneralreminderwithflags(fullday, -1, "Busy " + std::to_string(slot), 1, 0, 0, 0, 0);
    setreminderattime(0, dayone, 930, "Dentist");

    struct refusal {
        const char *what;
        std::function<void()> paste;
        const char *message;
    };
    const refusal refusals[] = {
        {"a general reminder in other letter case",
         [&] {
             selectedday = daytwo;
             copyitem(clipkind::general, 0);
             selectedday = daytwo;
             pasteitem(clipkind::general, 0);
         },
         "General Reminder already exists"},
        {"a to-do in other letter case",
         [&] {
             // The table holds "BUY MILK" while "Buy milk" is pasted, so the duplicate check
             // ignores letter case; the lambda puts the table back afterwards.
             copyitem(clipkind::todo, 0);
             todotable[0].text = "Old";
             todotable[2].text = "BUY MILK";
             pasteitem(clipkind::todo, -1);
             todotable[2].text.clear();
             todotable[0].text = "Buy milk";
         },
         "ToDo item already exists"},
        {"a daily reminder on a full day",
         [&] {
             selectedday = dayone;
             copyitem(clipkind::daily, slotat(dayone, 930));
             selectedday = fullday;
             pasteitem(clipkind::daily, -1);
         },
         "Max limit reached"},
        {"a general reminder on a full day",
         [&] {
             selectedday = dayone;
             copyitem(clipkind::general, 0);
             selectedday = fullday;
             pasteitem(clipkind::general, -1);
         },
         "Max limit reached"},
        {"a to-do into a full table",
         [&] {
             // Index 0 keeps "Buy milk", index 1 is renamed and every later entry is filled, so
             // the table has no free entry left; everything is put back after the paste.
             copyitem(clipkind::todo, 1);
             todotable[1].text = "Moved away";
             for (int i = 2; i < todocount; ++i)
                 todotable[i].text = "Item " + std::to_string(i);
             pasteitem(clipkind::todo, -1);
             for (int i = 2; i < todocount; ++i)
                 todotable[i].text.clear();
             todotable[1].text = "Call Bob";
         },
         "Max limit reached"},
    };
    for (const refusal &r : refusals) {
        SCOPED_TRACE(r.what);
        // Each refusal starts with no undo point and no window open, so the checks below see only
        // what that paste did.
        clearundopoints();
        openmywindow = noid;
        // The text of one filled general slot of the full day is saved, so the test can prove a
        // refused paste overwrote nothing.
        const std::string fullgeneral = daytable[fullday].general[29].text.str();
        r.paste();
        EXPECT_EQ(message(), r.message);
        EXPECT_EQ(undoavailable, 0);
        EXPECT_EQ(undoname, "");
        EXPECT_EQ(dailyat(fullday, 930), "<no slot>");
        EXPECT_EQ(daytable[fullday].general[29].text, fullgeneral);
    }
    // Daytwo still has its single "pay rent", so the refused general paste added no second copy.
    EXPECT_EQ(daytable[daytwo].general[0].text, "pay rent");
    EXPECT_EQ(daytable[daytwo].general[1].text, "");
}

TEST_F(itemclipboardtest, ageneralreminderpastesasausersownwithitsflags)
{
    addgeneralreminderwithflags(dayone, -1, "Holiday", 1, 0, 1, 0, 0);
    // specialevent is cleared, so the cut below is not refused as a Special Event cut.
    daytable[dayone].general[0].specialevent = 0;
    cutitem(clipkind::general, 0);
    EXPECT_EQ(daytable[dayone].general[0].text, "");
    EXPECT_EQ(undoname, "cut general reminder");
    selectedday = daytwo;
    // Daytwo has no general reminders, so pasting with -1 fills slot 0 and keeps the high
    // priority.
    pasteitem(clipkind::general, -1);
    EXPECT_EQ(daytable[daytwo].general[0].text, "Holiday");
    EXPECT_EQ(daytable[daytwo].general[0].highpriority, 1);
    EXPECT_EQ(daytable[daytwo].general[0].specialevent, 0);
    EXPECT_EQ(undoname, "paste general reminder");
}

TEST_F(itemclipboardtest, specialeventsandfoldersarerefused)
{
    // A slot added this way is treated as a Special Event by copy and cut, as the messages below
    // show; a to-do with isfolder set is refused only for cut here.
    addgeneralreminderslot(dayone, "Easter", 1);
    todotable[0].text = "Work";
    todotable[0].isfolder = 1;
    struct refusal {
        // copyitem and cutitem share this signature, so one table can hold both commands.
        void (*command)(std::uint16_t, std::uint16_t);
        std::uint16_t kind;
        const char *message;
    };
    for (const refusal r : {refusal{copyitem, clipkind::general, "Can't copy a Special Event"},
                            refusal{cutitem, clipkind::general, "Can't cut a Special Event"},
                            refusal{cutitem, clipkind::todo, "Can't cut a ToDo folder"}}) {
        SCOPED_TRACE(r.message);
        openmywindow = noid;
        r.command(r.kind, 0);
        EXPECT_EQ(message(), r.message);
        // A refused command leaves the clipboard empty and takes no undo point.
        EXPECT_EQ(itemclipboard.kind, clipkind::none);
        EXPECT_EQ(undoavailable, 0);
    }
    EXPECT_EQ(daytable[dayone].general[0].text, "Easter");
    EXPECT_EQ(todotable[0].text, "Work");
}

// A to-do pastes beside the row the menu was opened on: into a folder row's
// folder, into an item's own folder, at the top level beside a top-level
// item; the folder new items go into has no say. An item's folder that is
// gone is made again.
TEST_F(itemclipboardtest, atodopastesintothefolderofitsrow)
{
    todotable[0].text = "Work";
    todotable[0].isfolder = 1;
    todotable[0].folderopen = 1;
    todotable[1].text = "Report";
    todotable[1].folder = "Work";
    todotable[2].text = "Buy milk";
    todotable[2].highlighted = 1;
    todotable[3].text = "Call Bob";
    todotable[4].text = "Old note";
    todotable[4].folder = "Gone";
    struct pastecase {
        const char *selected; // the row the menu was opened on
        const char *current;  // currenttodofolder, where the add line's items go
        const char *into;     // the folder the paste goes into
    };
    // Cases: a folder row pastes into that folder; an item row pastes into the item's own folder;
    // a top-level item pastes at the top level; and an item of the missing "Gone" folder pastes
    // into that folder, which is made again.
    for (const pastecase c : {pastecase{"Work", "Home", "Work"}, pastecase{"Report", "", "Work"},
                              pastecase{"Call Bob", "Work", ""}, pastecase{"Old note", "Work", "Gone"}}) {
        SCOPED_TRACE(c.selected);
        copyitem(clipkind::todo, std::uint16_t(findtodo("Buy milk")));
        // The cut removes "Buy milk"; the selected row is looked up only after the cut, since
        // removing an entry can move the rows that follow it.
        cutitem(clipkind::todo, std::uint16_t(findtodo("Buy milk")));
        EXPECT_EQ(findtodo("Buy milk"), -1);
        EXPECT_EQ(undoname, "cut todo item(s)");
        selectedrecord = std::uint16_t(findtodo(c.selected));
        currenttodofolder = c.current;
        pasteitem(clipkind::todo, -1);
        const std::int16_t pasted = findtodo("Buy milk");
        ASSERT_GE(pasted, 0);
        EXPECT_EQ(todotable[pasted].folder, c.into);
        EXPECT_EQ(todotable[pasted].highlighted, 1);
        EXPECT_EQ(undoname, "paste todo item");
        EXPECT_EQ(currenttodofolder, c.current) << "new items still go where they went";
        // For a folder paste, the folder's entry exists, is a folder, and sits before the pasted
        // item.
        if (*c.into) {
            const std::int16_t folder = findtodofolder(c.into);
            ASSERT_GE(folder, 0);
            EXPECT_EQ(todotable[folder].isfolder, 1);
            EXPECT_LT(folder, pasted) << "the folder comes first, its items after it";
        }
    }
}

TEST_F(itemclipboardtest, thelastcopydecideswhatpasteoffers)
{
    setreminderattime(0, dayone, 930, "Dentist");
    todotable[0].text = "Buy milk";
    copyitem(clipkind::daily, slotat(dayone, 930));
    EXPECT_EQ(organiserhost.clipboardkind(), clipkind::daily);
    // Copying a to-do replaces the clipboard's kind, while the daily data stays in
    // itemclipboard.daily.
    copyitem(clipkind::todo, 0);
    EXPECT_EQ(organiserhost.clipboardkind(), clipkind::todo);
    // The daily copy is kept, but only the to-do pastes.
    EXPECT_EQ(itemclipboard.daily.text, "Dentist");
    selectedday = daytwo;
    // A daily paste after a to-do copy puts nothing at 9:30 on daytwo.
    pasteitem(clipkind::daily, -1);
    EXPECT_EQ(dailyat(daytwo, 930), "<no slot>");
}

// Each bulk delete: what it takes and what it leaves, as one undo point.
TEST_F(itemclipboardtest, abulkdeleteisoneundopointandspecialeventssurvive)
{
    // 5 April lies outside dayone's month, so only the year commands reach it; daytwo shares March
    // with dayone.
    const std::int16_t april = finddayrecord(5, 3);
    struct bulkcase {
        const char *name;
        void (*command)();
        const char *undoname;
        bool daily;
        // Which of the three days lose the kind of reminder named by daily: the day commands reach
        // only the selected day, the month commands reach both March days, and the year commands
        // reach all three.
        bool dayone, daytwo, april; // which of the days lose their reminders
    };
    const bulkcase cases[] = {
        {"daily, this day", deletealldailyremindersofday, "delete all this day", true, true, false, false},
        {"general, this day", deleteallgeneralremindersofday, "delete all this day", false, true, false, false},
        {"daily, this month", deletedailyremindersofmonth, "delete daily reminders", true, true, true, false},
        {"general, this month", deletegeneralremindersofmonth, "delete general reminders", false, true, true, false},
        {"daily, this year", deletealldailyreminders, "delete daily reminders", true, true, true, true},
        {"general, this year", deleteallgeneralreminders, "delete general reminders", false, true, true, true},
    };
    for (const bulkcase &c : cases) {
        SCOPED_TRACE(c.name);
        clearprofiledata();
        selectedday = dayone;
        // Each day gets a high-priority 9:00 hour row, a 9:45 reminder off the hour, a special
        // Easter and a user's own general reminder.
        for (const std::int16_t day : {dayone, daytwo, april}) {
            setreminderattime(0, day, 900, "On the hour");
            setreminderattime(0, day, 945, "Off the hour");
            daytable[day].daily[slotat(day, 900)].highpriority = 1;
            addgeneralreminderslot(day, "Easter", 1);
            addgeneralreminderwithflags(day, -1, "Mine", 1, 0, 1, 0, 0);
        }
        c.command();
        EXPECT_EQ(undoname, c.undoname);
        for (const auto &[day, deleted] : {std::pair{dayone, c.dayone}, {daytwo, c.daytwo}, {april, c.april}}) {
            // Daily reminders vanish only for a daily command on a deleted day: the 9:00 row stays
            // but is emptied, and the 9:45 slot is freed.
            const bool gone = deleted && c.daily;
            EXPECT_EQ(dailyat(day, 900), gone ? "" : "On the hour") << day;
            EXPECT_EQ(dailyat(day, 945), gone ? "<no slot>" : "Off the hour") << day;
            EXPECT_TRUE(generalreminderexists(day, -1, "Easter")) << day;
            // Easter always survives; "Mine" is gone only where a general command reached that
            // day.
            EXPECT_EQ(generalreminderexists(day, -1, "Mine"), !(deleted && !c.daily)) << day;
            // The hour rows are there, flags cleared.
            const std::uint16_t hour = slotat(day, 900);
            // The 9:00 row must still exist; a missing slot would come back as -1 cast to a large
            // index.
            ASSERT_LT(hour, dailyslotcount);
            if (gone) {
                EXPECT_EQ(daytable[day].daily[hour].highpriority, 0) << day;
            }
        }
        // One Undo brings every day back.
        undolastaction();
        for (const std::int16_t day : {dayone, daytwo, april}) {
            EXPECT_EQ(dailyat(day, 945), "Off the hour");
            EXPECT_TRUE(generalreminderexists(day, -1, "Mine"));
        }
    }
}

TEST_F(itemclipboardtest, thisdayleavestwentyfouremptyhourrows)
{
    // 10:00 fills hour row 10, and 10:01 to 10:25 each take a free slot; 8:00 fills an hour row.
    for (int minute = 0; minute < 26; ++minute)
        setreminderattime(0, dayone, std::int16_t(1000 + minute), "Busy");
    setreminderattime(0, dayone, 800, "Eight");
    deletealldailyremindersofday();
    // After the delete, slots below hourrowcount keep their hour times (slot 8 has 800), every
    // other slot has freeslottime, and all slots have empty text and a zero sum of enabled,
    // reminded and highpriority.
    for (int slot = 0; slot < dailyslotcount; ++slot) {
        const dailyreminder &reminder = daytable[dayone].daily[slot];
        EXPECT_EQ(reminder.time, slot < hourrowcount ? slot * 100 : freeslottime) << slot;
        EXPECT_EQ(reminder.text, "");
        EXPECT_EQ(reminder.enabled + reminder.reminded + reminder.highpriority, 0) << slot;
    }
}

} // namespace
