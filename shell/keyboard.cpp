#include "shell/keyboard.h"

#include "bills/transactionarchive.h"
#include "profiles/profileprefs.h"
#include "shell/datepicking.h"
#include "shell/mainwindow.h"
#include "shell/promptanswers.h"
#include "shell/releasedispatch.h"
#include "shell/skinchooser.h"
#include "shell/views.h"
#include "skin/elementactions.h"
#include "skin/formids.h"
#include "skin/listboxes.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

#include <string>

namespace
{

constexpr const char *selectablelists[] = {
    "dailyreminders",   "generalreminders", "todos",         "bills",       "personalcontacts",
    "businesscontacts", "billtransactions", "searchresults", "reminderlogs"};

void closeoptionmenu(mywindowid::id id)
{
    for (const char *name : selectablelists) {
        const std::int16_t list = findlistbox(name);
        if (list >= 0)
            listboxes[list].selected = noid;
    }
    hidemywindow(id);
}

void closemenu(mywindowid::id id)
{
    hidemywindow(id);
}

// The chooser also leaves its preview, as its close button does.
void closechooser(mywindowid::id)
{
    closeskinchooser();
}

struct escapeentry {
    mywindowid::id first;
    mywindowid::id last;
    void (*close)(mywindowid::id id);
};

void closeprompt(mywindowid::id)
{
    promptwindowescape();
}

// The menus Esc closes, and the boxes it closes some way other than by their
// way-out button. The menus a feature closes its own way (the converter's
// unit menus, the month selector) are in the menu-closing table
// (skin/elementactions.h); every other box is left by the button its
// definition named (its Cancel, Close or OK), or else hidden.
constexpr escapeentry escapetable[] = {
    {mywindowid::timermenu, mywindowid::timermenu, closemenu},
    {mywindowid::skinchooser, mywindowid::skinchooser, closechooser},
    {mywindowid::fileoptions, mywindowid::lockedfileoptions, closemenu},
    {mywindowid::billsort, mywindowid::billsort, closemenu},
    {mywindowid::personalcontactsort, mywindowid::businesscontactsort, closemenu},
    {mywindowid::reminderlogsort, mywindowid::reminderlogsort, closemenu},
    {mywindowid::editoptions, mywindowid::editoptions, closemenu},
    {mywindowid::optionsmenu, mywindowid::optionsmenu, closeoptionmenu},
    {mywindowid::prompt, mywindowid::prompt, closeprompt},
};

// Esc leaves the open box as its way-out button does; a box whose button
// has no action yet is hidden, so that Esc never leaves one open. A box shown
// without its button ("Please Wait" while saving) has no way out to take.
void leavebybutton(mywindowid::id id)
{
    const std::string button = mywindows[id].escapebutton;
    const std::int16_t element = button.empty() ? std::int16_t(-1) : findskinelement(button);
    if (element >= 0 && skinelements[element].shown != 1)
        return;
    if (element >= 0)
        releasebuttonbykey(button);
    if (openmywindow == id)
        hidemywindow(id);
}

// Enter or Esc on a box whose one button is its OK ("Attention!", "Tip!",
// the purged transactions) answers it as the OK does. True when it did.
bool keyanswersmessage(std::uint16_t key)
{
    if (openmywindow == noid)
        return false;
    const std::string_view ok = okanswerofkey(openmywindow, key);
    if (ok.empty())
        return false;
    releasebuttonbykey(ok);
    return true;
}

} // namespace

void FormKeyDown(std::uint16_t key)
{
    if (keyanswersmessage(key))
        return;
    if (key == keyf1) {
        // The old transactions of the bill selected in the bills views.
        if (!programlocked)
            archiveselectedbill(std::uint16_t(currentview));
        refreshmainwindow();
        return;
    }
    if (key == keyescape && openmywindow == noid && datepicklocked()) {
        // Esc leaves a date pick the way it came: back to the editor.
        canceldatepick();
        refreshmainwindow();
        return;
    }
    if (key != keyescape || openmywindow == noid)
        return;
    for (const escapeentry &entry : escapetable)
        if (openmywindow >= entry.first && openmywindow <= entry.last) {
            entry.close(openmywindow);
            refreshmainwindow();
            return;
        }
    if (const menuclosing *entry = findmenuclosing(openmywindow))
        entry->close(openmywindow);
    else if (openmywindow < mywindowcount)
        leavebybutton(openmywindow);
    refreshmainwindow();
}

void maineditboxKeyDown(std::uint16_t key)
{
    // Typing left in a box the message covers: Enter answers the message,
    // not the field.
    if (keyanswersmessage(key))
        return;
    // A field of the open box: Esc leaves the typing unstored and the box
    // closes as its Cancel would. Other fields (the add lines, search) do
    // what their feature says, or are stored and left.
    if (key == keyescape && openmywindow != noid && editedtextfield < textfieldcount &&
        textfields[editedtextfield].mywindowid == openmywindow) {
        parkeditbox(form::mainwindow);
        editedtextfield = noid;
        FormKeyDown(keyescape);
        return;
    }
    globaleditboxKeyDown(key);
}
