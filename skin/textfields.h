// One-line text fields (typed into through the one edit box) and named text
// items (labels, readouts, messages), with their Tab groups.
#pragma once

#include "platform/canvas.h"
#include "skin/fixedtable.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/viewids.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr int textfieldcount = 200;
constexpr int textitemcount = 250;

struct textfield {
    std::int16_t x = 0; // relative to its mywindow when it has one, else absolute
    std::int16_t y = 0;
    std::int16_t width = 0;     // the edit box over it is 6 pixels narrower
    std::int16_t maxlength = 0; // characters the edit box accepts
    mywindowid::id mywindowid = noid;
    form::id formid = form::mainwindow;
    view::id viewid = noid;
    std::int32_t minimum = 0; // -1: not checked as a number at all
    std::int32_t maximum = 0;
    std::int32_t tabgroup = 0;
    std::uint8_t shown = 0;
    std::uint8_t disabled = 0;
    std::uint8_t decimal = 0; // 1: bounds checked on a decimal number, else on an integer
    std::string name;         // empty = free slot
    std::string text;
    std::string initialtext; // the text the field was defined with
    canvas background;
    canvas imagelist;
};

struct textitem {
    form::id formid = form::mainwindow;
    mywindowid::id mywindowid = noid; // x and y are relative to it when set
    view::id viewid = noid;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t fontheight = 0;
    std::uint8_t centre = 0;
    std::uint8_t rightalign = 0;
    std::uint32_t colour = 0; // 0x00BBGGRR
    std::string name;         // empty = free slot
    std::string text;
    std::uint8_t fontstyle = 0;
};

extern fixedtable<textfield, textfieldcount> textfields;
extern fixedtable<textitem, textitemcount> textitems;

// Fills the first free slot (empty name) and builds the field's background.
// Returns the slot, or -1 when the table is full or the name is empty (an
// empty name would leave the slot free for the next addition).
std::int16_t addtextfield(form::id formid, mywindowid::id mywindowid, std::string_view name, std::int16_t x,
                          std::int16_t y, std::int16_t width, std::string_view text, std::int16_t maxlength,
                          std::int32_t minimum, std::int32_t maximum, std::int32_t tabgroup, std::uint8_t decimal,
                          std::uint8_t enabled, std::uint8_t shown);
std::int16_t addtextitem(form::id formid, mywindowid::id mywindowid, std::string_view name, std::string_view text,
                         std::int16_t x, std::int16_t y, std::uint8_t centre, std::uint8_t rightalign,
                         std::uint32_t colour, std::uint8_t fontstyle, std::int16_t fontheight);

// Index of the first slot with exactly this name; -1 when none (and for the empty name).
std::int16_t findtextfield(std::string_view name);
std::int16_t findtextitem(std::string_view name);
// The text of the field of that name; empty when there is none.
std::string textfieldtext(std::string_view name);
// Sets the text of the field of that name; nothing when there is none.
void settextfieldtext(std::string_view name, std::string_view text);

// The field Tab and Shift+Tab move to within the field's Tab group: enabled
// fields in table order, wrapping round; -1 when there is none.
std::int16_t nexttextfield(std::int16_t field);
std::int16_t previoustextfield(std::int16_t field);

// Frees a text field or text item slot as a removed mywindow frees it.
void freetextfield(std::int16_t field);
void freetextitem(std::int16_t item);

// Builds the field's background picture once the skin's pictures are loaded;
// installed by the drawing code. Without it fields keep an empty background.
extern void (*textfieldimagebuilder)(std::int16_t field);
