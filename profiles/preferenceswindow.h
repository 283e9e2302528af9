// The preferences dialog: the three mywindows "Global Preferences",
// "Profile Preferences - Reminders" and "Profile Preferences - General" of
// the main window, which act as the tabs of one dialog. Opening takes a
// backup of everything it can change; OK applies the controls, writes the
// profile's and the installation's preferences and brings what must take
// effect at once; Cancel, the close button and every interruption put the
// backup back.
#pragma once

#include <string>
#include <vector>

// Taken when the dialog opens, with optionsbackup (profiles/profileprefs.h).
struct preferencesbackupset {
    std::string startupprofilefolder;
    std::string startupprofilefile;
    std::string autolockampm;
    std::vector<std::string> installedeventpacks;
};
// The dialog's state, one instance reset by resetpreferenceswindowstate.
struct preferenceswindowstate {
    preferencesbackupset preferencesbackup;
    // Set by the apply when the autostart entry could not be written; told
    // once the dialog has closed.
    bool autostartfailed = false;
};
extern preferenceswindowstate preferenceswindowkept;
void resetpreferenceswindowstate();
// The name the program uses, into preferenceswindowkept.
extern preferencesbackupset &preferencesbackup;

// Settings to controls, and controls to settings.
void showpreferencesinwindow();
void applypreferencesfromwindow();

// The File menu's "Preferences": the backup, then "Profile Preferences - General".
void openpreferences();
// True while one of the three mywindows is open.
bool preferenceswindowopen();
// Puts the backup back (the event packs too when asked) and shows it.
void restorepreferences(bool eventpacks);
// An interruption (the idle lock, the autosave, a removable drive): when the
// dialog is open its edits are dropped and it closes.
void droppreferenceedits(bool eventpacks);

// OK and Cancel of the three pages, the close buttons, the tabs.
void acceptpreferences();
void cancelpreferences();
void closepreferences();

void registerpreferenceactions();
