// The definitions of the bills' boxes on the main window: the transaction and
// new-bill editors, bill information, repayment guide and purged
// transactions. The main window's definition calls each at the point of its
// phase, so every part keeps its slot.
#pragma once

void definebillboxes();
void definebillareas();
void definebillbuttons();
