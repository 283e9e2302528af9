#include "shell/deferredactions.h"

#include "platform/forms.h"
#include "profiles/profileprefs.h"
#include "skin/skinloader.h"

deferredaction deferredactions[deferredactioncount];

namespace
{

void terminateprogram()
{
    releaseskinresources();
    quitapplication(0);
}

// Start-up completion: the stay-on-top choice (the tray icon joins it with the tray).
void completestartup()
{
    setformstayontop(0, profileoptions.keeporvaneontop != 0);
}

// The blinking and flashing actions stay armed until their feature cancels them.
bool repeatingaction(int id)
{
    return id == 7 || id == 13 || id == 14;
}

void runaction(int id)
{
    switch (id) {
    case 3:
        completestartup();
        break;
    case 4:
        terminateprogram();
        break;
    case 9:
        reloadskinandprofile();
        break;
    default:
        // The remaining actions arrive with the features that arm them.
        break;
    }
}

} // namespace

void scheduledeferredaction(std::int16_t id, std::uint16_t period)
{
    if (id < 0 || id >= deferredactioncount)
        return;
    deferredaction &action = deferredactions[id];
    action.active = 1;
    action.skipfirsttick = 1;
    action.period = period;
    action.elapsed = 0;
}

void disarmalldeferredactions()
{
    for (deferredaction &action : deferredactions)
        action.active = 0;
}

void generalpurposetimerTimer()
{
    rundeferredactions();
}

void rundeferredactions()
{
    for (int id = 0; id < deferredactioncount; ++id) {
        deferredaction &action = deferredactions[id];
        if (!action.active)
            continue;
        if (action.skipfirsttick) {
            action.skipfirsttick = 0;
            continue;
        }
        action.elapsed = std::uint16_t(action.elapsed + 100);
        if (action.elapsed != action.period)
            continue;
        action.elapsed = 0;
        // One-shot actions disarm before they run, so a nested tick cannot run them twice.
        if (!repeatingaction(id))
            action.active = 0;
        runaction(id);
    }
}

void schedulereminderpopup()
{
    scheduledeferredaction(12, 100);
}

void scheduleunlockwindow()
{
    scheduledeferredaction(5, 100);
}

void schedulenewdaygreeting()
{
    scheduledeferredaction(11, 100);
}

void schedulenewyearsetup()
{
    scheduledeferredaction(10, 100);
}
