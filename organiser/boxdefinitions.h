// The definitions of the organiser's menus and small editors on the main
// window: the timer menu and its "Specify" row, the month selector, the daily,
// general and to-do editors and the reminder log's sort menu. The main
// window's definition calls each at the point of its phase, so every part
// keeps its slot.
#pragma once

// Records.
void definetimermenu();
void definemonthselectormenu();
void defineremindereditorboxes();
// Texts.
void definetimermenutexts();
void definedailyeditortexts();
// Buttons.
void definetimermenubutton();
void defineeditorbuttons();
// Opens with its bottom edge on "sortreminderlogs", so only once that exists.
void definereminderlogsortmenu();
// Loose fields.
void definetimermenufields();
void definedailyeditorfields();
void definegeneraleditorfields();
