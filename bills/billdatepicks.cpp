/*
 * Links the month calendar's picks to the bills' date editors. registerbilldatepicks gives the
 * toolkit one datepicktarget per date, each built by billtarget from a billpickdate fixed at
 * compile time; a picked day comes back through the target's write member, writedate<date>, into
 * writebillpickeddate. That function checks the two guide starts first, which go to
 * writeguidestart with a year read from the guide's year field. It then checks the six editor
 * dates in datetargets, whose day and month go into the shared newbilldates or transactiondates
 * words and whose label text item is rewritten. The returned window id names the box to show
 * again.
 */
#include "bills/billdatepicks.h"

#include "bills/bills.h"
#include "bills/billshost.h"
#include "bills/billwindows.h"
#include "bills/repaymentguidewindow.h"
#include "skin/dates.h"
#include "skin/listpresses.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"

#include <charconv>
#include <string>

namespace
{

// Where each editor's date goes: its day and month words, the label that
// shows it (long month names on the transaction editor), and the editor.
struct datetarget {
    // Looked up by equality, so only the first entry with a given date is ever used.
    billpickdate date;
    // Points at two adjacent words: day first, then month.
    std::uint16_t *daymonth;
    const char *label;
    // Passed straight to datepicklabel; 1 only on the transaction editor's two dates.
    int longform;
    mywindowid::id editor;
};

// The new bill's four dates step by two through newbilldates (received at 0 and 1, due at 2 and 3,
// payment at 4 and 5, interest-free at 6 and 7); the transaction's two take transactiondates 0 to
// 3.
const datetarget datetargets[] = {
    {billpickdate::newbillreceived, &newbilldates[0], "newbillreceiveddate", 0, mywindowid::newbill},
    {billpickdate::newbilldue, &newbilldates[2], "newbillduedate", 0, mywindowid::newbill},
    {billpickdate::newbillpayment, &newbilldates[4], "newbillpaymentdate", 0, mywindowid::newbill},
    {billpickdate::newbillinterestfree, &newbilldates[6], "newbillinterestfreedate", 0, mywindowid::newbill},
    {billpickdate::transaction, &transactiondates[0], "transactiondate", 1, mywindowid::transactioneditor},
    {billpickdate::transactionnewpayment, &transactiondates[2], "transactionpaymentchangedate", 1,
     mywindowid::transactioneditor},
};

struct guidetarget {
    billpickdate date;
    // Handed unchanged to writeguidestart as the guide's mode.
    int mode; // 0 amount, 1 period
    // The text field whose year guideyear reads for this start.
    const char *yearfield;
};

const guidetarget guidetargets[] = {
    {billpickdate::guideamountstart, 0, "repaymentguideamountstartyear"},
    {billpickdate::guideperiodstart, 1, "repaymentguideperiodstartyear"},
};

// A name with no text item (a negative index) is ignored, so a missing label never stops the pick.
void settextitem(const char *name, const std::string &text)
{
    const std::int16_t item = findtextitem(name);
    if (item >= 0)
        textitems[item].text = text;
}

std::string fieldtext(const char *name)
{
    // An unknown field reads as the empty string, which guideyear treats as no year.
    const std::int16_t field = findtextfield(name);
    return field >= 0 ? textfields[field].text : std::string();
}

void setfieldtext(const char *name, const std::string &text)
{
    const std::int16_t field = findtextfield(name);
    if (field >= 0)
        textfields[field].text = text;
}

// The year typed in the guide's year field; the current year when it holds none.
int guideyear(const char *field, int thisyear)
{
    const std::string text = fieldtext(field);
    int year = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    // The whole text must be digits: "", " 2030", "2030x", "0" and "12345" all fall back to the
    // current year.
    if (error != std::errc() || end != text.data() + text.size() || year <= 0 || year > 9999)
        return thisyear;
    return year;
}

// A day of the calendar starts the guide in the year typed beside it; "today"
// in this year, which makes it tomorrow.
void pickguidestart(const guidetarget &target, int day, int month, bool today)
{
    const int thisyear = billshost.today().year;
    // Picking "today" ignores whatever year is typed beside the guide.
    const int year = today ? thisyear : guideyear(target.yearfield, thisyear);
    writeguidestart(target.mode, {std::int16_t(day), std::int16_t(month), std::int16_t(year)});
}

} // namespace

mywindowid::id writebillpickeddate(billpickdate date, int day, int month, bool today)
{
    // Guide starts come first and always answer the repayment guide; a date in neither table
    // answers noid.
    for (const guidetarget &target : guidetargets)
        if (target.date == date) {
            pickguidestart(target, day, month, today);
            return mywindowid::repaymentguide;
        }
    for (const datetarget &target : datetargets) {
        if (target.date != date)
            continue;
        // Day is written before month, matching the word order the daymonth pointer expects.
        target.daymonth[0] = std::uint16_t(day);
        target.daymonth[1] = std::uint16_t(month);
        settextitem(target.label, datepicklabel(day, month, target.longform));
        // A pay-as-you-go bill's new payment date extends it: the details say so.
        if (date == billpickdate::transactionnewpayment && !today && selectedrecord < billcount &&
            billtable[selectedrecord].billtype == payasyougobill)
            setfieldtext("transactiondetails", "EXT " + datepicklabel(day, month, 0));
        return target.editor;
    }
    return noid;
}

// Dates outside datetargets (the two guide starts) map to the repaymentguide window, the same one
// writebillpickeddate returns for them.
mywindowid::id billpickdateeditor(billpickdate date)
{
    for (const datetarget &target : datetargets)
        if (target.date == date)
            return target.editor;
    return mywindowid::repaymentguide;
}

namespace
{

// One plain function per date, taking only day, month and the today flag, so the date needs no
// stored state.
template <billpickdate date> mywindowid::id writedate(int day, int month, bool today)
{
    return writebillpickeddate(date, day, month, today);
}

// A transaction's new payment date is picked only while its change is ticked.
bool paymentdatechangeticked()
{
    const std::int16_t element = findskinelement("transactionpaymentdatechange");
    // A missing element counts as not ticked, so the new payment date can't be picked.
    return element >= 0 && skinelements[element].state != 0;
}

// Only the transaction's new payment date has a starts check; every other target has none and uses
// both the bills and transactions views.
template <billpickdate date>
datepicktarget billtarget(std::uint16_t purpose, const char *opener, mywindowid::id closing)
{
    // The new bill's openers do nothing after a press that closed a box.
    return {.purpose = purpose,
            .opener = opener,
            .closing = closing,
            .rule = closing == mywindowid::newbill ? releaserule::unclosed : releaserule::always,
            .starts = date == billpickdate::transactionnewpayment ? paymentdatechangeticked : nullptr,
            .views = {view::bills, view::transactions},
            .write = writedate<date>,
            .editor = billpickdateeditor(date)};
}

} // namespace

void registerbilldatepicks()
{
    // Each opener names a Select button laid out in the bills' boxes; the two guide starts close
    // datepickopenbox rather than an editor.
    adddatepicktarget(
        billtarget<billpickdate::transaction>(datepick::transaction, "transactiondate", mywindowid::transactioneditor));
    adddatepicktarget(billtarget<billpickdate::transactionnewpayment>(
        datepick::transactionnewpayment, "transactionnewpaymentdate", mywindowid::transactioneditor));
    adddatepicktarget(billtarget<billpickdate::guideamountstart>(datepick::guideamountstart,
                                                                 "repaymentguideamountstartdate", datepickopenbox));
    adddatepicktarget(billtarget<billpickdate::guideperiodstart>(datepick::guideperiodstart,
                                                                 "repaymentguideperiodstartdate", datepickopenbox));
    adddatepicktarget(
        billtarget<billpickdate::newbilldue>(datepick::newbilldue, "newbillselectduedate", mywindowid::newbill));
    adddatepicktarget(billtarget<billpickdate::newbillinterestfree>(
        datepick::newbillinterestfree, "newbillselectinterestfreedate", mywindowid::newbill));
    adddatepicktarget(billtarget<billpickdate::newbillreceived>(datepick::newbillreceived, "newbillselectreceiveddate",
                                                                mywindowid::newbill));
    adddatepicktarget(billtarget<billpickdate::newbillpayment>(datepick::newbillpayment, "newbillselectpaymentdate",
                                                               mywindowid::newbill));
}
