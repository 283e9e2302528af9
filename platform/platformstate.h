// The state our layer over Qt keeps for the program, put back as it is when
// the program starts.
#pragma once

// No quit asked for, every timer stopped, the system clock, file writes and
// audio output working, no sound playing, no system message remembered. What
// the program installed (timer handlers, windows, edit boxes) and the headless
// mode of message boxes stay: they are how the program runs, not what it did.
void resetplatformstate();
