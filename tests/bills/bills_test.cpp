// The bill table's free slots and the amount text every bill list shows.
#include "bills/bills.h"

#include <gtest/gtest.h>

namespace
{

// Checks that formatmoney gives two decimals with comma-grouped thousands and rounds as shown, and
// that resetbillrecord empties a slot's fields and transactions. The slot's snapshot and
// payinginterest fields survive the reset.
TEST(bills, AmountsShowTwoDecimalsWithGroupedThousands)
{
    struct amountcase {
        money amount;
        const char *text;
    };
    // 100 units are one cent, so 50 is half a cent and rounds away from zero in either sign, while
    // 49 rounds to zero without a minus; 999,999.995 carries into a new group.
    const amountcase cases[] = {
        {0, "0.00"},
        {1234 * moneyscale + moneyscale / 2, "1,234.50"},
        {25 * moneyscale, "25.00"},
        {-25 * moneyscale, "-25.00"},
        {100, "0.01"},
        {50, "0.01"}, // half a cent rounds away from zero
        {49, "0.00"},
        {-50, "-0.01"},
        {-49, "0.00"}, // no "-0.00"
        {999999 * moneyscale + 9950, "1,000,000.00"},
        {123456789012 * moneyscale, "123,456,789,012.00"},
        {moneyunset, "-1.00"},
    };
    for (const amountcase &c : cases)
        EXPECT_EQ(formatmoney(c.amount), c.text) << c.amount;
}

TEST(bills, AResetSlotIsFreeButKeepsItsSnapshots)
{
    bill &record = billtable[5];
    record.inuse = 1;
    record.name = "Card";
    record.billtype = regularpaymentsbill;
    record.currentbalance = 10 * moneyscale;
    record.duedate = {3, 4, 2026};
    record.snapAbalance = 77;
    record.payinginterest = 1;
    record.transactions[0].details = "Payment";
    record.transactions[0].transactiontype = paymenttransaction;
    record.transactions[0].amount = 5;

    resetbillrecord(5);
    EXPECT_EQ(record.inuse, 0);
    EXPECT_EQ(record.name, "");
    EXPECT_EQ(record.billtype, -1);
    EXPECT_EQ(record.currentbalance, moneyunset);
    EXPECT_EQ(record.duedate.day, -1);
    EXPECT_EQ(record.transactions[0].details, "");
    EXPECT_EQ(record.transactions[0].transactiontype, -1);
    EXPECT_EQ(record.transactions[0].amount, moneyunset);
    EXPECT_EQ(record.snapAbalance, 77);
    EXPECT_EQ(record.payinginterest, 1);

    // Indexes below 0 or at billcount must be ignored; the test passes as long as these calls
    // return.
    resetbillrecord(-1);
    resetbillrecord(billcount);
}

} // namespace
