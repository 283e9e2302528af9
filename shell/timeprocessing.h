// The clock: the time and date as the organiser reads them once a second, the
// minute processing that runs when either changes (clock set back, new day,
// new year, autosave, the greeting and the new-year setup), and the week strip.
#pragma once

#include "organiser/organiserhost.h"
#include "platform/typedid.h"
#include "profiles/profileprefs.h"
#include "skin/dates.h"

#include <cstdint>
#include <string>

struct currenttimestate {
    std::uint16_t currenthour = 0; // 0-23 in military mode, else 0-12
    std::uint16_t currentminute = 0;
    std::string ampmtext = "AM"; // from the 24-hour hour, in military mode too
};

struct currentdatestate {
    std::uint16_t todayday = 1;   // 1-31
    std::uint16_t todaymonth = 0; // 0-11
    std::uint16_t todayyear = 1970;
};

// The time and date the last minute processing saw.
struct lastprocessedstate {
    std::uint16_t hhmm = 0;
    std::uint16_t day = 1;
    std::uint16_t month = 0;
    std::uint16_t year = 1970;
};

// Everything the clock's processing keeps between ticks, given up whole by
// resettimeprocessingstate.
struct timeprocessingstate {
    currenttimestate currenttime;
    currentdatestate currentdate;
    lastprocessedstate lastprocessedtime;
    std::uint16_t nowhhmm = 0; // the current time as 24-hour HHMM
    std::string previousampmtext;
    std::uint8_t timeupdatepending = 0; // 1: the next tick runs the minute processing anyway
    // Idle seconds: since the last pointer movement, and the same counted only
    // while autosave is on. They stop at 32767 rather than wrap.
    std::int16_t inactivityseconds = 0;
    std::int16_t autosaveseconds = 0;
    std::int16_t soundrepeatseconds = 0; // seconds an ordinary reminder's pop-up has been showing
    std::uint8_t newdaygreetingpending = 0;
    std::uint8_t newyearpending = 0;
    weekstripslot weekstrip[7]; // the week of selectedday, Monday first
};
extern timeprocessingstate clockprocessing;
void resettimeprocessingstate();

// The names the program uses, into clockprocessing.
extern currenttimestate &currenttime;
extern currentdatestate &currentdate;
extern lastprocessedstate &lastprocessedtime;
extern std::uint16_t &nowhhmm;
extern std::string &previousampmtext;
extern std::uint8_t &timeupdatepending;
extern std::int16_t &inactivityseconds;
extern std::int16_t &autosaveseconds;
extern std::int16_t &soundrepeatseconds;
extern std::uint8_t &newdaygreetingpending;
extern std::uint8_t &newyearpending;
extern weekstripslot (&weekstrip)[7];

void readcurrenttime();
void readcurrentdate();
// The current time as 24-hour HHMM, from currenttime.
std::uint16_t currenttimehhmm();
// Fills the week strip around selectedday, shows its day buttons and enables
// the week steps that stay inside the year.
void setweekdays();

// The one-second tick.
void timeupdatertimerTimer();
// The minute processing.
void processtimeupdate();
// A profile read with its progress (the day its minute processing handled
// last, kept with its log) goes on from there: that day's greeting or new
// year's setup still due when it is today, or the new day to handle at the
// next minute. A profile read without it is left to its stamp. Once for
// each read.
void followhandledday();
// Whether the next minute processing takes the program into a new day (its
// greeting, the first view of the day), as it will find the clock and the
// profile's stamp; nothing is changed by asking.
bool nextminutebringsnewday();
