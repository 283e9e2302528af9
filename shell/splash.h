// The splash and about window: the product's logo and the about text.
#pragma once

#include <cstdint>
#include <string>

constexpr int aboutinfolines = 14;
extern std::string aboutinfo[aboutinfolines]; // the centred about text, one entry per line
extern std::uint8_t aboutmode;

void drawaboutwindow();
