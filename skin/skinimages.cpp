/*
 * Loads a skin folder's pictures and assembles window frames from them. loadskinimages reads the
 * button and icon files in table order into one image list, one cell per entry, so each entry's
 * position is the image index. loadskinbitmaps reads the larger window pieces into the members of
 * skinbitmaps. composeframe and widenbystrips stretch the narrow top, middle and bottom pieces to
 * any width and height. rebuildallmywindows marks every defined mywindow's frame and highlight bar
 * as stale after a load; ensuremywindowbitmaps then builds a box's pictures through
 * buildmywindowbitmaps the first time it is drawn, baking in its text field backgrounds, dividers,
 * icon outline and list frames.
 */
#include "skin/skinimages.h"

#include "platform/bmpfile.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textfields.h"

#include <algorithm>
#include <utility>

// The tallest picture the bitmap reader takes is the main window's height:
// no slot of a skin shows more.
static_assert(bmpheightlimit == mainwindowheight);

// Position in this table is the image index used everywhere else, so an entry can't be removed or
// reordered without moving every later index. An empty path marks a reserved slot, which
// loadskinimages fills with a blank cell. A size of 0 by 0 means the layout assumes no size for
// that image.
const skinimagefile skinimagefiles[skinimagecount] = {
    {"Buttons\\butdeleteup.bmp", 20, 20},
    {"Buttons\\butdeletedown.bmp", 20, 20},
    {"Buttons\\butexitprogramup.bmp", 20, 20},
    {"Buttons\\butexitprogramdown.bmp", 20, 20},
    {"Buttons\\butlargerectup.bmp", 50, 17},
    {"Buttons\\butlargerectdown.bmp", 50, 17},
    {"Buttons\\butsmallrectup.bmp", 25, 17},
    {"Buttons\\butsmallrectdown.bmp", 25, 17},
    {"Buttons\\butcalendardayup.bmp", 60, 60},
    {"Buttons\\butcalendardaydown.bmp", 60, 60},
    {"Buttons\\butoptionselectup.bmp", 20, 20},
    {"Buttons\\butoptionselectdown.bmp", 20, 20},
    {"Buttons\\butdownarrowup.bmp", 19, 17},
    {"Buttons\\butdownarrowdown.bmp", 19, 17},
    {"Buttons\\butuparrowup.bmp", 19, 17},
    {"Buttons\\butuparrowdown.bmp", 19, 17},
    {"Buttons\\buthugerectup.bmp", 50, 30},
    {"Buttons\\buthugerectdown.bmp", 50, 30},
    {"Buttons\\butpreviousitemup.bmp", 30, 30},
    {"Buttons\\butpreviousitemdown.bmp", 30, 30},
    {"Buttons\\butnextitemup.bmp", 30, 30},
    {"Buttons\\butnextitemdown.bmp", 30, 30},
    {"Buttons\\butmonthlyviewup.bmp", 30, 30},
    {"Buttons\\butmonthlyviewdown.bmp", 30, 30},
    {"Buttons\\butdailyviewup.bmp", 30, 30},
    {"Buttons\\butdailyviewdown.bmp", 30, 30},
    {"Buttons\\butgeneralviewup.bmp", 30, 30},
    {"Buttons\\butgeneralviewdown.bmp", 30, 30},
    {"Buttons\\butlockprogramup.bmp", 30, 30},
    {"Buttons\\butlockprogramdown.bmp", 30, 30},
    {"Buttons\\butpreviousitemdisabled.bmp", 25, 25},
    {"Buttons\\butnextitemdisabled.bmp", 25, 25},
    {"Buttons\\buttimerup.bmp", 30, 30},
    {"Buttons\\buttimerdown.bmp", 30, 30},
    {"Buttons\\butclosemywindowup.bmp", 20, 20},
    {"Buttons\\butclosemywindowdown.bmp", 20, 20},
    {"Buttons\\buttodoviewup.bmp", 30, 30},
    {"Buttons\\buttodoviewdown.bmp", 30, 30},
    {"Buttons\\butbillsviewup.bmp", 30, 30},
    {"Buttons\\butbillsviewdown.bmp", 30, 30},
    {"Buttons\\butcalcup.bmp", 30, 30},
    {"Buttons\\butcalcdown.bmp", 30, 30},
    {"Buttons\\butlargesquareup.bmp", 30, 30},
    {"Buttons\\butlargesquaredown.bmp", 30, 30},
    {"Buttons\\butcalcclearup.bmp", 30, 30},
    {"Buttons\\butcalccleardown.bmp", 30, 30},
    {"Buttons\\butcalcrootup.bmp", 30, 30},
    {"Buttons\\butcalcrootdown.bmp", 30, 30},
    {"Buttons\\butpaymentup.bmp", 20, 20},
    {"Buttons\\butpaymentdown.bmp", 20, 20},
    {"Buttons\\butcontactsviewup.bmp", 30, 30},
    {"Buttons\\butcontactsviewdown.bmp", 30, 30},
    {"Buttons\\butunlockprogramup.bmp", 30, 30},
    {"Buttons\\butunlockprogramdown.bmp", 30, 30},
    {"Buttons\\butcalcdivideup.bmp", 30, 30},
    {"Buttons\\butcalcdividedown.bmp", 30, 30},
    {"Buttons\\butcalcsecondup.bmp", 50, 17},
    {"Buttons\\butcalcseconddown.bmp", 50, 17},
    {"Buttons\\butcalcinverseup.bmp", 30, 30},
    {"Buttons\\butcalcinversedown.bmp", 30, 30},
    {"Buttons\\butcalcnatlogup.bmp", 30, 30},
    {"Buttons\\butcalcnatlogdown.bmp", 30, 30},
    {"Buttons\\butcalclogup.bmp", 30, 30},
    {"Buttons\\butcalclogdown.bmp", 30, 30},
    {"Buttons\\butcalcxyrootup.bmp", 30, 30},
    {"Buttons\\butcalcxyrootdown.bmp", 30, 30},
    {"Buttons\\butcalcexpup.bmp", 30, 30},
    {"Buttons\\butcalcexpdown.bmp", 30, 30},
    {"Buttons\\butcalcsinup.bmp", 30, 30},
    {"Buttons\\butcalcsindown.bmp", 30, 30},
    {"Buttons\\butcalccosup.bmp", 30, 30},
    {"Buttons\\butcalccosdown.bmp", 30, 30},
    {"Buttons\\butcalctanup.bmp", 30, 30},
    {"Buttons\\butcalctandown.bmp", 30, 30},
    {"Buttons\\butminimiseprogramup.bmp", 20, 20},
    {"Buttons\\butminimiseprogramdown.bmp", 20, 20},
    {"", 0, 0},
    {"", 0, 0},
    {"Buttons\\butwiderectup.bmp", 60, 17},
    {"Buttons\\butwiderectdown.bmp", 60, 17},
    {"Icons\\iconshowpopup.bmp", 0, 0},
    {"Icons\\icondaily.bmp", 0, 0},
    {"Icons\\icongeneral.bmp", 0, 0},
    {"Icons\\icontodo.bmp", 0, 0},
    {"Icons\\iconbills.bmp", 0, 0},
    {"Icons\\iconcontacts.bmp", 0, 0},
    {"Icons\\iconcrosstodo.bmp", 0, 0},
    {"Icons\\iconunlock.bmp", 0, 0},
    {"Icons\\iconfolderclosed.bmp", 0, 0},
    {"Icons\\iconfolderopen.bmp", 0, 0},
    {"Icons\\iconquietmode.bmp", 0, 0},
};

namespace
{

// Pairs a file inside the skin folder with the skinbitmapset member it fills, so loadskinbitmaps
// can fill every member with one loop.
struct skinbitmapfile {
    const char *path;
    canvas skinbitmapset::*bitmap;
};

// Loading order; the calendar title background is read only when the skin asks for it.
constexpr skinbitmapfile skinbitmapfiles[] = {
    {"\\Window\\controlpanel.bmp", &skinbitmapset::controlpanel},
    {"\\Misc\\controlpanelcalendarbg.bmp", &skinbitmapset::controlpanelcalendarbg},
    {"\\Window\\mainview.bmp", &skinbitmapset::mainview},
    {"\\misc\\mylisthighlight.bmp", &skinbitmapset::mylisthighlight},
    {"\\Window\\mywindowtopsection.bmp", &skinbitmapset::mywindowtopsection},
    {"\\Window\\mywindowmidsection.bmp", &skinbitmapset::mywindowmidsection},
    {"\\Window\\mywindowbotsection.bmp", &skinbitmapset::mywindowbotsection},
    {"\\Window\\calcwindowtopsection.bmp", &skinbitmapset::calcwindowtopsection},
    {"\\Window\\calcwindowmidsection.bmp", &skinbitmapset::calcwindowmidsection},
    {"\\Window\\calcwindowbotsection.bmp", &skinbitmapset::calcwindowbotsection},
    {"\\Misc\\myeditbox.bmp", &skinbitmapset::myeditbox},
    {"\\Misc\\entrybackground1.bmp", &skinbitmapset::entrybackground1},
    {"\\Misc\\entrybackground2.bmp", &skinbitmapset::entrybackground2},
    {"\\Misc\\reminderpopupbackground.bmp", &skinbitmapset::reminderpopupbackground},
    {"\\Misc\\urgentreminderpopupbackground.bmp", &skinbitmapset::urgentreminderpopupbackground},
    {"\\Misc\\calculatorscreen.bmp", &skinbitmapset::calculatorscreen},
    {"\\Misc\\scrollslideruptop.bmp", &skinbitmapset::scrollslideruptop},
    {"\\Misc\\scrollsliderupmid.bmp", &skinbitmapset::scrollsliderupmid},
    {"\\Misc\\scrollsliderupbot.bmp", &skinbitmapset::scrollsliderupbot},
    {"\\Misc\\scrollsliderdowntop.bmp", &skinbitmapset::scrollsliderdowntop},
    {"\\Misc\\scrollsliderdownmid.bmp", &skinbitmapset::scrollsliderdownmid},
    {"\\Misc\\scrollsliderdownbot.bmp", &skinbitmapset::scrollsliderdownbot},
};

// Draws a rectangle's outline as four lines, corner to corner.
void outline(canvas &picture, int x1, int y1, int x2, int y2)
{
    picture.line(x1, y1, x2, y1);
    picture.line(x2, y1, x2, y2);
    picture.line(x2, y2, x1, y2);
    picture.line(x1, y2, x1, y1);
}

// Each side is capped at framedimensionlimit because box sizes come from skin values; for example
// 5000 by 300 gives 4096 by 300.
canvas newframe(int width, int height)
{
    return canvas(std::min(width, framedimensionlimit), std::min(height, framedimensionlimit));
}

// A box of zero size gives an empty frame, and nothing is composed onto it.
void buildframe(mywindow &box)
{
    box.frame = newframe(box.width, box.height);
    if (box.frame.empty())
        return;
    composeframe(box.frame, skinbitmaps.mywindowtopsection, skinbitmaps.mywindowmidsection,
                 skinbitmaps.mywindowbotsection);
}

// The bar spans the box less the item indent on both sides, so width 300 with itemx 15 gives a
// 270-pixel bar as tall as the highlight piece. It is filled as the piece widened by strips. The
// piece's last 20 columns are then copied to the bar's right end, so the bar ends with the piece's
// own right cap.
void buildhighlightbar(mywindow &box)
{
    const canvas &piece = skinbitmaps.mylisthighlight;
    box.highlightbar = newframe(box.width - 2 * box.itemx, piece.height());
    canvas &bar = box.highlightbar;
    if (bar.empty() || piece.empty())
        return;
    bar.draw(0, 0, piece);
    widenbystrips(bar, piece.width());
    const int width = bar.width();
    bar.copyrect({width - framestripwidth, 0, width, bar.height()}, piece,
                 {piece.width() - framestripwidth, 0, piece.width(), piece.height()});
}

// The pen is set once for all outlines. Each list box in use that belongs to this mywindow gets
// its rectangle outlined. With scroll mode 1, an 18-pixel column beside the list, shifted by
// arrowxoffset, is outlined and filled. The fill starts one pixel in, so the outline's left and
// top lines stay visible. Any other mode outlines only a strip as wide as the up-arrow image,
// ending at the arrow offset.
void drawlistframes(std::uint16_t id, canvas &frame)
{
    frame.pen = {skinsettings[skinline::listframecolour].colour, 1};
    for (const listbox &list : listboxes) {
        if (!list.inuse || list.mywindowid != id)
            continue;
        const int x = list.x, y = list.y, w = list.width, h = list.height, a = list.arrowxoffset;
        outline(frame, x, y, x + w, y + h);
        if (list.scrollmode == 1) {
            outline(frame, x + a + w, y, x + a + w + 18, y + h);
            frame.fillrect({x + a + w + 1, y + 1, x + a + w + 18, y + h},
                           skinsettings[skinline::scrollcolumncolour].colour);
        } else {
            outline(frame, x + a - skinimagewidth(imageslot::uparrow), y, x + a, y + h);
        }
    }
}

} // namespace

// Only the first skinimagesizecount entries get a size. The reserved slots and icons copy the 0 by
// 0 from the table.
void fillskinimagesizes()
{
    for (int image = 0; image < skinimagesizecount; ++image)
        skinimagesizes[image] = {skinimagefiles[image].width, skinimagefiles[image].height};
}

// On failure the caller's picture is left as it was.
bool readskinpicture(const std::string &skinfolder, const std::string &relativepath, canvas &picture)
{
    std::optional<canvas> loaded = readbmpincase(skinfolder, relativepath);
    if (!loaded)
        return false;
    picture = std::move(*loaded);
    return true;
}

// Starts from a new empty list. A failure returns at once and leaves the list holding only the
// images added so far.
bool loadskinimages(const std::string &skinfolder)
{
    skinimagelist = imagelist(skinimagecell, skinimagecell);
    canvas &scratch = skinbitmaps.scratch;
    for (const skinimagefile &file : skinimagefiles) {
        if (file.path[0] == '\0') {
            // Reserved slots hold a blank image so that the later images keep their indices.
            canvas blank(skinimagecell, skinimagecell);
            blank.fill(transparentcolour);
            skinimagelist.add(blank);
            continue;
        }
        std::optional<canvas> loaded = readbmpincase(skinfolder, file.path);
        if (!loaded)
            return false;
        // A picture two cells wide or more would become several images and move
        // every later index; only its first cell is the button.
        if (loaded->width() > skinimagecell || loaded->height() > skinimagecell) {
            // Only the top-left cell of an oversized picture is kept, drawn through the shared
            // scratch canvas.
            scratch = canvas(std::min(loaded->width(), skinimagecell), std::min(loaded->height(), skinimagecell));
            scratch.draw(0, 0, *loaded);
        } else {
            scratch = std::move(*loaded);
        }
        if (skinimagelist.add(scratch) < 0)
            return false;
    }
    // Scratch may now hold the last picture at its own size, so it is put back to one cell, the
    // size createskinbitmaps gives it.
    scratch = canvas(skinimagecell, skinimagecell);
    // The list grew image by image, its storage by doubling; a copy holds its
    // 91 images and no room for more.
    skinimagelist = imagelist(std::as_const(skinimagelist));
    // False if any add was lost, so a true result means every index in the table has its image.
    return skinimagelist.count() == skinimagecount;
}

// Walks skinbitmapfiles in order and stops at the first file that can't be read. Bitmaps filled
// before that point stay filled.
bool loadskinbitmaps(const std::string &skinfolder, bool calendartitlebackground, skinbitmapset *readalready)
{
    for (const skinbitmapfile &file : skinbitmapfiles) {
        canvas &bitmap = skinbitmaps.*(file.bitmap);
        // When the skin doesn't ask for the calendar title background, that bitmap is emptied, not
        // left over from an earlier skin.
        if (file.bitmap == &skinbitmapset::controlpanelcalendarbg && !calendartitlebackground) {
            bitmap = canvas();
            continue;
        }
        // A non-empty bitmap in readalready is moved out and not read again, which leaves that
        // member of readalready moved-from.
        if (readalready && !(readalready->*(file.bitmap)).empty())
            bitmap = std::move(readalready->*(file.bitmap));
        else if (!readskinpicture(skinfolder, file.path, bitmap))
            return false;
        // Drawn whole, never drawn on, and mostly long runs of a few colours:
        // packed, a plain skin's window backgrounds take kilobytes in place
        // of a megabyte.
        bitmap.pack();
    }
    return true;
}

// Example with piecewidth 60: x0 is 30 + 10 = 40. Columns 20 to 40 are copied to 40, 60, 80 and so
// on while x is inside the picture. The source columns lie left of every target, so they are never
// overwritten and each copy repeats the same strip.
void widenbystrips(canvas &picture, int piecewidth)
{
    const int width = picture.width();
    const int height = picture.height();
    const int x0 = piecewidth / 2 + framestripwidth / 2;
    for (int x = x0; x < width; x += framestripwidth)
        picture.copyrect({x, 0, x + framestripwidth, height}, picture, {x0 - framestripwidth, 0, x0, height});
}

// Width and height are read before the empty check, but nothing is drawn for an empty picture.
void composeframe(canvas &picture, const canvas &top, const canvas &middle, const canvas &bottom)
{
    const int width = picture.width();
    const int height = picture.height();
    if (picture.empty())
        return;
    const int piecewidth = top.width();
    // The right edge is taken from the pieces as stacked; a picture narrower
    // than the pieces is stacked at the pieces' width first so the edge exists.
    const bool narrow = piecewidth > width;
    canvas wide;
    canvas &work = narrow ? wide : picture;
    if (narrow)
        wide = canvas(piecewidth, height);

    work.draw(0, 0, top);
    // A middle piece of height 0 would make the loop endless, so it is skipped. The bottom piece
    // is drawn last and covers any overrun of the middle.
    if (middle.height() > 0)
        for (int y = top.height(); y < height; y += middle.height())
            work.draw(0, y, middle);
    work.draw(0, height - bottom.height(), bottom);

    // The right edge is saved before widening, because the strips copied across the picture would
    // overwrite the pieces' right columns.
    canvas edge(framestripwidth, height);
    edge.copyrect({0, 0, framestripwidth, height}, work, {piecewidth - framestripwidth, 0, piecewidth, height});
    const int x0 = piecewidth / 2 + framestripwidth / 2;
    // Example: a picture 300 wide with 100-wide pieces gives x0 = 60. Columns 40 to 60 are
    // repeated from 60 up to 280, and the saved edge then covers 280 to 300.
    for (int x = x0; x < width; x += framestripwidth)
        work.copyrect({x, 0, x + framestripwidth, height}, work, {x0 - framestripwidth, 0, x0, height});
    work.draw(width - framestripwidth, 0, edge);

    if (narrow)
        picture.copyrect({0, 0, width, height}, wide, {0, 0, width, height});
}

void drawtransparent(canvas &dest, int x, int y, const canvas &bitmap)
{
    dest.drawtransparent(x, y, bitmap);
}

// Clears the stale flag first, so ensuremywindowbitmaps won't build this box again. Ids outside
// the table do nothing.
void buildmywindowbitmaps(std::int16_t id)
{
    if (id < 0 || id >= mywindowcount)
        return;
    mywindow &box = mywindows[id];
    box.bitmapsstale = 0;
    if (box.defined) {
        box.frame = canvas();
        box.highlightbar = canvas();
    }
    buildframe(box);
    buildhighlightbar(box);
    canvas &frame = box.frame;
    if (frame.empty())
        return;
    const int width = frame.width();

    // Only named text fields of this mywindow are baked in, each with its transparent pixels left
    // out. This happens before the dividers and list frames, which are drawn over the backgrounds.
    for (const textfield &field : textfields)
        if (!field.name.empty() && field.mywindowid == std::uint16_t(id))
            drawtransparent(frame, field.x, field.y, field.background);

    const mywindowtraits &traits = traitsofmywindow(mywindowid::id(std::uint16_t(id)));
    if (traits.tabdividers) {
        frame.pen = {skinsettings[skinline::dividercolour].colour, 1};
        // The two dividing lines sit at rows 50 and 51, 10 pixels in from each side of the frame.
        frame.line(10, 50, width - 10, 50);
        frame.line(10, 51, width - 10, 51);
    }

    // iconcolumn is used here, not iconx, so the outline stays when no icon is shown. The top is
    // the top section's height plus the skin's first-item offset. Example: column 40 with a
    // 32-wide icon gives an outline from 35 to 77.
    if (const int outlineheight = traits.iconoutlineheight; outlineheight > 0 && box.iconcolumn != noid) {
        frame.pen = {skinsettings[skinline::textcolour].colour, 1};
        const int top = skinbitmaps.mywindowtopsection.height() + skinsettings[skinline::firstitemy].number;
        const int x1 = int(box.iconcolumn) - 5;
        const int x2 = int(box.iconcolumn) + box.icon.width() + 5;
        outline(frame, x1, top, x2, top + outlineheight);
    }

    drawlistframes(std::uint16_t(id), frame);
}

// A skin defines some sixty mywindows and a session opens a few: each one's
// frame is built when it is first drawn, which keeps the load short and the
// pictures of unopened boxes out of memory.
void rebuildallmywindows()
{
    // Only defined boxes are touched: their pictures are freed now and built again on first draw.
    for (mywindow &box : mywindows)
        if (box.defined) {
            box.frame = canvas();
            box.highlightbar = canvas();
            box.bitmapsstale = 1;
        }
}

// Does nothing for an id out of range or a box that isn't stale, so it can be called before every
// draw.
void ensuremywindowbitmaps(std::int16_t id)
{
    if (id >= 0 && id < mywindowcount && mywindows[id].bitmapsstale)
        buildmywindowbitmaps(id);
}
