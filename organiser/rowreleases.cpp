/*
 * Finishes the row actions that a press armed in the organiser's lists. A contact's delete icon
 * clears the contact's delete mark and asks before deleting a named contact. A to-do's check
 * column crosses the item off or deletes it, and the right button crosses it back on. Every change
 * to a to-do first saves an undo point. The methods share selectedrecord and pendingrowaction, and
 * they act only while the row they name is inside its table.
 */
#include "organiser/rowreleases.h"

#include "organiser/contacts.h"
#include "organiser/organiserhost.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"

namespace
{

void deletetodo(std::uint16_t entry, const char *undoname)
{
    saveundosnapshot(undoname);
    deletetodofolder(entry);
    compacttodos();
    organiserhost.refreshlist("todos");
}

} // namespace

void releasecontactdeleteicon(bool personal)
{
    // The armed action ends here even when the row turns out to be past the table's end.
    pendingrowaction = noid;
    if (personal ? selectedrecord >= personalcontactcount : selectedrecord >= businesscontactcount)
        return;
    const bool named = personal ? !personalcontacttable[selectedrecord].firstname.empty()
                                : !businesscontacttable[selectedrecord].companyname.empty();
    (personal ? personalcontacttable[selectedrecord].deletemark : businesscontacttable[selectedrecord].deletemark) = 0;
    if (named)
        showpromptmessage("Delete", "Delete this contact?", prompt::deletecontact);
}

void releasetododeleteicon()
{
    if (selectedrecord >= todocount)
        return;
    todoitem &item = todotable[selectedrecord];
    // Acts only when the press left deletepressed at 1, so a release without that press does
    // nothing.
    if (item.deletepressed != 1)
        return;
    item.deletepressed = 0;
    // Deletes when the profile deletes on the first click or the item is already crossed off;
    // otherwise the item is only crossed off, under its own undo point.
    if (organiserhost.options().deletetodoonfirstclick || item.crossedoff) {
        deletetodo(selectedrecord, "delete todo item");
    } else {
        saveundosnapshot("crossoff todo item");
        item.crossedmark = 1;
        item.crossedoff = 1;
    }
    pendingrowaction = noid;
}

void uncrosspressedtodo()
{
    // Only a to-do row armed by its press is uncrossed; any other armed action or an out-of-range
    // row leaves everything as it is.
    if (pendingrowaction != rowaction::todo || selectedrecord >= todocount)
        return;
    todoitem &item = todotable[selectedrecord];
    item.deletepressed = 0;
    saveundosnapshot("uncross todo item");
    item.crossedmark = 0;
    item.crossedoff = 0;
    pendingrowaction = noid;
}

void opencontacteditor(view::id subview)
{
    // Sets the editor mode to editing before the editor fills its fields for selectedrecord.
    contacteditormode = contacteditmode;
    const bool personal = subview == view::personalcontacts;
    const mywindowid::id editor = personal ? mywindowid::personalcontact : mywindowid::businesscontact;
    openmywindow = editor;
    if (personal)
        openpersonalcontacteditor();
    else
        openbusinesscontacteditor();
    showmywindow(editor);
}
