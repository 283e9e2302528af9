// The repayment guide's projections and solver against answers worked out
// apart from the program (bills/reference/guidereference.py, exact decimal
// arithmetic), and the texts the guide shows.
#include "bills/billdetails.h"
#include "bills/moneytext.h"
#include "bills/regularbills.h"
#include "bills/repaymentguide.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{

struct guidecase {
    const char *name;
    const char *fields;
};
#define GUIDECASE(name, fields)                                                                                        \
    guidecase                                                                                                          \
    {                                                                                                                  \
        name, fields                                                                                                   \
    }
const guidecase guidecases[] = {
#include "bills/reference/guidecases.inc"
};
#undef GUIDECASE

struct guidereference {
    const char *name;
    bool paidoff;
    const char *payoff;
    long long amount;
    const char *repaid, *interest, *fees;
};
#define GUIDEREFERENCE(name, paidoff, payoff, amount, repaid, interest, fees)                                          \
    guidereference                                                                                                     \
    {                                                                                                                  \
        name, paidoff, payoff, amount, repaid, interest, fees                                                          \
    }
const guidereference guidereferences[] = {
#include "bills/reference/guidereference.inc"
};
#undef GUIDEREFERENCE

money amountof(std::string_view text)
{
    money amount = 0;
    EXPECT_EQ(parsemoneytext(text, amount), moneyread::value) << text;
    return amount;
}

billdate dateof(std::string_view text)
{
    if (text.size() != 10)
        return {};
    const int year = std::stoi(std::string(text.substr(0, 4)));
    const int month = std::stoi(std::string(text.substr(5, 2)));
    const int day = std::stoi(std::string(text.substr(8, 2)));
    return {std::int16_t(day), std::int16_t(month - 1), std::int16_t(year)};
}

std::map<std::string, std::string> fieldsof(std::string_view text)
{
    std::map<std::string, std::string> fields;
    while (!text.empty()) {
        const std::size_t bar = text.find('|');
        const std::string_view item = text.substr(0, bar);
        const std::size_t equals = item.find('=');
        fields[std::string(item.substr(0, equals))] = std::string(item.substr(equals + 1));
        text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
    }
    return fields;
}

// The bill a case describes, as the tables would hold it.
std::unique_ptr<bill> billof(std::map<std::string, std::string> &fields)
{
    auto made = std::make_unique<bill>();
    bill &record = *made;
    record.inuse = 1;
    record.name = "Card";
    const std::string kind = fields["kind"];
    record.billtype = kind == "payg" ? payasyougobill : regularpaymentsbill;
    record.simpleinterest = kind == "simple" ? 1 : 0;
    record.currentbalance = record.snapBbalance = amountof(fields["balance"]);
    record.snapBdate = dateof(fields["snapdate"]);
    record.snapBpaymentdate = dateof(fields["paymentdate"]);
    record.receiveddate = dateof(fields["received"]);
    record.paymentfrequency = std::int16_t(fields.count("frequency") ? std::stoi(fields["frequency"]) : 31);
    record.snapBinterestrate = record.interestrate = fields.count("rate") ? amountof(fields["rate"]) : 0;
    record.snapBpayinginterest = fields["paying"] == "1" ? 1 : 0;
    record.snapBregularfeesandcharges = fields.count("fee") ? amountof(fields["fee"]) : 0;
    record.snapBinterestratio = fields.count("ratio") ? amountof(fields["ratio"]) : 0;
    record.snapBrepaymentperiod = fields.count("years") ? amountof(fields["years"]) : 0;
    if (fields.count("ifpend")) {
        record.ifp = record.snapBifpactive = 1;
        record.ifpexpirydate = dateof(fields["ifpend"]);
    }
    // Newest first, as the list keeps them.
    std::vector<transaction> entries;
    std::string_view list = fields["entries"];
    while (!list.empty()) {
        const std::size_t semicolon = list.find(';');
        const std::string_view item = list.substr(0, semicolon);
        const std::size_t first = item.find(','), second = item.find(',', first + 1);
        transaction entry;
        entry.date = dateof(item.substr(0, first));
        entry.transactiontype = std::int16_t(std::stoi(std::string(item.substr(first + 1, second - first - 1))));
        entry.amount = amountof(item.substr(second + 1));
        entry.details = "Entry";
        entries.push_back(entry);
        list = semicolon == std::string_view::npos ? std::string_view() : list.substr(semicolon + 1);
    }
    for (std::size_t index = 0; index < entries.size(); ++index)
        record.transactions[index] = entries[entries.size() - 1 - index];
    return made;
}

const guidereference *referencefor(std::string_view name)
{
    for (const guidereference &reference : guidereferences)
        if (reference.name == name)
            return &reference;
    return nullptr;
}

bool samedate(const billdate &a, const billdate &b)
{
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

TEST(repaymentguide, ProjectionsAndSolverAgreeWithTheReference)
{
    int checked = 0;
    for (const guidecase &c : guidecases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> fields = fieldsof(c.fields);
        const std::unique_ptr<bill> record = billof(fields);
        const guidereference *reference = referencefor(c.name);
        ASSERT_NE(reference, nullptr) << "run guidereference.py again";
        const std::int16_t frequency = std::int16_t(std::stoi(fields["pay"]));
        const billdate start = dateof(fields["start"]);
        guideprojection projection;
        if (fields["mode"] == "period") {
            const guidesolution solution =
                solverepaymentamount(*record, amountof(fields["period"]), frequency, start, dateof(fields["today"]));
            EXPECT_EQ(solution.found, reference->paidoff);
            EXPECT_EQ(solution.amount, reference->amount);
            projection = solution.projection;
            if (!solution.found)
                continue;
        } else {
            projection = projectrepayments(*record, amountof(fields["payment"]), frequency, start);
            EXPECT_EQ(projection.paidoff, reference->paidoff);
            if (!projection.paidoff)
                continue;
        }
        EXPECT_TRUE(samedate(projection.payoff, dateof(reference->payoff)))
            << formatordinaldate(projection.payoff.day, projection.payoff.month, projection.payoff.year, false);
        EXPECT_EQ(projection.totalrepaid, amountof(reference->repaid));
        EXPECT_EQ(projection.totalinterest, amountof(reference->interest));
        EXPECT_EQ(projection.totalfees, amountof(reference->fees));
        ++checked;
    }
    EXPECT_GE(checked, 18);
}

TEST(repaymentguide, DailyRateKeepsFourSignificantDigits)
{
    const struct {
        money yearly, daily;
    } cases[] = {
        {22 * moneyscale, 61110},
        {18 * moneyscale, 50000},
        {199900, 55530},
        {100 * moneyscale, 277800},
        {100, 28},
        {0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dailyinterestrate(c.yearly), c.daily) << c.yearly;
}

std::unique_ptr<bill> payasyougo(const char *balance)
{
    std::map<std::string, std::string> fields = {{"kind", "payg"}, {"balance", balance}};
    std::unique_ptr<bill> record = billof(fields);
    record->repaymentstodate = 25 * moneyscale;
    record->interestpaid = moneyunset;
    record->feesandchargestodate = moneyunset;
    return record;
}

// 100.00 at 30.00 a month from the 10th: four payments, the last 10.00; the
// totals start from what was paid before, the projection's share in brackets.
TEST(repaymentguide, PayAsYouGoTextsCountFromThePaymentsBefore)
{
    const std::unique_ptr<bill> record = payasyougo("100");
    const billdate today{9, 2, 2027};
    const guideprojection projection = projectrepayments(*record, 30 * moneyscale, 31, {10, 2, 2027});
    ASSERT_TRUE(projection.paidoff);
    const guidetexts texts = amounttexts(*record, projection, today);
    EXPECT_EQ(texts.first, " 3 months  1 day");
    EXPECT_EQ(texts.totalpaid, "$125.00 ($100.00)");
    EXPECT_EQ(texts.date, "10th Jun 2027");
    EXPECT_EQ(texts.interest, "$0.00 ($0.00)");
    EXPECT_EQ(texts.fees, "$0.00 ($0.00)");
}

// A projection that never ends repays and pays interest for ever; fees grow
// for ever only where a statement adds one.
TEST(repaymentguide, NeverRepaidIsInfiniteWithNoDate)
{
    std::map<std::string, std::string> fields = fieldsof("kind=compound|balance=10000|snapdate=2027-02-28|"
                                                         "paymentdate=2027-03-15|frequency=31|rate=22|paying=1");
    const std::unique_ptr<bill> record = billof(fields);
    record->snapBfeesandchargestodate = 15 * moneyscale;
    const guideprojection projection = projectrepayments(*record, 50 * moneyscale, 31, {10, 2, 2027});
    EXPECT_FALSE(projection.paidoff);
    const guidetexts texts = amounttexts(*record, projection, {9, 2, 2027});
    EXPECT_EQ(texts.first, "Infinite");
    EXPECT_EQ(texts.totalpaid, "Infinite");
    EXPECT_EQ(texts.date, "N/A");
    EXPECT_EQ(texts.interest, "Infinite");
    EXPECT_EQ(texts.fees, "$15.00 ($0.00)") << "no fee: the fees stay what they were";

    record->snapBregularfeesandcharges = 5 * moneyscale;
    const guideprojection withfee = projectrepayments(*record, 50 * moneyscale, 31, {10, 2, 2027});
    EXPECT_FALSE(withfee.paidoff);
    EXPECT_EQ(amounttexts(*record, withfee, {9, 2, 2027}).fees, "Infinite");
    EXPECT_EQ(periodtexts(*record, guidesolution{}).fees, "Infinite");
    const guidetexts none = notapplicabletexts();
    for (const std::string &text : {none.first, none.totalpaid, none.date, none.interest, none.fees})
        EXPECT_EQ(text, "N/A");
}

// The solver's answer in whole units, the totals of a regular bill from its
// last statement; a bill with nothing left needs nothing.
TEST(repaymentguide, SolverTextsAndTheirEdges)
{
    std::map<std::string, std::string> fields = fieldsof("kind=payg|balance=1200");
    const std::unique_ptr<bill> record = billof(fields);
    record->repaymentstodate = 0;
    const guidesolution solution = solverepaymentamount(*record, moneyscale, 31, {10, 2, 2027}, {9, 2, 2027});
    ASSERT_TRUE(solution.found);
    EXPECT_EQ(solution.amount, 100);
    const guidetexts texts = periodtexts(*record, solution);
    EXPECT_EQ(texts.first, "$100");
    EXPECT_EQ(texts.date, "10th Feb 2028");
    EXPECT_EQ(texts.totalpaid, "$1,200.00 ($1,200.00)");

    // A balance beyond any payment the solver tries is never cleared: it
    // says so and ends.
    record->currentbalance = 500000000000000000; // 50 million million
    const guidesolution never = solverepaymentamount(*record, moneyscale, 31, {10, 2, 2027}, {9, 2, 2027});
    EXPECT_FALSE(never.found);
    EXPECT_EQ(periodtexts(*record, never).first, "Infinite");
    EXPECT_EQ(periodtexts(*record, never).date, "N/A");
    EXPECT_EQ(periodtexts(*record, never).fees, "$0.00 ($0.00)") << "a pay-as-you-go bill has no fees";

    record->currentbalance = 0;
    const guidesolution nothing = solverepaymentamount(*record, moneyscale, 31, {10, 2, 2027}, {9, 2, 2027});
    ASSERT_TRUE(nothing.found);
    EXPECT_EQ(periodtexts(*record, nothing).first, "$0");
}

// A compound bill's weekly payments each count once in the total; its
// balance falls only at the statement, so interest runs on the balance
// less the payments already made in the period.
TEST(repaymentguide, WeeklyPaymentsOnAMonthlyCompoundBillCountOnce)
{
    std::map<std::string, std::string> fields =
        fieldsof("kind=compound|balance=1000|snapdate=2027-02-28|paymentdate=2027-03-15|frequency=31|rate=0|paying=0");
    const std::unique_ptr<bill> record = billof(fields);
    const guideprojection projection = projectrepayments(*record, 100 * moneyscale, 7, {1, 2, 2027});
    ASSERT_TRUE(projection.paidoff);
    EXPECT_EQ(projection.totalrepaid, 1000 * moneyscale);
    EXPECT_EQ(projection.totalinterest, 0);
    // The tenth weekly payment clears it: 1 March plus nine weeks.
    EXPECT_TRUE(samedate(projection.payoff, {3, 4, 2027}));
}

// A regular bill whose repayments only match its fees never changes from
// statement to statement: the projection gives up after a hundred years.
TEST(repaymentguide, ASteadyBalanceEndsAtTheHundredYearBound)
{
    std::map<std::string, std::string> fields = fieldsof("kind=simple|balance=500|snapdate=2027-02-28|frequency=31|"
                                                         "rate=10|ratio=0.1|years=3|received=2026-01-01|fee=20");
    const std::unique_ptr<bill> record = billof(fields);
    const guideprojection projection = projectrepayments(*record, 20 * moneyscale, 31, {10, 2, 2027});
    EXPECT_FALSE(projection.paidoff);
    EXPECT_EQ(projection.totalrepaid, 1200 * 20 * moneyscale); // every month of the hundred years
}

} // namespace
