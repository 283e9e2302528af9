// Special-event packs: small files of dated events that the profile installs
// by name. Here live the installed list (saved with the profile's data), the
// pack file's reader, the header reader and the rewriter, the version test,
// and the loading step that lays the installed packs and the contacts'
// birthdays onto the calendar notes, the special days and the general
// reminders. Packs ship in the program folder's "Events"; a pack the user
// rewrites goes to the per-user "Events" folder, whose copy then wins.
#pragma once

#include "skin/fixedtable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int installedeventpackcount = 1000;
// Packs offered at once; more files in the folders are not listed.
constexpr int availableeventpacklimit = 1000;
// A pack file is a few kilobytes; anything larger than this is not one.
constexpr std::uint64_t eventpackfilelimit = 1u << 20;
constexpr const char *eventpacksuffix = ".sep";
constexpr const char *defaulteventpack = "International Days";

constexpr const char *eventpackcategories[] = {"Facts", "Holidays", "Movies", "Music", "Other", "School", "Sports"};
constexpr int eventpackcategorycount = 7;

constexpr const char *eventpackloaderror = "Error loading Event Pack";
constexpr const char *eventpackupdateerror = "Error updating Event Pack";
constexpr const char *eventpackerrortitle = "Orvane Critical Error";

// What the packs keep, given up whole by reseteventpackstate.
struct eventpackstate {
    // The installed packs' names, saved with the profile's data; an empty
    // name is a free slot.
    fixedtable<std::string, installedeventpackcount> installedeventpacks;
    std::string eventpackversion; // line 1 of the pack read last by the loader or the rewriter
    // The per-user "Events" folder (the data folder's); empty until the data
    // folder is known. Rewritten packs go here and nowhere else.
    std::string usereventsfolder;
};
extern eventpackstate eventpackkept;

// The names the program uses, into eventpackkept.
extern fixedtable<std::string, installedeventpackcount> &installedeventpacks;
extern std::string &eventpackversion;
extern std::string &usereventsfolder;

// One pack file read: its eleven header values and its events.
struct eventpackheader {
    std::string version;
    std::string country;
    std::string region;
    std::string category;
    std::string description;
    std::string typetext; // "IGNORE" for none
    std::uint8_t showinnewdaygreeting = 0;
    std::uint8_t showoncalendar = 0;
    std::uint8_t showingeneralreminders = 0;
    std::uint8_t generatereminders = 0;
    std::uint8_t ndgcountdown = 0;
};

struct packevent {
    std::int16_t day = 1;   // 1-31
    std::int16_t month = 0; // 0-11
    std::string text;
};

struct eventpackfile {
    eventpackheader header;
    std::vector<packevent> events;
    int skippedlines = 0; // event lines that could not be read or placed
};

// Reads a pack's text (CRLF or LF lines, each in the three-digit text code).
// False when its eleven header lines are not all there and readable. An event
// line that is not "day month text" with a day 1-31 and a month 0-11 is
// skipped and counted.
bool readeventpack(std::string_view contents, eventpackfile &pack);
// The text of a pack file, CRLF lines, events in the order given.
std::string formateventpack(const eventpackheader &header, const std::vector<packevent> &events);

// A pack name may only ever name a file inside the Events folders: not
// empty, no "/", "\", "..", leading "." or control character.
bool ispackname(std::string_view name);
// The path of a pack file ("<name>.sep"): the per-user copy when there is
// one, else the shipped one; empty for a name that is not a plain name.
std::string eventpackpath(std::string_view filename);
// The packs of both folders (names without ".sep"), each name once, sorted
// without regard to case; at most availableeventpacklimit.
std::vector<std::string> listeventpacks();

// Every slot empty; and the loader's and folders' state with it.
void clearinstalledevents();
void reseteventpackstate();
// A new profile's list: "International Days" alone.
void setdefaultinstalledevents();
// Adds the name in the first empty slot unless it is installed already; false
// when it is, when the list is full or the name is not a plain name.
bool installeventpackname(std::string_view name);
// Empties the first slot holding the name and closes the gap.
void removeinstalledeventpackname(std::string_view name);
void compactinstalledeventpacks();

// The version test (skin/versiontest.h): false only for a pack whose line 1
// holds a version newer than this program's; a pack that cannot be read
// counts as compatible.
bool eventpackcompatible(std::string_view filename);

// Rebuilds the calendar notes, the special days and the pack reminders from
// the installed list, then the contacts' birthdays (when showbirthdays is
// set; else their reminders are taken away). A pack that is missing or
// unreadable is skipped, the later ones still load, and the user is told
// once with "Error loading Event Pack".
void loadinstalledeventpacks(bool showbirthdays);
// The same inside the rebuild that keeps the user's own general reminders:
// every general slot put aside, the live ones cleared, the packs laid, the
// user's merged back (never displaced by a generated one).
void rebuildgeneratedreminders(bool showbirthdays);

// The header of a pack for the event selector; false (and the user told) when
// it cannot be read.
bool loadeventpackinfo(std::string_view filename, eventpackheader &header);
// Rewrites a pack with the five display switches given, keeping its other
// header values and every event line (in calendar order, all events of a
// date kept). Written atomically into the per-user Events folder. False when
// the pack cannot be read (the user told "Error updating Event Pack", nothing
// written) or the write fails.
bool updateeventpack(std::string_view filename, const eventpackheader &switches);
