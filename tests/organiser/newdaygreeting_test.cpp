// The new-day greeting's texts for moments of the day and dates of the year,
// its countdown to the next special day, and what its OK does to today's
// general reminders in the log.
#include "organiser/newdaygreeting.h"

#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "platform/clock.h"
#include "qtapp.h"
#include "skin/dates.h"
#include "skin/hittest.h"
#include "skin/skinelements.h"
#include "skin/textareas.h"
#include "skin/textfields.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Each test starts with a Qt application, no special days, a fixed clock at 9:00 and cleared
// profile data, so results never depend on when the suite runs.
class newdaygreeting : public ::testing::Test
{
  protected:
    // Copied at construction, before a test body swaps in its own acknowledged callback, so
    // TearDown can put the original back.
    newdaygreetinghostset savedhost = newdaygreetinghost;

    void SetUp() override
    {
        ensureqtapplication();
        clearspecialdays();
        setclocksource([] { return datetime{2026, 1, 21, 9, 0, 0, 0}; });
        clearprofiledata();
    }
    void TearDown() override
    {
        newdaygreetinghost = savedhost;
        // Tests write into the shared specialdaytable, so it is cleared again to keep entries from
        // leaking into the next test.
        clearspecialdays();
    }
};

} // namespace

TEST_F(newdaygreeting, TextsFollowTheClockAndTheDate)
{
    struct greetingcase {
        int hhmm, weekday, day, month, urgent;
        const char *greeting;
        const char *date;
        const char *urgenttext;
        bool showbutton;
    };
    // Month and weekday count from 0: month 0 is January and weekday 0 is Monday. Before 1200 is
    // morning, 1200 to 1759 afternoon, and 1800 on evening. Ordinals give 11th, 12th and 13th but
    // 21st, 22nd, 23rd and 31st. An urgent count of 0 leaves the line empty and hides the button,
    // and a count of 1 is singular.
    const greetingcase cases[] = {
        {0, 0, 21, 0, 0, "Good Morning!", "Today is Monday the 21st of January", "", false},
        {1159, 0, 21, 0, 1, "Good Morning!", "Today is Monday the 21st of January", "You have 1 urgent reminder", true},
        {1200, 1, 1, 1, 2, "Good Afternoon!", "Today is Tuesday the 1st of February", "You have 2 urgent reminders",
         true},
        {1759, 2, 2, 2, 0, "Good Afternoon!", "Today is Wednesday the 2nd of March", "", false},
        {1800, 3, 3, 3, 0, "Good Evening!", "Today is Thursday the 3rd of April", "", false},
        {2359, 4, 11, 4, 0, "Good Evening!", "Today is Friday the 11th of May", "", false},
        {900, 5, 12, 5, 0, "Good Morning!", "Today is Saturday the 12th of June", "", false},
        {900, 6, 13, 6, 0, "Good Morning!", "Today is Sunday the 13th of July", "", false},
        {900, 0, 22, 7, 0, "Good Morning!", "Today is Monday the 22nd of August", "", false},
        {900, 1, 23, 8, 0, "Good Morning!", "Today is Tuesday the 23rd of September", "", false},
        {900, 2, 31, 11, 0, "Good Morning!", "Today is Wednesday the 31st of December", "", false},
    };
    for (const greetingcase &c : cases) {
        newdaygreetingsituation situation;
        situation.hhmm = c.hhmm;
        situation.weekday = c.weekday;
        situation.day = c.day;
        situation.month = c.month;
        situation.urgentcount = c.urgent;
        const newdaygreetingtexts texts = composenewdaygreeting(situation);
        EXPECT_EQ(texts.greeting, c.greeting) << c.hhmm;
        EXPECT_EQ(texts.date, c.date);
        EXPECT_EQ(texts.urgent, c.urgenttext);
        EXPECT_EQ(texts.showbutton, c.showbutton);
        EXPECT_EQ(texts.height, 140) << "an ordinary day without countdown";
    }
}

TEST_F(newdaygreeting, SpecialDayAndCountdownGrowTheWindow)
{
    struct specialcase {
        specialday special;
        int countdowndays;
        const char *specialtext;
        const char *heading;
        int height;
    };
    // The second field of specialday chooses a prefix: National is put before the name, while
    // IGNORE and an empty field leave it bare. Headings add Only for 2 and 3 days, use singular
    // day for 1 and stay plain for 4. Height grows from 140 to 190 with a special day or a
    // countdown, and to 240 with both.
    const specialcase cases[] = {
        {{"Australia Day", "National", 0, 0}, 0, "National Australia Day", "", 190},
        {{"Australia Day", "IGNORE", 0, 0}, 0, "Australia Day", "", 190},
        {{"Australia Day", "", 0, 0}, 1, "Australia Day", "1 day until", 240},
        {{"", "", 0, 0}, 2, "", "Only 2 days until", 190},
        {{"", "", 0, 0}, 3, "", "Only 3 days until", 190},
        {{"", "", 0, 0}, 4, "", "4 days until", 190},
    };
    for (const specialcase &c : cases) {
        newdaygreetingsituation situation;
        situation.special = c.special;
        situation.countdowndays = c.countdowndays;
        // The countdown text is set only when days is nonzero, and the composed texts must carry
        // it through unchanged.
        situation.countdowntext = c.countdowndays ? "Easter" : "";
        const newdaygreetingtexts texts = composenewdaygreeting(situation);
        EXPECT_EQ(texts.specialevent, c.specialtext);
        EXPECT_EQ(texts.countdownheading, c.heading);
        EXPECT_EQ(texts.countdowntext, c.countdowndays ? "Easter" : "");
        EXPECT_EQ(texts.height, c.height) << c.heading;
    }
}

TEST_F(newdaygreeting, CountdownLooksOnlyAheadAndNeverPastTheYear)
{
    // Rows are the day of the month minus one and columns the month from 0, so row 21 is day 22 of
    // month 0. The cases show the entries whose last field is 0 are never found, unlike those
    // whose last field is 1.
    specialdaytable[21][0] = specialday{"Not counted", "", 0, 0};
    specialdaytable[22][0] = specialday{"Tomorrow's Day", "", 0, 1};
    specialdaytable[24][0] = specialday{"Later Day", "", 0, 1};
    specialdaytable[0][0] = specialday{"New Year", "", 0, 1};
    struct countdowncase {
        int day, month;
        bool found;
        int days;
        const char *text;
    };
    // From day 22, row 22 (day 23) is 1 day off. From day 21, row 21 is skipped, giving 2 days to
    // row 22. From day 23, its own row 22 is skipped and row 24 (day 25) is 2 days off. From day
    // 26 nothing lies ahead, and New Year at row 0 counts for neither.
    const countdowncase cases[] = {
        {22, 0, true, 1, "Tomorrow's Day"},
        {21, 0, true, 2, "Tomorrow's Day"},
        {23, 0, true, 2, "Later Day"}, // today's own is no countdown
        {31, 11, false, 0, ""},        // 31 December: next year's is not looked for
        {26, 0, false, 0, ""},
    };
    for (const countdowncase &c : cases) {
        const specialeventcountdown countdown = nextspecialeventcountdown(c.day, c.month);
        // days is 0 whenever nothing is found, so found and days are checked against each other.
        EXPECT_EQ(countdown.days > 0, c.found) << c.day << "/" << c.month;
        EXPECT_EQ(countdown.days, c.days) << c.day << "/" << c.month;
        EXPECT_EQ(countdown.text, c.text);
    }
}

TEST_F(newdaygreeting, TodaysGeneralRemindersAreListedAndOkAcknowledgesThem)
{
    // finddayrecord gives the day-table index for day 21 of month 0. Its six general slots get
    // texts matching the log entries added next.
    const std::int16_t today = finddayrecord(21, 0);
    for (int slot = 0; slot < 6; ++slot)
        daytable[today].general[slot].text = "Call " + std::to_string(slot);
    // Six general reminders for day 21, one for day 22 and an urgent daily one. Only the first six
    // may be listed as today's general reminders.
    for (std::int16_t slot = 0; slot < 6; ++slot)
        addreminderlogentry(generalreminderkind, slot, 2, 21, 0, 0, "Call " + std::to_string(slot), 0, 0);
    const std::uint16_t tomorrow = addreminderlogentry(generalreminderkind, 0, 3, 22, 0, 0, "Tomorrow", 0, 0);
    const std::uint16_t urgent = addreminderlogentry(dailyreminderkind, 9, 2, 21, 0, 900, "Meeting", 0, 0);
    reminderlog[urgent].state = reminderurgent;

    newdaygreetingsituation situation;
    situation.day = 21;
    situation.month = 0;
    situation.weekday = 2;
    situation.urgentcount = 1;
    situation.generalreminders = todaysgeneralreminders(21, 0);
    ASSERT_EQ(situation.generalreminders.size(), 6u) << "tomorrow's is not today's";
    const newdaygreetingtexts texts = composenewdaygreeting(situation);
    // The last line sums up the rest. Since it says 2 more out of 6, the lines before it list
    // four, which matches only when greetinggenerallines is five.
    ASSERT_EQ(texts.generallines.size(), std::size_t(greetinggenerallines));
    EXPECT_EQ(texts.generallines.front(), "Call 0");
    EXPECT_EQ(texts.generallines.back(), "and 2 more in the General view");
    EXPECT_EQ(texts.generalheading, "Today's General Reminders");

    buildnewdaygreetingwindow(situation);
    EXPECT_EQ(textitems[findtextitem("newdaygreetinggeneral0")].text, "Call 0");
    // A nonzero urgentcount makes the Show button appear in the built window.
    EXPECT_EQ(skinelements[findskinelement("newdaygreetingshoworvane")].shown, 1);

    bool acknowledged = false;
    // The callback captures nothing, so it reaches the local flag through a static pointer. OK is
    // expected to pass false, meaning the log is not to be shown.
    static bool *seen = nullptr;
    seen = &acknowledged;
    newdaygreetinghost.acknowledged = [](bool showlog) { *seen = !showlog; };
    newdaygreetingok();
    EXPECT_TRUE(acknowledged);
    EXPECT_TRUE(todaysgeneralreminders(21, 0).empty());
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(daytable[today].general[slot].reminded, 1) << "seen in the greeting: not queued again";
    EXPECT_EQ(reminderlog[tomorrow].state, reminderqueued);
    EXPECT_EQ(reminderlog[urgent].state, reminderurgent) << "OK leaves urgent reminders to the log";
}

TEST_F(newdaygreeting, ShowAcknowledgesTheUrgentRemindersToo)
{
    // The urgent entry is dated day 20, yet counturgentreminders counts it, so urgency here does
    // not follow the greeting's day.
    const std::uint16_t urgent = addreminderlogentry(dailyreminderkind, 9, 2, 20, 0, 900, "Meeting", 0, 0);
    reminderlog[urgent].state = reminderurgent;
    newdaygreetingsituation situation;
    situation.day = 21;
    situation.urgentcount = counturgentreminders();
    buildnewdaygreetingwindow(situation);
    EXPECT_EQ(textitems[findtextitem("newdaynumurgentreminders")].text, "You have 1 urgent reminder");

    static bool showlog = false;
    newdaygreetinghost.acknowledged = [](bool log) { showlog = log; };
    // Show passes true to the host so the log opens. It also marks the urgent entry done and
    // inactive, leaving none to count.
    newdaygreetingshow();
    EXPECT_TRUE(showlog);
    EXPECT_EQ(reminderlog[urgent].state, reminderdone);
    EXPECT_EQ(reminderlog[urgent].active, 0);
    EXPECT_EQ(counturgentreminders(), 0);
}

TEST_F(newdaygreeting, ARebuildLeavesNoPartOfTheLastGreeting)
{
    // Row 20 is day 21, the greeting's own day. The rebuild without it must remove both the text
    // item and its area, and must reuse the OK element rather than add a second one in use.
    specialdaytable[20][0] = specialday{"Special", "", 0, 0};
    newdaygreetingsituation situation;
    situation.day = 21;
    situation.special = specialdaytable[20][0];
    buildnewdaygreetingwindow(situation);
    EXPECT_GE(findtextitem("newdaygreetingspecialeventtext"), 0);
    situation.special = {};
    buildnewdaygreetingwindow(situation);
    EXPECT_LT(findtextitem("newdaygreetingspecialeventtext"), 0);
    EXPECT_LT(findtextarea("newdaygreetingspecialevent"), 0);
    int oks = 0;
    for (const skinelement &element : skinelements)
        oks += element.inuse && element.name == "newdaygreetingok";
    EXPECT_EQ(oks, 1);
}

// Left open, the greeting follows the clock and the log each second: past
// noon it says good afternoon, and a reminder turning urgent is counted and
// brings Show; a button held down meanwhile stays down.
TEST_F(newdaygreeting, LeftOpenItFollowsTheClockAndTheUrgentReminders)
{
    newdaygreetingsituation situation;
    situation.day = 21;
    situation.hhmm = 1159;
    buildnewdaygreetingwindow(situation);
    const auto shown = [](const char *name) { return skinelements[findskinelement(name)].shown; };
    EXPECT_EQ(newdaygreetingkept.shown.greeting, "Good Morning!");
    EXPECT_EQ(shown("newdaygreetingshoworvane"), 0);
    pressedelementname = "newdaygreetingok";
    skinelements[findskinelement(pressedelementname)].state = 1;

    // Each row is one refresh tick. The greeting is read back from newdaygreetingkept.shown, which
    // holds what the last build or refresh displayed.
    const struct {
        int hhmm, urgent;
        const char *greeting, *urgenttext;
        std::uint8_t show;
    } seconds[] = {
        {1159, 0, "Good Morning!", "", 0},
        {1200, 0, "Good Afternoon!", "", 0},
        {1200, 1, "Good Afternoon!", "You have 1 urgent reminder", 1},
        {1800, 2, "Good Evening!", "You have 2 urgent reminders", 1},
    };
    for (const auto &second : seconds) {
        situation.hhmm = second.hhmm;
        situation.urgentcount = second.urgent;
        refreshnewdaygreetingwindow(situation);
        EXPECT_EQ(newdaygreetingkept.shown.greeting, second.greeting) << second.hhmm;
        EXPECT_EQ(textitems[findtextitem("newdaynumurgentreminders")].text, second.urgenttext) << second.hhmm;
        EXPECT_EQ(shown("newdaygreetingshoworvane"), second.show) << second.hhmm;
        EXPECT_EQ(skinelements[findskinelement("newdaygreetingok")].state, 1) << second.hhmm;
    }
    // pressedelementname is shared state, and clearing it keeps the held button out of later
    // tests.
    pressedelementname.clear();
}

// Only OK acknowledges the day: Enter answers as OK, while Esc and the window
// manager's close leave the greeting up and the day waiting.
TEST_F(newdaygreeting, OnlyOkAndEnterAcknowledgeTheDay)
{
    newdaygreetingsituation situation;
    situation.day = 21;
    buildnewdaygreetingwindow(situation);
    // Static so the captureless callback can count into it. It is reset here because a static
    // keeps its value between runs of the test.
    static int acknowledgements = 0;
    acknowledgements = 0;
    newdaygreetinghost.acknowledged = [](bool) { ++acknowledgements; };
    const formhandlers handlers = newdaygreetinghandlers();
    const struct {
        const char *what;
        std::function<void()> act;
        int acknowledged;
    } cases[] = {
        {"Esc", [&] { handlers.keydown(Qt::Key_Escape, false, false); }, 0},
        {"the close",
         [&] {
             // closerequest may be left unset, and either way the close must not acknowledge.
             if (handlers.closerequest)
                 handlers.closerequest();
         },
         0},
        {"Enter", [&] { handlers.keydown(Qt::Key_Return, false, false); }, 1},
    };
    for (const auto &answer : cases) {
        // Reset before each answer so each case counts only its own acknowledgements.
        acknowledgements = 0;
        answer.act();
        EXPECT_EQ(acknowledgements, answer.acknowledged) << answer.what;
    }
}
