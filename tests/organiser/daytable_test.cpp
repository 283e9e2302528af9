/*
 * Checks the day table that a build lays out for the clock's year: one record per day from 1
 * January, the date and weekday each record carries, and spare records past 31 December stored as
 * month 12 of the next year. It also checks finddayrecord's lookup, including its answer of 400
 * for a date the table does not hold. It checks that both clearprofiledata and clearcalendar empty
 * every reminder slot. The fixture picks the year by replacing the clock source and then
 * rebuilding, so each case calls buildyear before it reads daytable. The last test reads a daily
 * reminder's row from a hand-made record, with no year built.
 */
#include "organiser/daytable.h"

#include "platform/clock.h"
#include "skin/dates.h"

#include <gtest/gtest.h>

namespace
{

class DayTable : public ::testing::Test
{
  protected:
    // The clock must be set before the build, because the table is built for the year the clock
    // reports. Mid-June at 09:30 keeps the day and time out of it, so only the year varies between
    // cases.
    static void buildyear(int year)
    {
        setclocksource([year] { return datetime{year, 6, 15, 9, 30, 0, 0}; });
        clearprofiledata();
    }

    // Fills slots the way a loaded profile does, so that a build has something to empty.
    static void scribble()
    {
        // The indices are the first record, 1 March of a common year (59), a mid-year record, 31
        // December of a common year (364) and the table's last spare record (399).
        for (int index : {0, 59, 200, 364, 399}) {
            day &record = daytable[index];
            for (dailyreminder &slot : record.daily) {
                // Non-zero flags and text in every slot, and 9 as day of month, month and weekday,
                // differ from everything an empty build writes. A build that skips any record or
                // field therefore fails bothbuildsgiveanemptyyear.
                slot = {1, 1, 1, 1, 1, 1, 1234, 1, 7, "dentist"};
            }
            for (generalreminder &slot : record.general) {
                slot = {0, 1, 1, 1, 1, 1, 1, 3, 5, 1, "birthday"};
            }
            record.dayofmonth = 9;
            record.month = 9;
            record.weekday = 9;
        }
    }
};

// Record 0 is 1 January, so lastdecember is 364 in a common year and 365 in a leap year.
struct yearcase {
    int year;
    int february;            // days in February
    int weekdayofjanuaryone; // 0 = Monday
    int lastdecember;        // record of 31 December
};

TEST_F(DayTable, yearsfollowtherealcalendar)
{
    const yearcase cases[] = {
        {2026, 28, 3, 364}, // Thursday
        {2028, 29, 5, 365}, // Saturday, leap year
        {2000, 29, 5, 365}, // divisible by 400: a leap year
        {2100, 28, 4, 364}, // a century year that is not a leap year
        {1999, 28, 4, 364}, // before 2007 the weekdays still come from the calendar
    };
    // After the February length, the weekday of record 0 and the place of 31 December, the record
    // just past it must be 1 January of the following year. Its weekday must be the one
    // weekdayofdate gives, so the table runs on past the year's end.
    for (const yearcase &c : cases) {
        buildyear(c.year);
        EXPECT_EQ(monthlengths[1], c.february) << c.year;
        EXPECT_EQ(daytable[0].weekday, c.weekdayofjanuaryone) << c.year;
        EXPECT_EQ(daytable[0].dayofmonth, 1) << c.year;
        EXPECT_EQ(daytable[0].month, 0) << c.year;
        EXPECT_EQ(daytable[c.lastdecember].dayofmonth, 31) << c.year;
        EXPECT_EQ(daytable[c.lastdecember].month, 11) << c.year;
        EXPECT_EQ(finddayrecord(31, 11), c.lastdecember) << c.year;
        // The first spare record is 1 January of the next year, as month 12.
        EXPECT_EQ(daytable[c.lastdecember + 1].dayofmonth, 1) << c.year;
        EXPECT_EQ(daytable[c.lastdecember + 1].month, 12) << c.year;
        EXPECT_EQ(daytable[c.lastdecember + 1].weekday, weekdayofdate(1, 0, c.year + 1)) << c.year;
    }
}

// In a leap year, January's 31 records come first, so 29 February lands at 31 + 28 = 59. This
// pushes 1 March to 60, 31 December to 365 and the first spare record to 366.
TEST_F(DayTable, leapyear2028)
{
    buildyear(2028);
    EXPECT_EQ(finddayrecord(29, 1), 59);
    EXPECT_EQ(daytable[59].dayofmonth, 29);
    EXPECT_EQ(daytable[59].month, 1);
    EXPECT_EQ(daytable[60].dayofmonth, 1);
    EXPECT_EQ(daytable[60].month, 2);
    EXPECT_EQ(daytable[365].dayofmonth, 31);
    EXPECT_EQ(daytable[365].month, 11);
    EXPECT_EQ(daytable[365].weekday, 6); // Sunday 31 December 2028
    EXPECT_EQ(daytable[366].dayofmonth, 1);
    EXPECT_EQ(daytable[366].month, 12);
    EXPECT_EQ(daytable[366].weekday, 0); // Monday 1 January 2029
}

TEST_F(DayTable, everyrecordisthedayafteritspredecessor)
{
    for (int year : {2026, 2028}) {
        buildyear(year);
        // Every neighbouring pair is checked, spare records included. The last argument of
        // adddaystodate selects whether the day (0) or the month (1) of the next date is compared.
        for (int index = 1; index < daytablesize; ++index) {
            const day &before = daytable[index - 1];
            const day &record = daytable[index];
            // A spare record's month of 12 divides to 1, which moves the year on so the step
            // starts from a real date. The month itself is then taken modulo 12.
            const int beforeyear = year + before.month / 12;
            // Stepping one day on the calendar lands on this record's date.
            EXPECT_EQ(adddaystodate(before.dayofmonth, before.month % 12, std::int16_t(beforeyear), 1, 0),
                      record.dayofmonth)
                << year << " record " << index;
            EXPECT_EQ(adddaystodate(before.dayofmonth, before.month % 12, std::int16_t(beforeyear), 1, 1),
                      record.month % 12)
                << year << " record " << index;
            EXPECT_EQ(record.weekday, (before.weekday + 1) % 7) << year << " record " << index;
        }
        // 35 spare records in a common year, 34 in a leap year, all past month 11.
        int spares = 0;
        for (const day &record : daytable)
            spares += record.month > 11;
        // Either way, 365 + 35 and 366 + 34 both make 400 records in the table.
        EXPECT_EQ(spares, year == 2028 ? 34 : 35) << year;
    }
}

TEST_F(DayTable, finddayrecord)
{
    struct findcase {
        int year, dayofmonth, month, record;
    };
    // 400 means not found: 29 February in 2026, 31 April (month 3), day 0 or 32, and month -1.
    // Month 12 also gives 400, even though the spare 1 January is stored as month 12. 30 April
    // 2026 is 31 + 28 + 31 + 30 - 1 = 119.
    const findcase cases[] = {
        {2026, 1, 0, 0},   {2026, 31, 0, 30},  {2026, 1, 1, 31},   {2026, 29, 1, 400},  {2028, 29, 1, 59},
        {2026, 1, 2, 59},  {2026, 31, 3, 400}, {2026, 30, 3, 119}, {2026, 31, 11, 364}, {2028, 31, 11, 365},
        {2026, 0, 0, 400}, {2026, 32, 0, 400}, {2026, 1, 12, 400}, {2026, 1, -1, 400},  {2026, 2, 12, 400},
    };
    for (const findcase &c : cases) {
        buildyear(c.year);
        EXPECT_EQ(finddayrecord(c.dayofmonth, c.month), c.record) << c.dayofmonth << "/" << c.month << " in " << c.year;
    }
}

TEST_F(DayTable, bothbuildsgiveanemptyyear)
{
    // Both builds start from the same scribbled table, so clearcalendar has to wipe reminders as
    // fully as clearprofiledata does.
    for (void (*build)() : {clearprofiledata, clearcalendar}) {
        buildyear(2026);
        scribble();
        build();
        for (int index = 0; index < daytablesize; ++index) {
            const day &record = daytable[index];
            for (int slot = 0; slot < dailyslotcount; ++slot) {
                const dailyreminder &daily = record.daily[slot];
                // Slots 0-23 are the hour rows 0000-2300, the rest are free.
                EXPECT_EQ(daily.time, slot < hourrowcount ? slot * 100 : 2400) << index << "/" << slot;
                EXPECT_TRUE(daily.text.empty());
                EXPECT_EQ(daily.enabled | daily.reserved1 | daily.reserved2 | daily.reserved3 | daily.reminded |
                              daily.highpriority,
                          0);
                // An empty slot's mark is -1, not 0.
                EXPECT_EQ(daily.mark, -1);
                EXPECT_EQ(daily.reserved4, 0);
            }
            for (const generalreminder &general : record.general) {
                // An empty general slot still has reserved0 set to 1, unlike every other flag.
                EXPECT_EQ(general.reserved0, 1);
                EXPECT_TRUE(general.text.empty());
                EXPECT_EQ(general.inuse | general.reserved2 | general.reserved3 | general.reminded |
                              general.highpriority | general.specialevent,
                          0);
                EXPECT_EQ(general.mark, -1);
                EXPECT_EQ(general.deletepressed, 0);
            }
        }
        // The dates come back too.
        EXPECT_EQ(daytable[59].dayofmonth, 1);
        EXPECT_EQ(daytable[59].month, 2);
        EXPECT_EQ(daytable[364].weekday, 3); // Thursday 31 December 2026
    }
}

// Moving the clock into 2029 and calling clearcalendar rebuilds for the new year. February drops
// back to 28 days, so 29 February gives 400 and 31 December returns to 364.
TEST_F(DayTable, theturnoftheyearbuildsthenewyear)
{
    buildyear(2028);
    setclocksource([] { return datetime{2029, 1, 1, 0, 0, 5, 0}; });
    clearcalendar();
    EXPECT_EQ(monthlengths[1], 28);
    EXPECT_EQ(daytable[0].weekday, 0); // Monday 1 January 2029
    EXPECT_EQ(finddayrecord(29, 1), 400);
    EXPECT_EQ(finddayrecord(31, 11), 364);
}

// A row is the count of used slots with an earlier time, whatever slot they sit in. For example,
// 1300 in slot 0 is row 3, because 800, 915 and 1200 come before it. A time no slot holds gives
// -1.
TEST(DayTableRows, adailyremindersrowcountstheusedslotsbeforeitstime)
{
    day record{};
    // Used slots in no particular order, free slots between them.
    record.daily[0].time = 1300;
    record.daily[3].time = 915;
    record.daily[5].time = 1200;
    record.daily[7].time = 800;
    struct rowcase {
        std::int16_t time;
        int row;
    };
    const rowcase cases[] = {{800, 0}, {915, 1}, {1200, 2}, {1300, 3}, {1000, -1}, {2359, -1}};
    for (const rowcase &c : cases)
        EXPECT_EQ(dailyreminderrowat(record, c.time), c.row) << c.time;
}

} // namespace
