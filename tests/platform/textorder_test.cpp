// Names in the order of the user's language, letter case and punctuation
// aside, with a C locale standing for no language in particular.
#include "platform/textorder.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> inorder(std::vector<std::string> names)
{
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string &a, const std::string &b) { return comparetextforuser(a, b) < 0; });
    return names;
}

int signof(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

TEST(textorder, NamesFollowTheLanguageOfTheLocale)
{
    using names = std::vector<std::string>;
    struct ordercase {
        const char *locale;
        names given;
        names sorted;
    };
    const ordercase cases[] = {
        // Accents and capitals read as their letters; an apostrophe is passed over.
        {"en_US",
         {"Zoë", "Oakley", "Émile", "O'Neil", "adam", "bob"},
         {"adam", "bob", "Émile", "Oakley", "O'Neil", "Zoë"}},
        // A space is passed over too: "de Vries" reads as "deVries".
        {"en_GB", {"de Vries", "Dempsey", "d'Arcy", "Day"}, {"d'Arcy", "Day", "Dempsey", "de Vries"}},
        // No language: the common order, not the code points' ("Zoe" before "émile").
        {"C", {"émile", "Zoe", "adam"}, {"adam", "émile", "Zoe"}},
        // Swedish puts Ö after Z, German beside O.
        {"sv_SE", {"Östen", "Zeke", "Olle"}, {"Olle", "Zeke", "Östen"}},
        {"de_DE", {"Östen", "Zeke", "Olle"}, {"Olle", "Östen", "Zeke"}},
        // Texts level but for case keep their places.
        {"en_US", {"smith", "Smith", "SMITH"}, {"smith", "Smith", "SMITH"}},
    };
    for (const ordercase &c : cases) {
        setuserorderlocale(c.locale);
        EXPECT_EQ(inorder(c.given), c.sorted) << c.locale;
    }
    setuserorderlocale("en_US");
    EXPECT_EQ(comparetextforuser("adam", "ADAM"), 0);
    EXPECT_EQ(comparetextforuser("O'Neil", "ONeil"), 0);
    EXPECT_LT(comparetextforuser("", "a"), 0) << "an empty text comes first";
    EXPECT_GT(comparetextforuser("b", "A"), 0);
}

// Where the order is English or no language's, plain names are told apart
// without the collator; the answer must be the collator's all the same. Each
// ASCII character between letters and beside digits and letters, then many
// texts of ASCII, accents, symbols and invisible characters mixed, against
// the collator itself, set as the user's order is.
TEST(textorder, EnglishNamesOrderAsTheCollatorOrdersThem)
{
    QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setIgnorePunctuation(true);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int code = 1; code < 128; ++code) {
        const std::string character(1, char(code));
        for (const char *other : {"", "0", "5", "9", "a", "A", "m", "z", " ", "-", "$"}) {
            pairs.emplace_back("x" + character + "y", std::string("x") + other + "y");
            pairs.emplace_back(character, other);
            pairs.emplace_back("ab" + character, std::string("ab") + other + "c");
        }
    }
    const std::vector<std::string> pieces = {
        "a", "B", "e", "E", "z", "0", "1", "9", " ", "'",      "-",      ".",   ",",  "\r\n", "\t", "$",  "+", "~",
        "^", "`", "|", "é", "ë", "É", "ß", "æ", "ø", "\u200b", "\u0301", "Zoë", "O'", "de ",  "ss", "10", "2"};
    std::mt19937 random(76);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 6);
    const auto text = [&] {
        std::string made;
        for (int count = length(random); count > 0; --count)
            made += pieces[piece(random)];
        return made;
    };
    for (int count = 0; count < 20000; ++count) {
        std::string a = text();
        // Texts that share a beginning, as names of a family do.
        std::string b = count % 2 ? a.substr(0, a.size() / 2) + text() : text();
        pairs.emplace_back(std::move(a), std::move(b));
    }
    for (const char *locale : {"en_US", "C"}) {
        setuserorderlocale(locale);
        for (const auto &[a, b] : pairs)
            ASSERT_EQ(signof(comparetextforuser(a, b)),
                      signof(collator.compare(QString::fromStdString(a), QString::fromStdString(b))))
                << locale << ": \"" << a << "\" against \"" << b << "\"";
    }
    setuserorderlocale("");
}
