// The day set of repeating and ignoring, checked against the same rules
// walked over QDate's calendar (which knows nothing of the day table) for a
// table of rule sets in several years, and the four actions on the days.
#include "organiser/repeatignore.h"

#include "organiser/daytable.h"
#include "organiser/reminderslots.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"

#include <QDate>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{

using dateset = std::set<QDate>;

// The rules walked over QDate: the same description, computed afresh.
dateset oraclerule(const repeatrules &rules, int year, QDate selected)
{
    // Only dates inside the year are marked: each range is clipped to run from 1 January to 31
    // December.
    const QDate first(year, 1, 1), last(year, 12, 31);
    std::vector<std::pair<QDate, QDate>> ranges;
    auto inside = [&](QDate from, QDate to) { ranges.push_back({std::max(from, first), std::min(to, last)}); };
    // Specific dates become one-day ranges for each chosen date of each chosen month (every month
    // when thisyear is set), skipping dates a month lacks, such as 31 April.
    if (rules.specificdates) {
        for (int month = 1; month <= 12; ++month)
            if (rules.months[month - 1] || rules.thisyear)
                for (int day = 1; day <= 31; ++day)
                    if (rules.dates[day - 1] && QDate::isValid(year, month, day))
                        inside(QDate(year, month, day), QDate(year, month, day));
    } else {
        // dayOfWeek is 1 for Monday, so for a Wednesday (3) this steps back 2 days to that week's
        // Monday.
        const QDate monday = selected.addDays(1 - selected.dayOfWeek());
        // This week is Monday to Sunday, 7 days; this fortnight is 14 days from the same Monday.
        if (rules.thisweek)
            inside(monday, monday.addDays(6));
        if (rules.thisfortnight)
            inside(monday, monday.addDays(13));
        for (int month = 1; month <= 12; ++month)
            if (rules.months[month - 1])
                inside(QDate(year, month, 1), QDate(year, month, QDate(year, month, 1).daysInMonth()));
        if (rules.thisyear)
            inside(first, last);
        // Months in the rules are zero-based, hence +1; unless both ends are real dates this year
        // (29 February is not one in 2025), the range adds nothing.
        if (rules.range && QDate::isValid(year, rules.frommonth + 1, rules.fromday) &&
            QDate::isValid(year, rules.tomonth + 1, rules.today))
            inside(QDate(year, rules.frommonth + 1, rules.fromday), QDate(year, rules.tomonth + 1, rules.today));
    }
    dateset marked;
    for (auto [from, to] : ranges) {
        // Counted from the selected day (with "Only" from its month's first),
        // marked only inside the range and from the selected day on.
        QDate notbefore = from;
        if (rules.startfromselectedday) {
            notbefore = std::max(from, selected);
            from = rules.only ? QDate(year, selected.month(), 1) : selected;
        }
        // One counter serves every-day counting, and each weekday has its own counter otherwise;
        // the done flags stop further marks once "only" has marked.
        int counter = 0, weekcounter[7] = {};
        bool done = false, weekdone[7] = {};
        int month = -1;
        for (QDate date = from; date <= to; date = date.addDays(1)) {
            // With only set, the first date of each new month resets every counter and flag, so
            // the nth day is counted again within each month.
            if (rules.only && date.month() != month) {
                counter = 0;
                done = false;
                for (int k = 0; k < 7; ++k)
                    weekcounter[k] = 0, weekdone[k] = false;
            }
            month = date.month();
            // In day mode every date counts; otherwise only chosen weekdays count, each on its own
            // counter, so Tuesdays and Sundays reach n separately.
            int &count = rules.day ? counter : weekcounter[date.dayOfWeek() - 1];
            bool &finished = rules.day ? done : weekdone[date.dayOfWeek() - 1];
            if (!rules.day && !rules.weekdays[date.dayOfWeek() - 1])
                continue;
            // A date is marked when its counter reaches ndays (0 counts as 1), and the counter
            // then restarts. Every 3rd day of January marks 3, 6, ... 30 January; with only, the
            // first hit ends that month.
            if (++count == std::max(rules.ndays, 1) && !finished) {
                // Dates before notbefore still advance the counters but are not marked.
                if (date >= notbefore)
                    marked.insert(date);
                count = 0;
                finished = rules.only;
            }
        }
    }
    return marked;
}

// Each marked record becomes a date of year, built from the record's zero-based month and its day
// of the month.
dateset asdates(const dayset &days, int year)
{
    dateset dates;
    for (int record = 0; record < daytablesize; ++record)
        if (days[std::size_t(record)])
            dates.insert(QDate(year, daytable[record].month + 1, daytable[record].dayofmonth));
    return dates;
}

// Dates are compared as text so a failing check prints readable lists such as "3 Jan 6 Jan ".
std::string describe(const dateset &dates)
{
    std::string text;
    for (const QDate &date : dates)
        text += date.toString("d MMM ").toStdString();
    return text;
}

// The name labels failures; repeat edits the default rules, and ignore, when not null, edits empty
// rules.
struct ruleset {
    const char *name;
    std::function<void(repeatrules &)> repeat;
    std::function<void(repeatrules &)> ignore;
};

// The rules every case starts from: every day of the selected week.
repeatrules defaults()
{
    repeatrules rules;
    rules.every = true;
    rules.day = true;
    rules.thisweek = true;
    return rules;
}

// This switches from counting every day to counting chosen weekdays, numbered 0 for Monday to 6
// for Sunday, matching dayOfWeek()-1 in the oracle.
void weekdays(repeatrules &rules, std::initializer_list<int> days)
{
    rules.day = false;
    for (int day : days)
        rules.weekdays[day] = true;
}

// This clears the default this-week period unless week is true, so each rule set names its own
// period.
void period(repeatrules &rules, bool week = false)
{
    rules.thisweek = week;
}

const ruleset rulesets[] = {
    {"the defaults", [](repeatrules &) {}, nullptr},
    {"every 3rd day of January",
     [](repeatrules &r) {
         period(r);
         r.ndays = 3;
         r.months[0] = true;
     },
     nullptr},
    {"every 2nd day of February and March",
     [](repeatrules &r) {
         period(r);
         r.ndays = 2;
         r.months[1] = r.months[2] = true;
     },
     nullptr},
    {"the first Monday of every month",
     [](repeatrules &r) {
         period(r);
         r.every = false;
         r.only = true;
         weekdays(r, {0});
         r.thisyear = true;
     },
     nullptr},
    {"the second Tuesday and last-counted Sunday of each month",
     [](repeatrules &r) {
         period(r);
         r.every = false;
         r.only = true;
         r.ndays = 2;
         weekdays(r, {1, 6});
         r.thisyear = true;
     },
     nullptr},
    {"every other Tuesday this year",
     [](repeatrules &r) {
         period(r);
         r.ndays = 2;
         weekdays(r, {1});
         r.thisyear = true;
     },
     nullptr},
    {"specific dates 15 and 31 every month",
     [](repeatrules &r) {
         period(r);
         r.specificdates = true;
         r.dates[14] = r.dates[30] = true;
         r.thisyear = true;
     },
     nullptr},
    {"specific date 29 in February and April",
     [](repeatrules &r) {
         period(r);
         r.specificdates = true;
         r.dates[28] = true;
         r.months[1] = r.months[3] = true;
     },
     nullptr},
    {"specific dates with n 2 name nothing",
     [](repeatrules &r) {
         period(r);
         r.specificdates = true;
         r.ndays = 2;
         r.dates[14] = true;
         r.thisyear = true;
     },
     nullptr},
    {"this fortnight on weekdays",
     [](repeatrules &r) {
         period(r);
         r.thisfortnight = true;
         weekdays(r, {0, 1, 2, 3, 4});
     },
     nullptr},
    {"a range across the leap day",
     [](repeatrules &r) {
         period(r);
         r.range = true;
         r.fromday = 20, r.frommonth = 1, r.today = 10, r.tomonth = 2;
     },
     nullptr},
    {"a range ending on a day that is no date",
     [](repeatrules &r) {
         period(r);
         r.range = true;
         r.fromday = 1, r.frommonth = 1, r.today = 29, r.tomonth = 1;
     },
     nullptr},
    {"every day this year without weekends",
     [](repeatrules &r) {
         period(r);
         r.thisyear = true;
     },
     [](repeatrules &r) {
         r.every = true;
         weekdays(r, {5, 6});
         r.thisyear = true;
     }},
    {"every day of March less specific dates",
     [](repeatrules &r) {
         period(r);
         r.months[2] = true;
     },
     [](repeatrules &r) {
         r.every = true;
         r.day = true;
         r.specificdates = true;
         r.dates[0] = r.dates[9] = r.dates[30] = true;
         r.months[2] = true;
     }},
    {"every 4th day from the selected day",
     [](repeatrules &r) {
         period(r);
         r.ndays = 4;
         r.thisyear = true;
         r.startfromselectedday = true;
     },
     nullptr},
    {"the third Friday of each month from the selected day's month",
     [](repeatrules &r) {
         period(r);
         r.every = false;
         r.only = true;
         r.ndays = 3;
         weekdays(r, {4});
         r.thisyear = true;
         r.startfromselectedday = true;
     },
     nullptr},
    {"every 3rd day of March counted from the selected day",
     [](repeatrules &r) {
         period(r);
         r.ndays = 3;
         r.months[2] = true;
         r.startfromselectedday = true;
     },
     nullptr},
    {"the 5th of the month within this week, counted from the month's first",
     [](repeatrules &r) {
         r.every = false;
         r.only = true;
         r.ndays = 5;
         r.startfromselectedday = true;
     },
     nullptr},
    {"this week and the months, ignoring every day of this week", [](repeatrules &r) { r.months[11] = true; },
     [](repeatrules &r) {
         r.every = true;
         r.day = true;
         r.thisweek = true;
     }},
};

class repeatignore : public ::testing::Test
{
  protected:
    // This pins the clock to mid-June of year and rebuilds the calendar, so records follow that
    // year's dates, leap day included.
    void useyear(int year)
    {
        setclocksource([year] { return datetime{year, 6, 15, 9, 0, 0, 0}; });
        clearcalendar();
    }
};

TEST_F(repeatignore, DaySetsMatchTheCalendarInEveryYear)
{
    // Common years 2023 and 2025, the leap years 2024 and 2400, and 2100, a century year that is
    // not a leap year.
    const int years[] = {2023, 2024, 2025, 2100, 2400};
    // Selected dates lie near both ends of the year, around the end of February and in mid-June;
    // months are 1-12.
    const int selecteddates[][2] = {{1, 2}, {2, 28}, {3, 4}, {6, 17}, {12, 27}, {12, 30}};
    for (const int year : years) {
        useyear(year);
        for (const auto &selected : selecteddates) {
            const QDate date(year, selected[0], selected[1]);
            const std::int16_t record = finddayrecord(selected[1], selected[0] - 1);
            // A record's index must be its day of the year minus one, or asdates would map records
            // to the wrong dates.
            ASSERT_EQ(date.dayOfYear() - 1, record);
            for (const ruleset &set : rulesets) {
                // Ignore rules start from an empty repeatrules, not from the defaults.
                repeatrules repeat = defaults(), ignore;
                set.repeat(repeat);
                if (set.ignore)
                    set.ignore(ignore);
                dateset expected = oraclerule(repeat, year, date);
                // The expected days are the repeat oracle's dates minus the ignore oracle's dates.
                for (const QDate &skipped : oraclerule(ignore, year, date))
                    expected.erase(skipped);
                const dateset actual = asdates(builddayset(repeat, ignore, record), year);
                EXPECT_EQ(describe(actual), describe(expected))
                    << set.name << " in " << year << ", selected " << date.toString().toStdString();
            }
        }
    }
}

// The cases a reader checks by hand.
TEST_F(repeatignore, TheReadersChecks)
{
    useyear(2025);
    struct check {
        const char *name;
        std::function<void(repeatrules &)> repeat;
        int selectedmonth, selectedday;
        std::vector<std::pair<int, int>> days; // month 1-12, day
    };
    // 3, 6, ... 30 January, since every third day from 1 January stops before 33.
    std::vector<std::pair<int, int>> every3rd;
    for (int day = 3; day <= 30; day += 3)
        every3rd.push_back({1, day});
    const check checks[] = {
        {"every 3rd day in January",
         [](repeatrules &r) {
             period(r);
             r.ndays = 3;
             r.months[0] = true;
         },
         6, 17, every3rd},
        {"this week on 30 December stays in the year", [](repeatrules &) {}, 12, 30, {{12, 29}, {12, 30}, {12, 31}}},
        {"this week on 1 January starts in the year",
         [](repeatrules &) {},
         1,
         1,
         {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}},
        {"specific dates 15 and 31 of February to April",
         [](repeatrules &r) {
             period(r);
             r.specificdates = true;
             r.dates[14] = r.dates[30] = true;
             r.months[1] = r.months[2] = r.months[3] = true;
         },
         6,
         17,
         {{2, 15}, {3, 15}, {3, 31}, {4, 15}}},
        {"the first Monday of the first months",
         [](repeatrules &r) {
             period(r);
             r.every = false;
             r.only = true;
             weekdays(r, {0});
             r.months[0] = r.months[1] = r.months[2] = true;
         },
         6,
         17,
         {{1, 6}, {2, 3}, {3, 3}}},
    };
    for (const check &c : checks) {
        repeatrules rules = defaults();
        c.repeat(rules);
        dateset expected;
        for (auto [month, day] : c.days)
            expected.insert(QDate(2025, month, day));
        const std::int16_t selected = finddayrecord(c.selectedday, c.selectedmonth - 1);
        // No ignore rules here, so the days come from the repeat rules alone.
        EXPECT_EQ(describe(asdates(builddayset(rules, repeatrules{}, selected), 2025)), describe(expected)) << c.name;
    }
}

class repeatactions : public repeatignore
{
  protected:
    void SetUp() override
    {
        useyear(2026);
        wednesday = finddayrecord(17, 5); // Wednesday 17 June 2026
        // weekday counts from 0 for Monday, so 2 confirms a Wednesday.
        ASSERT_EQ(daytable[wednesday].weekday, 2);
    }

    dayset thisweek() const
    {
        // The default rules with nothing ignored: every day from Monday 15 to Sunday 21 June.
        return builddayset(defaults(), repeatrules{}, wednesday);
    }

    std::int16_t wednesday = 0;
};

TEST_F(repeatactions, CopyDailyFillsTheWeekAndOverwritesOnlyWhenAsked)
{
    setreminderattime(0, wednesday, 930, "Stand-up");
    setreminderattime(0, std::int16_t(wednesday + 1), 930, "Other");
    const std::int16_t slot = findreminderslotbytime(wednesday, 930);
    repeataction action{.mode = repeatmode::copydaily, .day = wednesday, .slot = slot};
    // Without overwrite, Thursday's existing 930 reminder is left alone, so six days give five
    // copies.
    EXPECT_EQ(runrepeataction(action, thisweek()), 5) << "six other days, one already has a reminder then";
    for (int offset = -2; offset <= 4; ++offset) {
        const std::int16_t day = std::int16_t(wednesday + offset);
        const std::int16_t found = findreminderslotbytime(day, 930);
        ASSERT_GE(found, 0) << offset;
        EXPECT_EQ(daytable[day].daily[found].text, offset == 1 ? "Other" : "Stand-up") << offset;
    }
    EXPECT_EQ(undoname, "copy daily reminders");
    // The second run with overwrite replaces Thursday's text and is the run that the undo takes
    // back.
    action.overwrite = true;
    runrepeataction(action, thisweek());
    EXPECT_EQ(daytable[wednesday + 1].daily[findreminderslotbytime(std::int16_t(wednesday + 1), 930)].text, "Stand-up");
    // One undo point for the whole run: Undo takes back the overwrite alone.
    undolastaction();
    EXPECT_EQ(daytable[wednesday + 1].daily[findreminderslotbytime(std::int16_t(wednesday + 1), 930)].text, "Other");
    // Monday's copy from the first run survives the undo.
    EXPECT_EQ(daytable[wednesday - 2].daily[findreminderslotbytime(std::int16_t(wednesday - 2), 930)].text, "Stand-up");
}

TEST_F(repeatactions, CopyDailyByTimeRangeTakesOnlyThoseTimes)
{
    setreminderattime(0, wednesday, 600, "Early");
    setreminderattime(0, wednesday, 1000, "Mid");
    setreminderattime(0, wednesday, 2000, "Late");
    // With timerange, reminders are picked by their time from 700 to 1900, so only Mid at 1000
    // reaches Friday.
    repeataction action{.mode = repeatmode::copydaily,
                        .source = repeatusing::timerange,
                        .fromtime = 700,
                        .totime = 1900,
                        .day = wednesday,
                        .slot = 0};
    runrepeataction(action, thisweek());
    const std::int16_t friday = std::int16_t(wednesday + 2);
    EXPECT_TRUE(reminderexistsattime(friday, 1000, 1));
    EXPECT_FALSE(reminderexistsattime(friday, 600, 1));
    EXPECT_FALSE(reminderexistsattime(friday, 2000, 1));
}

TEST_F(repeatactions, CopyGeneralSkipsDaysThatHaveTheTextAndRefusesSpecialEvents)
{
    addgeneralreminderslot(wednesday, "Bins out", 0);
    // Thursday already has the text in other letters, and the copy counts that as present, so five
    // of the six days get it.
    addgeneralreminderslot(std::int16_t(wednesday + 1), "BINS OUT", 0);
    repeataction action{.mode = repeatmode::copygeneral, .day = wednesday, .slot = 0};
    EXPECT_EQ(runrepeataction(action, thisweek()), 5);
    int copies = 0;
    for (const generalreminder &slot : daytable[wednesday + 1].general)
        copies += slot.text.empty() ? 0 : 1;
    EXPECT_EQ(copies, 1);

    // This turns slot 1 into a special event by hand.
    daytable[wednesday].general[1].text = "Holiday";
    daytable[wednesday].general[1].specialevent = 1;
    // Reset so that any undo point seen afterwards would come from this run.
    undoavailable = 0;
    action.slot = 1;
    EXPECT_EQ(runrepeataction(action, thisweek()), 0);
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Attention!");
    EXPECT_EQ(undoavailable, 0) << "a refusal takes no undo point";
}

TEST_F(repeatactions, DeleteDailyWithMatchingTextLeavesOtherTexts)
{
    const std::int16_t thursday = std::int16_t(wednesday + 1), friday = std::int16_t(wednesday + 2);
    setreminderattime(0, wednesday, 915, "Gym");
    setreminderattime(0, thursday, 915, "gym");
    setreminderattime(0, friday, 915, "Gym");
    setreminderattime(0, friday, 1200, "Gym");
    // With matchingtext and allreminders, each day loses every reminder whose text equals
    // Wednesday's Gym exactly.
    repeataction action{.mode = repeatmode::deletedaily,
                        .source = repeatusing::allreminders,
                        .matchingtext = true,
                        .day = wednesday,
                        .slot = findreminderslotbytime(wednesday, 915)};
    runrepeataction(action, thisweek());
    EXPECT_TRUE(reminderexistsattime(thursday, 915, 1)) << "letter case counts";
    EXPECT_EQ(findreminderslotbytime(friday, 915), -1) << "a slot off the hour is freed";
    EXPECT_GE(findreminderslotbytime(friday, 1200), 0) << "an hour row keeps its time";
    EXPECT_FALSE(reminderexistsattime(friday, 1200, 1));
    EXPECT_EQ(undoname, "delete daily reminders");
}

TEST_F(repeatactions, DeleteGeneralRemovesTheTextAndNothingChangedTakesNoPoint)
{
    addgeneralreminderslot(wednesday, "Water plants", 0);
    addgeneralreminderslot(std::int16_t(wednesday + 3), "Water plants", 0);
    addgeneralreminderslot(std::int16_t(wednesday + 3), "Call home", 0);
    repeataction action{.mode = repeatmode::deletegeneral, .day = wednesday, .slot = 0};
    // Wednesday and Saturday each lose Water plants; Call home stays.
    EXPECT_EQ(runrepeataction(action, thisweek()), 2);
    EXPECT_FALSE(generalreminderexists(std::int16_t(wednesday + 3), -1, "Water plants"));
    EXPECT_TRUE(generalreminderexists(std::int16_t(wednesday + 3), -1, "Call home"));

    undoavailable = 0;
    action.source = repeatusing::allreminders;
    // This run changes no day, so it returns 0 and takes no undo point.
    EXPECT_EQ(runrepeataction(action, thisweek()), 0);
    EXPECT_EQ(undoavailable, 0);
}

} // namespace
