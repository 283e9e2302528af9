/*
 * Converts dates to and from minute counts since 1 January of year 1, by way of day counts since 1
 * January 1970 rebased on firstday. Dates with year 0 are counted instead through monthlengths,
 * the current year's table. Counts are also carried to and from the files' scale of 365-day years.
 * Weekday, month-name and label helpers sit on the same day count.
 */
#include "skin/dates.h"

#include <cmath>
#include <cstdint>

std::int16_t monthlengths[12];

namespace
{

constexpr const char *shortmonthnames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char *longmonthnames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
constexpr const char *shortdaynames[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr const char *longdaynames[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// Days from 1 January 1970 to the date (month 1-12) on the proleptic Gregorian calendar.
std::int64_t daysfromcivil(std::int64_t year, int month, int day)
{
    // Counts years from March, so January and February belong to the year before and a leap day
    // falls last in its year.
    year -= month <= 2;
    // Floor division, so negative years fall into the right 400-year era of 146097 days.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearofera = year - era * 400;
    // Day within the March-based year: 1 March gives (0 + 2) / 5 = 0, and 1 January (index 10)
    // gives 1532 / 5 = 306.
    const std::int64_t dayofyear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayofera = yearofera * 365 + yearofera / 4 - yearofera / 100 + dayofyear;
    // For 1 January 1970: year 1969, era 4, yearofera 369, dayofyear 306, dayofera 135080, and
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayofera - 719468;
}

struct civildate {
    std::int64_t year;
    int month; // 1-12
    int day;
};

civildate civilfromdays(std::int64_t days)
{
    // Undoes daysfromcivil: the count is moved to the March-based origin and then split into eras.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayofera = days - era * 146097;
    // Year within the era, 0-399, after leaving out the extra days of the 4-, 100- and 400-year
    // cycles.
    const std::int64_t yearofera = (dayofera - dayofera / 1460 + dayofera / 36524 - dayofera / 146096) / 365;
    const std::int64_t dayofyear = dayofera - (365 * yearofera + yearofera / 4 - yearofera / 100);
    const std::int64_t mp = (5 * dayofyear + 2) / 153;
    const int day = int(dayofyear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    // A month of 1 or 2 lies in the calendar year after the March-based one.
    return {yearofera + era * 400 + (month <= 2), month, day};
}

// Day 0 of every count: 1 January of year 1, a Monday.
const std::int64_t firstday = daysfromcivil(1, 1, 1);

// Days from the start of the count to the first of month 0-11 of the year.
std::int64_t daysbeforemonth(std::int64_t year, int month)
{
    return daysfromcivil(year, month + 1, 1) - firstday;
}

double minutesofday(double hhmm)
{
    // For 1430.5: hours = trunc(14.30) = 14, minutes 30.5, giving 840 + 30.5 = 870.5.
    const double hours = std::trunc(std::trunc(hhmm) / 100.0);
    return hours * 60.0 + (hhmm - hours * 100.0);
}

// The current year's month lengths, read cyclically for months past 11.
double yearlessdaysbefore(std::int64_t months)
{
    double days = 0;
    // i % 12 wraps, so 14 months adds January and February a second time.
    for (std::int64_t i = 0; i < months; ++i)
        days += monthlengths[i % 12];
    return days;
}

void normalisemonth(int &month, int &year)
{
    // Month 13 of 2023 becomes month 1 of 2024, and month -1 of 2024 becomes month 11 of 2023.
    while (month > 11) {
        month -= 12;
        ++year;
    }
    while (month < 0) {
        month += 12;
        --year;
    }
}

} // namespace

bool leapyear(int year)
{
    // 1900 is not a leap year, but 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int16_t daysinmonth(int month, int year)
{
    static constexpr std::int16_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 0 || month > 11)
        return 0;
    // Year 0 reads the current year's table, which already holds 29 for February in a leap year.
    if (year == 0)
        return monthlengths[month];
    return month == 1 && leapyear(year) ? std::int16_t(29) : lengths[month];
}

std::int16_t weekdayofdate(int day, int month, int year)
{
    normalisemonth(month, year);
    const std::int64_t days = daysbeforemonth(year, month) + day - 1;
    // Day 0 is a Monday, so the day count mod 7 gives the weekday; adding 7 keeps counts before
    // year 1 within 0-6.
    return std::int16_t(((days % 7) + 7) % 7);
}

void getmonthname(std::int16_t month, std::uint16_t longform, std::string &text)
{
    if (month < 0 || month > 11)
        return;
    text = longform ? longmonthnames[month] : shortmonthnames[month];
}

void getdayname(std::int16_t weekday, std::uint16_t longform, std::string &text)
{
    if (weekday < 0 || weekday > 6)
        return;
    text = longform ? longdaynames[weekday] : shortdaynames[weekday];
}

std::int16_t monthabbrevindex(std::string_view text)
{
    for (int month = 0; month < 12; ++month)
        if (text == shortmonthnames[month])
            return std::int16_t(month);
    return -1;
}

double timetominutes(double days, double hours, double minutes)
{
    return days * minutesperday + hours * 60.0 + minutes;
}

double datetominutes(double year, double month, double day, double hhmm)
{
    // Day 0 counts like day 1.
    const double dayoffset = day != 0 ? day - 1 : 0;
    const double minutes = minutesofday(hhmm);
    // A negative month adds nothing, as no month lies before January.
    const std::int64_t months = month > 0 ? std::int64_t(std::trunc(month)) : 0;
    if (year == 0)
        return (yearlessdaysbefore(months) + dayoffset) * minutesperday + minutes;

    const double wholeyear = std::trunc(year);
    // Only this fraction is on the 365-day scale; the whole year is counted on the real calendar.
    const double fraction = year - wholeyear;
    const std::int64_t startdays = daysbeforemonth(std::int64_t(wholeyear) + months / 12, int(months % 12));
    return (double(startdays) + dayoffset) * minutesperday + minutes + fraction * minutesperfileyear;
}

countdate dateofminutes(double count)
{
    // floor keeps a negative count on the day before day 0, not on day 0 itself.
    const std::int64_t days = std::int64_t(std::floor(count / minutesperday));
    const civildate date = civilfromdays(days + firstday);
    // Day 0 of the count is a Monday.
    return {int(date.year), date.month - 1, date.day, int(((days % 7) + 7) % 7)};
}

std::int16_t adddaystodate(std::int16_t day, std::int16_t month, std::int16_t year, std::int16_t n, std::int16_t which)
{
    int d = day, m = month, y = year;
    // When n is 0 or less, even a month outside 0-11 is returned as it came.
    if (n > 0) {
        // A month outside 0-11 is taken as running on into the next (or previous) years.
        normalisemonth(m, y);
        for (int step = 0; step < n; ++step) {
            if (++d > daysinmonth(m, y)) {
                d = 1;
                if (++m > 11) {
                    m = 0;
                    ++y;
                }
            }
        }
    }
    switch (which) {
    case 0:
        return std::int16_t(d);
    case 1:
        return std::int16_t(m);
    case 2:
        return std::int16_t(y);
    default:
        return -1;
    }
}

double minutestofilescale(double count)
{
    // A count within one year is already on the file's scale.
    if (count < 2 * minutesperfileyear)
        return count;
    const double wholedays = std::floor(count / minutesperday);
    const double minute = count - wholedays * minutesperday;
    const civildate date = civilfromdays(std::int64_t(wholedays) + firstday);
    const std::int64_t dayofyear = std::int64_t(wholedays) - daysbeforemonth(date.year, 0);
    // 1 January 2024 at 00:00 becomes 2024 x 525,600, since its day of the year is 0.
    return double(date.year) * minutesperfileyear + double(dayofyear) * minutesperday + minute;
}

double filescaletominutes(double stored, int year)
{
    // A count below two years' worth holds only a position within a year.
    if (stored < 2 * minutesperfileyear) {
        if (year == 0)
            return stored;
        return double(daysbeforemonth(year, 0)) * minutesperday + stored;
    }
    const double storedyear = std::floor(stored / minutesperfileyear);
    const double withinyear = stored - storedyear * minutesperfileyear;
    // 31 December 2024 is written as 2024 x 525,600 + 365 x 1,440, which equals 2025 x 525,600;
    // when read back with year 2024, the check below moves it back one day.
    std::int64_t startdays = daysbeforemonth(std::int64_t(storedyear), 0);
    // 31 December of a leap year lands on the next year's first day on this scale.
    if (year != 0 && storedyear == double(year) + 1 && leapyear(year) && withinyear < minutesperday)
        startdays -= 1;
    return double(startdays) * minutesperday + withinyear;
}

std::string twodigits(int value)
{
    // Negative values get no leading zero.
    return value >= 0 && value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

std::string ordinalsuffix(int day)
{
    // 11, 12 and 13 fall through to "th".
    switch (day) {
    case 1:
    case 21:
    case 31:
        return "st";
    case 2:
    case 22:
        return "nd";
    case 3:
    case 23:
        return "rd";
    default:
        return "th";
    }
}

std::string datepicklabel(int day, int month, int longform)
{
    std::string name;
    getmonthname(std::int16_t(month), std::uint16_t(longform), name);
    // datepicklabel(22, 0, 0) gives "22nd Jan"; a month outside 0-11 leaves the name empty, giving
    // "22nd ".
    return std::to_string(day) + ordinalsuffix(day) + " " + name;
}

std::int16_t hour12ofhhmm(std::int16_t hhmm)
{
    const int hour = hhmm / 100;
    // Midnight stays at 0 rather than becoming 12.
    return std::int16_t(hour >= 13 ? hour - 12 : hour);
}
