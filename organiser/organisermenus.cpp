/*
 * Holds the organiser's option-menu commands, the contact sorts and the reminder log's display
 * order. Each command is a plain function listed in organisermenucommands under a window, a menu
 * context and the item's text, and registerorganisermenucommands passes every entry to
 * addmenucommand. The to-do commands act on the global selectedrecord, then clear the to-dos
 * list's selection and ask the host to rebuild that list. Both sorts move the leading in-use
 * records of a fixed table into a vector, stable-sort them by the user's text order and move them
 * back.
 */
#include "organiser/organisermenus.h"

#include "organiser/contacts.h"
#include "organiser/itemclipboard.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderlog.h"
#include "organiser/selection.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/textorder.h"
#include "skin/elementactions.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/mywindowids.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Names in the user's order: "adams" before "Brown", "Émile" after both.
bool textbefore(std::string_view left, std::string_view right)
{
    // True only when left sorts strictly before right, as std::stable_sort requires.
    return comparetextforuser(left, right) < 0;
}

// The records in use stand at the front; only they are sorted, each by its
// key, and records with the same key keep their order.
template <typename record, std::size_t capacity, typename inusetest, typename keyof>
void sortfront(fixedtable<record, capacity> &table, inusetest inuse, bool ascending, keyof key)
{
    // Counts in-use records from the front and stops at the first unused one. In-use records after
    // a gap are left where they are.
    int used = 0;
    while (used < int(capacity) && inuse(table[used]))
        ++used;
    std::vector<record> records;
    records.reserve(std::size_t(used));
    for (int index = 0; index < used; ++index)
        records.push_back(std::move(table[index]));
    // Descending order swaps the arguments rather than negating the result, so equal keys still
    // compare false and keep their order.
    std::stable_sort(records.begin(), records.end(), [&](const record &left, const record &right) {
        return ascending ? textbefore(key(left), key(right)) : textbefore(key(right), key(left));
    });
    for (int index = 0; index < used; ++index)
        table[index] = std::move(records[std::size_t(index)]);
}

// Does nothing when the named list box does not exist.
void deselect(const char *name)
{
    const std::int16_t list = findlistbox(name);
    if (list >= 0)
        listboxes[list].selected = noid;
}

// Null when selectedrecord is past the to-do count.
todoitem *selectedtodo()
{
    return selectedrecord < todocount ? &todotable[selectedrecord] : nullptr;
}

// The list is deselected and rebuilt even when no to-do is selected.
void settodohighlight(std::uint8_t highlighted)
{
    if (todoitem *item = selectedtodo())
        item->highlighted = highlighted;
    deselect("todos");
    organiserhost.refreshlist("todos");
}

void highlighttodo()
{
    settodohighlight(1);
}

void removetodohighlight()
{
    settodohighlight(0);
}

void uncrosstodo()
{
    todoitem *item = selectedtodo();
    if (!item)
        return;
    item->deletepressed = 0;
    // The snapshot is taken after deletepressed is cleared and before the cross marks are removed.
    saveundosnapshot("uncross todo item");
    item->crossedoff = 0;
    item->crossedmark = 0;
    // Clears any pending row action so a delete armed on this row does not run later.
    pendingrowaction = noid;
    deselect("todos");
    organiserhost.refreshlist("todos");
}

// The clipboard's commands act on the row the option menu was opened from.
void copyselected()
{
    copyitem(optionmenucontext, selectedrecord);
}

void cutselected()
{
    cutitem(optionmenucontext, selectedrecord);
}

// Paste passes -1 as the row. Paste Here passes the pressed row and exists only for the daily
// list.
void pasteselected()
{
    pasteitem(optionmenucontext, -1);
}

void pasteselectedhere()
{
    pasteitem(menucontext::daily, std::int16_t(selectedrecord));
}

// Keyed by window, menu context and item text. Uncross Item is the only entry registered for any
// context.
constexpr menucommand organisermenucommands[] = {
    {mywindowid::optionsmenu, menucontext::daily, "Copy", copyselected},
    {mywindowid::optionsmenu, menucontext::general, "Copy", copyselected},
    {mywindowid::optionsmenu, menucontext::todo, "Copy", copyselected},
    {mywindowid::optionsmenu, menucontext::daily, "Cut", cutselected},
    {mywindowid::optionsmenu, menucontext::general, "Cut", cutselected},
    {mywindowid::optionsmenu, menucontext::todo, "Cut", cutselected},
    {mywindowid::optionsmenu, menucontext::daily, "Paste", pasteselected},
    {mywindowid::optionsmenu, menucontext::general, "Paste", pasteselected},
    {mywindowid::optionsmenu, menucontext::todo, "Paste", pasteselected},
    {mywindowid::optionsmenu, menucontext::daily, "Paste Here", pasteselectedhere},
    {mywindowid::optionsmenu, menucontext::daily, "Delete All This Day", deletealldailyremindersofday},
    {mywindowid::optionsmenu, menucontext::general, "Delete All This Day", deleteallgeneralremindersofday},
    {mywindowid::optionsmenu, menucontext::daily, "Delete All This Month", deletedailyremindersofmonth},
    {mywindowid::optionsmenu, menucontext::general, "Delete All This Month", deletegeneralremindersofmonth},
    {mywindowid::optionsmenu, menucontext::daily, "Delete All This Year", deletealldailyreminders},
    {mywindowid::optionsmenu, menucontext::general, "Delete All This Year", deleteallgeneralreminders},
    {mywindowid::optionsmenu, menucontext::todo, "Highlight Item", highlighttodo},
    {mywindowid::optionsmenu, menucontext::todo, "Remove Highlight", removetodohighlight},
    {mywindowid::optionsmenu, anymenucontext, "Uncross Item", uncrosstodo},
};

} // namespace

// Modes 9 and 10 sort by first name, 11 and 12 by surname, and odd modes ascend. For example, 12
// sorts by surname, descending.
void sortpersonalcontacts(std::int16_t mode)
{
    // No menu, default or file gives another mode; one would leave the order as it is.
    if (mode < 9 || mode > 12)
        return;
    // Contacts without a first name count as unused, so the sort stops at the first one.
    const bool byfirstname = mode == 9 || mode == 10;
    sortfront(
        personalcontacttable, [](const personalcontact &contact) { return !contact.firstname.empty(); },
        mode == 9 || mode == 11,
        [byfirstname](const personalcontact &contact) -> std::string_view {
            return byfirstname ? contact.firstname : contact.surname;
        });
}

void sortbusinesscontacts(std::int16_t mode)
{
    // 13 sorts by company name ascending and 14 descending. Entries with an empty company name end
    // the sorted run.
    if (mode != 13 && mode != 14)
        return;
    const auto company = [](const businesscontact &contact) -> std::string_view { return contact.companyname; };
    sortfront(
        businesscontacttable, [](const businesscontact &contact) { return !contact.companyname.empty(); }, mode != 14,
        company);
}

// order needs room for every in-use entry, up to reminderlogcount. Any log order other than 16
// puts the newest first.
int reminderlogdisplayorder(std::int16_t logorder, std::uint16_t *order)
{
    int count = 0;
    for (int index = 0; index < reminderlogcount; ++index)
        if (reminderlog[index].inuse)
            order[count++] = std::uint16_t(index);
    const bool newestfirst = logorder != 16;
    // The key is month, then day, then time. For example, month 2, day 21 and time 930 give 221 *
    // 10000 + 930 = 2210930. This keeps the order only while time stays below 10000.
    const auto when = [](const reminderpopup &entry) { return (entry.month * 100 + entry.day) * 10000 + entry.time; };
    std::stable_sort(order, order + count, [&](std::uint16_t leftindex, std::uint16_t rightindex) {
        const reminderpopup &left = reminderlog[leftindex];
        const reminderpopup &right = reminderlog[rightindex];
        const bool lefturgent = left.state == reminderurgent;
        const bool righturgent = right.state == reminderurgent;
        // Urgent entries go before all others, whatever their dates.
        if (lefturgent != righturgent)
            return lefturgent;
        const bool leftdated = left.month >= 0 && left.day >= 0;
        const bool rightdated = right.month >= 0 && right.day >= 0;
        // Dated entries go before undated ones. Two undated entries compare equal, so the stable
        // sort keeps their table order.
        if (leftdated != rightdated)
            return leftdated;
        if (!leftdated)
            return false;
        return newestfirst ? when(left) > when(right) : when(left) < when(right);
    });
    return count;
}

void registerorganisermenucommands()
{
    for (const menucommand &entry : organisermenucommands)
        addmenucommand(entry);
}
