// Dates the editors take from the month calendar: an opener remembers what
// the date is for, leaves its editor and shows the calendar; a day button or
// "today" completes the pick, has the feature write the date and its label
// and goes back. While an editor's date is being picked, every other press is
// locked out. The openers and where their dates go are the features'
// (skin/datepicks.h).
#pragma once

#include "platform/typedid.h"
#include "skin/datepicks.h"
#include "skin/dates.h" // datepicklabel
#include "skin/mywindowids.h"

#include <cstdint>
#include <string>
#include <string_view>

// What a pick under way keeps, all of it given up by resetdatepickstate.
struct datepickstate {
    std::uint16_t datepickpurpose =
        datepick::none; // an editor's date being picked (a locking target's); none otherwise
    std::uint16_t searchrangepick =
        datepick::none;                // a date of the view being picked (the search range's); none otherwise
    std::int16_t datepicksavedday = 0; // selectedday when the pick started; given back when it ends
};
extern datepickstate datepickunderway;
void resetdatepickstate();

// Where the picked dates go and what they mean for their editors is the
// features' (bills/billdatepicks.h, organiser/searchrangepick.h), registered
// as date pick targets; the editors read them when they are accepted.

// The names the editors and the tests use, into datepickunderway.
extern std::uint16_t &datepickpurpose;
extern std::uint16_t &searchrangepick;
extern std::int16_t &datepicksavedday;

// True while an editor's date is being picked: the calendar's day and month
// buttons and "today" are all a press may reach.
bool datepicklocked();
bool datepickadmits(std::string_view elementname);

// Starts the pick of purpose (a registered target's) from the editor mywindow
// closing (none for the search range, which keeps the view's parts).
void startdatepick(std::uint16_t purpose, mywindowid::id closing);
// A day button of the shown month, or "today" (today 1), completes the pick
// under way and goes back to the view the calendar was opened from.
void completedatepick(std::int16_t day, bool today);
// Leaves an editor's date pick without a date: back to the view and the
// editor as they were.
void canceldatepick();

// Adds the day buttons, "today" and the registered targets' openers to the
// release table, in their place in the release's order.
void registerdatepickreleases();
