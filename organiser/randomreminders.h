// Random reminders: once on each new day, with the chance the user chose, one
// entry picked at random from the allowed sources (a general reminder still
// to come this year, a to-do, a coming birthday, a bill owing money) is queued
// in the reminder log.
#pragma once

#include <cstdint>
#include <functional>

constexpr std::int16_t randomgeneralkind = 3003;
constexpr std::int16_t randomtodokind = 3004;
constexpr std::int16_t randombirthdaykind = 3005;
constexpr std::int16_t randombillkind = 3011;

// The sources' limit on the log: random general reminders and bills are
// picked only while fewer of the plain kind wait.
constexpr int randomsourcelogcap = 125;

// randomfrequency: 0 never, 1 rarely, 2 sometimes, 3 often.
constexpr std::int16_t randomnever = 0;
constexpr std::int16_t randomrarely = 1;
constexpr std::int16_t randomsometimes = 2;
constexpr std::int16_t randomoften = 3;

struct randomreminderinput {
    int year = 2000, month = 0, day = 1; // today; month 0-11
    std::int16_t frequency = randomnever;
    bool usegeneral = false;
    bool usetodos = false;
    bool usebirthdays = false;
    bool usebills = false;
    // A uniform draw from 0 to n - 1; the program's is the run time's generator.
    std::function<unsigned(unsigned n)> draw;
};

// Hits out of 100 days for a frequency; 0 for never.
int randomchancepercent(std::int16_t frequency);

// One new day's random reminder. Draws nothing when the frequency is never or
// no source is allowed. Answers the log entry added, or noid for none.
std::uint16_t generaterandomreminder(const randomreminderinput &input);
