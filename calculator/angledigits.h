// The decimal digits of 2/pi that reduce an angle in radians to a quarter
// turn exactly enough for every shown digit, however large the angle.
#pragma once

// Digits after the point: enough for the largest value a calculator number
// holds (below 10^4932) with its 24 digits and 64 more.
constexpr int calctwooverpidigitcount = 5000;
// calctwooverpidigits[i] is the (i + 1)-th digit after the point, as a character.
extern const char calctwooverpidigits[calctwooverpidigitcount + 1];
