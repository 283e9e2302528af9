// Scrolling list boxes: up to 1000 rows of text, each remembering the record
// it shows, with a slider of two arrow elements and a thumb. Lists are emptied
// and filled again from their tables, never edited in place.
#pragma once

#include "platform/canvas.h"
#include "skin/fixedtable.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/viewids.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr int listboxcount = 50;
constexpr int listboxrowcount = 1000;

struct listrow {
    std::string text;                 // empty = free row
    std::uint16_t indentlevel = 0;    // each level shifts the text 5 pixels right
    std::uint16_t sourceindex = noid; // record of the feature's table the row shows
};

struct listbox {
    std::string name;
    // Made when the list is first used: most of the fifty lists never hold a row.
    fixedtable<listrow, listboxrowcount> rows;
    form::id formid = form::mainwindow;
    mywindowid::id mywindowid = noid;
    view::id viewid = noid;
    view::id subview = noid; // contacts sub-view of a contacts list (6 personal, 7 business)
    std::int16_t width = 0;
    std::int16_t height = 0; // (row height + row gap) x visible rows + 10
    std::int16_t x = 0;      // relative to its mywindow when it lies in one
    std::int16_t y = 0;
    std::int16_t visiblerows = 0;
    std::int16_t count = 0;
    std::uint16_t selected = noid;
    std::int16_t toprow = 0;
    std::uint16_t thumbgrabbed = 0;
    std::int16_t graboffset = 0; // pointer y minus thumb top when the drag began
    std::int16_t rowheight = 0;
    std::int16_t rowgap = 0;
    std::uint16_t scrollmode = 0; // 1 arrows right of the list, 0 left of it
    std::int16_t arrowxoffset = 0;
    std::int16_t rememberedrow = 0; // top row to return to after a refill
    // Slider geometry in pixels.
    double thumblength = 0;
    double tracklength = 0; // height - 2 x the arrow image's height
    double freetrack = 0;   // track length - thumb length
    double step = 0;        // thumb movement per row
    double thumbposition = 0;
    std::uint8_t inuse = 0;
    std::uint8_t mark = 0;           // 1: the rows take no presses
    std::uint8_t rowbackgrounds = 0; // 1: rows drawn on two alternating backgrounds
    canvas thumb;
    canvas pressedthumb;
    canvas rowbackground1;
    canvas rowbackground2;
    std::string uparrowname;   // name + "scrollup"
    std::string downarrowname; // name + "scrolldown"
};

extern fixedtable<listbox, listboxcount> listboxes;

void addlistbox(form::id formid, mywindowid::id mywindowid, view::id viewid, view::id subview, std::string_view name,
                std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t visiblerows, std::int16_t rowheight,
                std::int16_t rowgap, std::uint16_t scrollmode, std::int16_t arrowxoffset, std::uint8_t mark,
                std::uint8_t rowbackgrounds);
// Index of the first list with exactly this name; -1 when none.
std::int16_t findlistbox(std::string_view name);

// Empties the rows; resetremembered 1 also forgets the row to return to. A list
// index outside the table (-1 from a failed find) does nothing, as below.
void clearlist(std::int16_t list, std::uint8_t resetremembered);
// Fills the first free row. A full list, or an empty text (which would leave
// the row free), adds nothing.
void addlistitem(std::int16_t list, std::uint16_t sourceindex, std::string_view text);
// Recomputes the slider after the rows changed, keeps the selected row in
// view, shows or hides the arrows and rebuilds the thumb pictures.
void updatelistscrollbar(std::int16_t list);
void scrolllistdown(std::int16_t list, std::int16_t rows);
void scrolllistup(std::int16_t list, std::int16_t rows);
// After a refill, scrolls back down to the remembered row.
void restorelistscroll(std::int16_t list);
// A list whose arrows belong on screen while a mywindow is open, as a view's
// lists' do while their view shows (the bills' purged transactions); its
// owner registers it once at start-up.
void showlistarrowswith(std::string_view list, mywindowid::id mywindowid);
// 1 when a row of "filelist" equals the name without regard to letter case.
std::uint8_t isnameinfilelist(std::string_view name);

// Frees a list slot as a removed mywindow frees it (its arrows are elements of
// the same mywindow and go with them).
void freelistbox(std::int16_t list);
