/*
 * Tests the reminder log view against the global reminderlog: its option menu offers only Delete,
 * Delete removes the entry picked with choosereminderlogentry even after other entries move or it
 * goes itself, and each row shows its state text. Each test starts with an empty log, no pop-up
 * entry and a fixed clock, and the hooks are put back after each test.
 */
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderlogview.h"
#include "skin/dates.h"
#include "skin/listpresses.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The situation hook set in SetUp captures nothing and reads this global, so a test can change the
// reported clock by changing it.
dispatchsituation lognow;

class reminderlogviewtest : public ::testing::Test
{
  protected:
    // Copied when the fixture is built, before SetUp replaces the situation hook, and restored in
    // TearDown.
    reminderdispatchhostset saved = reminderdispatchhost;

    void SetUp() override
    {
        lognow = dispatchsituation{};
        lognow.year = 2026;
        lognow.month = 4;
        lognow.day = 11;
        // Time of day as hours times 100 plus minutes, here 23:55; the snooze rows below use the
        // same form, so 1330 shows as 1:30 pm.
        lognow.hhmm = 2355;
        reminderdispatchhost.situation = [] { return lognow; };
        clearreminderlog();
        forgetpopupentry();
        popupstopped();
    }
    void TearDown() override
    {
        reminderdispatchhost = saved;
    }

    // Writes a fresh in-use, active entry into one slot, with the day and month of lognow and the
    // slot index as its item. A daily entry also raises pendingdailycount, so the count matches
    // the entries; the second Delete test expects it to fall from 2 to 1.
    static void putentry(int index, std::int16_t kind, int time, const std::string &text)
    {
        reminderpopup &entry = reminderlog[index];
        entry = reminderpopup{};
        entry.inuse = 1;
        entry.active = 1;
        entry.kind = kind;
        entry.item = std::int16_t(index);
        entry.day = 11;
        entry.month = 4;
        entry.time = std::int16_t(time);
        entry.text = text;
        if (kind == dailyreminderkind)
            ++pendingdailycount;
    }

    static bool command(const char *caption)
    {
        return choosereminderlogoptionmenuitem(menucontext::logentry, caption);
    }
};

// Captions from other menus are refused and leave the chosen entry queued and unsnoozed (-1);
// Delete from the daily context is refused too.
TEST_F(reminderlogviewtest, themenuholdsonlydelete)
{
    const optionmenu menu = reminderlogoptionmenu();
    EXPECT_EQ(menu.title, "Log Options");
    ASSERT_EQ(menu.itemcount, 1);
    EXPECT_EQ(menu.items[0], "Delete");
    EXPECT_EQ(menu.height, 55);
    EXPECT_EQ(menu.width, 150);
    putentry(0, dailyreminderkind, 900, "waiting");
    choosereminderlogentry(0);
    for (const char *caption : {"Done", "Snooze 30 Minutes", "Snooze 1 Day"}) {
        EXPECT_FALSE(command(caption)) << caption;
        EXPECT_EQ(reminderlog[0].state, reminderqueued) << caption;
        EXPECT_EQ(reminderlog[0].snoozestate, -1) << caption;
    }
    EXPECT_FALSE(choosereminderlogoptionmenuitem(menucontext::daily, "Delete"));
    EXPECT_EQ(reminderlog[0].inuse, 1);
}

TEST_F(reminderlogviewtest, deleteactsonthechosenentrywhiletheothersmove)
{
    putentry(0, dailyreminderkind, 900, "first");
    putentry(1, dailyreminderkind, 1000, "second");
    putentry(2, dailyreminderkind, 1100, "chosen");
    choosereminderlogentry(2);
    // Meanwhile an entry below it goes and the log is compacted; a new one comes.
    deletereminderlogentry(0);
    putentry(2, dailyreminderkind, 1200, "newcomer");
    // Deleting slot 0 compacts the log, so second moves to 0, chosen to 1 and newcomer takes 2;
    // Delete still finds chosen at slot 1, leaving second, newcomer and an empty slot 2.
    ASSERT_TRUE(command("Delete"));
    EXPECT_EQ(reminderlog[0].text, "second");
    EXPECT_EQ(reminderlog[1].text, "newcomer");
    EXPECT_EQ(reminderlog[2].inuse, 0);
}

TEST_F(reminderlogviewtest, deleteremovesexactlythechosenentry)
{
    // Two entries of the same reminder: the warning and the due one.
    putentry(0, dailyreminderkind, 1000, "warning");
    reminderlog[0].advancewarning = 1;
    reminderlog[0].item = 5;
    putentry(1, dailyreminderkind, 1000, "warning");
    reminderlog[1].item = 5;
    // Both entries share item 5, time and text and differ only in advancewarning, so Delete must
    // go by the chosen entry, not by the reminder.
    choosereminderlogentry(1);
    ASSERT_TRUE(command("Delete"));
    EXPECT_EQ(reminderlog[0].advancewarning, 1);
    EXPECT_EQ(reminderlog[0].inuse, 1);
    EXPECT_EQ(reminderlog[1].inuse, 0);
    EXPECT_EQ(pendingdailycount, 1);

    // Gone meanwhile: the command acts on nothing else.
    putentry(1, dailyreminderkind, 1100, "other");
    choosereminderlogentry(1);
    deletereminderlogentry(1);
    putentry(1, dailyreminderkind, 1200, "later");
    // The chosen entry is gone, so Delete reports the command handled but the newcomer in its old
    // slot stays.
    ASSERT_TRUE(command("Delete"));
    EXPECT_EQ(reminderlog[1].inuse, 1);
    EXPECT_EQ(reminderlog[1].text, "later");
}

TEST_F(reminderlogviewtest, arowshowsitsentrysstate)
{
    // Thursday 4 June 2026.
    const double today = datetominutes(2026, 5, 4, 0);
    putentry(0, dailyreminderkind, 1000, "waiting");
    EXPECT_EQ(reminderlogstatetext(reminderlog[0], today), "");
    reminderlog[0].state = reminderurgent;
    EXPECT_EQ(reminderlogstatetext(reminderlog[0], today), "Urgent");
    // The state is still urgent, yet the snooze text replaces Urgent.
    reminderlog[0].snoozestate = remindersnoozing;
    // A snooze that ends today shows its time; on any other day, that day too.
    const struct {
        int year, month, day, hhmm;
        const char *shown;
    } snoozes[] = {
        {2026, 5, 4, 5, "Snoozed until 12:05 am"},
        {2026, 5, 4, 1330, "Snoozed until 1:30 pm"},
        {2026, 5, 4, 2359, "Snoozed until 11:59 pm"},
        {2026, 5, 5, 913, "Snoozed until Fri 5th 9:13 am"},
        {2026, 5, 11, 0, "Snoozed until Thu 11th 12:00 am"},
        {2026, 5, 3, 2300, "Snoozed until Wed 3rd 11:00 pm"},
        {2026, 6, 1, 1200, "Snoozed until Wed 1st 12:00 pm"},
        {2027, 0, 2, 800, "Snoozed until Sat 2nd 8:00 am"},
    };
    for (const auto &snooze : snoozes) {
        // On the same day only the 12-hour time shows, with 5 as 12:05 am; other days add the
        // short weekday and ordinal day but no month, so 2 January 2027 reads Sat 2nd.
        reminderlog[0].snoozeuntil = datetominutes(snooze.year, snooze.month, snooze.day, snooze.hhmm);
        EXPECT_EQ(reminderlogstatetext(reminderlog[0], today), snooze.shown);
    }
    reminderlog[0].snoozestate = -1;
    reminderlog[0].state = reminderqueued;
    reminderlog[0].active = 0;
    EXPECT_EQ(reminderlogstatetext(reminderlog[0], today), "Shown");
    reminderlog[0].state = reminderdone;
    EXPECT_EQ(reminderlogstatetext(reminderlog[0], today), "Done");
}

} // namespace
