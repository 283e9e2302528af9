// Keys that reach the main window and its edit box: Esc closes the open menu
// or selector, going back to the box it came from, and leaves every other box
// as its Cancel or close button does.
#pragma once

#include <cstdint>

// key is a virtual key code (Esc 27, F1 112).
void FormKeyDown(std::uint16_t key);

// Keys typed into the main window's edit box: Esc in a field of the open box
// closes the box without storing the typing; the rest goes to the field's
// own actions.
void maineditboxKeyDown(std::uint16_t key);
