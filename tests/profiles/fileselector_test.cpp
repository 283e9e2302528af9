// The file selector's rules for a typed profile name.
#include "profiles/fileselector.h"

#include <gtest/gtest.h>

TEST(fileselectornames, atypednameisaplainnamenotyettakeninanycase)
{
    const std::vector<std::string> existing = {"home.pro", "Work.pro", "tutorial.pro"};
    const struct {
        const char *typed;
        typedname verdict;
        const char *refusal;
    } cases[] = {
        {"fresh", typedname::accepted, ""},
        {"fresh.pro", typedname::accepted, ""},
        {"FRESH.PRO", typedname::accepted, ""}, // becomes "FRESH.PRO.pro"
        {"../x", typedname::notplain, notplainnametext},
        {"a/b", typedname::notplain, notplainnametext},
        {"a\\b", typedname::notplain, notplainnametext},
        {".pro", typedname::notplain, notplainnametext},
        {".hidden", typedname::notplain, notplainnametext},
        {"..", typedname::notplain, notplainnametext},
        {"", typedname::notplain, notplainnametext},
        {"home", typedname::exists, profileexiststext},
        {"HOME.pro", typedname::exists, profileexiststext},
        {"work", typedname::exists, profileexiststext},
        {"Tutorial", typedname::exists, profileexiststext},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(checktypedprofilename(c.typed, existing), c.verdict) << c.typed;
        EXPECT_EQ(newprofilenamerefusal(c.typed, existing), c.refusal) << c.typed;
    }
}

TEST(fileselectornames, theextensionisaddedunlessthenameendsinexactlyit)
{
    const struct {
        const char *typed, *name;
    } cases[] = {
        {"a", "a.pro"}, {"a.pro", "a.pro"}, {"a.PRO", "a.PRO.pro"}, {"pro", "pro.pro"}, {"x.prox", "x.prox.pro"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(profilenamewithextension(c.typed), c.name) << c.typed;
}
