// The dispatch as the program runs it: the minute's tick chooses the due
// reminder, its deferred action shows it, quiet mode blinks instead.
#include "organiser/daytable.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderpopupcommands.h"
#include "organiser/reminderpopuppicture.h"
#include "platform/bmpfile.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/localsockets.h"
#include "platform/popupmessages.h"
#include "platform/popupprocess.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "profiles/profileshost.h"
#include "qtapp.h"
#include "shell/deferredactions.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "shell/tray.h"
#include "skin/dates.h"
#include "skin/deferredactionids.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace
{

class reminderpopups : public ::testing::Test
{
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

    // The next second's tick within the minute, and the pop-up's deferred start.
    void nextsecond()
    {
        clock.second += 1;
        timeupdatertimerTimer();
        for (int i = 0; i < 3; ++i)
            rundeferredactions();
    }
};

// The pop-up's tries, counted on the way to the program's own show.
int popuptries = 0;
void (*programshow)(std::uint16_t) = nullptr;

class countedtries
{
  public:
    countedtries()
    {
        popuptries = 0;
        programshow = reminderdispatchhost.showreminderpopup;
        reminderdispatchhost.showreminderpopup = [](std::uint16_t entry) {
            ++popuptries;
            programshow(entry);
        };
    }
    ~countedtries()
    {
        reminderdispatchhost.showreminderpopup = programshow;
    }
};

// No pop-up program here, nor a data folder for its picture: the pop-up
// cannot be shown. Its reminder is not lost: it waits in the log as it was,
// and is tried again at the next minute, not at every second of this one.
TEST_F(reminderpopups, areminderwhosepopupcannotshowwaitsandistriedagainthenextminute)
{
    const countedtries counted;
    nextminute();
    EXPECT_EQ(popuptries, 1);
    EXPECT_EQ(popuprunning, 0);
    EXPECT_EQ(currentpopupentry, nopopupentry);
    EXPECT_EQ(reminderlog[0].active, 1);
    EXPECT_NE(reminderlog[0].state, reminderdone);
    timeupdatepending = 1;
    nextsecond();
    nextsecond();
    EXPECT_EQ(popuptries, 1);
    nextminute();
    EXPECT_EQ(popuptries, 2);
    EXPECT_EQ(reminderlog[0].active, 1);
    // The program there and waiting at last: tried at once, within the minute.
    retryfailedpopup();
    nextsecond();
    EXPECT_EQ(popuptries, 3);
}

// A snooze that ended, or a pop-up the program closed for later, is taken for
// the pop-up as the entry it is: a pop-up that cannot show leaves it so.
TEST_F(reminderpopups, asnoozedreminderwhosepopupcannotshowstayssnoozedtill)
{
    const countedtries counted;
    for (const std::int16_t snoozestate : {remindersnoozing, reminderclosedbyprogram}) {
        SCOPED_TRACE(snoozestate);
        reminderpopup &entry = reminderlog[0];
        entry.active = 0;
        entry.snoozestate = snoozestate;
        entry.snoozeuntil = datetominutes(clock.year, clock.month - 1, clock.day, clock.hour * 100 + clock.minute);
        popuptries = 0;
        nextminute();
        EXPECT_EQ(popuptries, 1);
        EXPECT_EQ(entry.snoozestate, snoozestate);
        nextminute();
        EXPECT_EQ(popuptries, 2);
        EXPECT_EQ(entry.snoozestate, snoozestate);
    }
}

TEST_F(reminderpopups, quietmodeblinksandplaysnothing)
{
    const countedtries counted;
    quietmode = 1;
    nextminute();
    EXPECT_EQ(reminderwaitinginquietmode, 1);
    EXPECT_EQ(deferredactions[deferredaction::waitingblink].active, 1);
    EXPECT_EQ(deferredactions[deferredaction::reminderpopup].active, 0);
    EXPECT_EQ(reminderlog[0].active, 1);
    EXPECT_EQ(currentpopupentry, nopopupentry);
    EXPECT_EQ(popuptries, 0);
    // No sound was tried: a missing sound file would have silenced reminders.
    EXPECT_EQ(audiounavailable, 0);

    quietmode = 0;
    nextminute();
    EXPECT_EQ(popuptries, 1);
    EXPECT_EQ(audiounavailable, 1);
}

} // namespace

namespace
{

// The pop-up program stands in: one that crashes, and one that never gets ready.
class reminderpopupprogram : public reminderpopups
{
  protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        reminderpopups::SetUp();
        paintingsuspended = 0;
        skinbitmaps.reminderpopuppicture = canvas(reminderpopupwidth, reminderpopupheight);
        programfolder = folder.path().toStdString();
        datafolder = programfolder + "/data";
        ASSERT_TRUE(makefolder(datafolder));
        ASSERT_TRUE(makefolder(programfolder + "/Popup"));
    }
    void TearDown() override
    {
        setpopupreadytimeout(popupreadytimeoutms);
    }

    void standin(const std::string &body)
    {
        const std::string path = programfolder + "/Popup/Popup";
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        ::chmod(path.c_str(), 0700);
    }

    static bool waitfor(const std::function<bool()> &condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > 20000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
};

TEST_F(reminderpopupprogram, onethatcrashesorneveranswersleavesitsreminderwaiting)
{
    struct testcase {
        const char *what;
        const char *body;
        const char *logged;
    };
    const testcase cases[] = {{"crashes", "kill -SEGV $$", "Popup program ended without an answer"},
                              {"never answers", "exec sleep 15", "Popup program did not answer"}};
    setpopupreadytimeout(300);
    const std::string errorlog = datafolder + "/ErrorLog.txt";
    for (const testcase &c : cases) {
        SCOPED_TRACE(c.what);
        standin(c.body);
        std::filesystem::remove(errorlog);
        for (int minute = 0; minute < 2; ++minute) {
            nextminute();
            // Started: the entry waits for its answer; its picture is written nowhere.
            EXPECT_FALSE(std::filesystem::exists(datafolder + "/Popup"));
            EXPECT_EQ(popuprunning, 1);
            EXPECT_EQ(currentpopupentry, 0);
            ASSERT_TRUE(waitfor([] { return popuprunning == 0; }));
            // Not shown: the entry waits in the log as it was, for the next minute.
            EXPECT_EQ(currentpopupentry, nopopupentry);
            EXPECT_EQ(reminderlog[0].active, 1);
            EXPECT_NE(reminderlog[0].state, reminderdone);
        }
        // Logged once, not at every minute it failed again.
        std::ifstream log(errorlog);
        std::string line;
        int lines = 0;
        while (std::getline(log, line)) {
            EXPECT_NE(line.find(c.logged), std::string::npos) << line;
            ++lines;
        }
        EXPECT_EQ(lines, 1);
    }
}

TEST_F(reminderpopupprogram, thelockclosesthepopupandtheunlockbringsitback)
{
    standin("exec sleep 15");
    nextminute();
    ASSERT_EQ(popuprunning, 1);
    programlocked = 1;
    timeupdatertimerTimer();
    EXPECT_EQ(popuprunning, 0);
    EXPECT_EQ(currentpopupentry, nopopupentry);
    EXPECT_EQ(reminderlog[0].snoozestate, reminderclosedbyprogram);
    EXPECT_FALSE(popupprogramcurrent());

    // The first second after the unlock runs the dispatch, within the same minute.
    programlocked = 0;
    nextsecond();
    EXPECT_EQ(popuprunning, 1);
    EXPECT_EQ(currentpopupentry, 0);
    EXPECT_TRUE(popupprogramcurrent());
}

TEST_F(reminderpopupprogram, quietmodeleavesthepopuponscreenandholdsbackthenext)
{
    standin("exec sleep 15");
    reminderpopup &next = reminderlog[1];
    next = reminderlog[0];
    next.item = 11;
    next.time = 1002;
    next.text = "Pharmacy";
    nextminute();
    ASSERT_EQ(popuprunning, 1);
    ASSERT_EQ(currentpopupentry, 1);
    EnableQuietMode1Click();
    ASSERT_EQ(quietmode, 1);
    EXPECT_EQ(popuprunning, 1);
    EXPECT_EQ(currentpopupentry, 1);
    EXPECT_TRUE(popupprogramcurrent());
    EXPECT_EQ(next.snoozestate, -1);

    // Answered, it makes way for no other pop-up: the next waits blinking.
    answerreminderpopup(popupanswer::done, 0);
    nextsecond();
    EXPECT_EQ(popuprunning, 0);
    EXPECT_EQ(currentpopupentry, nopopupentry);
    EXPECT_EQ(reminderlog[0].active, 1);
    EXPECT_EQ(reminderwaitinginquietmode, 1);
    EXPECT_EQ(deferredactions[deferredaction::waitingblink].active, 1);

    EnableQuietMode1Click();
    nextsecond();
    EXPECT_EQ(popuprunning, 1);
    EXPECT_EQ(currentpopupentry, 0);
    EXPECT_TRUE(popupprogramcurrent());
}

TEST_F(reminderpopupprogram, aprofileswitchclosestheoldprofilespopup)
{
    standin("exec sleep 15");
    nextminute();
    ASSERT_EQ(popuprunning, 1);
    // New, Load and a removable drive's profile all go through the reload.
    profileshost.reloadprofile();
    EXPECT_EQ(popuprunning, 0);
    EXPECT_EQ(currentpopupentry, nopopupentry);
    EXPECT_FALSE(popupprogramcurrent());
    EXPECT_EQ(deferredactions[deferredaction::reminderpopup].active, 0);
    // Its Show has nothing left to open.
    reminderpopupcommand("reminderpopupshoworvane");
    EXPECT_EQ(currentpopupentry, nopopupentry);
    deferredactions[deferredaction::reload].active = 0;
}

// No write succeeds (a full disk): the reminder pops up all the same. Its
// picture is written nowhere; it goes down the pop-up program's connection
// just before the settings that show it. This test is the program's end of
// the connection, with the token its stand-in was given.
TEST_F(reminderpopupprogram, apopupshowswhenthedatafoldertakesnofile)
{
    const std::string tokenfile = programfolder + "/token";
    standin("read -r token; echo \"$token\" > '" + tokenfile + "'; exec sleep 600");
    setfilewritesfail(true);
    nextminute();
    EXPECT_EQ(popuprunning, 1);
    std::string token;
    ASSERT_TRUE(waitfor([&] {
        std::ifstream(tokenfile) >> token;
        return !token.empty();
    }));
    localconnection program(connecttolocalpath(popuplinkservername()));
    program.write(framepopupcommand(token));
    program.write(framepopupcommand("ready"));
    std::string received;
    std::vector<std::string> messages;
    ASSERT_TRUE(waitfor([&] {
        received += program.readall();
        for (std::string message;
             takepopupmessage(received, popupmessagelimit, message) == popupmessageresult::message;)
            messages.push_back(message);
        return messages.size() >= 2;
    }));
    ASSERT_EQ(messages.size(), 2u);
    const std::optional<canvas> picture = decodebmp(messages[0]);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), reminderpopupwidth);
    EXPECT_EQ(picture->height(), reminderpopupheight);
    const std::optional<popupsettings> settings = decodepopupsettings(messages[1]);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->close, 0);
    EXPECT_EQ(settings->programfolder, programfolder);
    EXPECT_EQ(popuprunning, 1);
    EXPECT_FALSE(std::filesystem::exists(datafolder + "/Popup"));

    // Its OK is heard: the reminder is done.
    program.write(framepopupcommand("reminderpopupok"));
    EXPECT_TRUE(waitfor([] { return popuprunning == 0; }));
    setfilewritesfail(false);
    EXPECT_EQ(reminderlog[0].state, reminderdone);
}

} // namespace
