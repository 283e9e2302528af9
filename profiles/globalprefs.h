// The installation's own settings in "Globalprefs.dat" (run at start-up,
// minimise to tray, the start-up profile), the first run that creates them
// with the user's first profile, and the temporary profile the program runs
// on when the start-up profile cannot be opened.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The installation's settings, one instance reset by resetglobalprefsstate.
struct globalprefsstate {
    std::uint8_t runonstartuppreference = 0; // desktop edition only; minimise to tray is `minimisetotray`
    // 1 when the first run could not write the global preferences or the first
    // profile (a full disk): the start tells the user once the window is up.
    std::uint8_t firstrunsavefailed = 0;
    // 1 when the first run could not write the autostart entry: the option
    // stays off, and the start tells the user once the window is up.
    std::uint8_t firstrunautostartfailed = 0;
    // 1 from the first run until the main window, sized by the skin's load,
    // is centred on the screen.
    std::uint8_t firstruncentring = 0;
    // The global preferences could not be written after a save of the
    // profile: 1 until told, 2 once told (once a run).
    std::uint8_t globalrefusal = 0;
};
extern globalprefsstate globalprefskept;
void resetglobalprefsstate();

// The names the program uses, into globalprefskept.
extern std::uint8_t &runonstartuppreference;
extern std::uint8_t &firstrunsavefailed;
extern std::uint8_t &firstrunautostartfailed;
extern std::uint8_t &firstruncentring;

constexpr const char *globalpreferencesfile = "Globalprefs.dat";
constexpr const char *globalpreferencesunreadable = "Error loading Global Preferences. Orvane will now terminate...";
constexpr const char *startupprofilemissingtitle = "WARNING";
constexpr const char *startupprofilemissing = "Startup profile not found";
constexpr const char *temporaryprofilefile = "tempprofile.pro";
constexpr const char *tutorialprofilefile = "tutorial.pro";
constexpr const char *shippedtutorialdatafile = "tutorial.dxx";

// The start-up step: the first run when "Globalprefs.dat" is missing, else
// the file read and the start-up profile opened, or the temporary profile
// when it is missing or a link that leads nowhere. A start-up profile with a
// file its load cannot read goes on under a recovered name beside it (the
// load sees to that); where an earlier run saved such a profile whole, which
// the global preferences could not name, the start opens the one saved last
// instead of a new copy of the old files. False when the start-up must end with the
// terminal error `globalpreferencesunreadable`.
bool loadglobalpreferences();

// What "Globalprefs.dat" holds; lines past the end of a short file read as empty.
struct globalpreferenceslines {
    std::uint8_t runonstartup = 0; // desktop edition only
    std::uint8_t minimisetotray = 0;
    std::string startupprofilefolder;
    std::string startupprofilefile;
};
globalpreferenceslines parseglobalpreferences(std::string_view contents, bool desktop);
// "Globalprefs.dat" of the data folder read; nothing when it cannot be read.
std::optional<globalpreferenceslines> readglobalpreferencesfile(const std::string &datafolder, bool desktop);

// The folder the start opens the start-up profile from: the one the global
// preferences name, unless, in the portable edition, that folder is no
// longer there, lay outside today's program folder, and today's program
// folder holds something under the file's name at a place the folder named
// ends with: the folder was inside the program's folder, which has since
// been moved or renamed, or its drive mounted elsewhere. Of such places the
// longest is taken, as it keeps most of the folder named; the program folder
// itself comes last. The desktop edition's own folders, in any home, lie
// inside no program folder. Looks at the disk only, so the start's read
// ahead asks it too.
std::string findstartupprofilefolder(const std::string &folder, const std::string &file,
                                     const std::string &programfolder, bool desktop);

// Rewrites "Globalprefs.dat" from the globals, atomically and user-only;
// false on failure (nothing is reported).
bool saveglobalpreferences();

// A refused write of the global preferences that came with a save of the
// profile (the preferences' OK, a recovered start-up profile named, the
// first run's profile saved under a new name): the error log's line, and,
// where the profile itself was saved, the refusal told once a run
// (untoldglobalrefusal); where it was not, that save's failure is what the
// user is told.
void globalpreferencesrefused(const std::string &logline, bool profilesaved);
// Once the recovered start-up profile's files are saved whole, the global
// preferences name it. A refused write is logged and told once a run
// (globalpreferencesrefused): the next start goes on with the recovered
// profile all the same (loadglobalpreferences), and its next save tries again.
void namestartupprofile();
// The text to tell the user of a refused write, once; nothing otherwise.
const char *untoldglobalrefusal();
constexpr const char *globalrefusedtitle = "Global Preferences Not Saved";
constexpr const char *globalrefusedtext = "The profile was saved, but Globalprefs.dat could not be written";

// The first runs of the two editions: folders (desktop), the tutorial's
// copies, the first profile "myprofile.pro" (or the first free
// "myprofile<N>.pro") with default preferences saved with its data file, and
// "Globalprefs.dat"; the desktop edition also turns run at start-up on and
// writes its autostart entry. False when a folder cannot be made.
bool firstruninstall();
bool firstrunportablesetup();
// After the first run, once the skin's load has given the main window its
// size: the window centred on the screen, and the first profile's
// preferences written again to keep that place. Otherwise nothing.
void centrefirstrunwindow();

// Default preferences under "tempprofile.pro" in the documents folder's
// "Profiles" with the default skin. A save writes its data file; Yes to
// saving at the exit ends it and writes both files, which the next start on
// the temporary profile reads back.
void starttemporaryprofile();

// "<documentsfolder>/Profiles", where profiles live unless the user chose another folder.
std::string defaultprofilefolder();
