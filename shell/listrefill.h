// Rebuilding a list from the table it shows: emptied, one row per record in
// table order, the scroll position given back, and a repaint when the
// current view shows the list.
#pragma once

#include "organiser/selection.h"
#include "skin/listpresses.h" // selectedrecord

#include <cstdint>
#include <string_view>

// A name without a list box, or a list whose table the program does not keep
// yet, is left as it is.
void refreshlist(std::string_view name);

// Before the reminder log view is drawn: its list is filled again when the
// log changed since it was last filled (the clock, a pop-up's answer or the
// countdown change it without a press in the view). No repaint; true when it
// was filled again.
bool followreminderlog();
void resetlistrefillstate();
