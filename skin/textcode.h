// The small text routines the file formats rest on: the three-digit text code
// for free text, key-and-value line splitting, cutting characters off a text,
// number conversions that never throw, and a file's lines and number words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class tabletext;

// Free text in files is written as three decimal digits per byte of its UTF-8
// form ("a" is "097", a line break "013010"), so that any character survives a
// one-value-per-line file. The empty text encodes to the empty text.
std::string encodefiletext(std::string_view text);
// The same into a caller's string, reusing its storage.
void encodefiletext(std::string_view text, std::string &encoded);

// Reads the code back as files written by every version read: each group of
// three is read as a whole number (as safestrtoint reads a text) of which the
// low 8 bits are the byte ("256" is 0); two characters left at the end are a
// last group, a single one is not read ("0970" is "a", "09712" is "a" and
// the byte 12). Refuses (returns false, text emptied) a group that is no
// number; the caller decides what a refusal means (usually: the file is
// unreadable). Never reads past the text.
bool decodefiletext(std::string_view encoded, std::string &text);
// The same, straight into a table's text, with no copy made first (defined
// beside the table text, in skin/tabletext.cpp, so that the generators that
// compile this file alone need none).
bool decodefiletext(std::string_view encoded, tabletext &text);
// What decodefiletext is made of: the decoded text's size, and the decoding
// into size bytes at out.
std::size_t decodedfiletextsize(std::string_view encoded);
bool decodefiletextinto(std::string_view encoded, char *out);

// The text after the first separator, with its spaces tidied: a run of spaces
// keeps only its last one, a space right after "=" and trailing spaces are
// dropped. Empty when the separator does not occur.
std::string textafterseparator(std::string_view text, char separator);
// Everything before the first separator, spaces included; the whole text when
// the separator does not occur.
std::string textbeforeseparator(std::string_view text, char separator);

// The text less its first n bytes (fromstart 1) or its last n (fromstart 0).
std::string removechars(std::string_view text, int n, std::uint8_t fromstart);

// The value of a hexadecimal digit (either case); -1 for any other character.
int hexdigitvalue(char c);

// The whole text as a 32-bit integer: optional leading blanks, an optional
// sign, then decimal digits or "$" and hexadecimal digits (a hexadecimal value
// gives its 32-bit pattern). -1 for anything else, an out-of-range value
// included; a real "-1" looks the same.
std::int32_t safestrtoint(std::string_view text);
// The same conversion telling a failure apart from a real -1: false, and
// value untouched, for a text that is no such number.
bool wholetextinteger(std::string_view text, std::int32_t &value);
// The whole text as a finite number, with "." or "," as the decimal point
// (C locale) and blanks allowed around it; -1.0 for anything else, an
// out-of-range value included.
double safestrtofloat(std::string_view text);
// The same conversion telling a failure apart from a real -1: false, and
// value untouched, for a text that is no such number.
bool wholetextnumber(std::string_view text, double &value);

// The lines of a file: ended by CR LF, LF or a lone CR. A file ended by CR
// LF has no empty line after its last one.
std::vector<std::string_view> splitfilelines(std::string_view text);
// The same lines one at a time, from `at` on, which moves past the line:
// nothing at the end. A reader that needs one line at a time holds none of
// the others (a file of millions of empty lines would need many times its
// size as a list).
std::optional<std::string_view> nextfileline(std::string_view text, std::size_t &at);

// The first count blank-separated integers of a line into values; false when
// there are fewer, or a word that is not a decimal integer (an optional sign
// and digits). A value too large for long long reads as its lowest value,
// which every range check refuses. Further words are ignored.
bool integerwords(std::string_view line, long long *values, int count);
