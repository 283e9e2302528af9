/*
 * Carries out what a left release on a list row leaves pending: runpendingactions runs the row's
 * check-column release through its feature's handler, then, unless a to-do's check column was
 * pressed, the open action. Opening a row switches the main view, draws the list from its top
 * while repaints are held, scrolls to the row and flashes it through a deferred action. Contacts,
 * to-dos, day reminders, bills and log entries each find their row differently: by source index on
 * the refreshed list, by the press's row, or through the log when the entry's day is gone. State
 * is shared through globals such as pendingrowaction, pendingopenaction, pressedrow,
 * selectedrecord and currentview.
 */
#include "shell/rowactions.h"

#include "bills/billlistpresses.h"
#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/monthselector.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "organiser/rowreleases.h"
#include "organiser/search.h"
#include "organiser/todos.h"
#include "profiles/profileprefs.h"
#include "shell/deferredactions.h"
#include "shell/listrefill.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "skin/deferredactionids.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textareas.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <cstdlib>

namespace
{

// A flashed row shows selected and unselected three times, 200 ms apart.
constexpr std::uint16_t rowflashms = 200;

// Only the rows the list box holds are searched, the first min(count, listboxrowcount). A record
// past them, a missing list or no match gives -1, which jumptorow takes as nothing to scroll or
// flash. Example: record 5 held in rows[2] gives 2.
std::int16_t rowofrecord(std::int16_t list, std::uint16_t record)
{
    if (list < 0)
        return -1;
    const listbox &box = listboxes[list];
    for (int row = 0; row < box.count && row < listboxrowcount; ++row)
        if (box.rows[row].sourceindex == record)
            return std::int16_t(row);
    return -1;
}

void flashlistrow(std::int16_t row)
{
    // The count starts from zero so that each flash runs its full sequence, even when it restarts
    // one already under way.
    flashrow = std::uint16_t(row);
    flashcount = 0;
    scheduledeferredaction(deferredaction::rowflash, rowflashms);
}

// Shows the view with the list from its top, then brings the row into view.
void jumptorow(view::id view, std::string_view name, std::int16_t row, bool flash)
{
    const std::int16_t list = findlistbox(name);
    if (list >= 0) {
        // Both the remembered row and the top row go back to 0, so the refresh draws the list from
        // its first row.
        listboxes[list].rememberedrow = 0;
        listboxes[list].toprow = 0;
    }
    hidemainviewelements(currentview);
    currentview = view;
    // Repaints are held across the refresh and the view's showing, so the view appears once,
    // already filled.
    holdmainrepaints();
    refreshlist(name);
    showmainview(view);
    releasemainrepaints();
    // With no list or a row of -1 the view stays at its top, with nothing scrolled or flashed.
    if (list < 0 || row < 0)
        return;
    scrolllisttorow(list, row);
    if (flash)
        flashlistrow(row);
}

void selectday(std::int16_t dayofmonth, std::int16_t month)
{
    const std::int16_t record = finddayrecord(dayofmonth, month);
    // With no record for the day, or one at or past nodayrecord, the selected day stays as it was.
    if (record < 0 || record >= nodayrecord)
        return;
    selectedday = record;
    setweekdays();
}

void jumptocontact(view::id subview, std::uint16_t index)
{
    const char *name = subview == view::personalcontacts ? "personalcontacts" : "businesscontacts";
    selectedrecord = index;
    contactsubview = subview;
    const bool fullinfo = profileoptions.showfullcontactinfo != 0;
    // The row is passed as -1 so that jumptorow neither scrolls nor flashes. The contact's row is
    // looked up afterwards, in the list jumptorow has just filled.
    jumptorow(view::contacts, name, -1, false);
    const std::int16_t list = findlistbox(name);
    const std::int16_t row = rowofrecord(list, index);
    if (row >= 0)
        scrolllisttorow(list, row);
    // With full contact info on, the contact's editor opens instead of the row being flashed.
    if (fullinfo) {
        pendingopenaction = openaction::contact;
        opencontacteditor(subview);
    } else if (row >= 0) {
        flashlistrow(row);
    }
}

// The bill's transactions from their top: the bill's index is no row of them.
void jumptobill(std::uint16_t bill)
{
    selectedrecord = bill;
    jumptorow(view::transactions, "billtransactions", -1, false);
}

// Jumps to the item a search result or log entry names.
void jumptoitem(std::int16_t kind, std::int16_t record, std::int16_t dayofmonth, std::int16_t month)
{
    if (record < 0)
        return;
    switch (kind) {
    case dailyreminderkind:
    case generalreminderkind: {
        // The day is selected and the list refreshed before rowofrecord runs, so that the row is
        // looked up among that day's reminders.
        selectday(dayofmonth, month);
        const char *name = kind == dailyreminderkind ? "dailyreminders" : "generalreminders";
        refreshlist(name);
        jumptorow(kind == dailyreminderkind ? view::daily : view::general, name,
                  rowofrecord(findlistbox(name), std::uint16_t(record)), true);
        break;
    }
    // A bill opens its transactions; kinds other than the three shown here do nothing.
    case billreminderkind:
        jumptobill(std::uint16_t(record));
        break;
    default:
        break;
    }
}

void searchresultopen()
{
    // A press row past the search table is ignored.
    if (pressedrow >= searchresultlimit)
        return;
    const searchresult &result = searchresulttable[pressedrow];
    switch (result.kind) {
    case personalcontactkind:
        jumptocontact(view::personalcontacts, std::uint16_t(result.sourceindex));
        break;
    case businesscontactkind:
        jumptocontact(view::businesscontacts, std::uint16_t(result.sourceindex));
        break;
    case todoreminderkind:
        // The press put the to-do's row, not its entry, in the source index.
        jumptorow(view::todos, "todos", result.sourceindex, true);
        break;
    default:
        // Day reminders and bills jump with the day and month the result carries.
        jumptoitem(result.kind, result.sourceindex, result.day, result.month);
        break;
    }
}

void logentryopen()
{
    // A press row past the end of the log is ignored.
    if (pressedrow >= reminderlogcount)
        return;
    const reminderpopup &entry = reminderlog[pressedrow];
    // To-dos have no day: the entry's item is looked up in the refreshed to-do list.
    if (entry.kind == todoreminderkind) {
        refreshlist("todos");
        jumptorow(view::todos, "todos", rowofrecord(findlistbox("todos"), std::uint16_t(entry.item)), true);
        return;
    }
    jumptologentry(entry, pressedrow);
}

} // namespace

void runpendingrowaction()
{
    switch (pendingrowaction) {
    case rowaction::personalcontact:
    case rowaction::businesscontact:
        // Both contact lists share one release; the flag tells it which list was pressed.
        releasecontactdeleteicon(pendingrowaction == rowaction::personalcontact);
        return;
    case rowaction::bill:
        releasebillpayicon();
        return;
    case rowaction::transaction:
        releasetransactiondeleteicon();
        return;
    case rowaction::general:
        // The general case is the only one here that clears pendingrowaction, and it does so
        // before its release runs.
        pendingrowaction = noid;
        releasegeneraldeleteicon();
        return;
    case rowaction::todo:
        releasetododeleteicon();
        return;
    default:
        return;
    }
}

void runpendingactions()
{
    // A to-do's check column was pressed: the release is its, not the row's.
    const bool todocheck = pendingrowaction == rowaction::todo;
    // The kind is read before the release runs, since a release may change pendingrowaction.
    runpendingrowaction();
    if (!todocheck)
        runpendingopenaction();
}

void runpendingopenaction()
{
    switch (pendingopenaction) {
    case openaction::todo: {
        // A to-do's open only clears the selection of the pressed list and forgets that list's
        // name.
        const std::int16_t list = findlistbox(pressedlistname);
        if (list >= 0)
            listboxes[list].selected = noid;
        pressedlistname.clear();
        break;
    }
    case openaction::bill:
        hidemainviewelements(currentview);
        currentview = view::transactions;
        showmainview(view::transactions);
        refreshlist("billtransactions");
        break;
    case openaction::contact:
        opencontacteditor(contactsubview);
        break;
    case openaction::searchresult:
        searchresultopen();
        break;
    case openaction::logentry:
        logentryopen();
        break;
    default:
        // Daily and general rows opened their editor on the press.
        return;
    }
    // Each handled case clears the action so it runs once. The default case returns and leaves
    // pendingopenaction as it was.
    pendingopenaction = noid;
}

void jumptorecord(view::id view, std::string_view name, std::uint16_t record, bool flash)
{
    // The list is refreshed first so that the record's row is found in its current contents.
    refreshlist(name);
    jumptorow(view, name, rowofrecord(findlistbox(name), record), flash);
}

void jumptologitem(std::int16_t kind, std::int16_t record, std::int16_t dayofmonth, std::int16_t month)
{
    jumptoitem(kind, record, dayofmonth, month);
}

void jumptologentry(const reminderpopup &entry, std::uint16_t index)
{
    // An entry that still has its day jumps there, like a search result.
    if (!keptovernewyear(entry)) {
        jumptoitem(entry.kind, entry.item, entry.day, entry.month);
        return;
    }
    // Its day went with last year's table: the log is all that shows it,
    // whatever the user chose to leave out of it.
    contactsubview = noid;
    // includelogkind puts the entry's kind back into the log list so that its row exists. The log
    // is also set as the view to return to.
    returnview = view::reminderlog;
    includelogkind(entry.kind);
    refreshlist("reminderlogs");
    const std::int16_t list = findlistbox("reminderlogs");
    const std::int16_t row = rowofrecord(list, index);
    jumptorow(view::reminderlog, "reminderlogs", row, false);
    // The entry's row is selected but not flashed; if the entry is not among the list's rows,
    // nothing is selected.
    if (list >= 0)
        listboxes[list].selected = row >= 0 ? std::uint16_t(row) : noid;
}
