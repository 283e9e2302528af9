// The pop-up's one owner: the reminder-log entry it shows (or is about to
// show) and whether the pop-up program shows it now. Everything reads the two
// as currentpopupentry and popuprunning; they change only through the
// functions here. The pop-up closes for later (lock, quiet mode, a profile
// switch, the greeting, the new-year setup) only through the shell's
// closepopupforlater.
#pragma once

#include <cstdint>

constexpr std::uint16_t nopopupentry = 0xFFFF;

struct popupstate {
    std::uint16_t entry = nopopupentry;
    std::uint8_t running = 0;
};

extern const std::uint16_t &currentpopupentry; // the entry being popped up; nopopupentry for none
extern const std::uint8_t &popuprunning;       // 1 while the pop-up program shows an entry

// The entry chosen to pop up, or the place the chosen entry moved to in the log.
void choosepopupentry(std::uint16_t index);
// No entry chosen: the next due one is chosen at the next minute.
void forgetpopupentry();
// The pop-up program shows the chosen entry; it no longer does (answered,
// closed or gone).
void popupstarted();
void popupstopped();

// No entry chosen and no pop-up showing.
void resetpopupstate();
