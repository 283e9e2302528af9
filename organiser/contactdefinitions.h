// The definitions of the personal and business contact editors on the main
// window: their boxes, areas of fields and buttons. The main window's
// definition calls each at the point of its phase, so every part keeps its slot.
#pragma once

void definecontactboxes();
void definecontactareas();
void definecontactbuttons();
