// Text fields as pictures: each field's background built from the skin's
// edit-box piece, and the field texts drawn on it (fitted to the field, one
// "*" per character in password fields).
#pragma once

#include "platform/canvas.h"
#include "skin/formids.h"
#include "skin/textfields.h"

#include <cstdint>
#include <string>
#include <string_view>

// Builds the field's background from the edit-box piece: the piece at the
// left, its middle 5 columns repeated, its last 10 columns at the right.
// noid (or any index outside the table) does nothing. The field adders call
// it through textfieldimagebuilder, which this file installs.
void buildtextfieldimage(std::int16_t field);

// Every shown field outside mywindows of the main window, file selector, event
// selector and unlock windows, background and text; an open mywindow that
// covers the main window's fields (mywindowtraits.coversfields, the preference
// boxes) is drawn again over them.
void drawtextfields();
// The same for one window's picture, for windows that draw themselves.
void drawformtextfields(form::id formid);
// The text of one field of a main-window mywindow, at its place in that
// mywindow, without its background (which is part of the mywindow's frame).
void drawtextfield(std::int16_t field);

// A field whose text is shown as one "*" per character (a password), by
// window and name; its owner registers it once at start-up.
void addmaskedtextfield(form::id form, std::string_view name);
// 1 for the fields whose text is shown as one "*" per character.
bool maskedtextfield(const textfield &field);
// The part of the field's text that is shown: at most max-length characters,
// each kept only while the shown text stays narrower than the field less 5
// pixels in the picture's current font (a wider character is left out, a
// narrower one after it may still come). Masked fields give "*" per character.
std::string shownfieldtext(const canvas &picture, const textfield &field, bool masked);
// Draws the field's shown text in the picture's current font, 4 pixels in
// from the field's left and centred on the edit-box piece's height; offset by
// the mywindow's corner for fields inside one.
void drawfieldtext(canvas &picture, const textfield &field, int offsetx, int offsety, bool masked);
