// The profile's stamp when the clock goes back: it stays in the year of the
// profile's data, whose file its year names at the next load.
#include "profiles/profileprefs.h"

#include <gtest/gtest.h>

namespace
{

bool samestamp(const checkstamp &a, const checkstamp &b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hhmm == b.hhmm;
}

TEST(checkstamp, AClockPutBackStampsNoOtherYearThanTheDatas)
{
    struct stampcase {
        const char *name;
        checkstamp moment;
        int datayear;
        checkstamp stamp;
    };
    const stampcase cases[] = {
        {"back within the year", {2027, 5, 14, 1030}, 2027, {2027, 5, 14, 1030}},
        {"back to the year's first minute", {2027, 0, 1, 0}, 2027, {2027, 0, 1, 0}},
        {"back over the year end", {2026, 11, 30, 1000}, 2027, {2027, 0, 1, 0}},
        {"back by years", {2019, 6, 1, 1200}, 2027, {2027, 0, 1, 0}},
        {"ahead of a year not yet set up", {2027, 0, 3, 900}, 2026, {2026, 11, 31, 2359}},
    };
    for (const stampcase &test : cases)
        EXPECT_TRUE(samestamp(stampwithinyear(test.moment, test.datayear), test.stamp)) << test.name;
}

} // namespace
