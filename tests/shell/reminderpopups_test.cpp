// The dispatch as the program runs it: the minute's tick chooses the due
// reminder, its deferred action shows it, quiet mode blinks instead.
#include "organiser/daytable.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "platform/clock.h"
#include "profiles/profileprefs.h"
#include "qtapp.h"
#include "shell/deferredactions.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "skin/deferredactionids.h"

#include <gtest/gtest.h>

namespace
{

class reminderpopups : public ::testing::Test {
  protected:
    datetime clock{2026, 6, 15, 10, 0, 0, 0};

    void SetUp() override
    {
        ensureqtapplication();
        setclocksource([this] { return clock; });
        paintingsuspended = 1;
        profileoptions.autosaveprofile = 0;
        profileoptions.displaymilitarytime = 1;
        tempprofileactive = 1;
        clearprofiledata();
        readcurrenttime();
        readcurrentdate();
        nowhhmm = currenttimehhmm();
        previousampmtext = currenttime.ampmtext;
        lastprocessedtime = {nowhhmm, currentdate.todayday, currentdate.todaymonth, currentdate.todayyear};
        lastcheckstamp = {2026, 5, 15, std::int16_t(nowhhmm)};
        reminderpopup &entry = reminderlog[0];
        entry.inuse = 1;
        entry.active = 1;
        entry.kind = dailyreminderkind;
        entry.item = 10;
        entry.day = 15;
        entry.month = 5;
        entry.time = 1000;
        entry.text = "Dentist";
    }

    // The next minute's tick and the 100 ms ticks up to the next second.
    void nextminute()
    {
        clock.minute += 1;
        timeupdatertimerTimer();
        for (int i = 0; i < 10; ++i)
            rundeferredactions();
    }
};

TEST_F(reminderpopups, thedueremindershowsandleavesthequeue)
{
    nextminute();
    EXPECT_EQ(reminderlog[0].active, 0);
    EXPECT_EQ(reminderlog[0].urgentmark, 1);
    EXPECT_EQ(popuprunning, 0);
    EXPECT_EQ(currentpopupentry, nopopupentry);
    EXPECT_EQ(timeupdatepending, 1);
}

TEST_F(reminderpopups, quietmodeblinksandplaysnothing)
{
    quietmode = 1;
    nextminute();
    EXPECT_EQ(reminderwaitinginquietmode, 1);
    EXPECT_EQ(deferredactions[deferredaction::waitingblink].active, 1);
    EXPECT_EQ(deferredactions[deferredaction::reminderpopup].active, 0);
    EXPECT_EQ(reminderlog[0].active, 1);
    EXPECT_EQ(currentpopupentry, nopopupentry);
    // No sound was tried: a missing sound file would have silenced reminders.
    EXPECT_EQ(audiounavailable, 0);

    quietmode = 0;
    nextminute();
    EXPECT_EQ(reminderlog[0].active, 0);
    EXPECT_EQ(audiounavailable, 1);
}

} // namespace
