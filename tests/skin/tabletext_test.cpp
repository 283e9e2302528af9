#include "skin/tabletext.h"

#include "skin/textcode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

TEST(tabletext, holdswhatitisgivenandnothingwhenempty)
{
    const tabletext empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_EQ(empty.view(), std::string_view());
    EXPECT_EQ(empty, "");
    EXPECT_EQ(sizeof(tabletext), 8u);

    // A text with a line break, a non-ASCII letter and a zero byte in it.
    const std::string given("Zo\xc3\xab\r\nline\0two", 13);
    const tabletext text(given);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.size(), given.size());
    EXPECT_EQ(text.view(), given);
    EXPECT_EQ(text.str(), given);
    EXPECT_EQ(text[2], '\xc3');
    EXPECT_EQ(std::string(text.begin(), text.end()), given);
}

TEST(tabletext, assignsfromeverykindoftextandemptiesonanemptyone)
{
    tabletext text;
    text = std::string("from a string");
    EXPECT_EQ(text, "from a string");
    text = std::string_view("from a view");
    EXPECT_EQ(text, std::string_view("from a view"));
    text = "from a C text";
    EXPECT_EQ(text, std::string("from a C text"));
    text = "same length";
    text = "SAME LENGTH";
    EXPECT_EQ(text, "SAME LENGTH");
    text = "";
    EXPECT_TRUE(text.empty());
    text = "again";
    text.clear();
    EXPECT_TRUE(text.empty());
}

// Short texts keep their length in one byte, long ones in four more: each
// side of the border, and a change of length across it.
TEST(tabletext, keepseverylengthoneithersideofthelongborder)
{
    tabletext text;
    for (const std::size_t length : {1u, 15u, 24u, 254u, 255u, 256u, 70000u, 3u}) {
        std::string given(length, 'x');
        given.front() = 'a';
        given.back() = 'z';
        text = given;
        EXPECT_EQ(text.size(), length);
        EXPECT_EQ(text, given);
        EXPECT_EQ(tabletext(text), given);
    }
}

TEST(tabletext, apartofitselfcanbeassignedtoit)
{
    tabletext text("a text of some length");
    text = text.view().substr(2);
    EXPECT_EQ(text, "text of some length");
    text = text.view().substr(0, 4);
    EXPECT_EQ(text, "text");
    // Of the same length, overlapping.
    text = "abcdef";
    text = text.view();
    EXPECT_EQ(text, "abcdef");
    const tabletext &same = text;
    text = same;
    EXPECT_EQ(text, "abcdef");
}

TEST(tabletext, copiesareapartandmovesleavethesourceempty)
{
    tabletext first("first");
    tabletext copy(first);
    first = "changed";
    EXPECT_EQ(copy, "first");
    EXPECT_NE(copy.data(), first.data());

    tabletext moved(std::move(copy));
    EXPECT_EQ(moved, "first");
    EXPECT_TRUE(copy.empty()); // NOLINT(bugprone-use-after-move): a moved-from text is empty

    tabletext target("target");
    target = std::move(moved);
    EXPECT_EQ(target, "first");

    std::vector<tabletext> texts{"b", "a", "c"};
    texts.resize(100);
    EXPECT_EQ(texts[0], "b");
    EXPECT_TRUE(texts[99].empty());
}

// A file's text decoded straight into a table's text reads as into a string:
// every length on either side of the long border, a text decoded over one of
// the same length or another, and a refused one leaving the text empty.
TEST(tabletext, afilestextdecodedintoitreadsasintoastring)
{
    tabletext text = "before";
    for (const std::size_t length : {0, 1, 5, 6, 16, 40, 254, 255, 256, 700}) {
        std::string plain;
        for (std::size_t index = 0; index < length; ++index)
            plain += char(index * 37 % 256);
        const std::string encoded = encodefiletext(plain);
        std::string decoded;
        ASSERT_TRUE(decodefiletext(encoded, decoded));
        for (int again = 0; again < 2; ++again) {
            ASSERT_TRUE(decodefiletext(encoded, text)) << length;
            EXPECT_EQ(text, decoded) << length;
            EXPECT_EQ(text.size(), length);
        }
        const std::string odd = encoded + "97";
        ASSERT_TRUE(decodefiletext(odd, decoded));
        ASSERT_TRUE(decodefiletext(odd, text));
        EXPECT_EQ(text, decoded) << length;
    }
    EXPECT_FALSE(decodefiletext("0970x7", text));
    EXPECT_TRUE(text.empty());
}

// Texts of every short length and some long ones, made, freed and made again
// in a mixed order, as a table's reload and its edits do: each keeps its own
// characters, whatever was freed beside it or given out again after it.
TEST(tabletext, manytextsmadeandfreedinturnkeepeachitsown)
{
    const auto textof = [](std::size_t index, std::size_t round) {
        const std::size_t length = 1 + (index * 7 + round * 3) % 300;
        std::string text(length, char('a' + (index + round) % 26));
        text.front() = char('A' + index % 26);
        text.back() = char('0' + round % 10);
        return text;
    };
    constexpr std::size_t count = 6000;
    std::vector<tabletext> texts(count);
    for (std::size_t round = 0; round < 4; ++round) {
        // Every other text is let go, then the others are given new lengths.
        for (std::size_t index = round % 2; index < count; index += 2)
            texts[index].clear();
        for (std::size_t index = 0; index < count; ++index)
            if (texts[index].empty() || index % 3 == round % 3)
                texts[index] = textof(index, round);
        for (std::size_t index = 0; index < count; index += 97) {
            const tabletext copy(texts[index]);
            texts[index] = tabletext(copy);
        }
    }
    std::size_t wrong = 0;
    std::vector<tabletext> again(texts.begin(), texts.end());
    for (std::size_t index = 0; index < count; ++index) {
        bool matched = false;
        for (std::size_t round = 0; round < 4 && !matched; ++round)
            matched = texts[index] == textof(index, round);
        wrong += !matched || again[index] != texts[index];
    }
    EXPECT_EQ(wrong, 0u);
}

TEST(tabletext, comparesandordersasitstext)
{
    const tabletext a("apple"), b("banana"), a2(std::string("apple"));
    EXPECT_EQ(a, a2);
    EXPECT_NE(a, b);
    EXPECT_LT(a, b);
    EXPECT_GT(b, "apple");
    EXPECT_LT(tabletext(), a);
    EXPECT_TRUE("apple" == a);
    EXPECT_TRUE(std::string("banana") == b);
    EXPECT_TRUE(std::string_view("apple") < b);
    // Bytes compare unsigned, as std::string does.
    EXPECT_LT(tabletext("z"), tabletext("\xc3\xa9"));

    std::vector<tabletext> texts{"pear", "apple", "", "fig"};
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts[0], "");
    EXPECT_EQ(texts[1], "apple");
    EXPECT_EQ(texts[3], "pear");
}

TEST(tabletext, joinsandprintsasastring)
{
    const tabletext name("Zo\xc3\xab");
    EXPECT_EQ(std::string("Dear ") + name, "Dear Zo\xc3\xab");
    EXPECT_EQ(name + std::string("!"), "Zo\xc3\xab!");
    EXPECT_EQ("(" + name + ")", "(Zo\xc3\xab)");
    std::ostringstream printed;
    printed << name;
    EXPECT_EQ(printed.str(), "Zo\xc3\xab");
}

} // namespace
