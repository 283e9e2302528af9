#include "skin/textcode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{

using namespace std::string_literals;

TEST(skintextcode, encodeswritethreedigitsperbyte)
{
    struct encodecase {
        std::string text;
        std::string encoded;
    };
    const encodecase cases[] = {
        {"a=b", "097061098"},
        {"\xC8", "200"},
        {"", ""},
        {"1.11", "049046049049"},
        {"\r\n", "013010"},
        {"\0x"s, "000120"},
        {"\xFF", "255"},
        // UTF-8: one group per byte.
        {"caf\xC3\xA9", "099097102195169"},
    };
    for (const encodecase &c : cases) {
        EXPECT_EQ(encodefiletext(c.text), c.encoded);
        std::string decoded = "old";
        ASSERT_TRUE(decodefiletext(c.encoded, decoded)) << c.encoded;
        EXPECT_EQ(decoded, c.text);
    }
}

TEST(skintextcode, everybytevaluesurvivesthecode)
{
    std::string all;
    for (int value = 0; value < 256; ++value)
        all += char(value);
    std::string encoded = "leftover";
    encodefiletext(all, encoded);
    EXPECT_EQ(encoded.size(), 768u);
    std::string decoded;
    ASSERT_TRUE(decodefiletext(encoded, decoded));
    EXPECT_EQ(decoded, all);
}

// Texts no writer makes read as the files of every version have them read:
// each group a whole number, of which the low 8 bits count, a last group of
// two, a single character left over unread; a group that is no number refuses.
TEST(skintextcode, oddcodereadsasstoredfilesrelyon)
{
    struct readcase {
        const char *encoded;
        std::string text;
    };
    const readcase cases[] = {
        {"0970", "a"},                   // a trailing character is not read
        {"09712", std::string("a\x0c")}, // two trailing characters are a two-digit code
        {"97", "a"},
        {"9", ""},
        {"256", std::string(1, '\0')}, // only the low 8 bits count
        {"999", std::string(1, char(999 & 0xFF))},
        {"+97", "a"}, // a group is read as a whole number
        {" 97", "a"},
        {"$61", "a"},
        {"097-01", std::string("a\xff")},
        {"097\n", "a"},
        {"097 9", std::string("a\x09")},
    };
    for (const readcase &c : cases) {
        std::string text = "old";
        EXPECT_TRUE(decodefiletext(c.encoded, text)) << c.encoded;
        EXPECT_EQ(text, c.text) << c.encoded;
    }
    const char *refused[] = {"0x7", "97 ", "09a", "097$zz", "0970x7", "---", "   ", "0972a"};
    for (const char *encoded : refused) {
        std::string text = "old";
        EXPECT_FALSE(decodefiletext(encoded, text)) << encoded;
        EXPECT_TRUE(text.empty()) << encoded;
    }
    std::string text = "old";
    EXPECT_TRUE(decodefiletext("", text));
    EXPECT_TRUE(text.empty());
}

// Long texts are read several groups at a step (sixteen at once where the
// processor allows): a group that is not three digits reads as it does
// alone, wherever it stands among plain ones, in the first step of sixteen,
// a later one or the groups after the last, and a last group of two after
// them reads as ever.
TEST(skintextcode, agroupreadsalikewhereveritstands)
{
    const std::string odd[] = {"097", "256", "999", "+97", " 97", "$61", "-01", "0x7", "09a", "97 ", ":00", "/99"};
    for (const std::string &group : odd) {
        std::int32_t value = 0;
        const bool number = wholetextinteger(group, value);
        for (std::size_t count = 1; count <= 40; ++count)
            for (std::size_t place = 0; place < count; ++place) {
                std::string encoded, expected;
                for (std::size_t index = 0; index < count; ++index) {
                    const char plain = char('A' + index % 26);
                    encoded += index == place ? group : encodefiletext(std::string(1, plain));
                    expected += index == place ? char(std::uint32_t(value) & 0xFF) : plain;
                }
                for (const bool pair : {false, true}) {
                    std::string text = "old";
                    EXPECT_EQ(decodefiletext(pair ? encoded + "97" : encoded, text), number) << encoded;
                    EXPECT_EQ(text, !number ? "" : pair ? expected + "a" : expected) << encoded;
                }
            }
    }
}

// The numbers of a data file's lines: blank-separated words of an optional
// sign and digits; a value too large for any field reads as the lowest value,
// which every range check refuses; words past those asked for are not read.
TEST(skintextcode, integerwordsreadasthefilesneed)
{
    constexpr long long lowest = std::numeric_limits<long long>::min();
    struct wordscase {
        const char *line;
        int count;
        bool read;
        std::vector<long long> values;
    };
    const wordscase cases[] = {
        {"1 2 3", 3, true, {1, 2, 3}},
        {"  -5\t+7  ", 2, true, {-5, 7}},
        {"7 8 nine", 2, true, {7, 8}},
        {"-0 007", 2, true, {0, 7}},
        {"+-5", 1, true, {-5}},
        {"9223372036854775807", 1, true, {std::numeric_limits<long long>::max()}},
        {"-9223372036854775808", 1, true, {lowest}},
        {"9223372036854775808", 1, true, {lowest}},
        {"-9223372036854775809", 1, true, {lowest}},
        {"9999999999999999999", 1, true, {lowest}},
        {"18446744073709551617", 1, true, {lowest}},
        {"0000000000000000000000000042", 1, true, {42}},
        {"123456789012345678901234567890 5", 2, true, {lowest, 5}},
        {"1 2", 3, false, {}},
        {"", 1, false, {}},
        {"   ", 1, false, {}},
        {"5x", 1, false, {}},
        {"-+5", 1, false, {}},
        {"-", 1, false, {}},
        {"+", 1, false, {}},
        {"1 - 2", 3, false, {}},
        {"1,5", 1, false, {}},
    };
    for (const wordscase &c : cases) {
        std::vector<long long> values(std::size_t(c.count), 99);
        EXPECT_EQ(integerwords(c.line, values.data(), c.count), c.read) << c.line;
        if (c.read) {
            EXPECT_EQ(values, c.values) << c.line;
        }
    }
}

TEST(skintextcode, separatorsplitting)
{
    struct splitcase {
        const char *text;
        char separator;
        const char *after;
        const char *before;
    };
    const splitcase cases[] = {
        {"Name=  My Skin  ", '=', " My Skin", "Name"},
        {"Name= My  Skin ", '=', "My Skin", "Name"},
        {"key=", '=', "", "key"},
        {"abc", '=', "", "abc"},
        {"=value", '=', "value", ""},
        {"a:  b", ':', " b", "a"},
        {"a= b", '=', "b", "a"},
        {"Compatibility Version=049046049049", '=', "049046049049", "Compatibility Version"},
        {"k=a=b", '=', "a=b", "k"},
        // A space after an "=" further on is dropped too, whatever the separator.
        {"k:x= y", ':', "x=y", "k"},
        {"", '=', "", ""},
    };
    for (const splitcase &c : cases) {
        EXPECT_EQ(textafterseparator(c.text, c.separator), c.after) << c.text;
        EXPECT_EQ(textbeforeseparator(c.text, c.separator), c.before) << c.text;
    }
}

TEST(skintextcode, removingcharacters)
{
    struct removecase {
        const char *text;
        int n;
        std::uint8_t fromstart;
        const char *result;
    };
    const removecase cases[] = {
        {"hello", 2, 1, "llo"}, {"hello", 2, 0, "hel"}, {"hi", 5, 1, ""},    {"hi", 5, 0, ""},
        {"hi", 2, 0, ""},       {"hi", 0, 1, "hi"},     {"hi", -3, 0, "hi"}, {"", 1, 1, ""},
    };
    for (const removecase &c : cases)
        EXPECT_EQ(removechars(c.text, c.n, c.fromstart), c.result) << c.text << " " << c.n;
}

TEST(skintextcode, safeintegers)
{
    struct intcase {
        const char *text;
        std::int32_t value;
    };
    const intcase cases[] = {
        {"", -1},
        {"12a", -1},
        {"1.5", -1},
        {"2147483648", -1},
        {"-2147483649", -1},
        {"99999999999999999999999", -1},
        {" 42", 42},
        {"\t7", 7},
        {"-1", -1},
        {"+7", 7},
        {"0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"42 ", -1},
        {"-", -1},
        {" ", -1},
        {"4 2", -1},
        {"$FF", 255},
        {"$ff", 255},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"$80000000", -2147483647 - 1},
        {"$100000000", -1},
        {"$", -1},
        {"$G", -1},
        {"0x10", -1},
    };
    for (const intcase &c : cases)
        EXPECT_EQ(safestrtoint(c.text), c.value) << '"' << c.text << '"';
}

TEST(skintextcode, safefloats)
{
    struct floatcase {
        const char *text;
        double value;
    };
    const floatcase cases[] = {
        {"abc", -1.0},   {"2.50", 2.5},    {"2,50", 2.5}, {" 3.5 ", 3.5}, {"+4", 4.0},
        {"-0.5", -0.5},  {"1e3", 1000.0},  {".5", 0.5},   {"7", 7.0},     {"", -1.0},
        {"1e999", -1.0}, {"-1e999", -1.0}, {"inf", -1.0}, {"nan", -1.0},  {"1.2.3", -1.0},
        {"1,2.3", -1.0}, {"0x10", -1.0},   {"+-5", -1.0}, {"5 5", -1.0},  {"12a", -1.0},
    };
    for (const floatcase &c : cases)
        EXPECT_DOUBLE_EQ(safestrtofloat(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
