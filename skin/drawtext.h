// Walking a text character by character, as the painters fit texts to a
// width one character at a time (texts are UTF-8; a character is never split),
// and text widths remembered between repaints.
#pragma once

#include "platform/canvas.h"

#include <cstddef>
#include <string>
#include <string_view>

// Byte position just after the character that starts at byte at; the end of
// the text for a position at or past it.
std::size_t nextcharacter(std::string_view text, std::size_t at);
// The first n characters of the text (the whole text when it has fewer).
std::string firstcharacters(std::string_view text, int n);

// The width of the text in the picture's current font, as canvas::textwidth
// gives it, remembered per font and text: the same captions and labels are
// measured on every repaint.
int measuredtextwidth(const canvas &picture, std::string_view text);
