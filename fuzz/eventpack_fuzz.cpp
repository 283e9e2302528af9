// The special-event pack reader, handed any bytes as a pack file's text: it
// must read, skip or refuse them, never crash, hang or overrun; the version
// test takes the version it read, and a pack the rewriter would take (every
// event line read) must write out and read back with every event it had.
// The seeds test also installs each seed and runs everything in the program
// that reads a pack file: the version test, the selector's header, the
// calendar's rebuild that lays the installed packs out (which walks the whole
// year, too much to do for every input), and the rewrite.
#include "fuzzhost.h"
#include "seedcheck.h"

#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "platform/files.h"
#include "platform/system.h"
#include "skin/versiontest.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{

// The pack installed as "Fuzz" and loaded, shown and rewritten as the program does.
void installandload(const std::uint8_t *data, std::size_t size)
{
    fuzzhost::resetfolders();
    const std::string path = programfolder + "/Events/Fuzz.sep";
    fuzzhost::writeinput(path, data, size);
    clearprofiledata();
    installedeventpacks[0] = "Fuzz";
    installedeventpacks[1] = "Fuzz";
    rebuildgeneratedreminders(true);
    eventpackcompatible("Fuzz.sep");
    eventpackheader header;
    seedcheck::expectread(loadeventpackinfo("Fuzz.sep", header), "loadeventpackinfo");

    eventpackfile before;
    const bool readable = readeventpack(readwholefile(path).value_or(""), before);
    header.ndgcountdown = 1;
    if (updateeventpack("Fuzz.sep", header)) {
        eventpackfile after;
        const std::string rewritten = usereventsfolder + "/Fuzz.sep";
        if (!readable || !readeventpack(readwholefile(rewritten).value_or(""), after) ||
            after.events.size() != before.events.size() || after.skippedlines != 0)
            std::abort();
        std::remove(rewritten.c_str());
    }
    std::remove(path.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    eventpackfile pack;
    const bool readable = readeventpack(std::string_view(reinterpret_cast<const char *>(data), size), pack);
    seedcheck::expectread(readable && !pack.events.empty(), "readeventpack");
    if (!readable)
        return 0;
    versionisnewer(pack.header.version);
    if (pack.skippedlines == 0) {
        eventpackfile again;
        if (!readeventpack(formateventpack(pack.header, pack.events), again) ||
            again.events.size() != pack.events.size() || again.skippedlines != 0)
            std::abort();
    }
    if (seedcheck::checking())
        installandload(data, size);
    return 0;
}
