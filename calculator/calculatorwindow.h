// The floating calculator window (form 1): its parts built from the skin, its
// opening beside the main window, and the pointer and key handlers that lead
// to the calculator's keys and drag the window by its title band.
#pragma once

#include "platform/forms.h"

#include <cstdint>

// Size of the calculator's picture in pixels.
constexpr int calculatorwindowwidth = 206;
constexpr int calculatorwindowheight = 412;
// The equation display shows only the tokens whose joined text stays narrower than this.
constexpr int calcequationdisplaywidth = 170;
// The room of the result, whose text ends at x (the skin's right end of the
// result): from the screen's left edge, inside its bevel, and never wider
// than the equation's.
int calcresultdisplaywidth(int x);

// The window's drag by its title band, given up whole by resetcalculatorwindowstate.
struct calculatorwindowstate {
    std::uint8_t calculatordragging = 0; // the title band is held; the release ends it
    std::int16_t calculatordragx = 0;    // pointer position on the window where the drag started
    std::int16_t calculatordragy = 0;
};
extern calculatorwindowstate calculatorwindowkept;
void resetcalculatorwindowstate();

// The names the window uses, into calculatorwindowkept.
extern std::uint8_t &calculatordragging;
extern std::int16_t &calculatordragx;
extern std::int16_t &calculatordragy;

// Defines the two display texts and the 43 elements (42 keys and the close
// button). Runs first among the window definitions of every skin load.
void buildcalculatorwindow();
// The window's background and picture, made from the loaded skin the first
// time the window is drawn after a skin load (nothing without a skin).
void makecalculatorpictures();
// Opens the calculator afresh beside the main window: every opening resets
// the calculator (the angle mode stays).
void opencalculatorwindow();
// Puts a showing calculator against the main window's right edge.
void dockcalculatorwindow();

void calculatorformimageMouseDown(mousebutton button, std::int16_t x, std::int16_t y);
void calculatorformimageMouseMove(std::int16_t x, std::int16_t y);
void calculatorformimageMouseUp(mousebutton button, std::int16_t x, std::int16_t y);
// A key typed on the calculator window, as a virtual key code.
void calculatorformKeyDown(int virtualkey);
// A key typed on the calculator window: the character it types runs the key
// that character names, as a press of that key would; a key that types none
// the calculator reads runs the key its virtual key code maps to. False when
// the key runs no calculator key.
bool calculatorformKeyTyped(char typed, int virtualkey);
// A key let go: every key loses its pressed look.
void calculatorformKeyUp();

// The handlers form 1 is created with.
formhandlers calculatorformhandlers();
