// Darkening parts of a picture: the drop shadows under open mywindows and
// small windows, and the darkening of the whole main window behind some
// prompts. A fixed amount, from a level in percent, is taken off every colour
// channel of every pixel in a rectangle.
#pragma once

#include "platform/canvas.h"

#include <cstdint>
#include <vector>

// What a level in percent takes off each channel: level x 2.55 to the
// nearest whole number. Levels are cut to 0-100.
std::uint8_t dimmingamount(int level);

// Darkens columns x to x + width and rows y to y + height, both ends
// included, of a picture; what lies outside the picture is left out. A width
// or height below 0 changes nothing. The reserved byte of a pixel stays.
void dimcanvasarea(canvas &picture, int x, int y, int width, int height, int level);
// The rectangle darkened depth times, each time one pixel further right and
// down (steps 1 to depth), as a soft drop shadow: each pixel loses the
// amount once for every step that reaches it, so it ends as if
// dimcanvasarea had darkened each step in turn, in one pass over the pixels.
void dimcanvassteps(canvas &picture, int x, int y, int width, int height, int level, int depth);
// The same on the main window's picture; the caller's repaint shows it.
void dimimagearea(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::int16_t level);

// A picture's pixels as a plain buffer: rows from the top down, 4 bytes a
// pixel (blue, green, red, reserved).
std::vector<std::uint8_t> readbitmappixels(const canvas &bitmap);
// Makes the bitmap width x height and fills it from such a buffer; rows the
// buffer does not hold stay white.
void writebitmappixels(canvas &bitmap, const std::vector<std::uint8_t> &buffer, int width, int height);
