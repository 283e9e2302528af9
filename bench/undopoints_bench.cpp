// Undo points with every table at capacity: 400 days of 50 daily and 30
// general reminders, 300 to-dos, 150 + 150 contacts and 100 bills of 400
// transactions each, and a reminder log of 1000 entries naming reminders.
// Taking a point copies all five tables and the log's entries; Undo copies
// the tables twice (the redo state, then the point back), Redo once, and
// each points the log at its reminders again.
#include "organiser/reminderlog.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"

#include "fullprofile.h"

#include <benchmark/benchmark.h>

namespace
{

void filltables()
{
    setclocksource([] { return datetime{2026, 6, 15, 14, 35, 0, 0}; });
    fullprofile::fill();
    for (int entry = 0; entry < reminderlogcount; ++entry) {
        const std::int16_t dayindex = std::int16_t(entry % daytablesize);
        const std::int16_t slot = std::int16_t(entry / daytablesize);
        const day &record = daytable[dayindex];
        addreminderlogentry(dailyreminderkind, slot, record.weekday, record.dayofmonth, record.month,
                            record.daily[slot].time, record.daily[slot].text.str(), 0, 0);
    }
}

int logentries()
{
    int count = 0;
    for (const reminderpopup &entry : reminderlog)
        count += entry.inuse;
    return count;
}

void saveundosnapshotatcapacity(benchmark::State &state)
{
    filltables();
    for (auto _ : state) {
        saveundosnapshot("add daily reminder");
        benchmark::DoNotOptimize(undoset.days.data());
    }
}
BENCHMARK(saveundosnapshotatcapacity)->Unit(benchmark::kMillisecond);

// Each Undo is followed by a Redo, so every undo restores full tables; the
// two are timed apart.
void undoatcapacity(benchmark::State &state)
{
    filltables();
    saveundosnapshot("add daily reminder");
    for (auto _ : state) {
        undolastaction();
        state.PauseTiming();
        redolastaction();
        state.ResumeTiming();
    }
    if (undoavailable != 1)
        state.SkipWithError("undo and redo did not alternate");
    if (logentries() != reminderlogcount)
        state.SkipWithError("the log's entries did not stay with their reminders");
}
BENCHMARK(undoatcapacity)->Unit(benchmark::kMillisecond);

void redoatcapacity(benchmark::State &state)
{
    filltables();
    saveundosnapshot("add daily reminder");
    for (auto _ : state) {
        state.PauseTiming();
        undolastaction();
        state.ResumeTiming();
        redolastaction();
    }
    if (undoavailable != 1)
        state.SkipWithError("undo and redo did not alternate");
}
BENCHMARK(redoatcapacity)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
