// Painting the heading of the current view on the main window: the band and
// title, the column captions, the scroll column's frame, and what the view's
// feature paints into it (its own title, its own lines and the icon in front
// of each visible row, skin/viewheadingparts.h); in the monthly view the
// weekday captions and the placing and numbering of the day cells.
#pragma once

#include <cstdint>
#include <string>

// Called by the body painter on every full repaint, after the background and
// before the parts and lists. Nothing while painting is suspended.
void drawviewheading();

// The monthly view's day cells: the column (0 Monday - 6 Sunday) and row of
// day d of a month whose first day falls on weekday first.
struct calendarcell {
    int column = 0;
    int row = 0;
};
calendarcell calendarcellofday(int firstweekday, int day);
