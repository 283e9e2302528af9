#include "platform/clock.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

class Clock : public ::testing::Test
{
  protected:
    void TearDown() override
    {
        unsetenv("ORVANE_CLOCK");
    }
};

TEST_F(Clock, InstalledSourceIsWhatEveryoneReads)
{
    setclocksource([] { return datetime{2024, 12, 31, 23, 59, 0, 0}; });
    const datetime now = currentdatetime();
    EXPECT_EQ(now.year, 2024);
    EXPECT_EQ(now.month, 12);
    EXPECT_EQ(now.day, 31);
    EXPECT_EQ(now.hour, 23);
    EXPECT_EQ(now.minute, 59);
}

TEST_F(Clock, EnvironmentStartsTheClockAtAChosenMomentAndItRunsOn)
{
    setenv("ORVANE_CLOCK", "2028-02-28T23:59:58", 1);
    applyclockfromenvironment();
    const datetime now = currentdatetime();
    EXPECT_EQ(now.year, 2028);
    EXPECT_EQ(now.month, 2);
    EXPECT_EQ(now.day, 28);
    EXPECT_EQ(now.hour, 23);
    EXPECT_GE(now.second, 58);
}

TEST_F(Clock, UnreadableEnvironmentKeepsTheSystemClock)
{
    setenv("ORVANE_CLOCK", "tomorrow", 1);
    applyclockfromenvironment();
    EXPECT_GE(currentdatetime().year, 2024);
}

} // namespace
