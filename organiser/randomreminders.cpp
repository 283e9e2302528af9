/*
 * Picks one random reminder for a new day. generaterandomreminder rolls the frequency's chance out
 * of 100, draws one allowed source and hands off to that source's picker. Each picker gathers
 * candidates from the day table, the to-do table, the personal contacts or the bill table, and
 * draws one through drawbelow. It then clears the log's earlier entry for that item and adds a
 * fresh entry. General reminders and birthdays must fall later in the day table's year, while
 * bills may fall in any later year. A source with no candidates gives nopopupentry, and no other
 * source is tried.
 */
#include "organiser/randomreminders.h"

#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "organiser/todos.h"
#include "skin/dates.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

enum randomsource { generalsource = 0, todosource = 1, birthdaysource = 2, billsource = 3 };

// A date of this year after today, day and month compared: only dates up to
// 31 December count. They are the day table's, weekday and all: while the
// table is of another year (the new year's setup not yet answered) none is.
bool laterthisyear(int month, int day, const randomreminderinput &today)
{
    // With no table built (daytableyear 0), today's year stands in, so the year test passes. month
    // < 12 rejects month numbers past December, since months run 0 to 11.
    const int tableyear = daytableyear > 0 ? daytableyear : today.year;
    return tableyear == today.year && month < 12 && (month > today.month || (month == today.month && day > today.day));
}

unsigned drawbelow(const randomreminderinput &input, unsigned n)
{
    // The injected draw is taken modulo n as well, so an out-of-range answer still lands below n.
    // Every caller passes a nonzero n: 100, 4, or a candidate count already checked as not empty.
    if (input.draw)
        return input.draw(n) % n;
    return unsigned(std::rand()) % n;
}

std::uint16_t addrandomentry(std::int16_t kind, std::int16_t item, std::int16_t weekday, std::int16_t day,
                             std::int16_t month, std::int16_t time, std::string_view text, std::uint8_t advancewarning)
{
    return addreminderlogentry(kind, item, weekday, day, month, time, text, 0, advancewarning);
}

struct generalcandidate {
    std::int16_t record;
    std::int16_t slot;
};

std::uint16_t randomgeneralreminder(const randomreminderinput &input)
{
    if (pendingreminderlogcount(generalreminderkind) >= randomsourcelogcap)
        return nopopupentry;
    std::vector<generalcandidate> candidates;
    for (std::int16_t index = 0; index < daytablesize; ++index) {
        const day &record = daytable[index];
        if (!laterthisyear(record.month, record.dayofmonth, input))
            continue;
        for (std::int16_t slot = 0; slot < generalslotcount; ++slot) {
            const generalreminder &general = record.general[slot];
            // A slot qualifies only with text, not yet reminded, and with no random-general entry
            // already logged for that month, day and slot.
            if (!general.text.empty() && !general.reminded &&
                !isreminderlogged(randomgeneralkind, record.month, record.dayofmonth, slot, 0))
                candidates.push_back({index, slot});
        }
    }
    if (candidates.empty())
        return nopopupentry;
    const generalcandidate pick = candidates[drawbelow(input, unsigned(candidates.size()))];
    const day &record = daytable[pick.record];
    // The day record index and slot key the removal, the same pair the new entry is added under as
    // item and day.
    removereminderlogentry(randomgeneralkind, pick.record, pick.slot);
    const generalreminder &general = record.general[pick.slot];
    return addrandomentry(randomgeneralkind, pick.slot, record.weekday, record.dayofmonth, record.month, 0,
                          general.text, general.highpriority);
}

const billdate &nextbilldate(const bill &record)
{
    return record.billtype == payasyougobill ? record.duedate : record.paymentdate;
}

// balance x percent / 100, both held times 10,000, rounded to the nearest
// unit (halves to even, the default rounding of nearbyint).
money percentof(money balance, money percent)
{
    // Worked example: a balance of 1,234.5678 (12,345,678) at 2.5% (25,000) gives a product of
    // 308,641,950,000. Dividing by 1,000,000 gives 308,641.95, which rounds to 308,642, or
    // 30.8642.
    const long double product = static_cast<long double>(balance) * static_cast<long double>(percent);
    return money(std::nearbyint(product / (100.0L * moneyscale)));
}

// What a regular-payment bill asks to be paid next.
money regularamountdue(const bill &record)
{
    // Without simple interest the minimum is always the percentage of the balance. With it, the
    // percentage flag chooses between that and the fixed payment.
    if (!record.simpleinterest)
        return percentof(record.currentbalance, record.minpaymentpercent);
    if (record.minpaymentaspercent)
        return percentof(record.currentbalance, record.minpaymentpercent);
    // The fixed payment is capped at the balance: a fixed 50 on a balance of 30 asks for 30.
    return record.fixedpayment <= record.currentbalance ? record.fixedpayment : record.currentbalance;
}

std::uint16_t randombill(const randomreminderinput &input)
{
    // Bills are also skipped entirely while the bill table is not built, because they are read
    // from it below.
    if (pendingreminderlogcount(billreminderkind) >= randomsourcelogcap || !billtable.built())
        return nopopupentry;
    // Today at midnight, so a bill dated today is not later than today and is skipped.
    const double today = datetominutes(input.year, input.month, input.day, 0);
    std::vector<std::int16_t> candidates;
    for (std::int16_t index = 0; index < billcount; ++index) {
        const bill &record = billtable[index];
        // Only a named bill that still owes money and has not been reminded can be picked.
        if (record.name.empty() || record.currentbalance <= 0 || record.reminded)
            continue;
        if (record.billtype != payasyougobill && record.billtype != regularpaymentsbill)
            continue;
        const billdate &date = nextbilldate(record);
        // A negative year or month, or a day below 1, marks a date as unset. Dates in later years
        // pass, unlike general reminders and birthdays.
        if (date.year < 0 || date.month < 0 || date.day < 1 ||
            datetominutes(date.year, date.month, date.day, 0) <= today)
            continue;
        // A date this table has no day for (29 February of another year) has
        // no record to find its earlier entry by.
        if (finddayrecord(date.day, date.month) == nodayrecord)
            continue;
        if (isreminderlogged(randombillkind, date.month, date.day, index, 1))
            continue;
        candidates.push_back(index);
    }
    if (candidates.empty())
        return nopopupentry;
    const std::int16_t pick = candidates[drawbelow(input, unsigned(candidates.size()))];
    const bill &record = billtable[pick];
    const billdate &date = nextbilldate(record);
    const std::int16_t dayindex = finddayrecord(date.day, date.month);
    removereminderlogentry(randombillkind, dayindex, pick);
    std::string text = record.name.str();
    // A pay-as-you-go bill shows its whole balance, and a regular-payments bill shows the amount
    // due next, left off when it is zero.
    if (record.billtype == payasyougobill) {
        text += " $" + formatmoney(record.currentbalance);
    } else {
        compactreminderlog();
        const money due = regularamountdue(record);
        if (due != 0)
            text += " $" + formatmoney(due);
    }
    // The date may be next year's, or later: its weekday is its own year's.
    return addrandomentry(randombillkind, pick, weekdayofdate(date.day, date.month, date.year), date.day, date.month, 0,
                          text, record.advancewarning);
}

std::uint16_t randomtodo(const randomreminderinput &input)
{
    // To-dos have no log cap and no date. Any item with text that is not a folder qualifies.
    std::vector<std::int16_t> candidates;
    for (std::int16_t index = 0; index < todocount; ++index)
        if (!todotable[index].text.empty() && !todotable[index].isfolder)
            candidates.push_back(index);
    if (candidates.empty())
        return nopopupentry;
    const std::int16_t pick = candidates[drawbelow(input, unsigned(candidates.size()))];
    // Every random-to-do entry already logged for this item is freed, so at most one stays.
    for (std::uint16_t entry = 0; entry < reminderlogcount; ++entry)
        if (reminderlog[entry].inuse && reminderlog[entry].kind == randomtodokind && reminderlog[entry].item == pick)
            freereminderlogindex(entry);
    return addrandomentry(randomtodokind, pick, -1, -1, -1, -1, todotable[pick].text, 0);
}

std::uint16_t randombirthday(const randomreminderinput &input)
{
    std::vector<std::int16_t> candidates;
    // A birthday needs a first name, a date later this year, and a day record. 29 February is
    // excluded in a year whose table lacks it.
    for (std::int16_t index = 0; index < personalcontactcount; ++index) {
        const personalcontact &contact = personalcontacttable[index];
        if (!contact.firstname.empty() && laterthisyear(contact.birthmonth, contact.birthday, input) &&
            finddayrecord(contact.birthday, contact.birthmonth) != nodayrecord)
            candidates.push_back(index);
    }
    if (candidates.empty())
        return nopopupentry;
    const std::int16_t pick = candidates[drawbelow(input, unsigned(candidates.size()))];
    const personalcontact &contact = personalcontacttable[pick];
    const std::int16_t dayindex = finddayrecord(contact.birthday, contact.birthmonth);
    removereminderlogentry(randombirthdaykind, dayindex, pick);
    // The weekday comes from this year's day record, and the time is -1, whereas general entries
    // pass 0.
    return addrandomentry(randombirthdaykind, pick, daytable[dayindex].weekday, contact.birthday, contact.birthmonth,
                          -1, contact.firstname + " " + contact.surname + "'s Birthday!", 0);
}

} // namespace

int randomchancepercent(std::int16_t frequency)
{
    // Any value outside the three named frequencies gives 0, the same as never.
    switch (frequency) {
    case randomrarely:
        return 2;
    case randomsometimes:
        return 25;
    case randomoften:
        return 75;
    default:
        return 0;
    }
}

std::uint16_t generaterandomreminder(const randomreminderinput &input)
{
    // The array order follows the randomsource values, so a drawn source indexes it directly.
    const bool allowed[4] = {input.usegeneral, input.usetodos, input.usebirthdays, input.usebills};
    const int chance = randomchancepercent(input.frequency);
    if (chance == 0 || !(allowed[0] || allowed[1] || allowed[2] || allowed[3]))
        return nopopupentry;
    // A draw below chance is a hit. With sometimes (25), draws 0 to 24 go on and 25 to 99 give
    // nothing.
    if (int(drawbelow(input, 100)) >= chance)
        return nopopupentry;
    // Redrawing until an allowed source comes up always ends, because at least one was checked to
    // be allowed.
    unsigned source = drawbelow(input, 4);
    while (!allowed[source])
        source = drawbelow(input, 4);
    switch (source) {
    case generalsource:
        return randomgeneralreminder(input);
    case todosource:
        return randomtodo(input);
    case birthdaysource:
        return randombirthday(input);
    // Source 3, the bills, is the only value left.
    default:
        return randombill(input);
    }
}
