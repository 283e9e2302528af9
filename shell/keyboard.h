// Keys that reach the main window itself (not the edit box): Esc closes the
// open menu or selector, going back to the box it came from.
#pragma once

#include <cstdint>

// key is a virtual key code (Esc 27, F1 112).
void FormKeyDown(std::uint16_t key);
