// The colours the generator draws with, by role. They start as the RUrov
// skin's and the program's own pictures': a dark slate title bar over a
// light, cool-grey work area, with one blue accent. usedarkpalette() gives
// every role the dark skin's colour instead (the names say the role in RUrov:
// "white" is the face of fields and buttons, "ink" the text on them).
#pragma once

#include <QColor>

namespace palette
{

// Slate scale, darkest first.
inline QColor slate950{0x17, 0x1E, 0x27}; // outer edge of the title bar
inline QColor slate900{0x1F, 0x27, 0x31}; // drag strip
inline QColor slate800{0x27, 0x31, 0x3D}; // title bar
inline QColor slate700{0x34, 0x40, 0x4E}; // tiles on the title bar
inline QColor slate650{0x40, 0x4D, 0x5D}; // tile edges on the title bar
inline QColor slate600{0x4E, 0x5B, 0x6B};
inline QColor slate500{0x69, 0x76, 0x87}; // quiet glyphs on light faces
inline QColor slate400{0x91, 0x9D, 0xAC};
inline QColor slate300{0xB4, 0xBE, 0xCA}; // borders on light ground
inline QColor slate200{0xD3, 0xDA, 0xE2}; // dividers
inline QColor slate100{0xE5, 0xEA, 0xF0}; // bands, function keys
inline QColor slate50{0xF3, 0xF5, 0xF8};  // window headers

inline QColor body{0xEC, 0xF0, 0xF4};     // main view ground
inline QColor calcbody{0xE9, 0xED, 0xF2}; // small windows' ground
inline QColor white{0xFF, 0xFF, 0xFF};
inline QColor rowalt{0xF5, 0xF7, 0xFA}; // odd list rows

inline QColor ink{0x21, 0x2A, 0x35};     // text on light ground
inline QColor inksoft{0x3A, 0x45, 0x52}; // standard text, area frames
inline QColor onslate{0xF0, 0xF3, 0xF7}; // text on the title bar
inline QColor onslatesoft{0xC6, 0xCF, 0xD9};

// The one accent.
inline QColor accent{0x2F, 0x6F, 0xDB};
inline QColor accentdark{0x1E, 0x52, 0xB0};
inline QColor accentdeep{0x17, 0x3F, 0x8A};
inline QColor accentsoft{0x8F, 0xB4, 0xF0};
inline QColor accenttint{0xD9, 0xE6, 0xFB};
inline QColor accentwash{0xEC, 0xF2, 0xFD};

// Calendar notes: quiet, readable on white tiles.
inline QColor eventnote{0x5A, 0x6F, 0x8C};
inline QColor birthdaynote{0xA8, 0x5A, 0x78};

// Edges of accent tiles, the calculator's screen, the band behind headings.
inline QColor accentedge{0xC4, 0xD6, 0xF6};
inline QColor accentedgedeep{0x28, 0x61, 0xC4};
inline QColor screenface{0xF9, 0xFB, 0xFD};
inline QColor headingband{0xDD, 0xE4, 0xEC};

// Magenta: never drawn.
inline QColor transparent{0xFF, 0x00, 0xFF};

// How much a window's shadow and the exit question's dimming darken, in percent.
inline int shadowlevel = 15;
inline int dimlevel = 60;

// Counts the palette changes, so that what is worked out from the colours is
// worked out again.
inline int generation = 0;

// Every role takes the dark skin's colour.
void usedarkpalette();

} // namespace palette
