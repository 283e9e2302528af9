// Drawing the visible rows of a list box onto its window's picture: row
// backgrounds, the selection band, each row's text built from the record it
// stands for (columns, times, dates, amounts, folder icons, highlights) and
// the slider's thumb.
#pragma once

#include "platform/canvas.h"
#include "skin/listrowlayout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Draws the list's visible rows on the picture of its window (main window,
// file selector or event selector; lists of other windows are not drawn).
// Nothing while painting is suspended.
void drawlistrows(std::int16_t list);

// The texts and icons of row `row` of a list, as drawlistrows lays them out
// over the row's background and band; empty for a free row or a list the
// painter has no layout for.
std::vector<listrowpiece> layoutlistrow(std::int16_t list, int row);

// "21st Jan": the day, its suffix, a space and the short month name.
std::string listdatetext(int day, int month);
// "Mon 21st Jan".
std::string listweekdaydatetext(int weekday, int day, int month);
// A time of day on a 12-hour face without its half: "12:05", "1:07".
std::string listtimetext(std::int16_t hhmm);
// "am" or "pm".
std::string listhalfofday(std::int16_t hhmm);

// Fitting a text to a width in the picture's current font. By skipping: each
// character (of the first maxcharacters) is kept when the text with it, plus
// the indent, stays narrower than the limit, else left out. With dots: the
// characters are kept up to the first that would not fit, and then the last
// three kept ones become "...".
std::string fitbyskipping(const canvas &picture, std::string_view text, int limit, int indent,
                          std::size_t maxcharacters = std::string_view::npos);
std::string fitwithdots(const canvas &picture, std::string_view text, int limit, int indent,
                        std::size_t maxcharacters = std::string_view::npos);
