// Drawing a mywindow inside its window's picture: frame, bold title, icon,
// item rows with the hover bar, the texts of its fields, then its text items,
// skin elements, text areas and list boxes.
#pragma once

#include "skin/mywindowids.h"

#include <cstdint>

// Paints mywindow id whether it is open or not (the callers choose which);
// does not put the picture on screen.
void drawmywindow(mywindowid::id id);

// Draws the rows of a list box. The list drawing installs it; until then the
// lists inside mywindows show only what the mywindow's frame holds of them.
extern void (*mywindowlistpainter)(std::int16_t list);
