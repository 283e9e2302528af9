// The global preferences reader, handed any bytes as "Globalprefs.dat" in the
// data folder: it must take them or refuse them, never crash, hang or overrun.
#include "fuzzhost.h"

#include "profiles/editions.h"
#include "profiles/globalprefs.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzhost::resetfolders();
    const std::string path = datafolder + "/Globalprefs.dat";
    fuzzhost::writeinput(path, data, size);
    loadglobalpreferences();
    std::remove(path.c_str());
    return 0;
}
