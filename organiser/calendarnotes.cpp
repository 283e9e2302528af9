#include "organiser/calendarnotes.h"

calendarnote calendarnotetable[calendarnotedays][calendarnotemonths];

const calendarnote *findcalendarnote(int dayofmonth, int month)
{
    if (dayofmonth < 1 || dayofmonth > calendarnotedays || month < 0 || month >= calendarnotemonths)
        return nullptr;
    return &calendarnotetable[dayofmonth - 1][month];
}

void clearcalendarnotes()
{
    for (auto &days : calendarnotetable)
        for (calendarnote &note : days)
            note.text.clear();
}
