// The results of the last search over reminders, to-dos, contacts and bills,
// filled from entry 0 without gaps.
#pragma once

#include "skin/fixedtable.h"

#include <cstdint>
#include <string>

constexpr int searchresultlimit = 500;

struct searchresult {
    std::int16_t kind = -1; // 1 daily, 3 general, 4 to-do, 6 personal contact, 7 business contact, 11 bill; -1 free
    std::int16_t sourceindex = -1; // slot, to-do, contact or bill index
    // The match in displaytext as 1-based character positions (a UTF-8
    // sequence counts as one character), end exclusive; -1 without a match.
    std::int16_t matchstart = -1;
    std::int16_t matchend = -1;
    std::int16_t time = -1;    // HHMM of a daily reminder, else -1
    std::int16_t weekday = -1; // 0 = Monday; -1 without a date
    std::int16_t month = -1;   // 0-11
    std::int16_t day = -1;     // 1-31
    std::string displaytext;   // what the results list shows
    std::string text;          // the found record's own text; empty = free entry
};

extern fixedtable<searchresult, searchresultlimit> searchresulttable;
// Results the last search found; above the shown limit when it stopped there.
extern std::int16_t searchresultcount;

// Every result free, the count 0.
void clearsearchresults();
// The count line of the search view for n results found and a limit of m.
std::string searchcountline(int found, int limit);
