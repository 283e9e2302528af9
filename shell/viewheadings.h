// The fixed content of the view headings: for each view the list under its
// heading, its title texts, band, column captions and row icons. The heading
// painter reads this table; the texts are the ones the user sees.
#pragma once
#include "skin/viewids.h"

#include <cstdint>

// The rounded band behind a heading: across the list column, around the
// title, across the calendar, or none.
enum class headingband : std::uint8_t { none, list, title, calendar };

struct columncaption {
    const char *text; // nullptr ends the captions
    std::int16_t x;   // pixels right of the list's left edge
};

struct viewheading {
    view::id view;
    // Contacts: the sub-view (6 personal, 7 business); bills: the list mode
    // (14 current, 13 paid); noid for every other view.
    view::id variant;
    const char *listname;   // nullptr: the monthly view has no list
    const char *title;      // the title, or the words before the weekday of a dated title
    const char *todaytitle; // the title while the selected day is today; nullptr: never dated
    // Pixels left of centre: of the plain or today title, and of a dated title.
    std::int16_t titleshift;
    std::int16_t datedshift;
    headingband band;
    std::uint8_t framealways;  // 1: the scroll column frame is drawn even when every row fits
    std::int16_t iconxline;    // Skin.mas line that holds the row icons' x; 0: no row icons
    columncaption captions[5]; // drawn just above the list
};

constexpr int viewheadingcount = 11;
extern const viewheading viewheadings[viewheadingcount];

// The heading of a view (with the contacts sub-view and the bill list mode
// choosing between the two headings of those views); nullptr for any other view.
const viewheading *findviewheading(view::id view, view::id contactsubview, view::id billlistmode);
