// The regular bills' reference cases (written by billreference.py) and the
// bill each one starts from, for the engine tests and the program that
// prints their figures.
#pragma once

#include "bills/bills.h"

#include <cstdint>
#include <string>

namespace
{

struct referenceentry {
    billdate date;
    int type;
    money amount;
    billdate seconddate;
};

struct referenceresult {
    money balance, arrears;
    int missed, partial, shouldhavemade, remaining, made;
    money repaymentstodate, interestpaid, fees, paymentdue, fixedpayment;
    billdate paymentdate, snapBdate;
    money snapBbalance;
    int statements, missedrows;
    money runningsum; // 64-bit two's complement: at money's edge the sum passes it
    int ifpended, events;
    // Over every statement line but the opening and closing balances: its
    // place in its statement (the first line after the opening is 1) times
    // the cents it shows.
    long long shownlines;
};

struct referencecase {
    const char *name;
    int simple, frequency;
    billdate received, payment, today, ifpend;
    money amount, rate, percent, fixed, fee, period, paymentdue, principal, principalinterest;
    int remaining, firstentry, entrycount;
    referenceresult expected;
};

struct referencerate {
    money annual;
    std::int64_t daily;
};

#include "bills/reference/billreference.inc"

// A new regular bill as its editor leaves it, with the case's entries in its
// list (the case's first entry the oldest).
// entries: the case's own, oldest first (by default those of the table).
inline void makebill(bill &record, const referencecase &c, const referenceentry *entries = nullptr)
{
    if (entries == nullptr)
        entries = referenceentries + c.firstentry;
    record = bill{};
    record.inuse = 1;
    record.name = c.name;
    record.billtype = regularpaymentsbill;
    record.simpleinterest = std::uint8_t(c.simple);
    record.minpaymentaspercent = c.percent != moneyunset;
    record.advancewarning = 1;
    record.receiveddate = record.snapAdate = record.snapBdate = c.received;
    record.paymentdate = record.firstpaymentdate = record.initialpaymentdate = c.payment;
    record.snapApaymentdate = record.snapBpaymentdate = c.payment;
    record.paymentfrequency = std::int16_t(c.frequency);
    record.ifp = c.ifpend.year > 0;
    record.ifpexpirydate = c.ifpend;
    record.ifpactive = record.snapAifpactive = record.snapBifpactive = record.ifp;
    record.amount = record.currentbalance = record.originalbalance = record.openingbalance = c.amount;
    record.snapAbalance = record.snapBbalance = c.amount;
    record.interestrate = record.initialinterestrate = record.snapAinterestrate = record.snapBinterestrate = c.rate;
    record.minpaymentpercent = record.snapAminpaymentpercent = record.snapBminpaymentpercent =
        c.percent == moneyunset ? 0 : c.percent;
    record.fixedpayment = record.snapAfixedpayment = record.snapBfixedpayment = c.fixed == moneyunset ? 0 : c.fixed;
    record.regularfeesandcharges = record.snapAregularfeesandcharges = record.snapBregularfeesandcharges = c.fee;
    record.repaymentperiod = record.snapArepaymentperiod = record.snapBrepaymentperiod = c.period;
    record.paymentdue = record.snapApaymentdue = record.snapBpaymentdue = c.paymentdue;
    record.originalprinciple = c.principal;
    record.interestonprinciple = c.principalinterest;
    const money whole = c.principal + c.principalinterest;
    record.interestratio = whole > 0 ? c.principalinterest * moneyscale / whole : 0;
    record.snapAinterestratio = record.snapBinterestratio = record.interestratio;
    record.numrepaymentsremaining = record.numrepaymentstomake = std::int16_t(c.remaining);
    record.snapAnumrepaymentsremaining = record.snapBnumrepaymentsremaining = std::int16_t(c.remaining);
    record.numrepaymentsmade = record.nummissedrepayments = record.numpartialrepayments = 0;
    record.numrepaymentsshouldhavemade = 0;
    record.repaymentstodate = record.interestpaid = record.feesandchargestodate = record.arrears = 0;
    for (int k = 0; k < c.entrycount; ++k) {
        const referenceentry &e = entries[k];
        transaction &entry = record.transactions[c.entrycount - 1 - k];
        entry.date = e.date;
        entry.seconddate = e.seconddate;
        entry.transactiontype = std::int16_t(e.type);
        entry.amount = e.amount;
        entry.details = "entry " + std::to_string(k);
    }
}

} // namespace
