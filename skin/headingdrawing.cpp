/*
 * Builds main-window headings from skin settings: headingfont sets the font, the band's rows come
 * from the heading row plus the band offset and the entry background's height, and
 * drawcentredtitle centres a title on the picture, optionally over a band.
 */
#include "skin/headingdrawing.h"

#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/windowlayout.h"

#include <cstdint>

using mainparts::skincolourline;
using mainparts::skinnumberline;

void headingfont(canvas &picture)
{
    picture.font.height = skinnumberline(skinline::headingfontheight);
    picture.font.style = skinsettings[skinline::headingstyle].style;
    picture.font.colour = skincolourline(skinline::headingcolour);
}

int headingbandtop()
{
    return skinnumberline(skinline::headingy) + skinnumberline(skinline::headingbandy);
}

int headingbandbottom()
{
    // With headingy 20, headingbandy -2 and a 16-row entry background the band runs from row 18 to
    // 34, and 35 is returned as the row just below.
    return headingbandtop() + skinbitmaps.entrybackground1.height() + 1;
}

void drawheadingband(canvas &picture, int x1, int x2)
{
    const int y1 = headingbandtop();
    const int y2 = headingbandbottom();
    const std::uint32_t fill = skincolourline(skinline::headingbandcolour);
    // Two overlapping fills, one a row shorter at each end and one a column narrower at each side,
    // leave the four corner pixels unfilled.
    picture.fillrect({x1, y1 + 1, x2, y2 - 1}, fill);
    picture.fillrect({x1 + 1, y1, x2 - 1, y2}, fill);
}

void drawcentredtitle(canvas &picture, std::string_view title, int shift, bool titleband)
{
    headingfont(picture);
    const int t = picture.textwidth(title);
    // The band reaches 10 pixels past each end of the text; shift moves only the text, so the band
    // stays centred.
    const int c = centreoffset(std::int16_t(picture.width()), std::int16_t(t));
    if (titleband) {
        drawheadingband(picture, c - 10, c + t + 10);
        headingfont(picture);
    }
    picture.textout(c - shift, skinnumberline(skinline::headingy), title);
}
