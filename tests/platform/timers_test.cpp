// The program's timers on a running event loop: a timer with a test of
// whether it has work stops after a tick that leaves none and starts again
// when woken, staying enabled throughout; one without such a test ticks on.
#include "eventloopwait.h"
#include "platform/timers.h"
#include "qtapp.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>

namespace
{

class timers : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ensureqtapplication();
    }

    void TearDown() override
    {
        enabletimer(programtimer::generalpurpose, false);
        settimerwork(programtimer::generalpurpose, {});
        settimerhandler(programtimer::generalpurpose, {});
    }
};

TEST_F(timers, atimerwithoutworkstopsafteritslasttickandawakeningstartsitagain)
{
    int work = 3;
    int ticks = 0;
    settimerhandler(programtimer::generalpurpose, [&] {
        ++ticks;
        if (work > 0)
            --work;
    });
    settimerwork(programtimer::generalpurpose, [&] { return work > 0; });
    enabletimer(programtimer::generalpurpose, true);
    EXPECT_TRUE(timerrunning(programtimer::generalpurpose));
    ASSERT_TRUE(waitwhileeventsrun([&] { return !timerrunning(programtimer::generalpurpose); }));
    EXPECT_EQ(ticks, 3); // the tick that used up the work was the last
    EXPECT_TRUE(timerenabled(programtimer::generalpurpose));

    work = 1;
    wakeuptimer(programtimer::generalpurpose);
    EXPECT_TRUE(timerrunning(programtimer::generalpurpose));
    ASSERT_TRUE(waitwhileeventsrun([&] { return !timerrunning(programtimer::generalpurpose); }));
    EXPECT_EQ(ticks, 4);
}

TEST_F(timers, adisabledtimerstaysstoppedwhenwokenandanidleoneisnotstartedbyenabling)
{
    bool haswork = false;
    settimerwork(programtimer::generalpurpose, [&] { return haswork; });
    enabletimer(programtimer::generalpurpose, true);
    EXPECT_FALSE(timerrunning(programtimer::generalpurpose));
    enabletimer(programtimer::generalpurpose, false);
    haswork = true;
    wakeuptimer(programtimer::generalpurpose);
    EXPECT_FALSE(timerrunning(programtimer::generalpurpose));
    enabletimer(programtimer::generalpurpose, true);
    EXPECT_TRUE(timerrunning(programtimer::generalpurpose));
}

TEST_F(timers, atimerwithoutatestofworktickson)
{
    int ticks = 0;
    settimerhandler(programtimer::generalpurpose, [&] { ++ticks; });
    enabletimer(programtimer::generalpurpose, true);
    ASSERT_TRUE(waitwhileeventsrun([&] { return ticks >= 3; }));
    EXPECT_TRUE(timerrunning(programtimer::generalpurpose));
}

} // namespace
