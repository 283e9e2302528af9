// Every shipped special-event pack installed and laid onto a profile's
// calendar: the rebuild a profile load runs (the general reminders put aside
// and merged back around the packs' notes, special days and reminders).
#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/system.h"

#include <benchmark/benchmark.h>

namespace
{

void loadeveryshippedpack(benchmark::State &state)
{
    programfolder = ORVANE_PROGRAM_DIR;
    usereventsfolder.clear();
    setsystemmessagesheadless(true);
    setclocksource([] { return datetime{2026, 6, 15, 9, 0, 0, 0}; });
    clearprofiledata();
    int packs = 0;
    for (const std::string &name : listeventpacks())
        packs += installeventpackname(name) ? 1 : 0;
    if (packs == 0)
        state.SkipWithError("no shipped packs in the program folder");
    for (auto _ : state)
        rebuildgeneratedreminders(true);
    if (!lastsystemmessage().empty())
        state.SkipWithError("a pack did not load");
    state.counters["packs"] = double(packs);
}
BENCHMARK(loadeveryshippedpack)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
