// What the pop-up program's command words do to the entry the pop-up shows:
// OK, Restart, Paid, Show, Snooze, the four snooze-for buttons and Stop. What
// they need of the program (the main window, the countdown, the idle
// counters, the snooze preferences) comes through reminderpopuphost.
#pragma once

#include "organiser/reminderlog.h"

#include <string_view>

struct reminderpopuphostset {
    // Show: the main window comes to the front at the entry's day, its row
    // flashed (an entry kept over the New Year: the log, its row selected).
    void (*showentry)(const reminderpopup &entry) = [](const reminderpopup &) {};
    // Restart: the countdown runs again from its preset.
    void (*restartcountdown)() = [] {};
    // Paid: the bill's transactions and its payment.
    void (*paybill)(std::int16_t bill) = [](std::int16_t) {};
    // The pointer moved over the pop-up.
    void (*resetidlecounters)() = [] {};
    // Minutes the plain Snooze button waits for an entry of this kind.
    int (*snoozeminutes)(std::int16_t kind) = [](std::int16_t) { return 0; };
};

extern reminderpopuphostset reminderpopuphost;

// Acts on one command word of the current pop-up. "ready" is the link's own
// and unknown words do nothing; every other word but Show and the idle report
// ends the pop-up (popuprunning 0).
void reminderpopupcommand(std::string_view word);
