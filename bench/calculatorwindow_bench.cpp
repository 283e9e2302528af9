// One calculator key on the default skin, as the user meets it: the press and
// the release through the window's pixels, or a typed key and its release,
// each with the engine's work and the window's repaint (budget 5 ms).
#include "calculator/calcdisplay.h"
#include "calculator/calckeys.h"
#include "calculator/calculatorwindow.h"
#include "calculator/equation.h"
#include "platform/forms.h"
#include "skin/formids.h"
#include "skin/hittest.h"
#include "skin/skinelements.h"
#include "skin/skinvalues.h"

#include "skinload.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace
{

using point = skinpoint;

point pointon(const char *name)
{
    return pixelofelement(name).value_or(skinpoint{});
}

bool opencalculator(benchmark::State &state)
{
    if (!loadprogramskin(ORVANE_PROGRAM_DIR)) {
        state.SkipWithError("the default skin did not load from the program folder");
        return false;
    }
    if (!formexists(form::calculator))
        createform(form::calculator, "Calculator", calculatorformhandlers());
    opencalculatorwindow();
    return true;
}

// Long runs would fill the 300-step history; it starts afresh outside the timing.
void freshhistoryifneeded(benchmark::State &state)
{
    if (calchistoryindex < calchistorysteps - 20)
        return;
    state.PauseTiming();
    resetcalculator();
    state.ResumeTiming();
}

void clickedkey(benchmark::State &state)
{
    if (!opencalculator(state))
        return;
    const char *names[] = {"calcbutton1",        "calcbuttonplus", "calcbuttonleftbracket",  "calcbutton2",
                           "calcbuttonmultiply", "calcbutton3",    "calcbuttonrightbracket", "calcbuttonequals"};
    point keys[std::size(names)];
    for (std::size_t k = 0; k < std::size(names); ++k)
        keys[k] = pointon(names[k]);
    std::size_t next = 0;
    for (auto _ : state) {
        const point at = keys[next];
        calculatorformimageMouseDown(mousebutton::left, at.x, at.y);
        calculatorformimageMouseUp(mousebutton::left, at.x, at.y);
        next = (next + 1) % std::size(keys);
        freshhistoryifneeded(state);
    }
    hideform(form::calculator);
    unloadprogramskin();
}
BENCHMARK(clickedkey)->Unit(benchmark::kMillisecond);

void typedkey(benchmark::State &state)
{
    if (!opencalculator(state))
        return;
    const int keys[] = {52, 107, 53, 106, 54, 13}; // 4 + 5 * 6 Enter
    std::size_t next = 0;
    for (auto _ : state) {
        calculatorformKeyDown(keys[next]);
        calculatorformKeyUp();
        next = (next + 1) % std::size(keys);
        freshhistoryifneeded(state);
    }
    hideform(form::calculator);
    unloadprogramskin();
}
BENCHMARK(typedkey)->Unit(benchmark::kMillisecond);

} // namespace
