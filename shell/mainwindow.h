// The main window: its picture, the state of its input, the full repaint with
// its title bar (date, clock, countdown, profile name, quiet-mode mark) and
// body, and the once-a-second update of the title bar.
#pragma once

#include "organiser/daytable.h" // selectedday
#include "skin/hittest.h"
#include "skin/skinloader.h"

#include "organiser/selection.h"

#include <cstdint>
#include <string>

extern std::uint16_t &selectedmonth; // 0-11
// The month shown and the held repaints back to their start.
void resetmainwindowstate();

// The line at the foot of the main window.
inline constexpr const char *taglinetext = "Orvane - Get organised. Stay organised.";

// Creates the program's windows, hidden, in their fixed order.
void createprogramwindows();

// Redraws the whole main picture in its fixed order (title bar, body with the
// view heading, the view's parts, then every open mywindow with its shadow or
// the dimming of the window) and puts it on screen. Nothing while painting is
// suspended. Never processes pending events.
void refreshmainwindow();
// While the window is put together before anyone can see it, whole repaints are
// put off; the last release does the one repaint that was asked for, if any.
void holdmainrepaints();
void releasemainrepaints();
// The title bar alone, for the once-a-second readouts: the title bar with the
// parts that lie on it, put on screen. Falls back to the full repaint while
// anything that the full repaint draws later reaches onto the title bar (an
// open mywindow or its shadow, the dimming, a window's shadow, the skin preview).
void refreshtitlebar();

// The two parts of the window frame, drawn by the full repaint.
void drawtitlebar();
void drawmainbackground();
// The readouts of the title bar, drawn by drawtitlebar.
void drawdate();
void drawclock();
void drawtimerreadout();

// The texts the readouts show.
// The clock without its AM/PM: the hour as the clock reads it, with no
// leading zero ("9:05", "13:05"); hour 0 is "12" on the 12-hour face and
// "00" in military time ("00:07").
std::string clockreadouttext(int hour, int minute, bool military);
// The profile's name as the title bar shows it: the preferences file name less
// its ".pro", with " (LOCKED)" while the profile is locked.
std::string titlebarprofiletext();
