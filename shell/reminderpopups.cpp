#include "shell/reminderpopups.h"

#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/soundplayer.h"
#include "platform/system.h"
#include "profiles/profileprefs.h"
#include "shell/deferredactions.h"
#include "shell/newdaywindows.h"
#include "shell/timeprocessing.h"
#include "shell/tray.h"
#include "skin/deferredactionids.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"

#include <string>

namespace
{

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
    now.firstrunpending = firstrunpending != 0;
    now.soundrepeatseconds = soundrepeatseconds;
    now.billpaymentopen = openmywindow == mywindowid::transactioneditor;
    now.greetingwaiting = formvisible(form::newdaygreeting) || newdaygreetingopening ||
                          deferredactions[deferredaction::newdaygreeting].active;
    now.newyearwaiting =
        formvisible(form::newyearsetup) || newyearsetupopening || deferredactions[deferredaction::newyearsetup].active;
    now.unlockwaiting = formvisible(form::unlock) || deferredactions[deferredaction::unlockwindow].active;
    now.splashvisible = formvisible(form::splash);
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
    if (entry.kind >= 3000 && o.playrandomsound)
        return &o.randomsound;
    if (entry.kind == timerexpiredkind && o.playtimersound)
        return &o.timersound;
    if (o.playnormalsound)
        return &o.normalsound;
    return nullptr;
}

} // namespace

void playremindersound(std::uint16_t entry)
{
    soundrepeatseconds = 0;
    if (audiounavailable)
        return;
    const std::string *name = remindersoundfor(entry);
    if (!name)
        return;
    if (!isplainfilename(*name) || !opensoundfile(joinpath(joinpath(programfolder, "Sounds"), *name))) {
        audiounavailable = 1;
        return;
    }
    playsoundfile();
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
    // The pop-up window and its close message plug in here (showreminderpopup,
    // closepopup); until then a started pop-up marks its entry shown in the log.
}
