/*
 * Draws the rows of the bills' lists and chooses which bills the bills' list shows. billrows
 * filters billtable by view mode into an array of slot numbers. The toolkit then calls each layout
 * registered by registerbillrows with a row's index. The bill-transaction and purged layouts both
 * go through layouttransaction, which hands statement entries to layoutstatementline. An index
 * outside its table draws nothing.
 */
#include "bills/billrows.h"

#include "bills/bills.h"
#include "bills/billshost.h"
#include "skin/dates.h"
#include "skin/listpresses.h"
#include "skin/listrowlayout.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/windowlayout.h"

using mainparts::skincolourline;
using mainparts::skinnumberline;

namespace
{

// A bill whose date has come with money still owing shows that date highlighted.
void layoutbill(rowlayout &row, std::uint16_t index)
{
    // An index past the table leaves the row empty instead of reading outside billtable.
    if (index >= billcount)
        return;
    const bill &record = billtable[index];
    row.picture.font.style = 0;
    // The name is cut to 145 pixels with dots, at most the new-bill name field's length, so it
    // never runs into the balance drawn 140 pixels on.
    row.text(row.tx, fitwithdots(row.picture, record.name, 145, 0, fieldmaxlength("newbillname")), row.rowcolour, 0);
    row.text(row.tx + 140, "$" + formatmoney(record.currentbalance), row.rowcolour, 0);
    row.date(240, record.receiveddate.day, record.receiveddate.month, row.rowcolour, 0);

    // The date that can fall due is the due date for a pay-as-you-go bill and the next payment
    // date for a regular one.
    const billdate &next = record.billtype == payasyougobill ? record.duedate : record.paymentdate;
    const billdate today = billshost.today();
    // Both dates become minutes at midnight, so the test works at day precision: a next date equal
    // to today already counts as due. A balance of 0 or unset (moneyunset is -1.0) is never above
    // zero, so such a bill is never highlighted.
    const bool due = record.currentbalance > 0 && datetominutes(next.year, next.month, next.day, 0) <=
                                                      datetominutes(today.year, today.month, today.day, 0);
    row.date(320, next.day, next.month, due ? skincolourline(skinline::emphasiscolour) : row.rowcolour, 0);
}

// "#" switches bold on and off and is not drawn; bold characters sit a pixel
// closer. Each row starts plain, so one stray "#" cannot embolden later rows.
void layoutstatementline(rowlayout &row, const transaction &entry, std::uint8_t style)
{
    const std::string_view details = entry.details;
    // find gives npos when there is no space, and substr(0, npos) is the whole text, so details of
    // just "#Statement" still match.
    const std::string_view firstword = details.substr(0, details.find(' '));
    const std::uint32_t colour =
        firstword == "#Statement" ? skincolourline(skinline::emphasiscolour) : skincolourline(skinline::itemcolour);
    bool bold = false;
    int x = row.tx;
    for (std::size_t at = 0; at < details.size();) {
        // Each character is drawn by its own call, so it can take its own style and advance.
        const std::size_t length = characterlength(details, at);
        const std::string character(details.substr(at, length));
        at += length;
        if (character == "#") {
            bold = !bold;
            continue;
        }
        // The bold bit is forced on or off for each character, so the skin's own bold setting
        // cannot show outside a "#" pair.
        const std::uint8_t shownstyle = bold ? std::uint8_t(style | fontbold) : std::uint8_t(style & ~fontbold);
        const int advance = row.width(character, shownstyle);
        row.text(x, character, colour, shownstyle);
        // For example, a bold character 7 pixels wide moves the pen on by 6.
        x += bold ? advance - 1 : advance;
    }
}

void layouttransaction(rowlayout &row, const transaction &entry, bool fitdetails)
{
    // Every part of a transaction row uses the skin's transaction style.
    const std::uint8_t style = skinsettings[skinline::transactionstyle].style;
    if (entry.transactiontype == statementtransaction) {
        layoutstatementline(row, entry, style);
        return;
    }
    // An unset amount leaves the column blank. A rate of 5% shows as "%5.00"; a payment or credit
    // of 12.50 shows as "$-12.50"; every other type shows "$".
    if (entry.amount != moneyunset) {
        const char *prefix = "$";
        if (entry.transactiontype == interestratetransaction)
            prefix = "%";
        else if (entry.transactiontype == paymenttransaction || entry.transactiontype == credittransaction)
            prefix = "$-";
        row.text(row.tx, prefix + formatmoney(entry.amount), row.rowcolour, style);
    }
    row.date(110, entry.date.day, entry.date.month, row.rowcolour, style);
    // A notice carries no balance of its own: its unset balance is not shown as $-1.00.
    if (!(entry.transactiontype == noticetransaction && entry.runningbalance == moneyunset))
        row.text(row.tx + 190, "$" + formatmoney(entry.runningbalance), row.rowcolour, style);
    row.picture.font.style = style;
    // In a bill's own list the details fill what is left of the box past 305 pixels, ending in
    // dots. Purged rows pass the whole text.
    const std::string details =
        fitdetails ? fitwithdots(row.picture, entry.details, row.box.width - 305, row.indent) : entry.details.str();
    row.text(row.tx + 300, details, skincolourline(skinline::itemcolour), style);
}

// The selected bill's own transactions, fitted to the list.
void layoutbilltransaction(rowlayout &row, std::uint16_t index)
{
    // The index is a slot of the selected bill; with no bill selected in range, nothing is drawn.
    if (selectedrecord < billcount && index < transactioncount)
        layouttransaction(row, billtable[selectedrecord].transactions[index], true);
}

void layoutpurgedtransaction(rowlayout &row, std::uint16_t index)
{
    // Purged entries come from the archive loaded for viewing, not from any bill.
    if (index < transactioncount)
        layouttransaction(row, purgedtransactiontable[index], false);
}

} // namespace

// rows must hold billcount entries. The return value is how many were filled, so an unknown mode
// returns 0.
int billrows(view::id mode, std::uint16_t *rows)
{
    int used = 0;
    for (std::uint16_t index = 0; index < billcount; ++index) {
        const bill &record = billtable[index];
        const bool shown =
            mode == view::currentbills ? iscurrentbill(record) : mode == view::paidbills && ispaidbill(record);
        if (shown)
            rows[used++] = index;
    }
    return used;
}

// The names must match the list boxes of the skin, which look their row layouts up by name.
void registerbillrows()
{
    addlistrowlayout("bills", layoutbill);
    addlistrowlayout("billtransactions", layoutbilltransaction);
    addlistrowlayout("purgedtransactions", layoutpurgedtransaction);
}
