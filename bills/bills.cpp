/*
 * Holds the bill table and the loaded archive of purged transactions, with the helpers that free
 * bills, classify them and print amounts. resetbill writes the unset value into chosen fields of a
 * record and empties its name and transactions. clearbills frees every slot, drops the archive and
 * clears the purge target. iscurrentbill and ispaidbill decide which of the bills' views a bill
 * appears in. formatmoney prints a money value as dollars and cents.
 */
#include "bills/bills.h"

constinit fixedtable<bill, billcount> billtable;
constinit fixedtable<transaction, transactioncount> purgedtransactiontable;
// -1 means no "nearly full" question is pending.
std::int16_t purgetargetbill = -1;

void resetbillrecord(std::int16_t index)
{
    // Any other index, -1 included, is ignored.
    if (index >= 0 && index < billcount)
        resetbill(billtable[index]);
}

void resetbill(bill &record)
{
    for (std::uint8_t *flag : {&record.inuse, &record.reserved1, &record.reserved2, &record.reminded,
                               &record.advancewarning, &record.simpleinterest, &record.minpaymentaspercent, &record.ifp,
                               &record.ifpendlogged, &record.keepinfolines, &record.overflowtold})
        *flag = 0;
    for (money *amount : {&record.amount, &record.currentbalance, &record.originalprinciple, &record.interestratio,
                          &record.interestonprinciple, &record.interestrate, &record.repaymentstodate,
                          &record.interestpaid, &record.feesandchargestodate, &record.creditlimit,
                          &record.repaymentperiod, &record.minpaymentpercent, &record.fixedpayment, &record.arrears,
                          &record.paymentdue, &record.openingbalance, &record.regularfeesandcharges})
        *amount = moneyunset;
    for (billdate *date : {&record.receiveddate, &record.duedate, &record.firstpaymentdate, &record.paymentdate,
                           &record.initialpaymentdate, &record.ifpexpirydate, &record.oldestpermitteddate,
                           &record.expectedrepaymentdate})
        *date = billdate{};
    for (std::int16_t *word :
         {&record.paymentfrequency, &record.billtype, &record.numrepaymentsmade, &record.numrepaymentstomake,
          &record.numrepaymentsremaining, &record.numrepaymentsshouldhavemade, &record.nummissedrepayments,
          &record.numpartialrepayments})
        *word = -1;
    // A freed slot shows no held pay icon.
    record.pressed = 0;
    record.name.clear();
    // A free bill holds no transactions, nor their memory.
    record.transactions.clear();
}

void clearbills()
{
    // A record reset holds only defaults, so a table not built yet is left
    // unbuilt: no page of it is needed until a bill is read.
    if (billtable.built())
        for (std::int16_t index = 0; index < billcount; ++index)
            resetbillrecord(index);
    purgedtransactiontable.reset();
    purgetargetbill = -1;
}

std::string formatmoney(money amount)
{
    const bool negative = amount < 0;
    // In cents, from the magnitude so the rounding is the same on both sides of zero.
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(amount) : std::uint64_t(amount);
    // money holds the value times 10,000, so dividing by 100 gives cents, and adding 50 first
    // rounds half up. For example, 12345 (1.2345) gives 123 cents, "1.23", while 12350 gives 124,
    // "1.24".
    const std::uint64_t cents = (magnitude + 50) / 100;
    const std::string whole = std::to_string(cents / 100);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes before each digit with a multiple of three digits after it: "1234567"
        // becomes "1,234,567".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += ',';
        grouped += whole[i];
    }
    const unsigned fraction = unsigned(cents % 100);
    // A negative amount that rounds to zero cents, such as -40 (-0.004), prints "0.00", not
    // "-0.00".
    std::string text = negative && cents != 0 ? "-" : "";
    text += grouped;
    text += '.';
    text += char('0' + fraction / 10);
    text += char('0' + fraction % 10);
    return text;
}

bool iscurrentbill(const bill &record)
{
    // An unset balance is negative, so such a bill is current only if it is a regular-payments
    // bill.
    return record.inuse && (record.currentbalance > 0 || record.billtype == regularpaymentsbill);
}

bool ispaidbill(const bill &record)
{
    return record.inuse && record.billtype != regularpaymentsbill && record.currentbalance == 0;
}
