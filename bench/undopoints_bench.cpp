// Undo points with every table at capacity: 400 days of 50 daily and 30
// general reminders, 300 to-dos, 150 + 150 contacts and 100 bills of 400
// transactions each. Taking a point copies all five tables; Undo copies them
// twice (the redo state, then the point back), Redo once.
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
