// The reminder soak: a stretch of simulated minutes on the test clock, with
// daily and general reminders (some high priority, so with advance warnings)
// added, moved, sorted, packed and deleted while their entries wait in the
// log; restarts that save and read the profile data and the reminder log;
// clocks put forward and back; and a stand-in for the pop-up that shows one
// entry at a time and is answered a few minutes later. The oracle
// (reminderoracle.h) asks that every reminder due while it existed is raised
// exactly once and in time. A fixed set of seeds runs here;
// scripts/remindersoak.sh runs many more, longer (ORVANE_REMINDERSOAK_SEEDS,
// ORVANE_REMINDERSOAK_DAYS).
#include "organiser/daytable.h"
#include "organiser/newdaygreeting.h"
#include "organiser/reminderdispatch.h"
#include "organiser/remindergeneration.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "organiser/reminderstate.h"
#include "platform/clock.h"
#include "profiles/options.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "programstart.h"
#include "qtapp.h"
#include "reminderoracle.h"
#include "shell/deferredactions.h"
#include "shell/newdaywindows.h"
#include "shell/timeprocessing.h"
#include "skin/dates.h"
#include "skin/skinloader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace
{

struct livereminder {
    std::string text;
    bool daily = true;
    std::int16_t dayindex = 0;
    std::int16_t time = 0; // daily only
    double due = 0;        // daily: its minute; general: its day's midnight
};

class remindersoak
{
  public:
    // A second of the 100 ms timer: the actions the minute armed (the new
    // day's and new year's) run, and then a dispatch.
    void runticks()
    {
        for (int tick = 0; tick < 10; ++tick)
            rundeferredactions();
        // The user answers the new day's greeting as soon as it opens. It
        // lists today's general reminders still waiting, and its OK
        // acknowledges them: they have been shown.
        if (newdaygreetingopening) {
            for (const reminderpopup &entry : reminderlog)
                if (entry.inuse && entry.kind == generalreminderkind && !entry.advancewarning &&
                    entry.state != reminderdone && entry.day == int(currentdate.todayday) &&
                    entry.month == int(currentdate.todaymonth) &&
                    (entry.active || entry.snoozestate == remindersnoozing ||
                     entry.snoozestate == reminderclosedbyprogram))
                    oracle.reminderpoppedup(entry.text, entrydue(entry));
            newdaygreetingok();
            newdaygreetingopening = 0;
        }
        dispatchduereminders();
    }

    // The pop-up stand-in: the real dispatch picks and starts the pop-up; the
    // stand-in shows it and answers OK a few minutes later.
    static inline bool popupshowing = false;
    explicit remindersoak(unsigned seed) : random(seed), failchance(seed) {}

    // Now and then the pop-up cannot be shown, as when its program is slow
    // to start, missing or gone: its reminder must still pop up, once.
    static inline remindersoak *running = nullptr;
    long failedpopups = 0;
    bool popupfails()
    {
        return std::uniform_int_distribution<int>(0, 9)(failchance) == 0;
    }

    reminderoracle oracle;
    long clockjumps = 0, misdirected = 0;

    void run(int days)
    {
        clock = {2028, 1, 3, 8, 0, 0, 0};
        setclocksource([this] { return clock; });
        clearprofiledata();
        tempprofileactive = 1;
        profileoptions.autosaveprofile = 0;
        // With this option on, a day's own general reminders are shown in the
        // general view at the new day instead of popping up; the soak checks
        // the pop-ups, so every reminder here pops up.
        profileoptions.switchtogeneralview = 0;
        profileoptions.dailypreevent = std::int16_t(pick(0, 30));
        profileoptions.generalpreevent = std::int16_t(pick(0, 3));
        profileoptions.priorityreminderpreevent = std::int16_t(pick(1, 3));
        startprogram();
        const double start = minuteofclock();
        const double end = start + days * minutesperday;
        while (minuteofclock() < end) {
            // A busy user's day: about 115 daily and 45 general reminders
            // added, many moved or deleted, a few restarts and clock steps.
            // More than the pop-ups (answered a few minutes each) can show
            // would only grow a backlog that comes late by necessity.
            const int event = pick(0, 999);
            if (event < 80)
                adddaily();
            else if (event < 140)
                movedaily();
            else if (event < 190)
                deletelive(true);
            else if (event < 220)
                addgeneral();
            else if (event < 240)
                deletelive(false);
            if (event >= 500 && event < 506)
                restart(pick(0, 600));
            else if (event >= 506 && event < 510)
                stepclock(pick(2, 300));
            else if (event >= 510 && event < 514 && minuteofclock() - start > 200)
                stepclock(-pick(1, 180));
            else
                stepclock(1);
        }
        // No more edits: the queue of pop-ups empties, what was held back too.
        for (int minute = 0; minute < 3000 && (anythingwaiting() || generationheldbackfrom > 0); ++minute)
            stepclock(1);
        oracle.finish();
        setclocksource({});
    }

  private:
    // ORVANE_REMINDERSOAK_TRACE names one reminder's text: what happens to it,
    // and every restart and clock step, is printed with the simulated time.
    const char *tracetext = std::getenv("ORVANE_REMINDERSOAK_TRACE");
    std::string lasttraced;

    bool tracing(const std::string &text) const
    {
        return tracetext && text == tracetext;
    }
    void trace(const std::string &what) const
    {
        if (tracetext)
            std::printf("%04d-%02d-%02d %02d:%02d  %s\n", clock.year, clock.month, clock.day, clock.hour, clock.minute,
                        what.c_str());
    }

    std::mt19937 random;
    std::mt19937 failchance; // apart, so that the failures change nothing else the seed makes
    datetime clock;
    std::vector<livereminder> live;
    long serial = 0;
    double answerat = -1;

    int pick(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random);
    }

    double minuteofclock() const
    {
        return datetominutes(clock.year, clock.month - 1, clock.day, clock.hour * 100 + clock.minute);
    }

    void setclockminute(double minutes)
    {
        // Within one year: from 1 January's count onwards.
        const double yearstart = datetominutes(clock.year, 0, 1, 0);
        int left = int(minutes - yearstart);
        int month = 0;
        while (left >= daysinmonth(month, clock.year) * 1440) {
            left -= daysinmonth(month, clock.year) * 1440;
            ++month;
        }
        clock.month = month + 1;
        clock.day = left / 1440 + 1;
        clock.hour = left % 1440 / 60;
        clock.minute = left % 60;
    }

    std::int16_t todayindex() const
    {
        return finddayrecord(clock.day, clock.month - 1);
    }

    double slotdue(std::int16_t dayindex, std::int16_t time) const
    {
        return datetominutes(daytableyear, daytable[dayindex].month, daytable[dayindex].dayofmonth, time);
    }

    static double entrydue(const reminderpopup &entry)
    {
        return datetominutes(daytableyear, entry.month, entry.day, entry.kind == dailyreminderkind ? entry.time : 0);
    }

    std::int16_t findslot(const livereminder &reminder) const
    {
        const day &record = daytable[reminder.dayindex];
        if (reminder.daily) {
            for (std::int16_t slot = 0; slot < dailyslotcount; ++slot)
                if (record.daily[slot].text == reminder.text)
                    return slot;
        } else {
            for (std::int16_t slot = 0; slot < generalslotcount; ++slot)
                if (record.general[slot].text == reminder.text)
                    return slot;
        }
        return -1;
    }

    // A day from today up to `ahead` days on, inside the year.
    std::int16_t dayahead(int ahead)
    {
        const int index = todayindex() + pick(0, ahead);
        return std::int16_t(index < 360 ? index : 360);
    }

    void adddaily()
    {
        const std::int16_t dayindex = dayahead(2);
        const std::int16_t time = std::int16_t(pick(0, 23) * 100 + pick(0, 59));
        if (reminderexistsattime(dayindex, time, 1))
            return;
        storedaily({"d" + std::to_string(++serial), true, dayindex, time, slotdue(dayindex, time)}, pick(0, 4) == 0);
    }

    void storedaily(const livereminder &reminder, bool highpriority)
    {
        if (!setreminderattime(0, reminder.dayindex, reminder.time, reminder.text))
            return;
        dailyreminder &slot = daytable[reminder.dayindex].daily[findslot(reminder)];
        slot.enabled = 1;
        slot.highpriority = highpriority;
        sortdayremindersbytime(reminder.dayindex);
        live.push_back(reminder);
        oracle.added(reminder.text, reminder.due, !slot.reminded && reminder.due > lastprocessedminute);
        if (tracing(reminder.text))
            trace("daily added on day " + std::to_string(reminder.dayindex) + " at " + std::to_string(reminder.time) +
                  " due " + std::to_string(reminder.due) + (highpriority ? " high priority" : ""));
    }

    void movedaily()
    {
        if (live.empty())
            return;
        const std::size_t which = std::size_t(pick(0, int(live.size()) - 1));
        if (!live[which].daily)
            return;
        livereminder moved = live[which];
        moved.dayindex = dayahead(1);
        moved.time = std::int16_t(pick(0, 23) * 100 + pick(0, 59));
        moved.due = slotdue(moved.dayindex, moved.time);
        if (reminderexistsattime(moved.dayindex, moved.time, 1))
            return;
        const bool highpriority = daytable[live[which].dayindex].daily[findslot(live[which])].highpriority;
        deletelivereminder(which);
        storedaily(moved, highpriority);
    }

    void addgeneral()
    {
        const std::int16_t dayindex = dayahead(profileoptions.generalpreevent + 3);
        const livereminder reminder{"g" + std::to_string(++serial), false, dayindex, 0, slotdue(dayindex, 0)};
        // Filled after the first used slot, then packed in front of the free ones.
        addgeneralreminderslot(dayindex, reminder.text, 0);
        const std::int16_t slot = findslot(reminder);
        if (slot < 0)
            return;
        daytable[dayindex].general[slot].highpriority = pick(0, 4) == 0;
        live.push_back(reminder);
        if (tracing(reminder.text))
            trace("general added on day " + std::to_string(dayindex) + " slot " + std::to_string(slot) +
                  (daytable[dayindex].general[slot].highpriority ? " high priority" : ""));
        const double handledday = std::floor(lastprocessedminute / minutesperday) * minutesperday;
        oracle.added(reminder.text, reminder.due, reminder.due > handledday);
    }

    void deletelivereminder(std::size_t which)
    {
        const livereminder &reminder = live[which];
        const std::int16_t slot = findslot(reminder);
        if (reminder.daily) {
            deletedailyreminder(reminder.dayindex, slot);
        } else {
            emptygeneralslot(daytable[reminder.dayindex].general[slot]);
            removereminderlogentry(generalreminderkind, reminder.dayindex, slot);
            compactgeneralreminders(reminder.dayindex);
        }
        compactreminderlog();
        oracle.removed(reminder.text, reminder.due);
        if (tracing(reminder.text))
            trace("deleted");
        live.erase(live.begin() + std::ptrdiff_t(which));
    }

    void deletelive(bool daily)
    {
        if (live.empty())
            return;
        const std::size_t which = std::size_t(pick(0, int(live.size()) - 1));
        if (live[which].daily == daily)
            deletelivereminder(which);
    }

    // The program starts at the clock's minute on the profile as it was saved.
    void startprogram()
    {
        startminuteprocessing();
        runticks();
        observe();
    }

    void restart(int offminutes)
    {
        ++oracle.restarts;
        // As a save writes them: the data file, then the kept state beside it
        // (the log, and no answer owed once the data file holds them all).
        std::string data, state;
        formatprofiledata(data);
        clearansweredmarks();
        formatreminderstate(state);
        // As the preferences file keeps it: a held-back reminder is looked back to.
        const double processed = keptprocessedminute(lastprocessedminute);
        const checkstamp stamp = lastcheckstamp;
        const std::int16_t counter = sevendaycounter;
        clearprofiledata();
        forgetpopupentry();
        popupstopped();
        popupshowing = false;
        answerat = -1;
        resetreminderdispatchstate();
        setclockminute(minuteofclock() + offminutes);
        trace("restarted after " + std::to_string(offminutes) + " minutes away");
        ASSERT_TRUE(parseprofiledata(data, false));
        ASSERT_TRUE(readreminderstate(state));
        lastprocessedminute = processed;
        lastcheckstamp = stamp;
        sevendaycounter = counter;
        startprogram();
    }

    void stepclock(int minutes)
    {
        const double before = minuteofclock();
        setclockminute(before + minutes);
        if (minutes != 1)
            trace("clock stepped by " + std::to_string(minutes) + " minutes");
        // A clock set back shows nothing again that was already shown: the
        // oracle still asks for every reminder exactly once.
        if (minutes < 0 || minutes > 1)
            ++clockjumps;
        timeupdatertimerTimer();
        runticks();
        observe();
    }

    // What the program shows after the minute: the log's entries as the
    // oracle sees them, and the pop-up stand-in.
    void observe()
    {
        const double now = minuteofclock();
        oracle.handled(now);
        if (tracetext) {
            std::string state = "not in the log";
            for (const reminderpopup &entry : reminderlog)
                if (entry.inuse && tracing(entry.text))
                    state = "in the log: state " + std::to_string(entry.state) + " active " +
                            std::to_string(entry.active) + " warning " + std::to_string(entry.advancewarning) +
                            " snooze " + std::to_string(entry.snoozestate);
            for (const livereminder &reminder : live)
                if (tracing(reminder.text)) {
                    for (const reminderpopup &entry : reminderlog)
                        if (entry.inuse && entry.kind == (reminder.daily ? dailyreminderkind : generalreminderkind) &&
                            entry.day == daytable[reminder.dayindex].dayofmonth &&
                            entry.month == daytable[reminder.dayindex].month)
                            state += " [same day: " + entry.text + " item " + std::to_string(entry.item) + " state " +
                                     std::to_string(entry.state) + "]";
                    const std::int16_t slot = findslot(reminder);
                    if (slot >= 0)
                        state +=
                            reminder.daily
                                ? " reminded " + std::to_string(daytable[reminder.dayindex].daily[slot].reminded)
                                : " reminded " + std::to_string(daytable[reminder.dayindex].general[slot].reminded);
                }
            state += " pending " + std::to_string(pendingreminderlogcount(dailyreminderkind)) + "/" +
                     std::to_string(pendingreminderlogcount(generalreminderkind)) + " held back " +
                     std::to_string(generationheldbackfrom) + " handled " + std::to_string(lastprocessedminute);
            state += " stamp " + std::to_string(lastcheckstamp.month + 1) + "-" + std::to_string(lastcheckstamp.day) +
                     " " + std::to_string(lastcheckstamp.hhmm);
            if (state != lasttraced)
                trace(state);
            lasttraced = state;
        }
        for (const reminderpopup &entry : reminderlog)
            if (entry.inuse && !entry.advancewarning &&
                (entry.kind == dailyreminderkind || entry.kind == generalreminderkind))
                oracle.seen(entry.text, entrydue(entry), now);
        if (popupshowing && answerat < 0)
            answerat = now + pick(0, 4);
        if (popupshowing && now >= answerat)
            answer();
    }

    // OK on the pop-up: the dispatch marks the entry done and its reminder
    // raised; the stand-in checks that the entry still names its reminder.
    void answer()
    {
        popupshowing = false;
        answerat = -1;
        const std::uint16_t index = locatecurrentpopup();
        if (index != nopopupentry) {
            const reminderpopup entry = reminderlog[index];
            if (tracing(entry.text))
                trace("answered OK" + std::string(entry.advancewarning ? " (advance warning)" : "") + " due " +
                      std::to_string(entrydue(entry)));
            if (!entry.advancewarning && (entry.kind == dailyreminderkind || entry.kind == generalreminderkind)) {
                oracle.reminderpoppedup(entry.text, entrydue(entry));
                const std::int16_t dayindex = finddayrecord(entry.day, entry.month);
                const bool named =
                    dayindex < daytablesize && entry.item >= 0 &&
                    (entry.kind == dailyreminderkind
                         ? entry.item < dailyslotcount && daytable[dayindex].daily[entry.item].text == entry.text
                         : entry.item < generalslotcount && daytable[dayindex].general[entry.item].text == entry.text);
                if (!named)
                    ++misdirected;
            }
        }
        answerreminderpopup(popupanswer::done, 0);
    }

    bool anythingwaiting() const
    {
        for (const reminderpopup &entry : reminderlog)
            if (entry.inuse && entry.active && entry.state != reminderdone)
                return true;
        return false;
    }
};

int environmentnumber(const char *name, int fallback)
{
    const char *value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

TEST(remindersoaktest, EveryDueReminderIsRaisedExactlyOnceInTime)
{
    ensureqtapplication();
    paintingsuspended = 1;
    const int seeds = environmentnumber("ORVANE_REMINDERSOAK_SEEDS", 3);
    const int days = environmentnumber("ORVANE_REMINDERSOAK_DAYS", 2);
    const unsigned firstseed = unsigned(environmentnumber("ORVANE_REMINDERSOAK_FIRSTSEED", 1));
    long reminders = 0, restarts = 0, generated = 0, pops = 0, jumps = 0;
    // The pop-up starts at once and shows on the stand-in; no sound plays.
    const reminderdispatchhostset programhost = reminderdispatchhost;
    reminderdispatchhost.schedulepopup = [] { startreminderpopup(); };
    reminderdispatchhost.showreminderpopup = [](std::uint16_t) {
        if (remindersoak::running->popupfails()) {
            ++remindersoak::running->failedpopups;
            reminderpopupnotshown();
            return;
        }
        remindersoak::popupshowing = true;
    };
    reminderdispatchhost.closepopup = [] { remindersoak::popupshowing = false; };
    reminderdispatchhost.playremindersound = [](std::uint16_t) {};
    for (unsigned seed = firstseed; seed < firstseed + unsigned(seeds); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        lastprocessedminute = 0;
        remindersoak soak(seed);
        remindersoak::running = &soak;
        soak.run(days);
        const reminderoracle &oracle = soak.oracle;
        EXPECT_EQ(oracle.losses, 0);
        for (const std::string &text : oracle.lost)
            std::printf("seed %u lost %s\n", seed, text.c_str());
        EXPECT_EQ(oracle.doubles, 0);
        EXPECT_EQ(oracle.late, 0);
        EXPECT_EQ(oracle.strays, 0);
        EXPECT_EQ(soak.misdirected, 0);
        EXPECT_GT(oracle.pops, 0);
        EXPECT_GT(soak.failedpopups, 0);
        reminders += oracle.reminders;
        restarts += oracle.restarts;
        generated += oracle.generated;
        pops += oracle.pops;
        jumps += soak.clockjumps;
        std::printf("seed %u: reminders %ld, restarts %ld, clock steps %ld, generated %ld, pop-ups %ld (%ld failed to "
                    "show), losses %ld, doubles %ld, late %ld\n",
                    seed, oracle.reminders, oracle.restarts, soak.clockjumps, oracle.generated, oracle.pops,
                    soak.failedpopups, oracle.losses, oracle.doubles, oracle.late);
    }
    std::printf("reminders %ld, restarts %ld, clock steps %ld, generated %ld, pop-ups %ld\n", reminders, restarts,
                jumps, generated, pops);
    remindersoak::running = nullptr;
    reminderdispatchhost = programhost;
}

} // namespace
