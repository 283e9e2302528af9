// Calendar arithmetic for every feature: minute counts for comparing moments,
// stepping dates a day at a time, weekdays, and month and weekday names.
// Dates are day 1-31, month 0-11 and a four-digit year; times of day are HHMM.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

extern std::int16_t monthlengths[12]; // the current year's, February 29 in a leap year; the day table sets it

bool leapyear(int year);
// Days in month 0-11 of that year on the real calendar; for year 0 (a date
// without a year) the current year's table of the day table.
std::int16_t daysinmonth(int month, int year);
// 0 = Monday .. 6 = Sunday, from the real calendar.
std::int16_t weekdayofdate(int day, int month, int year);

// Short ("Jan") or long ("January") name of month 0-11; any other month leaves
// the text as it was.
void getmonthname(std::int16_t month, std::uint16_t longform, std::string &text);
// Short ("Mon") or long ("Monday") name of weekday 0 (Monday) to 6.
void getdayname(std::int16_t weekday, std::uint16_t longform, std::string &text);
// 0-11 for a text equal to a short month name (letter case matters); -1 otherwise.
std::int16_t monthabbrevindex(std::string_view text);

// A length of time in minutes: days x 1440 + hours x 60 + minutes.
double timetominutes(double days, double hours, double minutes);

// The minute count every comparison of dates and times uses: minutes since
// 00:00 on 1 January of year 1 on the real calendar, so it grows strictly
// across month ends, leap days and year ends. Day 0 counts like day 1; a
// month past 11 runs on into the next years. Year 0 gives a count within the
// current year (its month lengths from the day table), for comparisons that
// never leave one year. A fractional year adds its share of 525,600 minutes.
double datetominutes(double year, double month, double day, double hhmm);

// The day a minute count with a year falls on (the inverse of
// datetominutes): month 0-11, weekday 0 = Monday.
struct countdate {
    int year = 1, month = 0, day = 1, weekday = 0;
};
countdate dateofminutes(double count);

// The date n days later, stepped a day at a time through each year's own month
// lengths (year 0: the current year's table); which = 0 gives the day, 1 the
// month (0-11), 2 the year, anything else -1. n <= 0 leaves the date as it is.
std::int16_t adddaystodate(std::int16_t day, std::int16_t month, std::int16_t year, std::int16_t n, std::int16_t which);

constexpr double minutesperday = 1440.0;
// The scale of the files counts every year as 365 days.
constexpr double minutesperfileyear = 365.0 * minutesperday;

// The scale the profile files hold minute counts in: year x 525,600 plus the
// minutes from the start of that year. A count within one year (year 0, below
// two years' worth) is the same on both scales and passes unchanged.
// Converting there and back keeps the files interchangeable with those the
// program has always written.
double minutestofilescale(double count);
// Back from the file's scale. A stored count within one year (below two years'
// worth) is placed in the given year; for a count with a year, the given year
// settles the one ambiguity of the scale: 31 December of a leap year is
// stored like 1 January of the next year.
double filescaletominutes(double stored, int year);

// A value below 10 (and not negative) with a leading "0": "07", "12".
std::string twodigits(int value);
// "st", "nd", "rd" or "th" for a day of the month.
std::string ordinalsuffix(int day);
// A picked day as its label: "1st Jan", or "1st January" with longform 1.
std::string datepicklabel(int day, int month, int longform);

// The hour of an HHMM time on a 12-hour clock face: 13-23 less 12; 0 and 12 stay.
std::int16_t hour12ofhhmm(std::int16_t hhmm);
