// Typing into text fields through the one hidden edit box of a window: the
// box is moved over the field pressed, the typed text is checked against the
// field's bounds and stored when the user presses elsewhere or tabs on, and
// Tab and Shift+Tab walk the field's Tab group. Enter and Esc belong to the
// features that own the fields, reached through the field actions table.
#pragma once

#include "platform/editbox.h"
#include "skin/formids.h"

#include <cstdint>
#include <string_view>

// What the typing keeps, given up whole by resettextentrystate.
struct textentrystate {
    // The field whose text is in an edit box; noid = none. One at a time, across all windows.
    std::uint16_t editedtextfield = noid;
    // 1 while Shift is held in the main window's edit box: Tab then goes backwards.
    std::uint8_t shiftheld = 0;
};
extern textentrystate textentrykept;
void resettextentrystate();

// The names the program uses, into textentrykept.
extern std::uint16_t &editedtextfield;
extern std::uint8_t &shiftheld;

// What validatetextfieldvalue finds.
constexpr std::int16_t valueacceptable = -1; // also every text of an unbounded field
constexpr std::int16_t valuenotanumber = 1;
constexpr std::int16_t valueabovemaximum = 2;
constexpr std::int16_t valuebelowminimum = 3;

// Key codes the edit box and window key handlers act on.
constexpr std::uint16_t keyenter = 13;
constexpr std::uint16_t keyshift = 16;
constexpr std::uint16_t keyescape = 27;
constexpr std::uint16_t keyf1 = 112;
constexpr std::uint16_t keyarrowup = 38;
constexpr std::uint16_t keyarrowdown = 40;

// Checks the text in the field's window's edit box against the field's
// bounds (minimum -1: unbounded). A typed "-1" counts as no number, except in
// a field whose range holds -1.
std::int16_t validatetextfieldvalue(std::uint16_t field);

// Stores the edit box text into the edited field: the field's read action
// first says what the typing stands for, then a number out of bounds is
// replaced by the bound it broke, a text that is no number by the field's
// previous text. An accepted text hides the box and ends the edit; with
// followups 1 (main window only) the field's commit action runs. Returns the
// check's result; valueacceptable when no field is being edited.
std::int16_t commitedittextfield(std::uint8_t followups);
// Moves the window's edit box over the field (inside its mywindow when it
// has one), narrower than the field by the given pixels, with the field's
// text and length, shown and focused. The length bounds what typing adds: a
// text longer than it (a reminder added where more was allowed) is shown and
// stored whole unless the user shortens it; with followups 1 (main window only)
// the field's focus action runs.
void placeeditboxoverfield(std::uint16_t field, std::int16_t narrower, std::uint8_t followups);
// Hides the form's edit box at (-1, -1); a box not made yet is not made for it.
void parkeditbox(form::id formid);

// At the start of every press while a mywindow is open (main window, file
// selector, event selector): stores the edited field and moves the box over
// the open mywindow's field under the point, or hides it.
void focusmywindowtextfield(form::id formid, std::int16_t x, std::int16_t y);
// The same while no mywindow is open, for the fields outside mywindows (main
// window, file selector, event selector, unlock).
void focusmaintextfield(form::id formid, std::int16_t x, std::int16_t y);

// Tab (Shift+Tab while shiftheld) in the main window's edit box: stores the
// field, with its commit action, and moves the box to the next (previous)
// field of its Tab group without the field's focus action (a press's), then
// repaints the main window.
void cmdialogkeytab();
// Key down and up in the main window's edit box: Shift is remembered, Enter
// and Esc go to the edited field's actions; in a field without one they
// store the field (with its commit action) and end the typing.
void globaleditboxKeyDown(std::uint16_t key);
void globaleditboxKeyUp(std::uint16_t key);
// The handlers the main window's edit box is created with: its Tab key.
editboxhandlers maineditboxhandlers();

// What the features do with their fields, by field name: after an accepted
// text is stored (commit; commitaftercorrection 1 also after a corrected
// one), after the edit box was placed over the field (focus), on Enter and
// Esc, and at every store before the typed text is checked against the
// field's bounds (read: it may put what the typing stands for into the box,
// as an hour typed on a 24-hour clock into a 12-hour field). The toolkit's
// own entries are there from the start; a feature adds its own with
// settextfieldactions. Empty slots have no field name.
using textfieldaction = void (*)(std::uint16_t field);
struct textfieldactions {
    std::string_view fieldname;
    textfieldaction commit = nullptr;
    std::uint8_t commitaftercorrection = 0;
    textfieldaction focus = nullptr;
    textfieldaction enter = nullptr;
    textfieldaction escape = nullptr;
    textfieldaction read = nullptr;
};
constexpr int textfieldactioncount = 64;
extern textfieldactions textfieldactiontable[textfieldactioncount];
// Puts the actions of a field name into the table, replacing the entry of that
// name; false when the table is full. The name must outlive the table (a literal).
bool settextfieldactions(const textfieldactions &actions);
// The actions of a field name; nullptr when it has none.
const textfieldactions *findtextfieldactions(std::string_view fieldname);
