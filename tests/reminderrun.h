// The reminders driven through the real minute processing and dispatch on
// the test clock, with a stand-in for the pop-up program: the program started
// at a moment, a second's tick, the user's answers on the pop-up showing,
// and the profile read back from its files as a start reads it. What popped
// up is kept in `shown`.
#pragma once

#include "organiser/daytable.h"
#include "organiser/popupstate.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderpopupcommands.h"
#include "organiser/reminderslots.h"
#include "platform/clock.h"
#include "platform/popupmessages.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "programstart.h"
#include "qtapp.h"
#include "shell/deferredactions.h"
#include "shell/newdaywindows.h"
#include "shell/timeprocessing.h"
#include "skin/elementactions.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace reminderrun
{

// One pop-up shown: its text and the wall-clock minute it showed at (HHMM).
struct shownpopup {
    std::string text;
    int hhmm;
    bool operator==(const shownpopup &) const = default;
};

inline void PrintTo(const shownpopup &popup, std::ostream *out)
{
    *out << popup.text << " at " << popup.hhmm;
}

inline std::vector<shownpopup> shown;
inline bool showing = false;
inline datetime clocknow;

inline datetime at(int year, int month, int day, int hour, int minute)
{
    return {year, month, day, hour, minute, 0, 0};
}

// The deferred actions of a moment, then a dispatch.
inline void settle()
{
    for (int tick = 0; tick < 10; ++tick)
        rundeferredactions();
    dispatchduereminders();
}

// The program starting at that moment on the profile in the tables.
inline void startat(const datetime &moment)
{
    clocknow = moment;
    startminuteprocessing();
    settle();
}

// A second's tick at that moment, its deferred actions, and a dispatch.
inline void tickat(const datetime &moment)
{
    clocknow = moment;
    timeupdatertimerTimer();
    settle();
}

// A button of the pop-up showing.
inline void press(int button)
{
    ASSERT_TRUE(showing);
    showing = false;
    reminderpopupcommand(popupbuttonnames[button]);
    settle();
}

// A press of the main window's element of that name, as the press dispatch
// runs it, and what it set in motion.
inline void pressnamed(std::string_view name)
{
    for (int entry = 0; entry < pressactioncount(); ++entry)
        if (name == pressactionat(entry).name)
            pressactionat(entry).action(findskinelement(name));
    settle();
}

// OK to the day's greeting, its modal window returned (no event loop runs
// it here).
inline void greet()
{
    acknowledgenewday(false);
    newdaygreetingopening = 0;
    settle();
}

// The program's memory of the profile gone and the profile read back from
// its files, as a start and a load read it; the minute processing then
// starts at the clock's moment.
inline void readprofileback()
{
    clearprofiledata();
    popupstopped();
    forgetpopupentry();
    resetreminderdispatchstate();
    showing = false;
    loadprofilepreferences();
    loadprofiledata();
    EXPECT_TRUE(restorereminderstate());
}

// A profile of files in the folder, "home.pro" and the data file named.
inline void profilein(const std::filesystem::path &folder, const char *datafile)
{
    exefilename = "Orvane";
    skinnames[0] = "RUrov";
    skincount = 1;
    profilefolder = datafolder = startupprofilefolder = folder.string();
    startupprofilefile = activeprofilefile = "home.pro";
    activedatafile = datafile;
    tempprofileactive = 0;
}

// The stand-in pop-up and the test clock, for a fixture's set-up and tear-down.
class popupstandin
{
  public:
    void install()
    {
        ensureqtapplication();
        paintingsuspended = 1;
        programhost = reminderdispatchhost;
        shown.clear();
        showing = false;
        reminderdispatchhost.schedulepopup = [] { startreminderpopup(); };
        reminderdispatchhost.showreminderpopup = [](std::uint16_t entry) {
            showing = true;
            shown.push_back({reminderlog[entry].text, clocknow.hour * 100 + clocknow.minute});
        };
        reminderdispatchhost.closepopup = [] { showing = false; };
        reminderdispatchhost.playremindersound = [](std::uint16_t) {};
        setclocksource([] { return clocknow; });
    }
    void remove()
    {
        reminderdispatchhost = programhost;
        setclocksource({});
    }

  private:
    reminderdispatchhostset programhost;
};

} // namespace reminderrun
