// The bills' dates the month calendar picks for their editors: the new
// bill's four dates, the transaction's two and the repayment guide's two
// starts. The shell starts a pick and hands back the day picked; what the
// date means for its editor is written here.
#pragma once

#include "skin/datepicks.h"
#include "skin/mywindowids.h"

#include <cstdint>

// The bills' numbers for their dates in the date picks (skin/datepicks.h).
namespace datepick
{
constexpr std::uint16_t newbillreceived = 1;
constexpr std::uint16_t newbilldue = 2;
constexpr std::uint16_t newbillpayment = 3;
constexpr std::uint16_t newbillinterestfree = 4;
constexpr std::uint16_t transaction = 5;
constexpr std::uint16_t transactionnewpayment = 6;
constexpr std::uint16_t guideamountstart = 9;
constexpr std::uint16_t guideperiodstart = 10;
} // namespace datepick

enum class billpickdate {
    newbillreceived,
    newbilldue,
    newbillpayment,
    newbillinterestfree,
    transaction,
    transactionnewpayment,
    guideamountstart,
    guideperiodstart,
};

// Writes the day picked (by "today" when today) into the date's words and
// its label; a pay-as-you-go bill's new payment date also says so in the
// transaction's details, and a guide starts tomorrow at the earliest.
// Returns the editor to show again.
mywindowid::id writebillpickeddate(billpickdate date, int day, int month, bool today);
// The editor the date is picked for.
mywindowid::id billpickdateeditor(billpickdate date);

// The editors' openers and their dates, into the toolkit's date picks.
void registerbilldatepicks();
