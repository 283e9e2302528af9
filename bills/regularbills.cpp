#include "bills/regularbills.h"

#include "bills/billdetails.h"
#include "bills/billforms.h"
#include "bills/moneymath.h"
#include "skin/dates.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace
{

using wide = widemoney;

constexpr std::string_view simplemissedtext = "Payment Failure";
constexpr std::string_view compoundmissedtext = "Missed Payment";
constexpr std::string_view ifpendtext = " End of Interest Free Period";
constexpr std::string_view statementheadtext = "#Statement for Period ";
constexpr std::int64_t dailyrateunits = 100000000; // the daily rate is kept in 1e-8

bool isset(const billdate &date)
{
    return date.year > 0 && date.month >= 0 && date.month <= 11 && date.day >= 1 && date.day <= 31;
}

bool samedate(const billdate &a, const billdate &b)
{
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

// numerator / denominator rounded half to even, for values well inside money.
money halfeven(wide numerator, wide denominator)
{
    money value = 0;
    return moneyquotient(numerator, denominator, value) ? value : 0;
}

std::string shortdate(const billdate &date)
{
    std::string name;
    getmonthname(date.month, 0, name);
    return std::to_string(date.day) + ordinalsuffix(date.day) + " " + name;
}

std::string longdate(const billdate &date)
{
    return formatordinaldate(date.day, date.month, date.year, false);
}

std::string dollars(money amount)
{
    return "$" + formatmoney(amount);
}

// The amount as it is shown, to the cent, halves away from zero.
money centsof(money amount)
{
    money shown = amount;
    return moneyofwide(moneytocent(amount), shown) ? shown : amount;
}

// A line of a statement between its opening and closing balances: what it
// adds to the balance (or takes off it), exactly, and as shown.
struct statementline {
    std::string head;
    money amount = 0;
    bool subtracted = false;
    wide shown = 0;
    bool moved = false;
};

// Each line is shown to the cent by itself; where the lines so shown do not
// add up from the opening to the closing balance shown, a line with a
// fraction of a cent moves by a cent, the one it takes least far from its
// exact amount first, each once, and with none left the payments line takes
// what is still missing. Worked wide: lines whose sum fits never overflow.
void fitstatementlines(std::vector<statementline> &lines, money opening, money closing, std::size_t paymentsline)
{
    constexpr wide cent = moneyscale / 100;
    const auto effect = [](const statementline &line) { return line.subtracted ? -line.shown : line.shown; };
    wide total = moneytocent(opening);
    for (statementline &line : lines) {
        line.shown = moneytocent(line.amount);
        total += effect(line);
    }
    wide gap = (moneytocent(closing) - total) / cent;
    while (gap != 0) {
        const int step = gap > 0 ? 1 : -1;
        std::size_t chosen = paymentsline;
        wide nearest = -1;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const statementline &line = lines[k];
            if (line.moved || line.amount % cent == 0)
                continue;
            const wide moved = line.shown + (line.subtracted ? -step : step) * cent;
            const wide distance = moved > line.amount ? moved - line.amount : line.amount - moved;
            if (nearest < 0 || distance < nearest) {
                nearest = distance;
                chosen = k;
            }
        }
        statementline &line = lines[chosen];
        line.shown += (line.subtracted ? -step : step) * cent;
        line.moved = true;
        gap -= step;
    }
}

// A row the replay writes, placed among the kept entries by its date:
// statement lines above the other entries of their date, notices below.
struct generatedrow {
    transaction entry;
    int day = 0;
};

class regularreplayer
{
  public:
    regularreplayer(bill &record, const billdate &today, bool compound)
        : record(record), work(record), compound(compound), today(daynumber(today))
    {
    }

    regularreplay run();

  private:
    bill &record;
    billheader work; // written back only when every sum fitted
    const bool compound;
    const int today;

    bool ok = true;
    money balance = 0;
    money payments = 0;      // P: the open statement period's payments
    money flatcharges = 0;   // C
    money usercharges = 0;   // U
    money interest = 0;      // I: the open period's compound interest
    money addedinterest = 0; // the simple interest added in the open period
    money credits = 0;       // the open period's credits
    money paidsincedue = 0;  // the payments since the previous payment date
    int paymentssincedue = 0;
    bool periodactive = false; // a user entry or interest in the open period
    bool paying = false;
    bool ifpworking = false;
    std::int64_t dailyrate = 0;
    money principal = 0; // the simple interest's split of each payment
    money principalinterest = 0;
    int periodstart = 0;
    int periodend = 0;
    int periodanchor = 1;
    int paymentanchor = 1;
    int interestfrom = 0;
    int interestto = 0;
    billdate startpaymentdate;

    // The entries kept from before the replay, newest first, and the running
    // balance each replayed one gets.
    std::vector<int> kept;
    std::vector<money> running;
    std::vector<bool> replayed;
    std::vector<generatedrow> generated;
    int room = 0;
    std::vector<int> knownmissed, knownstatements, knownifpends;
    regularreplay result;

    // A sum or product that does not fit ends the replay with nothing written.
    template <typename operation> money checked(operation compute)
    {
        money value = 0;
        if (!compute(value))
            ok = false;
        return value;
    }
    money add(money a, money b)
    {
        return checked([&](money &value) { return moneysum(a, b, value); });
    }
    money subtract(money a, money b)
    {
        return checked([&](money &value) { return moneydifference(a, b, value); });
    }
    money muldiv(money a, money b, money divisor)
    {
        return checked([&](money &value) { return moneymuldiv(a, b, divisor, value); });
    }
    money quotient(wide numerator, wide denominator)
    {
        return checked([&](money &value) { return moneyquotient(numerator, denominator, value); });
    }
    // A sum of several amounts, worked whole.
    money whole(wide value)
    {
        return checked([&](money &result) { return moneyofwide(value, result); });
    }
    // What is owed as the period stands: compound payments and flat charges
    // reach the balance only at the statement.
    money owed()
    {
        return compound ? whole(wide(balance) + flatcharges - payments) : balance;
    }

    void restore();
    void collectrows();
    void processday(int day);
    void endinterestfreeperiod(int day);
    void applyentry(transaction &entry, int index, int day);
    void duecheck(int day);
    void statement();
    void addrow(int day, std::string text, std::int16_t type, money amount = moneyunset,
                money runningbalance = moneyunset);
    void addnotice(int day, std::string text)
    {
        addrow(day, std::move(text), noticetransaction);
    }
    void addevent(billeventkind kind, int day, money amount, const std::vector<int> &known)
    {
        if (std::find(known.begin(), known.end(), day) == known.end())
            result.events.push_back({kind, datefromnumber(day), amount});
    }
    void rebuildlist();
};

void regularreplayer::restore()
{
    billheader &b = work;
    balance = b.snapAbalance;
    b.openingbalance = balance;
    b.arrears = b.snapAarrears;
    b.interestratio = b.snapAinterestratio;
    b.interestrate = b.snapAinterestrate;
    b.numrepaymentsremaining = b.snapAnumrepaymentsremaining;
    b.numrepaymentsshouldhavemade = b.snapAnumrepaymentsshouldhavemade;
    b.numpartialrepayments = b.snapAnumpartialrepayments;
    b.nummissedrepayments = b.snapAnummissedrepayments;
    b.numrepaymentsmade = b.snapAnumrepaymentsmade;
    b.repaymentstodate = b.snapArepaymentstodate;
    b.interestpaid = b.snapAinterestpaid;
    b.feesandchargestodate = b.snapAfeesandchargestodate;
    b.fixedpayment = b.snapAfixedpayment;
    b.minpaymentpercent = b.snapAminpaymentpercent;
    b.repaymentperiod = b.snapArepaymentperiod;
    b.paymentdue = b.snapApaymentdue;
    b.regularfeesandcharges = b.snapAregularfeesandcharges;
    b.ifpendlogged = b.snapAifpendlogged;
    b.paymentdate = b.snapApaymentdate;
    if (b.repaymentperiod != moneyunset) {
        const std::int32_t count = repaymentsforyears(b.repaymentperiod, b.paymentfrequency);
        b.numrepaymentstomake = std::int16_t(std::min<std::int32_t>(count, INT16_MAX));
    }
    startpaymentdate = b.paymentdate;
    paying = b.snapApayinginterest != 0;
    ifpworking = b.snapAifpactive != 0;
    dailyrate = dailyinterestrate(b.interestrate);
    // While the interest-free period runs no payment carries interest.
    principal = ifpworking ? 0 : b.originalprinciple;
    principalinterest = ifpworking ? 0 : b.interestonprinciple;

    const int snapday = daynumber(b.snapAdate);
    const int first = samedate(b.snapAdate, b.receiveddate) ? snapday : snapday + 1;
    periodstart = first;
    periodanchor = billanchorday(b.snapAdate, b.receiveddate);
    periodend = daynumber(nextbillperiod(b.snapAdate, b.paymentfrequency, periodanchor));
    paymentanchor = billanchorday(b.paymentdate, b.firstpaymentdate);
    interestfrom = first;
    interestto = first;
}

// The engines' rows of earlier replays go (a statement line of the starting
// day stays, as do all statement lines just after an archive); what they said
// is remembered, so that a row made again is no news.
void regularreplayer::collectrows()
{
    const int snapday = daynumber(work.snapAdate);
    kept.reserve(transactioncount);
    for (int slot = 0; slot < transactioncount; ++slot) {
        const transaction &entry = record.transactions[slot];
        if (entry.details.empty())
            continue;
        const bool statementline = entry.transactiontype == statementtransaction;
        const bool regenerated = entry.transactiontype == noticetransaction || (statementline && !work.keepinfolines);
        if (regenerated) {
            const int day = daynumber(entry.date);
            if (entry.generated) {
                const std::string_view text = entry.details;
                if (entry.transactiontype == noticetransaction &&
                    (text == simplemissedtext || text == compoundmissedtext))
                    knownmissed.push_back(day);
                else if (entry.transactiontype == noticetransaction && text.ends_with(ifpendtext))
                    knownifpends.push_back(day);
                else if (statementline && text.starts_with(statementheadtext))
                    knownstatements.push_back(day);
            }
            if (!(statementline && day == snapday))
                continue;
        }
        kept.push_back(slot);
    }
    running.assign(kept.size(), moneyunset);
    replayed.assign(kept.size(), false);
    room = transactioncount - int(kept.size());
}

void regularreplayer::addrow(int day, std::string text, std::int16_t type, money amount, money runningbalance)
{
    if (room <= 0)
        return;
    --room;
    generatedrow row;
    row.day = day;
    row.entry.date = datefromnumber(day);
    row.entry.transactiontype = type;
    row.entry.amount = amount;
    row.entry.runningbalance = runningbalance;
    row.entry.details = std::move(text);
    row.entry.generated = 1;
    generated.push_back(std::move(row));
}

void regularreplayer::endinterestfreeperiod(int day)
{
    billheader &b = work;
    const bool alreadylogged = b.ifpendlogged != 0;
    b.ifpendlogged = 1;
    ifpworking = false;
    const billdate date = datefromnumber(day);
    const std::size_t rowsbefore = generated.size();
    addnotice(day, shortdate(date) + std::string(ifpendtext));
    if (compound) {
        if (!alreadylogged && generated.size() > rowsbefore)
            addevent(billeventkind::interestfreeended, day, b.paymentdue, knownifpends);
        return;
    }
    // The whole interest of the years left is added now, and each later
    // payment carries its share of it.
    money added = 0;
    if (b.repaymentperiod != moneyunset && !interestforyearsleft(std::max<money>(balance, 0), b.interestrate,
                                                                 b.receiveddate, b.repaymentperiod, date, added))
        ok = false;
    principal = balance;
    principalinterest = added;
    b.interestonprinciple = added;
    b.originalprinciple = balance;
    const money whole = add(balance, added);
    b.interestratio = whole > 0 ? muldiv(added, moneyscale, whole) : 0;
    balance = whole;
    // The period's statement opens where the last one closed and shows the
    // interest on a line of its own.
    addedinterest = add(addedinterest, added);
    b.fixedpayment = b.numrepaymentsremaining > 0 ? muldiv(balance, 1, b.numrepaymentsremaining) : balance;
    addnotice(day, "Repayments are now: " + dollars(b.fixedpayment));
    if (!b.minpaymentaspercent)
        b.paymentdue = b.fixedpayment;
    paying = true;
    if (!alreadylogged && generated.size() > rowsbefore)
        addevent(billeventkind::interestfreeended, day, b.paymentdue, knownifpends);
}

void regularreplayer::applyentry(transaction &entry, int index, int day)
{
    billheader &b = work;
    const money amount = entry.amount;
    periodactive = true;
    switch (entry.transactiontype) {
    case interestchargetransaction:
        balance = add(balance, amount);
        usercharges = add(usercharges, amount);
        break;
    case flatchargetransaction:
        if (!compound)
            balance = add(balance, amount);
        flatcharges = add(flatcharges, amount);
        usercharges = add(usercharges, amount);
        break;
    case credittransaction:
        balance = subtract(balance, amount);
        credits = add(credits, amount);
        break;
    case paymenttransaction:
        if (!compound)
            balance = subtract(balance, amount);
        payments = add(payments, amount);
        paidsincedue = add(paidsincedue, amount);
        ++paymentssincedue;
        if (b.numrepaymentsmade < INT16_MAX)
            ++b.numrepaymentsmade;
        b.repaymentstodate = add(b.repaymentstodate, amount);
        if (!compound) {
            const money whole = add(principal, principalinterest);
            if (whole > 0 && principalinterest > 0)
                b.interestpaid = add(b.interestpaid, muldiv(amount, principalinterest, whole));
        }
        break;
    case interestratetransaction:
        if (compound) {
            b.interestrate = amount;
            dailyrate = dailyinterestrate(amount);
        }
        break;
    case paymentdatetransaction:
    case duetransaction:
        if (isset(entry.seconddate)) {
            b.paymentdate = entry.seconddate;
            paymentanchor = entry.seconddate.day;
        }
        break;
    case repaymentperiodtransaction: {
        b.repaymentperiod = amount;
        const std::int32_t count = repaymentsforyears(amount, b.paymentfrequency);
        b.numrepaymentstomake = std::int16_t(std::min<std::int32_t>(count, INT16_MAX));
        b.numrepaymentsremaining = std::int16_t(std::max(0, b.numrepaymentstomake - b.numrepaymentsshouldhavemade));
        if (!b.minpaymentaspercent) {
            const money due = owed();
            b.fixedpayment = b.numrepaymentsremaining > 0 ? muldiv(due, 1, b.numrepaymentsremaining) : due;
            b.paymentdue = b.fixedpayment;
            addnotice(day, "Repayments are now: " + dollars(b.paymentdue));
        }
        b.expectedrepaymentdate = repaymentenddate(b.receiveddate, amount);
        break;
    }
    case minpaymenttransaction:
        if (!b.minpaymentaspercent) {
            b.fixedpayment = b.paymentdue = amount;
        } else {
            b.minpaymentpercent = amount;
            if (!compound)
                b.paymentdue = muldiv(std::max<money>(balance, 0), amount, 100 * moneyscale);
        }
        break;
    default:
        break;
    }
    running[index] = owed();
    replayed[index] = true;
    if (compound && entry.transactiontype == paymenttransaction && running[index] <= 0) {
        if (paying) {
            addnotice(day, "Balance paid in full. % Free Period Regained");
            interestto = day;
        }
        paying = false;
    }
}

// Each payment date counts the payments made since the one before, one made
// on the day itself included; a bill that owes nothing misses nothing.
void regularreplayer::duecheck(int day)
{
    billheader &b = work;
    if (!compound || b.repaymentperiod != moneyunset)
        if (b.numrepaymentsremaining > 0)
            --b.numrepaymentsremaining;
    if (b.numrepaymentsshouldhavemade < INT16_MAX)
        ++b.numrepaymentsshouldhavemade;
    const money left = owed();
    const money shortfall = std::min(subtract(b.paymentdue, paidsincedue), std::max<money>(left, 0));
    if (shortfall > 0) {
        if (paymentssincedue == 0) {
            b.arrears = add(b.arrears, shortfall);
            if (b.nummissedrepayments < INT16_MAX)
                ++b.nummissedrepayments;
        } else {
            b.arrears = add(b.arrears, shortfall);
            if (b.numpartialrepayments < INT16_MAX)
                ++b.numpartialrepayments;
        }
        b.lastmisseddate = datefromnumber(day);
        if (room > 0) {
            addrow(day, std::string(compound ? compoundmissedtext : simplemissedtext), noticetransaction, shortfall,
                   left);
            // The notice names what is owed, as the row does: a partial
            // payment's shortfall, not the whole instalment.
            addevent(billeventkind::missedpayment, day, shortfall, knownmissed);
        }
    }
    paidsincedue = 0;
    paymentssincedue = 0;
    if (compound && (!b.ifp || !ifpworking)) {
        // Interest runs from a payment date on whatever is still owed.
        if (left > 0) {
            if (!paying)
                interestfrom = day;
            paying = true;
        } else {
            if (paying)
                interestto = day;
            paying = false;
        }
    }
    b.paymentdate = nextbillperiod(b.paymentdate, b.paymentfrequency, paymentanchor);
}

void regularreplayer::statement()
{
    billheader &b = work;
    const money opening = b.openingbalance;
    if (compound)
        b.interestpaid = add(b.interestpaid, interest);
    balance = compound ? whole(wide(balance) + flatcharges - payments + b.regularfeesandcharges)
                       : add(balance, b.regularfeesandcharges);
    b.feesandchargestodate = add(b.feesandchargestodate, b.regularfeesandcharges);
    // A bill in credit owes no minimum.
    b.paymentdue = b.minpaymentaspercent ? muldiv(std::max<money>(balance, 0), b.minpaymentpercent, 100 * moneyscale)
                                         : b.fixedpayment;
    if (compound && paying)
        interestto = periodend;
    // A paid-off bill with nothing happening gets no statement.
    const bool quiet = !periodactive && interest == 0 && balance == opening && balance <= 0;
    if (!quiet) {
        const billdate start = datefromnumber(periodstart), end = datefromnumber(periodend);
        const std::size_t rowsbefore = generated.size();
        addrow(periodend, std::string(statementheadtext) + longdate(start) + "-" + longdate(end) + "#",
               statementtransaction);
        const bool headed = generated.size() > rowsbefore;
        std::vector<statementline> lines;
        if (compound) {
            if (interest > 0)
                lines.push_back({"#Interest from " + shortdate(datefromnumber(interestfrom)) + " to " +
                                     shortdate(datefromnumber(interestto)) + ":# ",
                                 interest});
            else
                lines.push_back({"#Interest Charges:# ", 0});
        } else if (addedinterest != 0) {
            lines.push_back({"#Interest Charges:# ", addedinterest});
        }
        lines.push_back({"#User Charges:# ", usercharges});
        const std::size_t paymentsline = lines.size();
        lines.push_back({"#User Payments:# ", payments, true});
        if (credits != 0)
            lines.push_back({"#User Credits:# ", credits, true});
        lines.push_back({"#Fees & Charges:# ", b.regularfeesandcharges});
        fitstatementlines(lines, opening, balance, paymentsline);
        addrow(periodend, "#Opening Balance:# " + dollars(centsof(opening)), statementtransaction);
        for (const statementline &line : lines) {
            money shown = line.amount;
            moneyofwide(line.shown, shown);
            addrow(periodend, line.head + dollars(shown), statementtransaction);
        }
        addrow(periodend, "#Closing Balance:# " + dollars(centsof(balance)) + " Due by " + shortdate(b.paymentdate),
               statementtransaction);
        if (headed)
            addevent(billeventkind::statementmade, periodend, balance, knownstatements);

        // The last statement's state, whole: a replay or a projection starts
        // from it as it stood.
        b.snapBbalance = balance;
        b.snapBpayinginterest = paying;
        b.snapBifpactive = ifpworking;
        b.snapBifpendlogged = b.ifpendlogged;
        b.snapBarrears = b.arrears;
        b.snapBinterestrate = b.interestrate;
        b.snapBinterestratio = b.interestratio;
        b.snapBdate = end;
        b.snapBnumrepaymentsremaining = b.numrepaymentsremaining;
        b.snapBnumrepaymentsmade = b.numrepaymentsmade;
        b.snapBnumrepaymentsshouldhavemade = b.numrepaymentsshouldhavemade;
        b.snapBnummissedrepayments = b.nummissedrepayments;
        b.snapBnumpartialrepayments = b.numpartialrepayments;
        b.snapBrepaymentstodate = b.repaymentstodate;
        b.snapBinterestpaid = b.interestpaid;
        b.snapBfeesandchargestodate = b.feesandchargestodate;
        b.snapBpaymentdate = b.paymentdate;
        b.snapBrepaymentperiod = b.repaymentperiod;
        b.snapBfixedpayment = b.fixedpayment;
        b.snapBminpaymentpercent = b.minpaymentpercent;
        b.snapBpaymentdue = b.paymentdue;
        b.snapBregularfeesandcharges = b.regularfeesandcharges;
    }
    periodstart = periodend + 1;
    periodend = daynumber(nextbillperiod(datefromnumber(periodend), b.paymentfrequency, periodanchor));
    payments = flatcharges = usercharges = interest = addedinterest = credits = 0;
    periodactive = false;
    b.openingbalance = balance;
    if (paying)
        interestfrom = periodstart;
}

void regularreplayer::processday(int day)
{
    billheader &b = work;
    if (b.ifp && ifpworking && isset(b.ifpexpirydate) && daynumber(b.ifpexpirydate) < day)
        endinterestfreeperiod(day);
    if (compound && paying) {
        // Charged only on what is left after the period's payments so far.
        const wide left = wide(balance) - payments;
        const money base = left > 0 ? money(left) : 0;
        const money accrued = quotient(wide(base) * dailyrate, dailyrateunits);
        if (accrued != 0) {
            interest = add(interest, accrued);
            balance = add(balance, accrued);
            periodactive = true;
        }
    }
}

// The list again: the kept entries in their order with the rows of this
// replay among them by date, newest first; statement lines stand above the
// other entries of their date and notices below.
void regularreplayer::rebuildlist()
{
    static thread_local std::vector<transaction> rebuilt;
    rebuilt.clear();
    rebuilt.reserve(transactioncount);
    // Statement lines newest date first, each date's in the order made;
    // notices likewise.
    std::vector<generatedrow *> statements, notices;
    for (generatedrow &row : generated)
        (row.entry.transactiontype == statementtransaction ? statements : notices).push_back(&row);
    const auto bydatedescending = [](const generatedrow *a, const generatedrow *b) { return a->day > b->day; };
    std::stable_sort(statements.begin(), statements.end(), bydatedescending);
    std::stable_sort(notices.begin(), notices.end(), bydatedescending);
    std::size_t s = 0, n = 0;
    for (std::size_t k = 0; k <= kept.size(); ++k) {
        const bool atend = k == kept.size();
        const transaction *entry = atend ? nullptr : &record.transactions[kept[k]];
        const int day = atend ? std::numeric_limits<int>::min() : daynumber(entry->date);
        const bool keptstatement = !atend && entry->transactiontype == statementtransaction;
        // Notices of later dates, and statements of this date or later, go first.
        while (true) {
            const bool notice = n < notices.size() && notices[n]->day > day;
            const bool statementfirst =
                s < statements.size() && (statements[s]->day > day || (statements[s]->day == day && !keptstatement));
            if (notice && (!statementfirst || notices[n]->day > statements[s]->day)) {
                rebuilt.push_back(std::move(notices[n++]->entry));
            } else if (statementfirst) {
                rebuilt.push_back(std::move(statements[s++]->entry));
            } else {
                break;
            }
        }
        if (atend)
            break;
        transaction moved = std::move(record.transactions[kept[k]]);
        if (replayed[k])
            moved.runningbalance = running[k];
        rebuilt.push_back(std::move(moved));
    }
    int slot = 0;
    for (transaction &entry : rebuilt)
        record.transactions[slot++] = std::move(entry);
    for (; slot < transactioncount; ++slot)
        if (!record.transactions[slot].details.empty() || record.transactions[slot].transactiontype != -1)
            clearbilltransaction(record.transactions[slot]);
}

regularreplay regularreplayer::run()
{
    if (!isset(work.snapAdate) || !isset(work.receiveddate)) {
        // Nothing to start from: the bill stays as it is.
        result.balance = record.currentbalance;
        return result;
    }
    restore();
    if (today < periodstart) {
        // A clock set back before the bill's first day: what the replays made
        // stays, to be found again once the days come.
        result.balance = record.currentbalance;
        return result;
    }
    collectrows();
    // The user's entries from the first replayed day to today, oldest first;
    // entries of one date in the list's order from the bottom.
    std::vector<int> order;
    order.reserve(kept.size());
    for (int k = int(kept.size()) - 1; k >= 0; --k) {
        const transaction &entry = record.transactions[kept[k]];
        if (entry.transactiontype == noticetransaction || entry.transactiontype == statementtransaction)
            continue;
        const int day = daynumber(entry.date);
        if (day >= periodstart && day <= today)
            order.push_back(k);
    }
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return daynumber(record.transactions[kept[a]].date) < daynumber(record.transactions[kept[b]].date);
    });

    std::size_t next = 0;
    for (int day = periodstart; day <= today && ok; ++day) {
        // A simple statement is made once its period's last day has passed.
        while (!compound && day > periodend && ok)
            statement();
        processday(day);
        while (next < order.size() && daynumber(record.transactions[kept[order[next]]].date) == day) {
            applyentry(record.transactions[kept[order[next]]], order[next], day);
            ++next;
        }
        // A payment date is checked once the day is over: a payment made
        // later that day still counts, and until then it is only due.
        const bool paymentday = isset(work.paymentdate) && daynumber(work.paymentdate) == day;
        if (paymentday && day < today)
            duecheck(day);
        // A compound statement is made on its period's last day, after the
        // day's interest and entries and the check of a payment date of that
        // day, which it then waits for: the statement's state, from which the
        // guide and a replay after an archive start, holds that check.
        if (compound && day == periodend && !(paymentday && day == today) && ok)
            statement();
    }
    // What is owed now: a compound bill's payments and flat charges of the
    // open period count at once, as they do in each entry's running balance.
    const money owednow = owed();
    if (!ok) {
        result.overflow = true;
        result.balance = record.currentbalance;
        result.events.clear();
        return result;
    }
    if (!samedate(work.paymentdate, startpaymentdate))
        work.reminded = 0;
    work.ifpactive = ifpworking;
    work.payinginterest = paying;
    work.keepinfolines = 0;
    static_cast<billheader &>(record) = std::move(work);
    rebuildlist();
    result.balance = owednow;
    return result;
}

} // namespace

int daynumber(const billdate &date)
{
    int y = date.year;
    const int m = date.month + 1;
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

billdate datefromnumber(int number)
{
    const int era = (number >= 0 ? number : number - 146096) / 146097;
    const int doe = number - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int day = doy - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    const int year = yoe + era * 400 + (month <= 2);
    return {std::int16_t(day), std::int16_t(month - 1), std::int16_t(year)};
}

billdate addmonths(const billdate &date, int months, int anchorday)
{
    const int total = date.month + months;
    const int year = date.year + total / 12;
    const int month = total % 12;
    const int last = daysinmonth(month, year);
    return {std::int16_t(anchorday > last ? last : anchorday), std::int16_t(month), std::int16_t(year)};
}

std::int64_t dailyinterestrate(money annualpercent)
{
    // annual / 100 / 360 in units of 1e-8: percent x 1e4 / 3.6e8 x 1e8.
    const wide numerator = wide(annualpercent) * 10;
    const wide denominator = 36;
    if (annualpercent <= 0)
        return 0;
    // Four significant digits: round away the digits below them first.
    wide exact = numerator / denominator; // the whole units below
    int digits = 0;
    for (wide v = exact; v > 0; v /= 10)
        ++digits;
    if (digits <= 4)
        return halfeven(numerator, denominator);
    wide step = 1;
    for (int k = 0; k < digits - 4; ++k)
        step *= 10;
    return halfeven(numerator, denominator * step) * std::int64_t(step);
}

billdate nextbillperiod(const billdate &date, std::int16_t paymentfrequency, int anchorday)
{
    switch (paymentfrequency) {
    case 7:
    case 14:
        return datefromnumber(daynumber(date) + paymentfrequency);
    case 93:
        return addmonths(date, 3, anchorday);
    default:
        return addmonths(date, 1, anchorday);
    }
}

int billanchorday(const billdate &date, const billdate &original)
{
    if (isset(date) && isset(original) && original.day > date.day && date.day == daysinmonth(date.month, date.year))
        return original.day;
    return date.day;
}

billdate repaymentenddate(const billdate &received, money years)
{
    if (!isset(received) || years <= 0)
        return received;
    money days = 0;
    if (!moneyquotient(wide(years) * daysperloanyear, moneyscale, days) || days > 1000000)
        return received;
    return datefromnumber(daynumber(received) + int(days));
}

bool interestforyearsleft(money amount, money annualpercent, const billdate &received, money years, const billdate &day,
                          money &interest)
{
    interest = 0;
    if (!isset(received) || !isset(day) || years <= 0 || amount <= 0 || annualpercent <= 0)
        return true;
    // The days left, in units of 1/10,000 of a day.
    const wide left = wide(years) * daysperloanyear + wide(daynumber(received) - daynumber(day)) * moneyscale;
    if (left <= 0)
        return true;
    constexpr wide bound = wide(1) << 32;
    if (wide(annualpercent) >= bound || left >= bound)
        return false;
    return moneyquotient(wide(amount) * annualpercent * left, wide(daysperloanyear) * moneyscale * 100 * moneyscale,
                         interest);
}

regularreplay calculatesimpleinterestbill(bill &record, const billdate &today)
{
    return regularreplayer(record, today, false).run();
}

regularreplay calculatecompoundinterestbill(bill &record, const billdate &today)
{
    return regularreplayer(record, today, true).run();
}

regularreplay replayregularbill(bill &record, const billdate &today)
{
    return record.simpleinterest ? calculatesimpleinterestbill(record, today)
                                 : calculatecompoundinterestbill(record, today);
}

std::string billeventlogtext(const bill &record, const billevent &event)
{
    switch (event.kind) {
    case billeventkind::missedpayment:
        return "Missed Payment: " + record.name + " (" + dollars(event.amount) + ")";
    case billeventkind::interestfreeended:
        return record.name.str();
    case billeventkind::statementmade:
        return "Statement: " + record.name + " (" + dollars(event.amount) + ")";
    }
    return {};
}

std::vector<newdaybillreplay> replaybillsfornewday(const billdate &today)
{
    std::vector<newdaybillreplay> replays;
    if (!billtable.built())
        return replays;
    for (std::int16_t index = 0; index < billcount; ++index) {
        bill &record = billtable[index];
        if (!record.inuse || record.name.empty() || record.billtype != regularpaymentsbill)
            continue;
        newdaybillreplay replay;
        replay.bill = index;
        replay.replay = replayregularbill(record, today);
        if (!replay.replay.overflow) {
            record.currentbalance = replay.replay.balance;
            replay.limit = transactionlimitrule(record);
        }
        replays.push_back(std::move(replay));
    }
    return replays;
}
