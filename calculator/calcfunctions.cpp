#include "calculator/calcfunctions.h"

#include "calculator/equation.h"
#include "skin/skinelements.h"

#include <cmath>

namespace
{

constexpr long double radiansperdegree = 0.0174532925199432957692369076848861271L;
constexpr long double degreesperradian = 57.2957795130823208767981548141051703L;
// What extended precision keeps of a number: a sine, cosine or tangent below
// this share of its argument is rounding noise, and is 0.
constexpr long double trignoise = 1e-18L;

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

// A trigonometric value with its rounding noise taken off.
std::string trigtext(long double value, long double radians)
{
    if (std::fabs(value) < std::fabs(radians) * trignoise)
        value = 0.0L;
    return extendedtext(value);
}

std::string sine(const calcnumber &x, bool degrees)
{
    if (!degrees) {
        const long double radians = calctolongdouble(x);
        return trigtext(std::sin(radians), radians);
    }
    const calcnumber y = reducedegrees(x);
    if (calciszero(y) || equals(y, 180) || equals(y, -180))
        return "0";
    const long double radians = degreestoradians(calctolongdouble(y));
    return trigtext(std::sin(radians), radians);
}

std::string cosine(const calcnumber &x, bool degrees)
{
    if (!degrees) {
        const long double radians = calctolongdouble(x);
        return trigtext(std::cos(radians), radians);
    }
    const calcnumber y = reducedegrees(x);
    if (equals(y, 90) || equals(y, -90) || equals(y, 270) || equals(y, -270))
        return "0";
    const long double radians = degreestoradians(calctolongdouble(y));
    return trigtext(std::cos(radians), radians);
}

std::string tangent(const calcnumber &x, bool degrees)
{
    long double radians = 0.0L;
    if (degrees) {
        const calcnumber y = reducedegrees(x);
        if (equals(y, 90) || equals(y, -90) || equals(y, 270) || equals(y, -270))
            return undefined;
        if (calciszero(y) || equals(y, 180) || equals(y, -180))
            return "0";
        radians = degreestoradians(calctolongdouble(y));
    } else {
        radians = calctolongdouble(x);
    }
    long double s = std::sin(radians), c = std::cos(radians);
    const long double noise = std::fabs(radians) * trignoise;
    if (std::fabs(c) < noise)
        return undefined; // an odd multiple of a right angle
    if (std::fabs(s) < noise)
        return "0";
    return extendedtext(s / c);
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
