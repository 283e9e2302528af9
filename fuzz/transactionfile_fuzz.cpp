// The old-transaction file readers (the owner test and the viewer's load),
// handed any bytes as a transaction file of the profile folder: they must
// read, stop or refuse, never crash, hang or overrun; the viewer's table
// stays packed (a free entry is never followed by a used one) and holds only
// range-checked dates and types.
#include "fuzzhost.h"
#include "seedcheck.h"

#include "bills/transactionarchive.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

bool dateinrange(const billdate &date)
{
    return (date.day == -1 && date.month == -1 && date.year == -1) ||
           (date.day == 0 && date.month == 0 && date.year == 0) ||
           (date.month >= 0 && date.month <= 11 && date.day >= 1 && date.day <= 31 && date.year >= 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzhost::resetfolders();
    transactionfolder = profilefolder;
    activeprofilefile = "fuzz.pro";
    const std::string name = "fuzz Power Old Transactions 1st Jan 2008-31st Mar 2008.trn";
    const std::string path = profilefolder + "/" + name;
    fuzzhost::writeinput(path, data, size);
    istransactionfileforprofile(name, activeprofilefile);
    const bool loaded = loadtransactionfile(name);
    seedcheck::expectread(loaded && !purgedtransactiontable[0].details.empty(), "loadtransactionfile");
    bool free = false;
    for (const transaction &entry : purgedtransactiontable) {
        if (entry.details.empty()) {
            free = true;
            continue;
        }
        if (free || !dateinrange(entry.date) || !dateinrange(entry.seconddate) || entry.transactiontype < -1 ||
            entry.transactiontype > duetransaction || entry.generated > 1)
            std::abort();
    }
    std::remove(path.c_str());
    return 0;
}
