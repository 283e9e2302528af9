// Dates picked on the month calendar for the editors on the default skin:
// each pick started, finished by a day button or "today", locked against
// other presses, left by Esc.
#include "clickon.h"
#include "realskin.h"

#include "bills/billdatepicks.h"
#include "bills/billwindows.h"
#include "bills/repaymentguidewindow.h"
#include "organiser/listrowpresses.h"
#include "organiser/monthselector.h"
#include "organiser/reminderslots.h"
#include "organiser/searchrangepick.h"
#include "shell/datepicking.h"
#include "shell/keyboard.h"
#include "shell/listrefill.h"
#include "shell/pressdispatch.h"
#include "shell/programstate.h"
#include "shell/releasedispatch.h"
#include "skin/deferredactionids.h"
#include "skin/listboxes.h"
#include "skin/mywindowids.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

#include "skin/viewids.h"
#include "skinload.h"

#include <string>

namespace
{

// Gives the shown text of the named text item, or an empty string when findtextitem returns a
// negative index, so a label missing from the skin fails the comparison instead of indexing
// outside textitems.
std::string textitemtext(const char *name)
{
    const std::int16_t item = findtextitem(name);
    return item >= 0 ? textitems[item].text : std::string();
}

// Reads the element's state without checking the index findskinelement returns, so the name must
// exist on the default skin.
std::uint16_t state(const char *name)
{
    return skinelements[findskinelement(name)].state;
}

} // namespace

// Runs the pick tests on the default skin loaded by realskin; helpers leave a view or window
// showing as the user would before the calendar takes over.
class datepicking : public realskin
{
  protected:
    void SetUp() override
    {
        realskin::SetUp();
        // Runs after the base set-up, so whatever that set-up armed is disarmed as well.
        disarmalldeferredactions();
    }

    // The editor open in the view it belongs to, as a user leaves it for the calendar.
    static void openeditor(view::id view, mywindowid::id editor)
    {
        // The old view's elements are hidden before currentview changes, since
        // hidemainviewelements is given the view being left.
        hidemainviewelements(currentview);
        currentview = view;
        showmainview(view);
        if (editor != noid) {
            openmywindow = editor;
            showmywindow(editor);
        }
        refreshmainwindow();
    }
};

TEST_F(datepicking, eachpurposeisstartedandfinishedbyadaybutton)
{
    struct pickcase {
        std::uint16_t purpose;
        view::id view;
        mywindowid::id editor;
        const std::uint16_t *words;
        const char *label;
        const char *expected;
    };
    // Each case's words point at two date words, day then zero-based month; bills and search
    // labels use the short month name and transactions the full one.
    const pickcase cases[] = {
        {datepick::newbillreceived, view::bills, mywindowid::newbill, &newbilldates[0], "newbillreceiveddate",
         "10th Mar"},
        {datepick::newbilldue, view::bills, mywindowid::newbill, &newbilldates[2], "newbillduedate", "10th Mar"},
        {datepick::newbillpayment, view::bills, mywindowid::newbill, &newbilldates[4], "newbillpaymentdate",
         "10th Mar"},
        {datepick::newbillinterestfree, view::bills, mywindowid::newbill, &newbilldates[6], "newbillinterestfreedate",
         "10th Mar"},
        {datepick::transaction, view::transactions, mywindowid::transactioneditor, &transactiondates[0],
         "transactiondate", "10th March"},
        {datepick::transactionnewpayment, view::transactions, mywindowid::transactioneditor, &transactiondates[2],
         "transactionpaymentchangedate", "10th March"},
        {datepick::searchfrom, view::search, noid, &searchscope[0], "searchscopefromdate", "10th Mar"},
        {datepick::searchto, view::search, noid, &searchscope[2], "searchscopetodate", "10th Mar"},
    };
    // The day shown before the pick, checked after each case to see that the pick restores it.
    const std::int16_t today = selectedday;
    for (const pickcase &c : cases) {
        openeditor(c.view, c.editor);
        startdatepick(c.purpose, c.editor);
        EXPECT_EQ(currentview, view::monthlycalendar) << c.purpose;
        EXPECT_EQ(returnview, c.view) << c.purpose;
        EXPECT_EQ(openmywindow, noid) << c.purpose;
        // Search ranges are started without an editor, lock nothing and keep their purpose in
        // searchrangepick instead of datepickpurpose.
        const bool search = c.editor == noid;
        EXPECT_EQ(datepicklocked(), !search) << c.purpose;
        EXPECT_EQ(search ? searchrangepick : datepickpurpose, c.purpose);

        // Month 2 with day 10 is 10 March, so every case expects the words 10 and 2.
        selectedmonth = 2; // March, chosen with the month buttons
        completedatepick(10, false);
        EXPECT_EQ(datepickpurpose, datepick::none) << c.purpose;
        EXPECT_EQ(searchrangepick, datepick::none) << c.purpose;
        EXPECT_EQ(currentview, c.view) << c.purpose;
        EXPECT_EQ(openmywindow, c.editor) << c.purpose;
        EXPECT_EQ(c.words[0], 10) << c.purpose;
        EXPECT_EQ(c.words[1], 2) << c.purpose;
        EXPECT_EQ(textitemtext(c.label), c.expected) << c.purpose;
        EXPECT_EQ(selectedday, today) << "the day shown before the pick comes back";
        // Closing the editor lets the next case open it again from nothing.
        if (openmywindow != noid)
            hidemywindow(openmywindow);
    }
    // Picking a search range date leaves the range option chosen, not the current month.
    EXPECT_EQ(state("searchscoperange"), 1);
    EXPECT_EQ(state("searchscopethismonth"), 0);
}

// Each feature's opener, pressed in its editor or view, starts the pick of
// its own date: the features register them, the shell runs them.
TEST_F(datepicking, eachregisteredopenerstartsthepickofitsdate)
{
    struct openercase {
        const char *opener;
        view::id view;
        mywindowid::id editor;
        std::uint16_t purpose;
    };
    const openercase cases[] = {
        {"newbillselectreceiveddate", view::bills, mywindowid::newbill, datepick::newbillreceived},
        {"newbillselectduedate", view::bills, mywindowid::newbill, datepick::newbilldue},
        {"transactiondate", view::transactions, mywindowid::transactioneditor, datepick::transaction},
        {"repaymentguideamountstartdate", view::bills, mywindowid::repaymentguide, datepick::guideamountstart},
        {"searchscoperangefrom", view::search, noid, datepick::searchfrom},
        {"searchscoperangeto", view::search, noid, datepick::searchto},
    };
    // clickon goes through the real press and release dispatch, so this checks the openers as
    // registered rather than calling startdatepick directly.
    for (const openercase &c : cases) {
        openeditor(c.view, c.editor);
        clickon(c.opener);
        EXPECT_EQ(currentview, view::monthlycalendar) << c.opener;
        EXPECT_EQ(openmywindow, noid) << c.opener;
        EXPECT_EQ(c.editor == noid ? searchrangepick : datepickpurpose, c.purpose) << c.opener;
        // Cancelling and resetting between cases keeps one case's lock or purpose from reaching
        // the next.
        canceldatepick();
        resetdatepickstate();
        if (openmywindow != noid)
            hidemywindow(openmywindow);
    }
    // A transaction's new payment date waits for its change to be ticked.
    openeditor(view::transactions, mywindowid::transactioneditor);
    // Without the change ticked, the press neither locks presses nor closes the editor.
    clickon("transactionnewpaymentdate");
    EXPECT_FALSE(datepicklocked());
    EXPECT_EQ(openmywindow, mywindowid::transactioneditor);
}

TEST_F(datepicking, aguidestartsnoearlierthantomorrow)
{
    struct guidecase {
        std::uint16_t purpose;
        const char *yearfield;
        const char *label;
        int day, month;
        const char *year;
        std::uint16_t expected[3];
        const char *expectedlabel;
        bool today = false; // completed by "today"
    };
    // Dates are day, zero-based month, year, and "today" is 15 June 2026: picking 15 Jun 2026 or
    // the earlier 3 Feb 2026 gives 16 Jun 2026, while 20 Sep 2027 is kept as picked.
    const guidecase cases[] = {
        {datepick::guideamountstart,
         "repaymentguideamountstartyear",
         "repaymentguideamountstartdate",
         15,
         5,
         "2026",
         {16, 5, 2026},
         "16th Jun"},
        {datepick::guideperiodstart,
         "repaymentguideperiodstartyear",
         "repaymentguideperiodstartdate",
         3,
         1,
         "2026",
         {16, 5, 2026},
         "16th Jun"},
        {datepick::guideamountstart,
         "repaymentguideamountstartyear",
         "repaymentguideamountstartdate",
         20,
         8,
         "2027",
         {20, 8, 2027},
         "20th Sep"},
        // "today" is this year's today, whatever year is typed: tomorrow.
        {datepick::guideperiodstart,
         "repaymentguideperiodstartyear",
         "repaymentguideperiodstartdate",
         15,
         5,
         "2028",
         {16, 5, 2026},
         "16th Jun",
         true},
    };
    for (const guidecase &c : cases) {
        openeditor(view::bills, mywindowid::repaymentguide);
        // The typed year is the year the picked day and month belong to; the check below expects
        // the field rewritten to the year finally chosen.
        textfields[findtextfield(c.yearfield)].text = c.year;
        startdatepick(c.purpose, openmywindow);
        selectedmonth = std::uint16_t(c.month);
        completedatepick(std::int16_t(c.day), c.today);
        // Row 0 of guidestartdates holds the amount start and row 1 the period start.
        const std::uint16_t *date = guidestartdates[c.purpose == datepick::guideamountstart ? 0 : 1];
        EXPECT_EQ(date[0], c.expected[0]);
        EXPECT_EQ(date[1], c.expected[1]);
        EXPECT_EQ(date[2], c.expected[2]);
        EXPECT_EQ(textitemtext(c.label), c.expectedlabel);
        EXPECT_EQ(textfields[findtextfield(c.yearfield)].text, std::to_string(c.expected[2]));
        EXPECT_EQ(openmywindow, mywindowid::repaymentguide);
        hidemywindow(openmywindow);
    }
}

TEST_F(datepicking, aguidestartpickedonthelastdayofaleapyearisnewyearsday)
{
    // 18:00 on 31 December 2028 becomes today once readcurrentdate runs, so the pick opens on
    // December (month 11).
    clock = {2028, 12, 31, 18, 0, 0, 0};
    readcurrentdate();
    openeditor(view::bills, mywindowid::repaymentguide);
    textfields[findtextfield("repaymentguideamountstartyear")].text = "2028";
    startdatepick(datepick::guideamountstart, openmywindow);
    EXPECT_EQ(selectedmonth, 11);
    // Picking today moves to tomorrow, which rolls day, month and year: 31/11/2028 becomes
    // 1/0/2029, and the year field follows.
    completedatepick(31, false);
    EXPECT_EQ(guidestartdates[0][0], 1);
    EXPECT_EQ(guidestartdates[0][1], 0);
    EXPECT_EQ(guidestartdates[0][2], 2029);
    EXPECT_EQ(textitemtext("repaymentguideamountstartdate"), "1st Jan");
    EXPECT_EQ(textfields[findtextfield("repaymentguideamountstartyear")].text, "2029");
}

TEST_F(datepicking, otherpressesarelockeduntiltodayfinishesthepick)
{
    openeditor(view::transactions, mywindowid::transactioneditor);
    startdatepick(datepick::transaction, mywindowid::transactioneditor);
    refreshmainwindow();
    // Each of these presses leaves the calendar showing, no window open and the pick still locked.
    for (const char *name : {"dailyview", "generalview", "calculator", "file"}) {
        clickon(name);
        EXPECT_EQ(currentview, view::monthlycalendar) << name;
        EXPECT_EQ(openmywindow, noid) << name;
        EXPECT_TRUE(datepicklocked()) << name;
    }
    // The month buttons still turn the calendar.
    clickon("monthselector3");
    EXPECT_EQ(selectedmonth, 3);
    // "today" gives 15 June even though the calendar was turned to month 3, since it takes today's
    // date, not the month shown.
    clickon("today");
    EXPECT_FALSE(datepicklocked());
    EXPECT_EQ(currentview, view::transactions);
    EXPECT_EQ(openmywindow, mywindowid::transactioneditor);
    EXPECT_EQ(transactiondates[0], 15);
    EXPECT_EQ(transactiondates[1], 5);
    EXPECT_EQ(textitemtext("transactiondate"), "15th June");
}

// No check box shows on the calendar of an editor's pick; one that did
// would still tick and untick, and do nothing more.
TEST_F(datepicking, acheckboxstilltickswhileadateispicked)
{
    openeditor(view::search, noid);
    // Setting the purpose directly makes the pick locked without leaving the search view, so the
    // check box stays pressable.
    datepickpurpose = datepick::transaction;
    ASSERT_EQ(state("searchfiltertime"), 0);
    clickon("searchfiltertime");
    EXPECT_EQ(state("searchfiltertime"), 1);
    clickon("searchfiltertime");
    EXPECT_EQ(state("searchfiltertime"), 0);
    EXPECT_EQ(currentview, view::search);
    EXPECT_TRUE(datepicklocked());
}

TEST_F(datepicking, escapeleavesthepickbacktotheeditorwithoutadate)
{
    openeditor(view::bills, mywindowid::newbill);
    // The due date is set to 7 February beforehand, so unchanged words show Esc wrote no date.
    newbilldates[2] = 7;
    newbilldates[3] = 1;
    startdatepick(datepick::newbilldue, mywindowid::newbill);
    FormKeyDown(keyescape);
    EXPECT_FALSE(datepicklocked());
    EXPECT_EQ(currentview, view::bills);
    EXPECT_EQ(openmywindow, mywindowid::newbill);
    EXPECT_EQ(newbilldates[2], 7);
    EXPECT_EQ(newbilldates[3], 1);
}

TEST_F(datepicking, thesearchsrangetodateispickedbytodayleavingthefromdate)
{
    openeditor(view::search, noid);
    searchscope[0] = 2;
    searchscope[1] = 0;
    startdatepick(datepick::searchto, noid);
    // The from date (2, 0) is set beforehand and must stay; only words 2 and 3 get today's 15 and
    // 5.
    EXPECT_FALSE(datepicklocked()) << "the search range locks nothing";
    completedatepick(std::int16_t(currentdate.todayday), true);
    EXPECT_EQ(searchscope[0], 2);
    EXPECT_EQ(searchscope[1], 0);
    EXPECT_EQ(searchscope[2], 15);
    EXPECT_EQ(searchscope[3], 5);
    EXPECT_EQ(textitemtext("searchscopetodate"), "15th Jun");
    EXPECT_EQ(currentview, view::search);
}

TEST_F(datepicking, adaychosenfromthetodosshowsinthegeneralreminders)
{
    // The calendar is reached from the to-dos with no pick purpose set, the way a day is chosen to
    // view rather than for an editor.
    openeditor(view::todos, noid);
    hidemainviewelements(currentview);
    returnview = view::todos;
    currentview = view::monthlycalendar;
    showmainview(currentview);
    selectedmonth = 6;
    // Day 4 of month 6 (July) then shows the general view with that day's record selected.
    completedatepick(4, false);
    EXPECT_EQ(currentview, view::general);
    EXPECT_EQ(selectedday, finddayrecord(4, 6));
}

// A pick left under way (a test that ends mid-pick, a profile reloaded from
// the calendar) must not lock the next run's presses or hand it a date.
TEST_F(datepicking, theprogramresetleavesnopickunderway)
{
    // Every piece of pick state is set at once: an editor pick, a search pick, a saved day and a
    // guide year.
    openeditor(view::bills, mywindowid::newbill);
    startdatepick(datepick::newbilldue, mywindowid::newbill);
    searchrangepick = datepick::searchfrom;
    datepicksavedday = 42;
    guidestartdates[1][2] = 2031;
    ASSERT_TRUE(datepicklocked());

    resetprogramstate();

    EXPECT_FALSE(datepicklocked());
    EXPECT_EQ(datepickpurpose, datepick::none);
    EXPECT_EQ(searchrangepick, datepick::none);
    EXPECT_EQ(datepicksavedday, 0);
    // Both guide start dates must be cleared in all their words, not just the year set above.
    for (const auto &date : guidestartdates)
        for (std::uint16_t word : date)
            EXPECT_EQ(word, 0);
}
