// One row of a list being laid out: the texts and icons it shows, with their
// places on the window's picture, built column by column over the row's
// background and band. The list painter lays out each visible row; a
// feature lays out its own lists' rows from their records.
#pragma once

#include "platform/canvas.h"
#include "skin/dates.h"
#include "skin/listboxes.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One thing a row shows: a text, or a skin image when image is not -1, with
// its top-left corner on the window's picture.
struct listrowpiece {
    int x = 0;
    int y = 0;
    std::string text;
    std::int16_t image = -1;
    std::uint32_t colour = 0;
    std::uint8_t style = 0;
};

// Bytes of the UTF-8 character starting at `at`; a stray byte counts alone.
inline std::size_t characterlength(std::string_view text, std::size_t at)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xC0 && lead < 0xE0)
        length = 2;
    else if (lead >= 0xE0 && lead < 0xF0)
        length = 3;
    else if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    return std::min(length, text.size() - at);
}

inline bool validdate(int day, int month)
{
    return day >= 1 && day <= 31 && month >= 0 && month <= 11;
}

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
// Forgets the fits and running widths kept for the next repaint.
void resetlistrowlayoutstate();

// The widths a running text reaches in the picture's font with a style: of its
// start alone, and of the start with the body through each character, up to
// and including the first that reaches the limit. A row's widths are kept
// for the next repaint (see fitbyskipping); the answer stays valid until the
// next call.
struct runningwidths {
    int start = 0;
    std::vector<int> through;
};
const runningwidths &keptrunningwidths(canvas &picture, std::string_view start, std::string_view body,
                                       std::uint8_t style, int limit);

// The maximum length of the named text field; no bound when the field is missing.
std::size_t fieldmaxlength(std::string_view name);

// One row being laid out: where its columns start and the colour it is drawn in.
struct rowlayout {
    rowlayout(canvas &hostpicture, const listbox &listbox) : picture(hostpicture), box(listbox) {}

    canvas &picture;
    const listbox &box;
    int row = 0;
    int k = 0;  // row position from the top row
    int p = 0;  // row pitch: height and gap
    int mx = 0; // the list's mywindow, when it lies in one
    int my = 0;
    int tx = 0; // column 0
    int ty = 0;
    int indent = 0; // pixels
    bool selected = false;
    std::uint32_t rowcolour = 0;
    std::vector<listrowpiece> pieces;

    // The widest a text started at column 0 may be: it ends at the list's
    // right edge less the margin it has on the left, before the tick column.
    int righttextlimit() const
    {
        return box.width - 2 * 5 - indent;
    }

    int width(std::string_view text, std::uint8_t style)
    {
        picture.font.style = style;
        return picture.textwidth(text);
    }

    void text(int x, std::string shown, std::uint32_t colour, std::uint8_t style)
    {
        if (!shown.empty())
            pieces.push_back({x, ty, std::move(shown), -1, colour, style});
    }

    // The day number at the column, its suffix and month right after it.
    void date(int column, int day, int month, std::uint32_t colour, std::uint8_t style)
    {
        if (!validdate(day, month))
            return;
        const std::string number = std::to_string(day);
        std::string monthname;
        getmonthname(std::int16_t(month), 0, monthname);
        const int x = tx + column;
        const int numberwidth = width(number, style);
        text(x, number, colour, style);
        text(x + numberwidth, ordinalsuffix(day) + " " + monthname, colour, style);
    }

    // The prefix at column 0, then the body up to the list's width, in runs of
    // one colour; colourof gets each character's 1-based position. A run is
    // drawn whole from where the text before it ends, so a coloured piece of
    // a word keeps the word's own spacing.
    template <typename colourfunction>
    void runningtext(std::string prefix, std::string_view body, std::uint8_t style, colourfunction colourof)
    {
        if (!prefix.empty()) {
            text(tx, prefix, colourof(0), style);
            prefix += ' ';
        }
        const runningwidths &widths = keptrunningwidths(picture, prefix, body, style, righttextlimit());
        int x = widths.start;
        std::string run;
        int runx = x;
        std::uint32_t runcolour = 0;
        int position = 1;
        for (std::size_t at = 0; at < body.size(); ++position) {
            const std::size_t length = characterlength(body, at);
            const std::string_view character = body.substr(at, length);
            const int next = widths.through[std::size_t(position - 1)];
            if (next >= righttextlimit())
                break;
            const std::uint32_t colour = colourof(position);
            if (!run.empty() && colour != runcolour)
                text(tx + runx, std::exchange(run, {}), runcolour, style);
            if (run.empty()) {
                runx = x;
                runcolour = colour;
            }
            run += character;
            x = next;
            at += length;
        }
        text(tx + runx, std::move(run), runcolour, style);
    }
};

// The rows of a feature's list laid out from the records they stand for: the
// function gets the row with its colour and columns set and the index of the
// row's record (its sourceindex). A feature registers its lists once at
// start-up, by list name.
using listrowlayoutfunction = void (*)(rowlayout &row, std::uint16_t source);
void addlistrowlayout(std::string_view listname, listrowlayoutfunction layout);
// The layout registered for a list; nullptr when it has none.
listrowlayoutfunction listrowlayoutof(std::string_view listname);
