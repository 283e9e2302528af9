// The version test of the files this program reads that carry the version of
// the program that wrote them (profiles, skins, event packs): the version is
// a number, written with three significant digits and compared as text with
// this program's own.
#pragma once

#include <string_view>

constexpr const char *programversion = "1.11";

// What the version test keeps, given up whole by resetversionteststate.
struct versionteststate {
    // The version read by the last test; 0 when that text was no number.
    double lastparsedversion = 0;
};
extern versionteststate versiontestkept;
void resetversionteststate();

// The name the program uses, into versiontestkept.
extern double &lastparsedversion;

// Reads a version ("." or "," as the decimal point, blanks around it allowed)
// into lastparsedversion. False, and 0 there, when the text is no number.
bool parseversion(std::string_view text);

// The version with three significant digits ("1.1" for 1.10, "2" for 2.0),
// compared as text with programversion: below 0 when it sorts before it, 0
// when it is the same text, above 0 after it. A text comparison, so 10 sorts
// after "1.11" and 1.2 does too.
int compareversion(double version);

// lastparsedversion is exactly this program's version.
bool fileversioniscurrent();

// A version text that names a program newer than this one; a text that is no
// number is never newer (files that cannot be told count as compatible).
bool versionisnewer(std::string_view text);
