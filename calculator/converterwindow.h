// The converter's window on the main window: what its buttons do when pressed
// and released (Insert, the unit menus, Group, Go!, Close) and how its menus
// close back to it. The shell adds the entries to the main window's tables.
#pragma once

#include <cstdint>

// Adds "insert", "convertfrom" and "convertto" to the press table.
void registerconverterpressactions();
// Adds "categoryselect", "convert" and "cancelconverterwindow" to the release table.
void registerconverterreleaseactions();
// Esc on a unit or group menu: the menu closes and the converter shows again.
void closeconvertermenu(std::uint16_t id);
// The highlighted item of an open unit or group menu taken: the unit or group
// is chosen and the box the menu came from (the converter) shows again. False
// when the open mywindow is no converter menu.
bool chooseconvertermenuitem();
