// What the reminder log and the search view show when the window opens: the
// log's four Include filters ticked, so that it shows what is pending, the
// search month the current one and its range today; what the user chooses
// instead outlives a skin load (a skin switch defines the window afresh).
#include "organiser/monthselector.h"
#include "organiser/searchrangepick.h"
#include "realskin.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"

#include <string>

namespace
{

class searchchoices : public realskin
{
  protected:
    // The window's parts defined afresh, as a switch of skin does.
    void reloadskin()
    {
        releaseskinresources();
        resetskintables();
        createskinbitmaps();
        paintingsuspended = 1;
        loadskinresources();
        loadskin();
        ASSERT_EQ(startuperrortext, "");
    }

    static std::uint16_t state(const char *name)
    {
        const std::int16_t element = findskinelement(name);
        EXPECT_GE(element, 0) << name;
        return element < 0 ? std::uint16_t(noid) : skinelements[element].state;
    }
    static std::string caption(const char *name)
    {
        const std::int16_t element = findskinelement(name);
        return element < 0 ? std::string() : skinelements[element].caption;
    }
    static std::string itemtext(const char *name)
    {
        const std::int16_t item = findtextitem(name);
        return item < 0 ? std::string() : textitems[item].text;
    }
};

constexpr const char *logfilters[4] = {"showdailyreminderlogs", "showgeneralreminderlogs", "showtodoreminderlogs",
                                       "showbillreminderlogs"};

TEST_F(searchchoices, TheLogOpensWithEveryKindIncludedAndKeepsTheUsersChoice)
{
    for (const char *filter : logfilters)
        EXPECT_EQ(state(filter), 1u) << filter;
    // The user unticks the general reminders: the press ticks the box, then tells.
    skinelements[findskinelement("showgeneralreminderlogs")].state = 0;
    searchchoicepress("showgeneralreminderlogs");
    reloadskin();
    EXPECT_EQ(state("showgeneralreminderlogs"), 0u);
    for (const char *filter : {logfilters[0], logfilters[2], logfilters[3]})
        EXPECT_EQ(state(filter), 1u) << filter;
}

TEST_F(searchchoices, TheSearchStartsAtTheCurrentMonthAndToday)
{
    EXPECT_EQ(caption("searchscopethismonthselector"), "Jun");
    EXPECT_EQ(itemtext("searchscopefromdate"), "Today");
    EXPECT_EQ(itemtext("searchscopetodate"), "Today");
    // Until a scope is chosen the search covers this year, and its button says so.
    EXPECT_EQ(state("searchscopethisyear"), 1u);
    for (const char *other : {"searchscopethisweek", "searchscopethismonth", "searchscoperange"})
        EXPECT_EQ(state(other), 0u) << other;
    // A month chosen in the selector stays, with its dates, through a skin load.
    monthselectorpurpose = monthpurpose::searchmonth;
    choosemonth(2);
    reloadskin();
    EXPECT_EQ(caption("searchscopethismonthselector"), "Mar");
    EXPECT_EQ(itemtext("searchscopefromdate"), "1st Mar");
    EXPECT_EQ(itemtext("searchscopetodate"), "31st Mar");
}

// The scope the user chose is ticked again when a skin load defines the
// window afresh, whichever way it was chosen.
TEST_F(searchchoices, TheChosenScopeStaysTickedThroughASkinLoad)
{
    struct choice {
        const char *ticked;
        void (*choose)();
    };
    const choice choices[] = {
        {"searchscopethisweek", [] { searchchoicepress("searchscopethisweek"); }},
        {"searchscopethismonth",
         [] {
             monthselectorpurpose = monthpurpose::searchmonth;
             choosemonth(2);
         }},
        {"searchscoperange", [] { searchchoicepress("searchscoperange"); }},
        {"searchscoperange",
         [] {
             writesearchrangedate(true, 20, 7);
             choosesearchrange();
         }},
        {"searchscopethisyear", [] { searchchoicepress("searchscopethisyear"); }},
    };
    for (const choice &c : choices) {
        c.choose();
        reloadskin();
        for (const char *option :
             {"searchscopethisweek", "searchscopethismonth", "searchscopethisyear", "searchscoperange"})
            EXPECT_EQ(state(option), option == std::string_view(c.ticked) ? 1u : 0u) << c.ticked << ": " << option;
    }
}

} // namespace
