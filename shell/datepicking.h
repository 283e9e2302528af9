// Dates the editors take from the month calendar: an opener remembers what
// the date is for, leaves its editor and shows the calendar; a day button or
// "today" completes the pick, writes the date and its label and goes back.
// While an editor's date is being picked, every other press is locked out.
#pragma once

#include "platform/typedid.h"
#include "skin/dates.h" // datepicklabel
#include "skin/mywindowids.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace datepick
{
constexpr std::uint16_t none = noid;
constexpr std::uint16_t newbillreceived = 1;
constexpr std::uint16_t newbilldue = 2;
constexpr std::uint16_t newbillpayment = 3;
constexpr std::uint16_t newbillinterestfree = 4;
constexpr std::uint16_t transaction = 5;
constexpr std::uint16_t transactionnewpayment = 6;
constexpr std::uint16_t searchfrom = 7; // searchrangepick
constexpr std::uint16_t searchto = 8;   // searchrangepick
constexpr std::uint16_t guideamountstart = 9;
constexpr std::uint16_t guideperiodstart = 10;
} // namespace datepick

// What a pick under way keeps, all of it given up by resetdatepickstate.
struct datepickstate {
    std::uint16_t datepickpurpose = datepick::none; // an editor's date being picked (1-6, 9, 10); none otherwise
    std::uint16_t searchrangepick = datepick::none; // 7 the search range's from date, 8 its to date; none otherwise
    std::int16_t datepicksavedday = 0;              // selectedday when the pick started; given back when it ends
};
extern datepickstate datepickunderway;
void resetdatepickstate();

// Where the picked dates go and what they mean for their editors is the
// features' (bills/billdatepicks.h, organiser/searchrangepick.h); the
// editors read them when they are accepted.

// The names the editors and the tests use, into datepickunderway.
extern std::uint16_t &datepickpurpose;
extern std::uint16_t &searchrangepick;
extern std::int16_t &datepicksavedday;

// True while an editor's date is being picked: the calendar's day and month
// buttons and "today" are all a press may reach.
bool datepicklocked();
bool datepickadmits(std::string_view elementname);

// Starts the pick of purpose (datepick above) from the editor mywindow
// closing (none for the search range, which keeps the view's parts).
void startdatepick(std::uint16_t purpose, mywindowid::id closing);
// A day button of the shown month, or "today" (today 1), completes the pick
// under way and goes back to the view the calendar was opened from.
void completedatepick(std::int16_t day, bool today);
// Leaves an editor's date pick without a date: back to the view and the
// editor as they were.
void canceldatepick();

// Adds the openers, the day buttons and "today" to the release table, in
// their place in the release's order.
void registerdatepickreleases();
