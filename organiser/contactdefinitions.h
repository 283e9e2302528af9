// The definitions of the personal and business contact editors on the main
// window: their boxes, areas of fields and buttons. The main window's
// definition calls each at the point of its phase, so every part keeps its slot.
#pragma once

// The personal and business contact sort menus, which open above the list's
// heading (belowheading: the y below the view heading).
void definecontactsortmenus(int belowheading);
void definecontactboxes();
void definecontactareas();
void definecontactbuttons();
