// The buttons in front of the bills' rows: a bill can be paid from its row
// while money is owed on it, or always when it is paid regularly; the user's
// own transactions can be deleted from theirs, the lines the bill wrote
// itself (notices, statements, dues) cannot.
#include "bills/billheadings.h"
#include "bills/bills.h"
#include "skin/imageslots.h"
#include "skin/listpresses.h"
#include "skin/viewheadingparts.h"
#include "skin/viewids.h"

#include <gtest/gtest.h>

namespace
{

// Checks what viewheadingpartof gives the bills and transactions views: the icon that rowicon
// returns for a row, and the summary lines and overdue text of transactionsummaryof. The bill
// slots are written directly, and each table of cases runs through one reused slot, so a field
// that a case leaves alone keeps its earlier value.
TEST(billheadings, APayButtonStandsBeforeABillThatCanBePaid)
{
    struct billcase {
        const char *what;
        std::uint8_t inuse;
        const char *name;
        std::int16_t billtype;
        money balance;
        std::int16_t pressed;
        int icon;
    };
    // pressed = 1 shows the next image slot, the held-down picture, and -1 means no button. A free
    // slot or a nameless bill gets none even while owing; a regular bill gets one with nothing
    // owed.
    const billcase cases[] = {
        {"owing", 1, "Gas", payasyougobill, 5 * moneyscale, 0, imageslot::payment},
        {"held down", 1, "Gas", payasyougobill, 5 * moneyscale, 1, imageslot::payment + 1},
        {"paid off", 1, "Gas", payasyougobill, 0, 0, -1},
        {"regular, nothing owed", 1, "Loan", regularpaymentsbill, 0, 0, imageslot::payment},
        {"free slot", 0, "Gas", payasyougobill, 5 * moneyscale, 0, -1},
        {"no name", 1, "", payasyougobill, 5 * moneyscale, 0, -1},
    };
    const viewheadingpart &part = viewheadingpartof(view::bills);
    ASSERT_NE(part.rowicon, nullptr);
    for (const billcase &c : cases) {
        // Every case reuses slot 3 and rewrites the five fields that the cases vary.
        bill &record = billtable[3];
        record.inuse = c.inuse;
        record.name = c.name;
        record.billtype = c.billtype;
        record.currentbalance = c.balance;
        record.pressed = c.pressed;
        EXPECT_EQ(part.rowicon(3), c.icon) << c.what;
    }
    // billcount is one past the last slot, and it must give no icon rather than read outside the
    // table.
    EXPECT_EQ(part.rowicon(billcount), -1) << "past the table";
}

TEST(billheadings, OnlyTheUsersOwnTransactionsCanBeDeleted)
{
    struct entrycase {
        std::int16_t type;
        const char *details;
        int icon;
    };
    // Lines the bill writes itself get no delete button, whatever their text, and a payment with
    // empty details gets none either.
    const entrycase cases[] = {
        {paymenttransaction, "Paid", imageslot::deletebutton},
        {flatchargetransaction, "Fee", imageslot::deletebutton},
        {noticetransaction, "Payment missed", -1},
        {statementtransaction, "#Statement#", -1},
        {duetransaction, "Due", -1},
        {paymenttransaction, "", -1},
    };
    bill &record = billtable[2];
    record.inuse = 1;
    record.name = "Card";
    // The transactions rows belong to the selected bill, so setting the selection to billcount
    // later leaves every row without a button.
    selectedrecord = 2;
    const viewheadingpart &part = viewheadingpartof(view::transactions);
    ASSERT_NE(part.rowicon, nullptr);
    EXPECT_NE(part.paintlines, nullptr) << "the bill's summary stands over its history";
    for (const entrycase &c : cases) {
        transaction &entry = record.transactions[7];
        entry.transactiontype = c.type;
        entry.details = c.details;
        EXPECT_EQ(part.rowicon(7), c.icon) << c.type << " " << c.details;
    }
    selectedrecord = billcount;
    EXPECT_EQ(part.rowicon(7), -1) << "no bill chosen";
}

// The summary over a bill's history: a card shows what its limit leaves
// available, a bill with no credit limit (a loan) what it owes.
TEST(billheadings, TheSummaryShowsAnAvailableBalanceOnlyUnderACreditLimit)
{
    struct summarycase {
        const char *what;
        std::int16_t billtype;
        money limit, balance, period, arrears;
        const char *second, *overdue;
    };
    // For the card, 5,000.00 − 1,255.00 leaves 3,745.00; over its limit, 500.00 − 600.00 shows
    // −100.00. The loan has no limit, so its balance is shown with its period.
    const summarycase cases[] = {
        {"card", regularpaymentsbill, 5000 * moneyscale, 1255 * moneyscale, moneyunset, 0,
         "Available Balance: $3,745.00 @ 12.5% p.a.", ""},
        {"card over its limit", regularpaymentsbill, 500 * moneyscale, 600 * moneyscale, moneyunset, 0,
         "Available Balance: $-100.00 @ 12.5% p.a.", ""},
        {"loan", regularpaymentsbill, 0, 6000 * moneyscale, moneyscale, 25 * moneyscale,
         "Current Balance: $6,000.00 @ 12.5% p.a. over 1.0 years", " (Overdue: $25.00)"},
        {"pay-as-you-go", payasyougobill, 0, 80 * moneyscale, moneyunset, 0, "Current Balance: $80.00", ""},
    };
    for (const summarycase &c : cases) {
        bill &record = billtable[4];
        record.inuse = 1;
        record.name = "Car Loan";
        record.billtype = c.billtype;
        record.creditlimit = c.limit;
        record.currentbalance = c.balance;
        // 125000 shows as 12.5 %, the rate scaled like money, at 10,000 units to one.
        record.interestrate = 125000;
        // A period of one money unit shows as 1.0 years; moneyunset leaves the period out.
        record.repaymentperiod = c.period;
        record.arrears = c.arrears;
        record.paymentdue = 560 * moneyscale;
        // Months count from 0, so month 4 reads as May.
        record.paymentdate = record.duedate = {9, 4, 2026};
        const transactionsummary summary = transactionsummaryof(record);
        EXPECT_EQ(summary.lines[0], c.billtype == payasyougobill ? "Bill: Car Loan" : "Account: Car Loan") << c.what;
        EXPECT_EQ(summary.lines[1], c.second) << c.what;
        EXPECT_EQ(summary.lines[2],
                  c.billtype == payasyougobill ? "Due By: 9th May" : "Minimum Due: $560.00 on 9th May")
            << c.what;
        EXPECT_EQ(summary.overdue, c.overdue) << c.what;
    }
}

} // namespace
