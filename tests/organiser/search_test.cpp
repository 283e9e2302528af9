// The search: the text match, the scopes and the date range, the limit, the
// "Ignore Similar" filters and deleting what a result names.
#include "organiser/search.h"

#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/monthselector.h"
#include "organiser/reminderslots.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"
#include "qtapp.h"
#include "skin/elementactions.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"
#include "skinload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Each test starts with a loaded program skin, an empty profile and no contacts, at a fixed clock
// of Monday 2 March 2026.
class search : public ::testing::Test
{
  protected:
    datetime clock{2026, 3, 2, 9, 0, 0, 0}; // Monday 2 March

    void SetUp() override
    {
        ensureqtapplication();
        setclocksource([this] { return clock; });
        // The skin supplies text items such as generalmessage and the menu commands the tests look
        // up by name, so a failed load stops the test here.
        ASSERT_TRUE(loadprogramskin(ORVANE_PROGRAM_DIR));
        clearprofiledata();
        clearpersonalcontacts();
        clearbusinesscontacts();
    }

    // Turns on all five scopes with no date range, keeping at most limit rows.
    static searchrequest everything(const char *text, std::int16_t limit = 100)
    {
        searchrequest request;
        request.text = text;
        request.daily = request.general = request.todos = request.bills = request.contacts = true;
        request.limit = limit;
        return request;
    }

    static void addgeneral(int dayofmonth, int month, const std::string &text)
    {
        addgeneralreminderslot(finddayrecord(dayofmonth, month), text, 0);
    }

    // Lists the filled rows as kind:displaytext, such as "3:Newyear party" for a general reminder,
    // in table order.
    static std::vector<std::string> found()
    {
        std::vector<std::string> texts;
        for (const searchresult &result : searchresulttable)
            if (!result.text.empty())
                texts.push_back(std::to_string(result.kind) + ":" + result.displaytext);
        return texts;
    }
};

TEST_F(search, TheLimitKeepsItsRowsAndSaysThereWereMore)
{
    for (int k = 0; k < 150; ++k)
        addgeneral(1 + k % 28, k / 28, "Match " + std::to_string(k));
    runsearch(everything("match"));
    EXPECT_EQ(found().size(), 100u);
    // The count is one above the limit: the search stops at the first match past 100, and
    // searchcountline shows that as ">100".
    EXPECT_EQ(searchresultcount, 101);
    EXPECT_EQ(searchcountline(searchresultcount, searchlimitused), ">100 matches found");
    runsearch(everything("match", 499));
    EXPECT_EQ(found().size(), 150u);
    EXPECT_EQ(searchcountline(searchresultcount, searchlimitused), "150 matches found");
}

TEST_F(search, NothingTypedListsEachEntryOnceAndNoBusinessContact)
{
    addgeneral(2, 2, "Newyear party");
    setreminderattime(0, finddayrecord(3, 2), 930, "Dentist");
    todotable[0].text = "Milk";
    personalcontacttable[0].firstname = "Ann";
    personalcontacttable[0].surname = "Lee";
    personalcontacttable[0].homephone = "555 1000";
    personalcontacttable[0].birthday = 14;
    personalcontacttable[0].birthmonth = 2;
    businesscontacttable[0].companyname = "Acme";
    billtable[0].inuse = 1;
    billtable[0].name = "Rent";
    // 123456 hundredths at moneyscale is shown as $1,234.56.
    billtable[0].currentbalance = 123456 * moneyscale / 100;
    billtable[0].receiveddate = {20, 1, 2026};
    // Bill dates are day, month, year with months counted from 0, so {3, 2, 2026} is Tuesday 3
    // March.
    billtable[0].duedate = {3, 2, 2026};
    runsearch(everything(""));
    EXPECT_EQ(found(), (std::vector<std::string>{"3:Newyear party", "1:Dentist", "4:Milk",
                                                 "11:Rent $1,234.56 Due Tue 3rd Mar", "6:Ann"}));
    // The row's full text carries the surname, the birthday and the phone; the display text is the
    // first name only.
    EXPECT_EQ(searchresulttable[4].text, "Ann Lee Sat 14th Mar Ph:555 1000");
    // With nothing typed, there is no match to highlight, so matchstart is -1.
    EXPECT_EQ(searchresulttable[0].matchstart, -1);

    runsearch(everything("NEW YEAR"));
    // "NEW YEAR" finds "Newyear": the match ignores letter case and the space.
    EXPECT_EQ(found(), (std::vector<std::string>{"3:Newyear party"}));
    EXPECT_EQ(searchresulttable[0].matchstart, 1);
    EXPECT_EQ(searchresulttable[0].matchend, 8);

    // A bill received before the range but due in it is found.
    searchrequest march = everything("rent");
    // A range is start day, start month, end day, end month; {1, 2, 31, 2} covers 1 to 31 March.
    march.range = {1, 2, 31, 2};
    runsearch(march);
    // The bill was received on 20 February, before the range, but its due date of 3 March lies
    // inside it.
    EXPECT_EQ(found(), (std::vector<std::string>{"11:Rent $1,234.56 Due Tue 3rd Mar"}));

    runsearch(everything("acm"));
    // A business contact appears when typed text matches it, though an empty search leaves it out.
    EXPECT_EQ(found(), (std::vector<std::string>{"7:Acme"}));
}

TEST_F(search, TheRangeAndTheScopesBoundWhatIsSearched)
{
    addgeneral(2, 2, "Call home");
    addgeneral(2, 5, "Call bank");
    todotable[0].text = "Call plumber";
    searchrequest request = everything("call");
    request.range = {1, 2, 31, 2};
    request.todos = false;
    runsearch(request);
    EXPECT_EQ(found(), (std::vector<std::string>{"3:Call home"}));
    request.general = false;
    request.todos = true;
    runsearch(request);
    EXPECT_EQ(found(), (std::vector<std::string>{"4:Call plumber"}));

    // The search view's scope names the range; until one is chosen, the year.
    request = everything("call");
    request.todos = false;
    // With no scope chosen, the range covers the year, so both the March and the June reminder are
    // found.
    request.range = searchdaterangeofscope();
    runsearch(request);
    EXPECT_EQ(found().size(), 2u);
    const std::uint16_t june[4] = {1, 5, 30, 5};
    // Choosing June, {1, 5, 30, 5}, as the scope narrows the range to Call bank.
    std::copy(std::begin(june), std::end(june), std::begin(searchscope));
    request.range = searchdaterangeofscope();
    runsearch(request);
    EXPECT_EQ(found(), (std::vector<std::string>{"3:Call bank"}));
}

TEST_F(search, TheIgnoreSimilarFilters)
{
    const std::int16_t monday = finddayrecord(2, 2), tuesday = finddayrecord(3, 2), nextmonday = finddayrecord(9, 2);
    // Three Gym rows: Monday at 900, Tuesday at 900, and next Monday at 1000.
    setreminderattime(0, monday, 900, "Gym");
    setreminderattime(0, tuesday, 900, "Gym");
    setreminderattime(0, nextmonday, 1000, "Gym");
    struct filtercase {
        bool time, day, date, text;
        std::size_t rows;
    };
    // Worked: by time, the two rows at 900 count as one, giving 2 rows; by weekday, the two
    // Mondays count as one, giving 2; by text, all three count as one, giving 1.
    for (const filtercase c : {filtercase{false, false, false, false, 3},
                               {true, false, false, false, 2},  // one per time
                               {false, true, false, false, 2},  // one per weekday
                               {false, false, false, true, 1}}) // one per text
    {
        searchrequest request = everything("gym");
        request.filtertime = c.time;
        request.filterday = c.day;
        request.filterdate = c.date;
        request.filtertext = c.text;
        runsearch(request);
        EXPECT_EQ(found().size(), c.rows) << c.time << c.day << c.text;
    }
}

TEST_F(search, DeletingAFoundItemTakesItAwayAndSearchesAgain)
{
    todotable[0].text = "Call plumber";
    todotable[1].text = "Call bank";
    personalcontacttable[0].firstname = "Callum";
    personalcontacttable[0].birthday = 5;
    personalcontacttable[0].birthmonth = 4;
    laycontactbirthdays(1);
    runsearch(everything("call"));
    ASSERT_EQ(found(), (std::vector<std::string>{"3:Callum 's Birthday", "4:Call plumber", "4:Call bank", "6:Callum"}));
    // Row 1 is Call plumber. The to-do table closes up, so Call bank moves to index 0, and the
    // list is searched again.
    deletesearchresultitem(1);
    EXPECT_EQ(undoname, "delete todo item(s)");
    EXPECT_EQ(todotable[0].text, "Call bank");
    EXPECT_EQ(found(), (std::vector<std::string>{"3:Callum 's Birthday", "4:Call bank", "6:Callum"}));
    // Deleting Callum also removes the birthday reminder laid for him by laycontactbirthdays.
    deletesearchresultitem(2);
    EXPECT_EQ(undoname, "delete personal contact");
    EXPECT_EQ(found(), (std::vector<std::string>{"4:Call bank"})) << "the birthday went with the contact";
    // A generated reminder is not the user's to delete.
    addgeneralreminderslot(finddayrecord(1, 0), "Callday", 1);
    runsearch(everything("callday"));
    // A special event is refused with a message and stays in the list.
    deletesearchresultitem(0);
    EXPECT_EQ(textitems[findtextitem("generalmessage")].text, "Can't delete a Special Event");
    EXPECT_EQ(found(), (std::vector<std::string>{"3:Callday"}));
}

// Reminders, to-dos, a bill and contacts that "call" finds, with a contact
// found twice (name and comments) and two special events among them.
class searchbulkdelete : public search
{
  protected:
    void SetUp() override
    {
        // Builds the data after the base SetUp has cleared the profile and contacts.
        search::SetUp();
        personalcontacttable[0].firstname = "Callum";
        personalcontacttable[0].comments = "Call often";
        personalcontacttable[0].birthday = 2;
        personalcontacttable[0].birthmonth = 2;
        laycontactbirthdays(1);
        addgeneral(2, 2, "Call home");
        addgeneralreminderslot(finddayrecord(2, 2), "Callday", 1);
        addgeneral(9, 2, "Call home");
        setreminderattime(0, finddayrecord(3, 2), 930, "Call home");
        setreminderattime(0, finddayrecord(3, 2), 1000, "Call bank");
        todotable[0].text = "Call home";
        todotable[1].text = "Call plumber";
        billtable[0].inuse = 1;
        billtable[0].name = "Call plan";
        billtable[0].currentbalance = 40 * moneyscale;
        billtable[0].receiveddate = {1, 2, 2026};
        billtable[0].duedate = {20, 2, 2026};
        businesscontacttable[0].companyname = "Callco";
        // The menu commands are registered and the undo points are cleared, then the search runs.
        // The window and prompt are reset last, so a test can check that a command opened nothing.
        registersearchcommands();
        clearundopoints();
        runsearch(everything("call"));
        openmywindow = noid;
        promptid = prompt::none;
    }

    static std::string shown(const char *item)
    {
        return textitems[findtextitem(item)].text;
    }

    // The option menu's command of a result row, as the menu runs it.
    static void runcommand(std::string_view caption)
    {
        // Runs every entry whose caption matches, so a caption matched by two entries would run
        // both.
        for (int index = 0; index < menucommandcount(); ++index) {
            const menucommand &entry = menucommandat(index);
            if (entry.menu == mywindowid::optionsmenu && entry.context == menucontext::searchresult &&
                menucaptionmatches(entry, caption))
                entry.command();
        }
    }
};

// The three items of a result row's option menu delete at once, asking
// nothing; each is one undo point, which brings everything back.
TEST_F(searchbulkdelete, TheMenuItemsDeleteAtOnceUnderOneUndoPoint)
{
    const std::vector<std::string> before = found();
    ASSERT_EQ(before.size(), 12u);
    struct bulkcase {
        const char *caption;
        int row; // the row the menu was opened on
        const char *undoname;
        std::vector<std::string> left;
    };
    std::vector<std::string> withouthome, withoutfirst;
    int home = -1;
    // withouthome drops every "Call home" row, and home is the first of them; withoutfirst drops
    // only that row.
    for (std::size_t row = 0; row < before.size(); ++row) {
        const std::string text = before[row].substr(before[row].find(':') + 1);
        if (text != "Call home")
            withouthome.push_back(before[row]);
        else if (home < 0)
            home = int(row);
    }
    ASSERT_GE(home, 0);
    withoutfirst = before;
    withoutfirst.erase(withoutfirst.begin() + home);
    const bulkcase cases[] = {
        {"Delete Selected Entry", home, nullptr, withoutfirst},
        {"Delete All Matches For 'Call home'", home, "delete matching entries", withouthome},
        // The birthday goes with its contact; the other special event stays.
        {"Delete All Search Results", 0, "delete search results", {"3:Callday"}},
    };
    for (const bulkcase &c : cases) {
        SCOPED_TRACE(c.caption);
        runsearch(everything("call"));
        pressedrow = std::uint16_t(c.row);
        const std::string undonamewanted =
            c.undoname ? c.undoname : std::string(searchdeleteundoname(searchresulttable[c.row]));
        runcommand(c.caption);
        EXPECT_EQ(openmywindow, noid) << "nothing is asked";
        EXPECT_EQ(found(), c.left) << "the list is searched again";
        EXPECT_EQ(undoavailable, 1);
        EXPECT_EQ(undoname, undonamewanted);
        // The search is run again after the Undo so the list can be compared with the rows from
        // before.
        undolastaction();
        runsearch(everything("call"));
        EXPECT_EQ(found(), before) << "one Undo brings every entry back";
        // Clears the undo points so the next case starts with none.
        clearundopoints();
    }
}

TEST_F(searchbulkdelete, OnlySpecialEventsListedSaysSoAndRecordsNoUndoPoint)
{
    runsearch(everything("callday"));
    // Every listed match is a special event, so nothing is deleted, and no undo point is recorded.
    deletesearchmatches("Callday");
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(shown("generalmessage"), "Can't delete a Special Event");
    EXPECT_EQ(undoavailable, 0);
    EXPECT_EQ(found(), (std::vector<std::string>{"3:Callday"}));
}

// A folder the search lists takes its items along only when it is deleted by
// itself; the bulk deletes take what was listed and nothing more: the items
// stay, shown at the top level, and one Undo puts them back in their folder.
TEST_F(searchbulkdelete, AListedFolderTakesItsItemsOnlyWhenDeletedByItself)
{
    struct foldercase {
        const char *caption;
        std::vector<std::string> left; // the to-dos' texts and folders after it, in table order
    };
    // Deleting the folder by itself takes Beta with it, leaving Alpha. The bulk deletes remove the
    // folder only, so Beta stays at the top level.
    const foldercase cases[] = {
        {"Delete Selected Entry", {"Alpha/"}},
        {"Delete All Matches For 'Work'", {"Beta/", "Alpha/"}},
        {"Delete All Search Results", {"Beta/", "Alpha/"}},
    };
    const auto todos = [] {
        std::vector<std::string> texts;
        for (const todoitem &item : todotable)
            if (!item.text.empty())
                texts.push_back(item.text.str() + "/" + item.folder.str());
        return texts;
    };
    for (const foldercase &c : cases) {
        SCOPED_TRACE(c.caption);
        clearprofiledata();
        todotable[0].text = "Work";
        todotable[0].isfolder = 1;
        todotable[0].folderopen = 1;
        todotable[1].text = "Beta";
        todotable[1].folder = "Work";
        // Beta is crossed off inside Work, so the test can check that an item the delete keeps
        // stays crossed off.
        todotable[1].crossedoff = todotable[1].crossedmark = 1;
        todotable[2].text = "Alpha";
        // Work is the folder new items go into until the delete clears it.
        currenttodofolder = "Work";
        clearundopoints();
        runsearch(everything("work"));
        ASSERT_EQ(found(), (std::vector<std::string>{"4:Work"})) << "only the folder is found";
        pressedrow = 0;
        runcommand(c.caption);
        EXPECT_EQ(todos(), c.left);
        EXPECT_EQ(currenttodofolder, "") << "new items no longer go into the folder that went";
        std::uint16_t rows[todocount];
        EXPECT_EQ(todorows(rows), int(c.left.size())) << "every to-do left is listed";
        if (c.left.size() > 1) {
            // Looks Beta up by its text through findtodofolder to check its flag.
            const std::int16_t beta = findtodofolder("Beta");
            EXPECT_EQ(todotable[beta].crossedoff, 1) << "an item kept is kept as it was";
        }
        EXPECT_EQ(undoavailable, 1);
        undolastaction();
        EXPECT_EQ(todos(), (std::vector<std::string>{"Work/", "Beta/Work", "Alpha/"}));
    }
}

TEST_F(searchbulkdelete, TheOptionMenuItemsReachTheirCommands)
{
    const auto commandsfor = [](std::string_view caption) {
        int matched = 0;
        for (int index = 0; index < menucommandcount(); ++index) {
            const menucommand &entry = menucommandat(index);
            matched += entry.menu == mywindowid::optionsmenu && entry.context == menucontext::searchresult &&
                       menucaptionmatches(entry, caption);
        }
        return matched;
    };
    // The "Delete All Matches For" caption takes any quoted text, even an empty one; a missing
    // closing quote or text after the caption matches nothing.
    EXPECT_EQ(commandsfor("Delete All Matches For 'Call home'"), 1);
    EXPECT_EQ(commandsfor("Delete All Matches For ''"), 1);
    EXPECT_EQ(commandsfor("Delete All Search Results"), 1);
    EXPECT_EQ(commandsfor("Delete Selected Entry"), 1);
    EXPECT_EQ(commandsfor("Delete All Matches For 'Call home"), 0);
    EXPECT_EQ(commandsfor("Delete All Search Results 'x'"), 0);
}

} // namespace
