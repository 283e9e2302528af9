/*
 * Keeps the fixed tables of one-line text fields and named text items, where a slot with an empty
 * name is free. The add functions take the first free slot and the free functions empty a slot so
 * it can be taken again. Lookups scan for the first exact name. Tab order steps through the named,
 * enabled fields of the field's Tab group in slot order, wrapping round. When
 * textfieldimagebuilder is installed, each added field gets its background built at once.
 */
#include "skin/textfields.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"

constinit fixedtable<textfield, textfieldcount> textfields;
constinit fixedtable<textitem, textitemcount> textitems;

void (*textfieldimagebuilder)(std::int16_t field) = nullptr;

namespace
{

template <typename record, std::size_t count>
std::int16_t findbyname(const fixedtable<record, count> &table, std::string_view name)
{
    // No part is named by the empty text; it only marks free slots. A table
    // never built holds only free slots.
    if (name.empty() || !table.built())
        return -1;
    // Slot order settles duplicates: the lowest slot with the name is always the one returned, and
    // later slots of that name are never found by name.
    for (std::size_t index = 0; index < count; ++index)
        if (table[index].name == name)
            return std::int16_t(index);
    return -1;
}

// A freed slot keeps its old tab group until it is taken again, so only named
// fields are candidates.
bool tabtarget(int candidate, int field)
{
    // Only the name, the Tab group number and disabled are compared, so a field of another form,
    // or a hidden field, that shares the group number is reached as well.
    return candidate != field && !textfields[candidate].name.empty() &&
           textfields[candidate].tabgroup == textfields[field].tabgroup && textfields[candidate].disabled == 0;
}

} // namespace

std::int16_t addtextfield(form::id formid, mywindowid::id mywindowid, std::string_view name, std::int16_t x,
                          std::int16_t y, std::int16_t width, std::string_view text, std::int16_t maxlength,
                          std::int32_t minimum, std::int32_t maximum, std::int32_t tabgroup, std::uint8_t decimal,
                          std::uint8_t enabled, std::uint8_t shown)
{
    if (name.empty())
        return -1;
    for (int index = 0; index < textfieldcount; ++index) {
        textfield &field = textfields[index];
        if (!field.name.empty())
            continue;
        field.formid = formid;
        field.mywindowid = mywindowid;
        field.name = name;
        field.x = x;
        field.y = y;
        field.width = width;
        field.text = text;
        field.initialtext = text;
        field.maxlength = maxlength;
        field.minimum = minimum;
        field.maximum = maximum;
        field.tabgroup = tabgroup;
        field.decimal = decimal;
        field.disabled = std::uint8_t(enabled ? 0 : 1);
        field.shown = shown;
        if (textfieldimagebuilder)
            textfieldimagebuilder(std::int16_t(index));
        return std::int16_t(index);
    }
    return -1;
}

std::int16_t addtextitem(form::id formid, mywindowid::id mywindowid, std::string_view name, std::string_view text,
                         std::int16_t x, std::int16_t y, std::uint8_t centre, std::uint8_t rightalign,
                         std::uint32_t colour, std::uint8_t fontstyle, std::int16_t fontheight)
{
    if (name.empty())
        return -1;
    for (int index = 0; index < textitemcount; ++index) {
        textitem &item = textitems[index];
        if (!item.name.empty())
            continue;
        item.formid = formid;
        item.mywindowid = mywindowid;
        item.name = name;
        item.text = text;
        item.x = x;
        item.y = y;
        item.centre = centre;
        item.rightalign = rightalign;
        item.colour = colour;
        item.fontstyle = fontstyle;
        item.fontheight = fontheight;
        return std::int16_t(index);
    }
    return -1;
}

std::int16_t findtextfield(std::string_view name)
{
    return findbyname(textfields, name);
}

std::int16_t findtextitem(std::string_view name)
{
    return findbyname(textitems, name);
}

std::int16_t nexttextfield(std::int16_t field)
{
    if (field < 0 || field >= textfieldcount)
        return -1;
    // The loop starts at the field itself, which tabtarget rejects, so the scan really begins one
    // slot on; the second loop wraps round from slot 0. Example: with the group's fields in slots
    // 3, 7 and 9, from 9 the first loop finds nothing and the second returns 3; a field alone in
    // its group gives -1.
    for (int candidate = field; candidate < textfieldcount; ++candidate)
        if (tabtarget(candidate, field))
            return std::int16_t(candidate);
    for (int candidate = 0; candidate <= field; ++candidate)
        if (tabtarget(candidate, field))
            return std::int16_t(candidate);
    return -1;
}

std::int16_t previoustextfield(std::int16_t field)
{
    if (field < 0 || field >= textfieldcount)
        return -1;
    // This mirrors nexttextfield: it scans down from the slot below, then from the last slot down
    // to the field. With the group's fields in slots 3, 7 and 9, from 3 the first loop finds
    // nothing and the second returns 9.
    for (int candidate = field - 1; candidate >= 0; --candidate)
        if (tabtarget(candidate, field))
            return std::int16_t(candidate);
    for (int candidate = textfieldcount - 1; candidate >= field; --candidate)
        if (tabtarget(candidate, field))
            return std::int16_t(candidate);
    return -1;
}

std::string textfieldtext(std::string_view name)
{
    const std::int16_t field = findtextfield(name);
    // Returns a copy, so changing the result leaves the field as it is; settextfieldtext writes
    // it.
    return field >= 0 ? textfields[field].text : std::string();
}

void settextfieldtext(std::string_view name, std::string_view text)
{
    const std::int16_t field = findtextfield(name);
    if (field >= 0)
        textfields[field].text = text;
}

void freetextfield(std::int16_t index)
{
    if (index < 0 || index >= textfieldcount)
        return;
    // Position, bounds, length and tabgroup are left as they were; the next addtextfield
    // overwrites them, and until then the empty name keeps tabtarget and findtextfield off the
    // slot.
    textfield &field = textfields[index];
    field.background = canvas();
    field.imagelist = canvas();
    field.mywindowid = noid;
    field.viewid = noid;
    field.name.clear();
    field.text.clear();
    field.initialtext.clear();
    field.shown = 0;
    field.disabled = 0;
}

void freetextitem(std::int16_t index)
{
    if (index < 0 || index >= textitemcount)
        return;
    // Position, colour, font and rightalign stay until addtextitem overwrites them; the empty name
    // alone frees the slot.
    textitem &item = textitems[index];
    item.name.clear();
    item.text.clear();
    item.centre = 0;
    item.mywindowid = noid;
    item.viewid = noid;
}
