// The bills' dates the month calendar picks for their editors: the new
// bill's four dates, the transaction's two and the repayment guide's two
// starts. The shell starts a pick and hands back the day picked; what the
// date means for its editor is written here.
#pragma once

#include "skin/mywindowids.h"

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
