// The colours of the RUrov skin and of the program's own pictures: a dark slate
// title bar over a light, cool-grey work area, with one blue accent.
#pragma once

#include <QColor>

namespace palette
{

// Slate scale, darkest first.
inline const QColor slate950{0x17, 0x1E, 0x27}; // outer edge of the title bar
inline const QColor slate900{0x1F, 0x27, 0x31}; // drag strip
inline const QColor slate800{0x27, 0x31, 0x3D}; // title bar
inline const QColor slate700{0x34, 0x40, 0x4E}; // tiles on the title bar
inline const QColor slate650{0x40, 0x4D, 0x5D}; // tile edges on the title bar
inline const QColor slate600{0x4E, 0x5B, 0x6B};
inline const QColor slate500{0x69, 0x76, 0x87}; // quiet glyphs on light faces
inline const QColor slate400{0x91, 0x9D, 0xAC};
inline const QColor slate300{0xB4, 0xBE, 0xCA}; // borders on light ground
inline const QColor slate200{0xD3, 0xDA, 0xE2}; // dividers
inline const QColor slate100{0xE5, 0xEA, 0xF0}; // bands, function keys
inline const QColor slate50{0xF3, 0xF5, 0xF8};  // window headers

inline const QColor body{0xEC, 0xF0, 0xF4};     // main view ground
inline const QColor calcbody{0xE9, 0xED, 0xF2}; // small windows' ground
inline const QColor white{0xFF, 0xFF, 0xFF};
inline const QColor rowalt{0xF5, 0xF7, 0xFA}; // odd list rows

inline const QColor ink{0x21, 0x2A, 0x35};     // text on light ground
inline const QColor inksoft{0x3A, 0x45, 0x52}; // standard text, area frames
inline const QColor onslate{0xF0, 0xF3, 0xF7}; // text on the title bar
inline const QColor onslatesoft{0xC6, 0xCF, 0xD9};

// The one accent.
inline const QColor accent{0x2F, 0x6F, 0xDB};
inline const QColor accentdark{0x1E, 0x52, 0xB0};
inline const QColor accentdeep{0x17, 0x3F, 0x8A};
inline const QColor accentsoft{0x8F, 0xB4, 0xF0};
inline const QColor accenttint{0xD9, 0xE6, 0xFB};
inline const QColor accentwash{0xEC, 0xF2, 0xFD};

// Calendar notes: quiet, readable on white tiles.
inline const QColor eventnote{0x5A, 0x6F, 0x8C};
inline const QColor birthdaynote{0xA8, 0x5A, 0x78};

// Magenta: never drawn.
inline const QColor transparent{0xFF, 0x00, 0xFF};

} // namespace palette
