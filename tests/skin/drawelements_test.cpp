// Drawing skin elements: the image for the state, the caption and its
// pressed shift, the month selectors, the calendar's day cells with their
// notes, the week strip, the memory keys, and what is never drawn.
#include "skin/drawelements.h"

#include "drawfixture.h"
#include "skin/dates.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/skinlines.h"

using namespace drawtest;

namespace
{

class elementdrawing : public drawtables
{
  protected:
    // The caption's ink on the main picture, in the caption colour.
    static inkbox captionink(canvasrect area)
    {
        // The fixture sets the skin's text colour to blue, so blue ink inside the area is caption
        // text.
        return findhue(programformimage, area, hue::blue);
    }
};

} // namespace

TEST_F(elementdrawing, ImageFollowsStateAndDisabledShowsOnlyTheAlternateImage)
{
    const std::int16_t button = addbutton("ok", 10, 10, "OK");
    struct {
        std::uint16_t state;
        std::uint8_t disabled;
        std::uint32_t corner;
        bool caption;
    } const cases[] = {
        {0, 0, buttoncolour, true},
        {1, 0, pressedcolour, true},
        {0, 1, disabledcolour, false},
        {1, 1, disabledcolour, false},
    };
    // State 1 picks the pressed image. Disabled picks the disabled image whatever the state, and
    // no caption is drawn.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " disabled " << int(c.disabled));
        clearpicture();
        skinelements[button].state = c.state;
        skinelements[button].disabled = c.disabled;
        drawskinelement(button, 0);
        EXPECT_EQ(programformimage.pixel(10, 10), c.corner);
        // The 50 × 20 image placed at 10,10 covers 10..59 by 10..29, so both of its corners are
        // checked, and so is the pixel diagonally past it.
        EXPECT_EQ(programformimage.pixel(59, 29), c.corner);
        EXPECT_EQ(programformimage.pixel(60, 30), white);
        EXPECT_EQ(captionink({10, 10, 60, 30}).any(), c.caption);
    }
}

TEST_F(elementdrawing, CaptionIsCentredAndMovesWithThePressedImage)
{
    const std::int16_t button = addbutton("ok", 100, 40, "Go");
    drawskinelement(button, 0);
    const inkbox up = captionink({100, 40, 150, 60});
    ASSERT_TRUE(up.any());

    // Used only to measure "Go" in the main picture's font.
    canvas expected(programformimage.width(), programformimage.height());
    expected.font = programformimage.font;
    // Centring: left is the element's x plus half the 50-pixel image width less half the text
    // width; the top follows the same rule with the 20-pixel height.
    const int x = 100 + 50 / 2 - expected.textwidth("Go") / 2;
    const int y = 40 + 20 / 2 - expected.textheight("Go") / 2;
    const inkbox reference =
        findhue(handdrawn(programformimage, x, y, "Go", buttoncolour), {100, 40, 150, 60}, hue::blue);
    EXPECT_EQ(up.left, reference.left);
    EXPECT_EQ(up.top, reference.top);
    EXPECT_EQ(up.right, reference.right);

    clearpicture();
    skinelements[button].state = 1;
    drawskinelement(button, 0);
    const inkbox down = captionink({100, 40, 150, 60});
    // The pressed caption moves one pixel right and one down and keeps its shape, so its ink count
    // is unchanged.
    EXPECT_EQ(down.left, up.left + 1);
    EXPECT_EQ(down.top, up.top + 1);
    EXPECT_EQ(down.count, up.count);
}

TEST_F(elementdrawing, HiddenSuspendedAndWindowlessElementsDrawNothing)
{
    const std::int16_t hidden = addbutton("hidden", 10, 10, "H");
    skinelements[hidden].shown = 0;
    // Form 2: this element only appears when drawformelementsonto is given form::reminderpopup.
    const std::int16_t popup = addbutton("popup", 10, 10, "P", buttonimage, 2);
    const std::int16_t visible = addbutton("visible", 10, 10, "V");
    skinbitmaps.reminderpopuppicture = canvas(100, 100);
    skinbitmaps.reminderpopuppicture.fillrect({0, 0, 100, 100}, white);
    drawskinelement(hidden, 0);
    drawskinelement(popup, 0);
    // Indices −1 and skinelementcount are out of range and must draw nothing.
    drawskinelement(-1, 0);
    drawskinelement(skinelementcount, 0);
    EXPECT_EQ(programformimage.pixel(10, 10), white);
    EXPECT_EQ(skinbitmaps.reminderpopuppicture.pixel(10, 10), white) << "the pop-up's picture is its owner's to draw";
    drawformelementsonto(skinbitmaps.reminderpopuppicture, form::reminderpopup);
    EXPECT_EQ(skinbitmaps.reminderpopuppicture.pixel(10, 10), buttoncolour);

    // While paintingsuspended is set, neither drawskinelement nor drawmainelements paints; once it
    // is cleared, the same call paints.
    paintingsuspended = 1;
    drawskinelement(visible, 0);
    drawmainelements();
    EXPECT_EQ(programformimage.pixel(10, 10), white);
    paintingsuspended = 0;
    drawskinelement(visible, 0);
    EXPECT_EQ(programformimage.pixel(10, 10), buttoncolour);
}

TEST_F(elementdrawing, MainElementsAreTheFreeStandingOnesOfTheMainWindow)
{
    definemywindow(mywindowid::lockedfileoptions, 200, 200, 100, 100);
    addbutton("free", 10, 10);
    // This element belongs to a mywindow placed at 200,200, so drawmainelements must not draw it
    // at the window's offset.
    addskinelement(form::mainwindow, mywindowid::lockedfileoptions, "inbox", anchorplain, 20, 20, buttonimage,
                   disabledimage, 0, 1, 0, "");
    calculatorformimage = canvas(100, 100);
    calculatorformimage.fill(white);
    // Form 1 belongs to calculatorformimage, which drawmainelements leaves white.
    addbutton("calculatorkey", 10, 10, "", buttonimage, 1);
    drawmainelements();
    EXPECT_EQ(programformimage.pixel(10, 10), buttoncolour);
    EXPECT_EQ(programformimage.pixel(220, 220), white);
    EXPECT_EQ(calculatorformimage.pixel(10, 10), white);
    // The repaint flag on the calculator only draws.
    drawskinelement(findskinelement("calculatorkey"), 1);
    EXPECT_EQ(calculatorformimage.pixel(10, 10), buttoncolour);
    calculatorformimage = canvas();
}

TEST_F(elementdrawing, MonthSelectorsShowTodaysMonthInTheTodayColourAndTheShownMonthBold)
{
    // Twelve selectors in two rows of six, 60 pixels apart across and 30 down, so monthselector2
    // sits at 130,10.
    for (int month = 0; month < 12; ++month)
        addbutton("monthselector" + std::to_string(month), 10 + (month % 6) * 60, 10 + (month / 6) * 30, "Mar");
    const std::int16_t march = findskinelement("monthselector2");
    const canvasrect box = {skinelements[march].x, skinelements[march].y, skinelements[march].x + 50,
                            skinelements[march].y + 20};
    currentdate.todaymonth = 2;

    struct {
        std::uint16_t shown;
        hue colour;
        bool bold;
    } const cases[] = {{2, hue::red, true}, {5, hue::red, false}};
    int inked[2] = {};
    // Today's month is 2. Showing month 2 draws March red and bold; showing month 5 still draws it
    // red, but in regular weight.
    for (int i = 0; i < 2; ++i) {
        selectedmonth = cases[i].shown;
        clearpicture();
        drawmainelements();
        EXPECT_TRUE(findhue(programformimage, box, cases[i].colour).any()) << i;
        EXPECT_FALSE(findhue(programformimage, box, hue::blue).any()) << i;
        inked[i] = findhue(programformimage, box, cases[i].colour).count;
    }
    // Bold strokes are thicker, so more pixels carry ink.
    EXPECT_GT(inked[0], inked[1]) << "the shown month is bold";

    // Another month: the caption colour.
    const std::int16_t june = findskinelement("monthselector5");
    EXPECT_TRUE(
        captionink({skinelements[june].x, skinelements[june].y, skinelements[june].x + 50, skinelements[june].y + 20})
            .any());
}

TEST_F(elementdrawing, TodaysDayCellIsInTheTodayColourOnlyInTodaysMonth)
{
    // Day cells lie on a seven-column grid 62 pixels apart, so calendardayselector4 is at 258,10.
    for (int day = 0; day < 31; ++day)
        addbutton("calendardayselector" + std::to_string(day), 10 + (day % 7) * 62, 10 + (day / 7) * 62, "", dayimage);
    const std::int16_t cell = findskinelement("calendardayselector4");
    skinelements[cell].secondtext = "5";
    const canvasrect box = {skinelements[cell].x, skinelements[cell].y, skinelements[cell].x + 60,
                            skinelements[cell].y + 30};
    currentdate.todayday = 5;
    currentdate.todaymonth = 3;

    struct {
        std::uint16_t shown;
        hue colour;
    } const cases[] = {{3, hue::red}, {4, hue::green}};
    // Month 3 is today's month, so the number 5 is red. In month 4 the same cell is drawn in the
    // day-number colour, green.
    for (const auto &c : cases) {
        selectedmonth = c.shown;
        clearpicture();
        drawmainelements();
        const inkbox number = findhue(programformimage, box, c.colour);
        EXPECT_TRUE(number.any()) << c.shown;
        // At (x + 5, y + 1), as the day number is drawn by hand.
        programformimage.font.height = skinsettings[skinline::headingfontheight].number;
        programformimage.font.style = fontbold;
        const inkbox reference =
            findhue(handdrawn(programformimage, skinelements[cell].x + 5, skinelements[cell].y + 1, "5", daycolour),
                    box, c.colour);
        EXPECT_EQ(number.left, reference.left);
        EXPECT_EQ(number.top, reference.top);
        EXPECT_EQ(number.count, reference.count) << "the day number is in the skin's day style";
    }
}

TEST_F(elementdrawing, CalendarNotesArePackedIntoCentredLinesBelowTheNumber)
{
    for (int day = 0; day < 31; ++day)
        addbutton("calendardayselector" + std::to_string(day), 10 + (day % 7) * 62, 100 + (day / 7) * 62, "", dayimage);
    // Cell 9 falls in the third column of the second row, at 134,162.
    const std::int16_t cell = findskinelement("calendardayselector9");
    skinelements[cell].secondtext = "10";
    const int x = skinelements[cell].x, y = skinelements[cell].y;
    const canvasrect notearea = {x, y + 17, x + 60, y + 60};
    selectedmonth = 6;

    canvas measure(10, 10);
    measure.font.name = "Small Fonts";
    measure.setfontsize(7);
    // Notes wrap at the cell width less 10, 60 − 10 = 50. The two asserts make sure the sample
    // notes fall on either side of that limit in this font.
    const int limit = 60 - 10;
    const int lineheight = measure.textheight("A");
    ASSERT_LE(measure.textwidth("Ab Cd"), limit);
    ASSERT_GT(measure.textwidth("Abcdefgh Ijklmnop"), limit);

    struct {
        const char *note;
        int lines;
    } const cases[] = {
        {"Ab Cd", 1}, {"Abcdefgh Ijklmnop", 2}, {"Abcdefghijklmnopqrstuvwxyz", 1}, // wider than the cell, never cut
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.note);
        calendarnotetable[9][6] = {c.note, red};
        clearpicture();
        drawmainelements();
        // The box reaches 20 pixels past each side of the cell, so an unbroken word wider than the
        // cell is still found.
        const inkbox ink = findhue(programformimage, {x - 20, y + 17, x + 80, y + 62}, hue::red);
        ASSERT_TRUE(ink.any());
        // Rows come from the ink's height: one line spans less than a line height, 0 + 1 = 1; two
        // lines span between one and two line heights, 1 + 1 = 2.
        const int rows = (ink.bottom - ink.top) / lineheight + 1;
        EXPECT_EQ(rows, c.lines);
    }

    // One line, centred on the cell, starting line 35 below the cell's top;
    // words past the fifth are kept with it.
    const std::string oneline = "i j l i j l i";
    // Seven words that together fit within 50 pixels, so all of them must stay on one line.
    ASSERT_LE(measure.textwidth(oneline), limit);
    calendarnotetable[9][6] = {oneline, red};
    clearpicture();
    drawmainelements();
    measure.font.colour = red;
    canvas reference = handdrawn(programformimage, 0, 0, "", daycolour);
    reference.font = measure.font;
    // The reference is centred on the 60-pixel cell, the heading font height below its top, on the
    // day image's colour and in the note's font and colour.
    reference.textout(x + 60 / 2 - measure.textwidth(oneline) / 2, y + skinsettings[skinline::headingfontheight].number,
                      oneline);
    const inkbox drawn = findhue(programformimage, notearea, hue::red);
    const inkbox expected = findhue(reference, notearea, hue::red);
    EXPECT_EQ(drawn.left, expected.left);
    EXPECT_EQ(drawn.top, expected.top);
    EXPECT_EQ(drawn.right, expected.right);
    EXPECT_EQ(drawn.count, expected.count);
    // The skin's font is back for whatever is drawn next.
    EXPECT_EQ(programformimage.font.name, skinsettings[skinline::fontname].text);

    // The note of the same day in another month is not shown.
    selectedmonth = 7;
    clearpicture();
    drawmainelements();
    EXPECT_FALSE(findhue(programformimage, notearea, hue::red).any());
}

TEST_F(elementdrawing, MemoryKeyCaptionsAreCutToSixCharactersAndKeptSo)
{
    calculatorformimage = canvas(300, 100);
    calculatorformimage.fill(white);
    const std::int16_t first = addbutton("calcbuttonmem1", 0, 0, "12345678", buttonimage, 1);
    const std::int16_t second = addbutton("calcbuttonmem2", 60, 0, "123456", buttonimage, 1);
    const std::int16_t third = addbutton("calcbuttonmem3", 120, 0, "1234567", buttonimage, 1);
    const std::int16_t after = addbutton("calcbuttonplus", 180, 0, "12345678", buttonimage, 1);
    for (std::int16_t key : {first, second, third, after})
        drawskinelement(key, 0);
    // The stored caption itself is cut, not only what is drawn: 8 and 7 characters become 6, 6
    // stays 6, and a key that is not a memory key keeps all 8.
    EXPECT_EQ(skinelements[first].caption, "123456");
    EXPECT_EQ(skinelements[second].caption, "123456");
    EXPECT_EQ(skinelements[third].caption, "123456");
    EXPECT_EQ(skinelements[after].caption, "12345678");
    calculatorformimage = canvas();
}

TEST_F(elementdrawing, WeekStripShowsNameDayAndMonthAndBoldsTheSelectedWeekday)
{
    for (int k = 0; k < 7; ++k)
        addbutton("weekday" + std::to_string(k), 10 + k * 62, 300, "", dayimage);
    // Slot 0 lies before the year; slot 1 is 1 January.
    weekstrip[0] = {noid, 31, 11};
    // Each entry is day index, day and month. Slot k holds day k of January with index k − 1, so
    // slot 3 holds index 2 and slot 5 holds today's date.
    for (int k = 1; k < 7; ++k)
        weekstrip[k] = {std::uint16_t(k - 1), std::uint16_t(k), 0};
    const int selectedslot = 3;
    selectedday = 2;
    // Index 2 is the selected day and sits in slot 3. Its weekday is set to 3, so getdayname below
    // yields the name that must appear in bold.
    daytable[2].weekday = selectedslot;
    currentdate.todayday = 5;
    currentdate.todaymonth = 0;
    drawmainelements();

    const std::int16_t outside = findskinelement("weekday0");
    const canvasrect outsidebox = {skinelements[outside].x, 300, skinelements[outside].x + 60, 360};
    // findnot against the image colour: any pixel that is not the image would be text.
    EXPECT_FALSE(findnot(programformimage, outsidebox, daycolour).any()) << "only the image";

    // The slot of 5 January is today's; every other slot is in the caption colour.
    const std::int16_t today = findskinelement("weekday5");
    EXPECT_TRUE(
        findhue(programformimage, {skinelements[today].x, 300, skinelements[today].x + 60, 360}, hue::red).any());
    EXPECT_FALSE(
        findhue(programformimage, {skinelements[today].x, 300, skinelements[today].x + 60, 360}, hue::blue).any());

    // The month's name the inset from the left edge, the day number the inset
    // from the right edge, one pixel below the top.
    const std::int16_t plain = findskinelement("weekday2");
    const int x = skinelements[plain].x;
    // The day number is aligned to the right edge of the 60-pixel image, not of the element.
    const int width = skinimagewidth(dayimage);
    const int inset = skinsettings[skinline::weekdatemargin].number;
    canvas reference = handdrawn(programformimage, 0, 0, "", daycolour);
    reference.font.height = skinsettings[skinline::weekdatefontheight].number;
    reference.font.style = 0;
    reference.font.colour = blue;
    // One pixel below the strip's top, in regular weight at the week-date height.
    reference.textout(x + inset, 301, "Jan");
    reference.textout(x + width - reference.textwidth("2") - inset, 301, "2");
    // The top row stops at weekdayy, where the weekday names begin, so the names stay out of this
    // comparison.
    const canvasrect toprow = {x, 300, x + 60, 300 + skinsettings[skinline::weekdayy].number};
    const inkbox drawn = findhue(programformimage, toprow, hue::blue);
    const inkbox expected = findhue(reference, toprow, hue::blue);
    EXPECT_EQ(drawn.left, expected.left);
    EXPECT_EQ(drawn.right, expected.right);
    EXPECT_EQ(drawn.top, expected.top);

    // The weekday names: the selected weekday's slot in bold.
    const auto nameink = [](int k) {
        const std::int16_t slot = findskinelement("weekday" + std::to_string(k));
        const int left = skinelements[slot].x;
        // Any of the three text hues counts, so a name is found whatever colour it is drawn in.
        return findink(programformimage, {left, 300 + skinsettings[skinline::weekdayy].number, left + 60, 360},
                       [](std::uint32_t c) { return hueof(c) != hue::none; });
    };
    std::string name;
    getdayname(daytable[weekstrip[selectedslot].dayindex].weekday, 0, name);
    canvas boldname = handdrawn(programformimage, 0, 0, "", daycolour);
    boldname.font.height = skinsettings[skinline::weekdayfontheight].number;
    boldname.font.style = fontbold;
    boldname.font.colour = blue;
    const int left = skinelements[findskinelement("weekday3")].x;
    // The bold name is centred on half the 60-pixel image, weekdayy below the strip's top.
    boldname.textout(left + 30 - boldname.textwidth(name) / 2, 300 + skinsettings[skinline::weekdayy].number, name);
    const inkbox expectedbold =
        findhue(boldname, {left, 300 + skinsettings[skinline::weekdayy].number, left + 60, 360}, hue::blue);
    EXPECT_EQ(nameink(selectedslot).left, expectedbold.left);
    EXPECT_EQ(nameink(selectedslot).count, expectedbold.count);
}

TEST_F(elementdrawing, PressedWeekStripSlotMovesItsTexts)
{
    for (int k = 0; k < 7; ++k)
        addbutton("weekday" + std::to_string(k), 10 + k * 62, 300, "", dayimage);
    // Month 1 with days 10..16, none of them today's date (day 1 of month 0), so every text in
    // these slots is blue.
    for (int k = 0; k < 7; ++k)
        weekstrip[k] = {std::uint16_t(k + 40), std::uint16_t(k + 10), 1};
    const std::int16_t slot = findskinelement("weekday1");
    // The box is 62 pixels wide and high, two past the 60-pixel image, so ink moved by the pressed
    // state still falls inside it.
    const canvasrect box = {skinelements[slot].x, 300, skinelements[slot].x + 62, 362};
    drawmainelements();
    const inkbox up = findhue(programformimage, box, hue::blue);
    clearpicture();
    skinelements[slot].state = 1;
    drawmainelements();
    const inkbox down = findhue(programformimage, box, hue::blue);
    ASSERT_TRUE(up.any());
    // Pressing moves the month name, the day number and the weekday name together, one pixel right
    // and one down.
    EXPECT_EQ(down.left, up.left + 1);
    EXPECT_EQ(down.top, up.top + 1);
    EXPECT_EQ(down.count, up.count);
}
