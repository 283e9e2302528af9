#include "skin/dimming.h"

#include "skin/skinloader.h"

#include <algorithm>
#include <cstring>

std::uint8_t dimmingamount(int level)
{
    level = std::clamp(level, 0, 100);
    const int scaled = level * 255;
    int amount = scaled / 100;
    const int remainder = scaled % 100;
    // Exact halves fall on levels 10, 30, 50, 70 and 90; the skins' shadow
    // levels were tuned with 10, 30 and 70 rounding down and 50 and 90 up.
    if (remainder > 50 || (remainder == 50 && (level == 50 || level == 90)))
        ++amount;
    return std::uint8_t(amount);
}

namespace
{

// Takes a total off the colour channels of columns from to to, both ends
// included; a channel stops at 0.
void darkenrow(std::uint8_t *row, std::int64_t from, std::int64_t to, std::int64_t total)
{
    const std::uint8_t amount = std::uint8_t(std::min<std::int64_t>(total, 255));
    std::uint8_t *pixel = row + from * 4;
    for (std::int64_t column = from; column <= to; ++column, pixel += 4)
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = pixel[channel] > amount ? std::uint8_t(pixel[channel] - amount) : 0;
}

} // namespace

void dimcanvasarea(canvas &picture, int x, int y, int width, int height, int level)
{
    if (width < 0 || height < 0 || picture.empty())
        return;
    const std::uint8_t amount = dimmingamount(level);
    if (amount == 0)
        return;
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = int(std::min<std::int64_t>(std::int64_t(x) + width, picture.width() - 1));
    const int bottom = int(std::min<std::int64_t>(std::int64_t(y) + height, picture.height() - 1));
    for (int row = top; row <= bottom; ++row)
        darkenrow(picture.rowbytes(row), left, right, amount);
}

void dimcanvassteps(canvas &picture, int x, int y, int width, int height, int level, int depth)
{
    if (width < 0 || height < 0 || depth <= 0 || picture.empty())
        return;
    const int amount = dimmingamount(level);
    if (amount == 0)
        return;
    // Taking a off a channel and then b is taking a + b off it at once, since
    // both stop at 0: each pixel loses the amount times the steps that reach
    // it. Step s reaches columns x + s to x + s + width and rows y + s to
    // y + s + height.
    const std::int64_t x0 = x, y0 = y;
    const std::int64_t top = std::max<std::int64_t>(y0 + 1, 0);
    const std::int64_t bottom = std::min<std::int64_t>(y0 + depth + height, picture.height() - 1);
    for (std::int64_t row = top; row <= bottom; ++row) {
        // The steps that reach this row, and the columns those reach.
        const std::int64_t first = std::max<std::int64_t>(1, row - y0 - height);
        const std::int64_t last = std::min<std::int64_t>(depth, row - y0);
        if (first > last)
            continue;
        const std::int64_t left = std::max<std::int64_t>(x0 + first, 0);
        const std::int64_t right = std::min<std::int64_t>(x0 + last + width, picture.width() - 1);
        if (left > right)
            continue;
        std::uint8_t *bytes = picture.rowbytes(int(row));
        // Columns where every step of the row reaches form the middle run;
        // the few at its ends are reached by fewer.
        const std::int64_t fullleft = std::max(left, x0 + last);
        const std::int64_t fullright = std::min(right, x0 + first + width);
        const auto steps = [&](std::int64_t column) {
            return std::min(last, column - x0) - std::max(first, column - x0 - width) + 1;
        };
        if (fullleft > fullright) {
            for (std::int64_t column = left; column <= right; ++column)
                darkenrow(bytes, column, column, steps(column) * amount);
            continue;
        }
        for (std::int64_t column = left; column < fullleft; ++column)
            darkenrow(bytes, column, column, steps(column) * amount);
        darkenrow(bytes, fullleft, fullright, (last - first + 1) * amount);
        for (std::int64_t column = fullright + 1; column <= right; ++column)
            darkenrow(bytes, column, column, steps(column) * amount);
    }
}

void dimimagearea(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::int16_t level)
{
    dimcanvasarea(programformimage, x, y, width, height, level);
}

std::vector<std::uint8_t> readbitmappixels(const canvas &bitmap)
{
    std::vector<std::uint8_t> buffer;
    if (bitmap.empty())
        return buffer;
    const std::size_t rowsize = std::size_t(bitmap.width()) * 4;
    buffer.resize(rowsize * std::size_t(bitmap.height()));
    for (int row = 0; row < bitmap.height(); ++row)
        std::memcpy(buffer.data() + rowsize * std::size_t(row), bitmap.rowbytes(row), rowsize);
    return buffer;
}

void writebitmappixels(canvas &bitmap, const std::vector<std::uint8_t> &buffer, int width, int height)
{
    bitmap = canvas(width, height);
    if (bitmap.empty())
        return;
    const std::size_t stride = std::size_t(width) * 4;
    const std::size_t rowsize = std::size_t(bitmap.width()) * 4;
    const int rows = int(std::min<std::size_t>(std::size_t(bitmap.height()), buffer.size() / stride));
    for (int row = 0; row < rows; ++row) {
        std::uint8_t *to = bitmap.rowbytes(row);
        std::memcpy(to, buffer.data() + stride * std::size_t(row), rowsize);
        // The canvas keeps its reserved byte set, whatever the buffer held there.
        for (std::size_t at = 3; at < rowsize; at += 4)
            to[at] = 0xFF;
    }
}
