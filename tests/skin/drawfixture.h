// A small known skin for the drawing, hit-test and text-entry tests: each
// colour line of "Skin.mas" a colour of its own, solid button images with
// magenta where they are transparent, a white main picture; the part tables
// are empty after the reset every test starts from. Text is checked by where
// its ink lies and by which colour it has, compared with the same text drawn
// by hand, never against stored pictures: fonts differ between machines.
#pragma once

#include "organiser/calendarnotes.h"
#include "organiser/daytable.h"
#include "platform/canvas.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "skin/formpictures.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textfields.h"

#include "qtapp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace drawtest
{

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t red = makecolour(255, 0, 0);
constexpr std::uint32_t green = makecolour(0, 160, 0);
constexpr std::uint32_t blue = makecolour(0, 0, 255);

// Which of three text colours a pixel shows most of; inked pixels of
// antialiased text lie between the colour and the white background.
enum class hue { none, red, green, blue };

inline hue hueof(std::uint32_t colour)
{
    const int r = int(colour & 0xFF), g = int((colour >> 8) & 0xFF), b = int((colour >> 16) & 0xFF);
    if (r > 150 && g < 128 && b < 128)
        return hue::red;
    if (g > 80 && r < 100 && b < 100)
        return hue::green;
    if (b > 150 && r < 128 && g < 128)
        return hue::blue;
    return hue::none;
}

// The bounding box of the pixels that pass a test; inclusive edges, -1 when none do.
struct inkbox {
    int left = -1, top = -1, right = -1, bottom = -1;
    int count = 0;
    bool any() const
    {
        return count > 0;
    }
};

inline inkbox findink(const canvas &picture, canvasrect area, const std::function<bool(std::uint32_t)> &inked)
{
    inkbox box;
    for (int y = std::max(0, area.top); y < std::min(picture.height(), area.bottom); ++y)
        for (int x = std::max(0, area.left); x < std::min(picture.width(), area.right); ++x) {
            if (!inked(picture.pixel(x, y)))
                continue;
            if (box.count++ == 0) {
                box.left = box.right = x;
                box.top = box.bottom = y;
            }
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    return box;
}

inline inkbox findhue(const canvas &picture, canvasrect area, hue wanted)
{
    return findink(picture, area, [wanted](std::uint32_t colour) { return hueof(colour) == wanted; });
}

inline inkbox findnot(const canvas &picture, canvasrect area, std::uint32_t background)
{
    return findink(picture, area, [background](std::uint32_t colour) { return colour != background; });
}

inline canvasrect wholeof(const canvas &picture)
{
    return {0, 0, picture.width(), picture.height()};
}

// The same text drawn by hand on a picture of the same size and font, filled
// with the colour the text lies on.
inline canvas handdrawn(const canvas &like, int x, int y, const std::string &text, std::uint32_t background = white)
{
    canvas reference(like.width(), like.height());
    reference.fill(background);
    reference.font = like.font;
    reference.textout(x, y, text);
    return reference;
}

// An image that is one colour, with its transparent columns from transparentfrom on.
inline canvas solidimage(int width, int height, std::uint32_t colour, int transparentfrom = -1)
{
    canvas picture(width, height);
    picture.fill(colour);
    if (transparentfrom >= 0)
        picture.fillrect({transparentfrom, 0, width, height}, transparentcolour);
    return picture;
}

// The skin image list with the given images at their indices; every other
// image is wholly transparent.
inline void setskinimages(const std::map<int, canvas> &images)
{
    skinimagelist = imagelist(skinimagecell, skinimagecell);
    const canvas blank = solidimage(skinimagecell, skinimagecell, transparentcolour);
    for (int index = 0; index < skinimagecount; ++index) {
        const auto found = images.find(index);
        skinimagelist.add(found != images.end() ? found->second : blank);
    }
}

// Images of the test skin: a push button (normal, pressed), its disabled
// picture, a calendar day cell and a round button whose right half is transparent.
constexpr int buttonimage = 4;
constexpr std::uint32_t buttoncolour = makecolour(200, 200, 120);
constexpr std::uint32_t pressedcolour = makecolour(120, 200, 200);
constexpr int disabledimage = 30;
constexpr std::uint32_t disabledcolour = makecolour(180, 180, 180);
constexpr int dayimage = 8;
constexpr std::uint32_t daycolour = makecolour(250, 250, 230);
constexpr int halfimage = 20;
constexpr std::uint32_t halfcolour = makecolour(90, 90, 40);

class drawtables : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ensureqtapplication();

        skinsettings[skinline::fontname].text = "DejaVu Sans";
        skinsettings[skinline::textcolour].colour = blue;        // captions, areas
        skinsettings[skinline::titlecolour].colour = blue;       // mywindow titles
        skinsettings[skinline::itemcolour].colour = blue;        // mywindow items
        skinsettings[skinline::dividercolour].colour = green;    // areas in mywindows
        skinsettings[skinline::daynumbercolour].colour = green;  // day numbers
        skinsettings[skinline::emphasiscolour].colour = red;     // today
        skinsettings[skinline::fieldtextcolour].colour = blue;   // field texts
        skinsettings[skinline::selectedtextcolour].colour = red; // hovered item
        skinsettings[skinline::commonfontheight].number = 12;
        skinsettings[skinline::listwidth].number = 300;
        skinsettings[skinline::rowgap].number = 4;
        skinsettings[skinline::headingfontheight].number = 16;
        skinsettings[skinline::menuitemheight].number = 14;
        skinsettings[skinline::menuitemgap].number = 4;
        skinsettings[skinline::titlefontheight].number = 16;
        skinsettings[skinline::titley].number = 4;
        skinsettings[skinline::fieldfontheight].number = 14;
        skinsettings[skinline::captionfontheight].number = 14;
        skinsettings[skinline::weekdayfontheight].number = 13;
        skinsettings[skinline::weekdatefontheight].number = 12;
        skinsettings[skinline::weekdatemargin].number = 5;
        skinsettings[skinline::weekdayy].number = 14;
        skinsettings[skinline::daynumberstyle].style = fontbold;
        skinsettings[skinline::editboxx].number = 3;
        skinsettings[skinline::editboxy].number = 2;

        skinimagesizes[buttonimage] = {50, 20};
        skinimagesizes[buttonimage + 1] = {50, 20};
        skinimagesizes[dayimage] = {60, 60};
        skinimagesizes[halfimage] = {30, 30};
        skinimagesizes[disabledimage] = {50, 20};
        setskinimages({{buttonimage, solidimage(50, 20, buttoncolour)},
                       {buttonimage + 1, solidimage(50, 20, pressedcolour)},
                       {disabledimage, solidimage(50, 20, disabledcolour)},
                       {dayimage, solidimage(60, 60, daycolour)},
                       {dayimage + 1, solidimage(60, 60, daycolour)},
                       {halfimage, solidimage(30, 30, halfcolour, 15)}});

        skinbitmaps.myeditbox = solidimage(40, 20, makecolour(240, 240, 240));
        skinbitmaps.mylisthighlight = solidimage(60, 18, makecolour(255, 255, 160));

        programformimage = canvas(460, 600);
        programformimage.fill(white);
        programformimage.font.name = skinsettings[skinline::fontname].text;

        currentdate.todayday = 1;
        currentdate.todaymonth = 0;
        selectedmonth = 0;
        clearcalendar();
        selectedday = 0;
    }

    static void clearpicture()
    {
        programformimage.fill(white);
    }

    // A free-standing element of the main window, shown.
    static std::int16_t addbutton(const std::string &name, int x, int y, const std::string &caption = "",
                                  std::int16_t image = buttonimage, std::uint16_t form = 0)
    {
        return addskinelement(form::id(form), noid, name, anchorplain, std::int16_t(x), std::int16_t(y), image,
                              disabledimage, 0, 1, 0, caption);
    }

    static void definemywindow(std::uint16_t id, int x, int y, int width, int height, std::uint16_t form = 0)
    {
        mywindow &box = mywindows[id];
        box.defined = 1;
        box.formid = form::id(form);
        box.x = std::int16_t(x);
        box.y = std::int16_t(y);
        box.width = std::int16_t(width);
        box.height = std::int16_t(height);
    }
};

} // namespace drawtest
