#include "platform/bmpfile.h"

#include "platform/files.h"

#include <QFile>
#include <QImage>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

    if (width <= 0 || height <= 0 || width > bmpdimensionlimit || height > bmpdimensionlimit ||
        width * height > bmppixellimit)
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
    // A skin load reads a hundred pictures: one open, one status and the reads
    // each. Opened without blocking, so that a pipe under a picture's name
    // cannot hold the program; only a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return refuse(bmpfailure::unreadable, failure);
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return refuse(bmpfailure::unreadable, failure);
    }
    if (status.st_size > bmpfilelimit) {
        ::close(fd);
        return refuse(bmpfailure::toolarge, failure);
    }
    // One byte more than measured, so a file that grew meanwhile is noticed.
    std::string bytes(std::size_t(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return refuse(bmpfailure::unreadable, failure);
        }
        if (got == 0)
            break;
        filled += std::size_t(got);
    }
    ::close(fd);
    bytes.resize(filled);
    return decodebmp(bytes, failure);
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

std::optional<std::string> findincasepath(const std::string &folder, const std::string &relativepath)
{
    std::string found = folder;
    bool anypart = false;
    std::size_t start = 0;
    while (start <= relativepath.size()) {
        std::size_t end = relativepath.find_first_of("\\/", start);
        if (end == std::string::npos)
            end = relativepath.size();
        const std::string part = relativepath.substr(start, end - start);
        start = end + 1;
        if (part.empty())
            continue;
        if (part == "." || part == "..")
            return std::nullopt;
        const std::optional<std::string> next = findincasefolder(found, part);
        if (!next)
            return std::nullopt;
        found = *next;
        anypart = true;
    }
    if (!anypart)
        return std::nullopt;
    return found;
}
