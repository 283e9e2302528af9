#include "organiser/daytable.h"

#include "platform/clock.h"

day daytable[daytablesize];
std::int16_t monthlengths[12];

namespace
{

bool isleapyear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int lengthofmonth(int year, int month)
{
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 1 && isleapyear(year) ? 29 : lengths[month];
}

// Weekday of 1 January, 0 = Monday (Zeller's congruence on the Gregorian calendar).
int weekdayofnewyear(int year)
{
    const int y = year - 1;
    const int sunday0 = (1 + 5 * (y % 4) + 4 * (y % 100) + 6 * (y % 400)) % 7; // 0 = Sunday
    return (sunday0 + 6) % 7;
}

} // namespace

void clearprofiledata()
{
    const int year = currentdatetime().year;
    for (int month = 0; month < 12; ++month)
        monthlengths[month] = std::int16_t(lengthofmonth(year, month));

    // The table runs on into the next year; each year keeps its own month lengths.
    int dayofmonth = 1, month = 0, y = year, weekday = weekdayofnewyear(year);
    for (day &record : daytable) {
        record = day{std::int16_t(dayofmonth), std::int16_t(month), std::int16_t(weekday)};
        weekday = (weekday + 1) % 7;
        if (++dayofmonth > lengthofmonth(y, month)) {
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
