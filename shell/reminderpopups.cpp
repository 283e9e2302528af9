#include "shell/reminderpopups.h"

#include "bills/billengine.h"
#include "bills/billwindows.h"
#include "bills/moneymath.h"
#include "organiser/countdown.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderpopupcommands.h"
#include "organiser/reminderpopuppicture.h"
#include "platform/bmpfile.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/popupprocess.h"
#include "platform/system.h"
#include "platform/workingmemory.h"
#include "profiles/editions.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "shell/deferredactions.h"
#include "shell/mainwindow.h"
#include "shell/newdaywindows.h"
#include "shell/rowactions.h"
#include "shell/splash.h"
#include "shell/timeprocessing.h"
#include "shell/tray.h"
#include "shell/views.h"
#include "skin/deferredactionids.h"
#include "skin/errorlog.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textentry.h"

#include <string>
#include <utility>

namespace
{

enum class popuppress : std::uint8_t { none, show, pay };

struct reminderpopupsstate {
    std::uint8_t lockseen = 0;    // the lock as the last second saw it
    std::string lastpopupfailure; // the failure logged last since a pop-up last showed
    // The picture of the pop-up starting, as a bitmap file's bytes, until its
    // program is ready for it.
    std::string picture;
    // A press on Show or Paid waiting for the edit in its way to close, and
    // what it named: the entry shown, the bill to pay.
    popuppress waiting = popuppress::none;
    reminderpopup entry;
    std::uint16_t entryhint = nopopupentry;
    billidentity bill;
    std::int16_t billhint = -1;
};
reminderpopupsstate reminderpopupskept;

dispatchsituation currentsituation()
{
    dispatchsituation now;
    now.year = currentdate.todayyear;
    now.month = currentdate.todaymonth;
    now.day = currentdate.todayday;
    now.hhmm = currenttimehhmm();
    now.quietmode = quietmode != 0;
    now.locked = programlocked != 0;
    now.showremindersiflocked = profileoptions.showremindersiflocked != 0;
    now.repeatremindersound = profileoptions.repeatremindersound != 0;
    now.remindersounddelay = profileoptions.remindersounddelay;
    now.switchtogeneralview = profileoptions.switchtogeneralview != 0;
    now.greetingpending = newdaygreetingpending != 0;
    now.newyearpending = newyearpending != 0;
    // The first run's welcome window is no modal window: what falls due
    // while it stays open pops up, as on any other start.
    const bool welcome = welcomewindowopen();
    now.firstrunpending = firstrunpending != 0 && !welcome;
    now.soundrepeatseconds = soundrepeatseconds;
    now.billpaymentopen = openmywindow == mywindowid::transactioneditor;
    now.greetingwaiting = formvisible(form::newdaygreeting) || newdaygreetingopening ||
                          deferredactions[deferredaction::newdaygreeting].active;
    now.newyearwaiting =
        formvisible(form::newyearsetup) || newyearsetupopening || deferredactions[deferredaction::newyearsetup].active;
    now.unlockwaiting = formvisible(form::unlock) || deferredactions[deferredaction::unlockwindow].active;
    now.splashvisible = formvisible(form::splash) && !welcome;
    return now;
}

// The sound preference that suits the entry; nullptr for none.
const std::string *remindersoundfor(std::uint16_t index)
{
    const options &o = profileoptions;
    if (index >= reminderlogcount)
        return &o.normalsound;
    const reminderpopup &entry = reminderlog[index];
    if (entry.state == reminderurgent && o.playurgentsound)
        return &o.urgentsound;
    if (entry.advancewarning && o.playhighprioritysound)
        return &o.highprioritysound;
    if (entry.kind >= firstrandomkind && o.playrandomsound)
        return &o.randomsound;
    if (entry.kind == timerexpiredkind && o.playtimersound)
        return &o.timersound;
    if (o.playnormalsound)
        return &o.normalsound;
    return nullptr;
}

std::string currentskinname()
{
    return currentskinindex >= 0 && currentskinindex < maxskinnames ? skinnames[currentskinindex] : std::string();
}

void sendsettings(bool close)
{
    const popupsettings settings = reminderpopupsettings(programfolder, datafolder, currentskinname(), close);
    const auto record = encodepopupsettings(settings);
    if (!sendpopupmessage(std::string_view(reinterpret_cast<const char *>(record.data()), record.size())))
        writeerrorlog("Popup window not found");
}

// The picture goes down the pop-up's connection just before the settings
// that show it, never through a file: a disk without room holds no pop-up back.
void sendpictureandsettings()
{
    const std::string picture = std::exchange(reminderpopupskept.picture, std::string());
    if (!picture.empty())
        sendpopupmessage(picture);
    sendsettings(false);
}

// A pop-up that never showed or went away unanswered releases the queue: its
// entry waits in the log as it was and is shown once the program can show it.
// A failure that stays (the program missing) is logged once, not at every
// minute it is tried again.
void popupfailed(const std::string &reason)
{
    if (reason != reminderpopupskept.lastpopupfailure)
        writeerrorlog(reason);
    reminderpopupskept.lastpopupfailure = reason;
    reminderpopupskept.picture = std::string();
    if (popuprunning)
        reminderpopupnotshown();
}

void popupready()
{
    reminderpopupskept.lastpopupfailure.clear();
    sendpictureandsettings();
}

void popupcommand(const std::string &word)
{
    reminderpopupcommand(word);
    if (!popuprunning)
        releasepopupprogram();
}

std::string popupprogrampath()
{
    return joinpath(joinpath(programfolder, "Popup"), "Popup");
}

void showreminderpopupprogram(std::uint16_t entry)
{
    drawreminderpopup(reminderlog[entry], currentdate.todayday, currentdate.todaymonth, currentdate.todayyear);
    reminderpopupskept.picture = encodebmp(skinbitmaps.reminderpopuppicture);
    if (reminderpopupskept.picture.empty()) {
        popupfailed("Popup picture could not be made");
        return;
    }
    releasereminderpopuppicture();
    // The picture and its copy were half a megabyte, made for this pop-up
    // alone: they go back rather than stay resident till the next.
    releaseunusedmemory();
    startpopupprogram(popupprogrampath());
}

// Show and Paid lead to their item whatever the lock: a locked profile then
// asks for its password (without one it is unlocked at once), and the user
// lands where the button led.
void showentrynow(const reminderpopup &entry, std::uint16_t index)
{
    jumptologentry(entry, index);
    requestunlock();
}

void paybillnow(std::int16_t bill)
{
    jumptologitem(billreminderkind, bill, 0, 0);
    // The payment the notice's Paid led to is kept at once, as the answer was.
    openquickpayment(std::uint16_t(bill), moneyshorttext, true);
    requestunlock();
    // Still locked, the unlock window to come: nothing typed under the lock
    // reaches the payment's amount; a press on it after the unlock does.
    if (programlocked && editedtextfield != noid) {
        parkeditbox(form::mainwindow);
        editedtextfield = noid;
    }
}

// Show and Paid are the user's own presses: a menu open in the main window
// closes and the press goes on. An editor or a date pick keeps what was
// typed: the press waits for it to close, and the window comes up meanwhile.
bool waitforedit(popuppress press)
{
    if (openmywindow != noid && mywindows[openmywindow].itemcount > 0)
        hidemywindow(openmywindow);
    reminderpopupskept.waiting = editinprogress() ? press : popuppress::none;
    return reminderpopupskept.waiting != popuppress::none;
}

// The main window comes up drawn, whether the press ran or waits.
void comeforward()
{
    refreshmainwindow();
    showprogramwindow();
    bringmainwindowtofront();
}

void showentryinmainwindow(const reminderpopup &entry)
{
    reminderpopupskept.entry = entry;
    reminderpopupskept.entryhint = currentpopupentry;
    if (!waitforedit(popuppress::show))
        showentrynow(entry, findsamelogentry(entry, currentpopupentry));
    comeforward();
}

void paybillinmainwindow(std::int16_t bill)
{
    if (bill >= 0 && bill < billcount) {
        reminderpopupskept.bill = identifybill(billtable[bill]);
        reminderpopupskept.billhint = bill;
        if (!waitforedit(popuppress::pay))
            paybillnow(bill);
    }
    comeforward();
}

int snoozeminutesfor(std::int16_t kind)
{
    switch (kind) {
    case dailyreminderkind:
        return profileoptions.dailysnoozedelay;
    case generalreminderkind:
        return profileoptions.generalsnoozedelay * 1440;
    case billreminderkind:
        return profileoptions.billssnoozedelay * 1440;
    default:
        return 0;
    }
}

} // namespace

void preparereminderpopupprogram()
{
    if (!programfolder.empty())
        preparepopupprogram(popupprogrampath());
}

void closereminderpopupprogram()
{
    if (popupprogramcurrent())
        sendsettings(true);
    releasepopupprogram();
}

void endreminderpopupprogram()
{
    if (popupprogramcurrent())
        sendsettings(true);
    endpopupprogram();
}

void closepopupforlater()
{
    if (!popuprunning)
        return;
    popupstopped();
    closereminderpopupprogram();
    if (currentpopupentry < reminderlogcount) {
        reminderlog[currentpopupentry].snoozestate = reminderclosedbyprogram;
        popupstopflag = 0;
    }
    forgetpopupentry();
}

void closepopupforprofileswitch()
{
    closepopupforlater();
    // A press waiting for an edit named the old profile's reminder or bill.
    reminderpopupskept.waiting = popuppress::none;
    // A pop-up still starting belongs to the profile that goes too.
    deferredactions[deferredaction::reminderpopup].active = 0;
    forgetpopupentry();
}

void closepopupforlock()
{
    closepopupforlater();
    reminderpopupskept.lockseen = 1;
}

void followprofilelock()
{
    if (programlocked && !reminderpopupskept.lockseen)
        closepopupforlater();
    // Unlocked: the dispatch shows what the lock closed at the next second.
    if (reminderpopupskept.lockseen && !programlocked)
        timeupdatepending = 1;
    reminderpopupskept.lockseen = programlocked;
}

void resetreminderpopupsstate()
{
    reminderpopupskept = reminderpopupsstate{};
}

void runwaitingpopuppress()
{
    reminderpopupsstate &kept = reminderpopupskept;
    if (kept.waiting == popuppress::none || editinprogress())
        return;
    const popuppress press = kept.waiting;
    kept.waiting = popuppress::none;
    // What the press named is found again: the edit may have moved it.
    if (press == popuppress::show) {
        const std::uint16_t index = findsamelogentry(kept.entry, kept.entryhint);
        if (index == nopopupentry)
            return;
        showentrynow(reminderlog[index], index);
    } else {
        const std::int16_t bill = findbill(kept.bill, kept.billhint);
        if (bill < 0)
            return;
        paybillnow(bill);
    }
    refreshmainwindow();
}

void playremindersound(std::uint16_t entry)
{
    soundrepeatseconds = 0;
    if (audiounavailable)
        return;
    if (const std::string *name = remindersoundfor(entry))
        playprogramsound(*name);
}

void startduereminderpopup()
{
    deferredactions[deferredaction::waitingblink].active = 0;
    reminderwaitingwhilelocked = 0;
    reminderblinkphase = 0;
    startreminderpopup();
}

void registerreminderdispatchhost()
{
    reminderdispatchhost.situation = currentsituation;
    reminderdispatchhost.blinkinquietmode = [] {
        scheduledeferredaction(deferredaction::waitingblink, 1000);
        reminderwaitinginquietmode = 1;
    };
    reminderdispatchhost.blinkwhilelocked = [] {
        bringmainwindowtofront();
        scheduledeferredaction(deferredaction::waitingblink, 1000);
        reminderwaitingwhilelocked = 1;
    };
    reminderdispatchhost.schedulepopup = schedulereminderpopup;
    reminderdispatchhost.playremindersound = playremindersound;
    reminderdispatchhost.requesttimeupdate = [] { timeupdatepending = 1; };
    reminderdispatchhost.showreminderpopup = showreminderpopupprogram;
    reminderdispatchhost.closepopup = closereminderpopupprogram;
    reminderdispatchhost.answered = [] { keepanswers(); };
    reminderdispatchhost.answeredbillnotice = [] { keepbillanswers(); };
    setpopuplinkhandlers({popupready, popupcommand, popupfailed, retryfailedpopup});

    reminderpopuphost.showentry = showentryinmainwindow;
    reminderpopuphost.restartcountdown = restartcountdown;
    reminderpopuphost.paybill = paybillinmainwindow;
    reminderpopuphost.resetidlecounters = [] {
        inactivityseconds = 0;
        autosaveseconds = 0;
    };
    reminderpopuphost.snoozeminutes = snoozeminutesfor;
}
