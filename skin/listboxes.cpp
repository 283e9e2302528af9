/*
 * Keeps a fixed table of scrolling lists, each with named up and down arrow elements, rows of text
 * tied to a source index, and thumb pictures for its scrollbar. addlistbox claims a free slot,
 * places the arrows and resets the list through clearlist; callers then fill rows with addlistitem
 * and call updatelistscrollbar, which sizes the thumb, scrolls the selection into view and shows
 * or hides the arrows. The scroll calls move toprow and thumbposition together by whole rows, and
 * rememberedrow lets restorelistscroll return a rebuilt list to where it was. freelistbox gives a
 * slot back for reuse.
 */
#include "skin/listboxes.h"

#include "platform/forms.h"
#include "skin/formids.h"
#include "skin/hooks.h"
#include "skin/mywindowids.h"
#include "skin/skinvalues.h"
#include "skin/viewids.h"

#include <cmath>
#include <vector>

constinit fixedtable<listbox, listboxcount> listboxes;

namespace
{

// The thumb is never shorter than this, however many rows there are.
constexpr double shortestthumb = 10.0;
// The middle piece of a thumb repeats every 3 pixels.
constexpr int thumbmidstep = 3;

listbox *listat(std::int16_t list)
{
    // Out-of-range indices, including the -1 findlistbox returns for an unknown name, give
    // nullptr, so each public call on such a list does nothing.
    return list >= 0 && list < listboxcount ? &listboxes[list] : nullptr;
}

// To the nearest integer, halves to the even neighbour.
double roundhalfeven(double value)
{
    // nearbyint follows the current rounding mode, which by default rounds halves to even: 2.5
    // becomes 2 and 3.5 becomes 4.
    return std::nearbyint(value);
}

void buildthumb(canvas &thumb, const canvas &top, const canvas &middle, const canvas &bottom, int height)
{
    thumb = canvas(top.width(), height);
    thumb.draw(0, 0, top);
    // The top goes first, middle pieces every 3 rows from row 3 to the end, and the bottom last
    // against the lower edge, covering whatever middle piece runs past it.
    for (int y = thumbmidstep; y < height; y += thumbmidstep)
        thumb.draw(0, y, middle);
    thumb.draw(0, height - bottom.height(), bottom);
}

void buildrowbackground(canvas &background, const canvas &piece, const listbox &box)
{
    // A width of 1 or less or a non-positive row pitch would leave no pixels, so the row
    // background is left empty.
    if (box.width <= 1 || box.rowheight + box.rowgap <= 0) {
        background = canvas();
        return;
    }
    // One pixel narrower than the list and one row pitch tall, with the entry piece drawn at its
    // top left.
    background = canvas(box.width - 1, box.rowheight + box.rowgap);
    background.draw(0, 0, piece);
    // Drawn whole under each row and never drawn on: held packed. Lists of one
    // width and row height show the same row pictures: they hold one between
    // them (a copy shares the pixels until either is written).
    background.pack();
    // Every list is searched, including this one; the check against &background keeps a picture
    // from matching itself, so rowbackground2 can share rowbackground1 of the same list when both
    // pieces draw alike.
    for (const listbox &other : listboxes)
        for (const canvas *built : {&other.rowbackground1, &other.rowbackground2})
            if (built != &background && !built->empty() && built->samepixels(background)) {
                background = *built;
                return;
            }
}

// The lists whose arrows show while a mywindow is open, as their owners entered them.
struct arrowsmywindow {
    std::string list;
    mywindowid::id mywindowid = noid;
};
std::vector<arrowsmywindow> arrowsmywindows;

bool arrowsbelongonscreen(const listbox &box)
{
    // Without an activeview hook the showing view reads as 0.
    const std::uint16_t activeview = skinhooks.activeview ? skinhooks.activeview() : 0;
    // Arrows belong on screen when the list's view is the one showing, when the list sits on the
    // file or event selector and that form is visible, or when showlistarrowswith tied it to the
    // mywindow now open.
    if (box.viewid == activeview || (box.formid == form::fileselector && formvisible(form::fileselector)) ||
        (box.formid == form::eventselector && formvisible(form::eventselector)))
        return true;
    for (const arrowsmywindow &entry : arrowsmywindows)
        if (entry.list == box.name && openmywindow == entry.mywindowid)
            return true;
    return false;
}

bool sameletters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only ASCII capitals are folded; bytes are compared as unsigned so values above 127 pass
        // unchanged and must match exactly.
        unsigned char left = static_cast<unsigned char>(a[i]), right = static_cast<unsigned char>(b[i]);
        if (left >= 'A' && left <= 'Z')
            left = static_cast<unsigned char>(left + ('a' - 'A'));
        if (right >= 'A' && right <= 'Z')
            right = static_cast<unsigned char>(right + ('a' - 'A'));
        if (left != right)
            return false;
    }
    return true;
}

} // namespace

void addlistbox(form::id formid, mywindowid::id mywindowid, view::id viewid, view::id subview, std::string_view name,
                std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t visiblerows, std::int16_t rowheight,
                std::int16_t rowgap, std::uint16_t scrollmode, std::int16_t arrowxoffset, std::uint8_t mark,
                std::uint8_t rowbackgrounds)
{
    // An empty name or a mywindow id past mywindowcount adds nothing; a table with no free slot
    // also adds nothing, as the loop ends without a match.
    if (name.empty() || (mywindowid != noid && mywindowid >= mywindowcount))
        return;
    for (int index = 0; index < listboxcount; ++index) {
        listbox &box = listboxes[index];
        if (box.inuse)
            continue;
        box.inuse = 1;
        box.formid = formid;
        box.mywindowid = mywindowid;
        box.viewid = viewid;
        box.subview = subview;
        box.name = name;
        box.x = x;
        box.y = y;
        box.width = width;
        box.visiblerows = visiblerows;
        box.rowheight = rowheight;
        box.rowgap = rowgap;
        box.rowbackgrounds = rowbackgrounds;
        box.mark = mark;

        // The thumbs get their height once the rows are known.
        box.thumb = canvas();
        box.pressedthumb = canvas();

        const int arrowheight = skinimageheight(imageslot::downarrow);
        // Height is the row pitch times the visible rows plus 10: 5 rows of 16 with a gap of 2
        // give 100, and with 12-row arrows the track is 100 - 24 = 76.
        box.height = std::int16_t((rowheight + rowgap) * visiblerows + 10);
        box.tracklength = box.height - 2.0 * arrowheight;
        box.thumblength = box.tracklength;
        box.freetrack = 0;
        box.step = 0;

        // scrollmode 1 puts the arrows right of the list, shifted by arrowxoffset; any other mode
        // ends them at x plus the offset, left of the list.
        const int arrowx =
            scrollmode == 1 ? x + width + arrowxoffset : x + arrowxoffset - skinimagewidth(imageslot::uparrow);
        box.uparrowname = std::string(name) + "scrollup";
        box.downarrowname = std::string(name) + "scrolldown";
        addskinelement(formid, mywindowid, box.uparrowname, anchorscrollarrow, std::int16_t(arrowx), y,
                       imageslot::uparrow, -1, 0, 0, togglepush, "");
        // The down arrow's last row lands on y + height, so the two arrows bound the track.
        addskinelement(formid, mywindowid, box.downarrowname, anchorscrollarrow, std::int16_t(arrowx),
                       std::int16_t(y + box.height - arrowheight + 1), imageslot::downarrow, -1, 0, 0, togglepush, "");
        box.scrollmode = scrollmode;
        box.arrowxoffset = arrowxoffset;

        if (rowbackgrounds == 1) {
            buildrowbackground(box.rowbackground1, skinbitmaps.entrybackground1, box);
            buildrowbackground(box.rowbackground2, skinbitmaps.entrybackground2, box);
        }
        // Passing 1 empties the rows, hides the new arrows and zeroes rememberedrow, so a fresh
        // list starts unscrolled.
        clearlist(std::int16_t(index), 1);
        return;
    }
}

std::int16_t findlistbox(std::string_view name)
{
    if (name.empty())
        return -1;
    for (int index = 0; index < listboxcount; ++index)
        if (listboxes[index].name == name)
            return std::int16_t(index);
    return -1;
}

void clearlist(std::int16_t list, std::uint8_t resetremembered)
{
    // Lists not built yet are all empty with no arrows to hide.
    if (!listboxes.built())
        return;
    listbox *box = listat(list);
    if (!box)
        return;
    box->rows.reset();
    box->count = 0;
    box->thumblength = box->tracklength;
    box->freetrack = 0;
    box->step = 0;
    hideskinelement(box->uparrowname);
    hideskinelement(box->downarrowname);
    box->thumbposition = 0;
    box->selected = noid;
    box->toprow = 0;
    if (resetremembered == 1)
        box->rememberedrow = 0;
}

void addlistitem(std::int16_t list, std::uint16_t sourceindex, std::string_view text)
{
    listbox *box = listat(list);
    // A row with an empty text is a free row: counting it would let the list
    // scroll onto, and select, a row that shows no record.
    if (!box || text.empty())
        return;
    // A new text takes the first free row, so order holds only while no earlier row is freed; when
    // every row has text the new one is dropped and not counted.
    for (listrow &row : box->rows) {
        if (!row.text.empty())
            continue;
        row.text = text;
        row.sourceindex = sourceindex;
        ++box->count;
        return;
    }
}

void updatelistscrollbar(std::int16_t list)
{
    listbox *box = listat(list);
    if (!box)
        return;
    const int count = box->count, visible = box->visiblerows;
    const bool overflows = count > visible;

    // The thumb takes the visible rows' share of the track: a 76 track with 20 rows and 5 visible
    // gives 19, and step spreads the free 57 over 15 extra top rows, 3.8 each.
    box->thumblength = overflows ? box->tracklength / (double(count) / visible) : box->tracklength;
    // 100 rows in that track would give 3.8, raised to the 10-pixel floor.
    if (box->thumblength < shortestthumb)
        box->thumblength = shortestthumb;
    box->freetrack = box->tracklength - box->thumblength;
    box->step = overflows ? box->freetrack / (count - visible) : box->freetrack;

    // The selected row is brought into view from the top, whatever the list
    // was scrolled to before, so the thumb always matches the top row.
    box->thumbposition = 0;
    box->toprow = 0;
    // A selected row below the last visible one is scrolled to the bottom of view: selected 7 with
    // 5 visible scrolls 3 rows, showing rows 3 to 7.
    if (box->selected != noid && int(box->selected) > visible - 1)
        scrolllistdown(list, std::int16_t(box->selected - (visible - 1)));

    if (overflows && arrowsbelongonscreen(*box)) {
        showskinelement(box->uparrowname);
        showskinelement(box->downarrowname);
    } else {
        hideskinelement(box->uparrowname);
        hideskinelement(box->downarrowname);
    }
    if (overflows) {
        // Thumb pictures are rebuilt only when the list overflows, at the rounded thumb length; a
        // missing top piece leaves that thumb as it was.
        const int height = int(roundhalfeven(box->thumblength));
        if (!skinbitmaps.scrollslideruptop.empty())
            buildthumb(box->thumb, skinbitmaps.scrollslideruptop, skinbitmaps.scrollsliderupmid,
                       skinbitmaps.scrollsliderupbot, height);
        if (!skinbitmaps.scrollsliderdowntop.empty())
            buildthumb(box->pressedthumb, skinbitmaps.scrollsliderdowntop, skinbitmaps.scrollsliderdownmid,
                       skinbitmaps.scrollsliderdownbot, height);
    }
}

namespace
{

void stepdown(listbox &box, bool moveremembered)
{
    const int count = box.count, visible = box.visiblerows;
    // No step once the last full page shows: 20 rows with 5 visible stop at toprow 15.
    if (count - visible <= box.toprow)
        return;
    ++box.toprow;
    if (moveremembered)
        ++box.rememberedrow;
    box.thumbposition += box.step;
    // At the last row the thumb sits exactly at the track's end, whatever the
    // steps added up to.
    if (box.toprow + visible >= count) {
        box.toprow = std::int16_t(count - visible);
        // With a 76 track and a 19 thumb it settles at 76 - 19 + 1 = 58, not at the sum of the
        // fractional steps.
        box.thumbposition = box.tracklength - roundhalfeven(box.thumblength) + 1;
    }
}

} // namespace

void scrolllistdown(std::int16_t list, std::int16_t rows)
{
    listbox *box = listat(list);
    if (!box)
        return;
    // rememberedrow moves with the top row, so restorelistscroll can later return here.
    for (int n = 0; n < rows; ++n)
        stepdown(*box, true);
}

void scrolllistup(std::int16_t list, std::int16_t rows)
{
    listbox *box = listat(list);
    if (!box)
        return;
    for (int n = 0; n < rows; ++n) {
        // Steps beyond the top are skipped one by one; reaching row 0 sets the thumb to exactly 0,
        // so accumulated fractional steps cannot leave it off the track's start.
        if (box->toprow <= 0)
            continue;
        --box->toprow;
        --box->rememberedrow;
        box->thumbposition -= box->step;
        if (box->toprow == 0)
            box->thumbposition = 0;
    }
}

void restorelistscroll(std::int16_t list)
{
    listbox *box = listat(list);
    if (!box)
        return;
    // Steps from the current top to the remembered row without moving rememberedrow; a remembered
    // row at or above the top gives no steps, and stepdown stops at the last page.
    const int steps = box->rememberedrow - box->toprow;
    for (int n = 0; n < steps; ++n)
        stepdown(*box, false);
}

std::uint8_t isnameinfilelist(std::string_view name)
{
    // A free row is no file: the empty name never exists.
    if (name.empty())
        return 0;
    // The list named filelist is looked up on each call; without one, no name is found, and
    // matching ignores ASCII case.
    const listbox *box = listat(findlistbox("filelist"));
    if (!box)
        return 0;
    for (const listrow &row : box->rows)
        if (!row.text.empty() && sameletters(row.text, name))
            return 1;
    return 0;
}

void showlistarrowswith(std::string_view list, mywindowid::id mywindowid)
{
    for (arrowsmywindow &entry : arrowsmywindows)
        if (entry.list == list) {
            entry.mywindowid = mywindowid;
            return;
        }
    arrowsmywindows.push_back({std::string(list), mywindowid});
}

void freelistbox(std::int16_t list)
{
    listbox *box = listat(list);
    if (!box)
        return;
    // Emptying the pictures drops this list's hold on any row background it shares with another
    // list.
    box->thumb = canvas();
    box->pressedthumb = canvas();
    box->rowbackground1 = canvas();
    box->rowbackground2 = canvas();
    box->inuse = 0;
    // With the name cleared, findlistbox no longer finds the slot, and inuse 0 lets addlistbox
    // claim it again.
    box->name.clear();
    box->uparrowname.clear();
    box->downarrowname.clear();
    box->mywindowid = noid;
    box->count = 0;
    box->visiblerows = 0;
    box->toprow = 0;
    box->rememberedrow = 0;
    box->thumbgrabbed = 0;
    box->mark = 0;
    box->thumbposition = 0;
    box->selected = noid;
    box->rows.reset();
}
