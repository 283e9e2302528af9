/*
 * Exercises the canvas, a pixel surface with a pen, a font and drawing calls, through googletest
 * cases that each build their own canvases and check them pixel by pixel. Colours are packed
 * integers with red in the low byte, and the tests convert them to and from Qt colours and read
 * the raw rows the canvas exposes. Drawing checks rely on findink, which finds the box of pixels
 * that differ from a background, and on pixelsof, which flattens a canvas so two pictures can be
 * compared whole. Font tests call ensureqtapplication first because measuring and drawing text go
 * through Qt's font system. The packed-picture tests check that a packed canvas reads and draws
 * like its plain original and unpacks when written to or read whole.
 */
#include "platform/canvas.h"

#include "qtapp.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Colours as the canvas packs them, with blue in the high byte and red in the low one, so red is
// 0x0000FF and blue is 0xFF0000.
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t red = 0x0000FF;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t blue = 0xFF0000;

// The bounding box of every pixel that differs from the background.
struct inkbox {
    int left = -1, top = -1, right = -1, bottom = -1; // inclusive; -1 when nothing is inked
    bool any() const
    {
        // A box is either wholly set or all -1, so testing left alone tells the two apart.
        return left >= 0;
    }
};

// Scans rows top to bottom and columns left to right. The first differing pixel seeds a one-pixel
// box and each later one widens it. On an empty canvas, or one holding only the background, the
// box stays at -1 and any() is false.
inkbox findink(const canvas &c, std::uint32_t background)
{
    inkbox box;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) != background) {
                if (!box.any()) {
                    // Seeding is needed because std::min against the initial -1 would keep left
                    // and top at -1 for ever.
                    box = {x, y, x, y};
                    continue;
                }
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

} // namespace

// Worked example: makecolour(0x12, 0x34, 0x56) puts 0x12 in the low byte, giving 0x563412, and
// qrgbfromcolour turns that back into qRgb(0x12, 0x34, 0x56).
TEST(Canvas, ColoursAreBlueGreenRedWithRedInTheLowByte)
{
    EXPECT_EQ(makecolour(255, 0, 0), red);
    EXPECT_EQ(makecolour(0x12, 0x34, 0x56), 0x563412u);
    EXPECT_EQ(qRed(qrgbfromcolour(red)), 255);
    EXPECT_EQ(qBlue(qrgbfromcolour(red)), 0);
    EXPECT_EQ(qrgbfromcolour(0x563412), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(colourfromqrgb(qRgb(0x12, 0x34, 0x56)), 0x563412u);
    // The canvas value 0xFF0000, named blue here, reads in Qt as QColor(0, 0, 255).
    EXPECT_EQ(qcolorfromcolour(blue), QColor(0, 0, 255));

    canvas c(3, 2);
    c.fill(red);
    EXPECT_EQ(c.pixel(2, 1), red);
    EXPECT_EQ(QColor(c.image().pixel(2, 1)), QColor(255, 0, 0));
    // The pixel rows hold blue, green, red and the reserved byte, in that order.
    const std::uint8_t *row = c.rowbytes(1);
    // A 3-wide red fill gives bytes 00 00 FF FF for the first pixel of row 1: red sits in the
    // third byte and the reserved byte reads FF after the fill.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row[0], 0x00);
    EXPECT_EQ(row[1], 0x00);
    EXPECT_EQ(row[2], 0xFF);
    EXPECT_EQ(row[3], 0xFF);
}

TEST(Canvas, PixelsAreReadAndWrittenAndRowsChangeThem)
{
    canvas c(4, 3);
    EXPECT_EQ(c.pixel(0, 0), white); // a new canvas is white
    c.setpixel(3, 2, 0x123456);
    EXPECT_EQ(c.pixel(3, 2), 0x123456u);
    c.setpixel(4, 0, black); // outside: ignored
    c.setpixel(-1, 0, black);
    // Reads outside the canvas on either axis give invalidcolour, and rowbytes past the last row
    // gives null.
    EXPECT_EQ(c.pixel(4, 0), invalidcolour);
    EXPECT_EQ(c.pixel(0, -1), invalidcolour);
    EXPECT_EQ(c.rowbytes(3), nullptr);

    // Darkening a channel through the row, as the dimming does.
    std::uint8_t *row = c.rowbytes(2);
    // Each pixel takes four bytes, so pixel 3 starts at byte 12 and byte 13 is its green. Writing
    // 0x04 there turns 0x123456 into 0x120456.
    row[3 * 4 + 1] = 0x04; // green of pixel 3
    EXPECT_EQ(c.pixel(3, 2), 0x120456u);
}

TEST(Canvas, ResizeKeepsTheSharedPixelsAndWhitensTheRest)
{
    canvas c(2, 2);
    c.fill(green);
    // Going from 2x2 to 3x1 keeps columns 0 and 1 of row 0, whitens the new column 2 and drops row
    // 1.
    c.resize(3, 1);
    EXPECT_EQ(c.width(), 3);
    EXPECT_EQ(c.height(), 1);
    EXPECT_EQ(c.pixel(1, 0), green);
    EXPECT_EQ(c.pixel(2, 0), white);
    // A zero width makes the canvas empty even with a height of 5, and every drawing call after it
    // must then do nothing.
    c.resize(0, 5);
    EXPECT_TRUE(c.empty());
    c.fill(red); // nothing to fill, nothing to crash
    c.line(0, 0, 5, 5);
    c.fillrect({0, 0, 5, 5}, red);
}

TEST(Canvas, FilledRectanglesLeaveOutTheirRightColumnAndBottomRow)
{
    canvas c(12, 12);
    c.fill(white);
    // Rectangles are left, top, right, bottom, with right and bottom exclusive. {2,3,6,8} inks
    // columns 2 to 5 and rows 3 to 7, so (6,7) and (5,8) stay white.
    c.fillrect({2, 3, 6, 8}, blue);
    struct probe {
        int x, y;
        std::uint32_t colour;
    };
    const probe probes[] = {
        {2, 3, blue}, {5, 7, blue}, {6, 7, white}, {5, 8, white}, {1, 3, white}, {2, 2, white},
    };
    for (const probe &p : probes)
        EXPECT_EQ(c.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;

    c.fill(white);
    c.fillrect({6, 6, 6, 9}, blue); // no width
    c.fillrect({8, 8, 4, 4}, blue); // turned round
    // Neither the zero-width rectangle nor the one whose right and bottom lie before its left and
    // top may ink anything.
    EXPECT_FALSE(findink(c, white).any());
    // Clipped to the canvas, {-5,-5,2,1} keeps only columns 0 and 1 of row 0.
    c.fillrect({-5, -5, 2, 1}, red); // cut at the edge
    EXPECT_EQ(c.pixel(0, 0), red);
    EXPECT_EQ(c.pixel(1, 0), red);
    EXPECT_EQ(c.pixel(2, 0), white);
    EXPECT_EQ(c.pixel(0, 1), white);
}

TEST(Canvas, LinesLeaveOutTheirEndPixel)
{
    struct linecase {
        int x1, y1, x2, y2;
        int firstx, firsty; // drawn
        int lastx, lasty;   // the last pixel drawn
    };
    // Each case gives the first pixel drawn and the last one before the end point, and the end
    // point itself must stay white. For example, 30,20 to 25,15 runs up and left, inking 30,20
    // through 26,16.
    const linecase cases[] = {
        {10, 5, 20, 5, 10, 5, 19, 5}, // right
        {20, 5, 10, 5, 20, 5, 11, 5}, // left
        {3, 2, 3, 12, 3, 2, 3, 11},   // down
        {3, 12, 3, 2, 3, 12, 3, 3},   // up
        {0, 0, 5, 5, 0, 0, 4, 4},     // diagonal
        {30, 20, 25, 15, 30, 20, 26, 16},
    };
    for (const linecase &l : cases) {
        canvas c(40, 30);
        c.pen.colour = red;
        c.line(l.x1, l.y1, l.x2, l.y2);
        EXPECT_EQ(c.pixel(l.firstx, l.firsty), red) << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2;
        EXPECT_EQ(c.pixel(l.lastx, l.lasty), red) << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2;
        EXPECT_EQ(c.pixel(l.x2, l.y2), white) << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2;
        // The ink box must span exactly from the first pixel to the last, so nothing lands beyond
        // either end.
        const inkbox box = findink(c, white);
        EXPECT_EQ(box.left, std::min(l.firstx, l.lastx));
        EXPECT_EQ(box.right, std::max(l.firstx, l.lastx));
        EXPECT_EQ(box.top, std::min(l.firsty, l.lasty));
        EXPECT_EQ(box.bottom, std::max(l.firsty, l.lasty));
    }

    canvas c(10, 10);
    c.line(4, 4, 4, 4); // no length: nothing
    c.line(-100000, 0, 5, 0);
    EXPECT_FALSE(findink(c, white).any());
}

// Each line omits its end pixel, but the next line starts there, so every corner is drawn by the
// line that begins at it.
TEST(Canvas, AnOutlineDrawnAsFourLinesClosesEveryCorner)
{
    canvas c(20, 20);
    c.pen.colour = blue;
    c.line(2, 3, 15, 3);
    c.line(15, 3, 15, 12);
    c.line(15, 12, 2, 12);
    c.line(2, 12, 2, 3);
    for (auto [x, y] : {std::pair{2, 3}, {15, 3}, {15, 12}, {2, 12}, {8, 3}, {15, 7}, {8, 12}, {2, 7}})
        EXPECT_EQ(c.pixel(x, y), blue) << x << "," << y;
    // (8,7) lies inside the outline and (16,3) one column past its right side, and both must stay
    // untouched.
    EXPECT_EQ(c.pixel(8, 7), white);
    EXPECT_EQ(c.pixel(16, 3), white);
}

TEST(Canvas, WidePensDrawWideLines)
{
    canvas c(30, 30);
    c.pen.colour = green;
    // A width-5 pen on row 15 reaches rows 13 and 17, two on each side, but not row 20.
    c.pen.width = 5;
    c.line(5, 15, 25, 15);
    EXPECT_EQ(c.pixel(15, 13), green);
    EXPECT_EQ(c.pixel(15, 17), green);
    EXPECT_EQ(c.pixel(15, 20), white);
}

TEST(Canvas, DrawingABitmapCopiesEveryPixelAndCutsAtTheEdges)
{
    canvas bitmap(4, 3);
    bitmap.fill(transparentcolour); // magenta is an ordinary colour for whole bitmaps
    bitmap.setpixel(0, 0, red);
    bitmap.setpixel(3, 2, blue);

    canvas c(10, 10);
    // The whole 4x3 bitmap lands with its top-left at (5,6), so bitmap pixel (3,2) lands on (8,8)
    // and its magenta pixels overwrite the white.
    c.draw(5, 6, bitmap);
    EXPECT_EQ(c.pixel(5, 6), red);
    EXPECT_EQ(c.pixel(8, 8), blue);
    EXPECT_EQ(c.pixel(6, 7), transparentcolour);
    EXPECT_EQ(c.pixel(9, 6), white);
    EXPECT_EQ(c.pixel(5, 9), white);

    canvas d(3, 3);
    d.draw(-3, -2, bitmap); // only the bottom-right pixel lands
    EXPECT_EQ(d.pixel(0, 0), blue);
    EXPECT_EQ(d.pixel(1, 0), white);
    // At (2,2) only the bitmap's top-left pixel fits inside the 3x3 canvas.
    d.draw(2, 2, bitmap);
    EXPECT_EQ(d.pixel(2, 2), red);
}

TEST(Canvas, CopyRectCopiesOrStretches)
{
    canvas source(2, 2);
    source.setpixel(0, 0, red);
    source.setpixel(1, 0, green);
    source.setpixel(0, 1, blue);
    source.setpixel(1, 1, black);

    canvas c(10, 10);
    // The destination {1,1,2,3} is 1 wide and 2 tall, the same as source column 1, so green and
    // black are copied without scaling.
    c.copyrect({1, 1, 2, 3}, source, {1, 0, 2, 2}); // the right column, same size
    EXPECT_EQ(c.pixel(1, 1), green);
    EXPECT_EQ(c.pixel(1, 2), black);
    EXPECT_EQ(c.pixel(2, 1), white);

    // A 4x4 destination from a 2x2 source turns each source pixel into a 2x2 block. (8,8) lies
    // past the exclusive right and bottom edges.
    c.copyrect({4, 4, 8, 8}, source, {0, 0, 2, 2}); // doubled: each pixel a 2 x 2 block
    EXPECT_EQ(c.pixel(4, 4), red);
    EXPECT_EQ(c.pixel(5, 5), red);
    EXPECT_EQ(c.pixel(6, 4), green);
    EXPECT_EQ(c.pixel(7, 5), green);
    EXPECT_EQ(c.pixel(4, 7), blue);
    EXPECT_EQ(c.pixel(7, 7), black);
    EXPECT_EQ(c.pixel(8, 8), white);
}

TEST(Canvas, CopyRectWithinOneCanvasRepeatsAStrip)
{
    // Widening a frame piece: a strip copied onto the columns to its right, and
    // overlapping copies that must read the source before overwriting it.
    canvas c(8, 4);
    // Pixel (x,y) gets red x*10 and green y*10, so every pixel can be told apart from the others.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 4; ++y)
            c.setpixel(x, y, makecolour(x * 10, y * 10, 0));
    // Source columns 1 and 2 go onto columns 4 and 5, so pixel (4,2) must hold what (1,2) held:
    // red 10 and green 20.
    c.copyrect({4, 0, 6, 4}, c, {1, 0, 3, 4});
    EXPECT_EQ(c.pixel(4, 2), makecolour(10, 20, 0));
    EXPECT_EQ(c.pixel(5, 3), makecolour(20, 30, 0));

    canvas d(3, 5);
    for (int y = 0; y < 5; ++y)
        d.setpixel(0, y, makecolour(0, 0, y * 40));
    // Row 4 must end up with blue 120, the value row 3 had before the copy. It must not be a value
    // already moved down from higher rows.
    d.copyrect({0, 1, 1, 5}, d, {0, 0, 1, 4}); // down by one row, overlapping
    for (int y = 1; y < 5; ++y)
        EXPECT_EQ(d.pixel(0, y), makecolour(0, 0, (y - 1) * 40)) << y;
}

// installedfontname keeps a name the font database already has. Otherwise it maps the name to one
// of two sans families, or to a narrow family for the small face when that family is installed.
TEST(Canvas, MissingSkinFontsMapToAnInstalledSansFace)
{
    ensureqtapplication();
    const bool dejavu = QFontDatabase::hasFamily("DejaVu Sans");
    const bool liberation = QFontDatabase::hasFamily("Liberation Sans");
    if (!dejavu && !liberation)
        GTEST_SKIP() << "neither DejaVu Sans nor Liberation Sans is installed";
    for (const char *name :
         {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Verdana", "Arial", "ms sans serif", "Small Fonts"}) {
        if (QFontDatabase::hasFamily(name)) {
            EXPECT_EQ(installedfontname(name), name);
            continue;
        }
        const std::string family = installedfontname(name);
        if (std::string_view(name) == "Small Fonts" && QFontDatabase::hasFamily("Liberation Sans Narrow")) {
            EXPECT_EQ(family, "Liberation Sans Narrow");
            continue;
        }
        EXPECT_TRUE(family == "DejaVu Sans" || family == "Liberation Sans") << name << " became " << family;
        EXPECT_TRUE(QFontDatabase::hasFamily(QString::fromStdString(family))) << family;
    }
    if (dejavu) {
        EXPECT_EQ(installedfontname("DejaVu Sans"), "DejaVu Sans");
    }
    // Even a name no database knows must map to an installed family.
    const std::string unknown = installedfontname("No Such Face At All");
    EXPECT_TRUE(QFontDatabase::hasFamily(QString::fromStdString(unknown))) << unknown;

    // The canvas draws in the mapped face, not in whatever the name would find.
    canvas c(10, 10);
    c.font.height = 20;
    c.font.name = "Tahoma";
    // The width measured with the unmapped skin name must equal the width with its mapped name, so
    // the canvas maps names itself before measuring.
    const int skinwidth = c.textwidth("Organised, stay organised");
    c.font.name = installedfontname("Tahoma");
    EXPECT_EQ(c.textwidth("Organised, stay organised"), skinwidth);
}

// For a positive height, the chosen pixel size must fit the cell while one size larger overflows
// it. Both are checked against a QFont built separately from the mapped name and style.
TEST(Canvas, PositiveFontHeightIsTheLargestSizeWhoseCellFits)
{
    ensureqtapplication();
    canvas c(10, 10);
    // Every cell of the skins' range, in every style: the sizes above a size
    // tried are measured on copies of its face.
    std::vector<int> cells;
    // Cells 6 through 48, plus one very large cell of 120.
    for (int cell = 6; cell <= 48; ++cell)
        cells.push_back(cell);
    cells.push_back(120);
    for (const char *name : {"MS Sans Serif", "Tahoma", "Verdana"})
        for (std::uint8_t style :
             {std::uint8_t(0), fontbold, fontitalic, std::uint8_t(fontbold | fontitalic), fontunderline})
            for (int cell : cells) {
                c.font.name = name;
                c.font.style = style;
                c.font.height = cell;
                const int size = c.fontpixelsize();
                EXPECT_LE(c.textheight("Ag"), cell) << name << " " << cell;
                QFont next(QString::fromStdString(installedfontname(name)));
                next.setBold(style & fontbold);
                next.setItalic(style & fontitalic);
                next.setUnderline(style & fontunderline);
                // One pixel larger must give a line taller than the cell, which makes the chosen
                // size the largest that fits.
                next.setPixelSize(size + 1);
                EXPECT_GT(QFontMetrics(next).height(), cell) << name << " " << cell << " size " << size;
                next.setPixelSize(size);
                // A plain QFont at the chosen size must have the same height as the canvas
                // reports, so the canvas adds nothing of its own to the metrics.
                EXPECT_EQ(QFontMetrics(next).height(), c.textheight("Ag")) << name << " " << cell;
            }
}

// The faces kept for finding sizes outlive what the font system keeps for
// the thread, which the program's end takes down first: a program that
// found sizes, and loaded the sizes next to them, ends cleanly (in a
// process of its own).
TEST(Canvas, AProgramThatFoundFontSizesEndsCleanly)
{
    // The threadsafe style re-runs the test binary for the child rather than forking mid-run, so
    // the child starts with fresh Qt state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child measures every cell for three names and three styles, loads each next size as
    // well, then calls std::exit(0), which runs static destructors. A crash during that teardown
    // fails the exit-code check.
    EXPECT_EXIT(
        {
            ensureqtapplication();
            canvas c(10, 10);
            for (const char *name : {"MS Sans Serif", "Tahoma", "Verdana"})
                for (std::uint8_t style : {std::uint8_t(0), fontbold, fontitalic})
                    for (int cell = 6; cell <= 48; ++cell) {
                        c.font.name = name;
                        c.font.style = style;
                        c.font.height = cell;
                        // The next size loaded as a font of its own, as the
                        // sizes' test checks it.
                        QFont next(QString::fromStdString(installedfontname(name)));
                        next.setBold(style & fontbold);
                        next.setItalic(style & fontitalic);
                        next.setPixelSize(c.fontpixelsize() + 1);
                        static_cast<void>(QFontMetrics(next).height());
                    }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A negative height gives its magnitude as the pixel size, and a height of zero gives 11.
TEST(Canvas, NegativeHeightsAndPointSizesAreCharacterHeights)
{
    ensureqtapplication();
    canvas c(10, 10);
    c.font.height = -15;
    EXPECT_EQ(c.fontpixelsize(), 15);
    c.font.height = 0;
    EXPECT_EQ(c.fontpixelsize(), 11);
    struct pointcase {
        int points, height;
    };
    for (const pointcase p : {pointcase{7, -9}, {8, -11}, {9, -12}, {10, -13}, {12, -16}}) {
        // setfontsize stores a point size as a negative height, so 7 points become -9 and 12
        // points become -16, and fontpixelsize returns the magnitude.
        c.setfontsize(p.points);
        EXPECT_EQ(c.font.height, p.height) << p.points;
        EXPECT_EQ(c.fontpixelsize(), -p.height) << p.points;
    }
}

TEST(Canvas, ChangingTheFontAfterMeasuringTakesEffect)
{
    ensureqtapplication();
    canvas c(10, 10);
    c.font.name = "Arial";
    c.font.height = 12;
    const int small = c.textwidth("Reminder");
    c.font.height = 24;
    const int large = c.textwidth("Reminder");
    c.font.style = fontbold;
    const int bold = c.textwidth("Reminder");
    c.font.style = 0;
    c.font.height = 12;
    // Larger and bolder text must measure wider, and returning to plain 12 must reproduce the
    // first width, so each change of name, height or style takes effect on the next measurement.
    EXPECT_GT(large, small);
    EXPECT_GT(bold, large);
    EXPECT_EQ(c.textwidth("Reminder"), small);
    EXPECT_EQ(c.textwidth(""), 0);
    EXPECT_GT(c.textheight(""), 0); // the cell height, whatever the text
}

TEST(Canvas, TextIsPlacedByItsTopLeftCornerInsideItsCell)
{
    ensureqtapplication();
    struct placement {
        const char *text;
        int x, y, height;
        std::uint8_t style;
    };
    // Each case draws at (x,y) and checks three things: the ink stays between y and y plus the
    // cell height, it starts in the cell's top half, and it stays within a pixel of x to x plus
    // the advance width.
    const placement cases[] = {
        {"Hg", 10, 20, 16, 0},
        {"Title", 3, 0, 13, fontbold},
        {"Dul", 40, 33, 27, fontitalic},
        {"99", 0, 5, 11, 0},
    };
    for (const placement &p : cases) {
        canvas c(120, 80);
        c.fill(white);
        c.font.name = "MS Sans Serif";
        c.font.height = p.height;
        c.font.style = p.style;
        c.font.colour = black;
        c.textout(p.x, p.y, p.text);
        const inkbox box = findink(c, white);
        ASSERT_TRUE(box.any()) << p.text;
        EXPECT_GE(box.top, p.y) << p.text;                            // nothing above the given top
        EXPECT_LT(box.bottom, p.y + c.textheight(p.text)) << p.text;  // nothing below the cell
        EXPECT_LE(box.top, p.y + c.textheight(p.text) / 2) << p.text; // capitals and digits start high in it
        EXPECT_GE(box.left, p.x - 1) << p.text;
        if (!(p.style & fontitalic)) { // slanted letters may lean past their advance
            EXPECT_LE(box.right, p.x + c.textwidth(p.text) + 1) << p.text;
        }
    }
}

TEST(Canvas, TextTakesTheFontColourAndLeavesTheBackgroundAlone)
{
    ensureqtapplication();
    canvas c(80, 40);
    c.fill(green);
    c.font.height = 20;
    c.font.colour = red;
    c.textout(2, 2, "    "); // spaces: no ink, and no background either
    EXPECT_FALSE(findink(c, green).any());

    c.textout(2, 2, "IIII");
    bool found = false;
    for (int y = 0; y < c.height() && !found; ++y)
        for (int x = 0; x < c.width() && !found; ++x)
            found = c.pixel(x, y) == red; // the solid middle of a stem
    EXPECT_TRUE(found);
    // The far corner stays green, so text does not paint a background box over the canvas.
    EXPECT_EQ(c.pixel(79, 39), green);
}

TEST(Canvas, UnderlineAndStrikeOutDrawAcrossTheText)
{
    ensureqtapplication();
    // A rule under or through the letters inks one row over nearly the whole width,
    // which letters with gaps between them never do.
    auto widestrow = [](std::uint8_t style) {
        canvas c(200, 40);
        c.fill(white);
        c.font.height = 20;
        c.font.style = style;
        c.textout(5, 5, "i i i i i i");
        int widest = 0;
        for (int y = 0; y < c.height(); ++y) {
            int inked = 0;
            for (int x = 0; x < c.width(); ++x)
                inked += c.pixel(x, y) != white;
            widest = std::max(widest, inked);
        }
        return std::pair{widest, c.textwidth("i i i i i i")};
    };
    const auto [plain, width] = widestrow(0);
    EXPECT_LT(plain, width / 2);
    for (std::uint8_t style : {fontunderline, fontstrikeout}) {
        const auto [ruled, rulewidth] = widestrow(style);
        // The threshold uses integer arithmetic, so a width of 100 needs at least 80 pixels inked
        // in one row.
        EXPECT_GE(ruled, rulewidth * 8 / 10) << int(style);
    }
}

// A text drawn again and again (every repaint draws the texts of the one
// before) lands on exactly the pixels Qt's own text drawing gives it, the
// first time, the second and every time after, in every face, size and
// style, over a ground of many colours, at the picture's edges too.
TEST(Canvas, TextDrawnAgainIsExactlyAsQtDrawsIt)
{
    // Every face, height, style and text is drawn at four places, some partly off the canvas, and
    // compared pixel for pixel with QPainter's own drawText.
    ensureqtapplication();
    const char *const names[] = {"MS Sans Serif", "Tahoma", "DejaVu Serif"};
    // Negative heights are character heights and positive ones are cell heights, so both paths of
    // fontpixelsize are covered.
    const int heights[] = {-8, -11, -13, 16, -21};
    const std::uint8_t styles[] = {0, fontbold, fontitalic, fontbold | fontitalic, fontunderline, fontstrikeout};
    const char *const texts[] = {
        "A reminder at 12 o'clock",
        "AVAVA To. Ty, fi fl ffi WAVE",
        "caf\xC3\xA9 na\xC3\xAFve \xC3\x85ngstr\xC3\xB6m \xE2\x82\xAC 1,234.56",
        " spaces at both ends ",
        "tab\there",
        "two\nlines",
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E and Latin",
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
        "a\xCC\x81 e\xCC\x81",
        "[]{}()<>|/\\@#%^&*_+-=~`",
    };
    struct place {
        int x, y;
    };
    // (-7,20) and (60,-4) cross the left and top edges, and (150,31) runs off the right and bottom
    // of the 200x40 ground.
    const place places[] = {{3, 2}, {-7, 20}, {150, 31}, {60, -4}};
    // The ground's colour changes with x and y, so any difference in how text blends into it shows
    // up in the comparison.
    const auto ground = [](int width, int height) {
        canvas picture(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.setpixel(x, y, makecolour(x * 3 % 256, 90 + y * 5 % 160, (x + y) * 7 % 256));
        return picture;
    };
    for (const char *name : names)
        for (int height : heights)
            for (std::uint8_t style : styles)
                for (const char *text : texts) {
                    SCOPED_TRACE(testing::Message()
                                 << name << " height " << height << " style " << int(style) << " '" << text << "'");
                    canvasfont font;
                    font.name = name;
                    font.height = height;
                    font.style = style;
                    font.colour = makecolour(250, 240, 20);
                    canvas expected = ground(200, 40);
                    {
                        QImage picture = expected.image();
                        QPainter painter(&picture);
                        const QFont qfont = qfontofcanvasfont(font);
                        painter.setFont(qfont);
                        painter.setPen(qcolorfromcolour(font.colour));
                        for (const place &at : places)
                            painter.drawText(at.x, at.y + QFontMetrics(qfont).ascent(), QString::fromUtf8(text));
                        painter.end();
                        expected = canvas(picture);
                    }
                    // Three passes, each on a fresh ground, must each equal the Qt picture, so
                    // repeated drawing cannot drift from it.
                    for (int time = 1; time <= 3; ++time) {
                        canvas picture = ground(200, 40);
                        picture.font = font;
                        for (const place &at : places)
                            picture.textout(at.x, at.y, text);
                        ASSERT_EQ(picture.image(), expected.image()) << "drawing " << time;
                    }
                }
}

namespace
{

// Every pixel of a canvas, read one at a time.
std::vector<std::uint32_t> pixelsof(const canvas &c)
{
    // Reads through pixel(), so packed and plain canvases compare by the colours they show,
    // whatever their storage.
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            pixels.push_back(c.pixel(x, y));
    return pixels;
}

// A window background's kind of picture: bands and blocks of a few colours,
// magenta among them, with a lone pixel at each end of a row.
canvas plainpicture(int width, int height)
{
    canvas c(width, height);
    c.fill(green);
    c.fillrect({0, 0, width, 3}, blue);
    // With width 90 and height 40 the magenta block is {30,20,88,39}, a large single-colour run
    // for packing to use.
    c.fillrect({width / 3, height / 2, width - 2, height - 1}, transparentcolour);
    c.setpixel(0, 5, red);
    c.setpixel(width - 1, 6, black);
    return c;
}

} // namespace

TEST(Canvas, APackedPictureReadsAndDrawsAsItsPixelsDid)
{
    const canvas original = plainpicture(90, 40);
    canvas packed = original;
    // The copy packs while the original stays plain, and both must give the same pixels and the
    // same invalidcolour outside the bounds.
    ASSERT_TRUE(packed.pack());
    EXPECT_TRUE(packed.packed());
    EXPECT_FALSE(original.packed());
    EXPECT_EQ(packed.width(), 90);
    EXPECT_EQ(packed.height(), 40);
    EXPECT_FALSE(packed.empty());
    EXPECT_EQ(pixelsof(packed), pixelsof(original));
    EXPECT_EQ(packed.pixel(90, 0), invalidcolour);
    EXPECT_EQ(packed.pixel(-1, 3), invalidcolour);
    // samepixels must agree in both directions between the packed and plain forms.
    EXPECT_TRUE(packed.samepixels(original));
    EXPECT_TRUE(original.samepixels(packed));

    // Whole, cut at every edge, a rectangle of it, and without its magenta.
    struct place {
        int x, y;
    } const places[] = {{0, 0}, {7, 3}, {-20, -5}, {60, 30}, {-89, 39}, {100, 0}};
    for (const place &at : places) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        canvas fromplain(120, 60), frompacked(120, 60);
        fromplain.fill(white);
        frompacked.fill(white);
        fromplain.draw(at.x, at.y, original);
        frompacked.draw(at.x, at.y, packed);
        EXPECT_EQ(pixelsof(frompacked), pixelsof(fromplain));
        // The source {31,17,56,26} is 25x9, the same as the destination, so this copy does not
        // stretch.
        fromplain.copyrect({at.x, at.y, at.x + 25, at.y + 9}, original, {31, 17, 56, 26});
        frompacked.copyrect({at.x, at.y, at.x + 25, at.y + 9}, packed, {31, 17, 56, 26});
        EXPECT_EQ(pixelsof(frompacked), pixelsof(fromplain));
        // On black, whatever drawtransparent leaves undrawn shows as black, so the packed and
        // plain draws must leave exactly the same pixels.
        fromplain.fill(black);
        frompacked.fill(black);
        fromplain.drawtransparent(at.x, at.y, original);
        frompacked.drawtransparent(at.x, at.y, packed);
        EXPECT_EQ(pixelsof(frompacked), pixelsof(fromplain));
        EXPECT_TRUE(packed.packed()) << "drawing it leaves it packed";
    }
    // Stretched, it draws as before too, unpacked.
    canvas fromplain(50, 50), frompacked(50, 50);
    // A 25x25 source onto a 50x50 destination stretches by two.
    fromplain.copyrect({0, 0, 50, 50}, original, {0, 0, 25, 25});
    frompacked.copyrect({0, 0, 50, 50}, packed, {0, 0, 25, 25});
    EXPECT_EQ(pixelsof(frompacked), pixelsof(fromplain));
}

TEST(Canvas, APackedPictureUnpacksWhenDrawnOnOrReadWhole)
{
    ensureqtapplication(); // one of the changes draws text
    const canvas original = plainpicture(64, 16);
    canvas drawnon = original;
    ASSERT_TRUE(drawnon.pack());
    canvas copy = drawnon;
    EXPECT_TRUE(copy.packed()) << "a copy shares the runs";
    // Writing one pixel unpacks drawnon alone, while the copy that shared its runs stays packed
    // and unchanged.
    drawnon.setpixel(10, 10, red);
    EXPECT_FALSE(drawnon.packed());
    EXPECT_EQ(drawnon.pixel(10, 10), red);
    EXPECT_EQ(drawnon.pixel(11, 10), original.pixel(11, 10));
    EXPECT_TRUE(copy.packed());
    EXPECT_EQ(copy.pixel(10, 10), original.pixel(10, 10)) << "the copy is not drawn on";
    EXPECT_FALSE(copy.samepixels(drawnon));

    // Copies of one packed picture read whole share their pixels, as copies do.
    canvas other = copy;
    // image() returns the whole picture, which unpacks the copy.
    EXPECT_TRUE(copy.image() == original.image());
    EXPECT_FALSE(copy.packed());
    // other was copied while copy was still packed, yet both must read back the same pixel buffer.
    EXPECT_EQ(other.image().constBits(), copy.image().constBits());
    canvas rows = original;
    ASSERT_TRUE(rows.pack());
    // rowbytes on a const canvas also unpacks. 64 pixels of 4 bytes each are compared with the
    // original's row 3.
    EXPECT_EQ(std::memcmp(std::as_const(rows).rowbytes(3), original.rowbytes(3), 64 * 4), 0);
    EXPECT_FALSE(rows.packed());

    // The unary plus turns each capture-free lambda into a function pointer, so all of them share
    // one type in the list. Each change runs on a packed copy and on a plain copy, and the packed
    // one must unpack and end with the same pixels.
    for (auto change : {+[](canvas &c) { c.fill(red); },
                        +[](canvas &c) {
                            c.fillrect({0, 0, 2, 2}, red);
                        },
                        +[](canvas &c) { c.line(0, 0, 5, 5); }, +[](canvas &c) { c.resize(70, 20); },
                        +[](canvas &c) { c.draw(1, 1, canvas(2, 2)); }, +[](canvas &c) { c.textout(0, 0, "x"); }}) {
        canvas c = original;
        ASSERT_TRUE(c.pack());
        canvas plain = original;
        change(c);
        change(plain);
        EXPECT_FALSE(c.packed());
        EXPECT_EQ(pixelsof(c), pixelsof(plain));
    }
}

TEST(Canvas, APictureOfManySmallRunsIsNotPacked)
{
    // Colours change at nearly every pixel, leaving only short runs.
    canvas noisy(40, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x)
            noisy.setpixel(x, y, makecolour(x * 5, y * 20, (x + y) % 2 * 200));
    const std::vector<std::uint32_t> before = pixelsof(noisy);
    // pack() declines this picture and leaves it plain with its pixels untouched.
    EXPECT_FALSE(noisy.pack());
    EXPECT_FALSE(noisy.packed());
    EXPECT_EQ(pixelsof(noisy), before);
    // A default canvas is empty, and pack() returns false on it.
    canvas nothing;
    EXPECT_FALSE(nothing.pack());
    EXPECT_TRUE(nothing.empty());
}
