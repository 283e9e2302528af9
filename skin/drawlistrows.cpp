/*
 * Lays out and paints the visible rows of list boxes on the main window, file selector and event
 * selector pictures. layoutrow works out one row's place from the mywindow offset, the row's
 * distance from toprow and the row pitch, then asks the list's own layout function, found by the
 * list's name, for the pieces of a main-window row, or fits the plain text for other windows.
 * drawlistrows walks the visible rows, drawing background, selection band and then the pieces over
 * them, and finishes with the slider thumb. layoutlistrow gives the same pieces without drawing
 * anything.
 */
#include "skin/drawlistrows.h"

#include "skin/dates.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textfields.h"

#include <cmath>
#include <utility>

namespace
{

std::uint32_t colourline(int line)
{
    return skinsettings[line].colour;
}

std::int16_t numberline(int line)
{
    return skinsettings[line].number;
}

bool drawnform(form::id form)
{
    return form == form::mainwindow || form == form::fileselector || form == form::eventselector;
}

// A main-window list with no layout function registered under its name gets no pieces, so its rows
// show no text.
void layoutmainrow(rowlayout &row)
{
    const std::string &name = row.box.name;
    const std::uint16_t source = row.box.rows[row.row].sourceindex;
    if (const listrowlayoutfunction layout = listrowlayoutof(name))
        layout(row, source);
}

// The list's position on its window's picture: its mywindow's, when it lies in one.
void mywindowoffset(const listbox &box, int &mx, int &my)
{
    mx = my = 0;
    // Any id at or past mywindowcount leaves the offset at 0, 0, placing the list on the window's
    // picture itself.
    if (box.mywindowid < mywindowcount) {
        mx = mywindows[box.mywindowid].x;
        my = mywindows[box.mywindowid].y;
    }
}

// k is the row's place among the visible rows and p the row pitch; for example, a selector list at
// y 40 outside any mywindow, with k 2 and p 18, puts the text at 40 + 7 + 36 = 83.
int rowtexty(const listbox &box, int my, int k, int p)
{
    return my + box.y + (box.formid == form::mainwindow ? numberline(skinline::rowtexty) : 7) + k * p;
}

int rowbandtop(const listbox &box, int my, int k, int p)
{
    // The offsets are the other way round from rowtexty: the main window uses a fixed 5 and other
    // windows take the skin's value.
    return my + box.y + (box.formid == form::mainwindow ? 5 : numberline(skinline::selectorrowbandy)) + k * p;
}

std::vector<listrowpiece> layoutrow(canvas &picture, const listbox &box, int row)
{
    // A row out of the table, an empty list or a row without text gives no pieces.
    if (row < 0 || row >= listboxrowcount || box.count <= 0 || box.rows[row].text.empty())
        return {};
    rowlayout layout(picture, box);
    layout.row = row;
    // k is negative for a row above toprow, which places it above the box; layoutlistrow passes
    // any row unchecked.
    layout.k = row - box.toprow;
    layout.p = box.rowheight + box.rowgap;
    mywindowoffset(box, layout.mx, layout.my);
    // Each indent level moves the text 5 pixels to the right.
    layout.indent = 5 * box.rows[row].indentlevel;
    layout.tx = layout.mx + box.x + 5 + layout.indent;
    layout.ty = rowtexty(box, layout.my, layout.k, layout.p);
    layout.selected = box.selected == row;
    layout.rowcolour = layout.selected ? colourline(skinline::selectedtextcolour) : colourline(skinline::itemcolour);
    picture.font.height = box.rowheight;

    if (box.formid == form::mainwindow) {
        layoutmainrow(layout);
    } else {
        picture.font.style = 0;
        // The width limit is the box width less the 5-pixel left margin, with the indent passed to
        // fitbyskipping.
        layout.text(layout.tx, fitbyskipping(picture, box.rows[row].text, box.width - 5, layout.indent),
                    layout.rowcolour, 0);
    }
    return std::move(layout.pieces);
}

void drawthumb(canvas &picture, const listbox &box, int mx, int my)
{
    // The thumb only shows when there are more rows than fit.
    if (box.count <= box.visiblerows)
        return;
    const canvas &thumb = box.thumbgrabbed ? box.pressedthumb : box.thumb;
    if (thumb.empty())
        return;
    const int y = my + box.y + skinimageheight(imageslot::uparrow) + int(std::lround(box.thumbposition));
    // Scroll mode 1 puts the slider right of the list; any other mode puts it left of box.x, one
    // arrow width back.
    const int x = box.scrollmode == 1 ? mx + box.x + box.width + box.arrowxoffset + 1
                                      : mx + box.x + box.arrowxoffset + 1 - skinimagewidth(imageslot::uparrow);
    picture.draw(x, y, thumb);
}

} // namespace

std::vector<listrowpiece> layoutlistrow(std::int16_t list, int row)
{
    // Unlike drawlistrows, this checks neither inuse nor suspended painting.
    if (list < 0 || list >= listboxcount || !drawnform(listboxes[list].formid))
        return {};
    canvas *picture = formpicture(listboxes[list].formid);
    if (!picture)
        return {};
    return layoutrow(*picture, listboxes[list], row);
}

void drawlistrows(std::int16_t list)
{
    if (paintingsuspended || list < 0 || list >= listboxcount)
        return;
    const listbox &box = listboxes[list];
    if (!box.inuse || !drawnform(box.formid))
        return;
    canvas *host = formpicture(box.formid);
    if (!host || host->empty())
        return;
    canvas &picture = *host;

    int mx = 0, my = 0;
    mywindowoffset(box, mx, my);
    const int p = box.rowheight + box.rowgap;
    picture.font.height = box.rowheight;
    // The loop also stops at the row table's end when the visible window runs past it.
    for (int row = box.toprow; row < box.toprow + box.visiblerows && row < listboxrowcount; ++row) {
        const int k = row - box.toprow;
        if (box.rowbackgrounds == 1) {
            // Even rows take the first background and odd rows the second, counted by row number
            // rather than by place on screen.
            const canvas &background = row % 2 == 0 ? box.rowbackground1 : box.rowbackground2;
            if (!background.empty())
                picture.draw(mx + box.x + 1, my + box.y + 5 + k * p, background);
        }
        if (box.selected == row) {
            const int top = rowbandtop(box, my, k, p);
            picture.fillrect({mx + box.x + 1, top, mx + box.x + box.width, top + p},
                             colourline(skinline::selectioncolour));
        }
        // Pieces come after the band so that the selected row's text lies over it; a piece with an
        // image of 0 or more is drawn as that image and its text is ignored.
        for (const listrowpiece &piece : layoutrow(picture, box, row)) {
            if (piece.image >= 0) {
                skinimagelist.draw(picture, piece.x, piece.y, piece.image);
                continue;
            }
            picture.font.colour = piece.colour;
            picture.font.style = piece.style;
            picture.textout(piece.x, piece.y, piece.text);
        }
    }
    drawthumb(picture, box, mx, my);
}
