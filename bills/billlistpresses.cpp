#include "bills/billlistpresses.h"

#include "bills/bills.h"
#include "bills/billwindows.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/skinelements.h"

std::uint16_t pressedtransactionrow = noid;

namespace
{

// Transactions the program writes itself (notices, statement lines, the
// pay-as-you-go due entries) cannot be deleted, so they have no menu.
bool generatedtransaction(std::int16_t type)
{
    return type == 6 || type == 7 || type == 10;
}

// The bills list holds only the bills of the mode it shows (current or
// paid), so a row with a named bill in use is one that counts.
void billrowpress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton, std::int16_t x, std::int16_t y)
{
    const std::uint16_t index = listrowsource(list, row);
    if (index >= billcount || !billtable[index].inuse || billtable[index].name.empty()) {
        listboxes[list].selected = noid;
        return;
    }
    selectedrecord = index;
    if (rightbutton)
        openoptionmenu(menucontext::bill, x, y, billoptionmenu());
    else
        pendingopenaction = openaction::bill;
}

void transactionrowpress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton, std::int16_t x, std::int16_t y)
{
    if (!rightbutton)
        return;
    const std::uint16_t slot = listrowsource(list, row);
    if (selectedrecord >= billcount || slot >= transactioncount) {
        listboxes[list].selected = noid;
        return;
    }
    const transaction &entry = billtable[selectedrecord].transactions[slot];
    if (entry.details.empty() || generatedtransaction(entry.transactiontype)) {
        listboxes[list].selected = noid;
        return;
    }
    pressedtransactionrow = slot;
    openoptionmenu(menucontext::transaction, x, y, transactionoptionmenu());
}

// A press on a current bill's pay icon arms its quick payment for the
// release. The paid bills' list has no pay icons: its column does nothing.
void billpaypress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton)
{
    const std::uint16_t index = listrowsource(list, row);
    if (rightbutton || index >= billcount || billtable[index].name.empty() || !iscurrentbill(billtable[index]))
        return;
    pressedrow = row;
    selectedrecord = index;
    pressedlistname = "bills";
    listboxes[list].selected = row;
    billtable[index].pressed = 1;
    pendingrowaction = rowaction::bill;
}

// A press on a transaction's delete icon arms the delete question for the
// release; the program's own lines cannot be deleted.
void transactiondeletepress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton)
{
    const std::uint16_t slot = listrowsource(list, row);
    if (rightbutton || selectedrecord >= billcount || slot >= transactioncount)
        return;
    transaction &entry = billtable[selectedrecord].transactions[slot];
    if (entry.details.empty() || generatedtransaction(entry.transactiontype))
        return;
    pressedlistname = "billtransactions";
    listboxes[list].selected = row;
    pressedtransactionrow = slot;
    entry.pressed = 1;
    pendingrowaction = rowaction::transaction;
}

} // namespace

void releasebillpayicon()
{
    if (selectedrecord < billcount && billtable[selectedrecord].pressed == 1) {
        billtable[selectedrecord].pressed = 0;
        pendingrowaction = noid;
        // Paid meanwhile, a pay-as-you-go bill has nothing left to pay.
        if (iscurrentbill(billtable[selectedrecord]))
            openquickpayment(selectedrecord);
    }
}

void releasetransactiondeleteicon()
{
    if (selectedrecord < billcount && pressedtransactionrow < transactioncount &&
        billtable[selectedrecord].transactions[pressedtransactionrow].pressed == 1) {
        billtable[selectedrecord].transactions[pressedtransactionrow].pressed = 0;
        pendingrowaction = noid;
        askdeletetransaction(selectedrecord, pressedtransactionrow);
    }
}

optionmenu billoptionmenu()
{
    optionmenu menu;
    menu.title = "Bill Options";
    const char *items[] = {"Delete", "-", "Detailed Info", "Repayment Guide", "Load Transactions"};
    for (int item = 0; item < 5; ++item)
        menu.items[item] = items[item];
    menu.itemcount = 5;
    menu.height = 130;
    return menu;
}

optionmenu transactionoptionmenu()
{
    optionmenu menu;
    menu.title = "Transaction Options";
    return menu;
}

void registerbilllistpresses()
{
    addlistrowpress({"bills", billrowpress});
    addlistrowpress({"billtransactions", transactionrowpress});
    addlistcheckcolumn({"bills", imageslot::tickbox, billpaypress});
    addlistcheckcolumn({"billtransactions", imageslot::deletebutton, transactiondeletepress});
}
