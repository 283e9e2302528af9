#include "calculator/calcfunctions.h"

#include "calculator/angledigits.h"
#include "calculator/equation.h"
#include "skin/skinelements.h"

#include <charconv>
#include <cmath>

namespace
{

constexpr long double radiansperdegree = 0.0174532925199432957692369076848861271L;
constexpr long double degreesperradian = 57.2957795130823208767981548141051703L;

const std::string undefined = "UNDEF";

calcnumber number(std::int64_t value)
{
    return calcfrominteger(value);
}

// The whole part, towards zero.
calcnumber truncated(const calcnumber &value)
{
    calcnumber whole = value;
    if (!value.finite || calciszero(value))
        return whole;
    if (value.exponent <= 0)
        return calcnumber{};
    for (int i = value.exponent; i < calcdigits; ++i)
        whole.digits[i] = 0;
    return whole;
}

calcnumber magnitude(const calcnumber &value)
{
    calcnumber positive = value;
    positive.negative = 0;
    return positive;
}

bool equals(const calcnumber &value, std::int64_t whole)
{
    return calccompare(value, number(whole)) == 0;
}

// x - 360 * t for a value whose whole part fits the 24 digits, kept in the
// half-open turn [0, 360) on the side of x's sign. Exact: the difference is
// below two turns and has no more fractional digits than x.
calcnumber reducewithinturn(const calcnumber &x)
{
    calcnumber y = calcsubtract(x, calcmultiply(truncated(calcdivide(x, number(360))), number(360)));
    // The quotient may have rounded up to the next whole turn.
    if (!calciszero(y) && y.negative != x.negative)
        y = calcadd(y, number(x.negative ? -360 : 360));
    if (calccompare(magnitude(y), number(360)) >= 0)
        y = calcsubtract(y, number(x.negative ? -360 : 360));
    return y;
}

// y = x - 360 * t, t the turns in x truncated towards zero: y keeps the sign
// of x and lies between -360 and 360, exactly for every value.
calcnumber reducedegrees(const calcnumber &x)
{
    if (x.exponent <= calcdigits)
        return reducewithinturn(x);
    // A value past 24 whole digits is C x 10^k with C whole: the turn of C
    // times that of 10^k, which is 10, 100 and then always 280.
    calcnumber coefficient = magnitude(x);
    coefficient.exponent = calcdigits;
    const int k = x.exponent - calcdigits;
    const calcnumber y = reducewithinturn(calcmultiply(reducewithinturn(coefficient), number(k == 1   ? 10
                                                                                             : k == 2 ? 100
                                                                                                      : 280)));
    return x.negative ? calcnegate(y) : y;
}

std::string decimaltext(const calcnumber &value)
{
    if (!value.finite)
        return undefined;
    return calcfulltext(value);
}

std::string extendedtext(long double value)
{
    return decimaltext(calcfromlongdouble(value, calcgeneraldigits));
}

// An angle as q quarter turns plus r radians, |r| at most an eighth of a
// turn: its sine and cosine are those of r, swapped and signed by q.
struct quarterangle {
    int quarter = 0;       // 0 to 3
    long double radians = 0.0L;
};

quarterangle negated(quarterangle angle)
{
    angle.quarter = (4 - angle.quarter) % 4;
    angle.radians = -angle.radians;
    return angle;
}

// Degrees: the turn is taken off exactly (reducedegrees), then the nearest
// multiple of 90, exactly in decimal, so that only the remainder of at most
// 45 degrees is converted to radians.
quarterangle reducedegreestoquarter(const calcnumber &x)
{
    const calcnumber y = reducedegrees(x);
    calcnumber quarters = calcdivide(y, number(90));
    // Nearest whole number of quarters: truncated, plus one away from zero
    // when a half or more is left.
    calcnumber nearest = truncated(quarters);
    calcnumber half;
    readcalcnumber("0.5", half);
    if (calccompare(magnitude(calcsubtract(quarters, nearest)), half) >= 0)
        nearest = calcadd(nearest, number(quarters.negative ? -1 : 1));
    const calcnumber remainder = calcsubtract(y, calcmultiply(nearest, number(90)));
    quarterangle angle;
    const int count = int(calctolongdouble(nearest));
    angle.quarter = ((count % 4) + 4) % 4;
    angle.radians = degreestoradians(calctolongdouble(remainder));
    return angle;
}

// Radians: x times 2/pi, of which only the last two whole digits (for the
// quarter, since 100 is a multiple of 4) and the fraction matter. For x = C x
// 10^k, C the 24 digits as a whole number, those come from C times the
// digits of 2/pi around the k-th one, so the product is exact to 64 digits
// past the point however large x is.
constexpr int fractiondigits = 64;

quarterangle reduceradianstoquarter(const calcnumber &x)
{
    quarterangle angle;
    if (x.exponent <= 0) {
        // Below 1, within an eighth of a turn already.
        angle.radians = calctolongdouble(magnitude(x));
        return x.negative ? negated(angle) : angle;
    }
    const int k = x.exponent - calcdigits;
    // W: the digits of 2/pi from the (k-1)-th to the (k+64)-th, the last one
    // first; digits before the point are 0.
    constexpr int windowdigits = fractiondigits + 2;
    int window[windowdigits];
    for (int i = 0; i < windowdigits; ++i) {
        const int position = k + fractiondigits - i; // 1 is the first digit after the point
        window[i] = position >= 1 && position <= calctwooverpidigitcount ? calctwooverpidigits[position - 1] - '0' : 0;
    }
    // P = C x W, lowest digit first; its lowest 64 digits are the fraction.
    constexpr int productdigits = windowdigits + calcdigits + 1;
    int product[productdigits]{};
    for (int i = 0; i < calcdigits; ++i) {
        const int c = x.digits[calcdigits - 1 - i];
        if (c == 0)
            continue;
        for (int j = 0; j < windowdigits; ++j)
            product[i + j] += c * window[j];
    }
    for (int i = 0; i + 1 < productdigits; ++i) {
        product[i + 1] += product[i] / 10;
        product[i] %= 10;
    }
    int quarter = (product[fractiondigits + 1] * 10 + product[fractiondigits]) % 4;
    // The fraction as a text; from a half on, the angle is counted from the
    // next quarter, backwards, with the complement 1 - f.
    const bool fromnext = product[fractiondigits - 1] >= 5;
    std::string fraction(fractiondigits, '0');
    for (int i = 0; i < fractiondigits; ++i)
        fraction[fractiondigits - 1 - i] = char('0' + product[i]);
    if (fromnext) {
        // 1 - f: nines' complement of every digit, plus one at the last.
        for (char &c : fraction)
            c = char('0' + 9 - (c - '0'));
        int i = fractiondigits - 1;
        while (i >= 0 && fraction[i] == '9')
            fraction[i--] = '0';
        if (i >= 0)
            ++fraction[i];
        quarter = (quarter + 1) % 4;
    }
    const std::string text = "0." + fraction;
    long double f = 0.0L;
    std::from_chars(text.data(), text.data() + text.size(), f);
    constexpr long double halfpi = 1.57079632679489661923132169163975144L;
    angle.quarter = quarter;
    angle.radians = fromnext ? -f * halfpi : f * halfpi;
    return x.negative ? negated(angle) : angle;
}

// A remainder this small beside the angle lies within the rounding of the
// angle's 24 digits: the angle is a multiple of a right angle (a multiple of
// the pi key's value, say), and its remainder is 0. Only below 10^12, where
// such a remainder is under 10^-10 and no other angle comes that close by
// chance; past it the digits of an angle no longer name a multiple of pi.
constexpr long double multiplenoise = 1e-22L;
constexpr int multiplemaxexponent = 12;

quarterangle reduceangle(const calcnumber &x, bool degrees)
{
    if (degrees)
        return reducedegreestoquarter(x);
    quarterangle angle = reduceradianstoquarter(x);
    if (x.exponent > 0 && x.exponent <= multiplemaxexponent && std::fabs(angle.radians) < calctolongdouble(magnitude(x)) * multiplenoise)
        angle.radians = 0.0L;
    return angle;
}

std::string sine(const calcnumber &x, bool degrees)
{
    const quarterangle angle = reduceangle(x, degrees);
    const long double s = std::sin(angle.radians), c = std::cos(angle.radians);
    const long double values[4] = {s, c, -s, -c};
    return extendedtext(values[angle.quarter] + 0.0L);
}

std::string cosine(const calcnumber &x, bool degrees)
{
    const quarterangle angle = reduceangle(x, degrees);
    const long double s = std::sin(angle.radians), c = std::cos(angle.radians);
    const long double values[4] = {c, -s, -c, s};
    return extendedtext(values[angle.quarter] + 0.0L);
}

std::string tangent(const calcnumber &x, bool degrees)
{
    const quarterangle angle = reduceangle(x, degrees);
    const long double s = std::sin(angle.radians), c = std::cos(angle.radians);
    if (angle.quarter % 2 == 0)
        return extendedtext(s / c + 0.0L);
    if (s == 0.0L)
        return undefined; // an odd multiple of a right angle
    return extendedtext(-c / s);
}

std::string arcsine(const calcnumber &x, bool degrees)
{
    if (calccompare(magnitude(x), number(1)) > 0)
        return undefined;
    const long double radians = std::asin(calctolongdouble(x));
    if (!degrees)
        return extendedtext(radians);
    if (equals(x, 1))
        return "90";
    if (equals(x, -1))
        return "-90";
    return extendedtext(radianstodegrees(radians));
}

std::string arccosine(const calcnumber &x, bool degrees)
{
    if (calccompare(magnitude(x), number(1)) > 0)
        return undefined;
    const long double radians = std::acos(calctolongdouble(x));
    if (!degrees)
        return extendedtext(radians);
    if (calciszero(x))
        return "90";
    if (equals(x, -1))
        return "180";
    if (equals(x, 1))
        return "0";
    return extendedtext(radianstodegrees(radians));
}

std::string arctangent(const calcnumber &x, bool degrees)
{
    const long double radians = std::atan(calctolongdouble(x));
    return extendedtext(degrees ? radianstodegrees(radians) : radians);
}

std::string factorial(const calcnumber &shown)
{
    const calcnumber x = calcshownvalue(shown);
    if (!calciswhole(x) || x.negative || calccompare(x, number(calclargestfactorial)) > 0)
        return undefined;
    const long double n = calctolongdouble(x);
    calcnumber product = number(1);
    for (int factor = 2; factor <= int(n); ++factor) {
        product = calcmultiply(product, number(factor));
        if (!product.finite)
            return undefined;
    }
    return decimaltext(product);
}

// 10 to a whole power: digits 1 and zeros.
bool poweroften(const calcnumber &x)
{
    if (x.negative || calciszero(x) || x.digits[0] != 1)
        return false;
    for (int i = 1; i < calcdigits; ++i)
        if (x.digits[i] != 0)
            return false;
    return true;
}

std::string logarithm(const calcnumber &x, bool common)
{
    if (x.negative || calciszero(x))
        return undefined;
    if (common && poweroften(x))
        return decimaltext(number(x.exponent - 1));
    const long double value = calctolongdouble(x);
    return extendedtext(common ? std::log10(value) : std::log(value));
}

} // namespace

long double degreestoradians(long double x)
{
    return x * radiansperdegree;
}

long double radianstodegrees(long double x)
{
    return x * degreesperradian;
}

bool calcdegreemode()
{
    const std::int16_t key = findskinelement("calcbuttondegrad");
    return key < 0 || skinelements[key].caption == "DEG";
}

calcnumber calcrootofdegree(const calcnumber &x, const calcnumber &y)
{
    calcnumber none;
    none.finite = 0;
    if (!x.finite || !y.finite || calciszero(y))
        return none;
    if (calciszero(x))
        return y.negative ? none : calcnumber{};
    const long double degree = calctolongdouble(y);
    if (x.negative) {
        // Only an odd whole degree has a real root of a negative number.
        const calcnumber half = calcdivide(y, number(2));
        if (!calciswhole(y) || calciswhole(half))
            return none;
    }
    const long double root = std::pow(calctolongdouble(magnitude(x)), 1.0L / degree);
    const calcnumber value = calcfromlongdouble(root, calcgeneraldigits);
    return x.negative ? calcnegate(value) : value;
}

int calcnextbase(int base)
{
    return base == 10 ? 16 : base == 16 ? 8 : base == 8 ? 2 : 10;
}

const char *calcbasename(int base)
{
    return base == 16 ? "HEX" : base == 8 ? "OCT" : base == 2 ? "BIN" : "DEC";
}

std::string calcbasetext(const calcnumber &value, int base)
{
    // The largest whole number the displays show exactly, and the digits one
    // line of the equation display holds.
    constexpr long double largestshown = 1e15L;
    constexpr int mostdigits = 16;
    const calcnumber shown = calcshownvalue(value);
    if (!calciswhole(shown))
        return "Not a whole number";
    const long double magnitudevalue = calctolongdouble(magnitude(shown));
    const std::string toolarge = std::string("Too large for ") + calcbasename(base);
    if (magnitudevalue >= largestshown)
        return toolarge;
    auto whole = static_cast<unsigned long long>(magnitudevalue);
    std::string digits;
    do {
        digits.insert(digits.begin(), "0123456789ABCDEF"[whole % unsigned(base)]);
        whole /= unsigned(base);
    } while (whole > 0);
    if (int(digits.size()) > mostdigits)
        return toolarge;
    return std::string(calcbasename(base)) + " " + (shown.negative ? "-" : "") + digits;
}

std::string applycalculatorfunction(std::string_view key, const calcnumber &x, std::uint8_t secondfunction,
                                    bool degrees)
{
    if (!x.finite)
        return undefined;
    const bool second = secondfunction != 0;
    if (key == "calcbuttonsin")
        return second ? arcsine(x, degrees) : sine(x, degrees);
    if (key == "calcbuttoncos")
        return second ? arccosine(x, degrees) : cosine(x, degrees);
    if (key == "calcbuttontan")
        return second ? arctangent(x, degrees) : tangent(x, degrees);
    if (key == "calcbuttonroot") {
        if (second)
            return decimaltext(calcmultiply(x, x));
        if (x.negative && !calciszero(x))
            return undefined;
        return extendedtext(std::sqrt(calctolongdouble(x)));
    }
    if (key == "calcbuttoninverse")
        return calciszero(x) ? undefined : decimaltext(calcdivide(number(1), x));
    if (key == "calcbuttonpercent") {
        calcnumber hundredth;
        readcalcnumber("0.01", hundredth);
        return decimaltext(calcmultiply(x, hundredth));
    }
    if (key == "calcbuttonsign")
        return decimaltext(calcnegate(x));
    if (key == "calcbuttonfactorial")
        return factorial(x);
    if (key == "calcbuttonnatlog")
        return logarithm(x, false);
    if (key == "calcbuttonlog")
        return logarithm(x, true);
    if (key == "calcbuttonexp")
        return extendedtext(std::exp(calctolongdouble(x)));
    return std::string();
}

std::string applycalculatorfunction(std::string_view key, const calcnumber &x)
{
    return applycalculatorfunction(key, x, calcsecondfunction, calcdegreemode());
}
