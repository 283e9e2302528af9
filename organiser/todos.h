// The to-do table: items and folders together, each folder's items kept
// right under it, and the folder the next new item goes into.
#pragma once

#include "skin/fixedtable.h"
#include "skin/tabletext.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr int todocount = 300;

struct todoitem {
    std::uint8_t resetflag = 1;   // set by every reset of the table; saved, read by nothing else
    std::uint8_t crossedoff = 0;  // 1: the next delete press removes the item
    std::uint8_t crossedmark = 0; // 1: drawn struck through
    std::uint8_t isfolder = 0;
    std::uint8_t folderopen = 0; // folders only: 1 shows the folder's items in the list
    std::uint8_t highlighted = 0;
    std::int16_t deletepressed = 0; // 1 between a press on the row's check column and its release
    tabletext text;                 // the item's text or the folder's name; empty = free entry
    tabletext folder;               // the folder an item belongs to; empty = top level (and for folders)
};

extern fixedtable<todoitem, todocount> todotable;
// Where the to-do entry stands, given up whole by resettodoentrystate.
struct todoentrystate {
    std::string currenttodofolder; // where new items go; empty = top level
    std::string todoeditoldtext;   // the text an edit started from
};
extern todoentrystate todoentrykept;
void resettodoentrystate();

// The names the program uses, into todoentrykept.
extern std::string &currenttodofolder;
extern std::string &todoeditoldtext;

// Every entry free, no folder chosen.
void cleartodos();

// True when an entry with exactly that text is a folder that is open.
bool istodofolderopen(std::string_view foldername);
// The rows of the to-do list (rows holds todocount): the entries with a text
// in table order, less the items of a closed folder (the folder itself keeps
// its row); the count.
int todorows(std::uint16_t *rows);
// What deleting a to-do entry did.
enum class tododelete : std::uint8_t {
    none,                 // no such entry
    deleted,              // the entry (a folder with its items) is free
    currentfolderdeleted, // and it was the folder new items went into: they go to the top level now
};
// What a deleted folder does with its items: they go with it, or they stay,
// at the top level (a bulk delete of what a search listed takes only that).
enum class todofolderitems : std::uint8_t { deleted, kept };
// Deletes the entry (a folder with its items, or alone): text, folder and
// every flag cleared, its reminder-log entries dropped and the log compacted.
tododelete deletetodoentry(std::uint16_t index, todofolderitems items = todofolderitems::deleted);
// The same, and the add line's folder emptied with the folder it named.
void deletetodofolder(std::uint16_t index, todofolderitems items = todofolderitems::deleted);
// The entries with text to the front in their order, the free ones after them.
void compacttodos();
// Folders in name order (letter case ignored), each with its items after it
// in their order, then the top-level items in their order.
void sorttodos();
// The first row of the list "todos" whose text is exactly that; -1 when none.
std::int16_t findtodoitem(std::string_view text);
// The first entry (folder or item) whose text is exactly the name; -1 when none.
std::int16_t findtodofolder(std::string_view name);
// Opens or closes the folder in entry; false, and nothing changes, when the
// entry is no folder.
bool fliptodofolder(std::uint16_t entry);
// Opens the folder the item in entry lies in, so that the list shows the
// item; false when it lies at the top level.
bool openfolderofitem(std::uint16_t entry);
// Entries with text that are not folders.
int counttodoitems();
// The to-do counts line under the to-do list: "5 items, 2 folders, 1 highlighted";
// empty with no entries.
std::string todocountstext();

// The one-line editor's titles, which say what its text becomes.
inline constexpr std::string_view newfoldertitle = "New Folder Name";
inline constexpr std::string_view renamefoldertitle = "Rename Folder";
inline constexpr std::string_view edittodotitle = "Edit ToDo Item";
inline constexpr std::string_view newtodotitle = "New ToDo Item";

// What storing a to-do did, or why it was refused.
enum class todochange : std::uint8_t {
    stored,
    emptyname,   // no text
    folderclash, // a folder has that name (letter case ignored)
    itemclash,   // an item has that text (letter case ignored)
    full,        // no free entry
    invalid,     // no such entry, or a folder where an item was to go
};
// Stores name as a new folder in entry record, or (rename) as the new name
// of the folder there, whose items follow it; then the list is put in order.
todochange storetodofolder(int record, const std::string &name, bool rename);
// The folder of that name made (open) in the first free entry when no entry
// has that name; nothing for the top level or with no free entry.
void maketodofolder(std::string_view name);
// Stores text as an item: into entry record when it holds one (which stays
// in its folder), else into the first free entry, in folder, which is made
// (open) when no entry has that name; then the list is put in order.
todochange storetodoitem(int record, const std::string &text, const std::string &folder);

// Stores the one-line editor's text ("generalremindertext") into entry
// selectedrecord (noid: the first free one) as an item, a new folder or a
// folder's new name, by the editor's title. A duplicate (letter case
// ignored) or an empty folder name is refused with a message and changes
// nothing. An item being edited stays in its folder; a new one goes into
// currenttodofolder, which is made (open) when no entry has that name.
// The caller records the undo point.
void committodoentry();
// Enter in the one-line editor while the to-do view shows: the undo point
// the editor's title calls for, then committodoentry.
void committodoeditor();
// The add line: "todotext" into the folder "todofolder" names.
void addtodofromline();

// Scrolls the to-do list until the row is visible.
void scrolltodostorow(std::int16_t row);

// Adds the to-do view's buttons, field actions and option-menu commands.
void registertodocommands();
