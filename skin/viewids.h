// The main window's views by name: the view id held in currentview and
// returnview and recorded by the parts a view shows. The contact sub-views and
// the bill list modes share the same numbers.
#pragma once

namespace view
{
constexpr int daily = 1; // daily reminders of the selected day
constexpr int monthlycalendar = 2;
constexpr int general = 3; // general reminders of the selected day
constexpr int todos = 4;
constexpr int contacts = 5;
constexpr int personalcontacts = 6; // contactsubview
constexpr int businesscontacts = 7; // contactsubview
constexpr int bills = 11;
constexpr int transactions = 12; // of the selected bill
constexpr int paidbills = 13;    // billlistmode
constexpr int currentbills = 14; // billlistmode
constexpr int search = 15;       // search results
constexpr int reminderlog = 16;
} // namespace view
