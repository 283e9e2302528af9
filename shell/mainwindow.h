// The main window: its picture, the state of its input and the full repaint.
#pragma once

#include <cstdint>

constexpr int mainwindowheight = 600;

extern std::int16_t selectedday;    // day record the views show
extern std::uint16_t selectedmonth; // 0-11

// Creates the program's windows, hidden, in their fixed order.
void createprogramwindows();

// Redraws the whole main picture and puts it on screen.
void refreshmainwindow();
