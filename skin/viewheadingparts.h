// What a feature paints into the heading of one of its views, by view: its
// own title in place of the centred one (a dated title, the search's), lines
// of its own after the title (a summary, a count) and the icon in front of
// each row of the view's list, which follows the record the row shows. The
// heading painter asks here; a feature registers its views at start-up.
#pragma once

#include "platform/canvas.h"
#include "skin/viewids.h"

#include <cstdint>
#include <string_view>

struct listbox;

// The view's title texts from the heading painter's table: the title (or the
// words before the date of a dated title), the title while the selected day is
// today (nullptr: never dated), and how far left of centre each is drawn.
struct viewheadingtitle {
    std::string_view title;
    const char *todaytitle = nullptr;
    int shift = 0;
    int datedshift = 0;
};

struct viewheadingpart {
    // Paints the view's title and the lines that go with it, over the list
    // box; nullptr: the heading painter centres the title.
    void (*painttitle)(canvas &picture, const viewheadingtitle &title, const listbox &box) = nullptr;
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
