/*
 * Routes pointer presses to the list boxes. Each entry point walks the fifty list slots in order
 * and acts on the first one that listtakespresses admits and whose rows, track or thumb lie under
 * the point. For a list inside a mywindow, it offsets the list's coordinates by listoriginof.
 * Features register handlers in two small tables, one for row presses and one for check-column
 * presses, which are looked up by list name when a press arrives. State that must survive from
 * press to release lives in listpresseskept; a thumb drag runs grablistscrollthumb, then
 * draglistthumb on each move, then releaselistthumbs.
 */
#include "skin/listpresses.h"

#include "platform/forms.h"
#include "skin/elementactions.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/hooks.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/viewids.h"
#include "skin/windowlayout.h"

#include <cmath>

// The aliases below each bind once to a field of this single object, so resetting it by assignment
// leaves every alias reading the fresh values.
listpressesstate listpresseskept;
std::uint16_t &draggedlistbox = listpresseskept.draggedlistbox;
std::uint16_t &selectedrecord = listpresseskept.selectedrecord;
std::string &pressedlistname = listpresseskept.pressedlistname;
std::uint16_t &pendingopenaction = listpresseskept.pendingopenaction;
std::uint16_t &pendingrowaction = listpresseskept.pendingrowaction;
std::uint16_t &pressedrow = listpresseskept.pressedrow;
std::uint16_t &optionmenucontext = listpresseskept.optionmenucontext;
std::uint8_t &skiprowpressonce = listpresseskept.skiprowpressonce;

void resetlistpressesstate()
{
    listpresseskept = listpressesstate{};
}

namespace
{

// Both tables are filled in order and nothing in this file removes an entry; each count is the
// number of slots in use.
listrowpress rowpresses[maxlistrowpresses];
int rowpressentries = 0;
listcheckcolumn checkcolumns[maxlistrowpresses];
int checkcolumnentries = 0;

// Bounds-checked access: -1 from a failed findlistbox, or any index past the fifty slots, gives
// nullptr.
listbox *listat(std::int16_t list)
{
    return list >= 0 && list < listboxcount ? &listboxes[list] : nullptr;
}

// Slider widths and heights here come from the up-arrow image; only draglistthumb's clamp reads
// the down arrow's height.
int arrowwidth()
{
    return skinimagesizes[imageslot::uparrow].width;
}

int arrowheight()
{
    return skinimagesizes[imageslot::uparrow].height;
}

// The slider's x range beside the list. Mode 0 tracks lie left of the list;
// grabbing their thumb starts 2 pixels further right, off the list's frame.
bool ontrackx(const listbox &box, const listorigin &origin, int x, bool grabbing)
{
    // Example: a list at x 100 in no mywindow, arrow 16 wide, offset 0: mode 0 spans 84 to 100 (86
    // to 100 when grabbing), while mode 1 with width 200 spans 300 to 316. Both ends are
    // inclusive.
    const int left = box.scrollmode == 1 ? origin.x + box.x + box.width + box.arrowxoffset
                                         : origin.x + box.x - arrowwidth() + box.arrowxoffset + (grabbing ? 2 : 0);
    const int right = box.scrollmode == 1 ? origin.x + box.x + box.width + box.arrowxoffset + arrowwidth()
                                          : origin.x + box.x + box.arrowxoffset;
    return x >= left && x <= right;
}

double thumbtop(const listbox &box, const listorigin &origin)
{
    // The thumb sits below the up arrow; thumbposition is its offset down the track, kept
    // fractional and not rounded here.
    return origin.y + box.y + arrowheight() + box.thumbposition;
}

bool insidelist(const listbox &box, const listorigin &origin, int x, int y)
{
    // Inclusive on all four edges, so the pixel at x + width or y + height still counts as inside.
    return x >= origin.x + box.x && x <= origin.x + box.x + box.width && y >= origin.y + box.y &&
           y <= origin.y + box.y + box.height;
}

bool takesrowpress(form::id formid, std::int16_t list)
{
    const listbox &box = listboxes[list];
    // A list with mark 1 keeps its slider and wheel working, since only this row path checks mark.
    if (!listtakespresses(formid, list) || box.mark != 0)
        return false;
    // A window's own message box is a mywindow: while it is open the lists
    // outside it take no press (listtakespresses). A list on a window of its
    // own takes them while that window shows.
    return formid == form::mainwindow || formvisible(formid);
}

} // namespace

bool addlistrowpress(const listrowpress &entry)
{
    // A null or empty name, a missing handler and a second entry for the same list are all
    // rejected before the capacity check.
    if (!entry.name || !*entry.name || !entry.press || findlistrowpress(entry.name))
        return false;
    if (rowpressentries >= maxlistrowpresses)
        registrationtablefull("list row presses");
    rowpresses[rowpressentries++] = entry;
    return true;
}

const listrowpress *findlistrowpress(std::string_view name)
{
    // Compares text, not pointers, in registration order; addlistrowpress keeps names unique, so
    // at most one entry matches.
    for (int index = 0; index < rowpressentries; ++index)
        if (name == rowpresses[index].name)
            return &rowpresses[index];
    return nullptr;
}

bool addlistcheckcolumn(const listcheckcolumn &entry)
{
    if (!entry.name || !*entry.name || !entry.press)
        return false;
    if (checkcolumnentries >= maxlistrowpresses)
        registrationtablefull("list check columns");
    // Names are compared as text, so two separate literals spelling the same list count as a
    // duplicate.
    for (int index = 0; index < checkcolumnentries; ++index)
        if (std::string_view(entry.name) == checkcolumns[index].name)
            return false;
    checkcolumns[checkcolumnentries++] = entry;
    return true;
}

bool listcheckcolumnpress(std::int16_t x, std::int16_t y, std::uint8_t rightbutton)
{
    // A mywindow over the main window, or one that this same press just closed, keeps every column
    // from acting.
    if (openmywindow != noid || mywindowclosedflag)
        return false;
    // The left edge is one skin value shared by all columns; only the right edge differs, from
    // each column's icon width.
    const int left = mainparts::skinnumberline(skinline::dailyiconx);
    for (int index = 0; index < checkcolumnentries; ++index) {
        const listcheckcolumn &column = checkcolumns[index];
        const std::int16_t list = findlistbox(column.name);
        // With no mywindow open, listtakespresses only passes lists whose mywindowid equals
        // openmywindow, so box.x and box.y are used as they stand.
        if (list < 0 || !listtakespresses(form::mainwindow, list))
            continue;
        const listbox &box = listboxes[list];
        const int right = left + skinimagesizes[column.iconimage].width;
        // The vertical band is shifted 6 pixels below the list's frame, one more than listrowaty's
        // 5-pixel margin.
        if (x < left || x > right || y < box.y + 6 || y > box.y + box.height + 6)
            continue;
        const int pitch = box.rowheight + box.rowgap;
        // Example: box.y 100, pitch 20, toprow 3, press at y 147: (147 - 100 - 6) / 20 = 2, so row
        // 5, which may lie past count. A zero pitch maps every press to the top row.
        const int row = (pitch > 0 ? (y - box.y - 6) / pitch : 0) + box.toprow;
        column.press(list, std::uint16_t(row), rightbutton);
        // The first matching column in registration order takes the press, whatever its handler
        // does with the row.
        return true;
    }
    return false;
}

listorigin listoriginof(std::int16_t list)
{
    const listbox *box = listat(list);
    // An out-of-range list, or a mywindow id at or past mywindowcount, gives origin (0, 0).
    if (!box || box->mywindowid >= mywindowcount)
        return {};
    return {mywindows[box->mywindowid].x, mywindows[box->mywindowid].y};
}

std::int16_t listrowaty(std::int16_t list, int y)
{
    const listbox *box = listat(list);
    if (!box)
        return -1;
    const int pitch = box->rowheight + box->rowgap;
    // A non-positive pitch would divide by zero; every press then lands on the top row.
    if (pitch <= 0)
        return box->toprow;
    // C++ division truncates towards zero, as the row count wants.
    return std::int16_t((y - listoriginof(list).y - box->y - 5) / pitch + box->toprow);
}

std::uint16_t listrowsource(std::int16_t list, std::uint16_t row)
{
    const listbox *box = listat(list);
    // The row is checked against both the table's fixed size and the filled count, so a press past
    // the last filled row reads noid.
    if (!box || row >= listboxrowcount || int(row) >= box->count)
        return noid;
    return box->rows[row].sourceindex;
}

bool listtakespresses(form::id formid, std::int16_t list)
{
    const listbox *box = listat(list);
    // box->mywindowid must equal openmywindow, so while a mywindow is open only its own lists
    // pass.
    if (!box || box->inuse == 0 || box->formid != formid || box->mywindowid != openmywindow)
        return false;
    // Lists on other forms, and lists inside a mywindow, need no view match.
    if (formid != form::mainwindow || box->mywindowid != noid)
        return true;
    // An unset hook reads as noid, so then only lists whose viewid and subview are noid match.
    const view::id view = skinhooks.activeview ? skinhooks.activeview() : noid;
    const view::id subview = skinhooks.activesubview ? skinhooks.activesubview() : noid;
    return box->viewid == view && box->subview == subview;
}

void grablistscrollthumb(form::id formid, std::int16_t x, std::int16_t y)
{
    // Cleared first, so a press that misses every thumb leaves no thumb held.
    draggedlistbox = noid;
    for (std::int16_t list = 0; list < listboxcount; ++list) {
        if (!listtakespresses(formid, list))
            continue;
        listbox &box = listboxes[list];
        // A list that fits all its rows shows no slider, so its thumb cannot be grabbed.
        if (box.count <= box.visiblerows)
            continue;
        const listorigin origin = listoriginof(list);
        const double top = thumbtop(box, origin);
        if (!ontrackx(box, origin, x, true) || y < top || y > top + box.thumblength)
            continue;
        draggedlistbox = std::uint16_t(list);
        // The offset is taken from the rounded thumb top, as drawn. Example: track top 116,
        // thumbposition 30.4, press at y 150 gives an offset of 150 - 146 = 4, which draglistthumb
        // subtracts so the thumb stays put under the pointer.
        box.graboffset = std::int16_t(y - (origin.y + box.y + arrowheight() + std::nearbyint(box.thumbposition)));
        return;
    }
}

void listrowclickandoptionmenus(form::id formid, std::int16_t x, std::int16_t y, std::uint8_t rightbutton)
{
    for (std::int16_t list = 0; list < listboxcount; ++list) {
        // Only the first qualifying list under the point is considered; later overlapping lists
        // never see the press.
        if (!takesrowpress(formid, list) || !insidelist(listboxes[list], listoriginof(list), x, y))
            continue;
        listbox &box = listboxes[list];
        const std::int16_t row = listrowaty(list, y);
        const listrowpress *owner = findlistrowpress(box.name);
        // With emptyrowsignored the press ends here with nothing changed, neither the selection
        // nor pressedlistname.
        if (owner && owner->emptyrowsignored && (row < 0 || row >= box.count || box.rows[row].text.empty()))
            return;
        pressedlistname = box.name;
        // A row above the list gives noid; a row past count is kept and left to the handler.
        box.selected = row < 0 ? noid : std::uint16_t(row);
        if (owner && box.selected != noid)
            owner->press(list, box.selected, rightbutton, x, y);
        else
            box.selected = noid;
        return;
    }
}

void scrolllistonclick(form::id formid, std::int16_t x, std::int16_t y)
{
    for (std::int16_t list = 0; list < listboxcount; ++list) {
        if (!listtakespresses(formid, list))
            continue;
        const listbox &box = listboxes[list];
        if (box.count <= box.visiblerows)
            continue;
        const listorigin origin = listoriginof(list);
        // This paging track excludes both arrow images, unlike scrolllistatpoint's slider area,
        // which spans the full height.
        const bool ontrack = ontrackx(box, origin, x, false) && y >= origin.y + box.y + arrowheight() &&
                             y <= origin.y + box.y + box.height - arrowheight();
        const double top = thumbtop(box, origin);
        // A press on the thumb itself is left to grablistscrollthumb, and the search goes on to
        // later lists.
        if (!ontrack || (y >= top && y <= top + box.thumblength))
            continue;
        // One press pages by visiblerows rows toward the side of the thumb that was hit.
        if (y > top)
            scrolllistdown(list, box.visiblerows);
        else
            scrolllistup(list, box.visiblerows);
        return;
    }
}

bool draglistthumb(std::int16_t y)
{
    listbox *box = draggedlistbox == noid ? nullptr : listat(std::int16_t(draggedlistbox));
    if (!box)
        return false;
    const listorigin origin = listoriginof(std::int16_t(draggedlistbox));
    // The pointer's y relative to the track top, less the grab offset, becomes the thumb's new
    // offset down the track.
    double position = y - origin.y - box->y - arrowheight() - box->graboffset;
    if (position < 0)
        position = 0;
    const int downarrowheight = skinimagesizes[imageslot::downarrow].height;
    // Example: height 200 with 16-pixel arrows gives a 168-pixel track; a 40-pixel thumb pushed
    // past its end is set to 200 - 32 - 40 + 1 = 129.
    if (position + box->thumblength > box->height - 2 * arrowheight())
        position = box->height - 2 * downarrowheight - std::nearbyint(box->thumblength) + 1;
    box->thumbposition = position;
    // The top row is the thumb offset in rows, rounded: step 5 and position 52 give 10.4, so row
    // 10. A non-positive step gives row 0.
    int top = box->step > 0 ? int(std::nearbyint(position / box->step)) : 0;
    if (top < 0)
        top = 0;
    // Clamped so the last page stays full: 30 rows with 10 visible cap the top row at 20.
    if (top + box->visiblerows >= box->count)
        top = box->count > box->visiblerows ? box->count - box->visiblerows : 0;
    box->toprow = std::int16_t(top);
    // Remembered so that restorelistscroll returns a refilled list to where the drag left it.
    box->rememberedrow = box->toprow;
    return true;
}

void releaselistthumbs()
{
    // Only in-use slots are touched; draggedlistbox is always cleared, so later moves make
    // draglistthumb return false.
    for (listbox &box : listboxes)
        if (box.inuse)
            box.thumbgrabbed = 0;
    draggedlistbox = noid;
}

bool scrolllistatpoint(form::id formid, std::int16_t x, std::int16_t y, int rows)
{
    for (std::int16_t list = 0; list < listboxcount; ++list) {
        if (!listtakespresses(formid, list))
            continue;
        const listbox &box = listboxes[list];
        const listorigin origin = listoriginof(list);
        // Here the slider area spans the list's full height, arrows included, on the same x range
        // as the paging track.
        const bool onslider =
            ontrackx(box, origin, x, false) && y >= origin.y + box.y && y <= origin.y + box.y + box.height;
        if (!insidelist(box, origin, x, y) && !onslider)
            continue;
        // Only a list whose arrows would show scrolls; the wheel over a short
        // list is still taken, so it does not reach what lies under it.
        if (box.count > box.visiblerows) {
            // A positive count scrolls down; zero or a negative count scrolls up by its magnitude.
            if (rows > 0)
                scrolllistdown(list, std::int16_t(rows));
            else
                scrolllistup(list, std::int16_t(-rows));
        }
        return true;
    }
    return false;
}

void scrolllisttorow(std::int16_t list, std::int16_t row)
{
    listbox *box = listat(list);
    if (!box || row < 0)
        return;
    // Each loop also stops where the list can scroll no further.
    while (row >= box->toprow && box->toprow + box->visiblerows <= row && box->toprow + box->visiblerows < box->count)
        scrolllistdown(list, 1);
    // A row above the window scrolls up one at a time until it becomes the top row.
    while (row < box->toprow && box->toprow > 0)
        scrolllistup(list, 1);
}

menuposition optionmenuposition(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                int windowwidth, int windowheight)
{
    // The menu opens 10 pixels left of and 40 pixels above the pointer.
    int left = x - 10;
    int top = y - 40;
    // Example: a press at x 790 with a 150-wide menu in an 800-wide window gives 780 + 150 > 800,
    // so left becomes 648.
    if (left + width > windowwidth)
        left = windowwidth - width - 2;
    // A menu past the bottom is lifted to leave 20 pixels below it.
    if (top + height > windowheight)
        top = windowheight - (height + 20);
    // A press near the window's top or left edge would put the menu's title
    // or its first items off the window.
    if (left < 0)
        left = 0;
    if (top < 0)
        top = 0;
    // The zero clamps come last, so a menu larger than the window is pinned at its top-left
    // corner.
    return {std::int16_t(left), std::int16_t(top)};
}

void openoptionmenu(std::uint16_t context, std::int16_t x, std::int16_t y, const optionmenu &menu)
{
    // The mywindow is removed and set up again, so each opening starts from setupoptionsmenu's
    // state before the menu's fields overwrite it.
    removemywindow(mywindowid::optionsmenu);
    setupoptionsmenu();
    mywindow &box = mywindows[mywindowid::optionsmenu];
    optionmenucontext = context;
    box.title = menu.title;
    const int count = menu.itemcount < optionmenumaxitems ? menu.itemcount : optionmenumaxitems;
    // Every item slot is written, blanking those past count, so a longer earlier menu leaves no
    // stale items; items past optionmenumaxitems are dropped.
    for (int item = 0; item < mywindowitemcount; ++item)
        box.items[item] = item < count ? menu.items[item] : std::string();
    box.itemcount = std::int16_t(count);
    box.width = menu.width;
    box.height = menu.height;
    // When the program picture reports no width, the menu's own width is used as the window width;
    // any left past 0 then overflows, becomes -2 and is clamped to 0.
    const int windowwidth = programformimage.width() > 0 ? programformimage.width() : box.width;
    const menuposition at = optionmenuposition(x, y, box.width, box.height, windowwidth, mainwindowheight);
    box.x = at.x;
    box.y = at.y;
    buildmywindowbitmaps(mywindowid::optionsmenu);
    // openmywindow is set before showing, so listtakespresses from then on passes only lists
    // inside the menu.
    openmywindow = mywindowid::optionsmenu;
    showmywindow(mywindowid::optionsmenu);
    highlightedmywindowitem = noid;
}

std::int16_t wideoptionmenuwidth()
{
    return std::int16_t(programformimage.textwidth("Delete All This Month") + 25);
}
