#include "organiser/reminderlog.h"

#include "organiser/daytable.h"
#include "organiser/organiserhost.h"

#include <utility>

constinit fixedtable<reminderpopup, reminderlogcount> reminderlog;
alertedentry alertedlist[alertedlistcount];
std::int16_t pendingdailycount = 0;
std::int16_t pendinggeneralcount = 0;
std::int16_t pendingbillcount = 0;
std::uint16_t currentpopupentry = nopopupentry;
std::uint8_t popuprunning = 0;
std::uint8_t popupstopflag = 0;

void clearreminderlog()
{
    // A free entry is a default one; a log not built yet is left unbuilt.
    reminderlog.reset();
    pendingdailycount = 0;
    pendinggeneralcount = 0;
    pendingbillcount = 0;
}

void emptyalertedlist()
{
    for (alertedentry &entry : alertedlist)
        entry = alertedentry{};
}

std::uint8_t anypopuppending()
{
    for (int index = reminderlogcount - 1; index >= 0; --index) {
        const reminderpopup &entry = reminderlog[index];
        if (entry.inuse && !entry.text.empty() && entry.state != reminderdone && entry.kind >= 0 &&
            entry.kind < firstmessagekind)
            return 1;
    }
    return 0;
}

namespace
{

// An entry's date is compared with the record's own day and month, so that
// the spare records of next January and February are matched as well.
bool entryisonday(const reminderpopup &entry, std::int16_t dayindex)
{
    if (dayindex < 0 || dayindex >= daytablesize)
        return false;
    const day &record = daytable[dayindex];
    return entry.day == record.dayofmonth && entry.month == record.month;
}

void emptyreminderlogentry(reminderpopup &entry)
{
    entry.inuse = 0;
    entry.state = reminderqueued;
    entry.snoozestate = -1;
    entry.item = -1;
    entry.text.clear();
    entry.weekday = -1;
    entry.day = -1;
    entry.month = -1;
    entry.time = -1;
    entry.active = 0;
    entry.advancewarning = 0;
    entry.urgentmark = 0;
    entry.kind = -1;
}

// Emptied and no longer counted among its kind's pending entries.
void freereminderlogentry(reminderpopup &entry)
{
    switch (entry.kind) {
    case dailyreminderkind:
        --pendingdailycount;
        break;
    case generalreminderkind:
        --pendinggeneralcount;
        break;
    case billreminderkind:
        --pendingbillcount;
        break;
    default:
        break;
    }
    emptyreminderlogentry(entry);
}

} // namespace

void addreminderlogentry(std::int16_t kind, std::int16_t item, std::int16_t weekday, std::int16_t day,
                         std::int16_t month, std::int16_t time, const std::string &text, std::uint8_t weeklyoverdue,
                         std::uint8_t advancewarning)
{
    for (int index = 0; index < reminderlogcount; ++index) {
        reminderpopup &entry = reminderlog[index];
        if (entry.inuse)
            continue;
        entry = reminderpopup{};
        entry.kind = kind;
        entry.item = item;
        entry.weekday = weekday;
        entry.day = day;
        entry.month = month;
        entry.time = time;
        entry.text = text;
        entry.inuse = 1;
        entry.active = 1;
        entry.state = reminderqueued;
        entry.weeklyoverdue = weeklyoverdue;
        entry.advancewarning = advancewarning;
        if (kind == dailyreminderkind)
            ++pendingdailycount;
        else if (kind == generalreminderkind)
            ++pendinggeneralcount;
        else if (kind == billreminderkind)
            ++pendingbillcount;
        return;
    }
}

void removereminderlogentry(std::int16_t kind, std::int16_t dayindex, std::int16_t item)
{
    for (int index = 0; index < reminderlogcount; ++index) {
        reminderpopup &entry = reminderlog[index];
        if (entry.inuse && entry.kind == kind && entry.item == item && entryisonday(entry, dayindex)) {
            // The pop-up on screen keeps naming its entry: it moves down with
            // the entries after it when the log is compacted.
            freereminderlogentry(entry);
            return;
        }
    }
}

void freereminderlogentryat(std::uint16_t index)
{
    if (index < reminderlogcount && reminderlog[index].inuse)
        freereminderlogentry(reminderlog[index]);
}

void compactreminderlog()
{
    // One stable pass does what moving every later entry down one place per
    // gap does: the entries with text first, in their order, then free ones.
    int kept = 0;
    for (int index = 0; index < reminderlogcount; ++index) {
        if (reminderlog[index].text.empty())
            continue;
        if (index != kept) {
            std::swap(reminderlog[kept], reminderlog[index]);
            if (currentpopupentry == index)
                currentpopupentry = std::uint16_t(kept);
        }
        ++kept;
    }
    // An entry without text is dropped by the compaction, its counter unchanged.
    for (int index = kept; index < reminderlogcount; ++index)
        if (reminderlog[index].inuse)
            emptyreminderlogentry(reminderlog[index]);
    organiserhost.refreshmainwindow();
}

void followreminderslots(std::int16_t kind, std::int16_t dayindex, const std::int16_t *newslot, int slotcount)
{
    for (int index = 0; index < reminderlogcount; ++index) {
        reminderpopup &entry = reminderlog[index];
        if (entry.inuse && entry.kind == kind && entry.item >= 0 && entry.item < slotcount &&
            newslot[entry.item] >= 0 && entryisonday(entry, dayindex))
            entry.item = newslot[entry.item];
    }
}
