#include "shell/keyboard.h"

#include "shell/datepicking.h"
#include "shell/mainwindow.h"
#include "shell/skinchooser.h"
#include "skin/elementactions.h"
#include "skin/listboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textentry.h"

namespace
{

constexpr const char *selectablelists[] = {
    "dailyreminders",   "generalreminders", "todos",         "bills",       "personalcontacts",
    "businesscontacts", "billtransactions", "searchresults", "reminderlogs"};

void closeoptionmenu(std::uint16_t id)
{
    for (const char *name : selectablelists) {
        const std::int16_t list = findlistbox(name);
        if (list >= 0)
            listboxes[list].selected = noid;
    }
    hidemywindow(id);
}

void closemenu(std::uint16_t id)
{
    hidemywindow(id);
}

// The chooser also leaves its preview, as its close button does.
void closechooser(std::uint16_t)
{
    closeskinchooser();
}

struct escapeentry {
    std::uint16_t first;
    std::uint16_t last;
    void (*close)(std::uint16_t id);
};

// The mywindows Esc closes; every other box (editors, messages, prompts,
// preference and bill windows) ignores it. The month selector (55) joins with
// its feature. The menus a feature closes its own way (the converter's) are
// in the menu-closing table (skin/elementactions.h).
constexpr escapeentry escapetable[] = {
    {0, 0, closemenu},
    {mywindowid::skinchooser, mywindowid::skinchooser, closechooser},
    {3, 4, closemenu},
    {10, 10, closemenu},
    {14, 15, closemenu},
    {48, 48, closemenu},
    {19, 19, closemenu},
    {mywindowid::optionsmenu, mywindowid::optionsmenu, closeoptionmenu},
};

} // namespace

void FormKeyDown(std::uint16_t key)
{
    // F1, the archive of the selected bill's old transactions, joins here
    // with the bills.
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
    if (const menuclosing *entry = findmenuclosing(openmywindow)) {
        entry->close(openmywindow);
        refreshmainwindow();
    }
}
