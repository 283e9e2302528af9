// The editors' option rules and checks and the bill table's sort and delete,
// over plain records.
#include "bills/billdetails.h"
#include "bills/billengine.h"
#include "bills/billforms.h"
#include "bills/billsort.h"
#include "platform/textorder.h"

#include <gtest/gtest.h>

namespace
{

// Months count from 0, so this is 15 June 2026, the day every check below measures "today" and
// "tomorrow" against.
constexpr billdate today{15, 5, 2026};

// The smallest pay-as-you-go form the checks accept: the defaults, a name other than the default
// "New Bill" and a nonzero amount. Each case below changes it in one way.
newbillform validpayasyougo()
{
    newbillform form = defaultnewbillform(today);
    form.name = "Power";
    form.amount = "120.00";
    return form;
}

TEST(newbillform, TheLastFailingCheckIsSaid)
{
    struct checkcase {
        const char *name;
        void (*change)(newbillform &);
        const char *message;
    };
    // Several faults at once show which message wins. With an empty name, a zero amount and a
    // receipt tomorrow, the amount message is the one returned, so any reordering of the checks
    // shows up here.
    const checkcase cases[] = {
        {"valid", [](newbillform &) {}, ""},
        {"empty name, no amount, received tomorrow: the amount is said",
         [](newbillform &f) {
             f.name.clear();
             f.amount = "0";
             // Only day and month are set; the year comes from the form's separate year text. The
             // due date moves to 20 June with it, so only the receipt date is at fault.
             f.received = {16, 5};
             f.due = {20, 5};
         },
         "Please specify a New Bill Amount"},
        {"the default name", [](newbillform &f) { f.name = "New Bill"; },
         "Please specify a Bill Name for the new bill"},
        {"received after today",
         [](newbillform &f) {
             f.received = {16, 5};
             f.due = {20, 5};
         },
         "Received date must be equal to or earlier than current date"},
        {"due before received, no credit limit: the regular checks do not run",
         [](newbillform &f) {
             f.received = {10, 5};
             // Due on 9 June, a day before the receipt on 10 June.
             f.due = {9, 5};
         },
         "Received date must be equal to or earlier than Due date"},
        {"an amount the field does not allow", [](newbillform &f) { f.amount = "100000"; },
         "Opening/Current Balance must be a number from 0 to 99999"},
        {"an amount that is no number", [](newbillform &f) { f.amount = "12a"; },
         "Opening/Current Balance must be a number from 0 to 99999"},
        {"a due date that is no day",
         [](newbillform &f) {
             // June has 30 days, so 31 June fails the calendar check and not an ordering check.
             f.due = {31, 5};
         },
         "The due date is not a day of that year"},
        {"a year out of range", [](newbillform &f) { f.receivedyear = "1800"; },
         "The year of the received date must be from 1900 to 2100"},
    };
    // Each case starts again from a fresh valid form, so no change carries into the next case.
    for (const checkcase &c : cases) {
        newbillform form = validpayasyougo();
        c.change(form);
        EXPECT_EQ(validatenewbill(form, today), c.message) << c.name;
    }
}

TEST(newbillform, RegularChecksAndTheFirstPaymentAfterReceipt)
{
    newbillform form = validpayasyougo();
    form.regular = 1;
    // Pressing the option after ticking it clears pay-as-you-go and ticks monthly payments and
    // compound interest as the starting choices.
    EXPECT_EQ(newbilloptionpress(form, "newbillregularpayments"), "");
    EXPECT_EQ(form.payasyougo, 0);
    EXPECT_EQ(form.monthly, 1);
    EXPECT_EQ(form.compound, 1);
    // With regular payments the payment date must follow receipt. The default form does not meet
    // that, so this is the first message.
    EXPECT_EQ(validatenewbill(form, today), "Payment date must be later than Received date");
    // 15 July, a month after today.
    form.payment = {15, 6};
    EXPECT_EQ(validatenewbill(form, today), "Please specify a Credit Limit");
    form.creditlimit = "1000";
    EXPECT_EQ(validatenewbill(form, today), "");
    // Simple interest with the period box somehow clear.
    form.simple = 1;
    form.compound = 0;
    form.repaymentperiod = "2";
    // A period typed in the text box is not enough: with the fixed-period tick clear, a
    // simple-rate bill still asks for the repayment period.
    EXPECT_EQ(validatenewbill(form, today), "Please specify a Repayment Period");
}

TEST(newbillform, OptionRulesKeepTheFormConsistent)
{
    newbillform form = validpayasyougo();
    // On a pay-as-you-go bill the regular options are refused and unticked.
    for (const char *option : {"newbillsimpleinterest", "newbillweeklypayments", "newbillinterestfreeperiod",
                               "newbillpaymentfixedamount", "newbillfixedrepaymentperiod"}) {
        // newbillflagparts pairs each option's element name with a member pointer into the form.
        // The matching flag is set through that pointer, as a click would tick it, before the
        // press is handled.
        for (const formflagpart &part : newbillflagparts)
            if (std::string_view(part.element) == option)
                form.*part.newbill = 1;
        EXPECT_EQ(newbilloptionpress(form, option), payasyougorefusal) << option;
        for (const formflagpart &part : newbillflagparts) {
            if (std::string_view(part.element) == option) {
                // The refusal also clears the tick, so the form never keeps a regular option on a
                // pay-as-you-go bill.
                EXPECT_EQ(form.*part.newbill, 0) << option;
            }
        }
    }
    form.regular = 1;
    newbilloptionpress(form, "newbillregularpayments");
    form.amount = "1200";
    form.repaymentperiod = "1";
    form.simple = 1;
    // Ticking simple interest forces a fixed repayment period and drops "% of Balance". It also
    // derives the fixed payment: 1200 over one year of monthly payments is 1200 / 12 = 100.00.
    EXPECT_EQ(newbilloptionpress(form, "newbillsimpleinterest"), "");
    EXPECT_EQ(form.fixedperiod, 1);
    EXPECT_EQ(form.percent, 0);
    EXPECT_EQ(form.fixedamount, "100.00");
    form.quarterly = 1;
    // Quarterly clears monthly and recomputes the payment: 1200 / 4 = 300.00.
    newbilloptionpress(form, "newbillquarterlypayments");
    EXPECT_EQ(form.monthly, 0);
    EXPECT_EQ(form.fixedamount, "300.00");
    form.weekly = 1;
    newbilloptionpress(form, "newbillweeklypayments");
    EXPECT_EQ(form.fixedamount, "23.08"); // 52 payments a year
    form.percent = 1;
    // Percentage payments are refused on a simple-rate bill, and the tick is taken back.
    EXPECT_EQ(newbilloptionpress(form, "newbillpaymentpercent"), simpleraterefusal);
    EXPECT_EQ(form.percent, 0);
    form.fixedperiod = 0;
    newbilloptionpress(form, "newbillfixedrepaymentperiod");
    EXPECT_EQ(form.fixedperiod, 1); // cannot be cleared on a simple-rate bill
}

TEST(newbillform, ARegularBillIsStoredWithItsStartingState)
{
    newbillform form = validpayasyougo();
    form.regular = 1;
    newbilloptionpress(form, "newbillregularpayments");
    form.creditlimit = "5000";
    form.amount = "500";
    form.payment = {15, 6};
    ASSERT_EQ(validatenewbill(form, today), "");
    billengineresult result;
    // addnewbill writes the checked form into table slot 0 and reports through result.
    ASSERT_TRUE(addnewbill(form, billtable[0], today, result));
    const bill &card = billtable[0];
    EXPECT_EQ(card.billtype, regularpaymentsbill);
    EXPECT_EQ(card.paymentdue, 10 * moneyscale); // 2 % of 500
    // Monthly payments are stored as a frequency of 31.
    EXPECT_EQ(card.paymentfrequency, 31);
    EXPECT_EQ(card.currentbalance, 500 * moneyscale);
    // Both the current balance and the snapB snapshot start at the opening amount of 500.
    EXPECT_EQ(card.snapBbalance, 500 * moneyscale);
    // A pay-as-you-go bill's first entry is a dated due entry; the regular bill's first slot
    // carries no details.
    EXPECT_TRUE(card.transactions[0].details.empty());
    // A fixed amount typed while "% of Balance" is ticked: the percentage rules.
    form.fixedamount = "40";
    // The same form is stored again in slot 1, now with a fixed amount typed.
    ASSERT_TRUE(addnewbill(form, billtable[1], today, result));
    EXPECT_EQ(billtable[1].paymentdue, 10 * moneyscale);
}

TEST(transactionform, KindRulesAndChecks)
{
    bill power;
    // A bare record is enough for the transaction editor. These checks read only its type and its
    // received date, 1 June 2026.
    power.billtype = payasyougobill;
    power.receiveddate = {1, 5, 2026};
    transactionform form = defaulttransactionform(today);
    form.charge = 1;
    // Choosing a charge ticks "without interest", clears the payment kind and seeds the details
    // with "CHRG:".
    EXPECT_EQ(transactionkindpress(form, "transactioncharge", power), "");
    EXPECT_EQ(form.chargewithoutinterest, 1);
    EXPECT_EQ(form.payment, 0);
    EXPECT_EQ(form.details, "CHRG:");
    form.interestchange = 1;
    EXPECT_EQ(transactionkindpress(form, "transactioninterestchange", power), payasyougorefusal);
    EXPECT_EQ(form.interestchange, 0);
    // 5 March. The extension press writes it into the details as "EXT 5th Mar", with an ordinal
    // day and a short month.
    form.newpayment = {5, 2};
    form.paymentdatechange = 1;
    transactionkindpress(form, "transactionpaymentdatechange", power);
    EXPECT_EQ(form.details, "EXT 5th Mar");

    struct checkcase {
        const char *name;
        void (*change)(transactionform &);
        const char *message;
    };
    const checkcase cases[] = {
        {"no kind and no details: the kind is said",
         [](transactionform &f) {
             // The default form has the payment kind. Clearing it and the details leaves no kind
             // at all.
             f.payment = 0;
             f.details.clear();
         },
         "Please select a transaction type"},
        {"tomorrow",
         [](transactionform &f) {
             // 16 June, a day after today.
             f.date = {16, 5};
         },
         "Transaction date must be equal to or earlier than today"},
        {"before the bill arrived",
         [](transactionform &f) {
             // 31 May, the day before the bill's receipt on 1 June.
             f.date = {31, 4};
         },
         "Transaction date can't be earlier than Bill Received date"},
        {"no payment", [](transactionform &f) { f.paymentamount = "0"; }, "Please specify a Payment Amount"},
        {"more than the field allows", [](transactionform &f) { f.paymentamount = "123456"; },
         "Payment Amount must be a number from 0 to 99999"},
        {"valid", [](transactionform &f) { f.paymentamount = "50"; }, ""},
    };
    for (const checkcase &c : cases) {
        transactionform entry = defaulttransactionform(today);
        // Every case starts from a payment of 10, which passes, so each message comes from the one
        // field the case changes.
        entry.paymentamount = "10";
        c.change(entry);
        EXPECT_EQ(validatetransaction(entry, power, today), c.message) << c.name;
    }
    // The oldest permitted date is 15 March, and the receipt moves back to 1 January so the
    // receipt check cannot fire first. An entry on 14 March is then refused, with that date spelt
    // out.
    power.oldestpermitteddate = {15, 2, 2026};
    transactionform early = defaulttransactionform(today);
    early.paymentamount = "1";
    early.date = {14, 2};
    power.receiveddate = {1, 0, 2026};
    EXPECT_EQ(validatetransaction(early, power, today), "Oldest Transaction Date Allowed is: 15th Mar 2026");
}

// Makes a pay-as-you-go record in the given slot, with the balance in whole dollars and due on the
// day it arrived. The first entry's details repeat the name, so the tests can see that entries
// move with their bill.
void makebill(std::int16_t slot, const char *name, long long balance, billdate received)
{
    bill &record = billtable[slot];
    record.inuse = 1;
    record.name = name;
    record.billtype = payasyougobill;
    record.currentbalance = balance * moneyscale;
    record.receiveddate = received;
    record.duedate = received;
    record.transactions[0].details = name;
}

TEST(billsort, EightOrdersStableAndTheYearCounts)
{
    // Received 4 Feb 2026, 5 Jan 2027 and 5 Jan 2026, with balances 30, 10 and 30.
    makebill(0, "gas", 30, {4, 1, 2026});
    makebill(1, "Electricity", 10, {5, 0, 2027});
    makebill(2, "water", 30, {5, 0, 2026});
    std::int16_t newindex[billcount];
    const auto names = [] { return billtable[0].name + "," + billtable[1].name + "," + billtable[2].name; };
    // Orders 7 and 8 sort by name, upward and downward.
    sortbillrecords(7, newindex);
    EXPECT_EQ(names(), "Electricity,gas,water");
    sortbillrecords(8, newindex);
    EXPECT_EQ(names(), "water,gas,Electricity");
    // Order 1 sorts by received date, oldest first: water (Jan 2026), gas (Feb 2026), Electricity
    // (Jan 2027), where the year outweighs the earlier day and month. The table is already in that
    // order, so newindex maps slot 0 to itself.
    sortbillrecords(1, newindex);
    EXPECT_EQ(names(), "water,gas,Electricity");
    EXPECT_EQ(newindex[0], 0);
    // Order 5 sorts balances upward. newindex is indexed by old slot and holds the new one:
    // Electricity moves from 2 to 0, and water from 0 to 1.
    sortbillrecords(5, newindex);
    EXPECT_EQ(names(), "Electricity,water,gas"); // equal balances keep their order
    EXPECT_EQ(newindex[2], 0);
    EXPECT_EQ(newindex[0], 1);
    // Order 6 sorts balances downward, and water and gas, both at 30, keep their order.
    sortbillrecords(6, newindex);
    EXPECT_EQ(names(), "water,gas,Electricity");
    // Each bill's transactions travelled with it, and free slots stayed last.
    EXPECT_EQ(billtable[2].transactions[0].details, "Electricity");
    // Only the three used slots take part; slot 3 stays empty.
    EXPECT_TRUE(billtable[3].name.empty());
    EXPECT_FALSE(billtable[3].inuse);
}

// By name, in the user's language: accents and capitals read as their
// letters and an apostrophe is passed over.
TEST(billsort, NamesFollowTheUsersLanguage)
{
    // The name order follows this locale.
    setuserorderlocale("en_US");
    const char *const given[] = {"Zoë's gym", "O'Neil Water", "Électricité", "adam loan", "Oakley Gas"};
    for (std::int16_t slot = 0; slot < 5; ++slot)
        makebill(slot, given[slot], 10, {1, 0, 2026});
    std::int16_t newindex[billcount];
    const auto names = [] {
        std::string all;
        for (std::int16_t slot = 0; slot < 5; ++slot)
            all += billtable[slot].name.str() + ",";
        return all;
    };
    sortbillrecords(7, newindex);
    // With the apostrophe skipped, "O'Neil" reads as "ONeil" and follows "Oakley", since 'a' comes
    // before 'n'. "Électricité" sorts as an E between a and O.
    EXPECT_EQ(names(), "adam loan,Électricité,Oakley Gas,O'Neil Water,Zoë's gym,");
    sortbillrecords(8, newindex);
    EXPECT_EQ(names(), "Zoë's gym,O'Neil Water,Oakley Gas,Électricité,adam loan,");
    // This program resets only the bills' state between tests.
    setuserorderlocale({});
}

TEST(billsort, DeletingABillClosesTheTable)
{
    // Every slot is used, and bill n owes n dollars.
    for (std::int16_t slot = 0; slot < billcount; ++slot)
        makebill(slot, ("Bill " + std::to_string(slot)).c_str(), slot, {1, 0, 2026});
    std::int16_t newindex[billcount];
    // newindex marks the removed slot with -1 and moves each later slot up by one. The last slot,
    // 99, is emptied, its entries too.
    removebill(0, newindex);
    EXPECT_EQ(newindex[0], -1);
    EXPECT_EQ(newindex[99], 98);
    EXPECT_EQ(billtable[0].name, "Bill 1");
    EXPECT_EQ(billtable[0].transactions[0].details, "Bill 1");
    EXPECT_EQ(billtable[98].name, "Bill 99");
    EXPECT_FALSE(billtable[99].inuse);
    EXPECT_TRUE(billtable[99].transactions[0].details.empty());
    // Slot 98 now holds "Bill 99". Removing it frees 98, while 97 stays.
    removebill(98, newindex);
    EXPECT_FALSE(billtable[98].inuse);
    EXPECT_EQ(billtable[97].name, "Bill 98");
}

TEST(billsort, BulkClearsKeepBillsInCreditAndFreeSlots)
{
    makebill(0, "Credit", -5, {1, 0, 2026});
    makebill(1, "Cent", 0, {1, 0, 2026});
    // A small positive balance, set in raw money units.
    billtable[1].currentbalance = 100;
    makebill(2, "Paid", 0, {1, 0, 2026});
    // Clearing paid bills frees only a balance of exactly 0. The bill in credit and the one owing
    // a little both stay.
    clearpaidbills();
    EXPECT_TRUE(billtable[0].inuse);
    EXPECT_TRUE(billtable[1].inuse);
    EXPECT_FALSE(billtable[2].inuse);
    // Clearing unpaid bills frees a positive balance but keeps the bill in credit.
    clearunpaidbills();
    EXPECT_TRUE(billtable[0].inuse);
    EXPECT_FALSE(billtable[1].inuse);
}

TEST(billdetails, APayAsYouGoBillShowsNotApplicableForTheRest)
{
    makebill(0, "Power", 70, {1, 5, 2026});
    bill &power = billtable[0];
    power.duedate = {30, 5, 2026};
    power.arrears = 0;
    // billdetails returns pairs of element name and text. The lookup answers "missing" for a name
    // the page lacks, so a dropped item fails visibly.
    const billdetailtexts page = billdetails(power, today);
    const auto text = [&page](const char *item) {
        for (const auto &[name, value] : page.items)
            if (std::string_view(name) == item)
                return value;
        return std::string("missing");
    };
    EXPECT_EQ(text("billinfobilltype"), "Pay-As-You-Go");
    EXPECT_EQ(text("billinfocurrentbalance"), "$70.00");
    EXPECT_EQ(text("billinfominpaymenttype"), "User Amount");
    EXPECT_EQ(text("billinfointerestrate"), "N/A");
    EXPECT_EQ(text("billinfoduedate"), "30th Jun 2026");
    EXPECT_EQ(text("billinfocreditlimit"), "N/A");
    // Months count from 0, so 11 is December; the last argument spells the month in full.
    EXPECT_EQ(formatordinaldate(23, 11, 2009, true), "23rd December 2009");
    // 0.9995 lies within the step of 0.001 below 1 and rounds up to it. 0.998 lies 0.002 below and
    // stays.
    EXPECT_DOUBLE_EQ(roundupperiod(0.9995, 0.001), 1.0);
    EXPECT_DOUBLE_EQ(roundupperiod(0.998, 0.001), 0.998);
}

// A span counts calendar years, months and days; a count of one alone
// leads with a blank, so the parts join with one blank or two.
TEST(billdetails, ASpanIsWrittenInYearsMonthsAndDays)
{
    struct spancase {
        const char *name;
        billdate from;
        billdate to;
        const char *text;
    };
    // "400 days": 1 Jan 2026 to 5 Feb 2027 is one year, one month and four days. The month's count
    // of one leads with a blank, hence the two blanks before it.
    const spancase cases[] = {
        {"a year of 365 days", {1, 0, 2025}, {1, 0, 2026}, "1 year "},
        {"400 days", {1, 0, 2026}, {5, 1, 2027}, "1 year  1 month 4 days"},
        {"62 days, two months of 31", {1, 6, 2026}, {1, 8, 2026}, "2 months "},
        {"a day", {1, 0, 2026}, {2, 0, 2026}, " 1 day"},
        {"a year, two months and four days", {1, 0, 2026}, {5, 2, 2027}, "1 year 2 months 4 days"},
        {"years, a month and a day", {1, 0, 2026}, {2, 1, 2029}, "3 years  1 month  1 day"},
        {"two years and a day", {1, 0, 2026}, {2, 0, 2028}, "2 years  1 day"},
        {"days", {1, 0, 2026}, {4, 0, 2026}, "3 days"},
        {"the same day", {1, 0, 2026}, {1, 0, 2026}, ""},
        {"a day in the past", {2, 0, 2026}, {1, 0, 2026}, ""},
    };
    // The last two cases show that a span of zero or less gives an empty text.
    for (const spancase &c : cases)
        EXPECT_EQ(formatduration(c.from, c.to), c.text) << c.name;
}

} // namespace
