// Due-reminder generation: the minute a daily reminder is queued, what a
// restart raises and what it does not, general reminders and their warnings,
// the support message, the limits that done entries do not fill, the turn of
// the year, and the bill notices.
#include "organiser/remindergeneration.h"

#include "bills/bills.h"
#include "organiser/daytable.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderlog.h"
#include "platform/clock.h"
#include "skin/dates.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class remindergeneration : public ::testing::Test
{
  protected:
    datetime clock{2028, 3, 10, 9, 0, 0, 0}; // 10 March of a leap year

    void SetUp() override
    {
        setclocksource([this] { return clock; });
        clearprofiledata();
    }

    // One run at that moment (month 0-11) with nothing handled before since
    // (HHMM of the day sinceday), and the profile's stamp there too unless
    // one is given (HHMM of the same day).
    static void runat(int month, int day, int hhmm, int sinceday, int sincehhmm, int sincemonth = -1,
                      int stamphhmm = -1, std::uint8_t weekly = 0)
    {
        remindergenerationinput input;
        input.year = 2028;
        input.month = month;
        input.day = day;
        input.hhmm = hhmm;
        input.since = datetominutes(2028, sincemonth < 0 ? month : sincemonth, sinceday, sincehhmm);
        input.stamp =
            stamphhmm < 0 ? input.since : datetominutes(2028, sincemonth < 0 ? month : sincemonth, sinceday, stamphhmm);
        input.weeklybillreminders = weekly;
        generatereminderlogentries(input);
    }
    // A run each minute: nothing before the minute handled last.
    static void runminute(int month, int day, int hhmm, int previoushhmm)
    {
        runat(month, day, hhmm, day, previoushhmm);
    }

    static dailyreminder &putdaily(int day, int month, int slot, std::int16_t time, const char *text)
    {
        dailyreminder &reminder = daytable[finddayrecord(day, month)].daily[slot];
        reminder.time = time;
        reminder.text = text;
        reminder.enabled = 1;
        return reminder;
    }
    static generalreminder &putgeneral(int day, int month, int slot, const char *text)
    {
        generalreminder &reminder = daytable[finddayrecord(day, month)].general[slot];
        reminder.inuse = 1;
        reminder.text = text;
        return reminder;
    }
    // "Card", a regular bill of 500.00 in slot 0, next paid on 25 July.
    static bill &putcard(money paymentdue)
    {
        bill &card = billtable[0];
        card.inuse = 1;
        card.name = "Card";
        card.billtype = regularpaymentsbill;
        card.currentbalance = 500 * moneyscale;
        card.paymentdue = paymentdue;
        card.paymentdate = {25, 6, 2028};
        card.advancewarning = 1;
        return card;
    }
    static int entries(std::int16_t kind, std::uint8_t warning)
    {
        int count = 0;
        for (const reminderpopup &entry : reminderlog)
            count += entry.inuse && entry.kind == kind && entry.advancewarning == warning;
        return count;
    }
};

TEST_F(remindergeneration, ADailyReminderIsQueuedItsLeadBeforeToTheMinute)
{
    putdaily(10, 2, 10, 1000, "Ten o'clock");
    runminute(2, 10, 944, 943);
    EXPECT_EQ(entries(dailyreminderkind, 0), 0);
    runminute(2, 10, 945, 944);
    EXPECT_EQ(entries(dailyreminderkind, 0), 1);
    EXPECT_EQ(reminderlog[0].time, 1000);
    EXPECT_EQ(reminderlog[0].item, 10);
    EXPECT_EQ(reminderlog[0].weekday, weekdayofdate(10, 2, 2028));
    runminute(2, 10, 946, 945);
    EXPECT_EQ(entries(dailyreminderkind, 0), 1);
}

// The minute's processing repaints the main window once, at its end. A
// repaint of the generation's own came before it every minute: a second trip
// to the display for each minute of an idle program, and nothing seen.
TEST_F(remindergeneration, TheGenerationLeavesTheRepaintToTheMinuteProcessing)
{
    static int repaints;
    repaints = 0;
    const auto programrepaint = organiserhost.refreshmainwindow;
    organiserhost.refreshmainwindow = [] { ++repaints; };
    putdaily(10, 2, 10, 1000, "Ten o'clock");
    reminderlog[3].inuse = 1; // a gap the compaction closes
    runminute(2, 10, 944, 943);
    runminute(2, 10, 945, 944);
    organiserhost.refreshmainwindow = programrepaint;
    EXPECT_EQ(entries(dailyreminderkind, 0), 1);
    EXPECT_FALSE(reminderlog[3].inuse);
    EXPECT_EQ(repaints, 0);
}

TEST_F(remindergeneration, ARestartRaisesWhatCameDueWhileItWasOffAndNothingOlder)
{
    struct restartcase {
        int sincehhmm;
        int expected;
    };
    for (const restartcase &c : {restartcase{730, 1}, restartcase{830, 0}}) {
        clearprofiledata();
        putdaily(10, 2, 8, 800, "Eight");
        runat(2, 10, 900, 10, c.sincehhmm);
        EXPECT_EQ(entries(dailyreminderkind, 0), c.expected) << c.sincehhmm;
    }
    // Raised and answered before the restart: not again.
    clearprofiledata();
    putdaily(10, 2, 8, 800, "Eight").reminded = 1;
    runat(2, 10, 900, 10, 730);
    EXPECT_EQ(entries(dailyreminderkind, 0), 0);
}

// The minute handled last does not bound a daily reminder, the stamp does: an
// alarm ticked on after its time is raised at the next minute.
TEST_F(remindergeneration, AnAlarmTickedOnAfterItsTimeIsRaisedAtOnce)
{
    struct tickcase {
        int stamphhmm;
        int expected;
    };
    for (const tickcase &c : {tickcase{730, 1}, tickcase{900, 1}, tickcase{901, 0}}) {
        clearprofiledata();
        dailyreminder &nine = putdaily(10, 2, 4, 900, "Nine");
        nine.enabled = 0;
        runat(2, 10, 929, 10, 928, -1, c.stamphhmm);
        EXPECT_EQ(entries(dailyreminderkind, 0), 0) << c.stamphhmm;
        nine.enabled = 1;
        runat(2, 10, 930, 10, 929, -1, c.stamphhmm);
        EXPECT_EQ(entries(dailyreminderkind, 0), c.expected) << c.stamphhmm;
    }
}

TEST_F(remindergeneration, GeneralRemindersComeTheirLeadDaysAheadFromMidnight)
{
    putgeneral(10, 2, 0, "Today");
    putgeneral(17, 2, 1, "A week on");
    putgeneral(18, 2, 2, "Eight days on");
    runminute(2, 10, 900, 859);
    EXPECT_EQ(entries(generalreminderkind, 0), 1);
    EXPECT_EQ(reminderlog[0].text, "A week on");
    // The day's first minute raises the day itself.
    clearreminderlog();
    runat(2, 11, 0, 10, 2359);
    EXPECT_EQ(entries(generalreminderkind, 0), 2); // "A week on" again (not answered) and "Eight days on"
}

TEST_F(remindergeneration, AHighPriorityReminderIsWarnedOnceADay)
{
    dailyreminder &reminder = putdaily(12, 2, 14, 1400, "Exam");
    reminder.highpriority = 1;
    runminute(2, 10, 900, 859);
    EXPECT_EQ(entries(dailyreminderkind, 1), 1);
    runminute(2, 10, 901, 900);
    EXPECT_EQ(entries(dailyreminderkind, 1), 1);
    // The new day clears the list and its warning; the next run warns again.
    clearalertedlist();
    EXPECT_EQ(entries(dailyreminderkind, 1), 0);
    runat(2, 11, 1, 11, 0);
    EXPECT_EQ(entries(dailyreminderkind, 1), 1);
    // Its own entry replaces the warning when it comes due.
    runat(2, 12, 1345, 12, 1344);
    EXPECT_EQ(entries(dailyreminderkind, 1), 0);
    EXPECT_EQ(entries(dailyreminderkind, 0), 1);
}

TEST_F(remindergeneration, TheSupportMessageLivesOnTheFirstOfTheMonth)
{
    for (int hhmm : {900, 901, 902})
        runminute(3, 1, hhmm, hhmm - 1);
    EXPECT_EQ(entries(supportmessagekind, 0), 1);
    // Cleared from the log, it is not raised again that day.
    removereminderlogkind(supportmessagekind);
    runminute(3, 1, 903, 902);
    EXPECT_EQ(entries(supportmessagekind, 0), 0);
    runminute(3, 2, 900, 859);
    EXPECT_EQ(entries(supportmessagekind, 0), 0);
    downloadreminderpending = 1;
    runminute(3, 2, 901, 900);
    runminute(3, 2, 902, 901);
    EXPECT_EQ(entries(downloadpacksmessagekind, 0), 1);
    EXPECT_EQ(downloadreminderpending, 0);
    // The next month's first day raises it again.
    runminute(4, 1, 900, 859);
    EXPECT_EQ(entries(supportmessagekind, 0), 1);
}

TEST_F(remindergeneration, DoneEntriesNeitherFillTheLimitNorBlockANewReminder)
{
    // 500 answered daily reminders and 500 other done entries: the log is full.
    for (int index = 0; index < reminderlogcount; ++index) {
        addreminderlogentry(index < 500 ? dailyreminderkind : billreminderkind, std::int16_t(index % 50), 0,
                            std::int16_t(1 + index % 28), 0, 900, "Old", 0, 0);
        reminderlog[index].state = reminderdone;
    }
    putdaily(10, 2, 10, 1000, "Still shows");
    runminute(2, 10, 945, 944);
    EXPECT_LT(findreminderlogentry(dailyreminderkind, 2, 10, 10), reminderlogcount);
    // 499 pending and 50 due on one day: the day is taken whole.
    clearreminderlog();
    for (int index = 0; index < 499; ++index)
        addreminderlogentry(dailyreminderkind, 0, 0, std::int16_t(1 + index % 28), 0, 900, "Pending", 0, 0);
    for (int slot = 0; slot < dailyslotcount; ++slot)
        putdaily(10, 2, slot, std::int16_t(1000 + slot), "Busy");
    runat(2, 10, 1050, 10, 959);
    EXPECT_EQ(pendingreminderlogcount(dailyreminderkind), 549);
}

TEST_F(remindergeneration, AReminderDueWhileItsLimitIsFullIsRaisedOnceThereIsRoom)
{
    // A week away with the program running: 125 general and 500 daily
    // reminders wait unanswered, and more fall due meanwhile.
    for (int index = 0; index < pendinggenerallimit; ++index)
        addreminderlogentry(generalreminderkind, std::int16_t(index % 30), 0, std::int16_t(1 + index % 28), 0, 0,
                            "Waiting", 0, 0);
    for (int index = 0; index < pendingdailylimit; ++index)
        addreminderlogentry(dailyreminderkind, std::int16_t(index % 50), 0, std::int16_t(1 + index % 28), 1, 900,
                            "Waiting", 0, 0);
    putgeneral(13, 2, 0, "Passport"); // tomorrow: inside its lead
    putdaily(12, 2, 0, 1000, "Call Ann");
    runat(2, 12, 1000, 12, 959);
    EXPECT_EQ(entries(generalreminderkind, 0), pendinggenerallimit);
    EXPECT_EQ(entries(dailyreminderkind, 0), pendingdailylimit);
    EXPECT_GT(generationheldbackfrom, 0);
    // Two days later the waiting ones are answered: both reminders come,
    // though the moment handled has long passed them.
    for (reminderpopup &entry : reminderlog)
        if (entry.inuse)
            entry.state = reminderdone;
    runat(2, 14, 1200, 14, 1159);
    EXPECT_LT(findreminderlogentry(generalreminderkind, 2, 13, 0), reminderlogcount);
    EXPECT_LT(findreminderlogentry(dailyreminderkind, 2, 12, 0), reminderlogcount);
    EXPECT_EQ(generationheldbackfrom, 0);
    runat(2, 14, 1201, 14, 1200);
    EXPECT_EQ(entries(generalreminderkind, 0) + entries(dailyreminderkind, 0),
              pendinggenerallimit + pendingdailylimit + 2)
        << "raised once, not again when the look-back ends";
}

TEST_F(remindergeneration, TheTurnOfTheYearCountsOnTheTrueCalendar)
{
    // The spare record after 31 December is 1 January of the next year.
    std::int16_t newyear = -1;
    for (std::int16_t index = 365; index < daytablesize && newyear < 0; ++index)
        if (daytable[index].dayofmonth == 1 && daytable[index].month == 12)
            newyear = index;
    ASSERT_GE(newyear, 0);
    dailyreminder &reminder = daytable[newyear].daily[0];
    reminder.time = 5;
    reminder.text = "Just after midnight";
    reminder.enabled = 1;
    putdaily(1, 0, 0, 5, "Last January"); // long past: never raised
    runat(11, 31, 2349, 31, 2348, 11);
    EXPECT_EQ(entries(dailyreminderkind, 0), 0);
    runat(11, 31, 2350, 31, 2349, 11);
    EXPECT_EQ(entries(dailyreminderkind, 0), 1);
    EXPECT_EQ(reminderlog[0].text, "Just after midnight");
}

TEST_F(remindergeneration, BillNoticesComeTheirLeadLessADayAhead)
{
    bill &gas = billtable[0];
    gas.inuse = 1;
    gas.name = "Gas";
    gas.billtype = payasyougobill;
    gas.currentbalance = 1234 * moneyscale + moneyscale / 2;
    gas.duedate = {17, 2, 2028};
    gas.advancewarning = 1;
    bill &loan = billtable[1];
    loan.inuse = 1;
    loan.name = "Loan";
    loan.billtype = regularpaymentsbill;
    loan.currentbalance = 500 * moneyscale;
    loan.minpaymentpercent = 0;
    loan.paymentdate = {16, 2, 2028};
    runminute(2, 10, 900, 859);
    EXPECT_EQ(entries(billreminderkind, 1) + entries(billreminderkind, 0), 1);
    EXPECT_EQ(reminderlog[0].text, "Loan"); // nothing to pay: the name alone
    runat(2, 11, 0, 10, 2359);
    ASSERT_NE(findreminderlogentry(billreminderkind, 2, 17, 0), nopopupentry);
    EXPECT_EQ(reminderlog[findreminderlogentry(billreminderkind, 2, 17, 0)].text, "Gas $1,234.50");
    // Waiting for an answer, the notice is not raised afresh.
    runat(2, 11, 1, 11, 0);
    EXPECT_EQ(entries(billreminderkind, 1) + entries(billreminderkind, 0), 2);
}

// The run that queues an overdue bill's notice and is the seven-day run
// raises it as the weekly overdue reminder at once; one already queued turns
// into it; with the weekly reminders off it stays a plain notice. On the due
// day itself the run raises the bill's advance warning first: the warning is
// no notice, and gives way to a weekly reminder of its own, with the bill's
// warning flag and not yet urgent. The runs after add nothing.
TEST_F(remindergeneration, TheSevenDayRunRaisesAnOverdueBillAsTheWeeklyReminder)
{
    struct weeklycase {
        const char *what;
        std::int16_t dueday; // of March; the run is on the 10th
        bool queuedbefore;
        std::uint8_t weekly, advancewarning;
        std::uint8_t expectedweekly, expectedwarning;
        std::int16_t expectedstate;
    };
    const weeklycase cases[] = {
        {"queued by the same run", 3, false, 1, 1, 1, 1, reminderurgent},
        {"queued by the same run, no warning flag", 3, false, 1, 0, 1, 0, reminderurgent},
        {"queued the day before", 3, true, 1, 1, 1, 1, reminderurgent},
        {"not the seven-day run", 3, false, 0, 1, 0, 1, reminderqueued},
        {"warned on the due day by the same run", 10, false, 1, 1, 1, 1, reminderqueued},
        {"warned on the due day by the same run, no warning flag", 10, false, 1, 0, 1, 0, reminderqueued},
        {"warned on the due day, not the seven-day run", 10, false, 0, 0, 0, 1, reminderqueued},
    };
    for (const weeklycase &c : cases) {
        SCOPED_TRACE(c.what);
        clearprofiledata();
        bill &gas = billtable[0];
        gas.inuse = 1;
        gas.name = "Gas";
        gas.billtype = payasyougobill;
        gas.currentbalance = 80 * moneyscale;
        gas.duedate = {c.dueday, 2, 2028};
        gas.advancewarning = c.advancewarning;
        // Off since the 1st, or since a run on the 2nd that queued the notice.
        if (c.queuedbefore)
            runat(2, 2, 900, 1, 900);
        runat(2, 10, 900, c.queuedbefore ? 2 : 1, 900, -1, -1, c.weekly);
        runminute(2, 10, 901, 900);
        ASSERT_EQ(entries(billreminderkind, 0) + entries(billreminderkind, 1), 1);
        const std::uint16_t index = findreminderlogentry(billreminderkind, 2, c.dueday, 0);
        ASSERT_NE(index, nopopupentry);
        EXPECT_EQ(reminderlog[index].weeklyoverdue, c.expectedweekly);
        EXPECT_EQ(reminderlog[index].advancewarning, c.expectedwarning);
        EXPECT_EQ(reminderlog[index].state, c.expectedstate);
        EXPECT_EQ(reminderlog[index].active, 1);
        // No warning: the new day's clearing of the day's warnings keeps it.
        if (!c.expectedwarning) {
            clearalertedlist();
            EXPECT_TRUE(reminderlog[index].inuse);
        }
    }
}

TEST_F(remindergeneration, AMissedPaymentAndAnInterestFreeEndStandInTheLogOnce)
{
    bill &card = putcard(25 * moneyscale);
    // The notice of the payment date comes first, days ahead.
    runat(6, 20, 900, 20, 859);
    ASSERT_EQ(entries(billreminderkind, 1), 1);
    const billdate missed{25, 6, 2028};
    logmissedpayment(0, missed, "Missed Payment: Card ($25.00)");
    ASSERT_EQ(entries(billreminderkind, 1), 0) << "the notice gave way to the missed payment";
    ASSERT_EQ(entries(billreminderkind, 0), 1);
    const std::uint16_t entry = findreminderlogentry(billreminderkind, 6, 25, 0);
    ASSERT_NE(entry, nopopupentry);
    EXPECT_EQ(reminderlog[entry].text, "Missed Payment: Card ($25.00)");
    EXPECT_EQ(reminderlog[entry].weekday, weekdayofdate(25, 6, 2028));
    EXPECT_EQ(reminderlog[entry].active, 1);
    // Answered, then found again by a later replay or after a restart: it
    // stays answered and alone, whatever amount the text now says.
    reminderlog[entry].state = reminderdone;
    reminderlog[entry].active = 0;
    logmissedpayment(0, missed, "Missed Payment: Card ($25.00)");
    logmissedpayment(0, missed, "Missed Payment: Card ($20.00)");
    EXPECT_EQ(entries(billreminderkind, 0), 1);
    EXPECT_EQ(reminderlog[entry].state, reminderdone);
    // No warning: the next day's clearing of the day's warnings keeps it.
    addalertedentry(billreminderkind, 25, 6, 0);
    clearalertedlist();
    EXPECT_TRUE(reminderlog[entry].inuse);
    // Another bill's missed payment of the same day is its own.
    logmissedpayment(1, missed, "Missed Payment: Loan ($80.00)");
    EXPECT_EQ(entries(billreminderkind, 0), 2);

    // The next payment date's notice stays; a waiting notice of a date passed
    // goes, an answered one stays in the log.
    card.paymentdate = {25, 7, 2028};
    const std::uint16_t next = addreminderlogentry(billreminderkind, 0, 4, 25, 7, 0, "Card $25.00", 0, 1);
    const std::uint16_t passed = addreminderlogentry(billreminderkind, 0, 4, 24, 7, 0, "Card $25.00", 0, 1);
    const std::uint16_t answered = addreminderlogentry(billreminderkind, 0, 4, 23, 7, 0, "Card $25.00", 0, 1);
    reminderlog[answered].state = reminderdone;
    dropstalebillnotices(0, card.paymentdate);
    EXPECT_TRUE(reminderlog[next].inuse);
    EXPECT_FALSE(reminderlog[passed].inuse);
    EXPECT_TRUE(reminderlog[answered].inuse);
    EXPECT_TRUE(reminderlog[entry].inuse) << "a missed payment is no notice";

    loginterestfreeend(0, "Card");
    loginterestfreeend(0, "Card");
    EXPECT_EQ(entries(interestfreeendedkind, 0), 1);
    const std::uint16_t end = findreminderlogentry(interestfreeendedkind, -1, -1, 0);
    ASSERT_NE(end, nopopupentry);
    EXPECT_EQ(reminderlog[end].text, "Card");
}

TEST_F(remindergeneration, ARegularBillsNoticeSaysThePaymentDue)
{
    // A compound card with a fixed repayment: its notice says the fixed
    // amount, not a percentage it does not use.
    bill &card = putcard(40 * moneyscale);
    card.minpaymentaspercent = 0;
    card.minpaymentpercent = 2 * moneyscale;
    card.fixedpayment = 40 * moneyscale;
    runat(6, 20, 900, 20, 859);
    const std::uint16_t entry = findreminderlogentry(billreminderkind, 6, 25, 0);
    ASSERT_NE(entry, nopopupentry);
    EXPECT_EQ(reminderlog[entry].text, "Card $40.00");
}

} // namespace
