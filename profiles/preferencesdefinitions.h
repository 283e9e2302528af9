// The definitions of the preference windows (global, profile reminders,
// profile general) and the password window on the main window: their boxes,
// areas of fields and switches, and buttons. The main window's definition
// calls each at the point of its phase, so every part keeps its slot.
#pragma once

void definepreferencesboxes();
void definepreferencesareas();
void definepreferencesbuttons();
