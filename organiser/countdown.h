// The countdown timer of the title bar: the value its readout shows and counts
// down and the chosen duration it goes back to. Nothing of it is written to
// any file.
#pragma once

#include <cstdint>
#include <string>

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
};

extern countdownstate countdowntimer;
void resetcountdownstate();

// The Timer Settings menu's preset durations, in menu order.
struct countdownpreset {
    const char *caption;
    std::int16_t hours;
    std::int16_t minutes;
};
inline constexpr countdownpreset countdownpresets[] = {
    {"1 min", 0, 1},    {"5 mins", 0, 5}, {"10 mins", 0, 10}, {"15 mins", 0, 15},
    {"30 mins", 0, 30}, {"1 hour", 1, 0}, {"8 hours", 8, 0},  {"24 hours", 24, 0},
};

// Makes the duration both the value shown and the one the countdown goes back
// to; a running countdown goes on from it. A duration of 0:00:00 ends a
// running countdown at its next tick, as reaching zero does.
void setcountdownduration(std::int16_t hours, std::int16_t minutes, std::int16_t seconds);
// The "timer" button: starts a stopped countdown that has time on it, stops a
// running one and puts the chosen duration back.
void pressedcountdownbutton();
// One second of a running countdown; at zero it stops, logs its expiry for the
// pop-up and puts the chosen duration back.
void timertimerTimer();

// The "timer" and "timerdropdown" presses, the "Specify" row's "Accept", the
// preset items and the one-second tick.
void registercountdown();
// A skin or profile load shows 00:00:00; the chosen duration is kept.
void clearcountdownreadout();
// The pop-up's Restart: the countdown runs again from the chosen duration;
// with none chosen it stays stopped.
void restartcountdown();

// The countdown as hh:mm:ss, each value below 10 given a leading "0".
std::string countdownreadouttext(int hours, int minutes, int seconds);
