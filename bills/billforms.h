// The new-bill and transaction editors as plain records: the texts of their
// fields, their picked dates and the states of their options, the rules that
// keep the options consistent while the user presses them, the checks of a
// whole form (each failing check replaces the message, so the last one
// found is said), and the records a valid form becomes. The windows copy
// their parts into these records and back (bills/billwindows).
#pragma once

#include "bills/billengine.h"
#include "bills/bills.h"

#include <cstdint>
#include <string>

// A day and month the user picked on the calendar; the year is a field's text.
struct pickeddate {
    std::int16_t day = 1;
    std::int16_t month = 0;
};

struct newbillform {
    std::string name = "New Bill";
    std::string receivedyear;
    std::string amount = "0.00";
    std::string dueyear;
    std::string creditlimit = "0.00";
    std::string paymentyear;
    std::string repaymentperiod = "0.00";
    std::string interestrate = "22.00";
    std::string interestfreeyear;
    std::string fees = "0.00";
    std::string paymentpercent = "2.00";
    std::string fixedamount = "0.00";
    pickeddate received, due, payment, interestfree;
    std::uint8_t payasyougo = 1;
    std::uint8_t regular = 0;
    std::uint8_t weekly = 0;
    std::uint8_t fortnightly = 0;
    std::uint8_t monthly = 0;
    std::uint8_t quarterly = 0;
    std::uint8_t fixedperiod = 0;
    std::uint8_t simple = 0;
    std::uint8_t compound = 0;
    std::uint8_t interestfreeperiod = 0;
    std::uint8_t percent = 0;
    std::uint8_t fixedpayment = 0;
};

struct transactionform {
    std::string paymentamount = "0.00";
    std::string chargeamount = "0.00";
    std::string creditamount = "0.00";
    std::string interestrate = "18.00";
    std::string paymentchangeyear;
    std::string minpercent = "0.00";
    std::string minamount = "0.00";
    std::string periodyears = "0.00";
    std::string year;
    std::string details = "R/N:";
    pickeddate date, newpayment;
    std::uint8_t payment = 1;
    std::uint8_t charge = 0;
    std::uint8_t chargewithinterest = 0;
    std::uint8_t chargewithoutinterest = 0;
    std::uint8_t credit = 0;
    std::uint8_t interestchange = 0;
    std::uint8_t paymentdatechange = 0;
    std::uint8_t minpaymentchange = 0;
    std::uint8_t percentoption = 0;
    std::uint8_t amountoption = 0;
    std::uint8_t periodchange = 0;
};

// The parts of each window a form's members stand for, by name.
struct formflagpart {
    const char *element;
    std::uint8_t newbillform::*newbill;
    std::uint8_t transactionform::*entry;
};
struct formtextpart {
    const char *field;
    std::string newbillform::*newbill;
    std::string transactionform::*entry;
};
extern const formflagpart newbillflagparts[12];
extern const formtextpart newbilltextparts[12];
extern const formflagpart transactionflagparts[11];
extern const formtextpart transactiontextparts[10];

// A form as it is when the program starts or Cancel is pressed, dated today.
newbillform defaultnewbillform(const billdate &today);
transactionform defaulttransactionform(const billdate &today);

constexpr const char *payasyougorefusal = "Not applicable to Pay-As-You-Go bills";
constexpr const char *simpleraterefusal = "Not applicable to Simple Rate bills";

// After the press has ticked the option named by element (or flipped the
// check box), the rest of the form follows; a refused press is unticked
// again and its text returned (the window says it, titled "Whoops!"), else
// an empty text.
std::string newbilloptionpress(newbillform &form, std::string_view element);
std::string transactionkindpress(transactionform &form, std::string_view element, const bill &record);

// The fixed repayment of a simple-interest bill: the amount over the
// repayments of the period (52 a year weekly, 26 fortnightly, 12 monthly,
// 4 quarterly), written with two decimals; unchanged without a frequency or
// with an amount or period not above 0.
void calcnewbillfixedamount(newbillform &form);
// Repayments over a period of years at a payment frequency (7, 14, 31, 93).
std::int32_t repaymentsforyears(money years, std::int16_t paymentfrequency);

// The message of the last failing check; empty when the form is valid. Every
// field the bill is made of is converted and checked here first.
std::string validatenewbill(const newbillform &form, const billdate &today);
std::string validatetransaction(const transactionform &form, const bill &record, const billdate &today);

// The bill a valid form makes, in a free record, with its transactions (a
// pay-as-you-go bill's "Due" entry) and both snapshots; false when a field
// does not convert (a form that passed its check always does).
bool buildnewbill(const newbillform &form, bill &record);
// The entry a valid form makes for the bill, and the minimum-payment kind
// the bill takes with it.
bool buildtransaction(const transactionform &form, const bill &record, transaction &entry,
                      std::uint8_t &minpaymentaspercent);

constexpr const char *billtablefulltext = "Can't create - max limit reached";
// The first slot of billtable not in use; -1 when every one is.
std::int16_t firstfreebillslot();
// Makes the bill from a valid form in the record (a free slot, or a record
// of the caller's that takes a slot once the bill is sure) and runs its
// engine; false, the record left free, when the form does not convert or
// the replay would not fit.
bool addnewbill(const newbillform &form, bill &record, const billdate &today, billengineresult &result);
