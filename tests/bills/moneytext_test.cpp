#include "bills/moneytext.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

TEST(MoneyText, AmountsAreWrittenInTheirShortestDecimalForm)
{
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
        money back = 1;
        EXPECT_EQ(parsemoneytext(entry.text, back), moneyread::value) << entry.text;
        EXPECT_EQ(back, entry.amount) << entry.text;
    }
}

TEST(MoneyText, TextIsReadExactlyAndRoundedHalfToEven)
{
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
        money amount = 99;
        EXPECT_EQ(parsemoneytext(entry.text, amount), entry.result) << entry.text;
        EXPECT_EQ(amount, entry.amount) << entry.text;
    }
}

} // namespace
