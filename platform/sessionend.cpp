#include "platform/sessionend.h"

#include "platform/popupprocess.h"
#include "platform/singleinstance.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace
{

std::function<void()> sessionendhandler;
int signalpipe[2] = {-1, -1};
QSocketNotifier *signalnotifier = nullptr;
bool sessionending = false;
unsigned endlimit = sessionendlimitseconds;
volatile sig_atomic_t endlimitarmed = 0;
volatile sig_atomic_t signalled = 0;
// What a signal waits for (sessionendwait's bits): the save until told otherwise.
std::atomic<unsigned> waitsfor{unsigned(sessionendwait::save)};
static_assert(std::atomic<unsigned>::is_always_lock_free, "read in signal context");

// The paths a sudden end removes, kept where the signal can read them
// without taking memory: each written whole before it is counted.
constexpr int suddenendpathcount = 4;
char suddenendpaths[suddenendpathcount][PATH_MAX];
std::atomic<int> suddenendpathsnamed{0};

// Nothing to save: the process ends here and now, as its way out would,
// with the calls a signal may make.
[[noreturn]] void endatonce()
{
    const int named = suddenendpathsnamed.load();
    for (int path = 0; path < named; ++path)
        ::unlink(suddenendpaths[path]);
    ::_exit(0);
}

// Runs in signal context: only the write of one byte, the alarm and the end
// at once are allowed here. The save runs on the GUI thread, when it reads
// the byte; a GUI thread held up outside its loop (waiting for another
// thread, or in a call that does not return) never reads it, and the
// alarm's own action ends the process then.
void onsignal(int)
{
    if (waitsfor.load() == 0)
        endatonce();
    signalled = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalpipe[1], &byte, 1);
    if (!endlimitarmed) {
        endlimitarmed = 1;
        ::alarm(endlimit);
    }
}

void runhandler()
{
    // A second signal while the save runs must not start a second save.
    if (sessionending)
        return;
    sessionending = true;
    if (sessionendhandler)
        sessionendhandler();
}

// The handler's save, and the end at once. A second signal, or the session
// manager's request, while the first one's save runs leaves it to end the process.
void endsession()
{
    if (sessionending)
        return;
    runhandler();
    // The next start finds no socket or lock of ours to step over, and the
    // runtime folder keeps no pop-up socket of this run.
    closepopuplinksocket();
    releasesingleinstance();
    std::fflush(nullptr);
    ::_exit(0);
}

void installsignals()
{
    if (signalpipe[0] >= 0)
        return;
    if (::pipe(signalpipe) != 0)
        return;
    for (int end : signalpipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    signalnotifier = new QSocketNotifier(signalpipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(signalnotifier, &QSocketNotifier::activated, [] {
        char buffer[16];
        while (::read(signalpipe[0], buffer, sizeof buffer) > 0) {
        }
        endsession();
    });
    struct sigaction action {
    };
    action.sa_handler = onsignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
    // Whatever the process was started with, these reach it and the alarm ends it.
    ::signal(SIGALRM, SIG_DFL);
    sigset_t reaching;
    sigemptyset(&reaching);
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGALRM})
        sigaddset(&reaching, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &reaching, nullptr);
}

} // namespace

void installsessionendhandler(std::function<void()> handler)
{
    sessionendhandler = std::move(handler);
    sessionending = false;
    if (!QCoreApplication::instance())
        return;
    installsignals();
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        static bool connected = false;
        if (!connected) {
            connected = true;
            QObject::connect(application, &QGuiApplication::commitDataRequest, [](QSessionManager &) { endsession(); });
        }
    }
}

void raisesessionend()
{
    runhandler();
}

void setsessionendlimit(unsigned seconds)
{
    endlimit = seconds;
}

void setsessionendwait(sessionendwait what, bool waits)
{
    if (waits) {
        waitsfor.fetch_or(unsigned(what));
        return;
    }
    // A signal that came while the writes ran ends the process once they are
    // done, unless its save has begun.
    if (waitsfor.fetch_and(~unsigned(what)) == unsigned(what) && signalled && !sessionending)
        endatonce();
}

void removeatsuddenend(const std::string &path)
{
    const int named = suddenendpathsnamed.load();
    if (named >= suddenendpathcount || path.size() >= PATH_MAX)
        return;
    for (int kept = 0; kept < named; ++kept)
        if (path == suddenendpaths[kept])
            return;
    std::memcpy(suddenendpaths[named], path.c_str(), path.size() + 1);
    suddenendpathsnamed.store(named + 1);
}
