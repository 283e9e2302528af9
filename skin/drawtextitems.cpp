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

// The parts of one tab of the Advanced Copy and Delete window whose dates are kept in step.
struct daterange {
    const char *tomonth; // month buttons: their captions are short month names
    const char *frommonth;
    const char *fromday; // text fields holding day numbers
    const char *today;
    const char *ndays;
    const char *ndaysth; // text items showing the suffixes
    const char *fromdayth;
    const char *todayth;
};
constexpr daterange repeatrange = {"repeattomonth", "repeatfrommonth", "repeatfromday",   "repeattoday",
                                   "repeatndays",   "repeatndaysth",   "repeatfromdayth", "repeattodayth"};
constexpr daterange ignorerange = {"ignoretomonth", "ignorefrommonth", "ignorefromday",   "ignoretoday",
                                   "ignorendays",   "ignorendaysth",   "ignorefromdayth", "ignoretodayth"};

skinelement *elementnamed(const char *name)
{
    const std::int16_t index = findskinelement(name);
    return index >= 0 ? &skinelements[index] : nullptr;
}

textfield *fieldnamed(const char *name)
{
    const std::int16_t index = findtextfield(name);
    return index >= 0 ? &textfields[index] : nullptr;
}

// Days in the month a month button names; -1 when its caption is no month.
int lengthofmonthcaption(const skinelement &button)
{
    const std::int16_t month = monthabbrevindex(button.caption);
    return month >= 0 && month < 12 ? monthlengths[month] : -1;
}

// A day number no longer than its month.
void cutdaytomonth(textfield *day, const skinelement *month)
{
    if (!day || !month)
        return;
    const int length = lengthofmonthcaption(*month);
    if (length > 0 && safestrtoint(day->text) > length)
        day->text = std::to_string(length);
}

void setsuffixitem(const char *itemname, const char *fieldname)
{
    const std::int16_t item = findtextitem(itemname);
    const textfield *field = fieldnamed(fieldname);
    if (item >= 0 && field)
        textitems[item].text = ordinalsuffixoftext(field->text);
}

// Each step reads the texts as the steps before it left them. True when a
// text changed.
bool keepdaterangeinstep(const daterange &range)
{
    skinelement *tomonth = elementnamed(range.tomonth);
    skinelement *frommonth = elementnamed(range.frommonth);
    textfield *fromday = fieldnamed(range.fromday);
    textfield *today = fieldnamed(range.today);

    const std::string before[3] = {tomonth ? tomonth->caption : std::string(), fromday ? fromday->text : std::string(),
                                   today ? today->text : std::string()};
    if (tomonth && frommonth && monthabbrevindex(tomonth->caption) < monthabbrevindex(frommonth->caption))
        tomonth->caption = frommonth->caption;
    cutdaytomonth(fromday, frommonth);
    cutdaytomonth(today, tomonth);

    if (tomonth && frommonth && fromday && today && tomonth->caption == frommonth->caption) {
        const int length = lengthofmonthcaption(*frommonth);
        const std::int32_t from = safestrtoint(fromday->text);
        const std::int32_t to = safestrtoint(today->text);
        // Only days that are numbers are moved; a month of its own starts after its first day.
        if (length > 0 && from >= 0 && to >= 0 && to <= from) {
            if (from < length)
                today->text = std::to_string(from + 1);
            else
                fromday->text = std::to_string(from - 1);
        }
    }

    setsuffixitem(range.ndaysth, range.ndays);
    setsuffixitem(range.fromdayth, range.fromday);
    setsuffixitem(range.todayth, range.today);
    return (tomonth && tomonth->caption != before[0]) || (fromday && fromday->text != before[1]) ||
           (today && today->text != before[2]);
}

canvas *itemcanvas(form::id form)
{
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

textitemfontname textitemfontof(form::id form)
{
    for (const registeredtextitemfont &entry : registeredtextitemfonts)
        if (entry.fontname && entry.form == form)
            return entry.fontname;
    return nullptr;
}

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

void keepcopydatesinstep(mywindowid::id mywindowid)
{
    const daterange *range = mywindowid == mywindowid::copy     ? &repeatrange
                             : mywindowid == mywindowid::ignore ? &ignorerange
                                                                : nullptr;
    if (!range)
        return;
    // Moving one day can call for moving the other; three rounds settle any range.
    for (int round = 0; round < 3; ++round)
        if (!keepdaterangeinstep(*range))
            break;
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
    keepcopydatesinstep(textitems[index].mywindowid);

    textitem &item = textitems[index];
    for (const viewsuffixfield &entry : viewsuffixfields)
        if (!entry.fieldname.empty() && entry.view == item.viewid) {
            if (const textfield *field = fieldnamed(entry.fieldname.c_str()))
                item.text = ordinalsuffixoftext(field->text);
            break;
        }

    canvas *target = itemcanvas(item.formid);
    if (!target || target->empty())
        return;
    canvas &picture = *target;
    const textitemfontname ownfont = textitemfontof(item.formid);
    if (ownfont)
        picture.font.name = ownfont();
    picture.font.colour = item.colour;
    picture.font.height = item.fontheight;
    picture.font.style = item.fontstyle;

    const bool inmywindow = item.mywindowid < mywindowcount;
    std::string text = item.text;
    const textitemrule *drawing = inmywindow ? nullptr : textitemruleof(item.formid, item.name);
    if (drawing && drawing->shown)
        text = drawing->shown(picture, std::move(text));

    const int textwidth = measuredtextwidth(picture, text);
    const int left = inmywindow ? mywindows[item.mywindowid].x : 0;
    const int top = inmywindow ? mywindows[item.mywindowid].y : 0;
    int x;
    if (item.centre) {
        const int span = inmywindow ? mywindows[item.mywindowid].width : formcentringwidth(item.formid);
        x = left + span / 2 - textwidth / 2;
    } else if (drawing && drawing->endsatx) {
        x = left + item.x - textwidth;
    } else {
        x = left + item.x;
    }
    picture.textout(x, top + item.y, text);

    if (ownfont)
        picture.font.name = skinsettings[skinline::fontname].text;
}
