#include "platform/popupprocess.h"

#include "platform/childprocess.h"
#include "platform/files.h"
#include "platform/localsockets.h"
#include "platform/popupmessages.h"
#include "platform/sessionend.h"
#include "platform/userfolders.h"

#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTimer>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include <unistd.h>

namespace
{

// A connection that has not presented a token by then is dropped, and so is a
// program still there this long after it was ended.
constexpr int tokendeadlinems = 2000;
constexpr int lingerms = 2000;

struct popuplink {
    localserver *server = nullptr;
    // The program, kept running between pop-ups once started, and its
    // connection once that presented the token the program was started with.
    QProcess *process = nullptr;
    localconnection *connection = nullptr;
    QTimer *readytimer = nullptr;
    std::string token; // the current pop-up's; empty while none is current
    // The token the program was started with, until it presents it: a program
    // started hidden ahead of the first pop-up has one of its own.
    std::string programtoken;
    bool current = false; // a pop-up was started and is not let go
    // When the program was started: until it connects it is kept through
    // pop-ups that failed for want of it, up to the start limit.
    std::chrono::steady_clock::time_point startedat;
    bool presented = false;  // the connection presented the current pop-up's token
    unsigned generation = 0; // changes whenever the current pop-up changes
    popuplinkhandlers handlers;
    int readytimeout = popupreadytimeoutms;
    int startlimit = popupstartlimitms;
    // While the first window is being shown the program is not started: the
    // pop-up waits here for the start to complete.
    bool launchheld = false;
    std::string heldprogram;
    // Why the program of a pop-up could not be started at all, the first
    // time it could not, until the user has been told.
    const char *unstarted = nullptr;
    bool unstartedtold = false;
    // Everything started or accepted that may still be around, so that a reset
    // leaves nothing open behind it.
    std::vector<QPointer<QProcess>> processes;
    std::vector<QPointer<localconnection>> sockets;
};

popuplink &link()
{
    static popuplink state;
    return state;
}

std::string freshtoken()
{
    // 128 bits from the system's generator, as 32 hexadecimal digits.
    static const char digits[] = "0123456789abcdef";
    std::string token;
    for (int word = 0; word < 4; ++word) {
        const quint32 bits = QRandomGenerator::system()->generate();
        for (int nibble = 0; nibble < 8; ++nibble)
            token.push_back(digits[(bits >> (4 * nibble)) & 0xF]);
    }
    return token;
}

bool sametoken(const std::string &a, const std::string &b)
{
    if (a.size() != b.size() || a.empty())
        return false;
    unsigned char difference = 0;
    for (std::size_t at = 0; at < a.size(); ++at)
        difference |= static_cast<unsigned char>(a[at] ^ b[at]);
    return difference == 0;
}

// The program is let go with its pop-up: told nothing more, its connection
// closed once what was sent has gone, and ended if it is still there a little
// later. The next pop-up starts a fresh one.
void endprogram()
{
    popuplink &state = link();
    state.programtoken.clear();
    if (state.connection) {
        localconnection *connection = state.connection;
        state.connection = nullptr;
        connection->forgethandlers();
        if (connection->connected()) {
            connection->ondisconnected = [connection] { connection->deleteLater(); };
            connection->closeaftersending();
        } else {
            connection->deleteLater();
        }
    }
    if (QProcess *process = state.process) {
        state.process = nullptr;
        process->disconnect();
        if (process->state() == QProcess::NotRunning) {
            process->deleteLater();
        } else {
            QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
            QTimer::singleShot(lingerms, process, [process] { process->kill(); });
        }
    }
}

// The pop-up failed: started tells whether its program ran at all.
void fail(unsigned generation, const char *reason, bool started = true)
{
    popuplink &state = link();
    if (generation != state.generation || !state.current)
        return;
    if (!started && !state.unstarted && !state.unstartedtold)
        state.unstarted = reason;
    endpopupprogram();
    if (state.handlers.failed)
        state.handlers.failed(reason);
}

// The pop-up's time to say "ready" is up. A program that has not connected
// yet is slow to start (a loaded machine), not broken: the pop-up failed, but
// the program is kept to serve the next pop-up when it connects; started
// again, a program that slow would never get there. One that connected and
// keeps silent, or has not connected within its start limit, is ended.
void notanswered(unsigned generation)
{
    popuplink &state = link();
    if (generation != state.generation || !state.current)
        return;
    const bool starting = state.process && state.process->state() != QProcess::NotRunning && !state.connection;
    const auto starttime = std::chrono::steady_clock::now() - state.startedat;
    if (!starting || starttime >= std::chrono::milliseconds(state.startlimit)) {
        fail(generation, "Popup program did not answer");
        return;
    }
    releasepopupprogram();
    if (state.handlers.failed)
        state.handlers.failed("Popup program did not answer");
}

// The program ended, or its connection broke: a pop-up it was showing failed;
// between pop-ups it is only forgotten, and the next one starts afresh.
void programgone(QProcess *process, const char *reason, bool started = true)
{
    popuplink &state = link();
    if (process != state.process)
        return;
    if (state.current) {
        fail(state.generation, reason, started);
        return;
    }
    endprogram();
}

// Tells the running program of the pop-up now current: it presents that
// pop-up's token, says "ready" and gets its settings as a fresh one would.
void sendnext()
{
    popuplink &state = link();
    const std::string framed = framepopupcommand(popupnextword + state.token);
    state.connection->write(framed);
}

void hear(localconnection *socket, const std::shared_ptr<std::string> &received, const std::shared_ptr<bool> &heard)
{
    popuplink &state = link();
    received->append(socket->readall());
    std::string message;
    for (;;) {
        const popupmessageresult result = takepopupmessage(*received, popupcommandlimit, message);
        if (result == popupmessageresult::needmore)
            return;
        if (result == popupmessageresult::broken) {
            socket->abort();
            return;
        }
        const std::optional<std::string> word = popupcommandword(message);
        if (!*heard) {
            // The first message is the token the program was started with;
            // anything else ends the connection.
            if (!word || state.connection || !sametoken(*word, state.programtoken)) {
                socket->abort();
                return;
            }
            *heard = true;
            state.connection = socket;
            state.programtoken.clear();
            // A program started for this very pop-up is its pop-up at once;
            // one started hidden, or late for its pop-up, is told of a pop-up
            // that came up meanwhile, or says it waits for one.
            if (state.current && sametoken(*word, state.token))
                state.presented = true;
            else if (state.current)
                sendnext();
            else if (state.handlers.waiting)
                state.handlers.waiting();
            continue;
        }
        if (socket != state.connection) {
            socket->abort();
            return;
        }
        if (!word)
            continue;
        if (!state.presented) {
            // Between pop-ups, and until the program presents the token of the
            // pop-up now current, nothing it says is heard: a late word of the
            // last pop-up, or that pop-up's token, changes nothing.
            if (state.current && sametoken(*word, state.token))
                state.presented = true;
            continue;
        }
        if (*word == "ready") {
            state.readytimer->stop();
            if (state.handlers.ready)
                state.handlers.ready();
        } else if (state.handlers.command) {
            state.handlers.command(*word);
        }
    }
}

void accept(localconnection *socket)
{
    popuplink &state = link();
    std::erase_if(state.sockets, [](const QPointer<localconnection> &known) { return known.isNull(); });
    state.sockets.emplace_back(socket);
    if (!state.process || state.connection) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    auto received = std::make_shared<std::string>();
    auto heard = std::make_shared<bool>(false);
    socket->onreadable = [socket, received, heard] { hear(socket, received, heard); };
    socket->ondisconnected = [socket] {
        socket->deleteLater();
        popuplink &state = link();
        if (socket == state.connection)
            programgone(state.process, "Popup program ended without an answer");
    };
    QTimer::singleShot(tokendeadlinems, socket, [socket, heard] {
        if (!*heard)
            socket->abort();
    });
}

bool listening()
{
    popuplink &state = link();
    if (state.server && state.server->listening())
        return true;
    if (!state.server) {
        state.server = new localserver();
        state.server->onconnection = accept;
    }
    const std::string path = userruntimefolder() + "/orvane-popup-" + std::to_string(::getpid()) + ".socket";
    if (!state.server->listen(path))
        return false;
    removeatsuddenend(path);
    return true;
}

// Whether the program is there: started (QProcess may not have noticed yet
// that it runs) and not ended.
bool programalive()
{
    popuplink &state = link();
    return state.process && state.process->state() != QProcess::NotRunning;
}

// Starts the program with the given token to present; what went wrong, with
// nothing started, when it is missing, in a place others could change, or
// the socket cannot listen.
const char *launchprogram(const std::string &program, const std::string &token)
{
    popuplink &state = link();
    endprogram();
    if (!listening())
        return "Popup link could not listen";
    state.programtoken = token;
    state.startedat = std::chrono::steady_clock::now();
    state.process = new QProcess();
    QProcess *process = state.process;
    // The socket's name is no secret; the token is. Any process of the user
    // can read another's environment and command line, so the token goes down
    // the standard input, a pipe only this child holds, and nowhere else.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(popupsocketvariable, QString::fromStdString(state.server->path()));
    environment.remove(popuptokenvariable);
    process->setProcessEnvironment(environment);
    QObject::connect(process, &QProcess::started, process, [process, line = token + "\n"] {
        process->write(line.data(), qint64(line.size()));
        process->closeWriteChannel();
    });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            programgone(process, "Popup program failed to start", false);
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process] { programgone(process, "Popup program ended without an answer"); });
    // Killed before the program connected, the organiser would leave it
    // nothing to hear the end by: the program ends with the organiser.
    const programlaunch launched = startownprogram(*process, {absolutepath(program), "runbyorvane"});
    if (launched != programlaunch::started) {
        state.process = nullptr;
        state.programtoken.clear();
        delete process;
        switch (launched) {
        case programlaunch::missing:
            return "Popup program not found";
        case programlaunch::notexecutable:
            return popupprogramnotexecutable;
        case programlaunch::uncheckable:
            return popupprogramuncheckable;
        default:
            return popupprogramrefused;
        }
    }
    std::erase_if(state.processes, [](const QPointer<QProcess> &known) { return known.isNull(); });
    state.processes.emplace_back(process);
    return nullptr;
}

} // namespace

void setpopuplinkhandlers(popuplinkhandlers handlers)
{
    link().handlers = std::move(handlers);
}

void startpopupprogram(const std::string &program)
{
    popuplink &state = link();
    releasepopupprogram();
    const unsigned generation = state.generation;
    state.current = true;
    state.token = freshtoken();
    if (!state.readytimer) {
        state.readytimer = new QTimer();
        state.readytimer->setSingleShot(true);
    }
    state.readytimer->disconnect();
    QObject::connect(state.readytimer, &QTimer::timeout, [generation] { notanswered(generation); });

    state.readytimer->start(state.readytimeout);

    // A program still running from an earlier pop-up, or started hidden, is
    // kept: told the new token now, or as soon as it connects.
    if (programalive() && state.connection && state.connection->connected()) {
        sendnext();
        return;
    }
    if (programalive() && !state.connection)
        return;
    if (state.launchheld) {
        state.heldprogram = program;
        return;
    }
    if (const char *reason = launchprogram(program, state.token))
        QTimer::singleShot(0, [generation, reason] { fail(generation, reason, false); });
}

void holdpopupprogramlaunch(bool held)
{
    popuplink &state = link();
    state.launchheld = held;
    const std::string program = std::exchange(state.heldprogram, std::string());
    if (held || program.empty() || !state.current || programalive())
        return;
    const unsigned generation = state.generation;
    if (const char *reason = launchprogram(program, state.token))
        QTimer::singleShot(0, [generation, reason] { fail(generation, reason, false); });
}

void preparepopupprogram(const std::string &program)
{
    popuplink &state = link();
    if (state.current || state.launchheld || programalive())
        return;
    launchprogram(program, freshtoken());
}

bool sendpopupmessage(std::string_view bytes)
{
    popuplink &state = link();
    if (!state.current || !state.presented || !state.connection || !state.connection->connected())
        return false;
    state.connection->write(framepopupmessage(bytes));
    return true;
}

void releasepopupprogram()
{
    popuplink &state = link();
    ++state.generation;
    state.token.clear();
    state.heldprogram.clear();
    state.current = false;
    state.presented = false;
    if (state.readytimer)
        state.readytimer->stop();
}

void endpopupprogram()
{
    releasepopupprogram();
    endprogram();
}

bool popupprogramcurrent()
{
    return link().current;
}

const char *untoldpopupstartfailure()
{
    popuplink &state = link();
    if (!state.unstarted)
        return nullptr;
    state.unstartedtold = true;
    return std::exchange(state.unstarted, nullptr);
}

std::string popuplinkservername()
{
    popuplink &state = link();
    return state.server ? state.server->path() : std::string();
}

std::string currentpopuptoken()
{
    return link().token;
}

void setpopupreadytimeout(int milliseconds)
{
    link().readytimeout = milliseconds;
}

void setpopupstartlimit(int milliseconds)
{
    link().startlimit = milliseconds;
}

void closepopuplinksocket()
{
    popuplink &state = link();
    delete state.server;
    state.server = nullptr;
}

void resetpopuplinkstate()
{
    popuplink &state = link();
    endpopupprogram();
    for (const QPointer<localconnection> &socket : state.sockets)
        if (socket) {
            socket->forgethandlers();
            socket->abort();
            delete socket.data();
        }
    for (const QPointer<QProcess> &process : state.processes)
        if (process) {
            process->disconnect();
            process->kill();
            process->waitForFinished(2000);
            delete process.data();
        }
    closepopuplinksocket();
    delete state.readytimer;
    // Everything back as at the start but the handlers, which the program
    // registers once, and the generation, which a report still queued from
    // before must not match.
    popuplinkhandlers handlers = std::move(state.handlers);
    const unsigned generation = state.generation;
    state = popuplink{};
    state.handlers = std::move(handlers);
    state.generation = generation;
}
