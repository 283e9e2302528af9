// The one source of the current local date and time. Tests and scenario runs
// install their own source, so a test can stand at 23:59 on 31 December.
#pragma once

#include <functional>

struct datetime {
    int year = 1970;
    int month = 1; // 1-12
    int day = 1;   // 1-31
    int hour = 0;  // 0-23
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// The current local date and time, read once, together.
datetime currentdatetime();

// Installs a source of the time; an empty function restores the system clock.
void setclocksource(std::function<datetime()> source);

// Reads ORVANE_CLOCK ("YYYY-MM-DDTHH:MM:SS") from the environment: when set,
// the clock starts at that moment and runs on in real time from the start.
// Used by the scenario tests that need a chosen date. With it, a file named by
// ORVANE_CLOCK_STEP_FILE, read at every reading of the clock, holds a number
// of seconds the clock is stepped by (forward, or back when negative), so a
// scenario reaches a due minute at once; a missing or unreadable file steps
// nothing. The system clock never reads either.
void applyclockfromenvironment();
