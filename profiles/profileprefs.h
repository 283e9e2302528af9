// The active profile: its names, its preferences record and the preferences
// file (".pro") that holds the record, the password hash, the sounds, the skin
// and the profile's time bookkeeping between runs.
#pragma once

#include "profiles/options.h"
#include "skin/textcode.h"
#include "skin/versiontest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The moment up to which the profile's reminders have been checked; its year
// also names the data file.
struct checkstamp {
    std::int16_t year = 1970;
    std::int16_t month = 0; // 0-11
    std::int16_t day = 1;   // 1-31
    std::int16_t hhmm = 0;
};
// The stamp for a moment the clock went back to, kept inside the year of the
// profile's data, whose file the stamp's year names at the next load: a clock
// put back over a year end stamps the first minute of the data's year, which
// the clock has not reached yet, and one ahead of it the last minute (only
// the new year's setup moves the profile into a later year). A moment inside
// the data's year is the stamp as it is.
checkstamp stampwithinyear(const checkstamp &moment, int datayear);
// The profile's state between its loads and saves, one instance with its
// defaults beside the members, so that resetprofileprefsstate leaves nothing
// behind.
struct profileprefsstate {
    options profileoptions;
    options optionsbackup; // the copy the preference windows edit against
    checkstamp lastcheckstamp;
    std::int16_t sevendaycounter = 0; // days counted towards the seven-day bill summary
    // The day whose new day the minute processing handled last (its hhmm
    // unused). Kept with the reminder log, not in the preferences file: a
    // restart on a day already handled does not handle it again. A profile
    // read without it was handled up to its stamp's day.
    checkstamp handledday;

    std::string activeprofilefile; // base name + ".pro"
    std::string activedatafile;    // base name + ".d" + two year digits
    std::string startupprofilefile;
    std::string profileloaderrortext; // the pending error of the profile's readers

    // Minute count (year included) of the last minute processing; a later one
    // below it means the clock was put back. Kept in the preferences file.
    double lastprocessedminute = 0;

    std::uint8_t programlocked = 0;
    // 1: the start-up profile could not be opened and the program runs on the
    // temporary profile, whose preferences file is not written (its data file is).
    std::uint8_t tempprofileactive = 0;
    // 1: the temporary profile's next load reads what an earlier run saved for it.
    std::uint8_t readsavedtemporaryprofile = 0;
    std::uint8_t ignoreprofileskin = 0; // 1: the next load ignores the profile's skin line
    std::uint8_t lockonload = 0;
    std::uint8_t firstrunpending = 0;
    std::uint8_t firstruntip = 0;
    std::uint8_t audiounavailable = 0; // 1: no sound is played until the program ends
    std::uint8_t minimisetotray = 0;

    // The preferences the tutorial opens with when the file selector loads it
    // (carrypreferencesintotutorial).
    std::string carriedtutorialpreferences;
};
extern profileprefsstate profileprefskept;
void resetprofileprefsstate();

// The names the program uses, into profileprefskept.
extern options &profileoptions;
extern options &optionsbackup;
extern checkstamp &lastcheckstamp;
extern std::int16_t &sevendaycounter;
extern checkstamp &handledday;
extern std::string &activeprofilefile;
extern std::string &activedatafile;
extern std::string &startupprofilefile;
extern std::string &profileloaderrortext;
extern double &lastprocessedminute;
extern std::uint8_t &programlocked;
extern std::uint8_t &tempprofileactive;
extern std::uint8_t &readsavedtemporaryprofile;
extern std::uint8_t &ignoreprofileskin;
extern std::uint8_t &lockonload;
extern std::uint8_t &firstrunpending;
extern std::uint8_t &firstruntip;
extern std::uint8_t &audiounavailable;
extern std::uint8_t &minimisetotray;
extern std::string &carriedtutorialpreferences;

// The title of the boxes that tell a file of the profile could not be read.
constexpr const char *criticalerrortitle = "Orvane Critical Error";

constexpr int preferencesfilelines = 56;
constexpr int tutorialpreferencesfilelines = 51; // without the stamp and the last processed minute
constexpr const char *preferencesfileversion = programversion;

// The defaults of a new profile; the skin name and index keep their values.
void setdefaultpreferences();

// Writes <profilefolder>/<file name> whole, atomically, from the record and
// the globals. Writes nothing and answers true while the temporary profile is
// active and when the tutorial profile saves itself (it is never written);
// refuses (false) a name that is not a plain file name or that would overwrite
// the tutorial. A failed write leaves the old file as it was, appends "Save
// profile preferences failed" to the error log and answers false.
bool saveprofilepreferences(const std::string &filename);

// The start's first window waits on no disk. From holdpreferencessaves on, a
// save of the preferences makes the file's text as it would write it (its
// checks and answer as ever) and keeps it, the last text for each file, in
// place of writing it; writeheldpreferences ends the hold and writes what was
// kept on the start's worker (platform/startupwork.h). A save after that
// waits for the held write first, so that its newer text lands after it.
void holdpreferencessaves();
void writeheldpreferences();
// Whether saves of the preferences are held now.
bool preferencessavesheld();
// Whether the held write is still going. Once it has ended, a failure is
// logged as a failed save is, and heldpreferencesfailed answers true, once.
bool heldpreferenceswriting();
bool heldpreferencesfailed();
// For tests: what writes the held files (writefileatomic; the reset puts it back).
void setheldpreferenceswriter(bool (*writer)(const std::string &path, const std::string &contents));

// What a read of the preferences file came to; telling it is the caller's.
struct preferencesread {
    // The file could not be read (missing, damaged, cut short): the defaults
    // took its place, and the profile goes on under a name beside it.
    bool reverted = false;
    // A sound could not be opened: none is played for the rest of the run.
    bool soundsunavailable = false;
};

// Reads <profilefolder>/<activeprofilefile> into the record and the globals,
// opens the five sounds and names the data file, showing nothing. An
// unreadable file reverts to the defaults and renames the profile, so that
// its file is never overwritten. Nothing while the temporary profile is
// active.
preferencesread readprofilepreferences();
// The load the program runs: readprofilepreferences, then a box titled
// criticalerrortitle for each thing that went wrong.
void loadprofilepreferences();
// The data file readprofilepreferences names for the profile file in that
// folder, other than the tutorial's, when the file is readable and its stamp
// good (the stamp's year names it); nothing otherwise. Reads only the file.
std::optional<std::string> stampeddatafile(const std::string &folder, const std::string &profilefile);
// The data file the load of the profile file in that folder, other than the
// tutorial's, goes on to read when the file reads as preferences as the load
// reads it: the stamp's year's, or this year's where the stamp is not good.
// Nothing for whatever the load would take the defaults for (a damaged file,
// one that cannot be read, something that is no plain file).
std::optional<std::string> datafiletoload(const std::string &folder, const std::string &profilefile);

// The preferences the tutorial opens with when the file selector loads it:
// the open profile's, without its password and hint, in the tutorial's form.
// The tutorial's own file is never written; its next load reads this text in
// the file's place, once. Empty when nothing is carried.
void carrypreferencesintotutorial();

// The text of the preferences file for the current record and globals: 56
// lines, or the tutorial's 51. False when the password could not be put in its
// hashed form; nothing may be written then.
bool formatprofilepreferences(bool tutorialform, std::string &text);

// Opens the five sounds from <programfolder>/Sounds through the wave player;
// false when any of them fails (the first failure ends the loop).
bool openprofilesounds();
// Plays a file of the program's Sounds folder unless audio is unavailable; a
// file that cannot be played makes audio unavailable for the rest of the run.
void playprogramsound(const std::string &name);

// The text of a profile file name before its first "."; "tutorial" marks the
// shipped tutorial profile.
std::string profilebasename(std::string_view filename);
bool istutorialprofile(std::string_view filename);

// A name from a file or from typing that may be used as a file inside its
// folder: not empty, at most 255 bytes, no "/", "\", "..", leading ".", or
// control character.
bool isplainfilename(std::string_view name);

// The two digits that name a year's data file ("26" for 2026).
std::string twoyeardigits(int year);
// A profile file name less its last four characters (the ".pro").
std::string profilestem(std::string_view filename);
// A name for a profile whose files could not be read, so that what it saves
// goes beside the unreadable files and never over them: "<stem>-recovered.pro",
// then "-recovered2" and on, the first whose preferences, data file (with
// these year digits) and reminder state are all free names in the profile
// folder (nothing at all under them, not even a link that leads nowhere).
// Empty when none of 999 is free.
std::string recoveredprofilefile(const std::string &stem, const std::string &yeardigits);
// The open profile goes on under that name beside its files that cannot be
// used, which stay as they are: it answers the new preferences file's name
// (the data file's is the caller's to follow), and the start-up profile
// follows where it was this one. Empty when no name is free: the profile then
// runs on without ever writing. The caller logs which.
std::string goonunderrecoveredname(const std::string &stem, const std::string &yeardigits);
// Of the profiles recovered from "<stem>.pro" in the folder, the one saved
// last: saved whole (its preferences and the data file they name both plain
// files of the user's own, never a link), the latest data file first, then
// the highest number. Empty when none is.
std::string lastsavedrecoveredprofile(const std::string &folder, const std::string &stem);
