// Answering a pop-up with OK, and snoozing one, on a full profile: every
// table at capacity, its data file on disk as a load leaves it, a full
// reminder log of 1,000 entries of the profile's own reminders, and as many
// answered since the last save (the marks owed to the data file). Each answer
// writes what the reminders did to disk at once, the atomic replace with its
// flush included, having told that the bills are as on disk (budget 20 ms
// each). An answer after the bills changed (a new day's replays, an edit)
// writes the data file with it, as a save does (budget 1 s).
#include "organiser/daytable.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderstate.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "profiles/editions.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "shell/programhooks.h"

#include "fullprofile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace
{

struct benchprofile {
    std::filesystem::path root;

    benchprofile()
    {
        char pattern[] = "/tmp/orvane-answer-bench-XXXXXX";
        root = mkdtemp(pattern);
        profilefolder = root.string();
        datafolder = root.string();
        activeprofilefile = "benchprofile.pro";
        activedatafile = "benchprofile.d26";
        tempprofileactive = 0;
        setsystemmessagesheadless(true);
        setclocksource([] { return datetime{2026, 6, 15, 14, 35, 0, 0}; });
        registerprogramhooks();
        fullprofile::fill();
        // As a load leaves it: the data file on disk holds the bills as they are.
        writeprofiledata(activedatafile);
        // The log full of the profile's own daily reminders, each also
        // answered since the last save.
        for (int index = 0; index < reminderlogcount; ++index) {
            const day &record = daytable[index % 365];
            const dailyreminder &slot = record.daily[index / 365];
            addreminderlogentry(dailyreminderkind, std::int16_t(index / 365), record.weekday, record.dayofmonth,
                                record.month, slot.time, slot.text, 0, 0);
            noteansweredmark(dailyreminderkind, record.month, record.dayofmonth, slot.time, slot.text);
        }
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

// The entry the pop-up shows, as the dispatch hands it over.
void showentry(std::uint16_t index)
{
    reminderpopup &entry = reminderlog[index];
    entry.active = 1;
    entry.state = reminderqueued;
    entry.snoozestate = -1;
    choosepopupentry(index);
    currentpopupcopy = entry;
    popupstarted();
}

void answerwith(benchmark::State &state, popupanswer answer, int minutes, bool billschanged = false)
{
    profile();
    std::uint16_t index = 0;
    for (auto _ : state) {
        state.PauseTiming();
        index = std::uint16_t((index + 1) % reminderlogcount);
        showentry(index);
        if (billschanged)
            ++billtable[index % billcount].currentbalance;
        state.ResumeTiming();
        answerreminderpopup(answer, minutes);
    }
    if (!std::filesystem::exists(reminderstatefilepath()))
        state.SkipWithError("nothing was written");
    else
        state.counters["bytes"] = double(std::filesystem::file_size(reminderstatefilepath()));
}

void BM_answerpopupok(benchmark::State &state)
{
    answerwith(state, popupanswer::done, 0);
}
BENCHMARK(BM_answerpopupok)->Unit(benchmark::kMillisecond);

void BM_snoozepopup(benchmark::State &state)
{
    answerwith(state, popupanswer::snooze, 5);
}
BENCHMARK(BM_snoozepopup)->Unit(benchmark::kMillisecond);

void BM_answerafterbillschanged(benchmark::State &state)
{
    answerwith(state, popupanswer::done, 0, true);
}
BENCHMARK(BM_answerafterbillschanged)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
