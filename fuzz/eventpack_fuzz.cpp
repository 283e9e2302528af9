// The special-event pack readers (the loader, the header reader, the version
// test and the rewriter), handed any bytes as an installed pack: they must
// read, skip or refuse them, never crash, hang or overrun; a pack the
// rewriter accepts must read back with every event it had.
#include "fuzzhost.h"

#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "platform/files.h"
#include "platform/system.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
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
    loadeventpackinfo("Fuzz.sep", header);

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
    return 0;
}
