// The deferred actions by name: the index of each in the deferredactions table.
// Ids 0 and 15 are armed by nothing.
#pragma once

namespace deferredaction
{
constexpr int quitsavingpreferences = 1;
constexpr int quitsavingprofile = 2;
constexpr int completestartup = 3;
constexpr int terminate = 4;
constexpr int unlockwindow = 5;
constexpr int folderdoubleclick = 6; // the end of a to-do folder row's double-click window
constexpr int copytimehint = 7;      // blinks while a copy time is being picked
constexpr int duereminders = 8;
constexpr int reload = 9; // the skin and the profile
constexpr int newyearsetup = 10;
constexpr int newdaygreeting = 11;
constexpr int reminderpopup = 12;
constexpr int waitingblink = 13; // the waiting-reminder and quiet-mode marks
constexpr int rowflash = 14;     // a located list row
} // namespace deferredaction
