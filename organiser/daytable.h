// The calendar of the current year: 400 day records from 1 January, each with
// its timed (daily) and all-day (general) reminder slots; the year's month
// lengths; the lookup of a day by its date; the builds of an empty year.
#pragma once

#include "organiser/selection.h"
#include "skin/dates.h"
#include "skin/fixedtable.h"
#include "skin/tabletext.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int daytablesize = 400;
constexpr int dailyslotcount = 50;
constexpr int generalslotcount = 30;
constexpr int hourrowcount = 24;                   // slots 0-23 always hold the whole hours
constexpr std::int16_t freeslottime = 2400;        // the time of a free daily slot
constexpr std::int16_t nodayrecord = daytablesize; // what finddayrecord answers for a date that does not exist

// One timed slot of a day.
struct dailyreminder {
    std::uint8_t enabled = 0; // 1 = the reminder sounds at its time (alarm on)
    std::uint8_t reserved1 = 0;
    std::uint8_t reserved2 = 0;
    std::uint8_t reserved3 = 0;
    std::uint8_t reminded = 0;        // 1 = already raised; the generation skips it
    std::uint8_t highpriority = 0;    // 1 = also raised days ahead
    std::int16_t time = freeslottime; // HHMM 0-2359; 2400 = free slot
    std::int16_t mark = -1;           // 1 stored fresh by the user, -1 cleared
    std::int16_t reserved4 = 0;       // never saved
    tabletext text;                   // empty = no reminder
};

// One all-day slot of a day. A slot is used exactly when its text is not empty.
struct generalreminder {
    std::uint8_t reserved0 = 1; // never saved
    std::uint8_t inuse = 0;
    std::uint8_t reserved2 = 0;
    std::uint8_t reserved3 = 0;
    std::uint8_t reminded = 0;
    std::uint8_t highpriority = 0;
    std::uint8_t specialevent = 0; // 1 = made from an event pack or a birthday; the user cannot copy or delete it
    std::int16_t reserved4 = 0;    // never saved
    std::int16_t mark = -1;
    std::int16_t deletepressed = 0; // the row's delete icon is held down; never saved
    tabletext text;
};

struct day {
    dailyreminder daily[dailyslotcount];
    generalreminder general[generalslotcount];
    std::int16_t dayofmonth = 1; // 1-31
    // 0 (January) - 11 (December). Records past 31 December are spare: they
    // hold the first days of the next year as months 12 (January) and 13
    // (February), so they match no date of the current year.
    std::int16_t month = 0;
    std::int16_t weekday = 0; // 0 = Monday .. 6 = Sunday
};

// What a general slot keeps while the generated general reminders are rebuilt.
struct generalreminderbackupslot {
    std::uint8_t inuse = 0;
    std::uint8_t reserved2 = 0;
    std::uint8_t reserved3 = 0;
    std::uint8_t reminded = 0;
    std::uint8_t highpriority = 0;
    std::uint8_t specialevent = 0;
    std::int16_t mark = -1;
    tabletext text;
};

// Record i is day i of the current year counted from 1 January (record 0).
extern fixedtable<day, daytablesize> daytable;
// The year record 0 is 1 January of; 0 before the first build.
extern std::int16_t daytableyear;
extern fixedtable<std::array<generalreminderbackupslot, generalslotcount>, daytablesize> generalreminderbackup;

// A slot as a new year has it: no reminder, every flag cleared (a daily
// slot also free, at 2400).
void emptydailyslot(dailyreminder &slot);
void emptygeneralslot(generalreminder &slot);
// A day as a new year has it but for its date: every slot empty, the whole
// hours' rows in the first daily slots.
void emptyday(day &record);

// Empties every profile table and builds an empty current year. Never fails.
void clearprofiledata();

// Builds an empty current year in the day table alone (the turn of the year).
void clearcalendar();
// The same for the year a profile's data belongs to, which a load puts into
// the day table: its dates and month lengths are that year's, whatever year
// the clock is in.
void clearcalendarforyear(int year);

// Index 0-399 of the first day record with that day (1-31) and month (0-11);
// 400 (nodayrecord) when the date does not exist in the current year.
std::int16_t finddayrecord(int dayofmonth, int month);

// The row of the daily reminder set at time (HHMM) in the day's daily list,
// whose rows come in time order, one per used slot: the number of used slots
// before that time; -1 when no reminder is set at that time.
int dailyreminderrowat(const day &record, std::int16_t time);
