/*
 * Replays a pay-as-you-go bill from its snapshot A, keeping the balance, the payment count and
 * sum, the due date and the bill amount in locals while it walks the entries. Running balances are
 * buffered and copied into the entries only after the whole walk has fitted. An overflow returns
 * at once with the current balance and the flag set, so the record is never partly written.
 */
#include "bills/payasyougo.h"

#include "bills/moneymath.h"

#include <cstdint>

namespace
{

// Gives a sortable integer with the zero-based month, e.g. 2024, month 2, day 5 gives 20240205.
int datekey(const billdate &date)
{
    return date.year * 10000 + date.month * 100 + date.day;
}

} // namespace

billreplay calculatepayasyougobill(bill &record, const billdate &today)
{
    // Worked out first and written only when every sum fits.
    money running[transactioncount];
    money balance = record.snapAbalance;
    money paidsum = record.snapArepaymentstodate;
    std::int16_t payments = record.snapAnumrepaymentsmade;
    billdate duedate = record.snapApaymentdate;
    money billamount = record.amount;
    bool paidoff = false;
    // The highest used slot is taken as the oldest entry.
    for (int slot = transactioncount - 1; slot >= 0; --slot) {
        const transaction &entry = record.transactions[slot];
        if (entry.details.empty())
            continue;
        bool fits = true;
        switch (entry.transactiontype) {
        case paymenttransaction:
            fits = moneydifference(balance, entry.amount, balance) && moneysum(paidsum, entry.amount, paidsum);
            if (payments < INT16_MAX)
                ++payments;
            break;
        case credittransaction:
            fits = moneydifference(balance, entry.amount, balance);
            break;
        case flatchargetransaction:
            fits = moneysum(balance, entry.amount, balance);
            // The paidoff flag is set only by an earlier entry that left the balance at zero.
            if (paidoff) {
                billamount = entry.amount;
                paidoff = false;
            }
            break;
        case paymentdatetransaction:
        case duetransaction:
            duedate = entry.seconddate;
            break;
        default:
            break;
        }
        if (!fits)
            return {record.currentbalance, true};
        running[slot] = balance;
        if (balance == 0)
            paidoff = true;
    }
    for (int slot = 0; slot < transactioncount; ++slot)
        if (!record.transactions[slot].details.empty())
            record.transactions[slot].runningbalance = running[slot];
    record.numrepaymentsmade = payments;
    record.repaymentstodate = paidsum;
    record.paymentdate = record.snapApaymentdate;
    record.duedate = duedate;
    record.amount = billamount;
    // Arrears take the balance only when the due date is strictly before today.
    record.arrears = datekey(duedate) < datekey(today) ? balance : record.snapAarrears;
    return {balance, false};
}
