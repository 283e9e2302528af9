// What comes by itself while the user is in the middle of something on the
// main window (a new day, a pop-up's Show or Paid, the greeting's Show)
// leaves the edit where it was: the view, the open box, the pick under way
// and the chosen bill stay, and the edit goes on to its end as before.
#include "clickon.h"
#include "realskin.h"

#include "bills/bills.h"
#include "organiser/listrowpresses.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderpopupcommands.h"
#include "organiser/repeatwindow.h"
#include "shell/datepicking.h"
#include "shell/newdaywindows.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "shell/reminderpopups.h"
#include "skin/mywindowids.h"
#include "skin/textfields.h"
#include "skinload.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

// Where the user stands: the view, the box, the picks and the chosen record.
struct standing {
    view::id current, back;
    mywindowid::id box;
    std::uint16_t datepick, rangepick;
    std::uint8_t copystart;
    std::uint16_t record;

    bool operator==(const standing &) const = default;
};

standing standingnow()
{
    return {currentview,     returnview,         openmywindow,  datepickpurpose,
            searchrangepick, copytimepick.start, selectedrecord};
}

} // namespace

class editunderway : public realskin
{
  public:
    void SetUp() override
    {
        realskin::SetUp();
        disarmalldeferredactions();
        profileoptions.autosaveprofile = 0;
        // A loan chosen in the bills, and a bill whose notice pops up.
        bill &loan = billtable[0];
        loan.inuse = 1;
        loan.name = "Car Loan";
        loan.billtype = regularpaymentsbill;
        loan.currentbalance = 6000 * moneyscale;
        bill &phone = billtable[1];
        phone.inuse = 1;
        phone.name = "Phone";
        phone.billtype = payasyougobill;
        phone.currentbalance = 80 * moneyscale;
        phone.duedate = phone.paymentdate = {16, 5, 2026};
        selectedrecord = 0;
    }

    static void openview(view::id view, mywindowid::id box)
    {
        hidemainviewelements(currentview);
        currentview = view;
        returnview = view;
        showmainview(view);
        if (box != noid) {
            openmywindow = box;
            showmywindow(box);
        }
        refreshmainwindow();
    }

    // The phone's notice as the pop-up shows it.
    static reminderpopup phonenotice()
    {
        reminderpopup entry;
        entry.inuse = 1;
        entry.kind = billreminderkind;
        entry.item = 1;
        entry.day = 16;
        entry.month = 5;
        entry.text = "Phone ($80.00)";
        return entry;
    }

    struct editcase {
        const char *what;
        std::function<void()> start;
    };
    static std::vector<editcase> editsunderway()
    {
        return {
            {"a new bill's payment date being picked",
             [] {
                 openview(view::bills, noid);
                 clickon("newbill");
                 clickon("newbillselectpaymentdate");
             }},
            {"a payment being entered for the loan",
             [] { openview(view::transactions, mywindowid::transactioneditor); }},
            {"a new bill being entered", [] { openview(view::bills, mywindowid::newbill); }},
            {"a copy's start time being picked",
             [] {
                 openview(view::daily, mywindowid::copy);
                 startcopytimepick(false);
             }},
            {"the search's first day being picked",
             [] {
                 openview(view::search, noid);
                 clickon("searchscoperangefrom");
             }},
        };
    }

    // The edit given up, as its Cancel or Esc would.
    void giveup()
    {
        if (datepicklocked())
            canceldatepick();
        resetdatepickstate();
        copytimepick = copytimepickstate{};
        if (openmywindow != noid)
            hidemywindow(openmywindow);
    }

    // The first minute of the next day, processed, after a last one on the 15th.
    void newday()
    {
        lastprocessedtime = {2359, 15, 5, 2026};
        lastcheckstamp = {2026, 5, 15, 2359};
        newdaygreetingpending = 0;
        clock = {2026, 6, 16, 0, 1, 0, 0};
        readcurrenttime();
        readcurrentdate();
        processtimeupdate();
        EXPECT_EQ(newdaygreetingpending, 1) << "a new day";
    }
};

TEST_F(editunderway, whatcomesbyitselfleavestheeditwhereitwas)
{
    const std::vector<editcase> edits = editsunderway();
    struct arrivalcase {
        const char *what;
        std::function<void(editunderway &)> arrive;
    };
    const arrivalcase arrivals[] = {
        {"a new day", [](editunderway &test) { test.newday(); }},
        {"a pop-up's Show", [](editunderway &) { reminderpopuphost.showentry(phonenotice()); }},
        {"a pop-up's Paid", [](editunderway &) { reminderpopuphost.paybill(1); }},
        {"the greeting's Show", [](editunderway &) { acknowledgenewday(true); }},
    };
    for (const editcase &edit : edits)
        for (const arrivalcase &arrival : arrivals) {
            SCOPED_TRACE(std::string(edit.what) + ", then " + arrival.what);
            selectedrecord = 0;
            edit.start();
            const standing before = standingnow();
            ASSERT_TRUE(editinprogress());
            arrival.arrive(*this);
            EXPECT_EQ(standingnow(), before);
            // Given up before the next case.
            giveup();
            resetreminderpopupsstate();
            clock = {2026, 6, 15, 9, 30, 0, 0};
            readcurrentdate();
        }
}

// The pick a pop-up found under way still ends in its editor with its day.
TEST_F(editunderway, apickunderwayendsinitseditor)
{
    openview(view::bills, noid);
    settextfieldtext("newbillamount", "500.00");
    clickon("newbill");
    clickon("newbillselectpaymentdate");
    newday();
    reminderpopuphost.showentry(phonenotice());
    ASSERT_EQ(currentview, view::monthlycalendar);
    refreshmainwindow();
    clickon("calendardayselector3");
    EXPECT_FALSE(datepicklocked());
    EXPECT_EQ(currentview, view::bills);
    EXPECT_EQ(openmywindow, mywindowid::newbill);
    EXPECT_EQ(textitems[findtextitem("newbillpaymentdate")].text, "4th Jun");
    EXPECT_EQ(textfieldtext("newbillamount"), "500.00");
}

// With nothing under way a pop-up's Show and Paid lead to their bill as before.
TEST_F(editunderway, withnoeditshowandpaidleadtotheirbill)
{
    openview(view::daily, noid);
    ASSERT_FALSE(editinprogress());
    reminderpopuphost.showentry(phonenotice());
    EXPECT_EQ(currentview, view::transactions);
    EXPECT_EQ(selectedrecord, 1);
    EXPECT_EQ(openmywindow, noid);

    openview(view::daily, noid);
    selectedrecord = 0;
    reminderpopuphost.paybill(1);
    EXPECT_EQ(currentview, view::transactions);
    EXPECT_EQ(selectedrecord, 1);
    EXPECT_EQ(openmywindow, mywindowid::transactioneditor);
}

// Show and Paid are the user's own presses: an editor or a pick under way
// keeps what was typed, and the press runs once it has closed.
TEST_F(editunderway, showandpaidrunoncetheeditcloses)
{
    struct presscase {
        const char *what;
        std::function<void()> press;
        mywindowid::id box;
    };
    const presscase presses[] = {
        {"Show", [] { reminderpopuphost.showentry(phonenotice()); }, noid},
        {"Paid", [] { reminderpopuphost.paybill(1); }, mywindowid::transactioneditor},
    };
    billtable[1].currentbalance = 805000;
    // The notice the pop-up shows, found in the log again when the press runs.
    reminderlog[0] = phonenotice();
    for (const editcase &edit : editsunderway())
        for (const presscase &press : presses) {
            SCOPED_TRACE(std::string(edit.what) + ", then " + press.what);
            selectedrecord = 0;
            edit.start();
            const standing before = standingnow();
            press.press();
            runwaitingpopuppress();
            EXPECT_EQ(standingnow(), before);
            giveup();
            runwaitingpopuppress();
            EXPECT_EQ(currentview, view::transactions);
            EXPECT_EQ(selectedrecord, 1);
            EXPECT_EQ(openmywindow, press.box);
            if (press.box == mywindowid::transactioneditor) {
                EXPECT_EQ(textfieldtext("transactionpaymentamount"), "80.5");
            }
            // Run once: the next input finds nothing waiting.
            giveup();
            openview(view::daily, noid);
            runwaitingpopuppress();
            EXPECT_EQ(currentview, view::daily);
        }
}

// An open menu is no edit: it closes, and the press runs at once.
TEST_F(editunderway, showandpaidcloseanopenmenu)
{
    const mywindowid::id menus[] = {mywindowid::fileoptions, mywindowid::editoptions};
    for (const mywindowid::id menu : menus) {
        SCOPED_TRACE(int(menu));
        openview(view::daily, menu);
        reminderpopuphost.showentry(phonenotice());
        EXPECT_EQ(currentview, view::transactions);
        EXPECT_EQ(openmywindow, noid);
        EXPECT_FALSE(mywindows[menu].visible);

        openview(view::daily, menu);
        reminderpopuphost.paybill(1);
        EXPECT_EQ(currentview, view::transactions);
        EXPECT_EQ(openmywindow, mywindowid::transactioneditor);
        EXPECT_EQ(textfieldtext("transactionpaymentamount"), "80");
        hidemywindow(openmywindow);
    }
}
