// Random reminders with fixed seeds: the chance per frequency, the sources
// allowed, and the entry each source queues.
#include "organiser/randomreminders.h"

#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "organiser/todos.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

// Each test gets a fixed clock, emptied profile tables and a seeded engine, so every random draw
// and the hits counted from it repeat from run to run.
class randomreminders : public ::testing::Test
{
  protected:
    std::mt19937 engine{20260615};
    // Counts calls to the draw function; a test checks that it stays zero when no reminder can be
    // made.
    int draws = 0;

    void SetUp() override
    {
        setclocksource([] { return datetime{2026, 6, 15, 9, 0, 0, 0}; });
        // The tables are globals shared by all tests, so anything an earlier test stored is
        // removed here.
        clearprofiledata();
    }

    // Builds the input for day 15 of month 5, the same record as finddayrecord(15, 5) used
    // elsewhere for June; the flags pick which sources may supply a reminder.
    randomreminderinput today(std::int16_t frequency, bool general, bool todos, bool birthdays, bool bills)
    {
        randomreminderinput input;
        input.year = 2026;
        input.month = 5;
        input.day = 15;
        input.frequency = frequency;
        input.usegeneral = general;
        input.usetodos = todos;
        input.usebirthdays = birthdays;
        input.usebills = bills;
        // draw(n) returns a value from 0 to n - 1 taken from the fixture's engine, so successive
        // calls share one sequence and each call adds to draws.
        input.draw = [this](unsigned n) {
            ++draws;
            return unsigned(std::uniform_int_distribution<unsigned>(0, n - 1)(engine));
        };
        return input;
    }

    // Marks bill index in use with name, type and balance; a pay-as-you-go bill takes next as its
    // duedate, any other type as its paymentdate.
    static void addbill(std::int16_t index, const char *name, std::int16_t type, money balance, billdate next)
    {
        bill &record = billtable[index];
        record.name = name;
        record.inuse = 1;
        record.billtype = type;
        record.currentbalance = balance;
        (type == payasyougobill ? record.duedate : record.paymentdate) = next;
    }

    // The first entry a run of new days adds: nothing when none in fifty does.
    static std::uint16_t firstadded(const randomreminderinput &input)
    {
        // A single call only sometimes queues an entry, so up to 50 calls are made, stopping at
        // the first that returns one.
        std::uint16_t entry = nopopupentry;
        for (int tries = 0; tries < 50 && entry == nopopupentry; ++tries)
            entry = generaterandomreminder(input);
        return entry;
    }

    static int loggedkinds(std::int16_t kind)
    {
        int count = 0;
        for (const reminderpopup &entry : reminderlog)
            count += entry.inuse && entry.kind == kind;
        return count;
    }
};

} // namespace

TEST_F(randomreminders, NeverOrNoSourceDrawsNothing)
{
    todotable[0].text = "Paint the fence";
    // randomnever with every source on, and randomoften with none on, both return nopopupentry
    // without drawing, as draws stays 0.
    EXPECT_EQ(generaterandomreminder(today(randomnever, true, true, true, true)), nopopupentry);
    EXPECT_EQ(generaterandomreminder(today(randomoften, false, false, false, false)), nopopupentry);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(loggedkinds(randomtodokind), 0);
}

TEST_F(randomreminders, HitsComeAboutAsOftenAsTheFrequencySays)
{
    todotable[0].text = "Paint the fence";
    struct frequencycase {
        std::int16_t frequency;
        int low, high; // hits in 4000 days
    };
    // Bands for hits in 4000 days: 880 to 1120 centres on 1000, a quarter of the days, and 2880 to
    // 3120 on 3000, three quarters.
    const frequencycase cases[] = {{randomrarely, 40, 130}, {randomsometimes, 880, 1120}, {randomoften, 2880, 3120}};
    for (const frequencycase &c : cases) {
        int hits = 0;
        for (int day = 0; day < 4000; ++day) {
            if (generaterandomreminder(today(c.frequency, false, true, false, false)) != nopopupentry)
                ++hits;
            clearreminderlog();
        }
        EXPECT_GE(hits, c.low) << c.frequency;
        EXPECT_LE(hits, c.high) << c.frequency;
    }
}

TEST_F(randomreminders, EachAllowedSourceIsPickedAboutEqually)
{
    // Two sources with one candidate each: a general reminder on 20 June, after the input's 15
    // June, and a bill with a balance due 1 July.
    daytable[finddayrecord(20, 6)].general[3].text = "Book the flights";
    addbill(0, "Car", payasyougobill, 12345000, {1, 7, 2026});
    int general = 0, bills = 0;
    for (int day = 0; day < 2000; ++day) {
        const std::uint16_t entry = generaterandomreminder(today(randomoften, true, false, false, true));
        if (entry != nopopupentry)
            (reminderlog[entry].kind == randomgeneralkind ? general : bills) += 1;
        clearreminderlog();
    }
    EXPECT_GT(general, 600);
    EXPECT_GT(bills, 600);
    // With randomoften hitting about three quarters of 2000 days, roughly 1500, each source must
    // get over 600 and the two counts stay within 200 of each other.
    EXPECT_LT(std::abs(general - bills), 200);
}

TEST_F(randomreminders, EachSourceQueuesItsEntry)
{
    const std::int16_t later = finddayrecord(20, 6);
    daytable[later].general[3].text = "Book the flights";
    daytable[later].general[3].highpriority = 1;
    todotable[0].text = "Errands";
    // Entry 0 is a folder and so no candidate; the to-do picked is entry 1, the item in the
    // expected case.
    todotable[0].isfolder = 1;
    todotable[1].text = "Paint the fence";
    todotable[1].folder = "Errands";
    personalcontacttable[0].firstname = "Ada";
    personalcontacttable[0].surname = "Lovelace";
    personalcontacttable[0].birthday = 10;
    personalcontacttable[0].birthmonth = 11;
    // In these tests 12345000 prints as $1,234.50 and 1500000 as $150.00, so money is in
    // ten-thousandths of a dollar.
    addbill(0, "Car", payasyougobill, 12345000, {1, 7, 2026});

    struct sourcecase {
        bool general, todos, birthdays, bills;
        std::int16_t kind, item, day, month, time;
        const char *text;
        std::uint8_t advancewarning;
    };
    const sourcecase cases[] = {
        {true, false, false, false, randomgeneralkind, 3, 20, 6, 0, "Book the flights", 1},
        {false, true, false, false, randomtodokind, 1, -1, -1, -1, "Paint the fence", 0},
        {false, false, true, false, randombirthdaykind, 0, 10, 11, -1, "Ada Lovelace's Birthday!", 0},
        {false, false, false, true, randombillkind, 0, 1, 7, 0, "Car $1,234.50", 0},
    };
    for (const sourcecase &c : cases) {
        const std::uint16_t entry = firstadded(today(randomoften, c.general, c.todos, c.birthdays, c.bills));
        ASSERT_NE(entry, nopopupentry) << c.text;
        const reminderpopup &queued = reminderlog[entry];
        EXPECT_EQ(queued.kind, c.kind);
        EXPECT_EQ(queued.item, c.item) << c.text;
        EXPECT_EQ(queued.day, c.day) << c.text;
        EXPECT_EQ(queued.month, c.month) << c.text;
        EXPECT_EQ(queued.time, c.time) << c.text;
        EXPECT_EQ(queued.text, c.text);
        EXPECT_EQ(queued.advancewarning, c.advancewarning) << c.text;
        // Picked again, it replaces its own entry rather than adding another.
        firstadded(today(randomoften, c.general, c.todos, c.birthdays, c.bills));
        // The single-entry count is checked only for to-do and birthday kinds; general and bill
        // entries are not counted after the second pick.
        if (c.kind == randomtodokind || c.kind == randombirthdaykind) {
            EXPECT_EQ(loggedkinds(c.kind), 1) << c.text;
        }
        clearreminderlog();
    }
}

TEST_F(randomreminders, SourcesWithoutCandidatesAddNothing)
{
    // Past or today's dates, folders only, a paid bill and one whose date is past.
    daytable[finddayrecord(15, 5)].general[0].text = "Today";
    daytable[finddayrecord(1, 0)].general[0].text = "Past";
    todotable[0].text = "Folder";
    todotable[0].isfolder = 1;
    personalcontacttable[0].firstname = "Today";
    personalcontacttable[0].birthday = 15;
    personalcontacttable[0].birthmonth = 5;
    addbill(0, "Paid", payasyougobill, 0, {1, 7, 2026});
    addbill(1, "Past", payasyougobill, 10000, {1, 5, 2026});
    // With every source on and randomoften, 200 days would be expected to hit if any candidate
    // were left; each must return nopopupentry.
    for (int day = 0; day < 200; ++day)
        EXPECT_EQ(generaterandomreminder(today(randomoften, true, true, true, true)), nopopupentry);
    EXPECT_EQ(loggedkinds(randomgeneralkind) + loggedkinds(randomtodokind) + loggedkinds(randombirthdaykind) +
                  loggedkinds(randombillkind),
              0);
}

TEST_F(randomreminders, RegularBillsAskForWhatIsDue)
{
    struct billcase {
        std::uint8_t simple, aspercent;
        money fixed, percent, balance;
        const char *text;
    };
    // Percentages use the same scale as money: 50000 is 5 %, so 5 % of a 1500000 balance ($150)
    // asks $7.50; the first case caps a $200 fixed payment at the $150 balance.
    const billcase cases[] = {
        {1, 0, 2000000, 0, 1500000, "Loan $150.00"},    // fixed payment above the balance
        {1, 0, 1000000, 0, 1500000, "Loan $100.00"},    // fixed payment
        {1, 1, 0, 50000, 1500000, "Loan $7.50"},        // 5 % of 150
        {0, 0, 0, 25000, 1000000, "Loan $2.50"},        // compound: 2.5 % of 100
        {0, 0, 0, 0, 1000000, "Loan"},                  // nothing due: the name alone
    };
    for (const billcase &c : cases) {
        // addbill rewrites bill 0 each round but leaves its interest and payment fields, so all
        // four are set again below.
        addbill(0, "Loan", regularpaymentsbill, c.balance, {1, 7, 2026});
        bill &record = billtable[0];
        record.simpleinterest = c.simple;
        record.minpaymentaspercent = c.aspercent;
        record.fixedpayment = c.fixed;
        record.minpaymentpercent = c.percent;
        // Bills is the only source, with bill 0 its one candidate, so the entry found is this
        // bill's.
        const std::uint16_t entry = firstadded(today(randomoften, false, false, false, true));
        ASSERT_NE(entry, nopopupentry);
        EXPECT_EQ(reminderlog[entry].text, c.text);
        clearreminderlog();
    }
}

// Each entry carries the weekday of the date it names. A bill's next date in
// the next year has that year's weekday, not the table's date of the same
// name. While the table is still last year's (the new year's setup not yet
// answered) its days have passed: no general reminder or birthday of it is
// picked, whatever its day and month.
TEST_F(randomreminders, EachEntryHasTheWeekdayOfItsOwnDate)
{
    setclocksource([] { return datetime{2028, 12, 20, 9, 0, 0, 0}; });
    clearprofiledata();
    daytable[finddayrecord(30, 11)].general[0].text = "Book the flights";
    personalcontacttable[0].firstname = "Ada";
    personalcontacttable[0].surname = "Lovelace";
    personalcontacttable[0].birthday = 30;
    personalcontacttable[0].birthmonth = 11;
    // billdate is day, month, year: 5 January 2029, with month 0 as January.
    addbill(0, "Car", payasyougobill, 10000, {5, 0, 2029});
    struct sourcecase {
        bool general, birthdays, bills;
        std::int16_t kind, weekday;
    };
    const sourcecase cases[] = {
        {true, false, false, randomgeneralkind, 5},  // Saturday 30 December 2028
        {false, true, false, randombirthdaykind, 5}, // Saturday 30 December 2028
        {false, false, true, randombillkind, 4},     // Friday 5 January 2029
    };
    for (const sourcecase &c : cases) {
        randomreminderinput input = today(randomoften, c.general, false, c.birthdays, c.bills);
        input.year = 2028;
        input.month = 11;
        input.day = 20;
        // Weekdays in the cases are Friday 4 and Saturday 5, so Monday counts as 0.
        std::uint16_t entry = firstadded(input);
        ASSERT_NE(entry, nopopupentry) << c.kind;
        EXPECT_EQ(reminderlog[entry].weekday, c.weekday) << c.kind;
        clearreminderlog();

        // 2 January 2029, the table still 2028's.
        input.year = 2029;
        input.month = 0;
        input.day = 2;
        entry = firstadded(input);
        // Only the bill, dated in 2029, can still be picked on 2 January; the general reminder and
        // birthday belong to the 2028 table's days, now past.
        if (c.kind == randombillkind) {
            ASSERT_NE(entry, nopopupentry);
            EXPECT_EQ(reminderlog[entry].weekday, c.weekday);
        } else {
            EXPECT_EQ(entry, nopopupentry) << c.kind << ": a day of last year's table was picked";
        }
        clearreminderlog();
    }
}
