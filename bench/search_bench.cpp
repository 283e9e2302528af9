// The search over every table at capacity (budget 20 ms): 400 days of 50
// daily and 30 general reminders, 300 to-dos, 100 bills and 150 + 150
// contacts, all five scopes ticked over the whole year. A text found nowhere
// walks everything; one found everywhere stops at the largest limit.
#include "organiser/search.h"
#include "platform/clock.h"

#include "fullprofile.h"

#include <benchmark/benchmark.h>

namespace
{

searchrequest everything(const char *text)
{
    setclocksource([] { return datetime{2026, 6, 15, 14, 35, 0, 0}; });
    fullprofile::fill();
    searchrequest request;
    request.text = text;
    request.daily = request.general = request.todos = request.bills = request.contacts = true;
    request.limit = 499;
    return request;
}

void searchfindingnothing(benchmark::State &state)
{
    const searchrequest request = everything("no such text anywhere");
    for (auto _ : state) {
        runsearch(request);
        benchmark::DoNotOptimize(searchresultcount);
    }
    if (searchresultcount != 0)
        state.SkipWithError("the search found something");
}
BENCHMARK(searchfindingnothing)->Unit(benchmark::kMillisecond);

void searchfindingeverything(benchmark::State &state)
{
    const searchrequest request = everything("");
    for (auto _ : state) {
        runsearch(request);
        benchmark::DoNotOptimize(searchresultcount);
    }
    if (searchresultcount != 500)
        state.SkipWithError("the search did not stop past its limit");
}
BENCHMARK(searchfindingeverything)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
