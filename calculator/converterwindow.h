// The converter's window on the main window: its definition (the box 22, its
// group menu 23 and unit menus 24-47, its area and buttons), what its buttons
// do when pressed and released (Insert, the unit menus, Group, Go!, Close) and
// how its menus close back to it. The shell runs the definitions inside its
// own phases and adds the entries to the main window's tables.
#pragma once

#include <cstdint>

// The definitions, each called by the main window's definition at the point
// of its phase where the converter's parts have always been made, so that
// every part keeps its slot: the group and unit menus among the menus, the box
// first among the boxes, the area first among the areas, the two buttons after
// the timer menu's.
void defineconvertermenus();
void defineconverterbox();
void defineconverterarea();
void defineconverterbuttons();

// Adds "insert", "convertfrom" and "convertto" to the press table.
void registerconverterpressactions();
// Adds "categoryselect", "convert" and "cancelconverterwindow" to the release table.
void registerconverterreleaseactions();
// Adds the group and unit menus (23-47) to the menu-closing table: Esc or a
// press outside closes them and the converter shows again.
void registerconvertermenuclosing();
// The highlighted item of an open unit or group menu taken: the unit or group
// is chosen and the box the menu came from (the converter) shows again. False
// when the open mywindow is no converter menu.
bool chooseconvertermenuitem();
