/*
 * Tests the BMP reader and writer by building files byte by byte and checking the decoded canvas,
 * each refusal's bmpfailure code, and what the write-read round trips produce. Small helpers write
 * little-endian fields and the 14-byte file and 40-byte info headers. The refusal tables then
 * change single fields of one good 3 by 2 file. The file tests use temporary folders for missing
 * paths, pipes and sparse oversized files. They also cover a forced write failure, switched by
 * setfilewritesfail, and case-insensitive lookup of skin paths.
 */
#include "platform/bmpfile.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace
{

// Colours are packed with red in the low byte and blue in bits 16 to 23, matching the order
// makecolour takes its arguments.
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t red = 0x0000FF;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t blue = 0xFF0000;

// Appends the value's low 16 bits, low byte first, as BMP fields are stored.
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

// Overwrites two bytes in place at offset at, which must already exist; used to damage one field
// of a finished file.
void set16(std::string &bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
}

void set32(std::string &bytes, std::size_t at, std::uint32_t value)
{
    set16(bytes, at, value & 0xFFFF);
    set16(bytes, at + 2, value >> 16);
}

// The 14-byte file header: "BM", total size, four reserved zero bytes, and the offset where pixel
// data starts.
std::string fileheader(std::uint32_t pixeloffset, std::uint32_t filesize)
{
    std::string out = "BM";
    put32(out, filesize);
    put32(out, 0);
    put32(out, pixeloffset);
    return out;
}

// A 40-byte info header.
std::string infoheader(std::int32_t width, std::int32_t height, int bits, int compression = 0, int coloursused = 0)
{
    std::string out;
    // Field order: header size, width, height (negative means rows run top-down), one plane, bit
    // depth, compression, image size 0, horizontal and vertical resolution, colours used,
    // important colours.
    put32(out, 40);
    put32(out, std::uint32_t(width));
    put32(out, std::uint32_t(height));
    put16(out, 1);
    put16(out, std::uint32_t(bits));
    put32(out, std::uint32_t(compression));
    put32(out, 0);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, std::uint32_t(coloursused));
    put32(out, 0);
    return out;
}

// Pixel rows as a 24-bit file holds them: blue, green, red, rows padded to 4 bytes.
std::string rows24(const std::vector<std::vector<std::uint32_t>> &rowsinfileorder)
{
    std::string out;
    for (const auto &row : rowsinfileorder) {
        for (std::uint32_t colour : row) {
            // Blue is taken from bits 16 to 23, so bytes come out blue, green, red.
            out += char((colour >> 16) & 0xFF);
            out += char((colour >> 8) & 0xFF);
            out += char(colour & 0xFF);
        }
        // Padding is judged on the whole output, which is correct only because each earlier row
        // was already padded. A 3-pixel row of 9 bytes gets 3 zero bytes, reaching 12.
        while (out.size() % 4)
            out += char(0);
    }
    return out;
}

// A 3 x 2 picture: top row red, green, blue; bottom row white, black, magenta.
const std::vector<std::uint32_t> toprow = {red, green, blue};
const std::vector<std::uint32_t> bottomrow = {white, black, transparentcolour};

std::string bottomup24()
{
    // The bottom row comes first because a positive height means rows are stored bottom-up. With
    // pixel data at offset 54 (14 + 40) and 24 pixel bytes, the size field is 78.
    const std::string pixels = rows24({bottomrow, toprow});
    return fileheader(54, std::uint32_t(54 + pixels.size())) + infoheader(3, 2, 24) + pixels;
}

void expectthreebytwo(const canvas &c)
{
    ASSERT_EQ(c.width(), 3);
    ASSERT_EQ(c.height(), 2);
    for (int x = 0; x < 3; ++x) {
        // Row y 0 is the top row, whichever way the file stores its rows.
        EXPECT_EQ(c.pixel(x, 0), toprow[std::size_t(x)]) << x;
        EXPECT_EQ(c.pixel(x, 1), bottomrow[std::size_t(x)]) << x;
    }
}

} // namespace

TEST(BmpFile, Reads24BitRowsFromTheBottomUp)
{
    // Preset to a failure so the test proves a successful decode writes none.
    bmpfailure failure = bmpfailure::unreadable;
    const std::optional<canvas> c = decodebmp(bottomup24(), &failure);
    ASSERT_TRUE(c);
    EXPECT_EQ(failure, bmpfailure::none);
    expectthreebytwo(*c);
}

TEST(BmpFile, ReadsTopDownRowsAndAMissingLastPadding)
{
    const std::string pixels = rows24({toprow, bottomrow});
    const std::string topdown = fileheader(54, 0) + infoheader(3, -2, 24) + pixels;
    std::optional<canvas> c = decodebmp(topdown);
    ASSERT_TRUE(c);
    expectthreebytwo(*c);

    // Some writers leave out the padding after the last row.
    std::string unpadded = bottomup24();
    // Removes the 3 padding bytes after the top row, the last one stored.
    unpadded.resize(unpadded.size() - 3);
    c = decodebmp(unpadded);
    ASSERT_TRUE(c);
    expectthreebytwo(*c);
}

TEST(BmpFile, ReadsPalettedAndCoreHeaderFiles)
{
    // 8 bits, four palette entries (blue, green, red, reserved), 2 x 2.
    std::string palette;
    for (std::uint32_t colour : {red, green, blue, transparentcolour}) {
        // Swaps the red and blue bytes so put32 writes a palette entry as blue, green, red, then
        // zero.
        put32(palette, ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF));
    }
    // Each 2-byte row is padded to 4. The bottom row holds indexes 2 and 3 (blue, transparent),
    // the top row 0 and 1 (red, green).
    const std::string indexes = std::string("\x02\x03\0\0", 4) + std::string("\x00\x01\0\0", 4); // bottom row first
    const std::uint32_t offset = 14 + 40 + 16;
    const std::string paletted = fileheader(offset, 0) + infoheader(2, 2, 8, 0, 4) + palette + indexes;
    std::optional<canvas> c = decodebmp(paletted);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->pixel(0, 0), red);
    EXPECT_EQ(c->pixel(1, 0), green);
    EXPECT_EQ(c->pixel(0, 1), blue);
    EXPECT_EQ(c->pixel(1, 1), transparentcolour);

    // The old 12-byte header: 16-bit width and height, no compression field.
    std::string core;
    put32(core, 12);
    put16(core, 3);
    put16(core, 2);
    put16(core, 1);
    put16(core, 24);
    // Pixels start at 26: 14 for the file header plus 12 for the core header.
    c = decodebmp(fileheader(26, 0) + core + rows24({bottomrow, toprow}));
    ASSERT_TRUE(c);
    expectthreebytwo(*c);
}

// Run-length codes may jump over pixels, end a row or the picture early, or
// be cut short: every pixel they skip takes the palette's first colour.
TEST(BmpFile, RunLengthCodesFillWhatTheySkip)
{
    std::string palette;
    for (std::uint32_t colour : {red, green, blue}) {
        put32(palette, ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF));
    }
    struct runcase {
        const char *what;
        int bits;
        std::string codes;
        std::vector<std::uint32_t> bottomrow; // 4 pixels
        std::vector<std::uint32_t> toprow;
    };
    // In these codes a count then an index forms a run, 00 00 ends the row, 00 01 ends the
    // picture, 00 02 dx dy jumps ahead, and 00 n opens n literal pixels padded to an even length.
    // In the jump case, one blue pixel moves to x 1, then jumping by 1 and 1 lands at x 2 of the
    // top row for one green pixel.
    const std::vector<runcase> cases = {
        {"a run, then the end", 8, std::string("\x02\x01\x00\x01", 4), {green, green, red, red}, {red, red, red, red}},
        {"a jump over a pixel and a row",
         8,
         std::string("\x01\x02\x00\x02\x01\x01\x01\x01", 8),
         {blue, red, red, red},
         {red, red, green, red}},
        {"an early end of the row",
         8,
         std::string("\x01\x02\x00\x00\x00\x03\x01\x02\x01\x00\x00\x01", 12),
         {blue, red, red, red},
         {green, blue, green, red}},
        {"codes cut short", 8, std::string("\x01\x01", 2), {green, red, red, red}, {red, red, red, red}},
        {"nibbles", 4, std::string("\x03\x12\x00\x01", 4), {green, blue, green, red}, {red, red, red, red}},
        {"a run past the row's end",
         8,
         std::string("\xFF\x02\x00\x01", 4),
         {blue, blue, blue, blue},
         {red, red, red, red}},
    };
    for (const runcase &c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint32_t offset = 14 + 40 + 12;
        const std::string file =
            fileheader(offset, 0) + infoheader(4, 2, c.bits, c.bits == 8 ? 1 : 2, 3) + palette + c.codes;
        bmpfailure failure = bmpfailure::unreadable;
        const std::optional<canvas> picture = decodebmp(file, &failure);
        ASSERT_TRUE(picture);
        EXPECT_EQ(failure, bmpfailure::none);
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(picture->pixel(x, 1), c.bottomrow[std::size_t(x)]) << x;
            EXPECT_EQ(picture->pixel(x, 0), c.toprow[std::size_t(x)]) << x;
        }
    }
}

// A run-length picture of a few bytes may claim any size, and its decoding
// costs what its size does: one larger than the main window, which no skin
// slot takes, is refused before a pixel is decoded; one of the main window's
// size is decoded whole.
TEST(BmpFile, RunLengthPicturesLargerThanTheMainWindowAreRefusedUndecoded)
{
    // 76 bytes: the headers, four colours, a run of 255 pixels and the end.
    const auto runlengths = [](std::int32_t width, std::int32_t height) {
        // The codes are a run of 255 pixels, then the end of the row and of the picture; all
        // colours are written without swapping, since only the size is checked here.
        std::string file = fileheader(14 + 40 + 16, 76) + infoheader(width, height, 4, 2, 4);
        for (std::uint32_t colour : {black, red, green, blue})
            put32(file, colour);
        return file + std::string("\xFF\x11\x00\x00\x00\x01", 6);
    };
    struct sizecase {
        std::int32_t width;
        std::int32_t height;
        bmpfailure expected;
    };
    const sizecase cases[] = {
        {2566, 766, bmpfailure::baddimensions},
        {bmpwidthlimit + 1, 1, bmpfailure::baddimensions},
        {1, bmpheightlimit + 1, bmpfailure::baddimensions},
        {bmpwidthlimit, bmpheightlimit, bmpfailure::none},
    };
    for (const sizecase &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::string file = runlengths(c.width, c.height);
        // The file is 76 bytes whatever size it claims, so a refusal can depend only on the
        // header's dimensions.
        ASSERT_EQ(file.size(), 76u);
        bmpfailure failure = bmpfailure::unreadable;
        const std::optional<canvas> picture = decodebmp(file, &failure);
        EXPECT_EQ(failure, c.expected);
        EXPECT_EQ(picture.has_value(), c.expected == bmpfailure::none);
        if (picture) {
            EXPECT_EQ(picture->width(), c.width);
            EXPECT_EQ(picture->height(), c.height);
        }
    }
}

TEST(BmpFile, ThirtyTwoBitFilesKeepTheirColoursWhateverTheirAlpha)
{
    // A version 5 header with an alpha mask, and every alpha byte 0: the
    // colours still count (a bitmap has no transparency of its own).
    std::string v5;
    // A 124-byte version 5 header for a 2 by 1 picture using bit fields, with an 8-byte image size
    // and four masks.
    put32(v5, 124);
    put32(v5, 2);
    put32(v5, 1);
    put16(v5, 1);
    put16(v5, 32);
    put32(v5, 3); // bit fields
    put32(v5, 8);
    put32(v5, 2835);
    put32(v5, 2835);
    put32(v5, 0);
    put32(v5, 0);
    put32(v5, 0x00FF0000); // red mask
    put32(v5, 0x0000FF00);
    put32(v5, 0x000000FF);
    put32(v5, 0xFF000000); // alpha mask
    put32(v5, 0x73524742); // sRGB
    // Endpoints, gamma values, and the last four fields of the header, all zeroed.
    v5.append(36 + 12 + 16, '\0');
    ASSERT_EQ(v5.size(), 124u);
    // The first pixel is stored as blue 0x56, green 0x34, red 0x12 with alpha 0; the second has
    // only its red byte set.
    const std::string pixels = std::string("\x56\x34\x12\x00", 4) + std::string("\x00\x00\xFF\x00", 4);
    const std::optional<canvas> c = decodebmp(fileheader(14 + 124, 0) + v5 + pixels);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->pixel(0, 0), makecolour(0x12, 0x34, 0x56));
    EXPECT_EQ(c->pixel(1, 0), red);
}

TEST(BmpFile, RefusesBrokenAndOversizedHeadersBeforeDecoding)
{
    const std::string good = bottomup24();
    struct refusal {
        const char *what;
        std::string bytes;
        bmpfailure expected;
    };
    // Each lambda takes the bytes by value and returns a changed copy, so every case starts from
    // the same good file.
    auto with32 = [&](std::size_t at, std::uint32_t value, std::string bytes) {
        set32(bytes, at, value);
        return bytes;
    };
    auto with16 = [&](std::size_t at, std::uint32_t value, std::string bytes) {
        set16(bytes, at, value);
        return bytes;
    };
    // Claims 300 palette colours at 8 bits, which can index only 256.
    std::string manycolours = fileheader(54 + 1024, 0) + infoheader(2, 2, 8, 0, 300);
    manycolours.append(1024 + 8, '\0');
    const refusal refusals[] = {
        {"empty", "", bmpfailure::notbmp},
        {"text", "Not a bitmap at all, just words.", bmpfailure::notbmp},
        {"png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(60, '\0'), bmpfailure::notbmp},
        {"header cut", good.substr(0, 12), bmpfailure::truncated},
        {"info cut", good.substr(0, 30), bmpfailure::truncated},
        {"info size 41", with32(14, 41, good), bmpfailure::badheader},
        {"zero width", with32(18, 0, good), bmpfailure::baddimensions},
        {"zero height", with32(22, 0, good), bmpfailure::baddimensions},
        {"negative width", with32(18, std::uint32_t(-3), good), bmpfailure::baddimensions},
        {"huge width", with32(18, 100000, good), bmpfailure::baddimensions},
        {"huge top-down height", with32(22, std::uint32_t(-100000), good), bmpfailure::baddimensions},
        {"most negative height", with32(22, std::uint32_t(INT_MIN), good), bmpfailure::baddimensions},
        {"wider than the main window can be", with32(18, bmpwidthlimit + 1, good), bmpfailure::baddimensions},
        {"taller than the main window", with32(22, bmpheightlimit + 1, good), bmpfailure::baddimensions},
        {"top-down, taller than the main window", with32(22, std::uint32_t(-(bmpheightlimit + 1)), good),
         bmpfailure::baddimensions},
        // At the limits the header passes, and the missing rows are found before any allocation.
        {"pixels missing", with32(22, bmpheightlimit, with32(18, bmpwidthlimit, good)), bmpfailure::truncated},
        {"7 bits", with16(28, 7, good), bmpfailure::unsupported},
        {"jpeg inside", with32(30, 4, good), bmpfailure::unsupported},
        {"run-length 24 bits", with32(30, 1, good), bmpfailure::unsupported},
        {"pixels inside the header", with32(10, 20, good), bmpfailure::badheader},
        {"pixels past the end", with32(10, 4000, good), bmpfailure::truncated},
        {"last row cut", good.substr(0, good.size() - 6), bmpfailure::truncated},
        {"palette larger than the depth", manycolours, bmpfailure::badheader},
        {"palette cut", (fileheader(54 + 1024, 0) + infoheader(2, 2, 8)).append(100, '\0'), bmpfailure::truncated},
    };
    for (const refusal &r : refusals) {
        // Preset to none so each case must write its own code.
        bmpfailure failure = bmpfailure::none;
        EXPECT_FALSE(decodebmp(r.bytes, &failure)) << r.what;
        EXPECT_EQ(failure, r.expected) << r.what;
    }
}

TEST(BmpFile, WritesAndReadsBackBothDepths)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // At 24 bits a 5-pixel row takes 15 bytes and is padded to 16; at 32 bits it takes 20.
    canvas picture(5, 3); // 5 pixels: rows need padding at 24 bits
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setpixel(x, y, makecolour(x * 50, y * 100, 255 - x * 20));
    picture.setpixel(4, 2, transparentcolour);

    for (int bits : {24, 32}) {
        const std::string path = folder.filePath(QString("picture%1.bmp").arg(bits)).toStdString();
        ASSERT_TRUE(writebmpfile(path, picture, bits)) << bits;
        const std::optional<std::string> bytes = readwholefile(path);
        ASSERT_TRUE(bytes) << bits;
        // Uncompressed, positive height (rows from the bottom up), the bottom-left pixel first.
        EXPECT_EQ(bytes->substr(0, 2), "BM");
        // Byte 28 is the bit depth and byte 22 the low byte of the height, whose positive 3 means
        // the rows are stored bottom-up.
        EXPECT_EQ(std::uint8_t((*bytes)[28]), bits);
        EXPECT_EQ(std::uint8_t((*bytes)[22]), 3);
        // The first stored pixel is (0, 2), made as makecolour(0, 200, 255); its bytes are blue
        // 255, green 200, red 0.
        EXPECT_EQ(std::uint8_t((*bytes)[54 + 2]), 0);   // red of (0, 2)
        EXPECT_EQ(std::uint8_t((*bytes)[54 + 1]), 200); // green of (0, 2)
        // Three rows after the 54 header bytes: 3 times 16 gives 102 at 24 bits, and 3 times 20
        // gives 114 at 32 bits.
        EXPECT_EQ(bytes->size(), std::size_t(54 + 3 * (bits == 24 ? 16 : 20)));

        bmpfailure failure = bmpfailure::unreadable;
        const std::optional<canvas> back = readbmpfile(path, &failure);
        ASSERT_TRUE(back) << bits;
        EXPECT_EQ(failure, bmpfailure::none);
        ASSERT_EQ(back->width(), 5);
        ASSERT_EQ(back->height(), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(back->pixel(x, y), picture.pixel(x, y)) << bits << ": " << x << "," << y;
    }

    // An empty canvas and a 16-bit depth are both refused, and the refused write creates no file.
    EXPECT_FALSE(writebmpfile(folder.filePath("empty.bmp").toStdString(), canvas(), 24));
    EXPECT_FALSE(writebmpfile(folder.filePath("sixteen.bmp").toStdString(), picture, 16));
    EXPECT_FALSE(QFile::exists(folder.filePath("empty.bmp")));
}

TEST(BmpFile, AFailedWriteLeavesTheOldFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("popup.bmp").toStdString();
    canvas first(2, 2);
    first.fill(red);
    ASSERT_TRUE(writebmpfile(path, first));
    canvas second(4, 4);
    second.fill(green);
    // Switched back on before the read, since the switch would otherwise affect the later tests
    // too.
    setfilewritesfail(true);
    EXPECT_FALSE(writebmpfile(path, second));
    setfilewritesfail(false);
    const std::optional<canvas> back = readbmpfile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 2);
    EXPECT_EQ(back->pixel(1, 1), red);
}

TEST(BmpFile, RefusesMissingFoldersAndOversizedFilesWithoutReadingThem)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    bmpfailure failure = bmpfailure::none;
    EXPECT_FALSE(readbmpfile(folder.filePath("missing.bmp").toStdString(), &failure));
    EXPECT_EQ(failure, bmpfailure::unreadable);
    EXPECT_FALSE(readbmpfile(folder.path().toStdString(), &failure));
    EXPECT_EQ(failure, bmpfailure::unreadable);
    // A pipe under a picture's name has no writer: reading it must not wait for one.
    const std::string pipe = folder.filePath("pipe.bmp").toStdString();
    // mkfifo makes the pipe; opening it for reading with no writer would otherwise block.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(readbmpfile(pipe, &failure));
    EXPECT_EQ(failure, bmpfailure::unreadable);

    // A sparse file one byte over the limit, with a valid start.
    QFile huge(folder.filePath("huge.bmp"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    const std::string start = bottomup24();
    huge.write(start.data(), qint64(start.size()));
    // Resizing past the written bytes makes the file sparse: it has a valid header, and its size
    // alone decides toolarge.
    ASSERT_TRUE(huge.resize(bmpfilelimit + 1));
    huge.close();
    EXPECT_FALSE(readbmpfile(huge.fileName().toStdString(), &failure));
    EXPECT_EQ(failure, bmpfailure::toolarge);
}

TEST(BmpFile, FindsSkinFilesWhateverTheirLetterCase)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("Misc"));
    QFile file(folder.filePath("Misc/MyListHighlight.BMP"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::string skin = folder.path().toStdString();
    const std::string expected = folder.filePath("Misc/MyListHighlight.BMP").toStdString();

    // Returns the path as spelt on disk for any letter case and either separator; paths with "..",
    // an empty path and a lone separator find nothing.
    EXPECT_EQ(findincasepath(skin, "\\misc\\mylisthighlight.bmp"), expected);
    EXPECT_EQ(findincasepath(skin, "\\Misc\\MyListHighlight.BMP"), expected);
    EXPECT_EQ(findincasepath(skin, "MISC/mylisthighlight.bmp"), expected);
    EXPECT_FALSE(findincasepath(skin, "\\misc\\nothere.bmp"));
    EXPECT_FALSE(findincasepath(skin, "\\misc\\..\\misc\\mylisthighlight.bmp"));
    EXPECT_FALSE(findincasepath(skin, "..\\skin\\misc\\mylisthighlight.bmp"));
    EXPECT_FALSE(findincasepath(skin, ""));
    EXPECT_FALSE(findincasepath(skin, "\\"));
}

TEST(BmpFile, ReadsSkinPicturesByTheirPathInAnyLetterCase)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("Misc"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("Skin/Misc"));
    const std::string picture = bottomup24();
    // Skin/misc.bmp is a file beside the Skin/Misc folder, so the folder path below is refused as
    // a folder even though a file of that name exists.
    for (const char *name : {"Misc/MyListHighlight.BMP", "Skin/Misc/broken.bmp", "Skin/misc.bmp"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The broken one is cut inside its pixel rows.
        const std::string bytes =
            std::string(name).find("broken") != std::string::npos ? picture.substr(0, 60) : picture;
        file.write(bytes.data(), qint64(bytes.size()));
    }
    const std::string skin = folder.path().toStdString();
    const std::optional<canvas> expected = readbmpfile(folder.filePath("Misc/MyListHighlight.BMP").toStdString());
    ASSERT_TRUE(expected);

    // Spelt as on disk or not, by either separator: the same picture.
    for (const char *path : {"\\Misc\\MyListHighlight.BMP", "\\misc\\mylisthighlight.bmp", "MISC/mylisthighlight.bmp",
                             "Misc//MyListHighlight.BMP"}) {
        const std::optional<canvas> read = readbmpincase(skin, path);
        ASSERT_TRUE(read) << path;
        // Compares the decoded images, so every spelling must reach the same file.
        EXPECT_EQ(read->image(), expected->image()) << path;
    }
    // Missing, unreadable as a picture, a folder, or reaching outside: nothing.
    for (const char *path : {"\\misc\\nothere.bmp", "Skin\\Misc\\broken.bmp", "skin\\misc\\BROKEN.bmp", "Skin\\Misc",
                             "\\misc\\..\\misc\\mylisthighlight.bmp", "..\\misc\\mylisthighlight.bmp", "", "\\"})
        EXPECT_FALSE(readbmpincase(skin, path)) << path;
}
