// The program's side of the profiles: what the lock, the preference windows
// and the profile switches ask of the windows around them. The shell fills it.
#pragma once

#include <string_view>

// What the lock, the preference windows and the profile switches need of
// the program; the shell fills it.
struct profileshostset {
    void (*refreshmainwindow)() = [] {};
    void (*scheduleunlockwindow)() = [] {}; // the unlock window, 100 ms later
    void (*cancelunlockwindow)() = [] {};   // disarms it again
    void (*closepopupforlock)() = [] {};    // a showing reminder goes back to wait for the unlock
    void (*closecalculator)() = [] {};
    void (*stopwaitingmarks)() = [] {};          // the held-back reminder's blinking ends
    void (*settimeupdatepending)() = [] {};      // the next tick runs the minute processing
    void (*closewindowsforlock)() = [] {};       // the modal windows the idle lock sweeps away
    void (*closeselectors)() = [] {};            // the file and event selectors, closed for a drive's offer
    void (*showmainwindow)() = [] {};            // shown and brought to the front
    void (*scheduleduereminders)() = [] {};      // one due-reminder dispatch, 100 ms later
    void (*showunlockmodal)() = [] {};           // form 5 modally; then the main window shown, unlockwindowended
    void (*resetidle)() = [] {};                 // a key or a pointer move: the idle count starts again
    void (*applywindowstyle)() = [] {};          // stay on top by the option, the tray icon again
    void (*rebuildautomaticreminders)() = [] {}; // the general reminders of the event packs and birthdays
    void (*reloadprofile)() = [] {};             // the reload of skin and profile, half a second later
    void (*refreshlist)(std::string_view name) = [](std::string_view) {}; // rebuilds a list from its table
    // The day handled still waits for its greeting's OK, or its New Year
    // setup's (kept with the day in the reminders' state).
    bool (*greetingpending)() = [] { return false; };
    bool (*newyearpending)() = [] { return false; };
};
extern profileshostset profileshost;
