// Finding the skin element under the pointer, pixel by pixel: the first
// element in table order whose box holds the point and whose own image is not
// transparent there, with the main window's lock and right-button rules.
#pragma once
#include "skin/formids.h"

#include <cstdint>
#include <string>
#include <string_view>

// What the hit test keeps, given up whole by resethitteststate.
struct hitteststate {
    // The element a press hit, remembered for the release that acts on it;
    // shared by the press and release handlers of every window.
    std::string pressedelementname;
};
extern hitteststate hittestkept;
void resethitteststate();

// The name the program uses, into hittestkept.
extern std::string &pressedelementname;

// Sets name to the element hit at (x, y) on the form's picture, or to the
// empty text when nothing answers. rightbutton is 1 for a right press.
void getskinelementat(form::id formid, std::int16_t x, std::int16_t y, std::uint16_t rightbutton, std::string &name);

// A button that does not answer while the profile is locked, by name; the
// window that owns it enters it once at start-up.
void addlockedelement(std::string_view name);

// A button that answers the right button too, by name, while its rule says
// so (no rule: always); every other button answers only the left. The window
// that owns it enters it once at start-up.
using rightbuttonrule = bool (*)();
void addrightbuttonelement(std::string_view name, rightbuttonrule answers = nullptr);

// The item of the mywindow under the point, or none; edges excluded, a
// separator line counts as none.
std::uint16_t mywindowitemat(std::uint16_t id, std::int16_t x, std::int16_t y);
