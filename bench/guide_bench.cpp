// The repayment guide and the archive: a compound-interest projection that
// runs thirty years with 390 entries to replay (budget 10 ms); the solver
// where only payments of more than a million million a month clear the bill
// in thirty years, so that nearly every amount it tries runs the whole span
// (budget 100 ms); an archive of 400 entries
// written to its file (budget 20 ms); and an archive of one entry and 4 MB of
// empty lines after it opened in the viewer (budget 100 ms).
#include "bills/billengine.h"
#include "bills/repaymentguide.h"
#include "bills/transactionarchive.h"
#include "bills/transactionlist.h"
#include "bills/transactiontext.h"
#include "platform/files.h"
#include "skin/textcode.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{

constexpr billdate today{28, 11, 2026};

// A card with its last statement on 30 November and a day's entries since.
std::unique_ptr<bill> card(money balance, money rate, int entries)
{
    auto made = std::make_unique<bill>();
    bill &record = *made;
    record.inuse = 1;
    record.name = "Card";
    record.billtype = regularpaymentsbill;
    record.paymentfrequency = 31;
    record.snapBdate = {30, 10, 2026};
    record.snapBpaymentdate = {15, 11, 2026};
    record.snapBbalance = balance;
    record.snapBinterestrate = rate;
    record.snapBpayinginterest = 1;
    record.snapBregularfeesandcharges = 0;
    for (int slot = 0; slot < entries; ++slot) {
        transaction &entry = record.transactions[slot];
        entry.transactiontype = slot % 2 ? interestchargetransaction : flatchargetransaction;
        entry.amount = moneyscale;
        entry.date = {std::int16_t(1 + slot % 28), 11, 2026};
        entry.details = "Shop";
    }
    sortbilltransactions(record);
    return made;
}

void projectionoverthirtyyears(benchmark::State &state)
{
    // About 20,700.00 at 6 % paid 125.00 a month is cleared in about 30 years.
    const std::unique_ptr<bill> record = card(20000 * moneyscale, 6 * moneyscale, 390);
    guideprojection projection;
    for (auto _ : state) {
        projection = projectrepayments(*record, 125 * moneyscale, 31, {1, 0, 2027});
        benchmark::DoNotOptimize(projection);
    }
    state.counters["years"] = projection.payoff.year - 2026;
}
BENCHMARK(projectionoverthirtyyears)->Unit(benchmark::kMillisecond);

void solverwhenonlythelargestclear(benchmark::State &state)
{
    // 450 million million without interest, which never grows: every amount
    // below 1,250,000,000,000 a month runs the whole thirty years, and the
    // solver doubles up to it from 1 and halves back.
    const std::unique_ptr<bill> record = card(4500000000000000000, 0, 390);
    for (auto _ : state) {
        const guidesolution solution = solverepaymentamount(*record, 30 * moneyscale, 31, {1, 0, 2027}, today);
        if (!solution.found)
            state.SkipWithError("no payment cleared it");
        benchmark::DoNotOptimize(solution);
    }
}
BENCHMARK(solverwhenonlythelargestclear)->Unit(benchmark::kMillisecond);

void archiveof400entries(benchmark::State &state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orvane-guidebench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto full = std::make_unique<bill>();
    full->inuse = 1;
    full->name = "Power";
    full->billtype = payasyougobill;
    full->amount = full->snapAbalance = 5000 * moneyscale;
    full->snapApaymentdate = {30, 5, 2025};
    for (int slot = 0; slot < transactioncount; ++slot) {
        transaction &entry = full->transactions[slot];
        entry.transactiontype = paymenttransaction;
        entry.amount = 1234500;
        entry.date = {std::int16_t(1 + slot % 28), std::int16_t(slot / 28 % 12), std::int16_t(2020 + slot / 336)};
        entry.details = "Paid by card, reference " + std::to_string(slot);
    }
    sortbilltransactions(*full);
    runbillengine(*full, today);
    const auto record = std::make_unique<bill>();
    for (auto _ : state) {
        state.PauseTiming();
        *record = *full;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        state.ResumeTiming();
        const archiveresult result = archivebilltransactions(*record, folder.string(), "bench.pro", today);
        if (result.outcome != archiveoutcome::archived || result.freed != transactioncount - 1)
            state.SkipWithError("not archived");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(archiveof400entries)->Unit(benchmark::kMillisecond);

// "Load Transactions" on it: whose it is, then its entries into the viewer.
void loadof4mbofemptylines(benchmark::State &state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orvane-guidebench-load";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string text = encodefiletext("bench.pro") + "\r\n1st Jan 2026\r\n2nd Mar 2027\r\n";
    transaction entry;
    entry.details = "Paid";
    entry.amount = 1234500;
    entry.date = {1, 0, 2026};
    entry.transactiontype = paymenttransaction;
    appendtransactionlines(text, entry);
    const std::size_t entryend = text.size();
    text.resize(transactionfilelimit - 100, '\n');
    for (std::size_t at = entryend; at + 1 < text.size(); at += 2)
        text[at] = '\r';
    writefileatomic((folder / "blank.trn").string(), text);
    transactionfolder = folder.string();
    for (auto _ : state) {
        if (!istransactionfileforprofile("blank.trn", "bench.pro") || !loadtransactionfile("blank.trn") ||
            purgedtransactiontable[0].details != "Paid")
            state.SkipWithError("not read");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(loadof4mbofemptylines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
