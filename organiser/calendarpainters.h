// The texts of the main window's calendar: the month selectors' captions, the
// day cells' numbers and notes, and the week strip, painted from the day table
// and the selected month over the images the toolkit draws.
#pragma once

#include "platform/canvas.h"

#include <string>
#include <string_view>
#include <vector>

// The lines a day's note is drawn in, the picture's font made the notes' own:
// its words packed while a pair fits the day cell, a wider word whole on its
// own line.
std::vector<std::string> calendarnotelines(canvas &picture, std::string_view text);

// Sets the toolkit's element painters for the three families.
void registercalendarpainters();
