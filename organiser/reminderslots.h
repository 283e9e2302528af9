// The operations on one slot of a day record: storing, finding, moving,
// emptying and freeing daily reminders and keeping a day's daily slots in
// time order; storing, packing and deleting general reminders; the flags of
// a selected reminder; and keeping the user's general reminders across a
// rebuild of the generated ones. Every change that takes a reminder away also
// takes away its pending entry in the reminder log, and log entries follow
// their slots when slots change places.
#pragma once
#include "skin/tabletext.h"
#include "skin/viewids.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view dailyclashtext = "Another reminder already exists at this time";
inline constexpr std::string_view generalexiststext = "General Reminder already exists";
inline constexpr std::string_view maxlimittext = "Max limit reached";
inline constexpr std::string_view specialeventtext = "Can't delete a Special Event";
inline constexpr std::string_view canteditspecialeventtext = "Can't edit a Special Event";
inline constexpr std::string_view attentiontitle = "Attention!";
inline constexpr std::string_view newdailyremindertext = "New Daily Reminder";
inline constexpr std::string_view newgeneralremindertext = "New General Reminder";

// One daily reminder held to be stored elsewhere: not its time and not its
// reminded flag, so that a reminder stored from it is raised at its new time.
struct heldreminder {
    std::string text;
    std::uint8_t enabled = 0;
    std::uint8_t reserved1 = 0;
    std::uint8_t reserved2 = 0;
    std::int16_t mark = -1;
    std::uint8_t highpriority = 0;
};
extern heldreminder reminderclipboard;

// Daily slots (day = day record 0-399, slot 0-49, time HHMM).

// The first slot at that time, -1 when none; asked for 2400 (freeslottime),
// the first free slot.
std::int16_t findreminderslotbytime(std::int16_t day, std::int16_t time);
// A slot at that time exists (never for 2400): mode 0 any, mode 1 one with a
// text; any other mode is never true.
bool reminderexistsattime(std::int16_t day, std::int16_t time, int mode);
// Stores a reminder at the time: into the slot that has the time (which it
// overwrites), else into the first free slot. hold 0 takes the text and fresh
// flags, hold 1 everything from reminderclipboard. A time already past marks
// it reminded. False when the day had no slot for it.
bool setreminderattime(std::uint8_t hold, std::int16_t day, std::int16_t time, std::string_view text);
// Empties the slot but keeps its time (hour rows), and drops its log entry.
void clearremindertext(std::int16_t day, std::int16_t slot);
// As clearremindertext, and the slot becomes free.
void deletedailyreminder(std::int16_t day, std::int16_t slot);
// Puts the day's 50 slots in time order, free slots last, equal times in
// their order; log entries follow their slots.
void sortdayremindersbytime(std::int16_t day);
// Holds slot selectedrecord of selectedday in reminderclipboard.
void copyremindertoclipboard();

// What a change to a day's reminders did, or why it was refused.
enum class reminderchange : std::uint8_t {
    stored,    // the day holds it
    unchanged, // nothing needed changing
    clash,     // another reminder has that time
    full,      // the day has no free slot
    invalid,   // no such day, slot or time
};

// HHMM of a time given as hour 1-12, minute 0-59, AM or PM; -1 when that is no time.
std::int16_t dailytimeofclock(std::int32_t hour, std::int32_t minute, bool pm);
// An hour typed into the 12-hour field of a reminder's time read as a
// 24-hour clock's: 13 to 23 are 1 to 11 PM, 0 is 12 AM. Nothing for any
// other number, which the field's bounds take as it is.
struct twelvehour {
    std::int32_t hour = 12;
    bool pm = false;
};
std::optional<twelvehour> twelvehourofclockhour(std::int32_t typed);
// Whether a new reminder at that time would be stored (stored), or why not
// (clash, full, invalid); nothing changes.
reminderchange dailyreminderroom(std::int16_t day, std::int16_t time);
// Stores a new reminder with fresh flags at the time, as dailyreminderroom
// would answer.
reminderchange adddailyreminder(std::int16_t day, std::int16_t time, std::string_view text);

// The daily editor's commit of the reminder in slot of day, opened on the
// row of hour (offhour: a row off the hour, the reminder's own), decided
// before anything changes: refused (clash, full, invalid), a change
// (stored, made by applydailyedit), or none (unchanged), and the time the
// editor closes at (closes false: it stays open).
struct dailyeditplan {
    enum class step : std::uint8_t { none, store, move, movekeephour, retext };
    reminderchange outcome = reminderchange::invalid;
    step how = step::none;
    std::int16_t time = 0;
    bool closes = false;
};
dailyeditplan plandailyedit(std::int16_t day, std::int16_t slot, std::int16_t hour, int minutes, std::string_view text,
                            bool offhour);
// Makes the change the plan decided: a new reminder stored at its time, the
// reminder moved there (its hour row kept empty with movekeephour, freed
// otherwise; reminderclipboard holds what was moved), or its text replaced.
void applydailyedit(std::int16_t day, std::int16_t slot, const dailyeditplan &plan, std::string_view text);

// The window side of the above, on selectedday.
// Adds the daily view's add line (hour, minute, AM/PM, text) to selectedday:
// a refusal is told in a message box; a stored reminder takes an undo point.
void adddailyreminderslot();
// Commits the daily editor for the chosen minutes (0-59) of the hour
// selectedtime; leaves the refusal, if any, in the editor's error text, and
// closes the editor when there is none.
void movedailyreminder(int minutes);
// The rows of the day's daily list (rows holds dailyslotcount): its slots
// with a time, in time order, once the day's slots are put in time order
// (the log's entries follow them); the count. A row always names its slot.
int dailyreminderrows(std::int16_t day, std::uint16_t *rows);
// When selectedday is today, the daily list opens at its first row before
// noon and at the 12:00 row from noon on; other days keep their place.
void scrolldailyreminderstonoon();
// Scrolls the daily list until the row is visible.
void scrolldailyreminderstorow(std::int16_t row);

// General slots (slot 0-29).

// Stores the text into the general slot of the day (a slot without one
// gets fresh flags) and closes the gaps among the day's slots.
reminderchange storegeneraltext(std::int16_t day, std::int16_t slot, std::string_view text);
// The day's first general slot without text (slots are kept compact, so that
// is where a new one goes); -1 when the day is full or there is no such day.
std::int16_t firstfreegeneralslot(std::int16_t day);
// Whether the text would be stored into general slot of the day (slot -1: as
// a new reminder, into the first free slot): stored, or why not (clash:
// another slot of the day has the text; full; invalid); nothing changes.
reminderchange generalreminderroom(std::int16_t day, std::int16_t slot, std::string_view text);
// What a press on general slot of the day opens: the editor on a new
// reminder (the slot is empty) or on the slot's own (edit), or why it opens
// none (specialevent: a generated reminder is not the user's to edit; none:
// no such day or slot, or a generated slot without text); nothing changes.
enum class generalopening : std::uint8_t { newreminder, edit, specialevent, none };
generalopening generalslotopening(std::int16_t day, std::int16_t slot);
// The rows of the day's general list (rows holds generalslotcount): its slots
// with a text, in slot order; the count.
int generalreminderrows(std::int16_t day, std::uint16_t *rows);
// Commits the general editor's text into slot selectedrecord of selectedday.
void storegeneralreminder();
// Closes the gaps among the day's slots; the slots left over are emptied
// completely; log entries follow their slots.
void compactgeneralreminders(std::int16_t day);
// Every general slot of every day emptied.
void cleargeneralreminders();
// Every general slot's flags and text into the backup, for a rebuild: the
// texts are taken from the slots, which cleargeneralreminders empties next.
void copygeneralreminderstobackup();
// Fills the day's first slot without text; nothing when none is free.
void addgeneralreminderwithflags(std::int16_t day, std::int16_t mark, tabletext text, std::uint8_t inuse,
                                 std::uint8_t reminded, std::uint8_t highpriority, std::uint8_t reserved2,
                                 std::uint8_t reserved3);
// After the generated reminders were made again: the user's own come back
// behind them (before any generated one when the day is full), generated ones
// get back the user's flags.
void mergegeneralreminderbackup();
// A slot of the day other than skipslot (-1: none) has this text, ASCII
// letters compared without case; an empty text matches an empty slot.
bool generalreminderexists(std::int16_t day, std::int16_t skipslot, std::string_view text);
// Adds a generated (special 1) or plain reminder unless the day has the text.
void addgeneralreminderslot(std::int16_t day, std::string_view text, std::uint8_t special);
// As addgeneralreminderslot without the compaction and its repaint, for
// callers that add many at once: the slot filled, -1 when none was (the day
// full, or the text already there).
std::int16_t placegeneralreminder(std::int16_t day, std::string_view text, std::uint8_t special);

// The general slot's reminder taken away under that undo point: text and
// reminded cleared, its log entry dropped, the day compacted, the general
// list deselected and rebuilt. An empty name records no point: the caller has.
void removegeneralreminder(std::int16_t day, std::int16_t slot, std::string_view undoname);

// The main window's list of that name loses its selected row.
void deselectlist(std::string_view name);

// Commands on the selected reminder (the list's selected row is cleared).

// "Set As High Priority" (1) and "Remove High Priority" (0) in the daily or general view.
void setselectedreminderpriority(view::id view, std::uint8_t highpriority);
// A press on a daily row's check column: the alarm switches on or off.
void flipdailyreminderenabled(std::int16_t slot);
// "Delete" in the daily view and the daily editor's delete button.
void deleteselecteddailyreminder();
// "Delete" in the general view.
void deleteselectedgeneralreminder();
// The release after a press on a general row's delete icon (the slot whose
// deletepressed is 1): asks before deleting a reminder of the user's own.
void releasegeneraldeleteicon();
// Yes to "Delete this General Reminder?".
void deletegeneralreminderconfirmed();
// No to it: the reminder stays, its row no longer selected.
void deletegeneralreminderdeclined();
