// Turning a skin folder into the pictures every window is drawn from, and the
// load that makes a profile live.
#pragma once

#include "platform/canvas.h"

#include <cstdint>

extern std::uint8_t paintingsuspended; // 1 while a (re)load runs: painters return, input is ignored
extern std::int16_t currentskinindex;
extern canvas programformimage;      // the main window's picture
extern canvas splashscreenformimage; // the splash and about window's picture

void createskinbitmaps();
void loadskinresources();
void loadskin();
void releaseskinresources();
