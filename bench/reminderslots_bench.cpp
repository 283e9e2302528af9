// Storing and moving a daily reminder on a full day (all 50 slots used, a log
// entry for each) on the default skin, each with the daily list's refill and
// the main window's repaint that follow it (budget 5 ms each).
#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "organiser/selection.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include "skinload.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

bool loadfullday(benchmark::State &state)
{
    if (!loadprogramskin(ORVANE_PROGRAM_DIR)) {
        state.SkipWithError("the default skin did not load from the program folder");
        return false;
    }
    selectedday = finddayrecord(currentdate.todayday, currentdate.todaymonth);
    for (int hour = 0; hour < hourrowcount; ++hour)
        setreminderattime(0, selectedday, std::int16_t(hour * 100), "Hour " + std::to_string(hour));
    for (int k = 0; k < dailyslotcount - hourrowcount; ++k)
        setreminderattime(0, selectedday, std::int16_t(1001 + k), "Minute " + std::to_string(k));
    // One slot free for the reminder that moves.
    deletedailyreminder(selectedday, findreminderslotbytime(selectedday, 1001));
    setreminderattime(0, selectedday, 915, "Dentist");
    const day &record = daytable[selectedday];
    for (std::int16_t slot = 0; slot < dailyslotcount; ++slot) {
        reminderpopup &entry = reminderlog[slot];
        entry.inuse = 1;
        entry.kind = dailyreminderkind;
        entry.item = slot;
        entry.day = record.dayofmonth;
        entry.month = record.month;
        entry.text = record.daily[slot].text;
    }
    hidemainviewelements(currentview);
    currentview = view::daily;
    showmainview(view::daily);
    refreshmainwindow();
    return true;
}

// The editor opened on the reminder at that time and committed for the minutes.
void commiteditor(std::int16_t from, int minutes, const char *text)
{
    selectedrecord = std::uint16_t(findreminderslotbytime(selectedday, from));
    selectedtime = std::int16_t(from / 100 * 100);
    dailyrownotonhour = from % 100 != 0 ? 1 : 0;
    textfields[findtextfield("dailyremindertext")].text = text;
    openmywindow = mywindowid::dailyeditor;
    showmywindow(mywindowid::dailyeditor);
    movedailyreminder(minutes);
    refreshmainwindow();
}

// A new text stored into the reminder in its place.
void storereminder(benchmark::State &state)
{
    if (!loadfullday(state))
        return;
    bool second = false;
    for (auto _ : state) {
        commiteditor(915, 15, second ? "Dentist at ten past" : "Dentist");
        second = !second;
        benchmark::DoNotOptimize(programformimage.rowbytes(0));
    }
    unloadprogramskin();
}
BENCHMARK(storereminder)->Unit(benchmark::kMillisecond);

// The reminder moved to other minutes of its hour and back.
void movereminder(benchmark::State &state)
{
    if (!loadfullday(state))
        return;
    bool there = false;
    for (auto _ : state) {
        commiteditor(there ? 945 : 915, there ? 15 : 45, "Dentist");
        there = !there;
        benchmark::DoNotOptimize(programformimage.rowbytes(0));
    }
    unloadprogramskin();
}
BENCHMARK(movereminder)->Unit(benchmark::kMillisecond);

} // namespace
