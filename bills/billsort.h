// The order of the bill table, one of eight the user chooses from the bill
// sort menu: by received date, due date, balance or name, each either way.
#pragma once

#include "bills/bills.h"

#include <cstdint>

// The menu's items in mode order (mode 1 is the first).
constexpr const char *billsortcaptions[8] = {"Received Date <", "Received Date >", "Due Date <", "Due Date >",
                                             "Balance <",       "Balance >",       "Details <",  "Details >"};

// Puts billtable in the mode's order (1-8; any other leaves it as it is).
// Dates compare whole, the year too; a regular-payment bill's due date is
// its next payment date; names compare without regard to letter case. Bills
// of equal keys keep their order, and no bill passes one without a name.
// newindex[old slot] gets each bill's new slot.
void sortbillrecords(std::int16_t mode, std::int16_t (&newindex)[billcount]);
