// Frames of any size from narrow pieces: stacking, widening by strips, the
// kept right edge, the highlight bar, and what is baked into a frame.
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textfields.h"

#include "qtapp.h"

#include <gtest/gtest.h>

namespace
{

// Pieces whose every pixel tells where it came from: red is the piece's
// column, blue which piece (1 top, 2 middle, 3 bottom, 4 highlight).
canvas codedpiece(int width, int height, int piece)
{
    // Each pixel carries its own column and the piece number, so a frame pixel can be traced back
    // to its source. Column values stay below 256 because no piece here is wider than 100.
    canvas picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setpixel(x, y, makecolour(x, 0, piece));
    return picture;
}

int sourcecolumn(std::uint32_t colour)
{
    // Reads back the low byte, which codedpiece filled with the piece column.
    return int(colour & 0xFF);
}

int sourcepiece(std::uint32_t colour)
{
    // Reads back bits 16 to 23, which codedpiece filled with the piece number.
    return int((colour >> 16) & 0xFF);
}

constexpr mywindowid::id testwindow{3};

class frames : public ::testing::Test
{
  protected:
    // All three frame pieces are 100 wide. Top is 10 rows, middle 7 and bottom 5; the highlight
    // piece is 60 by 6. These numbers drive every expected column and row below.
    void SetUp() override
    {
        ensureqtapplication();
        skinbitmaps.mywindowtopsection = codedpiece(100, 10, 1);
        skinbitmaps.mywindowmidsection = codedpiece(100, 7, 2);
        skinbitmaps.mywindowbotsection = codedpiece(100, 5, 3);
        skinbitmaps.mylisthighlight = codedpiece(60, 6, 4);
        fillskinimagesizes();
    }

    // The box origin (40, 50) does not show up in frame coordinates: parts are drawn at their own
    // x and y relative to the box, as the text field test confirms.
    static mywindow &define(std::uint16_t id, int width, int height, int itemx = 10)
    {
        mywindow &box = mywindows[id];
        box.defined = 1;
        box.x = 40;
        box.y = 50;
        box.width = std::int16_t(width);
        box.height = std::int16_t(height);
        box.itemx = std::int16_t(itemx);
        return box;
    }

    // Every column of the frame against the piece column it must show.
    template <typename rule> static void expectcolumns(const canvas &frame, int row, rule expected)
    {
        for (int x = 0; x < frame.width(); ++x)
            EXPECT_EQ(sourcecolumn(frame.pixel(x, row)), expected(x)) << "column " << x << " row " << row;
    }
};

// The first 60 columns come straight from the piece (100 / 2 + 10). Strips repeat piece columns 40
// to 59 from 60 up to 130. The piece's last 20 columns, 80 to 99, fill 130 to 149, that is width -
// 20. Rows 0, 20 and 39 fall in the top, middle and bottom pieces, which share this column
// mapping.
TEST_F(frames, WideningByStripsOfTheTopPiece)
{
    // Top piece 100 wide, mywindow 150 wide: strips of columns 40-59 at 60,
    // 80, ..., 140 (the last cut by the edge), then the piece's last 20 columns at 130.
    mywindow &box = define(testwindow, 150, 40);
    buildmywindowbitmaps(testwindow);
    ASSERT_EQ(box.frame.width(), 150);
    ASSERT_EQ(box.frame.height(), 40);
    for (int row : {0, 20, 39})
        expectcolumns(box.frame, row, [](int x) {
            if (x < 60)
                return x;
            if (x < 130)
                return 40 + (x - 60) % 20;
            return 80 + (x - 130);
        });
}

// Rows 0 to 9 come from the top piece and the last 5 rows (35 to 39) from the bottom piece. The
// middle piece is repeated over the 25 rows between, checked at both ends of the frame.
TEST_F(frames, PiecesStackTopMiddleBottom)
{
    mywindow &box = define(testwindow, 150, 40);
    buildmywindowbitmaps(testwindow);
    for (int y = 0; y < 40; ++y) {
        const int expected = y < 10 ? 1 : y < 35 ? 2 : 3;
        EXPECT_EQ(sourcepiece(box.frame.pixel(5, y)), expected) << "row " << y;
        EXPECT_EQ(sourcepiece(box.frame.pixel(145, y)), expected) << "row " << y;
    }
}

TEST_F(frames, NarrowWindowsGetNoStripButKeepTheRightEdge)
{
    struct narrowcase {
        int width;
        int edgestart; // frame column where the piece's last 20 columns begin
    };
    // 60 = top width div 2 + 10: no strip fits; 50 is narrower than the piece itself.
    for (const narrowcase c : {narrowcase{60, 40}, narrowcase{50, 30}, narrowcase{70, 50}}) {
        SCOPED_TRACE(c.width);
        mywindow &box = define(testwindow, c.width, 20);
        buildmywindowbitmaps(testwindow);
        ASSERT_EQ(box.frame.width(), c.width);
        expectcolumns(box.frame, 0, [&](int x) { return x < c.edgestart ? x : 80 + (x - c.edgestart); });
    }
}

// Bar width is 150 - 2 × 10 = 130, and its height is the highlight piece's 6. It is widened like
// the frame: straight to 40 (60 / 2 + 10), strips of columns 20 to 39, then the last 20 columns at
// 130 - 20 = 110.
TEST_F(frames, HighlightBarIsTheWidthLessTwiceTheItemX)
{
    mywindow &box = define(testwindow, 150, 40, 10);
    buildmywindowbitmaps(testwindow);
    ASSERT_EQ(box.highlightbar.width(), 130);
    ASSERT_EQ(box.highlightbar.height(), 6);
    // Highlight piece 60 wide: strips of columns 20-39 from 40 on, then its last 20 columns at 110.
    expectcolumns(box.highlightbar, 3, [](int x) {
        if (x < 40)
            return x;
        if (x < 110)
            return 20 + (x - 40) % 20;
        return 40 + (x - 110);
    });
    EXPECT_EQ(sourcepiece(box.highlightbar.pixel(129, 5)), 4);
}

// A second build must replace both bitmaps at the new width, 90 and 90 - 20 = 70, rather than keep
// the old 150-wide ones.
TEST_F(frames, RebuildingReplacesTheFrame)
{
    mywindow &box = define(testwindow, 150, 40);
    buildmywindowbitmaps(testwindow);
    box.width = 90;
    buildmywindowbitmaps(testwindow);
    EXPECT_EQ(box.frame.width(), 90);
    EXPECT_EQ(box.highlightbar.width(), 70);
}

// 32767 in both dimensions and an itemx of -30000, which would give a bar far wider than the box,
// must all be clamped to framedimensionlimit.
TEST_F(frames, OversizedAndEmptyWindowsStayBounded)
{
    mywindow &box = define(testwindow, 32767, 32767, -30000);
    buildmywindowbitmaps(testwindow);
    EXPECT_EQ(box.frame.width(), framedimensionlimit);
    EXPECT_EQ(box.frame.height(), framedimensionlimit);
    EXPECT_EQ(box.highlightbar.width(), framedimensionlimit);

    // A zero width leaves the frame empty.
    define(testwindow, 0, 40);
    buildmywindowbitmaps(testwindow);
    EXPECT_TRUE(box.frame.empty());

    // Ids below 0 and at mywindowcount are passed only to check that the call returns without
    // touching any slot.
    buildmywindowbitmaps(-1);
    buildmywindowbitmaps(mywindowcount);
}

// The field's 4 by 2 background is copied into the frame at (5, 12) to (8, 13). Pixels in
// transparentcolour are skipped, so row 12 there shows the middle piece. Column 9 lies just past
// the field.
TEST_F(frames, TextFieldBackgroundsAreBakedInWithoutMagenta)
{
    mywindow &box = define(testwindow, 150, 40);
    textfield &field = textfields[0];
    field.name = "field";
    field.mywindowid = testwindow;
    field.x = 5;
    field.y = 12;
    field.background = canvas(4, 2);
    field.background.fill(makecolour(1, 2, 3));
    field.background.setpixel(1, 0, transparentcolour);
    buildmywindowbitmaps(testwindow);
    EXPECT_EQ(box.frame.pixel(5, 12), makecolour(1, 2, 3));
    EXPECT_EQ(box.frame.pixel(8, 13), makecolour(1, 2, 3));
    EXPECT_EQ(sourcepiece(box.frame.pixel(6, 12)), 2) << "magenta lets the frame show";
    EXPECT_EQ(sourcepiece(box.frame.pixel(9, 12)), 2);
}

TEST_F(frames, PreferenceDialogsGetTwoDividingLines)
{
    skinsettings[skinline::dividercolour].colour = makecolour(9, 8, 7);
    // Ids 6, 16 and 17 must get dividers in dividercolour on rows 50 and 51, reaching from x 10 to
    // 139 but not to 140 or row 52. Id 5 gets no lines.
    for (std::uint16_t id : {6, 16, 17, 5}) {
        SCOPED_TRACE(id);
        mywindow &box = define(id, 150, 80);
        buildmywindowbitmaps(std::int16_t(id));
        const bool lined = id != 5;
        EXPECT_EQ(box.frame.pixel(10, 50) == makecolour(9, 8, 7), lined);
        EXPECT_EQ(box.frame.pixel(139, 51) == makecolour(9, 8, 7), lined);
        EXPECT_NE(box.frame.pixel(140, 50), makecolour(9, 8, 7));
        EXPECT_NE(box.frame.pixel(10, 52), makecolour(9, 8, 7));
    }
}

// The outline covers x to x + width and y to y + height: (10, 15) to (60, 35) for the first box.
// Scroll mode 1 adds an arrow column to the right, filled from x 61 to 77 and from y 16 to 34, and
// outlined up to x 78.
TEST_F(frames, ListBoxFramesAndTheirArrowColumn)
{
    constexpr std::uint32_t outlinecolour = makecolour(9, 9, 9);
    constexpr std::uint32_t columnfill = makecolour(7, 7, 7);
    skinsettings[skinline::listframecolour].colour = outlinecolour;
    skinsettings[skinline::scrollcolumncolour].colour = columnfill;
    mywindow &box = define(testwindow, 150, 80);
    listbox &arrowsright = listboxes[0];
    arrowsright.inuse = 1;
    arrowsright.mywindowid = testwindow;
    arrowsright.x = 10;
    arrowsright.y = 15;
    arrowsright.width = 50;
    arrowsright.height = 20;
    arrowsright.scrollmode = 1;
    listbox &arrowsleft = listboxes[1];
    arrowsleft.inuse = 1;
    arrowsleft.mywindowid = testwindow;
    arrowsleft.x = 40;
    arrowsleft.y = 45;
    arrowsleft.width = 60;
    arrowsleft.height = 20;
    arrowsleft.scrollmode = 0;
    arrowsleft.arrowxoffset = 30;
    buildmywindowbitmaps(testwindow);
    const canvas &frame = box.frame;

    EXPECT_EQ(frame.pixel(10, 15), outlinecolour);
    EXPECT_EQ(frame.pixel(60, 25), outlinecolour);
    EXPECT_EQ(frame.pixel(35, 35), outlinecolour);
    EXPECT_EQ(frame.pixel(78, 25), outlinecolour);
    // The arrow column's inside, its right and bottom edge left to the outline.
    EXPECT_EQ(frame.pixel(61, 16), columnfill);
    EXPECT_EQ(frame.pixel(77, 34), columnfill);
    EXPECT_EQ(frame.pixel(77, 35), outlinecolour);
    EXPECT_NE(frame.pixel(30, 25), columnfill);

    // Arrows on the left: an outline from x + offset - the arrow's width to x + offset.
    EXPECT_EQ(frame.pixel(40 + 30 - 19, 55), outlinecolour);
    EXPECT_EQ(frame.pixel(40 + 30, 55), outlinecolour);
    EXPECT_NE(frame.pixel(60, 55), outlinecolour);
}

// Every size is first set to -1, so each expected value must come from fillskinimagesizes itself.
// Slots 76 and 77 and showpopupicon must stay 0 by 0. This test changes the global size table and
// does not restore it.
TEST(skinimagesizes, FixedSizesOfTheButtons)
{
    for (imagesize &size : skinimagesizes)
        size = {-1, -1};
    fillskinimagesizes();
    struct sizecase {
        int image;
        int width;
        int height;
    };
    const sizecase cases[] = {{0, 20, 20},  {5, 50, 17}, {10, 20, 20}, {15, 19, 17}, {31, 25, 25},
                              {56, 50, 17}, {76, 0, 0},  {77, 0, 0},   {79, 60, 17}, {8, 60, 60}};
    for (const sizecase &c : cases) {
        SCOPED_TRACE(c.image);
        EXPECT_EQ(skinimagewidth(c.image), c.width);
        EXPECT_EQ(skinimageheight(c.image), c.height);
    }
    EXPECT_EQ(skinimagewidth(imageslot::showpopupicon), 0);
}

} // namespace
