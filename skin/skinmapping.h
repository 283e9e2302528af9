// The skin value file "Skin.mas": its 144 value lines read into the skin
// values, the conversions of colour, number, style and flag texts, and the
// signature test that marks the official skins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads "Skin.mas" of the skin currentskinindex into skinsettings; false on
// any failure (no file, or a value line that cannot be read).
bool loadskinmapping();

// Reads the lines of a whole "Skin.mas" into skinsettings, in file order, up to
// the first line that cannot be read. Returns 0 when every value line 7-150 is
// stored, else the number of the line that stopped the read (a missing line
// included). Values stored before it keep their new contents.
int readskinmappingtext(std::string_view contents);

// Converts one decoded value text by the kind of its line into skinsettings.
// False, and nothing stored, when the text is no value of that kind.
bool storeskinvalue(int line, std::string_view text);

// Colour words: "black", "white", "red", "blue", "aqua", "green", "silver"
// exactly; then the colour identifiers ("clRed", "clBtnFace", ...) in any
// letter case; then an integer (decimal, or "$" and hexadecimal digits) used
// as the colour value. Nothing for any other text.
std::optional<std::uint32_t> colourfromtext(std::string_view text);
// "[]", "[fsbold]", "[fsitalic]", "[fsunderline]", "[fsstrikeout]" exactly;
// any other text is no style.
std::uint8_t fontstylefromtext(std::string_view text);
// A whole text as a 32-bit integer: leading blanks, an optional sign, then
// decimal digits or "$" and up to 8 hexadecimal digits (their 32-bit pattern).
// Nothing for any other text or a decimal value outside 32 bits.
std::optional<std::int32_t> integerfromtext(std::string_view text);

// Digit by digit, the last digit of the sum of the two digits at each position
// (no carry), when both texts are equally long; a unchanged when they are not.
// Nothing when a character that takes part is not a digit.
std::optional<std::string> combinedigitstrings(std::string_view a, std::string_view b);
// The official-skin test of a skin's name (header line 3) and its stored
// signature code (header line 5), both as decoded texts.
bool skinsignatureok(std::string_view skinname, std::string_view storedcode);
