// The regular-payment bills' replays against figures worked out apart from
// the program (reference/billreference.py, exact fractions on the real
// calendar): the cases the bills' rules name, and ten years of random
// entries for each engine and payment frequency. Then what a user sees of a
// replay: its rows, its news once, the new day's catch-up.
#include "bills/billengine.h"
#include "bills/engines/billentries.h"
#include "bills/reference/billreference.h"
#include "bills/regularbills.h"
#include "bills/transactionlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <string>
#include <string_view>

namespace
{

bool samedate(const billdate &a, const billdate &b)
{
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

std::string datetext(const billdate &d)
{
    return std::to_string(d.day) + "/" + std::to_string(d.month + 1) + "/" + std::to_string(d.year);
}

int countrows(const bill &record, std::int16_t type, std::string_view start)
{
    int count = 0;
    for (const transaction &entry : record.transactions)
        if (!entry.details.empty() && entry.transactiontype == type && entry.details.starts_with(start))
            ++count;
    return count;
}

// An amount as a statement line shows it ("$1,234.56", "$-5.00"), in money.
money shownamount(std::string_view line)
{
    const std::size_t dollar = line.find("$");
    if (dollar == std::string_view::npos)
        return moneyunset;
    bool negative = false;
    money cents = 0;
    for (std::size_t at = dollar + 1; at < line.size() && line[at] != ' '; ++at) {
        if (line[at] == '-')
            negative = true;
        else if (line[at] >= '0' && line[at] <= '9')
            cents = cents * 10 + (line[at] - '0');
    }
    return (negative ? -cents : cents) * 100;
}

// What the reference keeps of the statements shown: over every line between
// a statement's opening and closing balances, its place in the statement
// times the cents it shows.
long long shownlines(const bill &record)
{
    long long sum = 0;
    for (int slot = 0; slot < transactioncount; ++slot) {
        const transaction &head = record.transactions[slot];
        if (head.details.empty() || head.transactiontype != statementtransaction ||
            !head.details.starts_with("#Statement for Period "))
            continue;
        for (int line = slot + 2, place = 1; line < transactioncount; ++line, ++place) {
            const transaction &row = record.transactions[line];
            const std::string_view text = row.details;
            if (row.transactiontype != statementtransaction || !samedate(row.date, head.date) ||
                text.starts_with("#Statement for Period ") || text.starts_with("#Closing Balance:#"))
                break;
            sum += place * (shownamount(text) / 100);
        }
    }
    return sum;
}

void expectreference(const bill &record, const regularreplay &replay, const referencecase &c)
{
    const referenceresult &r = c.expected;
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(replay.overflow);
    EXPECT_EQ(replay.balance, r.balance);
    EXPECT_EQ(record.arrears, r.arrears);
    EXPECT_EQ(record.nummissedrepayments, r.missed);
    EXPECT_EQ(record.numpartialrepayments, r.partial);
    EXPECT_EQ(record.numrepaymentsshouldhavemade, r.shouldhavemade);
    EXPECT_EQ(record.numrepaymentsremaining, r.remaining);
    EXPECT_EQ(record.numrepaymentsmade, r.made);
    EXPECT_EQ(record.repaymentstodate, r.repaymentstodate);
    EXPECT_EQ(record.interestpaid, r.interestpaid);
    EXPECT_EQ(record.feesandchargestodate, r.fees);
    EXPECT_EQ(record.paymentdue, r.paymentdue);
    EXPECT_EQ(record.fixedpayment, r.fixedpayment);
    EXPECT_TRUE(samedate(record.paymentdate, r.paymentdate)) << datetext(record.paymentdate);
    EXPECT_TRUE(samedate(record.snapBdate, r.snapBdate)) << datetext(record.snapBdate);
    EXPECT_EQ(record.snapBbalance, r.snapBbalance);
    EXPECT_EQ(countrows(record, statementtransaction, "#Statement for Period "), r.statements);
    EXPECT_EQ(countrows(record, noticetransaction, c.simple ? "Payment Failure" : "Missed Payment"), r.missedrows);
    std::uint64_t runningsum = 0;
    for (const transaction &entry : record.transactions)
        if (!entry.details.empty() && !entry.generated)
            runningsum += std::uint64_t(entry.runningbalance);
    EXPECT_EQ(money(runningsum), r.runningsum);
    EXPECT_EQ(shownlines(record), r.shownlines);
    EXPECT_EQ(record.ifpactive, c.ifpend.year > 0 && !r.ifpended);
    EXPECT_EQ(int(replay.events.size()), r.events);
}

long datekey(const billdate &d)
{
    return d.year * 10000L + d.month * 100L + d.day;
}

// The list a replay leaves is one list, newest first, used slots first; of
// one date the statement lines stand above the user's entries and the
// notices below them.
void expectorderedlist(const bill &record)
{
    int used = 0;
    while (used < transactioncount && !record.transactions[used].details.empty())
        ++used;
    for (int slot = used; slot < transactioncount; ++slot)
        ASSERT_TRUE(record.transactions[slot].details.empty()) << slot;
    for (int slot = 1; slot < used; ++slot) {
        const transaction &above = record.transactions[slot - 1], &below = record.transactions[slot];
        ASSERT_GE(datekey(above.date), datekey(below.date)) << slot;
        if (datekey(above.date) != datekey(below.date))
            continue;
        const auto rank = [](const transaction &entry) {
            return entry.transactiontype == statementtransaction ? 0 : entry.generated ? 2 : 1;
        };
        ASSERT_LE(rank(above), rank(below)) << slot << " " << above.details << " / " << below.details;
    }
}

// The cases of a longer soak, as scripts/billsoak.sh has the reference
// script write them: one a line, its entries inside it.
struct soakcase {
    std::string name;
    referencecase c{};
    std::vector<referenceentry> entries;
};

bool readsoakcase(std::istream &in, soakcase &soak)
{
    referencecase &c = soak.c;
    const auto date = [&in](billdate &d) { in >> d.day >> d.month >> d.year; };
    if (!(in >> soak.name))
        return false;
    in >> c.simple >> c.frequency;
    date(c.received);
    date(c.payment);
    date(c.today);
    date(c.ifpend);
    in >> c.amount >> c.rate >> c.percent >> c.fixed >> c.fee >> c.period >> c.paymentdue >> c.principal >>
        c.principalinterest >> c.remaining >> c.entrycount;
    soak.entries.resize(std::size_t(c.entrycount));
    for (referenceentry &e : soak.entries) {
        date(e.date);
        in >> e.type >> e.amount;
        date(e.seconddate);
    }
    referenceresult &r = c.expected;
    in >> r.balance >> r.arrears >> r.missed >> r.partial >> r.shouldhavemade >> r.remaining >> r.made >>
        r.repaymentstodate >> r.interestpaid >> r.fees >> r.paymentdue >> r.fixedpayment;
    date(r.paymentdate);
    date(r.snapBdate);
    in >> r.snapBbalance >> r.statements >> r.missedrows >> r.runningsum >> r.ifpended >> r.events >> r.shownlines;
    c.name = soak.name.c_str();
    return bool(in);
}

TEST(regularbillreplay, matchesthereferencefigures)
{
    for (const referencecase &c : referencecases) {
        bill &record = billtable[0];
        makebill(record, c);
        const regularreplay replay = replayregularbill(record, c.today);
        expectreference(record, replay, c);
        expectorderedlist(record);
    }
    // More through ORVANE_BILLS_SOAK_FILE for a longer soak.
    const char *soakpath = std::getenv("ORVANE_BILLS_SOAK_FILE");
    if (soakpath == nullptr)
        return;
    std::ifstream in(soakpath);
    ASSERT_TRUE(in) << soakpath;
    int cases = 0;
    for (soakcase soak; readsoakcase(in, soak); ++cases) {
        bill &record = billtable[0];
        makebill(record, soak.c, soak.entries.data());
        const regularreplay replay = replayregularbill(record, soak.c.today);
        expectreference(record, replay, soak.c);
        expectorderedlist(record);
    }
    EXPECT_GT(cases, 0);
    std::printf("%d more cases from %s\n", cases, soakpath);
}

// The same replay again, as after an edit, the next minute or a restart,
// finds everything it made already there: the same figures, no news.
TEST(regularbillreplay, againchangesnothingandsaysnothing)
{
    for (const referencecase &c : referencecases) {
        SCOPED_TRACE(c.name);
        bill &record = billtable[0];
        makebill(record, c);
        (void)replayregularbill(record, c.today);
        const bill first = record;
        const regularreplay again = replayregularbill(record, c.today);
        EXPECT_TRUE(again.events.empty());
        EXPECT_EQ(again.balance, c.expected.balance);
        EXPECT_EQ(record.arrears, first.arrears);
        for (int slot = 0; slot < transactioncount; ++slot) {
            ASSERT_EQ(record.transactions[slot].details, first.transactions[slot].details) << slot;
            ASSERT_EQ(record.transactions[slot].runningbalance, first.transactions[slot].runningbalance) << slot;
        }
    }
}

TEST(regularbillreplay, dailyratesarethereferencerates)
{
    for (const referencerate &rate : referencerates)
        EXPECT_EQ(dailyinterestrate(rate.annual), rate.daily) << rate.annual;
}

const referencecase &namedcase(std::string_view name)
{
    for (const referencecase &c : referencecases)
        if (name == c.name)
            return c;
    ADD_FAILURE() << name;
    return referencecases[0];
}

// The card of 500.00 at 22 %, minimum 5 %, due on the 25th and not paid: one
// "Missed Payment" row, one piece of news, and none again on the next days
// or a restart.
TEST(regularbillreplay, amissedpaymentisnewsonce)
{
    const referencecase &c = namedcase("card missed on the 25th");
    bill &record = billtable[0];
    makebill(record, c);
    const billdate before = {24, 2, 2026}, due = {25, 2, 2026}, after = {26, 2, 2026};
    EXPECT_TRUE(replayregularbill(record, before).events.empty());
    // On the payment date itself the payment is only due: a payment made
    // later that day still counts.
    EXPECT_TRUE(replayregularbill(record, due).events.empty());
    EXPECT_EQ(record.nummissedrepayments, 0);
    EXPECT_EQ(record.arrears, 0);
    EXPECT_EQ(countrows(record, noticetransaction, "Missed Payment"), 0);
    EXPECT_TRUE(samedate(record.paymentdate, due));
    const regularreplay dayafter = replayregularbill(record, after);
    ASSERT_EQ(dayafter.events.size(), 1u);
    EXPECT_EQ(dayafter.events[0].kind, billeventkind::missedpayment);
    EXPECT_TRUE(samedate(dayafter.events[0].date, due));
    EXPECT_EQ(dayafter.events[0].amount, 250000);
    EXPECT_EQ(billeventlogtext(record, dayafter.events[0]), "Missed Payment: card missed on the 25th ($25.00)");
    EXPECT_EQ(record.nummissedrepayments, 1);
    EXPECT_EQ(record.arrears, 250000);
    EXPECT_EQ(countrows(record, noticetransaction, "Missed Payment"), 1);
    for (const billdate &later : {after, billdate{27, 2, 2026}, billdate{31, 2, 2026}}) {
        EXPECT_TRUE(replayregularbill(record, later).events.empty()) << datetext(later);
        EXPECT_EQ(countrows(record, noticetransaction, "Missed Payment"), 1);
        EXPECT_EQ(record.nummissedrepayments, 1);
    }
}

// A payment before the period's end, then the statement: seven lines, with
// the interest charged on the balance the payment left.
TEST(regularbillreplay, astatementchargesinterestonwhatthepaymentsleft)
{
    const referencecase &c = namedcase("card paid before the statement");
    bill &record = billtable[0];
    makebill(record, c);
    const regularreplay replay = replayregularbill(record, c.today);
    ASSERT_FALSE(replay.overflow);
    // The second period, 2 Apr to 1 May: interest every day on 500.00 plus
    // March's interest, less the 150.00 paid on 20 Apr from that day on.
    int lines = 0;
    std::string interestline, closing;
    for (const transaction &entry : record.transactions) {
        if (entry.transactiontype != statementtransaction || !samedate(entry.date, billdate{1, 4, 2026}))
            continue;
        ++lines;
        if (entry.details.starts_with("#Interest from "))
            interestline = entry.details;
        if (entry.details.starts_with("#Closing Balance:# $"))
            closing = entry.details;
    }
    EXPECT_EQ(lines, 7);
    EXPECT_EQ(interestline.substr(0, 30), "#Interest from 2nd Apr to 1st ");
    EXPECT_NE(closing.find(" Due by 25th May"), std::string::npos) << closing;
    EXPECT_EQ(record.snapBbalance, c.expected.snapBbalance);
    EXPECT_EQ(record.snapBpaymentdue, record.paymentdue);
    EXPECT_EQ(record.snapBregularfeesandcharges, 25000);
    ASSERT_EQ(replay.events.size(), 2u);
    EXPECT_EQ(replay.events[1].kind, billeventkind::statementmade);
}

// The loan's interest-free period ends on 31 Jan: its notices on 1 Feb, the
// interest for the 334 days of the year left added, and later payments
// carrying interest / (principal + interest) of it.
TEST(regularbillreplay, theendofaninterestfreeperiod)
{
    const referencecase &c = namedcase("loan interest-free 2007");
    bill &record = billtable[0];
    makebill(record, c);
    const regularreplay replay = replayregularbill(record, c.today);
    EXPECT_EQ(record.interestonprinciple, 1830137); // 1,000.00 x 20 % x 334/365
    EXPECT_EQ(record.originalprinciple, 10000000);
    EXPECT_EQ(countrows(record, noticetransaction, "1st Feb End of Interest Free Period"), 1);
    EXPECT_EQ(countrows(record, noticetransaction, "Repayments are now: $"), 1);
    ASSERT_FALSE(replay.events.empty());
    EXPECT_EQ(replay.events[0].kind, billeventkind::interestfreeended);
    EXPECT_EQ(billeventlogtext(record, replay.events[0]), c.name);
    // 100.00 x 183.0137 / 1,183.0137, not 100.00 x 0.1830 or 0.1547.
    EXPECT_EQ(record.interestpaid, 154701);
    EXPECT_FALSE(record.ifpactive);
    EXPECT_TRUE(replayregularbill(record, c.today).events.empty());
}

// A loan's year has 365 days in a leap year too: the year from 1 January
// 2024 ends on 31 December, and the interest added on 1 February counts the
// 334 days left against 365, whatever the year.
TEST(regularbillreplay, aloanyearhas365daysinaleapyeartoo)
{
    struct loan {
        const char *name;
        money interest, statementbalance, fixedpayment;
    };
    const loan loans[] = {
        // Then 100.00 paid on 1 March, before the statement of 1 March.
        {"loan interest-free 2007", 1830137, 10830137, 985845},
        {"loan interest-free 2008", 1830137, 10830137, 985845},
        // With its fee of 2.50 at the statement of 1 February.
        {"loan interest-free 2024", 1830137, 11855137, 985845},
    };
    for (const loan &l : loans) {
        SCOPED_TRACE(l.name);
        const referencecase &c = namedcase(l.name);
        bill &record = billtable[0];
        makebill(record, c);
        (void)replayregularbill(record, c.today);
        EXPECT_EQ(record.interestonprinciple, l.interest); // 1,000.00 x 20 % x 334/365
        EXPECT_EQ(record.snapBbalance, l.statementbalance);
        EXPECT_EQ(record.fixedpayment, l.fixedpayment); // 1,183.0137 / 12
    }
}

TEST(regularbillreplay, monthlydateskeeptheirday)
{
    struct step {
        billdate from;
        int anchor;
        billdate to;
    };
    const step steps[] = {
        {{31, 0, 2026}, 31, {28, 1, 2026}},  {{28, 1, 2026}, 31, {31, 2, 2026}}, {{31, 2, 2026}, 31, {30, 3, 2026}},
        {{31, 0, 2028}, 31, {29, 1, 2028}},  {{29, 1, 2028}, 31, {31, 2, 2028}}, {{30, 10, 2026}, 30, {30, 11, 2026}},
        {{15, 11, 2026}, 15, {15, 0, 2027}},
    };
    for (const step &s : steps)
        EXPECT_TRUE(samedate(nextbillperiod(s.from, 31, s.anchor), s.to)) << datetext(s.from);
    EXPECT_TRUE(samedate(nextbillperiod({30, 10, 2026}, 93, 30), {28, 1, 2027}));
    EXPECT_TRUE(samedate(nextbillperiod({28, 1, 2026}, 7, 28), {7, 2, 2026}));
    EXPECT_TRUE(samedate(nextbillperiod({25, 11, 2026}, 14, 25), {8, 0, 2027}));
    // A bill's own dates after a clamped month return to the 31st.
    bill &record = billtable[0];
    const referencecase &c = namedcase("month ends 2026");
    makebill(record, c);
    (void)replayregularbill(record, c.today);
    EXPECT_TRUE(samedate(record.paymentdate, {31, 4, 2026})) << datetext(record.paymentdate);
    EXPECT_TRUE(samedate(record.snapBdate, {30, 3, 2026})) << datetext(record.snapBdate);
}

// A repayment period ends so many years of 365 days after the received date.
TEST(regularbillreplay, repaymentperiodscount365dayyears)
{
    struct period {
        billdate received;
        money years;
        billdate end;
    };
    const period periods[] = {
        {{1, 0, 2007}, 10000, {1, 0, 2008}},   {{1, 0, 2008}, 10000, {31, 11, 2008}},
        {{29, 1, 2008}, 10000, {28, 1, 2009}}, {{8, 2, 2027}, 10000, {7, 2, 2028}},
        {{1, 0, 2007}, 25000, {1, 6, 2009}}, // 912.5 days, to the even 912
    };
    for (const period &p : periods)
        EXPECT_TRUE(samedate(repaymentenddate(p.received, p.years), p.end)) << datetext(p.received);
    money interest = 0;
    // 5,440.00 at 12 % on 14 April 2027 with 328 days left of a year from 8 March.
    ASSERT_TRUE(interestforyearsleft(54400000, 120000, {8, 2, 2027}, 10000, {14, 3, 2027}, interest));
    EXPECT_EQ(interest, 5866258);
    ASSERT_TRUE(interestforyearsleft(54400000, 120000, {8, 2, 2027}, 10000, {8, 2, 2028}, interest));
    EXPECT_EQ(interest, 0) << "the period has passed";
}

// A replay whose sums go beyond what money holds leaves the bill as it was.
TEST(regularbillreplay, anoverflowleavesthebillasitwas)
{
    bill &record = billtable[0];
    referencecase c = namedcase("card missed on the 25th");
    c.rate = 5000 * moneyscale; // 5,000 % a year, compounded for fifty years
    makebill(record, c);
    record.interestrate = record.snapAinterestrate = c.rate;
    const bill before = record;
    const regularreplay replay = replayregularbill(record, {1, 0, 2076});
    EXPECT_TRUE(replay.overflow);
    EXPECT_EQ(record.currentbalance, before.currentbalance);
    EXPECT_EQ(record.arrears, before.arrears);
    EXPECT_EQ(countfreetransactionslots(record), countfreetransactionslots(before));
}

// After days away the new day's replay catches up every day once: the
// missed payment and statements of the days away are news on that day and
// never again.
TEST(regularbillreplay, thenewdaycatchesuponce)
{
    billtable.reset();
    const referencecase &card = namedcase("card missed on the 25th");
    makebill(billtable[0], card);
    const referencecase &loan = namedcase("loan interest-free 2007");
    makebill(billtable[1], loan);
    billtable[2].inuse = 1;
    billtable[2].name = "Power";
    billtable[2].billtype = payasyougobill;
    billtable[2].currentbalance = 4000;

    const std::vector<newdaybillreplay> first = replaybillsfornewday({10, 4, 2026});
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].bill, 0);
    EXPECT_EQ(first[1].bill, 1);
    int missed = 0, statements = 0;
    for (const billevent &event : first[0].replay.events) {
        missed += event.kind == billeventkind::missedpayment;
        statements += event.kind == billeventkind::statementmade;
    }
    EXPECT_EQ(missed, 2);     // 25 Mar and 25 Apr
    EXPECT_EQ(statements, 2); // the periods ending 1 Apr and 1 May
    EXPECT_EQ(billtable[0].currentbalance, first[0].replay.balance);
    EXPECT_EQ(billtable[2].currentbalance, 4000);

    for (const newdaybillreplay &again : replaybillsfornewday({10, 4, 2026}))
        EXPECT_TRUE(again.replay.events.empty()) << again.bill;
    const std::vector<newdaybillreplay> next = replaybillsfornewday({11, 4, 2026});
    EXPECT_TRUE(next[0].replay.events.empty());
    EXPECT_EQ(countrows(billtable[0], noticetransaction, "Missed Payment"), 2);
}

// A regular bill's entry stored through the editor's path is replayed at once.
TEST(regularbillreplay, anentryreplaysthebill)
{
    const referencecase &c = namedcase("card missed on the 25th");
    bill &record = billtable[0];
    makebill(record, c);
    transaction payment;
    payment.date = {20, 2, 2026};
    payment.transactiontype = paymenttransaction;
    payment.amount = 250000;
    payment.details = "March";
    billengineresult result;
    ASSERT_EQ(storebilltransaction(record, payment, {26, 2, 2026}, result), storeoutcome::stored);
    EXPECT_TRUE(result.events.empty());
    EXPECT_EQ(record.nummissedrepayments, 0);
    EXPECT_EQ(record.numrepaymentsmade, 1);
    // Interest from the 26th on what the payment left: 475.00 x 0.0006111;
    // the balance is what is owed, the payment taken off at once.
    EXPECT_EQ(record.currentbalance, 4750000 + 2903);
}

} // namespace

namespace
{

void addentry(bill &record, const billdate &date, std::int16_t type, money amount)
{
    placebillentry(record, date, type, amount, "by hand");
    sortbilltransactions(record);
}

const transaction *findrow(const bill &record, const billdate &date, std::string_view start)
{
    for (const transaction &entry : record.transactions)
        if (!entry.details.empty() && samedate(entry.date, date) && entry.details.starts_with(start))
            return &entry;
    return nullptr;
}

// The card of the reference cases: 500.00 at 22 %, minimum 5 %, due on the
// 25th, received on 1 March 2026, with no entries of its own.
bill &plaincard()
{
    bill &record = billtable[0];
    makebill(record, namedcase("card missed on the 25th"));
    return record;
}

} // namespace

// Received today: only today is replayed, nothing is due and no statement made.
TEST(regularbillreplay, abillreceivedtodayhasnothingtosay)
{
    bill &record = plaincard();
    const regularreplay replay = replayregularbill(record, record.receiveddate);
    EXPECT_EQ(replay.balance, 5000000);
    EXPECT_TRUE(replay.events.empty());
    EXPECT_EQ(countfreetransactionslots(record), transactioncount);
}

// A payment short of the payment due, after an earlier one: partly paid by
// the shortfall, which its row and its notice both name. A payment date with
// no payment of its own since the one before is missed, whatever was paid
// earlier.
TEST(regularbillreplay, eachpaymentdatecountsitsownpayments)
{
    bill &record = plaincard();
    addentry(record, {10, 2, 2026}, paymenttransaction, 100000);
    addentry(record, {20, 2, 2026}, paymenttransaction, 100000);
    const regularreplay replay = replayregularbill(record, {26, 2, 2026});
    const transaction *row = findrow(record, {25, 2, 2026}, "Missed Payment");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->amount, 50000); // 25.00 due, 20.00 paid
    const auto missed = std::find_if(replay.events.begin(), replay.events.end(),
                                     [](const billevent &event) { return event.kind == billeventkind::missedpayment; });
    ASSERT_NE(missed, replay.events.end());
    EXPECT_EQ(missed->amount, row->amount);
    EXPECT_EQ(billeventlogtext(record, *missed), "Missed Payment: card missed on the 25th ($5.00)");
    EXPECT_EQ(record.numpartialrepayments, 1);
    EXPECT_EQ(record.nummissedrepayments, 0);
    EXPECT_EQ(record.arrears, 50000);

    (void)replayregularbill(record, {26, 3, 2026});
    EXPECT_EQ(record.nummissedrepayments, 1);
    EXPECT_EQ(record.numpartialrepayments, 1);
    ASSERT_NE(findrow(record, {25, 3, 2026}, "Missed Payment"), nullptr);
    // A payment on the payment date itself counts for it.
    addentry(record, {25, 4, 2026}, paymenttransaction, 500000);
    (void)replayregularbill(record, {26, 4, 2026});
    EXPECT_EQ(findrow(record, {25, 4, 2026}, "Missed Payment"), nullptr);
    EXPECT_EQ(record.nummissedrepayments, 1);
}

// A period without interest says so; its statement is dated its last day and
// stands above that day's own entries.
TEST(regularbillreplay, aperiodwithoutinterest)
{
    bill &record = plaincard();
    // Interest runs from the first payment date, here after the first period.
    record.paymentdate = record.snapApaymentdate = record.firstpaymentdate = {5, 3, 2026};
    addentry(record, {1, 3, 2026}, flatchargetransaction, 120000);
    (void)replayregularbill(record, {2, 3, 2026});
    ASSERT_NE(findrow(record, {1, 3, 2026}, "#Interest Charges:# $0.00"), nullptr) << "the first period, 1 Mar-1 Apr";
    EXPECT_EQ(record.transactions[0].details, "#Statement for Period 1st Mar 2026-1st Apr 2026#");
    EXPECT_EQ(record.transactions[7].details, "by hand");
    const transaction *charges = findrow(record, {1, 3, 2026}, "#User Charges:# ");
    ASSERT_NE(charges, nullptr);
    EXPECT_EQ(charges->details, "#User Charges:# $12.00");
}

TEST(regularbillreplay, eventssayswhatthelogwrites)
{
    bill &record = plaincard();
    EXPECT_EQ(billeventlogtext(record, {billeventkind::statementmade, {1, 3, 2026}, 12345678}),
              "Statement: card missed on the 25th ($1,234.57)");
    EXPECT_EQ(billeventlogtext(record, {billeventkind::interestfreeended, {1, 3, 2026}, 0}), record.name);
}

// A clock put back before the bill was received leaves the bill as it is, and
// once the days come again nothing it had made is news again.
TEST(regularbillreplay, aclocksetbackbeforethebillleavesit)
{
    bill &record = plaincard();
    const billdate due = {26, 2, 2026};
    ASSERT_EQ(replayregularbill(record, due).events.size(), 1u);
    const bill before = record;
    const regularreplay back = replayregularbill(record, {20, 1, 2026});
    EXPECT_TRUE(back.events.empty());
    EXPECT_EQ(back.balance, before.currentbalance);
    EXPECT_EQ(countrows(record, noticetransaction, "Missed Payment"), 1);
    EXPECT_TRUE(replayregularbill(record, due).events.empty());
}

namespace
{

struct shownstatement {
    billdate date;
    money opening = 0, closing = 0;
    // The opening and each line with its sign, in 64-bit two's complement:
    // at money's edge a sum on the way may pass what money holds, and the
    // whole is still exact where the closing balance is.
    std::uint64_t lines = 0;
    std::vector<std::string> texts;
};

// The statements of the list, oldest first, as the user reads them.
std::vector<shownstatement> shownstatements(const bill &record)
{
    std::vector<shownstatement> statements;
    for (int slot = transactioncount - 1; slot >= 0; --slot) {
        const transaction &entry = record.transactions[slot];
        if (entry.details.empty() || entry.transactiontype != statementtransaction ||
            !entry.details.starts_with("#Statement for Period "))
            continue;
        shownstatement statement;
        statement.date = entry.date;
        for (int line = slot + 1; line < transactioncount; ++line) {
            const transaction &row = record.transactions[line];
            if (row.transactiontype != statementtransaction || !samedate(row.date, entry.date) ||
                row.details.starts_with("#Statement for Period "))
                break;
            const std::string_view text = row.details;
            statement.texts.emplace_back(text);
            const money amount = shownamount(text);
            if (text.starts_with("#Opening Balance:#")) {
                statement.opening = amount;
                statement.lines += std::uint64_t(amount);
            } else if (text.starts_with("#Closing Balance:#")) {
                statement.closing = amount;
            } else if (text.starts_with("#User Payments:#") || text.starts_with("#User Credits:#")) {
                statement.lines -= std::uint64_t(amount);
            } else {
                statement.lines += std::uint64_t(amount);
            }
        }
        statements.push_back(std::move(statement));
    }
    return statements;
}

} // namespace

// Every statement as shown adds up: its opening, interest, charges, fees,
// less its payments and credits, make its closing balance to the cent, and
// it opens where the one before closed; the balances keep their decimals.
TEST(regularbillreplay, everystatementaddsupasshown)
{
    int statements = 0;
    for (const referencecase &c : referencecases) {
        SCOPED_TRACE(c.name);
        bill &record = billtable[0];
        makebill(record, c);
        (void)replayregularbill(record, c.today);
        // A full list leaves rows out: only whole statements are read.
        bool wholebefore = false;
        money closedbefore = 0;
        for (const shownstatement &s : shownstatements(record)) {
            const bool whole = !s.texts.empty() && s.texts.front().starts_with("#Opening Balance:#") &&
                               s.texts.back().starts_with("#Closing Balance:#");
            if (whole) {
                ASSERT_EQ(money(s.lines), s.closing) << datetext(s.date) << ": " << s.texts.back();
                if (wholebefore) {
                    EXPECT_EQ(s.opening, closedbefore) << datetext(s.date);
                }
                closedbefore = s.closing;
                ++statements;
            }
            wholebefore = whole;
        }
    }
    EXPECT_GT(statements, 300);
}

// Replayed on its period's last day, a card has that period's statement:
// 500.00 at 22 % from 1 March, interest from the payment date of the 25th,
// 100.00 paid on the 28th.
TEST(regularbillreplay, acompoundstatementismadeonitsperiodslastday)
{
    const referencecase &c = namedcase("card statement on its last day");
    bill &record = billtable[0];
    makebill(record, c);
    const regularreplay replay = replayregularbill(record, {1, 3, 2026});
    EXPECT_EQ(replay.balance, 4018981);
    EXPECT_EQ(record.snapBbalance, 4018981);
    EXPECT_EQ(record.interestpaid, 18981);
    EXPECT_EQ(record.paymentdue, 80380); // 2 % of 401.8981
    EXPECT_TRUE(samedate(record.snapBdate, {1, 3, 2026}));
    ASSERT_NE(findrow(record, {1, 3, 2026}, "#Interest from 25th Mar to 1st Apr:# $1.90"), nullptr);
    ASSERT_NE(findrow(record, {1, 3, 2026}, "#Closing Balance:# $401.90 Due by 25th Apr"), nullptr);
    ASSERT_EQ(replay.events.size(), 2u); // the missed payment of the 25th, the statement
    EXPECT_EQ(replay.events[1].kind, billeventkind::statementmade);
    // The day before, the period is still open.
    makebill(record, c);
    (void)replayregularbill(record, {31, 2, 2026});
    EXPECT_EQ(countrows(record, statementtransaction, "#Statement for Period "), 0);
}

// A car loan, 6,000.00 at 12 % simple over a year from 8 March 2027,
// interest-free to 13 April, 560.00 paid on 9 April: the statement of 9 April
// to 8 May opens where the last one closed and shows the interest added on
// 14 April for the 328 days left.
TEST(regularbillreplay, asimplestatementshowstheinterestaddedinitsperiod)
{
    const referencecase &c = namedcase("car loan interest-free");
    bill &record = billtable[0];
    makebill(record, c);
    (void)replayregularbill(record, c.today);
    EXPECT_EQ(record.interestonprinciple, 5866258); // 5,440.00 x 12 % x 328/365
    const std::vector<shownstatement> shown = shownstatements(record);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].closing, 60000000);
    const std::vector<std::string> expected = {
        "#Opening Balance:# $6,000.00", "#Interest Charges:# $586.63", "#User Charges:# $0.00",
        "#User Payments:# $560.00",     "#Fees & Charges:# $0.00",     "#Closing Balance:# $6,026.63 Due by 9th May",
    };
    EXPECT_EQ(shown[1].texts, expected);
    // The first period had no interest added: no interest line.
    EXPECT_EQ(shown[0].texts.size(), 5u);
}

// A card's credit is a line of its statement, and a flat charge bears no
// interest before the statement that takes it into the balance.
TEST(regularbillreplay, astatementlistsitscreditsandchargesnointerestonaflatcharge)
{
    const referencecase &c = namedcase("card missed on the 25th");
    const auto statementinterest = [&c](bool flatcharge) {
        bill &record = billtable[0];
        makebill(record, c);
        addentry(record, {25, 2, 2026}, paymenttransaction, 250000);
        addentry(record, {3, 3, 2026}, credittransaction, 200000);
        if (flatcharge)
            addentry(record, {2, 3, 2026}, flatchargetransaction, 300000);
        addentry(record, {20, 3, 2026}, paymenttransaction, 250000);
        (void)replayregularbill(record, {5, 4, 2026});
        return record.interestpaid;
    };
    const money without = statementinterest(false);
    EXPECT_EQ(statementinterest(true), without);
    const bill &record = billtable[0];
    const std::vector<shownstatement> shown = shownstatements(record);
    ASSERT_EQ(shown.size(), 2u);
    const std::vector<std::string> &lines = shown[1].texts;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "#User Credits:# $20.00"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "#User Charges:# $30.00"), lines.end());
    EXPECT_EQ(money(shown[1].lines), shown[1].closing);
    // The first period had no credit: no credits line.
    EXPECT_EQ(shown[0].texts.size(), 6u);
}

// A card of 100.00 at 0 %, 49.995 paid and 150.00 credited: the lines shown
// each to the cent lead from 100.00 to -100.00 as they stand; where they
// would not, the payment's line, which has a fraction of a cent, would take
// the cent before the exact credit.
TEST(regularbillreplay, astatementslinewithafractionofacenttakesthecent)
{
    const referencecase &c = namedcase("card a fraction of a cent");
    bill &record = billtable[0];
    makebill(record, c);
    (void)replayregularbill(record, c.today);
    const std::vector<shownstatement> shown = shownstatements(record);
    ASSERT_EQ(shown.size(), 1u);
    const std::vector<std::string> expected = {
        "#Opening Balance:# $100.00",
        "#Interest Charges:# $0.00",
        "#User Charges:# $0.00",
        "#User Payments:# $50.00",
        "#User Credits:# $150.00",
        "#Fees & Charges:# $0.00",
        "#Closing Balance:# $-100.00 Due by 1st Mar",
    };
    EXPECT_EQ(shown[0].texts, expected);

    // A charge of 0.003 and a payment of 0.006 on 100.00: alone they show
    // $0.00 and $0.01, but 100.00 + 0.003 - 0.006 shows $100.00: of the two
    // lines with a fraction the one a cent moves least far gives way, the
    // payment's, down to $0.00.
    makebill(record, c);
    for (int k = 0; k < c.entrycount; ++k)
        clearbilltransaction(record.transactions[k]);
    addentry(record, {5, 0, 2025}, flatchargetransaction, 30);
    addentry(record, {6, 0, 2025}, paymenttransaction, 60);
    (void)replayregularbill(record, c.today);
    const std::vector<shownstatement> small = shownstatements(record);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0].texts[2], "#User Charges:# $0.00");
    EXPECT_EQ(small[0].texts[3], "#User Payments:# $0.00");
    EXPECT_EQ(small[0].texts.back(), "#Closing Balance:# $100.00 Due by 1st Mar");

    // A charge of 0.004 and a payment of 0.006: alone $0.00 and $0.01, but
    // 99.998 shows $100.00. A cent moves either line 0.006 from its exact
    // amount: of two lines equally near, the earlier, the charges', takes it.
    makebill(record, c);
    for (int k = 0; k < c.entrycount; ++k)
        clearbilltransaction(record.transactions[k]);
    addentry(record, {5, 0, 2025}, flatchargetransaction, 40);
    addentry(record, {6, 0, 2025}, paymenttransaction, 60);
    (void)replayregularbill(record, c.today);
    const std::vector<shownstatement> tie = shownstatements(record);
    ASSERT_EQ(tie.size(), 1u);
    EXPECT_EQ(tie[0].texts[2], "#User Charges:# $0.01");
    EXPECT_EQ(tie[0].texts[3], "#User Payments:# $0.01");
    EXPECT_EQ(tie[0].texts.back(), "#Closing Balance:# $100.00 Due by 1st Mar");
}

// At the edge of what money holds (922,337,203,685,477.5807) a bill whose
// balance fits replays on every day: a card of 900,000,000,000,000.00 at 0 %
// owes 830,000,000,000,000.00 after a payment of 100 and a flat charge of 30
// million million, and a loan of the same with a charge of 50 after its
// payment shows each statement, whatever the order of the sums on the way.
TEST(regularbillreplay, sumsthatfitatmoneysedgeneveroverflow)
{
    constexpr money million = 1000000 * moneyscale;
    const referencecase &card = namedcase("card at the edge of money");
    bill &record = billtable[0];
    makebill(record, card);
    for (int day = 1; day <= 31; ++day) {
        const regularreplay replay = replayregularbill(record, {std::int16_t(day), 0, 2025});
        ASSERT_FALSE(replay.overflow) << day;
        EXPECT_EQ(replay.balance, day < 5   ? 900000000 * million
                                  : day < 6 ? 800000000 * million
                                            : 830000000 * million)
            << day;
    }
    (void)replayregularbill(record, {2, 1, 2025});
    std::vector<shownstatement> shown = shownstatements(record);
    ASSERT_EQ(shown.size(), 1u);
    const std::vector<std::string> cardlines = {
        "#Opening Balance:# $900,000,000,000,000.00",
        "#Interest Charges:# $0.00",
        "#User Charges:# $30,000,000,000,000.00",
        "#User Payments:# $100,000,000,000,000.00",
        "#Fees & Charges:# $0.00",
        "#Closing Balance:# $830,000,000,000,000.00 Due by 1st Mar",
    };
    EXPECT_EQ(shown[0].texts, cardlines);

    const referencecase &loan = namedcase("loan at the edge of money");
    makebill(record, loan);
    regularreplay replay;
    for (billdate day = {1, 1, 2025}; day.month < 3; day = datefromnumber(daynumber(day) + 1)) {
        replay = replayregularbill(record, day);
        ASSERT_FALSE(replay.overflow) << datetext(day);
    }
    EXPECT_EQ(replay.balance, 850000000 * million);
    shown = shownstatements(record);
    ASSERT_EQ(shown.size(), 2u);
    const std::vector<std::string> loanlines = {
        "#Opening Balance:# $900,000,000,000,000.00",
        "#User Charges:# $50,000,000,000,000.00",
        "#User Payments:# $100,000,000,000,000.00",
        "#Fees & Charges:# $0.00",
        "#Closing Balance:# $850,000,000,000,000.00 Due by 1st Mar",
    };
    EXPECT_EQ(shown[0].texts, loanlines);
}

// After any entry every place that shows the bill shows what is owed: a
// payment or a flat charge of today moves a card's balance at once, as it
// moves the entry's running balance.
TEST(regularbillreplay, acompoundbillsbalanceiswhatisowedaftereachentry)
{
    const referencecase &c = namedcase("card missed on the 25th");
    bill &record = billtable[0];
    makebill(record, c);
    const billdate today = {10, 3, 2026};
    billengineresult result = runbillengine(record, today);
    const money before = record.currentbalance;
    struct step {
        std::int16_t type;
        money amount, change;
    };
    const step steps[] = {
        {paymenttransaction, 1000000, -1000000},
        {flatchargetransaction, 50000, 50000},
        {credittransaction, 20000, -20000},
    };
    money expected = before;
    for (const step &s : steps) {
        transaction entry;
        entry.date = today;
        entry.transactiontype = s.type;
        entry.amount = s.amount;
        entry.details = "today";
        ASSERT_EQ(storebilltransaction(record, entry, today, result), storeoutcome::stored);
        expected += s.change;
        EXPECT_EQ(record.currentbalance, expected) << s.type;
        EXPECT_EQ(record.transactions[0].runningbalance, record.currentbalance) << s.type;
    }
}

// Two entries of one day: the one entered later stands below the other and
// is replayed before it, so that the top row's running balance is the
// balance; the same for a pay-as-you-go bill and a card.
TEST(regularbillreplay, anewentryofanentrysdaystandsbelowit)
{
    for (const bool regular : {false, true}) {
        SCOPED_TRACE(regular ? "card" : "pay-as-you-go");
        bill &record = billtable[0];
        makebill(record, namedcase("card missed on the 25th"));
        billdate today = {10, 3, 2026};
        if (!regular) {
            record.billtype = payasyougobill;
            today = {1, 2, 2026};
        }
        billengineresult result;
        (void)runbillengine(record, today);
        transaction first;
        first.date = today;
        first.transactiontype = paymenttransaction;
        first.amount = 100000;
        first.details = "first";
        ASSERT_EQ(storebilltransaction(record, first, today, result), storeoutcome::stored);
        transaction second = first;
        second.amount = 30000;
        second.details = "second";
        ASSERT_EQ(storebilltransaction(record, second, today, result), storeoutcome::stored);
        ASSERT_EQ(record.transactions[0].details, "first");
        ASSERT_EQ(record.transactions[1].details, "second");
        EXPECT_EQ(record.transactions[1].runningbalance, record.currentbalance + 100000);
        EXPECT_EQ(record.transactions[0].runningbalance, record.currentbalance);
    }
}

// These readings stand, so that no later change moves them.

// A payment date on its period's last day is checked against the payment
// due set before that day's statement, and the statement follows it: the
// card owes 600.00 after a charge of 100.00 on 15 March, due 25.00 (5 % of
// its 500.00), and pays on 1 April, its payment date and period end. The
// statement of that day raises the due to 28.75, which counts from the next
// payment date on.
TEST(regularbillreplay, apaymentdateonaperiodsenddayischeckedbeforeitsstatement)
{
    const struct {
        const char *what;
        money paid, arrears;
        std::int16_t partial;
    } cases[] = {
        {"the due paid", 250000, 0, 0},
        {"a dollar short of the due before the statement", 240000, 10000, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bill &record = plaincard();
        record.paymentdate = record.firstpaymentdate = record.initialpaymentdate = {1, 3, 2026};
        record.snapApaymentdate = record.snapBpaymentdate = {1, 3, 2026};
        addentry(record, {15, 2, 2026}, interestchargetransaction, 1000000);
        addentry(record, {1, 3, 2026}, paymenttransaction, c.paid);
        ASSERT_FALSE(replayregularbill(record, {3, 3, 2026}).overflow);
        EXPECT_EQ(record.arrears, c.arrears);
        EXPECT_EQ(record.numpartialrepayments, c.partial);
        EXPECT_EQ(record.nummissedrepayments, 0);
        EXPECT_EQ(findrow(record, {1, 3, 2026}, "Missed Payment") != nullptr, c.partial > 0);
        // The statement comes after the check: it names the next payment
        // date and sets the due from its own balance.
        const money closing = 6000000 - c.paid;
        EXPECT_EQ(record.snapBbalance, closing);
        EXPECT_EQ(record.paymentdue, closing / 20);
        ASSERT_NE(findrow(record, {1, 3, 2026}, "#Closing Balance:# $" + formatmoney(closing) + " Due by 1st May"),
                  nullptr);
    }
}

// A period in which the bill owes nothing and nothing happens (no entry, no
// interest, no fee) makes no statement; an entry or a fee makes one. The
// card of 500.00 is paid in full on 20 March and replayed to 10 July: three
// periods after the first.
TEST(regularbillreplay, aquietperiodofabillthatowesnothingmakesnostatement)
{
    const struct {
        const char *what;
        money fee;
        bool credit; // a credit of 10.00 on 10 May
        int statements;
    } cases[] = {
        {"nothing after the payment", 0, false, 1},
        {"a credit in May's period", 0, true, 2},
        {"a fee every period", 25000, false, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bill &record = plaincard();
        record.regularfeesandcharges = record.snapAregularfeesandcharges = record.snapBregularfeesandcharges = c.fee;
        addentry(record, {20, 2, 2026}, paymenttransaction, 5000000);
        if (c.credit)
            addentry(record, {10, 4, 2026}, credittransaction, 100000);
        ASSERT_FALSE(replayregularbill(record, {10, 6, 2026}).overflow);
        EXPECT_EQ(countrows(record, statementtransaction, "#Statement for Period "), c.statements);
        ASSERT_NE(findrow(record, {1, 3, 2026}, "#Statement for Period 1st Mar 2026-1st Apr 2026#"), nullptr);
        if (c.credit) {
            EXPECT_NE(findrow(record, {1, 5, 2026}, "#Statement for Period 2nd May 2026-1st Jun 2026#"), nullptr);
        }
        if (c.fee == 0) {
            EXPECT_EQ(findrow(record, {1, 4, 2026}, "#Statement for Period "), nullptr);
        }
    }
}

// A simple bill's running balance after an entry is its balance after that
// entry, the interest added at the end of its interest-free period
// included. The loan of 1,000.00 at 20 % over 2007, interest-free to 31
// January: 100.00 paid on 31 January leaves 900.0000; on 1 February the
// interest for the 334 days left, 164.7123 on 900.00, is added before that
// day's payment of 100.00, which leaves 964.7123.
TEST(regularbillreplay, asimplebillsrunningbalanceisitsbalanceaftertheentry)
{
    bill &record = billtable[0];
    makebill(record, namedcase("loan interest-free 2007"));
    for (transaction &entry : record.transactions)
        clearbilltransaction(entry);
    addentry(record, {31, 0, 2007}, paymenttransaction, 1000000);
    addentry(record, {1, 1, 2007}, paymenttransaction, 1000000);
    const regularreplay replay = replayregularbill(record, {2, 1, 2007});
    ASSERT_FALSE(replay.overflow);
    const transaction *before = findrow(record, {31, 0, 2007}, "by hand");
    const transaction *after = findrow(record, {1, 1, 2007}, "by hand");
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(before->runningbalance, 9000000);
    EXPECT_EQ(record.interestonprinciple, 1647123);
    EXPECT_EQ(after->runningbalance, 9647123);
    EXPECT_EQ(replay.balance, after->runningbalance);
}
