// The Repayment Guide box of the main window.
#pragma once

#include <cstdint>

// Day, month and year of the repayment guide's amount-mode and period-mode start.
extern std::uint16_t guidestartdates[2][3];
