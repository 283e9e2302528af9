// The profile preferences reader, handed any bytes as the active profile's
// ".pro" file: it must load or revert, never crash, hang or overrun. The file
// selector's version test reads the same file first.
#include "fuzzhost.h"

#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzhost::resetfolders();
    // Every other input is read in the tutorial's shorter form.
    const bool tutorial = size > 0 && data[0] % 2 == 1;
    activeprofilefile = tutorial ? "tutorial.pro" : "fuzz.pro";
    fuzzhost::writeinput(profilefolder + "/" + activeprofilefile, data, size);
    filecompatible(profilefolder, activeprofilefile);
    loadprofilepreferences();
    // The record as read must format again.
    std::string text;
    formatprofilepreferences(tutorial, text);
    std::remove((profilefolder + "/" + (tutorial ? "tutorial.pro" : "fuzz.pro")).c_str());
    return 0;
}
