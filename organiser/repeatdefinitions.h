// The definitions of the Advanced Copy and Delete window's two tabs (copy and
// ignore) and their Specific Dates pickers on the main window: their boxes,
// areas and buttons. The main window's definition calls each at the point of
// its phase, so every part keeps its slot.
#pragma once

void definerepeatboxes();
// The error lines along the bottom of the copy and ignore tabs.
void definerepeaterrortexts();
void definerepeatwindowareas();
void definerepeatwindowbuttons();
