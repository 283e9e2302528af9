// Archiving a bill's old transactions and the repayment guide as a user
// drives them: the limit rule and F1 each write a new file and log it; a
// disk that takes nothing keeps every entry and says so; the guide opens
// from the option menu and the details, keeps its modes and frequencies
// apart, and answers.
#include "bills/billengine.h"
#include "bills/billwindows.h"
#include "bills/repaymentguide.h"
#include "bills/repaymentguidewindow.h"
#include "bills/transactionarchive.h"
#include "organiser/reminderlog.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"
#include "platform/editbox.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "qtapp.h"
#include "shell/keyboard.h"
#include "shell/menucommands.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "skin/elementactions.h"
#include "skin/formids.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/viewids.h"
#include "skinload.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace
{

// Drives bill archiving and the repayment guide the way the window does, through release actions,
// F1, the option menu and the details box. It checks the open box, text items, tick states, the
// reminder log and the .trn files left in a test folder. SetUp pins the clock to 10 July 2026
// 09:30, loads the program skin and resets the bill editors, bills, reminder log and undo points.
// It also points the profile folder at a fresh folder, which TearDown removes. powerbill builds a
// pay-as-you-go bill with a chosen number of backdated payments, and pay enters one quick payment.
class archiveguide : public ::testing::Test
{
  protected:
    // The clock source reads this member on every call, so a test moves the day by assigning it
    // and then calling readcurrentdate.
    datetime clock{2026, 7, 10, 9, 30, 0, 0};
    fs::path folder;

    void SetUp() override
    {
        ensureqtapplication();
        setclocksource([this] { return clock; });
        ASSERT_TRUE(loadprogramskin(ORVANE_PROGRAM_DIR));
        // The main form outlives a single test, so it is made only the first time; the edit box is
        // attached again on each SetUp.
        if (!formexists(form::mainwindow))
            createform(form::mainwindow, "test", {});
        createeditbox(form::mainwindow, maineditboxhandlers());
        readcurrentdate();
        resetnewbillform();
        resettransactioneditor();
        clearbills();
        clearreminderlog();
        clearundopoints();
        openmywindow = noid;
        folder = maketestfolder("archiveguide");
        // Archive files go under the profile folder, so pointing it at the test folder keeps them
        // apart and lets archives() count them; the tutorial test swaps only the profile file
        // name.
        profilefolder = folder.string();
        activeprofilefile = "myprofile.pro";
    }
    void TearDown() override
    {
        // The failing-writes switch is global: it is cleared here as well, so a test that stops
        // between setting and clearing it cannot leave later tests unable to write.
        setfilewritesfail(false);
        parkeditbox(form::mainwindow);
        fs::remove_all(folder);
    }

    static void release(std::string_view name)
    {
        // Actions read which element was released from this global, so it is set before any of
        // them runs; every entry registered under the name runs, not only the first.
        pressedelementname = std::string(name);
        for (int entry = 0; entry < releaseactioncount(); ++entry)
            if (name == releaseactionat(entry).name)
                releaseactionat(entry).action();
    }
    static bool ticked(const char *name)
    {
        return skinelements[findskinelement(name)].state != 0;
    }
    static std::string text(const char *name)
    {
        return textitems[findtextitem(name)].text;
    }
    static int archivedlogentries()
    {
        // Counts in-use log entries of the archived kind; the tests expect one for each archive
        // file written.
        int count = 0;
        for (std::size_t index = 0; index < reminderlogcount; ++index)
            count += reminderlog[index].inuse && reminderlog[index].kind == transactionsarchivedkind ? 1 : 0;
        return count;
    }
    std::vector<std::string> archives() const
    {
        return listfiles(folder.string(), ".trn").value_or(std::vector<std::string>{});
    }

    // "Power", pay-as-you-go, 500.00, with a payment of 0.25 on each of the
    // given number of days before today.
    static bill &powerbill(int payments)
    {
        release("newbill");
        parkeditbox(form::mainwindow);
        editedtextfield = noid;
        settextfieldtext("newbillname", "Power");
        settextfieldtext("newbillamount", "500.00");
        // newbilldates holds the day and then the zero-based month, so 1 and 0 are 1 January;
        // index 2 is the due day.
        newbilldates[0] = 1; // received on 1 January
        newbilldates[1] = 0;
        newbilldates[2] = 31;
        release("acceptnewbill");
        bill &power = billtable[0];
        for (int index = 0; index < payments; ++index) {
            // movebilltransactions readies slot 0 for the next payment; the entries are put back
            // in order only once, by the sort after the loop.
            movebilltransactions(power, 0, opentransactionslot);
            transaction &entry = power.transactions[0];
            entry.transactiontype = paymenttransaction;
            entry.amount = 2500;
            // Days run 1 to 28 and months 0 to 5, January to June. For example, the last payment
            // of powerbill(388) is index 387: 387 % 28 = 23 gives day 24, and 387 / 28 = 13, 13 %
            // 6 = 1, gives February.
            entry.date = {std::int16_t(1 + index % 28), std::int16_t(index / 28 % 6), 2026};
            entry.details = "Paid " + std::to_string(index);
        }
        sortbilltransactions(power);
        // The engine replays the bill up to 10 July 2026 (month 6 is July), so the balance and due
        // rows reflect the payments before any test step.
        runbillengine(power, {10, 6, 2026});
        return power;
    }
    static void pay(const char *amount)
    {
        openquickpayment(0);
        ASSERT_EQ(openmywindow, mywindowid::transactioneditor);
        parkeditbox(form::mainwindow);
        editedtextfield = noid;
        settextfieldtext("transactionpaymentamount", amount);
        release("accepttransaction");
    }
};

TEST_F(archiveguide, theLimitRuleAndF1EachArchiveIntoANewFile)
{
    bill &power = powerbill(388);
    // The 388 payments and one further entry fill 389 slots, one short of the count that the next
    // payment reaches.
    EXPECT_EQ(transactioncount - countfreetransactionslots(power), 389);
    EXPECT_TRUE(archives().empty());
    pay("1"); // the 390th entry: archived at once
    EXPECT_EQ(archivedlogentries(), 1);
    ASSERT_EQ(archives().size(), 1u);
    EXPECT_LT(transactioncount - countfreetransactionslots(power), 10);
    EXPECT_EQ(undoavailable, 0); // no undo brings archived entries back
    const money balance = power.currentbalance;

    // F1 only on a bill selected in the bills views.
    clock.day = 11;
    readcurrentdate();
    pay("2");
    // F1 needs both a bills view and a selected bill: the daily view with a selection, and then
    // the bills view with none, each leave the files and the log unchanged.
    currentview = view::daily;
    selectedrecord = 0;
    FormKeyDown(keyf1);
    EXPECT_EQ(openmywindow, noid);
    currentview = view::bills;
    selectedrecord = noid;
    FormKeyDown(keyf1);
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(archivedlogentries(), 1);
    EXPECT_EQ(archives().size(), 1u);
    // On the selected bill F1 archives at once, asking nothing.
    selectedrecord = 0;
    FormKeyDown(keyf1);
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(archivedlogentries(), 2);
    EXPECT_EQ(archives().size(), 2u);
    // Only today's payment stays, in slot 0 with slot 1 empty, and the balance drops only by that
    // payment's 2.00: archiving moves entries out without changing what is owed.
    EXPECT_EQ(power.transactions[0].date.day, 11);
    EXPECT_TRUE(power.transactions[1].details.empty());
    EXPECT_EQ(power.currentbalance, balance - 2 * moneyscale);

    // Nothing older than today's entry is left: the user is told, nothing logged.
    FormKeyDown(keyf1);
    EXPECT_EQ(text("generalmessage"), nothingtoarchivetext);
    EXPECT_EQ(archivedlogentries(), 2);
    EXPECT_EQ(archives().size(), 2u);
}

TEST_F(archiveguide, aDiskThatTakesNothingKeepsEveryEntryAndSaysSo)
{
    // 200 payments stay under the limit, so only F1 archives here; writes fail only around that
    // key press.
    bill &power = powerbill(200);
    const int used = transactioncount - countfreetransactionslots(power);
    currentview = view::transactions;
    selectedrecord = 0;
    setfilewritesfail(true);
    FormKeyDown(keyf1);
    setfilewritesfail(false);
    EXPECT_EQ(text("generalmessage"), archivefailedtext);
    EXPECT_EQ(transactioncount - countfreetransactionslots(power), used);
    EXPECT_EQ(archivedlogentries(), 0);
    EXPECT_TRUE(archives().empty());
}

// The tutorial is never written: its entries would come back beside their file.
TEST_F(archiveguide, theTutorialArchivesNothing)
{
    bill &power = powerbill(200);
    const int used = transactioncount - countfreetransactionslots(power);
    // Only the profile file name changes; the bill, view and selection stay set for archiving.
    activeprofilefile = "tutorial.pro";
    currentview = view::bills;
    selectedrecord = 0;
    FormKeyDown(keyf1);
    EXPECT_EQ(text("generalmessage"), tutorialarchivetext);
    EXPECT_EQ(transactioncount - countfreetransactionslots(power), used);
    EXPECT_EQ(archivedlogentries(), 0);
    EXPECT_TRUE(archives().empty());
}

TEST_F(archiveguide, theGuideAnswersForAPayAsYouGoBill)
{
    powerbill(0);
    // A pay-as-you-go balance of 100.00, for the amount mode to answer how long payments take to
    // clear it.
    billtable[0].currentbalance = 100 * moneyscale;
    selectedrecord = 0;
    optionmenucontext = menucontext::bill;
    processmenuitem(mywindowid::optionsmenu, menucontext::bill, "Repayment Guide");
    ASSERT_EQ(openmywindow, mywindowid::repaymentguide);
    EXPECT_TRUE(ticked("repaymentguideamountselect"));
    EXPECT_FALSE(ticked("repaymentguideperiodselect"));
    EXPECT_TRUE(ticked("repaymentguideamountmonthlypayments"));
    // The start date defaults to the day after today, 11 July, and the year field to the current
    // year.
    EXPECT_EQ(text("repaymentguideamountstartdate"), "11th Jul");
    EXPECT_EQ(textfieldtext("repaymentguideamountstartyear"), "2026");

    settextfieldtext("repaymentguideamount", "30");
    release("repaymentguideamountgo");
    // At 30.00 a month from 11 July the balance takes four payments, 30 + 30 + 30 + 10, the last
    // on 11 October; both totals are 100.00.
    EXPECT_EQ(text("repaymentguideamountperiod"), "3 months  1 day");
    EXPECT_EQ(text("repaymentguideamounttotalrepayments"), "$100.00 ($100.00)");
    EXPECT_EQ(text("repaymentguideamountrepaymentdate"), "11th Oct 2026");

    // A zero payment never clears the balance, so every result reads N/A.
    settextfieldtext("repaymentguideamount", "0");
    release("repaymentguideamountgo");
    for (const char *result :
         {"repaymentguideamountperiod", "repaymentguideamounttotalrepayments", "repaymentguideamountrepaymentdate",
          "repaymentguideamounttotalinterest", "repaymentguideamountfeesandcharges"})
        EXPECT_EQ(text(result), "N/A");

    // The period mode: its Go! works only while it is chosen.
    billtable[0].currentbalance = 1200 * moneyscale;
    settextfieldtext("repaymentguideperiod", "1");
    // This Go! is pressed while the amount mode is still chosen, so its result stays at 0.00.
    release("repaymentguideperiodgo");
    EXPECT_EQ(text("repaymentguideperiodrepayments"), "0.00");
    // Choosing the period mode unticks the amount mode and moves the monthly tick over to the
    // period side.
    release("repaymentguideperiodselect");
    EXPECT_FALSE(ticked("repaymentguideamountselect"));
    EXPECT_FALSE(ticked("repaymentguideamountmonthlypayments"));
    EXPECT_TRUE(ticked("repaymentguideperiodmonthlypayments"));
    release("repaymentguideperiodgo");
    // 1,200.00 over one year, paid monthly, is 12 payments of 100.00.
    EXPECT_EQ(text("repaymentguideperiodrepayments"), "$100");
    EXPECT_EQ(text("repaymentguideperiodtotalrepayments"), "$1,200.00 ($1,200.00)");

    // Fifty-three weekly payments fall within the year: 23.00 a week.
    skinelements[findskinelement("repaymentguideperiodweeklypayments")].state = 1;
    release("repaymentguideperiodweeklypayments");
    EXPECT_FALSE(ticked("repaymentguideperiodmonthlypayments"));
    release("repaymentguideperiodgo");
    // 1,200.00 over 53 weeks is about 22.64, shown as $23.
    EXPECT_EQ(text("repaymentguideperiodrepayments"), "$23");

    // A start year that leaves the start today or before moves it to tomorrow.
    settextfieldtext("repaymentguideamountstartyear", "2025");
    // 2025 would put the start before today, so it is moved to 11 July 2026; a later year such as
    // 2028 is kept.
    setrepaymentguidestartdates();
    EXPECT_EQ(text("repaymentguideamountstartdate"), "11th Jul");
    EXPECT_EQ(textfieldtext("repaymentguideamountstartyear"), "2026");
    settextfieldtext("repaymentguideamountstartyear", "2028");
    setrepaymentguidestartdates();
    EXPECT_EQ(textfieldtext("repaymentguideamountstartyear"), "2028");

    release("repaymentguideok");
    EXPECT_EQ(openmywindow, noid);
}

// A card read from a file at the edge of what money holds, 900,000,000,000,000.00
// at 10 %: every amount that clears it within a year repays more than money
// holds. The guide says why it has no answer, and its OK goes back to it.
TEST_F(archiveguide, theGuideSaysWhenItsSumsGoBeyondWhatMoneyHolds)
{
    powerbill(0);
    bill &card = billtable[0];
    card.billtype = regularpaymentsbill;
    card.simpleinterest = 0;
    card.paymentfrequency = 31;
    // Months count from 0: the card was received on 10 June, and its next payment is on 25 July
    // 2026.
    card.receiveddate = card.snapBdate = {10, 5, 2026};
    card.snapBpaymentdate = {25, 6, 2026};
    card.snapBbalance = card.currentbalance = 9000000000000000000;
    card.snapBinterestrate = card.interestrate = 10 * moneyscale;
    card.snapBpayinginterest = 1;
    selectedrecord = 0;
    optionmenucontext = menucontext::bill;
    processmenuitem(mywindowid::optionsmenu, menucontext::bill, "Repayment Guide");
    ASSERT_EQ(openmywindow, mywindowid::repaymentguide);
    release("repaymentguideperiodselect");
    settextfieldtext("repaymentguideperiod", "1");
    release("repaymentguideperiodgo");
    // The overflow opens the message box over the guide, and every result is left at N/A rather
    // than showing partial sums.
    ASSERT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(text("generalmessage"), guideoverflowtext);
    for (const char *result :
         {"repaymentguideperiodrepayments", "repaymentguideperiodtotalrepayments", "repaymentguideperiodrepaymentdate",
          "repaymentguideperiodtotalinterest", "repaymentguideperiodfeesandcharges"})
        EXPECT_EQ(text(result), "N/A") << result;
    release("generalmessagewindowok");
    EXPECT_EQ(openmywindow, mywindowid::repaymentguide);
}

TEST_F(archiveguide, theGuideOpensFromTheDetailsAndGoesBackThere)
{
    powerbill(0);
    // A payment frequency of 7 makes the guide open with weekly payments ticked, in the amount
    // mode only.
    billtable[0].paymentfrequency = 7;
    selectedrecord = 0;
    release("billinfo");
    ASSERT_EQ(openmywindow, mywindowid::billinfogeneral);
    release("billinfogeneralrepaymentguide");
    ASSERT_EQ(openmywindow, mywindowid::repaymentguide);
    EXPECT_TRUE(ticked("repaymentguideamountweeklypayments"));
    for (const char *other : {"repaymentguideamountmonthlypayments", "repaymentguideperiodweeklypayments",
                              "repaymentguideperiodmonthlypayments"})
        EXPECT_FALSE(ticked(other)) << other;
    release("repaymentguideok");
    // OK returns to the details box it came from, which is shown again, instead of closing as it
    // does when the guide is opened from the option menu.
    EXPECT_EQ(openmywindow, mywindowid::billinfogeneral);
    EXPECT_TRUE(mywindows[mywindowid::billinfogeneral].visible);
}

} // namespace
