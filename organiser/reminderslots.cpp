/*
 * Keeps the day table's timed ("daily") and untimed ("general") reminder slots: finding, storing,
 * moving, clearing, sorting and packing them. Times use the hour * 100 + minute form, and a daily
 * slot whose time is freeslottime is free for reuse. Whenever slots are reordered,
 * followreminderslots is given a map from old slot to new so the reminder log keeps naming the
 * same reminders. A daily edit is first decided by plandailyedit and then carried out by
 * applydailyedit, with movedailyreminder taking the undo snapshot in between. A rebuild of general
 * reminders copies every slot into generalreminderbackup; mergegeneralreminderbackup then restores
 * the user's own and re-matches the generated ones by text.
 */
#include "organiser/reminderslots.h"

#include "organiser/daytable.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderlog.h"
#include "organiser/selection.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"
#include "skin/dates.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"
#include "skin/textcode.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <algorithm>
#include <bitset>
#include <numeric>

// Shared between copying and moving: holdreminder fills it, and setreminderattime reads it when
// its hold argument is 1.
heldreminder reminderclipboard;

namespace
{

// Same hour * 100 + minute form as every slot time, so 2:30pm is 1430.
constexpr std::int16_t noon = 1200;

bool validday(std::int16_t day)
{
    return day >= 0 && day < daytablesize;
}

bool validdailyslot(std::int16_t slot)
{
    return slot >= 0 && slot < dailyslotcount;
}

bool validgeneralslot(std::int16_t slot)
{
    return slot >= 0 && slot < generalslotcount;
}

// Does nothing when the skin has no "reminderediterror" text item.
void setedittext(std::string_view text)
{
    const std::int16_t item = findtextitem("reminderediterror");
    if (item >= 0)
        textitems[item].text = text;
}

// A missing element gives an empty caption; adddailyreminderslot then reads it as PM, since only
// "AM" means morning.
std::string elementcaption(std::string_view name)
{
    const std::int16_t element = findskinelement(name);
    return element >= 0 ? skinelements[element].caption : std::string();
}

// The daily list is refilled with the row of the reminder at that time in view.
void refilldailylistshowing(std::int16_t time)
{
    // The scroll is skipped when no valid day is selected, but the list is still refreshed.
    organiserhost.refreshlist("dailyreminders");
    if (validday(selectedday))
        scrolldailyreminderstorow(std::int16_t(dailyreminderrowat(daytable[selectedday], time)));
}

// Minutes on the true calendar: the spare records (months 12 and 13) run on
// into the year after the table's, also while the clock has passed into it.
double slotminutes(const day &record, std::int16_t time)
{
    const int year = daytableyear > 0 ? daytableyear : currentdatetime().year;
    return datetominutes(year, record.month, record.dayofmonth, time);
}

double nowminutes()
{
    const datetime now = currentdatetime();
    // The clock's month is 1-based while records use 0-11, hence the - 1. The time is built like
    // slot times, so 14:05 becomes 1405 and both sides of a comparison are in the same minutes.
    return datetominutes(now.year, now.month - 1, now.day, now.hour * 100 + now.minute);
}

// Only ASCII letters A-Z are folded, so "Bill" equals "bILL" while any other byte must match
// exactly; different lengths never match.
bool sametextignoringcase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t at = 0; at < a.size(); ++at) {
        char x = a[at], y = b[at];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// The day's dayslots packed (text dayslots first in their order, the rest emptied
// completely); newslot[s] is where slot s went, -1 for a slot that had no text.
void packgeneralslots(std::int16_t day, std::int16_t (&newslot)[generalslotcount])
{
    // Example with five slots holding text at 0, 2 and 3: newslot becomes {0, -1, 1, 2, -1}. Slot
    // 2 is swapped into 1 and slot 3 into 2, and slots 3 and 4 are then emptied. Each swap pushes
    // an empty slot later, where it is either swapped again or emptied.
    generalreminder *dayslots = daytable[day].general;
    int kept = 0;
    for (int slot = 0; slot < generalslotcount; ++slot) {
        if (dayslots[slot].text.empty()) {
            newslot[slot] = -1;
            continue;
        }
        newslot[slot] = std::int16_t(kept);
        if (slot != kept)
            std::swap(dayslots[kept], dayslots[slot]);
        ++kept;
    }
    for (int slot = kept; slot < generalslotcount; ++slot)
        emptygeneralslot(dayslots[slot]);
}

void closedailyeditor(std::int16_t time)
{
    // The list is refilled while the editor is still open, and the edited time's row is scrolled
    // into view before hiding it.
    refilldailylistshowing(time);
    hidemywindow(mywindowid::dailyeditor);
}

// The reminder in slot held in reminderclipboard, as a copy holds it.
void holdreminder(std::int16_t day, std::int16_t slot)
{
    // Copies the text and flags but not the time or the reminded flag; the destination's time
    // comes from setreminderattime's argument.
    const dailyreminder &reminder = daytable[day].daily[slot];
    reminderclipboard.text = reminder.text;
    reminderclipboard.enabled = reminder.enabled;
    reminderclipboard.reserved1 = reminder.reserved1;
    reminderclipboard.reserved2 = reminder.reserved2;
    reminderclipboard.mark = reminder.mark;
    reminderclipboard.highpriority = reminder.highpriority;
}

// Stores the held reminder at the new time after freeing the slot it came from.
void movefromslot(std::int16_t day, std::int16_t slot, std::string_view text, std::int16_t time, bool freeslot)
{
    // The reminder is held before its slot is touched, since clearing or deleting wipes the text.
    // Freeing gives the slot freeslottime; otherwise only the text goes and the slot stays at its
    // time as an empty row. The log is compacted before the held copy is written at the new time.
    holdreminder(day, slot);
    if (text != daytable[day].daily[slot].text)
        reminderclipboard.text = text;
    if (freeslot)
        deletedailyreminder(day, slot);
    else
        clearremindertext(day, slot);
    compactreminderlog();
    setreminderattime(1, day, time, {});
}

} // namespace

void deselectlist(std::string_view name)
{
    // Leaves the list unselected; a missing list is ignored.
    const std::int16_t list = findlistbox(name);
    if (list >= 0)
        listboxes[list].selected = noid;
}

// An empty undoname skips the undo snapshot. The log entry is removed while it still names this
// slot, because compacting then renumbers the day's slots.
void removegeneralreminder(std::int16_t day, std::int16_t slot, std::string_view undoname)
{
    if (!undoname.empty())
        saveundosnapshot(undoname);
    generalreminder &reminder = daytable[day].general[slot];
    reminder.text.clear();
    reminder.reminded = 0;
    reminder.deletepressed = 0;
    removereminderlogentry(generalreminderkind, day, slot);
    compactreminderlog();
    compactgeneralreminders(day);
    deselectlist("generalreminders");
    organiserhost.refreshlist("generalreminders");
}

// The first slot with exactly that time, or -1 for an invalid day or no match. Passing
// freeslottime finds a free slot.
std::int16_t findreminderslotbytime(std::int16_t day, std::int16_t time)
{
    if (!validday(day))
        return -1;
    for (std::int16_t slot = 0; slot < dailyslotcount; ++slot)
        if (daytable[day].daily[slot].time == time)
            return slot;
    return -1;
}

// Mode 0 counts any slot at that time, including an empty hour row; mode 1 needs text.
// freeslottime and any other mode give false.
bool reminderexistsattime(std::int16_t day, std::int16_t time, int mode)
{
    if (time == freeslottime || (mode != 0 && mode != 1))
        return false;
    const std::int16_t slot = findreminderslotbytime(day, time);
    if (slot < 0)
        return false;
    return mode == 0 || !daytable[day].daily[slot].text.empty();
}

// Reuses the slot already at that time, or else a free one; it returns false only when neither
// exists. With hold 1 the clipboard's text and flags are written; otherwise the reminder is fresh:
// enabled, mark 1, not high priority. A time already past on the calendar is marked reminded.
bool setreminderattime(std::uint8_t hold, std::int16_t day, std::int16_t time, std::string_view text)
{
    std::int16_t slot = findreminderslotbytime(day, time);
    if (slot < 0)
        slot = findreminderslotbytime(day, freeslottime);
    if (slot < 0)
        return false;
    dailyreminder &reminder = daytable[day].daily[slot];
    reminder.time = time;
    if (hold == 1) {
        reminder.text = reminderclipboard.text;
        reminder.enabled = reminderclipboard.enabled;
        reminder.reserved1 = reminderclipboard.reserved1;
        reminder.reserved2 = reminderclipboard.reserved2;
        reminder.mark = reminderclipboard.mark;
        reminder.highpriority = reminderclipboard.highpriority;
    } else {
        reminder.text = text;
        reminder.enabled = 1;
        reminder.reserved1 = 0;
        reminder.reserved2 = 0;
        reminder.highpriority = 0;
        reminder.mark = 1;
    }
    if (nowminutes() > slotminutes(daytable[day], time))
        reminder.reminded = 1;
    return true;
}

// The time is kept, so the slot stays as an empty row at that time and mark goes back to -1. Its
// log entry goes with the text.
void clearremindertext(std::int16_t day, std::int16_t slot)
{
    if (!validday(day) || !validdailyslot(slot))
        return;
    dailyreminder &reminder = daytable[day].daily[slot];
    reminder.text.clear();
    reminder.enabled = 0;
    reminder.reminded = 0;
    reminder.reserved1 = 0;
    reminder.reserved2 = 0;
    reminder.highpriority = 0;
    reminder.mark = -1;
    removereminderlogentry(dailyreminderkind, day, slot);
}

// Setting freeslottime is what lets findreminderslotbytime(day, freeslottime) hand this slot out
// again.
void deletedailyreminder(std::int16_t day, std::int16_t slot)
{
    if (!validday(day) || !validdailyslot(slot))
        return;
    clearremindertext(day, slot);
    daytable[day].daily[slot].time = freeslottime;
}

// Sorts a permutation of slot numbers, then builds newslot as its inverse for the log. Example:
// times {1400, free, 0900} give order {2, 0, 1} and newslot {1, 2, 0}. Free slots sort last,
// because freeslottime is above every valid time. An unchanged order returns early and leaves the
// log untouched.
void sortdayremindersbytime(std::int16_t day)
{
    if (!validday(day))
        return;
    dailyreminder *dayslots = daytable[day].daily;
    std::int16_t order[dailyslotcount];
    std::iota(std::begin(order), std::end(order), std::int16_t(0));
    // Stable, as exchanging neighbours only when the first is later keeps equal times in their order.
    std::stable_sort(std::begin(order), std::end(order),
                     [&](std::int16_t a, std::int16_t b) { return dayslots[a].time < dayslots[b].time; });
    bool moved = false;
    std::int16_t newslot[dailyslotcount];
    for (std::int16_t at = 0; at < dailyslotcount; ++at) {
        newslot[order[at]] = at;
        moved = moved || order[at] != at;
    }
    if (!moved)
        return;
    // The slots go through a temporary array, because moving in place along the permutation would
    // overwrite slots not yet read.
    dailyreminder sorted[dailyslotcount];
    for (int at = 0; at < dailyslotcount; ++at)
        sorted[at] = std::move(dayslots[order[at]]);
    std::move(std::begin(sorted), std::end(sorted), dayslots);
    followreminderslots(dailyreminderkind, day, newslot, dailyslotcount);
    // The row the user picked names the same reminder after the sort.
    if (day == selectedday && selectedrecord < dailyslotcount && organiserhost.currentview() == view::daily)
        selectedrecord = std::uint16_t(newslot[selectedrecord]);
}

// Does nothing unless the selection is a valid daily slot of a valid day.
void copyremindertoclipboard()
{
    if (!validday(selectedday) || selectedrecord >= dailyslotcount)
        return;
    holdreminder(selectedday, std::int16_t(selectedrecord));
}

// Converts a 12-hour clock to hhmm: 12:15 AM is 15, 3:05 AM is 305, 12:15 PM is 1215 and 3:05 PM
// is 1505. An hour outside 1-12 or a minute outside 0-59 gives -1, which dailyreminderroom refuses
// as invalid.
std::int16_t dailytimeofclock(std::int32_t hour, std::int32_t minute, bool pm)
{
    if (hour < 1 || hour > 12 || minute < 0 || minute > 59)
        return -1;
    if (!pm)
        return std::int16_t(hour == 12 ? minute : hour * 100 + minute);
    return std::int16_t(hour == 12 ? noon + minute : (hour + 12) * 100 + minute);
}

// A typed 24-hour value becomes a 12-hour one: 0 becomes 12 AM and 17 becomes 5 PM. Values 1-12
// and anything else give nothing.
std::optional<twelvehour> twelvehourofclockhour(std::int32_t typed)
{
    if (typed == 0)
        return twelvehour{12, false};
    if (typed >= 13 && typed <= 23)
        return twelvehour{typed - 12, true};
    return std::nullopt;
}

// A slot at the time with no text, such as an empty hour row, is room, not a clash. "full" is
// given only when there is no slot at the time and no free slot. A minute part over 59, such as
// 1275, is invalid.
reminderchange dailyreminderroom(std::int16_t day, std::int16_t time)
{
    if (!validday(day) || time < 0 || time >= freeslottime || time % 100 > 59)
        return reminderchange::invalid;
    const std::int16_t slot = findreminderslotbytime(day, time);
    if (slot >= 0 && !daytable[day].daily[slot].text.empty())
        return reminderchange::clash;
    if (slot < 0 && findreminderslotbytime(day, freeslottime) < 0)
        return reminderchange::full;
    return reminderchange::stored;
}

reminderchange adddailyreminder(std::int16_t day, std::int16_t time, std::string_view text)
{
    const reminderchange room = dailyreminderroom(day, time);
    if (room == reminderchange::stored)
        setreminderattime(0, day, time, text);
    return room;
}

// The hour is the edited row's whole hour and minutes are added to it, so 1400 + 25 targets 1425.
// offhour tells whether the edited row is off the hour. The hour row must exist, or the plan is
// the default one. Refusals keep the editor open; a "stored" plan closes it at the planned time.
dailyeditplan plandailyedit(std::int16_t day, std::int16_t slot, std::int16_t hour, int minutes, std::string_view text,
                            bool offhour)
{
    using step = dailyeditplan::step;
    const std::int16_t hourslot = findreminderslotbytime(day, hour);
    if (!validday(day) || !validdailyslot(slot) || hourslot < 0 || minutes < 0 || minutes > 59)
        return {};
    const std::int16_t target = std::int16_t(hour + minutes);
    const bool hourempty = daytable[day].daily[hourslot].text.empty();
    const bool targetused = findreminderslotbytime(day, target) >= 0;
    const std::int16_t slottime = daytable[day].daily[slot].time;
    const bool nofreeslot = findreminderslotbytime(day, freeslottime) < 0;
    const bool sametext = text == daytable[day].daily[slot].text;

    const auto refused = [](reminderchange why) { return dailyeditplan{why, step::none, 0, false}; };
    const auto change = [](step how, std::int16_t time) {
        return dailyeditplan{reminderchange::stored, how, time, true};
    };
    // A new reminder beside the ones kept needs a free slot: refused, it keeps the editor and its text.
    const auto addnew = [&] { return nofreeslot ? refused(reminderchange::full) : change(step::store, target); };

    // An empty hour row with minute 0 takes the text at the hour itself.
    if (!offhour && hourempty && minutes == 0)
        return change(step::store, hour);
    // An empty hour row given minutes adds a new reminder at the target, unless that time is
    // taken.
    if (!offhour && hourempty)
        return targetused ? refused(reminderchange::clash) : addnew();
    // An off-hour row moved to another minute frees its old slot.
    if (offhour && minutes > 0 && target != slottime)
        return targetused ? refused(reminderchange::clash) : change(step::move, target);
    // A filled hour row given minutes: unchanged text moves to the target and leaves the hour as
    // an empty row, while changed text is added at the target and the hour keeps its own.
    if (!offhour && minutes > 0) {
        if (targetused)
            return refused(reminderchange::clash);
        return sametext ? change(step::movekeephour, target) : addnew();
    }
    // An off-hour row set back to minute 0 can only move into its hour when that hour row is
    // empty.
    if (offhour && minutes == 0)
        return hourempty ? change(step::move, hour) : refused(reminderchange::clash);
    // An off-hour row whose minute is unchanged ends here: the same text just closes the editor,
    // and new text is written in place.
    if (target == slottime && !daytable[day].daily[slot].text.empty())
        return sametext ? dailyeditplan{reminderchange::unchanged, step::none, target, true}
                        : change(step::retext, target);
    return {reminderchange::unchanged, step::none, 0, false};
}

// Acts only on "stored" plans. A retext changes just the text and keeps the slot's time and flags.
void applydailyedit(std::int16_t day, std::int16_t slot, const dailyeditplan &plan, std::string_view text)
{
    if (plan.outcome != reminderchange::stored || !validday(day) || !validdailyslot(slot))
        return;
    switch (plan.how) {
    case dailyeditplan::step::store:
        setreminderattime(0, day, plan.time, text);
        break;
    case dailyeditplan::step::move:
        movefromslot(day, slot, text, plan.time, true);
        break;
    case dailyeditplan::step::movekeephour:
        movefromslot(day, slot, text, plan.time, false);
        break;
    case dailyeditplan::step::retext:
        daytable[day].daily[slot].text = text;
        break;
    case dailyeditplan::step::none:
        break;
    }
}

// Room is checked before the undo snapshot, so a refused add leaves no undo step. An unreadable
// hour or minute gives time -1 and is silently ignored through the default branch.
void adddailyreminderslot()
{
    const std::int16_t time =
        dailytimeofclock(safestrtoint(textfieldtext("dailyreminderhour")),
                         safestrtoint(textfieldtext("dailyremindermin")), elementcaption("dailyreminderampm") != "AM");
    switch (dailyreminderroom(selectedday, time)) {
    case reminderchange::clash:
        showgeneralmessage(attentiontitle, dailyclashtext, 1);
        return;
    case reminderchange::full:
        // A full day keeps the typed line, so that nothing typed is lost.
        showgeneralmessage(attentiontitle, maxlimittext, 1);
        return;
    case reminderchange::stored:
        break;
    default:
        return;
    }
    saveundosnapshot("add daily reminder");
    adddailyreminder(selectedday, time, textfieldtext("dailyremindertext2"));
    settextfieldtext("dailyremindertext2", newdailyremindertext);
    refilldailylistshowing(time);
}

// selectedtime / 100 * 100 drops the minutes, so 1425 gives the hour row 1400. A selection that is
// not a daily row is passed as slot -1, which plandailyedit refuses. The undo snapshot is taken
// only when something is stored, but an unchanged plan may still close the editor.
void movedailyreminder(int minutes)
{
    setedittext({});
    const std::int16_t slot = std::int16_t(selectedrecord);
    const std::string text = textfieldtext("dailyremindertext");
    const dailyeditplan plan =
        plandailyedit(selectedday, selectedrecord < dailyslotcount ? slot : -1, std::int16_t(selectedtime / 100 * 100),
                      minutes, text, dailyrownotonhour == 1);
    if (plan.outcome == reminderchange::clash || plan.outcome == reminderchange::full) {
        setedittext(plan.outcome == reminderchange::clash ? dailyclashtext : maxlimittext);
        return;
    }
    if (plan.outcome == reminderchange::stored) {
        saveundosnapshot("add/update daily reminder");
        applydailyedit(selectedday, slot, plan, text);
    }
    if (plan.closes)
        closedailyeditor(plan.time);
}

// Acts only when the selected day is today's record. Before noon the list remembers its top row;
// from noon on it remembers the row at noon, if there is one.
void scrolldailyreminderstonoon()
{
    const std::int16_t list = findlistbox("dailyreminders");
    const datetime now = currentdatetime();
    if (list < 0 || !validday(selectedday) || finddayrecord(now.day, now.month - 1) != selectedday)
        return;
    if (now.hour * 100 + now.minute < noon) {
        listboxes[list].rememberedrow = 0;
        return;
    }
    const int row = dailyreminderrowat(daytable[selectedday], noon);
    if (row >= 0)
        listboxes[list].rememberedrow = std::int16_t(row);
}

// Flags are reset only when the slot was empty, so editing an existing reminder keeps its
// priority, mark and reminded state. The day is compacted afterwards, so the slot number may
// change.
reminderchange storegeneraltext(std::int16_t day, std::int16_t slot, std::string_view text)
{
    if (!validday(day) || !validgeneralslot(slot))
        return reminderchange::invalid;
    generalreminder &reminder = daytable[day].general[slot];
    if (reminder.text.empty()) {
        reminder.inuse = 1;
        reminder.reminded = 0;
        reminder.reserved3 = 0;
        reminder.reserved2 = 0;
        reminder.mark = -1;
    }
    reminder.text = text;
    compactgeneralreminders(day);
    return reminderchange::stored;
}

std::int16_t firstfreegeneralslot(std::int16_t day)
{
    if (!validday(day))
        return -1;
    for (std::int16_t slot = 0; slot < generalslotcount; ++slot)
        if (daytable[day].general[slot].text.empty())
            return slot;
    return -1;
}

// Slot -1 means a new reminder, and only then can the day be full. An existing slot is skipped in
// the duplicate check, so saving a reminder with its own text is no clash; duplicates are found
// ignoring case.
reminderchange generalreminderroom(std::int16_t day, std::int16_t slot, std::string_view text)
{
    if (!validday(day) || (slot != -1 && !validgeneralslot(slot)))
        return reminderchange::invalid;
    if (generalreminderexists(day, slot, text))
        return reminderchange::clash;
    if (slot == -1 && firstfreegeneralslot(day) < 0)
        return reminderchange::full;
    return reminderchange::stored;
}

// Sorts the day first, which can renumber slots and the log entries that follow them. The free
// slots are then left out, and the rest are placed by insertion on time. rows must have room for
// dailyslotcount entries; the count used is returned.
int dailyreminderrows(std::int16_t day, std::uint16_t *rows)
{
    if (!validday(day))
        return 0;
    sortdayremindersbytime(day);
    const struct day &record = daytable[day];
    int used = 0;
    for (std::uint16_t slot = 0; slot < dailyslotcount; ++slot) {
        if (record.daily[slot].time == freeslottime)
            continue;
        int at = used++;
        while (at > 0 && record.daily[rows[at - 1]].time > record.daily[slot].time) {
            rows[at] = rows[at - 1];
            --at;
        }
        rows[at] = slot;
    }
    return used;
}

// Rows follow slot order; rows must have room for generalslotcount entries.
int generalreminderrows(std::int16_t day, std::uint16_t *rows)
{
    if (!validday(day))
        return 0;
    int used = 0;
    for (std::uint16_t slot = 0; slot < generalslotcount; ++slot)
        if (!daytable[day].general[slot].text.empty())
            rows[used++] = slot;
    return used;
}

// An empty generated (special event) slot opens nothing. Other empty slots open as new, and filled
// ones open for editing or as a special event.
generalopening generalslotopening(std::int16_t day, std::int16_t slot)
{
    if (!validday(day) || !validgeneralslot(slot))
        return generalopening::none;
    const generalreminder &reminder = daytable[day].general[slot];
    if (reminder.specialevent)
        return reminder.text.empty() ? generalopening::none : generalopening::specialevent;
    return reminder.text.empty() ? generalopening::newreminder : generalopening::edit;
}

// Any open window is hidden before storing. With count rows and visiblerows showing, the
// remembered row becomes count + 1 - visiblerows, for example 5 for 10 rows and 6 visible.
void storegeneralreminder()
{
    if (!validday(selectedday) || selectedrecord >= generalslotcount)
        return;
    const std::string text = textfieldtext("generalremindertext");
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    storegeneraltext(selectedday, std::int16_t(selectedrecord), text);
    settextfieldtext("generalremindertext2", newgeneralremindertext);
    const std::int16_t list = findlistbox("generalreminders");
    if (list >= 0 && listboxes[list].count >= listboxes[list].visiblerows)
        listboxes[list].rememberedrow = std::int16_t(listboxes[list].count + 1 - listboxes[list].visiblerows);
    organiserhost.refreshlist("generalreminders");
}

// Packing and following the log are done together, so no log entry is left naming a slot that
// moved.
void compactgeneralreminders(std::int16_t day)
{
    if (!validday(day))
        return;
    std::int16_t newslot[generalslotcount];
    packgeneralslots(day, newslot);
    followreminderslots(generalreminderkind, day, newslot, generalslotcount);
    organiserhost.refreshmainwindow();
}

// Empties every general slot of every day, generated and user's alike.
void cleargeneralreminders()
{
    for (int index = 0; index < daytablesize; ++index)
        for (generalreminder &slot : daytable[index].general)
            emptygeneralslot(slot);
}

// The backup is what mergegeneralreminderbackup reads back, slot by slot at the same day and slot
// numbers.
void copygeneralreminderstobackup()
{
    for (int index = 0; index < daytablesize; ++index)
        for (int slot = 0; slot < generalslotcount; ++slot) {
            generalreminder &from = daytable[index].general[slot];
            generalreminderbackupslot &to = generalreminderbackup[index][std::size_t(slot)];
            to.inuse = from.inuse;
            to.reminded = from.reminded;
            to.highpriority = from.highpriority;
            to.reserved2 = from.reserved2;
            to.reserved3 = from.reserved3;
            to.specialevent = from.specialevent;
            // Taken, not copied: every slot is emptied next, and the merge
            // gives the texts back the same way.
            to.text = std::move(from.text);
            to.mark = from.mark;
        }
}

// Fills the first free slot with the given flags; a full day or invalid day drops the reminder
// silently.
void addgeneralreminderwithflags(std::int16_t day, std::int16_t mark, tabletext text, std::uint8_t inuse,
                                 std::uint8_t reminded, std::uint8_t highpriority, std::uint8_t reserved2,
                                 std::uint8_t reserved3)
{
    if (!validday(day))
        return;
    const std::int16_t slot = firstfreegeneralslot(day);
    if (slot < 0)
        return;
    generalreminder &reminder = daytable[day].general[slot];
    reminder.mark = mark;
    reminder.text = std::move(text);
    reminder.inuse = inuse;
    reminder.reminded = reminded;
    reminder.highpriority = highpriority;
    reminder.reserved2 = reserved2;
    reminder.reserved3 = reserved3;
}

// For each day, each saved slot with text is handled in one of two ways. A user's reminder is
// re-added, if need be by evicting generated ones from the end. A generated one is found by exact
// text among the new generated slots, and its saved flags are put back.
void mergegeneralreminderbackup()
{
    // Nothing below adds an entry or moves one to another day.
    const std::bitset<daytablesize> logged = dayswithlogentries(generalreminderkind);
    for (std::int16_t index = 0; index < daytablesize; ++index) {
        generalreminder *dayslots = daytable[index].general;
        // The log's entries name the dayslots as they were before the rebuild.
        std::int16_t newslot[generalslotcount];
        bool changed = false;
        for (std::int16_t slot = 0; slot < generalslotcount; ++slot) {
            generalreminderbackupslot &saved = generalreminderbackup[index][std::size_t(slot)];
            newslot[slot] = -1;
            if (saved.text.empty())
                continue;
            if (!saved.specialevent) {
                // The user's own is kept: on a day full of generated reminders the
                // last generated one gives way (it comes back with the next rebuild
                // that has room for it).
                std::int16_t free = firstfreegeneralslot(index);
                if (free < 0) {
                    // Each eviction repacks the day, so slot numbers already given out are sent
                    // through packed. A mapping of 3 becomes 2 when slot 3 packs into 2, and a
                    // mapping to the evicted slot becomes -1.
                    for (std::int16_t last = generalslotcount - 1; last >= 0 && free < 0; --last)
                        if (dayslots[last].specialevent) {
                            emptygeneralslot(dayslots[last]);
                            std::int16_t packed[generalslotcount];
                            packgeneralslots(index, packed);
                            for (std::int16_t &to : newslot)
                                if (to >= 0)
                                    to = packed[to];
                            free = firstfreegeneralslot(index);
                        }
                    // With no generated reminder left to evict, this saved reminder is not
                    // restored and its newslot stays -1.
                    if (free < 0)
                        continue;
                }
                addgeneralreminderwithflags(index, saved.mark, std::move(saved.text), saved.inuse, saved.reminded,
                                            saved.highpriority, saved.reserved2, saved.reserved3);
                newslot[slot] = free;
                changed = changed || free != slot;
                continue;
            }
            // Matching is exact and case-sensitive, and the first generated slot with the saved
            // text wins.
            std::int16_t match = -1;
            for (std::int16_t current = 0; current < generalslotcount && match < 0; ++current)
                if (dayslots[current].specialevent && dayslots[current].text == saved.text)
                    match = current;
            if (match < 0) {
                // A saved generated reminder with no match loses its log entry, named by its old
                // slot number.
                if (logged[std::size_t(index)])
                    removereminderlogentry(generalreminderkind, index, slot);
                continue;
            }
            generalreminder &reminder = dayslots[match];
            reminder.inuse = saved.inuse;
            reminder.reminded = saved.reminded;
            reminder.reserved3 = saved.reserved3;
            reminder.reserved2 = saved.reserved2;
            reminder.highpriority = saved.highpriority;
            reminder.mark = saved.mark;
            newslot[slot] = match;
            changed = changed || match != slot;
        }
        // logged was taken before the loop, so a day counts as having entries even if every entry
        // was removed above.
        if (changed && logged[std::size_t(index)])
            followreminderslots(generalreminderkind, index, newslot, generalslotcount);
    }
    compactreminderlog();
    // The backup lives only from the copy to here: 12,000 slots a rebuild
    // would otherwise keep for the rest of the run. Assigning an unbuilt table
    // gives its records' memory back; the next copy builds it afresh.
    generalreminderbackup = decltype(generalreminderbackup){};
}

// skipslot -1 checks every slot. The comparison ignores ASCII case, so "Rent" already exists when
// "rent" is present.
bool generalreminderexists(std::int16_t day, std::int16_t skipslot, std::string_view text)
{
    if (!validday(day))
        return false;
    for (std::int16_t slot = 0; slot < generalslotcount; ++slot)
        if (slot != skipslot && sametextignoringcase(daytable[day].general[slot].text, text))
            return true;
    return false;
}

// Compacts only when the reminder was placed, since placing leaves the day unpacked.
void addgeneralreminderslot(std::int16_t day, std::string_view text, std::uint8_t special)
{
    if (placegeneralreminder(day, text, special) >= 0)
        compactgeneralreminders(day);
}

// Returns the slot used, or -1 for an invalid day, a duplicate ignoring case, or a full day. The
// caller must compact afterwards.
std::int16_t placegeneralreminder(std::int16_t day, std::string_view text, std::uint8_t special)
{
    if (!validday(day) || generalreminderexists(day, -1, text))
        return -1;
    const std::int16_t slot = firstfreegeneralslot(day);
    if (slot < 0)
        return -1;
    generalreminder &reminder = daytable[day].general[slot];
    reminder.text = text;
    reminder.inuse = 1;
    reminder.reminded = 0;
    reminder.reserved2 = 0;
    reminder.reserved3 = 0;
    reminder.specialevent = special;
    reminder.mark = -1;
    return slot;
}

// selectedrecord is read as a daily or a general slot depending on the view; any other view
// changes nothing.
void setselectedreminderpriority(view::id view, std::uint8_t highpriority)
{
    if (!validday(selectedday))
        return;
    if (view == view::daily && selectedrecord < dailyslotcount) {
        daytable[selectedday].daily[selectedrecord].highpriority = highpriority;
        deselectlist("dailyreminders");
        organiserhost.refreshlist("dailyreminders");
    } else if (view == view::general && selectedrecord < generalslotcount) {
        daytable[selectedday].general[selectedrecord].highpriority = highpriority;
        deselectlist("generalreminders");
        organiserhost.refreshlist("generalreminders");
    }
}

// Flips between 0 and 1; any non-zero value counts as on.
void flipdailyreminderenabled(std::int16_t slot)
{
    if (!validday(selectedday) || !validdailyslot(slot))
        return;
    std::uint8_t &enabled = daytable[selectedday].daily[slot].enabled;
    enabled = enabled ? 0 : 1;
}

// An off-hour reminder such as 1425 frees its slot, while one at 1400 is only emptied and stays as
// its hour row.
void deleteselecteddailyreminder()
{
    if (!validday(selectedday) || selectedrecord >= dailyslotcount)
        return;
    saveundosnapshot("delete daily reminder");
    const std::int16_t slot = std::int16_t(selectedrecord);
    // A reminder on a whole hour leaves its hour row behind.
    if (daytable[selectedday].daily[slot].time % 100 != 0)
        deletedailyreminder(selectedday, slot);
    else
        clearremindertext(selectedday, slot);
    compactreminderlog();
    deselectlist("dailyreminders");
    organiserhost.refreshlist("dailyreminders");
    organiserhost.refreshlist("reminderlogs");
}

// Generated reminders cannot be deleted: the message is shown and the selection dropped instead.
void deleteselectedgeneralreminder()
{
    if (!validday(selectedday) || selectedrecord >= generalslotcount)
        return;
    const std::int16_t slot = std::int16_t(selectedrecord);
    if (daytable[selectedday].general[slot].specialevent) {
        showgeneralmessage(attentiontitle, specialeventtext, 1);
        deselectlist("generalreminders");
        organiserhost.refreshlist("generalreminders");
        return;
    }
    removegeneralreminder(selectedday, slot, "delete general reminder");
}

// Finds the first slot whose delete icon is pressed and releases it. An empty slot ends there, and
// a generated one only shows the message. Otherwise the slot becomes the selection for
// deletegeneralreminderconfirmed, which runs after the prompt.
void releasegeneraldeleteicon()
{
    if (!validday(selectedday))
        return;
    std::int16_t slot = 0;
    while (slot < generalslotcount && daytable[selectedday].general[slot].deletepressed != 1)
        ++slot;
    if (!validgeneralslot(slot))
        return;
    generalreminder &reminder = daytable[selectedday].general[slot];
    reminder.deletepressed = 0;
    if (reminder.text.empty())
        return;
    if (reminder.specialevent) {
        organiserhost.refreshlist("generalreminders");
        showgeneralmessage(attentiontitle, specialeventtext, 1);
        return;
    }
    selectedrecord = std::uint16_t(slot);
    showpromptmessage("Delete", "Delete this General Reminder?", prompt::deletegeneralreminder);
}

// The prompt is hidden first, then the selection is checked again, so an emptied or out-of-range
// selection deletes nothing.
void deletegeneralreminderconfirmed()
{
    hidemywindow(openmywindow);
    if (!validday(selectedday) || selectedrecord >= generalslotcount ||
        daytable[selectedday].general[selectedrecord].text.empty())
        return;
    removegeneralreminder(selectedday, std::int16_t(selectedrecord), "delete general reminder");
}

// Declining clears the pressed list's name and the selection without changing any reminder.
void deletegeneralreminderdeclined()
{
    pressedlistname.clear();
    deselectlist("generalreminders");
}

// findlistbox may give -1 when the list is missing.
void scrolldailyreminderstorow(std::int16_t row)
{
    scrolllisttorow(findlistbox("dailyreminders"), row);
}
