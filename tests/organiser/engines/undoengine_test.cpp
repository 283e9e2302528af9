// Undo and redo on the tables alone: what a swap does to the five tables and
// to the names the Edit menu shows, and that with no point nothing moves.
#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "organiser/repeatignore.h"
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

// The reminder log follows the swapped tables: the entries a change took
// with its reminders come back with them, as they were (a snooze still
// waiting), and leave again with a Redo; an entry whose reminder an Undo
// takes away leaves the log; an entry the user dropped from the log since the
// point, its reminder untouched, stays dropped.
TEST_F(undoengine, TheLogEntriesAChangeTookComeBackWithTheirReminders)
{
    const std::int16_t day = finddayrecord(8, 2);
    setreminderattime(0, day, 1140, "Call the bank");
    setreminderattime(0, day, 1600, "Dentist");
    addgeneralreminderslot(day, "Pay rent", 0);
    const std::int16_t slot = findreminderslotbytime(day, 1140);
    const double wakes = 12345678;
    const std::uint16_t snoozed = addreminderlogentry(dailyreminderkind, slot, 6, 8, 2, 1140, "Call the bank", 0, 0);
    reminderlog[snoozed].active = 0;
    reminderlog[snoozed].snoozestate = remindersnoozing;
    reminderlog[snoozed].snoozeuntil = wakes;
    addreminderlogentry(dailyreminderkind, findreminderslotbytime(day, 1600), 6, 8, 2, 1600, "Dentist", 0, 0);
    addreminderlogentry(generalreminderkind, 0, 6, 8, 2, 0, "Pay rent", 0, 0);
    const auto logged = [](const char *text) {
        for (const reminderpopup &entry : reminderlog)
            if (entry.inuse && entry.text == text)
                return &entry;
        return static_cast<const reminderpopup *>(nullptr);
    };

    // Advanced Delete of every reminder that day, under its undo point.
    dayset days{};
    days[std::size_t(day)] = 1;
    repeatondays({.mode = repeatmode::deletedaily, .source = repeatusing::allreminders, .day = day, .slot = slot}, days,
                 [] { saveundosnapshot("delete daily reminders"); });
    ASSERT_EQ(logged("Call the bank"), nullptr) << "the delete took the entries";
    ASSERT_EQ(logged("Dentist"), nullptr);
    ASSERT_NE(logged("Pay rent"), nullptr);

    ASSERT_EQ(undotables(), undochange::swapped);
    const reminderpopup *back = logged("Call the bank");
    ASSERT_NE(back, nullptr) << "Undo brings the snoozed entry back";
    EXPECT_EQ(back->snoozestate, remindersnoozing);
    EXPECT_DOUBLE_EQ(back->snoozeuntil, wakes);
    EXPECT_EQ(back->active, 0);
    EXPECT_EQ(back->item, slot);
    EXPECT_NE(logged("Dentist"), nullptr);
    EXPECT_EQ(pendingdailycount, 2);

    ASSERT_EQ(redotables(), undochange::swapped);
    EXPECT_EQ(logged("Call the bank"), nullptr) << "Redo takes them again";
    EXPECT_EQ(logged("Dentist"), nullptr);
    EXPECT_EQ(pendingdailycount, 0);
    ASSERT_EQ(undotables(), undochange::swapped);
    ASSERT_NE(logged("Call the bank"), nullptr);
    EXPECT_EQ(logged("Call the bank")->snoozestate, remindersnoozing);

    // An entry dropped from the log meanwhile, its reminder kept, stays
    // dropped; the reminder an Undo takes away takes its entry along.
    saveundosnapshot("add daily reminder");
    setreminderattime(0, day, 1800, "Gym");
    addreminderlogentry(dailyreminderkind, findreminderslotbytime(day, 1800), 6, 8, 2, 1800, "Gym", 0, 0);
    for (std::uint16_t index = 0; index < reminderlogcount; ++index)
        if (reminderlog[index].inuse && reminderlog[index].text == "Dentist")
            freereminderlogindex(index);
    ASSERT_EQ(undotables(), undochange::swapped);
    EXPECT_EQ(logged("Gym"), nullptr);
    EXPECT_EQ(logged("Dentist"), nullptr);
    EXPECT_NE(logged("Call the bank"), nullptr);
    EXPECT_NE(logged("Pay rent"), nullptr);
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
