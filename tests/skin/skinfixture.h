// A known skin for the part-table tests: the few values, image sizes and
// pieces the layout reads; the part tables are empty after the reset every
// test starts from.
#pragma once

#include "platform/canvas.h"
#include "skin/imageslots.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"

#include <gtest/gtest.h>

class skintables : public ::testing::Test
{
  protected:
    static constexpr int topsectionheight = 30;
    static constexpr int editboxheight = 21;

    void SetUp() override
    {
        skinsettings[skinline::commonfontheight].number = 12; // common font height
        skinsettings[skinline::rowgap].number = 4;            // gap between rows
        skinsettings[skinline::headingy].number = 100;        // heading line
        skinsettings[skinline::headingfontheight].number = 14;
        skinsettings[skinline::menuitemheight].number = 13; // mywindow item height
        skinsettings[skinline::menuitemgap].number = 3;     // gap between items
        skinsettings[skinline::firstitemy].number = 8;      // first item below the top piece
        skinsettings[skinline::closeright].number = 4;      // close button from the right edge
        skinsettings[skinline::closetop].number = 6;        // close button from the top
        skinsettings[skinline::timermenux].number = 250;
        skinimagesizes[imageslot::largerectangle] = {50, 17};
        skinimagesizes[imageslot::tickbox] = {20, 20};
        skinimagesizes[imageslot::downarrow] = {19, 15};
        skinimagesizes[imageslot::uparrow] = {19, 15};
        skinimagesizes[imageslot::closemywindow] = {20, 20};
        skinbitmaps.mywindowtopsection = canvas(100, topsectionheight);
        skinbitmaps.myeditbox = canvas(40, editboxheight);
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
