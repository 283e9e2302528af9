// Windows bitmap files: skin pictures are read from them and the pop-up picture
// is written as one. Skins come from anywhere, so a file is measured and its
// headers checked before a single pixel is decoded.
#pragma once

#include "platform/canvas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The largest picture read. No picture the program shows is larger than its
// main window, which is as wide as the skin's body picture (at most 4096,
// the widest a skin may make it) and 600 high whatever the skin: no skin
// slot takes a larger one, nor does any other window. A file whose header
// claims more is refused before anything is made for its pixels, however
// short it is (a run-length picture of a few bytes may claim millions).
constexpr int bmpwidthlimit = 4096;
constexpr int bmpheightlimit = 600;
// Files larger than this are not read at all: the largest picture above at
// 32 bits a pixel, with room for its headers and palette.
constexpr std::int64_t bmpfilelimit = std::int64_t(bmpwidthlimit) * bmpheightlimit * 4 + (std::int64_t(1) << 16);

enum class bmpfailure {
    none,
    unreadable,    // missing, not a plain file, or the read failed
    toolarge,      // the file is over bmpfilelimit
    notbmp,        // does not start with "BM"
    badheader,     // header size, palette or pixel offset make no sense
    baddimensions, // zero or negative width or height, or over bmpwidthlimit or bmpheightlimit
    unsupported,   // bits per pixel or compression of a kind not read
    truncated,     // ends inside its headers, palette or pixel rows
    undecodable,   // passed every check but the pixels could not be decoded
};

// Reads a bitmap file into a canvas; nothing (and the reason, when asked) on any failure.
std::optional<canvas> readbmpfile(const std::string &path, bmpfailure *failure = nullptr);
// The same for the bytes of a bitmap file already in memory.
std::optional<canvas> decodebmp(std::string_view bytes, bmpfailure *failure = nullptr);

// The bytes of a bitmap file of the picture, uncompressed, 24 or 32 bits per
// pixel, rows from the bottom up; empty for an empty picture or another depth.
std::string encodebmp(const canvas &picture, int bitsperpixel = 24);
// Writes the picture as a bitmap file atomically: a failed write leaves any
// old file as it was. True when the new file is in place.
bool writebmpfile(const std::string &path, const canvas &picture, int bitsperpixel = 24);

// Finds a file below a folder by a relative path whose parts may be separated
// by "\" or "/" and may differ in letter case from the names on disk (skins
// write "\Misc\" and "\misc\" alike). Parts "." and ".." are refused.
std::optional<std::string> findincasepath(const std::string &folder, const std::string &relativepath);
// Reads the bitmap file findincasepath finds, as readbmpfile does; nothing
// when there is none or it cannot be read.
std::optional<canvas> readbmpincase(const std::string &folder, const std::string &relativepath);
