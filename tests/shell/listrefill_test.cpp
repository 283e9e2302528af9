// Every list of the main window rebuilt from a small filled table: which
// records get rows, in what order, with what record and text; the scroll
// position kept; the repaint only for the list the view shows.
#include "shell/listrefill.h"

#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/reminderlog.h"
#include "organiser/search.h"
#include "organiser/todos.h"
#include "realskin.h"
#include "skin/listboxes.h"
#include "skin/viewids.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using rowlist = std::vector<std::pair<std::uint16_t, std::string>>;

class listrefill : public realskin
{
  protected:
    // Collects the named list's rows as (record index, text) pairs, for rows 0 to count-1 only. An
    // unknown name fails the check and gives an empty list, so the caller's comparison fails
    // instead of reading listboxes at index -1.
    static rowlist rowsof(const char *name)
    {
        const std::int16_t list = findlistbox(name);
        EXPECT_GE(list, 0) << name;
        rowlist rows;
        // A negative index means findlistbox found no list, and listboxes[-1] would be read out of
        // range.
        if (list < 0)
            return rows;
        const listbox &box = listboxes[list];
        for (int row = 0; row < box.count; ++row)
            rows.emplace_back(box.rows[row].sourceindex, box.rows[row].text);
        // Rows are packed: nothing after the count.
        EXPECT_TRUE(box.count == listboxrowcount || box.rows[box.count].text.empty()) << name;
        return rows;
    }

    // Sets the tick state of a skin element, as a click on a filter would. The ASSERT inside this
    // void helper ends only the helper, so a missing element fails the test while the loop that
    // called it runs on.
    static void tick(const char *element, std::uint16_t state)
    {
        const std::int16_t index = findskinelement(element);
        ASSERT_GE(index, 0) << element;
        skinelements[index].state = state;
    }
};

// The daily list holds one row for each hour slot plus one for each added slot. The refill sorts
// the table itself by time, so a row's record index equals its row number afterwards.
TEST_F(listrefill, DailyRowsComeInTimeOrderWithTheirSlots)
{
    day &today = daytable[selectedday];
    today.daily[24].time = 930;
    today.daily[24].text = "Meeting";
    today.daily[25].time = 815; // out of order in the table
    refreshlist("dailyreminders");
    const rowlist rows = rowsof("dailyreminders");
    // 26 is the 24 hour slots plus the two slots set above.
    ASSERT_EQ(rows.size(), 26u);
    // The refill puts the slots themselves in time order: row k shows slot k.
    const std::int16_t expected[] = {700, 800, 815, 900, 930, 1000};
    // Rows 7 to 12 run from 7:00 to 10:00. The 8:15 entry sorts in after 8:00 at row 9, and the
    // 9:30 entry sorts in after 9:00 at row 11.
    for (int i = 0; i < 6; ++i) {
        const std::uint16_t slot = rows[std::size_t(7 + i)].first;
        EXPECT_EQ(slot, 7 + i) << "row " << 7 + i;
        EXPECT_EQ(today.daily[slot].time, expected[i]) << "row " << 7 + i;
        // Daily rows carry a placeholder text, so a row's content is reached through its record
        // index.
        EXPECT_EQ(rows[std::size_t(7 + i)].second, "dummytext");
    }
    // Row 11 is the 9:30 slot, and the text moved with its time during the sort.
    EXPECT_EQ(today.daily[rows[11].first].text, "Meeting");
    EXPECT_EQ(today.daily[rows.back().first].time, 2300);

    // An empty day still lists its 24 hours.
    selectedday = std::int16_t(selectedday + 1);
    refreshlist("dailyreminders");
    EXPECT_EQ(rowsof("dailyreminders").size(), 24u);
}

// Only general slots with text get a row, in slot order, here slots 0 and 3 with slots 1 and 2
// skipped. Unlike daily rows, these rows show the record's own text.
TEST_F(listrefill, GeneralRowsAreTheSlotsWithText)
{
    day &today = daytable[selectedday];
    today.general[0].text = "Bin day";
    today.general[3].text = "Birthday";
    refreshlist("generalreminders");
    EXPECT_EQ(rowsof("generalreminders"), (rowlist{{0, "Bin day"}, {3, "Birthday"}}));
}

// A to-do whose folder name matches a closed folder gets no row. Folders themselves and entries
// with no folder always show, in table order.
TEST_F(listrefill, ClosedFoldersHideTheirItems)
{
    const struct {
        const char *text;
        const char *folder;
        std::uint8_t isfolder;
    } entries[] = {
        {"Home", "", 1}, {"Paint fence", "Home", 0}, {"Fix tap", "Home", 0},
        {"Work", "", 1}, {"Report", "Work", 0},      {"Buy milk", "", 0},
    };
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        todotable[i].text = entries[i].text;
        todotable[i].folder = entries[i].folder;
        todotable[i].isfolder = entries[i].isfolder;
    }
    // Entry 3 is the Work folder, so only Report is shown of the folder entries. Home stays
    // closed, which hides entries 1 and 2.
    todotable[3].folderopen = 1; // Work
    refreshlist("todos");
    EXPECT_EQ(rowsof("todos"), (rowlist{{0, "Home"}, {3, "Work"}, {4, "Report"}, {5, "Buy milk"}}));

    // With Home open as well, all six entries show in table order.
    todotable[0].folderopen = 1;
    refreshlist("todos");
    EXPECT_EQ(rowsof("todos"),
              (rowlist{{0, "Home"}, {1, "Paint fence"}, {2, "Fix tap"}, {3, "Work"}, {4, "Report"}, {5, "Buy milk"}}));
}

// A personal contact needs a first name to get a row, so entry 2 with only a surname is left out.
// A business contact needs a company name, so only entry 1 is listed.
TEST_F(listrefill, ContactsWithANameGetARow)
{
    personalcontacttable[0].firstname = "Ann";
    personalcontacttable[1].firstname = "Bob";
    personalcontacttable[2].surname = "No first name";
    businesscontacttable[1].companyname = "Acme";
    refreshlist("personalcontacts");
    refreshlist("businesscontacts");
    EXPECT_EQ(rowsof("personalcontacts"), (rowlist{{0, "dummytext"}, {1, "dummytext"}}));
    EXPECT_EQ(rowsof("businesscontacts"), (rowlist{{1, "dummytext"}}));
}

// Each case gives a balance and type, and says in which modes the bill should be listed. A
// pay-as-you-go bill at zero counts as paid. A regular-payments bill stays current even at zero. A
// negative balance is in neither list.
TEST_F(listrefill, BillListModesShowCurrentOrPaidBills)
{
    struct billcase {
        const char *name;
        std::int16_t type;
        money balance;
        bool current, paid;
    };
    const billcase cases[] = {
        {"Owing", payasyougobill, 10 * moneyscale, true, false},
        {"Paid", payasyougobill, 0, false, true},
        {"Regular at zero", regularpaymentsbill, 0, true, false},
        {"Regular owing", regularpaymentsbill, 5, true, false},
        {"Credit", payasyougobill, -moneyscale, false, false},
    };
    rowlist current, paid;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        bill &record = billtable[i];
        record.inuse = 1;
        record.name = cases[i].name;
        record.billtype = cases[i].type;
        record.currentbalance = cases[i].balance;
        // The expected rows are built in table order alongside the records, so each list's order
        // is the order of billtable.
        if (cases[i].current)
            current.emplace_back(std::uint16_t(i), cases[i].name);
        if (cases[i].paid)
            paid.emplace_back(std::uint16_t(i), cases[i].name);
    }
    // Entry 7 is not marked in use, so it must not appear even with a balance owing.
    billtable[7].name = "Not in use";
    billtable[7].currentbalance = moneyscale;

    // The transactions mode lists no bills at all.
    for (const auto &[mode, expected] : {std::pair{view::currentbills, current}, std::pair{view::paidbills, paid},
                                         std::pair{view::transactions, rowlist{}}}) {
        billlistmode = mode;
        refreshlist("bills");
        EXPECT_EQ(rowsof("bills"), expected) << mode;
    }
    // billlistmode is shared state, so it is put back to the current bills mode for later tests.
    billlistmode = view::currentbills;
}

// The transaction list shows the selected bill's transactions, and the archive list shows the
// purged table. These rows use "dummy text" with a space, unlike the other lists' placeholder.
TEST_F(listrefill, TransactionsOfTheSelectedBillAndTheArchive)
{
    billtable[2].inuse = 1;
    billtable[2].name = "Card";
    for (int slot : {0, 1, 2})
        billtable[2].transactions[slot].details = "entry " + std::to_string(slot);
    purgedtransactiontable[0].details = "old";
    const rowlist three = {{0, "dummy text"}, {1, "dummy text"}, {2, "dummy text"}};

    selectedrecord = 2;
    refreshlist("billtransactions");
    EXPECT_EQ(rowsof("billtransactions"), three);
    // Bill 3 is not in use and has no transactions, so its list is empty.
    selectedrecord = 3;
    refreshlist("billtransactions");
    EXPECT_EQ(rowsof("billtransactions"), rowlist{});
    // An index beyond the table gives an empty list rather than reading a bill.
    selectedrecord = 500; // no bill at all
    refreshlist("billtransactions");
    EXPECT_EQ(rowsof("billtransactions"), rowlist{});

    refreshlist("purgedtransactions");
    EXPECT_EQ(rowsof("purgedtransactions"), (rowlist{{0, "dummy text"}}));
}

// A result gets a row only when its text is set. Entry 2, which has only a display text, is
// skipped.
TEST_F(listrefill, SearchResultsWithAFoundItem)
{
    searchresulttable[0].text = "one";
    searchresulttable[1].text = "two";
    searchresulttable[2].displaytext = "shown but not found";
    refreshlist("searchresults");
    EXPECT_EQ(rowsof("searchresults"), (rowlist{{0, "dummytext"}, {1, "dummytext"}}));
}

// Entries 0 to 8 are in use with text, one for each kind. Entry 20 is not in use and entry 21 has
// no text, so neither is ever listed.
TEST_F(listrefill, ReminderLogFilters)
{
    const std::int16_t kinds[] = {1, 3, 4, 11, 17, 18, 19, 1000, 3003};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        reminderlog[i].inuse = 1;
        reminderlog[i].kind = kinds[i];
        reminderlog[i].text = "entry";
    }
    reminderlog[20].kind = 1; // not in use
    reminderlog[20].text = "free";
    reminderlog[21].inuse = 1; // no text
    reminderlog[21].kind = 1;

    struct filtercase {
        std::uint16_t daily, general, todo, bills;
        std::vector<std::uint16_t> entries;
    };
    // Kinds 17, 18, 19, 1000 and 3003 (entries 4 to 8) show whatever the ticks are. Kind 1 follows
    // the daily tick and kind 4 the to-do tick. Kinds 3 and 11 show when the general and bill
    // ticks are on; these cases always tick those two together.
    const filtercase cases[] = {
        {0, 0, 0, 0, {4, 5, 6, 7, 8}},
        {1, 0, 0, 0, {0, 4, 5, 6, 7, 8}},
        {0, 1, 0, 1, {1, 3, 4, 5, 6, 7, 8}},
        {0, 0, 1, 0, {2, 4, 5, 6, 7, 8}},
        {1, 1, 1, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const filtercase &c : cases) {
        tick("showdailyreminderlogs", c.daily);
        tick("showgeneralreminderlogs", c.general);
        tick("showtodoreminderlogs", c.todo);
        tick("showbillreminderlogs", c.bills);
        refreshlist("reminderlogs");
        std::vector<std::uint16_t> entries;
        for (const auto &row : rowsof("reminderlogs"))
            entries.push_back(row.first);
        // Only the record indices are compared, so the order must be table order.
        EXPECT_EQ(entries, c.entries) << c.daily << c.general << c.todo << c.bills;
    }
}

// The refill keeps the list's top row, but a list that gets shorter pulls the top row back to its
// last full page.
TEST_F(listrefill, ScrollPositionIsKeptAsFarAsTheRowsAllow)
{
    for (int i = 0; i < 60; ++i)
        todotable[i].text = "item " + std::to_string(i);
    refreshlist("todos");
    const std::int16_t list = findlistbox("todos");
    scrolllistdown(list, 40);
    const int visible = listboxes[list].visiblerows;
    // Fewer than 20 visible rows lets a top row of 40 fit within 60 rows, and keeps 30 - visible
    // positive later.
    ASSERT_LT(visible, 20);
    ASSERT_EQ(listboxes[list].toprow, 40);

    refreshlist("todos");
    EXPECT_EQ(listboxes[list].toprow, 40);
    // The refill clears the selection even though it keeps the scroll position.
    EXPECT_EQ(listboxes[list].selected, noid);

    for (int i = 30; i < 60; ++i)
        todotable[i].text.clear();
    refreshlist("todos");
    EXPECT_EQ(listboxes[list].count, 30);
    // With 30 rows and, say, 15 visible, the top row falls from 40 to 15, which shows rows 15 to
    // 29.
    EXPECT_EQ(listboxes[list].toprow, 30 - visible); // the last page
}

// A marker pixel at (0, 0) is overwritten only when refreshlist repaints the window. It must
// repaint for a list in the current view and, for contacts, the current subview. A list the view
// does not show must not repaint.
TEST_F(listrefill, RepaintsOnlyForTheListTheViewShows)
{
    const std::uint32_t marker = makecolour(1, 2, 3);
    struct repaintcase {
        view::id view, subview;
        const char *list;
        bool repaints;
    };
    const repaintcase cases[] = {
        {view::daily, noid, "dailyreminders", true},
        {view::daily, noid, "generalreminders", false},
        {view::general, noid, "generalreminders", true},
        {view::contacts, view::personalcontacts, "personalcontacts", true},
        {view::contacts, view::personalcontacts, "businesscontacts", false},
        {view::contacts, view::businesscontacts, "businesscontacts", true},
        {view::transactions, noid, "purgedtransactions", true},
        {view::reminderlog, noid, "reminderlogs", true},
        {view::search, noid, "bills", false},
    };
    for (const repaintcase &c : cases) {
        currentview = c.view;
        contactsubview = c.subview;
        // The marker is reset before each case, so a repaint in an earlier case cannot hide a
        // missing one.
        programformimage.setpixel(0, 0, marker);
        refreshlist(c.list);
        EXPECT_EQ(programformimage.pixel(0, 0) != marker, c.repaints) << c.list << " in view " << c.view;
    }
}

TEST_F(listrefill, UnknownNamesChangeNothing)
{
    refreshlist("nosuchlist");
    refreshlist("");
    todotable[0].text = "kept";
    refreshlist("todos");
    todotable[0].text.clear();
    refreshlist("nosuchlist");
    EXPECT_EQ(rowsof("todos"), (rowlist{{0, "kept"}}));
}

} // namespace

namespace
{

// With the reminder log view shown, entries added or freed reach the list through the title bar
// refresh or the whole-window refresh, without a direct refill call.
TEST_F(listrefill, TheLogInViewFollowsWhatTheClockAndTheCountdownAddAndRemove)
{
    hidemainviewelements(currentview);
    currentview = view::reminderlog;
    showmainview(view::reminderlog);
    // Only the daily filter is ticked, and the timer entry is still listed under it.
    tick("showdailyreminderlogs", 1);
    refreshlist("reminderlogs");
    ASSERT_TRUE(rowsof("reminderlogs").empty());
    // Entries come while the view shows: the second's repaint of the clock lists them.
    const std::uint16_t expired =
        addreminderlogentry(timerexpiredkind, -1, -1, -1, -1, 0, "The Timer you set has expired", 0, 0);
    refreshtitlebar();
    EXPECT_EQ(rowsof("reminderlogs").size(), 1u);
    addreminderlogentry(dailyreminderkind, 3, 0, 15, 5, 1000, "Dentist", 0, 0);
    refreshmainwindow();
    EXPECT_EQ(rowsof("reminderlogs").size(), 2u);
    // Freeing the timer entry and refreshing the title bar drops its row, leaving the Dentist
    // entry.
    freereminderlogindex(expired);
    refreshtitlebar();
    ASSERT_EQ(rowsof("reminderlogs").size(), 1u);
    EXPECT_EQ(reminderlog[rowsof("reminderlogs")[0].first].text, "Dentist");
}

} // namespace
