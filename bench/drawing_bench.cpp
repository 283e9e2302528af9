// Drawing and hit testing over the real main window of the default skin:
// finding the element under the pointer anywhere on the window (budget 20
// microseconds a press), and drawing every skin element, text field, text
// item and text area of the main window, those of its mywindows included
// (budget 5 ms). For comparison, every mywindow of the main window drawn
// whole, frames and item rows too (no budget: at most one or two are ever
// open at once). And a reminder pop-up's picture drawn as each pop-up draws
// it, its frame composed afresh since the last pop-up gave it back, beside the
// same drawing over a frame kept (no budget of its own: a part of the pop-up's
// 300 ms, which bench/popup_bench measures whole).
#include "organiser/reminderlog.h"
#include "organiser/reminderpopuppicture.h"
#include "skin/drawelements.h"
#include "skin/drawmywindows.h"
#include "skin/drawtextareas.h"
#include "skin/drawtextfields.h"
#include "skin/drawtextitems.h"
#include "skin/formids.h"
#include "skin/hittest.h"
#include "skin/textareas.h"
#include "skin/textfields.h"

#include "skinload.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace
{

// The default skin loaded, with every part of the main window shown: all
// views at once and every mywindow's parts.
bool loadmainwindow(benchmark::State &state)
{
    if (!loadprogramskin(ORVANE_PROGRAM_DIR)) {
        state.SkipWithError("the default skin did not load from the program folder");
        return false;
    }
    for (skinelement &element : skinelements)
        if (element.inuse && element.formid == form::mainwindow)
            element.shown = 1;
    for (textfield &field : textfields)
        if (!field.name.empty() && field.formid == form::mainwindow)
            field.shown = 1;
    return true;
}

void hittestmainwindow(benchmark::State &state)
{
    if (!loadmainwindow(state))
        return;
    // No mywindow open: every free-standing element is a candidate. Points
    // over the whole window, a few pixels apart, one hit test per iteration.
    openmywindow = noid;
    std::vector<std::pair<std::int16_t, std::int16_t>> points;
    for (int y = 0; y < programformimage.height(); y += 3)
        for (int x = 0; x < programformimage.width(); x += 3)
            points.emplace_back(std::int16_t(x), std::int16_t(y));
    std::string name;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto [x, y] = points[next];
        getskinelementat(form::mainwindow, x, y, 0, name);
        benchmark::DoNotOptimize(name.data());
        if (++next == points.size())
            next = 0;
    }
    unloadprogramskin();
}
BENCHMARK(hittestmainwindow)->Unit(benchmark::kMicrosecond);

void drawmainwindowparts(benchmark::State &state)
{
    if (!loadmainwindow(state))
        return;
    for (auto _ : state) {
        drawmainelements();
        for (std::uint16_t id = 0; id < mywindowcount; ++id)
            drawmywindowelements(form::mainwindow, mywindowid::id(id));
        drawtextfields();
        for (int field = 0; field < textfieldcount; ++field)
            if (!textfields[field].name.empty() && textfields[field].formid == form::mainwindow &&
                textfields[field].mywindowid != noid)
                drawtextfield(std::int16_t(field));
        for (int item = 0; item < textitemcount; ++item)
            if (!textitems[item].name.empty() && textitems[item].formid == form::mainwindow &&
                !textitems[item].text.empty())
                drawtextitem(std::int16_t(item));
        for (int area = 0; area < textareacount; ++area)
            if (textareas[area].inuse && textareas[area].formid == form::mainwindow)
                drawtextarea(std::int16_t(area));
        benchmark::DoNotOptimize(programformimage.rowbytes(0));
    }
    unloadprogramskin();
}
BENCHMARK(drawmainwindowparts)->Unit(benchmark::kMillisecond);

void drawallmywindows(benchmark::State &state)
{
    if (!loadmainwindow(state))
        return;
    for (auto _ : state) {
        for (std::uint16_t id = 0; id < mywindowcount; ++id)
            if (mywindows[id].defined && mywindows[id].formid == form::mainwindow)
                drawmywindow(mywindowid::id(id));
        benchmark::DoNotOptimize(programformimage.rowbytes(0));
    }
    unloadprogramskin();
}
BENCHMARK(drawallmywindows)->Unit(benchmark::kMillisecond);

// Argument 1: the picture given back after each pop-up, as the program does;
// 0: the frame kept from one drawing to the next.
void drawreminderpopuppicture(benchmark::State &state)
{
    if (!loadprogramskin(ORVANE_PROGRAM_DIR)) {
        state.SkipWithError("the default skin did not load from the program folder");
        return;
    }
    reminderpopup entry;
    entry.inuse = 1;
    entry.active = 1;
    entry.kind = dailyreminderkind;
    entry.day = 15;
    entry.month = 5;
    entry.weekday = 0;
    entry.time = 930;
    entry.text = "Team stand-up in the small meeting room";
    const bool released = state.range(0) != 0;
    for (auto _ : state) {
        drawreminderpopup(entry, 15, 5, 2026);
        benchmark::DoNotOptimize(skinbitmaps.reminderpopuppicture.rowbytes(0));
        if (released)
            releasereminderpopuppicture();
    }
    unloadprogramskin();
}
BENCHMARK(drawreminderpopuppicture)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
