// Writing and reading the profile data file with every table at capacity:
// 400 days of 50 daily and 30 general reminders, 300 to-dos, 150 + 150
// contacts, 100 bills of 400 transactions each and 1,000 installed packs.
// The save is the whole of it, the atomic replace with its flush to disk
// included; the load empties the tables first, as every profile load does.
// And the digest of the bills that tells whether they changed since.
#include "bills/billsort.h"
#include "organiser/organisermenus.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "profiles/editions.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"

#include "fullprofile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

struct benchprofile {
    std::filesystem::path root;
    fullprofile::tables full;

    benchprofile()
    {
        char pattern[] = "/tmp/orvane-data-bench-XXXXXX";
        root = mkdtemp(pattern);
        profilefolder = root.string();
        datafolder = root.string();
        activeprofilefile = "benchprofile.pro";
        activedatafile = "benchprofile.d26";
        setsystemmessagesheadless(true);
        setclocksource([] { return datetime{2026, 6, 15, 14, 35, 0, 0}; });
        // The file alone: no birthdays laid onto the calendar by the load,
        // and the contacts and bills in the order a load puts them in.
        profileoptions.showcontactbirthdays = 0;
        fullprofile::fill();
        sortpersonalcontacts(profileoptions.personalsort);
        sortbusinesscontacts(profileoptions.businesssort);
        std::int16_t billslots[billcount];
        sortbillrecords(profileoptions.billsort, billslots);
        full = fullprofile::copy();
    }

    ~benchprofile()
    {
        std::filesystem::remove_all(root);
    }
};

benchprofile &profile()
{
    static benchprofile made;
    return made;
}

void saveprofiledataatcapacity(benchmark::State &state)
{
    profile();
    for (auto _ : state)
        if (!saveprofiledata(activedatafile))
            state.SkipWithError("the save failed");
    state.counters["bytes"] = double(std::filesystem::file_size(profile().root / activedatafile));
}
BENCHMARK(saveprofiledataatcapacity)->Unit(benchmark::kMillisecond);

void loadprofiledataatcapacity(benchmark::State &state)
{
    profile();
    if (!saveprofiledata(activedatafile))
        state.SkipWithError("the save failed");
    for (auto _ : state) {
        clearprofiledata();
        loadprofiledata();
        if (!profileloaderrortext.empty() || lastsystemmessage().size() > 0)
            state.SkipWithError("the load failed");
    }
    if (!fullprofile::firstdifference(profile().full, fullprofile::copy()).empty())
        state.SkipWithError("the load gave other tables");
}
BENCHMARK(loadprofiledataatcapacity)->Unit(benchmark::kMillisecond);

// The text alone, without the disk, to tell formatting from writing.
void formatprofiledataatcapacity(benchmark::State &state)
{
    profile();
    std::string text;
    for (auto _ : state) {
        formatprofiledata(text);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(formatprofiledataatcapacity)->Unit(benchmark::kMillisecond);

// Whether the bills changed since the data file was read or written: asked
// by a load and by every answer and minute that keeps the reminder log
// (budget 2 ms with every bill at capacity).
void billsdigestatcapacity(benchmark::State &state)
{
    profile();
    for (auto _ : state)
        benchmark::DoNotOptimize(billsdigest());
}
BENCHMARK(billsdigestatcapacity)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
