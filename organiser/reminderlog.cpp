#include "organiser/reminderlog.h"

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
    // Each field goes back to its default, so a log not built yet, all
    // defaults, is left unbuilt.
    if (reminderlog.built())
        for (reminderpopup &entry : reminderlog) {
            entry.spare = -1;
            entry.kind = -1;
            entry.item = -1;
            entry.weekday = -1;
            entry.day = -1;
            entry.month = -1;
            entry.time = 0;
            entry.state = reminderqueued;
            entry.snoozestate = -1;
            entry.text.clear();
            entry.inuse = 0;
            entry.active = 0;
            entry.weeklyoverdue = 0;
            entry.advancewarning = 0;
            entry.urgentmark = 0;
            entry.snoozeuntil = 0;
        }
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
