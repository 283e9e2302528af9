// The calculator's numbers: decimal floating-point values of 24 significant
// digits, so that decimal inputs stay exact (0.1 + 0.2 is 0.3), with the
// reader and writer of the number texts the calculator keeps in its tokens,
// memories and displays.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Significant decimal digits a value keeps. Tokens and memories hold texts of
// this precision, so that no digit is lost between two operations.
constexpr int calcdigits = 24;
// Significant digits the displays show: fewer than kept, so that the last
// kept digits, where the rounding of divisions and of the scientific functions
// (computed in 64-bit-significand extended precision) sits, never show.
constexpr int calcshowndigits = 15;
// Digits of the number texts elsewhere in the calculator and the converter.
constexpr int calcgeneraldigits = 18;
// Range of the decimal exponent E (value = 0.d1d2... x 10^E). Every value in
// range converts to an extended-precision number; beyond it a result has no
// finite value, below it a value is 0.
constexpr std::int32_t calcmaxexponent = 4932;
constexpr std::int32_t calcminexponent = -4931;

struct calcnumber {
    std::uint8_t negative = 0;
    std::uint8_t finite = 1; // 0: an overflow or a division by zero gave no value
    std::int32_t exponent = 0;
    // The significant digits, first digit non-zero unless the value is 0.
    std::array<std::uint8_t, calcdigits> digits{};
};

calcnumber calcfrominteger(std::int64_t value);
bool calciszero(const calcnumber &value);
// True when the value has no fractional part.
bool calciswhole(const calcnumber &value);
// -1, 0 or 1 as a is below, equal to or above b (both finite).
int calccompare(const calcnumber &a, const calcnumber &b);

// The four operations, each rounded once to 24 digits (halves to even). A
// result beyond the range, and a division by zero, have finite 0.
calcnumber calcadd(const calcnumber &a, const calcnumber &b);
calcnumber calcsubtract(const calcnumber &a, const calcnumber &b);
calcnumber calcmultiply(const calcnumber &a, const calcnumber &b);
calcnumber calcdivide(const calcnumber &a, const calcnumber &b);
calcnumber calcnegate(const calcnumber &value);

// The sum and difference the keys compute. The digits kept past the shown
// ones are guard digits and carry the rounding of the operations before: a
// result smaller than one unit in the 17th digit of the larger operand (two
// digits past the shown ones) is that noise and is 0 (1 / 3 * 3 - 1 is 0,
// not -1E-24).
calcnumber calcaddguarded(const calcnumber &a, const calcnumber &b);
calcnumber calcsubtractguarded(const calcnumber &a, const calcnumber &b);
// The value as the displays show it: rounded to 15 significant digits. The
// keys that need a whole number take a value that shows whole.
calcnumber calcshownvalue(const calcnumber &value);

// Reads a number text: optional blanks, an optional sign, digits with an
// optional "." and digits, an optional exponent "E" (or "e") with an optional
// sign and digits, optional blanks. "." alone (also signed) reads as 0. False
// for anything else, the empty text and "UNDEF" included, and for a value
// beyond the range. More than 24 significant digits are rounded.
bool readcalcnumber(std::string_view text, calcnumber &value);

// The general number text with the given significant digits (1 to 24),
// rounded at the last digit with a next digit of 5 or more rounding up; no
// trailing zeros; fixed notation while 10^-4 <= |value| < 10^digits, else
// scientific with "E" and no plus sign: "1235", "0.0001", "1.235E4", "5E-5".
// Zero is "0"; a value without finite value gives "Error".
std::string generalnumbertext(const calcnumber &value, int digits);
// The text that keeps every digit of the value.
std::string calcfulltext(const calcnumber &value);
// The text a display shows for a number text: its general number text with
// 15 digits. A text that is not a number is shown as it is.
std::string calcshowntext(std::string_view text);

// Extended precision, for the functions the decimal operations do not give.
long double calctolongdouble(const calcnumber &value);
// The extended-precision value rounded to the given significant digits (at
// most 19, which is what that precision holds); finite 0 when it is not finite
// or beyond the range.
calcnumber calcfromlongdouble(long double value, int digits);
