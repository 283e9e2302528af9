// Throughput of the three-digit text code and the cost of finding a part by
// name in full tables.
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/skinelements.h"
#include "skin/textcode.h"
#include "skin/textfields.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace
{

// A megabyte of text as profiles hold it: mostly ASCII words and line breaks,
// with some UTF-8 letters.
std::string sampletext()
{
    std::mt19937 random(2009);
    std::uniform_int_distribution<int> pick(0, 99);
    std::string text;
    text.reserve(1 << 20);
    while (text.size() < (1u << 20)) {
        const int kind = pick(random);
        if (kind < 80)
            text += char('a' + pick(random) % 26);
        else if (kind < 92)
            text += ' ';
        else if (kind < 95)
            text += "\r\n";
        else
            text += "\xC3\xA9";
    }
    return text;
}

void encodetext(benchmark::State &state)
{
    const std::string text = sampletext();
    std::string encoded;
    for (auto _ : state) {
        encodefiletext(text, encoded);
        benchmark::DoNotOptimize(encoded.data());
    }
    // Measured in bytes of plain text.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(encodetext);

void decodetext(benchmark::State &state)
{
    const std::string encoded = encodefiletext(sampletext());
    std::string text;
    for (auto _ : state) {
        if (!decodefiletext(encoded, text))
            state.SkipWithError("the sample did not decode");
        benchmark::DoNotOptimize(text.data());
    }
    // Measured in bytes of plain text, a third of the code read.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(encoded.size() / 3));
}
BENCHMARK(decodetext);

// Names shaped like the program's own: long common beginnings, so that the
// comparisons get past the first bytes.
void fillparttables()
{
    clearparttables();
    for (int i = 0; i < skinelementcount; ++i)
        addskinelement(form::mainwindow, noid, "calcbuttonelement" + std::to_string(i), anchorplain, 0, 0,
                       imageslot::largerectangle, -1, 0, 1, togglepush, "");
    for (int i = 0; i < textfieldcount; ++i)
        addtextfield(form::mainwindow, noid, "dailyreminderfield" + std::to_string(i), 0, 0, 50, "", 10, -1, -1, 0, 0,
                     1, 1);
    for (int i = 0; i < textitemcount; ++i)
        addtextitem(form::mainwindow, noid, "reminderpopupitem" + std::to_string(i), "", 0, 0, 0, 0, 0, 0, 12);
}

void findlastskinelement(benchmark::State &state)
{
    fillparttables();
    const std::string name = "calcbuttonelement" + std::to_string(skinelementcount - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(findskinelement(name));
}
BENCHMARK(findlastskinelement);

void findmissingskinelement(benchmark::State &state)
{
    fillparttables();
    const std::string name = "calcbuttonelement9999";
    for (auto _ : state)
        benchmark::DoNotOptimize(findskinelement(name));
}
BENCHMARK(findmissingskinelement);

void findlasttextfield(benchmark::State &state)
{
    fillparttables();
    const std::string name = "dailyreminderfield" + std::to_string(textfieldcount - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(findtextfield(name));
}
BENCHMARK(findlasttextfield);

void findlasttextitem(benchmark::State &state)
{
    fillparttables();
    const std::string name = "reminderpopupitem" + std::to_string(textitemcount - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(findtextitem(name));
}
BENCHMARK(findlasttextitem);

// One lookup in each of the three full tables, each of the last slot.
void findinallthreetables(benchmark::State &state)
{
    fillparttables();
    const std::string element = "calcbuttonelement" + std::to_string(skinelementcount - 1);
    const std::string field = "dailyreminderfield" + std::to_string(textfieldcount - 1);
    const std::string item = "reminderpopupitem" + std::to_string(textitemcount - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(findskinelement(element));
        benchmark::DoNotOptimize(findtextfield(field));
        benchmark::DoNotOptimize(findtextitem(item));
    }
}
BENCHMARK(findinallthreetables);

} // namespace

BENCHMARK_MAIN();
