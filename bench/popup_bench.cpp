// A due reminder to its pop-up on screen: from the tick of the due minute,
// through the dispatch, the pop-up's start right after it, the picture saved
// and the pop-up program told of it, to its window mapped on the X display
// (budget 300 ms); and the pop-up program's resident memory while it shows.
// Needs an X server: QT_QPA_PLATFORM=xcb DISPLAY=:n (the pop-up program runs
// where the organiser does). With the argument 1 the program is started hidden
// first, as the organiser does once its main window is up, and the first
// pop-up finds it running; with 0 the first pop-up starts it (the start of a
// Qt program, which bench/mapwatch measures for a bare window). Either way the
// first pop-up is reported as first_popup_ms; the program then stays, hidden,
// for the later ones (later_popups_ms, their mean). hidden_resident_kB is the
// program's resident memory while it waits hidden before the first pop-up.
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "platform/clock.h"
#include "shell/deferredactions.h"
#include "shell/reminderpopups.h"
#include "shell/timeprocessing.h"

#include "skinload.h"
#include "windowtitle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{

// True once a top-level window titled "popup" was mapped since the last call.
bool popupmapped(xcb_connection_t *connection)
{
    bool mapped = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            mapped = mapped || windowtitle(connection, map->window) == "popup";
        }
        std::free(event);
    }
    return mapped;
}

// Resident kB of our child named Popup; 0 when there is none.
long popupresidentkb()
{
    DIR *proc = opendir("/proc");
    if (!proc)
        return 0;
    long kb = 0;
    while (dirent *entry = readdir(proc)) {
        const std::string folder = std::string("/proc/") + entry->d_name;
        std::ifstream status(folder + "/status");
        std::string line, name;
        long parent = -1, rss = 0;
        while (std::getline(status, line)) {
            if (line.rfind("Name:", 0) == 0)
                name = line.substr(line.find_first_not_of(" \t", 5));
            else if (line.rfind("PPid:", 0) == 0)
                parent = std::atol(line.c_str() + 5);
            else if (line.rfind("VmRSS:", 0) == 0)
                rss = std::atol(line.c_str() + 6);
        }
        if (name == "Popup" && parent == long(::getpid()))
            kb = rss;
    }
    closedir(proc);
    return kb;
}

void BM_duereminderpopupmapped(benchmark::State &state)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        state.SkipWithError("needs an X display: run with QT_QPA_PLATFORM=xcb and DISPLAY set");
        return;
    }
    if (!loadprogramskin(ORVANE_PROGRAM_DIR)) {
        state.SkipWithError("the default skin did not load from the program folder");
        return;
    }
    QTemporaryDir data;
    datafolder = data.path().toStdString();
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    datetime clock{2026, 6, 15, 10, 0, 0, 0};
    setclocksource([&clock] { return clock; });
    readcurrenttime();
    readcurrentdate();
    // Started hidden once the main window is up, the program has a little
    // while before the first reminder falls due.
    long hiddenkb = 0;
    if (state.range(0) == 1) {
        preparereminderpopupprogram();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        hiddenkb = popupresidentkb();
    }
    long residentkb = 0;
    double firstms = -1;
    double laterms = 0;
    for (auto _ : state) {
        // The same day as the last processed minute: no greeting holds the pop-up back.
        lastprocessedtime = {currenttimehhmm(), 15, 5, 2026};
        lastcheckstamp = {2026, 5, 15, std::int16_t(currenttimehhmm())};
        newdaygreetingpending = 0;
        newyearpending = 0;
        firstrunpending = 0;
        clearreminderlog();
        addreminderlogentry(dailyreminderkind, 10, 0, 15, 5, 1010, "Water the plants", 0, 0);
        popupstopped();
        forgetpopupentry();
        clock.minute = (clock.minute + 1) % 60;
        popupmapped(connection);

        const auto start = std::chrono::steady_clock::now();
        timeupdatertimerTimer(); // the due minute: generation and dispatch arm the pop-up's start
        QElapsedTimer tick;
        tick.start();
        bool mapped = false;
        while (!mapped) {
            // The general-purpose timer's 100 ms ticks.
            if (tick.elapsed() >= 100) {
                tick.restart();
                rundeferredactions();
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            mapped = popupmapped(connection);
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
                state.SkipWithError("the pop-up never mapped");
                return;
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (firstms < 0)
            firstms = seconds * 1000;
        else
            laterms += seconds * 1000;

        state.PauseTiming();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        residentkb = std::max(residentkb, popupresidentkb());
        popupstopped();
        closereminderpopupprogram();
        settle.restart();
        while (settle.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
    }
    state.counters["popup_resident_kB"] = double(residentkb);
    state.counters["hidden_resident_kB"] = double(hiddenkb);
    state.counters["first_popup_ms"] = firstms;
    state.counters["later_popups_ms"] = state.iterations() > 1 ? laterms / double(state.iterations() - 1) : 0;
    endreminderpopupprogram();
    // Gone before the next run counts its pop-up program.
    QElapsedTimer gone;
    gone.start();
    while (gone.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    xcb_disconnect(connection);
    // The next run starts from a program state of its own.
    unloadprogramskin();
}
BENCHMARK(BM_duereminderpopupmapped)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

} // namespace
