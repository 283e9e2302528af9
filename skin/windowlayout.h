// The measures and small builders shared by every window definition (the
// shell's and the features'): the skin's values by line, the sizes of its
// pictures, and the helpers that lay out mywindow records, button rows, tab
// rows and text areas the same way everywhere.
#pragma once

#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/viewids.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace mainparts
{

// Skin images the definition names.
constexpr std::int16_t noimage = -1;

// Skin.mas line n as a number, and as a colour.
std::int16_t skinnumberline(int line);
std::uint32_t skincolourline(int line);
// Width and height of skin image k.
std::int16_t imagew(int image);
std::int16_t imageh(int image);
// Height of the mywindow top piece: where the contents of a mywindow start.
std::int16_t mywindowtopheight();
// The top piece plus Skin.mas line 43: the first item and the first row of a box.
std::int16_t contentstop();
// Width of the main view's picture: the main window's width.
std::int16_t mainwidth();
// The current year as text, the start value of the year fields.
std::string currentyeartext();

// Writes a mywindow record afresh: closed, all items and the title emptied and
// then set. Positions are on the host picture.
void definemywindow(mywindowid::id id, form::id form, std::string_view title, int x, int y, int width, int height,
                    std::initializer_list<std::string_view> items = {});
void setmywindowitems(mywindowid::id id, const char *const *items, int count);
// A box of the main window centred across it, its top at y.
void definecentredmywindow(mywindowid::id id, std::string_view title, int width, int height, int y);
// The y that lies `above` pixels over a box's bottom edge, relative to the box.
int mywindowbottom(mywindowid::id mywindowid, int above);

// Buttons inside a mywindow, at positions relative to it; they start hidden
// until the mywindow is shown.
void addpush(mywindowid::id mywindowid, std::string_view name, std::string_view caption, int x, int y,
             std::int16_t image = imageslot::largerectangle);
void addcentredpush(mywindowid::id mywindowid, std::string_view name, std::string_view caption, int y,
                    std::int16_t image = imageslot::largerectangle);
// Two push buttons centred along the bottom with a gap between them.
void addpair(mywindowid::id mywindowid, std::string_view left, std::string_view leftcaption, std::string_view right,
             std::string_view rightcaption, int y, int gap = 100);
void addtriple(mywindowid::id mywindowid, const std::string_view names[3], const std::string_view captions[3], int y);
// Names the button Esc presses in the box: the one that leaves it the way its
// Cancel or close button does.
void setescapebutton(mywindowid::id mywindowid, std::string_view name);
// The tab buttons along a box's top: slot 0 at x 10, each next one a button
// width and the tab gap further right.
void addtab(mywindowid::id mywindowid, std::string_view name, std::string_view caption, int slot, int y,
            std::uint16_t togglekind);
void addmywindowtext(mywindowid::id mywindowid, std::string_view name, std::string_view text, int x, int y,
                     std::uint8_t centre, std::uint32_t colour, std::uint8_t style = 0);

// The limits of a text field; fields that are given no bounds are not checked as numbers.
struct fieldlimits {
    std::int16_t width = 0;
    std::int16_t maxlength = 0;
    std::int32_t minimum = -1;
    std::int32_t maximum = -1;
    std::uint8_t decimal = 0;
    std::uint8_t enabled = 1;
};

// One text area being filled: every part goes through the toolkit's area
// adders, so positions follow the cell and heading rules of the toolkit.
struct areawriter {
    std::string name;
    std::int32_t tabgroup = 0;
    // Fields in a view's area wait for the view to show them; those in a mywindow are drawn with it.
    std::uint8_t fieldsshown = 1;

    // Cell parts: column 0-9 and line 0-24; right = 1 aligns against the column's end.
    void caption(std::string_view text, int column, int line, std::uint8_t right = 0) const;
    void text(std::string_view item, std::string_view text, int column, int line, std::uint32_t colour,
              std::uint8_t style = 0) const;
    void field(std::string_view name, std::string_view text, int column, int line, fieldlimits limits,
               std::uint8_t right = 0) const;
    void push(std::string_view name, std::string_view caption, int column, int line,
              std::int16_t image = imageslot::largerectangle, std::uint8_t right = 0) const;
    void check(std::string_view name, int column, int line, std::uint8_t right = 0,
               std::int16_t image = imageslot::tickbox) const;
    void option(std::string_view name, int column, int line) const;

    // Heading parts, from the running x (or at xoffset from the area's left edge).
    void run(std::string_view text, std::uint8_t style = 0) const;
    void headingtext(std::string_view item, std::string_view text, std::uint8_t style, std::uint32_t colour) const;
    void headingfield(std::string_view name, std::string_view text, fieldlimits limits) const;
    void headingoption(std::string_view name, int xoffset = -1) const;
    void headingcheck(std::string_view name, int xoffset = -1) const;
    void headingpush(std::string_view name, std::string_view caption) const;
};

// Adds a text area and returns its writer. Areas in a mywindow take positions
// relative to it; the x offset is 10 and the y offset 0 unless given.
areawriter openarea(form::id form, mywindowid::id mywindowid, view::id viewid, std::string_view name, int x, int y,
                    int columns, int rows, int columnwidth, int gap, std::int32_t tabgroup, int yoffset = 0,
                    int xoffset = 10);
// The y just below the area added last (relative to its mywindow), for stacked areas.
int stacked();

// An area inside a mywindow of the main window, and the limits of its fields:
// whole numbers in a range, money or percentages, plain text, a year.
areawriter formarea(mywindowid::id mywindowid, std::string_view name, int x, int y, int columns, int rows,
                    int columnwidth, int gap, std::int32_t tabgroup);
fieldlimits numberfield(int width, int maxlength, std::int32_t minimum, std::int32_t maximum);
fieldlimits decimalfield(int width, int maxlength, std::int32_t maximum);
fieldlimits plainfield(int width, int maxlength, std::uint8_t enabled = 1);
fieldlimits yearfield();

// A text field of the main window outside any text area, placed by hand: in a
// mywindow (relative to it) or, with noid, on the window itself.
struct loosefield {
    mywindowid::id mywindowid;
    const char *name;
    int x, y;
    int width;
    const char *text;
    int maxlength;
    std::int32_t minimum, maximum;
    std::int32_t tabgroup;
    std::uint8_t shown;
};
void addloosefields(std::span<const loosefield> fields);

} // namespace mainparts
