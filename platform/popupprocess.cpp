#include "platform/popupprocess.h"

#include "platform/popupmessages.h"
#include "platform/userfolders.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTimer>

#include <memory>
#include <vector>

#include <unistd.h>

namespace
{

// A connection that has not presented a token by then is dropped, and so is a
// program still there this long after it was let go.
constexpr int tokendeadlinems = 2000;
constexpr int lingerms = 2000;

struct popuplink {
    QLocalServer *server = nullptr;
    QProcess *process = nullptr;
    QLocalSocket *connection = nullptr; // the current pop-up's, once it presented its token
    QTimer *readytimer = nullptr;
    std::string token;
    unsigned generation = 0; // changes whenever the current pop-up changes
    popuplinkhandlers handlers;
    int readytimeout = popupreadytimeoutms;
    // Everything started or accepted that may still be around, so that a reset
    // leaves nothing open behind it.
    std::vector<QPointer<QProcess>> processes;
    std::vector<QPointer<QLocalSocket>> sockets;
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

void fail(unsigned generation, const std::string &reason)
{
    popuplink &state = link();
    if (generation != state.generation || !state.process)
        return;
    releasepopupprogram();
    if (state.handlers.failed)
        state.handlers.failed(reason);
}

void hear(QLocalSocket *socket, const std::shared_ptr<std::string> &received, const std::shared_ptr<bool> &heard,
          unsigned generation)
{
    popuplink &state = link();
    received->append(socket->readAll().toStdString());
    std::string message;
    for (;;) {
        const popupmessageresult result = takepopupmessage(*received, popupcommandlimit, message);
        if (result == popupmessageresult::needmore)
            return;
        if (result == popupmessageresult::broken || generation != state.generation) {
            socket->abort();
            return;
        }
        const std::optional<std::string> word = popupcommandword(message);
        if (!*heard) {
            // The first message is the token; anything else ends the connection.
            if (!word || !sametoken(*word, state.token) || state.connection) {
                socket->abort();
                return;
            }
            *heard = true;
            state.connection = socket;
            continue;
        }
        if (socket != state.connection) {
            socket->abort();
            return;
        }
        if (!word)
            continue;
        if (*word == "ready") {
            state.readytimer->stop();
            if (state.handlers.ready)
                state.handlers.ready();
        } else if (state.handlers.command) {
            state.handlers.command(*word);
        }
        // A handler may have let this pop-up go: what follows is not heard.
        if (generation != state.generation)
            return;
    }
}

void accept()
{
    popuplink &state = link();
    while (QLocalSocket *socket = state.server->nextPendingConnection()) {
        std::erase_if(state.sockets, [](const QPointer<QLocalSocket> &known) { return known.isNull(); });
        state.sockets.emplace_back(socket);
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!state.process || state.connection) {
            socket->abort();
            continue;
        }
        auto received = std::make_shared<std::string>();
        auto heard = std::make_shared<bool>(false);
        const unsigned generation = state.generation;
        QObject::connect(socket, &QLocalSocket::readyRead, socket,
                         [socket, received, heard, generation] { hear(socket, received, heard, generation); });
        QTimer::singleShot(tokendeadlinems, socket, [socket, heard] {
            if (!*heard)
                socket->abort();
        });
        if (socket->bytesAvailable() > 0)
            hear(socket, received, heard, generation);
    }
}

bool listening()
{
    popuplink &state = link();
    if (state.server && state.server->isListening())
        return true;
    if (!state.server) {
        state.server = new QLocalServer();
        state.server->setSocketOptions(QLocalServer::UserAccessOption);
        QObject::connect(state.server, &QLocalServer::newConnection, state.server, accept);
    }
    const QString name =
        QString::fromStdString(userruntimefolder() + "/orvane-popup-" + std::to_string(::getpid()) + ".socket");
    QLocalServer::removeServer(name);
    return state.server->listen(name);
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
    state.process = new QProcess();
    QProcess *process = state.process;
    std::erase_if(state.processes, [](const QPointer<QProcess> &known) { return known.isNull(); });
    state.processes.emplace_back(process);
    const auto later = [generation](const char *reason) {
        QTimer::singleShot(0, [generation, reason] { fail(generation, reason); });
    };

    const QFileInfo file(QString::fromStdString(program));
    if (!file.isFile() || !file.isExecutable()) {
        later("Popup program not found");
        return;
    }
    if (!listening()) {
        later("Popup link could not listen");
        return;
    }
    if (!state.readytimer) {
        state.readytimer = new QTimer();
        state.readytimer->setSingleShot(true);
    }
    state.readytimer->disconnect();
    QObject::connect(state.readytimer, &QTimer::timeout,
                     [generation] { fail(generation, "Popup program did not answer"); });
    state.readytimer->start(state.readytimeout);

    state.token = freshtoken();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(popupsocketvariable, state.server->fullServerName());
    environment.insert(popuptokenvariable, QString::fromStdString(state.token));
    process->setProcessEnvironment(environment);
    process->setProgram(file.absoluteFilePath());
    process->setArguments({QStringLiteral("runbyorvane")});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::errorOccurred, process, [generation](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(generation, "Popup program failed to start");
    });
    QObject::connect(process, &QProcess::finished, process,
                     [generation] { fail(generation, "Popup program ended without an answer"); });
    process->start();
}

bool sendpopupmessage(std::string_view bytes)
{
    popuplink &state = link();
    if (!state.connection || state.connection->state() != QLocalSocket::ConnectedState)
        return false;
    const std::string framed = framepopupmessage(bytes);
    state.connection->write(framed.data(), qint64(framed.size()));
    state.connection->flush();
    return true;
}

void releasepopupprogram()
{
    popuplink &state = link();
    ++state.generation;
    state.token.clear();
    if (state.readytimer)
        state.readytimer->stop();
    if (state.connection) {
        // Closing waits for what was written to go.
        state.connection->disconnectFromServer();
        state.connection = nullptr;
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

bool popupprogramcurrent()
{
    return link().process != nullptr;
}

std::string popuplinkservername()
{
    popuplink &state = link();
    return state.server ? state.server->fullServerName().toStdString() : std::string();
}

std::string currentpopuptoken()
{
    return link().token;
}

void setpopupreadytimeout(int milliseconds)
{
    link().readytimeout = milliseconds;
}

void resetpopuplinkstate()
{
    popuplink &state = link();
    releasepopupprogram();
    for (const QPointer<QLocalSocket> &socket : state.sockets)
        if (socket) {
            socket->disconnect();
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
    state.sockets.clear();
    state.processes.clear();
    state.readytimeout = popupreadytimeoutms;
}
