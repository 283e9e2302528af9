// Pointer movement over the main window: the idle counters, the last pointer
// position, the window drag by the title band and the highlighted item of the
// open menu, the list thumb drag and the wheel.
#pragma once

#include <cstdint>

struct pointerpoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
};
extern pointerpoint pointerposition; // last pointer position on the main picture
void resetpointermovestate();

void programformimageMouseMove(std::int16_t x, std::int16_t y);
// The wheel over the main window scrolls the list under the pointer by rows
// (down when positive), as its arrows would.
void programformimageMouseWheel(std::int16_t x, std::int16_t y, int rows);
