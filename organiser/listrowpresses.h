// The organiser's answers to a press on a row of its lists: the daily and
// general reminders open their inline editor, the to-dos theirs or a folder,
// the contacts, search results and reminder-log rows arm what the release
// opens, and a right press offers the row's option menu.
#pragma once

#include "platform/typedid.h"
#include "skin/mywindowids.h"

#include <cstdint>
#include <string>
#include <string_view>

// The Advanced Copy window's time pick from the daily list: while start or
// finish is set, a daily row press takes that row's time (HHMM).
struct copytimepickstate {
    std::uint8_t start = 0;  // 1 while the copy's start time is being picked
    std::uint8_t finish = 0; // 1 while its finish time is being picked
    std::uint8_t picked = 0; // 1 once a row gave the time
    // The copy's time range, HHMM inclusive.
    std::int16_t fromtime = 700;
    std::int16_t totime = 1900;
};

// What the row presses keep between a press and what follows it, given up
// whole by resetlistrowpressesstate.
struct listrowpressesstate {
    // The to-do folder presses: a first press on a folder row starts the
    // double-click window (folderclickcount 1 until its deferred action ends it).
    std::uint16_t folderclickcount = 0;
    std::uint8_t todofolderpressed = 0;     // the last to-do press hit a folder row
    std::uint16_t pressedtodofolder = noid; // that folder's entry
    std::uint8_t todofoldertoggled = 0;     // a double click opened or closed a folder; the release clears it
    copytimepickstate copytimepick;
};
extern listrowpressesstate rowpresses;
void resetlistrowpressesstate();

// The names the program uses, into rowpresses.
extern std::uint16_t &folderclickcount;
extern std::uint8_t &todofolderpressed;
extern std::uint16_t &pressedtodofolder;
extern std::uint8_t &todofoldertoggled;
extern copytimepickstate &copytimepick;

// Takes time t (HHMM) as the start or finish time and keeps the range
// ordered: the other end moves to one minute before or after it. Returns
// which ends changed (bit 0 from, bit 1 to).
int pickcopytime(copytimepickstate &pick, std::int16_t t);
// The time's caption ("9:05") and its "AM"/"PM".
std::string copytimecaption(std::int16_t time);
const char *copytimeampm(std::int16_t time);

// The edit box over text field fieldname of mywindow id, holding text.
void openinlineeditor(mywindowid::id id, const char *fieldname, std::string_view text);

// Adds the organiser's lists to the toolkit's row-press table.
void registerorganiserlistpresses();
