#include "organiser/reminderlog.h"

#include "bills/bills.h"
#include "organiser/daytable.h"
#include "organiser/organiserhost.h"
#include "organiser/randomreminders.h"
#include "organiser/reminderstate.h"
#include "platform/files.h"
#include "skin/textcode.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

constinit fixedtable<reminderpopup, reminderlogcount> reminderlog;
reminderlogstate reminderlogkept;
alertedentry (&alertedlist)[alertedlistcount] = reminderlogkept.alertedlist;
std::int16_t &pendingdailycount = reminderlogkept.pendingdailycount;
std::int16_t &pendinggeneralcount = reminderlogkept.pendinggeneralcount;
std::int16_t &pendingbillcount = reminderlogkept.pendingbillcount;
std::uint8_t &popupstopflag = reminderlogkept.popupstopflag;

void resetreminderlogstate()
{
    // A log not built yet is left unbuilt.
    reminderlog.reset();
    reminderlogkept = reminderlogstate{};
}

void endsnooze(reminderpopup &entry)
{
    entry.snoozestate = -1;
    entry.snoozeuntil = 0;
}

void clearreminderlog()
{
    // A free entry is a default one; a log not built yet is left unbuilt.
    reminderlog.reset();
    pendingdailycount = 0;
    pendinggeneralcount = 0;
    pendingbillcount = 0;
}

void emptyalertedlist()
{
    for (alertedentry &entry : alertedlist)
        entry = alertedentry{};
}

std::uint8_t anypopuppending()
{
    for (int index = reminderlogcount - 1; index >= 0; --index) {
        const reminderpopup &entry = reminderlog[index];
        if (entry.inuse && !entry.text.empty() && entry.state != reminderdone && entry.kind >= 0 &&
            entry.kind < firstmessagekind)
            return 1;
    }
    return 0;
}

countdate reminderentrydate(const reminderpopup &entry, int todayyear, int todaymonth, int todayday)
{
    const int tableyear = daytableyear > 0 ? daytableyear : todayyear;
    if (entry.kind == dailyreminderkind || entry.kind == generalreminderkind)
        return dateofminutes(datetominutes(tableyear - (keptovernewyear(entry) ? 1 : 0), entry.month, entry.day, 0));
    // A later day of the table's year: none of these goes on into the next.
    if (entry.kind == randomgeneralkind || entry.kind == randombirthdaykind)
        return dateofminutes(datetominutes(tableyear, entry.month, entry.day, 0));
    const double today = datetominutes(todayyear, todaymonth, todayday, 0);
    double nearest = datetominutes(todayyear, entry.month, entry.day, 0);
    for (const int year : {todayyear, todayyear - 1, todayyear + 1}) {
        const double candidate = datetominutes(year, entry.month, entry.day, 0);
        // A random bill's date, its bill's next date, may be most of a year
        // ahead: it is the one that falls on the weekday it was made with
        // (three years in a row never share one).
        if (entry.kind == randombillkind && dateofminutes(candidate).weekday == entry.weekday)
            return dateofminutes(candidate);
        if (std::fabs(candidate - today) < std::fabs(nearest - today))
            nearest = candidate;
    }
    return dateofminutes(nearest);
}

namespace
{

// An entry's date is compared with the record's own day and month, so that
// the spare records of next January and February are matched as well.
bool entryisonday(const reminderpopup &entry, std::int16_t dayindex)
{
    if (dayindex < 0 || dayindex >= daytablesize)
        return false;
    const day &record = daytable[dayindex];
    return entry.day == record.dayofmonth && entry.month == record.month;
}

void emptyreminderlogentry(reminderpopup &entry)
{
    entry.inuse = 0;
    entry.state = reminderqueued;
    entry.snoozestate = -1;
    entry.item = -1;
    entry.text.clear();
    entry.weekday = -1;
    entry.day = -1;
    entry.month = -1;
    entry.time = -1;
    entry.active = 0;
    entry.advancewarning = 0;
    entry.urgentmark = 0;
    entry.kind = -1;
}

// Emptied and no longer counted among its kind's pending entries. The pop-up
// that showed it names no entry any more, so that its buttons never act on
// whatever the compaction moves into its place.
void freereminderlogentry(int index)
{
    reminderpopup &entry = reminderlog[index];
    if (currentpopupentry == index)
        forgetpopupentry();
    switch (entry.kind) {
    case dailyreminderkind:
        --pendingdailycount;
        break;
    case generalreminderkind:
        --pendinggeneralcount;
        break;
    case billreminderkind:
        --pendingbillcount;
        break;
    default:
        break;
    }
    emptyreminderlogentry(entry);
}

} // namespace

bool entrywaits(const reminderpopup &entry)
{
    return entry.state != reminderdone &&
           (entry.active || entry.snoozestate == remindersnoozing || entry.snoozestate == reminderclosedbyprogram);
}

void removereminderlogentry(std::int16_t kind, std::int16_t dayindex, std::int16_t item)
{
    // Every entry of the reminder goes (its warning and its own entry): one
    // left behind would name whatever reminder moves into the slot next.
    for (int index = 0; index < reminderlogcount; ++index) {
        const reminderpopup &entry = reminderlog[index];
        if (entry.inuse && entry.kind == kind && entry.item == item && entryisonday(entry, dayindex))
            freereminderlogentry(index);
    }
}

void freereminderlogindex(std::uint16_t index)
{
    if (index < reminderlogcount && reminderlog[index].inuse)
        freereminderlogentry(index);
}

void markentryitemreminded(const reminderpopup &entry)
{
    // A bill's notices all carry the bill's warning flag: any of them is its notice.
    if (entry.advancewarning && entry.kind != billreminderkind)
        return;
    switch (entry.kind) {
    case dailyreminderkind:
    case generalreminderkind: {
        const std::int16_t record = finddayrecord(entry.day, entry.month);
        if (record == nodayrecord || entry.item < 0)
            return;
        if (entry.kind == dailyreminderkind && entry.item < dailyslotcount)
            daytable[record].daily[entry.item].reminded = 1;
        else if (entry.kind == generalreminderkind && entry.item < generalslotcount)
            daytable[record].general[entry.item].reminded = 1;
        else
            return;
        noteansweredmark(entry.kind, entry.month, entry.day, entry.kind == dailyreminderkind ? entry.time : 0,
                         entry.text);
        return;
    }
    case billreminderkind:
        if (entry.item >= 0 && entry.item < billcount && billtable.built()) {
            // Only the notice of the date the bill waits for now answers it:
            // a missed payment, answered once its replay has moved the
            // payment date on, leaves the next date's notice to come.
            bill &record = billtable[entry.item];
            const billdate &date = record.billtype == payasyougobill ? record.duedate : record.paymentdate;
            if (date.day != entry.day || date.month != entry.month)
                return;
            record.reminded = 1;
            noteansweredmark(billreminderkind, entry.month, entry.day, 0, record.name);
        }
        return;
    default:
        return;
    }
}

void dismissreminderlogentry(std::uint16_t index)
{
    if (index >= reminderlogcount || !reminderlog[index].inuse)
        return;
    markentryitemreminded(reminderlog[index]);
    freereminderlogentry(index);
}

void followbills(const std::int16_t *newindex, int count)
{
    const auto namesbill = [](std::int16_t kind) { return billnoticekind(kind) || kind == randombillkind; };
    bool freed = false;
    for (int index = 0; index < reminderlogcount; ++index) {
        reminderpopup &entry = reminderlog[index];
        if (!entry.inuse || !namesbill(entry.kind) || entry.item < 0 || entry.item >= count)
            continue;
        if (newindex[entry.item] < 0) {
            freereminderlogentry(index);
            freed = true;
        } else {
            entry.item = newindex[entry.item];
        }
    }
    for (alertedentry &warning : alertedlist) {
        if (!namesbill(warning.kind) || warning.item < 0 || warning.item >= count)
            continue;
        if (newindex[warning.item] < 0)
            warning = alertedentry{};
        else
            warning.item = newindex[warning.item];
    }
    if (freed)
        compactreminderlog();
}

void keepwaitingentriesovernewyear()
{
    for (int index = 0; index < reminderlogcount; ++index) {
        reminderpopup &entry = reminderlog[index];
        if (!entry.inuse)
            continue;
        const bool reminder = entry.kind == dailyreminderkind || entry.kind == generalreminderkind;
        // A bill's notice names its bill, which goes on into the new year
        // (the log followed the bills the purge kept); its warning flag is
        // the bill's own.
        const bool billnotice = billnoticekind(entry.kind) && entry.item >= 0;
        // Only what still has to be shown stays. An answered general reminder
        // kept for its day is highlighted once its day has passed, and a
        // reminder Stop quietened stays highlighted: neither waits for anything.
        if (!entrywaits(entry) || (entry.advancewarning && !billnotice) ||
            (!reminder && !billnotice && entry.item >= 0)) {
            // A bill's notice answered or quietened stays so for the bill
            // that goes on; a reminder's slot went with the old year's table.
            if (billnotice)
                markentryitemreminded(entry);
            freereminderlogentry(index);
            continue;
        }
        // Answering it must mark nothing in the new year's table.
        if (reminder)
            entry.item = -1;
    }
    compactreminderlog();
}

bool keptovernewyear(const reminderpopup &entry)
{
    return (entry.kind == dailyreminderkind || entry.kind == generalreminderkind) && entry.item < 0;
}

void compactreminderlog()
{
    compactreminderlogentries();
    organiserhost.refreshmainwindow();
}

void compactreminderlogentries()
{
    // One stable pass does what moving every later entry down one place per
    // gap does: the entries with text first, in their order, then free ones.
    int kept = 0;
    for (int index = 0; index < reminderlogcount; ++index) {
        if (reminderlog[index].text.empty())
            continue;
        if (index != kept) {
            std::swap(reminderlog[kept], reminderlog[index]);
            if (currentpopupentry == index)
                choosepopupentry(std::uint16_t(kept));
            else if (currentpopupentry == kept)
                choosepopupentry(std::uint16_t(index));
        }
        ++kept;
    }
    if (currentpopupentry < reminderlogcount && reminderlog[currentpopupentry].text.empty())
        forgetpopupentry();
    // An entry without text is dropped by the compaction, its counter unchanged.
    for (int index = kept; index < reminderlogcount; ++index)
        if (reminderlog[index].inuse)
            emptyreminderlogentry(reminderlog[index]);
}

void followreminderslots(std::int16_t kind, std::int16_t dayindex, const std::int16_t *newslot, int slotcount)
{
    for (int index = 0; index < reminderlogcount; ++index) {
        reminderpopup &entry = reminderlog[index];
        if (entry.inuse && entry.kind == kind && entry.item >= 0 && entry.item < slotcount &&
            newslot[entry.item] >= 0 && entryisonday(entry, dayindex))
            entry.item = newslot[entry.item];
    }
}

std::bitset<daytablesize> dayswithlogentries(std::int16_t kind)
{
    std::bitset<daytablesize> days;
    // An unbuilt log holds no entry, and is left unbuilt.
    if (!reminderlog.built())
        return days;
    // By month (the spare records' 12 and 13 too) and day of the month, as an
    // entry names its day.
    constexpr int months = 14;
    constexpr int daysofmonth = 32;
    bool dated[months][daysofmonth] = {};
    for (const reminderpopup &entry : reminderlog) {
        if (!entry.inuse || entry.kind != kind)
            continue;
        // An entry dated outside every month and day: each day is looked through.
        if (entry.month < 0 || entry.month >= months || entry.day < 0 || entry.day >= daysofmonth)
            return days.set();
        dated[entry.month][entry.day] = true;
    }
    for (int index = 0; index < daytablesize; ++index) {
        const day &record = daytable[index];
        if (record.month >= 0 && record.month < months && record.dayofmonth >= 0 && record.dayofmonth < daysofmonth)
            days[std::size_t(index)] = dated[record.month][record.dayofmonth];
    }
    return days;
}

namespace
{

std::int16_t *kindcounter(std::int16_t kind)
{
    switch (kind) {
    case dailyreminderkind:
        return &pendingdailycount;
    case generalreminderkind:
        return &pendinggeneralcount;
    case billreminderkind:
        return &pendingbillcount;
    default:
        return nullptr;
    }
}

// The entry's date and time as a minute count within the day table's year;
// entries without a date come before every dated one.
double entrydatekey(const reminderpopup &entry)
{
    if (entry.month < 0 || entry.day < 0)
        return -1;
    return datetominutes(0, entry.month, entry.day, entry.time < 0 ? 0 : entry.time);
}

// The free entry to fill: the first one not in use, else the done entry of
// the earliest date (the first of equals), else the earliest entry already
// answered (a general reminder keeps its entry until its day, answered).
int entrytofill()
{
    int olddone = -1, oldanswered = -1;
    double donekey = 0, answeredkey = 0;
    for (int index = 0; index < reminderlogcount; ++index) {
        const reminderpopup &entry = reminderlog[index];
        if (!entry.inuse)
            return index;
        if (index == currentpopupentry || entrywaits(entry))
            continue;
        const double key = entrydatekey(entry);
        if (entry.state == reminderdone) {
            if (olddone < 0 || key < donekey) {
                olddone = index;
                donekey = key;
            }
        } else if (oldanswered < 0 || key < answeredkey) {
            oldanswered = index;
            answeredkey = key;
        }
    }
    const int room = olddone >= 0 ? olddone : oldanswered;
    // What makes room was seen: it does not come back once out of the log.
    if (room >= 0)
        dismissreminderlogentry(std::uint16_t(room));
    return room;
}

bool entrymatches(const reminderpopup &entry, std::int16_t kind, std::int16_t month, std::int16_t day,
                  std::int16_t item)
{
    return entry.inuse && entry.kind == kind && entry.month == month && entry.day == day && entry.item == item;
}

} // namespace

std::uint16_t addreminderlogentry(std::int16_t kind, std::int16_t item, std::int16_t weekday, std::int16_t day,
                                  std::int16_t month, std::int16_t time, std::string_view text,
                                  std::uint8_t weeklyoverdue, std::uint8_t advancewarning)
{
    const int index = entrytofill();
    if (index < 0)
        return nopopupentry;
    reminderpopup &entry = reminderlog[index];
    entry.inuse = 1;
    entry.state = reminderqueued;
    entry.kind = kind;
    entry.item = item;
    entry.weekday = weekday;
    entry.day = day;
    entry.month = month;
    entry.time = time;
    entry.text.assign(text);
    entry.active = 1;
    entry.weeklyoverdue = weeklyoverdue;
    entry.advancewarning = advancewarning;
    // Whatever snoozed in this entry before is not the new reminder's.
    entry.snoozestate = -1;
    entry.snoozeuntil = 0;
    entry.urgentmark = 0;
    if (std::int16_t *counter = kindcounter(kind))
        ++*counter;
    return std::uint16_t(index);
}

bool putbackreminderlogentry(const reminderpopup &entry)
{
    const int index = entrytofill();
    if (index < 0)
        return false;
    reminderlog[index] = entry;
    reminderlog[index].inuse = 1;
    if (std::int16_t *counter = kindcounter(entry.kind))
        ++*counter;
    return true;
}

void removereminderlogwarning(std::int16_t kind, std::int16_t month, std::int16_t day, std::int16_t item)
{
    for (int index = 0; index < reminderlogcount; ++index) {
        const reminderpopup &entry = reminderlog[index];
        if (entrymatches(entry, kind, month, day, item) && entry.advancewarning) {
            freereminderlogentry(index);
            return;
        }
    }
}

void removereminderlogkind(std::int16_t kind)
{
    for (int index = 0; index < reminderlogcount; ++index)
        if (reminderlog[index].inuse && reminderlog[index].kind == kind)
            freereminderlogentry(index);
}

bool isreminderlogged(std::int16_t kind, std::int16_t month, std::int16_t day, std::int16_t item,
                      std::uint8_t plainonly)
{
    for (const reminderpopup &entry : reminderlog)
        if (entrymatches(entry, kind, month, day, item) && (!entry.advancewarning || !plainonly))
            return true;
    return false;
}

std::uint16_t findreminderlogentry(std::int16_t kind, std::int16_t month, std::int16_t day, std::int16_t item)
{
    for (int index = 0; index < reminderlogcount; ++index)
        if (entrymatches(reminderlog[index], kind, month, day, item))
            return std::uint16_t(index);
    return nopopupentry;
}

int counturgentreminders()
{
    int count = 0;
    for (const reminderpopup &entry : reminderlog)
        if (entry.inuse && entry.state == reminderurgent && entry.active)
            ++count;
    return count;
}

int pendingreminderlogcount(std::int16_t kind)
{
    int count = 0;
    for (const reminderpopup &entry : reminderlog)
        if (entry.inuse && entry.kind == kind && entrywaits(entry))
            ++count;
    return count;
}

void sortreminderlog(std::int16_t logorder)
{
    // Entries without text stay where they are: only the entries between
    // them are ordered, as exchanges of neighbours with text would.
    auto listed = [](const reminderpopup &entry) { return entry.inuse && !entry.text.empty(); };
    int start = 0;
    while (start < reminderlogcount) {
        if (!listed(reminderlog[start])) {
            ++start;
            continue;
        }
        int end = start;
        while (end < reminderlogcount && listed(reminderlog[end]))
            ++end;
        int order[reminderlogcount];
        for (int index = start; index < end; ++index)
            order[index - start] = index;
        std::stable_sort(order, order + (end - start), [&](int a, int b) {
            const reminderpopup &first = reminderlog[a], &second = reminderlog[b];
            const bool firsturgent = first.state == reminderurgent, secondurgent = second.state == reminderurgent;
            if (firsturgent != secondurgent)
                return firsturgent;
            if (logorder == logordernewestfirst)
                return entrydatekey(first) > entrydatekey(second);
            if (logorder == logorderoldestfirst)
                return entrydatekey(first) < entrydatekey(second);
            return false;
        });
        std::vector<reminderpopup> sorted;
        sorted.reserve(std::size_t(end - start));
        std::uint16_t current = currentpopupentry;
        for (int at = start; at < end; ++at) {
            sorted.push_back(std::move(reminderlog[order[at - start]]));
            if (currentpopupentry == order[at - start])
                current = std::uint16_t(at);
        }
        for (int at = start; at < end; ++at)
            reminderlog[at] = std::move(sorted[std::size_t(at - start)]);
        choosepopupentry(current);
        start = end;
    }
}

void addalertedentry(std::int16_t kind, std::int16_t day, std::int16_t month, std::int16_t item)
{
    for (alertedentry &entry : alertedlist)
        if (entry.item == -1) {
            entry = {kind, month, day, item};
            return;
        }
}

bool isalerted(std::int16_t kind, std::int16_t day, std::int16_t month, std::int16_t item)
{
    for (const alertedentry &entry : alertedlist)
        if (entry.item != -1 && entry.kind == kind && entry.day == day && entry.month == month && entry.item == item)
            return true;
    return false;
}

void clearalertedlist()
{
    for (alertedentry &alerted : alertedlist) {
        if (alerted.item == -1)
            continue;
        // Only the warning goes: the reminder's own entry, queued or
        // answered, must neither be lost nor raised again.
        removereminderlogwarning(alerted.kind, alerted.month, alerted.day, alerted.item);
        alerted = alertedentry{};
    }
}

namespace
{

const char *flagtext(std::uint8_t flag)
{
    return flag ? "TRUE" : "FALSE";
}

bool readintegers(std::string_view line, long (&values)[8])
{
    const std::string copy(line);
    const char *at = copy.c_str();
    for (long &value : values) {
        char *end = nullptr;
        value = std::strtol(at, &end, 10);
        if (end == at)
            return false;
        at = end;
    }
    while (*at == ' ' || *at == '\t')
        ++at;
    return *at == '\0';
}

std::int16_t inrange(long value, long low, long high, std::int16_t fallback)
{
    return value >= low && value <= high ? std::int16_t(value) : fallback;
}

bool knownkind(long kind)
{
    switch (kind) {
    case dailyreminderkind:
    case generalreminderkind:
    case billreminderkind:
    case timerexpiredkind:
    case transactionsarchivedkind:
    case interestfreeendedkind:
    case downloadpacksmessagekind:
    case supportmessagekind:
    case firstrandomkind + 3:
    case firstrandomkind + 4:
    case firstrandomkind + 5:
    case firstrandomkind + 11:
        return true;
    default:
        return false;
    }
}

} // namespace

bool nextfileline(std::string_view &text, std::string_view &line)
{
    if (text.empty())
        return false;
    const std::size_t end = text.find('\n');
    line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

void formatreminderlog(std::string &text)
{
    text.clear();
    std::string encoded;
    char number[64];
    for (const reminderpopup &entry : reminderlog) {
        if (!entry.inuse)
            continue;
        text += "TRUE\n";
        text += flagtext(entry.active);
        text += '\n';
        text += flagtext(entry.advancewarning);
        text += '\n';
        text += flagtext(entry.weeklyoverdue);
        text += '\n';
        encodefiletext(entry.text, encoded);
        text += encoded;
        text += '\n';
        std::snprintf(number, sizeof number, "%d %d %d %d %d %d %d %d\n", entry.spare, entry.kind, entry.state,
                      entry.item, entry.weekday, entry.day, entry.month, entry.time);
        text += number;
        std::snprintf(number, sizeof number, "%23.14E\n", entry.snoozeuntil);
        text += number;
    }
}

bool readreminderlog(std::string_view text)
{
    clearreminderlog();
    int filled = 0;
    std::string_view lines[7];
    while (!text.empty()) {
        for (std::string_view &line : lines)
            if (!nextfileline(text, line))
                return false;
        reminderpopup read;
        read.inuse = lines[0] != "FALSE";
        read.active = lines[1] != "FALSE";
        read.advancewarning = lines[2] != "FALSE";
        read.weeklyoverdue = lines[3] != "FALSE";
        if (!decodefiletext(lines[4], read.text))
            return false;
        long values[8];
        if (!readintegers(lines[5], values))
            return false;
        const std::string snooze(lines[6]);
        char *end = nullptr;
        const double until = std::strtod(snooze.c_str(), &end);
        if (end == snooze.c_str())
            return false;
        if (!read.inuse || !knownkind(values[1]) || filled >= reminderlogcount)
            continue;
        read.spare = inrange(values[0], -32768, 32767, -1);
        read.kind = std::int16_t(values[1]);
        read.state =
            values[2] == reminderurgent || values[2] == reminderdone ? std::int16_t(values[2]) : reminderqueued;
        read.item = inrange(values[3], -1, 999, -1);
        read.weekday = inrange(values[4], -1, 6, -1);
        read.day = inrange(values[5], -1, 31, -1);
        read.month = inrange(values[6], -1, 13, -1);
        read.time = inrange(values[7], -1, 2359, 0);
        read.snoozeuntil = std::isfinite(until) && until > 0 ? until : 0;
        // The file has no line for the snooze state: an entry that waits for
        // its snooze to end (not done, no longer active, a wake-up time set)
        // is snoozed again, so a skin change neither loses nor repeats it. An
        // answer clears the wake-up time (endsnooze): what the user answered
        // stays answered.
        if (read.state != reminderdone && !read.active && read.snoozeuntil > 0)
            read.snoozestate = remindersnoozing;
        if (std::int16_t *counter = kindcounter(read.kind))
            ++*counter;
        reminderlog[filled++] = std::move(read);
    }
    relinkreminderlogentries();
    return true;
}

void alertwarningsinlog()
{
    for (const reminderpopup &entry : reminderlog)
        if (entry.inuse && entry.advancewarning && !isalerted(entry.kind, entry.day, entry.month, entry.item))
            addalertedentry(entry.kind, entry.day, entry.month, entry.item);
}

std::int16_t reminderslotofentry(const fixedtable<day, daytablesize> &days, const reminderpopup &entry)
{
    for (const day &record : days) {
        if (record.dayofmonth != entry.day || record.month != entry.month)
            continue;
        if (entry.kind == dailyreminderkind) {
            for (std::int16_t slot = 0; slot < dailyslotcount; ++slot)
                if (record.daily[slot].time == entry.time && record.daily[slot].text == entry.text)
                    return slot;
        } else {
            for (std::int16_t slot = 0; slot < generalslotcount; ++slot)
                if (record.general[slot].text == entry.text)
                    return slot;
        }
    }
    return -1;
}

void relinkreminderlogentries()
{
    for (std::uint16_t index = 0; index < reminderlogcount; ++index) {
        reminderpopup &entry = reminderlog[index];
        if (!entry.inuse || (entry.kind != dailyreminderkind && entry.kind != generalreminderkind) || entry.item < 0)
            continue;
        const std::int16_t slot = reminderslotofentry(daytable, entry);
        if (slot < 0)
            freereminderlogindex(index);
        else
            entry.item = slot;
    }
    compactreminderlog();
}

bool savereminderlog(const std::string &path)
{
    std::string text;
    formatreminderlog(text);
    return writefileatomic(path, text);
}

bool loadreminderlog(const std::string &path)
{
    const std::optional<std::string> text = readwholefile(path, 16u << 20);
    if (!text)
        return false;
    if (!readreminderlog(*text))
        return false;
    removefile(path);
    return true;
}

std::uint64_t reminderlogfingerprint()
{
    // FNV-1a over the fields a row is drawn from, entry by entry.
    std::uint64_t digest = 0xcbf29ce484222325ull;
    auto mix = [&digest](std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            digest ^= (value >> (8 * byte)) & 0xFF;
            digest *= 0x100000001b3ull;
        }
    };
    for (const reminderpopup &entry : reminderlog) {
        mix(entry.inuse);
        if (!entry.inuse)
            continue;
        mix(std::uint64_t(std::uint16_t(entry.kind)) | std::uint64_t(std::uint16_t(entry.day)) << 16 |
            std::uint64_t(std::uint16_t(entry.month)) << 32 | std::uint64_t(std::uint16_t(entry.time)) << 48);
        mix(std::uint64_t(std::uint16_t(entry.state)) | std::uint64_t(std::uint16_t(entry.snoozestate)) << 16 |
            std::uint64_t(entry.active) << 32 | std::uint64_t(entry.urgentmark) << 40 |
            std::uint64_t(entry.weeklyoverdue) << 48 | std::uint64_t(entry.advancewarning) << 56);
        mix(std::bit_cast<std::uint64_t>(entry.snoozeuntil));
        mix(entry.text.size());
        for (const char c : entry.text) {
            digest ^= std::uint8_t(c);
            digest *= 0x100000001b3ull;
        }
    }
    return digest;
}
