// What the organiser asks of the program that hosts it; the shell fills it in
// at start-up (registerprogramhooks). Each starts as doing nothing.
#pragma once
#include "platform/typedid.h"
#include "skin/deferredactionids.h"
#include "skin/viewids.h"

#include <cstdint>
#include <string_view>

// The profile's choices the organiser's lists follow (the profile keeps them).
struct organiseroptions {
    std::uint8_t showcontactbirthdays = 1; // birthdays on the calendar as general reminders
    std::uint8_t showfullcontactinfo = 0;  // a found contact opens its editor
    std::int16_t personalsort = 9;         // 9-12
    std::int16_t businesssort = 13;        // 13-14
    std::int16_t maxsearchresults = 100;   // 1-499; 499 shows every result
    // A to-do's check deletes it at once instead of crossing it off first.
    std::uint8_t deletetodoonfirstclick = 0;
};

// One day of the week strip, the week of selectedday, Monday first.
struct weekstripslot {
    std::uint16_t dayindex = noid; // noid: no day
    std::uint16_t dayofmonth = 0;
    std::uint16_t month = 0;
};

// What the calendar's painters read of the program: today as the clock read
// it last, the month the calendar shows and the week strip.
struct calendarsituation {
    std::uint16_t todayday = 1;      // 1-31
    std::uint16_t todaymonth = 0;    // 0-11
    std::uint16_t selectedmonth = 0; // 0-11
    weekstripslot weekstrip[7];
};

struct organiserhostset {
    void (*refreshmainwindow)() = [] {};                                  // repaints the whole main window
    void (*refreshlist)(std::string_view name) = [](std::string_view) {}; // rebuilds a list from its table
    void (*setweekdays)() = [] {};                                        // the week strip follows selectedday
    view::id (*currentview)() = [] { return view::id(); };
    // Makes the view current (and the one to return to) and shows it, the
    // contact sub-view cleared; the parts of the view it leaves are hidden.
    void (*switchview)(view::id view) = [](view::id) {};
    // Arms a deferred action (skin/deferredactionids.h) to run after period ms.
    void (*scheduledeferredaction)(deferredaction::id id, std::uint16_t period) = [](deferredaction::id,
                                                                                     std::uint16_t) {};
    // The hint at the foot of the daily list while the Advanced Copy window's
    // time is picked from it: shown, or put away once the time is picked.
    void (*showcopytimehint)(bool shown) = [](bool) {};
    // What Cut or Copy last put aside, as a menu context (skin/listpresses.h); noid for nothing.
    std::uint16_t (*clipboardkind)() = [] { return std::uint16_t(noid); };
    organiseroptions (*options)() = [] { return organiseroptions{}; };
    // The contacts view (view 5) with sub-view 6 (personal) or 7 (business)
    // showing, its tab drawn down and the other up.
    void (*showcontactsubview)(view::id subview) = [](view::id) {};
    // The profile's number of search results to show (499: all).
    void (*setsearchresultlimit)(std::int16_t limit) = [](std::int16_t) {};
    calendarsituation (*calendar)() = [] { return calendarsituation{}; };
    // The contacts view's sub-view showing (personal or business); noid outside it.
    view::id (*contactsubview)() = []() -> view::id { return noid; };
};

extern organiserhostset organiserhost;
