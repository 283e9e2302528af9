#include "shell/timeprocessing.h"

#include "organiser/daytable.h"
#include "platform/clock.h"
#include "profiles/profileprefs.h"
#include "shell/mainwindow.h"
#include "shell/views.h"

currenttimestate currenttime;
currentdatestate currentdate;
lastprocessedstate lastprocessedtime;
std::uint16_t nowhhmm = 0;
std::string previousampmtext;
double lastprocessedminute = 0;
std::uint8_t timeupdatepending = 0;
std::int16_t inactivityseconds = 0;
std::int16_t autosaveseconds = 0;
weekstripslot weekstrip[7];

namespace
{

// The tick reads the clock once, so the time and the date always agree.
datetime tickreading;
bool tickreadingvalid = false;

const datetime &clockreading()
{
    if (!tickreadingvalid)
        tickreading = currentdatetime();
    return tickreading;
}

int daysincurrentyear()
{
    int days = 0;
    for (std::int16_t length : monthlengths)
        days += length;
    return days;
}

} // namespace

void readcurrenttime()
{
    const datetime &now = clockreading();
    int hour = now.hour;
    currenttime.ampmtext = hour < 12 ? "AM" : "PM";
    if (hour >= 13 && !profileoptions.displaymilitarytime)
        hour -= 12;
    currenttime.currenthour = std::uint16_t(hour);
    currenttime.currentminute = std::uint16_t(now.minute);
}

void readcurrentdate()
{
    const datetime &now = clockreading();
    currentdate.todayday = std::uint16_t(now.day);
    currentdate.todaymonth = std::uint16_t(now.month - 1);
    currentdate.todayyear = std::uint16_t(now.year);
}

std::uint16_t currenttimehhmm()
{
    const int hour = currenttime.currenthour, minute = currenttime.currentminute;
    if (profileoptions.displaymilitarytime)
        return std::uint16_t(hour * 100 + minute);
    if (currenttime.ampmtext == "AM" && hour == 12)
        return std::uint16_t(minute);
    if (currenttime.ampmtext == "PM" && hour != 12)
        return std::uint16_t((hour + 12) * 100 + minute);
    return std::uint16_t(hour * 100 + minute);
}

std::int16_t hour12ofhhmm(std::int16_t hhmm)
{
    const int hour = hhmm / 100;
    return std::int16_t(hour >= 13 ? hour - 12 : hour);
}

void setweekdays()
{
    if (selectedday >= daytablesize)
        return;
    const int weekday = daytable[selectedday].weekday;
    // The strip stays inside the year: 31 December of a leap year is day 365.
    const int lastday = daysincurrentyear() - 1;
    for (int k = 0; k < 7; ++k) {
        const int d = selectedday - weekday + k;
        if (d >= 0 && d <= lastday)
            weekstrip[k] = {std::uint16_t(d), std::uint16_t(daytable[d].dayofmonth), std::uint16_t(daytable[d].month)};
        else
            weekstrip[k] = {};
    }
    if (weekstrip[weekday].dayindex == 0xFFFF)
        for (const weekstripslot &slot : weekstrip)
            if (slot.dayindex != 0xFFFF) {
                selectedday = std::int16_t(slot.dayindex);
                break;
            }
}

void timeupdatertimerTimer()
{
    tickreading = currentdatetime();
    tickreadingvalid = true;
    readcurrenttime();
    readcurrentdate();
    tickreadingvalid = false;
    nowhhmm = currenttimehhmm();

    if (profileoptions.autosaveprofile)
        ++autosaveseconds;
    ++inactivityseconds;

    bool changed = false;
    if (nowhhmm != lastprocessedtime.hhmm) {
        lastprocessedtime.hhmm = nowhhmm;
        changed = true;
    }
    if (currentdate.todayday != lastprocessedtime.day || currentdate.todaymonth != lastprocessedtime.month ||
        currentdate.todayyear != lastprocessedtime.year)
        changed = true;
    if (changed || timeupdatepending) {
        timeupdatepending = 0;
        processtimeupdate();
    }
}

// The minute processing; the reminder, new-day, lock and autosave steps join
// it with the features they drive.
void processtimeupdate()
{
    lastprocessedtime.day = currentdate.todayday;
    lastprocessedtime.month = currentdate.todaymonth;
    lastprocessedtime.year = currentdate.todayyear;
    refreshmainwindow();
}
