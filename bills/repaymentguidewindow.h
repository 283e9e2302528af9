// The Repayment Guide box of the main window: its two modes (what an amount
// does, what amount clears the bill in some years), their payment
// frequencies and start dates, "Go!" and the results. The sums are
// bills/repaymentguide's; this reads the box's parts into them and writes
// their texts back.
#pragma once

#include "bills/bills.h"
#include "skin/mywindowids.h"

#include <cstdint>

// Day, month and year of the repayment guide's amount-mode and period-mode start.
extern std::uint16_t guidestartdates[2][3];

// Fills the box for the selected bill and opens it; returnto is the box OK
// goes back to (the details page it came from), or none.
void showrepaymentguide(mywindowid::id returnto);
// Sets the mode's (0 amount, 1 period) start date, its label and its year
// field; a date not after today starts tomorrow.
void writeguidestart(int mode, billdate date);
// The year fields: the start date in the typed year, tomorrow at the earliest.
void setrepaymentguidestartdates();

void registerrepaymentguide();
void resetrepaymentguidestate();
