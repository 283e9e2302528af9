// The phases of the main window's definition (shell/mainwindowdefinition.cpp),
// over the toolkit's layout helpers.
#pragma once

#include "skin/windowlayout.h"

// The phases of the main window's definition, in the order buildmainwindow runs them;
// the converter's own (calculator/converterwindow.h) run inside them.
void definemainmywindowrecords();
void definemywindowtexts();
void definemywindowbuttons();
void definetoolbarandcalendar();
void defineloosefields();
void definemainlists();
