// The profile preferences reader, handed any bytes as the active profile's
// ".pro" file, in the full form or the tutorial's: it must load or revert,
// never crash, hang or overrun. The file selector's version test reads the
// same file first.
#include "fuzzhost.h"
#include "seedcheck.h"

#include "profiles/editions.h"
#include "profiles/password.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"

#include <algorithm>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzhost::resetfolders();
    // The count of its lines picks the form an input is read in: odd as the
    // tutorial's shorter form (51 lines), even as the full form (56). Every
    // real file starts with the same digit, so its first byte could not.
    const bool tutorial = std::count(data, data + size, std::uint8_t('\n')) % 2 == 1;
    activeprofilefile = tutorial ? "tutorial.pro" : "fuzz.pro";
    fuzzhost::writeinput(profilefolder + "/" + activeprofilefile, data, size);
    const bool compatible = filecompatible(profilefolder, activeprofilefile);
    // The program's load, less its messages (loadprofilepreferences).
    const preferencesread read = readprofilepreferences();
    seedcheck::expectread(compatible && !read.reverted, "readprofilepreferences");
    // The record as read must format again. An old clear password the read
    // held would be hashed first, which is libsodium's Argon2id (tens of
    // milliseconds and 64 MiB an input) and no part of the reader: it goes.
    if (profileoptions.password == heldclearpasswordmarker)
        clearprofilepassword();
    std::string text;
    formatprofilepreferences(tutorial, text);
    std::remove((profilefolder + "/" + (tutorial ? "tutorial.pro" : "fuzz.pro")).c_str());
    return 0;
}
