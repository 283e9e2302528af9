// Drawing text items, after keeping the main window's dependent texts in step:
// the from and to dates of the Advanced Copy and Delete tabs and the ordinal
// suffixes shown after day numbers.
#pragma once
#include "platform/formid.h"
#include "skin/mywindowids.h"
#include "skin/viewids.h"

#include <cstdint>
#include <string>
#include <string_view>

struct canvas;

// How a feature draws one of its text items, an item of its window outside
// any box found by window and name: the text shown in place of the item's own
// (the calculator's result with the pending operation after it, the pop-up's
// message cut to the picture), and whether the text ends at the item's x
// (the calculator's two screens). The feature registers it once at start-up;
// other items show their own text from their x, or centred.
using textitemtext = std::string (*)(const canvas &picture, std::string text);
struct textitemrule {
    textitemtext shown = nullptr; // nullptr: the item's own text
    bool endsatx = false;
};
void addtextitemrule(form::id form, std::string_view name, textitemrule drawing);

// The text items of a view that show the ordinal suffix of the day in one of
// its fields; the view's owner registers the field once at start-up.
void setviewsuffixfield(view::id view, std::string_view fieldname);

// The font name a window's text items are drawn in where the window wants
// other than the skin's; the window's owner registers it once at start-up,
// and the skin's font is put back after each item.
using textitemfontname = std::string (*)();
void settextitemfont(form::id form, textitemfontname fontname);

// The suffix of the number a text holds ("th" for a text that holds none).
std::string ordinalsuffixoftext(std::string_view text);

// A mywindow whose owner puts its texts in step before any of them is drawn
// (the Advanced Copy window's dates and their suffixes), by mywindow; one
// settler a mywindow. settlemywindowtexts runs the mywindow's, if it has one.
using mywindowtextsettler = void (*)(mywindowid::id mywindowid);
void setmywindowtextsettler(mywindowid::id mywindowid, mywindowtextsettler settle);
void settlemywindowtexts(mywindowid::id mywindowid);

// Draws one text item on its window's picture (or the pop-up picture); may
// first change the texts of the repeat and ignore tabs and the item's own
// suffix text. Does not put the picture on screen.
void drawtextitem(std::int16_t item);
