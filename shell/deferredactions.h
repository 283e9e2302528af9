// Work that runs a little after the handler that decides it: sixteen numbered
// actions advanced by the 100 ms timer.
#pragma once

#include <cstdint>

struct deferredaction {
    std::uint16_t period = 0;  // ms from arming to the run; only multiples of 100 fire
    std::uint16_t elapsed = 0; // ms counted so far
    std::uint8_t active = 0;   // 1 = armed; clearing it cancels
    std::uint8_t skipfirsttick = 0;
};

constexpr int deferredactioncount = 16;
extern deferredaction deferredactions[deferredactioncount];

void scheduledeferredaction(std::int16_t id, std::uint16_t period);
void disarmalldeferredactions();

// One tick of the 100 ms timer.
void generalpurposetimerTimer();
void rundeferredactions();

void schedulereminderpopup();
void scheduleunlockwindow();
void schedulenewdaygreeting();
void schedulenewyearsetup();
