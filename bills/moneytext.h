// Amounts as the profile data file holds them: the shortest decimal text of a
// money value and its exact reading back.
#pragma once

#include "bills/bills.h"

#include <string>
#include <string_view>

// The value in its shortest decimal form: no thousands separator, no trailing
// zeros, at most four decimals, "." as the point, a leading "-" when negative
// (12.5 for 12.50, -1 for an unset amount).
std::string moneyplaintext(money amount);

enum class moneyread { value, outofrange, notanumber };

// A decimal text read exactly, without binary floating point: an optional
// sign, digits, and "." or "," followed by more digits; blanks around it are
// allowed. Decimals past the fourth are rounded half to even. A value beyond
// what money holds is outofrange (amount untouched); anything else that is not
// such a number is notanumber.
moneyread parsemoneytext(std::string_view text, money &amount);

// An amount as a line of a file holds it, in the text code. False when the
// line does not decode or is no number; a value beyond what money holds takes
// the fallback and is counted in defaulted. scratch is storage reused
// between calls.
bool readcodedamount(std::string_view line, money &amount, money fallback, std::string &scratch, int &defaulted);
