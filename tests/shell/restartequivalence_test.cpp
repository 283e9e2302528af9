// A crash or a restart changes nothing the user sees but the edits not yet
// saved. A few days of use (reminders of each kind with lead times, bills of
// each kind with their notices, the answers on the pop-ups, the greetings, a
// bill edit that re-sorts the bills, a save, the New Year) run straight
// through, and again with the profile read back after one of the steps:
// after a clean save, and from what is on disk at that moment alone, as a
// kill -9 leaves it. After every later step the user sees the same: the
// log's entries with the reminder or bill each opens, the pop-up on screen,
// the bills to the cent, the greeting or the New Year setup pending, the
// seven-day counter; and over the whole run the same pop-ups as often, but
// for the one on screen at the crash, which comes back once. An edit the
// kill lost is as if never made.
//
// The table of walks runs in every test run; scripts/restartwalk.sh runs
// seeded random walks over the same steps for as long as it is given and
// prints the first step at which a walk diverges.
#include "bills/billengine.h"
#include "bills/billforms.h"
#include "bills/bills.h"
#include "bills/billwindows.h"
#include "billsmade.h"
#include "organiser/daytable.h"
#include "organiser/randomreminders.h"
#include "organiser/remindergeneration.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "platform/editbox.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "profiles/newyearsetup.h"
#include "reminderrun.h"
#include "shell/mainwindow.h"
#include "shell/reminderpopups.h"
#include "skin/dates.h"
#include "skin/deferredactionids.h"
#include "skin/elementactions.h"
#include "skin/mywindowids.h"
#include "skin/textcode.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skinload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace reminderrun;

namespace
{

// What a step of a walk does.
enum class act : std::uint8_t {
    minutes, // the clock runs on, minute by minute, for the step's number of minutes
    nextday, // to the next day at the step's HHMM, through its midnight
    ok,      // the pop-up showing answered
    stop,
    snooze,   // snoozed 5 minutes
    paid,     // Paid, and the bill's balance paid in its editor
    show,     // Show: the pop-up stays up
    greet,    // OK to the day's greeting
    editbill, // Power's due date moved on three days, which re-sorts the bills; not saved
    save,     // the profile saved
    yes,      // Yes to the exit's question about snoozing reminders
    newyear,  // OK to the New Year setup
    clear,    // Clear in the reminder log
};
constexpr const char *actnames[] = {"minutes", "nextday",  "ok",   "stop", "snooze",  "paid", "show",
                                    "greet",   "editbill", "save", "yes",  "newyear", "clear"};

struct step {
    act what;
    int number = 0;
};

void PrintTo(const step &s, std::ostream *out)
{
    *out << actnames[int(s.what)];
    if (s.what == act::minutes || s.what == act::nextday)
        *out << " " << s.number;
}

std::string stepsnamed(const std::vector<step> &steps)
{
    std::ostringstream text;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        text << index << ":";
        PrintTo(steps[index], &text);
        text << " ";
    }
    return text.str();
}

// The days the walks start on: in the summer, and three days before the New Year.
enum class world : std::uint8_t { summer, newyear };

// How the profile is read back after a step.
enum class readback : std::uint8_t { none, cleansave, kill };

// What the user sees after a step.
struct seen {
    std::vector<std::string> log; // each entry, with what it opens, in order of text
    std::string bills;
    std::string onscreen;
    int counter = 0;
    bool greeting = false;
    bool newyear = false;
    bool operator==(const seen &) const = default;
};

void PrintTo(const seen &s, std::ostream *out)
{
    *out << "\n  on screen: \"" << s.onscreen << "\", greeting " << s.greeting << ", new year " << s.newyear
         << ", seven-day counter " << s.counter << "\n  log:";
    for (const std::string &line : s.log)
        *out << "\n    " << line;
    *out << "\n  bills:\n" << s.bills;
}

// What a log entry opens: the bill, or the reminder in its slot.
std::string opens(const reminderpopup &entry)
{
    if (billnoticekind(entry.kind) || entry.kind == randombillkind)
        return entry.item >= 0 && entry.item < billcount && billtable.built() ? "bill " + billtable[entry.item].name
                                                                              : "no bill";
    const std::int16_t record = finddayrecord(entry.day, entry.month);
    if (record == nodayrecord || entry.item < 0)
        return "";
    if (entry.kind == dailyreminderkind && entry.item < dailyslotcount)
        return "slot " + daytable[record].daily[entry.item].text;
    if (entry.kind == generalreminderkind && entry.item < generalslotcount)
        return "slot " + daytable[record].general[entry.item].text;
    return "";
}

// Every bill's name, balance and rows with their amounts.
std::string billsinfull()
{
    std::string text;
    if (!billtable.built())
        return text;
    for (const bill &record : billtable) {
        if (record.name.empty())
            continue;
        const billdate &date = record.billtype == payasyougobill ? record.duedate : record.paymentdate;
        text += "    " + record.name + " " + std::to_string(record.currentbalance) + " due " +
                std::to_string(date.day) + "/" + std::to_string(date.month + 1) + "/" + std::to_string(date.year) +
                (record.reminded ? " reminded\n" : "\n");
        for (const transaction &entry : record.transactions)
            if (!entry.details.empty())
                text += "      " + entry.details + " " + std::to_string(entry.amount) + "\n";
    }
    return text;
}

seen look()
{
    seen s;
    for (const reminderpopup &entry : reminderlog) {
        if (!entry.inuse || entry.text.empty())
            continue;
        std::string line = entry.text + " (kind " + std::to_string(entry.kind) + ", " + std::to_string(entry.day) +
                           "/" + std::to_string(entry.month + 1) + (entry.advancewarning ? ", warning" : "") +
                           (entry.weeklyoverdue ? ", weekly" : "") + ") [";
        line += entry.state == reminderdone ? "done" : entry.state == reminderurgent ? "urgent" : "queued";
        if (entry.active)
            line += ", active";
        if (entry.snoozestate == remindersnoozing)
            line += ", snoozed";
        line += "] " + opens(entry);
        s.log.push_back(line);
    }
    std::sort(s.log.begin(), s.log.end());
    s.bills = billsinfull();
    const std::uint16_t current = currentpopupentry;
    s.onscreen = popuprunning && current < reminderlogcount ? reminderlog[current].text : std::string();
    s.counter = sevendaycounter;
    s.greeting = newdaygreetingpending != 0;
    s.newyear = newyearpending != 0;
    return s;
}

// A pay-as-you-go bill as the New Bill editor makes it.
std::int16_t newpayasyougo(const char *name, const char *amount, int year, pickeddate received, pickeddate due,
                           const billdate &today)
{
    newbillform form;
    form.name = name;
    form.amount = amount;
    form.receivedyear = form.dueyear = std::to_string(year);
    form.received = received;
    form.due = due;
    return newbillfromform(form, today);
}

// A store card of regular payments, 2 % of the balance monthly, compound.
std::int16_t newcard(int year, pickeddate received, pickeddate payment, const billdate &today)
{
    newbillform form;
    form.name = "Card";
    form.amount = "500.00";
    form.receivedyear = form.paymentyear = std::to_string(year);
    form.creditlimit = "2000.00";
    form.payasyougo = 0;
    form.regular = form.monthly = form.compound = form.percent = 1;
    form.received = received;
    form.payment = payment;
    return newbillfromform(form, today);
}

void adddaily(int month, int day, std::int16_t hhmm, const std::string &text, bool high = false)
{
    const std::int16_t record = finddayrecord(day, month);
    ASSERT_NE(record, nodayrecord);
    ASSERT_TRUE(setreminderattime(0, record, hhmm, text));
    for (dailyreminder &slot : daytable[record].daily)
        if (slot.text == text) {
            slot.enabled = 1;
            slot.highpriority = high ? 1 : 0;
        }
    sortdayremindersbytime(record);
}

void addgeneral(int month, int day, const std::string &text, bool high = false)
{
    const std::int16_t record = finddayrecord(day, month);
    ASSERT_NE(record, nodayrecord);
    std::int16_t slot = 0;
    while (slot < generalslotcount && !daytable[record].general[slot].text.empty())
        ++slot;
    ASSERT_EQ(storegeneraltext(record, slot, text), reminderchange::stored);
    daytable[record].general[slot].highpriority = high ? 1 : 0;
}

class restartequivalence : public ::testing::Test
{
  protected:
    popupstandin standin;
    fs::path folder;

    void SetUp() override
    {
        standin.install();
        // Paid opens the payment's editor in the main window.
        ASSERT_TRUE(loadprogramskin(ORVANE_PROGRAM_DIR));
        paintingsuspended = 1;
        if (!formexists(form::mainwindow))
            createform(form::mainwindow, "test", {});
        createeditbox(form::mainwindow, maineditboxhandlers());
        // In memory where there is such a file system: the walks write the
        // profile's files at nearly every step, each write synced.
        std::string pattern =
            ((std::filesystem::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
             "orvane-restarts-XXXXXX")
                .string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        standin.remove();
    }

    static void release(std::string_view name)
    {
        for (int entry = 0; entry < releaseactioncount(); ++entry)
            if (name == releaseactionat(entry).name)
                releaseactionat(entry).action();
    }

    // The profile made and saved on the walk's first day, and the program started.
    void begin(world where)
    {
        for (const fs::directory_entry &file : fs::directory_iterator(folder))
            fs::remove_all(file.path());
        const int year = 2027;
        const datetime start = where == world::summer ? at(year, 7, 20, 9, 0) : at(year, 12, 29, 9, 0);
        profilein(folder, "home.d27");
        newprocess();
        // The calendar is the clock's year's.
        clocknow = start;
        clearprofiledata();
        shown.clear();
        programlocked = 0;
        downloadreminderpending = 0;
        clocknow = start;
        lastcheckstamp = {std::int16_t(year), std::int16_t(start.month - 1), std::int16_t(start.day), 900};
        handledday = {lastcheckstamp.year, lastcheckstamp.month, lastcheckstamp.day, 0};
        lastprocessedminute = 0;
        options &o = profileoptions;
        o = options{};
        o.autosaveprofile = 0;
        o.displaymilitarytime = 1;
        o.switchtogeneralview = 0;
        o.dailypreevent = 15;
        o.generalpreevent = 2;
        o.billspreevent = 5;
        o.priorityreminderpreevent = 2;
        o.showsevendaybillreminders = 1;
        o.randomfrequency = 3;
        o.usebillsasrandom = o.usegeneralasrandom = 1;
        sevendaycounter = 5;
        const billdate today{std::int16_t(start.day), std::int16_t(start.month - 1), std::int16_t(year)};
        if (where == world::summer) {
            for (int day = 20; day <= 27; ++day)
                adddaily(6, day, 1000, "Call");
            adddaily(6, 22, 930, "Standup", true);
            addgeneral(6, 21, "Bins");
            addgeneral(6, 23, "Ann's card", true);
            ASSERT_GE(newcard(year, {1, 5}, {21, 6}, today), 0);
            ASSERT_GE(newpayasyougo("Water", "40.00", year, {1, 6}, {23, 6}, today), 0);
            ASSERT_GE(newpayasyougo("Power", "80.00", year, {1, 6}, {24, 6}, today), 0);
            ASSERT_GE(newpayasyougo("Gas", "55.00", year, {1, 5}, {5, 6}, today), 0);
            const std::int16_t supplier = newpayasyougo("Supplier", "123.45", year, {1, 5}, {15, 6}, today);
            ASSERT_GE(supplier, 0);
            transaction payment;
            payment.date = {10, 6, std::int16_t(year)};
            payment.transactiontype = paymenttransaction;
            payment.amount = 23450;
            payment.details = "R/N:";
            billengineresult result;
            ASSERT_EQ(storebilltransaction(billtable[supplier], payment, today, result), storeoutcome::stored);
        } else {
            for (int day = 29; day <= 31; ++day)
                adddaily(11, day, 1000, "Call");
            addgeneral(11, 30, "Party", true);
            ASSERT_GE(newcard(year, {1, 10}, {30, 11}, today), 0);
            ASSERT_GE(newpayasyougo("Water", "40.00", year, {1, 11}, {31, 11}, today), 0);
            ASSERT_GE(newpayasyougo("Gas", "55.00", year, {1, 10}, {5, 11}, today), 0);
        }
        sortbills();
        ASSERT_TRUE(saveactiveprofilefiles());
        startat(start);
    }

    // A new process on the files: nothing of the last one's windows, timers
    // and clock; the profile read and its first minute processed.
    static void restartprogram()
    {
        newprocess();
        readprofileback();
        startat(clocknow);
    }

    static void newprocess()
    {
        resettimeprocessingstate();
        resetnewdaywindowsstate();
        resetreminderpopupsstate();
        resetdeferredactionsstate();
        resetprofilesavingstate();
        popupstopped();
        forgetpopupentry();
        resetreminderdispatchstate();
        openmywindow = noid;
        showing = false;
    }

    // A button of the pop-up on screen.
    static void answer(int button)
    {
        showing = false;
        reminderpopupcommand(popupbuttonnames[button]);
        settle();
    }

    static void perform(const step &s)
    {
        makestep(s);
        // The minutes go on between the user's steps: what a step changed is
        // processed, as a start processes it at once.
        timeupdatepending = 1;
        tickat(clocknow);
        // A modal window whose matter is settled has returned (no event loop
        // runs it here): the greeting the New Year setup took down, say.
        if (!newdaygreetingpending)
            newdaygreetingopening = 0;
        if (!newyearpending)
            newyearsetupopening = 0;
    }

    static void makestep(const step &s)
    {
        switch (s.what) {
        case act::minutes:
            for (int minute = 0; minute < s.number; ++minute) {
                const auto moment = std::chrono::sys_days{std::chrono::year{clocknow.year} /
                                                          std::chrono::month{unsigned(clocknow.month)} /
                                                          std::chrono::day{unsigned(clocknow.day)}} +
                                    std::chrono::minutes{clocknow.hour * 60 + clocknow.minute + 1};
                const auto day = std::chrono::floor<std::chrono::days>(moment);
                const std::chrono::year_month_day date{day};
                const auto time = std::chrono::hh_mm_ss{moment - day};
                tickat(at(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())),
                          int(time.hours().count()), int(time.minutes().count())));
            }
            break;
        case act::nextday: {
            const std::chrono::year_month_day date{
                std::chrono::sys_days{std::chrono::year{clocknow.year} / std::chrono::month{unsigned(clocknow.month)} /
                                      std::chrono::day{unsigned(clocknow.day)}} +
                std::chrono::days{1}};
            const int year = int(date.year()), month = int(unsigned(date.month())), day = int(unsigned(date.day()));
            tickat(at(year, month, day, 0, 0));
            tickat(at(year, month, day, s.number / 100, s.number % 100));
            break;
        }
        case act::ok:
        case act::stop:
        case act::snooze:
        case act::show:
            if (popuprunning)
                answer(s.what == act::ok     ? popupok
                       : s.what == act::stop ? popupstop
                       : s.what == act::show ? popupshoworvane
                                             : popupsnoozefor5);
            break;
        case act::paid:
            if (popuprunning) {
                answer(popuppaidbill);
                if (openmywindow == mywindowid::transactioneditor) {
                    parkeditbox(form::mainwindow);
                    editedtextfield = noid;
                    release("accepttransaction");
                    settle();
                }
            }
            break;
        case act::greet:
            if (newdaygreetingpending && !programlocked)
                greet();
            break;
        case act::editbill:
            for (bill &record : billtable)
                if (record.name == "Power" || record.name == "Water") {
                    record.duedate.day = std::int16_t(record.duedate.day > 25 ? 3 : record.duedate.day + 3);
                    break;
                }
            sortbills();
            break;
        case act::save:
            saveactiveprofilefiles();
            break;
        case act::yes:
            if (std::any_of(reminderlog.begin(), reminderlog.end(),
                            [](const reminderpopup &e) { return e.inuse && e.snoozestate == remindersnoozing; }))
                settlesnoozedreminders();
            break;
        case act::clear:
            pressnamed("clearreminderlogs");
            break;
        case act::newyear:
            if (newyearpending) {
                showing = false;
                newyearsetupok();
                newyearsetupopening = 0;
                settle();
            }
            break;
        }
    }

    struct walkrun {
        std::vector<seen> after; // what the user sees after each step
        std::map<std::string, int> shown;
        std::map<std::string, int> reshown; // on screen when the profile was read back
        std::set<int> lostedits;            // the edits the kills lost
        std::vector<std::set<int>> lostby;  // the same, by each step
        int firstloss = -1;                 // the step after which a kill first lost an edit
    };

    // The walk, the profile read back after each step in `restarts` the way
    // given; the steps in `skipped` are not made.
    walkrun run(world where, const std::vector<step> &steps, const std::set<int> &restarts, readback way,
                const std::set<int> &skipped = {})
    {
        walkrun result;
        begin(where);
        std::map<int, std::optional<fileversion>> editversions;
        for (int index = 0; index < int(steps.size()); ++index) {
            std::srand(unsigned(index * 7919 + 17));
            if (!skipped.contains(index))
                perform(steps[std::size_t(index)]);
            if (steps[std::size_t(index)].what == act::editbill && !skipped.contains(index))
                editversions[index] = fileversionof(joinpath(profilefolder, activedatafile));
            if (restarts.contains(index) && way != readback::none) {
                if (const std::string onscreen = look().onscreen; !onscreen.empty())
                    ++result.reshown[onscreen];
                if (way == readback::cleansave)
                    saveactiveprofilefiles();
                // An edit whose data file was not written since is lost.
                for (const auto &[edit, version] : editversions)
                    if (version == fileversionof(joinpath(profilefolder, activedatafile))) {
                        result.lostedits.insert(edit);
                        if (result.firstloss < 0)
                            result.firstloss = index;
                    }
                editversions.clear();
                restartprogram();
            }
            result.after.push_back(look());
            result.lostby.push_back(result.lostedits);
        }
        for (const shownpopup &popup : shown)
            ++result.shown[popup.text];
        return result;
    }

    // Each set of steps after which the profile is read back, each way,
    // against the walk run straight through (without the edits a kill lost).
    // The first divergence is told with the walk; true when none.
    bool walkholds(world where, const std::vector<step> &steps, const std::vector<std::set<int>> &restartsets,
                   const std::vector<readback> &ways)
    {
        std::map<std::set<int>, walkrun> straight;
        straight[{}] = run(where, steps, {}, readback::none);
        for (const std::set<int> &restarts : restartsets)
            for (const readback way : ways) {
                const walkrun again = run(where, steps, restarts, way);
                // Until a kill loses an edit the walk goes as it went with it.
                const auto straightwithout = [&](const std::set<int> &lost) -> const walkrun & {
                    if (!straight.contains(lost))
                        straight[lost] = run(where, steps, {}, readback::none, lost);
                    return straight[lost];
                };
                const walkrun &reference = straightwithout(again.lostedits);
                std::string when = way == readback::kill ? "killed after steps" : "saved and read back after steps";
                for (const int restart : restarts)
                    when += " " + std::to_string(restart);
                // What follows an edit a kill lost may go its own way (the
                // log's entries made since the edit are made again, in
                // another order): the walk is compared up to that kill, and
                // just after it, all but the pop-up chosen first.
                const std::size_t last = again.firstloss < 0 ? steps.size() - 1 : std::size_t(again.firstloss);
                for (std::size_t index = std::size_t(*restarts.begin()); index <= last; ++index) {
                    seen expected = straightwithout(again.lostby[index]).after[index];
                    seen readback = again.after[index];
                    if (int(index) == again.firstloss)
                        expected.onscreen = readback.onscreen = "";
                    if (!(readback == expected)) {
                        ADD_FAILURE() << when << ", differs after step " << index << " (" << stepsnamed(steps)
                                      << ")\nstraight through:" << ::testing::PrintToString(expected)
                                      << "\nread back:" << ::testing::PrintToString(readback);
                        return false;
                    }
                }
                if (again.firstloss >= 0)
                    continue;
                // A pop-up on screen at a crash comes back once; nothing else
                // pops up more or less often.
                std::map<std::string, int> extra = again.shown;
                for (const auto &[text, count] : reference.shown)
                    extra[text] -= count;
                for (const auto &[text, count] : extra) {
                    const auto reshown = again.reshown.find(text);
                    if (count < 0 || count > (reshown == again.reshown.end() ? 0 : reshown->second)) {
                        ADD_FAILURE() << when << ": \"" << text << "\" popped up " << count << " times more ("
                                      << stepsnamed(steps) << ")";
                        return false;
                    }
                }
            }
        return true;
    }
};

constexpr step minutes(int count)
{
    return {act::minutes, count};
}
constexpr step nextday(int hhmm)
{
    return {act::nextday, hhmm};
}
constexpr step just(act what)
{
    return {what, 0};
}

// The walks every test run makes, each read back after every step.
struct walk {
    const char *name;
    world where;
    std::vector<step> steps;
};

const walk walks[] = {
    // The card's missed payment on the 22nd re-sorts the bills behind the
    // greeting; answers of every kind follow, the greeting's OK among them.
    {"a new day's replays and the answers after",
     world::summer,
     {nextday(905),     just(act::greet), just(act::ok),     just(act::ok), minutes(50),     just(act::ok),
      nextday(905),     minutes(2),       just(act::greet),  just(act::ok), just(act::stop), just(act::show),
      just(act::ok),    minutes(30),      just(act::snooze), minutes(6),    just(act::ok),   nextday(900),
      just(act::greet), just(act::paid),  minutes(2),        just(act::ok), just(act::ok)}},
    // Days on which the greeting waits, a bill edited and not saved, the
    // exit's snoozing question, and a save.
    {"greetings left waiting, a bill edit, Yes and a save",
     world::summer,
     {nextday(830),        nextday(940),     just(act::ok),     just(act::editbill), minutes(5),
      just(act::greet),    just(act::ok),    just(act::snooze), just(act::yes),      nextday(900),
      just(act::editbill), just(act::save),  just(act::greet),  just(act::ok),       just(act::ok),
      nextday(1005),       just(act::greet), just(act::ok),     just(act::ok),       just(act::ok)}},
    // Across the New Year: the setup left waiting, then its OK, and the log
    // cleared on the 1st, when the month's support message stands in it.
    {"the New Year",
     world::newyear,
     {just(act::ok), nextday(905), just(act::greet), just(act::ok), just(act::ok), nextday(1005), just(act::greet),
      just(act::snooze), nextday(930), minutes(2), just(act::newyear), just(act::ok), just(act::clear), minutes(3),
      just(act::ok), nextday(900), just(act::greet), just(act::ok)}},
};

} // namespace

// Each walk read back after each of its steps, and killed after every one of them.
TEST_F(restartequivalence, EveryWalkReadsBackAsItWasAfterEveryStep)
{
    for (const walk &w : walks) {
        SCOPED_TRACE(w.name);
        std::vector<std::set<int>> each;
        std::set<int> every;
        for (int index = 0; index + 1 < int(w.steps.size()); ++index) {
            each.push_back({index});
            every.insert(index);
        }
        walkholds(w.where, w.steps, each, {readback::cleansave, readback::kill});
        walkholds(w.where, w.steps, {every}, {readback::kill});
    }
}

// Seeded random walks over the same steps, for the seconds the environment
// gives (ORVANE_RESTART_WALK_SECONDS; two walks otherwise), from the seed it
// gives (ORVANE_RESTART_WALK_SEED; 1 otherwise). Each walk is read back after
// a few of its steps chosen at random, once killed and once saved.
TEST_F(restartequivalence, RandomWalksReadBackAsTheyWere)
{
    const char *given = std::getenv("ORVANE_RESTART_WALK_SECONDS");
    const double seconds = given ? std::atof(given) : 0;
    const char *seedgiven = std::getenv("ORVANE_RESTART_WALK_SEED");
    const unsigned first = seedgiven ? unsigned(std::strtoul(seedgiven, nullptr, 10)) : 1;
    const auto began = std::chrono::steady_clock::now();
    unsigned seed = first;
    do {
        std::mt19937 draw(seed);
        const world where = draw() % 3 == 0 ? world::newyear : world::summer;
        // Answers most often; the clock always moving on.
        const act choices[] = {act::minutes, act::minutes,  act::minutes, act::nextday, act::ok,      act::ok,
                               act::ok,      act::stop,     act::snooze,  act::paid,    act::show,    act::greet,
                               act::greet,   act::editbill, act::save,    act::yes,     act::newyear, act::clear};
        std::vector<step> steps;
        int days = 0;
        const int length = 30 + int(draw() % 30);
        while (int(steps.size()) < length) {
            step s{choices[draw() % std::size(choices)]};
            if (s.what == act::minutes)
                s.number = 1 + int(draw() % 40);
            if (s.what == act::nextday) {
                if (++days > 6)
                    continue;
                s.number = 800 + int(draw() % 12) * 100 + int(draw() % 60);
            }
            steps.push_back(s);
        }
        std::set<int> killed, saved;
        for (int pick = 0; pick < 4; ++pick) {
            killed.insert(int(draw() % (steps.size() - 1)));
            saved.insert(int(draw() % (steps.size() - 1)));
        }
        const bool held = walkholds(where, steps, {killed}, {readback::kill}) &&
                          walkholds(where, steps, {saved}, {readback::cleansave});
        ASSERT_TRUE(held) << "seed " << seed;
        ++seed;
    } while (std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() < seconds ||
             seed - first < 2);
    std::printf("restart walks: seeds %u to %u held\n", first, seed - 1);
}
