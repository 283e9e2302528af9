// The month selector (mywindow 55), one menu of the twelve month names that
// serves every place of the main window where a month is chosen, by purpose;
// and the search view's choices that search reads: the scope of dates, the
// number of results to show, and the reminder log's kind filters.
#pragma once

#include "skin/mywindowids.h"

#include <cstdint>
#include <string_view>

namespace monthpurpose
{
constexpr std::uint16_t birthmonth = 0;   // the contact editor's birth month
constexpr std::uint16_t copyfrom = 1;     // the repeat tab's "Of Range" from month
constexpr std::uint16_t copyto = 2;       // its to month
constexpr std::uint16_t ignorefrom = 3;   // the ignore tab's from month
constexpr std::uint16_t ignoreto = 4;     // its to month
constexpr std::uint16_t generalmonth = 5; // the general view's date entry
constexpr std::uint16_t dailymonth = 6;   // the daily view's date entry
constexpr std::uint16_t searchmonth = 7;  // the search's "This Month" month
} // namespace monthpurpose

// The month selector's and the search's stored choices, given up whole by
// resetmonthselectorstate.
struct monthselectorstate {
    // What the month selector sets when a month is chosen (monthpurpose above).
    std::uint16_t monthselectorpurpose = monthpurpose::searchmonth;
    // The date range of the search: from day (1-31), from month (0-11), to day,
    // to month; always days of the current year.
    std::uint16_t searchscope[4] = {};
    // The scope option that names it, by its place in the search view
    // ("searchscopethisweek", "searchscopethismonth", "searchscopethisyear",
    // "searchscoperange"): This Year until the user chooses one.
    std::uint16_t searchscopeoption = 2;
    // The reminder log's Include filters (daily, general, to-do, bill) as the user
    // left them: all on until they change one, so that the log opens on what is
    // pending; they outlive a skin load.
    bool reminderlogfilters[4] = {true, true, true, true};
};
extern monthselectorstate monthchoices;
void resetmonthselectorstate();

// The names the program uses, into monthchoices.
extern std::uint16_t &monthselectorpurpose;
extern std::uint16_t (&searchscope)[4];
extern bool (&reminderlogfilters)[4];

// Opens the month selector for the opener element of that name, showing its
// month; false when the name opens none or its condition does not hold.
bool openmonthselector(std::string_view opener);
// Month m (0-11) chosen in the selector: what the purpose sets, then the
// selector closes (back to the window it was opened from, where it has one).
void choosemonth(std::uint16_t month);
// The selector's item was chosen by a press; true when the open menu was the
// month selector.
bool choosemonthselectoritem();
// A press outside the selector: closed without a choice, back to its window.
void closemonthselector(mywindowid::id id);

// The dates a search scope button names on the day now (1-31) of month
// (0-11), as searchscope holds them (from day, from month, to day, to
// month): "searchscopethisweek" Monday to Sunday, cut to the days of this
// year; "searchscopethismonth" the month; "searchscopethisyear" the year;
// "searchscoperange" today alone, until the range is picked. False, and
// scope unchanged, for another name or a day not in the year.
bool scopeofbutton(std::string_view name, int day, int month, std::uint16_t (&scope)[4]);

// One scope option ticked and the other three let go; it stays ticked
// through a skin load.
void ticksearchscope(std::string_view name);

// The search view's scope buttons ("searchscopethisweek" and the others),
// result-count buttons and the log view's filters, after the press ticked them.
void searchchoicepress(std::string_view name);

// The log's Include filter of a reminder kind ticked (daily, general, to-do
// or bill; the other kinds always show), so that its entries are listed.
void includelogkind(std::int16_t kind);

// The stored choices written onto the freshly defined main window: the log's
// filters, the search month (the current month until one is chosen) and the
// range's dates ("Today" until one is picked); the chosen scope option
// ticked, "This Year" until one is chosen.
void showsearchchoices();

// The openers, scope, count and filter buttons in the press table, and the
// selector's way back when a press outside closes it.
void registermonthselector();
