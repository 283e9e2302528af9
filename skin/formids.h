// The program's windows by name: the form id every part records as its host
// and every window call takes.
#pragma once

namespace form
{
constexpr int mainwindow = 0;
constexpr int calculator = 1;
constexpr int reminderpopup = 2; // the pop-up picture, drawn for the pop-up program; never a window
constexpr int newdaygreeting = 3;
constexpr int fileselector = 4;
constexpr int unlock = 5;
constexpr int newyearsetup = 6;
constexpr int splash = 7; // the splash and about window
constexpr int eventselector = 8;
} // namespace form
