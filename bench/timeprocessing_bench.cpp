// The clock's work with every table full: one second's tick that finds the
// same minute (budget 1 ms), and the minute processing at its heaviest, a
// clock put back on a new day, which walks every daily and general slot and
// every bill and queues due reminders into a full log (budget 5 ms); and a
// whole day of 1,440 minutes of a busy profile whose reminders come due and
// are answered (budget 2 s). The main window's repaint that ends the minute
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
    // The features register once, as at a start; each benchmark fills the tables again.
    static const bool registered = (registerprogramhooks(), true);
    (void)registered;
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

// A busy profile: 20 reminders a day (one in five high priority), five
// general ones a day and every bill, none raised yet, and a log half full of
// answered entries. Each minute's due entries are answered as the pop-up would.
void BM_dayofminutes(benchmark::State &state)
{
    filltables();
    for (auto _ : state) {
        state.PauseTiming();
        clearprofiledata();
        for (int index = 0; index < 365; ++index) {
            day &record = daytable[index];
            for (int slot = 0; slot < 20; ++slot) {
                dailyreminder &reminder = record.daily[hourrowcount + slot];
                reminder.time = std::int16_t((slot + 3) * 100 + 7 * slot % 60);
                reminder.text = "Daily reminder " + std::to_string(slot);
                reminder.enabled = 1;
                reminder.highpriority = slot % 5 == 0;
            }
            for (int slot = 0; slot < 5; ++slot) {
                record.general[slot].inuse = 1;
                record.general[slot].text = "General reminder " + std::to_string(slot);
            }
        }
        for (int index = 0; index < 500; ++index) {
            addreminderlogentry(dailyreminderkind, std::int16_t(index % 50), 0, std::int16_t(1 + index % 28),
                                std::int16_t(index % 5), 900, "Answered", 0, 0);
            reminderlog[index].state = reminderdone;
        }
        benchclock = {2026, 6, 15, 0, 0, 0, 0};
        lastprocessedminute = datetominutes(2026, 5, 14, 2359);
        lastcheckstamp = {2026, 5, 14, 2359};
        lastprocessedtime = {2359, 14, 5, 2026};
        state.ResumeTiming();
        for (int minute = 0; minute < 1440; ++minute) {
            benchclock.hour = minute / 60;
            benchclock.minute = minute % 60;
            timeupdatertimerTimer();
            for (reminderpopup &entry : reminderlog)
                if (entry.inuse && entry.active && entry.state != reminderdone) {
                    entry.state = reminderdone;
                    entry.active = 0;
                }
            disarmalldeferredactions();
        }
    }
    benchmark::DoNotOptimize(pendingdailycount);
}
BENCHMARK(BM_dayofminutes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
