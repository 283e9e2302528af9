// The skin chooser (mywindow "Skin Chooser", opened from the File menu): the
// installed skins shown one at a time over the whole main window, with their
// name, author, official mark and preview, and the one shown applied to the
// profile through a reload of the skin and the profile.
#pragma once

#include "organiser/reminderstate.h"
#include "platform/canvas.h"
#include "skin/versiontest.h"

#include <cstdint>
#include <string>
#include <string_view>

// The previewed skin's tagline: its Skin.mas lines 7, 8, 9 and 23.
struct taglinelook {
    std::uint32_t colour = 0; // 0x00BBGGRR
    std::int16_t x = 0;
    std::int16_t bottom = 0;     // distance from the window's foot, less the font height
    std::int16_t fontheight = 0; // pixels
};

// The "Info" text shown over the chooser, by line.
constexpr int skininfomaxlines = 6;

// What the chooser keeps, given up whole by resetskinchooserstate.
struct skinchooserstate {
    // 1 while the chooser is open: the repaint shows only the preview, its
    // tagline and the mywindows.
    std::uint8_t skinpreviewmode = 0;
    taglinelook previewtagline;
    // The skin the chooser shows: its index in skinnames, its version as written
    // (as a number in lastparsedversion, skin/versiontest.h, 0 when it is none),
    // and whether it carries its signature.
    std::int16_t chooserskinindex = 0;
    std::string skinversiontext;
    std::uint8_t shownskinofficial = 0;
    // The "Info" text (shown while skininfoshown is 1).
    std::string skininfolines[skininfomaxlines];
    std::uint8_t skininfolinecount = 0;
    std::uint8_t skininfoshown = 0;
    // 1 between an apply and the reload that follows it: the reload reads the
    // reminder log back from Reminderlog.tmp, and what the file has no place
    // for from here (carrylogstate).
    std::uint8_t reminderlogcarried = 0;
    carriedlogstate carriedlog;
};
extern skinchooserstate skinchooserkept;

// The names the program uses, into skinchooserkept.
extern std::uint8_t &skinpreviewmode;
extern taglinelook &previewtagline;
extern std::int16_t &chooserskinindex;
extern std::string &skinversiontext;
extern std::uint8_t &shownskinofficial;
extern std::string (&skininfolines)[skininfomaxlines];
extern std::uint8_t &skininfolinecount;
extern std::uint8_t &skininfoshown;
extern std::uint8_t &reminderlogcarried;

// The log carried across the reload an apply asks for: in Reminderlog.tmp,
// and beside it what the file has no place for; restorecarriedreminderlog
// reads both back once the profile is read.
void carryreminderlog();
// File menu "Skin Chooser": the chooser opens on the skin in use.
void openskinchooser();
// Reads the header, tagline and preview of installed skin index into the
// chooser; forward tells which way the user stepped. Whatever cannot be read
// is shown as unknown, never as the previous skin's.
void readchooserskin(std::int16_t index, bool forward);
// The chooser's buttons.
void nextskinpress(std::int16_t element);
void previousskinpress(std::int16_t element);
void skininfopress(std::int16_t element);
void applyskinrelease();
// Closing the chooser by its close button.
void closeskinchooser();

// The path of the file that carries the reminder log across a skin change.
std::string reminderlogcarrypath();
// After a reload: the log carried across it, read back (the file is then gone).
void restorecarriedreminderlog();

// Draws the "Info" text over the open chooser.
void drawskininfo(canvas &picture);

// The chooser's presses, release, menu command; before the shell's releases.
void registerskinchooser();

// Everything of the chooser back as the program starts.
void resetskinchooserstate();
