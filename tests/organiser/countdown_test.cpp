// The countdown: the presets and "Specify" set it, the "timer" button starts
// and stops it, it counts down across an hour, and at
// zero it stops, logs its expiry for the pop-up and puts its duration back.
#include "shell/realskin.h"

#include "organiser/countdown.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderpopupcommands.h"
#include "shell/mainwindow.h"
#include "shell/menucommands.h"
#include "skin/elementactions.h"
#include "skin/mywindowids.h"
#include "skin/textfields.h"

#include <string>

namespace
{

std::string readout()
{
    return countdownreadouttext(countdowntimer.hours, countdowntimer.minutes, countdowntimer.seconds);
}

// The seconds tick as the clock moves on: one tick of the countdown's timer
// for each second the test's clock advances. The window is drawn once, at the
// end, through the program's own hold on repaints: drawn at every tick, five
// minutes of ticks cost more than the rest of these tests together.
void runseconds(datetime &clock, int seconds)
{
    holdmainrepaints();
    for (int second = 0; second < seconds; ++second) {
        ++clock.second;
        if (timerenabled(programtimer::countdown))
            ticktimer(programtimer::countdown);
    }
    releasemainrepaints();
}

int expiredentries()
{
    int count = 0;
    for (const reminderpopup &entry : reminderlog)
        if (entry.inuse && entry.kind == timerexpiredkind)
            ++count;
    return count;
}

void specify(const char *hours, const char *minutes, const char *seconds)
{
    settextfieldtext("specifictimehours", hours);
    settextfieldtext("specifictimemins", minutes);
    settextfieldtext("specifictimesecs", seconds);
    openmywindow = mywindowid::timermenu;
    showmywindow(mywindowid::timermenu);
    for (int entry = 0; entry < releaseactioncount(); ++entry)
        if (std::string_view(releaseactionat(entry).name) == "acceptspecifictime")
            releaseactionat(entry).action();
}

} // namespace

class countdown : public realskin
{
};

TEST_F(countdown, AfterStartTheTimerButtonDoesNothingUntilADurationIsChosen)
{
    EXPECT_EQ(readout(), "00:00:00");
    pressedcountdownbutton();
    EXPECT_EQ(countdowntimer.running, 0);
    EXPECT_FALSE(timerenabled(programtimer::countdown));
}

TEST_F(countdown, FiveMinutesRunDownExpireIntoTheLogAndComeBack)
{
    processmenuitem(mywindowid::timermenu, view::daily, "5 mins");
    pressedcountdownbutton();
    EXPECT_TRUE(timerenabled(programtimer::countdown));
    runseconds(clock, 1);
    EXPECT_EQ(readout(), "00:04:59");
    runseconds(clock, 298);
    EXPECT_EQ(readout(), "00:00:01");
    EXPECT_EQ(expiredentries(), 0);
    timeupdatepending = 0;
    runseconds(clock, 1);
    EXPECT_EQ(countdowntimer.running, 0);
    EXPECT_FALSE(timerenabled(programtimer::countdown));
    EXPECT_EQ(readout(), "00:05:00");
    ASSERT_EQ(expiredentries(), 1);
    const reminderpopup &entry = reminderlog[0];
    EXPECT_EQ(entry.text, "The Timer you set has expired");
    EXPECT_EQ(entry.active, 1);
    EXPECT_EQ(entry.state, reminderqueued);
    EXPECT_EQ(entry.day, -1);
    EXPECT_EQ(timeupdatepending, 1) << "the pop-up is dispatched at the next second";
    // Another press runs it again.
    pressedcountdownbutton();
    runseconds(clock, 2);
    EXPECT_EQ(readout(), "00:04:58");
}

TEST_F(countdown, ItBorrowsAcrossAnHour)
{
    specify("2", "0", "1");
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(countdowntimer.running, 0) << "accepting a time does not start it";
    pressedcountdownbutton();
    runseconds(clock, 2);
    EXPECT_EQ(readout(), "01:59:59");
    countdowntimer = {.hours = 1, .minutes = 0, .seconds = 1, .starthours = 2, .startseconds = 1, .running = 1};
    runseconds(clock, 2);
    EXPECT_EQ(readout(), "00:59:59");
    EXPECT_EQ(countdowntimer.running, 1);
    pressedcountdownbutton();
    EXPECT_EQ(readout(), "02:00:01");
}

TEST_F(countdown, StoppingPutsTheChosenDurationBack)
{
    processmenuitem(mywindowid::timermenu, view::daily, "5 mins");
    pressedcountdownbutton();
    runseconds(clock, 108);
    EXPECT_EQ(readout(), "00:03:12");
    pressedcountdownbutton();
    EXPECT_EQ(countdowntimer.running, 0);
    EXPECT_EQ(readout(), "00:05:00");
    EXPECT_EQ(expiredentries(), 0);
}

TEST_F(countdown, ADurationChosenWhileRunningGoesOnFromIt)
{
    processmenuitem(mywindowid::timermenu, view::daily, "5 mins");
    pressedcountdownbutton();
    runseconds(clock, 10);
    processmenuitem(mywindowid::timermenu, view::daily, "1 hour");
    EXPECT_EQ(countdowntimer.running, 1);
    runseconds(clock, 1);
    EXPECT_EQ(readout(), "00:59:59");
}

TEST_F(countdown, SetToZeroWhileRunningItEnds)
{
    processmenuitem(mywindowid::timermenu, view::daily, "10 mins");
    pressedcountdownbutton();
    runseconds(clock, 5);
    specify("0", "0", "0");
    runseconds(clock, 1);
    EXPECT_EQ(countdowntimer.running, 0);
    EXPECT_FALSE(timerenabled(programtimer::countdown));
    EXPECT_EQ(readout(), "00:00:00");
    EXPECT_EQ(expiredentries(), 1);
    runseconds(clock, 5);
    EXPECT_EQ(readout(), "00:00:00") << "it does not run on below zero";
    pressedcountdownbutton();
    EXPECT_EQ(countdowntimer.running, 0) << "a stopped countdown at 0:00:00 ignores the button";
}

TEST_F(countdown, AFullLogStillStopsAndReloads)
{
    // Every entry still waits to be shown: none makes room.
    for (reminderpopup &entry : reminderlog) {
        entry.inuse = 1;
        entry.active = 1;
        entry.text = "busy";
    }
    specify("0", "0", "2");
    pressedcountdownbutton();
    runseconds(clock, 2);
    EXPECT_EQ(countdowntimer.running, 0);
    EXPECT_EQ(readout(), "00:00:02");
    EXPECT_EQ(expiredentries(), 0);
}

TEST_F(countdown, RestartOnThePopUpRunsFromTheChosenDurationAndNeverFromZero)
{
    // After a restart of the program the readout is 00:00:00 and no duration
    // is chosen: Restart on an expiry still in the log has nothing to count.
    addreminderlogentry(timerexpiredkind, -1, -1, -1, -1, 0, "The Timer you set has expired", 0, 0);
    reminderpopupcommand("reminderpopuprestarttimer");
    EXPECT_EQ(countdowntimer.running, 0);
    runseconds(clock, 3);
    EXPECT_EQ(expiredentries(), 1) << "no new expiry, so no pop-up again";
    EXPECT_EQ(readout(), "00:00:00");

    // With a duration chosen it runs again from that duration.
    processmenuitem(mywindowid::timermenu, view::daily, "1 min");
    pressedcountdownbutton();
    runseconds(clock, 60);
    ASSERT_EQ(expiredentries(), 2);
    reminderpopupcommand("reminderpopuprestarttimer");
    EXPECT_EQ(countdowntimer.running, 1);
    runseconds(clock, 1);
    EXPECT_EQ(readout(), "00:00:59");
    EXPECT_EQ(expiredentries(), 2);
}
