#include "shell/deferredactions.h"

#include "profiles/profilelock.h"

#include "organiser/reminderdispatch.h"
#include "platform/forms.h"
#include "platform/popupprocess.h"
#include "platform/soundplayer.h"
#include "platform/startuptimeline.h"
#include "platform/timers.h"
#include "platform/workingmemory.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "shell/mainwindow.h"
#include "shell/newdaywindows.h"
#include "shell/reminderpopups.h"
#include "shell/skinload.h"
#include "shell/timeprocessing.h"
#include "shell/tray.h"
#include "shell/views.h"
#include "shell/waysout.h"
#include "skin/deferredactionids.h"
#include "skin/drawlistrows.h"
#include "skin/formids.h"
#include "skin/listboxes.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/viewids.h"

#include <algorithm>
#include <limits>
#include <string_view>

deferredactionsstate deferredactionskept;
deferredactiontimer (&deferredactions)[deferredactioncount] = deferredactionskept.deferredactions;
std::uint16_t &flashrow = deferredactionskept.flashrow;
std::int16_t &flashcount = deferredactionskept.flashcount;
std::uint8_t &copyhintphase = deferredactionskept.copyhintphase;
std::uint8_t &reminderwaitingwhilelocked = deferredactionskept.reminderwaitingwhilelocked;
std::uint8_t &reminderwaitinginquietmode = deferredactionskept.reminderwaitinginquietmode;
std::uint8_t &reminderblinkphase = deferredactionskept.reminderblinkphase;
std::uint8_t &quietmodeblinkphase = deferredactionskept.quietmodeblinkphase;
std::uint8_t &quietmode = deferredactionskept.quietmode;
std::uint8_t &quietmodecopy = deferredactionskept.quietmodecopy;

void resetdeferredactionsstate()
{
    deferredactionskept = deferredactionsstate{};
}

namespace
{

constexpr int rowflashruns = 6;
constexpr int popupprogramsettlems = 2000;
constexpr int copyhintbottomgap = 25; // pixels from the bottom of the main window

void terminateprogram()
{
    releaseskinresources();
    quitapplication(0);
}

// Start-up completion: the stay-on-top choice. A reminder's sound and pop-up
// held back during the start come. The splash's window and pictures go, now
// that the main window is up, rather than hold up its show (the welcome window
// keeps its pictures till it closes). The tray icon comes. What the start
// read and let go (the tray's pictures' reading too) is handed back, and once
// the start has settled the pop-up program is started hidden for the first
// reminder, so that it does not compete with the first window for the
// processor (a reminder due sooner starts it itself).
void completestartup()
{
    setformstayontop(form::mainwindow, profileoptions.keeporvaneontop != 0);
    holdsoundplayerlaunch(false);
    holdpopupprogramlaunch(false);
    releaseaboutpictures();
    addprogramtosystemtray();
    markstartup("start completed");
    releaseunusedmemory();
    markstartup("memory handed back");
    writestartuptimeline();
    runlater(preparereminderpopupprogram, popupprogramsettlems);
}

void reloadkeepingquietmode()
{
    quietmodecopy = quietmode;
    reloadskinandprofile();
    // The reload disarmed every action and built the File menu afresh: quiet
    // mode's blinking and captions come back with it.
    quietmode = quietmodecopy;
    followquietmode();
}

// The hint at the foot of the daily list while a copy time is being picked,
// drawn on every other run so that it blinks.
void blinkcopytimehint()
{
    refreshmainwindow();
    if (copyhintphase != 1) {
        copyhintphase = 1;
        return;
    }
    copyhintphase = 0;
    if (paintingsuspended)
        return;
    canvas &picture = programformimage;
    picture.font.colour = skinsettings[skinline::textcolour].colour;
    picture.font.height = skinsettings[skinline::commonfontheight].number;
    picture.font.style = 0;
    const std::int16_t list = findlistbox("dailyreminders");
    const int right = (list >= 0 ? listboxes[list].width : 0) + skinsettings[skinline::listleft].number;
    const int y = picture.height() - copyhintbottomgap;
    for (const auto &[picking, text] : {std::pair{copytimepick.start, std::string_view("Select Copy Start Time...")},
                                        std::pair{copytimepick.finish, std::string_view("Select Copy Finish Time...")}})
        if (picking == 1)
            picture.textout(right - picture.textwidth(text), y, text);
    repaintform(form::mainwindow);
}

void blinkwaitingmarks()
{
    if (reminderwaitingwhilelocked || reminderwaitinginquietmode)
        reminderblinkphase = reminderblinkphase ? 0 : 1;
    if (quietmode)
        quietmodeblinkphase = quietmodeblinkphase ? 0 : 1;
    refreshmainwindow();
}

// The list the current view shows rows of for a flash; nullptr in views without one.
const char *flashlistname()
{
    switch (currentview) {
    case view::daily:
        return "dailyreminders";
    case view::general:
        return "generalreminders";
    case view::todos:
        return "todos";
    case view::contacts:
        return contactsubview == view::personalcontacts ? "personalcontacts" : "businesscontacts";
    default:
        return nullptr;
    }
}

// Shows the located row selected, unselected, three times over, ending unselected.
void flashlocatedrow()
{
    if (flashcount >= rowflashruns) {
        deferredactions[deferredaction::rowflash].active = 0;
        flashcount = 0;
        return;
    }
    if (const char *name = flashlistname()) {
        const std::int16_t list = findlistbox(name);
        if (list >= 0) {
            listboxes[list].selected = flashcount % 2 == 0 ? flashrow : std::uint16_t(noid);
            drawlistrows(list);
            repaintform(form::mainwindow);
        }
    }
    ++flashcount;
}

// The start is complete but for its held save, still on its way to the disk.
bool startwaitsforsave()
{
    return deferredactions[deferredaction::completestartup].active && heldpreferenceswriting();
}

// The blinking and flashing actions stay armed until their feature cancels them.
bool repeatingaction(deferredaction::id id)
{
    return id == deferredaction::copytimehint || id == deferredaction::waitingblink || id == deferredaction::rowflash;
}

void runaction(int id)
{
    switch (id) {
    case deferredaction::quitsavingpreferences:
        quitsavingpreferences();
        break;
    case deferredaction::quitsavingprofile:
        quitsavingprofile();
        break;
    case deferredaction::completestartup:
        // What the start's first minute found shows only once the start's
        // save of the preferences is on disk (the rules that no reminder
        // shows twice or is lost rest on it): till then the completion is
        // looked at again each tick, and every other action waits for it.
        if (heldpreferenceswriting()) {
            deferredactions[deferredaction::completestartup].active = 1;
            break;
        }
        if (heldpreferencesfailed())
            reportsavefailure(savepath::profileload);
        completestartup();
        break;
    case deferredaction::terminate:
        terminateprogram();
        break;
    case deferredaction::folderdoubleclick:
        folderclickcount = 0;
        break;
    case deferredaction::copytimehint:
        blinkcopytimehint();
        break;
    case deferredaction::reload:
        reloadkeepingquietmode();
        break;
    case deferredaction::newdaygreeting:
        opennewdaygreeting();
        break;
    case deferredaction::newyearsetup:
        opennewyearsetup();
        break;
    case deferredaction::waitingblink:
        blinkwaitingmarks();
        break;
    case deferredaction::rowflash:
        flashlocatedrow();
        break;
    case deferredaction::duereminders:
        dispatchduereminders();
        break;
    case deferredaction::reminderpopup:
        startduereminderpopup();
        break;
    case deferredaction::unlockwindow:
        deferredactions[deferredaction::unlockwindow].active = 0;
        openunlockwindow();
        break;
    default:
        break;
    }
}

} // namespace

void scheduledeferredaction(deferredaction::id id, std::uint16_t period)
{
    if (id >= deferredactioncount)
        return;
    deferredactiontimer &action = deferredactions[id];
    action.active = 1;
    action.skipfirsttick = 1;
    action.period = period;
    action.elapsed = 0;
    wakeuptimer(programtimer::generalpurpose);
}

void showcopytimehint(bool shown)
{
    if (!shown) {
        deferredactions[deferredaction::copytimehint].active = 0;
        return;
    }
    copyhintphase = 1;
    scheduledeferredaction(deferredaction::copytimehint, 500);
}

bool deferredactionarmed()
{
    for (const deferredactiontimer &action : deferredactions)
        if (action.active)
            return true;
    return false;
}

void disarmalldeferredactions()
{
    for (deferredactiontimer &action : deferredactions)
        action.active = 0;
}

void generalpurposetimerTimer()
{
    rundeferredactions();
}

void rundeferredactions()
{
    for (int id = 0; id < deferredactioncount; ++id) {
        deferredactiontimer &action = deferredactions[id];
        if (!action.active ||
            (deferredaction::id(std::uint16_t(id)) != deferredaction::completestartup && startwaitsforsave()))
            continue;
        if (action.skipfirsttick) {
            action.skipfirsttick = 0;
            continue;
        }
        // A period between two ticks is due at the tick after it; the count
        // stops at its top rather than wrapping past a long period.
        action.elapsed = std::uint16_t(std::min(action.elapsed + 100, int(std::numeric_limits<std::uint16_t>::max())));
        if (action.elapsed < action.period)
            continue;
        action.elapsed = 0;
        // One-shot actions disarm before they run, so a nested tick cannot run them twice.
        if (!repeatingaction(deferredaction::id(std::uint16_t(id))))
            action.active = 0;
        runaction(id);
    }
}

void schedulereminderpopup()
{
    scheduledeferredaction(deferredaction::reminderpopup, 100);
    // The pop-up need not wait for the next tick: it starts as soon as the
    // processing that armed it is over. Disarmed by then, it does not start;
    // still armed, the tick starts it as ever.
    runlater([] {
        deferredactiontimer &action = deferredactions[deferredaction::reminderpopup];
        // A pop-up of the start comes with the start's completion, in the
        // tick that completes it: its picture and its program would hold up
        // the first window, and it must not show before the start's save.
        if (!action.active || deferredactions[deferredaction::completestartup].active)
            return;
        action.active = 0;
        runaction(deferredaction::reminderpopup);
    });
}

void scheduleunlockwindow()
{
    scheduledeferredaction(deferredaction::unlockwindow, 100);
}

void schedulenewdaygreeting()
{
    scheduledeferredaction(deferredaction::newdaygreeting, 100);
}

void schedulenewyearsetup()
{
    scheduledeferredaction(deferredaction::newyearsetup, 100);
}

void showformmodallater(form::id form, std::function<void()> afterclose)
{
    runlater([form, afterclose = std::move(afterclose)] {
        showformmodal(form);
        if (afterclose)
            afterclose();
    });
}
