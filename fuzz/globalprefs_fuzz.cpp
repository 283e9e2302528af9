// The global preferences reader, handed any bytes as "Globalprefs.dat" in the
// data folder: it must take them or refuse them, never crash, hang or overrun.
#include "fuzzhost.h"
#include "seedcheck.h"

#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/profileprefs.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzhost::resetfolders();
    const std::string path = datafolder + "/Globalprefs.dat";
    fuzzhost::writeinput(path, data, size);
    firstruntip = 0;
    const bool readable = loadglobalpreferences();
    // A file the load did not find would have started the first run.
    seedcheck::expectread(readable && firstruntip == 0, "loadglobalpreferences");
    std::remove(path.c_str());
    return 0;
}
