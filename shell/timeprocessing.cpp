#include "shell/timeprocessing.h"

#include "bills/billwindows.h"
#include "organiser/daytable.h"
#include "organiser/randomreminders.h"
#include "organiser/reminderdispatch.h"
#include "organiser/remindergeneration.h"
#include "organiser/reminderlog.h"
#include "platform/clock.h"
#include "platform/forms.h"
#include "platform/popupprocess.h"
#include "profiles/globalprefs.h"
#include "profiles/preferenceswindow.h"
#include "profiles/profiledata.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "profiles/removabledrives.h"
#include "shell/deferredactions.h"
#include "shell/mainwindow.h"
#include "shell/newdaywindows.h"
#include "shell/reminderpopups.h"
#include "shell/startup.h"
#include "shell/views.h"
#include "shell/waysout.h"
#include "skin/dates.h"
#include "skin/deferredactionids.h"
#include "skin/errorlog.h"
#include "skin/formids.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>

timeprocessingstate clockprocessing;
currenttimestate &currenttime = clockprocessing.currenttime;
currentdatestate &currentdate = clockprocessing.currentdate;
lastprocessedstate &lastprocessedtime = clockprocessing.lastprocessedtime;
std::uint16_t &nowhhmm = clockprocessing.nowhhmm;
std::string &previousampmtext = clockprocessing.previousampmtext;
std::uint8_t &timeupdatepending = clockprocessing.timeupdatepending;
std::int16_t &inactivityseconds = clockprocessing.inactivityseconds;
std::int16_t &autosaveseconds = clockprocessing.autosaveseconds;
std::int16_t &soundrepeatseconds = clockprocessing.soundrepeatseconds;
std::uint8_t &newdaygreetingpending = clockprocessing.newdaygreetingpending;
std::uint8_t &newyearpending = clockprocessing.newyearpending;
weekstripslot (&weekstrip)[7] = clockprocessing.weekstrip;

void resettimeprocessingstate()
{
    clockprocessing = timeprocessingstate{};
}

namespace
{

// The preference mywindows whose edit an autosave cancels.
constexpr std::uint16_t preferencemywindows[] = {mywindowid::reminderpreferences, mywindowid::generalpreferences,
                                                 mywindowid::globalpreferences};

// The tick reads the clock once, so the time and the date always agree.
datetime tickreading;
bool tickreadingvalid = false;

const datetime &clockreading()
{
    if (!tickreadingvalid)
        tickreading = currentdatetime();
    return tickreading;
}

void countsecond(std::int16_t &counter)
{
    if (counter < std::numeric_limits<std::int16_t>::max())
        ++counter;
}

int daysincurrentyear()
{
    int days = 0;
    for (std::int16_t length : monthlengths)
        days += length;
    return days;
}

bool istoday(int day, int month, int year)
{
    return day == currentdate.todayday && month == currentdate.todaymonth && year == currentdate.todayyear;
}

// The AM/PM switches are buttons in the daily entry line and texts in the copy window.
void setampmcaption(std::string_view name, const std::string &caption)
{
    if (const std::int16_t element = findskinelement(name); element >= 0)
        skinelements[element].caption = caption;
    else if (const std::int16_t item = findtextitem(name); item >= 0)
        textitems[item].text = caption;
}

void setelementdisabled(std::string_view name, std::uint8_t disabled)
{
    if (const std::int16_t element = findskinelement(name); element >= 0)
        skinelements[element].disabled = disabled;
}

double checkstampminutes()
{
    return datetominutes(lastcheckstamp.year, lastcheckstamp.month, lastcheckstamp.day, lastcheckstamp.hhmm);
}

// Queues what has become due since the moment already handled (previous).
void generateduereminders(double previous)
{
    remindergenerationinput input;
    input.year = currentdate.todayyear;
    input.month = currentdate.todaymonth;
    input.day = currentdate.todayday;
    input.hhmm = nowhhmm;
    input.since = std::max(previous, checkstampminutes());
    input.stamp = checkstampminutes();
    input.dailylead = profileoptions.dailypreevent;
    input.generallead = profileoptions.generalpreevent;
    input.billlead = profileoptions.billspreevent;
    input.prioritylead = profileoptions.priorityreminderpreevent;
    const bool weekly = sevendaycounter >= 7;
    input.weeklybillreminders = weekly && profileoptions.showsevendaybillreminders;
    input.supportdraw = unsigned(std::rand());
    generatereminderlogentries(input);
    if (!weekly)
        return;
    // What the generation queued is seen while the preferences are written.
    refreshmainwindow();
    sevendaycounter = 0;
    applyprofilenamingrule();
    if (profilestorageready(savepath::overduebillcounter)) {
        if (!saveprofilepreferences(activeprofilefile))
            reportsavefailure(savepath::overduebillcounter);
        // The counter the log's progress keeps too.
        keepreminderstate();
    }
}

randomreminderinput randomreminderfortoday()
{
    const options &o = profileoptions;
    randomreminderinput input;
    input.year = currentdate.todayyear;
    input.month = currentdate.todaymonth;
    input.day = currentdate.todayday;
    input.frequency = o.randomfrequency;
    input.usegeneral = o.usegeneralasrandom != 0;
    input.usetodos = o.usetodosasrandom != 0;
    input.usebirthdays = o.usepersonalcontactsasrandom != 0;
    input.usebills = o.usebillsasrandom != 0;
    return input;
}

bool isnewday(const checkstamp &stamp)
{
    if (!istoday(lastprocessedtime.day, lastprocessedtime.month, lastprocessedtime.year))
        return true;
    // The first minute processing after a start on a later day than the
    // profile's last use. A stamp in a later year than today's is a clock
    // put back behind the year the profile's data is in: no day to greet.
    return !istoday(stamp.day, stamp.month, stamp.year) && stamp.year <= currentdate.todayyear &&
           !newdaygreetingpending && !newyearpending;
}

double minutesnow()
{
    return datetominutes(currentdate.todayyear, currentdate.todaymonth, currentdate.todayday, nowhhmm);
}

// The stamp a clock put back leaves: now, as far as the year of the profile's data.
checkstamp stampafterclockputback()
{
    return stampwithinyear({std::int16_t(currentdate.todayyear), std::int16_t(currentdate.todaymonth),
                            std::int16_t(currentdate.todayday), std::int16_t(currenttimehhmm())},
                           lastcheckstamp.year);
}

void handlenewday()
{
    // Only a year past the one the profile's data is in (the stamp's, which
    // names the data file) asks for the new-year setup: once per year of the
    // data, whatever the clock did. A clock put back over a year end and
    // coming forward again crosses a midnight into that same year.
    if (currentdate.todayyear > lastcheckstamp.year)
        newyearpending = 1;
    lastprocessedtime.day = currentdate.todayday;
    lastprocessedtime.month = currentdate.todaymonth;
    lastprocessedtime.year = currentdate.todayyear;
    handledday = {std::int16_t(currentdate.todayyear), std::int16_t(currentdate.todaymonth),
                  std::int16_t(currentdate.todayday), 0};
    countsecond(sevendaycounter);
    showstartupview(1);
    // After this minute's generation: today's warnings are raised afresh.
    clearalertedlist();
    generaterandomreminder(randomreminderfortoday());
    runnewdaybillreplays();
    if (!newyearpending)
        newdaygreetingpending = 1;
    // The day handled reaches the disk with its replays: a restart today
    // neither handles it again nor finds the bills as they were yesterday.
    keepreminderstate();
}

// An autosave ends an open preferences edit as its Cancel would: the
// settings, the start-up profile and the lock's AM/PM as they were, and shown so.
void cancelpreferencesedit()
{
    for (std::uint16_t id : preferencemywindows)
        if (openmywindow == id) {
            restorepreferences(false);
            return;
        }
}

std::string profiledisplayname()
{
    // The preferences file name less ".pro".
    return activeprofilefile.size() > 4 ? activeprofilefile.substr(0, activeprofilefile.size() - 4) : std::string();
}

void autosaveprofile()
{
    if (!profileoptions.autosaveprofile || tempprofileactive)
        return;
    // Logged at every minute processing while the storage is away, never
    // shown; the idle count keeps growing, so the save comes once it is back.
    if (!profilestorageready(savepath::autosave))
        return;
    if (autosaveseconds / 60 < profileoptions.autosaveinterval)
        return;
    cancelpreferencesedit();
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    setbusycursor(true);
    showgeneralmessage("Please Wait", "Saving profile \"" + profiledisplayname() + "\"...", 0);
    refreshmainwindow();
    applyprofilenamingrule();
    // A failed write is logged by the writers and told; the next autosave tries again.
    const bool saved = saveactiveprofilefiles();
    autosaveseconds = 0;
    hidemywindow(openmywindow);
    if (!saved)
        reportsavefailure(savepath::autosave);
    setbusycursor(false);
}

void schedulegreetingifdue()
{
    // While locked nothing of the profile shows: the greeting waits for the
    // unlock, whose next second runs this again.
    if (programlocked)
        return;
    if (firstrunpending || formvisible(form::splash) || formvisible(form::newyearsetup) || newyearsetupopening ||
        deferredactions[deferredaction::newyearsetup].active || newyearpending || formvisible(form::newdaygreeting) ||
        newdaygreetingopening || deferredactions[deferredaction::newdaygreeting].active || !newdaygreetingpending)
        return;
    if (formvisible(form::unlock)) {
        hideform(form::unlock);
        deferredactions[deferredaction::unlockwindow].active = 0;
    }
    // A pop-up on screen gives way to the window, and comes back once it is answered.
    closepopupforlater();
    const std::int16_t today = finddayrecord(currentdate.todayday, currentdate.todaymonth);
    if (today != nodayrecord)
        selectedday = today;
    setweekdays();
    if (anypopuppending())
        showskinelement("newdaygreetingshoworvane");
    else
        hideskinelement("newdaygreetingshoworvane");
    schedulenewdaygreeting();
}

void schedulenewyearifdue()
{
    if (firstrunpending || formvisible(form::splash) || !(profileoptions.showremindersiflocked || !programlocked) ||
        formvisible(form::newyearsetup) || newyearsetupopening ||
        deferredactions[deferredaction::newyearsetup].active || !newyearpending)
        return;
    deferredactions[deferredaction::waitingblink].active = 0;
    reminderwaitingwhilelocked = 0;
    reminderblinkphase = 0;
    if (formvisible(form::unlock)) {
        hideform(form::unlock);
        deferredactions[deferredaction::unlockwindow].active = 0;
    }
    if (formvisible(form::newdaygreeting) || newdaygreetingopening) {
        hideform(form::newdaygreeting);
        newdaygreetingpending = 0;
        deferredactions[deferredaction::newdaygreeting].active = 0;
    }
    // A pop-up on screen gives way to the window, and comes back once it is answered.
    closepopupforlater();
    schedulenewyearsetup();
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

void setweekdays()
{
    if (selectedday < 0 || selectedday >= daytablesize)
        return;
    const int weekday = daytable[selectedday].weekday;
    // The strip stays inside the year: 31 December of a leap year is day 365.
    const int lastday = daysincurrentyear() - 1;
    const std::int16_t first = findskinelement("weekday0");
    const bool buttons = first >= 0 && first + 6 < skinelementcount;
    for (int k = 0; k < 7; ++k) {
        const int d = selectedday - weekday + k;
        const bool inyear = d >= 0 && d <= lastday;
        if (inyear) {
            weekstrip[k] = {std::uint16_t(d), std::uint16_t(daytable[d].dayofmonth), std::uint16_t(daytable[d].month)};
            if (buttons && currentview != view::monthlycalendar)
                skinelements[first + k].shown = 1;
        } else {
            weekstrip[k] = {};
            if (buttons)
                skinelements[first + k].shown = 0;
        }
        if (k == 0)
            setelementdisabled("previousweek", inyear ? 0 : 1);
        if (k == 6)
            setelementdisabled("nextweek", inyear ? 0 : 1);
    }
    if (weekstrip[weekday].dayindex == noid)
        for (const weekstripslot &slot : weekstrip)
            if (slot.dayindex != noid) {
                selectedday = std::int16_t(slot.dayindex);
                break;
            }
}

namespace
{

// What the program tells by itself waits for the open profile and for no
// box, edit or window the user is busy with.
bool freetotell()
{
    return openmywindow == noid && !editinprogress() && !programlocked && !formvisible(form::splash);
}

// An error log whose lines went to the standard error, global preferences
// that could not be written after a save of the profile, and a pop-up
// program that could not be started at all are told once each.
void tellrefusals()
{
    struct refusal {
        const char *(*untold)();
        const char *title;
    };
    constexpr refusal refusals[] = {{untolderrorlogrefusal, errorlogrefusedtitle},
                                    {untoldglobalrefusal, globalrefusedtitle},
                                    {untoldpopupstartfailure, popupnotstartedtitle}};
    if (!freetotell())
        return;
    for (const refusal &each : refusals)
        if (const char *text = each.untold()) {
            showgeneralmessage(each.title, text, 1);
            refreshmainwindow();
            return;
        }
}

// The boxes raised while the profile was locked open once it is unlocked,
// one at a time, each once the one before is answered.
void tellwaitingboxes()
{
    if (boxeswaiting() && freetotell() && openwaitingbox())
        refreshmainwindow();
}

} // namespace

void timeupdatertimerTimer()
{
    checkremovablemedia();
    tickreading = currentdatetime();
    tickreadingvalid = true;
    readcurrenttime();
    readcurrentdate();
    tickreadingvalid = false;
    nowhhmm = currenttimehhmm();

    if (profileoptions.autosaveprofile)
        countsecond(autosaveseconds);
    countsecond(inactivityseconds);
    if (popuprunning && currentpopupentry < reminderlogcount && reminderlog[currentpopupentry].kind < firstmessagekind)
        countsecond(soundrepeatseconds);
    followprofilelock();
    runwaitingpopuppress();
    tellwaitingboxes();
    tellrefusals();

    bool changed = false;
    if (nowhhmm != lastprocessedtime.hhmm) {
        lastprocessedtime.hhmm = nowhhmm;
        changed = true;
    }
    if (!istoday(lastprocessedtime.day, lastprocessedtime.month, lastprocessedtime.year))
        changed = true;
    if (changed || timeupdatepending) {
        timeupdatepending = 0;
        processtimeupdate();
        dispatchduereminders();
        keepchangedreminderstate();
    }
    followclockingreeting();
}

void processtimeupdate()
{
    if (currenttime.ampmtext != previousampmtext) {
        previousampmtext = currenttime.ampmtext;
        for (const char *name : {"dailyreminderampm", "fromampm", "toampm"})
            setampmcaption(name, currenttime.ampmtext);
    }

    // Counted on the true calendar, so the turn of the year is no step back.
    const double now = minutesnow();
    // The minute handled last: what was due up to it has been generated. A
    // clock put back goes on from now, and so does the profile's stamp, as
    // far as the year of the profile's data, which the stamp names.
    const clockfollowing following = followclock(lastprocessedminute, now);
    if (following.wentback)
        lastcheckstamp = stampafterclockputback();
    lastprocessedminute = now;
    generateduereminders(following.since);

    if (isnewday(lastcheckstamp))
        handlenewday();

    autolockifidle(inactivityseconds);
    autosaveprofile();
    schedulegreetingifdue();
    schedulenewyearifdue();
    refreshmainwindow();
    profileminuteprocessed();
}

void followhandledday()
{
    if (!profilesavingkept.progresskept)
        return;
    profilesavingkept.progresskept = 0;
    lastprocessedtime.day = std::uint16_t(handledday.day);
    lastprocessedtime.month = std::uint16_t(handledday.month);
    lastprocessedtime.year = std::uint16_t(handledday.year);
    // Today handled: its greeting or New Year setup still waits as it did;
    // another day is a new day to handle at the next minute.
    const bool handledtoday = istoday(handledday.day, handledday.month, handledday.year);
    newyearpending =
        handledtoday && profilesavingkept.newyearkept && currentdate.todayyear > lastcheckstamp.year ? 1 : 0;
    newdaygreetingpending = handledtoday && profilesavingkept.greetingkept && !newyearpending ? 1 : 0;
}

bool nextminutebringsnewday()
{
    // As the processing follows the clock: a clock put back takes the stamp
    // along first. Nothing the generation does meanwhile moves the stamp.
    return isnewday(minutesnow() < lastprocessedminute ? stampafterclockputback() : lastcheckstamp);
}
