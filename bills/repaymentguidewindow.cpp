/*
 * Connects the Repayment Guide box to the sums in bills/repaymentguide. showrepaymentguide
 * remembers the selected bill by identity, fills both modes with "0.00" and a start of tomorrow,
 * and selects amount mode. go then reads one mode's field, ticked frequency and stored start date,
 * runs projectrepayments or solverepaymentamount, and writes the five result texts. The start
 * dates live in guidestartdates and change only through writeguidestart, whether set on opening or
 * after a year field is committed.
 */
#include "bills/repaymentguidewindow.h"

#include "bills/billengine.h"
#include "bills/billshost.h"
#include "bills/moneytext.h"
#include "bills/repaymentguide.h"
#include "skin/dates.h"
#include "skin/elementactions.h"
#include "skin/hittest.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

#include <algorithm>
#include <charconv>
#include <string>

// Indexed [mode][0 day, 1 month, 2 year]. All zero until showrepaymentguide first writes a start
// for each mode.
std::uint16_t guidestartdates[2][3] = {};

namespace
{

// The bill the guide was opened for, found again by what it is: a new day's
// replay may sort the bills while the box is open.
billidentity guidebill;
// The slot where the bill was last found, passed to findbill as a hint and updated by openbill; -1
// means no slot is known.
std::int16_t guidebillhint = -1;
// The box OK goes back to.
mywindowid::id guidereturn = noid;

// The skin element and text item names for one mode. modes[0] is amount mode and modes[1] is
// period mode, matching amountmode and periodmode.
struct guidemode {
    const char *select;
    const char *go;
    const char *field;
    const char *frequencies[4];
    const char *results[5];
    const char *startlabel;
    const char *startyear;
};

// Same order as each mode's frequencies names: weekly, fortnightly, monthly, quarterly.
constexpr std::int16_t frequencydays[4] = {7, 14, 31, 93};

const guidemode modes[2] = {
    {"repaymentguideamountselect",
     "repaymentguideamountgo",
     "repaymentguideamount",
     {"repaymentguideamountweeklypayments", "repaymentguideamountfortnightlypayments",
      "repaymentguideamountmonthlypayments", "repaymentguideamountquarterlypayments"},
     {"repaymentguideamountperiod", "repaymentguideamounttotalrepayments", "repaymentguideamountrepaymentdate",
      "repaymentguideamounttotalinterest", "repaymentguideamountfeesandcharges"},
     "repaymentguideamountstartdate",
     "repaymentguideamountstartyear"},
    {"repaymentguideperiodselect",
     "repaymentguideperiodgo",
     "repaymentguideperiod",
     {"repaymentguideperiodweeklypayments", "repaymentguideperiodfortnightlypayments",
      "repaymentguideperiodmonthlypayments", "repaymentguideperiodquarterlypayments"},
     {"repaymentguideperiodrepayments", "repaymentguideperiodtotalrepayments", "repaymentguideperiodrepaymentdate",
      "repaymentguideperiodtotalinterest", "repaymentguideperiodfeesandcharges"},
     "repaymentguideperiodstartdate",
     "repaymentguideperiodstartyear"},
};
constexpr int amountmode = 0;
constexpr int periodmode = 1;
// The frequency each mode last ran with.
std::int16_t guidefrequency[2] = {31, 31};

// False both when the element is unticked and when no element has that name.
bool ticked(const char *name)
{
    const std::int16_t element = findskinelement(name);
    return element >= 0 && skinelements[element].state != 0;
}

void tick(const char *name, bool on)
{
    const std::int16_t element = findskinelement(name);
    if (element >= 0)
        skinelements[element].state = on ? 1 : 0;
}

void settext(const char *name, const std::string &text)
{
    const std::int16_t item = findtextitem(name);
    if (item >= 0)
        textitems[item].text = text;
}

// Null when the bill can no longer be found, for example after it is deleted. On success the hint
// moves to the slot where the bill now is.
const bill *openbill()
{
    const std::int16_t slot = findbill(guidebill, guidebillhint);
    if (slot < 0)
        return nullptr;
    guidebillhint = slot;
    return &billtable[slot];
}

// Any day count not in frequencydays maps to monthly: 30 gives index 2, the same as 31.
int frequencyindex(std::int16_t days)
{
    for (int index = 0; index < 4; ++index)
        if (frequencydays[index] == days)
            return index;
    return 2; // monthly
}

// One mode ticked with the bill's own frequency; the other mode and all its
// frequencies clear.
void selectmode(int mode)
{
    const bill *record = openbill();
    tick(modes[mode].select, true);
    tick(modes[1 - mode].select, false);
    for (const guidemode &each : modes)
        for (const char *frequency : each.frequencies)
            tick(frequency, false);
    // Ticks the bill's own payment frequency, not guidefrequency. With no bill open it ticks
    // monthly.
    tick(modes[mode].frequencies[frequencyindex(record ? record->paymentfrequency : 31)], true);
}

// Only the mode that owns the pressed name changes, and it keeps exactly one frequency ticked. A
// name found in neither mode changes nothing.
void choosefrequency(const std::string &chosen)
{
    for (const guidemode &mode : modes)
        for (const char *frequency : mode.frequencies)
            if (chosen == frequency) {
                for (const char *other : mode.frequencies)
                    tick(other, other == frequency);
                return;
            }
}

// Each adddaystodate call returns one part of the date a day on: index 0 the day, 1 the month, 2
// the year.
billdate tomorrow()
{
    const billdate today = billshost.today();
    return {adddaystodate(today.day, today.month, today.year, 1, 0),
            adddaystodate(today.day, today.month, today.year, 1, 1),
            adddaystodate(today.day, today.month, today.year, 1, 2)};
}

} // namespace

// Compares the two days at minute 0, so a date equal to today also moves to tomorrow. Day 1 of a
// month is labelled "1" plus its ordinal suffix and the month's name; the year goes to the
// editable year field.
void writeguidestart(int mode, billdate date)
{
    const billdate today = billshost.today();
    if (datetominutes(date.year, date.month, date.day, 0) <= datetominutes(today.year, today.month, today.day, 0))
        date = tomorrow();
    guidestartdates[mode][0] = std::uint16_t(date.day);
    guidestartdates[mode][1] = std::uint16_t(date.month);
    guidestartdates[mode][2] = std::uint16_t(date.year);
    std::string month;
    getmonthname(date.month, 0, month);
    settext(modes[mode].startlabel, std::to_string(date.day) + ordinalsuffix(date.day) + " " + month);
    settextfieldtext(modes[mode].startyear, std::to_string(date.year));
}

namespace
{

billdate startdate(int mode)
{
    return {std::int16_t(guidestartdates[mode][0]), std::int16_t(guidestartdates[mode][1]),
            std::int16_t(guidestartdates[mode][2])};
}

void writeresults(int mode, const guidetexts &texts)
{
    const guidemode &m = modes[mode];
    settext(m.results[0], texts.first);
    settext(m.results[1], texts.totalpaid);
    settext(m.results[2], texts.date);
    settext(m.results[3], texts.interest);
    settext(m.results[4], texts.fees);
    // Figures past what money holds: the results say nothing, and the box why.
    if (texts.overflow)
        showgeneralmessage("Attention!", guideoverflowtext, 1);
}

// Does nothing unless this mode is ticked. In amount mode the value is the payment; in period mode
// it is the number of years to clear the bill in.
void go(int mode)
{
    if (!ticked(modes[mode].select))
        return;
    // Commits the field being edited before it is read, so that text still being typed counts.
    commitedittextfield(0);
    parkeditbox(form::mainwindow);
    const bill *record = openbill();
    // The field takes only numbers up to its bound; read exactly.
    money value = 0;
    // Returns with the old results still shown when the bill is gone or the text is not a plain
    // amount.
    if (!record || parsemoneytext(textfieldtext(modes[mode].field), value) != moneyread::value)
        return;
    // The last ticked frequency wins. If none is ticked, the mode keeps the frequency it last ran
    // with.
    for (int index = 0; index < 4; ++index)
        if (ticked(modes[mode].frequencies[index]))
            guidefrequency[mode] = frequencydays[index];
    if (value <= 0) {
        writeresults(mode, notapplicabletexts());
        return;
    }
    const billdate today = billshost.today();
    if (mode == amountmode) {
        const guideprojection projection = projectrepayments(*record, value, guidefrequency[mode], startdate(mode));
        writeresults(mode, amounttexts(*record, projection, today));
    } else {
        const guidesolution solution =
            solverepaymentamount(*record, value, guidefrequency[mode], startdate(mode), today);
        writeresults(mode, periodtexts(*record, solution));
    }
}

// The box that opened the guide becomes the open window again. From the menu that is noid, so no
// window is left open.
void closeguide()
{
    hidemywindow(openmywindow);
    openmywindow = guidereturn;
    if (guidereturn != noid)
        showmywindow(guidereturn);
    guidereturn = noid;
}

// The details page showing now is the one OK returns to.
void openfromdetails()
{
    const mywindowid::id page = openmywindow;
    hidemywindow(openmywindow);
    showrepaymentguide(page);
}

// Clears the bills list's selection before opening. selectedrecord is separate from it and still
// picks the bill.
void openfrommenu()
{
    if (const std::int16_t bills = findlistbox("bills"); bills >= 0)
        listboxes[bills].selected = noid;
    showrepaymentguide(noid);
}

// Ignores which field was committed and rewrites both modes' start dates.
void yearcommitted(std::uint16_t)
{
    setrepaymentguidestartdates();
}

} // namespace

// Without an in-use selected bill nothing opens and the previous guide state stays.
void showrepaymentguide(mywindowid::id returnto)
{
    if (selectedrecord >= billcount || !billtable[selectedrecord].inuse)
        return;
    guidebill = identifybill(billtable[selectedrecord]);
    guidebillhint = std::int16_t(selectedrecord);
    guidereturn = returnto;
    selectmode(amountmode);
    for (int mode = 0; mode < 2; ++mode) {
        settextfieldtext(modes[mode].field, "0.00");
        for (const char *result : modes[mode].results)
            settext(result, "0.00");
        // The field and results are reset before the start date is written, so each opening starts
        // from tomorrow.
        writeguidestart(mode, tomorrow());
    }
    openmywindow = mywindowid::repaymentguide;
    showmywindow(mywindowid::repaymentguide);
}

// The year text is used only when all of it parses to a number from 1 to 9999. Otherwise the
// stored date stays. Either way writeguidestart moves a date not after today to tomorrow, so
// typing a past year starts the guide tomorrow.
void setrepaymentguidestartdates()
{
    for (int mode = 0; mode < 2; ++mode) {
        const std::string text = textfieldtext(modes[mode].startyear);
        int year = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
        billdate date = startdate(mode);
        if (error == std::errc() && end == text.data() + text.size() && year > 0 && year <= 9999) {
            date.year = std::int16_t(year);
            // 29 February in a year without one falls on the 28th.
            date.day = std::int16_t(std::min<int>(date.day, daysinmonth(date.month, year)));
        }
        writeguidestart(mode, date);
    }
}

// The frequency actions read pressedelementname when the press is released, so one lambda serves
// all eight frequency names.
void registerrepaymentguide()
{
    addreleaseaction({"repaymentguideamountselect", releaserule::always, [] { selectmode(amountmode); }});
    addreleaseaction({"repaymentguideperiodselect", releaserule::always, [] { selectmode(periodmode); }});
    for (const guidemode &mode : modes)
        for (const char *frequency : mode.frequencies)
            addreleaseaction({frequency, releaserule::always, [] { choosefrequency(pressedelementname); }});
    addreleaseaction({"repaymentguideamountgo", releaserule::always, [] { go(amountmode); }});
    addreleaseaction({"repaymentguideperiodgo", releaserule::always, [] { go(periodmode); }});
    addreleaseaction({"repaymentguideok", releaserule::always, closeguide});
    addreleaseaction({"billinfogeneralrepaymentguide", releaserule::always, openfromdetails});
    addreleaseaction({"billinforepaymentsrepaymentguide", releaserule::always, openfromdetails});
    addmenucommand({mywindowid::optionsmenu, menucontext::bill, "Repayment Guide", openfrommenu});
    // Typing an amount or a period chooses its mode.
    settextfieldactions({"repaymentguideamount", nullptr, 0, [](std::uint16_t) { selectmode(amountmode); }});
    settextfieldactions({"repaymentguideperiod", nullptr, 0, [](std::uint16_t) { selectmode(periodmode); }});
    settextfieldactions({"repaymentguideamountstartyear", yearcommitted, 1});
    settextfieldactions({"repaymentguideperiodstartyear", yearcommitted, 1});
}

// Restores the state from before any guide was opened: no bill, no return window, monthly in both
// modes and zeroed start dates.
void resetrepaymentguidestate()
{
    for (auto &date : guidestartdates)
        for (std::uint16_t &word : date)
            word = 0;
    guidebill = billidentity{};
    guidebillhint = -1;
    guidereturn = noid;
    guidefrequency[0] = guidefrequency[1] = 31;
}
