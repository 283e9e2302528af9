/*
 * Paints the heading of the current view into the main window's off-screen picture, reading every
 * position, size and colour from the skin's setting lines. drawviewheading returns early when
 * painting is suspended or the picture is empty. For the monthly calendar it only paints weekday
 * captions and then places, numbers and shows the day-cell skin elements. Other views look up
 * their heading record and its list box, then paint in a fixed order: the band, the view icon, the
 * title, the view's own lines, the column captions, the scroll column and the row icons. The font
 * style is reset to 0 at the end.
 */
#include "shell/drawviewheading.h"

#include "organiser/daytable.h"
#include "profiles/profileprefs.h"
#include "shell/listrefill.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "shell/viewheadings.h"
#include "shell/views.h"
#include "skin/dates.h"
#include "skin/headingdrawing.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/viewheadingparts.h"
#include "skin/viewids.h"

#include <algorithm>
#include <string>

namespace
{

// Fixed places of the two view icons in the headings of the daily and to-do lists.
constexpr int dailyiconx = 0;
// The two x values are added to two skin lines in drawviewheading, while both y values are used as
// they stand, so these icons do not move vertically with the skin.
constexpr int dailyicony = 243;
constexpr int todoiconx = -4;
constexpr int todoicony = 240;

// Row icons sit this far below the row's top.
constexpr int rowicontop = 6;

// Reads the number held by skin setting n; colourline reads the colour field of the same table.
std::int16_t line(int n)
{
    return skinsettings[n].number;
}

std::uint32_t colourline(int n)
{
    return skinsettings[n].colour;
}

// The band runs from one pixel inside the list's left edge to its right edge: with listleft 10 and
// listwidth 300 it spans x 11 to 310.
void drawlistband(canvas &picture)
{
    drawheadingband(picture, line(skinline::listleft) + 1, line(skinline::listleft) + line(skinline::listwidth));
}

// The column left of the list where its arrows and slider sit: outlined, then
// filled inside.
void drawscrollcolumn(canvas &picture, const listbox &box)
{
    // The column ends one pixel before the arrows' x and is exactly as wide as the up-arrow image,
    // so a 16-pixel arrow at box.x + arrowxoffset = 200 gives left 184 and right 199.
    const int left = box.x + box.arrowxoffset - skinimagewidth(imageslot::uparrow);
    const int right = box.x + box.arrowxoffset - 1;
    const int top = box.y;
    const int bottom = box.y + box.height;
    picture.pen = {colourline(skinline::listframecolour), 1};
    picture.line(left, top, right, top);
    picture.line(right, top, right, bottom);
    picture.line(right, bottom, left, bottom);
    picture.line(left, bottom, left, top);
    // The fill starts one pixel inside the top and left lines and stops above the bottom line, so
    // the outline stays visible.
    picture.fillrect({left + 1, top + 1, right, bottom - 1}, colourline(skinline::scrollcolumncolour));
}

// One icon in front of each visible row, at the skin's x for the view. The
// icon follows the record the row shows.
void drawrowicons(canvas &picture, const listbox &box, const viewheadingpart &part, int xline)
{
    if (!part.rowicon)
        return;
    // One row step is the row height plus the gap between rows.
    const int pitch = box.rowheight + box.rowgap;
    const int x = line(xline);
    // The loop stops at the first of three limits: the end of the visible window, the end of the
    // list and the size of the rows array. For example, with toprow 3, visiblerows 5 and count 6,
    // rows 3 to 5 get icons.
    for (int row = box.toprow; row < box.toprow + box.visiblerows && row < box.count && row < listboxrowcount; ++row) {
        // The icon is chosen from the record the row shows, not from the row's position, and a
        // negative image means that row gets no icon.
        const int image = part.rowicon(box.rows[row].sourceindex);
        if (image < 0)
            continue;
        // The y is measured from the first visible row. For example, row 4 with toprow 3, pitch 20
        // and box.y 100 gives 20 + 100 + 6 = 126, plus the skin's rowicony offset when the part is
        // lowered.
        const int y = (row - box.toprow) * pitch + box.y + rowicontop + (part.lowered ? line(skinline::rowicony) : 0);
        skinimagelist.draw(picture, x, y, image);
    }
}

void drawcolumncaptions(canvas &picture, const viewheading &heading, const listbox &box)
{
    // These font settings stay on the shared canvas, which is why drawviewheading clears the style
    // once it has finished.
    picture.font.height = line(skinline::commonfontheight);
    picture.font.style = fontbold;
    picture.font.colour = colourline(skinline::textcolour);
    // The captions sit one text height above the top of the list.
    const int y = box.y - picture.textheight("A");
    for (const columncaption &caption : heading.captions) {
        // The caption list ends at the first entry without text, so any later entries are ignored.
        if (!caption.text)
            break;
        picture.textout(box.x + caption.x, y, caption.text);
    }
}

// The weekday captions over the seven columns, then every day of the selected
// month placed in its cell, numbered and shown.
void drawmonthlyheading(canvas &picture)
{
    // Each calendar column is as wide as the calendar-day image, and each row is as tall as it.
    const int cellwidth = skinimagewidth(imageslot::calendarday);
    const int bandwidth = skinbitmaps.entrybackground1.width();
    // The band is centred on the picture's width and then moved by the skin's calendar shift.
    const int x1 =
        centreoffset(std::int16_t(picture.width()), std::int16_t(bandwidth)) + line(skinline::calendarbandshift);
    drawheadingband(picture, x1, x1 + bandwidth);

    headingfont(picture);
    // The x centres each name in its cell, shifted 7 pixels left: the cell's start plus calendarx
    // - 7, plus half a cell, minus half the name's width.
    for (int k = 0; k < 7; ++k) {
        std::string name;
        getdayname(std::int16_t(k), 0, name);
        picture.textout(k * cellwidth + line(skinline::calendarx) - 7 + cellwidth / 2 - picture.textwidth(name) / 2,
                        line(skinline::headingy), name);
    }

    // Out of range, the month gets its weekday captions but no day cells.
    if (selectedmonth > 11)
        return;
    // The day cells are consecutive skin elements starting at the one named calendardayselector0,
    // so day d uses element cell0 + d - 1.
    const std::int16_t first = finddayrecord(1, selectedmonth);
    const std::int16_t cell0 = findskinelement("calendardayselector0");
    if (first < 0 || first >= daytablesize || cell0 < 0)
        return;
    const int firstweekday = daytable[first].weekday;
    const int cellheight = skinimageheight(imageslot::calendarday);
    // The month length is clamped to 31, and the loop below also stops when the elements run out.
    const int length = std::min<int>(monthlengths[selectedmonth], 31);
    for (int d = 1; d <= length; ++d) {
        const int index = cell0 + d - 1;
        if (index >= skinelementcount)
            break;
        // For example, with the first day on weekday 2, day 10 lands in column 4, row 1 (see
        // calendarcellofday).
        const calendarcell cell = calendarcellofday(firstweekday, d);
        skinelement &element = skinelements[index];
        element.x = std::int16_t(cell.column * cellwidth + line(skinline::calendarx));
        element.y = std::int16_t(cell.row * cellheight + line(skinline::contenttop));
        // Nothing is drawn for the days here: the element is only positioned, shown and given its
        // number as its second text.
        element.shown = 1;
        element.secondtext = std::to_string(d);
    }
}

} // namespace

// The cell is the day's place in a grid that starts at the first day's weekday. For example, with
// the first day on weekday 2, day 10 is place 11, which gives column 11 % 7 = 4 and row 11 / 7 =
// 1.
calendarcell calendarcellofday(int firstweekday, int day)
{
    const int place = firstweekday + day - 1;
    return {place % 7, place / 7};
}

void drawviewheading()
{
    // Nothing is painted while painting is suspended or before the window's picture exists.
    if (paintingsuspended || programformimage.empty())
        return;
    canvas &picture = programformimage;
    // The monthly calendar has no list heading, so none of the steps below apply to it.
    if (currentview == view::monthlycalendar) {
        drawmonthlyheading(picture);
        return;
    }
    // The heading depends on the view and, for some views, on the contact subview and the bill
    // list mode. A missing heading, list name or list box leaves the heading unpainted.
    const viewheading *heading = findviewheading(currentview, contactsubview, billlistmode);
    if (!heading || !heading->listname)
        return;
    const std::int16_t list = findlistbox(heading->listname);
    if (list < 0)
        return;
    const listbox &box = listboxes[list];

    const viewheadingpart &part = viewheadingpartof(currentview);
    if (heading->band == headingband::list)
        drawlistband(picture);
    // Only the daily and to-do views have a fixed icon in the heading.
    switch (currentview) {
    case view::daily:
        skinimagelist.draw(picture, line(skinline::dailyiconx) + line(skinline::headingiconx) + dailyiconx, dailyicony,
                           imageslot::showpopupicon);
        break;
    case view::todos:
        skinimagelist.draw(picture, line(skinline::dailyiconx) + line(skinline::headingiconx) + todoiconx, todoicony,
                           imageslot::crosstodoicon);
        break;
    default:
        break;
    }
    // A view part that has its own title painter replaces the centred title. It receives both
    // titles and both shifts along with the list box.
    if (part.painttitle)
        part.painttitle(picture, {heading->title, heading->todaytitle, heading->titleshift, heading->datedshift}, box);
    else
        drawcentredtitle(picture, heading->title, heading->titleshift, heading->band == headingband::title);
    if (part.paintlines)
        part.paintlines(picture);
    // The captions are drawn only if the heading has at least one caption.
    if (heading->captions[0].text)
        drawcolumncaptions(picture, *heading, box);

    // The scroll column is framed when the heading asks for it always, or when there are more rows
    // than fit. For example, 12 rows with 10 visible get the frame.
    if (heading->framealways || box.count > box.visiblerows)
        drawscrollcolumn(picture, box);
    // iconxline names the skin line that gives the x of the row icons, and 0 means the view has no
    // row icons.
    if (heading->iconxline > 0)
        drawrowicons(picture, box, part, heading->iconxline);
    // This clears the bold style that the captions may have left on the shared canvas.
    picture.font.style = 0;
}
