// The Advanced Copy and Delete window and the month selector on the main
// window as the program builds it, driven by real presses and releases on
// their buttons: the option rules, the tabs and pickers, the checks of "Go!"
// and a run, the months chosen for the ranges and the search, and the copy
// time picked from the daily list.
#include "realskin.h"

#include "organiser/listrowpresses.h"
#include "organiser/monthselector.h"
#include "organiser/reminderslots.h"
#include "organiser/repeatwindow.h"
#include "organiser/selection.h"
#include "organiser/undopoints.h"
#include "shell/listrefill.h"
#include "shell/menucommands.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "skin/deferredactionids.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/mywindowids.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textfields.h"

#include <string>
#include <vector>

namespace
{

// A missing name is logged as a non-fatal failure that names it, and the index is returned either
// way.
std::int16_t elementindex(std::string_view name)
{
    const std::int16_t index = findskinelement(name);
    EXPECT_GE(index, 0) << name;
    return index;
}

std::uint16_t state(std::string_view name)
{
    return skinelements[elementindex(name)].state;
}

// A click in the middle of the element, as the user gives it.
void clickon(std::string_view name)
{
    // Finds the element by name and centres on its image: an element at x 100 whose image is 40
    // wide is pressed at x 120.
    const skinelement &element = skinelements[elementindex(name)];
    ASSERT_TRUE(element.shown) << name << " is not on show";
    const imagesize size = skinimagesizes[element.image];
    const std::int16_t x = std::int16_t(element.x + size.width / 2);
    const std::int16_t y = std::int16_t(element.y + size.height / 2);
    // Press and release go through the same handlers a real click uses, so the window's own rules
    // run.
    programformimageMouseDown(mousebutton::left, x, y);
    // Stops before the release when another part lies over the centre and takes the press.
    ASSERT_EQ(pressedelementname, name) << "the press hit another part";
    programformimageMouseUp(mousebutton::left, x, y);
}

std::string text(std::string_view item)
{
    return textitems[findtextitem(item)].text;
}

// Returns a reference, so a test can type into the field by assigning to it.
std::string &field(std::string_view name)
{
    return textfields[findtextfield(name)].text;
}

using names = std::vector<const char *>;

// Option buttons given ticked, then pressed in order: the buttons named are
// ticked afterwards and every other option of the tab is not.
struct presssequence {
    const char *what;
    // These ticks are written straight into the element states, so no option rule runs on them.
    names given;   // ticked before the presses
    names presses; // in order
    // Every option of the tab that is not listed here must end unticked.
    names ticked;  // afterwards, and none else
    // When true, the tab's error text must read the This Week/Fortnight refusal; otherwise it must
    // be empty.
    bool refused = false;
};

// Also used as the expected ticked list after the days' All on the copy tab.
const names weekdays = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// The sequences both tabs answer alike.
const std::vector<presssequence> bothtabs = {
    {"Only unticks Every", {"everyselect", "day"}, {"onlyselect"}, {"onlyselect", "day"}},
    {"Every unticks Only", {"onlyselect"}, {"everyselect"}, {"everyselect"}},
    {"Every pressed again stays", {"everyselect"}, {"everyselect"}, {"everyselect"}},
    {"Specific Dates unticks Every and the week",
     {"everyselect", "day", "forthisweek"},
     {"specificdatesselect"},
     {"specificdatesselect", "day"}},
    {"Specific Dates unticks the fortnight and the year",
     {"onlyselect", "forthisfortnight"},
     {"specificdatesselect"},
     {"specificdatesselect"}},
    {"Specific Dates keeps the months and the range",
     {"everyselect", "forjan", "formar"},
     {"specificdatesselect"},
     {"specificdatesselect", "forjan", "formar"}},
    {"Every unticks Specific Dates", {"specificdatesselect", "forjan"}, {"everyselect"}, {"everyselect", "forjan"}},
    {"weekdays untick Day", {"everyselect", "day"}, {"mon", "wed"}, {"everyselect", "mon", "wed"}},
    {"the days' None unticks the eight", {"mon", "fri"}, {"dayuncheckall"}, {}},
    {"This Week unticks This Fortnight", {"forthisfortnight"}, {"forthisweek"}, {"forthisweek"}},
    {"This Fortnight unticks This Week", {"forthisweek"}, {"forthisfortnight"}, {"forthisfortnight"}},
    {"a month unticks the year", {"forthisyear"}, {"forjun"}, {"forjun"}},
    {"a month unticks the range", {"rangeselect"}, {"forfeb"}, {"forfeb"}},
    {"the year unticks the months and the week", {"forjan", "forthisweek"}, {"forthisyear"}, {"forthisyear"}},
    {"the year unticks the range", {"rangeselect"}, {"forthisyear"}, {"forthisyear"}},
    {"the range unticks the year", {"forthisyear"}, {"rangeselect"}, {"rangeselect"}},
    {"This Week unticked again", {"forthisweek"}, {"forthisweek"}, {}},
    {"a month unticked again", {"forjan", "forfeb"}, {"forjan"}, {"forfeb"}},
    {"the period's All unticks the range", {"rangeselect"}, {"forcheckall"}, {"forthisyear"}},
    {"the period's None unticks the year", {"forthisyear"}, {"foruncheckall"}, {}},
    {"the period's None leaves the range", {"rangeselect"}, {"foruncheckall"}, {"rangeselect"}},
    {"Start from selected day is a box of its own",
     {"forthisweek"},
     {"startfromselectedday"},
     {"forthisweek", "startfromselectedday"}},
};

// The refused ticks of This Week and This Fortnight, alike on both tabs: nothing changes.
const std::vector<presssequence> refusedticks = {
    {"This Week refused with Specific Dates",
     {"specificdatesselect", "day"},
     {"forthisweek"},
     {"specificdatesselect", "day"},
     true},
    {"This Week refused keeps the months",
     {"specificdatesselect", "forapr", "forsep"},
     {"forthisweek"},
     {"specificdatesselect", "forapr", "forsep"},
     true},
    {"This Fortnight refused keeps the year",
     {"specificdatesselect", "forthisyear"},
     {"forthisfortnight"},
     {"specificdatesselect", "forthisyear"},
     true},
    {"This Fortnight refused keeps the range",
     {"specificdatesselect", "rangeselect"},
     {"forthisfortnight"},
     {"specificdatesselect", "rangeselect"},
     true},
};

class repeatwindow : public realskin
{
  protected:
    // The day record found in SetUp for day 17 of month 5, also made the selected day.
    std::int16_t wednesday = 0;
    // The slot of the 9:30 reminder, given as the selected record when a daily command is chosen.
    std::int16_t slot = 0;

    void SetUp() override
    {
        realskin::SetUp();
        wednesday = finddayrecord(17, 5);
        selectedday = wednesday;
        // Times are hhmm integers, so 930 is 9:30, the time the copy checks later look for.
        setreminderattime(0, wednesday, 930, "Stand-up");
        // Sorted before the slot is looked up, so the slot matches the reminder's place in the
        // day's order.
        sortdayremindersbytime(wednesday);
        slot = findreminderslotbytime(wednesday, 930);
    }

    // The reminder's option menu gives the command.
    void choose(std::uint16_t context, const char *command)
    {
        // A daily command acts on the 9:30 reminder's slot; any other context selects record 0.
        selectedrecord = std::uint16_t(context == menucontext::daily ? slot : 0);
        optionmenucontext = context;
        processmenuitem(mywindowid::optionsmenu, context, command);
    }

    // Each sequence, and the refused ticks, on the tab of that word ("repeat"
    // or "ignore"), opened afresh: a refused tick changes nothing but the
    // tab's error text.
    void runsequences(const std::string &word, const std::vector<presssequence> &sequences)
    {
        // A tab's option buttons, without its word.
        std::vector<std::string> options = {"everyselect",          "onlyselect",    "ndaysselect",      "day",
                                            "specificdatesselect",  "forthisweek",   "forthisfortnight", "forthisyear",
                                            "forcheckall",          "foruncheckall", "dayuncheckall",    "daycheckall",
                                            "startfromselectedday", "rangeselect"};
        for (const char *weekday : weekdays)
            options.push_back(weekday);
        for (const char *month : {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"})
            options.push_back(std::string("for") + month);
        const bool ignoretab = word == "ignore";
        // The tab's own sequences run first, then the shared ones, then the refused ticks.
        std::vector<presssequence> all = sequences;
        all.insert(all.end(), bothtabs.begin(), bothtabs.end());
        all.insert(all.end(), refusedticks.begin(), refusedticks.end());
        for (const presssequence &c : all) {
            SCOPED_TRACE(word + ": " + c.what);
            // Opened from the menu for each sequence, so nothing left by the previous one carries
            // over.
            choose(menucontext::daily, "Advanced Copy...");
            if (ignoretab)
                clickon("repeatignore");
            ASSERT_EQ(openmywindow, ignoretab ? mywindowid::ignore : mywindowid::copy);
            // Every option is cleared first, then only the given ones are ticked, so each sequence
            // starts from a known state.
            for (const std::string &option : options)
                skinelements[elementindex(word + option)].state = 0;
            for (const char *name : c.given)
                skinelements[elementindex(word + name)].state = 1;
            // Both error texts are cleared, so any text found afterwards comes from the presses.
            textitems[findtextitem("repeaterror")].text.clear();
            textitems[findtextitem("ignoreerror")].text.clear();
            for (const char *name : c.presses)
                clickon(word + name);
            // Compares all 33 options: an option is expected ticked only when its name is in the
            // sequence's ticked list.
            for (const std::string &option : options) {
                bool expected = false;
                for (const char *name : c.ticked)
                    expected = expected || option == name;
                EXPECT_EQ(state(word + option), expected ? 1 : 0) << option;
            }
            EXPECT_EQ(text(word + "error"),
                      c.refused ? "Can't select 'This Week/Fortnight' if 'Specific Dates' selected" : "");
            // A press on one tab must never write the other tab's error.
            EXPECT_EQ(text(ignoretab ? "repeaterror" : "ignoreerror"), "") << "the other tab's text";
            EXPECT_EQ(openmywindow, ignoretab ? mywindowid::ignore : mywindowid::copy);
            // Cancel closes the window, so the next sequence reopens it from the menu.
            clickon(ignoretab ? "cancelignorewindow" : "cancelrepeatwindow");
        }
    }
};

TEST_F(repeatwindow, EachModeSetsUpItsWindow)
{
    struct modecase {
        std::uint16_t context;
        const char *command;
        const char *title;
        const char *thisone;
        bool overwrite, matching, timerange;
        const char *tab;
    };
    // The four mode combinations; only the daily copy shows the overwrite part, and only the daily
    // modes show the time range.
    const modecase cases[] = {
        {menucontext::daily, "Advanced Copy...", "Copy Daily Reminders", "This daily reminder only", true, false, true,
         "Copy"},
        {menucontext::general, "Advanced Copy...", "Copy General Reminders", "This general reminder only", false, false,
         false, "Copy"},
        {menucontext::daily, "Advanced Delete...", "Delete Daily Reminders", "At selected reminder time only", false,
         true, true, "Delete"},
        {menucontext::general, "Advanced Delete...", "Delete General Reminders", "Selected general reminder only",
         false, false, false, "Delete"},
    };
    for (const modecase &c : cases) {
        choose(c.context, c.command);
        EXPECT_EQ(openmywindow, mywindowid::copy) << c.title;
        EXPECT_EQ(mywindows[mywindowid::copy].title, c.title);
        bool captionfound = false;
        // Scans every area caption for the "using" area with this mode's single-reminder wording.
        for (const areacaption &caption : areacaptions)
            captionfound = captionfound || (caption.areaname == "using" && caption.text == c.thisone);
        EXPECT_TRUE(captionfound) << c.title;
        EXPECT_EQ(skinelements[elementindex("repeatoverwrite")].shown, c.overwrite) << c.title;
        EXPECT_EQ(skinelements[elementindex("matchingtext")].shown, c.matching) << c.title;
        EXPECT_EQ(skinelements[elementindex("repeatfromtime")].shown, c.timerange) << c.title;
        EXPECT_EQ(skinelements[elementindex("repeatrepeat")].caption, c.tab) << c.title;
        // A picker and back shows the mode's parts again, not every part.
        if (c.overwrite) {
            clickon("cancelrepeatwindow");
            continue;
        }
        // A trip to the date picker and back, after which the parts shown must still be the mode's
        // own.
        clickon("repeatdatesselect");
        EXPECT_EQ(openmywindow, mywindowid::targetdates);
        clickon("acceptselectrepeatdateswindow");
        EXPECT_EQ(openmywindow, mywindowid::copy);
        EXPECT_EQ(skinelements[elementindex("repeatoverwrite")].shown, c.overwrite) << c.title;
        EXPECT_EQ(skinelements[elementindex("matchingtext")].shown, c.matching) << c.title;
        clickon("cancelrepeatwindow");
        EXPECT_EQ(openmywindow, noid);
    }
}

// Each step clicks buttons in order, then names the states that must hold.
TEST_F(repeatwindow, OptionButtonsKeepOneAnother)
{
    struct step {
        const char *name;
        std::vector<const char *> clicks;
        std::vector<std::pair<const char *, int>> states;
        const char *repeaterror = nullptr;
    };
    // The steps run in turn on one open window, so each starts from the ticks the last one left;
    // "All ticks the weekdays", for instance, follows the Wednesday tick.
    const step steps[] = {
        {"defaults",
         {},
         {{"repeateveryselect", 1}, {"repeatday", 1}, {"repeatforthisweek", 1}, {"usingthisreminder", 1}}},
        {"a month unticks this week",
         {"repeatforjan", "repeatformar"},
         {{"repeatforthisweek", 0}, {"repeatforjan", 1}, {"repeatformar", 1}}},
        {"this year unticks the months", {"repeatforthisyear"}, {{"repeatforjan", 0}, {"repeatforthisyear", 1}}},
        {"of range unticks this year", {"repeatrangeselect"}, {{"repeatforthisyear", 0}, {"repeatrangeselect", 1}}},
        {"a weekday unticks Day", {"repeatwed"}, {{"repeatday", 0}, {"repeatwed", 1}}},
        {"All ticks the weekdays", {"repeatdaycheckall"}, {{"repeatmon", 1}, {"repeatsun", 1}, {"repeatday", 0}}},
        {"Only unticks Every", {"repeatonlyselect"}, {{"repeateveryselect", 0}, {"repeatonlyselect", 1}}},
        {"the period's All leaves this year alone",
         {"repeatforfeb", "repeatforcheckall"},
         {{"repeatforthisyear", 1}, {"repeatforfeb", 0}, {"repeatforthisweek", 0}, {"repeatforthisfortnight", 0}}},
        {"specific dates untick the pattern and this year",
         {"repeatspecificdatesselect"},
         {{"repeatspecificdatesselect", 1}, {"repeatonlyselect", 0}, {"repeatforthisyear", 0}}},
        {"this week is refused with specific dates, and the months stay",
         {"repeatforapr", "repeatforthisweek"},
         {{"repeatforthisweek", 0}, {"repeatforapr", 1}},
         "Can't select 'This Week/Fortnight' if 'Specific Dates' selected"},
        {"the using options are one group",
         {"usingremindertimerange"},
         {{"usingremindertimerange", 1}, {"usingthisreminder", 0}}},
    };
    // Opened once for every step.
    choose(menucontext::daily, "Advanced Copy...");
    for (const step &s : steps) {
        for (const char *name : s.clicks)
            clickon(name);
        for (auto [name, expected] : s.states)
            EXPECT_EQ(state(name), expected) << s.name << ": " << name;
        // The error text is checked only on steps that name one.
        if (s.repeaterror) {
            EXPECT_EQ(text("repeaterror"), s.repeaterror) << s.name;
        }
    }

    // The ignore tab: a month leaves this week ticked; a weekday ticks Every.
    clickon("repeatignore");
    ASSERT_EQ(openmywindow, mywindowid::ignore);
    EXPECT_EQ(state("ignoreignore"), 1);
    clickon("ignoreforthisweek");
    clickon("ignoreformay");
    EXPECT_EQ(state("ignoreforthisweek"), 1);
    EXPECT_EQ(state("ignoreformay"), 1);
    clickon("ignoresat");
    EXPECT_EQ(state("ignoreeveryselect"), 1);
    // Clear all unticks the tab's options but leaves the tab's own button ticked.
    clickon("clearallignoreoptions");
    EXPECT_EQ(state("ignoreforthisweek"), 0);
    EXPECT_EQ(state("ignoresat"), 0);
    EXPECT_EQ(state("ignoreignore"), 1);
}

// The copy tab's option buttons, given some ticked, then pressed in order (and
// the sequences both tabs answer alike).
TEST_F(repeatwindow, TheCopyTabAnswersEveryPressSequence)
{
    const std::vector<presssequence> sequences = {
        // The pattern: Every, Only and Specific Dates.
        {"Every alone", {}, {"everyselect"}, {"everyselect"}},
        {"Specific Dates with the year ticked after it",
         {},
         {"specificdatesselect", "forthisyear"},
         {"specificdatesselect", "forthisyear"}},
        {"the number of days is a box of its own", {"everyselect"}, {"ndaysselect"}, {"everyselect", "ndaysselect"}},
        {"the number of days unticked again", {"ndaysselect"}, {"ndaysselect"}, {}},

        // Day and the weekdays.
        {"a weekday ticks nothing else", {}, {"wed"}, {"wed"}},
        {"Day ticks nothing else", {}, {"day"}, {"day"}},
        {"Day unticks the weekdays", {"mon", "wed", "sun"}, {"day"}, {"day"}},
        {"a weekday unticked again", {"mon", "wed"}, {"wed"}, {"mon"}},
        {"Day unticked again", {"day"}, {"day"}, {}},
        {"the days' All ticks the seven", {"day"}, {"daycheckall"}, weekdays},
        {"the days' None unticks Day", {"day"}, {"dayuncheckall"}, {}},

        // The period: This Week, This Fortnight, Every Month This Year, Of Range and the months.
        {"months combine and untick This Week", {"forthisweek"}, {"forjan", "formar"}, {"forjan", "formar"}},
        {"a month unticks This Fortnight", {"forthisfortnight"}, {"fordec"}, {"fordec"}},
        {"This Week unticks the months", {"forjan", "formar"}, {"forthisweek"}, {"forthisweek"}},
        {"This Fortnight unticks the months", {"forapr"}, {"forthisfortnight"}, {"forthisfortnight"}},
        {"the range unticks the months", {"formay", "fornov"}, {"rangeselect"}, {"rangeselect"}},
        {"the range unticks the week", {"forthisweek"}, {"rangeselect"}, {"rangeselect"}},
        {"This Week unticks the range", {"rangeselect"}, {"forthisweek"}, {"forthisweek"}},
        {"the period's All leaves only the year", {"forthisweek"}, {"forcheckall"}, {"forthisyear"}},
        {"the period's All after months", {"forjan", "forjul"}, {"forcheckall"}, {"forthisyear"}},
        {"the period's None", {"forjan", "forjul"}, {"foruncheckall"}, {}},

        // A refused tick, then the week taken once Every unticks Specific Dates.
        {"after Every the week is taken",
         {"specificdatesselect", "forjan"},
         {"forthisweek", "everyselect", "forthisweek"},
         {"everyselect", "forthisweek"},
         true},
    };
    // Runs these sequences, the shared ones and the refused ticks on the copy tab.
    runsequences("repeat", sequences);

    // The copy tab's three sources: each press leaves the pressed one alone
    // ticked, a second press on it included.
    const char *const usings[] = {"usingthisreminder", "usingallreminders", "usingremindertimerange"};
    // The source presses act on one window in turn, and the repeated press on the time range
    // checks that pressing a ticked source keeps it ticked.
    choose(menucontext::daily, "Advanced Copy...");
    for (const char *pressed : {"usingallreminders", "usingremindertimerange", "usingremindertimerange",
                                "usingthisreminder", "usingallreminders"}) {
        clickon(pressed);
        for (const char *name : usings)
            EXPECT_EQ(state(name), std::string_view(name) == pressed ? 1 : 0) << pressed << ": " << name;
    }
    clickon("cancelrepeatwindow");
}

// The ignore tab's own rules (and the sequences both tabs answer alike): its
// weeks and months are chosen together, and a choice of days with neither
// Every nor Only ticked ticks Every; the rules run after every press, a tick
// or not.
TEST_F(repeatwindow, TheIgnoreTabFollowsItsOwnRules)
{
    // After the days' All on the ignore tab, Every is ticked along with the seven days.
    names allweekdaysandevery = weekdays;
    allweekdaysandevery.push_back("everyselect");
    const std::vector<presssequence> sequences = {
        // This Week and This Fortnight leave the months.
        {"This Week leaves the months", {"forjan", "formar"}, {"forthisweek"}, {"forjan", "formar", "forthisweek"}},
        {"This Fortnight leaves the months", {"forapr"}, {"forthisfortnight"}, {"forapr", "forthisfortnight"}},
        {"This Week unticks the year", {"forthisyear"}, {"forthisweek"}, {"forthisweek"}},
        {"This Fortnight unticks the range", {"rangeselect"}, {"forthisfortnight"}, {"forthisfortnight"}},

        // The pattern: Every, Only and Specific Dates.
        {"Specific Dates unticks the year", {"forthisyear"}, {"specificdatesselect"}, {"specificdatesselect"}},
        {"Specific Dates keeps the range",
         {"rangeselect"},
         {"specificdatesselect"},
         {"specificdatesselect", "rangeselect"}},
        {"Only unticks Specific Dates", {"specificdatesselect"}, {"onlyselect"}, {"onlyselect"}},
        {"Only pressed again stays", {"onlyselect"}, {"onlyselect"}, {"onlyselect"}},

        // The days: with neither Every nor Only ticked, a choice of days ticks Every.
        {"a weekday ticks Every", {}, {"wed"}, {"everyselect", "wed"}},
        {"Day ticks Every", {}, {"day"}, {"everyselect", "day"}},
        {"the number of days ticks Every", {}, {"ndaysselect"}, {"everyselect", "ndaysselect"}},
        {"the days' All ticks the seven and Every", {"day"}, {"daycheckall"}, allweekdaysandevery},
        {"a weekday keeps Only", {"onlyselect"}, {"sat"}, {"onlyselect", "sat"}},
        {"Day unticks the weekdays", {"everyselect", "mon", "wed", "sun"}, {"day"}, {"everyselect", "day"}},
        {"a weekday unticked ticks Every", {"mon", "wed"}, {"wed"}, {"everyselect", "mon"}},
        {"Day unticked ticks Every", {"day"}, {"day"}, {"everyselect"}},
        {"the number of days unticked ticks Every", {"ndaysselect"}, {"ndaysselect"}, {"everyselect"}},
        {"a weekday beside Specific Dates ticks Every",
         {"specificdatesselect", "forjan"},
         {"mon"},
         {"specificdatesselect", "forjan", "everyselect", "mon"}},
        {"the days' None unticks Day", {"onlyselect", "day"}, {"dayuncheckall"}, {"onlyselect"}},

        // The year, the range and the months.
        {"the year unticks the fortnight", {"forthisfortnight"}, {"forthisyear"}, {"forthisyear"}},
        {"a month leaves This Week", {"forthisweek"}, {"forjan", "formar"}, {"forthisweek", "forjan", "formar"}},
        {"a month leaves This Fortnight", {"forthisfortnight"}, {"fordec"}, {"forthisfortnight", "fordec"}},
        {"the range unticks the months and the week",
         {"forthisweek", "formay", "fornov"},
         {"rangeselect"},
         {"rangeselect"}},
        {"the range pressed again stays", {"rangeselect"}, {"rangeselect"}, {"rangeselect"}},
        {"the period's All leaves only the year", {"forthisweek", "forjan"}, {"forcheckall"}, {"forthisyear"}},
        {"the period's None", {"forjan", "forjul", "forthisfortnight"}, {"foruncheckall"}, {}},

        // A refused tick, then the week taken once Every unticks Specific Dates.
        {"after Every the week is taken beside the month",
         {"specificdatesselect", "forjan"},
         {"forthisweek", "everyselect", "forthisweek"},
         {"everyselect", "forthisweek", "forjan"},
         true},
    };
    // The same runner, on the ignore tab's buttons.
    runsequences("ignore", sequences);
}

// The refused tick on the months chosen for specific dates, then "Go!": the
// months are still there and the run copies onto the dates.
TEST_F(repeatwindow, ARefusedTickLeavesTheChoicesGoRuns)
{
    // Chooses Specific Dates with one month and one date, then tries This Week, which is refused.
    choose(menucontext::daily, "Advanced Copy...");
    clickon("repeatspecificdatesselect");
    clickon("repeatforjun");
    clickon("repeatdatesselect");
    clickon("repeatdate19");
    clickon("acceptselectrepeatdateswindow");
    clickon("repeatforthisweek");
    EXPECT_EQ(text("repeaterror"), "Can't select 'This Week/Fortnight' if 'Specific Dates' selected");
    EXPECT_EQ(state("repeatforjun"), 1);
    // Before Go there is no 9:30 reminder on the target record, so the one found afterwards was
    // made by the run.
    EXPECT_FALSE(reminderexistsattime(finddayrecord(20, 5), 930, 1));
    clickon("acceptrepeatwindow");
    EXPECT_EQ(openmywindow, noid) << text("repeaterror");
    // The date19 button leads to a copy on finddayrecord(20, 5) and none on (19, 5), so the
    // button's number is not the day number passed to finddayrecord.
    EXPECT_TRUE(reminderexistsattime(finddayrecord(20, 5), 930, 1));
    EXPECT_FALSE(reminderexistsattime(finddayrecord(19, 5), 930, 1));
}

TEST_F(repeatwindow, TheTabsKeepTheCopyTimesAmPm)
{
    choose(menucontext::daily, "Advanced Copy...");
    EXPECT_EQ(text("fromampm"), "AM");
    EXPECT_EQ(text("toampm"), "PM");
    // Written straight into the text item, so only a tab switch that rebuilds the labels could
    // undo it.
    textitems[findtextitem("fromampm")].text = "PM";
    clickon("repeatignore");
    clickon("ignorerepeat");
    EXPECT_EQ(openmywindow, mywindowid::copy);
    EXPECT_EQ(text("fromampm"), "PM");
    EXPECT_EQ(text("toampm"), "PM");
    // On the way back to the copy tab, the daily copy's overwrite part is shown again.
    EXPECT_EQ(skinelements[elementindex("repeatoverwrite")].shown, 1);
}

// The choices are set as the option rules would leave them; the presses on
// the buttons are the business of the test above.
TEST_F(repeatwindow, GoRefusesIncompleteChoicesOnTheirTab)
{
    struct check {
        const char *name;
        std::vector<std::pair<const char *, int>> states;
        std::uint16_t tab;
        const char *errortext;
    };
    // Each check writes its ticks straight into the states, then presses Go from the window it
    // opened.
    const check checks[] = {
        {"no day",
         {{"repeatday", 0}},
         mywindowid::copy,
         "Must select an option from 'Every/Only' group or 'Specific Dates'"},
        {"specific dates without a date",
         {{"repeatspecificdatesselect", 1}, {"repeatforthisweek", 0}},
         mywindowid::copy,
         "You haven't specified any Specific Dates"},
        {"specific dates without a month",
         {{"repeatspecificdatesselect", 1}, {"repeatforthisweek", 0}, {"repeatdate4", 1}, {"repeatdate11", 1}},
         mywindowid::copy,
         "You need to specify at least 1 month for Specific Dates"},
        {"no period",
         {{"repeatforthisweek", 0}},
         mywindowid::copy,
         "Must select an option from 'Of' group or select 'Of Range' option"},
        {"ignore days without a period",
         {{"ignoreeveryselect", 1}, {"ignoremon", 1}},
         mywindowid::ignore,
         "Must select 'Of' group or 'Of Range' option or clear all"},
        {"an ignore month without days",
         {{"ignoreforjan", 1}},
         mywindowid::ignore,
         "Must select an option from 'Every/Only' group or 'Specific Dates' or clear all"},
    };
    for (const check &c : checks) {
        choose(menucontext::daily, "Advanced Copy...");
        for (auto [name, value] : c.states)
            skinelements[elementindex(name)].state = std::uint16_t(value);
        // Cleared so that any undo point made by a refused Go would be seen.
        undoavailable = 0;
        clickon("acceptrepeatwindow");
        // A refusal leaves open the tab that holds the fault, even after Go was pressed on the
        // other.
        EXPECT_EQ(openmywindow, c.tab) << c.name;
        EXPECT_EQ(text(c.tab == mywindowid::copy ? "repeaterror" : "ignoreerror"), c.errortext) << c.name;
        EXPECT_EQ(text(c.tab == mywindowid::copy ? "ignoreerror" : "repeaterror"), "") << c.name;
        EXPECT_EQ(undoavailable, 0) << c.name << ": nothing is changed";
        // Cancel puts both tabs back to their defaults.
        clickon(c.tab == mywindowid::copy ? "cancelrepeatwindow" : "cancelignorewindow");
        EXPECT_EQ(openmywindow, noid) << c.name;
        // After Cancel, both tabs are back at their defaults: Day and This Week ticked, and the
        // ignore and specific-date choices cleared.
        for (const char *name : {"repeatday", "repeatforthisweek"})
            EXPECT_EQ(state(name), 1) << c.name << ": " << name;
        for (const char *name : {"ignoremon", "ignoreforjan", "repeatdate4", "repeatspecificdatesselect"})
            EXPECT_EQ(state(name), 0) << c.name << ": " << name;
    }
}

// The window's drawing lowers a typed day to its month's length; a run that
// comes before a drawing still refuses a day the month does not have.
TEST_F(repeatwindow, AnOfRangeEndThatIsNoDateIsRefused)
{
    choose(menucontext::daily, "Advanced Copy...");
    clickon("repeatrangeselect");
    clickon("repeattomonth");
    ASSERT_EQ(openmywindow, mywindowid::monthselector);
    // Sets the range's end to month 1, with the day 30 typed after it.
    choosemonth(1);
    field("repeattoday") = "30";
    // Called directly instead of through a click, so the run comes before any drawing could lower
    // the day.
    acceptrepeatwindow();
    EXPECT_EQ(openmywindow, mywindowid::copy);
    EXPECT_EQ(text("repeaterror"), "The 'Of Range' days must be dates of this year");
}

TEST_F(repeatwindow, GoCopiesOverTheWeekUnderOneUndoPoint)
{
    // Go with the defaults (Every, Day, This Week) copies the reminder onto each day of the week.
    choose(menucontext::daily, "Advanced Copy...");
    clickon("acceptrepeatwindow");
    EXPECT_EQ(openmywindow, noid);
    // Seven records, from two before the selected day to four after it, get the 9:30 reminder.
    for (int record = wednesday - 2; record <= wednesday + 4; ++record)
        EXPECT_TRUE(reminderexistsattime(std::int16_t(record), 930, 1)) << record;
    EXPECT_FALSE(reminderexistsattime(std::int16_t(wednesday + 5), 930, 1));
    EXPECT_EQ(undoname, "copy daily reminders");
    // One undo removes every copy at once and keeps the reminder that was copied.
    undolastaction();
    EXPECT_FALSE(reminderexistsattime(std::int16_t(wednesday - 2), 930, 1));
    EXPECT_TRUE(reminderexistsattime(wednesday, 930, 1));
}

TEST_F(repeatwindow, ASpecialEventIsNotCopiedAndItsMessageStays)
{
    // The Special Event is refused with a message, and no undo point or copy is made.
    addgeneralreminderslot(wednesday, "Midsummer", 1);
    choose(menucontext::general, "Advanced Copy...");
    undoavailable = 0;
    clickon("acceptrepeatwindow");
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(text("generalmessage"), "Can't copy a Special Event");
    EXPECT_EQ(undoavailable, 0);
    EXPECT_FALSE(generalreminderexists(std::int16_t(wednesday + 1), -1, "Midsummer"));
}

TEST_F(repeatwindow, TheMonthSelectorSetsWhatItWasOpenedFor)
{
    choose(menucontext::daily, "Advanced Copy...");
    field("repeatfromday") = "31";
    // Month captions hold short names such as "Dec".
    skinelements[elementindex("repeattomonth")].caption = "Dec";
    clickon("repeatfrommonth");
    ASSERT_EQ(openmywindow, mywindowid::monthselector);
    EXPECT_EQ(mywindows[mywindowid::monthselector].title, "Copy From");
    EXPECT_EQ(mywindows[mywindowid::monthselector].selecteditem, 0) << "the caption's month is highlighted";
    // The user's press on "February" in the open selector.
    const mywindow &selector = mywindows[mywindowid::monthselector];
    // The highlight is set before the press on the open selector, and the press chooses that
    // month.
    highlightedmywindowitem = 1;
    programformimageMouseDown(mousebutton::left, std::int16_t(selector.x + 20), std::int16_t(selector.y + 60));
    programformimageMouseUp(mousebutton::left, std::int16_t(selector.x + 20), std::int16_t(selector.y + 60));
    EXPECT_EQ(openmywindow, mywindowid::copy);
    EXPECT_EQ(skinelements[elementindex("repeatfrommonth")].caption, "Feb");
    // Day 31 is lowered to 28 when February is chosen for the copy tab's start.
    EXPECT_EQ(field("repeatfromday"), "28") << "2026 is no leap year";

    clickon("repeatignore");
    field("ignorefromday") = "31";
    clickon("ignorefrommonth");
    choosemonth(1);
    EXPECT_EQ(openmywindow, mywindowid::ignore);
    EXPECT_EQ(field("ignorefromday"), "31") << "the ignore tab's day is not lowered";
    // Opened again, then closed without a choice.
    clickon("ignorefrommonth");
    closemonthselector(mywindowid::monthselector);
    EXPECT_EQ(openmywindow, mywindowid::ignore) << "abandoned, back to the tab";

    hidemywindow(openmywindow);
    // With the search purpose, choosing month 2 sets the scope to day 1 of month 2 through day 31
    // of month 2, in the order from-day, from-month, to-day, to-month.
    monthselectorpurpose = monthpurpose::searchmonth;
    choosemonth(2);
    EXPECT_EQ((std::vector<int>{searchscope[0], searchscope[1], searchscope[2], searchscope[3]}),
              (std::vector<int>{1, 2, 31, 2}));
    EXPECT_EQ(state("searchscopethismonth"), 1);
}

TEST_F(repeatwindow, SearchScopesStayInsideTheYear)
{
    struct scopecase {
        int month, day; // the clock's date
        const char *button;
        std::vector<int> scope;
    };
    // The clock counts months from 1 while the scope counts from 0, so clock month 6 appears as
    // month 5; at the year's edges the week is cut to day 1 of month 0 or day 31 of month 11.
    const scopecase cases[] = {
        {6, 21, "searchscopethisweek", {15, 5, 21, 5}}, // a Sunday: the week that ends on it
        {1, 2, "searchscopethisweek", {1, 0, 4, 0}},    // the week began in December
        {12, 30, "searchscopethisweek", {28, 11, 31, 11}}, {6, 15, "searchscopethisyear", {1, 0, 31, 11}},
        {6, 15, "searchscopethismonth", {1, 5, 30, 5}},
    };
    for (const scopecase &c : cases) {
        // The clock is set before each press, so each scope is worked out from that case's date.
        clock = {2026, c.month, c.day, 9, 30, 0, 0};
        searchchoicepress(c.button);
        EXPECT_EQ((std::vector<int>{searchscope[0], searchscope[1], searchscope[2], searchscope[3]}), c.scope)
            << c.button << " on " << c.day << "/" << c.month;
        EXPECT_EQ(state(c.button), 1);
    }
}

} // namespace

// The Advanced Copy window open on the daily view, whose list the time is picked from.
class copytimepicking : public realskin
{
  protected:
    void SetUp() override
    {
        realskin::SetUp();
        // Disarmed so that the only deferred action found active later is the one the pick arms.
        disarmalldeferredactions();
        // The current view's parts are hidden before the daily view is shown, so only the daily
        // list takes presses.
        hidemainviewelements(currentview);
        currentview = view::daily;
        showmainview(view::daily);
        // The copy window is opened directly, without the menu, before the main window is drawn.
        openmywindow = mywindowid::copy;
        showmywindow(mywindowid::copy);
        refreshmainwindow();
    }
};

TEST_F(copytimepicking, thecopytimeispickedfromadailyrowandthewindowcomesback)
{
    copytimepick.fromtime = 800;
    copytimepick.totime = 1000;
    // The press on the start time hides the window, starts the pick and arms the hint.
    clickon("repeatfromtime");
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(copytimepick.start, 1);
    EXPECT_EQ(deferredactions[deferredaction::copytimehint].active, 1);

    // A release on nothing keeps the pick going.
    programformimageMouseDown(mousebutton::left, 2, 300);
    programformimageMouseUp(mousebutton::left, 2, 300);
    EXPECT_EQ(copytimepick.start, 1);

    // The 11:00 row, past the finish: the start becomes one minute before it.
    const std::int16_t list = findlistbox("dailyreminders");
    const listbox &box = listboxes[list];
    // Scrolls so row 11 is in view, and the visible row index is its distance from the top row.
    scrolldailyreminderstorow(11);
    const int row = 11 - box.toprow;
    const std::int16_t x = std::int16_t(box.x + 20);
    // Aims 3 pixels into the row: with row 2, height 16 and gap 2, y is box.y + 5 + 36 + 3 = box.y
    // + 44.
    const std::int16_t y = std::int16_t(box.y + 5 + row * (box.rowheight + box.rowgap) + 3);
    programformimageMouseDown(mousebutton::left, x, y);
    EXPECT_EQ(copytimepick.picked, 1);
    // The 11:00 row lies past the finish at 1000, so the start is set one minute before the
    // finish: 1000 becomes 959 in hhmm, not 999.
    EXPECT_EQ(copytimepick.fromtime, 959);
    programformimageMouseUp(mousebutton::left, x, y);
    // The release ends the pick, brings the copy window back and disarms the hint.
    EXPECT_EQ(copytimepick.start, 0);
    EXPECT_EQ(openmywindow, mywindowid::copy);
    EXPECT_EQ(deferredactions[deferredaction::copytimehint].active, 0);
    EXPECT_EQ(skinelements[findskinelement("repeatfromtime")].caption, "9:59");
    EXPECT_EQ(text("fromampm"), "AM");
}
