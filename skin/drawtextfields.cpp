#include "skin/drawtextfields.h"

#include "skin/drawmywindows.h"
#include "skin/drawtext.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"

#include <string>
#include <vector>

namespace
{

// Columns of the piece repeated across a field's middle, and kept at its right end.
constexpr int middleband = 5;
constexpr int rightcap = 10;
// A field's text stays this many pixels short of its right edge.
constexpr int textmargin = 5;

// Windows with free-standing fields, in drawing order.
constexpr form::id fieldforms[] = {form::mainwindow, form::fileselector, form::eventselector, form::unlock};

// The password fields, as their owners entered them.
struct maskedfield {
    form::id form = form::mainwindow;
    std::string name;
};
std::vector<maskedfield> maskedfields;

// Installed before any field is added, so every field gets its background.
const bool builderinstalled = [] {
    textfieldimagebuilder = buildtextfieldimage;
    return true;
}();

void setfieldfont(canvas &picture)
{
    picture.font.style = 0;
    picture.font.colour = skinsettings[skinline::fieldtextcolour].colour;
    picture.font.height = skinsettings[skinline::fieldfontheight].number;
}

int fieldwidth(const textfield &field)
{
    return field.imagelist.empty() ? field.width : field.imagelist.width();
}

} // namespace

void buildtextfieldimage(std::int16_t field)
{
    if (field < 0 || field >= textfieldcount)
        return;
    textfield &record = textfields[field];
    const canvas &piece = skinbitmaps.myeditbox;
    const int width = record.width;
    const int pw = piece.width();
    const int ph = piece.height();
    if (piece.empty() || width <= 0) {
        record.background = canvas();
        record.imagelist = canvas();
        return;
    }

    // A background is made of the skin's piece and the field's width alone:
    // a field of a width made before takes that field's, made once.
    for (const textfield &other : textfields)
        if (&other != &record && other.background.width() == width && other.background.height() == ph) {
            record.background = other.background;
            record.imagelist = other.background;
            return;
        }

    canvas background(width, ph);
    background.draw(0, 0, piece);
    const int band = pw / 2;
    for (int s = band + middleband; s < width; s += middleband)
        background.copyrect({s, 0, s + middleband, ph}, piece, {band, 0, band + middleband, ph});
    const int cap = pw < rightcap ? pw : rightcap;
    background.copyrect({width - cap, 0, width, ph}, piece, {pw - cap, 0, pw, ph});

    // Plain runs of the piece's colours: packed, a field's background takes
    // a few hundred bytes.
    background.pack();
    record.background = background;
    // The image list is the same picture drawn with its magenta pixels left out.
    record.imagelist = background;
}

void addmaskedtextfield(form::id form, std::string_view name)
{
    if (name.empty())
        return;
    for (const maskedfield &masked : maskedfields)
        if (masked.form == form && masked.name == name)
            return;
    maskedfields.push_back({form, std::string(name)});
}

bool maskedtextfield(const textfield &field)
{
    for (const maskedfield &masked : maskedfields)
        if (masked.form == field.formid && masked.name == field.name)
            return true;
    return false;
}

std::string shownfieldtext(const canvas &picture, const textfield &field, bool masked)
{
    const int limit = fieldwidth(field) - textmargin;
    const std::string_view text = field.text;
    // Every part of a text is narrower than the whole: when the characters the
    // field can hold fit together, each of them is kept.
    std::string whole;
    int characters = 0;
    for (std::size_t at = 0; characters < field.maxlength && at < text.size(); ++characters) {
        const std::size_t next = nextcharacter(text, at);
        whole += masked ? std::string_view("*") : text.substr(at, next - at);
        at = next;
    }
    if (measuredtextwidth(picture, whole) < limit)
        return whole;
    std::string shown;
    std::size_t at = 0;
    for (int count = 0; count < field.maxlength && at < text.size(); ++count) {
        const std::size_t next = nextcharacter(text, at);
        const std::string_view character = masked ? std::string_view("*") : text.substr(at, next - at);
        std::string candidate = shown;
        candidate += character;
        if (picture.textwidth(candidate) < limit)
            shown = std::move(candidate);
        at = next;
    }
    return shown;
}

void drawfieldtext(canvas &picture, const textfield &field, int offsetx, int offsety, bool masked)
{
    const std::string shown = shownfieldtext(picture, field, masked);
    if (shown.empty())
        return;
    const int ph = skinbitmaps.myeditbox.height();
    picture.textout(offsetx + field.x + 4, offsety + field.y + ph / 2 - picture.textheight(field.text) / 2, shown);
}

void drawformtextfields(form::id formid)
{
    canvas *picture = formpicture(formid);
    if (!picture || picture->empty())
        return;
    for (const textfield &field : textfields) {
        if (field.name.empty() || field.formid != formid || field.shown != 1 || field.mywindowid != noid)
            continue;
        setfieldfont(*picture);
        drawtransparent(*picture, field.x, field.y, field.imagelist);
        if (!field.text.empty())
            drawfieldtext(*picture, field, 0, 0, maskedtextfield(field));
    }
}

void drawtextfields()
{
    if (paintingsuspended)
        return;
    for (form::id form : fieldforms) {
        drawformtextfields(form);
        // An open box that covers the main window's fields is drawn over them again.
        if (form == form::mainwindow && openmywindow != noid && traitsofmywindow(openmywindow).coversfields)
            drawmywindow(openmywindow);
    }
}

void drawtextfield(std::int16_t field)
{
    if (paintingsuspended || field < 0 || field >= textfieldcount)
        return;
    const textfield &record = textfields[field];
    if (record.name.empty() || record.formid != form::mainwindow || record.text.empty())
        return;
    canvas &picture = programformimage;
    setfieldfont(picture);
    int x = 0, y = 0;
    if (record.mywindowid < mywindowcount) {
        x = mywindows[record.mywindowid].x;
        y = mywindows[record.mywindowid].y;
    }
    drawfieldtext(picture, record, x, y, maskedtextfield(record));
}
