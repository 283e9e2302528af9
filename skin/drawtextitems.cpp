/*
 * Features fill four small registries at start-up: text settlers by mywindow, suffix fields by
 * view, item fonts by window, and item drawings by window and name. drawtextitem reads all four
 * each time it draws one item. Each registry is a fixed array. A registration overwrites the first
 * entry that is free or already has the same key, and it is dropped when every entry holds another
 * key. Drawing runs the settler, refreshes a suffix text, picks the picture and font, lets a
 * registered rule replace the text, then places the text and draws it.
 */
#include "skin/drawtextitems.h"

#include "skin/dates.h"
#include "skin/drawtext.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <utility>

namespace
{

// Gives nullptr when findtextfield returns a negative index.
textfield *fieldnamed(const char *name)
{
    const std::int16_t index = findtextfield(name);
    return index >= 0 ? &textfields[index] : nullptr;
}

canvas *itemcanvas(form::id form)
{
    // The reminder pop-up has its own bitmap instead of a form picture. A nullptr result makes
    // drawtextitem draw nothing.
    if (form == form::reminderpopup)
        return &skinbitmaps.reminderpopuppicture;
    if (form == form::splash)
        return nullptr; // the splash and about window draws its own texts
    return formpicture(form);
}

// The views whose text items show the suffix of a day field.
struct viewsuffixfield {
    view::id view = noid;
    std::string fieldname; // empty: a free entry
};
constexpr int viewsuffixfieldcount = 4;
viewsuffixfield viewsuffixfields[viewsuffixfieldcount];

// The windows whose text items take a font of their own.
struct registeredtextitemfont {
    form::id form = form::mainwindow;
    textitemfontname fontname = nullptr; // nullptr: a free entry
};
constexpr int registeredtextitemfontcount = 4;
registeredtextitemfont registeredtextitemfonts[registeredtextitemfontcount];

// A nullptr result means the item keeps the skin's font name.
textitemfontname textitemfontof(form::id form)
{
    for (const registeredtextitemfont &entry : registeredtextitemfonts)
        if (entry.fontname && entry.form == form)
            return entry.fontname;
    return nullptr;
}

// The mywindows whose texts their owners put in step before they are drawn.
struct registeredsettler {
    mywindowid::id mywindowid = noid;
    mywindowtextsettler settle = nullptr; // nullptr: a free entry
};
constexpr int registeredsettlercount = 4;
registeredsettler registeredsettlers[registeredsettlercount];

// The features' own drawings of their items, by window and name.
struct registeredtextitem {
    form::id form = form::mainwindow;
    std::string name; // empty: a free entry
    textitemrule drawing;
};
constexpr int registeredtextitemcount = 8;
registeredtextitem registeredtextitems[registeredtextitemcount];

const textitemrule *textitemruleof(form::id form, std::string_view name)
{
    for (const registeredtextitem &entry : registeredtextitems)
        if (!entry.name.empty() && entry.form == form && entry.name == name)
            return &entry.drawing;
    return nullptr;
}

} // namespace

void setmywindowtextsettler(mywindowid::id mywindowid, mywindowtextsettler settle)
{
    // Because the scan stops at the first free entry or the entry holding this mywindow,
    // registering again replaces the settler. With all four entries held by other mywindows, the
    // new settler is lost.
    for (registeredsettler &entry : registeredsettlers)
        if (!entry.settle || entry.mywindowid == mywindowid) {
            entry = {mywindowid, settle};
            return;
        }
}

void settlemywindowtexts(mywindowid::id mywindowid)
{
    for (const registeredsettler &entry : registeredsettlers)
        if (entry.settle && entry.mywindowid == mywindowid) {
            entry.settle(mywindowid);
            return;
        }
}

void addtextitemrule(form::id form, std::string_view name, textitemrule drawing)
{
    for (registeredtextitem &entry : registeredtextitems)
        if (entry.name.empty() || (entry.form == form && entry.name == name)) {
            entry = {form, std::string(name), drawing};
            return;
        }
}

void setviewsuffixfield(view::id view, std::string_view fieldname)
{
    for (viewsuffixfield &entry : viewsuffixfields)
        if (entry.fieldname.empty() || entry.view == view) {
            entry = {view, std::string(fieldname)};
            return;
        }
}

void settextitemfont(form::id form, textitemfontname fontname)
{
    for (registeredtextitemfont &entry : registeredtextitemfonts)
        if (!entry.fontname || entry.form == form) {
            entry = {form, fontname};
            return;
        }
}

std::string ordinalsuffixoftext(std::string_view text)
{
    return ordinalsuffix(safestrtoint(text));
}

void drawtextitem(std::int16_t index)
{
    if (paintingsuspended || index < 0 || index >= textitemcount)
        return;
    // This runs before the item is read, because the settler may rewrite this item's text.
    settlemywindowtexts(textitems[index].mywindowid);

    textitem &item = textitems[index];
    // Only the first entry for the item's view counts. Its field's text, for example "22", becomes
    // ordinalsuffix(22) as the item's text. If no field has that name, the item's text stays as it
    // was.
    for (const viewsuffixfield &entry : viewsuffixfields)
        if (!entry.fieldname.empty() && entry.view == item.viewid) {
            if (const textfield *field = fieldnamed(entry.fieldname.c_str()))
                item.text = ordinalsuffixoftext(field->text);
            break;
        }

    canvas *target = itemcanvas(item.formid);
    // Nothing is drawn for the splash window or for an empty picture.
    if (!target || target->empty())
        return;
    canvas &picture = *target;
    const textitemfontname ownfont = textitemfontof(item.formid);
    // The font name changes only for windows that registered a font. The skin's name is restored
    // after drawing.
    if (ownfont)
        picture.font.name = ownfont();
    picture.font.colour = item.colour;
    picture.font.height = item.fontheight;
    picture.font.style = item.fontstyle;

    // Ids below mywindowcount are placed relative to that mywindow's corner. Any other id places
    // the item on the whole picture.
    const bool inmywindow = item.mywindowid < mywindowcount;
    std::string text = item.text;
    // Registered rules apply only to items outside a mywindow.
    const textitemrule *drawing = inmywindow ? nullptr : textitemruleof(item.formid, item.name);
    if (drawing && drawing->shown)
        text = drawing->shown(picture, std::move(text));

    const int textwidth = measuredtextwidth(picture, text);
    const int left = inmywindow ? mywindows[item.mywindowid].x : 0;
    const int top = inmywindow ? mywindows[item.mywindowid].y : 0;
    int x;
    // Example: a centred item in a mywindow at x 100 and width 200, with text 50 wide, gets x =
    // 100 + 100 - 25 = 175. Under endsatx, an item at x 300 with text 50 wide starts at 250, so
    // the text ends at the item's x.
    if (item.centre) {
        const int span = inmywindow ? mywindows[item.mywindowid].width : formcentringwidth(item.formid);
        x = left + span / 2 - textwidth / 2;
    } else if (drawing && drawing->endsatx) {
        x = left + item.x - textwidth;
    } else {
        x = left + item.x;
    }
    picture.textout(x, top + item.y, text);

    // This keeps the next item on the same picture from inheriting this window's font.
    if (ownfont)
        picture.font.name = skinsettings[skinline::fontname].text;
}
