// The search range's dates the month calendar picks: the shell starts the
// pick and hands back the day; the date goes into the search's stored range
// (searchscope) and its label, and a finished pick chooses the range option.
#pragma once

// Writes the day picked into the range's from date (to: its to date) and label.
void writesearchrangedate(bool to, int day, int month);
// The range option chosen, the month, year and week options let go.
void choosesearchrange();
