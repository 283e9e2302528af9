// Entering reminders: what Enter and Esc do in the reminder and search fields
// of the main window, and the buttons of the add lines and the two reminder
// editors.
#pragma once

#include <cstdint>

// The release entries of the add lines and the editors, in the place of the
// release dispatch the shell calls this from.
void registerreminderreleaseactions();
// The field actions and the answer to "Delete this General Reminder?".
void registerreminderentry();

// Enter in the fields, by field name (what the field actions run).
void dailyremindertextenter(std::uint16_t field);  // "dailyremindertext" and "partialmins"
void generalremindertextenter(std::uint16_t field); // "generalremindertext"
void generalremindertext2enter(std::uint16_t field);
void dailyremindertext2enter(std::uint16_t field);
void searchenter(std::uint16_t field);
// Esc in any of them: the typed text stays in the field, no action.
void reminderfieldescape(std::uint16_t field);

// The buttons.
void adddailyreminderrelease();
void addgeneralreminderrelease();
void partialselectorrelease(int k); // "partialselector0" .. "partialselector11": minutes 5 x k
void acceptdailyeditrelease();
void deletereminderentryrelease();
void acceptgeneraleditrelease();
