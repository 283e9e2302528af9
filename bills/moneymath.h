// Exact arithmetic on money: sums, differences and products worked in 128-bit
// integers on the 4-decimal scale, with a result that does not fit refused
// rather than wrapped; and the short texts the bill editors write into their
// fields.
#pragma once

#include "bills/bills.h"

#include <string>

// a + b and a - b; false (result untouched) when the result is beyond what
// money holds.
bool moneysum(money a, money b, money &result);
bool moneydifference(money a, money b, money &result);
// a x b / divisor, rounded half to even; false when divisor is 0 or the
// result is beyond what money holds. A percentage of an amount is
// moneymuldiv(amount, percent, 100 x moneyscale).
bool moneymuldiv(money a, money b, money divisor, money &result);
// The wide integer the products are worked in before they are rounded back.
__extension__ typedef __int128 widemoney;
// A sum of several amounts worked in the wide integer is kept as money:
// false when the whole, not some part of it, is beyond what money holds.
bool moneyofwide(widemoney value, money &result);
// The amount to the cent, as it is shown (halves away from zero), in
// money's units: wide, as it may pass what money holds by less than a cent.
widemoney moneytocent(money amount);
// numerator / denominator rounded half to even; false when the denominator
// is 0 or the result is beyond what money holds.
bool moneyquotient(widemoney numerator, widemoney denominator, money &result);

// The amount as a field takes it: two decimals, no thousands separator,
// halves of a cent away from zero (1234.5 gives "1234.50").
std::string moneyfieldtext(money amount);
// The amount in its shortest form with at most two decimals (22, 2.5,
// 18.25), as the transaction editor shows a bill's rate or period.
std::string moneyshorttext(money amount);
