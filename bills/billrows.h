// The rows of the bills' lists: a bill's name, balance and dates, and a
// transaction's amount, date, running balance and details (or a statement
// line) in the bill's own list and in the purged transactions'.
#pragma once

#include "skin/viewids.h"

#include <cstdint>

// The bills the bills' list holds (rows holds billcount) in table order: the
// current bills in view::currentbills, the paid ones in view::paidbills,
// none in any other mode; the count.
int billrows(view::id mode, std::uint16_t *rows);

// Lays out "bills", "billtransactions" and "purgedtransactions" through the
// toolkit's list row table.
void registerbillrows();
