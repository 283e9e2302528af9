// The organiser's option menus by context and the Advanced Copy time pick:
// pure decisions over the pressed record's state.
#include "organiser/listrowpresses.h"
#include "organiser/optionmenus.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Clipboard kind for an empty clipboard. The cases that pass it expect no Paste item: the folder
// menu ends at Delete All, while the same folder with a copied to-do ends at Paste.
constexpr std::uint16_t nothing = noid;
// Only the full daily and general menus come back this wide in the cases below. The empty general
// slot and the to-do, contact and log menus come back 150.
constexpr std::int16_t wide = 170;

// One row of the menu table: the situation fed to optionmenufor and what the menu must show. Only
// the first and last items are checked, so the order in between is pinned only by the Paste Here
// check after the loop.
struct menucase {
    const char *what;
    optionmenusituation situation;
    const char *title;
    int count;
    int height;
    int width;
    const char *first;
    const char *last;
};

// Builds a situation with the given context and clipboard kind and every row flag at its default.
// The 800 window width is what caps the search menu's width in the search test.
optionmenusituation make(std::uint16_t context, std::uint16_t clipboard)
{
    optionmenusituation situation;
    situation.context = context;
    situation.clipboardkind = clipboard;
    situation.widewidth = wide;
    situation.windowwidth = 800;
    return situation;
}

// Same as make, then lets a lambda set one flag, so each table row names the single state that
// sets it apart.
template <typename change> optionmenusituation with(std::uint16_t context, std::uint16_t clipboard, change apply)
{
    optionmenusituation situation = make(context, clipboard);
    apply(situation);
    return situation;
}

} // namespace

TEST(optionmenus, eachcontextoffersthecommandsitsrowallows)
{
    using namespace menucontext;
    const auto highpriority = [](optionmenusituation &s) { s.highpriority = true; };
    const auto special = [](optionmenusituation &s) { s.specialevent = true; };
    const auto empty = [](optionmenusituation &s) { s.emptyslot = true; };
    const auto folder = [](optionmenusituation &s) { s.folder = true; };
    const auto crossed = [](optionmenusituation &s) { s.crossedoff = true; };
    const auto highlighted = [](optionmenusituation &s) { s.highlighted = true; };
    const auto noentry = [](optionmenusituation &s) { s.noentry = true; };
    // Copying across kinds changes the menu: a general row offers 12 items with a general on the
    // clipboard but 11 with a daily. A daily row with a daily offers 13.
    const menucase cases[] = {
        {"daily, copied daily", make(daily, daily), "Daily Options", 13, 285, wide, "Delete", "Set As High Priority"},
        {"daily, high priority", with(daily, nothing, highpriority), "Daily Options", 11, 245, wide, "Delete",
         "Remove High Priority"},
        {"general, copied general", make(general, general), "General Options", 12, 265, wide, "Delete",
         "Set As High Priority"},
        {"general, copied daily", make(general, daily), "General Options", 11, 245, wide, "Delete",
         "Set As High Priority"},
        {"special event, copied general", with(general, general, special), "General Options", 7, 170, wide,
         "Delete All This Day", "Paste"},
        {"special event", with(general, nothing, special), "General Options", 6, 150, wide, "Delete All This Day",
         "Advanced Copy..."},
        {"empty general slot", with(general, general, empty), "General Options", 1, 55, 150, "Paste", "Paste"},
        {"folder, copied to-do", with(todo, todo, folder), "ToDo Options", 7, 170, 150, "New Folder", "Paste"},
        {"folder", with(todo, nothing, folder), "ToDo Options", 5, 130, 150, "New Folder", "Delete All"},
        {"crossed item, copied to-do", with(todo, todo, crossed), "ToDo Options", 11, 240, 150, "New Folder",
         "Uncross Item"},
        {"item, copied to-do", make(todo, todo), "ToDo Options", 10, 225, 150, "New Folder", "Highlight Item"},
        {"crossed item", with(todo, nothing, crossed), "ToDo Options", 10, 225, 150, "New Folder", "Uncross Item"},
        {"highlighted item", with(todo, nothing, highlighted), "ToDo Options", 9, 205, 150, "New Folder",
         "Remove Highlight"},
        {"below the last to-do", with(todo, todo, noentry), "ToDo Options", 1, 55, 150, "New Folder", "New Folder"},
        {"personal contact", make(personalcontact, nothing), "Contact Options", 1, 55, 150, "Delete", "Delete"},
        {"business contact", make(businesscontact, nothing), "Contact Options", 1, 55, 150, "Delete", "Delete"},
        {"log entry", make(logentry, nothing), "Log Options", 1, 55, 150, "Delete", "Delete"},
    };
    // items is indexed with itemcount - 1, so every case must yield at least one item.
    for (const menucase &c : cases) {
        const optionmenu menu = optionmenufor(c.situation);
        EXPECT_EQ(menu.title, c.title) << c.what;
        EXPECT_EQ(menu.itemcount, c.count) << c.what;
        EXPECT_EQ(menu.height, c.height) << c.what;
        EXPECT_EQ(menu.width, c.width) << c.what;
        EXPECT_EQ(menu.items[0], c.first) << c.what;
        EXPECT_EQ(menu.items[menu.itemcount - 1], c.last) << c.what;
    }
    // Paste Here stands only in the daily menu, right after Paste.
    const optionmenu daily = optionmenufor(make(menucontext::daily, menucontext::daily));
    EXPECT_EQ(daily.items[9], "Paste");
    EXPECT_EQ(daily.items[10], "Paste Here");
}

TEST(optionmenus, thesearchmenunamesthefoundtextandfitsthewindow)
{
    // No clipboard here, and the search menu is expected to hold three items and be 95 high.
    optionmenusituation situation = make(menucontext::searchresult, nothing);
    situation.foundtext = "dentist";
    situation.foundtextwidth = 60;
    optionmenu menu = optionmenufor(situation);
    EXPECT_EQ(menu.title, "Search Options [Results Only]");
    EXPECT_EQ(menu.itemcount, 3);
    EXPECT_EQ(menu.height, 95);
    EXPECT_EQ(menu.items[1], "Delete All Matches For 'dentist'");
    // Width is the found text's pixel width plus 165, so 60 gives 225.
    EXPECT_EQ(menu.width, 60 + 165);
    // 900 + 165 = 1065 is wider than the 800 window, so the width is clamped to 800 - 5 = 795.
    situation.foundtextwidth = 900;
    EXPECT_EQ(optionmenufor(situation).width, 800 - 5);
}

TEST(copytimepick, apickedtimekeepstherangeinorder)
{
    // In these cases changed reads as a bit set: 1 when only the start moved, 2 when only the
    // finish moved, 3 when both did.
    struct pickcase {
        const char *what;
        bool finish;
        std::int16_t from, to, pressed;
        std::int16_t newfrom, newto;
        int changed;
    };
    // Times are hhmm integers, so one minute before 1000 is 959 and one after 1059 is 1100, never
    // 999 or 1060. A finish of 0 stands for none yet when the start is picked. A pressed 0 while
    // picking the finish yields 931, one minute after the 930 start.
    const pickcase cases[] = {
        {"start inside the range", false, 800, 1700, 900, 900, 1700, 1},
        {"start after the finish: one minute before it", false, 0, 1000, 1100, 959, 1000, 1},
        {"start after 10:30", false, 0, 1030, 1100, 1029, 1030, 1},
        {"start with no finish yet: the finish follows", false, 0, 0, 1100, 1100, 1101, 3},
        {"start at 10:59 with no finish: the next hour", false, 0, 0, 1059, 1059, 1100, 3},
        {"finish before the start", true, 1430, 0, 900, 859, 900, 3},
        {"finish after the start", true, 900, 1000, 1530, 900, 1530, 2},
        {"finish at midnight before the start", true, 930, 1000, 0, 930, 931, 2},
    };
    for (const pickcase &c : cases) {
        copytimepickstate pick;
        // start and finish mark which end the press sets, and each case sets exactly one of them
        // to 1.
        pick.start = c.finish ? 0 : 1;
        pick.finish = c.finish ? 1 : 0;
        pick.fromtime = c.from;
        pick.totime = c.to;
        EXPECT_EQ(pickcopytime(pick, c.pressed), c.changed) << c.what;
        EXPECT_EQ(pick.fromtime, c.newfrom) << c.what;
        EXPECT_EQ(pick.totime, c.newto) << c.what;
    }
}

TEST(copytimepick, timesshowontwelvehourclocks)
{
    struct captioncase {
        std::int16_t time;
        const char *caption;
        const char *ampm;
    };
    // Hours 0 and 12 both show as 12, with AM and PM. Later hours lose 12, so 1305 reads 1:05 PM,
    // and minutes always keep two digits.
    const captioncase cases[] = {{0, "12:00", "AM"},    {5, "12:05", "AM"},    {959, "9:59", "AM"},
                                 {1200, "12:00", "PM"}, {1230, "12:30", "PM"}, {1305, "1:05", "PM"},
                                 {2359, "11:59", "PM"}};
    for (const captioncase &c : cases) {
        EXPECT_EQ(copytimecaption(c.time), c.caption) << c.time;
        EXPECT_STREQ(copytimeampm(c.time), c.ampm) << c.time;
    }
}
