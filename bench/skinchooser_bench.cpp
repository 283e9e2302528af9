// Applying a skin from the chooser as the user sees it: the skin released,
// the other skin and the profile loaded, every window's parts defined again
// and the main window repainted (budget 100 ms). And the worst hostile skin a
// profile can name: a value file read to its last line and refused there,
// beside pictures that are pipes, endless devices and files claiming huge
// sizes; the load gives way to the default skin (budget 1 s and 100 MB, the
// growth of the process's peak memory reported as "peakgrowthMB").
#include "organiser/daytable.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "profiles/profileprefs.h"
#include "shell/mainwindow.h"
#include "shell/skinload.h"
#include "shell/startup.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

std::int16_t skinindexof(const std::string &name)
{
    for (std::uint16_t i = 0; i < skincount; ++i)
        if (skinnames[i] == name)
            return std::int16_t(i);
    return -1;
}

void applyskin(benchmark::State &state)
{
    programfolder = ORVANE_PROGRAM_DIR;
    scanskinfolders();
    const std::int16_t skins[2] = {skinindexof("Nocturne"), skinindexof("RUrov")};
    if (!startuperrortext.empty() || skins[0] < 0 || skins[1] < 0) {
        state.SkipWithError("the program folder lacks the shipped skins");
        return;
    }
    tempprofileactive = 1;
    int next = 0;
    for (auto _ : state) {
        ignoreprofileskin = 1;
        currentskinindex = skins[next];
        next = 1 - next;
        reloadskinandprofile();
        refreshmainwindow();
        if (!startuperrortext.empty() || paintingsuspended) {
            state.SkipWithError("the skin did not load");
            return;
        }
        benchmark::DoNotOptimize(programformimage.rowbytes(0));
    }
}
BENCHMARK(applyskin)->Unit(benchmark::kMillisecond);

long peakkilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A program folder whose "Hostile" skin is the default skin with its worst
// files. Kind 0: the value file's last number out of range, so it is read to
// its end before it is refused. Kind 1: a good value file, and pictures that
// are a pipe, an endless device, and headers claiming more pixels than a
// picture may have over sparse files at the size limit, the body picture
// among them, which is read after the 91 buttons and icons.
fs::path makehostilefolder(int kind)
{
    const fs::path root = fs::temp_directory_path() / ("orvane-hostile-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Skins");
    const fs::path shipped = fs::path(ORVANE_PROGRAM_DIR) / "Skins" / "RUrov";
    fs::create_directory_symlink(shipped, root / "Skins" / "RUrov");
    const fs::path hostile = root / "Skins" / "Hostile";
    fs::copy(shipped, hostile, fs::copy_options::recursive);

    if (kind == 0) {
        std::string skinmas = readwholefile((shipped / "Skin.mas").string()).value_or("");
        const std::size_t last = skinmas.rfind("\r\n", skinmas.size() - 3);
        const std::size_t before = skinmas.rfind("\r\n", last - 1);
        skinmas = skinmas.substr(0, before + 2) + "DimLevel=" + encodefiletext("32767") + skinmas.substr(last);
        writefileatomic((hostile / "Skin.mas").string(), skinmas);
        return root;
    }
    fs::remove(hostile / "Misc" / "scrollsliderdownbot.bmp");
    ::mkfifo((hostile / "Misc" / "scrollsliderdownbot.bmp").c_str(), 0600);
    fs::remove(hostile / "Misc" / "scrollsliderupbot.bmp");
    fs::create_symlink("/dev/zero", hostile / "Misc" / "scrollsliderupbot.bmp");
    std::string header = "BM";
    auto put32 = [&header](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            header += char((v >> (8 * i)) & 0xFF);
    };
    put32(0), put32(0), put32(54), put32(40), put32(4096), put32(4096);
    header += std::string("\x01\x00\x20\x00", 4);
    for (int i = 0; i < 6; ++i)
        put32(0);
    for (const char *name : {"Window/mainview.bmp", "Preview.bmp"}) {
        fs::remove(hostile / name);
        std::ofstream(hostile / name, std::ios::binary | std::ios::trunc) << header;
        fs::resize_file(hostile / name, (16u << 20) + 54u);
    }
    return root;
}

void worsthostileskin(benchmark::State &state)
{
    const fs::path root = makehostilefolder(int(state.range(0)));
    programfolder = root.string();
    scanskinfolders();
    const std::int16_t hostile = skinindexof("Hostile");
    if (!startuperrortext.empty() || hostile < 0) {
        state.SkipWithError("no hostile skin");
        return;
    }
    tempprofileactive = 1;
    const long before = peakkilobytes();
    for (auto _ : state) {
        ignoreprofileskin = 1;
        currentskinindex = hostile;
        reloadskinandprofile();
        // A skin whose pictures fail gives way in a reload of the default skin.
        if (paintingsuspended)
            reloadskinandprofile();
        if (currentskinindex == hostile || paintingsuspended || !startuperrortext.empty()) {
            state.SkipWithError("the hostile skin was not refused");
            break;
        }
    }
    state.counters["peakgrowthMB"] = double(peakkilobytes() - before) / 1024.0;
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
BENCHMARK(worsthostileskin)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
