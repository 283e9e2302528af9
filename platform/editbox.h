// The one hidden single-line edit box of a window, moved over the text field
// being typed into.
#pragma once

#include "platform/formid.h"
#include "platform/forms.h"

#include <functional>
#include <string>

struct editboxhandlers {
    std::function<void(int key, bool shift, bool control)> keydown; // before the box handles the key
    std::function<void(bool backwards)> tab;                        // Tab or Shift+Tab
};

// Creates the form's edit box, hidden. The form must exist.
void createeditbox(form::id form, editboxhandlers handlers);
void placeeditbox(form::id form, int x, int y, int width, int height);
void showeditbox(form::id form, bool shown);
// Hides the box and moves it there; a box not made yet is not made for it,
// but comes so when it is first used.
void putawayeditbox(form::id form, int x, int y, int width, int height);
bool editboxshown(form::id form);
void focuseditbox(form::id form);
// Types the key into the form's edit box as though pressed now, when the box
// is shown with the window's keyboard focus: what the box does not take goes
// on to the window, as a key pressed there does. False, with nothing typed,
// when the box is hidden or has not that focus.
bool typeintoeditbox(form::id form, const typedkey &key);
std::string editboxtext(form::id form);
// The text is put in whole, even when longer than the box's length: typing
// then never makes it longer than it was put in (deleting and typing in its
// place are the user's), and it is read back whole unless the user shortened it.
void seteditboxtext(form::id form, const std::string &text);
// The most characters typing brings a text to; 0 = no limit.
void seteditboxmaxlength(form::id form, int maxlength);
void seteditboxpassword(form::id form, bool password); // shows "*" per character
// The box draws its text as a canvas draws this font (cellheight as a canvas
// font's positive height: the text's whole height), so what is typed looks as
// the field shows it, digits and descenders whole.
void seteditboxfont(form::id form, const std::string &family, int cellheight);
// The least height in pixels at which the box shows its text whole.
int editboxtextheight(form::id form);
// Selects the whole text, so that what is typed next replaces it.
void selecteditboxtext(form::id form);
// Pastes the clipboard's text as Ctrl+V does: what fits in the box's length is
// kept, and a note under the box says when the rest was left out.
void pasteintoeditbox(form::id form);
// True when the box's last paste was longer than the room it had.
bool editboxpasteshortened(form::id form);
