// The ways out of the program: the exit decision that asks the user, the two
// leaving actions that save and end the program, and the end of the desktop
// session (log-off, shutdown, SIGTERM, SIGHUP, SIGINT).
#pragma once

#include <cstdint>
#include <string>

// 1 once a way out has ended the program (the process ends when the handler
// that decided it returns).
extern std::uint8_t &programended;
// The program not ended and nothing kept from a leaving.
void resetwaysoutstate();

// The exit button and the File menu's "Exit": asks about snoozing reminders
// (prompt 7) or "Save active profile before exiting?" (prompt 9).
void exitdecision();
// The question of the snoozing reminders for a count of them.
std::string snoozingquestion(int count);

// The answer to prompt 9 stops what must not run while leaving: the greeting,
// the new-year setup and the pop-up start, the time updater and the countdown.
void stopforleaving();
// Yes to saving at the exit: the temporary profile ends, so that both its
// files are written ("tempprofile.pro" and its data file); a save that fails
// leaves it the temporary profile.
void savetemporaryprofileonexit();
// Deferred action 1: saves the preferences file and ends the program.
void quitsavingpreferences();
// Deferred action 2: saves the preferences and data files and ends the
// program; a failed save keeps the program running and tells the user.
void quitsavingprofile();
// Log-off, shutdown and the end signals: both files saved, then the end;
// nothing written while the profile is not in the user's hands.
void endofsession();

// The profile is in the user's hands once it is loaded whole, its first
// minute processed, and it has been unlocked and past the new year's
// question at some moment since. Until then its files on disk hold all of it
// (what the program did by itself meanwhile is done again at the next start,
// and an answered reminder is kept at once), so the end of the session leaves
// every file as it was: a box of the start, the start's unlock window or its
// new year's question stand over nothing of the user's to save. A load (the
// start's, a reload's) begins with the tables emptied and ends once it has
// read the profile; the minute processing and the user's input look whether
// the profile has come into the user's hands.
void profileloadbegins();
void profileloadended();
void profileminuteprocessed();
void noteprofileinhand();
bool profileinhand();
