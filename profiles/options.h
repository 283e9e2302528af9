// The profile's preferences record, which every subsystem reads. A record
// made with options{} holds the defaults of a new profile.
#pragma once

#include <cstdint>
#include <string>

constexpr const char *defaultnormalsound = "messenger.wav";
constexpr const char *defaulturgentsound = "digitalhorn.wav";
constexpr std::int16_t showallsearchresults = 499; // maxsearchresults that means "all"

struct options {
    // The 22 flags, 1 = on, named after the check boxes that edit them.
    std::uint8_t keeporvaneontop = 0;
    std::uint8_t displaymilitarytime = 0;
    std::uint8_t deletetodoitemonfirstclick = 0;
    std::uint8_t autolockprofileafterinactivity = 0;
    std::uint8_t showremindersiflocked = 0;
    std::uint8_t playnormalsound = 1;
    std::uint8_t playurgentsound = 1;
    std::uint8_t playhighprioritysound = 1;
    std::uint8_t playrandomsound = 1;
    std::uint8_t playtimersound = 1;
    std::uint8_t repeatremindersound = 1;
    std::uint8_t switchtogeneralview = 1;
    std::uint8_t autosaveprofile = 1;
    std::uint8_t autolockprogramatusertime = 0; // stored and edited; nothing acts on it
    std::uint8_t usegeneralasrandom = 1;
    std::uint8_t usebillsasrandom = 1;
    std::uint8_t usetodosasrandom = 1;
    std::uint8_t usepersonalcontactsasrandom = 1;
    std::uint8_t showcontactbirthdays = 1;
    std::uint8_t showsevendaybillreminders = 1;
    std::uint8_t showfullcontactinfo = 0;
    std::uint8_t drawwindowshadows = 1;

    // Never a password in clear: an Argon2id hash string, or the marker of a
    // password read in its old clear form and not yet hashed (profiles/password.h
    // owns both). Empty = no password.
    std::string password;
    std::string hint; // shown by the unlock window

    // Plain file names inside the program folder's "Sounds".
    std::string normalsound = defaultnormalsound;
    std::string urgentsound = defaulturgentsound;
    std::string highprioritysound = defaulturgentsound;
    std::string randomsound = defaultnormalsound;
    std::string timersound = defaultnormalsound;

    std::string skinname = "RUrov"; // a sub-folder of "Skins"

    std::int16_t dailysnoozedelay = 5;         // minutes
    std::int16_t generalsnoozedelay = 1;       // days
    std::int16_t billssnoozedelay = 1;         // days
    std::int16_t skinindex = 0;                // position of skinname in the list of installed skins
    std::int16_t remindersounddelay = 15;      // minutes between repeats of a reminder sound
    std::int16_t dailypreevent = 15;           // minutes before a daily reminder it is announced
    std::int16_t generalpreevent = 7;          // days before a general reminder it is announced
    std::int16_t billspreevent = 7;            // days before a payment date a bill is announced
    std::int16_t randomfrequency = 2;          // 0 never, 1 rarely, 2 sometimes, 3 often
    std::int16_t autosaveinterval = 60;        // idle minutes before an autosave
    std::int16_t priorityreminderpreevent = 3; // days ahead of the advance warning
    std::int16_t autolocktime = 1700;          // HHMM; stored and edited, nothing acts on it
    std::int16_t autolockinactivitydelay = 30; // idle minutes before the profile locks itself
    std::int16_t maxsearchresults = 100;       // 499 = all
    std::int16_t personalsort = 9;             // 9-12
    std::int16_t businesssort = 13;            // 13 or 14
    std::int16_t billsort = 3;                 // 1-8
    std::int16_t logorder = 15;                // 15 or 16
};
