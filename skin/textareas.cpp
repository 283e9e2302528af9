/*
 * Lays out a form's parts on named text areas, which live in a fixed table, and keeps their
 * captions in one shared table. addtextarea claims the first slot whose name is empty and stores
 * its position as absolute coordinates. The cell functions then go through placeincell, which
 * moves a per-cell offset in cellx, while the heading functions move the area's runningx. Text
 * items and fields are handed to their own tables with positions relative to the area's mywindow,
 * skin elements with absolute ones, and all of them are tagged with the area's view. Each add does
 * nothing when its area is not found, its name is empty or its target table is full.
 */
#include "skin/textareas.h"

#include "skin/drawtext.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <utility>

// Both tables are empty at compile time; a slot is free while its name (area) or its text
// (caption) is empty.
constinit fixedtable<textarea, textareacount> textareas;
constinit fixedtable<areacaption, areacaptioncount> areacaptions;
textareasstate textareaskept;
// Bound to the member, so the whole-struct assignment in resettextareasstate also zeroes it
// without rebinding it.
std::int16_t &lasttextareabottom = textareaskept.lasttextareabottom;

void resettextareasstate()
{
    // After this, lasttextareabottom reads 0; the areas and captions tables are left as they are.
    textareaskept = textareasstate{};
}

namespace
{

// Heading parts placed by text item or after a changed last run leave this much room.
constexpr int headingspacing = 5;

textarea *areanamed(std::string_view name)
{
    // Null for an empty name as well as for no match, since findtextarea answers -1 for both.
    const std::int16_t index = findtextarea(name);
    return index < 0 ? nullptr : &textareas[index];
}

// The offset that turns an absolute position into one relative to the area's
// mywindow, for the parts that hold relative positions (fields and text items).
int mywindowleft(const textarea &area)
{
    // addtextarea lets through only noid at or past mywindowcount, so an area outside a mywindow
    // takes 0 and its absolute positions pass through unchanged.
    return area.mywindowid < mywindowcount ? mywindows[area.mywindowid].x : 0;
}

int mywindowtop(const textarea &area)
{
    return area.mywindowid < mywindowcount ? mywindows[area.mywindowid].y : 0;
}

// Where a part of width w goes in a cell, and the cell's running offset after
// it. False for a cell outside the grid.
bool placeincell(textarea &area, std::int16_t column, std::int16_t line, int width, std::uint8_t rightalign, int &x,
                 int &y)
{
    // Checked before cellx is indexed, which is textareacolumns by textarealines.
    if (column < 0 || column >= textareacolumns || line < 0 || line >= textarealines)
        return false;
    std::uint16_t &cell = area.cellx[column][line];
    if (rightalign) {
        // With area x 100, xoffset 0, columnwidth 80, gap 4, column 1 and width 30: x = 100 + 160
        // - 34 = 226, so the part ends gap pixels before the column's end at 260.
        x = area.x + area.xoffset + (column + 1) * area.columnwidth - (width + area.gap);
        // Nothing more fits after a part that ends at the column's end.
        cell = std::uint16_t(area.columnwidth);
    } else {
        // With the same area, column 1, offset 0 and width 30: x = 180 and the offset becomes 34,
        // so the next part in that cell starts at 214.
        x = area.x + area.xoffset + column * area.columnwidth + cell;
        cell = std::uint16_t(cell + width + area.gap);
    }
    y = area.y + area.yoffset + (line + 1) * textarealinepitch();
    return true;
}

std::int16_t firstfreetextfield()
{
    // The first slot with an empty name; callers use it only to learn whether the table is full
    // before they add.
    for (int index = 0; index < textfieldcount; ++index)
        if (textfields[index].name.empty())
            return std::int16_t(index);
    return -1;
}

std::int16_t firstfreetextitem()
{
    for (int index = 0; index < textitemcount; ++index)
        if (textitems[index].name.empty())
            return std::int16_t(index);
    return -1;
}

void addareaitemat(const textarea &area, std::string_view itemname, std::string_view text, int x, int y,
                   std::uint32_t colour, std::uint8_t style)
{
    // The font height is always the common one; an answer below 0 (no item added) leaves nothing
    // to tag.
    const std::int16_t item = addtextitem(area.formid, area.mywindowid, itemname, text,
                                          std::int16_t(x - mywindowleft(area)), std::int16_t(y - mywindowtop(area)), 0,
                                          0, colour, style, skinsettings[skinline::commonfontheight].number);
    if (item >= 0)
        textitems[item].viewid = area.viewid;
}

void addareafieldat(const textarea &area, std::string_view fieldname, std::string_view text, int x, int y,
                    std::int16_t width, std::int16_t maxlength, std::int32_t minimum, std::int32_t maximum,
                    std::int32_t tabgroup, std::uint8_t decimal, std::uint8_t enabled, std::uint8_t shown)
{
    const std::int16_t field =
        addtextfield(area.formid, area.mywindowid, fieldname, std::int16_t(x - mywindowleft(area)),
                     std::int16_t(y - mywindowtop(area)), width, text, maxlength, minimum, maximum, tabgroup, decimal,
                     enabled, shown);
    if (field >= 0)
        textfields[field].viewid = area.viewid;
}

void addareaelementat(const textarea &area, std::string_view elementname, std::string_view caption, int x, int y,
                      std::uint16_t anchormode, std::int16_t image, std::uint16_t togglekind, std::uint8_t shown)
{
    // Checked again here, so a full element table drops the element quietly.
    const std::int16_t index = firstfreeskinelement();
    if (index < 0)
        return;
    skinelement &element = skinelements[index];
    element.formid = area.formid;
    element.mywindowid = area.mywindowid;
    element.viewid = area.viewid;
    element.name = elementname;
    element.caption = caption;
    element.x = std::int16_t(x);
    element.y = std::int16_t(y);
    element.image = image;
    // The pressed picture is the image after image; there is no alternate picture.
    element.pressedimage = std::int16_t(image + 1);
    element.alternateimage = -1;
    element.anchormode = anchormode;
    element.togglekind = togglekind;
    element.inuse = 1;
    element.disabled = 0;
    element.shown = shown;
}

} // namespace

std::int16_t textarealinepitch()
{
    // For example, a font height of 14 and a row gap of 4 give 18.
    return std::int16_t(skinsettings[skinline::commonfontheight].number + skinsettings[skinline::rowgap].number);
}

std::int16_t areatextwidth(std::string_view text, std::uint8_t style)
{
    // The shared main window picture keeps this height and style after the call returns.
    programformimage.font.height = skinsettings[skinline::commonfontheight].number;
    programformimage.font.style = style;
    // The windows' definitions measure the same captions over and over.
    return std::int16_t(measuredtextwidth(programformimage, text));
}

void addtextarea(form::id formid, mywindowid::id mywindowid, view::id viewid, std::string_view name, std::int16_t x,
                 std::int16_t y, std::int16_t /*columns: the grid always has 10*/, std::int16_t rows,
                 std::int16_t columnwidth, std::int16_t gap, std::int16_t yoffset, std::int16_t xoffset)
{
    // An empty name is rejected, as is a mywindow id out of range other than noid; duplicate names
    // are not checked, and findtextarea finds only the first.
    if (name.empty() || (mywindowid != noid && mywindowid >= mywindowcount))
        return;
    // With no free slot the area is dropped without notice.
    for (textarea &area : textareas) {
        if (!area.name.empty())
            continue;
        // The whole slot is cleared first, so no cell offset or heading run of an earlier user
        // remains.
        cleartextarearecord(area);
        area.inuse = 1;
        area.formid = formid;
        area.mywindowid = mywindowid;
        area.viewid = viewid;
        area.name = name;
        area.x = x;
        area.y = y;
        if (mywindowid != noid) {
            // With a mywindow at 200,100, a title band 24 high, x 10 and y 5, the area sits at
            // 210,129.
            area.x = std::int16_t(mywindows[mywindowid].x + x);
            area.y = std::int16_t(mywindows[mywindowid].y + skinbitmaps.mywindowtopsection.height() + y);
        }
        // rows feeds the bottom computed below: with y 5, rows 10 and a pitch of 18 it is 5 + 12 ×
        // 18 = 221.
        area.rows = rows;
        area.columnwidth = columnwidth;
        area.gap = gap;
        area.yoffset = yoffset;
        area.xoffset = xoffset;
        // The heading starts at the area's left edge.
        area.runningx = area.x;
        // Relative to the mywindow for an area inside one, as its definition continues from it.
        lasttextareabottom = std::int16_t(y + (rows + 2) * textarealinepitch());
        return;
    }
}

std::int16_t findtextarea(std::string_view name)
{
    // An empty name never matches, as free slots have empty names.
    if (name.empty())
        return -1;
    for (int index = 0; index < textareacount; ++index)
        if (textareas[index].name == name)
            return std::int16_t(index);
    return -1;
}

void cleartextarearecord(textarea &area)
{
    // The whole record, so no field of the old area is left for the next.
    area = textarea{};
}

void cleartextarea(std::string_view name)
{
    // Captions keep their areaname, so a later area with the same name takes them over.
    if (textarea *area = areanamed(name))
        cleartextarearecord(*area);
}

void addareacaption(std::string_view areaname, std::string_view text, std::int16_t column, std::int16_t line,
                    std::uint8_t rightalign)
{
    textarea *area = areanamed(areaname);
    if (!area)
        return;
    // With no free caption slot the caption is dropped.
    for (areacaption &caption : areacaptions) {
        if (!caption.text.empty())
            continue;
        int x = 0, y = 0;
        // Captions are measured in style 0; a cell outside the grid drops the caption and takes no
        // slot.
        if (!placeincell(*area, column, line, areatextwidth(text, 0), rightalign, x, y))
            return;
        caption.x = std::int16_t(x);
        caption.y = std::int16_t(y);
        caption.text = text;
        caption.areaname = areaname;
        return;
    }
}

void addareatext(std::string_view areaname, std::string_view itemname, std::string_view text, std::int16_t column,
                 std::int16_t line, std::uint8_t rightalign, std::uint32_t colour, std::uint8_t style)
{
    textarea *area = areanamed(areaname);
    // The check for a full item table comes before placement, so no cell offset moves for an item
    // that cannot be added.
    if (!area || itemname.empty() || firstfreetextitem() < 0)
        return;
    // Measured in the text's own style, so that a bold text does not run into the next part.
    int x = 0, y = 0;
    if (placeincell(*area, column, line, areatextwidth(text, style), rightalign, x, y))
        addareaitemat(*area, itemname, text, x, y, colour, style);
}

void addareatextfield(std::string_view areaname, std::string_view fieldname, std::string_view text, std::int16_t column,
                      std::int16_t line, std::uint8_t rightalign, std::uint8_t shown, std::uint8_t enabled,
                      std::int16_t width, std::int16_t maxlength, std::int32_t minimum, std::int32_t maximum,
                      std::int32_t tabgroup, std::uint8_t decimal)
{
    textarea *area = areanamed(areaname);
    if (!area || fieldname.empty() || firstfreetextfield() < 0)
        return;
    int x = 0, y = 0;
    // A field takes the room of its given width, not of its text.
    if (placeincell(*area, column, line, width, rightalign, x, y))
        addareafieldat(*area, fieldname, text, x, y, width, maxlength, minimum, maximum, tabgroup, decimal, enabled,
                       shown);
}

void addareaelement(std::string_view areaname, std::string_view elementname, std::string_view caption,
                    std::int16_t column, std::int16_t line, std::uint8_t rightalign, std::uint16_t anchormode,
                    std::int16_t image, std::uint16_t togglekind)
{
    textarea *area = areanamed(areaname);
    if (!area || firstfreeskinelement() < 0)
        return;
    int x = 0, y = 0;
    // An element takes the room of its image's width.
    if (!placeincell(*area, column, line, skinimagewidth(image), rightalign, x, y))
        return;
    // On the main window the element waits for its view or mywindow to show it.
    addareaelementat(*area, elementname, caption, x, y, anchormode, image, togglekind,
                     std::uint8_t(area->formid == form::mainwindow ? 0 : 1));
}

textrun *textrunlist::firstfree()
{
    // A run freed by clearing its text is reused before the list grows.
    for (textrun &run : runs)
        if (run.text.empty())
            return &run;
    if (runs.size() >= std::size_t(textareaheadingruns))
        return nullptr;
    // emplace_back can reallocate, so pointers from earlier calls to firstfree or lastwritten stop
    // being valid.
    return &runs.emplace_back();
}

textrun *textrunlist::lastwritten()
{
    std::size_t first = 0;
    // The search stops at the first free run: with runs "A", "" and "C", the answer is "A".
    while (first < runs.size() && !runs[first].text.empty())
        ++first;
    return first == 0 ? nullptr : &runs[first - 1];
}

const textrun &textrunlist::operator[](std::size_t index) const
{
    // A static free run lets an index past the end read as empty without going out of bounds.
    static const textrun freerun;
    return index < runs.size() ? runs[index] : freerun;
}

void addareatextrun(std::string_view areaname, std::string_view text, std::uint8_t style)
{
    textarea *area = areanamed(areaname);
    if (!area)
        return;
    textrun *run = area->textruns.firstfree();
    if (!run)
        return;
    run->text = text;
    // The run starts at runningx, which then moves on by its width plus gap: 100, width 40 and gap
    // 4 give 144.
    run->x = area->runningx;
    run->style = style;
    area->runningx = std::int16_t(area->runningx + areatextwidth(text, style) + area->gap);
}

void setlastareatextrun(std::string_view areaname, std::string_view text, std::int16_t x)
{
    textarea *area = areanamed(areaname);
    if (!area)
        return;
    textrun *written = area->textruns.lastwritten();
    if (!written)
        return;
    textrun &last = *written;
    last.text = text;
    // Any negative x, not only -1, means the area's left edge.
    last.x = x >= 0 ? x : area->x;
    // runningx restarts after this run with headingspacing, not gap; runs after it are not moved.
    area->runningx = std::int16_t(last.x + areatextwidth(text, last.style) + headingspacing);
}

void addareatextitem(std::string_view areaname, std::string_view itemname, std::string_view text, std::uint8_t style,
                     std::uint32_t colour)
{
    textarea *area = areanamed(areaname);
    if (!area || itemname.empty() || firstfreetextitem() < 0)
        return;
    // The item sits on the area's top line at runningx, not in a cell.
    addareaitemat(*area, itemname, text, area->runningx, area->y, colour, style);
    area->runningx = std::int16_t(area->runningx + areatextwidth(text, style) + headingspacing);
}

void setareatextitemtext(std::string_view areaname, std::string_view itemname, std::string_view text)
{
    textarea *area = areanamed(areaname);
    if (!area)
        return;
    // The item is looked up by name among all items, not just this area's; runningx is reset from
    // the area's left, measured in bold whatever the item's style, even when no item is found.
    const std::int16_t item = findtextitem(itemname);
    if (item >= 0)
        textitems[item].text = text;
    area->runningx = std::int16_t(area->x + areatextwidth(text, fontbold) + headingspacing);
}

void addareatextfieldflow(std::string_view areaname, std::string_view fieldname, std::string_view text,
                          std::int16_t xoffset, std::int16_t width, std::int16_t maxlength, std::int32_t tabgroup,
                          std::int32_t minimum, std::int32_t maximum, std::uint8_t shown, std::uint8_t enabled,
                          std::uint8_t decimal)
{
    textarea *area = areanamed(areaname);
    if (!area || fieldname.empty() || firstfreetextfield() < 0)
        return;
    // With area x 100, xoffset 20, width 60 and gap 4, the field goes at 120 and runningx becomes
    // 184.
    const int x = xoffset == -1 ? area->runningx : area->x + xoffset;
    addareafieldat(*area, fieldname, text, x, area->y, width, maxlength, minimum, maximum, tabgroup, decimal, enabled,
                   shown);
    area->runningx = std::int16_t(x + width + area->gap);
}

void addareaelementflow(std::string_view areaname, std::string_view elementname, std::string_view caption,
                        std::int16_t xoffset, std::uint16_t anchormode, std::int16_t image, std::uint16_t togglekind)
{
    textarea *area = areanamed(areaname);
    if (!area || firstfreeskinelement() < 0)
        return;
    const int x = xoffset == -1 ? area->runningx : area->x + xoffset;
    // A flow element is always added hidden, whatever the form.
    addareaelementat(*area, elementname, caption, x, area->y, anchormode, image, togglekind, 0);
    area->runningx = std::int16_t(x + skinimagewidth(image) + area->gap);
}

void replacecaptiontext(std::string_view areaname, std::string_view oldtext, std::string_view newtext)
{
    // An empty text marks a free caption, which is no caption to replace.
    if (!areanamed(areaname) || oldtext.empty())
        return;
    // Only the first caption of this area with that text changes.
    for (areacaption &caption : areacaptions)
        if (caption.areaname == areaname && caption.text == oldtext) {
            caption.text = newtext;
            return;
        }
}

void setareacaptiontext(std::string_view areaname, std::int16_t n, std::string_view text)
{
    if (!areanamed(areaname) || n < 0)
        return;
    // n counts table slots from the area's first caption, so it reaches the area's nth caption
    // only where its captions sit in consecutive slots; with no caption, or past the table's end,
    // nothing is written.
    for (int first = 0; first < areacaptioncount; ++first) {
        if (areacaptions[first].areaname != areaname)
            continue;
        if (first + n < areacaptioncount)
            areacaptions[first + n].text = text;
        return;
    }
}
