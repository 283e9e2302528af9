// The calculator's scientific functions: each key's first and second function
// of one number, in degrees or radians, as the text of the result or "UNDEF"
// outside the function's domain.
#pragma once

#include "calculator/calcnumber.h"

#include <cstdint>
#include <string>
#include <string_view>

// The result text of the function key (its element name) for the argument:
// a number text, "UNDEF" outside the domain or for a result without finite
// value, or the empty text for a key that is no function of one number.
// Results of the decimal operations (1/x, x*x, percent,
// sign, factorial) keep 24 digits; the others are computed in extended
// precision and keep 18.
std::string applycalculatorfunction(std::string_view key, const calcnumber &x, std::uint8_t secondfunction,
                                    bool degrees);
// The y-th root of x, the operation of the key "calcbuttonxyroot" (x, the
// key, y, "="): 18 digits. A negative x has a root only of an odd whole
// degree; a degree of 0, and a zero x with a negative degree, have none
// (finite 0 then).
calcnumber calcrootofdegree(const calcnumber &x, const calcnumber &y);

// The bases the key "calcbuttonbase" shows in turn, after 10: 16, 8, 2, then
// 10 again; and its caption for each.
int calcnextbase(int base);
const char *calcbasename(int base);
// What the equation display shows for the number in a base other than 10:
// the base's name and the digits ("HEX FF", "BIN -101"); "Not a whole number"
// unless the value shows whole, "Too large for BIN" when it would take more
// than 16 digits in that base or is 10^15 or more.
std::string calcbasetext(const calcnumber &value, int base);

// The same with the calculator's second-function state and angle mode.
std::string applycalculatorfunction(std::string_view key, const calcnumber &x);

// The angle mode: degrees while the caption of "calcbuttondegrad" is "DEG"
// (and before the calculator window has made that key).
bool calcdegreemode();

long double degreestoradians(long double x);
long double radianstodegrees(long double x);

// Whole numbers from 0 up to this have a factorial within the number range.
constexpr int calclargestfactorial = 1754;
