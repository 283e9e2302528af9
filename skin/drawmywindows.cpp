/*
 * Paints one mywindow onto its form's picture in layers, each drawn over the one before.
 * drawmywindow first makes sure the mywindow's bitmaps exist; then, on framed windows only, it
 * draws the frame, bold title and icon, the item rows with the hover bar, and the texts of its
 * fields. For every form it then draws the text items, skin elements, text areas and list boxes
 * that belong to the mywindow, in that order. The hover row comes from the shared
 * highlightedmywindowitem, and lists are drawn only through the painter stored in
 * mywindowlistpainter.
 */
#include "skin/drawmywindows.h"

#include "skin/drawelements.h"
#include "skin/drawtext.h"
#include "skin/drawtextareas.h"
#include "skin/drawtextfields.h"
#include "skin/drawtextitems.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/listboxes.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textfields.h"

#include <string>
#include <string_view>

// Left null, drawparts draws no lists at all.
void (*mywindowlistpainter)(std::int16_t list) = nullptr;

namespace
{

// Windows whose mywindows get frame, title, icon, items and field texts.
bool framedform(form::id form)
{
    return form == form::mainwindow || form == form::fileselector || form == form::eventselector ||
           form == form::unlock;
}

// On the main window an item keeps only the characters that fit its bar (a
// wider character is left out, a narrower one after it may still come).
std::string fittedmenuitem(const canvas &picture, std::string_view text, int itemx, int barwidth)
{
    // Every part of a text is narrower than the whole: a text that fits keeps every character.
    if (measuredtextwidth(picture, text) + itemx < barwidth + 10)
        return std::string(text);
    // Each character is tried in turn and kept only if the text kept so far, with it added, still
    // fits; with barwidth 100 and itemx 8 the text must stay under 102 pixels.
    std::string shown;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next = nextcharacter(text, at);
        std::string candidate = shown;
        candidate += text.substr(at, next - at);
        // Each candidate is a new string, so it is measured directly rather than through the
        // remembered widths.
        if (picture.textwidth(candidate) + itemx < barwidth + 10)
            shown = std::move(candidate);
        at = next;
    }
    return shown;
}

void drawframeandtitle(canvas &picture, const mywindow &box)
{
    // The frame goes first so that the title and icon land on top of it.
    drawtransparent(picture, box.x, box.y, box.frame);
    picture.font.style = fontbold;
    picture.font.colour = skinsettings[skinline::titlecolour].colour;
    picture.font.height = skinsettings[skinline::titlefontheight].number;
    picture.textout(box.x + 5, box.y + skinsettings[skinline::titley].number, box.title);
    // An iconx equal to noid means the mywindow has no icon.
    if (box.iconx != noid)
        drawtransparent(picture, box.x + std::int16_t(box.iconx), box.y + box.icony, box.icon);
}

void drawitems(canvas &picture, const mywindow &box)
{
    picture.font.height = skinsettings[skinline::menuitemheight].number;
    picture.font.style = 0;
    // Items are spaced by the item height plus the gap between them.
    const int pitch = skinsettings[skinline::menuitemheight].number + skinsettings[skinline::menuitemgap].number;
    const int barwidth = box.highlightbar.width();
    // The count is held between 0 and the size of the items array.
    const int count = box.itemcount < 0 ? 0 : (box.itemcount > mywindowitemcount ? mywindowitemcount : box.itemcount);
    for (int i = 0; i < count; ++i) {
        const int top = box.y + box.firstitemy + pitch * i;
        const int x = box.x + box.itemx;
        // The same hover index applies to whichever mywindow is drawn.
        if (i == highlightedmywindowitem) {
            drawtransparent(picture, x, top, box.highlightbar);
            picture.font.colour = skinsettings[skinline::selectedtextcolour].colour;
        } else {
            picture.font.colour = skinsettings[skinline::itemcolour].colour;
        }
        const std::string &item = box.items[i];
        std::string shown = item;
        if (box.formid == form::mainwindow) {
            // On the main window an item of just "-" is a separator: a line across the bar's width
            // at half a letter's height, with no text.
            if (item == "-") {
                picture.pen = {skinsettings[skinline::itemcolour].colour, 1};
                const int middle = top + picture.textheight("A") / 2;
                picture.line(x, middle, x + barwidth, middle);
                continue;
            }
            // Only main-window items are cut to the bar; other windows show the full text.
            shown = fittedmenuitem(picture, item, box.itemx, barwidth);
        }
        picture.textout(x, top, shown);
        // The unlock window keeps its chosen profile on the bar.
        if (box.formid == form::unlock && i == box.selecteditem) {
            // The bar and then the text are drawn again over the plain text, so the chosen row
            // stays marked even when it is not hovered.
            drawtransparent(picture, x, top, box.highlightbar);
            picture.textout(x, top, shown);
        }
    }
}

void drawfieldtexts(canvas &picture, mywindowid::id id, const mywindow &box)
{
    // Fields are matched by mywindow id only, not by form.
    for (const textfield &field : textfields) {
        if (field.name.empty() || field.mywindowid != id || field.text.empty())
            continue;
        picture.font.style = 0;
        picture.font.colour = skinsettings[skinline::fieldtextcolour].colour;
        picture.font.height = skinsettings[skinline::fieldfontheight].number;
        // Field texts are masked only on the main window.
        drawfieldtext(picture, field, box.x, box.y, box.formid == form::mainwindow && maskedtextfield(field));
    }
}

void drawparts(mywindowid::id id, const mywindow &box)
{
    // Text items go first, then elements, areas and lists, each later kind drawn over the earlier
    // ones.
    for (int item = 0; item < textitemcount; ++item) {
        const textitem &record = textitems[item];
        if (!record.name.empty() && record.formid == box.formid && record.mywindowid == id && !record.text.empty())
            drawtextitem(std::int16_t(item));
    }
    drawmywindowelements(box.formid, id);
    for (int area = 0; area < textareacount; ++area) {
        const textarea &record = textareas[area];
        if (record.inuse && record.formid == box.formid && record.mywindowid == id)
            drawtextarea(std::int16_t(area));
    }
    if (mywindowlistpainter)
        for (int list = 0; list < listboxcount; ++list) {
            const listbox &record = listboxes[list];
            if (record.inuse && record.formid == box.formid && record.mywindowid == id)
                mywindowlistpainter(std::int16_t(list));
        }
}

} // namespace

void drawmywindow(mywindowid::id id)
{
    if (paintingsuspended || id >= mywindowcount)
        return;
    // The bitmaps are made before the record is read, so the frame, icon and bar exist when drawn.
    ensuremywindowbitmaps(std::int16_t(id));
    const mywindow &box = mywindows[id];
    if (framedform(box.formid)) {
        canvas *picture = formpicture(box.formid);
        // Without a picture the frame, items and fields are skipped, but the parts below are still
        // drawn by their own painters.
        if (picture && !picture->empty()) {
            drawframeandtitle(*picture, box);
            drawitems(*picture, box);
            // Texts kept in step by their owner are settled before the fields show them.
            settlemywindowtexts(id);
            drawfieldtexts(*picture, id, box);
        }
    }
    // The parts are drawn for every form, framed or not.
    drawparts(id, box);
}
