// What the two pages of a bill's details say, row by row, and the date and
// span texts the bills use: "1st Jan 2008" and "1 year  2 months  3 days".
#pragma once

#include "bills/bills.h"

#include <string>
#include <utility>
#include <vector>

// The day with its suffix, a blank, the month's name (full with longmonth),
// a blank and the year.
std::string formatordinaldate(int day, int month, int year, bool longmonth);
// The span from one date to the other in calendar years, months and days
// ("1 year ", "2 months ", " 1 day", "3 days"); empty when the span is not forward.
std::string formatduration(const billdate &from, const billdate &to);
// The value, or its next whole number when it falls short of that by no
// more than the tolerance: a quotient of 0.99999 is taken as 1.
double roundupperiod(double value, double tolerance);

// Each text item of the pages with its text, and the caption of the
// interest row ("Interest Paid To Date:" or "Interest Charges To Date:").
struct billdetailtexts {
    std::string interestcaption;
    std::vector<std::pair<const char *, std::string>> items;
};
billdetailtexts billdetails(const bill &record, const billdate &today);
