// The main window's user-interface model: every mywindow, skin element, text
// field, text item, text area and list box of the main window (and the few
// message boxes and buttons of the smaller windows that share its tables),
// defined afresh from the loaded skin at every skin load.
#pragma once

#include "skin/mywindowids.h"

#include <cstdint>
#include <string_view>

// Fills the part tables for the main window. Runs once per skin load, after the
// tables were emptied and after the other windows' definitions; the same skin
// always gives every part the same slot.
void buildmainwindow();

// Defines the "Edit Options" menu that drops down from the "edit" button; the
// press that opens it completes the item texts and the width.
void buildeditoptionsmenu();

// Creates the title icon of a mywindow at a position relative to it (the skin
// chooser's is a 190 x 60 picture for the skin preview) and loads the bitmap
// file into it when a name is given. Id -1 does nothing.
void setmywindowicon(std::int16_t mywindowid, std::int16_t iconx, std::int16_t icony, std::string_view filename);
