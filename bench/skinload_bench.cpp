// A whole skin load of the default skin "RUrov" as a reload does it: the
// tables emptied, then the value file, the splash background, the 91 images
// and the skin bitmaps read from the files and made ready to draw.
#include "organiser/daytable.h"
#include "platform/messagebox.h"
#include "platform/typedid.h"
#include "profiles/profileprefs.h"
#include "shell/skinload.h"
#include "shell/startup.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{

void fullskinload(benchmark::State &state)
{
    programfolder = ORVANE_PROGRAM_DIR;
    scanskinfolders();
    if (!startuperrortext.empty() || defaultskinindex == noid) {
        state.SkipWithError("no default skin in the program folder");
        return;
    }
    tempprofileactive = 1;
    for (auto _ : state) {
        ignoreprofileskin = 0;
        reloadskinandprofile();
        if (!startuperrortext.empty() || skinimagelist.count() != skinimagecount) {
            state.SkipWithError("the skin did not load");
            return;
        }
        benchmark::DoNotOptimize(skinbitmaps.mainview.pixel(0, 0));
    }
}
BENCHMARK(fullskinload)->Unit(benchmark::kMillisecond);

} // namespace
