#include "organiser/reminderdispatch.h"

#include "bills/bills.h"
#include "organiser/organiserhost.h"
#include "skin/dates.h"

#include <cmath>

reminderdispatchhostset reminderdispatchhost;
reminderdispatchstate reminderdispatchkept;
reminderpopup &currentpopupcopy = reminderdispatchkept.currentpopupcopy;

namespace
{

bool isprogrammessage(std::int16_t kind)
{
    return kind >= firstmessagekind;
}

double entryminutes(const reminderpopup &entry, const dispatchsituation &now, int hhmm)
{
    const countdate date = reminderentrydate(entry, now.year, now.month, now.day);
    return datetominutes(date.year, date.month, date.day, hhmm);
}

bool isoverdue(const reminderpopup &entry, const dispatchsituation &now)
{
    if (entry.day < 1 || entry.month < 0)
        return false;
    const double today = datetominutes(now.year, now.month, now.day, 0);
    switch (entry.kind) {
    case billreminderkind: {
        if (entry.item >= 0 && entry.item < billcount && billtable.built() && billtable[entry.item].inuse) {
            const bill &record = billtable[entry.item];
            const int year = record.billtype == payasyougobill ? record.duedate.year : record.paymentdate.year;
            return datetominutes(year, entry.month, entry.day, 0) < today;
        }
        return entryminutes(entry, now, 0) < today;
    }
    case dailyreminderkind:
        return entryminutes(entry, now, entry.time) < situationminutes(now);
    case generalreminderkind:
        return entryminutes(entry, now, 0) < today;
    default:
        return false;
    }
}

// Whether a queued entry of this kind pops up by itself.
bool showswhenqueued(const reminderpopup &entry, const dispatchsituation &now)
{
    switch (entry.kind) {
    case dailyreminderkind:
    case billreminderkind:
    case timerexpiredkind:
    case transactionsarchivedkind:
    case interestfreeendedkind:
        return true;
    case generalreminderkind:
        // Today's general reminders are then left to the general view and the greeting.
        return !now.switchtogeneralview || entry.day != now.day || entry.month != now.month;
    default:
        return false;
    }
}

// The pop-up program stops showing its entry, which stays chosen.
void closeshowingpopup()
{
    if (!popuprunning)
        return;
    popupstopped();
    reminderdispatchhost.closepopup();
}

void releasecurrentpopup()
{
    forgetpopupentry();
    currentpopupcopy = reminderpopup{};
}

// The pop-up showing this entry (or about to) closes; the queue goes on.
void endpopupfor(std::uint16_t index)
{
    if (locatecurrentpopup() != index)
        return;
    closeshowingpopup();
    releasecurrentpopup();
    reminderdispatchhost.requesttimeupdate();
}

// OK on the pop-up, and a snoozed reminder settled at the exit: an advance
// warning leaves its reminder to be raised at its own time. OK leaves a
// general reminder queued, but inactive.
void completeentry(reminderpopup &entry, bool keepgeneralqueued)
{
    markentryitemreminded(entry);
    if (!(keepgeneralqueued && entry.kind == generalreminderkind))
        entry.state = reminderdone;
    endsnooze(entry);
    entry.active = 0;
    entry.urgentmark = 0;
}

void snoozeentry(reminderpopup &entry, int minutes)
{
    const dispatchsituation now = reminderdispatchhost.situation();
    entry.snoozestate = remindersnoozing;
    // Only a reminder or a bill notice has a snooze length; any other entry
    // keeps the wake time it has.
    if (entry.kind == dailyreminderkind || entry.kind == generalreminderkind || entry.kind == billreminderkind)
        entry.snoozeuntil = situationminutes(now) + minutes;
    entry.active = 0;
    entry.urgentmark = 0;
}

void select(std::uint16_t index)
{
    reminderpopup &entry = reminderlog[index];
    reminderdispatchkept.chosensnoozestate = entry.snoozestate;
    // A snooze or a closed pop-up ends only when its entry is taken: one that
    // ends while another pop-up shows waits behind it.
    entry.snoozestate = -1;
    choosepopupentry(index);
    currentpopupcopy = entry;
}

bool startisheldback(const dispatchsituation &now)
{
    return popuprunning || now.billpaymentopen || now.greetingwaiting || now.greetingpending || now.newyearwaiting ||
           now.newyearpending || now.unlockwaiting || (now.locked && !now.showremindersiflocked) ||
           now.firstrunpending || now.splashvisible;
}

} // namespace

double situationminutes(const dispatchsituation &now)
{
    return datetominutes(now.year, now.month, now.day, now.hhmm);
}

std::uint16_t findsamelogentry(const reminderpopup &copy, std::uint16_t hint)
{
    // The slot (item) is not compared: it follows its reminder when slots are sorted.
    const auto same = [&copy](const reminderpopup &entry) {
        return entry.inuse && !entry.text.empty() && entry.kind == copy.kind && entry.day == copy.day &&
               entry.month == copy.month && entry.time == copy.time && entry.text == copy.text &&
               entry.advancewarning == copy.advancewarning && entry.weeklyoverdue == copy.weeklyoverdue;
    };
    if (copy.text.empty())
        return nopopupentry;
    if (hint < reminderlogcount && same(reminderlog[hint]))
        return hint;
    // Entries only move down when the log is compacted: look there first.
    const int start = hint < reminderlogcount ? hint : reminderlogcount - 1;
    for (int index = start; index >= 0; --index)
        if (same(reminderlog[index]))
            return std::uint16_t(index);
    for (int index = start + 1; index < reminderlogcount; ++index)
        if (same(reminderlog[index]))
            return std::uint16_t(index);
    return nopopupentry;
}

std::uint16_t locatecurrentpopup()
{
    if (currentpopupentry == nopopupentry) {
        // Its entry left the log while it showed (an advance warning its due
        // reminder replaced, say): it closes, and the queue goes on.
        if (popuprunning && !currentpopupcopy.text.empty()) {
            closeshowingpopup();
            releasecurrentpopup();
        }
        return nopopupentry;
    }
    const std::uint16_t index = findsamelogentry(currentpopupcopy, currentpopupentry);
    if (index == nopopupentry) {
        // Its reminder was removed: a pop-up still showing it must not answer for another.
        closeshowingpopup();
        releasecurrentpopup();
        return nopopupentry;
    }
    choosepopupentry(index);
    return index;
}

void choosepopupagain(std::uint16_t index)
{
    if (index < reminderlogcount && reminderlog[index].inuse && reminderlog[index].state != reminderdone &&
        currentpopupentry == nopopupentry && !popuprunning)
        select(index);
}

void dispatchduereminders()
{
    const dispatchsituation now = reminderdispatchhost.situation();
    locatecurrentpopup();
    const bool held = now.greetingpending || now.newyearpending;
    const double nowminutes = situationminutes(now);
    // The first entry of the scan from 999 down that is to be shown is taken.
    // A pop-up that failed is tried again from the next minute (or the clock
    // set to another one) on, not at every second of this one.
    double &failedminute = reminderdispatchkept.failedminute;
    if (failedminute >= 0 && failedminute != nowminutes)
        failedminute = -1;
    const bool choosing = currentpopupentry == nopopupentry && !popuprunning && !now.quietmode && failedminute < 0;
    int chosen = -1;
    const auto offer = [&](int index) {
        if (choosing && chosen < 0)
            chosen = index;
    };
    bool blink = false;
    bool soundplayed = false;

    for (int index = reminderlogcount - 1; index >= 0; --index) {
        reminderpopup &entry = reminderlog[index];
        if (!entry.inuse || entry.text.empty() || entry.state == reminderdone)
            continue;
        if (isprogrammessage(entry.kind)) {
            offer(index);
        } else {
            // Where reminders pop up under the lock, the pop-up the lock
            // closed waits for the unlock, as the lock promised. Where they
            // are held back, it is chosen as any due one is: nothing shows,
            // and the window comes to the front and blinks for it.
            const bool waitsforunlock =
                now.locked && now.showremindersiflocked && entry.snoozestate == reminderclosedbyprogram;
            if (isoverdue(entry, now)) {
                if (now.quietmode) {
                    blink = true;
                } else {
                    if (entry.state != reminderurgent) {
                        entry.state = reminderurgent;
                        entry.urgentmark = 1;
                        if (index == currentpopupentry && popuprunning) {
                            // Shown again with its urgent picture.
                            currentpopupcopy = entry;
                            closeshowingpopup();
                            reminderdispatchhost.schedulepopup();
                        }
                    }
                    if (entry.active && !waitsforunlock)
                        offer(index);
                }
            }
            if (entry.snoozestate == remindersnoozing && nowminutes >= entry.snoozeuntil) {
                if (now.quietmode)
                    blink = true;
                else if (!held)
                    offer(index);
            }
            if (entry.snoozestate == reminderclosedbyprogram && !now.locked) {
                if (now.quietmode)
                    blink = true;
                else if (!held)
                    offer(index);
            }
            if (entry.active && entry.state == reminderqueued && showswhenqueued(entry, now)) {
                if (now.quietmode)
                    blink = true;
                else if (!waitsforunlock)
                    offer(index);
            }
        }
        // The sound of a showing reminder repeats once its delay has passed:
        // tested after each entry that takes part, so once a run.
        if (!held && !soundplayed && now.repeatremindersound && popuprunning && currentpopupentry < reminderlogcount &&
            reminderlog[currentpopupentry].kind < firstmessagekind &&
            now.soundrepeatseconds / 60 >= now.remindersounddelay) {
            reminderdispatchhost.playremindersound(currentpopupentry);
            soundplayed = true;
        }
    }
    if (chosen >= 0)
        select(std::uint16_t(chosen));

    if (blink)
        reminderdispatchhost.blinkinquietmode();
    if (now.quietmode)
        return;
    if (currentpopupentry == nopopupentry)
        return;
    if (!startisheldback(now)) {
        reminderdispatchhost.schedulepopup();
        return;
    }
    if (now.locked && !popuprunning && reminderlog[currentpopupentry].kind < firstmessagekind && !now.newyearpending &&
        !now.firstrunpending && !now.newyearwaiting)
        reminderdispatchhost.blinkwhilelocked();
}

void startreminderpopup()
{
    const std::uint16_t index = locatecurrentpopup();
    if (index == nopopupentry || popuprunning)
        return;
    // What came up since the start was asked for (the lock, the greeting, a
    // window) holds it back as the dispatch would: the next second's
    // dispatch then blinks or waits, the entry still chosen.
    if (startisheldback(reminderdispatchhost.situation())) {
        reminderdispatchhost.requesttimeupdate();
        return;
    }
    popupstarted();
    reminderdispatchhost.playremindersound(index);
    reminderdispatchhost.showreminderpopup(index);
}

void markreminderpopupshown()
{
    const std::uint16_t index = locatecurrentpopup();
    if (index == nopopupentry)
        return;
    reminderpopup &entry = reminderlog[index];
    // Seen, not answered: highlighted in the log, where the user acts on it.
    entry.active = 0;
    entry.urgentmark = 1;
    popupstopped();
    releasecurrentpopup();
    reminderdispatchhost.requesttimeupdate();
    organiserhost.refreshlist("reminderlogs");
}

void reminderpopupnotshown()
{
    const std::uint16_t index = locatecurrentpopup();
    popupstopped();
    // Taken for the pop-up, a snoozed entry or one the program closed gave up
    // its snooze state; it gets it back, to be taken again the same way.
    if (index != nopopupentry && reminderlog[index].snoozestate == -1)
        reminderlog[index].snoozestate = reminderdispatchkept.chosensnoozestate;
    releasecurrentpopup();
    reminderdispatchkept.failedminute = situationminutes(reminderdispatchhost.situation());
    organiserhost.refreshlist("reminderlogs");
}

void retryfailedpopup()
{
    if (reminderdispatchkept.failedminute < 0)
        return;
    reminderdispatchkept.failedminute = -1;
    reminderdispatchhost.requesttimeupdate();
}

void keepanswerto(std::int16_t kind)
{
    if (billnoticekind(kind))
        reminderdispatchhost.answeredbillnotice();
    else
        reminderdispatchhost.answered();
}

void answerreminderpopup(popupanswer answer, int snoozeminutes)
{
    const std::uint16_t index = locatecurrentpopup();
    popupstopped();
    releasecurrentpopup();
    if (index != nopopupentry) {
        reminderpopup &entry = reminderlog[index];
        switch (answer) {
        case popupanswer::done:
            completeentry(entry, true);
            break;
        case popupanswer::snooze:
            snoozeentry(entry, snoozeminutes);
            break;
        case popupanswer::later:
            endsnooze(entry);
            entry.active = 0;
            break;
        }
        keepanswerto(entry.kind);
    }
    reminderdispatchhost.requesttimeupdate();
    organiserhost.refreshlist("reminderlogs");
}

namespace
{

// The entry leaves the log dismissed; a pop-up showing it ends.
void dismissentry(std::uint16_t index)
{
    endpopupfor(index);
    dismissreminderlogentry(index);
}

} // namespace

void deletereminderlogentry(std::uint16_t index)
{
    if (index >= reminderlogcount || !reminderlog[index].inuse)
        return;
    const std::int16_t kind = reminderlog[index].kind;
    dismissentry(index);
    compactreminderlog();
    keepanswerto(kind);
}

void dismissreminderlog()
{
    // A bill's notice among them is kept with the bill's rows.
    std::int16_t keptkind = -1;
    if (reminderlog.built())
        for (std::uint16_t index = 0; index < reminderlogcount; ++index) {
            if (!reminderlog[index].inuse)
                continue;
            if (billnoticekind(reminderlog[index].kind))
                keptkind = reminderlog[index].kind;
            dismissentry(index);
        }
    clearreminderlog();
    keepanswerto(keptkind);
}

void settlesnoozedreminders()
{
    std::int16_t keptkind = -1;
    for (std::uint16_t index = 0; index < reminderlogcount; ++index) {
        reminderpopup &entry = reminderlog[index];
        if (!entry.inuse)
            continue;
        if (billnoticekind(entry.kind) && (entry.snoozestate == remindersnoozing || !entrywaits(entry)))
            keptkind = entry.kind;
        if (entry.snoozestate == remindersnoozing) {
            completeentry(entry, false);
            continue;
        }
        if (entrywaits(entry))
            continue;
        dismissentry(index);
    }
    compactreminderlog();
    keepanswerto(keptkind);
}

void resetreminderdispatchstate()
{
    reminderdispatchkept = reminderdispatchstate{};
}
