// The reminder pop-up's picture on the default skin: made by the first pop-up,
// given back once it is in the pop-up's file, and made again the same, pixel
// for pixel, by the next.
#include "organiser/reminderlog.h"
#include "organiser/reminderpopuppicture.h"
#include "realskin.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"

#include <gtest/gtest.h>

namespace
{

class reminderpopuppicturelife : public realskin
{
  protected:
    static reminderpopup entry(std::int16_t kind, const char *text, bool urgent)
    {
        reminderpopup e;
        e.inuse = 1;
        e.active = 1;
        e.kind = kind;
        e.day = 15;
        e.month = 5;
        e.weekday = 0;
        e.time = 930;
        if (urgent)
            e.state = reminderurgent;
        e.text = text;
        return e;
    }

    // The entry drawn as a pop-up shows it; a copy of its pixels, kept apart
    // from the picture the release gives back.
    static QImage drawn(const reminderpopup &e)
    {
        drawreminderpopup(e, 15, 5, 2026);
        return skinbitmaps.reminderpopuppicture.image().copy();
    }
};

TEST_F(reminderpopuppicturelife, ismadebythefirstpopupandmadeagainthesame)
{
    // The load defines the pop-up's parts; its picture waits for a pop-up.
    EXPECT_TRUE(skinbitmaps.reminderpopuppicture.empty());
    EXPECT_TRUE(skinbitmaps.reminderpopupbackgroundcopy.empty());

    const reminderpopup daily = entry(dailyreminderkind, "Team stand-up", false);
    const reminderpopup urgent = entry(generalreminderkind, "Call the bank", true);
    const QImage first = drawn(daily);
    ASSERT_EQ(first.width(), reminderpopupwidth);
    ASSERT_EQ(first.height(), reminderpopupheight);

    // Its frame is the skin's frame composed at the picture's size: the edges
    // the drawing leaves alone show it.
    const bool calculatorframe = skinsettings[skinline::smallwindowsusecalculatorframe].flag != 0;
    canvas frame(reminderpopupwidth, reminderpopupheight);
    composeframe(frame, calculatorframe ? skinbitmaps.calcwindowtopsection : skinbitmaps.mywindowtopsection,
                 calculatorframe ? skinbitmaps.calcwindowmidsection : skinbitmaps.mywindowmidsection,
                 calculatorframe ? skinbitmaps.calcwindowbotsection : skinbitmaps.mywindowbotsection);
    for (int y = 0; y < reminderpopupheight; ++y) {
        EXPECT_EQ(first.pixel(0, y), frame.image().pixel(0, y)) << "left edge, row " << y;
        EXPECT_EQ(first.pixel(reminderpopupwidth - 1, y), frame.image().pixel(reminderpopupwidth - 1, y))
            << "right edge, row " << y;
    }
    for (int x = 0; x < reminderpopupwidth; ++x)
        EXPECT_EQ(first.pixel(x, reminderpopupheight - 1), frame.image().pixel(x, reminderpopupheight - 1))
            << "bottom edge, column " << x;

    releasereminderpopuppicture();
    EXPECT_TRUE(skinbitmaps.reminderpopuppicture.empty());
    EXPECT_TRUE(skinbitmaps.reminderpopupbackgroundcopy.empty());

    // Another entry between, with the urgent background, leaves nothing behind.
    const QImage other = drawn(urgent);
    EXPECT_NE(other, first);
    releasereminderpopuppicture();

    EXPECT_EQ(drawn(daily), first);
    // Drawn twice without a release between, the picture is the same too.
    EXPECT_EQ(drawn(daily), first);
    releasereminderpopuppicture();
    EXPECT_TRUE(skinbitmaps.reminderpopuppicture.empty());
}

// A skin reload leaves no picture of the old skin: the next pop-up makes its own.
TEST_F(reminderpopuppicturelife, areloadletsthepicturego)
{
    const reminderpopup daily = entry(dailyreminderkind, "Team stand-up", false);
    const QImage first = drawn(daily);
    ASSERT_FALSE(skinbitmaps.reminderpopuppicture.empty());
    reloadskinandprofile();
    EXPECT_TRUE(skinbitmaps.reminderpopuppicture.empty());
    EXPECT_EQ(drawn(daily), first);
}

} // namespace
