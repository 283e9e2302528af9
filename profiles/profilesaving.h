// The storage checks and the ways the open profile is saved: every save path
// checks that the profile's storage is still there when it saves, and says
// so (message, error-log line) in its own words when it is not; the old files
// then stay as they are.
#pragma once

#include <cstdint>
#include <string>

// Every way the open profile is saved, each with its own storage check texts.
enum class savepath : std::uint8_t {
    exitsave,              // Yes to "Save active profile before exiting?"
    exitpreferences,       // No to the same question: the preferences file only
    sessionend,            // log-off, shutdown, the end signals
    filemenusave,          // File menu "Save Profile"
    savebutton,            // the main window's "saveprofile" button
    autosave,              // the minute processing after the idle minutes
    acceptpreferences,     // OK of the preference windows
    passwordupdate,        // a changed password
    applyskin,             // a skin applied from the skin chooser
    profileload,           // a profile loaded whose stamp differs from now
    overduebillcounter,    // the weekly overdue-bill counter reset
    newdaygreeting,        // OK or Show of the new-day greeting
    newyearsetup,          // OK of the new-year setup
    fileselectoroverwrite, // Yes to "Overwrite existing profile?"
    fileselectorsaveas,    // a profile saved under a new name by double click
    profileswitch,         // another profile is about to be loaded
    billnoticeanswer,      // an answer to a notice a bill made, or the payment its Paid led to
    count
};

// The saving's state, one instance reset by resetprofilesavingstate.
struct profilesavingstate {
    // 1 while the active profile has a name the program gave it and no file
    // yet (a profile that could not be read goes on under a new name): its
    // storage is its folder until its first save.
    std::uint8_t activeprofileunwritten = 0;
    // 1 while the open profile's files could not be read and no free name was
    // left beside them: the program runs on without ever writing them.
    std::uint8_t activeprofilereadonly = 0;
    // 1 while the open profile's files could not be read (it went on with
    // defaults or empty tables): another profile may replace it whether or
    // not its save before the switch succeeds.
    std::uint8_t activeprofileunread = 0;
    // 1 while the start-up profile goes on under a recovered name that the
    // global preferences do not name yet: its first save writes them.
    std::uint8_t startupprofilerenamed = 0;
    // 1 while the open profile goes on under a recovered name none of whose
    // files is written yet: nothing stands alone under that name (neither
    // preferences nor the reminders' state, which no start would find) until
    // its data file is written, by a save of the whole profile, which an
    // answer to a reminder makes too. A crash then leaves no half-made profile.
    std::uint8_t recoveredprofileunsaved = 0;
    // The name the recovered profile went on from, until its first save is logged.
    std::string recoveredfrom;
    // The bills of the active data file as they stand on disk: the lines of
    // its bills section folded (profiledatafileread's billsfolded), which the
    // reminders' state names the data file it goes with by, and the bills as
    // read or written (billsdigest), against which the bills in memory are
    // told changed. Known once the file was read or written. The reminder log
    // names bills by their place, so it is kept only beside a data file that
    // holds them in that order.
    bool billsondiskknown = false;
    std::uint64_t billsondisk = 0;
    std::uint64_t billsdigestondisk = 0;
    // 1 once the reminders' state read with the profile held its progress
    // (what the minute processing had handled), going with the data file
    // read: handledday, the stamp and the counters are then as the program
    // left them, and the program follows the day handled (followhandledday).
    std::uint8_t progresskept = 0;
    // With it, whether the day handled still waited for its greeting's OK or
    // its New Year setup's.
    std::uint8_t greetingkept = 0;
    std::uint8_t newyearkept = 0;
    // The log as the reminders' state last written held it (logstatedigest).
    std::uint64_t logwritten = 0;
};
extern profilesavingstate profilesavingkept;
void resetprofilesavingstate();

// The names the program uses, into profilesavingkept.
extern std::uint8_t &activeprofileunwritten;
extern std::uint8_t &activeprofilereadonly;
extern std::uint8_t &activeprofileunread;
extern std::uint8_t &startupprofilerenamed;
extern std::uint8_t &recoveredprofileunsaved;

// The start-up profile's preferences file can be opened for reading now, or
// something stands under its name that cannot be read (a file the user may
// not read, or no plain file), which the load leaves as it is. A name that is
// missing, or a link that leads nowhere (a drive or folder not there), is
// not. Told without waiting on a pipe.
bool startupprofileaccessible();
// The active profile's preferences file is a plain file that can be opened
// for reading now (or, while it has never been written, its folder is there
// and nothing stands under its name).
bool activeprofileaccessible();

// The version test of a profile's preferences file in the folder: false only
// when its first line names a version newer than this program's (the rule of
// skin/versiontest.h); a file that cannot be read, or whose first line is no
// version, counts as compatible.
bool filecompatible(const std::string &folder, const std::string &filename);

// Something that is no plain file under a name of the profile's files (a
// pipe, a device, a folder, a link to one or to nothing) takes no save and is
// left as it is: the profile goes on under a recovered name beside it, which
// the user is told (where the path tells the user) and the error log notes.
void leavenoplainfiles(savepath path);

// The storage check of a save path: true when the profile can be saved (the
// temporary profile always can: a write that fails is told as such).
// Otherwise nothing is saved: the open mywindow closes and the storage
// message shows where the path tells the user, and the path's error-log line
// is appended. Files of the profile that are no plain file are first left
// behind (leavenoplainfiles), and the profile is saved under its new name.
bool profilestorageready(savepath path);

// "myprofile.pro" whose data file carries another name takes that name.
void applyprofilenamingrule();

// Writes the preferences file, then the data file, of the active profile;
// the temporary profile writes only its data file ("tempprofile.dNN"), and a
// profile run on without its files nothing. False when either write failed
// (the writers log it; the old files stay as they were).
bool saveactiveprofilefiles();

// What the reminders did (the log and the reminders answered since the data
// file was written) outlives the program in "<profile>.rlg" beside the
// profile's files: written whenever the user answers, snoozes or dismisses a
// reminder, with every save of the profile and on every way out, and read
// back once the profile is loaded, so that a crash, a restart or a switch to
// another profile and back neither repeats an answered reminder nor loses a
// waiting one or a snooze. "Reminderlog.tmp" in the data folder carries the
// log across a skin change, and is where an earlier version kept it.
constexpr const char *reminderlogfilename = "Reminderlog.tmp";
constexpr const char *reminderstateextension = ".rlg";
// Where the state that goes with a data file being written waits until the
// data file is there ("<profile>.rln"): a save killed between the two leaves
// it, and the next load takes it when it goes with the data file on disk.
constexpr const char *reminderstatenextextension = ".rln";
// A full log and a thousand marks are well under a megabyte.
constexpr std::uint64_t reminderstatereadlimit = 16u << 20;
std::string reminderlogfilepath();
std::string reminderstatefilepath();
std::string reminderstatenextpath();
// Before the data file is written (writeprofiledata's beforewrite): the
// state that will go with it (the log, the progress naming the bills the
// data file is about to hold by their lines folded, no marks), under the
// name of its own, so that a kill between the data file's write and the
// state's leaves on disk the state that goes with the new data file, which
// the next load takes. unstagereminderstate drops it once the state is
// written, or when the data file's write failed.
void stagereminderstate(std::uint64_t billsfolded);
void unstagereminderstate();
// Nothing for the temporary profile, nor for a recovered profile not yet
// saved. The log names bills by their places and the progress says which day
// was handled, so the state is written beside a data file that holds the
// bills as they are: bills changed since it was read or written (a new day's
// replays, a sort, an edit) are written first, the data file with them
// (which takes the profile's other edits too). False (and an error-log line)
// when a file could not be written. A file of the profile that is no plain
// file moves the profile to a recovered name first, as profilestorageready
// does.
bool keepreminderstate();
// The log changed since the state was last written (an entry queued, or
// chosen to pop up): the state is written, so that a restart finds the log as
// it stands, unless the bills were changed since the data file was written
// (an edit not saved), which waits for the next answer or save to write them
// with it. Called after each minute's processing and dispatch, and by No at
// the exit, which leaves an edit unsaved.
bool keepchangedreminderstate();
// What the user answered (a reminder, the day's greeting, the log cleared),
// kept at once: the reminders' state, and a recovered profile not yet saved
// saved whole, so that the next start finds the answer with it.
bool keepanswers();
// An answer to a notice a bill made (or the payment its Paid led to): the
// whole profile is saved with it, so that the bill's rows behind the notice
// (a new day's replay made them) and the answer reach the disk together,
// and a crash neither makes the notice again nor loses the payment. The
// temporary profile, the tutorial and a profile run on without its files
// keep it as any answer. A save that fails is logged, not shown: the user
// asked for none. False when not all was written.
bool keepbillanswers();
// Nothing (true) when there is no kept state or the profile is the temporary
// one; false when the file could not be read: it then stays on disk, and
// what was read before the fault stays. Something that is no plain file
// under its name (or another of the profile's) is not read at all: the
// profile goes on under a recovered name beside it, and the answer is false
// with the words that tell so in profileloaderrortext. Shows nothing.
bool readprofilereminderstate();
// The restore the program runs: readprofilereminderstate, and a file that
// could not be read told in a box titled criticalerrortitle.
bool restorereminderstate();

// A save path that saves both files: the check, the naming rule where the
// path applies it, the writes. A failed write where the user asked for the
// save is told in the message box. False when nothing or not all was saved.
bool saveprofileby(savepath path);

// Before another profile replaces the open one (loaded, new, from a
// removable drive): saved as the Save button would, except the tutorial,
// which is never written, and the temporary profile, which is written only
// when the user asks for it. False when the save was needed and failed (the
// user is told); the switch must not go on then. A profile whose files could
// not be read is left all the same: its failed save is told, and nothing of
// its own files was touched.
bool saveprofilebeforeswitch();
// The open profile gives way to another (loaded, new, saved under a new
// name): the temporary profile, or a profile run on without its files, ends,
// and the storage checked from now on is the next profile's files.
void leavetemporaryprofile();

// The main window's "saveprofile" button and the File menu's "Save Profile".
void savebuttonrelease();
void filemenusaveprofile();

// Removes the complete copies a killed save left beside our profile files in
// the folder (they would keep an old password hash on disk).
void removestaleprofilecopies(const std::string &folder);

// For tests: the error-log line and whether the user is told, per path.
const char *savepathlogline(savepath path);

constexpr const char *savefailedtitle = "Save Failed";
constexpr const char *savefailedtext = "The profile could not be saved; its files on disk are unchanged";
constexpr const char *passwordnotsavedtext = "The new password could not be saved; the old password still holds";
constexpr const char *refusedlinktext = "A profile file is a link to a place others can write to; nothing was saved";
constexpr const char *openfoldertext = "The profile's folder is in a place others can write to; nothing was saved";
constexpr const char *profilemovedtitle = "Profile Saved Under A New Name";
constexpr const char *noplainfiletext = "A profile file is no plain file and is left as it is";
constexpr const char *noplainfileunsavedtext = "A profile file is no plain file; the profile cannot be saved";

// A save path whose write failed (the writers have logged it): the user is
// told in the message box, on every path but the two ways out that end the
// program regardless (log-off, No to the exit question). A profile file that
// is a link to a place others can write to, or a folder on the way that
// others can write to, is named as the reason.
void reportsavefailure(savepath path);
// The log's line for a save refused because a profile file is reached
// through a link into a place others can write to, or through a folder
// others can write to; nothing otherwise.
void logrefusedway();
