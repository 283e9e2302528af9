#include "platform/sessionend.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{

std::function<void()> sessionendhandler;
int signalpipe[2] = {-1, -1};
QSocketNotifier *signalnotifier = nullptr;
bool sessionending = false;

// Runs in signal context: only the write of one byte is allowed here.
void onsignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalpipe[1], &byte, 1);
}

void runhandleronce()
{
    // A second signal while the save runs must not start a second save.
    if (sessionending)
        return;
    sessionending = true;
    if (sessionendhandler)
        sessionendhandler();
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
        runhandleronce();
    });
    struct sigaction action {
    };
    action.sa_handler = onsignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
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
            QObject::connect(application, &QGuiApplication::commitDataRequest,
                             [](QSessionManager &) { runhandleronce(); });
        }
    }
}

void raisesessionend()
{
    runhandleronce();
}
