// The definitions of the preference windows (global, profile reminders,
// profile general) and the password window on the main window: their areas
// of fields, switches and buttons.
#pragma once

int globalpreferencesheight();
void defineglobalpreferencesarea();
void definereminderpreferencesareas();
void definegeneralpreferencesareas();
void definepasswordarea();
