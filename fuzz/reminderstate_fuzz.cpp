// The reader of a profile's kept reminder state ("<profile>.rlg": the day
// table's year, the reminders answered since the last save, then the log),
// handed any bytes as the file of the active profile, over a profile with a
// reminder on the day the seed's mark names: it must read, skip or refuse
// them, never crash, hang or overrun, and leave marks and a log the writer
// can take.
#include "fuzzhost.h"
#include "seedcheck.h"

#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "organiser/reminderstate.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"

#include <algorithm>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzhost::resetfolders();
    clearprofiledata();
    // The state is the active profile's, read beside its file: without a
    // profile the reader has nothing to read.
    activeprofilefile = "fuzz.pro";
    // A reminder the seed's marks name, so that a mark finds its slot.
    if (const std::int16_t day = finddayrecord(3, 1); day != nodayrecord)
        setreminderattime(0, day, 1000, "Tea");
    const std::string path = reminderstatefilepath();
    fuzzhost::writeinput(path, data, size);
    const bool read = restorereminderstate();
    // A seed holds a mark of the reminder above, or log entries.
    seedcheck::expectread(read && (answeredmarks[0].kind >= 0 ||
                                   std::any_of(reminderlog.begin(), reminderlog.end(),
                                               [](const reminderpopup &entry) { return entry.inuse != 0; })),
                          "restorereminderstate");
    std::string text;
    formatreminderstate(text);
    std::remove(path.c_str());
    return 0;
}
