// A sound's start: from the organiser's playsoundfile() to the sound player's
// call of play(), the player's process started, its audio libraries loaded and
// the file read (budget 300 ms, a due reminder's pop-up's), for the first sound
// and the later ones (first_sound_ms, later_sounds_ms); and how long the
// organiser's own thread is busy starting it (organiser_busy_us). Needs an
// audio output (a sound server the player reaches, PULSE_SERVER); without one
// the player ends at once and the run says so. The moment of the call is
// written by soundplaymark, preloaded into the player.
#include "platform/soundplayer.h"
#include "platform/soundprogram.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace
{

long long nowns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long long markns(const std::string &mark)
{
    std::ifstream file(mark);
    long long ns = 0;
    return file >> ns ? ns : 0;
}

void BM_soundstart(benchmark::State &state)
{
    QTemporaryDir folder;
    const std::string mark = folder.path().toStdString() + "/played";
    // Only the player started from here takes them: this process is running already.
    setenv("LD_PRELOAD", ORVANE_SOUND_PLAY_MARK, 1);
    setenv("ORVANE_BENCH_PLAYMARK", mark.c_str(), 1);
    setsoundplayerfolder(ORVANE_PROGRAM_DIR "/" ORVANE_SOUNDPLAYER_FOLDER);
    const std::string wave = ORVANE_PROGRAM_DIR "/Sounds/chime.wav";
    double firstms = 0;
    double laterms = 0;
    double busyus = 0;
    int sounds = 0;
    for (auto _ : state) {
        std::remove(mark.c_str());
        if (!opensoundfile(wave)) {
            state.SkipWithError("the shipped sound does not open");
            break;
        }
        const long long start = nowns();
        playsoundfile();
        const long long busy = nowns() - start;
        long long played = 0;
        while (!(played = markns(mark)) && soundplayerprocessid() != 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!played) {
            state.SkipWithError("no audio output: the player ended without playing (PULSE_SERVER?)");
            break;
        }
        const double seconds = double(played - start) / 1e9;
        state.SetIterationTime(seconds);
        (sounds++ == 0 ? firstms : laterms) += seconds * 1000;
        busyus += double(busy) / 1000;
        stopsoundfile();
        while (soundplayerprocessid() != 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    unsetenv("LD_PRELOAD");
    state.counters["first_sound_ms"] = firstms;
    state.counters["later_sounds_ms"] = sounds > 1 ? laterms / double(sounds - 1) : 0;
    state.counters["organiser_busy_us"] = sounds > 0 ? busyus / double(sounds) : 0;
}
BENCHMARK(BM_soundstart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
