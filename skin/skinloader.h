// The installed skins, the skin in use and the pictures every window is drawn
// from: made empty before a load and freed after it. The load itself, which
// makes a profile live, is the shell's (shell/skinload.h).
#pragma once

#include "platform/canvas.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr const char *defaultskinname = "RUrov";
constexpr int maxskinnames = 100;
// The main window's picture is this tall whatever the skin.
constexpr int mainwindowheight = 600;

extern std::string skinnames[maxskinnames]; // the folders in <programfolder>/Skins
extern std::uint16_t skincount;
extern std::uint16_t defaultskinindex; // noid when "RUrov" is missing

extern std::uint8_t paintingsuspended; // 1 while a (re)load runs: painters return, input is ignored
extern std::int16_t currentskinindex;  // index in skinnames of the skin loaded or being loaded
extern canvas programformimage;      // the main window's picture
extern canvas splashscreenformimage; // the splash and about window's picture

// A skin name that can only name a folder directly inside "Skins": not empty,
// no "/" or "\", no leading "." (so neither "." nor ".."), no control characters.
bool plainskinname(std::string_view name);
// The folder of installed skin index; empty for an index outside the list or a
// name that is not a plain folder name.
std::string skinfolderpath(std::int16_t index);

// Creates the empty skin bitmaps; before loadskinresources at start-up and on every reload.
void createskinbitmaps();
// The splash and about window's picture at its size, blank when it was let go.
void makesplashpicture();
// Frees everything the skin load made (shell/skinload.h); safe to call twice.
void releaseskinresources();

