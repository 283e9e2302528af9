/*
 * Runs the month-selector popup and the search and log-filter choices beside it. openmonthselector
 * looks the pressed button up in openers, positions the selector against it and records
 * monthselectorpurpose. choosemonth then writes the chosen month on that purpose's button and
 * applies it (a search month scope, a contact's birth month, a repeat-range day clamp) before
 * returning to the window the purpose came from, while closemonthselector returns there without a
 * choice. searchchoicepress, ticksearchscope and showsearchchoices keep the scope ticks,
 * searchscope and the reminder-log filters in step with their skin elements. All of this state
 * lives in monthchoices, and registermonthselector wires the buttons to the toolkit.
 */
#include "organiser/monthselector.h"

#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderlog.h"
#include "organiser/repeatignore.h"
#include "organiser/repeatwindow.h"
#include "organiser/search.h"
#include "platform/clock.h"
#include "skin/dates.h"
#include "skin/elementactions.h"
#include "skin/imageslots.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"
#include "skin/textfields.h"

#include <algorithm>
#include <string>

// Reference names into monthchoices, so resetmonthselectorstate's whole assignment resets every
// name at once.
monthselectorstate monthchoices;
std::uint16_t &monthselectorpurpose = monthchoices.monthselectorpurpose;
std::uint16_t (&searchscope)[4] = monthchoices.searchscope;
bool (&reminderlogfilters)[4] = monthchoices.reminderlogfilters;

void resetmonthselectorstate()
{
    monthchoices = monthselectorstate{};
}

namespace
{

// A missing text item is ignored.
void settext(std::string_view name, std::string_view text)
{
    const std::int16_t item = findtextitem(name);
    if (item >= 0)
        textitems[item].text = text;
}

struct opener {
    const char *name;
    std::uint16_t purpose;
    const char *title;
    int below;           // the image whose height the menu drops below the button; -1: it opens above
    bool fromopenwindow; // the selector goes back to the window it was opened from
};

// Looked up by button name in openmonthselector; fromopenwindow true makes the selector remember
// the window open beneath it.
constexpr opener openers[] = {
    {"searchscopethismonthselector", monthpurpose::searchmonth, "Search Month", imageslot::largerectangle, true},
    {"repeatfrommonth", monthpurpose::copyfrom, "Copy From", -1, true},
    {"repeattomonth", monthpurpose::copyto, "Copy To", -1, true},
    {"ignorefrommonth", monthpurpose::ignorefrom, "Ignore From", -1, true},
    {"ignoretomonth", monthpurpose::ignoreto, "Ignore To", -1, true},
    {"birthmonth", monthpurpose::birthmonth, "Birth Month", imageslot::downarrow, false},
    {"generalremindermonth", monthpurpose::generalmonth, "Month", imageslot::downarrow, false},
    {"dailyremindermonth", monthpurpose::dailymonth, "Month", imageslot::downarrow, false},
};

// The element the chosen month is written on, by purpose.
constexpr const char *monthbuttons[8] = {
    nullptr,         "repeatfrommonth",      "repeattomonth",      "ignorefrommonth",
    "ignoretomonth", "generalremindermonth", "dailyremindermonth", "searchscopethismonthselector"};

// nullptr when the skin has no element by that name; callers skip it then.
skinelement *element(std::string_view name)
{
    const std::int16_t index = findskinelement(name);
    return index >= 0 ? &skinelements[index] : nullptr;
}

void setstate(std::string_view name, std::uint16_t state)
{
    if (skinelement *found = element(name))
        found->state = state;
}

// The month's name as getmonthname gives it with 0 as its second argument; the birth month's text
// uses 1.
std::string shortmonth(std::uint16_t month)
{
    std::string text;
    getmonthname(std::int16_t(month), 0, text);
    return text;
}

// The window a purpose goes back to once a month is chosen or the choice is abandoned.
void backtowindow(mywindowid::id id)
{
    // The selector is hidden first; the copy and ignore tabs reopen through reopenrepeattab, other
    // windows are shown again, and noid leaves nothing open.
    hidemywindow(openmywindow);
    if (id == mywindowid::copy || id == mywindowid::ignore) {
        reopenrepeattab(id);
    } else if (id != noid) {
        openmywindow = id;
        showmywindow(id);
    }
}

// Purposes with no window of their own, such as the search month and the day views' months, give
// noid, so going back only hides the selector.
mywindowid::id windowofpurpose(std::uint16_t purpose)
{
    switch (purpose) {
    case monthpurpose::birthmonth:
        return mywindowid::personalcontact;
    case monthpurpose::copyfrom:
    case monthpurpose::copyto:
        return mywindowid::copy;
    case monthpurpose::ignorefrom:
    case monthpurpose::ignoreto:
        return mywindowid::ignore;
    default:
        return noid;
    }
}

// The day field of the repeat tab's range, lowered to the month's length.
void clampday(const char *fieldname, std::uint16_t month)
{
    // Example: a day of 31 becomes 30 when a 30-day month is chosen; a day within the month is
    // left as typed.
    const std::int16_t field = findtextfield(fieldname);
    if (field < 0)
        return;
    const std::int32_t day = safestrtoint(textfields[field].text);
    if (day > monthlengths[month])
        textfields[field].text = std::to_string(monthlengths[month]);
}

// searchscope holds from day, from month, to day and to month, with months counted from 0.
void setscope(int fromday, int frommonth, int today, int tomonth)
{
    searchscope[0] = std::uint16_t(fromday);
    searchscope[1] = std::uint16_t(frommonth);
    searchscope[2] = std::uint16_t(today);
    searchscope[3] = std::uint16_t(tomonth);
}

constexpr const char *scopeoptions[4] = {"searchscopethisweek", "searchscopethismonth", "searchscopethisyear",
                                         "searchscoperange"};

} // namespace

void ticksearchscope(std::string_view ticked)
{
    // Every option is set ticked or unticked; a name matching none unticks all four and keeps the
    // previous searchscopeoption.
    for (std::uint16_t option = 0; option < 4; ++option) {
        const bool chosen = scopeoptions[option] == ticked;
        setstate(scopeoptions[option], chosen ? 1 : 0);
        if (chosen)
            monthchoices.searchscopeoption = option;
    }
}

namespace
{

constexpr const char *logfilternames[4] = {"showdailyreminderlogs", "showgeneralreminderlogs", "showtodoreminderlogs",
                                           "showbillreminderlogs"};

// The day with its ordinal suffix, then the month's name, for the range labels.
std::string rangelabel(std::uint16_t day, std::uint16_t month)
{
    return std::to_string(day) + ordinalsuffix(day) + " " + shortmonth(month);
}

// The results emptied and the search text cleared, for a search under a new limit.
void newresultlimit(std::string_view other, std::int16_t limit)
{
    clearsearchresults();
    organiserhost.refreshlist("searchresults");
    const std::int16_t field = findtextfield("search");
    if (field >= 0)
        textfields[field].text.clear();
    // The other result-limit option is unticked, as only one of the two can stand.
    setstate(other, 0);
    organiserhost.setsearchresultlimit(limit);
}

void openerpress(std::int16_t element)
{
    openmonthselector(skinelements[element].name);
}

void searchchoice(std::int16_t element)
{
    searchchoicepress(skinelements[element].name);
}

} // namespace

bool openmonthselector(std::string_view name)
{
    const opener *found = nullptr;
    for (const opener &entry : openers)
        if (name == entry.name)
            found = &entry;
    const skinelement *button = element(name);
    // An unknown name or a button missing from the skin opens nothing and returns false.
    if (!found || !button)
        return false;
    // The day views' month buttons act only with no other box open.
    if ((found->purpose == monthpurpose::generalmonth || found->purpose == monthpurpose::dailymonth) &&
        openmywindow != noid)
        return false;
    mywindow &selector = mywindows[mywindowid::monthselector];
    // The selector highlights the current month: the birth month from contactbirthmonth, other
    // purposes from the month abbreviation on the button; anything outside 0 to 11 highlights
    // nothing.
    const std::int16_t shown = found->purpose == monthpurpose::birthmonth ? std::int16_t(contactbirthmonth)
                                                                          : monthabbrevindex(button->caption);
    selector.selecteditem = shown >= 0 && shown < 12 ? std::uint16_t(shown) : noid;
    selector.x = button->x;
    // Selectors with a below image drop under the button by that image's height; the rest open
    // above it by the selector's own height.
    selector.y =
        std::int16_t(found->below >= 0 ? button->y + skinimagesizes[found->below].height : button->y - selector.height);
    // The title changes, and the bitmaps are marked stale, only when another purpose brings a
    // different title.
    if (selector.title != found->title) {
        selector.title = found->title;
        selector.bitmapsstale = 1;
    }
    monthselectorpurpose = found->purpose;
    // The contact editor stays drawn beneath the selector; the copy and
    // ignore tabs close and open again once a month is chosen.
    if (found->fromopenwindow)
        previousmywindow = openmywindow;
    // The copy and ignore tabs are hidden while the selector is up; backtowindow reopens them
    // afterwards.
    const mywindowid::id tab = windowofpurpose(found->purpose);
    if (tab == mywindowid::copy || tab == mywindowid::ignore)
        hidemywindow(openmywindow);
    openmywindow = mywindowid::monthselector;
    showmywindow(mywindowid::monthselector);
    return true;
}

void choosemonth(std::uint16_t month)
{
    if (month >= 12)
        return;
    // monthbuttons is indexed by purpose; a purpose past its end or with no entry gets no caption
    // here.
    if (monthselectorpurpose < 8 && monthbuttons[monthselectorpurpose])
        if (skinelement *button = element(monthbuttons[monthselectorpurpose]))
            button->caption = shortmonth(month);
    switch (monthselectorpurpose) {
    // The search month gets a scope of the whole month, e.g. month 1 runs from day 1 to
    // monthlengths[1], and This Month is ticked.
    case monthpurpose::searchmonth:
        setscope(1, month, monthlengths[month], month);
        ticksearchscope("searchscopethismonth");
        hidemywindow(openmywindow);
        return;
    case monthpurpose::birthmonth: {
        contactbirthmonth = month;
        std::string name;
        getmonthname(std::int16_t(month), 1, name);
        settext("birthmonth", name);
        backtowindow(mywindowid::personalcontact);
        return;
    }
    // The repeat range's day is lowered to the new month's length before the copy tab opens again.
    case monthpurpose::copyfrom:
        clampday("repeatfromday", month);
        break;
    case monthpurpose::copyto:
        clampday("repeattoday", month);
        break;
    case monthpurpose::generalmonth:
    case monthpurpose::dailymonth:
        hidemywindow(openmywindow);
        return;
    default:
        break;
    }
    // The copy and ignore tabs open again.
    const mywindowid::id back = previousmywindow != noid ? previousmywindow : windowofpurpose(monthselectorpurpose);
    previousmywindow = noid;
    backtowindow(back);
}

bool choosemonthselectoritem()
{
    // Returns false only when the selector isn't the open window; an open selector with no month
    // highlighted returns true and changes nothing.
    if (openmywindow != mywindowid::monthselector)
        return false;
    const std::uint16_t chosen = mywindows[mywindowid::monthselector].selecteditem;
    if (chosen < 12)
        choosemonth(chosen);
    return true;
}

void closemonthselector(mywindowid::id)
{
    // Closing without a choice goes back to the purpose's window, not to previousmywindow, which
    // is cleared.
    const mywindowid::id back = windowofpurpose(monthselectorpurpose);
    previousmywindow = noid;
    backtowindow(back);
}

bool scopeofbutton(std::string_view name, int day, int month, std::uint16_t (&scope)[4])
{
    const auto set = [&scope](int fromday, int frommonth, int today, int tomonth) {
        scope[0] = std::uint16_t(fromday);
        scope[1] = std::uint16_t(frommonth);
        scope[2] = std::uint16_t(today);
        scope[3] = std::uint16_t(tomonth);
        return true;
    };
    if (name == "searchscopethisweek") {
        // The week needs the day's record in the day table; a date without one gives no scope.
        const std::int16_t today = finddayrecord(day, month);
        if (today >= nodayrecord)
            return false;
        // The week stays inside the year: at the year's ends only its days of this year.
        const int yearend = yearlength() - 1;
        // Example: a day at index 2 with weekday 4 starts its week at max(0, -2) = 0 and ends it
        // at index 4, so only this year's days count.
        const int monday = std::max(0, today - daytable[today].weekday);
        const int sunday = std::min(yearend, today - daytable[today].weekday + 6);
        return set(daytable[monday].dayofmonth, daytable[monday].month, daytable[sunday].dayofmonth,
                   daytable[sunday].month);
    }
    // The remaining scopes need a month from 0 to 11.
    if (month < 0 || month > 11)
        return false;
    if (name == "searchscopethismonth")
        return set(1, month, monthlengths[month], month);
    if (name == "searchscopethisyear")
        return set(1, 0, monthlengths[11], 11);
    // A range starts as the single given day.
    if (name == "searchscoperange")
        return set(day, month, day, month);
    return false;
}

void searchchoicepress(std::string_view name)
{
    // The clock's month is lowered by one to the 0-11 months the scopes use.
    const datetime now = currentdatetime();
    if (name == "searchscopethisweek" || name == "searchscopethismonth" || name == "searchscopethisyear" ||
        name == "searchscoperange") {
        // A scope that can't be made leaves the ticks and searchscope unchanged.
        if (!scopeofbutton(name, now.day, now.month - 1, searchscope))
            return;
        ticksearchscope(name);
        if (name == "searchscopethismonth") {
            if (skinelement *button = element("searchscopethismonthselector"))
                button->caption = shortmonth(std::uint16_t(now.month - 1));
        } else if (name == "searchscoperange") {
            settext("searchscopefromdate", "Today");
            settext("searchscopetodate", "Today");
        }
    } else if (name == "showallsearchresults") {
        // Show All sets the limit to 499.
        newresultlimit("shownumsearchresults", 499);
    } else if (name == "shownumsearchresults") {
        const std::int16_t field = findtextfield("maxsearchresults");
        const std::int32_t typed = field >= 0 ? safestrtoint(textfields[field].text) : -1;
        // The typed count is held to 1..499; a missing field reads as -1 and so gives 1.
        newresultlimit("showallsearchresults", std::int16_t(std::clamp(typed, 1, 499)));
    } else if (name == "showdailyreminderlogs" || name == "showgeneralreminderlogs" || name == "showtodoreminderlogs" ||
               name == "showbillreminderlogs") {
        // Each filter copies its element's tick state; a filter whose element is missing keeps its
        // value.
        for (int kind = 0; kind < 4; ++kind)
            if (const skinelement *filter = element(logfilternames[kind]))
                reminderlogfilters[kind] = filter->state != 0;
        organiserhost.refreshlist("reminderlogs");
    }
}

// Turns on and ticks the filter for kind; a kind outside the four filters changes nothing.
void includelogkind(std::int16_t kind)
{
    // In the order of logfilternames.
    constexpr std::int16_t filteredkinds[4] = {dailyreminderkind, generalreminderkind, todoreminderkind,
                                               billreminderkind};
    for (int filter = 0; filter < 4; ++filter)
        if (filteredkinds[filter] == kind) {
            reminderlogfilters[filter] = true;
            setstate(logfilternames[filter], 1);
        }
}

void showsearchchoices()
{
    for (int kind = 0; kind < 4; ++kind)
        setstate(logfilternames[kind], reminderlogfilters[kind] ? 1 : 0);
    // A scope of a day outside its month was never chosen: the year's own defaults stand.
    const bool scoped = searchscope[0] >= 1 && searchscope[0] <= 31 && searchscope[1] <= 11 && searchscope[2] >= 1 &&
                        searchscope[2] <= 31 && searchscope[3] <= 11;
    // Until a scope is chosen the search covers the year, and says so.
    ticksearchscope(scoped && monthchoices.searchscopeoption < 4 ? scopeoptions[monthchoices.searchscopeoption]
                                                                 : "searchscopethisyear");
    // With no scope chosen, the month button shows the current month.
    const std::uint16_t month = scoped ? searchscope[1] : std::uint16_t(currentdatetime().month - 1);
    if (skinelement *button = element("searchscopethismonthselector"))
        button->caption = shortmonth(month);
    settext("searchscopefromdate", scoped ? rangelabel(searchscope[0], searchscope[1]) : "Today");
    settext("searchscopetodate", scoped ? rangelabel(searchscope[2], searchscope[3]) : "Today");
}

void registermonthselector()
{
    // The search month and birth month buttons act at any time, the day views' month buttons only
    // with no mywindow open, in step with the check in openmonthselector.
    for (const char *name : {"searchscopethismonthselector", "birthmonth"})
        addpressaction({name, nullptr, pressrule::always, openerpress});
    for (const char *name : {"generalremindermonth", "dailyremindermonth"})
        addpressaction({name, nullptr, pressrule::nomywindow, openerpress});
    for (const char *name : {"searchscopethisweek", "searchscopethismonth", "searchscopethisyear", "searchscoperange",
                             "showallsearchresults", "shownumsearchresults", "showdailyreminderlogs",
                             "showgeneralreminderlogs", "showtodoreminderlogs", "showbillreminderlogs"})
        addpressaction({name, nullptr, pressrule::always, searchchoice});
    // Closing the selector through its menu-closing entry goes through closemonthselector.
    addmenuclosing({mywindowid::monthselector, mywindowid::monthselector, closemonthselector});
}
