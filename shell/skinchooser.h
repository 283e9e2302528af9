// The skin chooser's state that the main window's repaint reads: whether a
// skin is being previewed over the whole window, and how the previewed skin
// draws its tagline over its preview picture.
#pragma once

#include <cstdint>

// 1 while the chooser is open: the repaint shows only the preview, its
// tagline and the mywindows.
extern std::uint8_t skinpreviewmode;

// The previewed skin's tagline: its Skin.mas lines 7, 8, 9 and 23.
struct taglinelook {
    std::uint32_t colour = 0; // 0x00BBGGRR
    std::int16_t x = 0;
    std::int16_t bottom = 0;     // distance from the window's foot, less the font height
    std::int16_t fontheight = 0; // pixels
};
extern taglinelook previewtagline;
