// The values of RUrov's "Skin.mas": one table, line by line, that the value
// file is written from and that the pictures read their layout from, so that
// a position tuned here moves both the part and whatever is drawn behind it.
#pragma once

#include <QColor>
#include <string>
#include <vector>

enum class valuekind { colour, number, style, text, flag };

struct skinmasvalue {
    int line = 0;         // position in the file, 7-150
    const char *key = ""; // written before "=", never read back
    valuekind kind = valuekind::number;
    int number = 0;   // number lines
    QColor colour;    // colour lines
    std::string text; // style, text and flag lines, as written
};

// Header lines 1-6 of the file.
struct skinheader {
    std::string name = "RUrov";
    std::string version = "1.11";
    std::string author = "Quillory";
    std::string description;
};

// The main window these values lay out: its width is the width of the body
// picture, its height fixed by the program.
constexpr int mainwidth = 460;
constexpr int mainheight = 600;
constexpr int titlebarheight = 110;

// The 144 value lines in file order. Some positions are measured (the tagline
// is centred in the skin's own font), so this needs the fonts installed.
const std::vector<skinmasvalue> &rurovvalues();

// One value by its line number (7-150).
int skinnumber(int line);
QColor skincolour(int line);
const std::string &skintext(int line);

// The header's signature code for a skin name under the official-skin test.
std::string officialsignature(const std::string &skinname);

// The whole file, CRLF line ends, every value in the three-digit code.
std::string skinmasfile(const skinheader &header);

// A colour as a value line writes it: "$" and the hexadecimal 0x00BBGGRR.
std::string colourvaluetext(const QColor &colour);
