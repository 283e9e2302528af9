/*
 * Keeps and edits the to-do table, where an entry with empty text is free and an item names its
 * folder by text. Every store compacts used entries to the front and sorts them: folders in
 * case-ignoring order, each followed by its items, with the remaining items last. Table indices
 * therefore move on each store and must be looked up again. One editor handles both kinds of
 * entry, and its title picks folder or item. committodoeditor and addtodofromline take the undo
 * point, then committodoentry stores through storetodofolder or storetodoitem.
 */
#include "organiser/todos.h"

#include "organiser/itemclipboard.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "organiser/selection.h"
#include "organiser/undopoints.h"
#include "skin/elementactions.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

// Used entries sit from index 0 up once compacttodos has run, and deletealltodoscommand relies on
// that.
constinit fixedtable<todoitem, todocount> todotable;
todoentrystate todoentrykept;
std::string &currenttodofolder = todoentrykept.currenttodofolder;
std::string &todoeditoldtext = todoentrykept.todoeditoldtext;

void resettodoentrystate()
{
    todoentrykept = todoentrystate{};
}

void cleartodos()
{
    // A free item is a default one (its reset flag set); a table not built
    // yet is left unbuilt.
    todotable.reset();
    currenttodofolder.clear();
    todoeditoldtext.clear();
}

int todorows(std::uint16_t *rows)
{
    int used = 0;
    for (std::uint16_t entry = 0; entry < todocount; ++entry) {
        const todoitem &item = todotable[entry];
        if (!item.text.empty() && (item.folder.empty() || istodofolderopen(item.folder)))
            rows[used++] = entry;
    }
    return used;
}

bool istodofolderopen(std::string_view foldername)
{
    // The name must match exactly, case included; a closed or missing folder hides its items.
    for (const todoitem &item : todotable)
        if (!item.text.empty() && item.text == foldername && item.folderopen)
            return true;
    return false;
}

int counttodoitems()
{
    int items = 0;
    for (const todoitem &item : todotable)
        if (!item.text.empty() && !item.isfolder)
            ++items;
    return items;
}

// For 3 items, 1 folder and 2 highlighted entries this gives "3 items, 1 folder, 2 highlighted". A
// zero count is left out, so an empty table gives an empty string; highlighted folders count too.
std::string todocountstext()
{
    const int items = counttodoitems();
    int folders = 0, highlighted = 0;
    for (const todoitem &item : todotable) {
        if (item.text.empty())
            continue;
        folders += item.isfolder ? 1 : 0;
        highlighted += item.highlighted ? 1 : 0;
    }
    std::string text;
    const auto add = [&text](int count, const char *one, const char *many) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(count) + (count == 1 ? one : many);
    };
    if (items > 0)
        add(items, " item", " items");
    if (folders > 0)
        add(folders, " folder", " folders");
    if (highlighted > 0)
        add(highlighted, " highlighted", " highlighted");
    return text;
}

std::int16_t findtodofolder(std::string_view name)
{
    // Matches any used entry, folder or item, with exactly this text; callers needing a folder
    // check isfolder.
    for (int index = 0; index < todocount; ++index)
        if (!todotable[index].text.empty() && todotable[index].text == name)
            return std::int16_t(index);
    return -1;
}

bool fliptodofolder(std::uint16_t entry)
{
    if (entry >= todocount || !todotable[entry].isfolder)
        return false;
    todotable[entry].folderopen = todotable[entry].folderopen ? 0 : 1;
    return true;
}

bool openfolderofitem(std::uint16_t entry)
{
    // Opens the first folder named exactly as the item's folder. Returns false for an index past
    // the table, a top-level item, or a folder that is gone.
    if (entry >= todocount || todotable[entry].folder.empty())
        return false;
    for (todoitem &folder : todotable)
        if (folder.isfolder && folder.text == todotable[entry].folder) {
            folder.folderopen = 1;
            return true;
        }
    return false;
}

namespace
{

// A free entry, as the table's reset leaves it.
void freetodo(todoitem &item)
{
    item = todoitem{};
}

// Any reminder-log entry raised for this to-do goes with it.
void droptodologentries(std::uint16_t index)
{
    // Log entries name the to-do by table index, so this runs before any compaction moves another
    // entry into that index.
    for (int entry = 0; entry < reminderlogcount; ++entry)
        if (reminderlog[entry].inuse && reminderlog[entry].kind == todoreminderkind &&
            reminderlog[entry].item == std::int16_t(index))
            freereminderlogindex(std::uint16_t(entry));
}

bool lessignoringcase(std::string_view a, std::string_view b)
{
    // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values,
    // which is undefined.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

// Returns none for an index past the table. A folder's items, matched by exact name, either move
// to the top level (kept) or are freed with their log entries. A deleted current folder is cleared
// and reported as currentfolderdeleted. The delete leaves a gap, which callers close with
// compacttodos.
tododelete deletetodoentry(std::uint16_t index, todofolderitems items)
{
    if (index >= todocount)
        return tododelete::none;
    tododelete done = tododelete::deleted;
    todoitem &record = todotable[index];
    if (record.isfolder && !record.text.empty()) {
        const std::string name = record.text.str();
        for (int item = 0; item < todocount; ++item) {
            if (todotable[item].isfolder || todotable[item].folder != name)
                continue;
            // An item kept would otherwise name a folder no row shows it under.
            if (items == todofolderitems::kept) {
                todotable[item].folder.clear();
                continue;
            }
            freetodo(todotable[item]);
            droptodologentries(std::uint16_t(item));
        }
        if (currenttodofolder == name) {
            currenttodofolder.clear();
            done = tododelete::currentfolderdeleted;
        }
    }
    freetodo(record);
    droptodologentries(index);
    compactreminderlog();
    return done;
}

void deletetodofolder(std::uint16_t index, todofolderitems items)
{
    // Empties the folder field as well, so it stops naming a folder that is gone.
    if (deletetodoentry(index, items) == tododelete::currentfolderdeleted)
        settextfieldtext("todofolder", "");
}

void compacttodos()
{
    // Moves used entries to the front in their old order, e.g. [A, free, B] becomes [A, B, free].
    std::stable_partition(todotable.begin(), todotable.end(), [](const todoitem &item) { return !item.text.empty(); });
}

// Example: [x, F2, a in F1, F1, b in F2] becomes [F1, a, F2, b, x]. Items of no existing folder
// come after all folders. Every entry is either rewritten by put or freed, so none stays
// moved-from.
void sorttodos()
{
    // Stable: the items keep their order inside each folder and at the top.
    std::vector<todoitem> used;
    for (todoitem &item : todotable)
        if (!item.text.empty())
            used.push_back(std::move(item));
    std::vector<todoitem> folders;
    std::vector<todoitem> items;
    for (todoitem &item : used)
        (item.isfolder ? folders : items).push_back(std::move(item));
    std::stable_sort(folders.begin(), folders.end(),
                     [](const todoitem &a, const todoitem &b) { return lessignoringcase(a.text, b.text); });
    std::vector<bool> placed(items.size(), false);
    std::size_t next = 0;
    const auto put = [&next](todoitem &&item) { todotable[next++] = std::move(item); };
    for (todoitem &folder : folders) {
        const std::string name = folder.text.str();
        put(std::move(folder));
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!placed[i] && items[i].folder == name) {
                placed[i] = true;
                put(std::move(items[i]));
            }
    }
    // Items of no folder, or of a folder that no longer exists, stay at the top level.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!placed[i])
            put(std::move(items[i]));
    while (next < todocount)
        freetodo(todotable[next++]);
}

std::int16_t findtodoitem(std::string_view text)
{
    const std::int16_t list = findlistbox("todos");
    if (list < 0)
        return -1;
    for (std::size_t row = 0; row < listboxes[list].rows.size(); ++row)
        if (!listboxes[list].rows[row].text.empty() && listboxes[list].rows[row].text == text)
            return std::int16_t(row);
    return -1;
}

namespace
{

bool sameignoringcase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The first entry other than skip with this text, letter case ignored; -1 when none.
int findclash(std::string_view text, int skip)
{
    // Folders and items share one name space, so "Work" clashes with an entry named "WORK" of
    // either kind.
    for (int index = 0; index < todocount; ++index)
        if (index != skip && !todotable[index].text.empty() && sameignoringcase(todotable[index].text, text))
            return index;
    return -1;
}

int firstfreetodo()
{
    for (int index = 0; index < todocount; ++index)
        if (todotable[index].text.empty())
            return index;
    return -1;
}

void settodofolder(const std::string &name)
{
    currenttodofolder = name;
    settextfieldtext("todofolder", name);
}

void refilltodosshowing(const std::string &text)
{
    organiserhost.refreshlist("todos");
    const std::int16_t list = findlistbox("todos");
    const std::int16_t row = findtodoitem(text);
    if (list >= 0 && row >= 0) {
        listbox &box = listboxes[list];
        // A row outside the view sets rememberedrow to row + 1 − visiblerows, never below 0, and
        // refills the list. With 10 shown rows, row 25 gives 16 and row 3 gives 0.
        if (row < box.toprow || row >= box.toprow + box.visiblerows) {
            const int top = row + 1 - box.visiblerows;
            box.rememberedrow = std::int16_t(top < 0 ? 0 : top);
            organiserhost.refreshlist("todos");
        }
    }
}

void refuse(std::string_view message, bool backtoeditor)
{
    // The message takes the open box as the one to come back to, and the
    // editor is already closed: the way back is set after it.
    showgeneralmessage(attentiontitle, message, 1);
    previousmywindow = backtoeditor ? mywindowid::generaleditor : mywindowid::id(noid);
    organiserhost.refreshlist("todos");
}

void commitfolder(const std::string &typed, bool rename)
{
    // A selection past the table gives -1, which storetodofolder turns down as invalid after the
    // name checks. Invalid and full show no message.
    const int record = selectedrecord < todocount ? int(selectedrecord) : -1;
    switch (storetodofolder(record, typed, rename)) {
    case todochange::stored:
        settodofolder(typed);
        refilltodosshowing(typed);
        return;
    case todochange::emptyname:
        refuse("Invalid folder name", true);
        return;
    case todochange::folderclash:
        refuse("Folder name already in use", true);
        return;
    case todochange::itemclash:
        refuse("A ToDo item exists with that name", true);
        return;
    default:
        return;
    }
}

void commititem(const std::string &typed)
{
    // An out-of-range selection gives -1, which storetodoitem treats as a new item. Empty text, a
    // full table or a folder entry end silently.
    const int current = selectedrecord < todocount ? int(selectedrecord) : -1;
    switch (storetodoitem(current, typed, currenttodofolder)) {
    case todochange::stored:
        refilltodosshowing(typed);
        return;
    case todochange::folderclash:
        refuse("A ToDo folder with that name exists", false);
        return;
    case todochange::itemclash:
        refuse(todoexiststext, false);
        return;
    default:
        return;
    }
}

void resetaddline()
{
    settextfieldtext("todotext", newtodotitle);
}

std::string editortitle()
{
    // The title is the editor's mode: either folder title commits a folder, and any other title,
    // including the empty one addtodofromline sets, commits an item.
    return mywindows[mywindowid::generaleditor].title;
}

void opentodoeditor(std::string_view title, std::string_view text)
{
    todoeditoldtext = text;
    mywindows[mywindowid::generaleditor].title = std::string(title);
    openmywindow = mywindowid::generaleditor;
    showmywindow(mywindowid::generaleditor);
    const std::int16_t field = findtextfield("generalremindertext");
    if (field < 0)
        return;
    textfields[field].text = text;
    placeeditboxoverfield(std::uint16_t(field), 6, 0);
}

// A full table is told at the commit, which looks for the free entry.
void newfoldercommand()
{
    opentodoeditor(newfoldertitle, "New Folder");
}

void renamefoldercommand()
{
    if (selectedrecord >= todocount || !todotable[selectedrecord].isfolder)
        return;
    opentodoeditor(renamefoldertitle, todotable[selectedrecord].text);
}

void deleteselected(const char *undoname)
{
    if (selectedrecord >= todocount || todotable[selectedrecord].text.empty())
        return;
    // The snapshot comes before the delete so undo restores the entry, and compacttodos then
    // closes the gap.
    saveundosnapshot(undoname);
    deletetodofolder(selectedrecord);
    compacttodos();
    deselectlist("todos");
    organiserhost.refreshlist("todos");
}

void deletefoldercommand()
{
    deleteselected("delete todo item(s)");
}

void deletetodocommand()
{
    deleteselected("delete todo item");
}

void deletealltodoscommand()
{
    if (todotable[0].text.empty())
        return; // nothing to delete: no undo point
    saveundosnapshot("delete all todos");
    // A folder's items are freed with it, or are kept and then deleted later in this pass, so
    // every entry ends free.
    for (std::uint16_t index = 0; index < todocount; ++index)
        if (!todotable[index].text.empty())
            deletetodofolder(index);
    compacttodos();
    deselectlist("todos");
    organiserhost.refreshlist("todos");
}

void addtodorelease()
{
    // Ignored while a window is open, since committodoentry would hide that window.
    if (openmywindow != noid)
        return;
    addtodofromline();
    organiserhost.refreshmainwindow();
}

void cleartodofolderpress(std::int16_t)
{
    settodofolder("");
}

void todotextenter(std::uint16_t)
{
    commitedittextfield(0);
    parkeditbox(form::mainwindow);
    editedtextfield = noid;
    addtodofromline();
    organiserhost.refreshmainwindow();
}

void todofolderenter(std::uint16_t)
{
    commitedittextfield(0);
    parkeditbox(form::mainwindow);
    editedtextfield = noid;
    // The typed folder need not exist yet, because storetodoitem makes it when an item is added.
    currenttodofolder = textfieldtext("todofolder");
    organiserhost.refreshmainwindow();
}

constexpr menucommand todocommands[] = {
    {mywindowid::optionsmenu, menucontext::todo, "New Folder", newfoldercommand},
    {mywindowid::optionsmenu, menucontext::todo, "Rename Folder", renamefoldercommand},
    {mywindowid::optionsmenu, menucontext::todo, "Delete Folder", deletefoldercommand},
    {mywindowid::optionsmenu, menucontext::todo, "Delete", deletetodocommand},
    {mywindowid::optionsmenu, menucontext::todo, "Delete All", deletealltodoscommand},
};

} // namespace

// Checks run in order: empty name, clash with any other entry (renaming "Work" to "WORK" passes),
// then the record's range. A rename moves the old folder's exactly named items to the new name.
// Otherwise the record is overwritten with a fresh open folder. Sorting afterwards may move it
// from that index.
todochange storetodofolder(int record, const std::string &name, bool rename)
{
    const int clash = findclash(name, record);
    if (name.empty())
        return todochange::emptyname;
    if (clash >= 0)
        return todotable[clash].isfolder ? todochange::folderclash : todochange::itemclash;
    if (record < 0 || record >= todocount)
        return todochange::invalid;
    todoitem &entry = todotable[record];
    if (rename) {
        const std::string oldname = entry.text.str();
        for (todoitem &item : todotable)
            if (!item.text.empty() && !item.isfolder && item.folder == oldname)
                item.folder = name;
    } else {
        entry = todoitem{};
        entry.isfolder = 1;
        entry.folderopen = 1;
    }
    entry.text = name;
    compacttodos();
    sorttodos();
    return todochange::stored;
}

// Does nothing for an empty name, a name some entry already has exactly, or a full table. It
// neither compacts nor sorts.
void maketodofolder(std::string_view name)
{
    if (name.empty() || findtodofolder(name) >= 0)
        return;
    const int free = firstfreetodo();
    if (free < 0)
        return;
    todoitem &made = todotable[free];
    made = todoitem{};
    made.text = name;
    made.isfolder = 1;
    made.folderopen = 1;
}

// A free or out-of-range record stores into the first free entry, and full is returned when there
// is none. An edited item keeps its folder, while a new one takes the folder passed in.
todochange storetodoitem(int record, const std::string &text, const std::string &folder)
{
    if (text.empty())
        return todochange::emptyname;
    const int current = record >= 0 && record < todocount ? record : -1;
    const int clash = findclash(text, current);
    if (clash >= 0)
        return todotable[clash].isfolder ? todochange::folderclash : todochange::itemclash;
    // An empty row's editor stores into the first free entry.
    const int target = current < 0 || todotable[current].text.empty() ? firstfreetodo() : current;
    if (target < 0)
        return todochange::full;
    todoitem &entry = todotable[target];
    if (entry.isfolder)
        return todochange::invalid;
    // An item that is edited stays in its own folder; a new one goes into the open folder.
    const bool editing = !entry.text.empty();
    if (!editing) {
        entry = todoitem{};
        entry.folder = folder;
    }
    entry.text = text;
    const std::string itemfolder = entry.folder.str();
    // A missing folder is made here. On a full table it is not made, and sorting leaves the item
    // at the top level.
    maketodofolder(itemfolder);
    compacttodos();
    sorttodos();
    // The owner is looked up after sorting, which moves entries, and then opened so the stored
    // item shows.
    const std::int16_t owner = findtodofolder(itemfolder);
    if (owner >= 0 && todotable[owner].isfolder)
        todotable[owner].folderopen = 1;
    return todochange::stored;
}

void committodoentry()
{
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    const std::string typed = textfieldtext("generalremindertext");
    const std::string title = editortitle();
    if (title == newfoldertitle || title == renamefoldertitle)
        commitfolder(typed, title == renamefoldertitle);
    else
        commititem(typed);
    resetaddline();
}

void committodoeditor()
{
    const std::string title = editortitle();
    const std::string typed = textfieldtext("generalremindertext");
    // storetodofolder stores into selectedrecord, so a new folder gets a free entry here. On a
    // full table the editor closes with the limit message.
    if (title == newfoldertitle) {
        const int free = firstfreetodo();
        if (free < 0) {
            hidemywindow(mywindowid::generaleditor);
            showgeneralmessage(attentiontitle, maxlimittext, 1);
            return;
        }
        selectedrecord = std::uint16_t(free);
    }
    // A refused entry takes no undo point.
    const int skip = selectedrecord < todocount ? int(selectedrecord) : -1;
    const bool folder = title == newfoldertitle || title == renamefoldertitle;
    // The undo point comes before the store, and only for a non-empty name with no clash; refused
    // names take none.
    if (!typed.empty() && findclash(typed, skip) < 0)
        saveundosnapshot(title == newfoldertitle      ? "new folder"
                         : title == renamefoldertitle ? "rename folder"
                                                      : "add/update todo item");
    else if (!folder && typed.empty()) {
        hidemywindow(mywindowid::generaleditor);
        resetaddline();
        return;
    }
    committodoentry();
}

void addtodofromline()
{
    const std::string typed = textfieldtext("todotext");
    // committodoentry takes the item path on an empty title and reads the editor's field, so both
    // are set first.
    mywindows[mywindowid::generaleditor].title.clear();
    settextfieldtext("generalremindertext", typed);
    currenttodofolder = textfieldtext("todofolder");
    const int free = firstfreetodo();
    if (free < 0) {
        showgeneralmessage(attentiontitle, maxlimittext, 1);
        return;
    }
    // The snapshot is taken before the table changes, and only for text that is neither empty nor
    // clashing.
    if (!typed.empty() && findclash(typed, -1) < 0)
        saveundosnapshot("add todo item");
    selectedrecord = std::uint16_t(free);
    committodoentry();
}

void registertodocommands()
{
    addreleaseaction({"addtodo", releaserule::always, addtodorelease});
    addpressaction({"cleartodofolder", nullptr, pressrule::always, cleartodofolderpress});
    settextfieldactions({.fieldname = "todotext", .enter = todotextenter});
    settextfieldactions({.fieldname = "todofolder", .enter = todofolderenter});
    for (const menucommand &command : todocommands)
        addmenucommand(command);
}

void scrolltodostorow(std::int16_t row)
{
    // row is a list row, as findtodoitem returns, not a table index.
    scrolllisttorow(findlistbox("todos"), row);
}
