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
    for (int row = top; row <= bottom; ++row) {
        std::uint8_t *pixel = picture.rowbytes(row) + std::size_t(left) * 4;
        for (int column = left; column <= right; ++column, pixel += 4)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = pixel[channel] > amount ? std::uint8_t(pixel[channel] - amount) : 0;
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
