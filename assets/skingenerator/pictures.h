// The families of pictures the generator draws. Each function draws one family
// into the picture book, which writes the files as it goes.
#pragma once

#include "assets/skingenerator/drawing.h"

// RUrov's "Buttons" folder: every button in its up and down state, and the two
// single disabled pictures.
void drawbuttons(picturebook &book);
// RUrov's "Icons" folder.
void drawicons(picturebook &book);
// RUrov's "Window" and "Misc" folders: backgrounds, frame pieces, the edit-box
// piece, row backgrounds, slider pieces, pop-up and calculator backgrounds.
void drawwindowpieces(picturebook &book);
// "Preview.bmp": the main window as the skin shows it, for the skin chooser.
canvas composepreview(const picturebook &book);
// A sheet of the pieces put together (frames assembled, buttons in both states,
// icons enlarged), for looking at the skin while tuning it.
canvas composecontactsheet(const picturebook &book, const canvas &preview);
// The preview at twice its size, top half beside bottom half.
canvas composezoom(const canvas &preview);
// The monthly calendar and the bill list as they would look.
canvas composeviews(const picturebook &book, const canvas &preview);

// The program's own pictures: the desktop and portable logos, the official-skin
// logo, the tray icons and the about panel with its text.
void drawprogrampictures(picturebook &book);

// The emblem (a ring with a tick on an accent tile) at any size, with alpha.
QImage drawemblemtile(int size);
