// The icons in front of the organiser's rows: a to-do item has its tick box,
// a folder none; a search result or a log entry shows the kind of thing it
// names, at the row's top rather than lowered as the boxes are.
#include "organiser/reminderlog.h"
#include "organiser/search.h"
#include "organiser/todos.h"
#include "skin/imageslots.h"
#include "skin/viewheadingparts.h"
#include "skin/viewids.h"

#include <gtest/gtest.h>

namespace
{

TEST(organiserheadings, AToDoItemHasItsTickBoxAndAFolderNone)
{
    // rowicon maps a row index to an image slot, with -1 meaning no icon. lowered places the icon
    // below the row's top.
    const viewheadingpart &part = viewheadingpartof(view::todos);
    ASSERT_NE(part.rowicon, nullptr);
    EXPECT_TRUE(part.lowered);
    EXPECT_NE(part.paintlines, nullptr) << "the count of items stands under the list";
    // Rows 0 and 1 share their text, and only deletepressed makes row 1 show the held tick box,
    // the slot after tickbox.
    todotable[0].text = "Milk";
    todotable[1].text = "Milk";
    todotable[1].deletepressed = 1;
    todotable[2].text = "Shopping";
    todotable[2].isfolder = 1;
    EXPECT_EQ(part.rowicon(0), imageslot::tickbox);
    EXPECT_EQ(part.rowicon(1), imageslot::tickbox + 1) << "held down";
    EXPECT_EQ(part.rowicon(2), -1) << "a folder";
    EXPECT_EQ(part.rowicon(3), -1) << "a free entry";
    EXPECT_EQ(part.rowicon(todocount), -1);
}

TEST(organiserheadings, SearchResultsAndLogEntriesShowTheirKindAtTheRowsTop)
{
    struct kindcase {
        std::int16_t kind;
        int icon;
    };
    // The kind is a view id, so both contact views share one icon. A kind with no icon, like the
    // expired timer, gives -1.
    const kindcase cases[] = {
        {view::daily, imageslot::dailyicon},
        {view::general, imageslot::generalicon},
        {view::todos, imageslot::todoicon},
        {view::bills, imageslot::billsicon},
        {view::personalcontacts, imageslot::contactsicon},
        {view::businesscontacts, imageslot::contactsicon},
        {timerexpiredkind, -1},
    };
    const viewheadingpart &search = viewheadingpartof(view::search);
    const viewheadingpart &log = viewheadingpartof(view::reminderlog);
    ASSERT_NE(search.rowicon, nullptr);
    ASSERT_NE(log.rowicon, nullptr);
    EXPECT_FALSE(search.lowered);
    EXPECT_FALSE(log.lowered);
    for (const kindcase &c : cases) {
        // The same row 4 is reused in both tables for every case. It needs text, since the checks
        // after the loop show that an empty row counts as free.
        searchresulttable[4].kind = c.kind;
        searchresulttable[4].displaytext = "found";
        reminderlog[4].kind = c.kind;
        reminderlog[4].text = "logged";
        EXPECT_EQ(search.rowicon(4), c.icon) << c.kind;
        EXPECT_EQ(log.rowicon(4), c.icon) << c.kind;
    }
    // With its text emptied the row is free, so it shows no icon whatever kind was last stored.
    searchresulttable[4].displaytext.clear();
    reminderlog[4].text.clear();
    EXPECT_EQ(search.rowicon(4), -1) << "a free result";
    EXPECT_EQ(log.rowicon(4), -1) << "a free entry";
}

} // namespace
