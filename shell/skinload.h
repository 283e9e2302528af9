// The load that makes a skin and a profile live: the skin's resources, the
// profile, every window's parts and the first view, and the reload that does
// it all again. A skin that cannot be used falls back to the default skin
// "RUrov"; a default skin that cannot be used ends the program.
#pragma once

#include "skin/skinloader.h"
#include "skin/skinvalues.h"

#include <cstdint>
#include <string>

// What a reload keeps across it, given up whole by resetskinloadstate.
struct skinloadstate {
    // Written by whoever requests a reload, put back by loadskin, by slot below;
    // [0] is not used.
    std::uint8_t skinreloadsaved[5] = {};
    // The countdown's hours, minutes and seconds as the reload found them,
    // put back by loadskin; held from the reload's start until a load that
    // succeeds, so that a skin that fails and gives way to the default one
    // does not lose them.
    std::int16_t countdowncopy[3] = {};
    bool countdowncopied = false;
    // The calculator's pieces read for the splash and the skin folder they
    // came from: the skin load that follows takes them in place of reading
    // them again.
    std::string splashpiecesfolder;
    skinbitmapset splashpieces;
};
extern skinloadstate skinloadkept;
void resetskinloadstate();

// The name the program uses, into skinloadkept.
extern std::uint8_t (&skinreloadsaved)[5];
namespace skinreloadslot
{
constexpr int newdaygreeting = 1; // the greeting's deferred action armed
constexpr int timeupdater = 2;    // the clock's timer enabled
constexpr int countdown = 3;      // the countdown timer enabled
constexpr int reminderpopup = 4;  // the pop-up's deferred action armed
} // namespace skinreloadslot

// Chooses the skin (the active profile's, else the default), reads its value
// file and composes the splash and about window's background.
void loadskinresources();
// The splash and about window's picture and its background (some 1.7 MB)
// are held only while the window shows: composed again from the skin's
// calculator pieces when the welcome or about window opens, let go once the
// window is hidden (releaseaboutpictures does nothing while it shows; the
// start hands the memory back once it settles, a closing window at once).
void makeaboutpictures();
void releaseaboutpictures();

// Reads the active profile, loads every image and skin bitmap, defines every
// window's parts and shows the first view; reports its own failures.
void loadskin();

// Empties every part table and the profile's data, and puts back the interaction state.
void resetskintables();

// Asks for a reload of the skin and profile half a second from now, keeping
// the timers' and pending actions' states to put back afterwards.
void requestskinreload();
// The reload itself (deferred action 9): everything emptied, then the skin
// named by the active profile (or the default one) and the profile loaded again.
void reloadskinandprofile();
