#include "shell/views.h"

std::uint16_t currentview = 1;
std::uint16_t returnview = 1;
std::uint16_t contactsubview = 0xFFFF;
std::uint16_t billlistmode = 14;

// The views' own parts are shown and hidden here once the main window defines them.
void hidemainviewelements(std::uint16_t) {}

void showmainview(std::uint16_t) {}
