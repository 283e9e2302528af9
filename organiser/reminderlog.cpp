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
