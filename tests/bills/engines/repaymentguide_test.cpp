// The repayment guide's projections and solver against answers worked out
// apart from the program (bills/reference/guidereference.py, exact decimal
// arithmetic), and the texts the guide shows.
#include "bills/billdetails.h"
#include "bills/billengine.h"
#include "bills/billforms.h"
#include "bills/engines/billentries.h"
#include "bills/moneytext.h"
#include "bills/regularbills.h"
#include "bills/repaymentguide.h"
#include "bills/transactionlist.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // A loan's interest share: interest / (principal + interest), as its
    // principal and interest stand.
    const money ratio = fields.count("ratio") ? amountof(fields["ratio"]) : 0;
    record.interestonprinciple = ratio;
    record.originalprinciple = moneyscale - ratio;
    record.snapBinterestratio = ratio;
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
    EXPECT_GE(checked, 21);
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
    EXPECT_EQ(texts.first, "3 months  1 day");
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

    // The solver tries amounts up to the most money holds: 50 million
    // million in a year takes twelve payments of 4,166,666,666,667.
    record->currentbalance = 500000000000000000;
    const guidesolution large = solverepaymentamount(*record, moneyscale, 31, {10, 2, 2027}, {9, 2, 2027});
    ASSERT_TRUE(large.found);
    EXPECT_EQ(periodtexts(*record, large).first, "$4166666666667");

    // A start after the period's end clears nothing in time: it says so and
    // ends.
    const guidesolution never = solverepaymentamount(*record, moneyscale, 31, {10, 2, 2028}, {9, 2, 2027});
    EXPECT_FALSE(never.found);
    EXPECT_FALSE(never.overflow);
    EXPECT_EQ(periodtexts(*record, never).first, "Infinite");
    EXPECT_EQ(periodtexts(*record, never).date, "N/A");
    EXPECT_EQ(periodtexts(*record, never).fees, "$0.00 ($0.00)") << "a pay-as-you-go bill has no fees";

    record->currentbalance = 0;
    const guidesolution nothing = solverepaymentamount(*record, moneyscale, 31, {10, 2, 2027}, {9, 2, 2027});
    ASSERT_TRUE(nothing.found);
    EXPECT_EQ(periodtexts(*record, nothing).first, "$0");
}

// At the edge of what money holds (922,337,203,685,477.5807): a card of
// 900,000,000,000,000.00 at 10 % repaid 100,000,000,000,000.00 a month would
// be paid off, but what it repays passes what money holds; the guide says
// that, not "never", in both modes. Near the edge, sums that fit are exact:
// 800 million million owed, a flat charge and a payment of 100 since the
// statement, 900 repaid.
TEST(repaymentguide, SumsPastWhatMoneyHoldsAreSaidSo)
{
    constexpr money million = 1000000 * moneyscale;
    const struct {
        const char *bill;
        money payment;
        bool overflow;
        const char *totalpaid, *date;
    } cases[] = {
        {"kind=compound|balance=900000000000000|snapdate=2027-02-28|paymentdate=2027-03-15|frequency=31|rate=10|"
         "paying=1",
         100000000 * million, true, "N/A", "N/A"},
        {"kind=compound|balance=800000000000000|snapdate=2027-02-28|paymentdate=2027-03-15|frequency=31|rate=0|"
         "paying=0|entries=2027-03-02,2,100000000000000;2027-03-03,0,100000000000000",
         400000000 * million, false, "$900,000,000,000,000.00 ($900,000,000,000,000.00)", "15th Apr 2027"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bill);
        std::map<std::string, std::string> fields = fieldsof(c.bill);
        const std::unique_ptr<bill> record = billof(fields);
        const guideprojection projection = projectrepayments(*record, c.payment, 31, {15, 2, 2027});
        EXPECT_EQ(projection.overflow, c.overflow);
        EXPECT_EQ(projection.paidoff, !c.overflow);
        const guidetexts texts = amounttexts(*record, projection, {4, 2, 2027});
        EXPECT_EQ(texts.overflow, c.overflow);
        EXPECT_EQ(texts.totalpaid, c.totalpaid);
        EXPECT_EQ(texts.date, c.date);
        if (c.overflow) {
            for (const std::string &text : {texts.first, texts.interest, texts.fees})
                EXPECT_EQ(text, "N/A");
            // No amount whose sums fit clears it within the year.
            const guidesolution solution = solverepaymentamount(*record, moneyscale, 31, {15, 2, 2027}, {4, 2, 2027});
            EXPECT_FALSE(solution.found);
            EXPECT_TRUE(solution.overflow);
            EXPECT_TRUE(periodtexts(*record, solution).overflow);
        } else {
            EXPECT_EQ(projection.totalrepaid, 900000000 * million);
        }
    }
}

// The guide's payments fall as a bill's own dates do. A compound bill's
// weekly payments each count once in the total; its balance falls only at
// the statement, so interest runs on the balance less the payments already
// made in the period. Quarterly payments fall on the same day of every third
// calendar month, clamped to a shorter month and back.
TEST(repaymentguide, PaymentsFallOnTheirSchedule)
{
    const struct {
        const char *name, *fields;
        std::int16_t frequency;
        billdate start, payoff;
        money repaid;
    } cases[] = {
        // The tenth weekly payment clears it: 1 March plus nine weeks.
        {"weekly",
         "kind=compound|balance=1000|snapdate=2027-02-28|paymentdate=2027-03-15|frequency=31|rate=0|paying=0",
         7,
         {1, 2, 2027},
         {3, 4, 2027},
         1000 * moneyscale},
        // From 30 November on 28 February and 30 May.
        {"quarterly",
         "kind=compound|balance=300|snapdate=2026-11-29|paymentdate=2027-02-28|frequency=93|rate=0|paying=0",
         93,
         {30, 10, 2026},
         {30, 4, 2027},
         300 * moneyscale},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> fields = fieldsof(c.fields);
        const std::unique_ptr<bill> record = billof(fields);
        const guideprojection projection = projectrepayments(*record, 100 * moneyscale, c.frequency, c.start);
        ASSERT_TRUE(projection.paidoff);
        EXPECT_EQ(projection.totalrepaid, c.repaid);
        EXPECT_EQ(projection.totalinterest, 0);
        EXPECT_TRUE(samedate(projection.payoff, c.payoff))
            << formatordinaldate(projection.payoff.day, projection.payoff.month, projection.payoff.year, false);
    }
    EXPECT_TRUE(samedate(nextbillperiod({28, 1, 2027}, 93, 30), {30, 4, 2027}));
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

// A loan of 1,000.00 at 20 % simple over the year 2025, paid monthly from
// 15 February, as its editor makes it.
void makeloan(bill &record, bool interestfree, const char *fees)
{
    newbillform form = defaultnewbillform({1, 0, 2025});
    form.name = "Loan";
    form.payasyougo = 0;
    form.regular = form.monthly = form.fixedperiod = form.simple = form.fixedpayment = 1;
    form.amount = "1000.00";
    form.interestrate = "20.00";
    form.repaymentperiod = "1";
    form.fees = fees;
    form.fixedamount = "83.33";
    form.payment = {15, 1};
    form.interestfreeperiod = interestfree ? 1 : 0;
    form.interestfree = {31, 0};
    record = bill{};
    ASSERT_TRUE(buildnewbill(form, record));
}

void paid(bill &record, const billdate &date, money amount, const billdate &today)
{
    transaction payment;
    payment.date = date;
    payment.transactiontype = paymenttransaction;
    payment.amount = amount;
    payment.details = "R/N:";
    billengineresult result;
    ASSERT_EQ(storebilltransaction(record, payment, today, result), storeoutcome::stored);
}

// The guide takes a loan's interest share as its replay does, whole:
// interest / (principal + interest), not a share cut to four decimals.
TEST(repaymentguide, TheGuideAndTheReplayShareALoansInterestAlike)
{
    // Interest-free to 31 January with a fee of 2.50: 183.0137 is added on
    // 1 February; 98.5845 paid on 10 February; guided from the statement of
    // 1 February at 98.5845 a month from 15 March.
    auto record = std::make_unique<bill>();
    makeloan(*record, true, "2.50");
    paid(*record, {10, 1, 2025}, 985845, {20, 1, 2025});
    ASSERT_EQ(record->interestonprinciple, 1830137);
    const guideprojection guided = projectrepayments(*record, 985845, 31, {15, 2, 2025});
    ASSERT_TRUE(guided.paidoff);
    EXPECT_EQ(record->snapBinterestpaid + guided.totalinterest, 1880409);

    // Without an interest-free period: ten payments of 100.00, replayed and
    // guided, carry the same interest.
    makeloan(*record, false, "0.00");
    const bill fresh = *record;
    const guideprojection tenpayments = projectrepayments(fresh, 100 * moneyscale, 31, {15, 1, 2025});
    ASSERT_TRUE(tenpayments.paidoff);
    EXPECT_EQ(tenpayments.totalrepaid, 1000 * moneyscale);
    EXPECT_EQ(tenpayments.totalinterest, 1666670);
    for (int month = 1; month <= 10; ++month)
        paid(*record, {15, std::int16_t(month), 2025}, 100 * moneyscale, {16, 10, 2025});
    EXPECT_EQ(record->interestpaid, 1666670);
}

// A store card of 500.00 at 22 %, 5 % of the balance a month due on the
// 25th, received on 1 March 2026, as its editor makes it.
void makecard(bill &record, const char *amount)
{
    newbillform form = defaultnewbillform({1, 2, 2026});
    form.name = "Store card";
    form.payasyougo = 0;
    form.regular = form.monthly = form.compound = form.percent = 1;
    form.amount = amount;
    form.interestrate = "22.00";
    form.paymentpercent = "5.00";
    form.creditlimit = "2000.00";
    form.payment = {25, 2};
    record = bill{};
    ASSERT_TRUE(buildnewbill(form, record));
}

// An entry as a file holds it: stored as it stands, whatever the editor
// would let through, and the bill replayed.
void entered(bill &record, const billdate &date, std::int16_t type, money amount, const billdate &today)
{
    placebillentry(record, date, type, amount, "Entry");
    sortbilltransactions(record);
    ASSERT_FALSE(runbillengine(record, today).overflow);
}

// The guide's own repayments made on the bill: the amount on each of its
// dates, the last one what was left, then the bill replayed well past the
// payoff. The replay must come to what the guide said.
void replayguidedpayments(bill &record, money payment, const billdate &start, const guideprojection &guided)
{
    ASSERT_TRUE(guided.paidoff);
    money left = guided.totalrepaid - record.repaymentstodate;
    billdate date = start;
    while (left > 0) {
        const money amount = std::min(payment, left);
        placebillentry(record, date, paymenttransaction, amount, "R/N:");
        left -= amount;
        if (left > 0)
            date = addmonths(date, 1, start.day);
    }
    EXPECT_TRUE(samedate(date, guided.payoff)) << "the last payment falls on the payoff day";
    sortbilltransactions(record);
    const billdate later = addmonths(guided.payoff, 3, guided.payoff.day);
    ASSERT_FALSE(runbillengine(record, later).overflow);
}

// A new bill's guide starts at its creation: the entries of its received
// day count, as they do in its replay. A card charged 120.00 and credited
// 30.00 on its first day owes 590.00 and is guided as a card made at 590.00;
// 100.00 paid on a card's first day is guided as a card made at 900.00, the
// 100.00 counted among the repaid. Its statement holds the entries of its
// own day: a later guide leaves them out.
TEST(repaymentguide, ANewBillIsGuidedFromItsCreationWithItsFirstDaysEntries)
{
    const billdate received = {1, 2, 2026};
    const billdate start = {25, 2, 2026};
    struct firstdayentry {
        std::int16_t type;
        money amount;
    };
    const struct {
        const char *what, *amount;
        std::vector<firstdayentry> entries;
        const char *asmade;
        money paidbefore;
    } cases[] = {
        {"a store card charged and credited",
         "500.00",
         {{interestchargetransaction, 120 * moneyscale}, {credittransaction, 30 * moneyscale}},
         "590.00",
         0},
        {"a Visa paid on its first day",
         "1000.00",
         {{paymenttransaction, 100 * moneyscale}},
         "900.00",
         100 * moneyscale},
    };
    auto card = std::make_unique<bill>();
    auto made = std::make_unique<bill>();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        makecard(*card, c.amount);
        for (const firstdayentry &entry : c.entries)
            entered(*card, received, entry.type, entry.amount, received);
        makecard(*made, c.asmade);
        ASSERT_FALSE(runbillengine(*made, received).overflow);
        ASSERT_EQ(card->currentbalance, made->currentbalance);

        const guideprojection guided = projectrepayments(*card, 50 * moneyscale, 31, start);
        const guideprojection asmade = projectrepayments(*made, 50 * moneyscale, 31, start);
        ASSERT_TRUE(guided.paidoff);
        EXPECT_GT(guided.totalrepaid, made->currentbalance + c.paidbefore) << "more than is owed, with its interest";
        EXPECT_EQ(guided.totalrepaid, asmade.totalrepaid + c.paidbefore);
        EXPECT_EQ(guided.totalinterest, asmade.totalinterest);
        EXPECT_TRUE(samedate(guided.payoff, asmade.payoff));
        // Beside the replay: the guide's payments made come to what it said.
        replayguidedpayments(*card, 50 * moneyscale, start, guided);
        EXPECT_EQ(card->currentbalance, 0);
        EXPECT_EQ(card->repaymentstodate, guided.totalrepaid);
        EXPECT_EQ(card->interestpaid, guided.totalinterest);
    }

    // After its first statement (1 April) a charge of that day is in the
    // statement: the guide starts the next day and does not count it again.
    makecard(*card, "500.00");
    entered(*card, {1, 3, 2026}, flatchargetransaction, 40 * moneyscale, {2, 3, 2026});
    ASSERT_TRUE(samedate(card->snapBdate, {1, 3, 2026}));
    auto withoutentry = std::make_unique<bill>(*card);
    for (transaction &entry : withoutentry->transactions)
        if (entry.transactiontype == flatchargetransaction)
            clearbilltransaction(entry);
    const guideprojection fromstatement = projectrepayments(*card, 50 * moneyscale, 31, {25, 3, 2026});
    const guideprojection fromstatementalone = projectrepayments(*withoutentry, 50 * moneyscale, 31, {25, 3, 2026});
    ASSERT_TRUE(fromstatement.paidoff);
    EXPECT_EQ(fromstatement.totalrepaid, fromstatementalone.totalrepaid);
    EXPECT_TRUE(samedate(fromstatement.payoff, fromstatementalone.payoff));
}

// A loan's rate is the rate it was made at: a rate change loaded from a
// file moves neither its replay nor its guide. 1,000.00 at 20 %,
// interest-free to 31 January 2025, a 10 % entry on 5 January, 100.00 a
// month from 15 February: 1,183.0137 repaid, the last on 15 January 2026.
TEST(repaymentguide, ALoansGuideIgnoresARateChangeAsItsReplayDoes)
{
    auto record = std::make_unique<bill>();
    makeloan(*record, true, "0.00");
    entered(*record, {5, 0, 2025}, interestratetransaction, 10 * moneyscale, {6, 0, 2025});
    const billdate start = {15, 1, 2025};
    const guideprojection guided = projectrepayments(*record, 100 * moneyscale, 31, start);
    ASSERT_TRUE(guided.paidoff);
    EXPECT_EQ(guided.totalrepaid, 11830137);
    EXPECT_TRUE(samedate(guided.payoff, {15, 0, 2026}));
    replayguidedpayments(*record, 100 * moneyscale, start, guided);
    EXPECT_EQ(record->currentbalance, 0);
    EXPECT_EQ(record->interestonprinciple, 1830137);
    EXPECT_EQ(record->repaymentstodate, guided.totalrepaid);
    EXPECT_EQ(record->interestpaid, guided.totalinterest);
}

} // namespace
