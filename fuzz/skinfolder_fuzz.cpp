// A whole skin folder load, the folder made from the input: a copy of the
// default skin in which the input replaces files. The input is a run of
// records, each a file number (one byte, from the list below), a length (two
// bytes, low first) and that many bytes of the file. The profile names the
// skin; the load must use it, or give way to the default skin with its
// message, never crash, hang or build pictures beyond its limits. The skin
// chooser then reads the same folder.
//
// A load decodes every picture and builds every window: a second or so under
// the sanitizers, too slow to fuzz. It runs as the seeds test of the skin's
// load (each seed must give a skin the load uses); the skin's readers are
// fuzzed on their bytes, a picture by bmpfile_fuzz and the value file by
// skinmapping_fuzz.
#include "fuzzhost.h"
#include "seedcheck.h"

#include "organiser/daytable.h"
#include "platform/messagebox.h"
#include "platform/timers.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "shell/deferredactions.h"
#include "shell/skinchooser.h"
#include "shell/skinload.h"
#include "shell/startup.h"
#include "skin/skinloader.h"
#include "skin/textcode.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace
{

// The files an input may replace: the value file, the preview, and a
// picture of each family the load reads.
constexpr const char *replaceable[] = {
    "Skin.mas",
    "Preview.bmp",
    "Window/mainview.bmp",
    "Window/calcwindowtopsection.bmp",
    "Window/mywindowtopsection.bmp",
    "Misc/mylisthighlight.bmp",
    "Window/controlpanel.bmp",
    "Buttons/butcalcup.bmp",
    "Icons/icondaily.bmp",
};

fs::path programskins()
{
    return fs::path(programfolder) / "Skins";
}

// The fuzzed skin, put back to the default skin's files the last input changed.
void restore(std::set<std::string> &changed)
{
    for (const std::string &file : changed) {
        std::error_code ignored;
        fs::remove(programskins() / "Fuzzed" / file, ignored);
        fs::copy_file(programskins() / "RUrov" / file, programskins() / "Fuzzed" / file, ignored);
    }
    changed.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static std::set<std::string> changed;
    fuzzhost::resetfolders();
    static bool copied = false;
    // A signal of the fuzzer's may interrupt the copy: it is tried again.
    for (int attempt = 0; !copied && attempt < 10; ++attempt) {
        std::error_code failed;
        fs::remove_all(programskins(), failed);
        fs::create_directories(programskins(), failed);
        fs::copy(fs::path(ORVANE_PROGRAM_DIR) / "Skins" / "RUrov", programskins() / "RUrov",
                 fs::copy_options::recursive, failed);
        if (!failed)
            fs::copy(programskins() / "RUrov", programskins() / "Fuzzed", fs::copy_options::recursive, failed);
        copied = !failed;
    }
    if (!copied)
        std::abort();
    restore(changed);

    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::string file = replaceable[data[at] % std::size(replaceable)];
        const std::size_t length = std::min<std::size_t>(data[at + 1] | std::size_t(data[at + 2]) << 8, size - at - 3);
        fuzzhost::writeinput((programskins() / "Fuzzed" / file).string(), data + at + 3, length);
        changed.insert(file);
        at += 3 + length;
    }

    std::ofstream(fs::path(profilefolder) / "fuzz.pro", std::ios::binary | std::ios::trunc)
        << "1.11\r\n\r\n\r\n" << encodefiletext("Fuzzed") << "\r\n";
    activeprofilefile = "fuzz.pro";
    tempprofileactive = 1;

    scanskinfolders();
    if (startuperrortext.empty()) {
        releaseskinresources();
        resetskintables();
        clearprofiledata();
        createskinbitmaps();
        firstskinload = 1;
        paintingsuspended = 1;
        enabletimer(programtimer::timeupdater, false);
        loadskinresources();
        loadskin();
        seedcheck::expectread(startuperrortext.empty() && !paintingsuspended && currentskinindex >= 0 &&
                                  currentskinindex < std::int16_t(skincount) && skinnames[currentskinindex] == "Fuzzed",
                              "loadskin");
        // A skin that gave way is followed by the default skin's load.
        for (int tick = 0; tick < 6 && paintingsuspended; ++tick)
            rundeferredactions();
        for (std::uint16_t index = 0; index < skincount; ++index)
            if (skinnames[index] == "Fuzzed")
                readchooserskin(std::int16_t(index), true);
    }
    fuzzhost::resetstate();
    return 0;
}
