#include "skin/dates.h"

#include "organiser/daytable.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

constexpr double day = 1440.0;

class skindates : public ::testing::Test
{
  protected:
    // The current year's table for a current year of 2008, a leap year.
    void SetUp() override
    {
        const std::int16_t lengths[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int month = 0; month < 12; ++month)
            monthlengths[month] = lengths[month];
    }
};

TEST_F(skindates, countsgrowstrictlyacrossmonthandyearends)
{
    struct stepcase {
        double year1, month1, day1, time1;
        double year2, month2, day2, time2;
        double minutes; // second minus first
    };
    const stepcase cases[] = {
        {2008, 11, 31, 2359, 2009, 0, 1, 0, 1}, // the last minute of a leap year
        {2008, 11, 31, 0, 2009, 0, 1, 0, day},  // 31 December is a whole day
        {2008, 1, 28, 0, 2008, 1, 29, 0, day},  // the leap day exists
        {2008, 1, 29, 0, 2008, 2, 1, 0, day},
        {2009, 1, 28, 0, 2009, 2, 1, 0, day},       // and not in a common year
        {2010, 1, 28, 1200, 2010, 2, 1, 1200, day}, // next-but-one year, whatever the table says
        {2008, 0, 1, 0, 2009, 0, 1, 0, 366 * day},
        {2009, 0, 1, 0, 2010, 0, 1, 0, 365 * day},
        {2009, 0, 1, 0, 2009, 1, 1, 930, 31 * day + 570}, // February 1st, 9:30
        {2009, 11, 31, 2359, 2010, 0, 1, 0, 1},
    };
    for (const stepcase &c : cases) {
        const double first = datetominutes(c.year1, c.month1, c.day1, c.time1);
        const double second = datetominutes(c.year2, c.month2, c.day2, c.time2);
        EXPECT_DOUBLE_EQ(second - first, c.minutes) << c.year1 << "-" << c.month1 << "-" << c.day1;
    }
}

TEST_F(skindates, partsofacount)
{
    EXPECT_DOUBLE_EQ(datetominutes(2009, 3, 0, 0), datetominutes(2009, 3, 1, 0));
    EXPECT_DOUBLE_EQ(datetominutes(2009, 0, 1, 930) - datetominutes(2009, 0, 1, 0), 570);
    // A month past December runs on into the next year.
    EXPECT_DOUBLE_EQ(datetominutes(2009, 12, 1, 0), datetominutes(2010, 0, 1, 0));
    // Year 0 counts within the current year, from its own table.
    EXPECT_DOUBLE_EQ(datetominutes(0, 0, 1, 0), 0);
    EXPECT_DOUBLE_EQ(datetominutes(0, 2, 1, 5), (31 + 29) * day + 5);
    EXPECT_DOUBLE_EQ(datetominutes(0, 11, 31, 2359), 365 * day + 23 * 60 + 59);
    // A fractional year adds its share of a 365-day year.
    EXPECT_DOUBLE_EQ(datetominutes(2009.5, 0, 1, 0) - datetominutes(2009, 0, 1, 0), 0.5 * 365 * day);
}

TEST_F(skindates, timelengths)
{
    EXPECT_DOUBLE_EQ(timetominutes(1, 2, 3), 1563);
    EXPECT_DOUBLE_EQ(timetominutes(0, 0, 0), 0);
    EXPECT_DOUBLE_EQ(timetominutes(7, 0, 0), 7 * day);
}

TEST_F(skindates, steppingbydays)
{
    struct addcase {
        std::int16_t day, month, year, n;
        std::int16_t newday, newmonth, newyear;
    };
    const addcase cases[] = {
        {31, 11, 2009, 1, 1, 0, 2010},  {31, 11, 2008, 1, 1, 0, 2009},
        {28, 1, 2008, 1, 29, 1, 2008},  {29, 1, 2008, 1, 1, 2, 2008},
        {28, 1, 2009, 1, 1, 2, 2009}, // the table says 29, the year 2009 says 28
        {28, 1, 2100, 1, 1, 2, 2100}, // divisible by 4 but no leap year
        {28, 1, 2000, 1, 29, 1, 2000},  {31, 11, 2008, 60, 1, 2, 2009},
        {1, 0, 2008, 366, 1, 0, 2009},  {15, 5, 2009, 0, 15, 5, 2009},
        {15, 5, 2009, -4, 15, 5, 2009}, {27, 13, 2008, 2, 1, 2, 2009}, // month 13 is February of the next year
    };
    for (const addcase &c : cases) {
        EXPECT_EQ(adddaystodate(c.day, c.month, c.year, c.n, 0), c.newday) << c.day << "/" << c.month << " +" << c.n;
        EXPECT_EQ(adddaystodate(c.day, c.month, c.year, c.n, 1), c.newmonth) << c.day << "/" << c.month << " +" << c.n;
        EXPECT_EQ(adddaystodate(c.day, c.month, c.year, c.n, 2), c.newyear) << c.day << "/" << c.month << " +" << c.n;
    }
    EXPECT_EQ(adddaystodate(1, 0, 2009, 1, 3), -1);
}

TEST_F(skindates, weekdaysfromtherealcalendar)
{
    struct weekdaycase {
        int day, month, year;
        std::int16_t weekday; // 0 = Monday
    };
    const weekdaycase cases[] = {
        {1, 0, 2009, 3}, {29, 1, 2008, 4}, {31, 11, 2008, 2}, {1, 0, 2001, 0},
        {1, 2, 2100, 0}, {29, 1, 2000, 1}, {1, 0, 1, 0},      {12, 0, 2009, 0},
    };
    for (const weekdaycase &c : cases)
        EXPECT_EQ(weekdayofdate(c.day, c.month, c.year), c.weekday) << c.day << "/" << c.month << "/" << c.year;
}

// The day a count falls on, back from the count, at every minute of it and
// across leap days and year ends.
TEST_F(skindates, thedayofacount)
{
    const struct {
        int year, month, day, weekday;
    } days[] = {
        {1, 0, 1, 0}, {2024, 1, 29, 3}, {2024, 11, 31, 1}, {2025, 0, 1, 2}, {2026, 5, 4, 3}, {2100, 2, 1, 0},
    };
    for (const auto &d : days)
        for (const int hhmm : {0, 913, 2359}) {
            const countdate date = dateofminutes(datetominutes(d.year, d.month, d.day, hhmm));
            EXPECT_EQ(date.year, d.year) << d.year << " " << d.month << " " << d.day;
            EXPECT_EQ(date.month, d.month) << d.year << " " << d.month << " " << d.day;
            EXPECT_EQ(date.day, d.day) << d.year << " " << d.month << " " << d.day;
            EXPECT_EQ(date.weekday, d.weekday) << d.year << " " << d.month << " " << d.day;
        }
}

TEST_F(skindates, monthlengths)
{
    EXPECT_EQ(daysinmonth(1, 2008), 29);
    EXPECT_EQ(daysinmonth(1, 2009), 28);
    EXPECT_EQ(daysinmonth(1, 1900), 28);
    EXPECT_EQ(daysinmonth(1, 0), 29); // without a year: the current year's table
    EXPECT_EQ(daysinmonth(12, 2009), 0);
    EXPECT_TRUE(leapyear(2000));
    EXPECT_FALSE(leapyear(2100));
}

TEST_F(skindates, names)
{
    std::string text = "unchanged";
    getmonthname(12, 0, text);
    EXPECT_EQ(text, "unchanged");
    getmonthname(-1, 1, text);
    EXPECT_EQ(text, "unchanged");
    getmonthname(4, 0, text);
    EXPECT_EQ(text, "May");
    getmonthname(4, 1, text);
    EXPECT_EQ(text, "May");
    getmonthname(8, 1, text);
    EXPECT_EQ(text, "September");
    getmonthname(0, 0, text);
    EXPECT_EQ(text, "Jan");
    getdayname(0, 1, text);
    EXPECT_EQ(text, "Monday");
    getdayname(6, 0, text);
    EXPECT_EQ(text, "Sun");
    getdayname(7, 0, text);
    EXPECT_EQ(text, "Sun");
    EXPECT_EQ(monthabbrevindex("Jan"), 0);
    EXPECT_EQ(monthabbrevindex("Dec"), 11);
    EXPECT_EQ(monthabbrevindex("dec"), -1);
    EXPECT_EQ(monthabbrevindex("December"), -1);
}

TEST_F(skindates, thefilescaleisthe365dayscale)
{
    // On the file's scale every year is 525,600 minutes.
    EXPECT_DOUBLE_EQ(minutestofilescale(datetominutes(2009, 0, 1, 0)), 1055930400.0);
    EXPECT_DOUBLE_EQ(minutestofilescale(datetominutes(2009, 1, 1, 930)), 1055930400.0 + 31 * day + 570);
    EXPECT_DOUBLE_EQ(minutestofilescale(datetominutes(2008, 2, 1, 0)), 2008 * 525600.0 + (31 + 29) * day);
}

TEST_F(skindates, countssurvivethefilescale)
{
    struct moment {
        double year, month, day, time;
    };
    const moment moments[] = {
        {2008, 11, 31, 2359}, {2009, 0, 1, 0}, {2008, 1, 29, 1200}, {2008, 2, 1, 0},
        {2009, 1, 28, 2359},  {2009, 2, 1, 1}, {2009, 11, 31, 0},   {2010, 5, 15, 930},
    };
    for (const moment &m : moments) {
        const double count = datetominutes(m.year, m.month, m.day, m.time);
        EXPECT_DOUBLE_EQ(filescaletominutes(minutestofilescale(count), int(m.year)), count)
            << m.year << "-" << m.month << "-" << m.day;
    }
    // 31 December of a leap year and 1 January after it share a stored value;
    // the year the caller expects tells them apart.
    const double stored = minutestofilescale(datetominutes(2008, 11, 31, 0));
    EXPECT_DOUBLE_EQ(stored, minutestofilescale(datetominutes(2009, 0, 1, 0)));
    EXPECT_DOUBLE_EQ(filescaletominutes(stored, 2008), datetominutes(2008, 11, 31, 0));
    EXPECT_DOUBLE_EQ(filescaletominutes(stored, 2009), datetominutes(2009, 0, 1, 0));
}

TEST_F(skindates, countswithinayearareplacedintheyeargiven)
{
    const double stored = datetominutes(0, 2, 1, 5); // 1 March 00:05 of the leap current year
    EXPECT_DOUBLE_EQ(minutestofilescale(stored), stored);
    EXPECT_DOUBLE_EQ(filescaletominutes(stored, 2008), datetominutes(2008, 2, 1, 5));
    EXPECT_DOUBLE_EQ(filescaletominutes(stored, 0), stored);
    const double lastminute = datetominutes(0, 11, 31, 2359);
    EXPECT_DOUBLE_EQ(filescaletominutes(lastminute, 2008), datetominutes(2008, 11, 31, 2359));
}

} // namespace
