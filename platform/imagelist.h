// Image lists: pictures of one cell size kept together and drawn with magenta
// left out, as the skin's buttons and icons (60 x 60 cells) and each text
// field's background (one cell of the field's size) use them.
#pragma once

#include "platform/canvas.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Largest number of images in one list, and of pixels in all its cells together.
constexpr int imagelistcountlimit = 4096;
constexpr std::int64_t imagelistpixellimit = std::int64_t(16) << 20;

struct imagelist {
    // Cell sizes are cut to 1 .. canvasdimensionlimit.
    explicit imagelist(int cellwidth = 60, int cellheight = 60);

    int cellwidth() const;
    int cellheight() const;
    int count() const;

    // Adds a bitmap whose magenta pixels are transparent. A bitmap at least two
    // cells wide is cut into as many cells as fit side by side; a narrower one
    // is one image. A bitmap smaller than a cell fills the cell from its
    // top-left corner and the rest of the cell is transparent; a larger one is
    // cut at the cell's edges. Returns the index of the first image added, or
    // -1 (and adds nothing) for an empty bitmap or a list that would grow past
    // its limits.
    int add(const canvas &bitmap);

    // Draws image index with its top-left corner at (x, y); transparent pixels
    // leave the canvas as it was. A bad index draws nothing.
    void draw(canvas &dest, int x, int y, int index) const;

    // Pixel (x, y) of image index as 0x00BBGGRR, as the image would be drawn
    // opaque: transparent pixels read as magenta, and so do places outside the
    // cell and images that do not exist.
    std::uint32_t pixel(int index, int x, int y) const;

    void clear();

  private:
    // The part of a cell its bitmap filled; the rest of the cell is
    // transparent and is not kept. The skin's buttons are mostly a quarter of
    // their 60 x 60 cells or less.
    struct filledpart {
        std::size_t first; // index of its top-left pixel in pixels
        int width;
        int height;
    };

    int width;
    int height;
    std::vector<filledpart> parts;
    // Every image's filled part one after the other, row by row, as 0xAARRGGBB values.
    std::vector<std::uint32_t> pixels;
};
