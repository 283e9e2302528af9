// The program's side of the new-day greeting and the new-year setup: their
// deferred actions (11 and 10), which open them modally, and what happens in
// the main window once they are answered.
#pragma once

#include <cstdint>

// 1 from the deferred action until the window has closed again: the window
// is on its way, and the minute processing does not schedule it once more.
extern std::uint8_t &newdaygreetingopening;
extern std::uint8_t &newyearsetupopening;

// Fills the greeting's and the setup's hosts; called by registerprogramhooks.
void registernewdaywindows();

// Deferred action 11: the greeting, built for now, shown modally.
void opennewdaygreeting();
// Once a second: a greeting on screen follows the clock and the log.
void followclockingreeting();
// Deferred action 10: the setup with its default boxes, the program locked
// while it shows.
void opennewyearsetup();

// The new-day greeting's answer: the day acknowledged and saved, the main
// window back, the reminder log opened for Show.
void acknowledgenewday(bool showlog);

void resetnewdaywindowsstate();
