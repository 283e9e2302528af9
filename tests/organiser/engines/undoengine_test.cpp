// Undo and redo on the tables alone: what a swap does to the five tables and
// to the names the Edit menu shows, and that with no point nothing moves.
#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

class undoengine : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setclocksource([] { return datetime{2028, 3, 10, 8, 0, 0, 0}; });
        clearprofiledata();
    }
    void TearDown() override
    {
        setclocksource({});
    }
};

TEST_F(undoengine, WithNoPointNothingIsSwappedAndTheTablesStay)
{
    todotable[0].text = "Kept";
    EXPECT_EQ(undotables(), undochange::nothing);
    EXPECT_EQ(redotables(), undochange::nothing);
    EXPECT_EQ(todotable[0].text, "Kept");
    EXPECT_EQ(undoavailable, 0);
    EXPECT_EQ(redoavailable, 0);
}

TEST_F(undoengine, UndoAndRedoSwapEveryTableAndTheirNames)
{
    saveundosnapshot("edit everything");
    daytable[20].general[0].text = "Holiday";
    todotable[0].text = "Buy milk";
    billtable[3].name = "Power";
    personalcontacttable[0].firstname = "Ada";
    businesscontacttable[0].companyname = "Acme";
    const auto changed = [] {
        return std::array{daytable[20].general[0].text == "Holiday", todotable[0].text == "Buy milk",
                          billtable[3].name == "Power", personalcontacttable[0].firstname == "Ada",
                          businesscontacttable[0].companyname == "Acme"};
    };
    const std::array<bool, 5> all{true, true, true, true, true};
    const std::array<bool, 5> none{};

    ASSERT_EQ(undotables(), undochange::swapped);
    EXPECT_EQ(changed(), none);
    EXPECT_EQ(undoname, "");
    EXPECT_EQ(redoname, "edit everything");
    EXPECT_EQ(undotables(), undochange::nothing) << "one level of undo";
    EXPECT_EQ(changed(), none);

    ASSERT_EQ(redotables(), undochange::swapped);
    EXPECT_EQ(changed(), all);
    EXPECT_EQ(undoname, "edit everything");
    EXPECT_EQ(redoname, "");
    EXPECT_EQ(redotables(), undochange::nothing);

    // A new point after an Undo leaves nothing to redo.
    ASSERT_EQ(undotables(), undochange::swapped);
    saveundosnapshot("another");
    EXPECT_EQ(redotables(), undochange::nothing);
    EXPECT_EQ(changed(), none);
}

TEST_F(undoengine, ClearingThePointsLeavesNothingToSwap)
{
    saveundosnapshot("add todo item");
    todotable[0].text = "Buy milk";
    clearundopoints();
    EXPECT_EQ(undotables(), undochange::nothing);
    EXPECT_EQ(todotable[0].text, "Buy milk");
    EXPECT_TRUE(undoset.todos[0].text.empty()) << "the copies are given up with the points";
}

} // namespace
