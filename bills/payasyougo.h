// The balance of a pay-as-you-go bill (no interest, no statements, one due
// date), replayed from its starting state through every entry, oldest first.
#pragma once

#include "bills/bills.h"

// What a replay found. With overflow set a sum went beyond what money holds
// and the bill was left exactly as it was.
struct billreplay {
    money balance = 0;
    bool overflow = false;
};

// Starts from the bill's snapshot A, replays every used entry from the
// oldest: payments and credits take off, flat charges add (a charge after a
// zero balance becomes the bill's amount), payment-date changes and "Due"
// entries move the due date. Writes each entry's running balance, the
// payments made and their sum, the payment and due dates, and the arrears
// (the balance, once the due date is before today). The caller stores the
// balance as the bill's current balance.
billreplay calculatepayasyougobill(bill &record, const billdate &today);
