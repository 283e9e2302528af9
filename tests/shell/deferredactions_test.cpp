#include "shell/deferredactions.h"

#include <gtest/gtest.h>

namespace
{

class DeferredActions : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        for (deferredaction &action : deferredactions)
            action = {};
    }
    // Ticks until the action is no longer armed; the number of ticks, or -1.
    static int ticksuntildisarmed(int id, int limit = 50)
    {
        for (int tick = 1; tick <= limit; ++tick) {
            rundeferredactions();
            if (!deferredactions[id].active)
                return tick;
        }
        return -1;
    }
};

TEST_F(DeferredActions, OneShotRunsOnTheTickAfterItsPeriod)
{
    struct periodcase {
        std::uint16_t period;
        int ticks;
    };
    // Armed with period P, an action runs on the (P/100 + 1)-th tick.
    for (const periodcase c : {periodcase{100, 2}, {500, 6}, {1000, 11}}) {
        scheduledeferredaction(6, c.period);
        EXPECT_EQ(ticksuntildisarmed(6), c.ticks) << c.period;
    }
}

TEST_F(DeferredActions, PeriodNotAMultipleOfAHundredNeverFires)
{
    scheduledeferredaction(6, 150);
    EXPECT_EQ(ticksuntildisarmed(6, 100), -1);
}

TEST_F(DeferredActions, RearmingRestartsTheWait)
{
    scheduledeferredaction(6, 500);
    for (int tick = 0; tick < 4; ++tick)
        rundeferredactions();
    scheduledeferredaction(6, 500);
    EXPECT_EQ(ticksuntildisarmed(6), 6);
}

TEST_F(DeferredActions, BlinkingActionsStayArmed)
{
    scheduledeferredaction(13, 1000);
    for (int tick = 0; tick < 40; ++tick)
        rundeferredactions();
    EXPECT_EQ(deferredactions[13].active, 1);
    EXPECT_LT(deferredactions[13].elapsed, 1000);
}

TEST_F(DeferredActions, CancelledActionKeepsItsCountForLater)
{
    scheduledeferredaction(6, 500);
    for (int tick = 0; tick < 3; ++tick)
        rundeferredactions();
    deferredactions[6].active = 0;
    for (int tick = 0; tick < 10; ++tick)
        rundeferredactions();
    EXPECT_EQ(deferredactions[6].elapsed, 200);
    deferredactions[6].active = 1;
    EXPECT_EQ(ticksuntildisarmed(6), 3);
}

TEST_F(DeferredActions, OutOfRangeIdsAreIgnored)
{
    scheduledeferredaction(-1, 100);
    scheduledeferredaction(16, 100);
    for (const deferredaction &action : deferredactions)
        EXPECT_EQ(action.active, 0);
}

} // namespace
