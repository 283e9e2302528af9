// The Advanced Copy and Delete window: the repeat tab (mywindow 12, whose
// title names the mode), the ignore tab (13) and their Specific Dates pickers
// (20, 21). Opened from a reminder's option menu; its option buttons keep
// one another consistent as they are ticked; "Go!" checks the choices and
// copies or deletes on the days they name (organiser/repeatignore.h).
#pragma once

#include "organiser/repeatignore.h"

#include <string>
#include <string_view>

// What the Advanced Copy window keeps while it is open, given up whole by
// resetrepeatwindowstate.
struct repeatwindowstate {
    // The day and slot of the reminder whose option menu opened the window; the
    // run acts on it whatever rows are pressed meanwhile (the copy-time pick).
    std::int16_t repeatsourceday = 0;
    std::int16_t repeatsourceslot = 0;
    // The AM/PM texts of the two copy times, kept while the ignore tab is open.
    std::string ampmkept[2] = {"AM", "PM"};
};
extern repeatwindowstate repeatwindowkept;
void resetrepeatwindowstate();

// The names the program uses, into repeatwindowkept.
extern std::int16_t &repeatsourceday;
extern std::int16_t &repeatsourceslot;
extern std::string (&ampmkept)[2];

// The mode the window's title names; none before the window was opened.
repeatmode currentrepeatmode();
// The window set up for the mode and opened on the repeat tab, for the
// selected reminder (selectedday, selectedrecord); its choices are kept.
void openrepeatwindow(repeatmode mode);

// The default choices of each tab; both error texts are emptied by the
// repeat tab's, the ignore tab's own by its.
void resetrepeatwindow();
void resetignorewindow();

// A tab's choices as its buttons and fields hold them ("repeat" or "ignore").
repeatrules readrepeatrules(std::string_view word);
// The action the window describes for its mode.
repeataction readrepeataction();

// A press on one of the window's buttons, already ticked or unticked by the
// press: the option rules, the tabs, the date pickers.
void repeatwindowpress(std::string_view name);

// The release of "Go!": the first failing check shows its text on its tab
// and changes nothing; otherwise the run, then both tabs back to defaults.
void acceptrepeatwindow();
// "Cancel" on either tab: both tabs back to their defaults, the list
// deselected, the window closed.
void cancelrepeatwindow();
// "OK" of a Specific Dates picker: back to the tab that opened it.
void acceptspecificdates();
// The repeat tab (mywindow 12) or the ignore tab (13) open again as the mode
// shows it, its choices and texts as they were (after the month selector,
// a picker or the copy-time pick).
void reopenrepeattab(std::uint16_t id);

// The time pick from the daily list: the window's time buttons start it (the
// window hides and the list's hint shows); the release after a daily row gave
// a time ends it and reopens the window.
void startcopytimepick(bool finish);
// The release while a copy time is being picked; true when it was.
bool endcopytimepick();

// The window's press and release entries (in their places in the main
// window's dispatch), its option-menu commands and its fields' actions.
void registerrepeatwindowpresses();
void registerrepeatwindowreleases();
void registerrepeatwindowmenucommands();
void registerrepeatwindowfields();
