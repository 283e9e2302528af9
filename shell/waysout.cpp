#include "shell/waysout.h"

#include "organiser/reminderlog.h"
#include "platform/forms.h"
#include "platform/sessionend.h"
#include "platform/timers.h"
#include "profiles/profiledata.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "shell/deferredactions.h"
#include "shell/mainwindow.h"
#include "shell/reminderpopups.h"
#include "shell/timeprocessing.h"
#include "skin/deferredactionids.h"
#include "skin/errorlog.h"
#include "skin/messageboxes.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"

#include <utility>

namespace
{

// What the ways out keep, given up whole by resetwaysoutstate.
struct waysoutstate {
    std::uint8_t programended = 0;
    // Whether the countdown ran when the leaving stopped it, so that a save that
    // failed can let it go on.
    bool countdownwasrunning = false;
    // Whether Yes to saving ended the temporary profile, so that a save that
    // failed leaves it as it was.
    bool wastemporaryprofile = false;
    // The load of the profile: read whole, its first minute processed since,
    // and in the user's hands (see profileinhand).
    bool profileloaded = false;
    bool firstminuteprocessed = false;
    bool inhand = false;
};
waysoutstate waysoutkept;

bool &countdownwasrunning = waysoutkept.countdownwasrunning;
bool &wastemporaryprofile = waysoutkept.wastemporaryprofile;

} // namespace

std::uint8_t &programended = waysoutkept.programended;

void resetwaysoutstate()
{
    waysoutkept = waysoutstate{};
}

namespace
{

void endprogram()
{
    programended = 1;
    quitapplication(0);
}

int snoozingcount()
{
    int count = 0;
    for (const reminderpopup &entry : reminderlog)
        if (entry.snoozestate == remindersnoozing)
            ++count;
    return count;
}

// A save of Yes failed: the program stays, as it was before the answer.
void resumeafterfailedsave()
{
    setbusycursor(false);
    if (std::exchange(wastemporaryprofile, false))
        tempprofileactive = 1;
    enabletimer(programtimer::timeupdater, true);
    if (countdownwasrunning)
        enabletimer(programtimer::countdown, true);
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    previousmywindow = noid;
    showgeneralmessage("Save Failed", "The profile could not be saved; Orvane keeps running", 1);
    refreshmainwindow();
}

} // namespace

std::string snoozingquestion(int count)
{
    if (count == 1)
        return "There is 1 reminder snoozing. Show it?";
    return "There are " + std::to_string(count) + " reminders snoozing. Show them?";
}

void exitdecision()
{
    // A locked profile is opened first: with a password the question waits
    // for the unlock window, and is not asked after its Cancel.
    if (!unlockbeforecommand(exitdecision))
        return;
    const int count = snoozingcount();
    if (count == 0) {
        showpromptmessage("Save", "Save active profile before exiting?", prompt::saveprofile);
        return;
    }
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    showpromptmessage("WARNING", snoozingquestion(count), prompt::snoozing);
}

void stopforleaving()
{
    deferredactions[deferredaction::newdaygreeting].active = 0;
    deferredactions[deferredaction::newyearsetup].active = 0;
    countdownwasrunning = timerenabled(programtimer::countdown);
    enabletimer(programtimer::timeupdater, false);
    enabletimer(programtimer::countdown, false);
    deferredactions[deferredaction::reminderpopup].active = 0;
}

void savetemporaryprofileonexit()
{
    wastemporaryprofile = tempprofileactive != 0;
    tempprofileactive = 0;
}

void quitsavingpreferences()
{
    // The temporary profile's preferences are never written.
    if (profilestorageready(savepath::exitpreferences) && !tempprofileactive)
        saveprofilepreferences(activeprofilefile);
    // What the reminders did is kept even when the profile is not: what was
    // answered stays answered, and what waits in the log for an answer shows
    // again at the next start (entries of unsaved reminders find no reminder
    // then and leave it). Bills edited and not saved stay unsaved: the log
    // on disk, which names the bills by their place, stays beside them.
    keepchangedreminderstate();
    releaseskinresources();
    popupstopped();
    endreminderpopupprogram();
    endprogram();
}

void quitsavingprofile()
{
    // Storage is checked when the save happens, not by the earlier answer.
    bool saved = profilestorageready(savepath::exitsave);
    if (saved) {
        applyprofilenamingrule();
        saved = saveactiveprofilefiles();
    }
    if (!saved) {
        logrefusedway();
        writeerrorlog("Unable to save profile on program exit");
        resumeafterfailedsave();
        return;
    }
    releaseskinresources();
    setbusycursor(false);
    popupstopped();
    endreminderpopupprogram();
    endprogram();
}

void profileloadbegins()
{
    waysoutkept.profileloaded = false;
    waysoutkept.firstminuteprocessed = false;
    waysoutkept.inhand = false;
    // Until its first minute nothing of the profile would be saved: a signal
    // ends the program at once, however long the load or a box of it takes.
    setsessionendwait(sessionendwait::save, false);
}

void profileloadended()
{
    waysoutkept.profileloaded = true;
}

void profileminuteprocessed()
{
    waysoutkept.firstminuteprocessed = waysoutkept.profileloaded;
    // From here an unlock or the year's answer may make it the user's at any
    // moment: a signal is left to the handler, which looks.
    if (waysoutkept.firstminuteprocessed)
        setsessionendwait(sessionendwait::save, true);
    noteprofileinhand();
}

void noteprofileinhand()
{
    // The year's question waits while the profile is locked, and locks it
    // while it is asked.
    if (waysoutkept.firstminuteprocessed && !programlocked && !newyearpending)
        waysoutkept.inhand = true;
}

bool profileinhand()
{
    return waysoutkept.inhand;
}

void endofsession()
{
    // Unlocked since the last look (a tick, a press), it is the user's now.
    noteprofileinhand();
    if (!profileinhand()) {
        endprogram();
        return;
    }
    enabletimer(programtimer::timeupdater, false);
    enabletimer(programtimer::countdown, false);
    enabletimer(programtimer::generalpurpose, false);
    for (int id = 1; id < deferredactioncount; ++id)
        deferredactions[id].active = 0;
    if (profilestorageready(savepath::sessionend)) {
        applyprofilenamingrule();
        saveactiveprofilefiles();
    }
    endprogram();
}
