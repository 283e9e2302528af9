#include "organiser/reminderpopupcommands.h"

#include "organiser/organiserhost.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderpopuppicture.h"
#include "platform/popupmessages.h"
#include "skin/skinelements.h"

#include <string>

reminderpopuphostset reminderpopuphost;

namespace
{

constexpr int minutesperdayint = 1440;

// The snooze-for buttons (their lengths beside their captions in
// organiser/reminderpopuppicture.h): minutes for a daily reminder, days for a
// general reminder or a bill.
int snoozeforminutes(int choice, std::int16_t kind)
{
    if (kind == dailyreminderkind)
        return popupsnoozelengths[choice].minutes;
    if (kind == generalreminderkind || kind == billreminderkind)
        return popupsnoozelengths[choice].days * minutesperdayint;
    return 0;
}

void okcurrent(bool keepurgentmark)
{
    const std::uint16_t index = locatecurrentpopup();
    const std::uint8_t mark = index != nopopupentry ? reminderlog[index].urgentmark : 0;
    answerreminderpopup(popupanswer::done, 0);
    if (keepurgentmark && index != nopopupentry)
        reminderlog[index].urgentmark = mark;
}

void stopurgentreminders()
{
    const std::uint16_t index = locatecurrentpopup();
    const double now = situationminutes(reminderdispatchhost.situation());
    popupstopped();
    // Stop quietening a bill's notice is kept with the bill's rows.
    std::int16_t keptkind = index != nopopupentry ? reminderlog[index].kind : std::int16_t(-1);
    for (reminderpopup &entry : reminderlog) {
        if (!entry.inuse || !entry.active || entry.state != reminderurgent || entry.weeklyoverdue)
            continue;
        entry.active = 0;
        if (billnoticekind(entry.kind))
            keptkind = entry.kind;
        if (entry.snoozestate != reminderclosedbyprogram) {
            endsnooze(entry);
            continue;
        }
        // A pop-up the program closed for later (the greeting, the lock) is
        // still owed: it shows again at the next minute whatever its active
        // flag. Inactive now, it keeps a wake time, so that the kept log
        // reads it back after a restart as a snooze already over: once.
        if (entry.snoozeuntil <= 0)
            entry.snoozeuntil = now;
    }
    hideskinelement(popupbuttonnames[popupstop]);
    // The entry shown is answered whatever its kind: a bill's weekly overdue
    // notice, which the others' Stop leaves to come, is quietened when it is
    // the one Stop was pressed on; one no longer active (a snooze that woke
    // for this pop-up) ends its snooze.
    if (index != nopopupentry) {
        reminderpopup &shown = reminderlog[index];
        shown.active = 0;
        shown.urgentmark = 0;
        endsnooze(shown);
    }
    // The next due entry shows at the next minute, not at once.
    forgetpopupentry();
    currentpopupcopy = reminderpopup{};
    keepanswerto(keptkind);
    organiserhost.refreshlist("reminderlogs");
}

} // namespace

void reminderpopupcommand(std::string_view word)
{
    if (word == "resetinactivitytimer") {
        reminderpopuphost.resetidlecounters();
        return;
    }
    const std::uint16_t index = locatecurrentpopup();
    const std::int16_t kind = index != nopopupentry ? reminderlog[index].kind : std::int16_t(-1);
    if (word == popupbuttonnames[popupshoworvane]) {
        if (index == nopopupentry)
            return;
        reminderlog[index].urgentmark = 0;
        reminderpopuphost.showentry(reminderlog[index]);
        keepanswerto(kind);
        return;
    }
    if (word == popupbuttonnames[popupok]) {
        okcurrent(false);
        return;
    }
    if (word == popupbuttonnames[popuprestarttimer]) {
        okcurrent(true);
        reminderpopuphost.restartcountdown();
        return;
    }
    if (word == popupbuttonnames[popuppaidbill]) {
        const std::int16_t bill = index != nopopupentry ? reminderlog[index].item : std::int16_t(-1);
        answerreminderpopup(popupanswer::done, 0);
        if (kind == billreminderkind)
            reminderpopuphost.paybill(bill);
        return;
    }
    if (word == popupbuttonnames[popupsnooze]) {
        answerreminderpopup(popupanswer::snooze, reminderpopuphost.snoozeminutes(kind));
        return;
    }
    for (int choice = 0; choice < 4; ++choice)
        if (word == popupbuttonnames[popupsnoozefor5 + choice]) {
            answerreminderpopup(popupanswer::snooze, snoozeforminutes(choice, kind));
            return;
        }
    if (word == popupbuttonnames[popupstop]) {
        stopurgentreminders();
        return;
    }
}
