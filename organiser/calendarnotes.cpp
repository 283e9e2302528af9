#include "organiser/calendarnotes.h"

constinit fixedtable<std::array<calendarnote, calendarnotemonths>, calendarnotedays> calendarnotetable;

const calendarnote *findcalendarnote(int dayofmonth, int month)
{
    if (dayofmonth < 1 || dayofmonth > calendarnotedays || month < 0 || month >= calendarnotemonths)
        return nullptr;
    return &calendarnotetable[dayofmonth - 1][month];
}

void clearcalendarnotes()
{
    // A table not built yet has no notes; walking it would build it.
    if (!calendarnotetable.built())
        return;
    for (auto &days : calendarnotetable)
        for (calendarnote &note : days)
            note.text.clear();
}
