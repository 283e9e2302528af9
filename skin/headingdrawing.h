// The pieces every view heading on the main window is drawn from: the heading
// font, the rounded band behind a heading and a title centred on the window.
// The shell's heading painter and the features' own titles share them.
#pragma once

#include "platform/canvas.h"

#include <string_view>

// The skin's heading font, style and colour.
void headingfont(canvas &picture);

// The heading band's first row, and the row just below its last.
int headingbandtop();
int headingbandbottom();

// A band with its corners cut by one pixel: the rounded rectangle of a 3 x 3
// corner, filled and without an outline. x2 is just right of it.
void drawheadingband(canvas &picture, int x1, int x2);

// The title centred on the picture, shift pixels to the left, on a band of
// its own when titleband is set.
void drawcentredtitle(canvas &picture, std::string_view title, int shift, bool titleband);
