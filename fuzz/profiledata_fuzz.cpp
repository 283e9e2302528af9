// The profile data file reader, handed any bytes as a data file's text: it
// must read, skip or refuse them, never crash, hang or overrun, and what it
// read the writer must take. The seeds test also loads each seed as the
// active profile's data file, as the program does (readprofiledata: the file
// read a piece at a time, a file it cannot read kept aside, the tables put in
// order).
#include "fuzzhost.h"
#include "seedcheck.h"

#include "organiser/daytable.h"
#include "profiles/editions.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace
{

void loadasprofile(const std::uint8_t *data, std::size_t size, bool tutorial)
{
    fuzzhost::resetfolders();
    activeprofilefile = tutorial ? "tutorial.pro" : "fuzz.pro";
    activedatafile = tutorial ? "tutorial.d26" : "fuzz.d26";
    const std::string path = profilefolder + "/" + activedatafile;
    fuzzhost::writeinput(path, data, size);
    clearprofiledata();
    seedcheck::expectread(readprofiledata().result == profiledataread::loaded, "readprofiledata");
    std::string text;
    formatprofiledata(text);
    std::remove(path.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzhost::resetfolders();
    // Every other input is read as the tutorial, which moves what it reads into the current year.
    const bool tutorial = size > 0 && data[0] % 2 == 1;
    clearprofiledata();
    const bool readable = parseprofiledata(std::string_view(reinterpret_cast<const char *>(data), size), tutorial);
    seedcheck::expectread(readable, "parseprofiledata");
    // What was read is written again: the writer must take whatever the
    // reader left. (What it could not read the program does not keep.)
    if (readable) {
        std::string text;
        formatprofiledata(text);
    }
    if (seedcheck::checking())
        loadasprofile(data, size, tutorial);
    return 0;
}
