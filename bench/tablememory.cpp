// What each of the profile's tables holds at capacity: the heap the program
// has in use (its blocks with their own overhead, the table texts' pool
// pieces among them) measured before and after each table is filled whole,
// one after the other, then the reminder log at capacity and the undo point
// the first edit of such a profile takes. bench/starttimeline.sh prints it
// beside the start's own steps; run it alone after a change to a table.
// Usage: tablememory
#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "organiser/reminderlog.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "shell/programhooks.h"

#include "fullprofile.h"

#include <cstdio>
#include <functional>
#include <malloc.h>
#include <string>

namespace
{

std::size_t heapinuse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void weigh(const char *table, const std::function<void()> &fill)
{
    const std::size_t before = heapinuse();
    fill();
    const std::size_t after = heapinuse();
    std::printf("%-58s %8zu kB\n", table, (after - before) / 1024);
}

} // namespace

int main()
{
    registerprogramhooks();
    std::printf("%-58s %8s\n", "table, filled at capacity in turn", "heap");
    const std::size_t first = heapinuse();
    weigh("every table emptied: an empty year's day records", [] { clearprofiledata(); });
    weigh("day table: 400 days of 50 daily and 30 general reminders", [] { fullprofile::filldays(); });
    weigh("to-dos: 300", [] { fullprofile::filltodos(); });
    weigh("contacts: 150 personal and 150 business", [] { fullprofile::fillcontacts(); });
    weigh("bills: 100 of 400 transactions", [] { fullprofile::fillbills(); });
    weigh("installed event packs: 1,000 names", [] { fullprofile::fillpacks(); });
    weigh("reminder log: 1,000 entries", [] {
        for (int entry = 0; entry < reminderlogcount; ++entry)
            addreminderlogentry(dailyreminderkind, std::int16_t(entry % dailyslotcount), 0, 1, 0, 900,
                                fullprofile::sampletext("daily", entry, 0), 0, 0);
    });
    const std::size_t profile = heapinuse();
    weigh("an undo point: the five tables copied", [] { saveundosnapshot("Add"); });
    std::printf("%-58s %8zu kB\n", "the profile at capacity, the undo point left out", (profile - first) / 1024);
    return 0;
}
