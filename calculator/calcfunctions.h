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
// value, or the empty text for a key that computes nothing ("calcbuttonxyroot",
// "calcbuttonbase"). Results of the decimal operations (1/x, x*x, percent,
// sign, factorial) keep 24 digits; the others are computed in extended
// precision and keep 18.
std::string applycalculatorfunction(std::string_view key, const calcnumber &x, std::uint8_t secondfunction,
                                    bool degrees);
// The same with the calculator's second-function state and angle mode.
std::string applycalculatorfunction(std::string_view key, const calcnumber &x);

// The angle mode: degrees while the caption of "calcbuttondegrad" is "DEG"
// (and before the calculator window has made that key).
bool calcdegreemode();

long double degreestoradians(long double x);
long double radianstodegrees(long double x);

// Whole numbers from 0 up to this have a factorial within the number range.
constexpr int calclargestfactorial = 1754;
