// The countdown timer of the title bar: the value its readout shows and counts
// down, the chosen duration it goes back to, and the copy kept across a skin
// and profile reload. Nothing of it is written to any file.
#pragma once

#include <cstdint>

struct countdownstate {
    // What the readout shows; hours has no upper bound of its own.
    std::int16_t hours = 0;
    std::int16_t minutes = 0;
    std::int16_t seconds = 0;
    // The chosen duration, put back when the countdown is stopped or expires.
    std::int16_t starthours = 0;
    std::int16_t startminutes = 0;
    std::int16_t startseconds = 0;
    std::uint16_t running = 0; // 1 while the countdown runs
    std::int16_t copyhours = 0;
    std::int16_t copyminutes = 0;
    std::int16_t copyseconds = 0;
};

extern countdownstate countdowntimer;
