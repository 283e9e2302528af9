// Drawing the visible rows of a list box onto its window's picture: row
// backgrounds, the selection band, the texts and icons the list's feature
// lays out from each row's record (skin/listrowlayout.h; a list without a
// layout shows its rows' plain text) and the slider's thumb.
#pragma once

#include "platform/canvas.h"
#include "skin/listrowlayout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Draws the list's visible rows on the picture of its window (main window,
// file selector or event selector; lists of other windows are not drawn).
// Nothing while painting is suspended.
void drawlistrows(std::int16_t list);

// The texts and icons of row `row` of a list, as drawlistrows lays them out
// over the row's background and band; empty for a free row or a list the
// painter has no layout for.
std::vector<listrowpiece> layoutlistrow(std::int16_t list, int row);
