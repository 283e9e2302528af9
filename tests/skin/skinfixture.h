// A known skin for the part-table tests: the few values, image sizes and
// pieces the layout reads; the part tables are empty after the reset every
// test starts from.
#pragma once

#include "platform/canvas.h"
#include "skin/skinelements.h"
#include "skin/skinvalues.h"

#include <gtest/gtest.h>

class skintables : public ::testing::Test {
protected:
    static constexpr int topsectionheight = 30;
    static constexpr int editboxheight = 21;

    void SetUp() override
    {
        skinsettings[23].number = 12;  // common font height
        skinsettings[27].number = 4;   // gap between rows
        skinsettings[34].number = 100; // heading line
        skinsettings[35].number = 14;
        skinsettings[39].number = 13;  // mywindow item height
        skinsettings[40].number = 3;   // gap between items
        skinsettings[43].number = 8;   // first item below the top piece
        skinsettings[44].number = 4;   // close button from the right edge
        skinsettings[45].number = 6;   // close button from the top
        skinsettings[80].number = 250;
        skinimagesizes[4] = {50, 17};
        skinimagesizes[10] = {20, 20};
        skinimagesizes[12] = {19, 15};
        skinimagesizes[14] = {19, 15};
        skinimagesizes[34] = {20, 20};
        skinbitmaps.mywindowtopsection = canvas(100, topsectionheight);
        skinbitmaps.myeditbox = canvas(40, editboxheight);
    }

    static void definemywindow(std::uint16_t id, int x, int y, int width, int height, std::uint16_t form = 0)
    {
        mywindow &box = mywindows[id];
        box.defined = 1;
        box.formid = form;
        box.x = std::int16_t(x);
        box.y = std::int16_t(y);
        box.width = std::int16_t(width);
        box.height = std::int16_t(height);
    }
};
