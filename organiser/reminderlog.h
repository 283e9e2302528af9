// The reminder log: one table that is both the queue of reminders waiting to
// pop up and the log the user browses; the alerted list of today's advance
// warnings; and the pop-up currently shown.
#pragma once

#include "organiser/daytable.h"
#include "organiser/popupstate.h"
#include "platform/typedid.h"
#include "skin/dates.h"
#include "skin/fixedtable.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int reminderlogcount = 1000;
constexpr int alertedlistcount = 1000;

// Kinds of entry. Kinds below 1000 are ordinary reminders (their sound may
// repeat); 1000 and above are program messages; 3000 and above random reminders.
constexpr std::int16_t dailyreminderkind = 1;
constexpr std::int16_t generalreminderkind = 3;
constexpr std::int16_t todoreminderkind = 4;
constexpr std::int16_t billreminderkind = 11;
constexpr std::int16_t timerexpiredkind = 17;
constexpr std::int16_t transactionsarchivedkind = 18;
constexpr std::int16_t interestfreeendedkind = 19;
constexpr std::int16_t firstmessagekind = 1000;
constexpr std::int16_t downloadpacksmessagekind = 1000;
constexpr std::int16_t supportmessagekind = 2000;
constexpr std::int16_t firstrandomkind = 3000;

// A notice a bill made: its due notice or missed payment, the archive of its
// old transactions, the end of its interest-free period. The bill's rows
// behind it are the profile's data.
constexpr bool billnoticekind(std::int16_t kind)
{
    return kind == billreminderkind || kind == transactionsarchivedkind || kind == interestfreeendedkind;
}

// States of an entry.
constexpr std::int16_t reminderurgent = 2;
constexpr std::int16_t reminderqueued = 3;
constexpr std::int16_t reminderdone = 4;
// Snooze states; any other value means not snoozed.
constexpr std::int16_t remindersnoozing = 5;
constexpr std::int16_t reminderclosedbyprogram = 6; // its pop-up was closed by the program: show it again

struct reminderpopup {
    std::int16_t spare = -1;
    std::int16_t kind = -1;    // -1 in a free entry
    std::int16_t item = -1;    // daily or general slot of its day, bill index, ...; -1 for none
    std::int16_t weekday = -1; // 0 = Monday; -1 without a date
    std::int16_t day = -1;     // 1-31; -1 without a date
    std::int16_t month = -1;   // 0-11; -1 without a date
    std::int16_t time = 0;     // HHMM (daily reminders)
    std::int16_t state = reminderqueued;
    std::int16_t snoozestate = -1;
    std::string text; // empty = free for compaction
    std::uint8_t inuse = 0;
    std::uint8_t active = 0; // 1: still to be popped up
    std::uint8_t weeklyoverdue = 0;
    std::uint8_t advancewarning = 0;
    std::uint8_t urgentmark = 0; // 1: the log list draws the row highlighted and bold
    double snoozeuntil = 0;      // minute count (year included) at which a snooze ends
};

// The entry's snooze is over for good: it was answered. Neither its snooze
// state nor its wake time is kept, for the log's file reads an entry that is
// not done, no longer active and has a wake time as a snooze still to come.
void endsnooze(reminderpopup &entry);

// One advance warning raised today; free when item is -1.
struct alertedentry {
    std::int16_t kind = -1;
    std::int16_t month = -1;
    std::int16_t day = -1;
    std::int16_t item = -1;
};

extern fixedtable<reminderpopup, reminderlogcount> reminderlog;

// What the log keeps beside its entries, given up whole (with the entries)
// by resetreminderlogstate.
struct reminderlogstate {
    alertedentry alertedlist[alertedlistcount];
    // In-use entries of kinds 1, 3 and 11.
    std::int16_t pendingdailycount = 0;
    std::int16_t pendinggeneralcount = 0;
    std::int16_t pendingbillcount = 0;
    std::uint8_t popupstopflag = 0; // cleared when the program closes the pop-up itself
};
extern reminderlogstate reminderlogkept;
// Every entry free, no warning raised today, the counters 0.
void resetreminderlogstate();

// The names the program uses, into reminderlogkept.
extern alertedentry (&alertedlist)[alertedlistcount];
extern std::int16_t &pendingdailycount;
extern std::int16_t &pendinggeneralcount;
extern std::int16_t &pendingbillcount;
extern std::uint8_t &popupstopflag;
#include "platform/typedid.h"

// Every entry free and the three counters 0.
void clearreminderlog();
// A digest of everything the log's rows show (each entry's text, date,
// state, snooze and marks, and where it stands): it changes whenever a row
// would be drawn differently, so a view of the log can tell it is stale.
std::uint64_t reminderlogfingerprint();

// The entry still has to be shown: not yet popped up, or snoozed, or its
// pop-up closed by the program. One seen and left highlighted (answered for
// its day, quietened by Stop) waits for nothing.
bool entrywaits(const reminderpopup &entry);
// The turn of the year: what still waits for the user (an entry not done that
// names no slot, a reminder's own entry, which loses its slot with the old
// year's table, or a bill's notice, which the caller has made follow its
// bill into the new year, or leave with it) stays, and comes as urgent;
// everything else leaves.
void keepwaitingentriesovernewyear();
// A daily or general reminder kept over the turn of the year: it names no
// slot, its day gone with the old year's table.
bool keptovernewyear(const reminderpopup &entry);
// Takes the first free entry: queued, active, with a clean snooze state. When
// every entry is in use the oldest done entry makes room, else the oldest one
// already answered; when every entry still waits to be shown nothing is added.
// Answers the entry's index, or nopopupentry.
std::uint16_t addreminderlogentry(std::int16_t kind, std::int16_t item, std::int16_t weekday, std::int16_t day,
                                  std::int16_t month, std::int16_t time, std::string_view text,
                                  std::uint8_t weeklyoverdue, std::uint8_t advancewarning);
// Puts a whole entry back into the log (an Undo bringing back what its change
// took), its state, snooze and marks as they were, and counts it; the room
// is found as an add finds it. False when every entry still waits.
bool putbackreminderlogentry(const reminderpopup &entry);
// Frees the first advance warning of that kind, month, day and item; the
// reminder's own entry is never taken by it.
void removereminderlogwarning(std::int16_t kind, std::int16_t month, std::int16_t day, std::int16_t item);
// Frees every entry of that kind.
void removereminderlogkind(std::int16_t kind);
// An entry of that kind, month, day and item is in the log; with plainonly 1
// advance warnings do not count.
bool isreminderlogged(std::int16_t kind, std::int16_t month, std::int16_t day, std::int16_t item,
                      std::uint8_t plainonly);
// Index of the first such entry; nopopupentry when none.
std::uint16_t findreminderlogentry(std::int16_t kind, std::int16_t month, std::int16_t day, std::int16_t item);
// The date an entry was made for, on the true calendar (month 0-11, the
// weekday of that date). A daily or general reminder's is its day record's:
// the day table's year, whose records of months 12 and 13 are the next
// January and February, and the year before for one kept over the turn of
// the year (it names no slot). A random general reminder's or birthday's is
// a day of the table's year too. Another entry carries no year of its own:
// the year that puts it nearest to today is taken, or for a random bill's the
// year, of last, this and next, whose date falls on the entry's weekday.
// Today's year stands for the table's while none is loaded.
countdate reminderentrydate(const reminderpopup &entry, int todayyear, int todaymonth, int todayday);
// In-use entries that are urgent and still to be popped up.
int counturgentreminders();
// In-use entries of a kind still to be shown: what the log's limits count.
// Done entries make room when the log is full, and an entry already answered
// (a general reminder kept in the log for its day) no longer waits for
// anything, so neither holds a new reminder back.
int pendingreminderlogcount(std::int16_t kind);
// Puts the log in list order: by date (logorder 15 newest first, 16 oldest
// first, anything else keeps the order), then every urgent entry ahead of the
// rest. The current pop-up keeps naming its entry.
void sortreminderlog(std::int16_t logorder);
constexpr std::int16_t logordernewestfirst = 15;
constexpr std::int16_t logorderoldestfirst = 16;
// Frees every in-use entry of that kind and item whose date is the day
// record's (day index 0-399): the reminder's warning and its own entry.
void removereminderlogentry(std::int16_t kind, std::int16_t dayindex, std::int16_t item);
// Frees the one entry at that index (a row the user deletes from the log).
void freereminderlogindex(std::uint16_t index);
// What an answer to the entry marks, so that the generation does not raise
// it again: a reminder's own entry marks its slot reminded, a bill's notice
// its bill (only for the date the bill waits for now). An advance warning of
// a daily or general reminder leaves the reminder to come at its own time;
// other kinds mark nothing.
void markentryitemreminded(const reminderpopup &entry);
// The entry leaves the log dismissed: what it stood for is marked as an
// answer marks it, and does not pop up again. The ways an entry is taken
// away for good go through here (a delete, the log's Clear, Yes to the
// snoozing question, a full log making room; the New Year marks the bills'
// notices it drops, the reminders' slots having gone with the old year);
// the generation's own replacing of an entry, a profile read and the reset
// do not, as nothing was answered.
void dismissreminderlogentry(std::uint16_t index);
// Closes the gaps left by freed entries, keeping the order of the others,
// then repaints the main window.
void compactreminderlog();
// The same closing of the gaps, without the repaint: for a caller that
// repaints once itself when its whole change is made.
void compactreminderlogentries();
// The slots of one day changed places: every entry of that kind on that day
// that points at slot s is made to point at newslot[s], so that it still
// names the same reminder. slotcount is the length of newslot; an entry whose
// slot maps to -1 (a slot without a reminder) is left as it is.
void followreminderslots(std::int16_t kind, std::int16_t dayindex, const std::int16_t *newslot, int slotcount);
// The day records (day index 0-399) whose date an in-use entry of that kind
// has: a rebuild of the year's thousands of slots asks once, and looks
// through the whole log only for a day with an entry to free or follow.
std::bitset<daytablesize> dayswithlogentries(std::int16_t kind);
// The bills changed slots: every entry and advance warning that names a bill
// (its due reminder, archive and interest-free notices, its random reminder)
// is made to name newindex[its bill], so that it still names the same bill;
// one whose bill maps to -1 (the bill is gone) leaves the log. count is the
// length of newindex.
void followbills(const std::int16_t *newindex, int count);
// Every alerted entry free (without touching the log).
void emptyalertedlist();
void addalertedentry(std::int16_t kind, std::int16_t day, std::int16_t month, std::int16_t item);
bool isalerted(std::int16_t kind, std::int16_t day, std::int16_t month, std::int16_t item);
// Drops the log entry of every alerted warning (so tomorrow's run raises it
// afresh) and empties the list.
void clearalertedlist();

// The next line of a file's text, without its line break (LF or CR LF), and
// the text after it; false at the end.
bool nextfileline(std::string_view &text, std::string_view &line);

// "Reminderlog.tmp", which carries the log across a skin change: seven lines
// per in-use entry. A snoozed entry comes back snoozed: one that is not done,
// no longer active and has a wake time, which only a snooze not yet answered
// keeps (endsnooze).
void formatreminderlog(std::string &text);
// Clears the log, then reads the entries of the text in order. Values out of
// their range fall back to an entry's defaults; an entry of an unknown kind is
// skipped. False at the first group that cannot be read: the entries before it
// stay. The day table is read first: the entries are linked to its slots. The
// alerted list is left as it is.
bool readreminderlog(std::string_view text);
// Every warning in the log counts as raised today: the alerted list of a log
// read from a file that does not hold the list. A bill's notices carry the
// bill's warning flag and count too, so the list is kept where it can be.
void alertwarningsinlog();
// Points every daily and general entry at the slot of its day that holds its
// reminder (same text, and for a daily one the same time): a profile read
// again may have put the day's slots in another order than when the entries
// were written. An entry whose reminder is not on its day (the log was
// written for another state of the profile) leaves the log: answering it
// would otherwise mark whatever now sits in its slot as reminded. An entry
// that names no slot (a reminder of last year still waiting) stays as it is.
void relinkreminderlogentries();
// The slot of a daily or general entry's reminder in these day tables: a
// daily slot of its day at its time with its text, or a general slot of its
// day with its text, the first there is; -1 when there is none.
std::int16_t reminderslotofentry(const fixedtable<day, daytablesize> &days, const reminderpopup &entry);
// Writes the file atomically; false when it could not be written.
bool savereminderlog(const std::string &path);
// Reads the file and erases it after a good read; false (the file kept) when
// it is missing or cannot be read.
bool loadreminderlog(const std::string &path);

// 1 when an in-use entry with a text, not done, of a kind below 1000 waits.
std::uint8_t anypopuppending();
