#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderlogview.h"
#include "skin/dates.h"
#include "skin/listpresses.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

dispatchsituation lognow;

class reminderlogviewtest : public ::testing::Test {
  protected:
    reminderdispatchhostset saved = reminderdispatchhost;

    void SetUp() override
    {
        lognow = dispatchsituation{};
        lognow.year = 2026;
        lognow.month = 4;
        lognow.day = 11;
        lognow.hhmm = 2355;
        reminderdispatchhost.situation = [] { return lognow; };
        clearreminderlog();
        forgetpopupentry();
        popupstopped();
    }
    void TearDown() override { reminderdispatchhost = saved; }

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

    static bool command(const char *caption) { return choosereminderlogoptionmenuitem(menucontext::logentry, caption); }
};

TEST_F(reminderlogviewtest, thecommandsactonthechosenentrywhiletheothersmove)
{
    struct commandcase {
        const char *caption;
        void (*check)(const reminderpopup &chosen);
    };
    const commandcase cases[] = {
        {"Done", [](const reminderpopup &e) { EXPECT_EQ(e.state, reminderdone); }},
        {"Snooze 30 Minutes", [](const reminderpopup &e) { EXPECT_EQ(e.snoozestate, remindersnoozing); }},
    };
    for (const commandcase &c : cases) {
        SCOPED_TRACE(c.caption);
        SetUp();
        putentry(0, dailyreminderkind, 900, "first");
        putentry(1, dailyreminderkind, 1000, "second");
        putentry(2, dailyreminderkind, 1100, "chosen");
        choosereminderlogentry(2);
        // Meanwhile an entry below it goes and the log is compacted; a new one comes.
        deletereminderlogentry(0);
        putentry(2, dailyreminderkind, 1200, "newcomer");
        ASSERT_TRUE(command(c.caption));
        ASSERT_EQ(reminderlog[1].text, "chosen");
        c.check(reminderlog[1]);
        EXPECT_EQ(reminderlog[0].state, reminderqueued);
        EXPECT_EQ(reminderlog[0].snoozestate, -1);
        EXPECT_EQ(reminderlog[2].state, reminderqueued);
        EXPECT_EQ(reminderlog[2].snoozestate, -1);
    }
}

TEST_F(reminderlogviewtest, deleteremovesexactlythechosenentry)
{
    // Two entries of the same reminder: the warning and the due one.
    putentry(0, dailyreminderkind, 1000, "warning");
    reminderlog[0].advancewarning = 1;
    reminderlog[0].item = 5;
    putentry(1, dailyreminderkind, 1000, "warning");
    reminderlog[1].item = 5;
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
    ASSERT_TRUE(command("Done"));
    EXPECT_EQ(reminderlog[1].state, reminderqueued);
    EXPECT_FALSE(choosereminderlogoptionmenuitem(menucontext::daily, "Done"));
}

TEST_F(reminderlogviewtest, snoozeswakeaftertheirlengthacrossmidnight)
{
    struct snoozecase {
        std::int16_t kind;
        const char *caption;
        int day, hhmm; // May 2026, when it wakes
    };
    const snoozecase cases[] = {
        {dailyreminderkind, "Snooze 5 Minutes", 12, 0},
        {dailyreminderkind, "Snooze 10 Minutes", 12, 5},
        {dailyreminderkind, "Snooze 30 Minutes", 12, 25},
        {generalreminderkind, "Snooze 1 Day", 12, 2355},
        {generalreminderkind, "Snooze 7 Days", 18, 2355},
    };
    for (const snoozecase &c : cases) {
        SCOPED_TRACE(c.caption);
        SetUp();
        putentry(0, c.kind, 0, "snoozed");
        choosereminderlogentry(0);
        ASSERT_TRUE(command(c.caption));
        EXPECT_EQ(reminderlog[0].snoozeuntil, datetominutes(2026, 4, c.day, c.hhmm));
        EXPECT_EQ(reminderlog[0].active, 0);
    }
}

TEST_F(reminderlogviewtest, arowshowsitsentrysstate)
{
    putentry(0, dailyreminderkind, 1000, "waiting");
    EXPECT_EQ(reminderlogstatetext(reminderlog[0]), "");
    reminderlog[0].state = reminderurgent;
    EXPECT_EQ(reminderlogstatetext(reminderlog[0]), "Urgent");
    reminderlog[0].snoozestate = remindersnoozing;
    reminderlog[0].snoozeuntil = datetominutes(2026, 4, 12, 5);
    EXPECT_EQ(reminderlogstatetext(reminderlog[0]), "Snoozed until 12:05 am");
    reminderlog[0].snoozeuntil = datetominutes(2026, 4, 12, 1330);
    EXPECT_EQ(reminderlogstatetext(reminderlog[0]), "Snoozed until 1:30 pm");
    reminderlog[0].snoozestate = -1;
    reminderlog[0].state = reminderqueued;
    reminderlog[0].active = 0;
    EXPECT_EQ(reminderlogstatetext(reminderlog[0]), "Shown");
    reminderlog[0].state = reminderdone;
    EXPECT_EQ(reminderlogstatetext(reminderlog[0]), "Done");
}

} // namespace
