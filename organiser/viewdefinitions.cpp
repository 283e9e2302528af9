/*
 * Lays out the input areas of the organiser's views on the main window through the areawriter
 * handles that openarea returns. These are the add lines for daily reminders, general reminders
 * and to-dos, the search's scope options and kind checks, and the reminder log's kind checks.
 * Positions and widths come from skin lines, except the search scope's fixed top of 165. The daily
 * and general lines share datecells, so both get the same day and month cells under their own name
 * prefix. defineviewareas is the one entry point and runs the three private builders in turn.
 */
#include "organiser/viewdefinitions.h"

#include "platform/canvas.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/skinlines.h"
#include "skin/viewids.h"
#include "skin/windowlayout.h"

#include <string>
#include <string_view>

using namespace mainparts;

namespace
{

// Distinct values passed as the last openarea argument of the three add-line areas; the search and
// reminder-log areas pass 0 there.
constexpr std::int32_t dailyentrytab = 9;
constexpr std::int32_t generalentrytab = 10;
constexpr std::int32_t todoentrytab = 11;

// The entry line of the daily and general views: day, its ordinal suffix and the month button.
void datecells(const areawriter &area, std::string_view prefix)
{
    // The prefix is joined to each cell name, so "dailyreminder" gives "dailyreminderdate",
    // "dailyreminderdateth" and "dailyremindermonth".
    const std::string word(prefix);
    // The day field takes at most two characters and only 1 to 31.
    area.field(word + "date", "1", 0, 0, {.width = 25, .maxlength = 2, .minimum = 1, .maximum = 31});
    area.text(word + "dateth", "st", 0, 0, skincolourline(skinline::textcolour));
    area.push(word + "month", "Jan", 0, 0);
}

void defineentryareas()
{
    // All three add lines share one origin: each sits on its own view, so they never show
    // together.
    const int x = skinnumberline(skinline::listleft) + 5;
    const int y = skinnumberline(skinline::contenttop) - 10;
    // Leaves 100 pixels of the list width for the button beside the text field: a listwidth of 400
    // gives a 300-pixel field.
    const int entrywidth = skinnumberline(skinline::listwidth) - 100;

    const areawriter daily =
        openarea(form::mainwindow, noid, view::daily, "dailyreminders", x, y, 1, 2, 120, 10, dailyentrytab);
    daily.run("New Daily Reminder", fontbold);
    datecells(daily, "dailyreminder");
    daily.caption("@", 0, 0);
    // The hour runs 1 to 12 because the AM/PM button beside the minutes completes the time.
    daily.field("dailyreminderhour", "7", 0, 0, {.width = 25, .maxlength = 2, .minimum = 1, .maximum = 12});
    daily.caption(":", 0, 0);
    daily.field("dailyremindermin", "00", 0, 0, {.width = 25, .maxlength = 2, .minimum = 0, .maximum = 59});
    daily.push("dailyreminderampm", "AM", 0, 0, imageslot::smallrectangle);
    // The width is narrowed to the 16-bit field width the options take.
    daily.field("dailyremindertext2", "New Daily Reminder", 0, 1, {.width = std::int16_t(entrywidth), .maxlength = 70});
    daily.push("adddailyreminder", "Add", 0, 1);

    const areawriter general =
        openarea(form::mainwindow, noid, view::general, "generalreminders", x, y, 1, 2, 120, 10, generalentrytab);
    general.run("New General Reminder", fontbold);
    datecells(general, "generalreminder");
    general.field("generalremindertext2", "New General Reminder", 0, 1,
                  {.width = std::int16_t(entrywidth), .maxlength = 70});
    general.push("addgeneralreminder", "Add", 0, 1);

    const areawriter todos = openarea(form::mainwindow, noid, view::todos, "todos", x, y, 1, 2, 120, 10, todoentrytab);
    todos.run("New ToDo Item", fontbold);
    todos.field("todotext", "New ToDo Item", 0, 0, {.width = std::int16_t(entrywidth), .maxlength = 80});
    todos.push("addtodo", "Add", 0, 0);
    todos.caption("Folder", 0, 1);
    // A folder name is capped at 25 characters, against 80 for the item text.
    todos.field("todofolder", "", 0, 1, {.width = skinnumberline(skinline::folderfieldwidth), .maxlength = 25});
    todos.push("cleartodofolder", "Clear", 0, 1);
}

void definesearchareas()
{
    const int x = skinnumberline(skinline::listleft) + 5;
    const std::uint32_t textcolour = skincolourline(skinline::textcolour);

    const areawriter scope = openarea(form::mainwindow, noid, view::search, "searchscope", x, 165, 1, 4, 360, 10, 0);
    scope.run("Search Scope", fontbold);
    scope.option("searchscopethisweek", 0, 0);
    scope.caption("This Week", 0, 0);
    scope.option("searchscopethismonth", 0, 1);
    scope.caption("This Month", 0, 1);
    scope.push("searchscopethismonthselector", "Jan", 0, 1);
    scope.option("searchscopethisyear", 0, 2);
    scope.caption("This Year", 0, 2);
    scope.option("searchscoperange", 0, 3);
    scope.caption("Range", 0, 3);
    scope.push("searchscoperangefrom", "From", 0, 3);
    scope.text("searchscopefromdate", "30th Mar", 0, 3, textcolour);
    scope.push("searchscoperangeto", "To", 0, 3);
    scope.text("searchscopetodate", "30th Mar", 0, 3, textcolour);

    // The kinds to search, shown by the view buttons' own pictures.
    const areawriter include =
        openarea(form::mainwindow, noid, view::search, "searchinclude", x, stacked() - 5, 5, 1, 75, 10, 0, -6, 30);
    include.run("Include", fontbold);
    const char *const kinds[5] = {"searchdaily", "searchgeneral", "searchtodos", "searchbills", "searchcontacts"};
    // The pictures run in the same order as kinds, so a reordering must change both arrays
    // together.
    const std::int16_t pictures[5] = {imageslot::dailyview, imageslot::generalview, imageslot::todoview,
                                      imageslot::billsview, imageslot::contactsview};
    for (int column = 0; column < 5; ++column)
        include.check(kinds[column], column, 0, 0, pictures[column]);
}

void definereminderlogarea()
{
    const areawriter types =
        openarea(form::mainwindow, noid, view::reminderlog, "showremindertypes", skinnumberline(skinline::listleft) + 5,
                 skinnumberline(skinline::contenttop), 4, 1, 75, 10, 0, -6, 40);
    types.run("Include", fontbold);
    const char *const kinds[4] = {"showdailyreminderlogs", "showgeneralreminderlogs", "showtodoreminderlogs",
                                  "showbillreminderlogs"};
    // The same pairing by index as the search kinds, without the contacts column.
    const std::int16_t pictures[4] = {imageslot::dailyview, imageslot::generalview, imageslot::todoview,
                                      imageslot::billsview};
    for (int column = 0; column < 4; ++column)
        types.check(kinds[column], column, 0, 0, pictures[column]);
}

} // namespace

void defineviewareas()
{
    defineentryareas();
    definesearchareas();
    definereminderlogarea();
}
