#include "organiser/daytable.h"

#include "bills/bills.h"
#include "organiser/calendarnotes.h"
#include "organiser/contacts.h"
#include "organiser/eventpacks.h"
#include "organiser/remindergeneration.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderstate.h"
#include "organiser/search.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"
#include "skin/dates.h"

constinit fixedtable<day, daytablesize> daytable;
std::int16_t daytableyear = 0;
constinit fixedtable<std::array<generalreminderbackupslot, generalslotcount>, daytablesize> generalreminderbackup;

void emptydailyslot(dailyreminder &slot)
{
    slot.enabled = 0;
    slot.reserved1 = 0;
    slot.reserved2 = 0;
    slot.reserved3 = 0;
    slot.reminded = 0;
    slot.highpriority = 0;
    slot.time = freeslottime;
    slot.mark = -1;
    slot.reserved4 = 0;
    slot.text.clear(); // keeps the storage: the table is rebuilt often and stays the same size
}

void emptygeneralslot(generalreminder &slot)
{
    slot.reserved0 = 1;
    slot.inuse = 0;
    slot.reserved2 = 0;
    slot.reserved3 = 0;
    slot.reminded = 0;
    slot.highpriority = 0;
    slot.specialevent = 0;
    slot.reserved4 = 0;
    slot.mark = -1;
    slot.deletepressed = 0;
    slot.text.clear();
}

void emptyday(day &record)
{
    for (int slot = 0; slot < dailyslotcount; ++slot) {
        emptydailyslot(record.daily[slot]);
        if (slot < hourrowcount)
            record.daily[slot].time = std::int16_t(slot * 100);
    }
    for (generalreminder &slot : record.general)
        emptygeneralslot(slot);
}

namespace
{

// The year build: empty slots with the 24 hour rows, the dates of the year
// from record 0 = 1 January, then the first days of the next year in the
// spare records. Month lengths and weekdays come from the real calendar, so
// century years and years before any fixed starting point come out right.
void buildemptyyear(int year)
{
    daytableyear = std::int16_t(year);
    for (int month = 0; month < 12; ++month)
        monthlengths[month] = daysinmonth(month, year);

    int dayofmonth = 1, month = 0, weekday = weekdayofdate(1, 0, year);
    for (int index = 0; index < daytablesize; ++index) {
        day &record = daytable[index];
        emptyday(record);

        record.dayofmonth = std::int16_t(dayofmonth);
        record.month = std::int16_t(month);
        record.weekday = std::int16_t(weekday);

        weekday = (weekday + 1) % 7;
        // Months 12 and up are the next year's, with that year's own lengths.
        const int length = month < 12 ? monthlengths[month] : daysinmonth(month - 12, year + 1);
        if (++dayofmonth > length) {
            dayofmonth = 1;
            ++month;
        }
    }
}

} // namespace

void clearcalendar()
{
    clearcalendarforyear(currentdatetime().year);
}

void clearcalendarforyear(int year)
{
    // A point taken on the tables before would bring back another year's days.
    clearundopoints();
    buildemptyyear(year);
}

void clearprofiledata()
{
    clearcalendar();
    clearcalendarnotes();
    cleartodos();
    clearbills();
    clearcontacts();
    clearreminderlog();
    clearansweredmarks();
    emptyalertedlist();
    generationheldbackfrom = 0;
    supportmessageraised = 0;
    clearsearchresults();
    clearinstalledevents();
}

std::int16_t finddayrecord(int dayofmonth, int month)
{
    if (month < 0 || month > 11 || dayofmonth < 1 || dayofmonth > 31)
        return nodayrecord;
    for (int index = 0; index < daytablesize; ++index)
        if (daytable[index].dayofmonth == dayofmonth && daytable[index].month == month)
            return std::int16_t(index);
    return nodayrecord;
}

int dailyreminderrowat(const day &record, std::int16_t time)
{
    int before = 0;
    bool found = false;
    for (const dailyreminder &slot : record.daily) {
        if (slot.time == freeslottime)
            continue;
        if (slot.time < time)
            ++before;
        else if (slot.time == time)
            found = true;
    }
    return found ? before : -1;
}
