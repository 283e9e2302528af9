// The press half of every click on the main window: commits the edited field,
// hands a chosen menu item to its command, remembers the element under the
// pointer for the release, flips check boxes, does the actions that happen on
// the press, starts a window drag, closes menus pressed outside, repaints once.
#pragma once

#include "platform/forms.h"
#include "skin/elementactions.h"
#include "skin/viewids.h"

#include <cstdint>

struct dragpoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// The window drag by the title band, given up whole by resetpressdispatchstate.
struct pressdispatchstate {
    std::uint8_t windowdragging = 0; // the title band is held; the release ends it
    dragpoint dragorigin;            // pointer position on the window where the drag started
};
extern pressdispatchstate pressdispatchkept;
void resetpressdispatchstate();

// The names the program uses, into pressdispatchkept.
extern std::uint8_t &windowdragging;
extern dragpoint &dragorigin;

void programformimageMouseDown(mousebutton button, std::int16_t x, std::int16_t y);

// The contacts view with sub-view 6 (personal) or 7 (business): its tab
// down, the other up, the view's parts shown anew.
void showcontactsubview(view::id subview);

// Fills the press table (skin/elementactions.h): the converter's entries,
// then the shell's, in the order the press tries them.
void registerpressactions();
// The name of entry k of the press table, in the order the entries are tried;
// nullptr outside it.
const char *pressactionname(int entry);
