// The splash and about window (form 7): the splash while the program starts,
// the welcome window of a first run and the about window of the File menu.
// Its picture shows the program's logo, an about text that folds out over it
// and, as welcome or about window, its "OK" and ">" buttons.
#pragma once

#include "platform/canvas.h"
#include "platform/forms.h"

#include <cstdint>
#include <string>

constexpr int aboutinfolines = 17;
// The centred about text, one entry per line: index 6 the product, index 7 the
// edition (written at start-up), index 10 the donation line of the welcome
// and about windows.
extern std::string (&aboutinfo)[aboutinfolines];
extern std::uint8_t &aboutinfovisible; // 1 while the about text is folded out over the logo
extern std::uint8_t &aboutmode;        // 1: the window shows its "About" title
extern std::string &typedkeybuffer;    // the characters typed towards the credits sequence
// The about text unread, folded in and untyped, the window not modal.
void resetsplashstate();

inline constexpr const char *donationline = "This software relies on your generous donations";

// Reads the about text's 17 lines from the program's resources (missing
// lines stay empty) and writes the edition line.
void loadabouttext();
// Every line of the about text empty, so that the next loadabouttext reads it again.
void clearabouttext();

// The program's logo of this edition, read from its pictures (empty when it
// cannot be read).
canvas readeditionlogo();

// Paints the window: background with the logo, frame, divider, the "About"
// title, its buttons and, when folded out, the about text. Nothing while
// painting is suspended.
void drawaboutwindow();

// The window's pointer and key handlers, given to the window when it is created.
formhandlers splashscreenhandlers();
void splashscreenformimageMouseDown(mousebutton button, int x, int y);
void splashscreenformimageMouseUp(mousebutton button, int x, int y);
// A typed character (letters and digits only reach it).
void splashscreenFormKeyPress(char character);
// Esc and Enter on the welcome or about window do what its OK does; the
// plain splash of a start has no OK and ignores them.
void splashscreenkeydown(int key, bool shift, bool control);

// Turns the window into the about window (title, both buttons, the donation
// line) and runs it modally, centred on the screen; the main window comes to
// the front afterwards.
void showaboutwindow();
// A first run's splash stays open as the welcome window: the same title,
// buttons and donation line, shown beside the main window without holding it.
void showwelcomewindow();
// The welcome window is open (and not as the modal about window): it holds
// nothing back, unlike the splash of a start and the about window.
bool welcomewindowopen();
