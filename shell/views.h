// The views of the main window and which one is showing.
#pragma once

#include <cstdint>

// View ids: 1 daily reminders, 2 month calendar, 3 general reminders, 4 to-dos,
// 5 contacts (sub-views 6 personal, 7 business), 11 bills, 12 bill transactions,
// 15 search results, 16 reminder log.
extern std::uint16_t currentview;
extern std::uint16_t returnview;
extern std::uint16_t contactsubview;
extern std::uint16_t billlistmode;

void hidemainviewelements(std::uint16_t view);
void showmainview(std::uint16_t view);
