// The bills' windows as a user drives them: the new-bill editor's OK and its
// refusals, the quick payment, the delete questions answered after the list
// moved, the sort menu, and the reminder log following the bills.
#include "bills/billwindows.h"

#include "bills/billengine.h"
#include "bills/bills.h"
#include "organiser/reminderlog.h"
#include "organiser/undopoints.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/editbox.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "qtapp.h"
#include "shell/menucommands.h"
#include "shell/timeprocessing.h"
#include "skin/drawtext.h"
#include "skin/elementactions.h"
#include "skin/formids.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/viewids.h"
#include "billsmade.h"
#include "skinload.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

// The slot of the bill of that name; -1 when there is none.
std::int16_t billnamed(std::string_view name)
{
    for (std::int16_t index = 0; index < billcount; ++index)
        if (billtable[index].inuse && billtable[index].name == name)
            return index;
    return -1;
}

class billwindows : public ::testing::Test
{
  protected:
    datetime clock{2026, 7, 10, 9, 30, 0, 0};

    void SetUp() override
    {
        ensureqtapplication();
        setclocksource([this] { return clock; });
        ASSERT_TRUE(loadprogramskin(ORVANE_PROGRAM_DIR));
        if (!formexists(form::mainwindow))
            createform(form::mainwindow, "test", {});
        createeditbox(form::mainwindow, maineditboxhandlers());
        // Today's date, then the editors as the start-up leaves them.
        readcurrentdate();
        resetnewbillform();
        resettransactioneditor();
        clearbills();
        clearreminderlog();
        clearundopoints();
        openmywindow = noid;
    }
    void TearDown() override
    {
        parkeditbox(form::mainwindow);
    }

    static void release(std::string_view name)
    {
        for (int entry = 0; entry < releaseactioncount(); ++entry)
            if (name == releaseactionat(entry).name)
                releaseactionat(entry).action();
    }
    static void press(std::string_view name)
    {
        const std::int16_t element = findskinelement(name);
        ASSERT_GE(element, 0) << name;
        skinelements[element].state = 1;
        for (int entry = 0; entry < pressactioncount(); ++entry)
            if (name == pressactionat(entry).name)
                pressactionat(entry).action(element);
    }
    static std::string messagetext()
    {
        return textitems[findtextitem("generalmessage")].text;
    }

    // The New Bill editor opened, the bill's name and amount typed, regular
    // payments ticked when asked: the caller adds what is its own.
    static void startbill(const char *name, const char *amount, bool regular = false)
    {
        release("newbill");
        ASSERT_EQ(openmywindow, mywindowid::newbill);
        parkeditbox(form::mainwindow);
        editedtextfield = noid;
        settextfieldtext("newbillname", name);
        settextfieldtext("newbillamount", amount);
        if (regular)
            press("newbillregularpayments");
    }
    // "name", pay-as-you-go, amount, due on the 31st of this month, received today.
    static void newbill(const char *name, const char *amount)
    {
        startbill(name, amount);
        newbilldates[2] = 31; // the due day; the month is this one
        release("acceptnewbill");
    }
    // "Card", regular payments (compound at 22 %, monthly, a percentage of
    // the balance due), 500.00, a credit limit of 2,000.00, received today,
    // paid on the 25th of this month.
    static void newcard(const char *percent, const char *fees)
    {
        startbill("Card", "500.00", true);
        settextfieldtext("newbillcreditlimit", "2000");
        settextfieldtext("newbillpaymentpercent", percent);
        settextfieldtext("newbillregularfeesandcharges", fees);
        newbilldates[4] = 25;
        release("acceptnewbill");
    }
    // A loan at 22 % simple over a period of years, monthly, received today,
    // in the open New Bill editor: the caller adds what is its own and
    // presses OK.
    static void startloan(const char *name, const char *amount, const char *years)
    {
        startbill(name, amount, true);
        press("newbillsimpleinterest");
        settextfieldtext("newbillrepaymentperiod", years);
    }
    static void pay(std::uint16_t bill, const char *amount)
    {
        openquickpayment(bill);
        ASSERT_EQ(openmywindow, mywindowid::transactioneditor);
        parkeditbox(form::mainwindow);
        editedtextfield = noid;
        settextfieldtext("transactionpaymentamount", amount);
        release("accepttransaction");
    }
    // A card at 30 % owing 900,000,000,000,000.00 from 1 January 2025, first
    // paid on the 2nd: made in the editor on that day, the rest of its balance
    // a charge of that day, as a file brings one (the editor takes less).
    static void cardatmoneysedge(const char *name = "Edge")
    {
        ASSERT_NO_FATAL_FAILURE(startbill(name, "500.00", true));
        settextfieldtext("newbillinterestrate", "30");
        settextfieldtext("newbillcreditlimit", "2000");
        for (const char *year : {"newbillreceivedyear", "newbillpaymentyear"})
            settextfieldtext(year, "2025");
        newbilldates[4] = 2;
        release("acceptnewbill");
        ASSERT_EQ(openmywindow, noid) << messagetext();
        ASSERT_GE(billnamed(name), 0);
        ASSERT_NO_FATAL_FAILURE(chargeasafile(name, "Up", {1, 0, 2025}, 899999999999500 * moneyscale));
    }
    // A charge with interest stored in the named bill on 1 January 2025, as
    // a file brings one, of any amount (the editor takes less).
    static void chargeasafile(const char *name, const char *details, billdate date, money amount)
    {
        transaction charge;
        charge.date = date;
        charge.transactiontype = interestchargetransaction;
        charge.amount = amount;
        charge.details = details;
        billengineresult result;
        ASSERT_EQ(storebilltransaction(billtable[billnamed(name)], charge, {1, 0, 2025}, result), storeoutcome::stored);
    }
};

TEST_F(billwindows, APayAsYouGoBillIsPaidDeletedAndChargedAgain)
{
    newbill("Power", "120.00");
    ASSERT_TRUE(billtable[0].inuse);
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(billtable[0].name, "Power");
    EXPECT_EQ(billtable[0].currentbalance, 120 * moneyscale);
    EXPECT_EQ(billtable[0].duedate.day, 31);
    EXPECT_EQ(billtable[0].duedate.month, 6);
    EXPECT_EQ(textfieldtext("newbillname"), "New Bill"); // the form is reset

    pay(0, "50");
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(billtable[0].currentbalance, 70 * moneyscale);
    // Below the due entry of the same day, made before it.
    ASSERT_EQ(billtable[0].transactions[0].transactiontype, duetransaction);
    ASSERT_EQ(billtable[0].transactions[1].transactiontype, paymenttransaction);

    askdeletetransaction(0, 1);
    EXPECT_EQ(openmywindow, mywindowid::prompt);
    findpromptanswers(prompt::deletetransaction)->yes();
    EXPECT_EQ(billtable[0].currentbalance, 120 * moneyscale);

    pay(0, "120");
    EXPECT_EQ(billtable[0].currentbalance, 0);
    EXPECT_TRUE(ispaidbill(billtable[0]));

    // A paid bill has nothing to pay: its quick payment does not open.
    openquickpayment(0);
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(editedtextfield, noid);

    // A charge of a later day (one of the payment's own day would stand
    // below it and be replayed before it) brings the bill back, and its
    // quick payment opens again.
    clock = {2026, 7, 11, 9, 30, 0, 0};
    readcurrentdate();
    transaction charge;
    charge.date = {11, 6, 2026};
    charge.transactiontype = flatchargetransaction;
    charge.amount = 80 * moneyscale;
    charge.details = "CHRG:";
    billengineresult stored;
    ASSERT_EQ(storebilltransaction(billtable[0], charge, {11, 6, 2026}, stored), storeoutcome::stored);
    EXPECT_EQ(billtable[0].currentbalance, 80 * moneyscale);
    EXPECT_EQ(billtable[0].amount, 80 * moneyscale);
    EXPECT_TRUE(iscurrentbill(billtable[0]));
    openquickpayment(0);
    ASSERT_EQ(openmywindow, mywindowid::transactioneditor);

    // Paid in full under the open editor, the bill refuses the payment
    // typed there.
    parkeditbox(form::mainwindow);
    editedtextfield = noid;
    charge.transactiontype = paymenttransaction;
    charge.details = "R/N:";
    ASSERT_EQ(storebilltransaction(billtable[0], charge, {11, 6, 2026}, stored), storeoutcome::stored);
    settextfieldtext("transactionpaymentamount", "10");
    release("accepttransaction");
    EXPECT_EQ(messagetext(), nopaymenttext);
    EXPECT_EQ(billtable[0].currentbalance, 0);
}

// The quick payment opens for a bill with something to pay and for any
// regular bill; a pay-as-you-go bill that owes nothing, paid or in credit,
// opens nothing.
TEST_F(billwindows, QuickPaymentOpensOnlyWhereThereIsSomethingToPay)
{
    newbill("Power", "120.00");
    newcard("2.00", "0.00");
    ASSERT_EQ(openmywindow, noid) << messagetext();
    // The table keeps its bills sorted: each is found by its name.
    const std::int16_t power = billnamed("Power"), card = billnamed("Card");
    ASSERT_GE(power, 0);
    ASSERT_GE(card, 0);
    const struct {
        const char *what;
        std::int16_t bill;
        money balance;
        bool opens;
    } cases[] = {
        {"a pay-as-you-go bill owing 120.00", power, 120 * moneyscale, true},
        {"a pay-as-you-go bill owing a cent", power, 100, true},
        {"a paid pay-as-you-go bill", power, 0, false},
        {"a pay-as-you-go bill in credit", power, -5 * moneyscale, false},
        {"a regular bill owing 500.00", card, 500 * moneyscale, true},
        {"a regular bill owing nothing", card, 0, true},
    };
    for (const auto &c : cases) {
        if (openmywindow != noid)
            hidemywindow(openmywindow);
        parkeditbox(form::mainwindow);
        editedtextfield = noid;
        billtable[c.bill].currentbalance = c.balance;
        openquickpayment(std::uint16_t(c.bill));
        EXPECT_EQ(openmywindow == mywindowid::transactioneditor, c.opens) << c.what;
        EXPECT_EQ(editedtextfield != noid, c.opens) << c.what;
    }
}

TEST_F(billwindows, ARefusedEntryLeavesEverythingAsItWas)
{
    newbill("", "120.00");
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(messagetext(), "Please specify a Bill Name for the new bill");
    EXPECT_FALSE(billtable[0].inuse);
    EXPECT_EQ(undoavailable, 0);
    // The message's OK goes back to the form as it was typed.
    EXPECT_EQ(previousmywindow, mywindowid::newbill);
    hidemywindow(openmywindow);
    openmywindow = noid;

    newbill("Power", "120.00");
    ASSERT_TRUE(billtable[0].inuse);
    clearundopoints();
    const transaction before = billtable[0].transactions[0];
    // A payment dated tomorrow is refused; nothing is stored.
    openquickpayment(0);
    transactiondates[0] = 11;
    release("accepttransaction");
    EXPECT_EQ(messagetext(), "Transaction date must be equal to or earlier than today");
    EXPECT_EQ(undoavailable, 0);
    EXPECT_TRUE(sametransaction(billtable[0].transactions[0], before));
    EXPECT_TRUE(billtable[0].transactions[1].details.empty());
    EXPECT_EQ(billtable[0].currentbalance, 120 * moneyscale);

    // A kind that does not apply is refused and unticked again.
    hidemywindow(openmywindow);
    openquickpayment(0);
    press("transactioninterestchange");
    EXPECT_EQ(messagetext(), "Not applicable to Pay-As-You-Go bills");
    EXPECT_EQ(skinelements[findskinelement("transactioninterestchange")].state, 0);
}

TEST_F(billwindows, AQuestionAnsweredAfterTheListMovedActsOnTheChosenEntry)
{
    newbill("Power", "120.00");
    pay(0, "50");
    askdeletetransaction(0, 1); // below the due entry of the same day
    const prompt::id question = promptid;
    // Under the question the day turns and a newer entry moves the chosen one down.
    transaction charge;
    charge.transactiontype = flatchargetransaction;
    charge.amount = 30 * moneyscale;
    charge.date = {11, 6, 2026};
    charge.details = "CHRG:";
    billengineresult result;
    ASSERT_EQ(storebilltransaction(billtable[0], charge, {11, 6, 2026}, result), storeoutcome::stored);
    ASSERT_EQ(billtable[0].currentbalance, 100 * moneyscale);
    ASSERT_EQ(billtable[0].transactions[0].transactiontype, flatchargetransaction);
    ASSERT_EQ(billtable[0].transactions[2].transactiontype, paymenttransaction);
    findpromptanswers(question)->yes();
    // The payment went; the charge stayed.
    EXPECT_EQ(billtable[0].currentbalance, 150 * moneyscale);
    EXPECT_EQ(billtable[0].transactions[0].transactiontype, flatchargetransaction);
}

TEST_F(billwindows, TheLogFollowsTheBillsWhenTheyAreSortedAndDeleted)
{
    profileoptions.billsort = 7;
    newbill("Water", "30.00");
    newbill("Gas", "50.00");
    ASSERT_EQ(billtable[0].name, "Gas");
    ASSERT_EQ(billtable[1].name, "Water");
    addreminderlogentry(billreminderkind, 1, 4, 31, 6, 0, "Water due", 0, 1);
    addreminderlogentry(billreminderkind, 0, 4, 31, 6, 0, "Gas due", 0, 1);

    processmenuitem(mywindowid::billsort, view::bills, "Balance >");
    EXPECT_EQ(profileoptions.billsort, 6);
    ASSERT_EQ(billtable[0].name, "Gas");
    processmenuitem(mywindowid::billsort, view::bills, "Balance <");
    ASSERT_EQ(billtable[0].name, "Water");
    EXPECT_EQ(reminderlog[0].item, 0); // Water's entry follows it
    EXPECT_EQ(reminderlog[1].item, 1);

    askdeletebill(0);
    findpromptanswers(prompt::deletebill)->yes();
    ASSERT_EQ(billtable[0].name, "Gas");
    EXPECT_FALSE(billtable[1].inuse);
    // Water's reminder went with it; Gas's names Gas's new slot.
    EXPECT_EQ(reminderlog[0].text, "Gas due");
    EXPECT_EQ(reminderlog[0].item, 0);
    EXPECT_TRUE(reminderlog[1].text.empty());
    EXPECT_EQ(undoname, "delete bill");
}

TEST_F(billwindows, TheDetailsShowNotApplicableWhereARowDoesNotApply)
{
    newbill("Power", "120.00");
    selectedrecord = 0;
    release("billinfo");
    EXPECT_EQ(openmywindow, mywindowid::billinfogeneral);
    EXPECT_EQ(textitems[findtextitem("billinfocurrentbalance")].text, "$120.00");
    EXPECT_EQ(textitems[findtextitem("billinfointerestrate")].text, "N/A");
    EXPECT_EQ(textitems[findtextitem("billinfoduedate")].text, "31st Jul 2026");
    release("billinfogeneralrepayments");
    EXPECT_EQ(openmywindow, mywindowid::billinforepayments);
    EXPECT_EQ(textitems[findtextitem("billinfominpaymenttype")].text, "User Amount");
    release("billinforepaymentsok");
    EXPECT_EQ(openmywindow, noid);
}

TEST_F(billwindows, ASimpleRateBillsFixedRepaymentFollowsItsAmountAndPeriod)
{
    release("newbill");
    ASSERT_EQ(openmywindow, mywindowid::newbill);
    press("newbillregularpayments");
    press("newbillsimpleinterest");
    const auto type = [](const char *field, const char *text) {
        const std::int16_t index = findtextfield(field);
        ASSERT_GE(index, 0) << field;
        placeeditboxoverfield(std::uint16_t(index), 6, 0);
        seteditboxtext(form::mainwindow, text);
        globaleditboxKeyDown(keyenter);
    };
    // Monthly is ticked with the regular bill: 12 repayments a year.
    type("newbillrepaymentperiod", "2");
    EXPECT_EQ(textfieldtext("newbillpaymentfixedamount"), "0.00") << "no amount yet";
    type("newbillamount", "1200");
    EXPECT_EQ(textfieldtext("newbillpaymentfixedamount"), "50.00");
    type("newbillrepaymentperiod", "1");
    EXPECT_EQ(textfieldtext("newbillpaymentfixedamount"), "100.00");
    // Weekly counts 52 repayments a year.
    press("newbillweeklypayments");
    EXPECT_EQ(textfieldtext("newbillpaymentfixedamount"), "23.08");
    // A compound bill's fixed amount is the user's own: the amount leaves it be.
    press("newbillcompoundinterest");
    settextfieldtext("newbillpaymentfixedamount", "7.00");
    type("newbillamount", "600");
    EXPECT_EQ(textfieldtext("newbillpaymentfixedamount"), "7.00");
}


TEST_F(billwindows, ACardIsReplayedOnceEachNewDayWithItsMissedPaymentAndStatement)
{
    // Power, pay-as-you-go, 480.00; Card, 500.00 at 22 % compound, monthly,
    // 5 % of the balance due on the 25th, a fee of 5.00; both received on
    // Friday 10 July. The list shows the larger balance first.
    profileoptions.billsort = 6;
    newbill("Power", "480.00");
    newcard("5", "5");
    ASSERT_EQ(openmywindow, noid) << messagetext();
    ASSERT_EQ(billtable[0].name, "Card");
    ASSERT_EQ(billtable[0].paymentdue, 25 * moneyscale);
    selectedrecord = 0;
    const auto newday = [this](int month, int day) {
        clock = {2026, month, day, 0, 0, 0, 0};
        readcurrentdate();
        return runnewdaybillreplays();
    };

    // On the 25th the payment is due, not yet missed; once the day is over
    // without a payment: one row, one entry in the log.
    newday(7, 25);
    EXPECT_EQ(countrows(billtable[0], "Missed Payment"), 0);
    EXPECT_EQ(countlogged("Missed Payment: Card"), 0);
    EXPECT_EQ(billtable[0].arrears, 0);
    EXPECT_EQ(newday(7, 26), 1);
    EXPECT_EQ(countrows(billtable[0], "Missed Payment"), 1);
    EXPECT_EQ(countlogged("Missed Payment: Card ($25.00)"), 1);
    EXPECT_EQ(billtable[0].nummissedrepayments, 1);
    EXPECT_EQ(billtable[0].paymentdate.day, 25);
    EXPECT_EQ(billtable[0].paymentdate.month, 7) << "the next payment date is a month on";
    // The same day again (a restart), and the day after: nothing more.
    for (reminderpopup &entry : reminderlog)
        if (entry.inuse)
            entry.state = reminderdone;
    newday(7, 26);
    newday(7, 27);
    EXPECT_EQ(countrows(billtable[0], "Missed Payment"), 1);
    EXPECT_EQ(countlogged("Missed Payment: Card"), 1);

    // A payment of 50.00 before the period's end; days later, a statement of
    // the period with its interest, the payment and the fee, made once.
    pay(0, "50.00");
    ASSERT_EQ(openmywindow, noid) << messagetext();
    // What is owed falls below Power's balance with the payment: the list's
    // order follows at once, and so does the chosen bill.
    ASSERT_EQ(billtable[0].name, "Power");
    ASSERT_EQ(billtable[1].name, "Card");
    EXPECT_EQ(selectedrecord, 1);
    EXPECT_EQ(newday(8, 14), 1);
    EXPECT_EQ(countrows(billtable[1], "#Statement for Period "), 1);
    EXPECT_EQ(countrows(billtable[1], "#Interest from 25th Jul to 10th Aug:# $"), 1);
    EXPECT_EQ(countrows(billtable[1], "#User Payments:# $50.00"), 1);
    EXPECT_EQ(countrows(billtable[1], "#Fees & Charges:# $5.00"), 1);
    newday(8, 14);
    EXPECT_EQ(countrows(billtable[1], "#Statement for Period "), 1);
    // Still below Power (the balance is the statement's with the interest of
    // the days since).
    EXPECT_EQ(billtable[0].name, "Power");
    EXPECT_EQ(selectedrecord, 1);
    const bill &card = billtable[1];
    EXPECT_LT(card.currentbalance, 480 * moneyscale);
    EXPECT_GT(card.currentbalance, 455 * moneyscale);
    // The payment due follows the percentage of the statement's balance.
    EXPECT_NEAR(double(card.paymentdue), double(card.snapBbalance) / 20, 1);
    // Weeks away: the 25th of August is met by the payment made since the
    // last payment date, the 25th of September is not; each statement and
    // missed payment is caught up once.
    // The notice of the 25th of August, queued before the replay, goes with it.
    addreminderlogentry(billreminderkind, 1, 1, 25, 7, 0, "Card $23.00", 0, 1);
    EXPECT_EQ(newday(9, 28), 1);
    EXPECT_EQ(findreminderlogentry(billreminderkind, 7, 25, 1), nopopupentry);
    EXPECT_EQ(countrows(card, "#Statement for Period "), 2);
    EXPECT_EQ(countrows(card, "Missed Payment"), 2);
    EXPECT_EQ(countlogged("Missed Payment: Card"), 2);
    newday(9, 28);
    EXPECT_EQ(countrows(card, "#Statement for Period "), 2);
    EXPECT_EQ(countlogged("Missed Payment: Card"), 2);
}

TEST_F(billwindows, ACardsEntriesLandWhereTheyCount)
{
    // Card, 500.00 compound at 22 %, received today (10 July), paid on the 25th.
    newcard("2.00", "0.00");
    ASSERT_EQ(openmywindow, noid) << messagetext();
    clock = {2026, 7, 12, 9, 0, 0, 0};
    readcurrentdate();
    // The entries of one day stand in the order made, the newest lowest.
    const auto newest = [](const bill &record) -> const transaction & {
        int slot = 0;
        while (slot + 1 < transactioncount && !record.transactions[slot + 1].details.empty())
            ++slot;
        return record.transactions[slot];
    };
    const auto enter = [](const char *kind, const char *field, const char *text) {
        openquickpayment(0);
        ASSERT_EQ(openmywindow, mywindowid::transactioneditor);
        parkeditbox(form::mainwindow);
        editedtextfield = noid;
        press(kind);
        settextfieldtext(field, text);
        release("accepttransaction");
        ASSERT_EQ(openmywindow, noid) << messagetext();
    };
    const bill &card = billtable[0];
    // A charge subject to interest reaches the balance at once; a credit too.
    enter("transactioncharge", "transactionchargeamount", "100");
    EXPECT_EQ(newest(card).transactiontype, interestchargetransaction);
    EXPECT_EQ(card.currentbalance, 600 * moneyscale);
    enter("transactioncredit", "transactioncreditamount", "30");
    EXPECT_EQ(card.currentbalance, 570 * moneyscale);
    // A flat fee is owed at once, but bears no interest before the statement.
    enter("transactionchargewithoutinterest", "transactionchargeamount", "20");
    EXPECT_EQ(newest(card).transactiontype, flatchargetransaction);
    EXPECT_EQ(card.currentbalance, 590 * moneyscale);
    EXPECT_EQ(card.transactions[0].runningbalance, 590 * moneyscale);
    // A new rate is the bill's from its day on.
    enter("transactioninterestchange", "transactioninterestrate", "18");
    EXPECT_EQ(newest(card).transactiontype, interestratetransaction);
    EXPECT_EQ(card.interestrate, 18 * moneyscale);
    // The statement of the period (10 July to 10 August) has the flat fee in
    // its charges and balance, and the interest at 18 % from the payment date.
    clock = {2026, 8, 12, 9, 0, 0, 0};
    readcurrentdate();
    runnewdaybillreplays();
    bool charges = false;
    for (const transaction &entry : card.transactions)
        charges = charges || entry.details == "#User Charges:# $120.00";
    EXPECT_TRUE(charges);
    EXPECT_GT(card.snapBbalance, 590 * moneyscale);
}

// A weekly loan entered on 1 September, first paid on the 4th: started at
// 09:04 on the 4th, its payment is due that day, not missed; once the day is
// over without it, it is missed, once.
TEST_F(billwindows, APaymentDateIsMissedOnlyOnceItsDayIsOver)
{
    clock = {2026, 9, 1, 9, 0, 0, 0};
    readcurrentdate();
    startloan("Laptop", "600.00", "0.25");
    press("newbillweeklypayments");
    settextfieldtext("newbillpaymentfixedamount", "50.00");
    newbilldates[4] = 4;
    release("acceptnewbill");
    ASSERT_EQ(openmywindow, noid) << messagetext();
    const bill &laptop = billtable[0];
    clock = {2026, 9, 4, 9, 4, 0, 0};
    readcurrentdate();
    EXPECT_EQ(runnewdaybillreplays(), 1);
    EXPECT_EQ(countrows(laptop, "Payment Failure"), 0);
    EXPECT_EQ(countlogged("Missed Payment: Laptop"), 0);
    EXPECT_EQ(laptop.arrears, 0);
    EXPECT_EQ(laptop.paymentdate.day, 4);
    EXPECT_EQ(laptop.paymentdate.month, 8);

    clock = {2026, 9, 5, 0, 0, 0, 0};
    readcurrentdate();
    EXPECT_EQ(runnewdaybillreplays(), 1);
    EXPECT_EQ(countrows(laptop, "Payment Failure"), 1);
    EXPECT_EQ(countlogged("Missed Payment: Laptop ($50.00)"), 1);
    EXPECT_EQ(laptop.arrears, 50 * moneyscale);
    EXPECT_EQ(laptop.paymentdate.day, 11);
}

TEST_F(billwindows, ALoansInterestFreeEndIsToldOnce)
{
    // Loan, 1,200.00 at 22 % simple over a year, monthly, interest-free until
    // 20 July; received today, 10 July, first paid on the 25th.
    startloan("Loan", "1200.00", "1");
    press("newbillpaymentfixedamount");
    press("newbillinterestfreeperiod");
    newbilldates[4] = 25;
    newbilldates[6] = 20;
    newbilldates[7] = 6;
    release("acceptnewbill");
    ASSERT_EQ(openmywindow, noid) << messagetext();
    ASSERT_EQ(billtable[0].ifp, 1);
    const auto ended = [] {
        int count = 0;
        for (const reminderpopup &entry : reminderlog)
            count += entry.inuse && entry.kind == interestfreeendedkind && entry.text == "Loan";
        return count;
    };
    for (int day : {21, 22, 22, 23}) {
        clock = {2026, 7, day, 0, 0, 0, 0};
        readcurrentdate();
        runnewdaybillreplays();
        EXPECT_EQ(ended(), 1) << day;
    }
    EXPECT_EQ(billtable[0].ifpendlogged, 1);
    EXPECT_GT(billtable[0].currentbalance, 1200 * moneyscale) << "the interest of the year left is added";
}

namespace
{

std::string errorlogof(const std::filesystem::path &folder)
{
    return readwholefile((folder / "ErrorLog.txt").string()).value_or("");
}

int countlines(const std::string &text, std::string_view part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace

// The cards' replays pass what money holds on 1 February: each bill stays as
// the day before left it, and the user is told once, in the message box and
// the error log; the next days say nothing more. Once a card's replay fits
// again, a later one that does not is told again.
TEST_F(billwindows, ANewDayPastWhatMoneyHoldsIsToldOnceAndTheBillKept)
{
    const std::filesystem::path folder = maketestfolder("billoverflow");
    datafolder = folder.string();
    const auto newday = [this](int month, int day) {
        clock = {2025, month, day, 0, 0, 0, 0};
        readcurrentdate();
        runnewdaybillreplays();
    };
    const auto logged = [&folder](const char *name) {
        return countlines(errorlogof(folder), "Bill \"" + std::string(name) + "\" not brought up to today");
    };
    const auto told = [](const char *title, const char *text) {
        EXPECT_EQ(openmywindow, mywindowid::generalmessage);
        EXPECT_EQ(mywindows[mywindowid::generalmessage].title, title);
        EXPECT_EQ(messagetext(), text);
        hidemywindow(openmywindow);
        openmywindow = noid;
    };
    clock = {2025, 1, 1, 9, 0, 0, 0};
    readcurrentdate();
    ASSERT_NO_FATAL_FAILURE(cardatmoneysedge("Edge"));
    ASSERT_NO_FATAL_FAILURE(cardatmoneysedge("Rim"));
    newday(1, 31);
    EXPECT_EQ(openmywindow, noid) << messagetext();
    const std::int16_t edge = billnamed("Edge");
    ASSERT_GE(edge, 0);
    EXPECT_GT(billtable[edge].currentbalance, 900000000000000 * moneyscale) << "interest since the 2nd";
    const bill lastgood = billtable[edge];

    for (int day : {1, 2, 3}) {
        SCOPED_TRACE(day);
        newday(2, day);
        if (day == 1)
            told("2 bills stay as they were", "A new day would take their balances beyond what can be kept");
        EXPECT_EQ(openmywindow, noid) << messagetext();
        EXPECT_EQ(logged("Edge"), 1);
        EXPECT_EQ(logged("Rim"), 1);
        const bill &card = billtable[billnamed("Edge")];
        EXPECT_EQ(card.currentbalance, lastgood.currentbalance);
        EXPECT_EQ(card.snapBbalance, lastgood.snapBbalance);
        EXPECT_EQ(card.paymentdate.day, lastgood.paymentdate.day);
        EXPECT_EQ(card.paymentdate.month, lastgood.paymentdate.month);
        EXPECT_EQ(countfreetransactionslots(card), countfreetransactionslots(lastgood));
        for (int slot = 0; slot < transactioncount; ++slot)
            ASSERT_TRUE(sametransaction(card.transactions[slot], lastgood.transactions[slot])) << slot;
    }

    // Edge's charge taken away, it fits again; brought back as a file would
    // bring it, the next day's replay is told again, of Edge alone.
    bill &card = billtable[billnamed("Edge")];
    int up = -1;
    for (int slot = 0; slot < transactioncount; ++slot)
        if (card.transactions[slot].details == "Up")
            up = slot;
    ASSERT_GE(up, 0);
    const transaction kept = card.transactions[up];
    billengineresult result;
    ASSERT_TRUE(deletebilltransaction(card, up, {3, 1, 2025}, result));
    newday(2, 4);
    EXPECT_EQ(openmywindow, noid) << messagetext();
    bill &again = billtable[billnamed("Edge")];
    again.transactions[firstfreetransactionslot(again)] = kept;
    newday(2, 5);
    told("\"Edge\" stays as it was", "A new day would take its balance beyond what can be kept");
    EXPECT_EQ(logged("Edge"), 2);
    EXPECT_EQ(logged("Rim"), 1);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// A card told that its new day would pass what money holds is brought up to
// today by an entry that fits: on 15 April its rate from 20 January lowered
// to 4 % in the editor (told on 1 February), or on 31 January a charge of
// 30,000,000,000,000.00 deleted that a file brought for 20 January (told
// that day). The next day's replay passes what money holds again, and that
// is told again, once, as after a new day's replay that fits.
TEST_F(billwindows, AnEntryThatFitsAfterAToldOverflowLetsTheNextOneBeTold)
{
    const std::filesystem::path folder = maketestfolder("billoverflowentry");
    datafolder = folder.string();
    struct day {
        int month, day;
    };
    const auto newday = [this](day at) {
        clock = {2025, at.month, at.day, 0, 0, 0, 0};
        readcurrentdate();
        runnewdaybillreplays();
    };
    const auto told = [] {
        const bool shown = openmywindow == mywindowid::generalmessage &&
                           mywindows[mywindowid::generalmessage].title == "\"Edge\" stays as it was";
        hidemywindow(openmywindow);
        openmywindow = noid;
        return shown;
    };
    const struct {
        const char *what;
        bool charged; // the card holds the charge of 20 January
        day firsttold, change, toldagain, after;
        void (*make)();
    } cases[] = {
        {"a rate change stored",
         false,
         {2, 1},
         {4, 15},
         {4, 16},
         {4, 17},
         [] {
             openquickpayment(std::uint16_t(billnamed("Edge")));
             ASSERT_EQ(openmywindow, mywindowid::transactioneditor);
             parkeditbox(form::mainwindow);
             editedtextfield = noid;
             press("transactioninterestchange");
             settextfieldtext("transactioninterestrate", "4");
             settextfieldtext("transactionyear", "2025");
             transactiondates[0] = 20;
             transactiondates[1] = 0;
             release("accepttransaction");
         }},
        {"a charge deleted",
         true,
         {1, 20},
         {1, 31},
         {2, 1},
         {2, 2},
         [] {
             const std::int16_t edge = billnamed("Edge");
             int extra = -1;
             for (int slot = 0; slot < transactioncount; ++slot)
                 if (billtable[edge].transactions[slot].details == "Extra")
                     extra = slot;
             ASSERT_GE(extra, 0);
             askdeletetransaction(std::uint16_t(edge), std::uint16_t(extra));
             findpromptanswers(prompt::deletetransaction)->yes();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        clearbills();
        clock = {2025, 1, 1, 9, 0, 0, 0};
        readcurrentdate();
        ASSERT_NO_FATAL_FAILURE(cardatmoneysedge("Edge"));
        if (c.charged) {
            ASSERT_NO_FATAL_FAILURE(chargeasafile("Edge", "Extra", {20, 0, 2025}, 30000000000000 * moneyscale));
        }
        newday(c.firsttold);
        EXPECT_TRUE(told());
        newday(c.change);
        EXPECT_EQ(openmywindow, noid) << "told once: " << messagetext();
        c.make();
        ASSERT_EQ(openmywindow, noid) << "the change fits: " << messagetext();
        newday(c.toldagain);
        EXPECT_TRUE(told()) << "the overflow after the change is told";
        newday(c.after);
        EXPECT_EQ(openmywindow, noid) << "and once: " << messagetext();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// An entry or a delete that the replay refuses, and a new bill that would
// pass what money holds, change nothing and take no undo point: Undo still
// takes back the change before them.
TEST_F(billwindows, ARefusedEntryPastWhatMoneyHoldsTakesNoUndoPoint)
{
    clock = {2025, 1, 1, 9, 0, 0, 0};
    readcurrentdate();
    ASSERT_NO_FATAL_FAILURE(cardatmoneysedge());
    // On 1 February the card stays as 31 January left it; a payment stored
    // that day stands among its entries.
    clock = {2025, 1, 31, 9, 0, 0, 0};
    readcurrentdate();
    pay(std::uint16_t(billnamed("Edge")), "100");
    ASSERT_EQ(openmywindow, noid) << messagetext();
    clock = {2025, 2, 1, 9, 0, 0, 0};
    readcurrentdate();
    runnewdaybillreplays();
    hidemywindow(openmywindow);
    openmywindow = noid;
    // The change Undo is to take back: a new bill, due on the 28th.
    startbill("Power", "120.00");
    for (const char *year : {"newbillreceivedyear", "newbilldueyear"})
        settextfieldtext(year, "2025");
    newbilldates[2] = 28;
    release("acceptnewbill");
    ASSERT_EQ(openmywindow, noid) << messagetext();
    ASSERT_EQ(undoname, "add new bill");

    const struct {
        const char *what;
        void (*refused)();
        mywindowid::id boxafter; // the box the message's OK goes back to
    } cases[] = {
        {"a payment", [] { pay(std::uint16_t(billnamed("Edge")), "100"); }, mywindowid::transactioneditor},
        {"a delete",
         [] {
             const std::int16_t edge = billnamed("Edge");
             int paid = -1;
             for (int slot = 0; slot < transactioncount; ++slot)
                 if (billtable[edge].transactions[slot].transactiontype == paymenttransaction)
                     paid = slot;
             ASSERT_GE(paid, 0);
             askdeletetransaction(std::uint16_t(edge), std::uint16_t(paid));
             findpromptanswers(prompt::deletetransaction)->yes();
         },
         noid},
        {"a new bill of 99,999.00 at 100 % since 1990",
         [] {
             startbill("Old", "99999", true);
             settextfieldtext("newbillinterestrate", "100");
             settextfieldtext("newbillcreditlimit", "99999");
             for (const char *year : {"newbillreceivedyear", "newbillpaymentyear"})
                 settextfieldtext(year, "1990");
             newbilldates[4] = 2;
             release("acceptnewbill");
         },
         mywindowid::newbill},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const bill before = billtable[billnamed("Edge")];
        c.refused();
        EXPECT_EQ(openmywindow, mywindowid::generalmessage);
        EXPECT_EQ(messagetext(), moneyoverflowtext);
        EXPECT_EQ(undoname, "add new bill");
        EXPECT_EQ(billnamed("Old"), -1);
        const bill &after = billtable[billnamed("Edge")];
        EXPECT_EQ(after.currentbalance, before.currentbalance);
        for (int slot = 0; slot < transactioncount; ++slot)
            ASSERT_TRUE(sametransaction(after.transactions[slot], before.transactions[slot])) << slot;
        // The message's OK goes back to the box as it was; its Cancel leaves it.
        release("generalmessagewindowok");
        EXPECT_EQ(openmywindow, c.boxafter);
        release(openmywindow == mywindowid::newbill ? "cancelnewbill" : "canceltransaction");
        ASSERT_EQ(openmywindow, noid);
    }
    ASSERT_EQ(undotables(), undochange::swapped);
    EXPECT_EQ(billnamed("Power"), -1) << "Undo took back the new bill";
    EXPECT_GE(billnamed("Edge"), 0);
}

} // namespace

namespace
{

// The right end of each text item of the mywindow, as drawn in the skin's
// font, against the frame of its area drawn round it: the frame keeps the
// same distance from both sides of the box as from the left one.
void expecttextsinsideframe(mywindowid::id id, std::string_view areaname)
{
    const mywindow &box = mywindows[id];
    const textarea &area = textareas[findtextarea(areaname)];
    ASSERT_EQ(area.mywindowid, id);
    const int frameleft = area.x - 5;
    const int frameright = box.x + box.width - (frameleft - box.x) - 1;
    canvas picture(1, 1);
    picture.font.name = skinsettings[skinline::fontname].text;
    for (const textitem &item : textitems) {
        if (item.name.empty() || item.mywindowid != id || item.text.empty() || item.centre)
            continue;
        picture.font.height = item.fontheight;
        picture.font.style = item.fontstyle;
        // A pixel clear of the frame's line.
        EXPECT_LT(box.x + item.x + measuredtextwidth(picture, item.text), frameright) << item.name << ": " << item.text;
    }
}

} // namespace

// The remaining period of a loan as the Repayments page shows it, and the
// longest it can show, of a loan of a hundred years (the most its editor
// takes) with two digits each for its years, months and days, end inside the
// frame round the page's rows.
TEST_F(billwindows, TheRepaymentDetailsFitTheirFrame)
{
    const struct {
        const char *years;
        datetime today;
        const char *remaining;
    } loans[] = {
        {"2", {2026, 7, 12, 9, 30, 0, 0}, "1 year 11 months 27 days"},
        {"100", {2027, 7, 17, 9, 30, 0, 0}, "98 years 10 months 30 days"},
    };
    for (const auto &loan : loans) {
        SCOPED_TRACE(loan.years);
        clock = {2026, 7, 10, 9, 30, 0, 0};
        readcurrentdate();
        clearbills();
        startloan("Car", "1200.00", loan.years);
        press("newbillpaymentfixedamount");
        newbilldates[4] = 25;
        release("acceptnewbill");
        ASSERT_EQ(openmywindow, noid) << messagetext();
        clock = loan.today;
        readcurrentdate();
        selectedrecord = 0;
        release("billinfo");
        release("billinfogeneralrepayments");
        ASSERT_EQ(openmywindow, mywindowid::billinforepayments);
        EXPECT_EQ(textitems[findtextitem("billinforemainingperiod")].text, loan.remaining);
        expecttextsinsideframe(mywindowid::billinforepayments, "billinforepayments");
        hidemywindow(openmywindow);
        openmywindow = noid;
    }
    // Of the same width with any two digits (the skin's figures are all of
    // one width): the widest the field shows.
    textitems[findtextitem("billinforemainingperiod")].text = "99 years 11 months 30 days";
    expecttextsinsideframe(mywindowid::billinforepayments, "billinforepayments");
}
