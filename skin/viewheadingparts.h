// What a feature paints into the heading of one of its views, by view: lines
// of its own after the title (a summary, a count) and the icon in front of
// each row of the view's list, which follows the record the row shows. The
// heading painter asks here; a feature registers its views at start-up.
#pragma once

#include "platform/canvas.h"
#include "skin/viewids.h"

#include <cstdint>

struct viewheadingpart {
    // Paints the feature's lines after the view's title; nullptr: none.
    void (*paintlines)(canvas &picture) = nullptr;
    // The image in front of the row that shows record source; -1: none.
    // nullptr: the view's rows have no icons.
    int (*rowicon)(std::uint16_t source) = nullptr;
    // The icon's place in the row: lowered by the skin's row icon offset
    // (tick and delete boxes) or at the row's top (the kind icons).
    bool lowered = true;
};

// The view's part, replacing one registered before.
void setviewheadingpart(view::id view, const viewheadingpart &part);
// The view's part; an empty one for a view no feature registered.
const viewheadingpart &viewheadingpartof(view::id view);
