// Text areas: framed grids of 25 lines by 10 columns on which forms lay out
// their captions, texts, fields and buttons cell by cell, with a heading of
// text runs on the top line. Area captions share one table of 500.
#pragma once

#include "skin/fixedtable.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/viewids.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int textareacount = 150;
constexpr int areacaptioncount = 500;
constexpr int textareacolumns = 10;
constexpr int textarealines = 25;
constexpr int textareaheadingruns = 150;

struct textrun {
    std::string text; // empty = free run
    std::int16_t x = 0;
    std::uint8_t style = 0;
};

// The runs of an area's heading, in order: at most textareaheadingruns, and
// memory only for those added (an area's heading has a few; a block of all
// 150 for each area with a heading was a third of a megabyte).
class textrunlist
{
  public:
    // The first run that is free (empty text), or a new one at the end; nullptr
    // when all textareaheadingruns are taken.
    textrun *firstfree();
    // The run before the first free one; nullptr when the first is free.
    textrun *lastwritten();
    // A run past those added reads as a free one.
    const textrun &operator[](std::size_t index) const;
    const textrun *begin() const
    {
        return runs.data();
    }
    const textrun *end() const
    {
        return runs.data() + runs.size();
    }
    // Some run has been added since the list was made.
    bool made() const
    {
        return !runs.empty();
    }

  private:
    std::vector<textrun> runs;
};

struct textarea {
    form::id formid = form::mainwindow;
    mywindowid::id mywindowid = noid;
    view::id viewid = noid;
    std::int16_t x = 0; // absolute on the host picture
    std::int16_t y = 0;
    std::int16_t rows = 0;
    std::int16_t columnwidth = 0;
    std::int16_t gap = 0; // left after each part placed in a cell or on the heading
    std::int16_t yoffset = 0;
    std::int16_t xoffset = 0;
    std::int16_t runningx = 0; // absolute x of the next heading part
    // Per column and line, the offset from the column start of the next part.
    std::uint16_t cellx[textareacolumns][textarealines] = {};
    std::string name; // empty = free slot
    // Most areas have no heading, or a few runs: the runs take memory only
    // for those added.
    textrunlist textruns;
    std::uint8_t inuse = 0;
};

struct areacaption {
    std::int16_t x = 0; // absolute
    std::int16_t y = 0;
    std::string text; // empty = free slot
    std::string areaname;
};

extern fixedtable<textarea, textareacount> textareas;
extern fixedtable<areacaption, areacaptioncount> areacaptions;
// What the areas keep beside their tables, given up whole by
// resettextareasstate (the tables keep their own reset).
struct textareasstate {
    // Bottom of the area added last, for the window definition to place what follows.
    std::int16_t lasttextareabottom = 0;
};
extern textareasstate textareaskept;
void resettextareasstate();

// The name the program uses, into textareaskept.
extern std::int16_t &lasttextareabottom;

// Distance between two lines of an area: the common font height plus the row gap.
std::int16_t textarealinepitch();

// Inside a mywindow the area starts below the mywindow's title band.
void addtextarea(form::id formid, mywindowid::id mywindowid, view::id viewid, std::string_view name, std::int16_t x,
                 std::int16_t y, std::int16_t columns, std::int16_t rows, std::int16_t columnwidth, std::int16_t gap,
                 std::int16_t yoffset, std::int16_t xoffset);
std::int16_t findtextarea(std::string_view name);
// Frees the area; its captions stay.
void cleartextarea(std::string_view name);
void cleartextarearecord(textarea &area);

// Parts placed in a cell (column 0-9, line 0-24), one after another from the
// left, or right-aligned against the column's end (which closes the cell).
void addareacaption(std::string_view areaname, std::string_view text, std::int16_t column, std::int16_t line,
                    std::uint8_t rightalign);
void addareatext(std::string_view areaname, std::string_view itemname, std::string_view text, std::int16_t column,
                 std::int16_t line, std::uint8_t rightalign, std::uint32_t colour, std::uint8_t style);
// decimal 1 makes the field's bounds apply to a decimal number.
void addareatextfield(std::string_view areaname, std::string_view fieldname, std::string_view text, std::int16_t column,
                      std::int16_t line, std::uint8_t rightalign, std::uint8_t shown, std::uint8_t enabled,
                      std::int16_t width, std::int16_t maxlength, std::int32_t minimum, std::int32_t maximum,
                      std::int32_t tabgroup, std::uint8_t decimal = 0);
void addareaelement(std::string_view areaname, std::string_view elementname, std::string_view caption,
                    std::int16_t column, std::int16_t line, std::uint8_t rightalign, std::uint16_t anchormode,
                    std::int16_t image, std::uint16_t togglekind);

// Parts placed on the heading line, from the running x.
void addareatextrun(std::string_view areaname, std::string_view text, std::uint8_t style);
// The last run's text, drawn from x (absolute) or, with x -1, from the area's left edge.
void setlastareatextrun(std::string_view areaname, std::string_view text, std::int16_t x = -1);
void addareatextitem(std::string_view areaname, std::string_view itemname, std::string_view text, std::uint8_t style,
                     std::uint32_t colour);
void setareatextitemtext(std::string_view areaname, std::string_view itemname, std::string_view text);
// x offset -1 places the field at the running x.
void addareatextfieldflow(std::string_view areaname, std::string_view fieldname, std::string_view text,
                          std::int16_t xoffset, std::int16_t width, std::int16_t maxlength, std::int32_t tabgroup,
                          std::int32_t minimum, std::int32_t maximum, std::uint8_t shown, std::uint8_t enabled,
                          std::uint8_t decimal = 0);
void addareaelementflow(std::string_view areaname, std::string_view elementname, std::string_view caption,
                        std::int16_t xoffset, std::uint16_t anchormode, std::int16_t image, std::uint16_t togglekind);

void replacecaptiontext(std::string_view areaname, std::string_view oldtext, std::string_view newtext);
// Caption n (0 = the first) of the area, counted in table order.
void setareacaptiontext(std::string_view areaname, std::int16_t n, std::string_view text);

// Width of a text in the area font (the common font height) and the given style,
// as the main window's picture measures it.
std::int16_t areatextwidth(std::string_view text, std::uint8_t style);
