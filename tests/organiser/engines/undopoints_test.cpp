/*
 * Tests the user-facing Undo and Redo built on undo points: a feature saves a named snapshot
 * before it changes a table, and undolastaction and redolastaction swap the saved tables with the
 * live ones, moving the name between undoname and redoname. The fixture pins the clock, clears the
 * profile and registers the general message text item, so message() can read what was shown when
 * there was nothing to undo or redo. One table of changes drives a round trip over every table.
 * Other tests check that a new change drops the redo, that a swap restores all tables whole, and
 * that replacing or clearing the tables drops both points.
 */
#include "organiser/undopoints.h"

#include "bills/bills.h"
#include "fullprofile.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/reminderslots.h"
#include "organiser/todos.h"
#include "platform/clock.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

class undopoints : public ::testing::Test
{
  protected:
    // The SetUp lambda captures this rather than a copy, so it always returns this member's
    // current value.
    datetime clock{2028, 3, 10, 8, 0, 0, 0};

    void SetUp() override
    {
        setclocksource([this] { return clock; });
        clearprofiledata();
        // The message window's text is read back from this item by its name, generalmessage.
        addtextitem(form::mainwindow, mywindowid::generalmessage, "generalmessage", "", 0, 0, 1, 0, 0, 0, 12);
    }

    static std::string message()
    {
        // Empty unless the general message window is the open one, so text left over from a closed
        // message never counts as shown.
        return openmywindow == mywindowid::generalmessage ? textitems[findtextitem("generalmessage")].text : "";
    }
    static void closemessage()
    {
        // With no window open, message() returns empty until another message opens, which lets one
        // test expect two messages in turn.
        openmywindow = noid;
    }
};

// One change of each of the five tables, as the features make them: the undo
// point first, then the change.
struct tablechange {
    const char *name;
    std::function<void()> change;
    // Reads the table itself rather than undoname, so it shows whether a swap really moved the
    // data.
    std::function<bool()> changed; // the change is in the table
};

// Each change saves its point before writing; a point taken after the write would already hold the
// change, and Undo would restore nothing.
const tablechange tablechanges[] = {
    {"add daily reminder",
     [] {
         saveundosnapshot("add daily reminder");
         setreminderattime(0, 20, 930, "Dentist");
     },
     [] { return reminderexistsattime(20, 930, 1); }},
    {"add general reminder",
     [] {
         saveundosnapshot("add general reminder");
         addgeneralreminderwithflags(20, -1, "Holiday", 1, 0, 0, 0, 0);
     },
     [] { return generalreminderexists(20, -1, "holiday"); }},
    {"add todo item",
     [] {
         saveundosnapshot("add todo item");
         todotable[0].text = "Buy milk";
     },
     [] { return todotable[0].text == "Buy milk"; }},
    {"add new bill",
     [] {
         saveundosnapshot("add new bill");
         // A transaction is set as well as the name, so the check also covers data nested inside a
         // bill.
         billtable[3].inuse = 1;
         billtable[3].name = "Power";
         billtable[3].transactions[0].details = "Opening";
     },
     [] { return billtable[3].name == "Power" && billtable[3].transactions[0].details == "Opening"; }},
    {"add personal contact",
     [] {
         saveundosnapshot("add personal contact");
         personalcontacttable[0].firstname = "Ada";
     },
     [] { return personalcontacttable[0].firstname == "Ada"; }},
    {"add business contact",
     [] {
         saveundosnapshot("add business contact");
         businesscontacttable[0].companyname = "Acme";
     },
     [] { return businesscontacttable[0].companyname == "Acme"; }},
};

TEST_F(undopoints, atstartthereisnothingtoundoorredo)
{
    undolastaction();
    EXPECT_EQ(message(), "There is nothing to undo");
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Attention!");
    closemessage();
    redolastaction();
    EXPECT_EQ(message(), "There is nothing to redo");
}

TEST_F(undopoints, undoandredoalternateovereverytable)
{
    for (const tablechange &c : tablechanges) {
        SCOPED_TRACE(c.name);
        // Each round starts from empty tables with no points, so one entry's point cannot carry
        // over into the next round.
        clearprofiledata();
        c.change();
        ASSERT_TRUE(c.changed());
        EXPECT_EQ(undoname, c.name);

        undolastaction(); // Add -> Undo: gone
        EXPECT_FALSE(c.changed());
        EXPECT_EQ(undoname, "");
        EXPECT_EQ(redoname, c.name);
        redolastaction(); // -> Redo: back
        EXPECT_TRUE(c.changed());
        EXPECT_EQ(undoname, c.name);
        EXPECT_EQ(redoname, "");
        undolastaction(); // -> Undo: gone again
        EXPECT_FALSE(c.changed());
        // No message in the whole round: every Undo and Redo found a point to swap.
        EXPECT_EQ(message(), "");
    }
}

TEST_F(undopoints, anewchangeafteranundoleavesnothingtoredo)
{
    // Entry 0 is the daily reminder and entry 2 the to-do item; the to-do change, made after the
    // Undo, takes the place of the pending redo.
    tablechanges[0].change();
    undolastaction();
    tablechanges[2].change();
    redolastaction();
    EXPECT_EQ(message(), "There is nothing to redo");
    EXPECT_TRUE(tablechanges[2].changed());
    EXPECT_FALSE(tablechanges[0].changed());
    // The new change is the one Undo now takes back.
    closemessage();
    undolastaction();
    EXPECT_FALSE(tablechanges[2].changed());
}

TEST_F(undopoints, anundobringsbackeverytablewholeevenforareminderchange)
{
    // Every table is filled, so the comparison covers all of them and not only the table the
    // point's name mentions.
    fullprofile::fill();
    const fullprofile::tables before = fullprofile::copy();
    saveundosnapshot("delete daily reminder");
    deletedailyreminder(5, 10);
    // What changed without an undo point of its own still goes back with the tables.
    billtable[0].name = "Changed";
    personalcontacttable[1].firstname = "Changed";
    businesscontacttable[2].companyname = "Changed";
    todotable[3].text = "Changed";
    const fullprofile::tables after = fullprofile::copy();

    undolastaction();
    // An empty result means the two copies match.
    EXPECT_EQ(fullprofile::firstdifference(fullprofile::copy(), before), "");
    redolastaction();
    EXPECT_EQ(fullprofile::firstdifference(fullprofile::copy(), after), "");
}

TEST_F(undopoints, anewcalendarclearsbothundoandredo)
{
    // The profile's tables replaced wholesale (a load, a new year): nothing of
    // the tables before can come back.
    tablechanges[0].change();
    // Replacing the tables drops the undo point, so Undo finds nothing to take back.
    clearcalendar();
    undolastaction();
    EXPECT_EQ(message(), "There is nothing to undo");
    closemessage();

    tablechanges[0].change();
    undolastaction();
    // Clearing the profile likewise drops the redo left by the Undo, so the reminder stays gone.
    clearprofiledata();
    redolastaction();
    EXPECT_EQ(message(), "There is nothing to redo");
    EXPECT_FALSE(tablechanges[0].changed());
}

} // namespace
