// One scroll step of a list of 1,000 rows, the reminder log filled to its
// limit, on the default skin (budget 5 ms): by the wheel with the window's
// repaint, and the step alone.
#include "organiser/reminderlog.h"
#include "platform/forms.h"
#include "shell/listrefill.h"
#include "shell/pointermove.h"
#include "shell/views.h"
#include "skin/formids.h"
#include "skin/listboxes.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"
#include "skin/viewids.h"

#include "benchwindow.h"
#include "skinload.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

// The reminder log view showing a full log; the list's index, or -1.
std::int16_t openfulllog(benchmark::State &state)
{
    if (!openmainwindow(state, view::reminderlog))
        return -1;
    for (int index = 0; index < reminderlogcount; ++index) {
        reminderpopup &entry = reminderlog[index];
        entry.inuse = 1;
        entry.kind = 1;
        entry.item = 0;
        entry.day = 1;
        entry.month = 0;
        entry.time = 900;
        entry.text = "Logged reminder " + std::to_string(index);
    }
    for (const char *filter :
         {"showdailyreminderlogs", "showgeneralreminderlogs", "showtodoreminderlogs", "showbillreminderlogs"})
        if (const std::int16_t element = findskinelement(filter); element >= 0)
            skinelements[element].state = 1;
    refreshlist("reminderlogs");
    const std::int16_t list = findlistbox("reminderlogs");
    if (list < 0 || listboxes[list].count != reminderlogcount) {
        state.SkipWithError("the reminder log list did not fill to 1,000 rows");
        return -1;
    }
    return list;
}

// Down to the end and back up again, one row a step: +1 or -1 for the next step.
int nextdirection(const listbox &box, int direction)
{
    if (box.toprow + box.visiblerows >= box.count)
        return -1;
    return box.toprow == 0 ? 1 : direction;
}

void wheelstep(benchmark::State &state)
{
    const std::int16_t list = openfulllog(state);
    if (list < 0)
        return;
    const listbox &box = listboxes[list];
    const std::int16_t x = std::int16_t(box.x + box.width / 2);
    const std::int16_t y = std::int16_t(box.y + box.height / 2);
    int direction = 1;
    for (auto _ : state) {
        direction = nextdirection(box, direction);
        programformimageMouseWheel(x, y, direction);
    }
}
BENCHMARK(wheelstep)->Unit(benchmark::kMillisecond);

void scrollstepalone(benchmark::State &state)
{
    const std::int16_t list = openfulllog(state);
    if (list < 0)
        return;
    const listbox &box = listboxes[list];
    int direction = 1;
    for (auto _ : state) {
        direction = nextdirection(box, direction);
        if (direction > 0)
            scrolllistdown(list, 1);
        else
            scrolllistup(list, 1);
        benchmark::DoNotOptimize(box.toprow);
    }
}
BENCHMARK(scrollstepalone)->Unit(benchmark::kMicrosecond);

} // namespace
