// The menu command dispatcher: an item chosen in a menu mywindow of the main
// window, by its caption, to the command it stands for.
#pragma once
#include "skin/mywindowids.h"

#include <cstdint>
#include <string_view>

// Closes the open mywindow first, then runs the command of the caption. The
// context is the contact sub-view while one is set, else the current view;
// the option menu of list rows goes by the list it was opened on.
void processmenuitem(mywindowid::id mywindowid, std::uint16_t context, std::string_view caption);

// The File Options menu's "Reminder Logs": the log view, its list refilled,
// and the view to go back to.
void showreminderlogs();
// The log view shown the same way, the view to go back to left as it was
// (Yes to the exit's snoozing question): Today still leads back there.
void openreminderlogview();

// The File Options, Timer Settings and sort menus' commands, the shell's part
// of the menu command table.
void registermenucommands();

inline constexpr const char *helperrortitle = "Help Error";
inline constexpr const char *helperrortext = "No program capable of displaying PDF files found";
