// The program's side of the due-reminder dispatch: what it reads of the
// program each run, the blinking, the reminder sounds, and the start of the
// pop-up when its deferred action runs.
#pragma once

#include <cstdint>

// Fills reminderdispatchhost; called by registerprogramhooks.
void registerreminderdispatchhost();

// Plays the reminder sound that suits the log entry (the plain reminder sound
// for an index past the log) and restarts the sound repeat count. A sound
// that fails to open or play silences reminders until the program ends.
void playremindersound(std::uint16_t entry);

// The pop-up's deferred action: the blinking stops and the current entry shows.
void startduereminderpopup();

// Starts the pop-up program hidden, once the main window is up, so that the
// first pop-up finds it running rather than waiting for a program's start.
void preparereminderpopupprogram();
// Tells a pop-up on screen to close and lets it go (the greeting and the
// new-year setup, the lock); its program stays, hidden, for the next pop-up.
void closereminderpopupprogram();
// The same on the way out, and the pop-up program ends too.
void endreminderpopupprogram();
// Closes the pop-up on screen for later: its entry is shown again by the
// dispatch when nothing holds it back (the lock, quiet mode, the greeting
// or the new-year setup), its sound as if shown afresh.
void closepopupforlater();
// Before another profile replaces the open one: its pop-up, on screen or
// about to start, goes, so that none of its buttons acts on the new profile.
void closepopupforprofileswitch();
// The lock begins: the pop-up on screen gives way to it and comes back
// (through the dispatch) once the profile is unlocked. What falls due under
// the lock pops up meanwhile where the preference lets it.
void closepopupforlock();
// Once a second: a lock this missed closes the pop-up as it began, and an
// unlock has the next second show what the lock closed.
void followprofilelock();
// A press on a pop-up's Show or Paid that waited for an editor or a date pick
// runs once that has closed (OK or Cancel): after every input to the main
// window and every second.
void runwaitingpopuppress();
void resetreminderpopupsstate();
