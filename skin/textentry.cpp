#include "skin/textentry.h"

#include "platform/keys.h"
#include "skin/formids.h"
#include "skin/skinlines.h"

#include "skin/drawtextfields.h"
#include "skin/hooks.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"
#include "skin/textfields.h"

#include <string>

textentrystate textentrykept;
std::uint16_t &editedtextfield = textentrykept.editedtextfield;
std::uint8_t &shiftheld = textentrykept.shiftheld;

void resettextentrystate()
{
    textentrykept = textentrystate{};
}

namespace
{

// The edit box is this much narrower than the field it covers when a press
// places it, and one pixel less when Tab does.
constexpr std::int16_t pressnarrower = 7;
constexpr std::int16_t tabnarrower = 6;

bool validfield(std::uint16_t field)
{
    return field < textfieldcount && !textfields[field].name.empty();
}

// Pixels the box takes: the field's piece, less the offset at the top and bottom.
int editboxheight()
{
    const int pieceheight = skinbitmaps.myeditbox.height();
    const int inset = skinsettings[skinline::editboxy].number > 0 ? skinsettings[skinline::editboxy].number : 0;
    const int height = pieceheight - 2 * inset;
    return height > 0 ? height : pieceheight;
}

// The corner of the mywindow a field lives in; (0, 0) for a free-standing field.
void fieldorigin(const textfield &field, int &x, int &y)
{
    x = 0;
    y = 0;
    if (field.mywindowid < mywindowcount) {
        x = mywindows[field.mywindowid].x;
        y = mywindows[field.mywindowid].y;
    }
}

bool fieldholdspoint(const textfield &field, int originx, int originy, int x, int y)
{
    const int left = originx + field.x;
    const int top = originy + field.y;
    return left <= x && x <= left + field.width && top <= y && y <= top + skinbitmaps.myeditbox.height();
}

// The first enabled field of the form under the point: free-standing and
// shown, or (inopenmywindow) one of the open mywindow's, shown or not. -1
// when none.
int fieldatpoint(form::id form, int x, int y, bool inopenmywindow)
{
    if (inopenmywindow && openmywindow >= mywindowcount)
        return -1;
    for (int index = 0; index < textfieldcount; ++index) {
        const textfield &field = textfields[index];
        if (field.name.empty() || field.formid != form || field.disabled != 0)
            continue;
        if (inopenmywindow ? field.mywindowid != openmywindow : (field.mywindowid != noid || field.shown != 1))
            continue;
        int originx, originy;
        fieldorigin(field, originx, originy);
        if (fieldholdspoint(field, originx, originy, x, y))
            return index;
    }
    return -1;
}

bool editingonform(form::id form)
{
    return validfield(editedtextfield) && textfields[editedtextfield].formid == form;
}

void runfocusaction(std::uint16_t field)
{
    if (const textfieldactions *actions = findtextfieldactions(textfields[field].name); actions && actions->focus)
        actions->focus(field);
}

// Stores the edited field; a corrected text is checked once more, as
// stored, so that the bound or old text put back is accepted with the
// field's follow-up, as it would be at the next press.
void storeeditedfield(std::uint8_t followups)
{
    const std::uint16_t field = editedtextfield;
    if (commitedittextfield(followups) != valueacceptable && editedtextfield == field)
        commitedittextfield(followups);
}

} // namespace

textfieldactions textfieldactiontable[textfieldactioncount];

bool settextfieldactions(const textfieldactions &actions)
{
    if (actions.fieldname.empty())
        return false;
    textfieldactions *free = nullptr;
    for (textfieldactions &entry : textfieldactiontable) {
        if (entry.fieldname == actions.fieldname) {
            entry = actions;
            return true;
        }
        if (!free && entry.fieldname.empty())
            free = &entry;
    }
    if (!free)
        return false;
    *free = actions;
    return true;
}

const textfieldactions *findtextfieldactions(std::string_view fieldname)
{
    if (fieldname.empty())
        return nullptr;
    for (const textfieldactions &entry : textfieldactiontable)
        if (entry.fieldname == fieldname)
            return &entry;
    return nullptr;
}

std::int16_t validatetextfieldvalue(std::uint16_t field)
{
    if (!validfield(field))
        return valueacceptable;
    const textfield &record = textfields[field];
    if (record.minimum == -1)
        return valueacceptable;
    const std::string typed = editboxtext(record.formid);
    // The readers answer -1 for a text that is no number, so a typed -1 is
    // none either, except in a field whose range holds it (negative amounts).
    const bool takesminusone = record.minimum <= -1 && record.maximum >= -1;
    if (record.decimal == 0) {
        std::int32_t number = 0;
        if (!wholetextinteger(typed, number) || (number == -1 && !takesminusone))
            return valuenotanumber;
        if (number > record.maximum)
            return valueabovemaximum;
        if (number < record.minimum)
            return valuebelowminimum;
        return valueacceptable;
    }
    double number = 0;
    if (!wholetextnumber(typed, number) || (number == -1.0 && !takesminusone))
        return valuenotanumber;
    if (number > double(record.maximum))
        return valueabovemaximum;
    if (number < double(record.minimum))
        return valuebelowminimum;
    return valueacceptable;
}

void parkeditbox(form::id formid)
{
    putawayeditbox(formid, -1, -1, 1, 1);
}

std::int16_t commitedittextfield(std::uint8_t followups)
{
    const std::uint16_t field = editedtextfield;
    if (!validfield(field))
        return valueacceptable;
    textfield &record = textfields[field];
    const form::id form = record.formid;
    const textfieldactions *actions = findtextfieldactions(record.name);
    if (actions && actions->read)
        actions->read(field);
    const std::int16_t result = validatetextfieldvalue(field);
    if (result == valueabovemaximum)
        seteditboxtext(form, std::to_string(record.maximum));
    else if (result == valuebelowminimum)
        seteditboxtext(form, std::to_string(record.minimum));
    else if (result == valuenotanumber)
        seteditboxtext(form, record.text);
    record.text = editboxtext(form);

    if (result == valueacceptable) {
        parkeditbox(form);
        editedtextfield = noid;
    }
    if (followups == 1 && form == form::mainwindow) {
        if (actions && actions->commit && (result == valueacceptable || actions->commitaftercorrection))
            actions->commit(field);
    }
    return result;
}

void placeeditboxoverfield(std::uint16_t field, std::int16_t narrower, std::uint8_t followups)
{
    if (!validfield(field))
        return;
    editedtextfield = field;
    const textfield &record = textfields[field];
    const form::id form = record.formid;
    if (form == form::mainwindow)
        seteditboxpassword(form, maskedtextfield(record));
    int originx, originy;
    fieldorigin(record, originx, originy);
    // The box is the field's inside, or taller when the text would be cut
    // there, centred on the field as its drawn text is.
    int height = editboxheight();
    int top = originy + record.y + skinsettings[skinline::editboxy].number;
    if (const int needed = editboxtextheight(form); needed > height) {
        height = needed;
        top = originy + record.y + (skinbitmaps.myeditbox.height() - height) / 2;
    }
    placeeditbox(form, originx + record.x + skinsettings[skinline::editboxx].number, top, record.width - narrower,
                 height);
    seteditboxmaxlength(form, record.maxlength);
    seteditboxtext(form, record.text);
    // A field still holding the text it started with ("Search Text") is
    // typed over, not typed after; so is a number (an hour, a day), which is
    // replaced far more often than extended.
    if (!record.text.empty() && (record.text == record.initialtext || record.minimum != -1))
        selecteditboxtext(form);
    showeditbox(form, true);
    focuseditbox(form);
    if (followups == 1 && form == form::mainwindow)
        runfocusaction(field);
}

namespace
{

// A press on a form: the field being edited is stored, then the box moves to
// the field pressed or, when none was, goes with the press.
void focusfieldatpress(form::id formid, std::int16_t x, std::int16_t y, bool inmywindow)
{
    const int hit = fieldatpoint(formid, x, y, inmywindow);
    if (editingonform(formid)) {
        storeeditedfield(formid == form::mainwindow ? 1 : 0);
        // The text stays as stored, corrected or not; the box goes with the press.
        if (hit < 0 && editingonform(formid)) {
            parkeditbox(formid);
            editedtextfield = noid;
        }
    }
    if (hit >= 0)
        placeeditboxoverfield(std::uint16_t(hit), pressnarrower, formid == form::mainwindow ? 1 : 0);
}

} // namespace

void focusmaintextfield(form::id formid, std::int16_t x, std::int16_t y)
{
    focusfieldatpress(formid, x, y, false);
}

void focusmywindowtextfield(form::id formid, std::int16_t x, std::int16_t y)
{
    focusfieldatpress(formid, x, y, true);
}

void cmdialogkeytab()
{
    if (paintingsuspended || !editingonform(form::mainwindow))
        return;
    const std::uint16_t field = editedtextfield;
    const std::int16_t next =
        shiftheld == 1 ? previoustextfield(std::int16_t(field)) : nexttextfield(std::int16_t(field));
    if (next < 0)
        return;
    // The field is stored with what depends on its text (a date's suffix,
    // the start dates a calculation reads), so that nothing lags behind it.
    // Arriving by Tab chooses nothing: the option a press on a field ticks
    // stays as the user left it.
    storeeditedfield(1);
    if (openmywindow == noid)
        drawtextfields();
    else
        drawtextfield(std::int16_t(field));
    placeeditboxoverfield(std::uint16_t(next), tabnarrower, 0);
    if (skinhooks.repaintmainwindow)
        skinhooks.repaintmainwindow();
}

void globaleditboxKeyDown(std::uint16_t key)
{
    if (key == keyshift) {
        shiftheld = 1;
        return;
    }
    if ((key != keyenter && key != keyescape) || !validfield(editedtextfield))
        return;
    const std::uint16_t field = editedtextfield;
    const textfieldactions *actions = findtextfieldactions(textfields[field].name);
    const textfieldaction action = !actions ? nullptr : key == keyenter ? actions->enter : actions->escape;
    if (action) {
        action(field);
        return;
    }
    // A field with no action of its own is stored as a press elsewhere
    // would store it (a corrected text as corrected), and the typing ends.
    storeeditedfield(1);
    if (editedtextfield == field) {
        parkeditbox(textfields[field].formid);
        editedtextfield = noid;
    }
    if (skinhooks.repaintmainwindow)
        skinhooks.repaintmainwindow();
}

void globaleditboxKeyUp(std::uint16_t key)
{
    if (key == keyshift)
        shiftheld = 0;
}

editboxhandlers maineditboxhandlers()
{
    editboxhandlers handlers;
    // The box reports the platform's key codes; the entry code speaks the organiser's.
    handlers.keydown = [](int key, bool, bool) {
        if (const int code = virtualkeycode(key); code > 0)
            globaleditboxKeyDown(std::uint16_t(code));
    };
    handlers.tab = [](bool backwards) {
        shiftheld = backwards ? 1 : 0;
        cmdialogkeytab();
    };
    return handlers;
}
