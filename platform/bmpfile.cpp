#include "platform/bmpfile.h"

#include "platform/files.h"

#include <QFile>
#include <QImage>
#include <algorithm>
#include <vector>

namespace
{

constexpr std::int64_t fileheadersize = 14;

struct reader {
    std::string_view bytes;

    std::uint32_t u16(std::size_t at) const
    {
        return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8;
    }
    std::uint32_t u32(std::size_t at) const
    {
        return u16(at) | u16(at + 2) << 16;
    }
    std::int32_t i32(std::size_t at) const
    {
        return std::int32_t(u32(at));
    }
};

std::optional<canvas> refuse(bmpfailure reason, bmpfailure *failure)
{
    if (failure)
        *failure = reason;
    return std::nullopt;
}

bool knowninfoheader(std::uint32_t size)
{
    // Core (12), Windows 3 (40) and its bit-field variants (52, 56), OS/2 2 (64), Windows 4 (108) and 5 (124).
    for (std::uint32_t known : {12u, 40u, 52u, 56u, 64u, 108u, 124u})
        if (size == known)
            return true;
    return false;
}

void put16(std::string &out, std::uint32_t value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

void put32(std::string &out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Run-length coded pixels (8 bits a pixel in byte pairs, or 4 bits in
// nibbles), rows from the bottom up. The codes may jump over pixels (a
// delta, an early end of a row or of the picture) or stop short in a cut
// file: every pixel they do not reach keeps the first colour of the palette,
// so no pixel is left to chance.
canvas decoderunlengths(const reader &in, std::int64_t pixeloffset, std::int64_t width, std::int64_t height,
                        std::uint32_t bits, std::int64_t paletteat, std::int64_t palettecount)
{
    std::vector<std::uint8_t> indexes(std::size_t(width * height), 0);
    const std::int64_t size = std::int64_t(in.bytes.size());
    auto byteat = [&in](std::int64_t at) { return std::uint32_t(std::uint8_t(in.bytes[std::size_t(at)])); };
    std::int64_t x = 0;
    std::int64_t y = 0; // from the bottom
    auto put = [&](std::uint32_t index) {
        if (x < width && y < height)
            indexes[std::size_t(y * width + x)] = std::uint8_t(index);
        ++x;
    };
    auto pixelof = [bits](std::uint32_t value, std::int64_t i) {
        return bits == 8 ? value : (i % 2 == 0 ? value >> 4 : value & 0x0F);
    };
    std::int64_t at = pixeloffset;
    while (at + 1 < size && y < height) {
        const std::uint32_t count = byteat(at);
        const std::uint32_t value = byteat(at + 1);
        at += 2;
        if (count > 0) {
            for (std::int64_t i = 0; i < count && x < width; ++i)
                put(pixelof(value, i));
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (at + 1 >= size)
                break;
            x += byteat(at);
            y += byteat(at + 1);
            at += 2;
        } else {
            // A literal run, padded to a whole 16-bit word.
            const std::int64_t runbytes = bits == 8 ? value : (value + 1) / 2;
            for (std::int64_t i = 0; i < value && at + (bits == 8 ? i : i / 2) < size; ++i)
                put(pixelof(byteat(at + (bits == 8 ? i : i / 2)), i));
            at += (runbytes + 1) / 2 * 2;
        }
    }

    canvas picture{int(width), int(height)};
    std::uint8_t colours[256][3] = {};
    for (std::int64_t i = 0; i < palettecount && i < 256; ++i)
        for (int part = 0; part < 3; ++part)
            colours[i][part] = std::uint8_t(byteat(paletteat + i * 4 + part));
    for (std::int64_t row = 0; row < height; ++row) {
        std::uint8_t *to = picture.rowbytes(int(height - 1 - row));
        for (std::int64_t column = 0; column < width; ++column, to += 4) {
            const std::uint8_t *colour = colours[indexes[std::size_t(row * width + column)]];
            to[0] = colour[0];
            to[1] = colour[1];
            to[2] = colour[2];
            to[3] = 0xFF;
        }
    }
    return picture;
}

} // namespace

std::optional<canvas> decodebmp(std::string_view bytes, bmpfailure *failure)
{
    const reader in{bytes};
    const std::int64_t size = std::int64_t(bytes.size());
    if (size > bmpfilelimit)
        return refuse(bmpfailure::toolarge, failure);
    if (size < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        return refuse(bmpfailure::notbmp, failure);
    if (size < fileheadersize + 4)
        return refuse(bmpfailure::truncated, failure);
    const std::uint32_t infosize = in.u32(14);
    if (!knowninfoheader(infosize))
        return refuse(bmpfailure::badheader, failure);
    if (size < fileheadersize + infosize)
        return refuse(bmpfailure::truncated, failure);

    const bool core = infosize == 12;
    const std::int64_t width = core ? std::int64_t(in.u16(18)) : std::int64_t(in.i32(18));
    const std::int64_t signedheight = core ? std::int64_t(in.u16(20)) : std::int64_t(in.i32(22));
    const std::uint32_t bits = core ? in.u16(24) : in.u16(28);
    const std::uint32_t compression = core ? 0 : in.u32(30);
    const std::uint32_t coloursused = core ? 0 : in.u32(46);
    const bool topdown = signedheight < 0;
    const std::int64_t height = topdown ? -signedheight : signedheight;

    if (width <= 0 || height <= 0 || width > bmpwidthlimit || height > bmpheightlimit)
        return refuse(bmpfailure::baddimensions, failure);
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return refuse(bmpfailure::unsupported, failure);
    // 0 plain, 1 and 2 run-length coded (bottom-up only), 3 bit fields.
    const bool plain = compression == 0 || compression == 3;
    const bool fits = (compression == 0) || (compression == 1 && bits == 8 && !topdown) ||
                      (compression == 2 && bits == 4 && !topdown) || (compression == 3 && (bits == 16 || bits == 32));
    if (!fits)
        return refuse(bmpfailure::unsupported, failure);

    std::int64_t tablesend = fileheadersize + infosize;
    if (compression == 3 && infosize == 40)
        tablesend += 12; // the three colour masks follow the short header
    if (bits <= 8) {
        const std::int64_t most = std::int64_t(1) << bits;
        if (coloursused > most)
            return refuse(bmpfailure::badheader, failure);
        tablesend += (coloursused ? coloursused : most) * (core ? 3 : 4);
    }
    if (tablesend > size)
        return refuse(bmpfailure::truncated, failure);

    const std::int64_t pixeloffset = in.u32(10);
    if (pixeloffset < fileheadersize + infosize)
        return refuse(bmpfailure::badheader, failure);
    if (pixeloffset >= size)
        return refuse(bmpfailure::truncated, failure);
    // Rows are padded to 4 bytes; the last row may come without its padding,
    // which the decoder wants to see, so it gets it back.
    std::int64_t missingpadding = 0;
    if (plain) {
        const std::int64_t rowbits = width * bits;
        const std::int64_t stride = (rowbits + 31) / 32 * 4;
        if (pixeloffset + stride * (height - 1) + (rowbits + 7) / 8 > size)
            return refuse(bmpfailure::truncated, failure);
        missingpadding = std::max<std::int64_t>(0, pixeloffset + stride * height - size);
    }

    if (compression == 1 || compression == 2) {
        const std::int64_t palettecount = coloursused ? coloursused : std::int64_t(1) << bits;
        canvas picture =
            decoderunlengths(in, pixeloffset, width, height, bits, fileheadersize + infosize, palettecount);
        if (failure)
            *failure = bmpfailure::none;
        return picture;
    }

    // The skins' own pictures are plain 24- or 32-bit rows: copied straight in,
    // they skip the general decoder, which the start-up would otherwise wait on.
    if (compression == 0 && (bits == 24 || bits == 32) && missingpadding == 0) {
        canvas picture{int(width), int(height)};
        const std::int64_t stride = (width * bits + 31) / 32 * 4;
        const std::int64_t pixelbytes = bits / 8;
        for (std::int64_t row = 0; row < height; ++row) {
            const auto *from = reinterpret_cast<const std::uint8_t *>(bytes.data() + pixeloffset + row * stride);
            std::uint8_t *to = picture.rowbytes(int(topdown ? row : height - 1 - row));
            for (std::int64_t x = 0; x < width; ++x, from += pixelbytes, to += 4) {
                to[0] = from[0];
                to[1] = from[1];
                to[2] = from[2];
                to[3] = 0xFF;
            }
        }
        if (failure)
            *failure = bmpfailure::none;
        return picture;
    }

    QByteArray padded;
    std::string_view whole = bytes;
    if (missingpadding > 0) {
        padded = QByteArray(bytes.data(), qsizetype(size));
        padded.append(qsizetype(missingpadding), '\0');
        whole = std::string_view(padded.constData(), std::size_t(padded.size()));
    }
    QImage decoded;
    if (!decoded.loadFromData(reinterpret_cast<const uchar *>(whole.data()), int(whole.size()), "BMP") ||
        decoded.width() != width || decoded.height() != height)
        return refuse(bmpfailure::undecodable, failure);
    canvas picture(decoded);
    if (picture.empty())
        return refuse(bmpfailure::undecodable, failure);
    if (failure)
        *failure = bmpfailure::none;
    return picture;
}

std::optional<canvas> readbmpfile(const std::string &path, bmpfailure *failure)
{
    // The program's own pictures are compiled in.
    if (path.rfind(":/", 0) == 0) {
        QFile resource(QString::fromStdString(path));
        if (!resource.open(QIODevice::ReadOnly))
            return refuse(bmpfailure::unreadable, failure);
        const QByteArray bytes = resource.readAll();
        return decodebmp(std::string_view(bytes.constData(), std::size_t(bytes.size())), failure);
    }
    // A skin load reads a hundred pictures: a look at the name, one open, one status and the reads each.
    filereadfailure readfailure = filereadfailure::none;
    const std::optional<std::string> bytes = readregularfile(path, std::uint64_t(bmpfilelimit), &readfailure);
    if (!bytes)
        return refuse(readfailure == filereadfailure::toolarge ? bmpfailure::toolarge : bmpfailure::unreadable,
                      failure);
    return decodebmp(*bytes, failure);
}

std::string encodebmp(const canvas &picture, int bitsperpixel)
{
    if (picture.empty() || (bitsperpixel != 24 && bitsperpixel != 32))
        return {};
    const std::uint32_t width = std::uint32_t(picture.width());
    const std::uint32_t height = std::uint32_t(picture.height());
    const std::uint32_t bytesperpixel = std::uint32_t(bitsperpixel) / 8;
    const std::uint32_t stride = (width * bytesperpixel + 3) / 4 * 4;
    const std::uint32_t imagesize = stride * height;
    const std::uint32_t pixeloffset = 14 + 40;

    std::string out;
    out.reserve(pixeloffset + imagesize);
    out += "BM";
    put32(out, pixeloffset + imagesize);
    put32(out, 0); // two reserved words
    put32(out, pixeloffset);
    put32(out, 40);
    put32(out, width);
    put32(out, height); // positive: rows from the bottom up
    put16(out, 1);      // planes
    put16(out, std::uint32_t(bitsperpixel));
    put32(out, 0); // no compression
    put32(out, imagesize);
    put32(out, 3780); // 96 pixels per inch, in pixels per metre
    put32(out, 3780);
    put32(out, 0); // no palette
    put32(out, 0);
    for (int y = int(height) - 1; y >= 0; --y) {
        const std::uint8_t *row = picture.rowbytes(y);
        const std::size_t start = out.size();
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t *pixel = row + std::size_t(x) * 4;
            out += char(pixel[0]); // blue
            out += char(pixel[1]); // green
            out += char(pixel[2]); // red
            if (bytesperpixel == 4)
                out += char(0);
        }
        out.append(stride - (out.size() - start), char(0));
    }
    return out;
}

bool writebmpfile(const std::string &path, const canvas &picture, int bitsperpixel)
{
    const std::string bytes = encodebmp(picture, bitsperpixel);
    return !bytes.empty() && writefileatomic(path, bytes);
}

namespace
{

// The parts of a relative path separated by "\" or "/", empty parts left out;
// nothing when a part is "." or ".." or there is no part at all.
std::optional<std::vector<std::string>> relativeparts(const std::string &relativepath)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= relativepath.size()) {
        std::size_t end = relativepath.find_first_of("\\/", start);
        if (end == std::string::npos)
            end = relativepath.size();
        std::string part = relativepath.substr(start, end - start);
        start = end + 1;
        if (part.empty())
            continue;
        if (part == "." || part == "..")
            return std::nullopt;
        parts.push_back(std::move(part));
    }
    if (parts.empty())
        return std::nullopt;
    return parts;
}

} // namespace

std::optional<std::string> findincasepath(const std::string &folder, const std::string &relativepath)
{
    const std::optional<std::vector<std::string>> parts = relativeparts(relativepath);
    if (!parts)
        return std::nullopt;
    std::string found = folder;
    for (const std::string &part : *parts) {
        const std::optional<std::string> next = findincasefolder(found, part);
        if (!next)
            return std::nullopt;
        found = *next;
    }
    return found;
}

std::optional<canvas> readbmpincase(const std::string &folder, const std::string &relativepath)
{
    const std::optional<std::vector<std::string>> parts = relativeparts(relativepath);
    if (!parts)
        return std::nullopt;
    // The path as written is the one found whenever each of its parts is
    // there in that very case, which is how skins write them: its open then
    // stands for a look-up of every part. Anything else is searched for.
    std::string exact = folder;
    for (const std::string &part : *parts)
        exact = joinpath(exact, part);
    if (std::optional<canvas> picture = readbmpfile(exact))
        return picture;
    const std::optional<std::string> path = findincasepath(folder, relativepath);
    if (!path)
        return std::nullopt;
    return readbmpfile(*path);
}
