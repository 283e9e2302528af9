// The new-year setup (form 6): the window that asks which tables the new year
// keeps, and the purge that starts the profile's file for the new year. The
// purge writes before it removes: the backup and the new year's data file
// are written first, the old year's data file is removed last, and a purge
// that fails puts every table back as it was, so nothing is lost and the
// setup can be answered again.
#pragma once

#include "platform/clock.h"
#include "platform/forms.h"

#include <cstdint>

// The six boxes of the window.
struct newyearkeepchoices {
    bool personalcontacts = true;
    bool businesscontacts = true;
    bool todoitems = true;
    bool currentbills = true; // bills with money owing
    bool paidbills = false;   // bills whose balance is exactly 0
    bool profilebackup = false;
};

enum class newyearpurgeresult : std::uint8_t {
    purged,    // the new year's files are written and the tables purged
    notneeded, // the year did not move forward: nothing was touched
    failed,    // nothing was lost: files and tables are as they were
};

// What the setup needs of the program; the shell fills it in at start-up.
struct newyearsetuphostset {
    // The setup was answered: the main window, the lock, the reminders.
    void (*answered)(newyearpurgeresult result) = [](newyearpurgeresult) {};
    // Lays the contacts' birthdays (and the packs, none after a purge) onto
    // the new calendar.
    void (*loadinstalledeventpacks)() = [] {};
    void (*pointermoved)() = [] {};
    void (*playsetupsound)() = [] {};
};
extern newyearsetuphostset newyearsetuphost;

// The choices the window's boxes show now.
newyearkeepchoices newyearchoicesfromwindow();

// The purge for the year of now. Runs only when now's year is after the year
// of the profile's data (the year of lastcheckstamp). In order: the backup
// (".b" + the new year's digits) when asked for; the tables purged in memory;
// the new year's data file; the preferences file with the new stamp; only
// then the old year's data file removed. The tutorial and the temporary
// profile purge in memory and write nothing. The storage away, or a failed
// write, puts the tables, the names and the stamp back and answers failed;
// telling it is the caller's. Undo points are cleared. Shows nothing.
newyearpurgeresult purgefornewyear(const newyearkeepchoices &keep, const datetime &now);

// Defines the window's parts and background (at each skin load).
void buildnewyearsetupwindow();
// The boxes back to their defaults, before each opening.
void resetnewyearsetupchoices();
// Paints the window; nothing while painting is suspended.
void drawnewyearsetupwindow();
// OK: the purge, the window closed, the host told.
void newyearsetupok();

void newyearsetupformimageMouseDown(mousebutton button, int x, int y);
void newyearsetupformimageMouseUp(mousebutton button, int x, int y);
void newyearsetupformimageMouseMove(int x, int y);
formhandlers newyearsetuphandlers();
// The window's texts in the skin's font, with the old bitmap font's successor in its place.
void registernewyearsetupfont();
