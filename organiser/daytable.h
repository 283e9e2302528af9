// The calendar of the current year: 400 day records from 1 January.
#pragma once

#include <cstdint>

struct day {
    std::int16_t dayofmonth = 0; // 1-31
    std::int16_t month = 0;      // 0-11
    std::int16_t weekday = 0;    // 0 = Monday .. 6 = Sunday
};

constexpr int daytablesize = 400;
extern day daytable[daytablesize];
extern std::int16_t monthlengths[12]; // the current year's, February 29 in a leap year

// Empties every profile table and builds an empty current year. Never fails.
void clearprofiledata();

// Index 0-399 of the first day record with that day (1-31) and month (0-11); 400 when none.
std::int16_t finddayrecord(int dayofmonth, int month);
