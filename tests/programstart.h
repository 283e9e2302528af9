// The program starting at the clock's minute on the profile as it was saved:
// the clock read, the profile's handled moment kept (a profile never
// processed starts from now), the first minute processing and the dispatch,
// as the start runs them once its main window is on screen. The reminder tests that
// drive the minute processing on the test clock start from here.
#pragma once

#include "organiser/reminderdispatch.h"
#include "profiles/profileprefs.h"
#include "shell/timeprocessing.h"

inline void startminuteprocessing()
{
    readcurrenttime();
    readcurrentdate();
    previousampmtext = currenttime.ampmtext;
    nowhhmm = currenttimehhmm();
    lastprocessedtime = {nowhhmm, currentdate.todayday, currentdate.todaymonth, currentdate.todayyear};
    newdaygreetingpending = 0;
    newyearpending = 0;
    // A profile read with what its minute processing had handled goes on from there.
    followhandledday();
    // A profile never processed begins now, its day handled, as a new profile does.
    if (lastprocessedminute == 0) {
        lastcheckstamp = {std::int16_t(currentdate.todayyear), std::int16_t(currentdate.todaymonth),
                          std::int16_t(currentdate.todayday), std::int16_t(nowhhmm)};
        handledday = {lastcheckstamp.year, lastcheckstamp.month, lastcheckstamp.day, 0};
    }
    processtimeupdate();
    // What fell due meanwhile shows at once.
    dispatchduereminders();
}
