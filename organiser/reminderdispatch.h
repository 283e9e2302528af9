// What the user is shown of the reminder log: the choice of the one current
// pop-up (urgent entries first), waking snoozed entries, the sound repeat, and
// the answers that end a pop-up or act on a chosen log entry. The program's
// side (quiet mode, the lock, the windows in the way, the timers, the sounds,
// the pop-up itself) comes through reminderdispatchhost, which the shell fills.
#pragma once

#include "organiser/reminderlog.h"

#include <cstdint>

// What one dispatch run reads of the program; gathered by the host each run.
struct dispatchsituation {
    int year = 2000, month = 0, day = 1, hhmm = 0; // now; month 0-11
    bool quietmode = false;
    bool locked = false;
    bool showremindersiflocked = false;
    bool repeatremindersound = false;
    int remindersounddelay = 15; // minutes
    bool switchtogeneralview = false;
    bool greetingpending = false; // the new-day greeting waits to be shown
    bool newyearpending = false;
    bool firstrunpending = false;
    int soundrepeatseconds = 0; // seconds the current pop-up has shown since its sound last played
    // The windows and timed actions that hold a pop-up back.
    bool billpaymentopen = false;
    bool greetingwaiting = false; // its window shows or its action is armed
    bool newyearwaiting = false;
    bool unlockwaiting = false;
    bool splashvisible = false;
};

void markreminderpopupshown();

struct reminderdispatchhostset;
extern reminderdispatchhostset reminderdispatchhost;

struct reminderdispatchhostset {
    dispatchsituation (*situation)() = [] { return dispatchsituation{}; };
    // Quiet mode: the title bar blinks the waiting reminder.
    void (*blinkinquietmode)() = [] {};
    // Locked and pop-ups not permitted: the main window comes to the front and blinks.
    void (*blinkwhilelocked)() = [] {};
    // Arms the pop-up's start (100 ms later); its run calls startreminderpopup.
    void (*schedulepopup)() = [] {};
    // Plays the entry's reminder sound and restarts the repeat count.
    void (*playremindersound)(std::uint16_t entry) = [](std::uint16_t) {};
    // Tells the pop-up on screen to close.
    void (*closepopup)() = [] {};
    // Hands the current entry to the pop-up, which answers through
    // answerreminderpopup. Until the pop-up exists the entry is marked shown.
    void (*showreminderpopup)(std::uint16_t entry) = [](std::uint16_t) { markreminderpopupshown(); };
    // Asks for the minute processing and a dispatch at the next tick.
    void (*requesttimeupdate)() = [] {};
    // The user answered, snoozed or dismissed an entry: what the reminders
    // did goes to disk now, not with the profile's next save.
    void (*answered)() = [] {};
    // The same for a notice a bill made: the bill's rows behind it (a new
    // day's replay made them) go to disk with the answer.
    void (*answeredbillnotice)() = [] { reminderdispatchhost.answered(); };
};

// What the dispatch keeps from one run to the next, given up whole by
// resetreminderdispatchstate.
struct reminderdispatchstate {
    // The entry the current pop-up was chosen as, so that it is found again
    // whatever moved in the log meanwhile.
    reminderpopup currentpopupcopy;
    // Its snooze state before it was chosen: a pop-up that could not be shown
    // leaves the entry waiting as it was.
    std::int16_t chosensnoozestate = -1;
    // The minute (count with the year) a pop-up could not be shown in: no
    // pop-up is tried again before the next minute; -1 when none failed.
    double failedminute = -1;
};
extern reminderdispatchstate reminderdispatchkept;

// The name the program uses, into reminderdispatchkept.
extern reminderpopup &currentpopupcopy;

// One run: urgent entries turn urgent, snoozes wake, at most one entry becomes
// the current pop-up and its start is scheduled when nothing holds it back.
void dispatchduereminders();
// The scheduled start: the current entry is shown and its sound plays.
void startreminderpopup();
// The interim pop-up (declared above): the current entry is shown in the log
// (highlighted and no longer waiting) and the queue goes on to the next one.

// The pop-up could not show its entry (its program slow to answer, missing or
// gone): the entry is not shown, and waits in the log as it was. It is tried
// again at the next minute, or as soon as the program is there
// (retryfailedpopup), whichever comes first; later entries wait behind it
// only as long as it does.
void reminderpopupnotshown();
// The pop-up program is there and waits for a pop-up: an entry whose pop-up
// failed is tried again now rather than at the next minute.
void retryfailedpopup();

// The current pop-up's entry where it stands now; nopopupentry when it is
// gone from the log (the pop-up is then closed and released).
std::uint16_t locatecurrentpopup();
// The entry the program had chosen to pop up next, chosen again once its
// profile is read back (the dispatch then starts it as it would have).
void choosepopupagain(std::uint16_t index);

// An answer to an entry of that kind goes to disk (the host's answered, or
// answeredbillnotice for a notice a bill made).
void keepanswerto(std::int16_t kind);

enum class popupanswer { done, snooze, later };
// The pop-up's buttons: they act on the entry the pop-up shows. Snooze takes
// minutes; later leaves the entry inactive without marking it done.
void answerreminderpopup(popupanswer answer, int snoozeminutes);

// Frees exactly the entry at this index now (not the first of its kind, day
// and item), dismissed (dismissreminderlogentry), and compacts the log; a
// pop-up showing it ends.
void deletereminderlogentry(std::uint16_t index);
// Clear in the log view: every entry leaves the log, each dismissed as a
// delete dismisses it, and a pop-up showing one ends; the log is empty and
// its counters 0.
void dismissreminderlog();

// Yes to the snoozing reminders at the exit: every snoozed entry becomes done
// as OK on its pop-up makes it, a general one not left queued; every other
// entry leaves the log, except one that still waits to be shown (not yet
// shown, or closed by the program), since nothing would raise its reminder
// again: as at the turn of the year, one seen and left highlighted goes, and
// what goes is dismissed, as a delete in the log dismisses it (Stop's
// quietened reminders and bill notices never come back). The log is
// compacted.
void settlesnoozedreminders();

// The entry in the log that is the same reminder as the copy: the hint index
// when it still is, otherwise the nearest one; nopopupentry when none is.
std::uint16_t findsamelogentry(const reminderpopup &copy, std::uint16_t hint);

// Minute count (year included) of now in the situation.
double situationminutes(const dispatchsituation &now);

void resetreminderdispatchstate();
