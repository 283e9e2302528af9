// The profile lock: the locked state and what entering and leaving it change,
// the unlock request every way back into the profile goes through, the
// unlock window (form 5) with its password test and the wait after repeated
// wrong tries, the lock after the chosen idle minutes, and the password
// change in "Update Profile Password".
#pragma once

#include "platform/forms.h"
#include "profiles/profileshost.h"

#include <cstdint>
#include <string>

// The main window keeps its title and tool bars while locked.
constexpr int lockedwindowheight = 135;
// The foot of the skin's title and tool bars, so that nothing below them
// shows cut; lockedwindowheight without them.
int lockedbarsheight();
// The locked band's height: the bars', and down to the foot of the File
// menu while it is open.
int lockedbandheight();
// Locked, the main window is as high as its band: taller while the File
// menu is open, back to the bars once it closes. Unlocked, nothing.
void fitlockedwindow();
constexpr int unlockwindowwidth = 325;
constexpr int unlockwindowheight = 150;
// Wrong tries in a row after which each further try waits, and the wait.
constexpr int freeunlocktries = 3;
constexpr int unlocktrywaitms = 2000;

constexpr const char *incorrectpasswordtext = "Incorrect Password";

extern std::uint8_t &wrongunlocktries; // wrong passwords typed in a row

void enterlockedstate();
void leavelockedstate();
// Locked: a profile with a password gets the unlock window, one without is
// unlocked at once. Not locked: nothing.
void requestunlock();
// The unlock request of a command that goes on into the profile (the locked
// File menu's "Exit", the exit button: their question could drop the locked
// profile's unsaved work).
// True when the command may go on now: not locked, or unlocked at once for
// want of a password. False when the unlock window was asked for: the
// command then runs again once that window has opened the profile, and not
// at all after its Cancel or when another window closed it.
bool unlockbeforecommand(void (*command)());
// As the unlock window's modal run ends: the command that waits for the
// unlock goes on when the profile is open, and is forgotten when it is not.
void unlockwindowended();
// At the end of every skin and profile load.
void lockprofileafterload();

// The lock after the idle minutes: due when not locked, the option is on and
// the whole idle minutes reach the chosen delay.
bool autolockdue(int idleseconds);
// Checked by the minute processing: drops an open preference window's edits,
// closes the windows over the profile and locks. True when it locked.
bool autolockifidle(int idleseconds);

// The unlock window's password test. The wait before a try is checked:
// nothing for the first tries, two seconds once three in a row were wrong.
int unlocktrydelay();
bool tryunlockpassword(const std::string &typed);

// Form 5.
void buildunlockprogramwindow();
void drawunlockprogramwindow();
void openunlockwindow(); // deferred action 5
void closeunlockwindow();
formhandlers unlockformhandlers();
void unlockprogramformimageMouseDown(mousebutton button, std::int16_t x, std::int16_t y);
void unlockprogramformimageMouseUp(mousebutton button, std::int16_t x, std::int16_t y);
void unlockeditboxKeyDown(std::uint16_t key);
// Keys on the window itself: Enter and Esc answer its message as OK does;
// Esc otherwise closes it as Cancel does, leaving the profile locked.
void unlockFormKeyDown(std::uint16_t key);

// The fields of "Update Profile Password" as typed.
struct passwordchange {
    std::string current;
    std::string newpassword;
    std::string confirmation;
    std::string hint;
};
// "" when the change may be made, else the reason. Shows nothing.
std::string checkpasswordchange(const passwordchange &typed);
// The same for what the window's fields hold.
std::string validatepasswordchange();
void openpasswordupdate();

// Puts back the try count and the unlock window's own state.
void resetlockstate();

// The lock button's press, the password window's releases, the locked File
// menu's "New Profile" and "Load Profile" (the unlock asked for, the file
// selector opened whatever its answer).
void registerlockactions();
