// The preferences dialog opened from the File menu with its repaint on screen
// (budget 20 ms), and the once-a-second poll for a newly plugged removable
// drive on the machine's own mounted volumes (budget 1 ms).
#include "profiles/preferenceswindow.h"
#include "profiles/removabledrives.h"
#include "shell/mainwindow.h"
#include "shell/menucommands.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/viewids.h"

#include "benchwindow.h"

#include <benchmark/benchmark.h>

namespace
{

void openpreferenceswindow(benchmark::State &state)
{
    if (!openmainwindow(state, view::daily))
        return;
    for (auto _ : state) {
        processmenuitem(mywindowid::fileoptions, 0, "Preferences");
        refreshmainwindow();
        state.PauseTiming();
        cancelpreferences();
        refreshmainwindow();
        state.ResumeTiming();
    }
}
BENCHMARK(openpreferenceswindow)->Unit(benchmark::kMillisecond);

void removabledrivepoll(benchmark::State &state)
{
    recordvolumes();
    for (auto _ : state)
        benchmark::DoNotOptimize(checkremovablemedia());
}
BENCHMARK(removabledrivepoll)->Unit(benchmark::kMicrosecond);

} // namespace
