// The profile's preferences record.
#pragma once

#include <cstdint>
#include <string>

struct options {
    std::uint8_t keeporvaneontop = 1;
    std::uint8_t displaymilitarytime = 0;
    std::uint8_t autolockprofileafterinactivity = 0;
    std::uint8_t showremindersiflocked = 0;
    std::uint8_t autosaveprofile = 0;
    std::uint8_t drawwindowshadows = 1;
    std::uint8_t deletetodoitemonfirstclick = 0;
    std::string password; // empty = no password
    std::string passwordhint;
    std::string normalsound, urgentsound, highprioritysound, randomsound, timersound;
    std::string skinname = "RUrov";
    std::uint16_t autosaveinterval = 10;        // minutes
    std::uint16_t autolockinactivitydelay = 10; // minutes
    std::uint16_t skinindex = 0;
    std::uint16_t maxsearchresults = 499; // 499 = show all
    std::uint16_t personalsortmode = 9;
    std::uint16_t businesssortmode = 13;
    std::uint16_t billsortmode = 1;
    std::uint16_t reminderlogorder = 15; // 15 most recent first, 16 oldest first
};
