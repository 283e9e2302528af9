// What the user has chosen in the main window's lists: the day the views
// show, the record of the row pressed last, and the hour row the daily editor
// was opened from. The row presses set them; the organiser's commands act on them.
#pragma once

#include "skin/listpresses.h"

#include <cstdint>

extern std::int16_t selectedday; // day record the views show
// The record of the row pressed last, selectedrecord, is the list presses'
// own (skin/listpresses.h): the bills' rows set it too.
// The whole hour (HHMM, minutes 00) of the daily row the editor was opened from.
extern std::int16_t selectedtime;
// 1 when that row's time is not a whole hour: a slot of its own, not an hour row.
extern std::uint8_t dailyrownotonhour;

// Nothing selected: the first day, record 0, hour 0 on the hour.
void resetselection();
