// The minute processing's answer to a clock that went back: the generation
// goes on from the new time and snoozes keep their real length.
#include "organiser/remindergeneration.h"
#include "organiser/reminderlog.h"
#include "skin/dates.h"

#include <gtest/gtest.h>

namespace
{

// The date becomes a count of minutes, so adding 10 means ten minutes later. Months count from 0
// and hhmm is hours times 100 plus minutes, so (2027, 9, 31, 230) is 31 October at 02:30.
double minuteof(int year, int month, int day, int hhmm)
{
    return datetominutes(year, month, day, hhmm);
}

// The entry is returned by reference so that a case can change more fields, as entry 3 does with
// inuse.
reminderpopup &logentry(int index, std::int16_t snoozestate, double until)
{
    reminderpopup &entry = reminderlog[index];
    entry.inuse = 1;
    entry.kind = dailyreminderkind;
    entry.text = "Dentist";
    entry.snoozestate = snoozestate;
    entry.snoozeuntil = until;
    return entry;
}

TEST(clockfollowing, ForwardOrStillTheGenerationGoesOnFromTheMinuteHandled)
{
    const double handled = minuteof(2027, 9, 31, 230);
    logentry(0, remindersnoozing, handled + 10);
    // An unchanged or later time, even one more than a day ahead, is not a step back. The start
    // stays at the handled minute and no snooze end moves.
    for (const double now : {handled, handled + 1, minuteof(2027, 10, 1, 900)}) {
        const clockfollowing following = followclock(handled, now);
        EXPECT_FALSE(following.wentback);
        EXPECT_EQ(following.since, handled);
        EXPECT_EQ(following.snoozesmoved, 0);
    }
    EXPECT_EQ(reminderlog[0].snoozeuntil, handled + 10);
}

// Only a snoozing entry that is in use moves. Its end shifts by the same amount the clock fell, so
// it stays the same number of minutes ahead of now.
TEST(clockfollowing, BackTheGenerationGoesOnFromNowAndSnoozesKeepTheirRealLength)
{
    struct backcase {
        const char *name;
        double handled, now;
    };
    const backcase cases[] = {
        {"the autumn's repeated hour", minuteof(2027, 9, 31, 259), minuteof(2027, 9, 31, 200)},
        {"set back a day by hand", minuteof(2027, 5, 15, 1000), minuteof(2027, 5, 14, 1000)},
        {"back over the year's end", minuteof(2028, 0, 1, 10), minuteof(2027, 11, 31, 2350)},
    };
    for (const backcase &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that ends already moved by an earlier case do not carry into
        // the next one.
        reminderlog.reset();
        logentry(0, remindersnoozing, c.handled + 10);
        // Entry 1 is not snoozing, entry 2 is closed for later and entry 3 is a free slot, so none
        // of them qualifies.
        logentry(1, -1, c.handled + 10);                 // not snoozed: left as it is
        logentry(2, reminderclosedbyprogram, c.handled); // closed for later: not a snooze
        logentry(3, remindersnoozing, c.handled + 30).inuse = 0;

        const clockfollowing following = followclock(c.handled, c.now);
        EXPECT_TRUE(following.wentback);
        EXPECT_EQ(following.since, c.now);
        EXPECT_EQ(following.snoozesmoved, 1);
        EXPECT_DOUBLE_EQ(reminderlog[0].snoozeuntil, c.now + 10) << "ten minutes of snooze are still ten minutes";
        EXPECT_EQ(reminderlog[1].snoozeuntil, c.handled + 10);
        EXPECT_EQ(reminderlog[2].snoozeuntil, c.handled);
        EXPECT_EQ(reminderlog[3].snoozeuntil, c.handled + 30);
    }
}

} // namespace
