// Emptying a profile empties every table it keeps.
#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "organiser/search.h"
#include "organiser/todos.h"

#include <gtest/gtest.h>

namespace
{

// Values go into high indices as well as index 0, so the checks after clearprofiledata show whole
// tables reset and not just their first rows.
TEST(profiletables, ClearingTheProfileEmptiesEveryTable)
{
    todotable[3].text = "Shop";
    todotable[3].resetflag = 0;
    currenttodofolder = "Home";
    personalcontacttable[0].firstname = "Ann";
    businesscontacttable[149].companyname = "Acme";
    reminderlog[999].inuse = 1;
    reminderlog[999].kind = 1;
    reminderlog[999].text = "Call";
    pendingdailycount = 1;
    alertedlist[10].item = 2;
    searchresulttable[0].text = "found";
    searchresultcount = 1;
    billtable[99].inuse = 1;
    billtable[99].name = "Rent";
    billtable[0].transactions[399].details = "Paid";
    purgedtransactiontable[0].details = "Old";

    // A cleared row is not all zeros: the checks below expect resetflag 1 and kind, spare and item
    // -1, alongside empty text and zero counts.
    clearprofiledata();

    EXPECT_EQ(todotable[3].text, "");
    EXPECT_EQ(todotable[3].resetflag, 1);
    EXPECT_EQ(currenttodofolder, "");
    EXPECT_EQ(personalcontacttable[0].firstname, "");
    EXPECT_EQ(businesscontacttable[149].companyname, "");
    EXPECT_EQ(reminderlog[999].inuse, 0);
    EXPECT_EQ(reminderlog[999].kind, -1);
    EXPECT_EQ(reminderlog[999].text, "");
    // spare is never set above, so this checks the cleared value itself rather than the undoing of
    // a write.
    EXPECT_EQ(reminderlog[999].spare, -1);
    EXPECT_EQ(pendingdailycount, 0);
    EXPECT_EQ(alertedlist[10].item, -1);
    EXPECT_EQ(searchresulttable[0].text, "");
    EXPECT_EQ(searchresultcount, 0);
    EXPECT_EQ(billtable[99].inuse, 0);
    EXPECT_EQ(billtable[99].name, "");
    EXPECT_EQ(billtable[0].transactions[399].details, "");
    EXPECT_EQ(purgedtransactiontable[0].details, "");
}

// Only kinds 1 and 3 count here, in queued or urgent state and with text; a done state, kinds 1000
// and 3003, or empty text leave nothing pending.
TEST(profiletables, PendingPopUpsAreOrdinaryRemindersNotDone)
{
    clearreminderlog();
    EXPECT_EQ(anypopuppending(), 0);
    struct pendingcase {
        std::int16_t kind;
        std::int16_t state;
        const char *text;
        std::uint8_t pending;
    };
    const pendingcase cases[] = {
        {1, reminderqueued, "Call", 1},   {3, reminderurgent, "Bins", 1},      {11, reminderdone, "Rent", 0},
        {1000, reminderqueued, "Msg", 0}, {3003, reminderqueued, "Random", 0}, {1, reminderqueued, "", 0},
    };
    for (const pendingcase &c : cases) {
        // Cleared each round so that entry 500 is the only entry in use and decides the result
        // alone.
        clearreminderlog();
        reminderlog[500].inuse = 1;
        reminderlog[500].kind = c.kind;
        reminderlog[500].state = c.state;
        reminderlog[500].text = c.text;
        EXPECT_EQ(anypopuppending(), c.pending) << c.kind << " " << c.state;
    }
    clearreminderlog();
}

TEST(profiletables, FolderIsOpenOnlyWhenItsEntrySaysSo)
{
    cleartodos();
    // The two entries differ only in the fifth initialiser, which is what makes Home open and Work
    // closed.
    todotable[0] = {1, 0, 0, 1, 1, 0, 0, "Home", ""};
    todotable[1] = {1, 0, 0, 1, 0, 0, 0, "Work", ""};
    EXPECT_TRUE(istodofolderopen("Home"));
    EXPECT_FALSE(istodofolderopen("Work"));
    // Matching is by exact name: a lower-case spelling or an empty name finds no open folder.
    EXPECT_FALSE(istodofolderopen("home"));
    EXPECT_FALSE(istodofolderopen(""));
    cleartodos();
}

} // namespace
