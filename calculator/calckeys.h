// Every key of the calculator, pressed with the mouse or typed: the admission
// rules, the editing of the current step, the keys that act outside the
// equation (clear, converter, undo, redo, memories, DEG/RAD), the keyboard
// map, opening afresh and what the two displays show.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The number the pi key writes, with every digit a value keeps.
extern const std::string calcpitext;

bool iscalculatornumberbutton(std::string_view key);
bool iscalculatoroperatorbutton(std::string_view key);
bool iscalculatorfunctionbutton(std::string_view key);
bool iscalculatormemorybutton(std::string_view key);

// 1 when the key may edit the current step now, given the current token's
// text; 0 when it is refused (the keys that act outside the equation act all
// the same). Besides the order of tokens, a key is refused when the step's 25
// token slots could no longer hold the closing brackets still owed, when a
// typed number already has 24 digits, and when "=" or an operator would need
// a step past the 300th.
std::uint8_t iscalculatorbuttonadmitted(std::string_view key, std::string_view currenttext);
// Why a key that may follow the step's tokens is refused at a table's bound:
// "Equation full" (the step's slots), "History full" (no step after the
// 300th), also for a digit after a refused operator, or "24 digits at most";
// empty when the tables take it.
std::string_view calcboundnotice(std::string_view key, std::string_view currenttext);

// Runs one key, named by its element name; rightbutton is 1 for a press with
// the right mouse button (only the memory keys answer it). Ends by updating
// the display texts and repainting the calculator window. The empty name (an
// unmapped key) does nothing.
void calculatorbuttonpressed(std::string_view key, std::uint8_t rightbutton);

// The calculator key of a virtual key code of the keyboard map (arrows 37
// and 39, digits 48-57 and 96-105, keypad 106, 107, 109, 110, 111, Enter 13,
// Delete 46); empty for any other code.
std::string_view calculatorkeyname(int virtualkey);
// The calculator key a typed character names: a digit its key, "(" and ")"
// the brackets, "+", "-", "*" and "/" the operators, "." the point and "="
// equals; empty for any other character, which the calculator has no key for.
std::string_view calculatortypedkeyname(char typed);
// The key handler: runs the mapped key as a left press.
void calculatorkeypressed(int virtualkey);
// The key-release handler: every key of the calculator window loses its
// pressed look.
void releasecalculatorkeys();

// The calculator as every opening leaves it: result "0", empty equation, the
// 300 steps empty with no redo, no error, prompt or second function, empty
// memories with their keys captioned "M1", "M2", "M3". The angle mode stays.
void resetcalculator();

// Puts a computed number (a number text) in place of the current token, as a
// result, where a number may stand: not while an error shows, nor right after
// a closing bracket. False when refused or when the text is not a number.
bool insertcalcnumber(std::string_view text);

// "+", "-", "/" or "*" for an operator key; empty otherwise.
std::string calcoperatorsymbol(std::string_view operatorkey);
// What the result display shows: the error text while one shows, else the
// result with 15 significant digits. With a measure, a result whose text
// (with the pending operator shown after it) is not narrower than maxwidth
// keeps fewer digits, down to one, so that it fits: a four-digit exponent
// takes the room of mantissa digits, never the exponent's.
std::string calcresultshowntext(int maxwidth = 0, const std::function<int(std::string_view)> &measure = nullptr);
// What the equation display shows: the prompt, else the notice, else "2nd
// Function" while the second function is on, else the current step's tokens joined (results with
// 15 digits, typed numbers as typed). With a measure, a token is appended only
// while the joined text stays narrower than maxwidth; a result keeps fewer
// digits where that makes it fit, as on the result display; a token that
// still does not fit is left out and later, shorter ones may be appended.
std::string composecalcequationtext(int maxwidth = 0, const std::function<int(std::string_view)> &measure = nullptr);
// Writes both display texts into the text items "calcresultscreen" and
// "calcequationscreen" when the calculator window has made them.
void updatecalcdisplays();
