// The clock: the time and date as the organiser reads them once a second, and
// the minute processing that runs when either changes.
#pragma once

#include <cstdint>
#include <string>

struct currenttimestate {
    std::uint16_t currenthour = 0; // 0-23 in military mode, else 0-12
    std::uint16_t currentminute = 0;
    std::string ampmtext = "AM";
};

struct currentdatestate {
    std::uint16_t todayday = 1;   // 1-31
    std::uint16_t todaymonth = 0; // 0-11
    std::uint16_t todayyear = 1970;
};

struct lastprocessedstate {
    std::uint16_t hhmm = 0;
    std::uint16_t day = 1;
    std::uint16_t month = 0;
    std::uint16_t year = 1970;
};

struct weekstripslot {
    std::uint16_t dayindex = 0xFFFF; // 0xFFFF = no day
    std::uint16_t dayofmonth = 0;
    std::uint16_t month = 0;
};

extern currenttimestate currenttime;
extern currentdatestate currentdate;
extern lastprocessedstate lastprocessedtime;
extern std::uint16_t nowhhmm;
extern std::string previousampmtext;
extern double lastprocessedminute;
extern std::uint8_t timeupdatepending;
extern std::int16_t inactivityseconds;
extern std::int16_t autosaveseconds;
extern weekstripslot weekstrip[7];

void readcurrenttime();
void readcurrentdate();
std::uint16_t currenttimehhmm();
std::int16_t hour12ofhhmm(std::int16_t hhmm);
void setweekdays();

void timeupdatertimerTimer();
void processtimeupdate();
