// The release half of every click on the main window: ends the pushed look,
// closes a mywindow by its close button, carries out the action of the
// element the press remembered, wherever the pointer now is, and repaints.
#pragma once

#include "platform/forms.h"

#include <cstdint>

void programformimageMouseUp(mousebutton button, std::int16_t x, std::int16_t y);

// The element actions of the release in the order they are tried.
int releaseactioncount();
const char *releaseactionname(int entry);
