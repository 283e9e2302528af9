// Drawing skin elements on their windows' pictures: the image for the
// element's state, its caption, and on the main window the texts of the
// calendar's day cells (day number and note) and of the week strip.
#pragma once
#include "platform/canvas.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"

#include <cstdint>
#include <string_view>

// Draws one element on the picture of its form; an element of a form
// without a window picture (the reminder pop-up's) is not drawn. With repaint
// 1 an enabled, shown main-window element is put on screen at once (the press
// handlers pass 1 for the element just pressed); on other windows the flag
// does nothing.
void drawskinelement(std::int16_t element, std::uint8_t repaint);
// Every element in use of the main window that lies in no mywindow, in table
// order; the full repaint draws them before fields, lists, areas and texts.
void drawmainelements();
// Every shown element in use of the form that belongs to the mywindow, in
// table order, as drawmywindow draws them over its frame.
void drawmywindowelements(form::id formid, mywindowid::id mywindowid);
// Every shown element in use of the form that lies in no mywindow, in table
// order, onto a picture its owner draws: the reminder pop-up's buttons.
void drawformelementsonto(canvas &picture, form::id formid);

// A run of keys, from the element named first to the one named last in table
// order, whose captions are cut to length characters when drawn, and kept so
// (the calculator's memory keys, which show the number stored). Their owner
// registers the run once at start-up.
void addshortcaptionrun(std::string_view first, std::string_view last, int length);
