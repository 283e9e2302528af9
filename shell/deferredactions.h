// Work that runs a little after the handler that decides it: sixteen numbered
// actions advanced by the 100 ms timer, and the state the actions share.
#pragma once

#include "organiser/listrowpresses.h"
#include "skin/deferredactionids.h"
#include "skin/formids.h"

#include <cstdint>
#include <functional>

struct deferredactiontimer {
    std::uint16_t period = 0;  // ms from arming to the run, rounded up to the 100 ms tick
    std::uint16_t elapsed = 0; // ms counted so far
    std::uint8_t active = 0;   // 1 = armed; clearing it cancels
    std::uint8_t skipfirsttick = 0;
};

constexpr int deferredactioncount = 16;

// What the actions share between ticks, given up whole by
// resetdeferredactionsstate.
struct deferredactionsstate {
    deferredactiontimer deferredactions[deferredactioncount];
    // The row flash: the row to flash and the runs so far (six in all).
    std::uint16_t flashrow = 0;
    std::int16_t flashcount = 0;
    // The copy-time hint: shown on every other run while a copy time is being picked.
    std::uint8_t copyhintphase = 0;
    // The copy-time pick and the to-do folder's press count live with the lists
    // (organiser/listrowpresses.h).
    // A due reminder held back, and the blink phases the title bar draws.
    std::uint8_t reminderwaitingwhilelocked = 0;
    std::uint8_t reminderwaitinginquietmode = 0;
    std::uint8_t reminderblinkphase = 0;
    std::uint8_t quietmodeblinkphase = 0;
    std::uint8_t quietmode = 0;     // 1 while due pop-ups are held back and signalled by blinking
    std::uint8_t quietmodecopy = 0; // quiet mode kept across a skin and profile reload
};
extern deferredactionsstate deferredactionskept;
void resetdeferredactionsstate();

// The names the program uses, into deferredactionskept.
extern deferredactiontimer (&deferredactions)[deferredactioncount];
extern std::uint16_t &flashrow;
extern std::int16_t &flashcount;
extern std::uint8_t &copyhintphase;
extern std::uint8_t &reminderwaitingwhilelocked;
extern std::uint8_t &reminderwaitinginquietmode;
extern std::uint8_t &reminderblinkphase;
extern std::uint8_t &quietmodeblinkphase;
extern std::uint8_t &quietmode;
extern std::uint8_t &quietmodecopy;

// Arms an action: it runs on the first tick at least period ms after the next
// one, the (period / 100 + 1)-th from now for a multiple of 100. Arming
// an armed action restarts its wait.
void scheduledeferredaction(deferredaction::id id, std::uint16_t period);
// The copy-time hint at the foot of the daily list while a copy time is
// being picked: shown (drawn on the first run, then blinking) or put away.
void showcopytimehint(bool shown);
void disarmalldeferredactions();
// Whether any action is armed: the 100 ms timer ticks only then. An action
// armed other than by scheduledeferredaction wakes the timer itself
// (wakeuptimer(programtimer::generalpurpose)).
bool deferredactionarmed();

// One tick of the 100 ms timer.
void generalpurposetimerTimer();
void rundeferredactions();

void schedulereminderpopup();
void scheduleunlockwindow();
void schedulenewdaygreeting();
void schedulenewyearsetup();

// Shows a window modally once the handler running now has returned, then
// runs the follow-up. An action that opened the window itself would hold its
// tick open for as long as the window stays; queued, every timer keeps running.
void showformmodallater(form::id form, std::function<void()> afterclose);
