// Repeating and ignoring: the day set of a busy rule set built over the whole
// year, and a daily reminder copied by it to every day of the year with its
// undo point (budget 10 ms together).
#include "organiser/daytable.h"
#include "organiser/reminderslots.h"
#include "organiser/repeatignore.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"

#include <benchmark/benchmark.h>

namespace
{

repeatrules everyday()
{
    repeatrules rules;
    rules.every = true;
    rules.day = true;
    rules.thisyear = true;
    return rules;
}

// Every day less the weekends and the 1st and 15th of each month.
repeatrules ignored()
{
    repeatrules rules;
    rules.every = true;
    rules.weekdays[5] = rules.weekdays[6] = true;
    rules.thisyear = true;
    return rules;
}

void setupyear()
{
    setclocksource([] { return datetime{2024, 3, 6, 9, 0, 0, 0}; });
    clearcalendar();
}

void builddayset_everyday(benchmark::State &state)
{
    setupyear();
    const repeatrules repeat = everyday(), ignore = ignored();
    for (auto _ : state)
        benchmark::DoNotOptimize(builddayset(repeat, ignore, 65));
}

void copydaily_everyday(benchmark::State &state)
{
    setupyear();
    setreminderattime(0, 65, 930, "Stand-up");
    const std::int16_t slot = findreminderslotbytime(65, 930);
    const repeataction action{.mode = repeatmode::copydaily, .overwrite = true, .day = 65, .slot = slot};
    for (auto _ : state) {
        const dayset days = builddayset(everyday(), repeatrules{}, 65);
        benchmark::DoNotOptimize(runrepeataction(action, days));
    }
}

} // namespace

BENCHMARK(builddayset_everyday)->Unit(benchmark::kMicrosecond);
BENCHMARK(copydaily_everyday)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
