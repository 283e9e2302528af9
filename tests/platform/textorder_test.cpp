// Names in the order of the user's language, letter case and punctuation
// aside, with a C locale standing for no language in particular.
#include "platform/textorder.h"

#include <gtest/gtest.h>

#include <algorithm>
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
