// The active profile: its names, its preferences and the files they live in.
#pragma once

#include "profiles/options.h"

#include <cstdint>
#include <string>

extern options profileoptions;
extern options optionsbackup;

extern std::string activeprofilefile; // base name + ".pro"
extern std::string activedatafile;    // base name + ".d" + two year digits
extern std::string startupprofilefile;

extern std::uint8_t programlocked;
extern std::uint8_t tempprofileactive;
extern std::uint8_t ignoreprofileskin;
extern std::uint8_t lockonload;
extern std::uint8_t firstrunpending;
extern std::uint8_t firstruntip;
extern std::uint8_t audiounavailable;
extern std::uint8_t minimisetotray;

void loadprofilepreferences();
void loadprofiledata();
bool saveprofilepreferences(const std::string &filename);
bool saveprofiledata(const std::string &filename);
bool activeprofileaccessible();
