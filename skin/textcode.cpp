#include "skin/textcode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TEXTCODE_SSSE3 1
#endif

namespace
{

// The three digits of every byte value, padded to four bytes so that one
// 4-byte copy writes a group (the fourth byte is overwritten by the next
// group, or cut off at the end).
struct digitgroup {
    char digits[4];
};

constexpr std::array<digitgroup, 256> makedigittable()
{
    std::array<digitgroup, 256> table{};
    for (int value = 0; value < 256; ++value)
        table[value] = {{char('0' + value / 100), char('0' + value / 10 % 10), char('0' + value % 10), 0}};
    return table;
}

constexpr std::array<digitgroup, 256> digittable = makedigittable();

// Eight bytes read from memory as the number whose lowest byte is the first.
std::uint64_t toleword(std::uint64_t word)
{
    if constexpr (std::endian::native == std::endian::big)
        return __builtin_bswap64(word);
    return word;
}

bool isblank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

int hexdigitvalue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void encodefiletext(std::string_view text, std::string &encoded)
{
    const std::size_t length = text.size();
    // One spare byte for the last 4-byte store, cut off again below.
    encoded.resize(length * 3 + 1);
    char *out = encoded.data();
    const auto *in = reinterpret_cast<const unsigned char *>(text.data());
    for (std::size_t i = 0; i < length; ++i)
        std::memcpy(out + i * 3, digittable[in[i]].digits, 4);
    encoded.resize(length * 3);
}

std::string encodefiletext(std::string_view text)
{
    std::string encoded;
    encodefiletext(text, encoded);
    return encoded;
}

namespace
{

// A group read as a whole number, as safestrtoint reads a text, telling a
// failure apart from a real -1; only the low 8 bits of the value are kept.
bool decodegroup(std::string_view group, char &character)
{
    std::int32_t value = 0;
    if (!wholetextinteger(group, value))
        return false;
    character = static_cast<char>(std::uint32_t(value) & 0xFF);
    return true;
}

} // namespace

namespace
{

#ifdef TEXTCODE_SSSE3
// Sixteen groups, 48 digits, at a time where the processor has SSSE3 (every
// x86-64 processor of the last fifteen years has): the hundreds, tens and
// units of the groups are gathered into a register each and weighted by
// byte additions, which keep the low 8 bits as the code does. The blocks
// are decoded whole; the answer says whether every byte was a digit, as the
// plain reading needs.
constexpr std::array<std::array<char, 16>, 9> gathermasks()
{
    // mask[part * 3 + place]: which byte of the block's part (its first,
    // second or third 16 bytes) holds digit place (hundreds, tens, units) of
    // each group, or none (0x80, a zero).
    std::array<std::array<char, 16>, 9> masks{};
    for (int part = 0; part < 3; ++part)
        for (int place = 0; place < 3; ++place)
            for (int group = 0; group < 16; ++group) {
                const int at = group * 3 + place - part * 16;
                masks[std::size_t(part * 3 + place)][std::size_t(group)] = at >= 0 && at < 16 ? char(at) : char(0x80);
            }
    return masks;
}

constexpr std::array<std::array<char, 16>, 9> blockmasks = gathermasks();

__attribute__((target("ssse3"))) bool decodeblocks(const unsigned char *in, std::size_t blocks, char *out)
{
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i nine = _mm_set1_epi8(9);
    __m128i masks[9];
    for (std::size_t index = 0; index < 9; ++index)
        masks[index] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(blockmasks[index].data()));
    __m128i alldigits = _mm_set1_epi8(-1);
    for (std::size_t block = 0; block < blocks; ++block, in += 48, out += 16) {
        __m128i parts[3];
        for (int part = 0; part < 3; ++part) {
            parts[part] = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + part * 16)), zero);
            alldigits = _mm_and_si128(alldigits, _mm_cmpeq_epi8(_mm_max_epu8(parts[part], nine), nine));
        }
        __m128i places[3];
        for (int place = 0; place < 3; ++place)
            places[place] = _mm_or_si128(
                _mm_or_si128(_mm_shuffle_epi8(parts[0], masks[place]), _mm_shuffle_epi8(parts[1], masks[3 + place])),
                _mm_shuffle_epi8(parts[2], masks[6 + place]));
        const __m128i hundreds4 = _mm_add_epi8(_mm_add_epi8(places[0], places[0]), _mm_add_epi8(places[0], places[0]));
        const __m128i hundreds8 = _mm_add_epi8(hundreds4, hundreds4);
        const __m128i hundreds32 = _mm_add_epi8(_mm_add_epi8(hundreds8, hundreds8), _mm_add_epi8(hundreds8, hundreds8));
        const __m128i hundreds64 = _mm_add_epi8(hundreds32, hundreds32);
        const __m128i tens2 = _mm_add_epi8(places[1], places[1]);
        const __m128i tens8 = _mm_add_epi8(_mm_add_epi8(tens2, tens2), _mm_add_epi8(tens2, tens2));
        const __m128i value = _mm_add_epi8(_mm_add_epi8(_mm_add_epi8(hundreds64, hundreds32), hundreds4),
                                           _mm_add_epi8(_mm_add_epi8(tens8, tens2), places[2]));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), value);
    }
    return _mm_movemask_epi8(alldigits) == 0xFFFF;
}

bool hasssse3()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

} // namespace

std::size_t decodedfiletextsize(std::string_view encoded)
{
    return encoded.size() / 3 + (encoded.size() % 3 == 2 ? 1 : 0);
}

bool decodefiletextinto(std::string_view encoded, char *out)
{
    const std::size_t length = encoded.size();
    // Whole groups of three, then a last group of two when two characters are
    // left; a single one left over is not read.
    const std::size_t groups = length / 3;
    const bool pair = length % 3 == 2;
    const auto *in = reinterpret_cast<const unsigned char *>(encoded.data());
    // Three digits, the form every writer uses, without a branch per group;
    // anything else is read group by group as a number. Two groups at a
    // time while eight bytes are at hand: the six are checked in one step (a
    // digit's high half is 3, and stays 3 with 6 added), and each group's
    // low 8 bits come from one multiplication (its three digits weighted 100,
    // 10 and 1 land in the product's third byte, the partial sums below it
    // never reaching that byte).
    unsigned plain = 1;
    std::size_t i = 0;
#ifdef TEXTCODE_SSSE3
    if (groups >= 16 && hasssse3()) {
        const std::size_t blocks = groups / 16;
        plain &= unsigned(decodeblocks(in, blocks, out));
        i = blocks * 16;
        in += blocks * 48;
    }
#endif
    constexpr std::uint64_t sixbytes = 0xFFFFFFFFFFFF;
    constexpr std::uint64_t highnibbles = 0xF0F0F0F0F0F0;
    constexpr std::uint64_t zeros = 0x303030303030;
    constexpr std::uint64_t pastnine = 0x060606060606;
    constexpr std::uint64_t weights = (std::uint64_t(100) << 16) | (10 << 8) | 1;
    for (; i + 2 <= groups && length - i * 3 >= sizeof(std::uint64_t); i += 2) {
        std::uint64_t word;
        std::memcpy(&word, in, sizeof word);
        word = toleword(word) & sixbytes;
        plain &= unsigned((word & highnibbles) == zeros) & unsigned(((word + pastnine) & highnibbles) == zeros);
        const std::uint64_t digits = word - zeros;
        out[i] = static_cast<char>(((digits & 0xFFFFFF) * weights) >> 16);
        out[i + 1] = static_cast<char>(((digits >> 24) * weights) >> 16);
        in += 6;
    }
    for (; i < groups; ++i) {
        const unsigned hundreds = unsigned(in[0]) - '0';
        const unsigned tens = unsigned(in[1]) - '0';
        const unsigned units = unsigned(in[2]) - '0';
        plain &= unsigned(hundreds <= 9) & unsigned(tens <= 9) & unsigned(units <= 9);
        out[i] = static_cast<char>((hundreds * 100 + tens * 10 + units) & 0xFF);
        in += 3;
    }
    bool read = true;
    if (!plain)
        for (std::size_t group = 0; group < groups && read; ++group)
            read = decodegroup(encoded.substr(group * 3, 3), out[group]);
    if (read && pair)
        read = decodegroup(encoded.substr(groups * 3, 2), out[groups]);
    return read;
}

bool decodefiletext(std::string_view encoded, std::string &text)
{
    text.resize(decodedfiletextsize(encoded));
    if (!decodefiletextinto(encoded, text.data())) {
        text.clear();
        return false;
    }
    return true;
}

std::string textafterseparator(std::string_view text, char separator)
{
    const std::size_t found = text.find(separator);
    std::string value;
    if (found == std::string_view::npos)
        return value;
    const std::size_t length = text.size();
    for (std::size_t i = found + 1; i < length; ++i) {
        const char c = text[i];
        if (c != ' ') {
            value += c;
            continue;
        }
        const bool last = i + 1 == length;
        if (!last && text[i + 1] != ' ' && text[i - 1] != '=')
            value += c;
    }
    return value;
}

std::string textbeforeseparator(std::string_view text, char separator)
{
    return std::string(text.substr(0, text.find(separator)));
}

std::string removechars(std::string_view text, int n, std::uint8_t fromstart)
{
    if (n <= 0)
        return std::string(text);
    if (std::size_t(n) >= text.size())
        return {};
    return std::string(fromstart == 1 ? text.substr(std::size_t(n)) : text.substr(0, text.size() - std::size_t(n)));
}

std::int32_t safestrtoint(std::string_view text)
{
    std::int32_t value = 0;
    return wholetextinteger(text, value) ? value : -1;
}

bool wholetextinteger(std::string_view text, std::int32_t &value)
{
    constexpr bool failed = false;
    std::size_t i = 0;
    const std::size_t length = text.size();
    while (i < length && isblank(text[i]))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == length)
        return failed;

    if (text[i] == '$') {
        ++i;
        if (i == length)
            return failed;
        std::uint64_t pattern = 0;
        for (; i < length; ++i) {
            const int digit = hexdigitvalue(text[i]);
            if (digit < 0)
                return failed;
            pattern = pattern * 16 + std::uint64_t(digit);
            if (pattern > 0xFFFFFFFFu)
                return failed;
        }
        std::uint32_t word = std::uint32_t(pattern);
        if (negative)
            word = 0u - word;
        value = std::int32_t(word);
        return true;
    }

    // The magnitude may reach 2^31 only for a negative number.
    const std::uint64_t limit = negative ? std::uint64_t(std::numeric_limits<std::int32_t>::max()) + 1
                                         : std::uint64_t(std::numeric_limits<std::int32_t>::max());
    std::uint64_t magnitude = 0;
    for (; i < length; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return failed;
        magnitude = magnitude * 10 + std::uint64_t(c - '0');
        if (magnitude > limit)
            return failed;
    }
    value = negative ? std::int32_t(-std::int64_t(magnitude)) : std::int32_t(magnitude);
    return true;
}

double safestrtofloat(std::string_view text)
{
    double value = 0;
    return wholetextnumber(text, value) ? value : -1.0;
}

bool wholetextnumber(std::string_view text, double &value)
{
    constexpr bool failed = false;
    std::size_t first = 0, last = text.size();
    while (first < last && isblank(text[first]))
        ++first;
    while (last > first && isblank(text[last - 1]))
        --last;
    std::string_view number = text.substr(first, last - first);
    if (number.empty())
        return failed;
    // from_chars takes a "-" but no "+".
    if (number.front() == '+') {
        number.remove_prefix(1);
        if (number.empty() || number.front() == '-')
            return failed;
    }
    // Only digits, one sign, one decimal point and an exponent can make a
    // number; this also keeps out "inf", "nan" and hexadecimal forms.
    char buffer[128];
    if (number.size() >= sizeof buffer)
        return failed;
    bool point = false, comma = false;
    for (std::size_t i = 0; i < number.size(); ++i) {
        char c = number[i];
        if (c == ',') {
            comma = true;
            c = '.';
        } else if (c == '.') {
            point = true;
        } else if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E')) {
            return failed;
        }
        buffer[i] = c;
    }
    if (point && comma)
        return failed;
    double read = 0;
    const char *end = buffer + number.size();
    const auto [stop, error] = std::from_chars(buffer, end, read, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(read))
        return failed;
    value = read;
    return true;
}

std::optional<std::string_view> nextfileline(std::string_view text, std::size_t &at)
{
    if (at >= text.size())
        return std::nullopt;
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    return line;
}

std::vector<std::string_view> splitfilelines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (const std::optional<std::string_view> line = nextfileline(text, at))
        lines.push_back(*line);
    return lines;
}

bool integerwords(std::string_view line, long long *values, int count)
{
    // Each word read in the one pass that finds its end: a data file is
    // hundreds of thousands of such lines.
    const char *at = line.data();
    const char *const end = at + line.size();
    for (int i = 0; i < count; ++i) {
        while (at != end && isblank(*at))
            ++at;
        if (at == end)
            return false;
        if (*at == '+')
            ++at;
        const bool negative = at != end && *at == '-';
        if (negative)
            ++at;
        // The magnitude, with room for that of the lowest value; past it, too
        // large. Nineteen digits never overflow it, twenty are always too large.
        constexpr unsigned long long largest =
            static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + 1;
        constexpr std::ptrdiff_t mostdigits = 19;
        const char *const first = at;
        while (at != end && *at == '0')
            ++at;
        const char *const significant = at;
        unsigned long long magnitude = 0;
        for (; at != end; ++at) {
            const unsigned digit = unsigned(static_cast<unsigned char>(*at)) - '0';
            if (digit > 9)
                break;
            magnitude = magnitude * 10 + digit;
        }
        // A word ends at a blank or the line's end; any other character spoils it.
        if (at == first || (at != end && !isblank(*at)))
            return false;
        const bool toolarge = at - significant > mostdigits;
        if (toolarge || magnitude > largest - (negative ? 0 : 1))
            values[i] = std::numeric_limits<long long>::min();
        else
            values[i] = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    }
    return true;
}
