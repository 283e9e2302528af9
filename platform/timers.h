// The organiser's three timers: the one-second time updater, the one-second
// countdown and the 100 ms general-purpose timer. Without a running Qt
// application (unit tests) only the enabled state is kept, and tests tick by hand.
//
// An enabled timer need not wake the program when it has nothing to do: one
// given a test of whether it has work runs on its clock only while the test
// says so. It stops itself after a tick that leaves no work, and
// `wakeuptimer` starts it again when work comes; it stays enabled throughout.
#pragma once

#include <functional>

enum class programtimer { timeupdater = 0, countdown = 1, generalpurpose = 2 };

void settimerhandler(programtimer timer, std::function<void()> handler);
void enabletimer(programtimer timer, bool enabled);
bool timerenabled(programtimer timer);

// The timer's test of whether it has work; empty: it always has.
void settimerwork(programtimer timer, std::function<bool()> haswork);
// Work came for the timer: an enabled timer that stopped for want of work
// starts again; one running keeps its count.
void wakeuptimer(programtimer timer);
// Whether the timer is counting now (enabled, and with work if it has a test).
bool timerrunning(programtimer timer);

// Runs the timer's handler once, as a tick would (tests and scenario stepping).
void ticktimer(programtimer timer);
