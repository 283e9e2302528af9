/*
 * Implements the 24-digit decimal arithmetic by turning each value's digits into an exact integer
 * coefficient (wideint), doing schoolbook addition, subtraction, multiplication or long division
 * on it, and passing the exact result with its power of ten to numberfromwide, which rounds once,
 * halves to even, and checks the exponent range. readcalcnumber parses a text into the same
 * coefficient form and also ends in numberfromwide. generalnumbertext rounds the digits back into
 * a display text. The guarded sums and calcshownvalue are built on calcadd and on that text round
 * trip. The long double conversions pass through scientific texts with std::from_chars and
 * std::to_chars.
 */
#include "calculator/calcnumber.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace
{

// An unsigned integer of up to 64 decimal digits, lowest digit first, without
// leading zeros (length 0 is zero): the exact intermediate of one operation
// before it is rounded back to 24 digits.
constexpr int widecapacity = 64;

struct wideint {
    int length = 0;
    std::uint8_t digit[widecapacity]{};
};

// Drops zero digits from the top; comparewide orders by length first, so an untrimmed value would
// compare wrongly.
void trimwide(wideint &w)
{
    while (w.length > 0 && w.digit[w.length - 1] == 0)
        --w.length;
}

// The coefficient of a value as an integer C, with value = C x 10^(E - 24).
wideint widefromnumber(const calcnumber &value)
{
    // digits[0] is the most significant digit while wideint stores the lowest first, hence the
    // reversal: 0.5 (digits 5,0,..., exponent 0) gives C = 5 x 10^23, and 5 x 10^23 x 10^(0-24) is
    // 0.5. Zero trims to length 0.
    wideint w;
    for (int i = 0; i < calcdigits; ++i)
        w.digit[i] = value.digits[calcdigits - 1 - i];
    w.length = calcdigits;
    trimwide(w);
    return w;
}

// Multiplies by 10^n; the callers keep the result within the capacity.
void shiftwideleft(wideint &w, int n)
{
    if (w.length == 0 || n <= 0)
        return;
    // Copies from the top down so that no digit is overwritten before it has moved.
    for (int i = w.length - 1; i >= 0; --i)
        w.digit[i + n] = w.digit[i];
    for (int i = 0; i < n; ++i)
        w.digit[i] = 0;
    w.length += n;
}

int comparewide(const wideint &a, const wideint &b)
{
    // Both operands must be trimmed.
    if (a.length != b.length)
        return a.length < b.length ? -1 : 1;
    for (int i = a.length - 1; i >= 0; --i)
        if (a.digit[i] != b.digit[i])
            return a.digit[i] < b.digit[i] ? -1 : 1;
    return 0;
}

wideint addwide(const wideint &a, const wideint &b)
{
    wideint sum;
    const int length = a.length > b.length ? a.length : b.length;
    int carry = 0;
    for (int i = 0; i < length; ++i) {
        // Each column is at most 9 + 9 + 1, so the carry is 0 or 1.
        const int digit = (i < a.length ? a.digit[i] : 0) + (i < b.length ? b.digit[i] : 0) + carry;
        sum.digit[i] = std::uint8_t(digit % 10);
        carry = digit / 10;
    }
    sum.length = length;
    if (carry)
        sum.digit[sum.length++] = std::uint8_t(carry);
    return sum;
}

// a - b for a >= b.
wideint subtractwide(const wideint &a, const wideint &b)
{
    wideint difference;
    int borrow = 0;
    for (int i = 0; i < a.length; ++i) {
        // Because a >= b, the borrow out of the top digit is 0.
        int digit = a.digit[i] - (i < b.length ? b.digit[i] : 0) - borrow;
        borrow = digit < 0 ? 1 : 0;
        difference.digit[i] = std::uint8_t(digit + 10 * borrow);
    }
    difference.length = a.length;
    trimwide(difference);
    return difference;
}

wideint multiplywide(const wideint &a, const wideint &b)
{
    wideint product;
    if (a.length == 0 || b.length == 0)
        return product;
    // Each column sums at most 24 products of at most 81, so an int holds it; two 24-digit
    // coefficients give at most 48 digits.
    int column[widecapacity]{};
    for (int i = 0; i < a.length; ++i)
        for (int j = 0; j < b.length; ++j)
            column[i + j] += a.digit[i] * b.digit[j];
    int carry = 0;
    product.length = a.length + b.length;
    for (int i = 0; i < product.length; ++i) {
        const int digit = column[i] + carry;
        product.digit[i] = std::uint8_t(digit % 10);
        carry = digit / 10;
    }
    trimwide(product);
    return product;
}

// Schoolbook long division, one quotient digit at a time.
void dividewide(const wideint &dividend, const wideint &divisor, wideint &quotient, wideint &remainder)
{
    quotient = wideint{};
    remainder = wideint{};
    quotient.length = dividend.length;
    for (int i = dividend.length - 1; i >= 0; --i) {
        // Brings down the next dividend digit. On a zero remainder shiftwideleft does nothing, so
        // a non-zero digit needs the length set by hand, while a zero digit leaves the length 0
        // and comparewide stays right.
        shiftwideleft(remainder, 1);
        if (remainder.length == 0 && dividend.digit[i] != 0)
            remainder.length = 1;
        remainder.digit[0] = dividend.digit[i];
        std::uint8_t count = 0;
        // The remainder is below the divisor before the bring-down, so it is below ten divisors
        // after it and count never passes 9.
        while (comparewide(remainder, divisor) >= 0) {
            remainder = subtractwide(remainder, divisor);
            ++count;
        }
        quotient.digit[i] = count;
    }
    trimwide(quotient);
}

// A sum below one unit of the larger operand's 17th digit is noise: two
// digits past the shown ones, well above the noise of the functions'
// 18-digit results.
constexpr int cancellationdigits = calcshowndigits + 2;

calcnumber nonfinite()
{
    calcnumber value;
    value.finite = 0;
    return value;
}

// Rounds w x 10^q to 24 digits, halves to even, and checks the range.
calcnumber numberfromwide(wideint w, std::int64_t q, std::uint8_t negative)
{
    calcnumber value;
    trimwide(w);
    if (w.length == 0)
        return value;
    // first is the highest dropped digit, rest tells whether any lower dropped digit is non-zero,
    // and odd looks at the lowest kept digit; a dropped part of exactly 5 followed by zeros rounds
    // up only when that digit is odd.
    if (w.length > calcdigits) {
        const int dropped = w.length - calcdigits;
        const int first = w.digit[dropped - 1];
        bool rest = false;
        for (int i = 0; i < dropped - 1 && !rest; ++i)
            rest = w.digit[i] != 0;
        const bool odd = w.digit[dropped] % 2 == 1;
        const bool up = first > 5 || (first == 5 && (rest || odd));
        for (int i = 0; i < calcdigits; ++i)
            w.digit[i] = w.digit[i + dropped];
        w.length = calcdigits;
        q += dropped;
        if (up) {
            int i = 0;
            while (i < w.length && w.digit[i] == 9)
                w.digit[i++] = 0;
            if (i < w.length) {
                ++w.digit[i];
            } else {
                // 999...9 + 1: one digit longer, whose last digit is 0.
                for (int j = 0; j < calcdigits - 1; ++j)
                    w.digit[j] = 0;
                w.digit[calcdigits - 1] = 1;
                ++q;
            }
        }
    }
    // The value is w x 10^q and w has length digits, so it is 0.d1d2... x 10^(q + length): w = 123
    // with q = -2 is 1.23, exponent 1.
    const std::int64_t exponent = q + w.length;
    if (exponent > calcmaxexponent)
        return nonfinite();
    // An underflow returns a plain zero, with its sign cleared.
    if (exponent < calcminexponent)
        return value;
    value.negative = negative;
    value.exponent = std::int32_t(exponent);
    for (int i = 0; i < w.length; ++i)
        value.digits[i] = w.digit[w.length - 1 - i];
    return value;
}

bool isblank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

calcnumber calcfrominteger(std::int64_t value)
{
    wideint w;
    // Negating through unsigned arithmetic also covers the lowest int64 value. At most 19 digits,
    // so nothing is rounded.
    std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    while (magnitude > 0) {
        w.digit[w.length++] = std::uint8_t(magnitude % 10);
        magnitude /= 10;
    }
    return numberfromwide(w, 0, value < 0 ? 1 : 0);
}

bool calciszero(const calcnumber &value)
{
    // A finite value has a zero first digit only when it is 0.
    return value.finite && value.digits[0] == 0;
}

bool calciswhole(const calcnumber &value)
{
    if (!value.finite)
        return false;
    if (calciszero(value))
        return true;
    // Digits at index exponent and after are fractional: 12.5 (exponent 2, digits 1,2,5) finds 5
    // and is not whole. At an exponent of 24 or more the loop is empty.
    for (int i = value.exponent < 0 ? 0 : value.exponent; i < calcdigits; ++i)
        if (value.digits[i] != 0)
            return false;
    return true;
}

int calccompare(const calcnumber &a, const calcnumber &b)
{
    // The sign of the rounded difference decides; a zero difference means equal.
    const calcnumber difference = calcsubtract(a, b);
    if (calciszero(difference))
        return 0;
    return difference.negative ? -1 : 1;
}

calcnumber calcnegate(const calcnumber &value)
{
    calcnumber negated = value;
    // Zero keeps its sign cleared, so no "-0" appears.
    if (!calciszero(value))
        negated.negative = value.negative ? 0 : 1;
    return negated;
}

calcnumber calcadd(const calcnumber &a, const calcnumber &b)
{
    if (!a.finite || !b.finite)
        return nonfinite();
    if (calciszero(a))
        return b;
    if (calciszero(b))
        return a;
    const calcnumber &high = a.exponent >= b.exponent ? a : b;
    const calcnumber &low = a.exponent >= b.exponent ? b : a;
    const std::int64_t shift = std::int64_t(high.exponent) - low.exponent;
    // The smaller value lies below a hundredth of the larger one's last digit:
    // the sum rounds to the larger value whatever its digits are.
    if (shift > calcdigits + 2)
        return high;
    wideint highwide = widefromnumber(high);
    const wideint lowwide = widefromnumber(low);
    // Shifting high by the exponent gap puts both coefficients on the scale 10^(low.exponent -
    // 24): 1 + 0.01 has a gap of 2, giving 10^25 + 10^23 with q = -25, that is 1.01. The gap is at
    // most 26, so at most 51 digits.
    shiftwideleft(highwide, int(shift));
    const std::int64_t q = std::int64_t(low.exponent) - calcdigits;
    if (high.negative == low.negative)
        return numberfromwide(addwide(highwide, lowwide), q, high.negative);
    const int order = comparewide(highwide, lowwide);
    // Exact cancellation gives a positive zero.
    if (order == 0)
        return calcnumber{};
    if (order > 0)
        return numberfromwide(subtractwide(highwide, lowwide), q, high.negative);
    return numberfromwide(subtractwide(lowwide, highwide), q, low.negative);
}

calcnumber calcsubtract(const calcnumber &a, const calcnumber &b)
{
    return calcadd(a, calcnegate(b));
}

calcnumber calcaddguarded(const calcnumber &a, const calcnumber &b)
{
    const calcnumber sum = calcadd(a, b);
    if (!sum.finite || calciszero(sum) || calciszero(a) || calciszero(b))
        return sum;
    const std::int32_t larger = a.exponent > b.exponent ? a.exponent : b.exponent;
    // A sum with an exponent 17 or more below the larger operand's is noise: 1 / 3 * 3 is 24 nines
    // at exponent 0, and subtracting 1 (exponent 1) leaves 1E-24 at exponent -23, which is at most
    // 1 - 17, so 0.
    if (std::int64_t(sum.exponent) <= std::int64_t(larger) - cancellationdigits)
        return calcnumber{};
    return sum;
}

calcnumber calcsubtractguarded(const calcnumber &a, const calcnumber &b)
{
    return calcaddguarded(a, calcnegate(b));
}

calcnumber calcshownvalue(const calcnumber &value)
{
    calcnumber shown;
    // Zero, a non-finite value and a text that fails to read back all pass through unchanged.
    if (!value.finite || calciszero(value) || !readcalcnumber(generalnumbertext(value, calcshowndigits), shown))
        return value;
    return shown;
}

calcnumber calcmultiply(const calcnumber &a, const calcnumber &b)
{
    if (!a.finite || !b.finite)
        return nonfinite();
    if (calciszero(a) || calciszero(b))
        return calcnumber{};
    // Ca x 10^(Ea - 24) x Cb x 10^(Eb - 24) gives this q for the product of the coefficients.
    const std::int64_t q = std::int64_t(a.exponent) + b.exponent - 2 * calcdigits;
    return numberfromwide(multiplywide(widefromnumber(a), widefromnumber(b)), q, a.negative != b.negative ? 1 : 0);
}

calcnumber calcdivide(const calcnumber &a, const calcnumber &b)
{
    if (!a.finite || !b.finite || calciszero(b))
        return nonfinite();
    if (calciszero(a))
        return calcnumber{};
    // 27 extra digits give a quotient of at least 26 digits; a non-zero
    // remainder is kept as a final 1 so that a half is told from just above it.
    constexpr int extra = calcdigits + 3;
    wideint dividend = widefromnumber(a);
    shiftwideleft(dividend, extra);
    wideint quotient, remainder;
    dividewide(dividend, widefromnumber(b), quotient, remainder);
    // 1 / 8: 10^23 x 10^27 / (8 x 10^23) is 1.25 x 10^26 with no remainder, and q = 1 - 1 - 27
    // gives 0.125.
    std::int64_t q = std::int64_t(a.exponent) - b.exponent - extra;
    if (remainder.length > 0) {
        shiftwideleft(quotient, 1);
        quotient.digit[0] = 1;
        --q;
    }
    return numberfromwide(quotient, q, a.negative != b.negative ? 1 : 0);
}

bool readcalcnumber(std::string_view text, calcnumber &value)
{
    value = calcnumber{};
    std::size_t i = 0;
    while (i < text.size() && isblank(text[i]))
        ++i;
    std::uint8_t negative = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-' ? 1 : 0;
    // Up to 25 significant digits are kept; any further non-zero digit only
    // marks the value as lying above them, which is all the rounding needs.
    constexpr int keptdigits = calcdigits + 1;
    std::uint8_t kept[keptdigits]{};
    int keptcount = 0;
    bool sticky = false;
    bool pointseen = false;
    int mantissadigits = 0;
    std::int64_t exponent = 0; // of the first significant digit, as in 0.d1d2...
    bool significant = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !pointseen) {
            pointseen = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        ++mantissadigits;
        const std::uint8_t digit = std::uint8_t(c - '0');
        // Leading zeros after the point lower the exponent: "0.005" reaches its 5 at exponent -2,
        // that is 0.5 x 10^-2.
        if (!significant && digit == 0) {
            if (pointseen)
                --exponent;
            continue;
        }
        significant = true;
        // The cap keeps a very long integer part from overflowing while still reading as beyond
        // the range.
        if (!pointseen && exponent < calcmaxexponent + 100)
            ++exponent;
        if (keptcount < keptdigits)
            kept[keptcount++] = digit;
        else if (digit != 0)
            sticky = true;
    }
    // The empty text, a bare sign and "E5" fail here; "." passes and reads as 0.
    if (mantissadigits == 0 && !pointseen)
        return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        if (mantissadigits == 0)
            return false;
        ++i;
        int sign = 1;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            sign = text[i++] == '-' ? -1 : 1;
        std::int64_t written = 0;
        int exponentdigits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Exponents are capped at 100000, far past the range, so long exponent texts cannot
            // overflow and still end beyond the range or at 0.
            if (written < 100000)
                written = written * 10 + (text[i] - '0');
            ++i;
            ++exponentdigits;
        }
        if (exponentdigits == 0)
            return false;
        exponent += sign * written;
    }
    while (i < text.size() && isblank(text[i]))
        ++i;
    if (i != text.size())
        return false;
    // Only zeros, as in "0.000" or "0E9", read as 0 whatever the exponent.
    if (!significant)
        return true;
    wideint w;
    w.length = keptcount + (sticky ? 1 : 0);
    for (int k = 0; k < keptcount; ++k)
        w.digit[w.length - 1 - k] = kept[k];
    if (sticky)
        w.digit[0] = 1;
    // 0.k1k2... x 10^exponent equals w x 10^(exponent - length): "12.5" keeps 1,2,5 at exponent 2,
    // giving 125 x 10^-1.
    value = numberfromwide(w, exponent - w.length, negative);
    // Beyond the range is false; below it the value reads as 0 and is true.
    return value.finite == 1;
}

std::string generalnumbertext(const calcnumber &value, int digits)
{
    if (!value.finite)
        return "Error";
    if (calciszero(value))
        return "0";
    if (digits < 1)
        digits = 1;
    if (digits > calcdigits)
        digits = calcdigits;
    std::uint8_t kept[calcdigits]{};
    for (int i = 0; i < digits; ++i)
        kept[i] = value.digits[i];
    std::int64_t exponent = value.exponent;
    // Here a next digit of 5 rounds up, unlike the ties-to-even rounding of the operations.
    if (digits < calcdigits && value.digits[digits] >= 5) {
        int i = digits - 1;
        while (i >= 0 && kept[i] == 9)
            kept[i--] = 0;
        if (i >= 0) {
            ++kept[i];
        } else {
            kept[0] = 1;
            ++exponent;
        }
    }
    int count = digits;
    while (count > 1 && kept[count - 1] == 0)
        --count;
    std::string text;
    if (value.negative)
        text += '-';
    // Scientific from 10^digits upward and below 10^-4: 12345 at four digits keeps 1,2,3,5 at
    // exponent 5, which is above 4, so "1.235E4".
    if (exponent > digits || exponent < -3) {
        text += char('0' + kept[0]);
        if (count > 1) {
            text += '.';
            for (int i = 1; i < count; ++i)
                text += char('0' + kept[i]);
        }
        text += 'E';
        text += std::to_string(exponent - 1);
    } else if (exponent <= 0) {
        text += "0.";
        text.append(std::size_t(-exponent), '0');
        for (int i = 0; i < count; ++i)
            text += char('0' + kept[i]);
    } else {
        // Kept digits run out before the point are padded with zeros: 1200 keeps 1,2 at exponent 4
        // and writes "1200".
        for (int i = 0; i < exponent; ++i)
            text += char('0' + (i < count ? kept[i] : 0));
        if (count > exponent) {
            text += '.';
            for (int i = int(exponent); i < count; ++i)
                text += char('0' + kept[i]);
        }
    }
    return text;
}

std::string calcfulltext(const calcnumber &value)
{
    return generalnumbertext(value, calcdigits);
}

std::string calcshowntext(std::string_view text)
{
    calcnumber value;
    if (!readcalcnumber(text, value))
        return std::string(text);
    return generalnumbertext(value, calcshowndigits);
}

long double calctolongdouble(const calcnumber &value)
{
    if (!value.finite)
        return HUGE_VALL;
    if (calciszero(value))
        return 0.0L;
    // The scientific text with every digit converts with one correct rounding.
    std::string text;
    if (value.negative)
        text += '-';
    text += char('0' + value.digits[0]);
    text += '.';
    for (int i = 1; i < calcdigits; ++i)
        text += char('0' + value.digits[i]);
    text += 'e';
    text += std::to_string(value.exponent - 1);
    long double converted = 0.0L;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), converted);
    if (result.ec == std::errc::result_out_of_range)
        return value.exponent < 0 ? (value.negative ? -0.0L : 0.0L) : (value.negative ? -HUGE_VALL : HUGE_VALL);
    return converted;
}

calcnumber calcfromlongdouble(long double value, int digits)
{
    if (!std::isfinite(value))
        return nonfinite();
    if (digits < 1)
        digits = 1;
    if (digits > 19)
        digits = 19;
    char buffer[64];
    // A precision of digits - 1 after the point gives digits significant digits; at most 19, so
    // the reader rounds nothing further.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    calcnumber number;
    // A text that fails to read, including one beyond the range, is non-finite; one below the
    // range reads as 0.
    if (result.ec != std::errc() || !readcalcnumber(std::string_view(buffer, std::size_t(result.ptr - buffer)), number))
        return nonfinite();
    return number;
}
