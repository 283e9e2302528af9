// Drawing mywindows: frame, title and icon, item rows with the hover bar and
// separators, the fitting of main-window items, the unlock window's chosen
// row, field texts, and the parts that belong to the mywindow.
#include "skin/drawmywindows.h"
#include "skin/formids.h"
#include "skin/listboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinlines.h"
#include "skin/textareas.h"

#include "drawfixture.h"

#include <utility>
#include <vector>

using namespace drawtest;

namespace
{

// Frame and bar colours differ from white and from the text hues, so pixel and hue checks can tell
// them apart.
constexpr std::uint32_t framecolour = makecolour(235, 235, 235);
constexpr std::uint32_t barcolour = makecolour(255, 255, 160);

class mywindowdrawing : public drawtables
{
  protected:
    // A menu of the given form at (100, 100), 200 x 200, items from 30 below its top at x 10.
    static void definemenu(std::uint16_t id, std::uint16_t form, std::vector<std::string> items)
    {
        // The last argument is the form whose canvas the mywindow is drawn on.
        definemywindow(id, 100, 100, 200, 200, form);
        mywindow &box = mywindows[id];
        box.title = "Menu";
        box.itemx = 10;
        box.firstitemy = 30;
        box.itemcount = std::int16_t(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            box.items[i] = items[i];
        // The frame covers the whole window; the bar is 180 by 18, so from item x 110 it reaches x
        // 289.
        box.frame = solidimage(200, 200, framecolour);
        box.highlightbar = solidimage(180, 18, barcolour);
    }

    // The band of row i of a menu defined above.
    static canvasrect row(int i)
    {
        // Row i's band runs across the window from 130 plus i item pitches down to one pitch below
        // that.
        const int top =
            100 + 30 + (skinsettings[skinline::menuitemheight].number + skinsettings[skinline::menuitemgap].number) * i;
        return {100, top, 300,
                top + skinsettings[skinline::menuitemheight].number + skinsettings[skinline::menuitemgap].number};
    }
};

// List ids handed to the list painter while recordlist stands in for it.
std::vector<std::int16_t> paintedlists;
void recordlist(std::int16_t list)
{
    paintedlists.push_back(list);
}

} // namespace

TEST_F(mywindowdrawing, EmptyMenuShowsFrameTitleAndIconOnly)
{
    definemenu(0, 0, {});
    mywindows[mywindowid::timermenu].iconx = 150;
    mywindows[mywindowid::timermenu].icony = 5;
    mywindows[mywindowid::timermenu].icon = solidimage(20, 20, makecolour(1, 2, 3));
    drawmywindow(mywindowid::timermenu);
    // The frame covers 100 to 299 both ways; 300 lies outside and stays white.
    EXPECT_EQ(programformimage.pixel(100, 100), framecolour);
    EXPECT_EQ(programformimage.pixel(299, 299), framecolour);
    EXPECT_EQ(programformimage.pixel(300, 300), white);
    // The icon's place is relative to the window, so (150, 5) lands at (250, 105).
    EXPECT_EQ(programformimage.pixel(250, 105), makecolour(1, 2, 3));

    // The title: bold, 5 pixels in, line 42 below the top.
    canvas reference = handdrawn(programformimage, 0, 0, "", framecolour);
    reference.font.style = fontbold;
    reference.font.height = skinsettings[skinline::titlefontheight].number;
    reference.font.colour = blue;
    reference.textout(105, 100 + skinsettings[skinline::titley].number, "Menu");
    const inkbox drawn = findhue(programformimage, {100, 100, 250, 130}, hue::blue);
    const inkbox expected = findhue(reference, {100, 100, 250, 130}, hue::blue);
    ASSERT_TRUE(drawn.any());
    EXPECT_EQ(drawn.left, expected.left);
    EXPECT_EQ(drawn.top, expected.top);
    EXPECT_EQ(drawn.count, expected.count);
    // With no items, everything below the title band is frame.
    EXPECT_FALSE(findnot(programformimage, {100, 130, 300, 300}, framecolour).any());
}

TEST_F(mywindowdrawing, HoveredItemSitsOnTheBarInTheHoverColour)
{
    definemenu(0, 0, {"One", "Two", "-", "Four"});
    highlightedmywindowitem = 1;
    drawmywindow(mywindowid::timermenu);
    // The unhovered item is drawn in blue and the hovered one in red.
    EXPECT_TRUE(findhue(programformimage, row(0), hue::blue).any());
    EXPECT_FALSE(findhue(programformimage, row(0), hue::red).any());
    EXPECT_TRUE(findhue(programformimage, row(1), hue::red).any());
    EXPECT_FALSE(findhue(programformimage, row(1), hue::blue).any());
    // The bar fills the hovered row's band from x 110 to 289, 18 pixels high.
    EXPECT_EQ(programformimage.pixel(110, row(1).top), barcolour);
    EXPECT_EQ(programformimage.pixel(289, row(1).top + 17), barcolour);
    // Rows without hover keep the frame under them.
    EXPECT_EQ(programformimage.pixel(110, row(0).top), framecolour);

    // The separator: a line in the item colour across the bar's width, half a text height down.
    programformimage.font.height = skinsettings[skinline::menuitemheight].number;
    const int liney = row(2).top + programformimage.textheight("A") / 2;
    EXPECT_EQ(programformimage.pixel(110, liney), blue);
    EXPECT_EQ(programformimage.pixel(289, liney), blue);
    // The line ends where the bar ends and is one pixel thick.
    EXPECT_EQ(programformimage.pixel(290, liney), framecolour);
    EXPECT_EQ(programformimage.pixel(110, liney + 1), framecolour);

    // Hover moved to the separator: every row in the item colour.
    clearpicture();
    highlightedmywindowitem = noid;
    drawmywindow(mywindowid::timermenu);
    // With no row hovered, no red is drawn anywhere.
    EXPECT_FALSE(findhue(programformimage, {100, 100, 300, 300}, hue::red).any());
}

TEST_F(mywindowdrawing, LongItemsAreCutOnTheMainWindowOnly)
{
    const std::string longitem(60, 'M');
    // The second menu's form draws on this canvas; it is made wider than the window so text
    // running past 300 can be seen.
    fileselectorformimage = canvas(460, 600);
    fileselectorformimage.fill(white);
    definemenu(0, 0, {longitem});
    definemenu(1, 4, {longitem});
    drawmywindow(mywindowid::timermenu);
    drawmywindow(mywindowid::dailyeditor);
    const inkbox main = findhue(programformimage, row(0), hue::blue);
    const inkbox selector = findhue(fileselectorformimage, {100, row(0).top, 460, row(0).bottom}, hue::blue);
    ASSERT_TRUE(main.any());
    // Item x + the fitted text stays below the bar's width + 10.
    EXPECT_LT(main.right - 100, 180 + 10);
    EXPECT_GT(selector.right, 300) << "drawn whole past the frame";
    // Both borrowed canvases are emptied again after their tests.
    fileselectorformimage = canvas();
}

TEST_F(mywindowdrawing, UnlockWindowKeepsItsChosenRowOnTheBar)
{
    unlockprogramformimage = canvas(400, 400);
    unlockprogramformimage.fill(white);
    definemenu(56, 5, {"home", "work"});
    mywindows[mywindowid::unlockmessage].selecteditem = 1;
    drawmywindow(mywindowid::unlockmessage);
    // The chosen row gets the bar and blue text, not the hover colour; row 0 keeps the frame.
    EXPECT_EQ(unlockprogramformimage.pixel(110, row(1).top), barcolour);
    EXPECT_TRUE(findhue(unlockprogramformimage, row(1), hue::blue).any());
    EXPECT_EQ(unlockprogramformimage.pixel(110, row(0).top), framecolour);
    unlockprogramformimage = canvas();
}

TEST_F(mywindowdrawing, PasswordFieldShowsStarsAndEmptyFieldsNothing)
{
    definemenu(50, 0, {});
    addtextfield(form::mainwindow, mywindowid::password, "updatepasswordnewpassword", 20, 40, 150, "abcde", 20, -1, -1,
                 2, 0, 1, 1);
    addtextfield(form::mainwindow, mywindowid::password, "updatepasswordhint", 20, 80, 150, "", 20, -1, -1, 2, 0, 1, 1);
    drawmywindow(mywindowid::password);
    canvas reference = handdrawn(programformimage, 0, 0, "", framecolour);
    reference.font.height = skinsettings[skinline::fieldfontheight].number;
    reference.font.colour = blue;
    // The expected text starts 4 pixels into the field, at 124, and is centred in the field's 20
    // pixels of height.
    reference.textout(100 + 20 + 4, 100 + 40 + 20 / 2 - reference.textheight("abcde") / 2, "*****");
    const canvasrect field = {110, 135, 300, 165};
    const inkbox drawn = findhue(programformimage, field, hue::blue);
    const inkbox expected = findhue(reference, field, hue::blue);
    ASSERT_TRUE(drawn.any());
    EXPECT_EQ(drawn.left, expected.left);
    EXPECT_EQ(drawn.right, expected.right);
    EXPECT_EQ(drawn.count, expected.count);
    // The empty hint field shows nothing but the frame.
    EXPECT_FALSE(findnot(programformimage, {110, 175, 300, 205}, framecolour).any());
}

TEST_F(mywindowdrawing, PartsOfTheMywindowAreDrawnAndOthersNot)
{
    definemenu(1, 0, {});
    definemenu(2, 0, {});
    // Moved to (0, 0) without a frame, the other window's element would show at (5, 5) if its
    // parts were drawn.
    mywindows[mywindowid::skinchooser].x = 0;
    mywindows[mywindowid::skinchooser].y = 0;
    mywindows[mywindowid::skinchooser].frame = canvas();
    addskinelement(form::mainwindow, mywindowid::dailyeditor, "mine", anchorplain, 20, 20, buttonimage, disabledimage,
                   0, 1, 0, "");
    addskinelement(form::mainwindow, mywindowid::skinchooser, "theirs", anchorplain, 0, 0, buttonimage, disabledimage,
                   0, 1, 0, "");
    addskinelement(form::mainwindow, mywindowid::dailyeditor, "hidden", anchorplain, 100, 20, buttonimage,
                   disabledimage, 0, 0, 0, "");
    addtextitem(form::mainwindow, mywindowid::dailyeditor, "label", "Label", 10, 150, 0, 0, red, 0, 14);
    skinbitmaps.mywindowtopsection = canvas(200, 20);
    addtextarea(form::mainwindow, mywindowid::dailyeditor, noid, "area", 10, 60, 1, 2, 50, 5, 0, 0);
    addlistbox(form::mainwindow, mywindowid::dailyeditor, noid, noid, "rows", 10, 10, 100, 3, 12, 4, 1, 0, 0, 0);
    addlistbox(form::mainwindow, mywindowid::skinchooser, noid, noid, "otherrows", 10, 10, 100, 3, 12, 4, 1, 0, 0, 0);

    paintedlists.clear();
    // The painter is the program's wiring, which the reset leaves alone.
    const auto programpainter = std::exchange(mywindowlistpainter, recordlist);
    drawmywindow(mywindowid::dailyeditor);
    mywindowlistpainter = programpainter;

    // The element sits at its absolute place inside the box.
    EXPECT_EQ(programformimage.pixel(125, 125), buttoncolour);
    EXPECT_EQ(programformimage.pixel(5, 5), white);
    // The element with the other flag, at (200, 120), is not drawn.
    EXPECT_EQ(programformimage.pixel(205, 125), framecolour);
    EXPECT_TRUE(findhue(programformimage, {100, 250, 300, 280}, hue::red).any());
    // The area's frame in the colour of areas in mywindows.
    EXPECT_TRUE(findhue(programformimage, {100, 100, 300, 300}, hue::green).any());
    // Only the list of this mywindow is handed to the painter, not the other window's list.
    ASSERT_EQ(paintedlists.size(), 1u);
    EXPECT_EQ(paintedlists[0], findlistbox("rows"));
}

TEST_F(mywindowdrawing, OtherWindowsMywindowsGetOnlyTheirParts)
{
    calculatorformimage = canvas(300, 300);
    calculatorformimage.fill(white);
    definemenu(7, 1, {"Item"});
    addskinelement(form::calculator, mywindowid::about, "key", anchorplain, 0, 0, buttonimage, disabledimage, 0, 1, 0,
                   "");
    drawmywindow(mywindowid::about);
    // The element is drawn at the window's place on the calculator canvas.
    EXPECT_EQ(calculatorformimage.pixel(100, 100), buttoncolour) << "the element";
    EXPECT_EQ(calculatorformimage.pixel(250, 250), white) << "no frame";
    EXPECT_FALSE(findhue(calculatorformimage, wholeof(calculatorformimage), hue::blue).any()) << "no title, no items";
    // An id of noid and one past the last mywindow are drawn without any check after them.
    drawmywindow(noid);
    drawmywindow(mywindowid::id(mywindowcount));
    calculatorformimage = canvas();
}
