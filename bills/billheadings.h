// The bills' parts of their views' headings: the selected bill's summary over
// its transaction history, and the pay and delete buttons in front of the
// rows of the current bills and of the history.
#pragma once

// Enters the bills' and the transactions' views into the toolkit's heading
// parts (skin/viewheadingparts.h).
void registerbillheadings();
