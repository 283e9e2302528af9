/*
 * Works out the set of days an Advanced Copy and Delete run covers, then copies or deletes
 * reminders on each of them. builddayset has the repeat rules mark days and the ignore rules
 * unmark them: repeatranges turns each rule set into day ranges, and countrange picks every n-th
 * day or weekday within a range. runrepeataction then hands that day set to repeatondays, which
 * checks the action and sends it to one of four workers. Each worker walks the marked days with
 * eachmarkedday, calls its beforechange callback at most once (just before its first change), and
 * returns how many days it changed. All of them read and write the shared daytable, and the two
 * delete workers also prune the reminder log.
 */
#include "organiser/repeatignore.h"

#include "organiser/organiserhost.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "organiser/undopoints.h"
#include "skin/dates.h"
#include "skin/messageboxes.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace
{

// A week before the year's start, e.g. first -3 to last 3, shrinks to 0..3. Once count reaches
// maxdayranges, any further range is dropped without notice.
void addrange(dayrange *ranges, int &count, int first, int last)
{
    // Every range stays inside the current year: a week at the year's ends
    // keeps only its days of this year.
    first = std::max(first, 0);
    last = std::min(last, yearlength() - 1);
    if (count < maxdayranges)
        ranges[count++] = {first, last};
}

bool validrecord(int record)
{
    return record >= 0 && record < yearlength();
}

// The day rule over one range: a counter per day (or per weekday) that marks
// each n-th day it counts; with "Only" the counters start again each month
// and give at most one day a month.
void countrange(dayset &days, const repeatrules &rules, dayrange range, std::int16_t selectedday, std::uint8_t mark)
{
    // An n below 1 counts as 1, so every day counted is marked. Example: with "day" checked, n = 2
    // and range 0..9, the counter reaches 2 on records 1, 3, 5, 7 and 9. With only Monday checked,
    // the Monday counter alone advances, marking every second Monday.
    const int n = rules.ndays < 1 ? 1 : rules.ndays;
    int first = range.first;
    int notbefore = range.first;
    if (rules.startfromselectedday && validrecord(selectedday)) {
        // Counting starts at the selected day, or with "Only" at the first of
        // its month so that the n-th of that month is still the n-th; no day
        // before the selected one is touched, and none before the range: a
        // selected day before the period counts towards it, never extends it.
        first = rules.only ? selectedday - (daytable[selectedday].dayofmonth - 1) : selectedday;
        notbefore = std::max<int>(range.first, selectedday);
    }
    int counter = 0;
    bool done = false;
    int weekcounters[7] = {};
    bool weekdone[7] = {};
    int previousmonth = -1;
    for (int record = first; record <= range.last; ++record) {
        const day &entry = daytable[record];
        // previousmonth starts at -1, so with "Only" the first record always resets the counters.
        // Each new month gets fresh counters: with "Only", n = 3 and Monday checked, this marks
        // the third Monday of each month.
        if (rules.only && entry.month != previousmonth) {
            counter = 0;
            done = false;
            std::fill(std::begin(weekcounters), std::end(weekcounters), 0);
            std::fill(std::begin(weekdone), std::end(weekdone), false);
        }
        previousmonth = entry.month;
        int *count = &counter;
        bool *finished = &done;
        if (!rules.day) {
            const int weekday = entry.weekday;
            if (weekday < 0 || weekday > 6 || !rules.weekdays[weekday])
                continue;
            count = &weekcounters[weekday];
            finished = &weekdone[weekday];
        }
        if (++*count != n || *finished)
            continue;
        // A day before notbefore still counts and still resets its counter, so the pattern keeps
        // its step from the selected day; it is just not marked.
        if (record >= notbefore)
            days[std::size_t(record)] = mark;
        *count = 0;
        if (rules.only)
            *finished = true;
    }
}

// -- The four actions ----------------------------------------------------------

// Tells the caller once, just before the run's first change.
struct undoonce {
    // This holds a reference, so the caller's function must outlive the run. taken is set even
    // when no callback was given.
    const std::function<void()> &beforechange;
    bool taken = false;
    void operator()()
    {
        if (!taken && beforechange)
            beforechange();
        taken = true;
    }
};

// Runs the day's work on every marked day in ascending order; the number of
// days the work changed.
template <typename work> int eachmarkedday(const dayset &days, work perday)
{
    // This walks all daytablesize records, not just yearlength, and treats any nonzero mark as
    // marked.
    int changed = 0;
    for (int record = 0; record < daytablesize; ++record)
        if (days[std::size_t(record)] && perday(std::int16_t(record)))
            ++changed;
    return changed;
}

// The general texts of the day a run takes: the selected slot's alone or
// every slot's, special events too when asked.
int generaltexts(const repeataction &action, bool specialevents, std::string (&texts)[generalslotcount])
{
    // The texts are packed from index 0, so count never exceeds generalslotcount. With
    // thisreminder, only the selected slot can pass.
    int count = 0;
    for (int slot = 0; slot < generalslotcount; ++slot) {
        const generalreminder &reminder = daytable[action.day].general[slot];
        if (reminder.text.empty() || (reminder.specialevent && !specialevents))
            continue;
        if (action.source != repeatusing::thisreminder || slot == action.slot)
            texts[count++] = reminder.text;
    }
    return count;
}

bool withintime(std::int16_t time, const repeataction &action)
{
    return time >= action.fromtime && time <= action.totime;
}

int copydaily(const repeataction &action, const dayset &days, const std::function<void()> &beforechange)
{
    const day &from = daytable[action.day];
    // Choosing the sources here copies them out before any target is touched. Because of that,
    // marking the selected day itself cannot change what gets copied.
    dailyreminder sources[dailyslotcount];
    int count = 0;
    for (int slot = 0; slot < dailyslotcount; ++slot) {
        const dailyreminder &reminder = from.daily[slot];
        // A time at or past freeslottime marks an unused slot.
        if (reminder.text.empty() || reminder.time >= freeslottime)
            continue;
        const bool chosen = action.source == repeatusing::thisreminder   ? slot == action.slot
                            : action.source == repeatusing::allreminders ? true
                                                                         : withintime(reminder.time, action);
        if (chosen)
            sources[count++] = reminder;
    }
    undoonce undo{beforechange};
    return eachmarkedday(days, [&](std::int16_t target) {
        bool stored = false;
        for (int index = 0; index < count; ++index) {
            const dailyreminder &source = sources[index];
            if (reminderexistsattime(target, source.time, 1) && !action.overwrite)
                continue;
            // A full day takes no more: the copy is dropped for that day.
            if (findreminderslotbytime(target, source.time) < 0 && findreminderslotbytime(target, freeslottime) < 0)
                continue;
            undo();
            // The clipboard is loaded with the source's text and flags right before each store, so
            // it ends up holding the last reminder copied.
            reminderclipboard = {source.text.str(), source.enabled, source.reserved1,
                                 source.reserved2,  source.mark,    source.highpriority};
            // The store is called before the || so that it runs even once stored is already true.
            stored = setreminderattime(1, target, source.time, source.text) || stored;
        }
        // Only a day that gained a reminder gets re-sorted by time.
        if (stored)
            sortdayremindersbytime(target);
        return stored;
    });
}

int copygeneral(const repeataction &action, const dayset &days, const std::function<void()> &beforechange)
{
    std::string sources[generalslotcount];
    const int count = generaltexts(action, false, sources);
    undoonce undo{beforechange};
    return eachmarkedday(days, [&](std::int16_t target) {
        bool added = false;
        for (int index = 0; index < count; ++index) {
            // Slot -1 asks whether the text is on the day in any slot, so a text already present
            // is not added twice. Special events never reach this point, because generaltexts was
            // called with false.
            if (generalreminderexists(target, -1, sources[index]))
                continue;
            bool room = false;
            for (const generalreminder &slot : daytable[target].general)
                room = room || slot.text.empty();
            // A day with every slot used takes no more.
            if (!room)
                continue;
            undo();
            addgeneralreminderslot(target, sources[index], 0);
            added = true;
        }
        return added;
    });
}

int deletedaily(const repeataction &action, const dayset &days, const std::function<void()> &beforechange)
{
    // The selected reminder's time and text are the pattern. With thisreminder, each target is
    // matched by time, not by slot number.
    const dailyreminder &selected = daytable[action.day].daily[action.slot];
    const std::int16_t time = selected.time;
    const std::string text = selected.text.str();
    undoonce undo{beforechange};
    const int changed = eachmarkedday(days, [&](std::int16_t target) {
        bool removed = false;
        for (std::int16_t slot = 0; slot < dailyslotcount; ++slot) {
            const dailyreminder &reminder = daytable[target].daily[slot];
            if (reminder.time >= freeslottime || reminder.text.empty())
                continue;
            const bool chosen = action.source == repeatusing::thisreminder   ? reminder.time == time
                                : action.source == repeatusing::allreminders ? true
                                                                             : withintime(reminder.time, action);
            if (!chosen || (action.matchingtext && reminder.text != text))
                continue;
            undo();
            // A time off the hour, e.g. 730 (730 % 100 = 30), has its reminder deleted. An hour
            // time such as 700 keeps its slot and loses only the text.
            if (reminder.time % 100 != 0)
                deletedailyreminder(target, slot);
            else
                clearremindertext(target, slot);
            removed = true;
        }
        return removed;
    });
    // The log is compacted only after a run that removed something.
    if (changed)
        compactreminderlog();
    return changed;
}

// Empties every slot of the day the user made whose text is exactly this
// one, with its pending log entry; the day keeps its gaps.
bool removegeneraltext(std::int16_t target, std::string_view text)
{
    // Special events are never emptied. Each emptied slot also has its flags reset and its log
    // entry removed by slot.
    bool removed = false;
    for (std::int16_t slot = 0; slot < generalslotcount; ++slot) {
        generalreminder &reminder = daytable[target].general[slot];
        if (reminder.specialevent || reminder.text.empty() || reminder.text != text)
            continue;
        reminder.text.clear();
        reminder.reminded = 0;
        reminder.highpriority = 0;
        reminder.specialevent = 0;
        reminder.deletepressed = 0;
        removereminderlogentry(generalreminderkind, target, slot);
        removed = true;
    }
    return removed;
}

int deletegeneral(const repeataction &action, const dayset &days, const std::function<void()> &beforechange)
{
    // The selected day's texts are noted first: the selected day may be one of the days.
    std::string noted[generalslotcount];
    // Special event texts are noted here, but removegeneraltext only empties slots that are not
    // special events. So on a target, only a matching slot the user made gets emptied.
    const int count = generaltexts(action, true, noted);
    undoonce undo{beforechange};
    const int changed = eachmarkedday(days, [&](std::int16_t target) {
        bool removed = false;
        for (int index = 0; index < count; ++index) {
            bool exact = false;
            for (const generalreminder &slot : daytable[target].general)
                exact = exact || (!slot.specialevent && slot.text == noted[index]);
            if (!exact)
                continue;
            undo();
            removed = removegeneraltext(target, noted[index]) || removed;
        }
        return removed;
    });
    if (changed)
        compactreminderlog();
    return changed;
}

} // namespace

int yearlength()
{
    int length = 0;
    for (const std::int16_t days : monthlengths)
        length += days;
    return std::clamp(length, 1, int(daytablesize));
}

int repeatranges(const repeatrules &rules, std::int16_t selectedday, dayrange *ranges)
{
    int count = 0;
    // Specific dates replace every other rule: each checked date in a checked month (or in every
    // month with thisyear) becomes a one-day range. This can give up to one range per day, beyond
    // what addrange keeps.
    if (rules.specificdates) {
        for (int month = 0; month < 12; ++month) {
            if (!rules.months[month] && !rules.thisyear)
                continue;
            for (int dayofmonth = 1; dayofmonth <= monthlengths[month]; ++dayofmonth) {
                const int record = finddayrecord(dayofmonth, month);
                if (rules.dates[dayofmonth - 1] && validrecord(record))
                    addrange(ranges, count, record, record);
            }
        }
        return count;
    }
    if ((rules.thisweek || rules.thisfortnight) && validrecord(selectedday)) {
        // weekday 0 is Monday here. Example: selected record 10 with weekday 2 gives Monday 8, a
        // week of 8..14 and a fortnight of 8..21.
        const int monday = selectedday - daytable[selectedday].weekday;
        if (rules.thisweek)
            addrange(ranges, count, monday, monday + 6);
        if (rules.thisfortnight)
            addrange(ranges, count, monday, monday + 13);
    }
    // Each rule adds its own range, so ranges may overlap. countrange then runs once for each of
    // them.
    for (int month = 0; month < 12; ++month) {
        const int first = finddayrecord(1, month);
        if (rules.months[month] && validrecord(first))
            addrange(ranges, count, first, first + monthlengths[month] - 1);
    }
    if (rules.thisyear)
        addrange(ranges, count, 0, yearlength() - 1);
    if (rules.range) {
        const int first = finddayrecord(rules.fromday, rules.frommonth);
        const int last = finddayrecord(rules.today, rules.tomonth);
        // An end that is no date of this year names no days.
        if (validrecord(first) && validrecord(last))
            addrange(ranges, count, first, last);
    }
    return count;
}

void applyrepeatrules(dayset &days, const repeatrules &rules, std::int16_t selectedday, std::uint8_t mark)
{
    dayrange ranges[maxdayranges];
    const int count = repeatranges(rules, selectedday, ranges);
    // A range whose end falls before its start, such as 20 Mar to 5 Mar, marks nothing.
    for (int index = 0; index < count; ++index)
        if (ranges[index].first <= ranges[index].last)
            countrange(days, rules, ranges[index], selectedday, mark);
}

dayset builddayset(const repeatrules &repeat, const repeatrules &ignore, std::int16_t selectedday)
{
    // The repeat rules mark days with 1 first, and the ignore rules then write 0 over the days
    // their own counting picks. Where the two agree on a day, ignoring wins.
    dayset days{};
    applyrepeatrules(days, repeat, selectedday, 1);
    applyrepeatrules(days, ignore, selectedday, 0);
    return days;
}

repeatoutcome repeatondays(const repeataction &action, const dayset &days, const std::function<void()> &beforechange)
{
    // An out-of-range day or slot returns the default outcome, which changes nothing.
    if (action.day < 0 || action.day >= daytablesize)
        return {};
    const bool daily = action.mode == repeatmode::copydaily || action.mode == repeatmode::deletedaily;
    if (action.slot < 0 || action.slot >= (daily ? dailyslotcount : generalslotcount))
        return {};
    const bool general = action.mode == repeatmode::copygeneral || action.mode == repeatmode::deletegeneral;
    // Only a general run on the selected reminder alone is refused for a special event. Using all
    // reminders skips special events instead.
    if (general && action.source == repeatusing::thisreminder && daytable[action.day].general[action.slot].specialevent)
        return {repeatchange::specialevent, 0};
    switch (action.mode) {
    case repeatmode::copydaily:
        return {repeatchange::done, copydaily(action, days, beforechange)};
    case repeatmode::copygeneral:
        return {repeatchange::done, copygeneral(action, days, beforechange)};
    case repeatmode::deletedaily:
        return {repeatchange::done, deletedaily(action, days, beforechange)};
    case repeatmode::deletegeneral:
        return {repeatchange::done, deletegeneral(action, days, beforechange)};
    case repeatmode::none:
        break;
    }
    return {};
}

int runrepeataction(const repeataction &action, const dayset &days)
{
    // The default case names deletegeneral. repeatmode::none returns before anything changes, so
    // no snapshot is taken under that name.
    const auto undoname = [&]() -> const char * {
        switch (action.mode) {
        case repeatmode::copydaily:
            return "copy daily reminders";
        case repeatmode::copygeneral:
            return "copy general reminders";
        case repeatmode::deletedaily:
            return "delete daily reminders";
        default:
            return "delete general reminders";
        }
    };
    // The snapshot is saved lazily through undoonce, so a run that changes nothing leaves no undo
    // step.
    const repeatoutcome outcome = repeatondays(action, days, [&] { saveundosnapshot(undoname()); });
    if (outcome.outcome == repeatchange::specialevent)
        showgeneralmessage(attentiontitle,
                           action.mode == repeatmode::copygeneral ? "Can't copy a Special Event" : specialeventtext, 1);
    return outcome.dayschanged;
}
