/*
 * Keeps two 31-by-12 tables, one note and one special day per date, indexed by day of month minus
 * one and by a zero-based month. The find functions return nullptr for out-of-range dates instead
 * of indexing. The text builder and today's lookup both go through them, so any integers may be
 * passed in.
 */
#include "organiser/calendarnotes.h"

#include "platform/clock.h"

constinit fixedtable<std::array<calendarnote, calendarnotemonths>, calendarnotedays> calendarnotetable;
constinit fixedtable<std::array<specialday, calendarnotemonths>, calendarnotedays> specialdaytable;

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
        for (calendarnote &note : days) {
            note.text.clear();
            // The birthday flag is cleared along with the text so the next laying of birthday
            // notes starts from an empty table.
            note.birthday = 0;
        }
}

const specialday *findspecialday(int dayofmonth, int month)
{
    if (dayofmonth < 1 || dayofmonth > calendarnotedays || month < 0 || month >= calendarnotemonths)
        return nullptr;
    return &specialdaytable[dayofmonth - 1][month];
}

void clearspecialdays()
{
    if (!specialdaytable.built())
        return;
    for (auto &days : specialdaytable)
        for (specialday &entry : days) {
            entry.eventtext.clear();
            entry.typetext.clear();
            entry.countdown = 0;
        }
}

std::string specialdaytext(int dayofmonth, int month)
{
    const specialday *entry = findspecialday(dayofmonth, month);
    if (entry == nullptr || entry->eventtext.empty())
        return {};
    // For example, type text "A" and event text "B" give "A B", while an empty type text gives
    // just "B".
    return entry->typetext.empty() ? entry->eventtext : entry->typetext + " " + entry->eventtext;
}

std::string todaysspecialdaytext()
{
    const datetime now = currentdatetime();
    // The clock's month is one-based, as the subtraction shows, but the tables take 0-11, so clock
    // month 3 reads column 2.
    return specialdaytext(now.day, now.month - 1);
}
