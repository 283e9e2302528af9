// The file selector opened on a folder of 1,000 profiles and 1,000
// sub-folders, both lists filled and the window painted (budget 50 ms).
#include "platform/files.h"
#include "platform/forms.h"
#include "profiles/editions.h"
#include "profiles/fileselectorwindow.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/viewids.h"

#include "benchwindow.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

// Writes 1,000 profile files and 1,000 sub-folders to a temporary folder, then times only the
// selector's preparation and showing.
void openfileselectoronafullfolder(benchmark::State &state)
{
    if (!openmainwindow(state, view::daily))
        return;
    // The process id in the name keeps simultaneous runs apart, and the removal first clears what
    // an earlier run with the same id left.
    const fs::path folder = fs::temp_directory_path() / ("orvane-selector-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int k = 0; k < 1000; ++k) {
        writefileatomic((folder / ("profile" + std::to_string(k) + ".pro")).string(), "x");
        fs::create_directory(folder / ("folder" + std::to_string(k)));
    }
    profilefolder = folder.string();
    // Names one of the written files, profile500.pro, as the active profile.
    activeprofilefile = "profile500.pro";
    // Created once per process, so later runs reuse the form; the picture callback gives null
    // while the selector's image is empty.
    if (!formexists(form::fileselector)) {
        createform(form::fileselector, "Select File", fileselectorhandlers());
        setformpicture(form::fileselector,
                       [] { return fileselectorformimage.empty() ? nullptr : &fileselectorformimage.image(); });
    }
    for (auto _ : state) {
        preparefileselector(loadprofiletitle);
        showform(form::fileselector);
        // Closing is left out of the timing, yet each iteration still starts from a closed
        // selector.
        state.PauseTiming();
        closefileselector();
        state.ResumeTiming();
    }
    fs::remove_all(folder);
}
BENCHMARK(openfileselectoronafullfolder)->Unit(benchmark::kMillisecond);

} // namespace
