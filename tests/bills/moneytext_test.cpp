/*
 * Tests the conversions between money amounts and text, where one whole unit is 10000 (125000 is
 * "12.5"). moneyplaintext writes an amount, and parsemoneytext reads text back, reporting value,
 * outofrange or notanumber. readcodedamount reads a line coded by encodefiletext, and its result
 * must match what parsemoneytext gives for the same text. A failed read leaves the target as it
 * was, so each case seeds a sentinel and checks it afterwards.
 */
#include "bills/moneytext.h"

#include "skin/textcode.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{

TEST(MoneyText, AmountsAreWrittenInTheirShortestDecimalForm)
{
    // Each pair must round-trip: written text parses back to the same amount, including both ends
    // of the 64-bit range and moneyunset, which reads back from "-1" as -10000.
    const struct {
        money amount;
        const char *text;
    } cases[] = {
        {0, "0"},
        {125000, "12.5"},
        {moneyunset, "-1"},
        {5, "0.0005"},
        {-7, "-0.0007"},
        {123456789, "12345.6789"},
        {100000000, "10000"},
        {std::numeric_limits<money>::max(), "922337203685477.5807"},
        {std::numeric_limits<money>::min(), "-922337203685477.5808"},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(moneyplaintext(entry.amount), entry.text);
        // Seeded with 1, which no case's amount equals, so a parse that wrote nothing cannot pass.
        money back = 1;
        EXPECT_EQ(parsemoneytext(entry.text, back), moneyread::value) << entry.text;
        EXPECT_EQ(back, entry.amount) << entry.text;
    }
}

TEST(MoneyText, TextIsReadExactlyAndRoundedHalfToEven)
{
    // At a half, reading rounds to the even fourth decimal: "0.00015" is 1.5 units and becomes 2,
    // "0.00005" is 0.5 and becomes 0. Both ',' and '.' act as the point, and spaces and a leading
    // '+' around the number are allowed.
    const struct {
        const char *text;
        moneyread result;
        money amount;
    } cases[] = {
        {"12,5", moneyread::value, 125000},
        {" +3.25 ", moneyread::value, 32500},
        {".5", moneyread::value, 5000},
        {"7.", moneyread::value, 70000},
        {"0.00005", moneyread::value, 0},  // half, to the even 0
        {"0.00015", moneyread::value, 2},  // half, to the even 2
        {"0.000051", moneyread::value, 1}, // more than half
        {"-0.00015", moneyread::value, -2},
        {"1.23456789", moneyread::value, 12346},
        {"0.1", moneyread::value, 1000}, // no binary artefact
        {"922337203685477.5808", moneyread::outofrange, 99},
        {"99999999999999999999", moneyread::outofrange, 99},
        {"", moneyread::notanumber, 99},
        {"-", moneyread::notanumber, 99},
        {".", moneyread::notanumber, 99},
        {"1.2.3", moneyread::notanumber, 99},
        {"1e5", moneyread::notanumber, 99},
        {"12 5", moneyread::notanumber, 99},
        {"$12", moneyread::notanumber, 99},
    };
    for (const auto &entry : cases) {
        // 99 must survive both outofrange and notanumber, so neither result may store a partial or
        // clamped value.
        money amount = 99;
        EXPECT_EQ(parsemoneytext(entry.text, amount), entry.result) << entry.text;
        EXPECT_EQ(amount, entry.amount) << entry.text;
    }
}

// An amount line of a file reads as its decoded text does, whether it has the
// form every writer gives it (read straight from its groups) or another
// (read by the general rules): the value, the fallback of one too large
// with its count, or the refusal.
TEST(MoneyText, ACodedLineReadsAsItsText)
{
    // These cover the forms a writer makes, signs and points alone, texts just past money's range,
    // rounding, odd spacing and refusals.
    const std::string texts[] = {"0",
                                 "-0",
                                 "12.5",
                                 "-12.5",
                                 ".5",
                                 "-.5",
                                 "7.",
                                 "0.0005",
                                 "-1",
                                 "12345.6789",
                                 "99999999999999",
                                 "99999999999999.9999",
                                 "-99999999999999.9999", // the longest read from the groups
                                 "100000000000000",
                                 "922337203685477.5807",
                                 "-922337203685477.5808",
                                 "922337203685477.5808",
                                 "1.23456",
                                 "0.00015",
                                 "12,5",
                                 " 3",
                                 "3 ",
                                 "+3",
                                 "--1",
                                 "1-",
                                 "-",
                                 ".",
                                 "",
                                 "1.2.3",
                                 "1e5",
                                 "$12",
                                 "0000000000000000000042.5"};
    // expected is filled only on value; for other results it is not compared.
    for (const std::string &text : texts) {
        money expected = 77;
        const moneyread read = parsemoneytext(text, expected);
        // Each text is tried as coded and with a stray "9" after the code, and both forms must
        // give the same outcome.
        for (const std::string &line : {encodefiletext(text), encodefiletext(text) + "9"}) {
            money amount = 77;
            int defaulted = 0;
            std::string scratch;
            // The read succeeds unless the text is no number. An out-of-range value stores the
            // fallback 55 and adds one to defaulted instead.
            EXPECT_EQ(readcodedamount(line, amount, 55, scratch, defaulted), read != moneyread::notanumber) << text;
            if (read == moneyread::value) {
                EXPECT_EQ(amount, expected) << text;
            }
            if (read == moneyread::outofrange) {
                EXPECT_EQ(amount, 55) << text;
            }
            // defaulted starts at 0 for each line, so it must be exactly 1 after an out-of-range
            // read and 0 otherwise.
            EXPECT_EQ(defaulted, read == moneyread::outofrange ? 1 : 0) << text;
        }
    }
    // Groups no writer makes read by the general rules too.
    money amount = 0;
    // defaulted and scratch are shared by the three calls below.
    int defaulted = 0;
    std::string scratch;
    EXPECT_TRUE(readcodedamount("04957", amount, 55, scratch, defaulted)); // "19": a group, then one of two
    EXPECT_EQ(amount, 190000);
    EXPECT_TRUE(readcodedamount("305", amount, 55, scratch, defaulted)); // 305 is "1" by its low 8 bits
    EXPECT_EQ(amount, 10000);
    // An unreadable code is refused like text that is no number.
    EXPECT_FALSE(readcodedamount("04x", amount, 55, scratch, defaulted));
}

} // namespace
