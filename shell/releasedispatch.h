// The release half of every click on the main window: ends the pushed look,
// closes a mywindow by its close button, carries out the action of the
// element the press remembered, wherever the pointer now is, and repaints.
#pragma once

#include "platform/forms.h"
#include "skin/elementactions.h"

#include <cstdint>
#include <string_view>

void programformimageMouseUp(mousebutton button, std::int16_t x, std::int16_t y);
// Carries out the release of a button as a click on it would, for a key that
// stands for the button (Esc for a box's way out), and repaints.
void releasebuttonbykey(std::string_view name);

// Fills the release table (skin/elementactions.h): the window buttons, the
// converter's entries, then the rest; "exitprogram" last.
void registerreleaseactions();
// The name of entry k of the release table, in the order the entries are
// tried; nullptr outside it.
const char *releaseactionname(int entry);
