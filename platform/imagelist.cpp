/*
 * Keeps equal-size cells of pictures in one flat pixel vector. add cuts a bitmap into cells and
 * copies only the part of each cell that the bitmap covers, recording where that part starts and
 * how big it is. draw and pixel read that part back and treat everything past it as transparent.
 * The cell size is fixed at construction and survives clear.
 */
#include "platform/imagelist.h"

#include <algorithm>
#include <cstring>

namespace
{

// Magenta as the pictures hold it: opaque, red and blue full.
constexpr std::uint32_t transparentrgb = 0xFFFF00FFu;

} // namespace

imagelist::imagelist(int cellwidth, int cellheight)
    : width(std::clamp(cellwidth, 1, canvasdimensionlimit)), height(std::clamp(cellheight, 1, canvasdimensionlimit))
{
}

int imagelist::cellwidth() const
{
    return width;
}

int imagelist::cellheight() const
{
    return height;
}

int imagelist::count() const
{
    return int(parts.size());
}

int imagelist::add(const canvas &bitmap)
{
    if (bitmap.empty())
        return -1;
    const int images = count();
    // With 60-pixel cells, a bitmap 130 pixels wide gives 2 images and its last 10 columns are
    // dropped; a bitmap 50 or 70 pixels wide gives 1.
    const int added = std::max(1, bitmap.width() / width);
    const std::int64_t cellpixels = std::int64_t(width) * height;
    // The pixel limit counts whole cells, not the filled parts that are kept: 4096 cells of 60 x
    // 60 are 14,745,600 pixels, under the 16,777,216 limit, so for that size the count limit binds
    // first.
    if (images + added > imagelistcountlimit || (images + added) * cellpixels > imagelistpixellimit)
        return -1;

    const QImage &source = bitmap.image();
    const int rows = std::min(height, bitmap.height());
    for (int n = 0; n < added; ++n) {
        const int left = n * width;
        const int columns = std::min(width, bitmap.width() - left);
        const filledpart part{pixels.size(), columns, rows};
        pixels.resize(part.first + std::size_t(columns) * rows);
        for (int y = 0; y < rows; ++y)
            std::memcpy(pixels.data() + part.first + std::size_t(y) * columns,
                        source.constScanLine(y) + std::size_t(left) * 4, std::size_t(columns) * 4);
        parts.push_back(part);
    }
    return images;
}

void imagelist::draw(canvas &dest, int x, int y, int index) const
{
    if (index < 0 || index >= count() || dest.empty())
        return;
    const filledpart &part = parts[std::size_t(index)];
    // Rows and columns of the cell past its filled part are transparent: they draw nothing.
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    // Clips to the destination: with dest 100 wide, x = 80 and a part 60 wide, right is 20, so
    // only the part's first 20 columns are drawn.
    const int right = std::min(part.width, dest.width() - x);
    const int bottom = std::min(part.height, dest.height() - y);
    if (left >= right || top >= bottom)
        return;
    const std::uint32_t *filled = pixels.data() + part.first;
    for (int row = top; row < bottom; ++row) {
        const std::uint32_t *from = filled + std::size_t(row) * part.width;
        auto *to = reinterpret_cast<std::uint32_t *>(dest.rowbytes(y + row));
        for (int column = left; column < right; ++column)
            if (from[column] != transparentrgb)
                to[x + column] = from[column];
    }
}

std::uint32_t imagelist::pixel(int index, int x, int y) const
{
    if (index < 0 || index >= count() || x < 0 || y < 0)
        return transparentcolour;
    const filledpart &part = parts[std::size_t(index)];
    if (x >= part.width || y >= part.height)
        return transparentcolour;
    return colourfromqrgb(pixels[part.first + std::size_t(y) * part.width + std::size_t(x)]);
}

void imagelist::clear()
{
    parts.clear();
    parts.shrink_to_fit();
    pixels.clear();
    pixels.shrink_to_fit();
}
