// The commands the organiser's lists offer in their option menu beyond the
// reminder commands (the to-do flags, a log entry's delete), and the orders
// its sort menus put the contacts and the reminder log in.
#pragma once

#include <cstdint>

// Personal contacts by sort mode: 9 first name ascending, 10 descending,
// 11 surname ascending, 12 descending (letter case ignored; ties keep their
// order). Business contacts: 13 company name ascending, 14 descending.
void sortpersonalcontacts(std::int16_t mode);
void sortbusinesscontacts(std::int16_t mode);

// The reminder log in the order its list shows it: urgent entries first, then
// by date and time, newest first for log order 15 and oldest first for 16;
// entries without a date (a timer expiry) keep their place after the dated
// ones. The table itself is not reordered, so the pop-up queue keeps its order.
// Fills order with the in-use entry indices and returns how many.
int reminderlogdisplayorder(std::int16_t logorder, std::uint16_t *order);

// Adds the option-menu commands above into the menu command table.
void registerorganisermenucommands();
