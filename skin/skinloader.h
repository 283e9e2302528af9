// The installed skins, the skin in use and the pictures every window is drawn
// from: made empty before a load and freed after it. The load itself, which
// makes a profile live, is the shell's (shell/skinload.h).
#pragma once

#include "platform/canvas.h"
#include "platform/typedid.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr const char *defaultskinname = "RUrov";
constexpr int maxskinnames = 100;
// The main window's picture is this tall whatever the skin.
constexpr int mainwindowheight = 600;

// The loader's words and pictures, given up whole by resetskinloaderstate.
struct skinloaderstate {
    std::string skinnames[maxskinnames]; // the folders in <programfolder>/Skins
    std::uint16_t skincount = 0;
    std::uint16_t defaultskinindex = noid; // noid when "RUrov" is missing

    std::uint8_t paintingsuspended = 0; // 1 while a (re)load runs: painters return, input is ignored
    std::int16_t currentskinindex = 0;  // index in skinnames of the skin loaded or being loaded
    canvas programformimage;            // the main window's picture
    canvas splashscreenformimage;       // the splash and about window's picture
};
extern skinloaderstate skinloaderkept;
void resetskinloaderstate();

// The names the program uses, into skinloaderkept.
extern std::string (&skinnames)[maxskinnames];
extern std::uint16_t &skincount;
extern std::uint16_t &defaultskinindex;
extern std::uint8_t &paintingsuspended;
extern std::int16_t &currentskinindex;
extern canvas &programformimage;
extern canvas &splashscreenformimage;

// A skin name that can only name a folder directly inside "Skins": not empty,
// no "/" or "\", no leading "." (so neither "." nor ".."), no control characters.
bool plainskinname(std::string_view name);
// The folder of installed skin index; empty for an index outside the list or a
// name that is not a plain folder name.
std::string skinfolderpath(std::int16_t index);

// Creates the empty skin bitmaps; before loadskinresources at start-up and on every reload.
void createskinbitmaps();
// The splash and about window's picture, which the skin's calculator pieces
// are widened to: the program's logo (400 x 324, 8 pixels in and 30 down,
// under the title) in its frame, a divider 6 pixels below it, and the OK and
// info buttons 30 pixels above the foot; the window is as wide and as high as
// that needs, with the margins of its left side and its foot.
constexpr int splashwidth = 417;
constexpr int splashheight = 400;
// The splash and about window's picture at its size, blank when it was let go.
void makesplashpicture();
// Frees everything the skin load made (shell/skinload.h); safe to call twice.
void releaseskinresources();
