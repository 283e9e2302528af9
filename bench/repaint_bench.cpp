// The main window painted on the default skin: the full repaint of the daily
// view with a filled day (budget 1 ms), the same with an open menu casting its
// shadow, the monthly view, and the once-a-second update of the title bar's
// clock and countdown (budget 1 ms).
#include "organiser/countdown.h"
#include "organiser/daytable.h"
#include "shell/listrefill.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"

#include "skin/viewids.h"
#include "skinload.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace
{

bool loadmainwindow(benchmark::State &state, view::id view)
{
    if (!loadprogramskin(ORVANE_PROGRAM_DIR)) {
        state.SkipWithError("the default skin did not load from the program folder");
        return false;
    }
    selectedday = finddayrecord(currentdate.todayday, currentdate.todaymonth);
    if (selectedday >= 0 && selectedday < daytablesize)
        for (int hour = 0; hour < hourrowcount; hour += 2) {
            daytable[selectedday].daily[hour].text = "A reminder at " + std::to_string(hour) + " o'clock";
            daytable[selectedday].daily[hour].enabled = 1;
        }
    hidemainviewelements(currentview);
    currentview = view;
    showmainview(view);
    refreshmainwindow();
    return true;
}

void fullrepaint(benchmark::State &state)
{
    if (!loadmainwindow(state, view::id(std::uint16_t(state.range(0)))))
        return;
    for (auto _ : state) {
        refreshmainwindow();
        benchmark::DoNotOptimize(programformimage.rowbytes(0));
    }
    unloadprogramskin();
}
BENCHMARK(fullrepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void fullrepaintwithmenu(benchmark::State &state)
{
    if (!loadmainwindow(state, view::daily))
        return;
    openmywindow = mywindowid::editoptions;
    showmywindow(mywindowid::editoptions);
    for (auto _ : state) {
        refreshmainwindow();
        benchmark::DoNotOptimize(programformimage.rowbytes(0));
    }
    hidemywindow(mywindowid::editoptions);
    openmywindow = noid;
    unloadprogramskin();
}
BENCHMARK(fullrepaintwithmenu)->Unit(benchmark::kMillisecond);

// A new second on the clock and the countdown: the title bar redrawn.
void clockupdate(benchmark::State &state)
{
    if (!loadmainwindow(state, view::daily))
        return;
    countdowntimer.hours = 1;
    for (auto _ : state) {
        countdowntimer.seconds = std::int16_t((countdowntimer.seconds + 1) % 60);
        currenttime.currentminute = std::uint16_t((currenttime.currentminute + 1) % 60);
        refreshtitlebar();
        benchmark::DoNotOptimize(programformimage.rowbytes(0));
    }
    countdowntimer = {};
    unloadprogramskin();
}
BENCHMARK(clockupdate)->Unit(benchmark::kMicrosecond);

} // namespace
