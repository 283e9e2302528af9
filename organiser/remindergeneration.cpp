/*
 * Generates reminder log entries from the day table's daily and general slots and from the bill
 * table, once per processing run, and keeps what the next run needs in remindergenerationkept.
 * generatereminderlogentries adds the dated messages, widens the look-back window to any minute
 * held back before, then runs generatedays and generatebills and compacts the log. When a pending
 * limit is full or an entry cannot be added, holdback records the earliest minute skipped, and
 * keptprocessedminute keeps the saved processed minute from passing it. The remaining functions
 * add, drop or shift individual bill and snooze entries outside the regular run.
 */
#include "organiser/remindergeneration.h"

#include "bills/bills.h"
#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "skin/dates.h"

#include <algorithm>
#include <cmath>
#include <string>

// The references below bind the program's names to its fields, so resetremindergenerationstate
// clears them all with one assignment.
remindergenerationstate remindergenerationkept;
std::uint8_t &downloadreminderpending = remindergenerationkept.downloadreminderpending;
double &generationheldbackfrom = remindergenerationkept.generationheldbackfrom;
long long &supportmessageraised = remindergenerationkept.supportmessageraised;

void resetremindergenerationstate()
{
    remindergenerationkept = remindergenerationstate{};
}

namespace
{

// The support entry takes one of these three by supportdraw modulo 3.
constexpr const char *supportmessages[] = {"Please donate if you enjoy this software",
                                           "Please show your support by donating", "Support Orvane - donate today!"};

// The earliest minute count the next run has to look back to.
void holdback(double &heldback, double from)
{
    // Zero means nothing held back yet. Otherwise the earliest minute wins: from 0 with 500 it
    // becomes 500, then 300 makes it 300, and 700 leaves it at 300.
    if (heldback == 0 || from < heldback)
        heldback = from;
}

void generatedays(const remindergenerationinput &input, double now, double todaystart, double sincedaystart,
                  double &heldback)
{
    // A daily slot older than both the look-back minute and the stamp is never raised.
    const double dailyfrom = std::min(input.since, input.stamp);
    const int tableyear = daytableyear > 0 ? daytableyear : input.year;
    const double prioritylead = timetominutes(input.prioritylead, 0, 0);
    const double generallead = timetominutes(input.generallead, 0, 0);
    // Running counts of entries still pending: each successful add raises them, so the room tests
    // see this run's entries too.
    int dailypending = pendingreminderlogcount(dailyreminderkind);
    int generalpending = pendingreminderlogcount(generalreminderkind);
    // Days and slots are walked from the last to the first, so when room runs out the earlier days
    // are the ones held back.
    for (int index = daytablesize - 1; index >= 0; --index) {
        day &record = daytable[index];
        const std::int16_t d = record.dayofmonth, m = record.month, w = record.weekday;
        const double daystart = datetominutes(tableyear, m, d, 0);
        // The limits are tested once a day; a day past one is held back whole.
        const bool dailyroom = dailypending < pendingdailylimit;
        for (std::int16_t s = dailyslotcount - 1; s >= 0; --s) {
            const dailyreminder &slot = record.daily[s];
            if (slot.text.empty() || slot.time == freeslottime || !slot.enabled || slot.reminded)
                continue;
            // The slot's time is its minute within the day, so due is an absolute minute count
            // comparable with now.
            const double due = datetominutes(tableyear, m, d, slot.time);
            if (due < dailyfrom)
                continue;
            const bool duenow = due - input.dailylead <= now;
            // With no room, a slot already due and not yet logged holds the look-back at its own
            // due minute, so a later run reaches it again.
            if (!dailyroom) {
                if (duenow && !isreminderlogged(dailyreminderkind, m, d, s, 1))
                    holdback(heldback, due);
                continue;
            }
            // The cheap date tests first: the log scans run only near the date.
            if (slot.highpriority && daystart - prioritylead <= todaystart &&
                !isreminderlogged(dailyreminderkind, m, d, s, 0) && !isalerted(dailyreminderkind, d, m, s)) {
                // Marked alerted before the add, so a failed add is not retried as a warning.
                addalertedentry(dailyreminderkind, d, m, s);
                if (addreminderlogentry(dailyreminderkind, s, w, d, m, slot.time, slot.text, 0, 1) != nopopupentry)
                    ++dailypending;
            }
            if (duenow && !isreminderlogged(dailyreminderkind, m, d, s, 1)) {
                // The due entry takes the place of the slot's early warning.
                removereminderlogwarning(dailyreminderkind, m, d, s);
                if (addreminderlogentry(dailyreminderkind, s, w, d, m, slot.time, slot.text, 0, 0) != nopopupentry)
                    ++dailypending;
                else
                    holdback(heldback, due);
            }
        }
        // General slots carry no time of day: a day at or before the look-back day was handled
        // already.
        if (daystart <= sincedaystart)
            continue;
        const bool generalroom = generalpending < pendinggenerallimit;
        // Looking back to the day before is what lets this day through again.
        const double generalfrom = daystart - minutesperday;
        for (std::int16_t s = generalslotcount - 1; s >= 0; --s) {
            const generalreminder &slot = record.general[s];
            if (slot.text.empty())
                continue;
            // A general slot is due from generallead before its day start until it is marked
            // reminded.
            const bool duenow = !slot.reminded && daystart - generallead <= todaystart;
            if (!generalroom) {
                if (duenow && !isreminderlogged(generalreminderkind, m, d, s, 1))
                    holdback(heldback, generalfrom);
                continue;
            }
            if (slot.highpriority && daystart - prioritylead <= todaystart &&
                !isalerted(generalreminderkind, d, m, s)) {
                removereminderlogwarning(generalreminderkind, m, d, s);
                addalertedentry(generalreminderkind, d, m, s);
                if (addreminderlogentry(generalreminderkind, s, w, d, m, 0, slot.text, 0, 1) != nopopupentry)
                    ++generalpending;
            }
            if (duenow && !isreminderlogged(generalreminderkind, m, d, s, 1)) {
                removereminderlogwarning(generalreminderkind, m, d, s);
                if (addreminderlogentry(generalreminderkind, s, w, d, m, 0, slot.text, 0, 0) != nopopupentry)
                    ++generalpending;
                else
                    holdback(heldback, generalfrom);
            }
        }
    }
}

std::string billnoticetext(const bill &record, money amount)
{
    // A zero amount leaves only the bill's name, as a clamped negative payment would.
    if (amount == 0)
        return record.name.str();
    return record.name + " $" + formatmoney(amount);
}

void generatebills(const remindergenerationinput &input, double today, double sincedaystart)
{
    // Bills are skipped for the whole run while their pending limit is full.
    if (!billtable.built() || pendingreminderlogcount(billreminderkind) >= pendingbilllimit)
        return;
    const double prioritylead = timetominutes(input.prioritylead, 0, 0);
    const double billlead = timetominutes(input.billlead, 0, 0);
    for (std::int16_t b = 0; b < billcount; ++b) {
        const bill &record = billtable[b];
        if (record.name.empty() || record.currentbalance <= 0)
            continue;
        const bool payasyougo = record.billtype == payasyougobill;
        // Pay-as-you-go bills are dated by their due date, the others by their payment date.
        const billdate &date = payasyougo ? record.duedate : record.paymentdate;
        if (date.day < 1 || date.month < 0 || date.month > 11 || date.year < 1)
            continue;
        money amount = record.currentbalance;
        // A regular bill's notice says what its replay found due: the
        // percentage of the balance or the fixed repayment, whichever it uses.
        if (!payasyougo)
            amount = std::clamp<money>(record.paymentdue, 0, std::max<money>(amount, 0));
        const std::string text = billnoticetext(record, amount);
        const std::int16_t dayindex = finddayrecord(date.day, date.month);
        const std::int16_t weekday =
            dayindex < nodayrecord ? daytable[dayindex].weekday : weekdayofdate(date.day, date.month, date.year);
        const double due = datetominutes(date.year, date.month, date.day, 0);
        // Regular bills are always considered; a pay-as-you-go bill only when due after the
        // look-back day.
        const bool afterstamp = !payasyougo || due > sincedaystart;
        // Any entry of the bill's date counts as logged (its notices carry
        // the bill's warning flag): a notice waiting for an answer is not
        // raised afresh every minute.
        const bool logged = isreminderlogged(billreminderkind, date.month, date.day, b, 0);
        bool warned = false;
        // The early warning runs from prioritylead before the due day up to the due day itself,
        // once per bill and date.
        if (!logged && afterstamp && !isalerted(billreminderkind, date.day, date.month, b) &&
            due - prioritylead <= today && due >= today) {
            addalertedentry(billreminderkind, date.day, date.month, b);
            warned =
                addreminderlogentry(billreminderkind, b, weekday, date.day, date.month, 0, text, 0, 1) != nopopupentry;
        } else if (!logged && !record.reminded && afterstamp && due - billlead < today) {
            addreminderlogentry(billreminderkind, b, weekday, date.day, date.month, 0, text, 0, record.advancewarning);
        }
        // The weekly reminder of an overdue bill follows in the same run: a
        // notice queued just now is raised as overdue at once. A warning
        // raised just now (on the due day itself) is no notice: it makes way
        // for a fresh weekly reminder with the bill's own warning flag, not
        // urgent while its day lasts.
        if (payasyougo && input.weeklybillreminders && due <= today) {
            if (warned)
                removereminderlogwarning(billreminderkind, date.month, date.day, b);
            // An existing entry is turned urgent in place rather than logged again.
            const std::uint16_t entry = findreminderlogentry(billreminderkind, date.month, date.day, b);
            if (entry == nopopupentry) {
                addreminderlogentry(billreminderkind, b, weekday, date.day, date.month, 0, text, 1,
                                    record.advancewarning);
            } else {
                reminderpopup &overdue = reminderlog[entry];
                overdue.state = reminderurgent;
                overdue.urgentmark = 1;
                overdue.active = 1;
                overdue.weeklyoverdue = 1;
            }
        }
    }
}

} // namespace

void generatereminderlogentries(const remindergenerationinput &input)
{
    // The support message belongs only to the first of the month; any other day removes it.
    if (input.day == 1) {
        // Once that day: the user who cleared or deleted it is not asked again.
        const long long today = (long long)(datetominutes(input.year, input.month, input.day, 0) / minutesperday);
        if (!isreminderlogged(supportmessagekind, -1, -1, -1, 0) && supportmessageraised != today)
            addreminderlogentry(supportmessagekind, -1, -1, -1, -1, 0, supportmessages[input.supportdraw % 3], 0, 0);
        // Recorded even when the entry was already logged, so clearing it that day does not bring
        // it back.
        supportmessageraised = today;
    } else {
        removereminderlogkind(supportmessagekind);
    }
    if (downloadreminderpending) {
        if (!isreminderlogged(downloadpacksmessagekind, -1, -1, -1, 0))
            addreminderlogentry(downloadpacksmessagekind, -1, -1, -1, -1, 0,
                                "Remember to download this year's Special Event Packs!", 0, 0);
        // The flag asks once: the entry is added at most once per request.
        downloadreminderpending = 0;
    }
    const double now = datetominutes(input.year, input.month, input.day, input.hhmm);
    const double today = datetominutes(input.year, input.month, input.day, 0);
    double since = input.since;
    // A minute held back last run pulls the window back to it when earlier than the processed
    // minute.
    if (generationheldbackfrom > 0 && generationheldbackfrom < since)
        since = generationheldbackfrom;
    remindergenerationinput lookingback = input;
    lookingback.since = since;
    // Rounded down to a day start: with 1440 minutes per day, a since of 1500 gives 1440.
    const double sincedaystart = std::floor(since / minutesperday) * minutesperday;
    double heldback = 0;
    generatedays(lookingback, now, today, sincedaystart, heldback);
    // Replaced, not merged: a run that holds nothing back sets it to 0.
    generationheldbackfrom = heldback;
    // Bills take the unwidened input but the widened day start.
    generatebills(input, today, sincedaystart);
    compactreminderlogentries();
}

double keptprocessedminute(double processed)
{
    // For example, processed 10000 with 9000 held back keeps 9000; with nothing held back (0) it
    // keeps 10000.
    return generationheldbackfrom > 0 && generationheldbackfrom < processed ? generationheldbackfrom : processed;
}

namespace
{

constexpr std::string_view missedpaymentprefix = "Missed Payment: ";

} // namespace

void logmissedpayment(std::int16_t bill, const billdate &date, std::string_view text)
{
    // One missed-payment entry per bill and date: a second call with the same prefix adds nothing.
    for (const reminderpopup &entry : reminderlog)
        if (entry.inuse && entry.kind == billreminderkind && entry.item == bill && entry.day == date.day &&
            entry.month == date.month && entry.text.starts_with(missedpaymentprefix))
            return;
    const std::int16_t dayindex = finddayrecord(date.day, date.month);
    // The bill's ordinary entry for that day gives way to the missed-payment one.
    if (dayindex != nodayrecord)
        removereminderlogentry(billreminderkind, dayindex, bill);
    addreminderlogentry(billreminderkind, bill, weekdayofdate(date.day, date.month, date.year), date.day, date.month, 0,
                        text, 0, 0);
}

void loginterestfreeend(std::int16_t bill, std::string_view name)
{
    // Raised once per bill and name while that entry stays in use.
    for (const reminderpopup &entry : reminderlog)
        if (entry.inuse && entry.kind == interestfreeendedkind && entry.item == bill && entry.text == name)
            return;
    addreminderlogentry(interestfreeendedkind, bill, -1, -1, -1, 0, name, 0, 0);
}

void dropstalebillnotices(std::int16_t bill, const billdate &paymentdate)
{
    for (std::uint16_t index = 0; index < reminderlogcount; ++index) {
        const reminderpopup &entry = reminderlog[index];
        // Kept are done entries, the current pop-up's entry, missed-payment entries and those
        // dated on the new payment date; the rest of this bill's entries are freed.
        if (entry.inuse && entry.kind == billreminderkind && entry.item == bill && entry.state != reminderdone &&
            index != currentpopupentry && !entry.text.starts_with(missedpaymentprefix) &&
            (entry.day != paymentdate.day || entry.month != paymentdate.month))
            freereminderlogindex(index);
    }
}

clockfollowing followclock(double handled, double now)
{
    clockfollowing result;
    result.since = handled;
    // A clock that moved forward or stayed changes nothing.
    if (now >= handled)
        return result;
    result.since = now;
    result.wentback = true;
    // The clock went back: the handled minute drops to now and each snooze wakes earlier by the
    // same step, as handled 1000 with now 940 moves a snooze due at 1030 to 970.
    const double back = handled - now;
    for (reminderpopup &entry : reminderlog)
        if (entry.inuse && entry.snoozestate == remindersnoozing) {
            entry.snoozeuntil -= back;
            ++result.snoozesmoved;
        }
    return result;
}
