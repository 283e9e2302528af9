// The release half of every click on the main window: ends the pushed look,
// closes a mywindow by its close button, carries out the action of the
// element the press remembered, wherever the pointer now is, and repaints.
#pragma once

#include "platform/forms.h"
#include "skin/elementactions.h"

#include <cstdint>

void programformimageMouseUp(mousebutton button, std::int16_t x, std::int16_t y);

// Fills the release table (skin/elementactions.h): the window buttons, the
// converter's entries, then the rest; "exitprogram" last.
void registerreleaseactions();
// The name of entry k of the release table, in the order the entries are
// tried; nullptr outside it.
const char *releaseactionname(int entry);
