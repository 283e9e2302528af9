#include "organiser/reminderstate.h"

#include "bills/bills.h"
#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "skin/textcode.h"

#include <algorithm>
#include <cstdio>
#include <utility>

constinit fixedtable<answeredmark, answeredmarkcount> answeredmarks;

namespace
{

// The marks are kept packed at the front, oldest first.
int answeredmarksused()
{
    int used = 0;
    while (used < answeredmarkcount && answeredmarks[used].kind >= 0)
        ++used;
    return used;
}

bool samemark(const answeredmark &mark, std::int16_t kind, std::int16_t month, std::int16_t day, std::int16_t time,
              std::string_view text)
{
    return mark.kind == kind && mark.month == month && mark.day == day && mark.time == time && mark.text == text;
}

// Sets the reminded flag of the reminder the mark names, in the tables as
// loaded; false when no such reminder is there (it was never saved).
bool applymark(const answeredmark &mark)
{
    if (mark.kind == billreminderkind) {
        if (!billtable.built())
            return false;
        for (bill &record : billtable) {
            const billdate &date = record.billtype == payasyougobill ? record.duedate : record.paymentdate;
            if (!record.name.empty() && record.name == mark.text && date.day == mark.day && date.month == mark.month) {
                record.reminded = 1;
                return true;
            }
        }
        return false;
    }
    const std::int16_t dayindex = finddayrecord(mark.day, mark.month);
    if (dayindex == nodayrecord)
        return false;
    day &record = daytable[dayindex];
    if (mark.kind == dailyreminderkind) {
        for (dailyreminder &slot : record.daily)
            if (slot.time == mark.time && slot.text == mark.text) {
                slot.reminded = 1;
                return true;
            }
    } else if (mark.kind == generalreminderkind) {
        for (generalreminder &slot : record.general)
            if (slot.text == mark.text) {
                slot.reminded = 1;
                return true;
            }
    }
    return false;
}

} // namespace

void noteansweredmark(std::int16_t kind, std::int16_t month, std::int16_t day, std::int16_t time, std::string_view text)
{
    int used = answeredmarksused();
    for (int index = 0; index < used; ++index)
        if (samemark(answeredmarks[index], kind, month, day, time, text))
            return;
    if (used == answeredmarkcount) {
        std::move(answeredmarks.begin() + 1, answeredmarks.end(), answeredmarks.begin());
        --used;
    }
    answeredmarks[used] = {kind, month, day, time, std::string(text)};
}

void clearansweredmarks()
{
    answeredmarks.reset();
}

void formatreminderstate(std::string &text)
{
    text = std::to_string(daytableyear) + "\n";
    const int used = answeredmarksused();
    text += std::to_string(used) + "\n";
    std::string encoded;
    char numbers[64];
    for (int index = 0; index < used; ++index) {
        const answeredmark &mark = answeredmarks[index];
        std::snprintf(numbers, sizeof numbers, "%d %d %d %d\n", mark.kind, mark.month, mark.day, mark.time);
        text += numbers;
        encodefiletext(mark.text, encoded);
        text += encoded;
        text += '\n';
    }
    std::string log;
    formatreminderlog(log);
    text += log;
}

bool readreminderstate(std::string_view text)
{
    clearansweredmarks();
    std::string_view line;
    long long year = 0, count = 0;
    if (!nextfileline(text, line) || !integerwords(line, &year, 1) || !nextfileline(text, line) ||
        !integerwords(line, &count, 1) || count < 0)
        return false;
    // Marks of another year name days of a table no longer loaded.
    const bool sameyear = year == daytableyear;
    int kept = 0;
    for (long long index = 0; index < count; ++index) {
        long long values[4] = {};
        std::string_view textline;
        answeredmark mark;
        if (!nextfileline(text, line) || !integerwords(line, values, 4) || !nextfileline(text, textline) ||
            !decodefiletext(textline, mark.text))
            return false;
        if (values[0] != dailyreminderkind && values[0] != generalreminderkind && values[0] != billreminderkind)
            continue;
        if (values[1] < 0 || values[1] > 11 || values[2] < 1 || values[2] > 31 || values[3] < 0 || values[3] > 2359)
            continue;
        mark.kind = std::int16_t(values[0]);
        mark.month = std::int16_t(values[1]);
        mark.day = std::int16_t(values[2]);
        mark.time = std::int16_t(values[3]);
        // Still owed to the data file: kept for the next state written.
        if (sameyear && kept < answeredmarkcount && applymark(mark))
            answeredmarks[kept++] = std::move(mark);
    }
    return readreminderlog(text);
}

void resetreminderstatestate()
{
    answeredmarks.reset();
}
