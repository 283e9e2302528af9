// The texts of the main window's calendar: the month selectors' captions, the
// day cells' numbers and notes, and the week strip, painted from the day table
// and the selected month over the images the toolkit draws.
#pragma once

// Sets the toolkit's element painters for the three families.
void registercalendarpainters();
