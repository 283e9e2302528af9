// One key press through the calculator's engine: the admission rules, the
// edit of the current step or the chaining rule, the redo cut and the display
// texts. The window's repaint is measured with the window.
#include "calculator/calckeys.h"
#include "calculator/equation.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

// The calculator's parts that every key looks up by name, in tables as full
// as a loaded skin leaves them.
void buildparts()
{
    clearparttables();
    for (int i = 0; i < skinelementcount - 50; ++i)
        addskinelement(form::mainwindow, noid, "mainelement" + std::to_string(i), anchorplain, 0, 0,
                       imageslot::largerectangle, imageslot::largerectangle, 0, 1, togglepush, "");
    const char *keys[] = {"calcbuttonmem1",   "calcbuttonmem2",        "calcbuttonmem3",
                          "calcbuttondegrad", "calcbutton1",           "calcbuttonplus",
                          "calcbuttonequals", "calcbuttonleftbracket", "calcbuttonrightbracket",
                          "calcbuttonsin",    "calcbuttonxyroot",      "calcbuttonbase"};
    for (const char *key : keys)
        addskinelement(form::calculator, noid, key, anchorplain, 0, 0, imageslot::hugerectangle,
                       imageslot::hugerectangle, 0, 1, togglepush, "DEG");
    for (int i = 0; i < textitemcount - 10; ++i)
        addtextitem(form::mainwindow, noid, "mainitem" + std::to_string(i), "", 0, 0, 0, 0, 0, 0, 12);
    addtextitem(form::calculator, noid, "calcresultscreen", "0", 190, 40, 0, 1, 0, 1, 12);
    addtextitem(form::calculator, noid, "calcequationscreen", "0", 190, 68, 0, 1, 0, 1, 12);
    resetcalculator();
}

// The calculator as opened, with a number typed.
void startwithnumber(const char *text)
{
    resetcalculator();
    calcequation &step = currentcalcequation();
    step.tokens[0].text = text;
    step.tokens[0].kind = calctokennumber;
}

// A digit typed into a number.
void digitkey(benchmark::State &state)
{
    buildparts();
    calculatorbuttonpressed("calcbutton1", 0);
    for (auto _ : state) {
        calculatorbuttonpressed("calcbutton1", 0);
        // Keep the number short so that every press is admitted and edits.
        currentcalcequation().tokens[0].text = "1";
    }
}
BENCHMARK(digitkey);

// "=" closing a step: the result on display combined by the pending
// operation with the typed number, and the redo cut over every later step.
void closestep(benchmark::State &state, const char *result, const char *pending, const char *typed,
               const char *expected)
{
    buildparts();
    for (auto _ : state) {
        state.PauseTiming();
        calchistoryindex = 0;
        calcequation &step = currentcalcequation();
        emptycalcequation(step);
        step.tokens[0].text = typed;
        step.tokens[0].kind = calctokennumber;
        step.pendingoperation = pending;
        calcresulttext = result;
        state.ResumeTiming();
        calculatorbuttonpressed("calcbuttonequals", 0);
    }
    if (calcshowntext(calcresulttext) != expected)
        state.SkipWithError("the step did not close");
}

// A division.
void equalskey(benchmark::State &state)
{
    closestep(state, "2", "calcbuttondivide", "0.333333333333333333333333", "6");
}
BENCHMARK(equalskey);

// The closing bracket of a full equation: ten nested brackets around a
// division collapsed in one press.
void collapsekey(benchmark::State &state)
{
    buildparts();
    for (auto _ : state) {
        state.PauseTiming();
        resetcalculator();
        calcequation &step = currentcalcequation();
        int slot = 0;
        for (int open = 0; open < 10; ++open) {
            step.tokens[slot].text = "(";
            step.tokens[slot++].kind = calctokenbracket;
        }
        const char *inner[] = {"1", "/", "7", "+", "2"};
        for (const char *text : inner) {
            step.tokens[slot].text = text;
            step.tokens[slot++].kind = text[0] >= '0' ? calctokennumber : calctokenoperator;
        }
        for (int close = 0; close < 7; ++close) {
            step.tokens[slot].text = ")";
            step.tokens[slot++].kind = calctokenbracket;
        }
        step.index = std::int16_t(slot);
        step.openbrackets = 10;
        step.closebrackets = 7;
        for (int close = 0; close < 2; ++close)
            calculatorbuttonpressed("calcbuttonrightbracket", 0);
        state.ResumeTiming();
        calculatorbuttonpressed("calcbuttonrightbracket", 0);
    }
    if (currentcalcequation().tokens[0].text != "2.14285714285714285714286")
        state.SkipWithError("the brackets did not collapse");
}
BENCHMARK(collapsekey);

// The slowest function key: the factorial of the largest whole number that has one.
void factorialkey(benchmark::State &state)
{
    buildparts();
    for (auto _ : state) {
        state.PauseTiming();
        startwithnumber("1754");
        state.ResumeTiming();
        calculatorbuttonpressed("calcbuttonfactorial", 0);
    }
    if (calcshowntext(currentcalcequation().tokens[0].text) != "1.97926189010501E4930")
        state.SkipWithError("no factorial");
}
BENCHMARK(factorialkey);

// A sine in degrees of an angle far past the kept digits.
void sinekey(benchmark::State &state)
{
    buildparts();
    for (auto _ : state) {
        state.PauseTiming();
        startwithnumber("1.23456789012345678901234E30");
        state.ResumeTiming();
        calculatorbuttonpressed("calcbuttonsin", 0);
    }
}
BENCHMARK(sinekey);

// A sine in radians of the largest angles: the reduction with the digits of
// 2/pi far past the point.
void sineradianskey(benchmark::State &state)
{
    buildparts();
    skinelements[findskinelement("calcbuttondegrad")].caption = "RAD";
    for (auto _ : state) {
        state.PauseTiming();
        startwithnumber("9.87654321098765432109876E4900");
        state.ResumeTiming();
        calculatorbuttonpressed("calcbuttonsin", 0);
    }
    if (!calcstatustext.empty())
        state.SkipWithError("no sine");
    skinelements[findskinelement("calcbuttondegrad")].caption = "DEG";
}
BENCHMARK(sineradianskey);

// The root of a degree.
void rootkey(benchmark::State &state)
{
    closestep(state, "27", "calcbuttonxyroot", "3", "3");
}
BENCHMARK(rootkey);

// The base key on a typed number: its digits in the next base.
void basekey(benchmark::State &state)
{
    buildparts();
    for (auto _ : state) {
        state.PauseTiming();
        startwithnumber("999999999999999");
        state.ResumeTiming();
        calculatorbuttonpressed("calcbuttonbase", 0);
    }
    if (calcnoticetext != "HEX 38D7EA4C67FFF")
        state.SkipWithError("no base");
}
BENCHMARK(basekey);

// The second press of clear: all 300 steps emptied.
void clearkey(benchmark::State &state)
{
    buildparts();
    for (auto _ : state)
        calculatorbuttonpressed("calcbuttonclear", 0);
}
BENCHMARK(clearkey);

} // namespace

BENCHMARK_MAIN();
