#include "bills/repaymentguide.h"

#include "bills/billdetails.h"
#include "bills/moneymath.h"
#include "bills/regularbills.h"
#include "skin/dates.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace
{

__extension__ typedef __int128 wide;

constexpr money dailyratescale = 100000000; // a day's rate in hundred-millionths
// The largest whole amount the solver tries: the most money holds.
constexpr std::int64_t largestamount = std::numeric_limits<money>::max() / moneyscale;

bool realdate(const billdate &date)
{
    return date.year > 0 && date.month >= 0 && date.month <= 11 && date.day > 0;
}

// The dates of a regular step from an anchor, as a bill's replay steps
// them: every 7 or 14 days, or every one or three calendar months on the
// day the step keeps, clamped to a shorter month's last day and back to
// that day after it.
struct schedule {
    billdate anchor;
    int keptday = 1;
    std::int32_t anchorday = 0;
    std::int16_t frequency = 31;
    int steps = 0;
    std::int32_t day = 0;

    schedule(const billdate &from, std::int16_t every, int kept)
        : anchor(from), keptday(kept), anchorday(daynumber(from)), frequency(every)
    {
        day = anchorday;
    }
    schedule(const billdate &from, std::int16_t every) : schedule(from, every, from.day) {}
    void advance()
    {
        ++steps;
        if (frequency == 31 || frequency == 93)
            day = daynumber(addmonths(anchor, steps * (frequency == 93 ? 3 : 1), keptday));
        else
            day = anchorday + std::int32_t(steps) * frequency;
    }
};

std::int16_t validfrequency(std::int16_t frequency)
{
    return frequency == 7 || frequency == 14 || frequency == 93 ? frequency : std::int16_t(31);
}

// The entries a projection replays, oldest first, each with its day: the
// walk moves through them as the days pass instead of looking at every slot
// every day.
struct replayentry {
    std::int32_t day;
    std::int16_t type;
    money amount;
};

std::vector<replayentry> replayentries(const bill &record, std::int32_t firstday)
{
    std::vector<replayentry> entries;
    for (int slot = transactioncount - 1; slot >= 0; --slot) {
        const transaction &entry = record.transactions[slot];
        if (entry.details.empty() || entry.transactiontype == noticetransaction ||
            entry.transactiontype == statementtransaction || !realdate(entry.date))
            continue;
        const std::int32_t day = daynumber(entry.date);
        if (day >= firstday)
            entries.push_back({day, entry.transactiontype, entry.amount});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const replayentry &a, const replayentry &b) { return a.day < b.day; });
    return entries;
}

// The first day a regular bill's projection walks: the day after its last
// statement, which holds every entry up to its own day; a bill without a
// statement yet starts at its creation, so the entries of its received day
// count.
std::int32_t firstprojectedday(const bill &record)
{
    const std::int32_t snapday = daynumber(record.snapBdate);
    const bool created = realdate(record.receiveddate) && daynumber(record.receiveddate) == snapday;
    return created ? snapday : snapday + 1;
}

std::int32_t yearslater(std::int32_t day, int years)
{
    const billdate date = datefromnumber(day);
    return daynumber(addmonths(date, years * 12, date.day));
}

// The day of the month a regular bill's statements keep.
int statementday(const bill &record)
{
    return billanchorday(record.snapBdate, record.receiveddate);
}

// The day of the month its payment dates keep: that of the newest payment
// date set by the user up to the last statement, else the first one's.
int paymentday(const bill &record)
{
    billdate original = record.firstpaymentdate;
    std::int32_t newest = INT32_MIN;
    const std::int32_t last = realdate(record.snapBdate) ? daynumber(record.snapBdate) : INT32_MIN;
    for (const transaction &entry : record.transactions) {
        if (entry.details.empty() || entry.transactiontype != paymentdatetransaction || !realdate(entry.date) ||
            !realdate(entry.seconddate))
            continue;
        const std::int32_t day = daynumber(entry.date);
        if (day <= last && day > newest) {
            newest = day;
            original = entry.seconddate;
        }
    }
    return billanchorday(record.snapBpaymentdate, original);
}

money positive(money amount)
{
    return amount > 0 ? amount : 0;
}

// Sums that would not fit make the projection give up, as a balance growing
// past anything money holds is never repaid.
struct tally {
    bool overflow = false;
    void add(money &to, money amount)
    {
        if (!moneysum(to, amount, to))
            overflow = true;
    }
    void take(money &from, money amount)
    {
        if (!moneydifference(from, amount, from))
            overflow = true;
    }
    // A sum of several amounts, worked whole.
    money whole(wide value)
    {
        money result = 0;
        if (!moneyofwide(value, result))
            overflow = true;
        return result;
    }
    money share(money amount, money numerator, money denominator)
    {
        money result = 0;
        if (denominator != 0 && !moneymuldiv(amount, numerator, denominator, result))
            overflow = true;
        return result;
    }
};

guideprojection projectpayasyougo(const bill &record, money payment, std::int16_t frequency, const billdate &start,
                                  std::int32_t lastday)
{
    guideprojection result;
    money balance = record.currentbalance;
    schedule paydate(start, frequency);
    if (balance <= 0) {
        result.paidoff = true;
        result.payoff = start;
        return result;
    }
    if (payment <= 0)
        return result;
    for (; paydate.day <= lastday; paydate.advance()) {
        if (balance <= payment) {
            result.totalrepaid += balance;
            result.paidoff = true;
            result.payoff = datefromnumber(paydate.day);
            return result;
        }
        result.totalrepaid += payment;
        balance -= payment;
    }
    return result;
}

// Simple interest: the interest is a share of each payment; at the end of an
// interest-free period the interest for the rest of the repayment period is
// added at once and sets the share.
guideprojection projectsimple(const bill &record, money payment, std::int16_t frequency, const billdate &start,
                              std::int32_t lastday)
{
    guideprojection result;
    tally sums;
    money balance = record.snapBbalance;
    money previous = balance;
    const money rate = record.snapBinterestrate;
    money years = record.snapBrepaymentperiod;
    const money fee = positive(record.snapBregularfeesandcharges);
    bool ifp = record.ifp && record.snapBifpactive;
    const std::int32_t ifpend = realdate(record.ifpexpirydate) ? daynumber(record.ifpexpirydate) : 0;
    bool ifpendedthisperiod = false;
    bool begun = false, begunbeforestatement = false;
    // Each payment's interest is interest / (principal + interest) of it,
    // exactly, as in the bill's replay: none while the interest-free period
    // runs.
    money rationumerator = 0, ratiodenominator = moneyscale;
    money principalandinterest = 0;
    if (!ifp && record.interestonprinciple > 0 && record.originalprinciple >= 0 &&
        moneysum(record.originalprinciple, record.interestonprinciple, principalandinterest)) {
        rationumerator = record.interestonprinciple;
        ratiodenominator = principalandinterest;
    }

    std::int32_t day = firstprojectedday(record);
    schedule statement(record.snapBdate, validfrequency(record.paymentfrequency), statementday(record));
    statement.advance();
    schedule paydate(start, frequency);
    const std::vector<replayentry> entries = replayentries(record, day);
    std::size_t next = 0;
    const auto interestof = [&](money amount) { return sums.share(amount, rationumerator, ratiodenominator); };

    for (;;) {
        if (balance <= 0) {
            result.paidoff = true;
            result.payoff = datefromnumber(day);
            break;
        }
        if (day > lastday)
            break;
        if (ifp && day > ifpend) {
            // What the rest of the repayment period costs, as the replay adds it.
            money interest = 0;
            if (!interestforyearsleft(balance, rate, record.receiveddate, years, datefromnumber(day), interest))
                sums.overflow = true;
            if (interest > 0) {
                rationumerator = interest;
                money whole = 0;
                if (!moneysum(balance, interest, whole))
                    sums.overflow = true;
                ratiodenominator = whole;
                balance = whole;
            }
            ifp = false;
            ifpendedthisperiod = true;
        }
        for (; next < entries.size() && entries[next].day == day; ++next) {
            const replayentry &entry = entries[next];
            switch (entry.type) {
            case interestchargetransaction:
            case flatchargetransaction:
                sums.add(balance, entry.amount);
                break;
            case credittransaction:
                sums.take(balance, entry.amount);
                break;
            case paymenttransaction:
                sums.take(balance, entry.amount);
                sums.add(result.totalrepaid, entry.amount);
                sums.add(result.totalinterest, interestof(entry.amount));
                break;
            // A rate change does not move a loan's rate: its interest is
            // set by the rate it was made at, as its replay reckons it.
            case repaymentperiodtransaction:
                years = entry.amount;
                break;
            default:
                break;
            }
        }
        if (day >= paydate.day && balance > 0) {
            if (balance <= payment) {
                sums.add(result.totalrepaid, balance);
                sums.add(result.totalinterest, interestof(balance));
                result.paidoff = !sums.overflow;
                result.payoff = datefromnumber(day);
                break;
            }
            sums.take(balance, payment);
            sums.add(result.totalrepaid, payment);
            sums.add(result.totalinterest, interestof(payment));
            begun = true;
            while (paydate.day <= day)
                paydate.advance();
        }
        if (day == statement.day) {
            if (balance > 0) {
                sums.add(balance, fee);
                sums.add(result.totalfees, fee);
            }
            // A balance that grows from one statement to the next while
            // repayments run is never repaid.
            if (begunbeforestatement && balance > previous && !ifpendedthisperiod)
                break;
            begunbeforestatement = begun;
            ifpendedthisperiod = false;
            statement.advance();
            previous = balance;
        }
        if (sums.overflow)
            break;
        if (balance > 0)
            ++day;
    }
    if (sums.overflow) {
        result.paidoff = false;
        result.overflow = true;
    }
    return result;
}

// Compound interest: charged every day on the balance less the period's
// payments; payments and flat charges reach the balance at the statement.
guideprojection projectcompound(const bill &record, money payment, std::int16_t frequency, const billdate &start,
                                std::int32_t lastday)
{
    guideprojection result;
    tally sums;
    money balance = record.snapBbalance;
    money previous = balance;
    money daily = dailyinterestrate(record.snapBinterestrate);
    bool paying = record.snapBpayinginterest != 0;
    bool ifp = record.ifp && record.snapBifpactive;
    const std::int32_t ifpend = realdate(record.ifpexpirydate) ? daynumber(record.ifpexpirydate) : 0;
    const money fee = positive(record.snapBregularfeesandcharges);
    money paid = 0, flat = 0; // this period's payments and charges without interest
    bool begun = false, begunbeforestatement = false;

    std::int32_t day = firstprojectedday(record);
    const std::int16_t period = validfrequency(record.paymentfrequency);
    schedule statement(record.snapBdate, period, statementday(record));
    statement.advance();
    schedule due(realdate(record.snapBpaymentdate) ? record.snapBpaymentdate : datefromnumber(statement.day), period,
                 realdate(record.snapBpaymentdate) ? paymentday(record) : statementday(record));
    schedule paydate(start, frequency);
    const std::vector<replayentry> entries = replayentries(record, day);
    std::size_t next = 0;

    for (;;) {
        if (balance <= 0) {
            result.paidoff = true;
            result.payoff = datefromnumber(day);
            break;
        }
        if (day > lastday)
            break;
        if (ifp && day > ifpend)
            ifp = false;
        if (paying) {
            const money interest = sums.share(positive(sums.whole(wide(balance) - paid)), daily, dailyratescale);
            sums.add(result.totalinterest, interest);
            sums.add(balance, interest);
        }
        for (; next < entries.size() && entries[next].day == day; ++next) {
            const replayentry &entry = entries[next];
            switch (entry.type) {
            case interestchargetransaction:
                sums.add(balance, entry.amount);
                break;
            case flatchargetransaction:
                sums.add(flat, entry.amount);
                break;
            case credittransaction:
                sums.take(balance, entry.amount);
                break;
            case paymenttransaction:
                sums.add(paid, entry.amount);
                sums.add(result.totalrepaid, entry.amount);
                if (wide(balance) - paid <= 0)
                    paying = false;
                break;
            case interestratetransaction:
                daily = dailyinterestrate(entry.amount);
                break;
            default:
                break;
            }
        }
        if (day >= paydate.day) {
            // The last payment is what is left once this period's payments
            // are taken off.
            const money owed = sums.whole(wide(balance) + flat - paid);
            if (!sums.overflow && owed <= payment) {
                sums.add(result.totalrepaid, positive(owed));
                result.paidoff = !sums.overflow;
                result.payoff = datefromnumber(day);
                break;
            }
            sums.add(paid, payment);
            sums.add(result.totalrepaid, payment);
            begun = true;
            while (paydate.day <= day)
                paydate.advance();
        }
        if (day == due.day) {
            paying = wide(balance) - paid > 0 && !ifp;
            due.advance();
        }
        if (day == statement.day) {
            balance = sums.whole(wide(balance) + flat - paid);
            if (balance > 0) {
                sums.add(balance, fee);
                sums.add(result.totalfees, fee);
            }
            // A balance that grows from one statement to the next while
            // repayments run is never repaid.
            if (begunbeforestatement && balance > previous)
                break;
            begunbeforestatement = begun;
            statement.advance();
            paid = flat = 0;
            previous = balance;
        }
        if (sums.overflow)
            break;
        if (balance > 0)
            ++day;
    }
    if (sums.overflow) {
        result.paidoff = false;
        result.overflow = true;
    }
    return result;
}

guideprojection project(const bill &record, money payment, std::int16_t frequency, const billdate &start,
                        std::int32_t lastday)
{
    frequency = validfrequency(frequency);
    if (record.billtype != regularpaymentsbill)
        return projectpayasyougo(record, payment, frequency, start, lastday);
    return record.simpleinterest ? projectsimple(record, payment, frequency, start, lastday)
                                 : projectcompound(record, payment, frequency, start, lastday);
}

// The day a projection starts on, from which the hundred years count.
std::int32_t firstday(const bill &record, const billdate &start)
{
    return record.billtype == regularpaymentsbill ? firstprojectedday(record) : daynumber(start);
}

std::string dollars(money amount)
{
    return "$" + formatmoney(amount);
}

// The whole and, in brackets, the projection's part; overflow set where the
// whole is beyond what money holds.
std::string withprevious(money previous, money projected, bool &overflow)
{
    money whole = projected;
    if (!moneysum(positive(previous), projected, whole))
        overflow = true;
    return dollars(whole) + " (" + dollars(projected) + ")";
}

constexpr const char *notapplicable = "N/A";
constexpr const char *infinite = "Infinite";

guidetexts overflowtexts()
{
    guidetexts texts{notapplicable, notapplicable, notapplicable, notapplicable, notapplicable};
    texts.overflow = true;
    return texts;
}

guidetexts totals(const bill &record, const guideprojection &projection)
{
    const bool regular = record.billtype == regularpaymentsbill;
    guidetexts texts;
    bool overflow = false;
    texts.totalpaid = withprevious(regular ? record.snapBrepaymentstodate : record.repaymentstodate,
                                   projection.totalrepaid, overflow);
    texts.date = formatordinaldate(projection.payoff.day, projection.payoff.month, projection.payoff.year, false);
    texts.interest =
        withprevious(regular ? record.snapBinterestpaid : record.interestpaid, projection.totalinterest, overflow);
    texts.fees = withprevious(regular ? record.snapBfeesandchargestodate : record.feesandchargestodate,
                              projection.totalfees, overflow);
    return overflow ? overflowtexts() : texts;
}

// A projection that never ends repays and pays interest for ever; its fees
// grow only where a statement adds a fee: without one they stay as they are.
guidetexts nevertexts(const bill &record)
{
    guidetexts texts{infinite, infinite, notapplicable, infinite, infinite};
    const bool regular = record.billtype == regularpaymentsbill;
    bool overflow = false;
    if (!regular || record.snapBregularfeesandcharges <= 0)
        texts.fees =
            withprevious(regular ? record.snapBfeesandchargestodate : record.feesandchargestodate, 0, overflow);
    return texts;
}

} // namespace

guideprojection projectrepayments(const bill &record, money payment, std::int16_t frequency, const billdate &start)
{
    return project(record, payment, frequency, start, yearslater(firstday(record, start), guideyearlimit));
}

guidesolution solverepaymentamount(const bill &record, money years, std::int16_t frequency, const billdate &start,
                                   const billdate &today)
{
    guidesolution solution;
    // The last day the bill may be cleared on: today plus the years, a year
    // counting 365 days; and never past the guide's limit.
    const wide deadline = wide(daynumber(today)) * moneyscale + wide(years) * 365;
    const std::int32_t limit = yearslater(firstday(record, start), guideyearlimit);
    const std::int32_t lastday = deadline < 0 ? -1 : std::int32_t(std::min<wide>(deadline / moneyscale, limit));

    // An amount whose sums go beyond what money holds does not clear the
    // bill, and the least that does is then not known: smaller amounts
    // repay more.
    const auto clears = [&](std::int64_t amount, guideprojection &projection) {
        projection = project(record, money(amount) * moneyscale, frequency, start, lastday);
        solution.overflow = solution.overflow || projection.overflow;
        return projection.paidoff;
    };
    guideprojection projection;
    // Nothing left to pay: no repayment is needed.
    if (clears(0, projection)) {
        solution = {projection, true, false, 0};
        return solution;
    }
    if (daynumber(start) > lastday)
        return solution;
    // Double until an amount clears it, then halve the gap between the
    // largest that does not and the least that does.
    std::int64_t low = 0, high = 1;
    while (!clears(high, projection)) {
        if (high >= largestamount)
            return solution;
        low = high;
        high = std::min(high * 2, largestamount);
    }
    guideprojection best = projection;
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        if (clears(middle, projection)) {
            high = middle;
            best = projection;
        } else {
            low = middle;
        }
    }
    if (solution.overflow)
        return solution;
    solution = {best, true, false, high};
    return solution;
}

guidetexts notapplicabletexts()
{
    return {notapplicable, notapplicable, notapplicable, notapplicable, notapplicable};
}

guidetexts amounttexts(const bill &record, const guideprojection &projection, const billdate &today)
{
    if (projection.overflow)
        return overflowtexts();
    if (!projection.paidoff)
        return nevertexts(record);
    guidetexts texts = totals(record, projection);
    if (!texts.overflow)
        texts.first = formatduration(today, projection.payoff);
    return texts;
}

guidetexts periodtexts(const bill &record, const guidesolution &solution)
{
    if (solution.overflow)
        return overflowtexts();
    if (!solution.found)
        return nevertexts(record);
    guidetexts texts = totals(record, solution.projection);
    if (!texts.overflow)
        texts.first = "$" + std::to_string(solution.amount);
    return texts;
}
