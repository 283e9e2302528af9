// What the organiser's list handling asks of the program that hosts it; the
// shell fills it in at start-up (registerprogramhooks). Each starts as doing
// nothing.
#pragma once

#include <cstdint>
#include <string_view>

struct organiserhostset {
    // Arms a deferred action (skin/deferredactionids.h) to run after period ms.
    void (*scheduledeferredaction)(std::int16_t id, std::uint16_t period) = [](std::int16_t, std::uint16_t) {};
    // Rebuilds a list from the table it shows.
    void (*refreshlist)(std::string_view name) = [](std::string_view) {};
    // What Cut or Copy last put aside, as a menu context (skin/listpresses.h); 0xFFFF for nothing.
    std::uint16_t (*clipboardkind)() = [] { return std::uint16_t(0xFFFF); };
};

extern organiserhostset organiserhost;
