#include "bills/billheadings.h"

#include "bills/bills.h"
#include "skin/dates.h"
#include "skin/imageslots.h"
#include "skin/listpresses.h"
#include "skin/skinlines.h"
#include "skin/viewheadingparts.h"
#include "skin/viewids.h"
#include "skin/windowlayout.h"

#include <string>

using mainparts::skincolourline;
using mainparts::skinnumberline;

namespace
{

// "21st March": the day, its suffix, a blank and the full month name.
std::string billdatetext(const billdate &date)
{
    if (date.day < 1 || date.day > 31 || date.month < 0 || date.month > 11)
        return std::string();
    std::string month;
    getmonthname(date.month, 1, month);
    return std::to_string(date.day) + ordinalsuffix(date.day) + " " + month;
}

// A rate as the user typed it: no trailing zeros, no needless point.
std::string ratetext(money rate)
{
    const bool negative = rate < 0;
    const money whole = (negative ? -rate : rate) / moneyscale;
    money fraction = (negative ? -rate : rate) % moneyscale;
    std::string text = (negative ? "-" : "") + std::to_string(whole);
    if (fraction == 0)
        return text;
    std::string digits = std::to_string(fraction + moneyscale).substr(1);
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return text + "." + digits;
}

// Years with one decimal, rounded half away from zero.
std::string yearstext(money years)
{
    const bool negative = years < 0;
    const money tenths = ((negative ? -years : years) + moneyscale / 20) / (moneyscale / 10);
    return (negative ? "-" : "") + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void drawtransactionsummary(canvas &picture)
{
    if (selectedrecord >= billcount)
        return;
    const transactionsummary summary = transactionsummaryof(billtable[selectedrecord]);
    picture.font.height = skinnumberline(skinline::commonfontheight);
    picture.font.style = fontbold;
    picture.font.colour = skincolourline(skinline::textcolour);
    const int ha = picture.textheight("A");
    const int x = skinnumberline(skinline::listleft);
    const int y1 = skinnumberline(skinline::contenttop);
    const int y2 = y1 + ha + 5;
    const int y3 = y1 + 2 * (ha + 5);
    picture.textout(x, y1, summary.lines[0]);
    picture.textout(x, y2, summary.lines[1]);
    picture.textout(x, y3, summary.lines[2]);
    if (!summary.overdue.empty()) {
        picture.font.colour = skincolourline(skinline::emphasiscolour);
        picture.textout(x + picture.textwidth(summary.lines[2]), y3, summary.overdue);
        picture.font.colour = skincolourline(skinline::textcolour);
    }
}

// A bill with money owing, or any regular-payment bill, can be paid from its
// row. Only the current bills' heading has row icons: the paid bills' list
// never asks.
int billrowicon(std::uint16_t source)
{
    if (source >= billcount)
        return -1;
    const bill &record = billtable[source];
    if (!record.inuse || record.name.empty() || !(record.currentbalance > 0 || record.billtype == regularpaymentsbill))
        return -1;
    return record.pressed ? imageslot::payment + 1 : imageslot::payment;
}

// The user's own entries can be deleted; the notices, statements and dues the
// bill made itself cannot.
int transactionrowicon(std::uint16_t source)
{
    if (selectedrecord >= billcount || source >= transactioncount)
        return -1;
    const transaction &entry = billtable[selectedrecord].transactions[source];
    const std::int16_t type = entry.transactiontype;
    if (entry.details.empty() || type == noticetransaction || type == statementtransaction || type == duetransaction)
        return -1;
    return entry.pressed ? imageslot::deletebutton + 1 : imageslot::deletebutton;
}

} // namespace

transactionsummary transactionsummaryof(const bill &record)
{
    transactionsummary summary;
    if (record.billtype != payasyougobill) {
        summary.lines[0] = "Account: " + record.name;
        // Only a credit limit leaves something available; a loan shows what it owes.
        summary.lines[1] = record.creditlimit > 0
                               ? "Available Balance: $" + formatmoney(record.creditlimit - record.currentbalance)
                               : "Current Balance: $" + formatmoney(record.currentbalance);
        summary.lines[1] += " @ " + ratetext(record.interestrate);
        if (record.repaymentperiod != moneyunset)
            summary.lines[1] += "% p.a. over " + yearstext(record.repaymentperiod) + " years";
        else
            summary.lines[1] += "% p.a.";
        summary.lines[2] =
            "Minimum Due: $" + formatmoney(record.paymentdue) + " on " + billdatetext(record.paymentdate);
    } else {
        summary.lines[0] = "Bill: " + record.name;
        summary.lines[1] = "Current Balance: $" + formatmoney(record.currentbalance);
        summary.lines[2] = "Due By: " + billdatetext(record.duedate);
    }
    if (record.arrears > 0)
        summary.overdue = " (Overdue: $" + formatmoney(record.arrears) + ")";
    return summary;
}

void registerbillheadings()
{
    setviewheadingpart(view::bills, {.rowicon = billrowicon});
    setviewheadingpart(view::transactions, {.paintlines = drawtransactionsummary, .rowicon = transactionrowicon});
}
