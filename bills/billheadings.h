// The bills' parts of their views' headings: the selected bill's summary over
// its transaction history, and the pay and delete buttons in front of the
// rows of the current bills and of the history.
#pragma once

#include "bills/bills.h"

#include <string>

// The three lines over a bill's transaction history, and the overdue amount
// that follows the third in the emphasis colour (empty when nothing is).
struct transactionsummary {
    std::string lines[3];
    std::string overdue;
};
transactionsummary transactionsummaryof(const bill &record);

// Enters the bills' and the transactions' views into the toolkit's heading
// parts (skin/viewheadingparts.h).
void registerbillheadings();
