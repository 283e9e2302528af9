// The bills' windows as a user drives them: the new-bill editor's OK and its
// refusals, the quick payment, the delete questions answered after the list
// moved, the sort menu, and the reminder log following the bills.
#include "bills/billwindows.h"

#include "bills/billengine.h"
#include "bills/bills.h"
#include "organiser/reminderlog.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"
#include "platform/editbox.h"
#include "platform/forms.h"
#include "profiles/profileprefs.h"
#include "qtapp.h"
#include "shell/menucommands.h"
#include "shell/timeprocessing.h"
#include "skin/elementactions.h"
#include "skin/formids.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/viewids.h"
#include "skinload.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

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

    // "name", pay-as-you-go, amount, due on the 31st of this month, received today.
    static void newbill(const char *name, const char *amount)
    {
        release("newbill");
        ASSERT_EQ(openmywindow, mywindowid::newbill);
        parkeditbox(form::mainwindow);
        editedtextfield = noid;
        settextfieldtext("newbillname", name);
        settextfieldtext("newbillamount", amount);
        newbilldates[2] = 31; // the due day; the month is this one
        release("acceptnewbill");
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
    ASSERT_EQ(billtable[0].transactions[0].transactiontype, paymenttransaction);

    askdeletetransaction(0, 0);
    EXPECT_EQ(openmywindow, mywindowid::prompt);
    findpromptanswers(prompt::deletetransaction)->yes();
    EXPECT_EQ(billtable[0].currentbalance, 120 * moneyscale);

    pay(0, "120");
    EXPECT_EQ(billtable[0].currentbalance, 0);
    EXPECT_TRUE(ispaidbill(billtable[0]));

    // Nothing left to pay is refused; a flat charge brings the bill back.
    openquickpayment(0);
    ASSERT_EQ(openmywindow, mywindowid::transactioneditor);
    parkeditbox(form::mainwindow);
    editedtextfield = noid;
    settextfieldtext("transactionpaymentamount", "10");
    release("accepttransaction");
    EXPECT_EQ(messagetext(), nopaymenttext);
    EXPECT_EQ(billtable[0].currentbalance, 0);
    hidemywindow(openmywindow);
    openquickpayment(0);
    press("transactioncharge");
    EXPECT_EQ(skinelements[findskinelement("transactionchargewithoutinterest")].state, 1);
    settextfieldtext("transactionchargeamount", "80");
    release("accepttransaction");
    EXPECT_EQ(billtable[0].currentbalance, 80 * moneyscale);
    EXPECT_EQ(billtable[0].amount, 80 * moneyscale);
    EXPECT_TRUE(iscurrentbill(billtable[0]));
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
    askdeletetransaction(0, 0);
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
    ASSERT_EQ(billtable[0].transactions[1].transactiontype, paymenttransaction);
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

} // namespace
