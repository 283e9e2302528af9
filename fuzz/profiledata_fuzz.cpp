// The profile data file reader, handed any bytes as the active profile's data
// file: it must load, skip or refuse them, never crash, hang or overrun.
#include "fuzzhost.h"

#include "organiser/daytable.h"
#include "profiles/editions.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzhost::resetfolders();
    // Every other input is read as the tutorial, which moves what it reads into the current year.
    const bool tutorial = size > 0 && data[0] % 2 == 1;
    activeprofilefile = tutorial ? "tutorial.pro" : "fuzz.pro";
    activedatafile = tutorial ? "tutorial.d26" : "fuzz.d26";
    fuzzhost::writeinput(profilefolder + "/" + activedatafile, data, size);
    clearprofiledata();
    loadprofiledata();
    // What was read is written again: the writer must take whatever the reader left.
    std::string text;
    formatprofiledata(text);
    std::remove((profilefolder + "/" + activedatafile).c_str());
    return 0;
}
