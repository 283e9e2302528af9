// The organiser's three timers: the one-second time updater, the one-second
// countdown and the 100 ms general-purpose timer. Without a running Qt
// application (unit tests) only the enabled state is kept, and tests tick by hand.
#pragma once

#include <functional>

enum class programtimer { timeupdater = 0, countdown = 1, generalpurpose = 2 };

void settimerhandler(programtimer timer, std::function<void()> handler);
void enabletimer(programtimer timer, bool enabled);
bool timerenabled(programtimer timer);

// Runs the timer's handler once, as a tick would (tests and scenario stepping).
void ticktimer(programtimer timer);
