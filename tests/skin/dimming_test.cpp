// Darkening a rectangle of a picture: the amount a level takes off, which
// pixels it reaches, and what stays untouched.
#include "skin/dimming.h"
#include "skin/skinloader.h"

#include "qtapp.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

constexpr std::uint32_t ground = makecolour(100, 30, 200);

canvas picture(int width = 10, int height = 8)
{
    ensureqtapplication();
    canvas result(width, height);
    result.fill(ground);
    return result;
}

TEST(dimmingamount, LevelsInPercent)
{
    struct amountcase {
        int level;
        int amount;
    };
    const amountcase cases[] = {
        {0, 0},    {1, 3},    {10, 25},  {30, 76},   {33, 84},   {50, 128},
        {70, 178}, {90, 230}, {99, 252}, {100, 255}, {101, 255}, {-20, 0},
    };
    for (const amountcase &c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(dimmingamount(c.level), c.amount);
    }
}

TEST(dimcanvasarea, ChannelsLoseTheAmountDownToZero)
{
    canvas image = picture();
    // Width and height 0 still darken one pixel, because the rectangle reaches from x to x + width
    // inclusive. Taking 76 off each channel of ground gives 100 → 24, 30 → 0 (clamped, not
    // wrapped) and 200 → 124.
    dimcanvasarea(image, 2, 3, 0, 0, 30); // amount 76
    EXPECT_EQ(image.pixel(2, 3), makecolour(24, 0, 124));
    EXPECT_EQ(image.pixel(1, 3), ground);
    EXPECT_EQ(image.pixel(3, 3), ground);
    EXPECT_EQ(image.pixel(2, 2), ground);
    EXPECT_EQ(image.pixel(2, 4), ground);
    // Each pixel takes four bytes, so byte 2 × 4 + 3 is the fourth byte of pixel x = 2; after fill
    // it is 0xFF, and dimming must keep it so.
    EXPECT_EQ(image.rowbytes(3)[2 * 4 + 3], 0xFF) << "the reserved byte is left alone";

    canvas exact = picture();
    // 76 − 76 = 0 and 77 − 76 = 1: a channel equal to the amount reaches exactly 0, and one just
    // above it stays at 1.
    exact.fill(makecolour(76, 77, 75));
    dimcanvasarea(exact, 0, 0, 0, 0, 30);
    EXPECT_EQ(exact.pixel(0, 0), makecolour(0, 1, 0));
}

TEST(dimcanvasarea, BothEndsOfTheRectangleAreIncluded)
{
    canvas image = picture();
    // Origin 1,1 with sizes 3 and 2 covers columns 1 to 4 and rows 1 to 3, four by three pixels.
    // Level 100 takes 255 off, so every pixel inside becomes 0.
    dimcanvasarea(image, 1, 1, 3, 2, 100);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = x >= 1 && x <= 4 && y >= 1 && y <= 3;
            EXPECT_EQ(image.pixel(x, y), inside ? 0u : ground) << x << "," << y;
        }
}

TEST(dimcanvasarea, RectanglesReachingOutsideDarkenOnlyTheInside)
{
    canvas image = picture();
    // The first rectangle spans 8..28 by 6..26 and keeps only the 2 × 2 corner at the bottom
    // right; the second spans −5..0 and keeps only pixel 0,0.
    dimcanvasarea(image, 8, 6, 20, 20, 100);
    dimcanvasarea(image, -5, -5, 5, 5, 100);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = (x >= 8 && y >= 6) || (x == 0 && y == 0);
            EXPECT_EQ(image.pixel(x, y), inside ? 0u : ground) << x << "," << y;
        }
    // Coordinates at the ends of the 16-bit range: the first rectangle lies wholly past the
    // picture, and the second ends at −32758, so neither may reach a visible pixel.
    dimcanvasarea(image, 30000, 30000, 32767, 32767, 100);
    dimcanvasarea(image, -32768, -32768, 10, 10, 100);
    EXPECT_EQ(image.pixel(5, 3), ground);
}

TEST(dimcanvasarea, NothingChangesForNegativeSizesOrLevelZero)
{
    canvas image = picture();
    // A size of −1 covers nothing, while a size of 0 covers one pixel.
    dimcanvasarea(image, 2, 2, -1, 3, 100);
    dimcanvasarea(image, 2, 2, 3, -1, 100);
    // Level 0 gives amount 0, so even a rectangle over the whole 10 × 8 picture leaves it
    // unchanged.
    dimcanvasarea(image, 0, 0, 9, 7, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            EXPECT_EQ(image.pixel(x, y), ground);
}

TEST(dimcanvasarea, TwoShadowsDarkenTwice)
{
    canvas image = picture();
    // Darkening adds up: 1,1 lies only in 0..4 and loses 25 once; 3,3 lies in both rectangles and
    // loses 50, its green going 30 → 5 → 0; 5,5 lies only in the second rectangle, 2..6.
    dimcanvasarea(image, 0, 0, 4, 4, 10); // 25 each time
    dimcanvasarea(image, 2, 2, 4, 4, 10);
    EXPECT_EQ(image.pixel(1, 1), makecolour(75, 5, 175));
    EXPECT_EQ(image.pixel(3, 3), makecolour(50, 0, 150));
    EXPECT_EQ(image.pixel(5, 5), makecolour(75, 5, 175));
}

// Every pixel a different colour, so a pixel darkened by a wrong number of
// steps, or one step too far, shows.
canvas rampedpicture(int width, int height)
{
    canvas result = picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.setpixel(x, y, makecolour(40 + x * 7 % 216, 255 - (x + y) * 5 % 200, 30 + y * 11 % 226));
    return result;
}

TEST(dimcanvassteps, EndsAsEachStepDarkenedInTurn)
{
    struct stepcase {
        int x, y, width, height, level, depth;
    };
    const stepcase cases[] = {
        {5, 4, 12, 9, 6, 6},     // inside the picture
        {5, 4, 12, 9, 30, 6},    // deep enough for the middle to reach 0
        {5, 4, 0, 0, 10, 6},     // a single pixel: a diagonal of steps
        {5, 4, 2, 20, 10, 6},    // narrower than the steps
        {-8, -7, 14, 10, 10, 6}, // from above and left of the picture
        {20, 15, 40, 40, 10, 6}, // past its right and bottom
        {-3, 2, 40, 3, 10, 6},   // across its whole width
        {5, 4, 12, 9, 10, 1},    // one step
        {5, 4, 12, 9, 10, 0},    // no steps
        {5, 4, -1, 9, 10, 6},    // a negative width
        {5, 4, 12, -1, 10, 6},   // a negative height
        {5, 4, 12, 9, 0, 6},     // level 0
        {-32768, -32768, 32767, 32767, 2, 6},
    };
    for (const stepcase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.width << "x" << c.height << " level "
                                        << c.level << " depth " << c.depth);
        canvas expected = rampedpicture(30, 24);
        // Darkens once per step, each step one pixel further right and down, so dimcanvassteps
        // must equal that sum of overlapping darkenings; depth 0 runs the loop zero times.
        for (int step = 1; step <= c.depth; ++step)
            dimcanvasarea(expected, c.x + step, c.y + step, c.width, c.height, c.level);
        canvas image = rampedpicture(30, 24);
        dimcanvassteps(image, c.x, c.y, c.width, c.height, c.level, c.depth);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
        // Compares each row byte by byte, width × 4 bytes, so the fourth byte of every pixel must
        // match too.
        for (int y = 0; y < image.height(); ++y)
            ASSERT_EQ(0, std::memcmp(image.rowbytes(y), expected.rowbytes(y), std::size_t(image.width()) * 4))
                << "the reserved bytes of row " << y;
    }
}

TEST(dimimagearea, DarkensTheMainPicture)
{
    programformimage = picture(40, 30);
    dimimagearea(10, 10, 5, 5, 50);
    // Level 50 gives 128: 100 and 30 clamp to 0 and 200 − 128 = 72. Column 16 lies just past 10 +
    // 5.
    EXPECT_EQ(programformimage.pixel(12, 12), makecolour(0, 0, 72));
    EXPECT_EQ(programformimage.pixel(16, 12), ground);
    // programformimage is shared, so it is emptied again for later tests.
    programformimage = canvas();
}

TEST(bitmappixels, BufferRoundTrip)
{
    canvas image = picture(3, 2);
    image.setpixel(2, 1, makecolour(1, 2, 3));
    // Four bytes per pixel, row after row: 3 × 2 × 4 = 24 bytes, and pixel 2,1 starts at (1 × 3 +
    // 2) × 4 = 20.
    const std::vector<std::uint8_t> buffer = readbitmappixels(image);
    ASSERT_EQ(buffer.size(), 3u * 2u * 4u);
    // Blue, green, red of the last pixel of the second row.
    EXPECT_EQ(buffer[(1 * 3 + 2) * 4 + 0], 3);
    EXPECT_EQ(buffer[(1 * 3 + 2) * 4 + 1], 2);
    EXPECT_EQ(buffer[(1 * 3 + 2) * 4 + 2], 1);

    canvas copy;
    writebitmappixels(copy, buffer, 3, 2);
    ASSERT_EQ(copy.width(), 3);
    ASSERT_EQ(copy.height(), 2);
    EXPECT_EQ(copy.pixel(2, 1), makecolour(1, 2, 3));
    EXPECT_EQ(copy.pixel(0, 0), ground);

    // A buffer one row short leaves the last row white.
    const std::vector<std::uint8_t> shortbuffer(buffer.begin(), buffer.begin() + 12);
    // Twelve bytes fill exactly one row of three pixels. Row 1 turns white instead of keeping the
    // ground it held after the previous write.
    writebitmappixels(copy, shortbuffer, 3, 2);
    EXPECT_EQ(copy.pixel(0, 0), ground);
    EXPECT_EQ(copy.pixel(0, 1), 0xFFFFFFu);
}

} // namespace
