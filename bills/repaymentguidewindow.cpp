#include "bills/repaymentguidewindow.h"

std::uint16_t guidestartdates[2][3] = {};
