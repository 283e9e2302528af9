#include "platform/imagelist.h"

#include <algorithm>
#include <cstring>

namespace
{

// Magenta as the cells hold it: opaque, red and blue full.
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
    return images;
}

int imagelist::add(const canvas &bitmap)
{
    if (bitmap.empty())
        return -1;
    const int added = std::max(1, bitmap.width() / width);
    const std::int64_t cellpixels = std::int64_t(width) * height;
    if (images + added > imagelistcountlimit || (images + added) * cellpixels > imagelistpixellimit)
        return -1;

    const int first = images;
    cells.resize(std::size_t((images + added) * cellpixels), transparentrgb);
    const QImage &source = bitmap.image();
    const int rows = std::min(height, bitmap.height());
    for (int n = 0; n < added; ++n) {
        const int left = n * width;
        const int columns = std::min(width, bitmap.width() - left);
        std::uint32_t *cell = cells.data() + std::size_t((first + n) * cellpixels);
        for (int y = 0; y < rows; ++y)
            std::memcpy(cell + std::size_t(y) * width, source.constScanLine(y) + std::size_t(left) * 4,
                        std::size_t(columns) * 4);
    }
    images += added;
    return first;
}

void imagelist::draw(canvas &dest, int x, int y, int index) const
{
    drawrows(dest, x, y, index, 0, height);
}

void imagelist::drawrows(canvas &dest, int x, int y, int index, int firstrow, int rowcount) const
{
    if (index < 0 || index >= images || dest.empty())
        return;
    const int first = std::max(0, firstrow);
    const int last = std::min(height, firstrow + std::max(0, rowcount));
    // Row r of the image lands on y - firstrow + r.
    const int shift = y - firstrow;
    const int left = std::max(0, -x);
    const int top = std::max(first, -shift);
    const int right = std::min(width, dest.width() - x);
    const int bottom = std::min(last, dest.height() - shift);
    if (left >= right || top >= bottom)
        return;
    const std::uint32_t *cell = cells.data() + std::size_t(index) * width * height;
    for (int row = top; row < bottom; ++row) {
        const std::uint32_t *from = cell + std::size_t(row) * width;
        auto *to = reinterpret_cast<std::uint32_t *>(dest.rowbytes(shift + row));
        for (int column = left; column < right; ++column)
            if (from[column] != transparentrgb)
                to[x + column] = from[column];
    }
}

std::uint32_t imagelist::pixel(int index, int x, int y) const
{
    if (index < 0 || index >= images || x < 0 || y < 0 || x >= width || y >= height)
        return transparentcolour;
    return colourfromqrgb(cells[std::size_t(index) * width * height + std::size_t(y) * width + std::size_t(x)]);
}

void imagelist::clear()
{
    images = 0;
    cells.clear();
    cells.shrink_to_fit();
}
