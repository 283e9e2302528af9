// What the calculator asks of the program that hosts it; the shell fills it
// in at start-up (registerprogramhooks). Each starts as doing nothing.
#pragma once

#include <cstdint>

struct calculatorhostset {
    void (*refreshmainwindow)() = [] {};      // puts the main window's picture on screen
    void (*bringmainwindowtofront)() = [] {}; // raises the main window above the others
    void (*showprogramwindow)() = [] {};      // shows the main window, out of the tray if need be
    void (*pointermoved)(std::int16_t x, std::int16_t y) = [](std::int16_t, std::int16_t) {}; // the idle clocks restart
};

extern calculatorhostset calculatorhost;
