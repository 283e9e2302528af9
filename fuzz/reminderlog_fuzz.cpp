// The reader of Reminderlog.tmp, handed any bytes as the file: it must read,
// skip or refuse them, never crash, hang or overrun, and leave a log whose
// entries the writer and the list can take.
#include "fuzzhost.h"
#include "seedcheck.h"

#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "profiles/editions.h"

#include <algorithm>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzhost::resetfolders();
    const std::string path = datafolder + "/Reminderlog.tmp";
    fuzzhost::writeinput(path, data, size);
    // The reader only looks the entries up in the day table, so the empty
    // year is built once; what it fills, the log and the alerted list, is
    // emptied for every input.
    static bool yearbuilt = false;
    if (!yearbuilt) {
        clearprofiledata();
        yearbuilt = true;
    }
    clearreminderlog();
    emptyalertedlist();
    const bool read = loadreminderlog(path);
    seedcheck::expectread(read && std::any_of(reminderlog.begin(), reminderlog.end(),
                                              [](const reminderpopup &entry) { return entry.inuse != 0; }),
                          "loadreminderlog");
    // What was read is written again, sorted and compacted as the list does.
    std::string text;
    formatreminderlog(text);
    sortreminderlog(logordernewestfirst);
    compactreminderlog();
    std::remove(path.c_str());
    return 0;
}
