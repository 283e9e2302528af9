// The notes the monthly calendar shows in its day cells: one per date, by day
// of month and month, each a text and the colour it is drawn in. Filled when
// the event packs and the contacts' birthdays are laid onto the calendar.
#pragma once

#include "skin/fixedtable.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int calendarnotedays = 31;
constexpr int calendarnotemonths = 12;

struct calendarnote {
    std::string text;         // empty = no note
    std::uint32_t colour = 0; // 0x00BBGGRR
};

// Entry [day of month - 1][month 0-11].
extern fixedtable<std::array<calendarnote, calendarnotemonths>, calendarnotedays> calendarnotetable;

// The note of a date; nullptr for a day outside 1-31 or a month outside 0-11.
const calendarnote *findcalendarnote(int dayofmonth, int month);
// Empties every note's text; colours stay (they are set again with each note).
void clearcalendarnotes();
