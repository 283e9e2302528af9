#include "organiser/daytable.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// What the program around the dispatch saw during one test.
struct hostrecord {
    dispatchsituation now;
    std::vector<std::uint16_t> shown;  // entries handed to the pop-up, in order
    std::vector<std::uint16_t> sounds; // entries whose sound played
    int schedules = 0;
    int blinks = 0;
    int lockedblinks = 0;
    int closes = 0;
};
hostrecord host;

// Stands in for the timers: every scheduled start runs before the next minute.
bool startpending = false;

class reminderdispatchtest : public ::testing::Test
{
  protected:
    reminderdispatchhostset saved = reminderdispatchhost;

    void SetUp() override
    {
        host = hostrecord{};
        host.now.year = 2026;
        host.now.month = 4;
        host.now.day = 11;
        host.now.hhmm = 1000;
        startpending = false;
        reminderdispatchhost.situation = [] { return host.now; };
        reminderdispatchhost.schedulepopup = [] {
            ++host.schedules;
            startpending = true;
        };
        reminderdispatchhost.blinkinquietmode = [] { ++host.blinks; };
        reminderdispatchhost.blinkwhilelocked = [] { ++host.lockedblinks; };
        reminderdispatchhost.playremindersound = [](std::uint16_t entry) { host.sounds.push_back(entry); };
        reminderdispatchhost.closepopup = [] { ++host.closes; };
        // The pop-up stays up until the test answers it.
        reminderdispatchhost.showreminderpopup = [](std::uint16_t entry) { host.shown.push_back(entry); };
        reminderdispatchhost.requesttimeupdate = [] {};
        clearreminderlog();
        popupstopped();
        forgetpopupentry();
        currentpopupcopy = reminderpopup{};
    }
    void TearDown() override
    {
        reminderdispatchhost = saved;
    }

    // A queued, active entry with a clean snooze state, as a new log entry is.
    static void putentry(int index, std::int16_t kind, int day, int month, int time, const std::string &text)
    {
        reminderpopup &entry = reminderlog[index];
        entry = reminderpopup{};
        entry.inuse = 1;
        entry.active = 1;
        entry.kind = kind;
        entry.item = 0;
        entry.day = std::int16_t(day);
        entry.month = std::int16_t(month);
        entry.time = std::int16_t(time);
        entry.text = text;
    }

    // One minute processing's dispatch, and the start it scheduled.
    static void runminute()
    {
        dispatchduereminders();
        if (startpending) {
            startpending = false;
            startreminderpopup();
        }
    }

    static std::string shownfront()
    {
        return reminderlog[currentpopupentry].text;
    }
};

TEST_F(reminderdispatchtest, thefirstentryofthescanshowsandonlyoneatatime)
{
    // The scan runs from entry 999 down and takes the first entry to show:
    // the highest of the two due now, though an overdue one lies below them.
    putentry(0, dailyreminderkind, 11, 4, 930, "overdue");
    putentry(1, dailyreminderkind, 11, 4, 1000, "due now");
    putentry(2, dailyreminderkind, 11, 4, 1000, "also due now");
    runminute();
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(shownfront(), "also due now");
    EXPECT_EQ(reminderlog[0].state, reminderurgent) << "turned urgent in the same run";
    EXPECT_EQ(popuprunning, 1);

    // While it shows nothing else is taken: a minute later it turns urgent and
    // is shown again, with its urgent picture.
    host.now.hhmm = 1001;
    runminute();
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[1], 2);
    EXPECT_EQ(reminderlog[2].state, reminderurgent);

    // Answered, the others follow one at a time, the higher entry first.
    answerreminderpopup(popupanswer::done, 0);
    EXPECT_EQ(reminderlog[2].state, reminderdone);
    runminute();
    ASSERT_EQ(host.shown.size(), 3u);
    EXPECT_EQ(shownfront(), "due now");
    answerreminderpopup(popupanswer::done, 0);
    runminute();
    ASSERT_EQ(host.shown.size(), 4u);
    EXPECT_EQ(shownfront(), "overdue");
    answerreminderpopup(popupanswer::done, 0);
    runminute();
    EXPECT_EQ(host.shown.size(), 4u);
    EXPECT_EQ(currentpopupentry, nopopupentry);
}

// What makes an entry show does not rank it: a snooze that ended, a program
// message or a queued entry higher in the log goes before an overdue one.
TEST_F(reminderdispatchtest, theentryhighestinthelogistakenwhateverbringsitup)
{
    struct ordercase {
        const char *name;
        void (*put)(int index);
    };
    const ordercase cases[] = {
        {"message", [](int index) { putentry(index, firstmessagekind, -1, -1, 0, "upper"); }},
        {"snooze ended",
         [](int index) {
             putentry(index, dailyreminderkind, 11, 4, 1000, "upper");
             reminderlog[index].active = 0;
             reminderlog[index].snoozestate = remindersnoozing;
             reminderlog[index].snoozeuntil = situationminutes(host.now);
         }},
        {"queued general", [](int index) { putentry(index, generalreminderkind, 12, 4, 0, "upper"); }},
    };
    for (const ordercase &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        putentry(3, dailyreminderkind, 11, 4, 900, "overdue");
        c.put(7);
        runminute();
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(shownfront(), "upper");
        EXPECT_EQ(reminderlog[3].state, reminderurgent);
        TearDown();
    }
}

// A reminder sound due again plays as soon as an entry of the scan has taken
// part, even when the showing entry then turns urgent and is shown afresh.
// An entry is overdue by the date it was made for: its day record's, in
// the day table's year (months 12 and 13 the next January and February), or
// last year's for a reminder kept over the turn of the year (no slot). A
// daily reminder turns urgent the minute after its time, a general one the
// day after its date.
TEST_F(reminderdispatchtest, urgencybytheentrysdateandtoday)
{
    struct urgencycase {
        const char *what;
        std::int16_t kind;
        int tableyear;
        std::int16_t item, day, month, time;
        int year, monthnow, daynow, hhmm;
        bool urgent;
    };
    const urgencycase cases[] = {
        {"missed in June, shown on 1 January", dailyreminderkind, 2026, 3, 21, 5, 1000, 2027, 0, 1, 900, true},
        {"kept over the new year", dailyreminderkind, 2027, -1, 21, 5, 1000, 2027, 0, 1, 900, true},
        {"general, kept over the new year", generalreminderkind, 2027, -1, 2, 0, 0, 2027, 0, 1, 900, true},
        {"5 January, seen on 20 December", dailyreminderkind, 2026, 3, 5, 0, 800, 2026, 11, 20, 900, true},
        {"next January's record, on 31 December", dailyreminderkind, 2026, 3, 2, 12, 900, 2026, 11, 31, 2300, false},
        {"next January's record, a day late", dailyreminderkind, 2026, 3, 1, 12, 900, 2027, 0, 2, 800, true},
        {"31 December, the minute after midnight", dailyreminderkind, 2026, 3, 31, 11, 2359, 2027, 0, 1, 1, true},
        {"its own minute", dailyreminderkind, 2026, 3, 15, 5, 1000, 2026, 5, 15, 1000, false},
        {"the minute after", dailyreminderkind, 2026, 3, 15, 5, 959, 2026, 5, 15, 1000, true},
        {"general, its own day", generalreminderkind, 2026, 3, 21, 5, 0, 2026, 5, 21, 2359, false},
        {"general, the day after", generalreminderkind, 2026, 3, 21, 5, 0, 2026, 5, 22, 0, true},
        {"general, ahead", generalreminderkind, 2026, 3, 21, 5, 0, 2026, 5, 20, 900, false},
        {"bill with no record", billreminderkind, 2026, 0, 3, 2, 0, 2026, 2, 10, 900, true},
    };
    const std::int16_t tableyear = daytableyear;
    for (const urgencycase &c : cases) {
        SCOPED_TRACE(c.what);
        clearreminderlog();
        forgetpopupentry();
        daytableyear = std::int16_t(c.tableyear);
        host.now.year = c.year;
        host.now.month = c.monthnow;
        host.now.day = c.daynow;
        host.now.hhmm = c.hhmm;
        putentry(0, c.kind, c.day, c.month, c.time, "Reminder");
        reminderlog[0].item = c.item;
        dispatchduereminders();
        EXPECT_EQ(reminderlog[0].state == reminderurgent, c.urgent);
        EXPECT_EQ(reminderlog[0].urgentmark, c.urgent ? 1 : 0);
    }
    daytableyear = tableyear;
}

TEST_F(reminderdispatchtest, thesoundrepeatistestedaftereachentry)
{
    host.now.repeatremindersound = true;
    host.now.remindersounddelay = 5;
    putentry(0, dailyreminderkind, 11, 4, 1000, "showing");
    runminute();
    ASSERT_EQ(host.sounds.size(), 1u);
    putentry(4, dailyreminderkind, 11, 4, 1030, "later today");
    reminderlog[4].active = 0;
    host.now.hhmm = 1005;
    host.now.soundrepeatseconds = 300;
    dispatchduereminders();
    ASSERT_EQ(host.sounds.size(), 2u) << "after the entry above it, before it turned urgent";
    EXPECT_EQ(host.sounds[1], 0);
    EXPECT_EQ(reminderlog[0].state, reminderurgent);
    EXPECT_EQ(host.closes, 1) << "shown again with its urgent picture";
}

TEST_F(reminderdispatchtest, twosnoozeswakinginthesameminutebothshow)
{
    putentry(0, dailyreminderkind, 11, 4, 1000, "first");
    putentry(1, dailyreminderkind, 11, 4, 1000, "second");
    for (int round = 0; round < 2; ++round) {
        runminute();
        answerreminderpopup(popupanswer::snooze, 5);
    }
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(reminderlog[0].snoozestate, remindersnoozing);
    EXPECT_EQ(reminderlog[1].snoozestate, remindersnoozing);

    host.now.hhmm = 1004;
    runminute();
    EXPECT_EQ(host.shown.size(), 2u);
    host.now.hhmm = 1005;
    runminute();
    ASSERT_EQ(host.shown.size(), 3u);
    // The other snooze has ended too but waits behind the pop-up, still snoozed.
    host.now.hhmm = 1006;
    runminute();
    EXPECT_EQ(host.shown.size(), 3u);
    answerreminderpopup(popupanswer::done, 0);
    runminute();
    ASSERT_EQ(host.shown.size(), 4u);
    answerreminderpopup(popupanswer::done, 0);
    EXPECT_EQ(reminderlog[0].state, reminderdone);
    EXPECT_EQ(reminderlog[1].state, reminderdone);
}

TEST_F(reminderdispatchtest, anewreminderstillpopsupbehindfivehundreddoneentries)
{
    for (int index = 0; index < 500; ++index) {
        putentry(index, dailyreminderkind, 11, 4, 900, "done " + std::to_string(index));
        reminderlog[index].state = reminderdone;
        reminderlog[index].active = 0;
    }
    putentry(500, dailyreminderkind, 11, 4, 1000, "new");
    runminute();
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], 500);
    EXPECT_EQ(shownfront(), "new");
}

TEST_F(reminderdispatchtest, okactsontheshownentryafteraloweroneisremovedandcompacted)
{
    putentry(0, dailyreminderkind, 11, 4, 1100, "lower");
    putentry(1, dailyreminderkind, 11, 4, 1000, "shown");
    putentry(2, dailyreminderkind, 11, 4, 1100, "later");
    // Seen earlier and waiting in the log: not shown again by themselves.
    reminderlog[0].active = 0;
    reminderlog[2].active = 0;
    runminute();
    ASSERT_EQ(shownfront(), "shown");
    ASSERT_EQ(currentpopupentry, 1);

    deletereminderlogentry(0); // compacts: the shown entry moves down to 0
    answerreminderpopup(popupanswer::done, 0);
    EXPECT_EQ(reminderlog[0].text, "shown");
    EXPECT_EQ(reminderlog[0].state, reminderdone);
    EXPECT_EQ(reminderlog[1].text, "later");
    EXPECT_EQ(reminderlog[1].state, reminderqueued);
    EXPECT_EQ(currentpopupentry, nopopupentry);
}

TEST_F(reminderdispatchtest, removingtheshownentryclosesitspopupandoknamesnothing)
{
    putentry(0, dailyreminderkind, 11, 4, 1000, "shown");
    putentry(1, dailyreminderkind, 11, 4, 1100, "other");
    reminderlog[1].active = 0;
    runminute();
    ASSERT_EQ(shownfront(), "shown");
    deletereminderlogentry(0);
    EXPECT_EQ(host.closes, 1);
    EXPECT_EQ(popuprunning, 0);
    answerreminderpopup(popupanswer::done, 0);
    EXPECT_EQ(reminderlog[0].text, "other");
    EXPECT_EQ(reminderlog[0].state, reminderqueued);
}

TEST_F(reminderdispatchtest, asnoozewakesattherightminuteacrossmidnightandyearend)
{
    struct snoozecase {
        int month, day, hhmm, minutes;
        int wakemonth, wakeday, wakehhmm, wakeyear;
    };
    const snoozecase cases[] = {
        {4, 11, 2355, 10, 4, 12, 5, 2026},
        {11, 31, 2345, 30, 0, 1, 15, 2027},
        {4, 11, 2300, 3 * 1440, 4, 14, 2300, 2026},
    };
    for (const snoozecase &c : cases) {
        SCOPED_TRACE(c.minutes);
        SetUp();
        host.now.month = c.month;
        host.now.day = c.day;
        host.now.hhmm = c.hhmm;
        putentry(0, generalreminderkind, c.day, c.month, 0, "snoozed");
        host.now.quietmode = false;
        reminderlog[0].kind = dailyreminderkind;
        reminderlog[0].time = std::int16_t(c.hhmm);
        runminute();
        ASSERT_EQ(host.shown.size(), 1u);
        answerreminderpopup(popupanswer::snooze, c.minutes);

        // The minute before it wakes nothing shows; at its minute it does.
        host.now.year = c.wakeyear;
        host.now.month = c.wakemonth;
        host.now.day = c.wakeday;
        host.now.hhmm = c.wakehhmm % 100 == 0 ? c.wakehhmm - 41 : c.wakehhmm - 1;
        runminute();
        EXPECT_EQ(host.shown.size(), 1u);
        host.now.hhmm = c.wakehhmm;
        runminute();
        EXPECT_EQ(host.shown.size(), 2u);
        host.now.year = 2026;
        TearDown();
    }
}

TEST_F(reminderdispatchtest, quietmodeblinksandplaysnothing)
{
    host.now.quietmode = true;
    host.now.repeatremindersound = true;
    host.now.remindersounddelay = 0;
    putentry(0, dailyreminderkind, 11, 4, 1000, "waiting");
    putentry(1, firstmessagekind, -1, -1, 0, "message");
    runminute();
    EXPECT_TRUE(host.shown.empty());
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(host.schedules, 0);
    EXPECT_EQ(host.blinks, 1);
    EXPECT_EQ(currentpopupentry, nopopupentry);

    // Quiet mode off: the next run shows the message, which stands above it.
    host.now.quietmode = false;
    runminute();
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(shownfront(), "message");
    EXPECT_EQ(host.sounds.size(), 1u);
}

// In quiet mode an overdue reminder blinks whether or not it was seen already.
TEST_F(reminderdispatchtest, quietmodeblinksforaseenoverduereminder)
{
    host.now.quietmode = true;
    putentry(0, dailyreminderkind, 11, 4, 900, "seen");
    reminderlog[0].active = 0;
    runminute();
    EXPECT_EQ(host.blinks, 1);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(reminderlog[0].state, reminderqueued) << "nothing turns urgent in quiet mode";
}

TEST_F(reminderdispatchtest, whatholdsthepopupbackkeepsitselected)
{
    struct holdcase {
        const char *name;
        void (*set)(dispatchsituation &);
        int lockedblinks;
    };
    const holdcase cases[] = {
        {"bill payment", [](dispatchsituation &s) { s.billpaymentopen = true; }, 0},
        {"greeting", [](dispatchsituation &s) { s.greetingwaiting = true; }, 0},
        {"unlock", [](dispatchsituation &s) { s.unlockwaiting = true; }, 0},
        {"locked", [](dispatchsituation &s) { s.locked = true; }, 1},
    };
    for (const holdcase &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        putentry(0, dailyreminderkind, 11, 4, 1000, "held");
        c.set(host.now);
        runminute();
        EXPECT_EQ(host.schedules, 0);
        EXPECT_EQ(currentpopupentry, 0);
        EXPECT_EQ(host.lockedblinks, c.lockedblinks);
        host.now = dispatchsituation{};
        host.now.year = 2026;
        host.now.month = 4;
        host.now.day = 11;
        host.now.hhmm = 1000;
        runminute();
        EXPECT_EQ(host.shown.size(), 1u);
        TearDown();
    }
}

// A pop-up that cannot show (its program slow to start, missing or gone)
// leaves its entry waiting: tried again from the next minute on, not at every
// dispatch of this one, and shown once it can be; the next entry follows.
TEST_F(reminderdispatchtest, apopupthatcannotshowleavesitsentrywaitingforthenextminute)
{
    reminderdispatchhost.showreminderpopup = [](std::uint16_t entry) {
        host.shown.push_back(entry);
        reminderpopupnotshown();
    };
    putentry(0, dailyreminderkind, 11, 4, 1000, "one");
    putentry(1, dailyreminderkind, 11, 4, 1000, "two");
    runminute();
    runminute();
    ASSERT_EQ(host.shown.size(), 1u);
    const std::uint16_t first = host.shown[0];
    EXPECT_EQ(reminderlog[0].active, 1);
    EXPECT_EQ(reminderlog[1].active, 1);
    EXPECT_EQ(popuprunning, 0);
    EXPECT_EQ(currentpopupentry, nopopupentry);

    host.now.hhmm = 1001;
    runminute();
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[1], first);

    reminderdispatchhost.showreminderpopup = [](std::uint16_t entry) { host.shown.push_back(entry); };
    host.now.hhmm = 1002;
    runminute();
    ASSERT_EQ(host.shown.size(), 3u);
    EXPECT_EQ(host.shown[2], first);
    EXPECT_EQ(popuprunning, 1);
    answerreminderpopup(popupanswer::done, 0);
    EXPECT_EQ(reminderlog[first].state, reminderdone);
    runminute();
    ASSERT_EQ(host.shown.size(), 4u);
    EXPECT_NE(host.shown[3], first);
}

} // namespace
