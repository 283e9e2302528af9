#include "organiser/repeatdates.h"

#include "skin/dates.h"
#include "skin/drawtextitems.h"
#include "skin/skinelements.h"
#include "skin/textcode.h"
#include "skin/textfields.h"

#include <string>

namespace
{

// The parts of one tab of the Advanced Copy and Delete window whose dates are kept in step.
struct daterange {
    const char *tomonth; // month buttons: their captions are short month names
    const char *frommonth;
    const char *fromday; // text fields holding day numbers
    const char *today;
    const char *ndays;
    const char *ndaysth; // text items showing the suffixes
    const char *fromdayth;
    const char *todayth;
};
constexpr daterange repeatrange = {"repeattomonth", "repeatfrommonth", "repeatfromday",   "repeattoday",
                                   "repeatndays",   "repeatndaysth",   "repeatfromdayth", "repeattodayth"};
constexpr daterange ignorerange = {"ignoretomonth", "ignorefrommonth", "ignorefromday",   "ignoretoday",
                                   "ignorendays",   "ignorendaysth",   "ignorefromdayth", "ignoretodayth"};

skinelement *elementnamed(const char *name)
{
    const std::int16_t index = findskinelement(name);
    return index >= 0 ? &skinelements[index] : nullptr;
}

textfield *fieldnamed(const char *name)
{
    const std::int16_t index = findtextfield(name);
    return index >= 0 ? &textfields[index] : nullptr;
}

// Days in the month a month button names; -1 when its caption is no month.
int lengthofmonthcaption(const skinelement &button)
{
    const std::int16_t month = monthabbrevindex(button.caption);
    return month >= 0 && month < 12 ? monthlengths[month] : -1;
}

// A day number no longer than its month.
void cutdaytomonth(textfield *day, const skinelement *month)
{
    if (!day || !month)
        return;
    const int length = lengthofmonthcaption(*month);
    if (length > 0 && safestrtoint(day->text) > length)
        day->text = std::to_string(length);
}

void setsuffixitem(const char *itemname, const char *fieldname)
{
    const std::int16_t item = findtextitem(itemname);
    const textfield *field = fieldnamed(fieldname);
    if (item >= 0 && field)
        textitems[item].text = ordinalsuffixoftext(field->text);
}

// Each step reads the texts as the steps before it left them. True when a
// text changed.
bool keepdaterangeinstep(const daterange &range)
{
    skinelement *tomonth = elementnamed(range.tomonth);
    skinelement *frommonth = elementnamed(range.frommonth);
    textfield *fromday = fieldnamed(range.fromday);
    textfield *today = fieldnamed(range.today);

    const std::string before[3] = {tomonth ? tomonth->caption : std::string(), fromday ? fromday->text : std::string(),
                                   today ? today->text : std::string()};
    if (tomonth && frommonth && monthabbrevindex(tomonth->caption) < monthabbrevindex(frommonth->caption))
        tomonth->caption = frommonth->caption;
    cutdaytomonth(fromday, frommonth);
    cutdaytomonth(today, tomonth);

    if (tomonth && frommonth && fromday && today && tomonth->caption == frommonth->caption) {
        const int length = lengthofmonthcaption(*frommonth);
        const std::int32_t from = safestrtoint(fromday->text);
        const std::int32_t to = safestrtoint(today->text);
        // Only days that are numbers are moved; a month of its own starts after its first day.
        if (length > 0 && from >= 0 && to >= 0 && to <= from) {
            if (from < length)
                today->text = std::to_string(from + 1);
            else
                fromday->text = std::to_string(from - 1);
        }
    }

    setsuffixitem(range.ndaysth, range.ndays);
    setsuffixitem(range.fromdayth, range.fromday);
    setsuffixitem(range.todayth, range.today);
    return (tomonth && tomonth->caption != before[0]) || (fromday && fromday->text != before[1]) ||
           (today && today->text != before[2]);
}

} // namespace

void keepcopydatesinstep(mywindowid::id mywindowid)
{
    const daterange *range = mywindowid == mywindowid::copy     ? &repeatrange
                             : mywindowid == mywindowid::ignore ? &ignorerange
                                                                : nullptr;
    if (!range)
        return;
    // Moving one day can call for moving the other; three rounds settle any range.
    for (int round = 0; round < 3; ++round)
        if (!keepdaterangeinstep(*range))
            break;
}

void registercopydatesinstep()
{
    setmywindowtextsettler(mywindowid::copy, keepcopydatesinstep);
    setmywindowtextsettler(mywindowid::ignore, keepcopydatesinstep);
}
