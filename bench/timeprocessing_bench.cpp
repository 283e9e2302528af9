// The clock's work with every table full: one second's tick that finds the
// same minute (budget 1 ms), and the minute processing at its heaviest, a
// clock put back on a new day, which walks every daily and general slot and
// every bill (budget 5 ms). The main window's repaint that ends the minute
// processing is left out: it is measured with the painters.
#include "bills/bills.h"
#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "platform/clock.h"
#include "profiles/profileprefs.h"
#include "shell/deferredactions.h"
#include "shell/mainwindow.h"
#include "shell/programhooks.h"
#include "shell/timeprocessing.h"
#include "skin/skinloader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

datetime benchclock{2026, 6, 15, 14, 30, 0, 0};

// Every daily and general slot with a text, every bill and log entry in use.
void filltables()
{
    setclocksource([] { return benchclock; });
    registerprogramhooks();
    clearprofiledata();
    for (int index = 0; index < daytablesize; ++index) {
        day &record = daytable[index];
        for (int slot = 0; slot < dailyslotcount; ++slot) {
            dailyreminder &reminder = record.daily[slot];
            reminder.time = std::int16_t((slot % 24) * 100 + slot / 24 * 10);
            reminder.text = "Daily reminder " + std::to_string(slot);
            reminder.reminded = 1;
        }
        for (generalreminder &reminder : record.general) {
            reminder.inuse = 1;
            reminder.text = "General reminder";
            reminder.reminded = 1;
        }
    }
    for (int index = 0; index < billcount; ++index) {
        bill &record = billtable[index];
        record.inuse = 1;
        record.name = "Bill " + std::to_string(index);
        record.billtype = std::int16_t(index % 2);
        record.currentbalance = 100 * moneyscale;
        record.duedate = {20, 6, 2026};
        record.paymentdate = {20, 6, 2026};
        record.reminded = 1;
        for (transaction &entry : record.transactions)
            entry.details = "Payment";
    }
    for (int index = 0; index < reminderlogcount; ++index) {
        reminderpopup &entry = reminderlog[index];
        entry.inuse = 1;
        entry.kind = 1;
        entry.text = "Logged reminder";
    }
    profileoptions.autosaveprofile = 0;
    firstrunpending = 0;
    paintingsuspended = 1;
    timeupdatertimerTimer();
    selectedday = 165;
}

void BM_secondtick(benchmark::State &state)
{
    filltables();
    for (auto _ : state) {
        benchclock.second = (benchclock.second + 1) % 60;
        timeupdatertimerTimer();
    }
    benchmark::DoNotOptimize(inactivityseconds);
}
BENCHMARK(BM_secondtick)->Unit(benchmark::kMicrosecond);

void BM_minuteprocessing(benchmark::State &state)
{
    filltables();
    for (auto _ : state) {
        // Each run finds the clock put back and a new day.
        lastprocessedminute = 1e12;
        lastprocessedtime.day = 14;
        newdaygreetingpending = 0;
        disarmalldeferredactions();
        processtimeupdate();
    }
    benchmark::DoNotOptimize(sevendaycounter);
}
BENCHMARK(BM_minuteprocessing)->Unit(benchmark::kMicrosecond);

void BM_tickwithminuteprocessing(benchmark::State &state)
{
    filltables();
    int minute = 0;
    for (auto _ : state) {
        minute = (minute + 1) % 1440;
        benchclock.hour = minute / 60;
        benchclock.minute = minute % 60;
        timeupdatertimerTimer();
    }
    benchmark::DoNotOptimize(lastprocessedminute);
}
BENCHMARK(BM_tickwithminuteprocessing)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
