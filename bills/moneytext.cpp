#include "bills/moneytext.h"

#include "skin/textcode.h"

#include <cstdint>
#include <limits>

std::string moneyplaintext(money amount)
{
    const bool negative = amount < 0;
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(amount) : std::uint64_t(amount);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / moneyscale);
    std::uint64_t fraction = magnitude % moneyscale;
    if (fraction != 0) {
        int digits = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        const std::string decimals = std::to_string(fraction);
        text += '.';
        text.append(std::size_t(digits) - decimals.size(), '0');
        text += decimals;
    }
    return text;
}

moneyread parsemoneytext(std::string_view text, money &amount)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The value times 10,000, held as an unsigned count with room for the
    // magnitude of the most negative amount.
    constexpr std::uint64_t limit = std::uint64_t(std::numeric_limits<money>::max()) + 1;
    std::uint64_t scaled = 0;
    int decimals = -1; // digits after the point so far; -1 before the point
    bool anydigit = false, overflow = false;
    int roundingdigit = -1;    // the fifth decimal
    bool stickydigits = false; // any non-zero digit after the fifth decimal
    for (const char c : text) {
        if (c == '.' || c == ',') {
            if (decimals >= 0)
                return moneyread::notanumber;
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9')
            return moneyread::notanumber;
        anydigit = true;
        const int digit = c - '0';
        if (decimals >= 4) {
            if (decimals == 4)
                roundingdigit = digit;
            else if (digit != 0)
                stickydigits = true;
            ++decimals;
            continue;
        }
        if (decimals >= 0)
            ++decimals;
        if (!overflow) {
            if (scaled > (limit - std::uint64_t(digit)) / 10)
                overflow = true;
            else
                scaled = scaled * 10 + std::uint64_t(digit);
        }
    }
    if (!anydigit)
        return moneyread::notanumber;
    for (int d = decimals < 0 ? 0 : decimals; d < 4 && !overflow; ++d) {
        if (scaled > limit / 10)
            overflow = true;
        else
            scaled *= 10;
    }
    // Half to even at the fourth decimal.
    if (!overflow && roundingdigit >= 0 &&
        (roundingdigit > 5 || (roundingdigit == 5 && (stickydigits || scaled % 2 == 1))))
        ++scaled;
    if (overflow || scaled > limit || (!negative && scaled == limit))
        return moneyread::outofrange;
    amount = negative ? money(0 - scaled) : money(scaled);
    return moneyread::value;
}

namespace
{

// The amount of a line in the form every writer gives it, read straight from
// its three-digit groups: an optional "-", digits, and a "." with at most
// four more. A data file holds two for each of its tens of thousands of
// transactions, and decoding each into a text to read it again cost more
// than the rest of a transaction. Anything else (blanks, "+", ",", a fifth
// decimal, more digits than surely fit) is left to the general reading: false.
bool plaincodedamount(std::string_view line, money &amount)
{
    if (line.empty() || line.size() % 3 != 0)
        return false;
    constexpr int mostwholedigits = 14; // 10^14 times the scale stays below money's limit
    std::uint64_t whole = 0, fraction = 0;
    int wholedigits = 0, decimals = -1;
    bool negative = false;
    for (std::size_t at = 0; at < line.size(); at += 3) {
        const unsigned tens = unsigned(line[at + 1]) - '0', units = unsigned(line[at + 2]) - '0';
        if (line[at] != '0' || tens > 9 || units > 9)
            return false;
        const unsigned code = tens * 10 + units;
        const unsigned digit = code - '0';
        if (digit <= 9) {
            if (decimals < 0) {
                if (++wholedigits > mostwholedigits)
                    return false;
                whole = whole * 10 + digit;
            } else {
                if (++decimals > 4)
                    return false;
                fraction = fraction * 10 + digit;
            }
        } else if (code == '.' && decimals < 0) {
            decimals = 0;
        } else if (code == '-' && at == 0) {
            negative = true;
        } else {
            return false;
        }
    }
    const int fractiondigits = decimals < 0 ? 0 : decimals;
    if (wholedigits + fractiondigits == 0)
        return false;
    for (int d = fractiondigits; d < 4; ++d)
        fraction *= 10;
    const std::uint64_t scaled = whole * std::uint64_t(moneyscale) + fraction;
    amount = negative ? money(0 - scaled) : money(scaled);
    return true;
}

} // namespace

bool readcodedamount(std::string_view line, money &amount, money fallback, std::string &scratch, int &defaulted)
{
    if (plaincodedamount(line, amount))
        return true;
    if (!decodefiletext(line, scratch))
        return false;
    switch (parsemoneytext(scratch, amount)) {
    case moneyread::value:
        return true;
    case moneyread::outofrange:
        amount = fallback;
        ++defaulted;
        return true;
    case moneyread::notanumber:
        break;
    }
    return false;
}
