// A transaction as five lines of a file, as the profile data file and the
// old-transaction files hold it: its details, amount and running balance in
// the text code, "TRUE" or "FALSE" for generated, and one line of seven
// integers (date, second date, type).
#pragma once

#include "bills/bills.h"

#include <string>
#include <string_view>

constexpr int transactionlinecount = 5;

// A date of the bills as the tables hold it: unset (all -1), the snapshots'
// empty date (all 0), or a real date (month 0-11, a day the month has).
bool validbilldate(long long day, long long month, long long year);
// The date of three values (day, month, year) when valid; else the fallback,
// counted in defaulted.
billdate checkedbilldate(const long long *values, const billdate &fallback, int &defaulted);

// Reads the five lines into entry. False when they cannot be read: a text
// whose code is broken, an amount that is no number, fewer than seven
// integers. A value out of its range (a date that is no date, a type past
// the last, an amount beyond what money holds) takes the free entry's value
// and is counted in defaulted. scratch is storage reused between calls.
bool readtransactionlines(const std::string_view (&lines)[transactionlinecount], transaction &entry,
                          std::string &scratch, int &defaulted);
// The five lines of an entry as the old-transaction files hold them, each
// ended by CR LF, appended to text.
void appendtransactionlines(std::string &text, const transaction &entry);
