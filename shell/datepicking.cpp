#include "shell/datepicking.h"

#include "bills/billdatepicks.h"
#include "organiser/daytable.h"
#include "organiser/searchrangepick.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "skin/dates.h"
#include "skin/elementactions.h"
#include "skin/hittest.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

datepickstate datepickunderway;
std::uint16_t &datepickpurpose = datepickunderway.datepickpurpose;
std::uint16_t &searchrangepick = datepickunderway.searchrangepick;
std::int16_t &datepicksavedday = datepickunderway.datepicksavedday;

void resetdatepickstate()
{
    datepickunderway = datepickstate{};
}

namespace
{

// The bills' dates by pick purpose; the search range's two are the organiser's.
struct billtarget {
    std::uint16_t purpose;
    billpickdate date;
};

constexpr billtarget billtargets[] = {
    {datepick::newbillreceived, billpickdate::newbillreceived},
    {datepick::newbilldue, billpickdate::newbilldue},
    {datepick::newbillpayment, billpickdate::newbillpayment},
    {datepick::newbillinterestfree, billpickdate::newbillinterestfree},
    {datepick::transaction, billpickdate::transaction},
    {datepick::transactionnewpayment, billpickdate::transactionnewpayment},
    {datepick::guideamountstart, billpickdate::guideamountstart},
    {datepick::guideperiodstart, billpickdate::guideperiodstart},
};

bool ticked(const char *name)
{
    const std::int16_t element = findskinelement(name);
    return element >= 0 && skinelements[element].state != 0;
}

void reopen(mywindowid::id editor)
{
    if (editor == noid)
        return;
    openmywindow = editor;
    showmywindow(editor);
}

// Hands the date of the pick under way to the feature that owns it.
void writepickeddate(std::uint16_t purpose, int day, int month, bool today)
{
    if (purpose == datepick::searchfrom || purpose == datepick::searchto) {
        writesearchrangedate(purpose == datepick::searchto, day, month);
        return;
    }
    for (const billtarget &target : billtargets)
        if (target.purpose == purpose) {
            reopen(writebillpickeddate(target.date, day, month, today));
            return;
        }
}

void backtoview()
{
    hidemainviewelements(currentview);
    // The calendar opened from the to-dos shows its day in the general reminders.
    if (returnview == view::todos)
        returnview = view::general;
    currentview = returnview;
    showmainview(currentview);
}

void finishsearchpick()
{
    searchrangepick = datepick::none;
    selectedday = datepicksavedday;
    choosesearchrange();
}

void completepick(int day, int month, bool today)
{
    if (returnview == view::bills || returnview == view::transactions) {
        if (datepickpurpose != datepick::none) {
            writepickeddate(datepickpurpose, day, month, today);
            datepickpurpose = datepick::none;
            selectedday = datepicksavedday;
        }
    } else if (returnview == view::search && searchrangepick != datepick::none) {
        writepickeddate(searchrangepick, day, month, today);
        finishsearchpick();
    }
    // A pick can only complete on the view it came from; anything else would
    // leave every other press locked.
    datepickpurpose = datepick::none;
    backtoview();
}

// The openers, by element: the purpose and the editor they leave.
struct opener {
    const char *element;
    std::uint16_t purpose;
    mywindowid::id closing; // openbox: the open one, for the guide; noid for the search range
    bool search;
};

// The box open at the press, whichever it is.
constexpr mywindowid::id openbox{0xFFFE};

constexpr opener openers[] = {
    {"transactiondate", datepick::transaction, mywindowid::transactioneditor, false},
    {"transactionnewpaymentdate", datepick::transactionnewpayment, mywindowid::transactioneditor, false},
    {"repaymentguideamountstartdate", datepick::guideamountstart, openbox, false},
    {"repaymentguideperiodstartdate", datepick::guideperiodstart, openbox, false},
    {"newbillselectduedate", datepick::newbilldue, mywindowid::newbill, false},
    {"newbillselectinterestfreedate", datepick::newbillinterestfree, mywindowid::newbill, false},
    {"newbillselectreceiveddate", datepick::newbillreceived, mywindowid::newbill, false},
    {"newbillselectpaymentdate", datepick::newbillpayment, mywindowid::newbill, false},
    {"searchscoperangefrom", datepick::searchfrom, noid, true},
    {"searchscoperangeto", datepick::searchto, noid, true},
};

void openerrelease()
{
    for (const opener &entry : openers) {
        if (findskinelement(entry.element) != findskinelement(pressedelementname))
            continue;
        if (entry.purpose == datepick::transactionnewpayment && !ticked("transactionpaymentdatechange"))
            return;
        startdatepick(entry.purpose, entry.closing == openbox ? openmywindow : entry.closing);
        return;
    }
}

void daybuttonrelease()
{
    const std::int16_t first = findskinelement("calendardayselector0");
    const std::int16_t element = findskinelement(pressedelementname);
    if (openmywindow != noid || first < 0 || element < first)
        return;
    completedatepick(std::int16_t(element - first + 1), false);
}

void todayrelease()
{
    if (openmywindow != noid || mywindowclosedflag || returnview == view::reminderlog)
        return;
    if (returnview == view::search && searchrangepick == datepick::none)
        return;
    completedatepick(std::int16_t(currentdate.todayday), true);
}

} // namespace

bool datepicklocked()
{
    return datepickpurpose != datepick::none;
}

bool datepickadmits(std::string_view elementname)
{
    const std::int16_t element = findskinelement(elementname);
    if (element < 0)
        return false;
    const auto infamily = [element](const char *first, const char *last) {
        const std::int16_t from = findskinelement(first), to = findskinelement(last);
        return from >= 0 && element >= from && element <= to;
    };
    return elementname == "today" || infamily("calendardayselector0", "calendardayselector30") ||
           infamily("monthselector0", "monthselector11");
}

void startdatepick(std::uint16_t purpose, mywindowid::id closing)
{
    const bool search = purpose == datepick::searchfrom || purpose == datepick::searchto;
    hidemainviewelements(currentview);
    if (search)
        searchrangepick = purpose;
    else
        datepickpurpose = purpose;
    returnview = currentview;
    datepicksavedday = selectedday;
    if (!search)
        selectedmonth = currentdate.todaymonth;
    if (closing != noid)
        hidemywindow(closing);
    currentview = view::monthlycalendar;
    showmainview(view::monthlycalendar);
}

void completedatepick(std::int16_t day, bool today)
{
    const int month = today ? currentdate.todaymonth : selectedmonth;
    const std::int16_t record = finddayrecord(day, month);
    if (record >= 0 && record < nodayrecord)
        selectedday = record;
    completepick(day, month, today);
}

void canceldatepick()
{
    if (datepickpurpose == datepick::none)
        return;
    mywindowid::id editor = noid;
    for (const billtarget &target : billtargets)
        if (target.purpose == datepickpurpose)
            editor = billpickdateeditor(target.date);
    datepickpurpose = datepick::none;
    selectedday = datepicksavedday;
    backtoview();
    reopen(editor);
}

void registerdatepickreleases()
{
    addreleaseaction({"calendardayselector0", releaserule::always, daybuttonrelease, "calendardayselector30"});
    addreleaseaction({"today", releaserule::always, todayrelease});
    for (const opener &entry : openers) {
        // The new bill's openers do nothing after a press that closed a box.
        const bool newbill = entry.closing == mywindowid::newbill;
        addreleaseaction({entry.element, newbill ? releaserule::unclosed : releaserule::always, openerrelease});
    }
}
