// Writing and reading the profile preferences file, as every save and every
// profile load does. The password is a hash already: hashing happens only when
// a password is set, never on a save or a load.
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/soundplayer.h"
#include "profiles/editions.h"
#include "profiles/password.h"
#include "profiles/profileprefs.h"
#include "shell/startup.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

// A profile folder with the sounds the defaults name, made once.
struct benchfolders {
    std::filesystem::path root;

    benchfolders()
    {
        char pattern[] = "/tmp/orvane-prefs-bench-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root / "Profiles");
        std::filesystem::create_directories(root / "Sounds");
        // A short 16-bit mono wave: 44-byte header and 2,000 samples.
        std::string wave = "RIFF";
        auto little = [&wave](std::uint32_t value, int bytes) {
            for (int b = 0; b < bytes; ++b)
                wave += char((value >> (8 * b)) & 0xFF);
        };
        little(36 + 4000, 4);
        wave += "WAVEfmt ";
        little(16, 4);
        little(1, 2);
        little(1, 2);
        little(22050, 4);
        little(44100, 4);
        little(2, 2);
        little(16, 2);
        wave += "data";
        little(4000, 4);
        wave += std::string(4000, '\0');
        for (const char *name : {"messenger.wav", "digitalhorn.wav"})
            std::ofstream(root / "Sounds" / name, std::ios::binary) << wave;

        profilefolder = (root / "Profiles").string();
        programfolder = root.string();
        datafolder = root.string();
        activeprofilefile = "benchprofile.pro";
        skinnames[0] = "RUrov";
        skincount = 1;
        profileoptions.skinindex = 0;
        profileoptions.hint = "the name of my first pet";
        setsystemmessagesheadless(true);
        setclocksource([] { return datetime{2026, 6, 15, 14, 35, 0, 0}; });
        setprofilepassword("correct horse battery staple");
    }

    ~benchfolders()
    {
        std::filesystem::remove_all(root);
    }
};

benchfolders &folders()
{
    static benchfolders made;
    return made;
}

void writepreferencesfile(benchmark::State &state)
{
    folders();
    for (auto _ : state) {
        const bool saved = saveprofilepreferences(activeprofilefile);
        benchmark::DoNotOptimize(saved);
        if (!saved)
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(writepreferencesfile)->Unit(benchmark::kMicrosecond);

void readpreferencesfile(benchmark::State &state)
{
    folders();
    if (!saveprofilepreferences(activeprofilefile))
        state.SkipWithError("the save failed");
    for (auto _ : state) {
        loadprofilepreferences();
        if (!profileloaderrortext.empty() || audiounavailable)
            state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(profileoptions.logorder);
    }
}
BENCHMARK(readpreferencesfile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
