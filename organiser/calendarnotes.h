// The notes the monthly calendar shows in its day cells and the special days
// the new-day greeting announces: one of each per date, by day of month and
// month. Filled when the event packs (and, for notes, the contacts'
// birthdays) are laid onto the calendar.
#pragma once

#include "skin/fixedtable.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int calendarnotedays = 31;
constexpr int calendarnotemonths = 12;

struct calendarnote {
    std::string text;          // empty = no note
    std::uint32_t colour = 0;  // 0x00BBGGRR
    std::uint8_t birthday = 0; // 1: a contact's birthday, which follows the contacts
};

// Entry [day of month - 1][month 0-11].
extern fixedtable<std::array<calendarnote, calendarnotemonths>, calendarnotedays> calendarnotetable;

// The note of a date; nullptr for a day outside 1-31 or a month outside 0-11.
const calendarnote *findcalendarnote(int dayofmonth, int month);
// Empties every note's text; colours stay (they are set again with each note).
void clearcalendarnotes();

struct specialday {
    std::string eventtext;      // empty = no special day
    std::string typetext;       // shown before the event text; empty for none
    std::uint32_t colour = 0;   // 0x00BBGGRR
    std::uint8_t countdown = 0; // 1 = the greeting counts down to this date
};

// Entry [day of month - 1][month 0-11].
extern fixedtable<std::array<specialday, calendarnotemonths>, calendarnotedays> specialdaytable;

// The special day of a date; nullptr for a day outside 1-31 or a month outside 0-11.
const specialday *findspecialday(int dayofmonth, int month);
// Every event and type text emptied and every countdown flag cleared; colours stay.
void clearspecialdays();
// What the greeting shows for a date: the type text, one space and the event
// text, or the event text alone when there is no type text; empty when the
// date is no special day.
std::string specialdaytext(int dayofmonth, int month);
// The same for today on the program's clock.
std::string todaysspecialdaytext();
