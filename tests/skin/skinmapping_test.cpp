// Reading "Skin.mas": the value kinds and their conversions, the file's edge
// cases (short file, bad colour word, numbers out of range, flags), and the
// official-skin signature.
#include "platform/files.h"
#include "skin/skinlines.h"
#include "skin/skinmapping.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{

// A value every line of its kind accepts, as it stands decoded in the file.
std::string goodvalue(int line)
{
    // Picks the value by the kind the line is read as, so the default file built from these values
    // reads with no failed line.
    switch (skinvaluekindofline(line)) {
    // Colours are written as a dollar-prefixed hexadecimal number; CompleteFileStoresEveryKind
    // expects this one stored unchanged as 0x00102030.
    case skinvaluekind::colour:
        return "$00102030";
    case skinvaluekind::number:
        // The line's own number where its range allows it.
        return std::to_string(std::clamp<int>(line, skinvaluerangeofline(line).least, skinvaluerangeofline(line).most));
    case skinvaluekind::style:
        return "[fsitalic]";
    case skinvaluekind::text:
        return "Tahoma";
    // FALSE is read as 0, so the default file leaves every flag line at 0.
    case skinvaluekind::flag:
        return "FALSE";
    }
    // Reached only if the kind is none of the five listed.
    return {};
}

// A whole Skin.mas as text lines: six header lines, then one accepted value for each value line,
// every value passed through encodefiletext as the file stores it. A test changes one line and
// reads the rest as valid.
struct skinmasfile {
    std::vector<std::string> lines; // whole lines, index 0 = line 1

    skinmasfile()
    {
        for (int line = 1; line <= 6; ++line)
            lines.push_back("Header" + std::to_string(line) + "=" + encodefiletext("header"));
        for (int line = firstskinvalueline; line <= lastskinvalueline; ++line)
            lines.push_back("Value" + std::to_string(line) + "=" + encodefiletext(goodvalue(line)));
    }
    // The value of a line, written in the three-digit code as a skin writes it.
    void set(int line, const std::string &decoded)
    {
        // Assumes value line N sits at index N - 1, which holds while the value lines follow the
        // six headers directly, as the constructor builds them.
        lines[std::size_t(line - 1)] = "Value" + std::to_string(line) + "=" + encodefiletext(decoded);
    }
    // Every line gets the line end, the last one included, so a test that wants no final line end
    // must cut it off itself.
    std::string text(const char *lineend = "\r\n") const
    {
        std::string all;
        for (const std::string &line : lines)
            all += line + lineend;
        return all;
    }
};

class skinmapping : public ::testing::Test
{
  protected:
    // The read writes into the global skinsettings table; clearing it before each test, and again
    // inside loops, keeps values from an earlier read from passing a check by chance.
    void SetUp() override
    {
        for (skinvalue &value : skinsettings)
            value = skinvalue{};
    }
};

TEST_F(skinmapping, CompleteFileStoresEveryKind)
{
    // The same file is read with both line ends; SetUp is called by hand on each pass because
    // gtest runs it only once per test.
    for (const char *lineend : {"\r\n", "\n"}) {
        SetUp();
        skinmasfile file;
        file.set(skinline::taglinecolour, "red");
        file.set(skinline::fontname, "Verdana");
        file.set(skinline::transactionstyle, "[fsbold]");
        file.set(skinline::smallwindowsusecalculatorframe, "TRUE");
        ASSERT_EQ(readskinmappingtext(file.text(lineend)), 0);
        // Colour words store with red in the lowest byte: red is 0x0000FF.
        EXPECT_EQ(skinsettings[skinline::taglinecolour].colour, 0x0000FFu);
        EXPECT_EQ(skinsettings[skinline::textcolour].colour, 0x00102030u);
        // The untouched number line holds what goodvalue wrote, its own line number clamped into
        // its range.
        EXPECT_EQ(skinsettings[skinline::taglinex].number, 8);
        EXPECT_EQ(skinsettings[skinline::profilenamecolour].colour, 0x00102030u);
        EXPECT_EQ(skinsettings[skinline::fontname].text, "Verdana");
        EXPECT_EQ(skinsettings[skinline::calculatorfontname].text, "Tahoma");
        EXPECT_EQ(skinsettings[skinline::transactionstyle].style, fontbold);
        EXPECT_EQ(skinsettings[skinline::dailytextstyle].style, fontitalic);
        // TRUE stores 1; the untouched line still written FALSE stores 0.
        EXPECT_EQ(skinsettings[skinline::smallwindowsusecalculatorframe].flag, 1);
        EXPECT_EQ(skinsettings[skinline::calendartitlebackground].flag, 0);
    }
}

// One changed line and what the read makes of it.
struct linecase {
    // Given to SCOPED_TRACE so a failing case names itself.
    const char *name;
    int line;
    std::optional<std::string> decoded; // nothing: the line has no "=" at all
    int failedline;                     // 0: the read succeeds
    // nullptr when nothing is checked, as for each failing case.
    std::function<bool()> stored;       // what the line must hold afterwards
};

TEST_F(skinmapping, ValueLines)
{
    // Colour, number and text lines fail on a missing "=", while flag and style lines do not. A
    // flag line without "=" or written false in small letters stores 1, and a style line in
    // capitals or without "=" stores 0. Number lines fail outside their line's own range: taglinex
    // takes 4095 but not -1, and an unused line takes exactly -32768 to 32767.
    const std::vector<linecase> cases = {
        {"word red", skinline::textcolour, "red", 0,
         [] { return skinsettings[skinline::textcolour].colour == 0x0000FF; }},
        {"word silver", skinline::textcolour, "silver", 0,
         [] { return skinsettings[skinline::textcolour].colour == 0xC0C0C0; }},
        {"Red is no colour word", skinline::textcolour, "Red", skinline::textcolour, nullptr},
        {"identifier in small letters", skinline::textcolour, "clred", 0,
         [] { return skinsettings[skinline::textcolour].colour == 0x0000FF; }},
        {"identifier", skinline::clockcolour, "clNavy", 0,
         [] { return skinsettings[skinline::clockcolour].colour == 0x800000; }},
        {"system colour identifier", skinline::clockcolour, "clBtnFace", 0,
         [] { return skinsettings[skinline::clockcolour].colour == 0xC8D0D4; }},
        {"system colour as a number", skinline::clockcolour, "$8000000F", 0,
         [] { return skinsettings[skinline::clockcolour].colour == 0xC8D0D4; }},
        {"hexadecimal colour", skinline::titlecolour, "$00FF8040", 0,
         [] { return skinsettings[skinline::titlecolour].colour == 0x00FF8040; }},
        {"decimal colour", skinline::titlecolour, "255", 0,
         [] { return skinsettings[skinline::titlecolour].colour == 0xFF; }},
        {"colour without =", skinline::titlecolour, std::nullopt, skinline::titlecolour, nullptr},
        {"colour word with a space", skinline::titlecolour, "red ", skinline::titlecolour, nullptr},
        {"negative number", skinline::headingbandy, "-12", 0,
         [] { return skinsettings[skinline::headingbandy].number == -12; }},
        {"number in hexadecimal", skinline::taglinex, "$1F", 0,
         [] { return skinsettings[skinline::taglinex].number == 31; }},
        {"largest number of an unused line", skinline::unused97, "32767", 0,
         [] { return skinsettings[skinline::unused97].number == 32767; }},
        {"smallest number of an unused line", skinline::unused97, "-32768", 0,
         [] { return skinsettings[skinline::unused97].number == -32768; }},
        {"number past 16 bits", skinline::unused97, "70000", skinline::unused97, nullptr},
        {"number just past 16 bits", skinline::unused97, "32768", skinline::unused97, nullptr},
        {"number past 32 bits", skinline::taglinex, "99999999999", skinline::taglinex, nullptr},
        {"x left of the window", skinline::taglinex, "-1", skinline::taglinex, nullptr},
        {"x at the widest window's edge", skinline::taglinex, "4095", 0,
         [] { return skinsettings[skinline::taglinex].number == 4095; }},
        {"y below the window", skinline::headingy, "600", skinline::headingy, nullptr},
        {"every value at the smallest", skinline::contenttop, "-32768", skinline::contenttop, nullptr},
        {"list wider than any window", skinline::listwidth, "32767", skinline::listwidth, nullptr},
        {"row gap of a huge row", skinline::rowgap, "32767", skinline::rowgap, nullptr},
        {"row gap at its most", skinline::rowgap, "100", 0,
         [] { return skinsettings[skinline::rowgap].number == 100; }},
        {"huge common font", skinline::commonfontheight, "32767", skinline::commonfontheight, nullptr},
        {"font of no height", skinline::clockfontheight, "0", skinline::clockfontheight, nullptr},
        {"exit button past the buttons", skinline::exitimage, "79", skinline::exitimage, nullptr},
        {"tick box larger than its cell", skinline::tickboxwidth, "61", skinline::tickboxwidth, nullptr},
        {"heading band far above its line", skinline::headingbandy, "-101", skinline::headingbandy, nullptr},
        {"number with letters", skinline::taglinex, "12a", skinline::taglinex, nullptr},
        {"empty number", skinline::taglinex, "", skinline::taglinex, nullptr},
        {"number without =", skinline::taglinex, std::nullopt, skinline::taglinex, nullptr},
        {"shadow level 100", skinline::shadowlevel, "100", 0,
         [] { return skinsettings[skinline::shadowlevel].number == 100; }},
        {"shadow level past 100", skinline::shadowlevel, "101", skinline::shadowlevel, nullptr},
        {"dimming level below 0", skinline::dimlevel, "-1", skinline::dimlevel, nullptr},
        {"flag FALSE", skinline::smallwindowsusecalculatorframe, "FALSE", 0,
         [] { return skinsettings[skinline::smallwindowsusecalculatorframe].flag == 0; }},
        {"flag false in small letters", skinline::smallwindowsusecalculatorframe, "false", 0,
         [] { return skinsettings[skinline::smallwindowsusecalculatorframe].flag == 1; }},
        {"flag without =", skinline::calendartitlebackground, std::nullopt, 0,
         [] { return skinsettings[skinline::calendartitlebackground].flag == 1; }},
        {"style in capitals", skinline::headingstyle, "[FSBOLD]", 0,
         [] { return skinsettings[skinline::headingstyle].style == 0; }},
        {"style without =", skinline::headingstyle, std::nullopt, 0,
         [] { return skinsettings[skinline::headingstyle].style == 0; }},
        {"style underline", skinline::headingstyle, "[fsunderline]", 0,
         [] { return skinsettings[skinline::headingstyle].style == fontunderline; }},
        {"text kept as written", skinline::calculatorfontname, "Small Fonts", 0,
         [] { return skinsettings[skinline::calculatorfontname].text == "Small Fonts"; }},
    };
    // Each case starts from a fresh file and a cleared table, so only its one changed line differs
    // from the default.
    for (const linecase &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        skinmasfile file;
        if (c.decoded)
            file.set(c.line, *c.decoded);
        else
            file.lines[std::size_t(c.line - 1)] = "Value" + std::to_string(c.line);
        // The read returns the number of the first line it refuses, or 0 when every line is
        // accepted.
        EXPECT_EQ(readskinmappingtext(file.text()), c.failedline);
        if (c.stored) {
            EXPECT_TRUE(c.stored());
        }
    }
}

TEST_F(skinmapping, BrokenCodeFailsTheRead)
{
    skinmasfile file;
    file.lines[19] = "Value20=09"; // not whole groups of three digits
    EXPECT_EQ(readskinmappingtext(file.text()), 20);
    file = skinmasfile();
    // Three digits that form a group, but one whose value is above 255.
    file.lines[19] = "Value20=999"; // a group past 255
    EXPECT_EQ(readskinmappingtext(file.text()), 20);
}

TEST_F(skinmapping, ShortFileStoresWhatItHas)
{
    // Marked with -5 so the test can tell which lines the short read reached.
    skinsettings[skinline::dailytextgap].number = -5;
    skinsettings[skinline::popupmessagey].number = -5;
    skinmasfile file;
    file.lines.resize(100);
    EXPECT_EQ(readskinmappingtext(file.text()), 101);
    EXPECT_EQ(skinsettings[skinline::taglinecolour].colour, 0x00102030u);
    // Lines before the gap are stored even though the read fails.
    EXPECT_EQ(skinsettings[skinline::dailytextgap].number, 100);
    // A line past the end of the file keeps its old value.
    EXPECT_EQ(skinsettings[skinline::popupmessagey].number, -5);
}

TEST_F(skinmapping, LastLineWithoutLineEndCounts)
{
    skinmasfile file;
    std::string text = file.text();
    // Removes the final "\r\n": the last line still counts without a line end.
    text.resize(text.size() - 2);
    EXPECT_EQ(readskinmappingtext(text), 0);
    text.resize(text.rfind("\r\n"));
    EXPECT_EQ(readskinmappingtext(text), 150);
}

TEST_F(skinmapping, FailureStopsAtTheBadLine)
{
    skinsettings[skinline::menuitemgap].number = -5;
    skinmasfile file;
    file.set(skinline::dailytextstyle, "[fsbold]");
    file.set(skinline::headingfontheight, "Red"); // a number line
    EXPECT_EQ(readskinmappingtext(file.text()), 35);
    // A line read before the bad one keeps what it stored.
    EXPECT_EQ(skinsettings[skinline::dailytextstyle].style, fontbold);
    // Lines after the bad one are not read, so the marker survives.
    EXPECT_EQ(skinsettings[skinline::menuitemgap].number, -5);
}

TEST_F(skinmapping, LinesAfterTheLastValueAreNotRead)
{
    skinmasfile file;
    // A line after the last value line, which would fail if it were read as a value.
    file.lines.push_back("Extra=not a code");
    EXPECT_EQ(readskinmappingtext(file.text()), 0);
}

TEST(skinvaluekinds, CountsOfEachKind)
{
    // One counter per skinvaluekind, indexed by its value.
    int counts[5] = {};
    for (int line = firstskinvalueline; line <= lastskinvalueline; ++line)
        ++counts[int(skinvaluekindofline(line))];
    // The five counts add up to 144, one per value line.
    EXPECT_EQ(counts[int(skinvaluekind::colour)], 19);
    EXPECT_EQ(counts[int(skinvaluekind::number)], 114);
    EXPECT_EQ(counts[int(skinvaluekind::style)], 7);
    EXPECT_EQ(counts[int(skinvaluekind::text)], 2);
    EXPECT_EQ(counts[int(skinvaluekind::flag)], 2);
}

TEST(integerfromtext, Syntax)
{
    struct integercase {
        const char *text;
        std::optional<std::int32_t> value;
    };
    // Leading spaces and a plus sign are accepted; trailing or inner spaces and a 0x prefix are
    // not. Decimal text must fit a signed 32-bit value, while a "$" hexadecimal value may use all
    // 32 bits and is taken as two's complement, so $FFFFFFFF gives -1.
    const integercase cases[] = {
        {"0", 0},           {"  42", 42},      {"+7", 7},          {"-2147483648", INT32_MIN},
        {"2147483648", {}}, {"$FFFFFFFF", -1}, {"$1ffffffff", {}}, {"$", {}},
        {"-", {}},          {"42 ", {}},       {"4 2", {}},        {"0x10", {}},
    };
    for (const integercase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(integerfromtext(c.text), c.value);
    }
}

TEST(combinedigitstrings, DigitWiseWithoutCarry)
{
    // Each digit pair is added modulo 10 with no carry: 1+9, 2+9 and 3+9 give 0, 1 and 2.
    EXPECT_EQ(combinedigitstrings("123", "999"), "012");
    EXPECT_EQ(combinedigitstrings("555", "555"), "000");
    // Only two digits come out, the length of the shorter text here.
    EXPECT_EQ(combinedigitstrings("12", "345"), "12");
    EXPECT_EQ(combinedigitstrings("", ""), "");
    // Any non-digit makes the whole result empty.
    EXPECT_EQ(combinedigitstrings("1a", "22"), std::nullopt);
}

TEST(skinsignatureok, NamesAreCompletedOrCutToEightCharacters)
{
    // "ab" completed from the filler's third character on, in the code,
    // mixed digit by digit with the mixing word's code.
    const std::string signature = "AU\xC2\xC3\xC4"
                                  "dew";
    EXPECT_TRUE(skinsignatureok("ab", signature));
    // Names are completed or cut to eight characters, so "abillory" matches as "ab" completed, and
    // a longer name is cut down to it.
    EXPECT_TRUE(skinsignatureok("abillory", signature));
    EXPECT_TRUE(skinsignatureok("abillory and more", signature));
    // A third letter that differs from the completion breaks the match.
    EXPECT_FALSE(skinsignatureok("abc", signature));
    // The same signature with one character changed.
    EXPECT_FALSE(skinsignatureok("ab", "AU\xC2\xC3\xC4"
                                       "dex"));
    EXPECT_FALSE(skinsignatureok("ab", ""));
}

TEST(skinsignatureok, GeneratedDefaultSkinIsOfficial)
{
    // The test needs the generated default skin at this path and fails, rather than skips, if it
    // is absent.
    const std::string path = std::string(ORVANE_PROGRAM_DIR) + "/Skins/RUrov/Skin.mas";
    const std::optional<std::string> contents = readwholefile(path);
    ASSERT_TRUE(contents) << "the generated default skin is missing: " << path;
    std::vector<std::string> header;
    std::size_t start = 0;
    // Only the six header lines are decoded; each needs a line end, and a trailing '\r' is dropped
    // so CRLF and LF files read alike.
    while (header.size() < 6) {
        const std::size_t end = contents->find('\n', start);
        ASSERT_NE(end, std::string::npos);
        std::string line = contents->substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string decoded;
        // Header values use the same three-digit code as the value lines, after the "=".
        ASSERT_TRUE(decodefiletext(textafterseparator(line, '='), decoded)) << line;
        header.push_back(decoded);
        start = end + 1;
    }
    EXPECT_EQ(header[2], "RUrov");
    EXPECT_TRUE(skinsignatureok(header[2], header[4]));
    // A different name fails against the same signature.
    EXPECT_FALSE(skinsignatureok("RUrov2", header[4]));
}

} // namespace
