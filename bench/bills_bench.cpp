// Bills: a pay-as-you-go bill of 400 entries replayed (budget 0.1 ms); 100
// bills sorted (budget 1 ms), each run moving every bill; and a transaction
// added through the store with its sort and replay, the lists refilled and
// the main window repainted, on the default skin (budget 5 ms).
#include "bills/billengine.h"
#include "bills/billsort.h"
#include "bills/payasyougo.h"
#include "bills/transactionlist.h"
#include "shell/listrefill.h"
#include "shell/mainwindow.h"
#include "shell/views.h"
#include "skin/listpresses.h"
#include "skin/viewids.h"

#include "benchwindow.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

constexpr billdate today{15, 5, 2026};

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
        entry.date = {std::int16_t(1 + slot % 28), std::int16_t(slot % 12), 2025};
        entry.details = "R/N:";
    }
    sortbilltransactions(record);
}

void replay400(benchmark::State &state)
{
    bill &record = billtable[0];
    fillbill(record, transactioncount, "Power", 5000 * moneyscale);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculatepayasyougobill(record, today));
}
BENCHMARK(replay400)->Unit(benchmark::kMicrosecond);

void sort100bills(benchmark::State &state)
{
    for (int index = 0; index < billcount; ++index)
        fillbill(billtable[index], 20, "Bill " + std::to_string(index * 7919 % 100), index * 7919 % 100 * moneyscale);
    std::int16_t newindex[billcount];
    bool ascending = true;
    for (auto _ : state) {
        sortbillrecords(ascending ? 5 : 6, newindex);
        ascending = !ascending;
    }
}
BENCHMARK(sort100bills)->Unit(benchmark::kMicrosecond);

void addtransactionwithrepaint(benchmark::State &state)
{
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
        storebilltransaction(billtable[0], payment, today, result);
        std::int16_t newindex[billcount];
        sortbillrecords(7, newindex);
        refreshlist("bills");
        refreshlist("billtransactions");
        refreshmainwindow();
        state.PauseTiming();
        movebilltransactions(billtable[0], 0, removetransactionslot);
        state.ResumeTiming();
    }
}
BENCHMARK(addtransactionwithrepaint)->Unit(benchmark::kMillisecond);

} // namespace
