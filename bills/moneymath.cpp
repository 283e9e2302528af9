/*
 * Each money operation widens its amounts to the 128-bit integer, works there where nothing can
 * overflow, and narrows back through moneyofwide, which refuses any result outside money's range.
 * Displayed cents round halves away from zero, while quotients round half to even.
 */
#include "bills/moneymath.h"

#include <limits>

namespace
{

using wide = widemoney;

bool fits(wide value)
{
    return value >= wide(std::numeric_limits<money>::min()) && value <= wide(std::numeric_limits<money>::max());
}

// Hundredths of the amount, halves away from zero.
wide cents(money amount)
{
    const wide magnitude = amount < 0 ? -wide(amount) : wide(amount);
    // moneyscale/200 is half a cent in units: with the 4-decimal scale, 12350 (1.2350) gives
    // (12350 + 50) / 100 = 124 cents.
    const wide rounded = (magnitude + moneyscale / 200) / (moneyscale / 100);
    return amount < 0 ? -rounded : rounded;
}

} // namespace

bool moneysum(money a, money b, money &result)
{
    return moneyofwide(wide(a) + wide(b), result);
}

bool moneydifference(money a, money b, money &result)
{
    return moneyofwide(wide(a) - wide(b), result);
}

bool moneymuldiv(money a, money b, money divisor, money &result)
{
    return moneyquotient(wide(a) * wide(b), divisor, result);
}

bool moneyofwide(widemoney value, money &result)
{
    if (!fits(value))
        return false;
    result = money(value);
    return true;
}

widemoney moneytocent(money amount)
{
    return cents(amount) * (moneyscale / 100);
}

bool moneyquotient(widemoney numerator, widemoney denominator, money &result)
{
    if (denominator == 0)
        return false;
    // The sign moves to the numerator so the remainder test works on positive magnitudes.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const bool negative = numerator < 0;
    const wide magnitude = negative ? -numerator : numerator;
    // Example: 7/2 gives 3 remainder 1, a tie with an odd quotient, so 4; 5/2 stays 2.
    wide quotient = magnitude / denominator;
    const wide remainder = magnitude % denominator;
    // Half to even.
    if (remainder * 2 > denominator || (remainder * 2 == denominator && quotient % 2 == 1))
        ++quotient;
    return moneyofwide(negative ? -quotient : quotient, result);
}

std::string moneyfieldtext(money amount)
{
    const wide hundredths = cents(amount);
    const wide magnitude = hundredths < 0 ? -hundredths : hundredths;
    // The sign is written apart from the digits, so -5 hundredths gives "-0.05", not "0.-5".
    const long long whole = (long long)(magnitude / 100);
    const int fraction = int(magnitude % 100);
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(whole);
    text += '.';
    text += char('0' + fraction / 10);
    text += char('0' + fraction % 10);
    return text;
}

std::string moneyshorttext(money amount)
{
    std::string text = moneyfieldtext(amount);
    // The field text always holds a point, so trimming stops there at worst: "2.50" gives "2.5",
    // "22.00" gives "22".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}
