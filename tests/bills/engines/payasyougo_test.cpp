// The pay-as-you-go replay, the list operations and their limit rule, over
// plain records: no window, nothing above the bills.
#include "bills/billengine.h"
#include "bills/billforms.h"
#include "bills/moneymath.h"
#include "bills/payasyougo.h"
#include "bills/transactionlist.h"

#include <gtest/gtest.h>

namespace
{

// Months count from 0: 15 June 2026.
constexpr billdate today{15, 5, 2026};

// Money is held in units of moneyscale per dollar, so the tests give amounts in whole dollars.
money dollars(long long whole)
{
    return whole * moneyscale;
}

// Builds a stored entry with the amount in whole dollars; details default to "R/N:".
transaction entry(std::int16_t type, long long amount, billdate date, const char *details = "R/N:")
{
    transaction made;
    made.transactiontype = type;
    made.amount = dollars(amount);
    made.date = date;
    made.details = details;
    return made;
}

// "Power": 120.00 received on 1 June, due on the 30th, made as the editor makes it.
bill &powerbill(std::int16_t slot = 0, billdate due = {30, 5, 2026})
{
    // The bill goes through the editor's own path: the default form, validatenewbill, then
    // addnewbill into the chosen slot. EXPECT is used because gtest's ASSERT needs a function
    // returning void.
    newbillform form = defaultnewbillform(today);
    form.name = "Power";
    form.amount = "120.00";
    form.received = {1, 5};
    form.due = {due.day, due.month};
    // The due year travels as text in its own field.
    form.dueyear = std::to_string(due.year);
    EXPECT_EQ(validatenewbill(form, today), "");
    billengineresult result;
    EXPECT_TRUE(addnewbill(form, billtable[slot], today, result));
    return billtable[slot];
}

TEST(payasyougo, ANewBillOwesItsAmountUntilItsDueDate)
{
    bill &power = powerbill();
    EXPECT_EQ(power.currentbalance, dollars(120));
    // A new pay-as-you-go bill holds one entry, the due entry, whose running balance is the full
    // 120.
    EXPECT_EQ(power.transactions[0].transactiontype, duetransaction);
    EXPECT_EQ(power.transactions[0].details, "Due 30th Jun");
    EXPECT_EQ(power.transactions[0].runningbalance, dollars(120));
    EXPECT_EQ(power.duedate.day, 30);
    EXPECT_EQ(power.arrears, 0);
    // That due entry is the only slot used.
    EXPECT_EQ(countfreetransactionslots(power), transactioncount - 1);
}

// Each case: entries stored in turn on a fresh "Power" bill; the balance,
// the bill's amount, payments, the due day and the arrears they leave.
TEST(payasyougo, EntriesReplayedOldestFirst)
{
    struct step {
        std::int16_t type;
        long long amount;
        billdate date;
        // Read only by extensions, as the new due date.
        billdate seconddate = {};
    };
    struct replaycase {
        const char *name;
        std::vector<step> steps;
        long long balance;
        long long billamount;
        int payments;
        int dueday;
        long long arrears;
        // Most cases keep the due date of 30 June; the arrears cases move it to 14 or 15 June.
        billdate due = {30, 5, 2026};
    };
    const replaycase cases[] = {
        {"partial payment", {{paymenttransaction, 50, {10, 5, 2026}}}, 70, 120, 1, 30, 0},
        {"paid in full", {{paymenttransaction, 120, {10, 5, 2026}}}, 0, 120, 1, 30, 0},
        {"overpaid is cut to the balance", {{paymenttransaction, 150, {10, 5, 2026}}}, 0, 120, 1, 30, 0},
        {"paid, then a flat charge becomes the bill",
         {{paymenttransaction, 120, {10, 5, 2026}}, {flatchargetransaction, 80, {12, 5, 2026}}},
         80,
         80,
         1,
         30,
         0},
        {"paid, then charged the same day: the charge stands below the payment and is replayed first",
         {{paymenttransaction, 120, {10, 5, 2026}}, {flatchargetransaction, 80, {10, 5, 2026}}},
         80,
         120,
         1,
         30,
         0},
        {"a charge while still owing adds to it",
         {{paymenttransaction, 110, {10, 5, 2026}}, {flatchargetransaction, 80, {12, 5, 2026}}},
         90,
         120,
         1,
         30,
         0},
        {"a credit to zero also clears the bill",
         {{credittransaction, 120, {10, 5, 2026}}, {flatchargetransaction, 30, {12, 5, 2026}}},
         30,
         30,
         0,
         30,
         0},
        {"a charge with interest changes nothing but its row",
         {{interestchargetransaction, 40, {10, 5, 2026}}},
         120,
         120,
         0,
         30,
         0},
        {"an extension moves the due date",
         {{paymentdatetransaction, -1, {10, 5, 2026}, {5, 6, 2026}}},
         120,
         120,
         0,
         5,
         0},
        {"due yesterday: the balance is in arrears",
         {{paymenttransaction, 80, {10, 5, 2026}}},
         40,
         120,
         1,
         14,
         40,
         {14, 5, 2026}},
        {"due today: no arrears yet", {{paymenttransaction, 80, {10, 5, 2026}}}, 40, 120, 1, 15, 0, {15, 5, 2026}},
        {"a later extension wins over the due entry",
         {{paymentdatetransaction, -1, {12, 5, 2026}, {20, 6, 2026}},
          {paymentdatetransaction, -1, {14, 5, 2026}, {9, 6, 2026}}},
         120,
         120,
         0,
         9,
         0},
    };
    for (const replaycase &c : cases) {
        // Each case starts from an empty table, so bills do not pile up across cases.
        billtable.reset();
        bill &power = powerbill(0, c.due);
        for (const step &s : c.steps) {
            transaction made = entry(s.type, s.amount, s.date);
            // A negative amount in a step marks an entry stored without an amount, as moneyunset.
            if (s.amount < 0)
                made.amount = moneyunset;
            made.seconddate = s.seconddate;
            billengineresult result;
            ASSERT_EQ(storebilltransaction(power, made, today, result), storeoutcome::stored) << c.name;
        }
        EXPECT_EQ(power.currentbalance, dollars(c.balance)) << c.name;
        EXPECT_EQ(power.amount, dollars(c.billamount)) << c.name;
        EXPECT_EQ(power.numrepaymentsmade, c.payments) << c.name;
        EXPECT_EQ(power.duedate.day, c.dueday) << c.name;
        // Arrears are what is owed once the due date has passed. Due 14 June with 120 - 80 = 40
        // owing gives 40, while a due date of today leaves none.
        EXPECT_EQ(power.arrears, dollars(c.arrears)) << c.name;
        // Slot 0 holds the newest entry, and after the replay its running balance must equal the
        // bill's current balance.
        EXPECT_EQ(power.transactions[0].runningbalance, dollars(c.balance)) << c.name;
    }
}

TEST(payasyougo, DeletingAPaymentBringsTheBalanceBack)
{
    bill &power = powerbill();
    billengineresult result;
    ASSERT_EQ(storebilltransaction(power, entry(paymenttransaction, 50, {10, 5, 2026}), today, result),
              storeoutcome::stored);
    EXPECT_EQ(power.currentbalance, dollars(70));
    ASSERT_EQ(power.transactions[0].transactiontype, paymenttransaction);
    // Slot 0 is the payment, the newest entry. Deleting it replays from the due entry, and 120
    // returns.
    ASSERT_TRUE(deletebilltransaction(power, 0, today, result));
    EXPECT_EQ(power.currentbalance, dollars(120));
    EXPECT_EQ(countfreetransactionslots(power), transactioncount - 1);
    EXPECT_EQ(power.repaymentstodate, 0);
    // The only entry gone too: the bill replays from its start alone.
    ASSERT_TRUE(deletebilltransaction(power, 0, today, result));
    EXPECT_EQ(power.currentbalance, dollars(120));
    // With no entry left, there is nothing at slot 0 to delete.
    EXPECT_FALSE(deletebilltransaction(power, 0, today, result));
}

TEST(payasyougo, APaymentIsNeverStoredAsNothing)
{
    bill &power = powerbill();
    billengineresult result;
    ASSERT_EQ(storebilltransaction(power, entry(paymenttransaction, 120, {10, 5, 2026}), today, result),
              storeoutcome::stored);
    // After 120 is paid the balance is 0, so a further payment is refused as nopayment and not
    // stored. The list still holds only the due entry and the first payment.
    EXPECT_EQ(storebilltransaction(power, entry(paymenttransaction, 10, {11, 5, 2026}), today, result),
              storeoutcome::nopayment);
    EXPECT_EQ(countfreetransactionslots(power), transactioncount - 2);
}

TEST(payasyougo, ASumBeyondMoneyIsRefusedAndChangesNothing)
{
    bill &power = powerbill();
    // The snapA snapshot starts near the top of money, and runbillengine carries it into the
    // current balance, so adding 500 more would pass the largest value.
    power.snapAbalance = std::numeric_limits<money>::max() - dollars(100);
    billengineresult result;
    runbillengine(power, today);
    const money before = power.currentbalance;
    // The overflow is reported, and neither the balance nor the list changes.
    EXPECT_EQ(storebilltransaction(power, entry(flatchargetransaction, 500, {10, 5, 2026}), today, result),
              storeoutcome::overflow);
    EXPECT_EQ(power.currentbalance, before);
    EXPECT_EQ(countfreetransactionslots(power), transactioncount - 1);
    money sum = 0;
    // moneysum and moneymuldiv return false instead of wrapping.
    EXPECT_FALSE(moneysum(std::numeric_limits<money>::max(), 1, sum));
    EXPECT_FALSE(moneymuldiv(std::numeric_limits<money>::max(), 3, 1, sum));
    // 2 % of 500 with s = moneyscale: (500·s)(2·s)/(100·s) = 10·s.
    EXPECT_TRUE(moneymuldiv(dollars(500), dollars(2), 100 * moneyscale, sum));
    EXPECT_EQ(sum, dollars(10));
}

// Fills the bill's list to used entries (the due entry among them), one a day back from today.
void fill(bill &record, int used)
{
    // Slot 0 is left to the bill's due entry. Slots 1 to used - 1 take zero credits dated 1 Jan
    // 2026, which leave the balance at 120.
    for (int slot = 1; slot < used; ++slot)
        record.transactions[slot] = entry(credittransaction, 0, {1, 0, 2026}, "Old");
}

TEST(transactionlimit, TheListsFillFollowsItsRule)
{
    struct limitcase {
        int used; // before the new entry
        transactionlimit rule;
        const char *title;
    };
    const limitcase cases[] = {
        {359, transactionlimit::none, "Transaction Limit Almost Reached (360/400)"},
        {360, transactionlimit::askpurge, "Transaction Limit Almost Reached (361/400)"},
        {389, transactionlimit::archivenow, "Transaction Limit Almost Reached (390/400)"},
        {399, transactionlimit::archivenow, "Transaction Limit Almost Reached (400/400)"},
    };
    // The title counts entries after the new one against 400. Storing the 360th gives no rule, the
    // 361st asks for a purge, and from the 390th on the list asks to archive.
    for (const limitcase &c : cases) {
        billtable.reset();
        bill &power = powerbill();
        fill(power, c.used);
        billengineresult result;
        ASSERT_EQ(storebilltransaction(power, entry(paymenttransaction, 5, {14, 5, 2026}), today, result),
                  storeoutcome::stored)
            << c.used;
        EXPECT_EQ(result.limit, c.rule) << c.used;
        EXPECT_EQ(transactionlimittitle(power), c.title);
        // The newest entry is the one kept in front.
        EXPECT_EQ(power.transactions[0].transactiontype, paymenttransaction) << c.used;
        // Zero credits change nothing, so only the payment of 5 counts: 120 - 5 = 115.
        EXPECT_EQ(power.currentbalance, dollars(115)) << c.used;
    }
    // A full list refuses the next entry and keeps everything it had.
    bill &power = billtable[0];
    EXPECT_EQ(countfreetransactionslots(power), 0);
    billengineresult result;
    EXPECT_EQ(storebilltransaction(power, entry(paymenttransaction, 5, {15, 5, 2026}), today, result),
              storeoutcome::listfull);
    EXPECT_EQ(power.currentbalance, dollars(115));
}

TEST(transactionlist, SlotsMoveCloseUpAndSortNewestFirst)
{
    bill record;
    for (int slot = 0; slot < 7; ++slot)
        record.transactions[slot] = entry(paymenttransaction, slot, {std::int16_t(20 - slot), 0, 2026});
    // Removing slot 5 moves the entries below it up. Slot 5 now holds amount 6 and slot 4 keeps 4,
    // leaving six used.
    movebilltransactions(record, 5, removetransactionslot);
    EXPECT_EQ(countfreetransactionslots(record), transactioncount - 6);
    EXPECT_EQ(record.transactions[5].amount, dollars(6));
    EXPECT_EQ(record.transactions[4].amount, dollars(4));

    bill gaps;
    gaps.transactions[0] = entry(paymenttransaction, 0, {1, 0, 2026});
    gaps.transactions[4] = entry(paymenttransaction, 4, {1, 0, 2026});
    gaps.transactions[5] = entry(paymenttransaction, 5, {1, 0, 2026});
    // Compacting moves entries up over empty slots, keeping their order, and clears the slots left
    // behind.
    compactbilltransactions(gaps);
    EXPECT_EQ(gaps.transactions[1].amount, dollars(4));
    EXPECT_EQ(gaps.transactions[2].amount, dollars(5));
    EXPECT_TRUE(gaps.transactions[3].details.empty());

    // Today's entry goes to the top; one of the newest date goes below it.
    bill sorted;
    sorted.transactions[0] = entry(paymenttransaction, 1, {14, 5, 2025});
    sorted.transactions[1] = entry(paymenttransaction, 2, {14, 5, 2026});
    sorted.transactions[2] = entry(paymenttransaction, 3, {14, 5, 2026});
    sorted.transactions[3] = entry(paymenttransaction, 4, {31, 11, 2025});
    // Sorting puts the newest date first, and the two entries of 14 June 2026 keep their order. 31
    // Dec 2025 goes before 14 June 2025 because the year is compared.
    sortbilltransactions(sorted);
    EXPECT_EQ(sorted.transactions[0].amount, dollars(2));
    EXPECT_EQ(sorted.transactions[1].amount, dollars(3));
    EXPECT_EQ(sorted.transactions[2].amount, dollars(4)); // 31 Dec 2025 after 14 Jun 2025
    EXPECT_EQ(sorted.transactions[3].amount, dollars(1));

    // A statement line stands just above its date's newest entry.
    addgeneratedtransaction(sorted, {31, 11, 2025}, "#Statement", statementrow);
    // The statement for 31 Dec 2025 goes to slot 2, pushing that date's entry down to 3.
    EXPECT_EQ(sorted.transactions[2].transactiontype, statementtransaction);
    EXPECT_EQ(sorted.transactions[3].amount, dollars(4));
    // A date older than all entries puts the statement after the last, in slot 5 of the five-entry
    // list.
    addgeneratedtransaction(sorted, {1, 0, 2020}, "#Statement", statementrow);
    EXPECT_EQ(sorted.transactions[5].details, "#Statement");
}

TEST(transactionlist, AChosenEntryIsFoundAgainAfterTheListMoved)
{
    bill &power = powerbill();
    billengineresult result;
    storebilltransaction(power, entry(paymenttransaction, 50, {10, 5, 2026}), today, result);
    // A copy, since the slot it came from changes when the list moves.
    const transaction chosen = power.transactions[0];
    // A later entry moves the chosen one down a slot.
    storebilltransaction(power, entry(flatchargetransaction, 20, {12, 5, 2026}), today, result);
    // findtransaction searches from slot 0 for an entry equal to the copy and finds it one slot
    // lower.
    const int slot = findtransaction(power, chosen, 0);
    ASSERT_EQ(slot, 1);
    ASSERT_TRUE(deletebilltransaction(power, slot, today, result));
    // With the payment of 50 gone, 120 + 20 = 140 remain.
    EXPECT_EQ(power.currentbalance, dollars(140));
}

} // namespace
