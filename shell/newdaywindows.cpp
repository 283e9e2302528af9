#include "shell/newdaywindows.h"

#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "organiser/newdaygreeting.h"
#include "organiser/remindergeneration.h"
#include "organiser/reminderlog.h"
#include "platform/forms.h"
#include "platform/timers.h"
#include "profiles/newyearsetup.h"
#include "profiles/password.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "shell/deferredactions.h"
#include "shell/listrefill.h"
#include "shell/mainwindow.h"
#include "shell/reminderpopups.h"
#include "shell/startup.h"
#include "shell/timeprocessing.h"
#include "shell/tray.h"
#include "shell/views.h"
#include "skin/dates.h"
#include "skin/deferredactionids.h"
#include "skin/formids.h"
#include "skin/listboxes.h"
#include "skin/viewids.h"

namespace
{

// What the two windows' opening keeps, given up whole by resetnewdaywindowsstate.
struct newdaywindowsstate {
    std::uint8_t newdaygreetingopening = 0;
    std::uint8_t newyearsetupopening = 0;
    // The lock the program was in when the setup locked it: a profile locked by
    // its password stays locked after the setup.
    std::uint8_t lockedbeforesetup = 0;
};
newdaywindowsstate newdaywindowskept;

std::uint8_t &lockedbeforesetup = newdaywindowskept.lockedbeforesetup;

} // namespace

std::uint8_t &newdaygreetingopening = newdaywindowskept.newdaygreetingopening;
std::uint8_t &newyearsetupopening = newdaywindowskept.newyearsetupopening;

namespace
{

constexpr const char *organiserlists[] = {
    "dailyreminders",   "generalreminders", "todos",        "bills",        "billtransactions",
    "personalcontacts", "businesscontacts", "reminderlogs", "searchresults"};

void closesmallwindows()
{
    hidevisibleforms({form::fileselector, form::eventselector, form::unlock, form::splash});
}

void mainwindowback()
{
    showprogramwindow();
    bringmainwindowtofront();
}

newdaygreetingsituation greetingsituation()
{
    newdaygreetingsituation situation;
    situation.hhmm = currenttimehhmm();
    situation.day = currentdate.todayday;
    situation.month = currentdate.todaymonth;
    const std::int16_t today = finddayrecord(currentdate.todayday, currentdate.todaymonth);
    situation.weekday = today != nodayrecord
                            ? daytable[today].weekday
                            : weekdayofdate(currentdate.todayday, currentdate.todaymonth, currentdate.todayyear);
    situation.urgentcount = counturgentreminders();
    if (const specialday *special = findspecialday(situation.day, situation.month))
        situation.special = *special;
    const specialeventcountdown countdown = nextspecialeventcountdown(situation.day, situation.month);
    situation.countdowndays = countdown.days;
    situation.countdowntext = countdown.text;
    situation.generalreminders = todaysgeneralreminders(situation.day, situation.month);
    return situation;
}

// The program leaves the lock the setup put it in, unless the profile was
// locked before: a password keeps guarding it, and without one the lock ends.
void leavesetuplock()
{
    const bool staylocked = lockedbeforesetup && profilehaspassword();
    lockedbeforesetup = 0;
    if (staylocked)
        scheduleunlockwindow();
    else
        leavelockedstate();
}

void newyearanswered(newyearpurgeresult result)
{
    leavesetuplock();
    if (result != newyearpurgeresult::failed) {
        newyearpending = 0;
        lastprocessedtime.day = currentdate.todayday;
        lastprocessedtime.month = currentdate.todaymonth;
        lastprocessedtime.year = currentdate.todayyear;
        handledday = {std::int16_t(currentdate.todayyear), std::int16_t(currentdate.todaymonth),
                      std::int16_t(currentdate.todayday), 0};
    }
    if (result == newyearpurgeresult::purged) {
        downloadreminderpending = 1;
        for (const char *list : organiserlists)
            refreshlist(list);
        showstartupview(1);
    }
    forgetpopupentry();
    refreshmainwindow();
    // The generation and the dispatch of the new year's first minute.
    timeupdatepending = 1;
    scheduledeferredaction(deferredaction::duereminders, 100);
}

} // namespace

void acknowledgenewday(bool showlog)
{
    // Within the year of the profile's data: a day greeted on a clock put
    // back over the year end does not take the profile into the old year.
    lastcheckstamp = stampwithinyear({std::int16_t(currentdate.todayyear), std::int16_t(currentdate.todaymonth),
                                      std::int16_t(currentdate.todayday), 0},
                                     lastcheckstamp.year);
    newdaygreetingpending = 0;
    // Storage away: said and logged by the check; the day stays acknowledged.
    if (profilestorageready(savepath::newdaygreeting)) {
        // A failed write is told too.
        if (!saveprofilepreferences(activeprofilefile))
            reportsavefailure(savepath::newdaygreeting);
        // The OK acknowledged today's general reminders: they stay answered.
        keepanswers();
    }
    showprogramwindow();
    if (programlocked) {
        if (profilehaspassword())
            scheduleunlockwindow();
        else
            programlocked = 0;
    }
    if (showlog) {
        // The log waits for an edit under way, as a pop-up's Show does.
        if (!editinprogress()) {
            if (const std::int16_t list = findlistbox("reminderlogs"); list >= 0) {
                listboxes[list].toprow = 0;
                listboxes[list].rememberedrow = 0;
            }
            hidemainviewelements(currentview);
            currentview = view::reminderlog;
            returnview = view::reminderlog;
            showmainview(view::reminderlog);
            refreshlist("reminderlogs");
        }
        deferredactions[deferredaction::waitingblink].active = quietmode ? 1 : 0;
        wakeuptimer(programtimer::generalpurpose);
        reminderwaitingwhilelocked = 0;
        reminderblinkphase = 0;
    }
    refreshmainwindow();
    timeupdatepending = 1;
}

void opennewdaygreeting()
{
    // Locked since it was scheduled: it waits, still pending, for the unlock.
    if (programlocked)
        return;
    closesmallwindows();
    refreshmainwindow();
    buildnewdaygreetingwindow(greetingsituation());
    centreformonscreen(form::newdaygreeting);
    drawnewdaygreetingwindow();
    newdaygreetingopening = 1;
    showformmodallater(form::newdaygreeting, [] {
        newdaygreetingopening = 0;
        mainwindowback();
    });
}

void followclockingreeting()
{
    if (formvisible(form::newdaygreeting))
        refreshnewdaygreetingwindow(greetingsituation());
}

void opennewyearsetup()
{
    resetnewyearsetupchoices();
    lockedbeforesetup = programlocked;
    // Locked as any lock locks: the main window shrinks to its top bar.
    enterlockedstate();
    closesmallwindows();
    if (formvisible(form::newdaygreeting))
        hideform(form::newdaygreeting);
    refreshmainwindow();
    centreformonscreen(form::newyearsetup);
    drawnewyearsetupwindow();
    newyearsetupopening = 1;
    showformmodallater(form::newyearsetup, [] {
        newyearsetupopening = 0;
        mainwindowback();
    });
}

void registernewdaywindows()
{
    newdaygreetinghost.acknowledged = acknowledgenewday;
    newdaygreetinghost.pointermoved = [] {
        inactivityseconds = 0;
        autosaveseconds = 0;
    };
    newdaygreetinghost.playgreetingsound = [] { playremindersound(nopopupentry); };
    newyearsetuphost.answered = newyearanswered;
    newyearsetuphost.loadinstalledeventpacks = [] {
        rebuildgeneratedreminders(profileoptions.showcontactbirthdays != 0);
    };
    newyearsetuphost.pointermoved = newdaygreetinghost.pointermoved;
    newyearsetuphost.playsetupsound = newdaygreetinghost.playgreetingsound;
}

void resetnewdaywindowsstate()
{
    newdaywindowskept = newdaywindowsstate{};
}
