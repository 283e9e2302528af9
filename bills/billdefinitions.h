// The definitions of the bills' boxes on the main window: the transaction and
// new-bill editors, bill information, repayment guide and purged
// transactions. The main window's definition calls each at the point of its
// phase, so every part keeps its slot.
#pragma once

// The bill sort menu, which opens above the list's heading (belowheading: the
// y below the view heading).
void definebillsortmenu(int belowheading);
void definebillboxes();
void definebillareas();
void definebillbuttons();
