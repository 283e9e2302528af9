#include "organiser/countdown.h"

#include "organiser/organiserhost.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "platform/timers.h"
#include "skin/dates.h"
#include "skin/elementactions.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"

#include <charconv>
#include <iterator>
#include <string>
#include <utility>

countdownstate countdowntimer;

void resetcountdownstate()
{
    countdowntimer = countdownstate{};
}

namespace
{

constexpr const char *expiredtext = "The Timer you set has expired";

bool countdownrunning()
{
    return countdowntimer.running != 0;
}

void setrunning(bool running)
{
    enabletimer(programtimer::countdown, running);
    countdowntimer.running = running ? 1 : 0;
}

void restorestartvalues()
{
    countdowntimer.hours = countdowntimer.starthours;
    countdowntimer.minutes = countdowntimer.startminutes;
    countdowntimer.seconds = countdowntimer.startseconds;
}

void expire()
{
    setrunning(false);
    addreminderlogentry(timerexpiredkind, -1, -1, -1, -1, 0, expiredtext, 0, 0);
    restorestartvalues();
    // The due-reminder dispatch pops the entry up at the next second, although
    // the minute has not changed.
    reminderdispatchhost.requesttimeupdate();
}

// The "Specify" fields hold numbers within their ranges: the press before
// this release committed the field being edited with its bounds check.
std::int16_t specifiedvalue(const char *field)
{
    const std::string text = textfieldtext(field);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::int16_t(value);
}

void acceptspecifictime()
{
    setcountdownduration(specifiedvalue("specifictimehours"), specifiedvalue("specifictimemins"),
                         specifiedvalue("specifictimesecs"));
    hidemywindow(openmywindow);
    openmywindow = noid;
    organiserhost.refreshmainwindow();
}

void timerpress(std::int16_t)
{
    pressedcountdownbutton();
}

void timerdropdownpress(std::int16_t)
{
    openmywindow = mywindowid::timermenu;
    showmywindow(mywindowid::timermenu);
}

template <int preset> void choosepreset()
{
    setcountdownduration(countdownpresets[preset].hours, countdownpresets[preset].minutes, 0);
    organiserhost.refreshmainwindow();
}

template <int... presets> void registerpresets(std::integer_sequence<int, presets...>)
{
    (addmenucommand({mywindowid::timermenu, anymenucontext, countdownpresets[presets].caption, choosepreset<presets>}),
     ...);
}

} // namespace

void setcountdownduration(std::int16_t hours, std::int16_t minutes, std::int16_t seconds)
{
    countdowntimer.starthours = hours;
    countdowntimer.startminutes = minutes;
    countdowntimer.startseconds = seconds;
    restorestartvalues();
}

void pressedcountdownbutton()
{
    if (countdownrunning()) {
        setrunning(false);
        restorestartvalues();
    } else if (countdowntimer.hours > 0 || countdowntimer.minutes > 0 || countdowntimer.seconds > 0) {
        setrunning(true);
    }
    organiserhost.refreshmainwindow();
}

void timertimerTimer()
{
    if (!countdownrunning())
        return;
    // Set to 0:00:00 while running: nothing is left to count, so it ends now
    // rather than borrowing below zero and running on.
    if (countdowntimer.hours <= 0 && countdowntimer.minutes <= 0 && countdowntimer.seconds <= 0) {
        expire();
        organiserhost.refreshmainwindow();
        return;
    }
    if (--countdowntimer.seconds < 0) {
        countdowntimer.seconds = 59;
        if (--countdowntimer.minutes < 0) {
            countdowntimer.minutes = 59;
            --countdowntimer.hours;
        }
    }
    if (countdowntimer.hours == 0 && countdowntimer.minutes == 0 && countdowntimer.seconds == 0)
        expire();
    organiserhost.refreshmainwindow();
}

void registercountdown()
{
    addpressaction({"timer", nullptr, pressrule::nomywindow, timerpress});
    addpressaction({"timerdropdown", nullptr, pressrule::nomywindow, timerdropdownpress});
    addreleaseaction({"acceptspecifictime", releaserule::always, acceptspecifictime});
    registerpresets(std::make_integer_sequence<int, int(std::size(countdownpresets))>{});
    settimerhandler(programtimer::countdown, timertimerTimer);
}

void clearcountdownreadout()
{
    countdowntimer.hours = 0;
    countdowntimer.minutes = 0;
    countdowntimer.seconds = 0;
}

void restartcountdown()
{
    // From the chosen duration, whatever the readout shows; with none chosen
    // (a restart of the program forgets it) there is nothing to count, and a
    // countdown run from 0:00:00 would expire at once, again and again.
    restorestartvalues();
    if (countdowntimer.hours > 0 || countdowntimer.minutes > 0 || countdowntimer.seconds > 0)
        setrunning(true);
    organiserhost.refreshmainwindow();
}

std::string countdownreadouttext(int hours, int minutes, int seconds)
{
    return twodigits(hours) + ":" + twodigits(minutes) + ":" + twodigits(seconds);
}
