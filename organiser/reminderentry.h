// Entering reminders: what Enter and Esc do in the reminder and search fields
// of the main window, and the buttons of the add lines and the two reminder
// editors.
#pragma once

#include <cstdint>
#include <string_view>

// The release entries of the add lines and the editors, in the place of the
// release dispatch the shell calls this from.
void registerreminderreleaseactions();
// The field actions and the answer to "Delete this General Reminder?".
void registerreminderentry();

// Enter in the fields, by field name (what the field actions run).
void dailyremindertextenter(std::uint16_t field);   // "dailyremindertext" and "partialmins"
void generalremindertextenter(std::uint16_t field); // "generalremindertext"
void generalremindertext2enter(std::uint16_t field);
void dailyremindertext2enter(std::uint16_t field);
// Esc in any of them: the typed text stays in the field, no action.
void reminderfieldescape(std::uint16_t field);

// The buttons.
void adddailyreminderrelease();
void addgeneralreminderrelease();
void partialselectorrelease(int k); // "partialselector0" .. "partialselector11": minutes 5 x k
void acceptdailyeditrelease();
void deletereminderentryrelease();
void acceptgeneraleditrelease();
// Cancel in either editor: it closes and nothing is stored.
void canceleditorrelease();

// An item chosen in the option menu of a daily or general row ("Set As High
// Priority", "Remove High Priority", "Delete"); false when the context or the
// item is not a reminder's, for the other menus to answer.
bool choosereminderoptionmenuitem(std::uint16_t context, std::string_view caption);
