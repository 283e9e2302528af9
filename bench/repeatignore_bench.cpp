// Repeating and ignoring: the day set of a busy rule set built over the whole
// year, and a daily reminder copied by it to every day of the year with its
// undo point (budget 10 ms together).
#include "organiser/daytable.h"
#include "organiser/reminderslots.h"
#include "organiser/repeatignore.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"

#include <benchmark/benchmark.h>

#include <string>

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

// The weekends of the year, left out.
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
    repeataction action{.mode = repeatmode::copydaily, .overwrite = true, .day = 65};
    int changed = 0;
    for (auto _ : state) {
        // The run puts the day's slots in time order, so the reminder's slot is found each time.
        action.slot = findreminderslotbytime(65, 930);
        const dayset days = builddayset(everyday(), repeatrules{}, 65);
        changed = runrepeataction(action, days);
    }
    if (changed != yearlength())
        state.SkipWithError(("the copy reached " + std::to_string(changed) + " days").c_str());
}

} // namespace

BENCHMARK(builddayset_everyday)->Unit(benchmark::kMicrosecond);
BENCHMARK(copydaily_everyday)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
