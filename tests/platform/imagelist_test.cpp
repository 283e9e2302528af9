#include "platform/imagelist.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t red = 0x0000FF;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t blue = 0xFF0000;

// A picture of the given size in one colour with a magenta square at its top-left.
canvas picture(int width, int height, std::uint32_t colour, int hole)
{
    canvas c(width, height);
    c.fill(colour);
    c.fillrect({0, 0, hole, hole}, transparentcolour);
    return c;
}

} // namespace

TEST(ImageList, MagentaPixelsAreNotDrawnAndOthersAre)
{
    imagelist list;
    EXPECT_EQ(list.cellwidth(), 60);
    EXPECT_EQ(list.cellheight(), 60);
    ASSERT_EQ(list.add(picture(60, 60, red, 10)), 0);
    EXPECT_EQ(list.count(), 1);

    canvas dest(100, 100);
    dest.fill(green);
    list.draw(dest, 20, 30, 0);
    struct probe {
        int x, y;
        std::uint32_t colour;
    };
    const probe probes[] = {
        {20, 30, green},                                              // magenta in the image: the canvas shows through
        {29, 39, green}, {30, 39, red}, {29, 40, red}, {79, 89, red}, // the cell's last pixel
        {80, 89, green},                                              // outside the cell
        {19, 30, green},
    };
    for (const probe &p : probes)
        EXPECT_EQ(dest.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(ImageList, PixelsReadAsTheImageWouldBeDrawnOpaque)
{
    imagelist list;
    canvas image = picture(30, 20, blue, 5);
    image.setpixel(29, 19, 0x123456);
    list.add(image);
    EXPECT_EQ(list.pixel(0, 0, 0), transparentcolour);
    EXPECT_EQ(list.pixel(0, 5, 5), blue);
    EXPECT_EQ(list.pixel(0, 29, 19), 0x123456u);
    // The part of the cell the picture does not fill is transparent.
    EXPECT_EQ(list.pixel(0, 30, 19), transparentcolour);
    EXPECT_EQ(list.pixel(0, 29, 20), transparentcolour);
    EXPECT_EQ(list.pixel(0, 59, 59), transparentcolour);
    // Outside the cell and past the images: transparent, never a hit.
    EXPECT_EQ(list.pixel(0, 60, 0), transparentcolour);
    EXPECT_EQ(list.pixel(0, -1, 0), transparentcolour);
    EXPECT_EQ(list.pixel(1, 5, 5), transparentcolour);
    EXPECT_EQ(list.pixel(-1, 5, 5), transparentcolour);

    canvas dest(60, 60);
    list.draw(dest, 0, 0, 0);
    EXPECT_EQ(dest.pixel(30, 10), white); // unfilled cell pixels draw nothing
    EXPECT_EQ(dest.pixel(10, 10), blue);
}

TEST(ImageList, AWideBitmapIsCutIntoCells)
{
    canvas strip(130, 60); // two whole cells; the last 10 columns make no image
    strip.fillrect({0, 0, 60, 60}, red);
    strip.fillrect({60, 0, 120, 60}, green);
    strip.fillrect({120, 0, 130, 60}, blue);
    imagelist list;
    list.add(picture(60, 60, blue, 0));
    EXPECT_EQ(list.add(strip), 1);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.pixel(1, 59, 0), red);
    EXPECT_EQ(list.pixel(2, 0, 0), green);
    EXPECT_EQ(list.pixel(2, 59, 59), green);

    // Taller than a cell: cut at the cell's bottom.
    canvas tall(60, 90);
    tall.fill(red);
    EXPECT_EQ(list.add(tall), 3);
    EXPECT_EQ(list.count(), 4);
}

TEST(ImageList, DrawingIsCutAtTheCanvasEdgesAndBadIndexesDrawNothing)
{
    imagelist list;
    list.add(picture(60, 60, red, 0));
    canvas dest(40, 40);
    dest.fill(white);
    list.draw(dest, -50, -55, 0);
    EXPECT_EQ(dest.pixel(9, 4), red);
    EXPECT_EQ(dest.pixel(10, 4), white);
    EXPECT_EQ(dest.pixel(9, 5), white);
    list.draw(dest, 35, 38, 0);
    EXPECT_EQ(dest.pixel(39, 39), red);
    EXPECT_EQ(dest.pixel(34, 39), white);

    canvas clean(40, 40);
    list.draw(clean, 0, 0, 1);
    list.draw(clean, 0, 0, -1);
    list.draw(clean, 1000, 1000, 0);
    for (auto [x, y] : {std::pair{0, 0}, {20, 20}, {39, 39}})
        EXPECT_EQ(clean.pixel(x, y), white);
}

TEST(ImageList, OtherCellSizesEmptyBitmapsAndClearing)
{
    // A text field's background: one image of the field's own size.
    imagelist field(100, 17);
    canvas background(100, 17);
    background.fill(green);
    background.setpixel(99, 16, transparentcolour);
    EXPECT_EQ(field.add(background), 0);
    EXPECT_EQ(field.count(), 1);
    canvas dest(120, 30);
    dest.fill(red);
    field.draw(dest, 10, 5, 0);
    EXPECT_EQ(dest.pixel(10, 5), green);
    EXPECT_EQ(dest.pixel(109, 21), red);
    EXPECT_EQ(dest.pixel(108, 21), green);

    EXPECT_EQ(field.add(canvas()), -1);
    EXPECT_EQ(field.count(), 1);
    field.clear();
    EXPECT_EQ(field.count(), 0);
    EXPECT_EQ(field.pixel(0, 0, 0), transparentcolour);
    EXPECT_EQ(field.add(background), 0);
}

TEST(ImageList, RefusesToGrowPastItsLimits)
{
    imagelist list(1, 1);
    canvas wide(imagelistcountlimit, 1);
    EXPECT_EQ(list.add(wide), 0);
    EXPECT_EQ(list.count(), imagelistcountlimit);
    EXPECT_EQ(list.add(canvas(1, 1)), -1);
    EXPECT_EQ(list.count(), imagelistcountlimit);
}
