/*
 * Checks the deferred-action table that rundeferredactions advances by one 100 ms tick per call.
 * scheduledeferredaction arms an entry with a period in milliseconds. The first tick after arming
 * only clears a skip flag, and each later tick adds 100 to the entry's elapsed count while it is
 * active; the entry runs once that count reaches its period. One-shot entries disarm after they
 * run, while the blink starts its count over and stays armed. The first fixture checks only this
 * timing, the second the state each action body changes, and the last tests wire the ticks to the
 * real timer and the Qt event loop.
 */
#include "shell/deferredactions.h"

#include "eventloopwait.h"
#include "organiser/listrowpresses.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/timers.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "qtapp.h"
#include "shell/newdaywindows.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "skin/deferredactionids.h"
#include "skin/formids.h"
#include "skin/listboxes.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textfields.h"
#include "skin/viewids.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{

class DeferredActions : public ::testing::Test
{
  protected:
    // Ticks until the action is no longer armed; the number of ticks, or -1.
    static int ticksuntildisarmed(int id, int limit = 50)
    {
        // Counting starts at 1, so a return of 2 means the action ran on the second call. The
        // default limit of 50 covers periods up to 4900 ms, and longer ones pass a larger limit.
        for (int tick = 1; tick <= limit; ++tick) {
            rundeferredactions();
            // Reads the table directly: a one-shot action's active mark drops to 0 on the tick it
            // runs.
            if (!deferredactions[id].active)
                return tick;
        }
        // -1 shows that the action was still armed after limit ticks, and the caller's EXPECT_EQ
        // reports it against the expected count.
        return -1;
    }
};

TEST_F(DeferredActions, OneShotRunsOnTheTickAfterItsPeriod)
{
    struct periodcase {
        std::uint16_t period;
        int ticks;
    };
    // Armed with period P, an action runs on the (P/100 + 1)-th tick.
    for (const periodcase c : {periodcase{100, 2}, {500, 6}, {1000, 11}}) {
        // Arming the same id each round restarts it, so the rounds don't carry into one another.
        // For example, 500 runs on tick 6: the skipped tick, then 100, 200, 300, 400 and 500.
        scheduledeferredaction(deferredaction::folderdoubleclick, c.period);
        EXPECT_EQ(ticksuntildisarmed(deferredaction::folderdoubleclick), c.ticks) << c.period;
    }
}

TEST_F(DeferredActions, PeriodBetweenTwoTicksRunsOnTheTickAfterIt)
{
    struct periodcase {
        std::uint16_t period;
        int ticks;
    };
    // The first tick at or past the period, after the one skipped; the longest
    // period still comes due rather than its count wrapping past it.
    for (const periodcase c : {periodcase{0, 2}, {101, 3}, {150, 3}, {199, 3}, {250, 4}, {65535, 657}}) {
        // Traced: 0 runs on tick 2, the first counting tick, already at or past it. 150 reaches
        // 100 on tick 2 and 200 on tick 3. 65535 needs 656 counting ticks, 65600 ms, plus the
        // skip, making 657.
        scheduledeferredaction(deferredaction::folderdoubleclick, c.period);
        // The limit of 1000 leaves room for the 657 ticks of the longest period.
        EXPECT_EQ(ticksuntildisarmed(deferredaction::folderdoubleclick, 1000), c.ticks) << c.period;
    }
}

TEST_F(DeferredActions, RearmingRestartsTheWait)
{
    scheduledeferredaction(deferredaction::folderdoubleclick, 500);
    for (int tick = 0; tick < 4; ++tick)
        rundeferredactions();
    // Four ticks leave the count at 300. Arming again throws that away and sets the skip flag once
    // more, so the wait is the full six ticks and not the two that were left.
    scheduledeferredaction(deferredaction::folderdoubleclick, 500);
    EXPECT_EQ(ticksuntildisarmed(deferredaction::folderdoubleclick), 6);
}

TEST_F(DeferredActions, BlinkingActionsStayArmed)
{
    scheduledeferredaction(deferredaction::waitingblink, 1000);
    for (int tick = 0; tick < 40; ++tick)
        rundeferredactions();
    // After 40 ticks a one-shot of 1000 ms would long be gone. The blink is still active with its
    // count below the period, so each run starts the count over rather than letting it grow.
    EXPECT_EQ(deferredactions[deferredaction::waitingblink].active, 1);
    EXPECT_LT(deferredactions[deferredaction::waitingblink].elapsed, 1000);
}

TEST_F(DeferredActions, CancelledActionKeepsItsCountForLater)
{
    scheduledeferredaction(deferredaction::folderdoubleclick, 500);
    for (int tick = 0; tick < 3; ++tick)
        rundeferredactions();
    // Three ticks are the skipped one, then 100 and 200. Clearing active by hand stops the
    // counting without touching elapsed, and the ten ticks then leave it at 200.
    deferredactions[deferredaction::folderdoubleclick].active = 0;
    for (int tick = 0; tick < 10; ++tick)
        rundeferredactions();
    EXPECT_EQ(deferredactions[deferredaction::folderdoubleclick].elapsed, 200);
    // Setting active back does not set the skip flag again, so counting goes on from 200: 300,
    // 400, and 500 on the third tick.
    deferredactions[deferredaction::folderdoubleclick].active = 1;
    EXPECT_EQ(ticksuntildisarmed(deferredaction::folderdoubleclick), 3);
}

TEST_F(DeferredActions, OutOfRangeIdsAreIgnored)
{
    // noid and 16 are both treated as out of range here; the loop below expects neither call to
    // have armed any entry.
    scheduledeferredaction(deferredaction::id(noid), 100);
    scheduledeferredaction(deferredaction::id(16), 100);
    for (const deferredactiontimer &action : deferredactions)
        EXPECT_EQ(action.active, 0);
}

} // namespace

// The bodies of the actions, as they show in the state they drive.
namespace
{

// Runs the real action bodies and checks the globals they change. paintingsuspended is set for
// every test; only the copy-time hint test clears it, because it reads drawn pixels.
class DeferredActionBodies : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ensureqtapplication();
        paintingsuspended = 1;
        // The row flash picks its list by contactsubview, so each test starts from the personal
        // contacts.
        contactsubview = view::personalcontacts;
    }

    static void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            rundeferredactions();
    }

    static std::int16_t addlist(const char *name, view::id view)
    {
        // The list goes on the main window under the given view; its index is found again by name
        // rather than taken from the add.
        addlistbox(form::mainwindow, noid, view, noid, name, 30, 200, 400, 15, 14, 6, 0, -5, 0, 1);
        return findlistbox(name);
    }
};

TEST_F(DeferredActionBodies, RearmedOneShotRunsOnceAfterTheNewWait)
{
    scheduledeferredaction(deferredaction::folderdoubleclick, 500);
    // The folder double-click body clears folderclickcount to 0, as the checks below show, so the
    // count tells whether the body ran and how often.
    folderclickcount = 2;
    tick(4);
    scheduledeferredaction(deferredaction::folderdoubleclick, 500);
    // Rearming after 300 ms restarts the wait: five ticks reach only 400 ms, and the sixth reaches
    // 500.
    tick(5);
    EXPECT_EQ(folderclickcount, 2) << "ran before the new wait was over";
    tick(1);
    EXPECT_EQ(folderclickcount, 0);
    // Set to 1 again; twenty more ticks leave it at 1, which shows the one-shot disarmed after its
    // single run.
    folderclickcount = 1;
    tick(20);
    EXPECT_EQ(folderclickcount, 1) << "ran twice";
}

TEST_F(DeferredActionBodies, ActionRestoredAfterAReloadRunsWhenItsKeptCountReachesItsPeriod)
{
    // A greeting is marked pending before the action is armed. After the body runs the mark is
    // still 1, because the greeting waits for its answer.
    newdaygreetingpending = 1;
    scheduledeferredaction(deferredaction::newdaygreeting, 100);
    tick(1); // only clears the skip flag
    // With the skip flag already cleared, the count stays at 0 while the action is inactive. Five
    // ticks therefore build nothing: no opening flag and no newdaydate text item.
    deferredactions[deferredaction::newdaygreeting].active = 0;
    tick(5);
    EXPECT_EQ(newdaygreetingopening, 0);
    EXPECT_LT(findtextitem("newdaydate"), 0);
    deferredactions[deferredaction::newdaygreeting].active = 1; // as the reload's restore sets it
    // Reactivated, one tick brings the count to 100, the period, so the body runs on this very
    // tick.
    tick(1);
    // The greeting was built and is on its way; it waits for its answer.
    EXPECT_EQ(newdaygreetingopening, 1);
    EXPECT_GE(findtextitem("newdaydate"), 0);
    EXPECT_EQ(newdaygreetingpending, 1);
    EXPECT_EQ(deferredactions[deferredaction::newdaygreeting].active, 0);
}

TEST_F(DeferredActionBodies, BlinkTogglesOnlyWhatIsWaiting)
{
    struct blinkcase {
        std::uint8_t locked, quiet, quietmodeon;
        std::uint8_t reminderphase, quietphase; // after one run
    };
    // Each row gives the locked and quiet waiting marks, quietmode, then the two phases expected
    // after the first run. The reminder phase toggles when either waiting mark is set and the
    // quiet-mode phase when quietmode is on; the last row, with nothing waiting, toggles neither.
    const blinkcase cases[] = {
        {1, 0, 0, 1, 0}, {0, 1, 0, 1, 0}, {0, 0, 1, 0, 1}, {1, 0, 1, 1, 1}, {0, 0, 0, 0, 0},
    };
    for (const blinkcase &c : cases) {
        reminderwaitingwhilelocked = c.locked;
        reminderwaitinginquietmode = c.quiet;
        quietmode = c.quietmodeon;
        // Both phases start at 0 each round, so the first run's toggle shows as 1.
        reminderblinkphase = 0;
        quietmodeblinkphase = 0;
        scheduledeferredaction(deferredaction::waitingblink, 1000);
        // Eleven ticks are the skipped one plus ten of 100 ms, which puts the first run at 1000
        // ms.
        tick(11);
        EXPECT_EQ(reminderblinkphase, c.reminderphase) << int(c.locked) << int(c.quiet) << int(c.quietmodeon);
        EXPECT_EQ(quietmodeblinkphase, c.quietphase) << int(c.locked) << int(c.quiet) << int(c.quietmodeon);
        // Ten more ticks bring the second run, which toggles each phase back, and the action stays
        // armed for the next.
        tick(10);
        EXPECT_EQ(reminderblinkphase, 0);
        EXPECT_EQ(quietmodeblinkphase, 0);
        EXPECT_EQ(deferredactions[deferredaction::waitingblink].active, 1);
    }
}

TEST_F(DeferredActionBodies, RepeatingActionBetweenTwoTicksRunsOnEveryTickPastIt)
{
    // The waiting marks blink every second tick with a period of 150 ms.
    reminderwaitingwhilelocked = 1;
    // Traced: tick 1 is skipped, tick 2 reaches 100 ms, below 150, and tick 3 reaches 200 and
    // runs, starting over. So the body runs on ticks 3, 5 and 7, and the phase changes there.
    scheduledeferredaction(deferredaction::waitingblink, 150);
    std::vector<int> phases;
    for (int tick = 0; tick < 7; ++tick) {
        rundeferredactions();
        phases.push_back(reminderblinkphase);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 0, 1, 1, 0, 0, 1}));
}

TEST_F(DeferredActionBodies, RowFlashSelectsAndUnselectsThreeTimesAndEndsUnselected)
{
    struct flashcase {
        view::id view, subview;
        const char *list; // the list that flashes, or nullptr
    };
    // The list each view flashes: the contacts view takes the list of its subview, and the monthly
    // calendar flashes none.
    const flashcase cases[] = {
        {view::daily, view::personalcontacts, "dailyreminders"},
        {view::general, view::personalcontacts, "generalreminders"},
        {view::todos, view::personalcontacts, "todos"},
        {view::contacts, view::personalcontacts, "personalcontacts"},
        {view::contacts, view::businesscontacts, "businesscontacts"},
        {view::monthlycalendar, view::personalcontacts, nullptr},
    };
    for (const flashcase &c : cases) {
        // The tables are cleared each round, so findlistbox finds the five lists added just below.
        clearparttables();
        // All five lists are added under the daily view; which one flashes follows currentview and
        // contactsubview, not the view a list was added under.
        for (const char *name : {"dailyreminders", "generalreminders", "todos", "personalcontacts", "businesscontacts"})
            addlist(name, view::daily);
        currentview = c.view;
        contactsubview = c.subview;
        flashrow = 4;
        flashcount = 0;
        // flashrow 4 is the row the flash selects. flashcount starts at 0 and must be back at 0
        // once the flash is over.
        scheduledeferredaction(deferredaction::rowflash, 200);
        // The first tick is the skipped one; after it, every two ticks make 200 ms and one run of
        // the body.
        tick(1);
        std::vector<std::uint16_t> seen;
        // At most eight runs are watched, and the loop stops once the action has disarmed. The
        // seven expected readings show that this happens on the seventh run.
        for (int run = 0; run < 8 && deferredactions[deferredaction::rowflash].active; ++run) {
            tick(2);
            if (c.list)
                seen.push_back(listboxes[findlistbox(c.list)].selected);
        }
        EXPECT_EQ(deferredactions[deferredaction::rowflash].active, 0) << c.view;
        EXPECT_EQ(flashcount, 0);
        if (c.list) {
            // Runs one to six select row 4 and clear it in turn, three times; the seventh leaves
            // it cleared and disarms the action.
            const std::vector<std::uint16_t> expected = {4, noid, 4, noid, 4, noid, noid};
            EXPECT_EQ(seen, expected) << c.list;
        }
        for (const char *name : {"dailyreminders", "generalreminders", "todos", "personalcontacts", "businesscontacts"})
            if (!c.list || std::string(name) != c.list) {
                EXPECT_EQ(listboxes[findlistbox(name)].selected, noid) << name << " in view " << c.view;
            }
    }
}

TEST_F(DeferredActionBodies, CopyTimeHintShowsOnEveryOtherRun)
{
    // paintingsuspended is cleared here so that the pixels read below show what the hint draws.
    paintingsuspended = 0;
    programformimage = canvas(460, 600);
    skinsettings[skinline::textcolour].colour = makecolour(0x12, 0x99, 0x34);
    skinsettings[skinline::commonfontheight].number = 14;
    skinsettings[skinline::listleft].number = 30;
    addlist("dailyreminders", view::daily);
    copytimepick.start = 1;

    // The hint's area, and the strip right of where the hint must end.
    auto region = [](int left, int right) {
        std::vector<std::uint32_t> pixels;
        for (int y = 560; y < 600; ++y)
            for (int x = left; x < right; ++x)
                pixels.push_back(programformimage.pixel(x, y));
        return pixels;
    };
    scheduledeferredaction(deferredaction::copytimehint, 500);
    std::vector<std::vector<std::uint32_t>> hint, beyond;
    for (int run = 0; run < 4; ++run) {
        // What the previous run drew goes, as the window's own painting covers it.
        programformimage.fill(0xFFFFFF);
        // The first run comes after six ticks, the skipped one and five of 100 ms; each later run
        // comes five ticks after the last, as the count starts over.
        tick(run == 0 ? 6 : 5);
        // The hint is read from x 200 to 429. The strip from 430 to 459 must look the same after
        // every run, so the hint never draws into it.
        hint.push_back(region(200, 430));
        beyond.push_back(region(430, 460));
    }
    // Hidden on the first and third runs, shown on the second and fourth.
    EXPECT_EQ(hint[0], hint[2]);
    EXPECT_EQ(hint[1], hint[3]);
    EXPECT_NE(hint[0], hint[1]);
    for (int run = 1; run < 4; ++run)
        EXPECT_EQ(beyond[run], beyond[0]) << run;
    EXPECT_EQ(deferredactions[deferredaction::copytimehint].active, 1);
}

// The start writes its preferences once its first window is up. Until they
// are on disk it is not complete, and nothing else runs: what its first
// minute found shows after the save, the pop-up too, which does not start at
// once as it does later.
TEST_F(DeferredActionBodies, TheStartCompletesOnceItsHeldSaveIsWrittenAndNothingRunsBefore)
{
    // The profile file gets a folder of its own, which is removed at the end.
    const std::filesystem::path folder = maketestfolder("heldsave");
    profilefolder = folder.string();
    activeprofilefile = "held.pro";
    // While saves are held, the preference save below returns true without the file reaching the
    // disk, as the check further down confirms.
    holdpreferencessaves();
    ASSERT_TRUE(saveprofilepreferences(activeprofilefile));
    // Static so the captureless writer can read it, and atomic because the writer polls it while
    // the test sets it. It is reset because a static keeps its value across runs of the test.
    static std::atomic<bool> diskready;
    diskready = false;
    // The writer waits in 5 ms steps, at most 4000 of them or about 20 s, until diskready is set,
    // and only then writes the file atomically.
    setheldpreferenceswriter([](const std::string &path, const std::string &text) {
        for (int step = 0; step < 4000 && !diskready; ++step)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return writefileatomic(path, text);
    });
    // Hands the held text to that writer. The checks below run while the writer still waits, so
    // this call must return without waiting for the write.
    writeheldpreferences();

    // The completion and a folder double-click are both armed with 100 ms, and the reminder pop-up
    // is armed after them.
    scheduledeferredaction(deferredaction::completestartup, 100);
    folderclickcount = 1;
    scheduledeferredaction(deferredaction::folderdoubleclick, 100);
    schedulereminderpopup();
    // Runs the event loop for 100 ms with a condition that never holds, so anything the pop-up
    // would start straight away has its chance.
    waitwhileeventsrun([] { return false; }, 100);
    // Five ticks are well past the 100 ms periods. Yet with the write held back, the completion
    // stays armed, the double-click has not run and the pop-up still waits.
    tick(5);
    EXPECT_TRUE(deferredactions[deferredaction::completestartup].active);
    EXPECT_EQ(folderclickcount, 1);
    EXPECT_TRUE(deferredactions[deferredaction::reminderpopup].active) << "the pop-up waits for the completion";
    EXPECT_FALSE(std::filesystem::exists(folder / "held.pro"));

    diskready = true;
    // Up to 2000 rounds of 5 ms and one tick, about 10 s, for the write to finish and the
    // completion to disarm.
    for (int step = 0; step < 2000 && deferredactions[deferredaction::completestartup].active; ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        tick(1);
    }
    EXPECT_FALSE(deferredactions[deferredaction::completestartup].active);
    EXPECT_TRUE(std::filesystem::exists(folder / "held.pro"));
    // One tick after the completion, the held double-click and the pop-up both run.
    tick(1);
    EXPECT_EQ(folderclickcount, 0);
    EXPECT_FALSE(deferredactions[deferredaction::reminderpopup].active);

    // Once the start is complete, a pop-up starts as soon as it is armed.
    schedulereminderpopup();
    // No ticks this time: only the event loop runs, and the pop-up disarms by itself.
    EXPECT_TRUE(waitwhileeventsrun([] { return !deferredactions[deferredaction::reminderpopup].active; }));
    std::filesystem::remove_all(folder);
}

// A window an action opens modally comes up after the tick has returned, and
// the 100 ms timer goes on ticking while it is open.
TEST_F(DeferredActionBodies, ModalWindowOpensAfterTheTickAndTimersKeepRunning)
{
    // The form is created once and reused if an earlier test already made it.
    if (!formexists(form::newdaygreeting))
        createform(form::newdaygreeting, "New Day", {});
    // From here on the 100 ms timer drives the ticks, so the blink keeps running while the modal
    // form is up.
    settimerhandler(programtimer::generalpurpose, rundeferredactions);
    reminderwaitingwhilelocked = 1;
    scheduledeferredaction(deferredaction::waitingblink, 1000);

    bool openedatonce = false;
    int blinkswhileopen = 0;
    bool closed = false;
    // The callback sets closed once the form, shown modally, has been closed.
    showformmodallater(form::newdaygreeting, [&] { closed = true; });
    // Read right after the call: a form already visible here would mean it opened inside the call.
    openedatonce = formvisible(form::newdaygreeting);

    std::uint8_t lastphase = reminderblinkphase;
    QEventLoop loop;
    QTimer watcher;
    watcher.setInterval(50);
    // Every 50 ms the watcher counts the blink-phase changes seen while the form is visible. It
    // hides the form after two, and ends the loop once the close callback has run.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (formvisible(form::newdaygreeting) && reminderblinkphase != lastphase) {
            ++blinkswhileopen;
            lastphase = reminderblinkphase;
        }
        if (blinkswhileopen >= 2)
            hideform(form::newdaygreeting);
        if (closed)
            loop.quit();
    });
    // A 10 s limit, so a form that never opens or never closes cannot hang the test.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    enabletimer(programtimer::generalpurpose, true);
    watcher.start();
    loop.exec();
    // Disabled again so the timer does not tick into later tests.
    enabletimer(programtimer::generalpurpose, false);

    EXPECT_FALSE(openedatonce);
    EXPECT_GE(blinkswhileopen, 2);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(formvisible(form::newdaygreeting));
}

// Idle, the 100 ms timer does not wake the program: wired as the program wires
// it, it runs only from an arming to the tick that leaves nothing armed.
TEST(DeferredActionTimer, RunsOnlyWhileAnActionIsArmed)
{
    ensureqtapplication();
    // The handler is the program's own; the work predicate deferredactionarmed decides whether the
    // enabled timer actually runs.
    settimerhandler(programtimer::generalpurpose, generalpurposetimerTimer);
    settimerwork(programtimer::generalpurpose, deferredactionarmed);
    enabletimer(programtimer::generalpurpose, true);
    EXPECT_FALSE(timerrunning(programtimer::generalpurpose));

    // Arming an action starts the timer at once, without waiting for a tick.
    scheduledeferredaction(deferredaction::folderdoubleclick, 200);
    EXPECT_TRUE(timerrunning(programtimer::generalpurpose));
    QEventLoop loop;
    QTimer hang;
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, &loop, &QEventLoop::quit);
    hang.start(20000);
    QTimer poll;
    // Polls every 10 ms and ends the loop as soon as the timer has stopped by itself; otherwise
    // hang ends it after 20 s.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
        if (!timerrunning(programtimer::generalpurpose))
            loop.quit();
    });
    poll.start(10);
    loop.exec();
    EXPECT_FALSE(deferredactions[deferredaction::folderdoubleclick].active); // it ran
    EXPECT_FALSE(timerrunning(programtimer::generalpurpose));
    // The timer is stopped but still enabled, so the next arming can start it again.
    EXPECT_TRUE(timerenabled(programtimer::generalpurpose));

    // Armed again, it wakes.
    scheduledeferredaction(deferredaction::folderdoubleclick, 100);
    EXPECT_TRUE(timerrunning(programtimer::generalpurpose));

    // The predicate and handler are taken back out, so later tests meet the timer unwired.
    enabletimer(programtimer::generalpurpose, false);
    settimerwork(programtimer::generalpurpose, {});
    settimerhandler(programtimer::generalpurpose, {});
}

} // namespace
