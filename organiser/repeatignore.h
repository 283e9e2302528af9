// Repeating and ignoring: the set of days the Advanced Copy and Delete window
// names (one flag per day record, marked by the repeat tab's rules and
// unmarked by the ignore tab's), and the four actions that copy a reminder to
// those days or delete reminders from them. Pure of any window (but for
// runrepeataction, the window side): the choices come in as plain records,
// the days from the day table.
#pragma once

#include "organiser/daytable.h"

#include <array>
#include <cstdint>
#include <functional>

// One tab's choices.
struct repeatrules {
    bool every = false;    // "Every": every n-th matching day of each range
    bool only = false;     // "Only": the n-th matching day of each month, once
    int ndays = 1;         // n; 1 unless the tab's n-days box is ticked
    bool day = false;      // "Day": every day counts; otherwise only the ticked weekdays
    bool weekdays[7] = {}; // Monday first
    bool specificdates = false;
    bool dates[31] = {}; // day numbers 1-31 of the specific dates
    bool thisweek = false;
    bool thisfortnight = false;
    bool thisyear = false; // "Every Month This Year"
    bool months[12] = {};
    bool range = false; // "Of Range", from fromday/frommonth to today/tomonth inclusive
    int fromday = 1;
    int frommonth = 0;
    int today = 1;
    int tomonth = 0;
    bool startfromselectedday = false;
};

using dayset = std::array<std::uint8_t, daytablesize>; // 1 = the day is acted on

// The records of the current year, 0 .. yearlength() - 1.
int yearlength();

// The ranges a tab's rules run over, in their order, each a [first, last] of
// day records inside the year (a range that ends before it starts is empty).
struct dayrange {
    int first;
    int last;
};
constexpr int maxdayranges = 400;
int repeatranges(const repeatrules &rules, std::int16_t selectedday, dayrange *ranges);

// Marks (mark 1) or unmarks (mark 0) the days the tab's rules name.
void applyrepeatrules(dayset &days, const repeatrules &rules, std::int16_t selectedday, std::uint8_t mark);

// The days of the repeat tab less those of the ignore tab.
dayset builddayset(const repeatrules &repeat, const repeatrules &ignore, std::int16_t selectedday);

// The window's four modes, named by its title.
enum class repeatmode : std::uint8_t { none, copydaily, copygeneral, deletedaily, deletegeneral };

// What the "using" part of the window chose.
enum class repeatusing : std::uint8_t { thisreminder, allreminders, timerange };

struct repeataction {
    repeatmode mode = repeatmode::none;
    repeatusing source = repeatusing::thisreminder;
    bool overwrite = false;      // copy daily: a reminder already at the time is replaced
    bool matchingtext = false;   // delete daily: only reminders with the selected one's text
    std::int16_t fromtime = 700; // HHMM bounds of the time range, inclusive
    std::int16_t totime = 1900;
    std::int16_t day = 0;  // the selected day record
    std::int16_t slot = 0; // the selected reminder's slot on that day
};

// What an action did, or why it was refused.
enum class repeatchange : std::uint8_t {
    done,         // carried out on the days (which may have needed no change)
    specialevent, // the one reminder to copy or delete is a special event
    invalid,      // no such day, slot or mode
};
struct repeatoutcome {
    repeatchange outcome = repeatchange::invalid;
    int dayschanged = 0;
};
// Carries the action out on every marked day, in ascending order; calls
// beforechange once, just before the first change (not at all when nothing
// changes). A refusal changes nothing.
repeatoutcome repeatondays(const repeataction &action, const dayset &days,
                           const std::function<void()> &beforechange = {});

// The window side: the action under one undo point taken before the first
// change (none when nothing changes); a special event refused with a
// message. Returns the number of days changed.
int runrepeataction(const repeataction &action, const dayset &days);
