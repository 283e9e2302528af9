// The search range's dates the month calendar picks: the shell starts the
// pick and hands back the day; the date goes into the search's stored range
// (searchscope) and its label, and a finished pick chooses the range option.
#pragma once

#include "skin/datepicks.h"

#include <cstdint>

// The search range's numbers for its dates in the date picks (skin/datepicks.h).
namespace datepick
{
constexpr std::uint16_t searchfrom = 7;
constexpr std::uint16_t searchto = 8;
} // namespace datepick

// Writes the day picked into the range's from date (to: its to date) and label.
void writesearchrangedate(bool to, int day, int month);
// The range option chosen, the month, year and week options let go.
void choosesearchrange();

// The range's "From" and "To" buttons and their dates, into the toolkit's
// date picks: they lock nothing and complete on the search view.
void registersearchrangepicks();
