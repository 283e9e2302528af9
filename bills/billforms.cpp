/*
 * Backs the new-bill and transaction editors. Tables tie each form element's name to the tick or
 * text member it drives. Option presses keep the ticks consistent with one another and with the
 * bill; validators reduce a form to one message; builders turn a form into a bill record or a
 * transaction. Each validator assigns its message check by check, so the last failing check wins,
 * and a field that cannot be read at all outranks any other message. The builders read the texts
 * again and fail on any that do not parse, and addnewbill frees the record if building or its
 * first replay fails.
 */
#include "bills/billforms.h"

#include "bills/moneymath.h"
#include "bills/moneytext.h"
#include "bills/transactiontext.h"
#include "skin/dates.h"

#include <charconv>

// Each flag part names a form element and the member it ticks. The new-bill tables fill the first
// pointer and the transaction tables the second, leaving the other null.
const formflagpart newbillflagparts[12] = {
    {"newbillpayasyougo", &newbillform::payasyougo, nullptr},
    {"newbillregularpayments", &newbillform::regular, nullptr},
    {"newbillweeklypayments", &newbillform::weekly, nullptr},
    {"newbillfortnightlypayments", &newbillform::fortnightly, nullptr},
    {"newbillmonthlypayments", &newbillform::monthly, nullptr},
    {"newbillquarterlypayments", &newbillform::quarterly, nullptr},
    {"newbillfixedrepaymentperiod", &newbillform::fixedperiod, nullptr},
    {"newbillsimpleinterest", &newbillform::simple, nullptr},
    {"newbillcompoundinterest", &newbillform::compound, nullptr},
    {"newbillinterestfreeperiod", &newbillform::interestfreeperiod, nullptr},
    {"newbillpaymentpercent", &newbillform::percent, nullptr},
    {"newbillpaymentfixedamount", &newbillform::fixedpayment, nullptr},
};

// "newbillpaymentpercent" and "newbillpaymentfixedamount" appear in both tables, because each
// element's tick and its text are kept in separate members.
const formtextpart newbilltextparts[12] = {
    {"newbillname", &newbillform::name, nullptr},
    {"newbillreceivedyear", &newbillform::receivedyear, nullptr},
    {"newbillamount", &newbillform::amount, nullptr},
    {"newbilldueyear", &newbillform::dueyear, nullptr},
    {"newbillcreditlimit", &newbillform::creditlimit, nullptr},
    {"newbillpaymentyear", &newbillform::paymentyear, nullptr},
    {"newbillrepaymentperiod", &newbillform::repaymentperiod, nullptr},
    {"newbillinterestrate", &newbillform::interestrate, nullptr},
    {"newbillinterestfreeyear", &newbillform::interestfreeyear, nullptr},
    {"newbillregularfeesandcharges", &newbillform::fees, nullptr},
    {"newbillpaymentpercent", &newbillform::paymentpercent, nullptr},
    {"newbillpaymentfixedamount", &newbillform::fixedamount, nullptr},
};

// untickallkinds walks this whole table, so the charge sub-options and the minimum-payment options
// are cleared along with the kinds.
const formflagpart transactionflagparts[11] = {
    {"transactionpayment", nullptr, &transactionform::payment},
    {"transactioncharge", nullptr, &transactionform::charge},
    {"transactionchargewithinterest", nullptr, &transactionform::chargewithinterest},
    {"transactionchargewithoutinterest", nullptr, &transactionform::chargewithoutinterest},
    {"transactioncredit", nullptr, &transactionform::credit},
    {"transactioninterestchange", nullptr, &transactionform::interestchange},
    {"transactionpaymentdatechange", nullptr, &transactionform::paymentdatechange},
    {"transactionminpaymentchange", nullptr, &transactionform::minpaymentchange},
    {"transactionminpaymentpercent", nullptr, &transactionform::percentoption},
    {"transactionminpaymentamount", nullptr, &transactionform::amountoption},
    {"transactionrepaymentperiodchange", nullptr, &transactionform::periodchange},
};

// "transactionminpaymentpercent" and "transactionminpaymentamount" each name both an option tick
// and its text.
const formtextpart transactiontextparts[10] = {
    {"transactionpaymentamount", nullptr, &transactionform::paymentamount},
    {"transactionchargeamount", nullptr, &transactionform::chargeamount},
    {"transactioncreditamount", nullptr, &transactionform::creditamount},
    {"transactioninterestrate", nullptr, &transactionform::interestrate},
    {"transactionpaymentchangeyear", nullptr, &transactionform::paymentchangeyear},
    {"transactionminpaymentpercent", nullptr, &transactionform::minpercent},
    {"transactionminpaymentamount", nullptr, &transactionform::minamount},
    {"transactionrepaymentperiodyears", nullptr, &transactionform::periodyears},
    {"transactionyear", nullptr, &transactionform::year},
    {"transactiondetails", nullptr, &transactionform::details},
};

namespace
{

// This is 100.00 in the money's fixed-point units. It is the ceiling of the percentage and period
// fields, and the divisor that turns a percentage into a fraction.
constexpr money hundred = 100 * moneyscale;

// The field's amount; 0 when it holds no number (the checks say so).
money amountof(const std::string &text)
{
    // Empty or malformed text reads as 0, which the "Please specify" checks then report as
    // missing.
    money value = 0;
    return parsemoneytext(text, value) == moneyread::value ? value : 0;
}

bool wholeyear(const std::string &text, int &year)
{
    // from_chars must read the whole text, so an empty text, spaces or trailing characters fail,
    // and the year must lie from 1900 to 2100.
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, year);
    return error == std::errc() && stop == end && year >= 1900 && year <= 2100;
}

int yearof(const std::string &text)
{
    // An unreadable year gives 0, so a date with one sorts before any real date in datekey.
    int year = 0;
    return wholeyear(text, year) ? year : 0;
}

long long datekey(int year, int month, int day)
{
    // An orderable integer: year 2008, month 2, day 15 gives 20080215. Since month and day each
    // stay below 100, comparing keys compares dates.
    return year * 10000LL + month * 100LL + day;
}

long long datekey(const billdate &date)
{
    return datekey(date.year, date.month, date.day);
}

long long datekey(const std::string &year, const pickeddate &date)
{
    return datekey(yearof(year), date.month, date.day);
}

billdate makedate(const std::string &year, const pickeddate &date)
{
    return {date.day, date.month, std::int16_t(yearof(year))};
}

std::string shortdate(int day, int month)
{
    std::string name;
    getmonthname(std::int16_t(month), 0, name);
    // The day with its suffix and the short month name, without the year. The pay-as-you-go due
    // and extension details use it.
    return std::to_string(day) + ordinalsuffix(day) + " " + name;
}

// A decimal field the record is made of: its caption in the messages and its range.
struct amountcheck {
    // Built inline for each call; text points into the form being checked.
    const std::string *text;
    const char *caption;
    money most;
};

// The message for a field that is no number or out of its range; empty when it fits.
std::string checkamount(const amountcheck &check)
{
    money value = 0;
    // An unreadable, negative or over-ceiling value gives the same message, which names the range
    // from 0 to the ceiling.
    if (parsemoneytext(*check.text, value) != moneyread::value || value < 0 || value > check.most)
        return std::string(check.caption) + " must be a number from 0 to " + moneyshorttext(check.most);
    return {};
}

std::string checkdate(const std::string &yeartext, const pickeddate &date, const char *caption)
{
    int year = 0;
    // The year is checked first, so a day such as 29th Feb is only judged against a year that was
    // read.
    if (!wholeyear(yeartext, year))
        return std::string("The year of the ") + caption + " must be from 1900 to 2100";
    if (!validbilldate(date.day, date.month, year))
        return std::string("The ") + caption + " is not a day of that year";
    return {};
}

void replacewith(std::string &message, std::string found)
{
    // An empty result leaves the earlier message, so among the range and date checks the last one
    // that fails is reported.
    if (!found.empty())
        message = std::move(found);
}

int paymentsayear(const newbillform &form)
{
    // Payments a year for the ticked frequency, and 0 when none is ticked, as on a pay-as-you-go
    // form. Weekly is tested first, so only the first tick counts.
    return form.weekly ? 52 : form.fortnightly ? 26 : form.monthly ? 12 : form.quarterly ? 4 : 0;
}

void untickallkinds(transactionform &form)
{
    for (const formflagpart &part : transactionflagparts)
        form.*part.entry = 0;
}

} // namespace

newbillform defaultnewbillform(const billdate &today)
{
    newbillform form;
    const std::string year = std::to_string(today.year);
    // All four dates start at today, each split into a year text and a picked day and month.
    form.receivedyear = form.dueyear = form.paymentyear = form.interestfreeyear = year;
    form.received = form.due = form.payment = form.interestfree = {today.day, today.month};
    return form;
}

transactionform defaulttransactionform(const billdate &today)
{
    transactionform form;
    form.year = form.paymentchangeyear = std::to_string(today.year);
    form.date = form.newpayment = {today.day, today.month};
    return form;
}

std::string newbilloptionpress(newbillform &form, std::string_view element)
{
    // Clears the tick just pressed and hands back the refusal text; an empty return means the
    // press was accepted.
    const auto refuse = [](std::uint8_t &option, const char *text) {
        option = 0;
        return std::string(text);
    };
    // Switching between bill kinds resets the rate, period, credit limit and payment texts to
    // their starting values.
    const auto defaulttexts = [&form] {
        form.interestrate = "22.00";
        form.repaymentperiod = "0.00";
        form.creditlimit = "0.00";
        form.paymentpercent = "2.00";
        form.fixedamount = "0.00";
    };
    // Read before any branch changes the ticks, so it reflects the kind the form had when the
    // press came.
    const bool regular = form.regular != 0;
    if (element == "newbillpayasyougo") {
        // Going pay-as-you-go clears the frequency, period, interest and payment ticks.
        form.regular = form.weekly = form.fortnightly = form.monthly = form.quarterly = 0;
        form.fixedperiod = form.simple = form.compound = form.percent = form.fixedpayment = 0;
        defaulttexts();
    } else if (element == "newbillregularpayments") {
        form.payasyougo = 0;
        // A regular bill starts monthly, with compound interest, paying a percentage of the
        // balance.
        form.weekly = form.fortnightly = form.quarterly = 0;
        form.monthly = 1;
        form.fixedperiod = form.simple = form.fixedpayment = 0;
        form.compound = form.percent = 1;
        defaulttexts();
    } else if (element == "newbillpaymentpercent") {
        // The percentage option is refused while simple interest is ticked.
        if (form.simple)
            return refuse(form.percent, regular ? simpleraterefusal : payasyougorefusal);
        if (!regular)
            return refuse(form.percent, payasyougorefusal);
        form.fixedpayment = 0;
    } else if (element == "newbillpaymentfixedamount") {
        if (!regular)
            return refuse(form.fixedpayment, payasyougorefusal);
        form.percent = 0;
        // The fixed-amount text is refilled from the amount, period and frequency whenever those
        // allow it.
        calcnewbillfixedamount(form);
    } else if (element == "newbillinterestfreeperiod") {
        if (!regular)
            return refuse(form.interestfreeperiod, payasyougorefusal);
    } else if (element == "newbillsimpleinterest") {
        if (!regular)
            return refuse(form.simple, payasyougorefusal);
        // Simple interest ticks a fixed period and a fixed payment and works that payment out. The
        // compound branch below goes back to a percentage of the balance.
        form.compound = form.percent = 0;
        form.fixedperiod = form.fixedpayment = 1;
        calcnewbillfixedamount(form);
    } else if (element == "newbillcompoundinterest") {
        if (!regular)
            return refuse(form.compound, payasyougorefusal);
        form.simple = form.fixedperiod = form.fixedpayment = 0;
        form.percent = 1;
    } else if (element == "newbillfixedrepaymentperiod") {
        if (!regular)
            return refuse(form.fixedperiod, payasyougorefusal);
        // A simple-interest form can't drop its fixed period, so the tick is put back.
        if (form.simple)
            form.fixedperiod = 1;
    } else {
        // The four frequencies act as radio buttons: the pressed one stays and the others are
        // cleared.
        std::uint8_t newbillform::*const frequencies[4] = {&newbillform::weekly, &newbillform::fortnightly,
                                                           &newbillform::monthly, &newbillform::quarterly};
        const char *const names[4] = {"newbillweeklypayments", "newbillfortnightlypayments", "newbillmonthlypayments",
                                      "newbillquarterlypayments"};
        for (int pressed = 0; pressed < 4; ++pressed) {
            if (element != names[pressed])
                continue;
            if (!regular)
                return refuse(form.*frequencies[pressed], payasyougorefusal);
            for (int other = 0; other < 4; ++other)
                if (other != pressed)
                    form.*frequencies[other] = 0;
            // A simple-interest bill's fixed payment depends on the payments a year, so it is
            // worked out again.
            if (form.simple)
                calcnewbillfixedamount(form);
        }
    }
    return {};
}

void calcnewbillfixedamount(newbillform &form)
{
    // fixed = amount × moneyscale ÷ (years × payments), so 1200.00 over 1.00 year monthly gives
    // 1200.00 ÷ 12 = 100.00. Without a frequency or a positive amount and period, or when
    // moneymuldiv fails, the field keeps its text.
    const int payments = paymentsayear(form);
    const money amount = amountof(form.amount), years = amountof(form.repaymentperiod);
    money fixed = 0;
    if (payments == 0 || amount <= 0 || years <= 0 || !moneymuldiv(amount, moneyscale, years * payments, fixed))
        return;
    form.fixedamount = moneyfieldtext(fixed);
}

std::int32_t repaymentsforyears(money years, std::int16_t paymentfrequency)
{
    // These are the codes buildnewbill stores. count = years × payments ÷ moneyscale, so 2.50
    // years weekly gives 130 repayments. An unknown code gives 0, as does a failed or oversized
    // count.
    const int payments = paymentfrequency == 7    ? 52
                         : paymentfrequency == 14 ? 26
                         : paymentfrequency == 31 ? 12
                         : paymentfrequency == 93 ? 4
                                                  : 0;
    money count = 0;
    if (!moneymuldiv(years, payments, moneyscale, count) || count > INT32_MAX)
        return 0;
    return std::int32_t(count);
}

std::string validatenewbill(const newbillform &form, const billdate &today)
{
    std::string message;
    // Dates are compared as datekey numbers. An unreadable year makes a key near 0, which a
    // checkdate call reports further down.
    const long long now = datekey(today);
    const long long received = datekey(form.receivedyear, form.received);
    // The text "New Bill" counts as no name.
    if (form.name.empty() || form.name == "New Bill")
        message = "Please specify a Bill Name for the new bill";
    if (received > now)
        message = "Received date must be equal to or earlier than current date";
    if (form.interestfreeperiod && datekey(form.interestfreeyear, form.interestfree) <= received)
        message = "Interest free end date must be greater than received date";
    if (amountof(form.amount) <= 0)
        message = "Please specify a New Bill Amount";
    // A field that is no number, out of its range, or a date that is none,
    // is said last: no other check means anything until it is mended.
    std::string unreadable;
    replacewith(unreadable, checkamount({&form.amount, "Opening/Current Balance", 99999 * moneyscale}));
    replacewith(unreadable, checkdate(form.receivedyear, form.received, "received date"));
    // A pay-as-you-go form returns here, so the regular-only fields below are never judged for it.
    if (form.payasyougo) {
        if (datekey(form.dueyear, form.due) < received)
            message = "Received date must be equal to or earlier than Due date";
        replacewith(unreadable, checkdate(form.dueyear, form.due, "due date"));
        return unreadable.empty() ? message : unreadable;
    }
    const money years = amountof(form.repaymentperiod);
    if (form.compound && amountof(form.creditlimit) <= 0)
        message = "Please specify a Credit Limit";
    // Simple interest requires a ticked fixed period with a positive length.
    if (form.simple && (years <= 0 || !form.fixedperiod))
        message = "Please specify a Repayment Period";
    if (form.fixedperiod && years <= 0)
        message = "Please specify a Repayment Period";
    // The first payment falls after the bill arrives: a payment date on the
    // received date would be due before anything could be paid.
    if (datekey(form.paymentyear, form.payment) <= received)
        message = "Payment date must be later than Received date";
    if (form.percent && amountof(form.paymentpercent) <= 0)
        message = "Please specify a Minimum Payment %";
    if (form.fixedpayment && amountof(form.fixedamount) <= 0)
        message = "Please specify a Minimum Payment Amount";
    // On a regular form these fields are judged whether or not their option is ticked, so each
    // must hold a number in range. The kind presses reset most of them to starting texts such as
    // "0.00".
    replacewith(unreadable, checkamount({&form.creditlimit, "Credit Limit", 99999 * moneyscale}));
    replacewith(unreadable, checkamount({&form.interestrate, "Interest Rate", hundred}));
    replacewith(unreadable, checkamount({&form.fees, "Fees & Charges", 99999 * moneyscale}));
    replacewith(unreadable, checkamount({&form.paymentpercent, "Minimum Payment %", hundred}));
    replacewith(unreadable, checkamount({&form.fixedamount, "Minimum Payment Amount", 99999 * moneyscale}));
    // The period is judged only when a fixed period is ticked; its ceiling is 100.00, like a
    // percentage's.
    if (form.fixedperiod)
        replacewith(unreadable, checkamount({&form.repaymentperiod, "Repayment Period", hundred}));
    replacewith(unreadable, checkdate(form.paymentyear, form.payment, "payment date"));
    if (form.interestfreeperiod)
        replacewith(unreadable, checkdate(form.interestfreeyear, form.interestfree, "interest free end date"));
    return unreadable.empty() ? message : unreadable;
}

std::string transactionkindpress(transactionform &form, std::string_view element, const bill &record)
{
    // The bill's kind, its interest and its payment style decide which transaction kinds may be
    // picked.
    const bool regular = record.billtype == regularpaymentsbill;
    const bool simple = record.simpleinterest != 0;
    const bool percentbill = record.minpaymentaspercent != 0;
    const auto refuse = [](std::uint8_t &option, const char *text) {
        option = 0;
        return std::string(text);
    };
    // Clears every kind and option, ticks the one kind and puts its default details text in place,
    // replacing any details typed so far.
    const auto only = [&form](std::uint8_t transactionform::*kind, const char *details) {
        untickallkinds(form);
        form.*kind = 1;
        form.details = details;
    };
    if (element == "transactionpayment") {
        only(&transactionform::payment, "R/N:");
    } else if (element == "transactioncharge") {
        // A plain charge picks the sub-option the bill allows: with interest on a regular bill,
        // without interest on a pay-as-you-go one.
        only(&transactionform::charge, "CHRG:");
        (regular ? form.chargewithinterest : form.chargewithoutinterest) = 1;
    } else if (element == "transactioncredit") {
        only(&transactionform::credit, "Credit");
    } else if (element == "transactioninterestchange") {
        if (!regular)
            return refuse(form.interestchange, payasyougorefusal);
        if (simple)
            return refuse(form.interestchange, "Cannot change Rate for Simple Rate bills");
        only(&transactionform::interestchange, "% Change");
    } else if (element == "transactionpaymentdatechange") {
        only(&transactionform::paymentdatechange, "Payment Date Change");
        // A pay-as-you-go bill's date change is an extension, described with the new date
        // currently picked.
        if (!regular)
            form.details = "EXT " + shortdate(form.newpayment.day, form.newpayment.month);
    } else if (element == "transactionminpaymentchange") {
        if (!regular)
            return refuse(form.minpaymentchange, payasyougorefusal);
        // Ticks the kind, then the one option, percentage or amount, that matches how the bill
        // sets its minimum payment.
        untickallkinds(form);
        form.minpaymentchange = 1;
        (percentbill ? form.percentoption : form.amountoption) = 1;
        form.details = percentbill ? "Min Payment % Change:" : "Min Payment Change:";
    } else if (element == "transactionminpaymentpercent") {
        if (!regular)
            return refuse(form.percentoption, payasyougorefusal);
        // Only the option matching the bill's own minimum-payment style is accepted.
        if (!percentbill)
            return refuse(form.percentoption, "Min payment must be an Amount for this bill");
        only(&transactionform::minpaymentchange, "Min Payment % Change:");
        form.percentoption = 1;
    } else if (element == "transactionminpaymentamount") {
        if (!regular)
            return refuse(form.amountoption, payasyougorefusal);
        if (percentbill)
            return refuse(form.amountoption, "Min payment must be Percent of Balance for this bill");
        only(&transactionform::minpaymentchange, "Min Payment Change:");
        form.amountoption = 1;
    } else if (element == "transactionrepaymentperiodchange") {
        if (!regular)
            return refuse(form.periodchange, payasyougorefusal);
        // moneyunset marks a bill built without a fixed period, so there is no period to change.
        if (record.repaymentperiod == moneyunset)
            return refuse(form.periodchange, "This bill originally had no repayment period");
        only(&transactionform::periodchange, "Repayment Period Change:");
    } else if (element == "transactionchargewithinterest") {
        if (!regular)
            return refuse(form.chargewithinterest, payasyougorefusal);
        // A simple-interest bill takes no interest-bearing charge.
        if (simple)
            return refuse(form.chargewithinterest, simpleraterefusal);
        only(&transactionform::charge, "CHRG:");
        form.chargewithinterest = 1;
    } else if (element == "transactionchargewithoutinterest") {
        // A charge without interest is open to every bill, so this branch has no refusal.
        only(&transactionform::charge, "CHRG:");
        form.chargewithoutinterest = 1;
    }
    return {};
}

std::string validatetransaction(const transactionform &form, const bill &record, const billdate &today)
{
    std::string message;
    // As in validatenewbill, each failing check replaces the message, and a readability failure
    // outranks them all.
    const long long made = datekey(form.year, form.date);
    if (made > datekey(today))
        message = "Transaction date must be equal to or earlier than today";
    if (form.payment && amountof(form.paymentamount) <= 0)
        message = "Please specify a Payment Amount";
    if (form.charge && amountof(form.chargeamount) <= 0)
        message = "Please specify a Charge Amount";
    if (form.credit && amountof(form.creditamount) <= 0)
        message = "Please specify a Credit Amount";
    if (form.periodchange && amountof(form.periodyears) <= 0)
        message = "Please specify a Repayment Period";
    if (form.minpaymentchange && form.percentoption && amountof(form.minpercent) <= 0)
        message = "Please specify a Min Repayment Percent of Balance";
    if (form.minpaymentchange && form.amountoption && amountof(form.minamount) <= 0)
        message = "Please specify a Min Repayment Amount";
    if (form.details.empty())
        message = "Please specify transaction details";
    if (form.paymentdatechange && datekey(form.paymentchangeyear, form.newpayment) < datekey(record.receiveddate))
        message = "New Payment date can't be earlier than Bill Received date";
    // Having no kind ticked outranks the messages above.
    if (!form.payment && !form.charge && !form.credit && !form.interestchange && !form.paymentdatechange &&
        !form.minpaymentchange && !form.periodchange)
        message = "Please select a transaction type";
    const billdate &oldest = record.oldestpermitteddate;
    // buildnewbill sets oldestpermitteddate to {0, 0, 0}, whose key is 0, so a new bill sets no
    // lower bound here.
    if (made < datekey(oldest)) {
        std::string month;
        getmonthname(oldest.month, 0, month);
        message = "Oldest Transaction Date Allowed is: " + std::to_string(oldest.day) + ordinalsuffix(oldest.day) +
                  " " + month + " " + std::to_string(oldest.year);
    }
    // An entry before the bill arrived would come before its starting state.
    if (made < datekey(record.receiveddate))
        message = "Transaction date can't be earlier than Bill Received date";
    std::string unreadable;
    // An unreadable transaction year gives a key near 0, which also trips the received-date check;
    // this date message is the one returned.
    replacewith(unreadable, checkdate(form.year, form.date, "transaction date"));
    if (form.payment)
        replacewith(unreadable, checkamount({&form.paymentamount, "Payment Amount", 99999 * moneyscale}));
    if (form.charge)
        replacewith(unreadable, checkamount({&form.chargeamount, "Charge Amount", 99999 * moneyscale}));
    if (form.credit)
        replacewith(unreadable, checkamount({&form.creditamount, "Credit Amount", 99999 * moneyscale}));
    if (form.interestchange)
        replacewith(unreadable, checkamount({&form.interestrate, "New Rate", hundred}));
    if (form.paymentdatechange)
        replacewith(unreadable, checkdate(form.paymentchangeyear, form.newpayment, "new payment date"));
    if (form.minpaymentchange && form.percentoption)
        replacewith(unreadable, checkamount({&form.minpercent, "New % of Balance", hundred}));
    if (form.minpaymentchange && form.amountoption)
        replacewith(unreadable, checkamount({&form.minamount, "New Fixed Amount", 99999 * moneyscale}));
    if (form.periodchange)
        replacewith(unreadable, checkamount({&form.periodyears, "New Period", hundred}));
    return unreadable.empty() ? message : unreadable;
}

bool buildtransaction(const transactionform &form, const bill &record, transaction &entry,
                      std::uint8_t &minpaymentaspercent)
{
    entry = transaction{};
    // Out parameter: it keeps the bill's own style unless a minimum-payment change sets it from
    // the picked option.
    minpaymentaspercent = record.minpaymentaspercent;
    // Every amount text is read into entry.amount, including a new rate, a percentage and a
    // period.
    const auto read = [&entry](const std::string &text) {
        return parsemoneytext(text, entry.amount) == moneyread::value;
    };
    bool readable = true;
    // Tested in this order: a later ticked kind overrides an earlier one.
    if (form.payment) {
        entry.transactiontype = paymenttransaction;
        readable = read(form.paymentamount);
    }
    if (form.charge) {
        // The sub-option picks an interest-bearing or a flat charge type.
        entry.transactiontype = form.chargewithinterest ? interestchargetransaction : flatchargetransaction;
        readable = read(form.chargeamount);
    }
    if (form.credit) {
        entry.transactiontype = credittransaction;
        readable = read(form.creditamount);
    }
    if (form.interestchange) {
        entry.transactiontype = interestratetransaction;
        readable = read(form.interestrate);
    }
    if (form.paymentdatechange) {
        entry.transactiontype = paymentdatetransaction;
        entry.amount = moneyunset;
        entry.seconddate = makedate(form.paymentchangeyear, form.newpayment);
        // A date change carries no amount, so it counts as readable even if an earlier ticked
        // kind's text was not.
        readable = true;
    }
    if (form.minpaymentchange) {
        entry.transactiontype = minpaymenttransaction;
        // The bill's minimum-payment style follows the option picked here.
        minpaymentaspercent = form.percentoption ? 1 : 0;
        readable = read(form.percentoption ? form.minpercent : form.minamount);
    }
    if (form.periodchange) {
        entry.transactiontype = repaymentperiodtransaction;
        readable = read(form.periodyears);
    }
    entry.details = form.details;
    entry.date = makedate(form.year, form.date);
    // Returns false when the last ticked kind's amount did not read, when the type is below 0, or
    // when the details are empty.
    return readable && entry.transactiontype >= 0 && !entry.details.empty();
}

std::int16_t firstfreebillslot()
{
    // The first slot not in use, scanning from 0; -1 when every slot is taken.
    for (std::int16_t index = 0; index < billcount; ++index)
        if (!billtable[index].inuse)
            return index;
    return -1;
}

bool buildnewbill(const newbillform &form, bill &record)
{
    money amount = 0, creditlimit = 0, rate = 0, percent = 0, fixed = 0, fees = 0, years = 0;
    // All texts are read before the record is touched, so an unreadable one leaves the slot as it
    // was. The period is read only when a fixed period is ticked, and is 0 otherwise.
    if (parsemoneytext(form.amount, amount) != moneyread::value ||
        parsemoneytext(form.creditlimit, creditlimit) != moneyread::value ||
        parsemoneytext(form.interestrate, rate) != moneyread::value ||
        parsemoneytext(form.paymentpercent, percent) != moneyread::value ||
        parsemoneytext(form.fixedamount, fixed) != moneyread::value ||
        parsemoneytext(form.fees, fees) != moneyread::value ||
        (form.fixedperiod && parsemoneytext(form.repaymentperiod, years) != moneyread::value))
        return false;
    // The header and every transaction are reset, so nothing of a former bill in the slot remains.
    static_cast<billheader &>(record) = billheader{};
    for (transaction &entry : record.transactions)
        entry = transaction{};
    record.inuse = 1;
    record.name = form.name;
    record.amount = record.currentbalance = amount;
    record.creditlimit = creditlimit;
    record.reminded = 0;
    record.advancewarning = 1;
    record.billtype = form.payasyougo ? payasyougobill : regularpaymentsbill;
    record.simpleinterest = form.simple;
    record.minpaymentaspercent = form.percent;
    record.duedate = makedate(form.dueyear, form.due);
    record.receiveddate = makedate(form.receivedyear, form.received);
    record.feesandchargestodate = 0;
    record.arrears = 0;
    record.ifpendlogged = 0;
    record.minpaymentpercent = percent;
    record.fixedpayment = fixed;
    record.regularfeesandcharges = fees;
    record.ifp = 0;
    record.ifpexpirydate = billdate{};
    if (record.billtype == payasyougobill) {
        // A pay-as-you-go bill is one payment of the whole amount on its due date.
        record.paymentdate = record.initialpaymentdate = record.duedate;
        record.paymentdue = amount;
    } else {
        record.paymentdate = record.initialpaymentdate = makedate(form.paymentyear, form.payment);
        // With "% of Balance" ticked the payment due follows the percentage.
        if (record.minpaymentaspercent || fixed == 0) {
            // paymentdue = amount × percent ÷ 100.00, so 1000.00 at 2.00% gives 20.00. A zero
            // fixed amount also falls back to the percentage.
            if (!moneymuldiv(amount, percent, hundred, record.paymentdue))
                return false;
        } else {
            record.paymentdue = fixed;
        }
        if (form.interestfreeperiod) {
            record.ifp = 1;
            const billdate end = makedate(form.interestfreeyear, form.interestfree);
            record.ifpexpirydate = end;
        }
    }
    record.firstpaymentdate = record.paymentdate;
    record.openingbalance = record.originalbalance = amount;
    record.oldestpermitteddate = {0, 0, 0};
    record.interestrate = record.initialinterestrate = rate;
    // Frequencies are stored as the codes 7, 14, 31 and 93, which billdetails and
    // repaymentsforyears read back; -1 means no frequency, as for pay-as-you-go.
    record.paymentfrequency = form.weekly ? 7 : form.fortnightly ? 14 : form.monthly ? 31 : form.quarterly ? 93 : -1;
    record.repaymentperiod = moneyunset;
    record.expectedrepaymentdate = billdate{};
    if (form.fixedperiod) {
        record.repaymentperiod = years;
        money days = 0;
        // The period in days at 365 days a year: 2.00 years gives 730 days.
        if (!moneymuldiv(years, 365, moneyscale, days))
            return false;
        billdate date = record.receiveddate;
        // Stepped in pieces that the day stepper takes.
        for (money left = days; left > 0;) {
            // The step is cast to int16, so long spans are added in steps of at most 30000 days.
            const std::int16_t step = std::int16_t(left > 30000 ? 30000 : left);
            // adddaystodate gives one part of the moved date per call, chosen by 0, 1 and 2 for
            // day, month and year. All three calls start from the same date.
            const billdate next = {adddaystodate(date.day, date.month, date.year, step, 0),
                                   adddaystodate(date.day, date.month, date.year, step, 1),
                                   adddaystodate(date.day, date.month, date.year, step, 2)};
            date = next;
            left -= step;
        }
        record.expectedrepaymentdate = date;
    }
    record.repaymentperiodcopy = record.repaymentperiod;
    // These are reset for every bill; only a regular simple-interest bill fills them below.
    record.originalprinciple = record.interestonprinciple = record.interestratio = 0;
    if (record.billtype == regularpaymentsbill && record.simpleinterest) {
        record.originalprinciple = amount;
        // With an interest-free period, the whole amount counts as principal and the interest
        // fields stay 0.
        if (!record.ifp) {
            money interest = 0, denominator = 0;
            // principal = amount × 100 ÷ (100 + rate × years). For example, 1150.00 at 5.00% over
            // 3.00 years gives interest of 15.00 and a denominator of 115.00. That yields a
            // principal of 1000.00, interest on principal of 150.00, and a ratio of 150.00 ÷
            // 1150.00 in money units.
            if (!moneymuldiv(rate, years, moneyscale, interest) || !moneysum(hundred, interest, denominator) ||
                !moneymuldiv(amount, hundred, denominator, record.originalprinciple) ||
                !moneydifference(amount, record.originalprinciple, record.interestonprinciple) ||
                (amount != 0 && !moneymuldiv(record.interestonprinciple, moneyscale, amount, record.interestratio)))
                return false;
        }
    }
    record.payinginterest = 0;
    record.ifpactive = record.ifp;
    // A count of -1 marks a bill without a fixed period; billdetails shows it as N/A.
    record.numrepaymentsremaining = record.numrepaymentstomake = -1;
    if (form.fixedperiod) {
        const std::int32_t count = repaymentsforyears(years, record.paymentfrequency);
        // The count is clamped to the int16 fields' maximum. A count that fails in
        // repaymentsforyears becomes 0.
        record.numrepaymentsremaining = record.numrepaymentstomake =
            std::int16_t(count > INT16_MAX ? INT16_MAX : count);
    }
    record.numrepaymentsmade = record.nummissedrepayments = record.numpartialrepayments = 0;
    record.numrepaymentsshouldhavemade = 0;
    record.repaymentstodate = record.interestpaid = record.feesandchargestodate = 0;
    record.lastmisseddate = {0, 0, 0};
    // Both snapshots start from this state.
    record.snapAdate = record.snapBdate = record.receiveddate;
    record.snapApaymentdate = record.snapBpaymentdate = record.paymentdate;
    record.snapAnumrepaymentsremaining = record.snapBnumrepaymentsremaining = record.numrepaymentsremaining;
    record.snapAnummissedrepayments = record.snapBnummissedrepayments = 0;
    record.snapAnumpartialrepayments = record.snapBnumpartialrepayments = 0;
    record.snapAnumrepaymentsmade = record.snapBnumrepaymentsmade = 0;
    record.snapAnumrepaymentsshouldhavemade = record.snapBnumrepaymentsshouldhavemade = 0;
    record.snapAbalance = record.snapBbalance = amount;
    record.snapAarrears = record.snapBarrears = 0;
    record.snapArepaymentstodate = record.snapBrepaymentstodate = 0;
    record.snapAinterestpaid = record.snapBinterestpaid = 0;
    record.snapAfeesandchargestodate = record.snapBfeesandchargestodate = 0;
    record.snapAinterestrate = record.snapBinterestrate = rate;
    record.snapAminpaymentpercent = record.snapBminpaymentpercent = percent;
    record.snapApaymentdue = record.snapBpaymentdue = record.paymentdue;
    record.snapAregularfeesandcharges = record.snapBregularfeesandcharges = fees;
    record.snapArepaymentperiod = record.snapBrepaymentperiod = record.repaymentperiod;
    record.snapAfixedpayment = record.snapBfixedpayment = fixed;
    record.snapAinterestratio = record.snapBinterestratio = record.interestratio;
    record.snapApayinginterest = record.snapBpayinginterest = 0;
    record.snapAifpactive = record.snapBifpactive = record.ifpactive;
    record.snapAifpendlogged = record.snapBifpendlogged = 0;
    if (record.billtype == payasyougobill) {
        // A pay-as-you-go bill starts with its due entry in slot 0, running from the received date
        // to the due date for the full payment.
        transaction &due = record.transactions[0];
        due.transactiontype = duetransaction;
        due.date = record.receiveddate;
        due.seconddate = record.duedate;
        due.amount = record.paymentdue;
        due.runningbalance = amount;
        due.details = "Due " + shortdate(record.duedate.day, record.duedate.month);
    }
    return true;
}

bool addnewbill(const newbillform &form, bill &record, const billdate &today, billengineresult &result)
{
    // The first replay brings the new bill up to today. If it overflows, the whole add is undone,
    // just as after a failed build.
    if (buildnewbill(form, record)) {
        result = runbillengine(record, today);
        if (!result.overflow)
            return true;
    }
    // Whatever the build wrote is cleared, so a failed add leaves no half-made bill in the slot.
    resetbill(record);
    return false;
}
