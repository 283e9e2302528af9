// Turning a skin folder into the pictures every window is drawn from, and the
// load that makes a profile live. A skin that cannot be used falls back to the
// default skin "RUrov"; a default skin that cannot be used ends the program.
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
extern std::uint16_t defaultskinindex; // 0xFFFF when "RUrov" is missing

extern std::uint8_t paintingsuspended; // 1 while a (re)load runs: painters return, input is ignored
extern std::int16_t currentskinindex;  // index in skinnames of the skin loaded or being loaded
// Written by whoever requests a reload, put back by loadskin: [1] deferred
// action 11 armed, [2] time updater enabled, [3] countdown timer enabled,
// [4] deferred action 12 armed. [0] is not used.
extern std::uint8_t skinreloadsaved[5];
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
// Chooses the skin (the active profile's, else the default), reads its value
// file and composes the splash and about window's background.
void loadskinresources();
// Reads the active profile, loads every image and skin bitmap, defines every
// window's parts and shows the first view; reports its own failures.
void loadskin();
// Frees everything the three above made; safe to call twice.
void releaseskinresources();

// Asks for a reload of the skin and profile half a second from now, keeping
// the timers' and pending actions' states to put back afterwards.
void requestskinreload();
// The reload itself (deferred action 9): everything emptied, then the skin
// named by the active profile (or the default one) and the profile loaded again.
void reloadskinandprofile();
