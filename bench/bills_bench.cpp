// Bills: a pay-as-you-go bill of 400 entries replayed (budget 0.1 ms); a
// regular bill of 400 entries over ten years replayed with compound and with
// simple interest (budget 2 ms); the new day's replay of 100 such bills
// (budget 100 ms); 100 bills sorted (budget 1 ms), each run moving every
// bill; and a transaction
// added through the store with its sort and replay, the lists refilled and
// the main window repainted, on the default skin (budget 5 ms).
#include "bills/billengine.h"
#include "bills/billsort.h"
#include "bills/payasyougo.h"
#include "bills/regularbills.h"
#include "bills/transactionlist.h"
#include "shell/listrefill.h"
#include "shell/mainwindow.h"
#include "shell/views.h"
#include "skin/dates.h"
#include "skin/listpresses.h"
#include "skin/viewids.h"

#include "benchwindow.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

// Months run 0 to 11, as the dates built below show, so this is the 15th of month 5.
constexpr billdate today{15, 5, 2026};

// Fills a pay-as-you-go bill with entries transactions in slots 0 onwards. The record is not
// reset, so slots past entries keep whatever they held before. Slot 10, for example: 10 % 3 is 1,
// so a payment of 4 units dated {11, 10, 2025}.
void fillbill(bill &record, int entries, const std::string &name, money balance)
{
    record.inuse = 1;
    record.name = name;
    record.billtype = payasyougobill;
    record.snapAbalance = balance;
    record.snapApaymentdate = {30, 5, 2026};
    record.amount = balance;
    record.receiveddate = {1, 0, 2025};
    for (int slot = 0; slot < entries; ++slot) {
        transaction &entry = record.transactions[slot];
        entry.transactiontype = slot % 3 == 0 ? flatchargetransaction : paymenttransaction;
        entry.amount = (1 + slot % 7) * moneyscale;
        // Days run 1 to 28 only, so every month holds the date.
        entry.date = {std::int16_t(1 + slot % 28), std::int16_t(slot % 12), 2025};
        entry.details = "R/N:";
    }
    // Sorted so that the replay meets the transactions in the store's order.
    sortbilltransactions(record);
}

void replay400(benchmark::State &state)
{
    bill &record = billtable[0];
    // transactioncount entries leave the bill full.
    fillbill(record, transactioncount, "Power", 5000 * moneyscale);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculatepayasyougobill(record, today));
}
BENCHMARK(replay400)->Unit(benchmark::kMicrosecond);

// A card or loan received ten years before today, monthly, with 400 of the
// user's entries spread over the ten years: mostly payments, some charges,
// credits and rate changes.
void fillregularbill(bill &record, bool simple, const std::string &name)
{
    // The whole record is reset, unlike in fillbill, so a reused slot carries nothing over.
    record = bill{};
    record.inuse = 1;
    record.name = name;
    record.billtype = regularpaymentsbill;
    record.simpleinterest = simple;
    // Compound bills take their minimum payment as a percentage; simple bills use the fixed
    // payment below.
    record.minpaymentaspercent = !simple;
    record.receiveddate = record.snapAdate = {15, 5, 2016};
    record.paymentdate = record.firstpaymentdate = record.snapApaymentdate = {10, 6, 2016};
    record.paymentfrequency = 31;
    record.snapAbalance = record.currentbalance = 20000 * moneyscale;
    record.snapAinterestrate = 22 * moneyscale;
    record.snapAminpaymentpercent = 3 * moneyscale;
    record.snapAfixedpayment = simple ? 250 * moneyscale : 0;
    record.snapApaymentdue = simple ? 250 * moneyscale : 600 * moneyscale;
    record.snapAregularfeesandcharges = 2 * moneyscale;
    // Only the simple bill has a repayment period and a count of repayments remaining; the
    // compound bill has them unset and -1.
    record.snapArepaymentperiod = simple ? 10 * moneyscale : moneyunset;
    record.snapAnumrepaymentsremaining = simple ? 120 : -1;
    record.originalprinciple = 16000 * moneyscale;
    record.interestonprinciple = 4000 * moneyscale;
    for (int k = 0; k < transactioncount; ++k) {
        // Oldest in the last slot: one entry every nine days or so.
        transaction &entry = record.transactions[transactioncount - 1 - k];
        // Integer division spreads the entries over 3,650 days: with 400 slots, k = 1 gives 10
        // days and k = 399 gives 1 + 1456350 / 400 = 3641.
        const int days = 1 + k * 3650 / transactioncount;
        const billdate &from = record.receiveddate;
        const auto n = std::int16_t(days);
        // Each call returns one part of the shifted date, the last argument picking day, month or
        // year in the order of the braces.
        entry.date = {adddaystodate(from.day, from.month, from.year, n, 0),
                      adddaystodate(from.day, from.month, from.year, n, 1),
                      adddaystodate(from.day, from.month, from.year, n, 2)};
        // Per ten entries: an interest charge at 3, a flat charge at 6 and a credit at 8. Rate
        // changes need k % 50 == 9, which also leaves k % 10 at 9, clear of the others: k = 9, 59,
        // ..., 359, so 8 in 400.
        entry.transactiontype = k % 10 == 3 ? interestchargetransaction
                                : k % 10 == 6 ? flatchargetransaction
                                : k % 10 == 8 ? credittransaction
                                : k % 50 == 9 ? interestratetransaction
                                              : paymenttransaction;
        // Rate changes carry 15 to 24 units, every other entry 20 to 109.
        entry.amount = entry.transactiontype == interestratetransaction ? (15 + k % 10) * moneyscale
                                                                        : (20 + k % 90) * moneyscale;
        entry.details = "R/N:";
    }
    sortbilltransactions(record);
}

void replayregular(benchmark::State &state, bool simple)
{
    bill &record = billtable[0];
    fillregularbill(record, simple, "Card");
    for (auto _ : state)
        benchmark::DoNotOptimize(replayregularbill(record, today));
}
void replaycompound400(benchmark::State &state)
{
    replayregular(state, false);
}
BENCHMARK(replaycompound400)->Unit(benchmark::kMicrosecond);
void replaysimple400(benchmark::State &state)
{
    replayregular(state, true);
}
BENCHMARK(replaysimple400)->Unit(benchmark::kMicrosecond);

void newdayreplay100(benchmark::State &state)
{
    // Odd slots get simple interest and even ones compound, so the new day replays both kinds.
    for (int index = 0; index < billcount; ++index)
        fillregularbill(billtable[index], index % 2 == 1, "Bill " + std::to_string(index));
    for (auto _ : state)
        benchmark::DoNotOptimize(replaybillsfornewday(today));
}
BENCHMARK(newdayreplay100)->Unit(benchmark::kMillisecond);

void sort100bills(benchmark::State &state)
{
    // 7919 % 100 is 19, which shares no factor with 100, so index * 7919 % 100 takes every value
    // from 0 to 99 once: index 1 gives 19, index 2 gives 38. Names and balances are shuffled, and
    // the sort has work to do.
    for (int index = 0; index < billcount; ++index)
        fillbill(billtable[index], 20, "Bill " + std::to_string(index * 7919 % 100), index * 7919 % 100 * moneyscale);
    std::int16_t newindex[billcount];
    bool ascending = true;
    for (auto _ : state) {
        // The keys alternate between runs, so each run starts from the order the other run left.
        sortbillrecords(ascending ? 5 : 6, newindex);
        ascending = !ascending;
    }
}
BENCHMARK(sort100bills)->Unit(benchmark::kMicrosecond);

void addtransactionwithrepaint(benchmark::State &state)
{
    // The skin failing to load is already reported as an error by openmainwindow.
    if (!openmainwindow(state, view::transactions))
        return;
    for (int index = 0; index < billcount; ++index)
        fillbill(billtable[index], 300, "Bill " + std::to_string(index), 100000 * moneyscale);
    selectedrecord = 0;
    transaction payment;
    payment.transactiontype = paymenttransaction;
    payment.amount = moneyscale;
    payment.date = {10, 5, 2026};
    payment.details = "R/N:";
    for (auto _ : state) {
        billengineresult result;
        // The store sorts and replays the bill; the result is not looked at.
        storebilltransaction(billtable[0], payment, today, result);
        std::int16_t newindex[billcount];
        sortbillrecords(7, newindex);
        refreshlist("bills");
        refreshlist("billtransactions");
        refreshmainwindow();
        // The entry in slot 0 is taken back out untimed, so the bill does not grow from one
        // iteration to the next.
        state.PauseTiming();
        movebilltransactions(billtable[0], 0, removetransactionslot);
        state.ResumeTiming();
    }
}
BENCHMARK(addtransactionwithrepaint)->Unit(benchmark::kMillisecond);

} // namespace
