// The version rule of the files the program reads: a version with three
// significant digits, compared as text with the program's own "1.11".
#include "skin/versiontest.h"

#include <gtest/gtest.h>

namespace
{

TEST(versiontest, aversionisnewerwhenitsthreedigittextsortsafterthisprograms)
{
    const struct {
        const char *text;
        bool newer;
    } cases[] = {
        {"1.11", false}, {"1.1", false},    {"1.10", false},  {"0.9", false},  {"-5", false},
        {"1,11", false}, {" 1.11 ", false}, {"1.111", false}, {"junk", false}, {"", false},
        {"1.12", true},  {"1.2", true},     {"2", true},      {"10", true},    {"1.116", true},
    };
    // "1.111" is not newer while "1.116" is, so truncating to three digits alone would not explain
    // the table. Malformed, padded or empty text is never newer.
    for (const auto &c : cases)
        EXPECT_EQ(versionisnewer(c.text), c.newer) << '"' << c.text << '"';
}

TEST(versiontest, thelastversionreadistheoneinforce)
{
    EXPECT_TRUE(parseversion("1.11"));
    EXPECT_DOUBLE_EQ(lastparsedversion, 1.11);
    EXPECT_TRUE(fileversioniscurrent());
    // "1.110" has the same three digits as the program's version, so it still counts as current.
    EXPECT_TRUE(parseversion("1.110"));
    EXPECT_TRUE(fileversioniscurrent()) << "the same three digits";
    EXPECT_TRUE(parseversion("1.05"));
    EXPECT_FALSE(fileversioniscurrent());
    // 1.05 is below the program's 1.11, so the comparison is negative.
    EXPECT_LT(compareversion(lastparsedversion), 0);
    // A failed parse returns false and sets lastparsedversion to 0. The file is then no longer
    // current.
    EXPECT_FALSE(parseversion("one"));
    EXPECT_EQ(lastparsedversion, 0) << "no number leaves no version";
    EXPECT_FALSE(fileversioniscurrent());
    EXPECT_GT(compareversion(1.2), 0);
    EXPECT_EQ(compareversion(1.1100001), 0);
}

} // namespace
