/*
 * Tests the program's clock. currentdatetime reads whatever source setclocksource installed.
 * applyclockfromenvironment installs one from ORVANE_CLOCK, a starting moment that then runs on,
 * shifted by a count of seconds read from ORVANE_CLOCK_STEP_FILE at each reading. Each test sets
 * the variables before applying them, and the fixture clears them afterwards.
 */
#include "platform/clock.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace
{

class Clock : public ::testing::Test
{
  protected:
    // Clears both variables so that a later test's applyclockfromenvironment starts without them.
    void TearDown() override
    {
        unsetenv("ORVANE_CLOCK");
        unsetenv("ORVANE_CLOCK_STEP_FILE");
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
    // The clock runs on from 23:59:58, so the second may already be past 58; only a floor is
    // checked.
    EXPECT_GE(now.second, 58);
}

TEST_F(Clock, UnreadableEnvironmentKeepsTheSystemClock)
{
    setenv("ORVANE_CLOCK", "tomorrow", 1);
    applyclockfromenvironment();
    // "tomorrow" is no moment, so the year is only held to a floor the system clock passes.
    EXPECT_GE(currentdatetime().year, 2024);
}

TEST_F(Clock, TheTestClockIsSteppedByWhatItsStepFileSays)
{
    const QTemporaryDir folder;
    const std::string step = folder.path().toStdString() + "/step";
    setenv("ORVANE_CLOCK", "2028-02-28T23:50:00", 1);
    setenv("ORVANE_CLOCK_STEP_FILE", step.c_str(), 1);
    applyclockfromenvironment();
    struct stepcase {
        const char *file; // nullptr: no file
        int day, hour, minute;
    };
    // Read at every reading: each case's file stands in place of the last.
    const stepcase cases[] = {
        {nullptr, 28, 23, 50},    {"90\n", 28, 23, 51},  {"900", 29, 0, 5}, {"-3600\n", 28, 22, 50},
        {"twelve\n", 28, 23, 50}, {"6 0\n", 28, 23, 50}, {"", 28, 23, 50},
    };
    // Steps do not add up: "90" moves 23:50 to 23:51:30, then "900" alone moves it to 00:05 on the
    // 29th. Unreadable, two-number or empty files step nothing.
    for (const stepcase &c : cases) {
        if (c.file)
            std::ofstream(step) << c.file;
        const datetime now = currentdatetime();
        EXPECT_EQ(now.day, c.day) << (c.file ? c.file : "no file");
        EXPECT_EQ(now.hour, c.hour) << (c.file ? c.file : "no file");
        EXPECT_EQ(now.minute, c.minute) << (c.file ? c.file : "no file");
    }
}

TEST_F(Clock, AStepFileAloneLeavesTheSystemClock)
{
    const QTemporaryDir folder;
    const std::string step = folder.path().toStdString() + "/step";
    std::ofstream(step) << "-315360000\n"; // ten years back
    setenv("ORVANE_CLOCK_STEP_FILE", step.c_str(), 1);
    applyclockfromenvironment();
    // Without ORVANE_CLOCK the step is not applied; ten years back could otherwise put the year
    // below the floor.
    EXPECT_GE(currentdatetime().year, 2024);
}

} // namespace
