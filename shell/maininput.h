// The main window's input handlers as the platform calls them, and the end of
// the desktop session wired to the program's way out.
#pragma once

#include "platform/forms.h"

// Press, move, release, keys and the window manager's close for form 0.
formhandlers mainformhandlers();
// Log-off, shutdown, SIGTERM, SIGHUP and SIGINT save and end the program.
void installsessionend();
