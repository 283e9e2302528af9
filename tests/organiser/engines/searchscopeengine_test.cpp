// The dates the search's scope buttons name, from the day table alone.
#include "organiser/daytable.h"
#include "organiser/monthselector.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

class searchscopeengine : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setclocksource([] { return datetime{2026, 6, 15, 9, 0, 0, 0}; });
        clearprofiledata();
    }
    void TearDown() override
    {
        setclocksource({});
    }

    static std::array<int, 4> scope(const char *button, int day, int month)
    {
        std::uint16_t held[4] = {9, 9, 9, 9};
        if (!scopeofbutton(button, day, month, held))
            return {-1, -1, -1, -1};
        return {held[0], held[1], held[2], held[3]};
    }
};

TEST_F(searchscopeengine, EachButtonNamesItsDatesAndTheWeekStaysInTheYear)
{
    struct scopecase {
        const char *button;
        int day, month;
        std::array<int, 4> dates; // from day, from month, to day, to month; -1 none
    };
    const scopecase cases[] = {
        {"searchscopethisweek", 17, 5, {15, 5, 21, 5}},    // Wednesday 17 June 2026
        {"searchscopethisweek", 30, 5, {29, 5, 5, 6}},     // across the month's end
        {"searchscopethisweek", 1, 0, {1, 0, 4, 0}},       // Thursday: the days of the year before are left out
        {"searchscopethisweek", 31, 11, {28, 11, 31, 11}}, // and those of the year after
        {"searchscopethismonth", 17, 1, {1, 1, 28, 1}},
        {"searchscopethisyear", 17, 5, {1, 0, 31, 11}},
        {"searchscoperange", 17, 5, {17, 5, 17, 5}},
        {"searchscopethisweek", 31, 5, {-1, -1, -1, -1}}, // no 31 June
        {"searchdaily", 17, 5, {-1, -1, -1, -1}},
    };
    for (const scopecase &c : cases)
        EXPECT_EQ(scope(c.button, c.day, c.month), c.dates) << c.button << " on " << c.day << "/" << c.month + 1;
}

} // namespace
