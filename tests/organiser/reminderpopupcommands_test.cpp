// Each command word of the pop-up program acts on the entry the pop-up shows.
#include "bills/bills.h"
#include "organiser/daytable.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderpopupcommands.h"
#include "skin/dates.h"
#include "skin/skinelements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct popuphostrecord {
    std::vector<std::string> calls;
    int timeupdates = 0;
    int kept = 0;          // the reminder state written
    int keptwithbills = 0; // the same with the bills' rows behind a bill's notice
};
popuphostrecord record;

class reminderpopupcommands : public ::testing::Test
{
  protected:
    reminderdispatchhostset saveddispatch = reminderdispatchhost;
    reminderpopuphostset savedpopup = reminderpopuphost;
    double now = 0;
    std::int16_t dayindex = 0;

    void SetUp() override
    {
        record = popuphostrecord{};
        clearprofiledata();
        reminderdispatchhost.situation = [] {
            dispatchsituation situation;
            situation.year = 2026;
            situation.month = 5;
            situation.day = 15;
            situation.hhmm = 2345;
            return situation;
        };
        reminderdispatchhost.requesttimeupdate = [] { ++record.timeupdates; };
        reminderdispatchhost.answered = [] { ++record.kept; };
        reminderdispatchhost.answeredbillnotice = [] { ++record.keptwithbills; };
        reminderdispatchhost.closepopup = [] { record.calls.push_back("close"); };
        reminderpopuphost.showentry = [](const reminderpopup &entry) { record.calls.push_back("show " + entry.text); };
        reminderpopuphost.restartcountdown = [] { record.calls.push_back("restart"); };
        reminderpopuphost.paybill = [](std::int16_t bill) { record.calls.push_back("pay " + std::to_string(bill)); };
        reminderpopuphost.resetidlecounters = [] { record.calls.push_back("idle"); };
        reminderpopuphost.snoozeminutes = [](std::int16_t kind) { return kind == dailyreminderkind ? 7 : 2 * 1440; };
        now = datetominutes(2026, 5, 15, 2345);
        dayindex = finddayrecord(15, 5);
        ASSERT_NE(dayindex, nodayrecord);
    }
    void TearDown() override
    {
        reminderdispatchhost = saveddispatch;
        reminderpopuphost = savedpopup;
    }

    // The entry at index 3 is on screen.
    reminderpopup &showing(std::int16_t kind, std::uint8_t advancewarning = 0, std::int16_t state = reminderqueued)
    {
        reminderpopup &entry = reminderlog[3];
        entry = reminderpopup{};
        entry.inuse = 1;
        entry.active = 1;
        entry.kind = kind;
        entry.item = kind == billreminderkind ? 4 : 2;
        entry.day = 15;
        entry.month = 5;
        entry.time = kind == dailyreminderkind ? 2345 : 0;
        entry.state = state;
        entry.urgentmark = state == reminderurgent ? 1 : 0;
        entry.advancewarning = advancewarning;
        entry.text = "Shown reminder";
        choosepopupentry(3);
        currentpopupcopy = entry;
        popupstarted();
        return entry;
    }
};

TEST_F(reminderpopupcommands, okmakestheentrydoneandmarksitsreminder)
{
    reminderpopup &entry = showing(dailyreminderkind, 0, reminderurgent);
    reminderpopupcommand("reminderpopupok");
    EXPECT_EQ(entry.state, reminderdone);
    EXPECT_EQ(entry.active, 0);
    EXPECT_EQ(entry.urgentmark, 0);
    EXPECT_EQ(daytable[dayindex].daily[2].reminded, 1);
    EXPECT_EQ(popuprunning, 0);
    EXPECT_EQ(currentpopupentry, nopopupentry);
    EXPECT_EQ(record.timeupdates, 1);
}

TEST_F(reminderpopupcommands, okonageneralreminderoranadvancewarning)
{
    reminderpopup &general = showing(generalreminderkind);
    reminderpopupcommand("reminderpopupok");
    EXPECT_EQ(general.state, reminderqueued); // stays queued, but inactive
    EXPECT_EQ(general.active, 0);
    EXPECT_EQ(daytable[dayindex].general[2].reminded, 1);

    reminderpopup &warning = showing(dailyreminderkind, 1);
    reminderpopupcommand("reminderpopupok");
    EXPECT_EQ(warning.state, reminderdone);
    // The reminder itself is still raised at its time.
    EXPECT_EQ(daytable[dayindex].daily[2].reminded, 0);
}

TEST_F(reminderpopupcommands, okonabillsnoticeanswersonlythedateitwaitsfor)
{
    bill &card = billtable[4];
    card.inuse = 1;
    card.name = "Card";
    card.billtype = regularpaymentsbill;
    card.paymentdate = {15, 5, 2026};
    showing(billreminderkind);
    reminderpopupcommand("reminderpopupok");
    EXPECT_EQ(card.reminded, 1);
    // A missed payment answered after its replay moved the payment date on:
    // the next date's notice is still to come.
    card.reminded = 0;
    card.paymentdate = {15, 6, 2026};
    showing(billreminderkind);
    reminderpopupcommand("reminderpopupok");
    EXPECT_EQ(card.reminded, 0);
}

TEST_F(reminderpopupcommands, restartandpaid)
{
    reminderpopup &timer = showing(timerexpiredkind, 0, reminderurgent);
    reminderpopupcommand("reminderpopuprestarttimer");
    EXPECT_EQ(timer.state, reminderdone);
    EXPECT_EQ(timer.urgentmark, 1);
    EXPECT_EQ(popuprunning, 0);

    // Paid answers the bill, its early notice too.
    bill &card = billtable[4];
    card.inuse = 1;
    card.name = "Card";
    card.billtype = payasyougobill;
    card.duedate = {15, 5, 2026};
    reminderpopup &bill = showing(billreminderkind, 1);
    reminderpopupcommand("reminderpopuppaidbill");
    EXPECT_EQ(bill.state, reminderdone);
    EXPECT_EQ(bill.active, 0);
    EXPECT_EQ(card.reminded, 1);
    EXPECT_EQ(record.calls, (std::vector<std::string>{"restart", "pay 4"}));
}

TEST_F(reminderpopupcommands, showleavesthepopupasitis)
{
    reminderpopup &entry = showing(dailyreminderkind, 0, reminderurgent);
    reminderpopupcommand("reminderpopupshoworvane");
    EXPECT_EQ(popuprunning, 1);
    EXPECT_EQ(currentpopupentry, 3);
    EXPECT_EQ(entry.state, reminderurgent);
    EXPECT_EQ(entry.urgentmark, 0);
    EXPECT_EQ(record.calls, (std::vector<std::string>{"show Shown reminder"}));
}

TEST_F(reminderpopupcommands, thesnoozes)
{
    struct testcase {
        const char *word;
        std::int16_t kind;
        double minutes; // < 0: the entry keeps the wake time it had
    };
    const testcase cases[] = {
        // Only reminders and bill notices have snooze lengths.
        {"reminderpopupsnooze", timerexpiredkind, -1},
        {"reminderpopupsnoozefor10", supportmessagekind, -1},
        {"reminderpopupsnooze", billreminderkind, 2 * 1440},
        {"reminderpopupsnooze", dailyreminderkind, 7},
        {"reminderpopupsnooze", generalreminderkind, 2 * 1440},
        {"reminderpopupsnoozefor5", dailyreminderkind, 5},
        {"reminderpopupsnoozefor10", dailyreminderkind, 10},
        {"reminderpopupsnoozefor15", dailyreminderkind, 15},
        // At 23:45 half an hour wakes it at 00:15 tomorrow.
        {"reminderpopupsnoozefor30", dailyreminderkind, 30},
        {"reminderpopupsnoozefor5", generalreminderkind, 1 * 1440},
        {"reminderpopupsnoozefor10", generalreminderkind, 3 * 1440},
        {"reminderpopupsnoozefor15", billreminderkind, 5 * 1440},
        {"reminderpopupsnoozefor30", billreminderkind, 7 * 1440},
    };
    for (const testcase &c : cases) {
        reminderpopup &entry = showing(c.kind);
        const double before = now - 90;
        entry.snoozeuntil = before;
        currentpopupcopy = entry;
        reminderpopupcommand(c.word);
        EXPECT_EQ(entry.snoozestate, remindersnoozing) << c.word;
        EXPECT_DOUBLE_EQ(entry.snoozeuntil, c.minutes < 0 ? before : now + c.minutes) << c.word << " " << c.kind;
        EXPECT_EQ(entry.active, 0) << c.word;
        EXPECT_EQ(popuprunning, 0) << c.word;
        EXPECT_EQ(currentpopupentry, nopopupentry) << c.word;
    }
    EXPECT_DOUBLE_EQ(datetominutes(2026, 5, 16, 15), now + 30);
}

TEST_F(reminderpopupcommands, stopquietenseveryurgentreminderbutweeklyoverduebills)
{
    reminderpopup &other = reminderlog[0];
    other.inuse = 1;
    other.active = 1;
    other.kind = dailyreminderkind;
    other.state = reminderurgent;
    other.text = "Another";
    reminderpopup &overdue = reminderlog[1];
    overdue = other;
    overdue.kind = billreminderkind;
    overdue.weeklyoverdue = 1;
    overdue.text = "Overdue bill";
    reminderpopup &entry = showing(dailyreminderkind, 0, reminderurgent);
    const int before = record.timeupdates;
    reminderpopupcommand("reminderpopupstop");
    EXPECT_EQ(entry.active, 0);
    EXPECT_EQ(entry.urgentmark, 0);
    EXPECT_EQ(other.active, 0);
    EXPECT_EQ(overdue.active, 1);
    EXPECT_EQ(popuprunning, 0);
    EXPECT_EQ(currentpopupentry, nopopupentry);
    EXPECT_EQ(record.timeupdates, before); // the next one shows at the next minute

    // Pressed on a weekly overdue notice, Stop answers that one: no dispatch
    // offers it again, while another weekly notice still waits its turn.
    reminderlog[2] = overdue;
    reminderlog[2].text = "Another overdue bill";
    reminderpopup &weekly = showing(billreminderkind, 1, reminderurgent);
    weekly.weeklyoverdue = 1;
    weekly.day = 1; // overdue since the 1st
    currentpopupcopy = weekly;
    reminderpopupcommand("reminderpopupstop");
    EXPECT_EQ(weekly.active, 0);
    EXPECT_EQ(weekly.urgentmark, 0);
    EXPECT_EQ(reminderlog[2].active, 1);
    EXPECT_EQ(record.keptwithbills, 1);
    dispatchduereminders();
    EXPECT_EQ(currentpopupentry, nopopupentry);
}

// A snooze that woke for this pop-up: an answer ends it for good, and what
// the reminders did is written as the button is pressed, so that neither a
// crash nor the next read of the log brings the reminder back; an answer to
// a notice a bill made is written with the bills' rows behind it.
TEST_F(reminderpopupcommands, everyanswerwritesthereminderstateandendsthesnoozeitanswers)
{
    struct testcase {
        const char *word;
        std::int16_t kind;
        double wakes; // the wake time after the press, from now; < 0: none
    };
    const testcase cases[] = {
        {"reminderpopupok", dailyreminderkind, -1},
        {"reminderpopupok", generalreminderkind, -1},
        {"reminderpopupstop", dailyreminderkind, -1},
        {"reminderpopupstop", generalreminderkind, -1},
        {"reminderpopuppaidbill", billreminderkind, -1},
        {"reminderpopupok", billreminderkind, -1},
        {"reminderpopupok", transactionsarchivedkind, -1},
        {"reminderpopupstop", interestfreeendedkind, -1},
        {"reminderpopupsnoozefor5", billreminderkind, 1440},
        {"reminderpopuprestarttimer", timerexpiredkind, -1},
        {"reminderpopupsnoozefor5", dailyreminderkind, 5},
        // Show leaves the pop-up up: the snooze it shows is not answered yet.
        {"reminderpopupshoworvane", generalreminderkind, -90},
        {"reminderpopupshoworvane", billreminderkind, -90},
    };
    for (const testcase &c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.kind));
        reminderpopup &entry = showing(c.kind, 0, reminderurgent);
        entry.active = 0;
        entry.snoozeuntil = now - 90;
        currentpopupcopy = entry;
        const popuphostrecord before = record;
        reminderpopupcommand(c.word);
        const bool billnotice = billnoticekind(c.kind);
        EXPECT_EQ(record.kept, before.kept + (billnotice ? 0 : 1));
        EXPECT_EQ(record.keptwithbills, before.keptwithbills + (billnotice ? 1 : 0));
        if (c.wakes == -1) {
            EXPECT_EQ(entry.snoozeuntil, 0);
            EXPECT_NE(entry.snoozestate, remindersnoozing);
        } else {
            EXPECT_DOUBLE_EQ(entry.snoozeuntil, now + c.wakes);
        }
    }
}

TEST_F(reminderpopupcommands, idlereportsandunknownwordschangenothing)
{
    reminderpopup &entry = showing(dailyreminderkind);
    for (const char *word : {"resetinactivitytimer", "", "ready", "reminderpopupfoo", "REMINDERPOPUPOK"})
        reminderpopupcommand(word);
    EXPECT_EQ(record.calls, (std::vector<std::string>{"idle"}));
    EXPECT_EQ(record.kept, 0);
    EXPECT_EQ(popuprunning, 1);
    EXPECT_EQ(currentpopupentry, 3);
    EXPECT_EQ(entry.active, 1);
    EXPECT_EQ(entry.state, reminderqueued);
}

} // namespace
