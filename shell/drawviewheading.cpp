#include "shell/drawviewheading.h"

#include "organiser/daytable.h"
#include "organiser/search.h"
#include "profiles/profileprefs.h"
#include "shell/listrefill.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "shell/viewheadings.h"
#include "shell/views.h"
#include "skin/dates.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textfields.h"
#include "skin/viewheadingparts.h"
#include "skin/viewids.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace
{

// Fixed places of the two view icons in the headings of the daily and to-do lists.
constexpr int dailyiconx = 0;
constexpr int dailyicony = 243;
constexpr int todoiconx = -4;
constexpr int todoicony = 240;

// Row icons sit this far below the row's top.
constexpr int rowicontop = 6;
// Words of a dated title are this far apart.
constexpr int titlegap = 5;
// The calendar's rows start this far below the weekday band and end this far
// above the tagline.
constexpr int calendarbandgap = 2;
constexpr int calendarfootgap = 6;

std::int16_t line(int n)
{
    return skinsettings[n].number;
}

std::uint32_t colourline(int n)
{
    return skinsettings[n].colour;
}

int mainwidth()
{
    return programformimage.width();
}

void headingfont(canvas &picture)
{
    picture.font.height = line(skinline::headingfontheight);
    picture.font.style = skinsettings[skinline::headingstyle].style;
    picture.font.colour = colourline(skinline::headingcolour);
}

// The heading band's first row.
int bandtop()
{
    return line(skinline::headingy) + line(skinline::headingbandy);
}

// Just below the band's last row.
int bandbottom()
{
    return bandtop() + skinbitmaps.entrybackground1.height() + 1;
}

// A band with its corners cut by one pixel: the rounded rectangle of a 3 x 3
// corner, filled and without an outline. x2 and y2 are just outside it.
void drawband(canvas &picture, int x1, int x2)
{
    const int y1 = bandtop();
    const int y2 = bandbottom();
    const std::uint32_t fill = colourline(skinline::headingbandcolour);
    picture.fillrect({x1, y1 + 1, x2, y2 - 1}, fill);
    picture.fillrect({x1 + 1, y1, x2 - 1, y2}, fill);
}

void drawlistband(canvas &picture)
{
    drawband(picture, line(skinline::listleft) + 1, line(skinline::listleft) + line(skinline::listwidth));
}

// The title centred on the window, shift pixels to the left, on a band of its
// own when titleband is set.
void drawcentredtitle(canvas &picture, std::string_view title, int shift, bool titleband)
{
    headingfont(picture);
    const int t = picture.textwidth(title);
    const int c = centreoffset(std::int16_t(mainwidth()), std::int16_t(t));
    if (titleband) {
        drawband(picture, c - 10, c + t + 10);
        headingfont(picture);
    }
    picture.textout(c - shift, line(skinline::headingy), title);
}

// "Daily Reminders for Tuesday 21st March": five texts on one line, the
// suffix in a smaller font with its top on the line's top.
void drawdatedtitle(canvas &picture, std::string_view words, const day &record, int shift)
{
    std::string weekday, month;
    getdayname(record.weekday, 1, weekday);
    getmonthname(record.month, 1, month);
    const std::string number = std::to_string(record.dayofmonth);
    const std::string suffix = ordinalsuffix(record.dayofmonth);

    headingfont(picture);
    const int w1 = picture.textwidth(words);
    const int w2 = picture.textwidth(weekday);
    const int w3 = picture.textwidth(number);
    const int w5 = picture.textwidth(month);
    picture.font.height = line(skinline::headingfontheight) - line(skinline::headingfontheight) / 3;
    const int w4 = picture.textwidth(suffix);

    const int total = w1 + titlegap + w2 + titlegap + w3 + w4 + titlegap + w5;
    const int x0 = centreoffset(std::int16_t(mainwidth()), std::int16_t(total)) - shift;
    const int y = line(skinline::headingy);
    headingfont(picture);
    picture.textout(x0, y, words);
    picture.textout(x0 + w1 + titlegap, y, weekday);
    const int numberx = x0 + w1 + titlegap + w2 + titlegap;
    picture.textout(numberx, y, number);
    picture.textout(numberx + w3 + w4 + titlegap, y, month);
    picture.font.height = line(skinline::headingfontheight) - line(skinline::headingfontheight) / 3;
    picture.textout(numberx + w3, y, suffix);
}

bool selecteddayvalid()
{
    return selectedday >= 0 && selectedday < daytablesize;
}

bool selecteddayistoday()
{
    return finddayrecord(currentdate.todayday, currentdate.todaymonth) == selectedday;
}

void drawdaytitle(canvas &picture, const viewheading &heading)
{
    if (selecteddayistoday() || !selecteddayvalid())
        drawcentredtitle(picture, heading.todaytitle, heading.titleshift, false);
    else
        drawdatedtitle(picture, heading.title, daytable[selectedday], heading.datedshift);
}

// The column left of the list where its arrows and slider sit: outlined, then
// filled inside.
void drawscrollcolumn(canvas &picture, const listbox &box)
{
    const int left = box.x + box.arrowxoffset - skinimagewidth(imageslot::uparrow);
    const int right = box.x + box.arrowxoffset - 1;
    const int top = box.y;
    const int bottom = box.y + box.height;
    picture.pen = {colourline(skinline::listframecolour), 1};
    picture.line(left, top, right, top);
    picture.line(right, top, right, bottom);
    picture.line(right, bottom, left, bottom);
    picture.line(left, bottom, left, top);
    picture.fillrect({left + 1, top + 1, right, bottom - 1}, colourline(skinline::scrollcolumncolour));
}

// One icon in front of each visible row, at the skin's x for the view. The
// icon follows the record the row shows.
void drawrowicons(canvas &picture, const listbox &box, const viewheadingpart &part, int xline)
{
    if (!part.rowicon)
        return;
    const int pitch = box.rowheight + box.rowgap;
    const int x = line(xline);
    for (int row = box.toprow; row < box.toprow + box.visiblerows && row < box.count && row < listboxrowcount; ++row) {
        const int image = part.rowicon(box.rows[row].sourceindex);
        if (image < 0)
            continue;
        const int y = (row - box.toprow) * pitch + box.y + rowicontop + (part.lowered ? line(skinline::rowicony) : 0);
        skinimagelist.draw(picture, x, y, image);
    }
}

void drawcolumncaptions(canvas &picture, const viewheading &heading, const listbox &box)
{
    picture.font.height = line(skinline::commonfontheight);
    picture.font.style = fontbold;
    picture.font.colour = colourline(skinline::textcolour);
    const int y = box.y - picture.textheight("A");
    for (const columncaption &caption : heading.captions) {
        if (!caption.text)
            break;
        picture.textout(box.x + caption.x, y, caption.text);
    }
}

// The weekday captions over the seven columns, then every day of the selected
// month placed in its cell, numbered and shown.
void drawmonthlyheading(canvas &picture)
{
    const int cellwidth = skinimagewidth(imageslot::calendarday);
    const int bandwidth = skinbitmaps.entrybackground1.width();
    const int x1 =
        centreoffset(std::int16_t(picture.width()), std::int16_t(bandwidth)) + line(skinline::calendarbandshift);
    drawband(picture, x1, x1 + bandwidth);

    headingfont(picture);
    for (int k = 0; k < 7; ++k) {
        std::string name;
        getdayname(std::int16_t(k), 0, name);
        picture.textout(k * cellwidth + line(skinline::calendarx) - 7 + cellwidth / 2 - picture.textwidth(name) / 2,
                        line(skinline::headingy), name);
    }

    if (selectedmonth > 11)
        return;
    const std::int16_t first = finddayrecord(1, selectedmonth);
    const std::int16_t cell0 = findskinelement("calendardayselector0");
    if (first < 0 || first >= daytablesize || cell0 < 0)
        return;
    const int firstweekday = daytable[first].weekday;
    const int length = std::min<int>(monthlengths[selectedmonth], 31);
    const calendargrid grid = calendargridofmonth(calendarcellofday(firstweekday, length).row + 1, picture.height());
    for (int d = 1; d <= length && d <= 31; ++d) {
        const int index = cell0 + d - 1;
        if (index >= skinelementcount)
            break;
        const calendarcell cell = calendarcellofday(firstweekday, d);
        skinelement &element = skinelements[index];
        element.x = std::int16_t(cell.column * cellwidth + line(skinline::calendarx));
        element.y = std::int16_t(grid.top + cell.row * grid.rowheight);
        element.height = std::int16_t(grid.rowheight);
        element.shown = 1;
        element.secondtext = std::to_string(d);
    }
}

void drawsearchheading(canvas &picture, const listbox &box)
{
    picture.font.height = line(skinline::commonfontheight);
    picture.font.colour = colourline(skinline::titlecolour);
    const int filtery = skinbitmaps.controlpanel.height() + line(skinline::searchfiltery);
    bool first = true;
    for (const columncaption &caption : searchfiltercaptions) {
        picture.font.style = first ? fontbold : 0;
        first = false;
        picture.textout(line(skinline::listleft) + caption.x, filtery, caption.text);
    }

    picture.font.colour = colourline(skinline::textcolour);
    picture.font.style = 0;
    const int found = searchresultcount;
    const int liney = 18 * (line(skinline::commonfontheight) + line(skinline::rowgap)) + line(skinline::contenttop) -
                      (found > 1 && found <= searchlimitused ? 4 : 2);
    picture.textout(line(skinline::listleft), liney, searchcountline(found, searchlimitused));

    picture.font.height = line(skinline::headingfontheight);
    const int titley = box.y - picture.textheight("S") + 2;
    constexpr std::string_view words = "Search Results for";
    picture.textout(line(skinline::listleft), titley, words);
    picture.font.style = fontitalic;
    const int x = line(skinline::listleft) + picture.textwidth(std::string(words) + " ");
    const std::int16_t field = findtextfield("search");
    const std::string &typed = field >= 0 ? textfields[field].text : std::string();
    picture.textout(x, titley, typed.empty() ? std::string("(Find Everything)") : typed);
}

} // namespace

calendarcell calendarcellofday(int firstweekday, int day)
{
    const int place = firstweekday + day - 1;
    return {place % 7, place / 7};
}

calendargrid calendargridofmonth(int rows, int windowheight)
{
    calendargrid grid;
    grid.top = bandbottom() + calendarbandgap;
    const int foot = windowheight - line(skinline::commonfontheight) - line(skinline::taglinebottom) - calendarfootgap;
    const int picture = skinimageheight(imageslot::calendarday);
    grid.rowheight = rows > 0 ? std::max(picture, (foot - grid.top) / rows) : picture;
    return grid;
}

void drawviewheading()
{
    if (paintingsuspended || programformimage.empty())
        return;
    canvas &picture = programformimage;
    if (currentview == view::monthlycalendar) {
        drawmonthlyheading(picture);
        return;
    }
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
    switch (currentview) {
    case view::daily:
        skinimagelist.draw(picture, line(skinline::dailyiconx) + line(skinline::headingiconx) + dailyiconx, dailyicony,
                           imageslot::showpopupicon);
        drawdaytitle(picture, *heading);
        break;
    case view::general:
        drawdaytitle(picture, *heading);
        break;
    case view::todos:
        skinimagelist.draw(picture, line(skinline::dailyiconx) + line(skinline::headingiconx) + todoiconx, todoicony,
                           imageslot::crosstodoicon);
        drawcentredtitle(picture, heading->title, heading->titleshift, false);
        break;
    case view::search:
        drawsearchheading(picture, box);
        break;
    default:
        drawcentredtitle(picture, heading->title, heading->titleshift, heading->band == headingband::title);
        break;
    }
    if (part.paintlines)
        part.paintlines(picture);
    if (heading->captions[0].text)
        drawcolumncaptions(picture, *heading, box);

    if (heading->framealways || box.count > box.visiblerows)
        drawscrollcolumn(picture, box);
    if (heading->iconxline > 0)
        drawrowicons(picture, box, part, heading->iconxline);
    picture.font.style = 0;
}
