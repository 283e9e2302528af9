// Deleting what the search found, on the tables alone: which results would
// be deleted and why not, what a bulk delete takes, and that the engine
// takes no undo point of its own.
#include "bills/bills.h"
#include "bills/billshost.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/randomreminders.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "organiser/search.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

TEST(searchmatch, CaseAndSpacesAreIgnoredAndTheTextIsFoundWhereverItOccurs)
{
    struct matchcase {
        const char *pattern;
        const char *text;
        int start, end; // -1: not found
    };
    const matchcase cases[] = {
        {"NEW YEAR", "Newyear party", 1, 8},
        {"new year", "new year", 1, 9},
        {"newyear", "a new year", 3, 11},
        {"aab", "aaab", 2, 5},              // a failed partial match backs up
        {"abac", "ababac", 3, 7},           // and again across a repeat
        {"party ", "Newyear party", 9, 14}, // a trailing space asks for nothing more
        {" party", "Newyear party", 9, 14},
        {"party", "party   ", 1, 6},
        {"yz", "xy", -1, -1}, // the text ends before the pattern
        {"abc", "ab", -1, -1},
        {"", "anything", -1, -1}, // nothing typed finds nothing
        {"   ", "a b", -1, -1},
        {"x", "", -1, -1},
        {"CAFÉ", "café", -1, -1}, // letters outside ASCII are compared as they are
        {"é b", "xéb", 2, 4},     // positions count characters, not bytes
    };
    for (const matchcase &c : cases) {
        EXPECT_EQ(findsearchtext(c.pattern, c.text), c.start) << c.pattern << " in " << c.text;
        EXPECT_EQ(searchmatchstart, c.start) << c.pattern;
        EXPECT_EQ(searchmatchend, c.end) << c.pattern;
    }
}

// Reminders, to-dos, a bill and contacts that "call" finds, with a contact
// found twice (name and comments) and a special event among them.
class searchengine : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setclocksource([] { return datetime{2026, 3, 2, 9, 0, 0, 0}; });
        clearprofiledata();
        clearpersonalcontacts();
        clearbusinesscontacts();
        personalcontacttable[0].firstname = "Callum";
        personalcontacttable[0].comments = "Call often";
        personalcontacttable[0].birthday = 2;
        personalcontacttable[0].birthmonth = 2;
        addgeneralreminderslot(finddayrecord(2, 2), "Call home", 0);
        addgeneralreminderslot(finddayrecord(2, 2), "Callday", 1);
        setreminderattime(0, finddayrecord(3, 2), 930, "Call bank");
        todotable[0].text = "Call plumber";
        billtable[0].inuse = 1;
        billtable[0].name = "Call plan";
        billtable[0].receiveddate = {1, 2, 2026};
        billtable[0].duedate = {20, 2, 2026};
        businesscontacttable[0].companyname = "Callco";
        clearundopoints();
        searchrequest request;
        request.text = "call";
        request.daily = request.general = request.todos = request.bills = request.contacts = true;
        runsearch(request);
    }
    void TearDown() override
    {
        setclocksource({});
    }

    // The first result whose text starts with this one (a bill's names its
    // balance and due date after the name).
    static const searchresult &resultnamed(const std::string &text)
    {
        for (const searchresult &result : searchresulttable)
            if (!result.text.empty() && result.text.starts_with(text))
                return result;
        static const searchresult none;
        return none;
    }
};

TEST_F(searchengine, EachResultSaysWhetherItsItemWouldBeDeletedAndUnderWhatName)
{
    struct expected {
        const char *text;
        searchdelete room;
        const char *undoname;
    };
    for (const expected c : {expected{"Call home", searchdelete::deleted, "delete general reminder"},
                             {"Callday", searchdelete::specialevent, "delete general reminder"},
                             {"Call bank", searchdelete::deleted, "delete daily reminder"},
                             {"Call plumber", searchdelete::deleted, "delete todo item(s)"},
                             {"Call plan", searchdelete::deleted, "delete bill"},
                             {"Callco", searchdelete::deleted, "delete business contact"}}) {
        const searchresult &result = resultnamed(c.text);
        ASSERT_FALSE(result.text.empty()) << c.text << " was found";
        EXPECT_EQ(searchdeleteroom(result), c.room) << c.text;
        EXPECT_EQ(searchdeleteundoname(result), c.undoname) << c.text;
    }

    // The tables changed since the search: the result's item is gone, and
    // a delete of it changes nothing.
    const searchresult plumber = resultnamed("Call plumber");
    todotable[0].text = "Call the plumber";
    EXPECT_EQ(deletesearchresultentry(plumber), searchdelete::gone);
    EXPECT_EQ(todotable[0].text, "Call the plumber");

    // A special event is refused and stays.
    EXPECT_EQ(deletesearchresultentry(resultnamed("Callday")), searchdelete::specialevent);
    EXPECT_TRUE(generalreminderexists(finddayrecord(2, 2), -1, "Callday"));

    EXPECT_EQ(deletesearchresultentry(resultnamed("Call bank")), searchdelete::deleted);
    EXPECT_FALSE(reminderexistsattime(finddayrecord(3, 2), 930, 1));
    EXPECT_EQ(undoavailable, 0) << "the engine takes no undo point";
}

TEST_F(searchengine, ABulkDeleteTakesEachItemOnceAndLeavesTheSpecialEvents)
{
    const searchdeleteplan all = plansearchdelete(nullptr);
    EXPECT_EQ(all.specialevents, 1);
    // Callum is found by his name and his comments, and deleted once.
    EXPECT_EQ(all.items.size(), 6u);
    const std::string home = "Call home";
    EXPECT_EQ(plansearchdelete(&home).items.size(), 1u);

    applysearchdelete(all);
    EXPECT_EQ(undoavailable, 0) << "the engine takes no undo point";
    EXPECT_TRUE(personalcontacttable[0].firstname.empty());
    EXPECT_TRUE(businesscontacttable[0].companyname.empty());
    EXPECT_TRUE(billtable[0].name.empty());
    EXPECT_EQ(findtodofolder("Call plumber"), -1);
    EXPECT_FALSE(generalreminderexists(finddayrecord(2, 2), -1, "Call home"));
    EXPECT_TRUE(generalreminderexists(finddayrecord(2, 2), -1, "Callday"));
    EXPECT_FALSE(reminderexistsattime(finddayrecord(3, 2), 930, 1));
}

// A bill deleted from the results goes as the bills view deletes one: its
// notice, warning and log entries go with it, and those of the other bills
// follow them as the table is closed up and sorted again.
TEST_F(searchengine, ADeletedBillTakesItsEntriesAndTheOthersFollowTheirBills)
{
    const auto keptsort = billshost.billsort;
    billshost.billsort = [] { return std::int16_t(7); }; // by name, A to Z
    for (const auto &[slot, name] : {std::pair{1, "Water"}, std::pair{2, "Gas"}}) {
        billtable[slot].inuse = 1;
        billtable[slot].name = name;
        billtable[slot].receiveddate = {1, 2, 2026};
        billtable[slot].duedate = {25, 2, 2026};
    }
    struct logged {
        std::int16_t kind, item;
        const char *text;
        std::int16_t after; // the slot it names afterwards; -1: gone
    };
    const logged entries[] = {
        {billreminderkind, 0, "Call plan is due", -1},    {transactionsarchivedkind, 0, "Call plan archived", -1},
        {interestfreeendedkind, 0, "Call plan ends", -1}, {randombillkind, 0, "Call plan, random", -1},
        {billreminderkind, 1, "Water is due", 1},         {transactionsarchivedkind, 2, "Gas archived", 0},
    };
    for (const logged &e : entries) {
        addreminderlogentry(e.kind, e.item, 0, 20, 2, 900, e.text, 0, 0);
        addalertedentry(e.kind, 20, 2, e.item);
    }
    EXPECT_EQ(deletesearchresultentry(resultnamed("Call plan")), searchdelete::deleted);
    billshost.billsort = keptsort;

    EXPECT_EQ(billtable[0].name, "Gas");
    EXPECT_EQ(billtable[1].name, "Water");
    EXPECT_TRUE(billtable[2].name.empty()) << "the table is closed up";
    for (const logged &e : entries) {
        SCOPED_TRACE(e.text);
        int found = 0;
        for (const reminderpopup &entry : reminderlog)
            if (entry.inuse && entry.text == e.text) {
                ++found;
                EXPECT_EQ(entry.item, e.after);
            }
        EXPECT_EQ(found, e.after < 0 ? 0 : 1);
        EXPECT_EQ(isalerted(e.kind, 20, 2, e.after), e.after >= 0) << "its warning follows it";
    }
    // No later bill in the freed slot inherits what named the deleted one.
    for (const logged &e : entries)
        if (e.after < 0) {
            EXPECT_FALSE(isalerted(e.kind, 20, 2, 2));
        }
}

} // namespace
