#include "organiser/reminderstate.h"

#include "bills/bills.h"
#include "organiser/daytable.h"
#include "organiser/popupstate.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "skin/textcode.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

constinit fixedtable<answeredmark, answeredmarkcount> answeredmarks;

namespace
{

// The marks are kept packed at the front, oldest first.
int answeredmarksused()
{
    int used = 0;
    while (used < answeredmarkcount && answeredmarks[used].kind >= 0)
        ++used;
    return used;
}

bool samemark(const answeredmark &mark, std::int16_t kind, std::int16_t month, std::int16_t day, std::int16_t time,
              std::string_view text)
{
    return mark.kind == kind && mark.month == month && mark.day == day && mark.time == time && mark.text == text;
}

// Sets the reminded flag of the reminder the mark names, in the tables as
// loaded; false when no such reminder is there (it was never saved).
bool applymark(const answeredmark &mark)
{
    if (mark.kind == billreminderkind) {
        if (!billtable.built())
            return false;
        for (bill &record : billtable) {
            const billdate &date = record.billtype == payasyougobill ? record.duedate : record.paymentdate;
            if (!record.name.empty() && record.name == mark.text && date.day == mark.day && date.month == mark.month) {
                record.reminded = 1;
                return true;
            }
        }
        return false;
    }
    const std::int16_t dayindex = finddayrecord(mark.day, mark.month);
    if (dayindex == nodayrecord)
        return false;
    day &record = daytable[dayindex];
    if (mark.kind == dailyreminderkind) {
        for (dailyreminder &slot : record.daily)
            if (slot.time == mark.time && slot.text == mark.text) {
                slot.reminded = 1;
                return true;
            }
    } else if (mark.kind == generalreminderkind) {
        for (generalreminder &slot : record.general)
            if (slot.text == mark.text) {
                slot.reminded = 1;
                return true;
            }
    }
    return false;
}

// The kinds of the records among the marks that are no mark: no kind of
// reminder, so that earlier versions pass them over.
constexpr int progressrecordkind = 100;
constexpr int alertedrecordkind = 101;
constexpr int billplacesrecordkind = 102;
constexpr int popupsrecordkind = 103;

void addrecord(std::string &text, int kind, std::string_view payload, std::string &encoded)
{
    // A month, day and time every reader takes.
    text += std::to_string(kind) + " 0 1 0\n";
    encodefiletext(payload, encoded);
    text += encoded;
    text += '\n';
}

std::string alertedlisttext()
{
    std::string text;
    for (const alertedentry &entry : alertedlist)
        if (entry.item != -1)
            text += std::to_string(entry.kind) + ' ' + std::to_string(entry.month) + ' ' + std::to_string(entry.day) +
                    ' ' + std::to_string(entry.item) + ' ';
    return text;
}

// The next word of a record's text (its words stand between blanks), and
// the place past it; nothing at the end.
std::optional<std::string_view> nextword(std::string_view text, std::size_t &at)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
    if (at >= text.size())
        return std::nullopt;
    const std::size_t start = at;
    while (at < text.size() && text[at] != ' ')
        ++at;
    return text.substr(start, at - start);
}

// The list as written, entry by entry; a quadruple out of range is passed over.
void readalertedlist(std::string_view text)
{
    emptyalertedlist();
    long long values[4] = {};
    std::size_t at = 0;
    for (;;) {
        for (long long &value : values) {
            const std::optional<std::string_view> word = nextword(text, at);
            if (!word || !integerwords(*word, &value, 1))
                return;
        }
        if (values[0] < 0 || values[0] > 32767 || values[1] < 0 || values[1] > 11 || values[2] < 1 || values[2] > 31 ||
            values[3] < -1 || values[3] > 999)
            continue;
        addalertedentry(std::int16_t(values[0]), std::int16_t(values[2]), std::int16_t(values[1]),
                        std::int16_t(values[3]));
    }
}

// The bills by their places as the log names them: each slot's name
// encoded, "-" for a free slot, up to the last in use.
std::string billplacestext()
{
    std::string text, encoded;
    if (!billtable.built())
        return text;
    int last = billcount - 1;
    while (last >= 0 && !billtable[last].inuse)
        --last;
    for (int slot = 0; slot <= last; ++slot) {
        const bill &record = billtable[slot];
        if (record.inuse) {
            encodefiletext(record.name, encoded);
            text += encoded.empty() ? "-" : encoded;
        } else {
            text += '-';
        }
        text += ' ';
    }
    return text;
}

// The log written for the bills in the places the record names, read over
// the bills of the data file read: every entry that names a bill names the
// same bill in its place now, found by its name (the first of that name not
// yet found, its own place first); one whose bill is not there leaves.
void followbillplaces(std::string_view text)
{
    if (!billtable.built())
        return;
    std::int16_t newindex[billcount];
    bool taken[billcount] = {};
    bool moved = false;
    int count = 0;
    std::size_t at = 0;
    std::string name;
    for (std::optional<std::string_view> word; count < billcount && (word = nextword(text, at));) {
        std::int16_t &place = newindex[count];
        place = -1;
        if (*word != "-" && decodefiletext(*word, name)) {
            const auto matches = [&](int slot) {
                return !taken[slot] && billtable[slot].inuse && billtable[slot].name == name;
            };
            if (matches(count))
                place = std::int16_t(count);
            for (int slot = 0; slot < billcount && place < 0; ++slot)
                if (matches(slot))
                    place = std::int16_t(slot);
            if (place >= 0)
                taken[place] = true;
        }
        moved = moved || place != count;
        ++count;
    }
    if (moved)
        followbills(newindex, count);
}

// The pop-ups the log's entries wait as: the entry chosen to pop up next,
// then the entries snoozing ("s") and those whose pop-up the program closed
// for later ("c"), each told by how many entries in use stand before it (the
// log is written entry by entry in use); "-" when none is chosen.
std::string popupstext()
{
    std::string chosen = "-", waiting;
    int position = 0;
    for (std::uint16_t index = 0; index < reminderlogcount; ++index) {
        const reminderpopup &entry = reminderlog[index];
        if (!entry.inuse)
            continue;
        if (index == currentpopupentry)
            chosen = std::to_string(position);
        else if (entry.snoozestate == remindersnoozing)
            waiting += " s" + std::to_string(position);
        else if (entry.snoozestate == reminderclosedbyprogram)
            waiting += " c" + std::to_string(position);
        ++position;
    }
    return chosen + waiting;
}

// The log just read: its entries at those places wait as they did.
void readpopups(std::string_view text)
{
    std::size_t at = 0;
    bool first = true;
    for (std::optional<std::string_view> word; (word = nextword(text, at)); first = false) {
        std::int16_t state = -1;
        if (!first) {
            state = word->front() == 's' ? remindersnoozing : word->front() == 'c' ? reminderclosedbyprogram : -1;
            word->remove_prefix(1);
        }
        long long position = -1;
        if (*word == "-" || !integerwords(*word, &position, 1) || position < 0 || position >= reminderlogcount)
            continue;
        reminderpopup &entry = reminderlog[std::size_t(position)];
        if (first)
            choosepopupagain(std::uint16_t(position));
        else if (state >= 0 && entry.inuse && entry.state != reminderdone)
            entry.snoozestate = state;
    }
}

} // namespace

void noteansweredmark(std::int16_t kind, std::int16_t month, std::int16_t day, std::int16_t time, std::string_view text)
{
    int used = answeredmarksused();
    for (int index = 0; index < used; ++index)
        if (samemark(answeredmarks[index], kind, month, day, time, text))
            return;
    if (used == answeredmarkcount) {
        std::move(answeredmarks.begin() + 1, answeredmarks.end(), answeredmarks.begin());
        --used;
    }
    answeredmarks[used] = {kind, month, day, time, std::string(text)};
}

void clearansweredmarks()
{
    answeredmarks.reset();
}

void formatreminderstate(std::string &text, std::string_view progress, bool marks)
{
    text = std::to_string(daytableyear) + "\n";
    const int used = marks ? answeredmarksused() : 0;
    text += std::to_string(used + 3 + (progress.empty() ? 0 : 1)) + "\n";
    std::string encoded;
    if (!progress.empty())
        addrecord(text, progressrecordkind, progress, encoded);
    addrecord(text, alertedrecordkind, alertedlisttext(), encoded);
    addrecord(text, billplacesrecordkind, billplacestext(), encoded);
    addrecord(text, popupsrecordkind, popupstext(), encoded);
    char numbers[64];
    for (int index = 0; index < used; ++index) {
        const answeredmark &mark = answeredmarks[index];
        std::snprintf(numbers, sizeof numbers, "%d %d %d %d\n", mark.kind, mark.month, mark.day, mark.time);
        text += numbers;
        encodefiletext(mark.text, encoded);
        text += encoded;
        text += '\n';
    }
    std::string log;
    formatreminderlog(log);
    text += log;
}

std::optional<std::string> progressofreminderstate(std::string_view text)
{
    std::string_view line;
    long long year = 0, count = 0;
    if (!nextfileline(text, line) || !integerwords(line, &year, 1) || !nextfileline(text, line) ||
        !integerwords(line, &count, 1))
        return std::nullopt;
    for (long long index = 0; index < count; ++index) {
        long long kind = 0;
        std::string_view textline;
        if (!nextfileline(text, line) || !integerwords(line, &kind, 1) || !nextfileline(text, textline))
            return std::nullopt;
        std::string decoded;
        if (kind == progressrecordkind)
            return decodefiletext(textline, decoded) ? std::optional<std::string>(std::move(decoded)) : std::nullopt;
    }
    return std::nullopt;
}

bool readreminderstate(std::string_view text, std::string *progress)
{
    clearansweredmarks();
    if (progress)
        progress->clear();
    std::optional<std::string> alerted, billplaces, popups;
    std::string_view line;
    long long year = 0, count = 0;
    if (!nextfileline(text, line) || !integerwords(line, &year, 1) || !nextfileline(text, line) ||
        !integerwords(line, &count, 1) || count < 0)
        return false;
    // Marks of another year name days of a table no longer loaded.
    const bool sameyear = year == daytableyear;
    int kept = 0;
    for (long long index = 0; index < count; ++index) {
        long long values[4] = {};
        std::string_view textline;
        answeredmark mark;
        if (!nextfileline(text, line) || !integerwords(line, values, 4) || !nextfileline(text, textline) ||
            !decodefiletext(textline, mark.text))
            return false;
        if (values[0] == progressrecordkind && progress)
            *progress = mark.text;
        if (values[0] == alertedrecordkind)
            alerted = std::move(mark.text);
        if (values[0] == billplacesrecordkind)
            billplaces = std::move(mark.text);
        if (values[0] == popupsrecordkind)
            popups = std::move(mark.text);
        if (values[0] != dailyreminderkind && values[0] != generalreminderkind && values[0] != billreminderkind)
            continue;
        if (values[1] < 0 || values[1] > 11 || values[2] < 1 || values[2] > 31 || values[3] < 0 || values[3] > 2359)
            continue;
        mark.kind = std::int16_t(values[0]);
        mark.month = std::int16_t(values[1]);
        mark.day = std::int16_t(values[2]);
        mark.time = std::int16_t(values[3]);
        // Still owed to the data file: kept for the next state written.
        if (sameyear && kept < answeredmarkcount && applymark(mark))
            answeredmarks[kept++] = std::move(mark);
    }
    if (!readreminderlog(text))
        return false;
    if (alerted)
        readalertedlist(*alerted);
    else
        alertwarningsinlog();
    if (popups)
        readpopups(*popups);
    if (billplaces)
        followbillplaces(*billplaces);
    return true;
}

carriedlogstate carrylogstate()
{
    return {alertedlisttext(), popupstext()};
}

void putbacklogstate(const carriedlogstate &carried)
{
    readalertedlist(carried.alerted);
    readpopups(carried.popups);
}

void resetreminderstatestate()
{
    answeredmarks.reset();
}
