#include "organiser/daytable.h"

#include "platform/clock.h"
#include "skin/dates.h"

day daytable[daytablesize];
std::int16_t monthlengths[12];

void clearprofiledata()
{
    const int year = currentdatetime().year;
    for (int month = 0; month < 12; ++month)
        monthlengths[month] = std::int16_t(daysinmonth(month, year));

    // The table runs on into the next year; each year keeps its own month lengths.
    int dayofmonth = 1, month = 0, y = year, weekday = weekdayofdate(1, 0, year);
    for (day &record : daytable) {
        record = day{std::int16_t(dayofmonth), std::int16_t(month), std::int16_t(weekday)};
        weekday = (weekday + 1) % 7;
        if (++dayofmonth > daysinmonth(month, y)) {
            dayofmonth = 1;
            if (++month == 12) {
                month = 0;
                ++y;
            }
        }
    }
}

std::int16_t finddayrecord(int dayofmonth, int month)
{
    for (int index = 0; index < daytablesize; ++index)
        if (daytable[index].dayofmonth == dayofmonth && daytable[index].month == month)
            return std::int16_t(index);
    return daytablesize;
}
