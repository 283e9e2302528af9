// Drawing a text area: its frame of thin lines, the heading runs on its top
// line and its area captions. The parts placed in its cells are drawn by
// their own painters.
#pragma once

#include <cstdint>

// Draws area on the main window (free-standing or inside a mywindow), the
// reminder pop-up picture, or the new-day greeting, unlock, new-year setup
// and event selector windows; any other form draws nothing.
void drawtextarea(std::int16_t area);
