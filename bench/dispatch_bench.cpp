// One click on the main window through the press and release dispatch with
// its repaint on screen (budget 10 ms each), and one pointer move, over the
// open File menu and over the plain window (budget 1 ms), on the default skin.
#include "platform/forms.h"
#include "shell/pointermove.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "shell/views.h"
#include "skin/formids.h"
#include "skin/hittest.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/viewids.h"

#include "benchwindow.h"
#include "skinload.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{

using point = skinpoint;

point pointon(const char *name)
{
    return pixelofelement(name).value_or(skinpoint{});
}

void pressandrelease(benchmark::State &state, bool release)
{
    if (!openmainwindow(state, view::daily))
        return;
    const point views[] = {pointon("generalview"), pointon("dailyview")};
    int next = 0;
    for (auto _ : state) {
        const point at = views[next];
        next ^= 1;
        if (release) {
            state.PauseTiming();
            programformimageMouseDown(mousebutton::left, at.x, at.y);
            state.ResumeTiming();
            programformimageMouseUp(mousebutton::left, at.x, at.y);
        } else {
            programformimageMouseDown(mousebutton::left, at.x, at.y);
            state.PauseTiming();
            programformimageMouseUp(mousebutton::left, at.x, at.y);
            state.ResumeTiming();
        }
    }
}

// A press on a toolbar button: the view changes and the window is repainted.
void pressviewbutton(benchmark::State &state)
{
    pressandrelease(state, false);
}
BENCHMARK(pressviewbutton)->Unit(benchmark::kMillisecond);

void releaseviewbutton(benchmark::State &state)
{
    pressandrelease(state, true);
}
BENCHMARK(releaseviewbutton)->Unit(benchmark::kMillisecond);

// Moves over the open File menu, from item to item: each redraws the menu.
void moveovermenu(benchmark::State &state)
{
    if (!openmainwindow(state, view::daily))
        return;
    const point file = pointon("file");
    programformimageMouseDown(mousebutton::left, file.x, file.y);
    programformimageMouseUp(mousebutton::left, file.x, file.y);
    const mywindow &menu = mywindows[openmywindow == noid ? 0 : openmywindow];
    const int pitch = skinsettings[skinline::menuitemheight].number + skinsettings[skinline::menuitemgap].number;
    int item = 0;
    for (auto _ : state) {
        const int y = menu.y + menu.firstitemy + pitch * item + skinsettings[skinline::menuitemheight].number / 2;
        programformimageMouseMove(std::int16_t(menu.x + menu.width / 2), std::int16_t(y));
        item = (item + 1) % 6;
    }
    hidemywindow(openmywindow);
}
BENCHMARK(moveovermenu)->Unit(benchmark::kMicrosecond);

void movewithnothingopen(benchmark::State &state)
{
    if (!openmainwindow(state, view::daily))
        return;
    std::int16_t x = 0;
    for (auto _ : state) {
        programformimageMouseMove(x, 300);
        x = std::int16_t((x + 7) % 460);
    }
}
BENCHMARK(movewithnothingopen)->Unit(benchmark::kMicrosecond);

} // namespace
