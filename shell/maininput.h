// The main window's input handlers as the platform calls them, and the end of
// the desktop session wired to the program's way out.
#pragma once

#include "platform/forms.h"

// Press, move, release, keys and the window manager's close for form 0.
formhandlers mainformhandlers();
// Between the main window's first paint and the start's first minute the
// user's presses, moves, releases, keys and the window manager's close wait,
// and are taken in their order once let through: a key as though what came
// before it had been taken at once, so typed into the field a press opened.
void holdmaininput();
void releasemaininput();
void resetmaininputstate();
// Log-off, shutdown, SIGTERM, SIGHUP and SIGINT save and end the program.
void installsessionend();
