// Undo points: one level of undo and redo over the five tables of a profile's
// organiser data (days, to-dos, bills, personal and business contacts). Every
// edit records a point, under the name the Edit menu shows, just before it
// changes anything; Undo and Redo swap whole tables back. Preferences and
// event packs are not part of it; of the reminder log, only the entries of
// the daily and general reminders a change took away come back with them
// (a snooze still waiting among them), and an entry whose reminder goes
// leaves the log.
#pragma once

#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/todos.h"
#include "skin/fixedtable.h"

#include "organiser/reminderlog.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A whole copy of the five tables; texts are copied as values.
struct undotableset {
    fixedtable<day, daytablesize> days;
    fixedtable<todoitem, todocount> todos;
    fixedtable<bill, billcount> bills;
    fixedtable<personalcontact, personalcontactcount> personalcontacts;
    fixedtable<businesscontact, businesscontactcount> businesscontacts;
};

// Where undo and redo stand, given up whole by clearundopoints.
struct undopointstate {
    undotableset undoset; // the tables before the last recorded change
    undotableset redoset; // the tables an Undo took away
    // The reminder log's entries of daily and general reminders with each
    // set: an Undo (a Redo) puts back those of reminders that its tables
    // bring back.
    std::vector<reminderpopup> undolog;
    std::vector<reminderpopup> redolog;
    std::string undoname; // the action Undo takes back; shown as "Undo " + undoname
    std::string redoname;
    std::uint8_t undoavailable = 0; // 1: Undo has a point to go back to
    std::uint8_t redoavailable = 0; // 1: Redo has a state to go forward to
};
extern undopointstate undokept;

// The names the program uses, into undokept.
extern undotableset &undoset;
extern undotableset &redoset;
extern std::string &undoname;
extern std::string &redoname;
extern std::uint8_t &undoavailable;
extern std::uint8_t &redoavailable;

inline constexpr std::string_view nothingtoundotext = "There is nothing to undo";
inline constexpr std::string_view nothingtoredotext = "There is nothing to redo";

// Records the current tables as the state Undo goes back to; any redo state is dropped.
void saveundosnapshot(std::string_view name);

// What an Undo or a Redo did: the tables swapped, or nothing to swap them
// with (the tables are left as they are).
enum class undochange : std::uint8_t { swapped, nothing };
// The tables as they were before the last change, the state left kept for
// Redo; the lists are not rebuilt.
undochange undotables();
// The tables as the last Undo found them; the lists are not rebuilt.
undochange redotables();

// The window side of the two.
// The Edit menu's "Undo": the tables as they were before the last change
// (the state left is kept for Redo), the lists rebuilt. With no point, the
// message "There is nothing to undo".
void undolastaction();
// The Edit menu's "Redo": the tables as the last Undo found them, the lists
// rebuilt. With nothing undone since the last change, "There is nothing to redo".
void redolastaction();
// No undo or redo: the tables were replaced wholesale (a profile load, a new year).
void clearundopoints();
