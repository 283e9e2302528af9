// The Advanced Copy and Delete actions on the day table alone: what a run
// answers, and that its caller hears of the first change once and only when
// something changes.
#include "organiser/daytable.h"
#include "organiser/reminderslots.h"
#include "organiser/repeatignore.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace
{

// The fixture holds a seven-day set around a Wednesday and counts how often the engine calls back
// its caller.
class repeatengine : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // With the clock in June 2026, record (17, 5) is Wednesday 17 June 2026, the same day the
        // repeatactions fixture checks.
        setclocksource([] { return datetime{2026, 6, 1, 9, 0, 0, 0}; });
        clearprofiledata();
        wednesday = finddayrecord(17, 5);
        // The set is indexed by day record; offsets -2 to 4 mark Monday 15 to Sunday 21 June.
        for (int offset = -2; offset <= 4; ++offset)
            week[std::size_t(wednesday + offset)] = 1;
    }
    void TearDown() override
    {
        setclocksource({});
    }

    std::int16_t wednesday = 0;
    dayset week{};
    // Incremented by tell, so each test can check how many times repeatondays called back.
    int told = 0;
    std::function<void()> tell = [this] { ++told; };
};

TEST_F(repeatengine, ACopyTellsItsCallerOnceBeforeItsFirstChange)
{
    setreminderattime(0, wednesday, 930, "Stand-up");
    const repeataction action{
        .mode = repeatmode::copydaily, .day = wednesday, .slot = findreminderslotbytime(wednesday, 930)};
    // The caller hears before anything changed.
    std::function<void()> check = [&] {
        // This callback stands in for tell; Thursday must still lack the 930 copy when it runs,
        // which shows the call comes before the first change.
        ++told;
        EXPECT_FALSE(reminderexistsattime(std::int16_t(wednesday + 1), 930, 1));
    };
    const repeatoutcome first = repeatondays(action, week, check);
    EXPECT_EQ(first.outcome, repeatchange::done);
    // Six days changed: every day of the week except Wednesday, the source.
    EXPECT_EQ(first.dayschanged, 6);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(undoavailable, 0) << "the engine takes no undo point";

    // Every day has it now: nothing changes, and the caller hears nothing.
    const repeatoutcome again = repeatondays(action, week, tell);
    EXPECT_EQ(again.outcome, repeatchange::done);
    EXPECT_EQ(again.dayschanged, 0);
    EXPECT_EQ(told, 1);
}

TEST_F(repeatengine, ASpecialEventOrNoSuchSlotIsRefusedAndChangesNothing)
{
    // The third argument 1 gives a special event in slot 0, as the assertion below checks.
    addgeneralreminderslot(wednesday, "Holiday", 1);
    ASSERT_EQ(daytable[wednesday].general[0].specialevent, 1);
    for (const repeatmode mode : {repeatmode::copygeneral, repeatmode::deletegeneral}) {
        // Copying and deleting the special event are both refused, with no day changed.
        const repeatoutcome outcome = repeatondays({.mode = mode, .day = wednesday, .slot = 0}, week, tell);
        EXPECT_EQ(outcome.outcome, repeatchange::specialevent);
        EXPECT_EQ(outcome.dayschanged, 0);
    }
    // Holiday was neither copied to Thursday nor deleted from Wednesday.
    EXPECT_FALSE(generalreminderexists(std::int16_t(wednesday + 1), -1, "Holiday"));
    EXPECT_TRUE(generalreminderexists(wednesday, -1, "Holiday"));

    // Slot dailyslotcount is one past the last daily slot, day -1 is no record, and mode none is
    // no action; each is invalid.
    EXPECT_EQ(
        repeatondays({.mode = repeatmode::copydaily, .day = wednesday, .slot = dailyslotcount}, week, tell).outcome,
        repeatchange::invalid);
    EXPECT_EQ(repeatondays({.mode = repeatmode::copydaily, .day = -1, .slot = 0}, week, tell).outcome,
              repeatchange::invalid);
    EXPECT_EQ(repeatondays({.mode = repeatmode::none, .day = wednesday, .slot = 0}, week, tell).outcome,
              repeatchange::invalid);
    // No refused run called tell.
    EXPECT_EQ(told, 0);
}

} // namespace
