/*
 * Sets up the Advanced Copy and Delete part of the main window: four centred mywindows (the copy
 * tab, the ignore tab and one date picker for each), the error lines along their bottoms, their
 * areas and their buttons. The copy and ignore tabs are built by one routine that puts a first
 * word ("repeat" or "ignore") before every element name. The same prefix appears in the day-picker
 * checks and in the names repeatdates.cpp looks up to keep the dates in step. The areas are
 * written through areawriter, which places each element by a column and line of its area.
 */
#include "organiser/repeatdefinitions.h"

#include "platform/canvas.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/windowlayout.h"

#include <string>
#include <string_view>

using namespace mainparts;

namespace
{

// Tab groups: the fields of one box form one Tab cycle.
constexpr std::int32_t copytab = 7;
constexpr std::int32_t ignoretab = 8;

// These are the heights definerepeatboxes gives the two tabs. Each error line sits 55 above its
// window's height: 555 - 55 = 500 on the copy tab and 455 - 55 = 400 on the ignore tab.
constexpr int copywindowheight = 555;
constexpr int ignorewindowheight = 455;

// These are also the captions the month push buttons carry. repeatdates.cpp reads those captions
// back through monthabbrevindex, so they stay the three-letter English names.
const char *const shortmonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Folds ASCII capitals only, e.g. "Jan" to "jan", so that month check names come out as
// "repeatforjan" or "ignorefordec".
std::string lowercase(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

// The areas the copy window ("repeat") and the ignore window share; names
// differ only in their first word.
void definerepeatareas(mywindowid::id mywindowid, const std::string &word, std::int32_t tabgroup,
                       std::string_view rangearea)
{
    const std::uint32_t itemcolour = skincolourline(skinline::itemcolour);
    const areawriter every = formarea(mywindowid, word + "every", 10, 25, 3, 4, 120, 5, tabgroup);
    every.headingoption(word + "everyselect");
    every.run("Every", fontbold);
    every.headingoption(word + "onlyselect");
    every.run("Only", fontbold);
    // The "ndaysth" suffix starts as "st" to match the field's "1"; keepdaterangeinstep rewrites
    // it from the field text whenever the field changes.
    every.check(word + "ndaysselect", 0, 0);
    every.field(word + "ndays", "1", 0, 0, numberfield(25, 2, 1, 31));
    every.text(word + "ndaysth", "st", 0, 0, itemcolour);
    const char *const days[8][2] = {{"day", "Day"}, {"mon", "Mon"}, {"tue", "Tue"}, {"wed", "Wed"},
                                    {"thu", "Thu"}, {"fri", "Fri"}, {"sat", "Sat"}, {"sun", "Sun"}};
    for (int k = 0; k < 8; ++k) {
        const int line = 1 + k / 3, column = k % 3;
        every.check(word + days[k][0], column, line);
        every.caption(days[k][1], column, line);
    }
    every.push(word + "dayuncheckall", "None", 2, 3);
    every.push(word + "daycheckall", "All", 2, 3);

    const areawriter specific = formarea(mywindowid, word + "specific", 10, stacked(), 1, 1, 120, 5, tabgroup);
    specific.headingoption(word + "specificdatesselect");
    specific.run("Specific Dates", fontbold);
    specific.push(word + "datesselect", "Select", 0, 0);

    const areawriter of = formarea(mywindowid, word + "for", 10, stacked(), 4, 5, 120, 5, tabgroup);
    of.run("Of", fontbold);
    of.check(word + "forthisweek", 0, 0);
    of.caption("This Week", 0, 0);
    of.check(word + "forthisfortnight", 1, 0);
    of.caption("This Fortnight", 1, 0);
    of.check(word + "forthisyear", 2, 0);
    of.caption("Every Month This Year", 2, 0);
    for (int month = 0; month < 12; ++month) {
        const int line = 1 + month / 4, column = month % 4;
        of.check(word + "for" + lowercase(shortmonths[month]), column, line);
        of.caption(shortmonths[month], column, line);
    }
    of.push(word + "foruncheckall", "None", 0, 4);
    of.push(word + "forcheckall", "All", 0, 4);
    of.check(word + "startfromselectedday", 0, 4);
    of.caption("Start from selected day", 0, 4);

    // The area name comes in separately because the copy tab's range area is "range", not
    // "repeatrange". The field and button names below must still match the repeatrange and
    // ignorerange tables of repeatdates.cpp, e.g. "repeatfromday" and "ignoretomonth".
    const areawriter range = formarea(mywindowid, rangearea, 10, stacked(), 1, 1, 120, 10, tabgroup);
    range.headingoption(word + "rangeselect");
    range.run("Of Range", fontbold);
    range.caption("From", 0, 0);
    range.field(word + "fromday", "1", 0, 0, numberfield(25, 2, 1, 31));
    range.text(word + "fromdayth", "st", 0, 0, itemcolour);
    // A month button's caption is its value: it starts at "Jan", and the date settling compares
    // and copies captions between the from and to months.
    range.push(word + "frommonth", "Jan", 0, 0);
    range.caption("to", 0, 0);
    range.field(word + "today", "1", 0, 0, numberfield(25, 2, 1, 31));
    range.text(word + "todayth", "st", 0, 0, itemcolour);
    range.push(word + "tomonth", "Jan", 0, 0);
}

// Only the copy tab has this area, and its names carry no prefix. The two time buttons start at
// "7:00", shown as AM for the start and PM for the end.
void defineusingarea()
{
    const std::uint32_t itemcolour = skincolourline(skinline::itemcolour);
    const areawriter area = formarea(mywindowid::copy, "using", 10, stacked(), 1, 3, 120, 5, copytab);
    area.headingtext("usingordelete", "Copy Daily Reminder using", fontbold, skincolourline(skinline::textcolour));
    area.headingcheck("matchingtext", 180);
    area.run("With matching text");
    area.option("usingthisreminder", 0, 0);
    area.caption("This reminder only", 0, 0);
    area.option("usingallreminders", 0, 1);
    area.caption("All reminders on this day", 0, 1);
    area.option("usingremindertimerange", 0, 2);
    area.caption("Reminders from", 0, 2);
    area.push("repeatfromtime", "7:00", 0, 2);
    area.text("fromampm", "AM", 0, 2, itemcolour);
    area.caption("to", 0, 2);
    area.push("repeattotime", "7:00", 0, 2);
    area.text("toampm", "PM", 0, 2, itemcolour);
    area.caption("on this day", 0, 2);
}

void definedatepickerarea(mywindowid::id mywindowid, const std::string &word, std::string_view heading)
{
    const areawriter area = formarea(mywindowid, word + "dates", 10, 25, 6, 6, 50, 5, 0);
    area.run(heading, fontbold);
    for (int k = 0; k < 31; ++k) {
        area.check(word + "date" + std::to_string(k), k % 6, k / 6);
        area.caption(std::to_string(k + 1), k % 6, k / 6);
    }
}

} // namespace

void definerepeatboxes()
{
    definecentredmywindow(mywindowid::copy, "Copy Daily Reminder", 450, 555, 10);
    definecentredmywindow(mywindowid::ignore, "Ignore The Following", 450, 455, 10);
    definecentredmywindow(mywindowid::targetdates, "Select Target Dates", 350, 250, 60);
    definecentredmywindow(mywindowid::ignoredates, "Select Dates To Ignore", 350, 250, 60);
}

void definerepeaterrortexts()
{
    const std::uint32_t emphasis = skincolourline(skinline::emphasiscolour);
    addmywindowtext(mywindowid::copy, "repeaterror", "", 0, copywindowheight - 55, 1, emphasis);
    addmywindowtext(mywindowid::ignore, "ignoreerror", "", 0, ignorewindowheight - 55, 1, emphasis);
}

void definerepeatwindowareas()
{
    definerepeatareas(mywindowid::copy, "repeat", copytab, "range");
    defineusingarea();
    definerepeatareas(mywindowid::ignore, "ignore", ignoretab, "ignorerange");
    definedatepickerarea(mywindowid::targetdates, "repeat", "Include");
    definedatepickerarea(mywindowid::ignoredates, "ignore", "Ignore");
}

void definerepeatwindowbuttons()
{
    const int htop = mywindowtopheight();
    addtab(mywindowid::copy, "repeatrepeat", "Copy", 0, htop + 5, toggleoption);
    addtab(mywindowid::copy, "repeatignore", "Ignore", 1, htop + 5, toggleoption);
    // The tickbox starts 15 plus two large-rectangle widths plus the tab gap from the left, on the
    // line of the two tabs (htop + 5). Its label begins a tickbox width and 5 more to the right of
    // that.
    const int overwritex = 15 + 2 * imagew(imageslot::largerectangle) + ::tabgap;
    addskinelement(form::mainwindow, mywindowid::copy, "repeatoverwrite", anchorplain, std::int16_t(overwritex),
                   std::int16_t(htop + 5), imageslot::tickbox, noimage, 0, 0, togglecheck, "");
    addmywindowtext(mywindowid::copy, "overwriteexisting", "Overwrite Existing Reminders",
                    overwritex + skinnumberline(skinline::tickboxwidth) + 5, htop + 5, 0,
                    skincolourline(skinline::itemcolour));
    addpair(mywindowid::copy, "cancelrepeatwindow", "Cancel", "acceptrepeatwindow", "Go!",
            mywindowbottom(mywindowid::copy, 25));
    setescapebutton(mywindowid::copy, "cancelrepeatwindow");

    // The ignore window carries its own pair of tab buttons under other names. Its bottom pair is
    // Cancel and Clear: it has no Go of its own.
    addtab(mywindowid::ignore, "ignorerepeat", "Copy", 0, htop + 5, toggleoption);
    addtab(mywindowid::ignore, "ignoreignore", "Ignore", 1, htop + 5, toggleoption);
    addpair(mywindowid::ignore, "cancelignorewindow", "Cancel", "clearallignoreoptions", "Clear",
            mywindowbottom(mywindowid::ignore, 25));
    setescapebutton(mywindowid::ignore, "cancelignorewindow");

    // The same three captions serve both pickers; only the button names differ by prefix.
    const std::string_view pickercaptions[3] = {"None", "All", "OK"};
    const std::string_view copypicker[3] = {"selectnonerepeatdateswindow", "selectallrepeatdateswindow",
                                            "acceptselectrepeatdateswindow"};
    const std::string_view ignorepicker[3] = {"selectnoneignoredateswindow", "selectallignoredateswindow",
                                              "acceptselectignoredateswindow"};
    addtriple(mywindowid::targetdates, copypicker, pickercaptions, mywindowbottom(mywindowid::targetdates, 30));
    addtriple(mywindowid::ignoredates, ignorepicker, pickercaptions, mywindowbottom(mywindowid::ignoredates, 30));
    // The date pickers have no Cancel: their OK goes back to the tab that opened them.
    setescapebutton(mywindowid::targetdates, copypicker[2]);
    setescapebutton(mywindowid::ignoredates, ignorepicker[2]);
}
