/*
 * Lays out the rows of the organiser's lists: daily and general reminders, search results,
 * reminder log entries and to-dos. registerorganiserrows enters each layout under its list's name
 * with addlistrowlayout. Each layout gets a rowlayout and the row's source index, draws nothing
 * when the index is out of its table's range, and adds text through row.text or row.runningtext.
 * The reminder layouts read the record of the global selectedday. Search and log rows share a
 * weekday-and-date prefix.
 */
#include "organiser/organiserrows.h"

#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderlogview.h"
#include "organiser/search.h"
#include "organiser/selection.h"
#include "organiser/todos.h"
#include "platform/clock.h"
#include "skin/dates.h"
#include "skin/imageslots.h"
#include "skin/listrowlayout.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/windowlayout.h"

using mainparts::skincolourline;
using mainparts::skinnumberline;

namespace
{

// Room for the widest time and half of the day a daily row can show.
constexpr std::string_view dailytimecolumn = "88:881";
// The reminder text starts after this sample's width plus the skin's dailytextgap.
constexpr std::string_view dailytextcolumn = "88:881 XX";

// Kinds other than daily and general get no prefix. Daily ones add their time and half of the day
// after the date.
std::string weekdaydateprefix(std::int16_t kind, int weekday, int day, int month, std::int16_t time)
{
    if (kind != dailyreminderkind && kind != generalreminderkind)
        return {};
    std::string prefix = listweekdaydatetext(weekday, day, month);
    if (kind == dailyreminderkind)
        prefix += " " + listtimetext(time) + " " + listhalfofday(time);
    return prefix;
}

void layoutdailyreminder(rowlayout &row, std::uint16_t slot)
{
    if (selectedday < 0 || selectedday >= daytablesize || slot >= dailyslotcount)
        return;
    const dailyreminder &reminder = daytable[selectedday].daily[slot];
    // The time and its half of the day are measured and drawn in the plain style, whatever the
    // text style.
    row.text(row.tx, listtimetext(reminder.time), row.rowcolour, 0);
    row.text(row.tx + row.width(dailytimecolumn, 0), listhalfofday(reminder.time), row.rowcolour, 0);

    const std::uint8_t style = skinsettings[skinline::dailytextstyle].style;
    const std::uint32_t colour =
        reminder.highpriority && !row.selected ? skincolourline(skinline::emphasiscolour) : row.rowcolour;
    // A slot with no text still shows its time.
    if (reminder.text.empty())
        return;
    const int column = row.width(dailytextcolumn, style) + skinnumberline(skinline::dailytextgap);
    // Fitted to the room between the text column and the row's right limit, and also to the
    // field's maximum length.
    const std::string shown = fitbyskipping(row.picture, reminder.text, row.righttextlimit() - column, 0,
                                            fieldmaxlength("dailyremindertext"));
    row.text(row.tx + column, shown, colour, style);
}

void layoutgeneralreminder(rowlayout &row, std::uint16_t slot)
{
    if (selectedday < 0 || selectedday >= daytablesize || slot >= generalslotcount)
        return;
    const generalreminder &reminder = daytable[selectedday].general[slot];
    const std::uint8_t style = reminder.specialevent ? fontbold : 0;
    const std::uint32_t colour =
        reminder.highpriority && !row.selected ? skincolourline(skinline::emphasiscolour) : row.rowcolour;
    row.picture.font.style = style;
    // Draws the list row's own text rather than the reminder's, fitted to the box width less 5.
    row.text(row.tx, fitbyskipping(row.picture, row.box.rows[row.row].text, row.box.width - 5, row.indent), colour,
             style);
}

void layoutsearchresult(rowlayout &row, std::uint16_t index)
{
    if (index >= searchresultlimit)
        return;
    const searchresult &result = searchresulttable[index];
    const std::uint32_t highlight = skincolourline(skinline::emphasiscolour), plain = row.rowcolour;
    // Colours character by character: positions from matchstart up to, but not including, matchend
    // take the emphasis colour.
    row.runningtext(
        weekdaydateprefix(result.kind, result.weekday, result.day, result.month, result.time), result.displaytext, 0,
        [&](int position) { return position >= result.matchstart && position < result.matchend ? highlight : plain; });
}

void layoutreminderlogentry(rowlayout &row, std::uint16_t index)
{
    if (index >= reminderlogcount)
        return;
    const reminderpopup &entry = reminderlog[index];
    const std::uint32_t colour = entry.urgentmark ? skincolourline(skinline::emphasiscolour) : row.rowcolour;
    const std::uint8_t style = entry.urgentmark ? fontbold : 0;
    // The entry's state leads its text, so a cut text still shows it.
    const datetime now = currentdatetime();
    // Today is passed as minutes at midnight, with the clock's month shifted down by one.
    const std::string state = reminderlogstatetext(entry, datetominutes(now.year, now.month - 1, now.day, 0));
    row.runningtext(weekdaydateprefix(entry.kind, entry.weekday, entry.day, entry.month, entry.time),
                    state.empty() ? entry.text : "[" + state + "] " + entry.text, style,
                    [colour](int) { return colour; });
}

// Folders carry their icon; items inside a folder sit indented under it.
void layouttodo(rowlayout &row, std::uint16_t index)
{
    if (index >= todocount)
        return;
    const todoitem &item = todotable[index];
    // Selection wins over the highlight, and the highlight over the plain item colour.
    const std::uint32_t colour = row.selected       ? skincolourline(skinline::selectedtextcolour)
                                 : item.highlighted ? skincolourline(skinline::emphasiscolour)
                                                    : skincolourline(skinline::itemcolour);
    const std::uint8_t style = item.crossedmark ? fontstrikeout : 0;
    const std::string &shown = row.box.rows[row.row].text;
    row.picture.font.style = style;
    // A plain item outside any folder is one fitted text at the row's x.
    if (!item.isfolder && item.folder.empty()) {
        row.text(row.tx, fitbyskipping(row.picture, shown, row.box.width - 5, row.indent), colour, style);
        return;
    }
    // The folder icon is placed 3 px in and 6 px down from the row's top, which is found from k
    // and p.
    if (item.isfolder)
        row.pieces.push_back({row.mx + row.box.x + 3,
                              row.my + row.box.y + 6 + row.k * row.p,
                              {},
                              std::int16_t(item.folderopen ? imageslot::folderopenicon : imageslot::folderclosedicon),
                              0,
                              0});
    // Folders and the items in them start their text 30 px in, leaving room for the icon.
    row.text(row.mx + row.box.x + 30 + row.indent, fitbyskipping(row.picture, shown, row.box.width - 30, row.indent),
             colour, style);
}

} // namespace

void registerorganiserrows()
{
    addlistrowlayout("dailyreminders", layoutdailyreminder);
    addlistrowlayout("generalreminders", layoutgeneralreminder);
    addlistrowlayout("searchresults", layoutsearchresult);
    addlistrowlayout("reminderlogs", layoutreminderlogentry);
    addlistrowlayout("todos", layouttodo);
}
