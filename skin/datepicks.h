// The dates the month calendar picks for a feature: the button whose release
// starts each pick, the box it leaves and where the day picked goes. A
// feature registers its own at start-up; the shell runs the pick
// (shell/datepicking.*): it leaves the box, shows the calendar, hands the
// day back to the feature and goes back.
#pragma once

#include "platform/typedid.h"
#include "skin/elementactions.h" // releaserule
#include "skin/mywindowids.h"
#include "skin/viewids.h"

#include <cstdint>

namespace datepick
{
// No pick under way. A feature numbers its own dates, one number per date
// over the program (bills/billdatepicks.h, organiser/searchrangepick.h).
constexpr std::uint16_t none = noid;
} // namespace datepick

// The box open at the opener's press, whichever it is.
constexpr mywindowid::id datepickopenbox{0xFFFE};

struct datepicktarget {
    std::uint16_t purpose = datepick::none; // the feature's number for the date
    const char *opener = nullptr;           // the button whose release starts the pick
    // The editor the pick leaves and comes back to; datepickopenbox: the one
    // open; noid: a date of the view itself, which keeps the view's parts.
    mywindowid::id closing = noid;
    releaserule rule = releaserule::always;
    // Whether the opener's release starts the pick now; nullptr: always.
    bool (*starts)() = nullptr;
    // An editor's date locks every other press until it is picked and opens
    // the calendar on this month; a date of the view (the search range) does
    // neither.
    bool locks = true;
    // The views a pick completes on, one of them the view it came from.
    view::id views[2] = {noid, noid};
    // Writes the day picked (by "today" when today) and its label; returns
    // the editor to show again, noid for none.
    mywindowid::id (*write)(int day, int month, bool today) = nullptr;
    // The editor shown again when the pick is left without a date.
    mywindowid::id editor = noid;
    // After a date of the view is written: what it chooses besides.
    void (*finish)() = nullptr;
};

constexpr int maxdatepicktargets = 16;

// Adds the target, or replaces the one with its purpose, so that registering
// twice changes nothing.
void adddatepicktarget(const datepicktarget &target);
// The target of a purpose; nullptr when none is registered.
const datepicktarget *datepicktargetof(std::uint16_t purpose);
int datepicktargetcount();
const datepicktarget &datepicktargetat(int entry); // entry 0 .. datepicktargetcount() - 1
