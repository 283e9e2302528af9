// Bills and their dated transactions: the money amount, the records, the
// table of 100 bills of 400 transactions each, and the archived transactions
// loaded for viewing.
#pragma once

#include "skin/fixedblock.h"
#include "skin/fixedtable.h"
#include "skin/tabletext.h"

#include <cstdint>
#include <string>

// An amount, rate, percentage or period held exactly as the value times 10,000.
using money = std::int64_t;
constexpr money moneyscale = 10000;
constexpr money moneyunset = -moneyscale; // -1.0: not set

constexpr int billcount = 100;
constexpr int transactioncount = 400;

// Transaction types.
constexpr std::int16_t paymenttransaction = 0;
constexpr std::int16_t interestchargetransaction = 1; // a charge subject to interest
constexpr std::int16_t flatchargetransaction = 2;     // a charge without interest
constexpr std::int16_t credittransaction = 3;
constexpr std::int16_t interestratetransaction = 4;
constexpr std::int16_t paymentdatetransaction = 5; // the new payment date in seconddate
constexpr std::int16_t noticetransaction = 6;
constexpr std::int16_t statementtransaction = 7;
constexpr std::int16_t repaymentperiodtransaction = 8;
constexpr std::int16_t minpaymenttransaction = 9;
constexpr std::int16_t duetransaction = 10; // a pay-as-you-go bill's due date in seconddate

// Bill types.
constexpr std::int16_t payasyougobill = 0;
constexpr std::int16_t regularpaymentsbill = 1;

// A date of the bills: day 1-31, month 0-11, four-digit year; -1 in each when unset.
struct billdate {
    std::int16_t day = -1;
    std::int16_t month = -1;
    std::int16_t year = -1;
};

struct transaction {
    billdate date;
    billdate seconddate;               // the new payment date of a payment-date change, the due date of a "Due" entry
    std::int16_t transactiontype = -1; // -1 free
    // The two flags share the room before the amounts: a bill's 400 slots
    // are 40 bytes each, not 48 with a flag after the text.
    std::uint8_t pressed = 0;   // 1 while the row's delete icon is held; not saved
    std::uint8_t generated = 0; // 1 on entries an engine made
    money amount = moneyunset;
    money runningbalance = moneyunset;
    tabletext details; // empty = free slot; statement lines start with "#Statement"
};
static_assert(sizeof(transaction) == 32 + sizeof(tabletext));

// Everything of a bill but its transactions: what moves as one when bills
// change places, the transactions moving only as far as they are used.
struct billheader {
    // Flags, 1 = yes.
    std::uint8_t inuse = 0;
    std::uint8_t reserved1 = 0;
    std::uint8_t reserved2 = 0;
    std::uint8_t reminded = 0;
    std::uint8_t advancewarning = 0;
    std::uint8_t simpleinterest = 0; // regular bills: 1 simple, 0 compound interest
    std::uint8_t minpaymentaspercent = 0;
    std::uint8_t ifp = 0; // an interest-free period ends on ifpexpirydate
    std::uint8_t ifpendlogged = 0;
    std::uint8_t payinginterest = 0;
    std::uint8_t snapApayinginterest = 0;
    std::uint8_t ifpactive = 0;
    std::uint8_t snapAifpactive = 0;
    std::uint8_t snapBpayinginterest = 0;
    std::uint8_t snapBifpactive = 0;
    std::uint8_t keepinfolines = 0; // not saved
    // 1 once the user was told that a new day's replay would go beyond what
    // money holds; told again only after a replay that fits (a new day's, or
    // one of an entry stored or deleted). Not saved.
    std::uint8_t overflowtold = 0;
    std::uint8_t snapAifpendlogged = 0;
    std::uint8_t snapBifpendlogged = 0;

    billdate receiveddate;
    billdate duedate;         // a pay-as-you-go bill's due date
    std::int16_t pressed = 0; // 1 while the row's pay icon is held; not saved
    billdate firstpaymentdate;
    billdate paymentdate; // a regular bill's next payment date
    billdate initialpaymentdate;
    billdate ifpexpirydate;
    std::int16_t paymentfrequency = -1; // days: 7, 14, 31 or 93
    std::int16_t billtype = -1;         // payasyougobill or regularpaymentsbill
    billdate oldestpermitteddate;
    std::int16_t numrepaymentsmade = -1;
    std::int16_t numrepaymentstomake = -1;
    std::int16_t numrepaymentsremaining = -1;
    std::int16_t numrepaymentsshouldhavemade = -1;
    std::int16_t nummissedrepayments = -1;
    std::int16_t numpartialrepayments = -1;
    billdate expectedrepaymentdate;
    billdate snapAdate{0, 0, 0};
    billdate snapApaymentdate{0, 0, 0};
    std::int16_t snapAnumrepaymentsremaining = 0;
    std::int16_t snapAnummissedrepayments = 0;
    std::int16_t snapAnumpartialrepayments = 0;
    std::int16_t snapAnumrepaymentsmade = 0;
    std::int16_t snapAnumrepaymentsshouldhavemade = 0;
    billdate snapBdate{0, 0, 0};
    std::int16_t snapBnumrepaymentsremaining = 0;
    std::int16_t snapBnumrepaymentsmade = 0;
    std::int16_t snapBnumrepaymentsshouldhavemade = 0;
    std::int16_t snapBnummissedrepayments = 0;
    std::int16_t snapBnumpartialrepayments = 0;
    billdate snapBpaymentdate{0, 0, 0};
    billdate lastmisseddate{0, 0, 0};

    money currentbalance = moneyunset;
    money amount = moneyunset;
    money originalbalance = 0;
    money snapBbalance = 0;
    money interestrate = moneyunset; // percent a year
    money interestpaid = moneyunset;
    money feesandchargestodate = moneyunset;
    money interestratio = moneyunset;
    money snapAinterestratio = 0;
    money snapBinterestratio = 0;
    money originalprinciple = moneyunset;
    money interestonprinciple = moneyunset;
    money initialinterestrate = 0;
    money snapAinterestrate = 0;
    money snapBinterestrate = 0;
    money creditlimit = moneyunset;
    money minpaymentpercent = moneyunset;
    money fixedpayment = moneyunset;
    money repaymentstodate = moneyunset;
    money repaymentperiod = moneyunset; // years
    money repaymentperiodcopy = 0;
    money arrears = moneyunset;
    money reservedmoney = 0;
    money paymentdue = moneyunset;
    money openingbalance = moneyunset;
    money regularfeesandcharges = moneyunset;
    money snapAbalance = 0;
    money snapAarrears = 0;
    money snapArepaymentstodate = 0;
    money snapAinterestpaid = 0;
    money snapAfeesandchargestodate = 0;
    money snapBarrears = 0;
    money snapBrepaymentstodate = 0;
    money snapBinterestpaid = 0;
    money snapBfeesandchargestodate = 0;
    money snapBminpaymentpercent = 0;
    money snapBpaymentdue = 0;
    money snapBregularfeesandcharges = 0;
    money snapAminpaymentpercent = 0;
    money snapApaymentdue = 0;
    money snapAregularfeesandcharges = 0;
    money snapArepaymentperiod = 0;
    money snapAfixedpayment = 0;
    money snapBrepaymentperiod = 0;
    money snapBfixedpayment = 0;

    tabletext name; // empty in a free slot
};

struct bill : billheader {
    // Slot 0 newest; used slots packed from slot 0. Read like an array of
    // transactioncount; a bill holds their memory (about 26 kB) only from the
    // first write on, so a profile's bills take what its bills use.
    fixedblock<transaction, transactioncount> transactions;
};

// Made on first use and kept for the life of the process (the records without
// their transactions, about 55 kB).
extern fixedtable<bill, billcount> billtable;
// Archived transactions loaded for viewing, packed from slot 0.
extern fixedtable<transaction, transactioncount> purgedtransactiontable;
// The bill a "transaction list nearly full" question is about.
extern std::int16_t purgetargetbill;

// Makes one bill slot free (resetbill: any bill record, in the table or
// not). The snapshots, the last missed date, the original balance, the
// initial rate, the period copy, the reserved amount and the interest state
// flags keep their values, as a new bill overwrites them.
void resetbillrecord(std::int16_t index);
void resetbill(bill &record);
// Every bill slot free and no archive loaded.
void clearbills();

// A current bill owes something or is one of regular payments; a paid bill is
// any other at a balance of exactly 0. A bill in use is one or the other or,
// below zero, neither.
bool iscurrentbill(const bill &record);
bool ispaidbill(const bill &record);

// An amount with exactly two decimals and its thousands grouped: 1234.5 gives
// "1,234.50", -25 gives "-25.00". Halves of a cent round away from zero.
std::string formatmoney(money amount);
