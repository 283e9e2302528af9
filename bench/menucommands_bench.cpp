// A menu opened and one of its commands chosen, each with its repaint on
// screen (budget 5 ms): the Timer Settings menu and a preset, and the reminder
// log's sort menu re-sorting a full log.
#include "organiser/reminderlog.h"
#include "platform/forms.h"
#include "shell/mainwindow.h"
#include "shell/menucommands.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "shell/views.h"
#include "skin/formids.h"
#include "skin/hittest.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/viewids.h"

#include "benchwindow.h"
#include "skinload.h"

#include <benchmark/benchmark.h>

namespace
{

void click(const char *name)
{
    const skinpoint at = pixelofelement(name).value_or(skinpoint{});
    programformimageMouseDown(mousebutton::left, at.x, at.y);
    programformimageMouseUp(mousebutton::left, at.x, at.y);
}

// The drop-down opened by its press, then a preset chosen.
void timermenupreset(benchmark::State &state)
{
    if (!openmainwindow(state, view::daily))
        return;
    const char *presets[] = {"5 mins", "1 hour"};
    int next = 0;
    for (auto _ : state) {
        click("timerdropdown");
        processmenuitem(mywindowid::timermenu, view::daily, presets[next]);
        next ^= 1;
    }
}
BENCHMARK(timermenupreset)->Unit(benchmark::kMillisecond);

// A full log of dated entries shown, its sort menu opened and the other order chosen.
void reminderlogsort(benchmark::State &state)
{
    if (!openmainwindow(state, view::reminderlog))
        return;
    for (int index = 0; index < reminderlogcount; ++index)
        reminderlog[index] = reminderpopup{.kind = firstmessagekind,
                                           .day = std::int16_t(1 + index % 28),
                                           .month = std::int16_t(index % 12),
                                           .time = std::int16_t(index % 2400),
                                           .text = "entry " + std::to_string(index),
                                           .inuse = 1};
    const char *orders[] = {"Oldest First", "Most Recent First"};
    int next = 0;
    for (auto _ : state) {
        click("sortreminderlogs");
        processmenuitem(mywindowid::reminderlogsort, view::reminderlog, orders[next]);
        next ^= 1;
    }
}
BENCHMARK(reminderlogsort)->Unit(benchmark::kMillisecond);

} // namespace
