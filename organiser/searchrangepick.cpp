/*
 * Connects the search range's From and To buttons to the calendar date picks. Each pick's write
 * callback stores the picked day and month into searchscope and relabels that date's text item.
 * The finish callback ticks the range option.
 */
#include "organiser/searchrangepick.h"

#include "organiser/monthselector.h"
#include "skin/dates.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"

#include <string>

void writesearchrangedate(bool to, int day, int month)
{
    // searchscope holds the from date's day and month at elements 0 and 1, and the to date's at 2
    // and 3.
    std::uint16_t *daymonth = &searchscope[to ? 2 : 0];
    daymonth[0] = std::uint16_t(day);
    daymonth[1] = std::uint16_t(month);
    const std::int16_t item = findtextitem(to ? "searchscopetodate" : "searchscopefromdate");
    if (item >= 0)
        textitems[item].text = datepicklabel(day, month, 0);
}

void choosesearchrange()
{
    ticksearchscope("searchscoperange");
}

namespace
{

mywindowid::id writefromdate(int day, int month, bool)
{
    writesearchrangedate(false, day, month);
    return noid;
}

mywindowid::id writetodate(int day, int month, bool)
{
    writesearchrangedate(true, day, month);
    return noid;
}

// The two picks differ only in their number, opener element and write callback.
datepicktarget rangetarget(std::uint16_t purpose, const char *opener, mywindowid::id (*write)(int, int, bool))
{
    return {.purpose = purpose,
            .opener = opener,
            .locks = false,
            .views = {view::search, noid},
            .write = write,
            .finish = choosesearchrange};
}

} // namespace

void registersearchrangepicks()
{
    adddatepicktarget(rangetarget(datepick::searchfrom, "searchscoperangefrom", writefromdate));
    adddatepicktarget(rangetarget(datepick::searchto, "searchscoperangeto", writetodate));
}
