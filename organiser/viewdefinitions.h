// The entry areas of the organiser's views on the main window: the new daily
// and general reminder and to-do lines, the search's scope and kinds, and the
// reminder log's kinds. The main window's definition calls it at the point of
// its phase, so every part keeps its slot.
#pragma once

void defineviewareas();
