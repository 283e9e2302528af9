// What the calculator's engine asks of the windows after a key: the calculator
// window paints itself, and the main window shows the converter.
#pragma once

#include "skin/formids.h"

#include <cstdint>

// Paints the calculator window from the calculator's state.
void drawcalculatorwindow();
// Repaints the main window with the converter open and brings it to the front.
void showconverterinmainwindow();
