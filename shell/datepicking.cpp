#include "shell/datepicking.h"

#include "bills/bills.h"
#include "organiser/daytable.h"
#include "organiser/listrowpresses.h"
#include "organiser/repeatwindow.h"
#include "shell/deferredactions.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "skin/dates.h"
#include "skin/deferredactionids.h"
#include "skin/elementactions.h"
#include "skin/hittest.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <charconv>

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

// Where each editor's date goes: its day and month words, the label that
// shows it (long month names on the transaction editor), and the editor.
struct datetarget {
    std::uint16_t purpose;
    std::uint16_t *daymonth;
    const char *label;
    int longform;
    mywindowid::id editor;
};

const datetarget datetargets[] = {
    {datepick::newbillreceived, &newbilldates[0], "newbillreceiveddate", 0, mywindowid::newbill},
    {datepick::newbilldue, &newbilldates[2], "newbillduedate", 0, mywindowid::newbill},
    {datepick::newbillpayment, &newbilldates[4], "newbillpaymentdate", 0, mywindowid::newbill},
    {datepick::newbillinterestfree, &newbilldates[6], "newbillinterestfreedate", 0, mywindowid::newbill},
    {datepick::transaction, &transactiondates[0], "transactiondate", 1, mywindowid::transactioneditor},
    {datepick::transactionnewpayment, &transactiondates[2], "transactionpaymentchangedate", 1,
     mywindowid::transactioneditor},
    {datepick::searchfrom, &searchscope[0], "searchscopefromdate", 0, noid},
    {datepick::searchto, &searchscope[2], "searchscopetodate", 0, noid},
};

struct guidetarget {
    std::uint16_t purpose;
    int mode; // 0 amount, 1 period
    const char *yearfield;
    const char *label;
};

const guidetarget guidetargets[] = {
    {datepick::guideamountstart, 0, "repaymentguideamountstartyear", "repaymentguideamountstartdate"},
    {datepick::guideperiodstart, 1, "repaymentguideperiodstartyear", "repaymentguideperiodstartdate"},
};

void settextitem(const char *name, const std::string &text)
{
    const std::int16_t item = findtextitem(name);
    if (item >= 0)
        textitems[item].text = text;
}

std::string fieldtext(const char *name)
{
    const std::int16_t field = findtextfield(name);
    return field >= 0 ? textfields[field].text : std::string();
}

void setfieldtext(const char *name, const std::string &text)
{
    const std::int16_t field = findtextfield(name);
    if (field >= 0)
        textfields[field].text = text;
}

void setelementstate(const char *name, std::uint16_t state)
{
    const std::int16_t element = findskinelement(name);
    if (element >= 0)
        skinelements[element].state = state;
}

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

// The year typed in the guide's year field; the current year when it holds none.
int guideyear(const char *field)
{
    const std::string text = fieldtext(field);
    int year = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (error != std::errc() || end != text.data() + text.size() || year <= 0 || year > 9999)
        return currentdate.todayyear;
    return year;
}

// A guide starts tomorrow at the earliest.
void pickguidestart(const guidetarget &target, int day, int month)
{
    int year = guideyear(target.yearfield);
    const int today = currentdate.todayday, thismonth = currentdate.todaymonth, thisyear = currentdate.todayyear;
    if (datetominutes(year, month, day, 0) <= datetominutes(thisyear, thismonth, today, 0)) {
        day = adddaystodate(std::int16_t(today), std::int16_t(thismonth), std::int16_t(thisyear), 1, 0);
        month = adddaystodate(std::int16_t(today), std::int16_t(thismonth), std::int16_t(thisyear), 1, 1);
        year = adddaystodate(std::int16_t(today), std::int16_t(thismonth), std::int16_t(thisyear), 1, 2);
    }
    std::uint16_t *date = guidestartdates[target.mode];
    date[0] = std::uint16_t(day);
    date[1] = std::uint16_t(month);
    date[2] = std::uint16_t(year);
    settextitem(target.label, datepicklabel(day, month, 0));
    setfieldtext(target.yearfield, std::to_string(year));
}

// Writes the date of the pick under way into its editor's words and label.
void writepickeddate(std::uint16_t purpose, int day, int month, bool today)
{
    for (const guidetarget &target : guidetargets)
        if (target.purpose == purpose) {
            pickguidestart(target, day, month);
            reopen(mywindowid::repaymentguide);
            return;
        }
    for (const datetarget &target : datetargets) {
        if (target.purpose != purpose)
            continue;
        target.daymonth[0] = std::uint16_t(day);
        target.daymonth[1] = std::uint16_t(month);
        settextitem(target.label, datepicklabel(day, month, target.longform));
        // A pay-as-you-go bill's new payment date extends it: the details say so.
        if (purpose == datepick::transactionnewpayment && !today && selectedrecord < billcount &&
            billtable[selectedrecord].billtype == payasyougobill)
            setfieldtext("transactiondetails", "EXT " + datepicklabel(day, month, 0));
        reopen(target.editor);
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
    setelementstate("searchscoperange", 1);
    setelementstate("searchscopethismonth", 0);
    setelementstate("searchscopethisyear", 0);
    setelementstate("searchscopethisweek", 0);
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

void copytimerelease(bool finish)
{
    startcopytimepick(finish);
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

std::string datepicklabel(int day, int month, int longform)
{
    std::string name;
    getmonthname(std::int16_t(month), std::uint16_t(longform), name);
    return std::to_string(day) + ordinalsuffix(day) + " " + name;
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
    for (const datetarget &target : datetargets)
        if (target.purpose == datepickpurpose)
            editor = target.editor;
    if (datepickpurpose == datepick::guideamountstart || datepickpurpose == datepick::guideperiodstart)
        editor = mywindowid::repaymentguide;
    datepickpurpose = datepick::none;
    selectedday = datepicksavedday;
    backtoview();
    reopen(editor);
}

void startcopytimepick(bool finish)
{
    hidemywindow(openmywindow);
    const std::int16_t list = findlistbox("dailyreminders");
    if (list >= 0)
        listboxes[list].selected = noid;
    copytimepick.start = finish ? 0 : 1;
    copytimepick.finish = finish ? 1 : 0;
    copytimepick.picked = 0;
    copyhintphase = 1;
    scheduledeferredaction(deferredaction::copytimehint, 500);
}

bool endcopytimepick()
{
    if (!copytimepick.start && !copytimepick.finish)
        return false;
    if (copytimepick.picked) {
        selectedrecord = noid;
        copytimepick.start = 0;
        copytimepick.finish = 0;
        deferredactions[deferredaction::copytimehint].active = 0;
        reopenrepeattab(mywindowid::copy);
    }
    return true;
}

void registerdatepickreleases()
{
    addreleaseaction({"repeatfromtime", releaserule::always, [] { copytimerelease(false); }});
    addreleaseaction({"repeattotime", releaserule::always, [] { copytimerelease(true); }});
    addreleaseaction({"calendardayselector0", releaserule::always, daybuttonrelease, "calendardayselector30"});
    addreleaseaction({"today", releaserule::always, todayrelease});
    for (const opener &entry : openers) {
        // The new bill's openers do nothing after a press that closed a box.
        const bool newbill = entry.closing == mywindowid::newbill;
        addreleaseaction({entry.element, newbill ? releaserule::unclosed : releaserule::always, openerrelease});
    }
}
