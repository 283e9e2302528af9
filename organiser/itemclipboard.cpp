#include "organiser/itemclipboard.h"

#include "organiser/organiserhost.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "organiser/selection.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/forms.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/skinelements.h"

#include <algorithm>
#include <cctype>

itemclipboardrecord itemclipboard;

namespace
{

bool validday(std::int16_t day)
{
    // A day is an index into daytable, so a negative selectedday (no day shown) or one past the
    // table fails.
    return day >= 0 && day < daytablesize;
}

// Lists by kind.
const char *listofkind(std::uint16_t kind)
{
    return kind == clipkind::daily ? "dailyreminders" : kind == clipkind::general ? "generalreminders" : "todos";
}

void deselectandrefill(std::uint16_t kind)
{
    deselectlist(listofkind(kind));
    organiserhost.refreshlist(listofkind(kind));
}

// A refusal: the message box, which returns to no mywindow, over the list rebuilt.
void refuse(std::uint16_t kind, std::string_view text)
{
    previousmywindow = noid;
    showgeneralmessage(attentiontitle, text, 1);
    deselectandrefill(kind);
}

bool sameignoringcase(std::string_view a, std::string_view b)
{
    // The four-iterator std::equal treats different lengths as unequal, and each char goes through
    // unsigned char so tolower never sees a negative value.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The special events and folders the menus cannot copy or cut; true when refused.
bool refusedcopy(std::uint16_t kind, std::uint16_t index, bool cut)
{
    // The index is not checked here; copyitem and cutitem call this only after validitem. A to-do
    // folder may be copied, only cutting it is refused.
    if (kind == clipkind::general && daytable[selectedday].general[index].specialevent) {
        refuse(kind, cut ? cantcutspecialeventtext : cantcopyspecialeventtext);
        return true;
    }
    if (cut && kind == clipkind::todo && todotable[index].isfolder) {
        refuse(kind, cantcuttodofoldertext);
        return true;
    }
    return false;
}

bool validitem(std::uint16_t kind, std::uint16_t index)
{
    // Daily and general items need a shown day as well as an index inside the day's slots; to-dos
    // do not depend on the day.
    switch (kind) {
    case clipkind::daily:
        return validday(selectedday) && index < dailyslotcount;
    case clipkind::general:
        return validday(selectedday) && index < generalslotcount;
    case clipkind::todo:
        return index < todocount;
    default:
        return false;
    }
}

void copyintoclipboard(std::uint16_t kind, std::uint16_t index)
{
    itemclipboard.kind = kind;
    if (kind == clipkind::daily)
        itemclipboard.daily = daytable[selectedday].daily[index];
    else if (kind == clipkind::general)
        itemclipboard.general = daytable[selectedday].general[index];
    else
        itemclipboard.todo = todotable[index];
}

// "Paste Here" gives the row the copy's reserved fields as well. Whether the
// copy was raised is not taken: the row's own time decides that, as for any
// reminder stored there, so a copy already answered still comes at a later time.
void pastedailyhere(std::int16_t day, std::int16_t time)
{
    // pasteclipboard has just stored the reminder at this time, so the slot is normally found; if
    // not, nothing changes.
    const std::int16_t slot = findreminderslotbytime(day, time);
    if (slot < 0)
        return;
    dailyreminder &pasted = daytable[day].daily[slot];
    pasted.reserved3 = itemclipboard.daily.reserved3;
    pasted.reserved4 = itemclipboard.daily.reserved4;
}

void pastedaily(std::int16_t row)
{
    const dailyreminder &copy = itemclipboard.daily;
    // Without a row (row below 0) the copy keeps the time it was copied at.
    std::int16_t time = copy.time;
    if (row >= 0 && validday(selectedday)) {
        // "Paste Here": the pressed row keeps its own time.
        if (row >= dailyslotcount || daytable[selectedday].daily[row].time == freeslottime)
            return;
        time = daytable[selectedday].daily[row].time;
    }
    const pastechange room = pasteroom(clipkind::daily, selectedday, time);
    // Only full gets a message; for a daily paste pasteroom never answers exists, and nothing
    // returns silently.
    if (room == pastechange::full)
        refuse(clipkind::daily, maxlimittext);
    if (room != pastechange::stored)
        return;
    // The snapshot follows the room check, so a refused paste leaves no undo point.
    saveundosnapshot("paste daily reminder");
    pasteclipboard(clipkind::daily, selectedday, time, {});
    if (row >= 0)
        pastedailyhere(selectedday, time);
    // The list keeps its scroll: only an added or moved reminder is scrolled to.
    deselectandrefill(clipkind::daily);
}

void pastegeneral()
{
    const pastechange room = pasteroom(clipkind::general, selectedday, 0);
    if (room == pastechange::exists || room == pastechange::full)
        refuse(clipkind::general, room == pastechange::exists ? generalexiststext : maxlimittext);
    if (room != pastechange::stored)
        return;
    saveundosnapshot("paste general reminder");
    pasteclipboard(clipkind::general, selectedday, 0, {});
    deselectandrefill(clipkind::general);
}

// The folder a to-do pasted from a row's option menu goes into: the folder
// the row is, or the row's own folder; the top level from an empty row.
std::string pastefolderofrow(std::uint16_t record)
{
    // A row past the table or with no text gives the top level. Example: a folder row "Work" gives
    // "Work"; an item whose folder is "Home" gives "Home".
    if (record >= todocount || todotable[record].text.empty())
        return {};
    const todoitem &row = todotable[record];
    return row.isfolder ? row.text.str() : row.folder.str();
}

void pastetodo()
{
    const pastechange room = pasteroom(clipkind::todo, 0, 0);
    if (room == pastechange::exists || room == pastechange::full)
        refuse(clipkind::todo, room == pastechange::exists ? todoexiststext : maxlimittext);
    if (room != pastechange::stored)
        return;
    saveundosnapshot("paste todo item");
    // selectedrecord is the row whose option menu asked for the paste.
    pasteclipboard(clipkind::todo, 0, 0, pastefolderofrow(selectedrecord));
    deselectandrefill(clipkind::todo);
    // Sorting after the paste moves rows, so the new item is found again by its text before
    // scrolling.
    const std::int16_t row = findtodoitem(itemclipboard.todo.text);
    if (row >= 0)
        scrolltodostorow(row);
}

// Every daily slot of the day: those off the hour freed, the rest (hour rows
// and free slots) emptied.
void emptydailyslotsofday(std::int16_t day)
{
    for (std::int16_t slot = 0; slot < dailyslotcount; ++slot) {
        // Times are hour*100 plus minutes: 930 is off the hour and its slot is deleted, 900 is an
        // hour row and only its text is cleared.
        if (daytable[day].daily[slot].time % 100 != 0)
            deletedailyreminder(day, slot);
        else
            clearremindertext(day, slot);
    }
}

// Every general reminder of the day the user made: special events stay.
void emptygeneralslotsofday(std::int16_t day)
{
    for (std::int16_t slot = 0; slot < generalslotcount; ++slot) {
        generalreminder &reminder = daytable[day].general[slot];
        // Special events and already empty slots are skipped; each emptied slot also loses its
        // reminder log entry.
        if (reminder.specialevent || reminder.text.empty())
            continue;
        reminder.text.clear();
        reminder.reminded = 0;
        reminder.highpriority = 0;
        removereminderlogentry(generalreminderkind, day, slot);
    }
}

void refilldailyandlog()
{
    // The log is compacted after entries were removed, then both the daily list and the log list
    // are rebuilt.
    compactreminderlog();
    deselectandrefill(clipkind::daily);
    organiserhost.refreshlist("reminderlogs");
}

void refillgeneralandlog()
{
    compactreminderlog();
    pressedlistname.clear();
    deselectandrefill(clipkind::general);
    organiserhost.refreshlist("reminderlogs");
}

bool inselectedmonth(std::int16_t day)
{
    // Matches every day in daytable whose month field equals the shown day's.
    return daytable[day].month == daytable[selectedday].month;
}

void deletedailyreminderswhere(bool (*within)(std::int16_t day))
{
    // Without a shown day nothing is deleted, even when every day is asked for.
    if (!validday(selectedday))
        return;
    setbusycursor(true);
    saveundosnapshot("delete daily reminders");
    for (std::int16_t day = 0; day < daytablesize; ++day)
        if (within(day))
            emptydailyslotsofday(day);
    refilldailyandlog();
    setbusycursor(false);
}

void deletegeneralreminderswhere(bool (*within)(std::int16_t day))
{
    if (!validday(selectedday))
        return;
    setbusycursor(true);
    saveundosnapshot("delete general reminders");
    for (std::int16_t day = 0; day < daytablesize; ++day)
        if (within(day))
            emptygeneralslotsofday(day);
    // Only the day shown is closed up; the others keep their gaps, which every reader skips.
    compactgeneralreminders(selectedday);
    refillgeneralandlog();
    setbusycursor(false);
}

} // namespace

// Daily example: pasting at 930 where the day has no 930 slot and no free slot gives full; an
// existing 930 slot gives stored, as it will be replaced. Times must lie from 0 up to just below
// freeslottime.
pastechange pasteroom(std::uint16_t kind, std::int16_t day, std::int16_t time)
{
    if (kind == clipkind::daily) {
        if (!validday(day) || itemclipboard.daily.text.empty() || time < 0 || time >= freeslottime)
            return pastechange::nothing;
        const bool full = findreminderslotbytime(day, time) < 0 && findreminderslotbytime(day, freeslottime) < 0;
        return full ? pastechange::full : pastechange::stored;
    }
    if (kind == clipkind::general) {
        const generalreminder &copy = itemclipboard.general;
        if (!validday(day) || copy.text.empty())
            return pastechange::nothing;
        // A general reminder with the same text already on that day blocks the paste.
        if (generalreminderexists(day, -1, copy.text))
            return pastechange::exists;
        const generalreminder *dayslots = daytable[day].general;
        const bool full = std::none_of(dayslots, dayslots + generalslotcount,
                                       [](const generalreminder &slot) { return slot.text.empty(); });
        return full ? pastechange::full : pastechange::stored;
    }
    if (kind == clipkind::todo) {
        const todoitem &copy = itemclipboard.todo;
        if (copy.text.empty())
            return pastechange::nothing;
        // Duplicates are looked for over the whole to-do table, folders included, ignoring case.
        for (const todoitem &item : todotable)
            if (sameignoringcase(item.text, copy.text))
                return pastechange::exists;
        const bool full =
            std::none_of(todotable.begin(), todotable.end(), [](const todoitem &item) { return item.text.empty(); });
        return full ? pastechange::full : pastechange::stored;
    }
    return pastechange::nothing;
}

pastechange pasteclipboard(std::uint16_t kind, std::int16_t day, std::int16_t time, const std::string &folder)
{
    // Asking again keeps a direct call from storing into a full list; the to-do branch's find_if
    // relies on stored meaning a free item exists.
    const pastechange room = pasteroom(kind, day, time);
    if (room != pastechange::stored)
        return room;
    if (kind == clipkind::daily) {
        const dailyreminder &copy = itemclipboard.daily;
        // The reminder it replaces goes with its pending log entry.
        const std::int16_t slot = findreminderslotbytime(day, time);
        if (slot >= 0)
            clearremindertext(day, slot);
        // The copy's fields go through reminderclipboard, from which setreminderattime stores the
        // reminder at the given time.
        reminderclipboard.text = copy.text;
        reminderclipboard.enabled = copy.enabled;
        reminderclipboard.reserved1 = copy.reserved1;
        reminderclipboard.reserved2 = copy.reserved2;
        reminderclipboard.mark = copy.mark;
        reminderclipboard.highpriority = copy.highpriority;
        setreminderattime(1, day, time, "");
    } else if (kind == clipkind::general) {
        const generalreminder &copy = itemclipboard.general;
        // Never a special event: what is pasted is the user's own.
        addgeneralreminderwithflags(day, copy.mark, copy.text, copy.inuse, copy.reminded, copy.highpriority,
                                    copy.reserved2, copy.reserved3);
        // The day's general slots are closed up after the addition.
        compactgeneralreminders(day);
    } else {
        const todoitem &copy = itemclipboard.todo;
        todoitem *free =
            std::find_if(todotable.begin(), todotable.end(), [](const todoitem &item) { return item.text.empty(); });
        free->text = copy.text;
        free->folder = folder;
        free->highlighted = copy.highlighted;
        // The paste's folder is made before the table is compacted and sorted.
        maketodofolder(folder);
        compacttodos();
        sorttodos();
    }
    return pastechange::stored;
}

void copyitem(std::uint16_t kind, std::uint16_t index)
{
    if (!validitem(kind, index) || refusedcopy(kind, index, false))
        return;
    copyintoclipboard(kind, index);
    deselectandrefill(kind);
}

void cutitem(std::uint16_t kind, std::uint16_t index)
{
    if (!validitem(kind, index) || refusedcopy(kind, index, true))
        return;
    copyintoclipboard(kind, index);
    // The index was checked against the slot counts, so it fits the signed slot type.
    const std::int16_t slot = std::int16_t(index);
    if (kind == clipkind::daily) {
        saveundosnapshot("cut daily reminder");
        // A reminder on a whole hour leaves its hour row behind.
        if (daytable[selectedday].daily[slot].time % 100 != 0)
            deletedailyreminder(selectedday, slot);
        else
            clearremindertext(selectedday, slot);
        refilldailyandlog();
    } else if (kind == clipkind::general) {
        pressedlistname.clear();
        // The undo label is handed to removegeneralreminder rather than a snapshot being saved
        // here.
        removegeneralreminder(selectedday, slot, "cut general reminder");
    } else {
        saveundosnapshot("cut todo item(s)");
        deletetodofolder(index);
        compacttodos();
        organiserhost.refreshlist("todos");
    }
}

void pasteitem(std::uint16_t kind, std::int16_t row)
{
    // The menus offer Paste only for the clipboard's own kind.
    if (kind != itemclipboard.kind)
        return;
    if (kind == clipkind::daily)
        pastedaily(row);
    else if (kind == clipkind::general)
        pastegeneral();
    else if (kind == clipkind::todo)
        pastetodo();
}

void deletealldailyremindersofday()
{
    if (!validday(selectedday))
        return;
    saveundosnapshot("delete all this day");
    for (std::int16_t slot = 0; slot < dailyslotcount; ++slot) {
        // Every slot, hour rows included, is emptied and loses its log entry.
        removereminderlogentry(dailyreminderkind, selectedday, slot);
        emptydailyslot(daytable[selectedday].daily[slot]);
    }
    // An empty day's hour rows.
    for (std::int16_t hour = 0; hour < hourrowcount; ++hour)
        daytable[selectedday].daily[hour].time = std::int16_t(hour * 100);
    refilldailyandlog();
}

void deleteallgeneralremindersofday()
{
    if (!validday(selectedday))
        return;
    saveundosnapshot("delete all this day");
    emptygeneralslotsofday(selectedday);
    refillgeneralandlog();
}

void deletedailyremindersofmonth()
{
    deletedailyreminderswhere(inselectedmonth);
}

void deletealldailyreminders()
{
    // A lambda without captures converts to the plain function pointer the helper takes.
    deletedailyreminderswhere([](std::int16_t) { return true; });
}

void deletegeneralremindersofmonth()
{
    deletegeneralreminderswhere(inselectedmonth);
}

void deleteallgeneralreminders()
{
    deletegeneralreminderswhere([](std::int16_t) { return true; });
}
