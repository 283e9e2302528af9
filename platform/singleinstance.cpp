#include "platform/singleinstance.h"

#include "platform/userfolders.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <memory>

namespace
{

constexpr char showrequest[] = "show\n";

bool askrunninginstancetoshow(const QString &socketpath)
{
    // The first process may hold the lock but not listen yet; give it a second.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1000) {
        QLocalSocket socket;
        socket.connectToServer(socketpath);
        if (socket.waitForConnected(200)) {
            socket.write(showrequest);
            const bool sent = socket.waitForBytesWritten(200);
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(20);
    }
    return false;
}

} // namespace

instanceclaim claimsingleinstance(const std::string &name, std::function<void()> onshowrequest)
{
    const QString folder = QString::fromStdString(userruntimefolder());
    const QString base = folder + QLatin1Char('/') + QString::fromStdString(name);
    const QString socketpath = base + QStringLiteral(".socket");

    static std::unique_ptr<QLockFile> heldlock; // held for the life of the process
    auto candidate = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    candidate->setStaleLockTime(0); // a lock is stale only when its process is gone
    if (!candidate->tryLock(0)) {
        if (candidate->error() != QLockFile::LockFailedError)
            return instanceclaim::failed;
        askrunninginstancetoshow(socketpath);
        return instanceclaim::handedover;
    }
    heldlock = std::move(candidate);

    QLocalServer::removeServer(socketpath); // left behind by a process that died
    auto *server = new QLocalServer();      // lives as long as the process
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(socketpath)) {
        delete server;
        return instanceclaim::first; // we still run; only the hand-over is lost
    }
    QObject::connect(server, &QLocalServer::newConnection, [server, onshowrequest] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, [socket, onshowrequest] {
                if (socket->readAll().startsWith("show") && onshowrequest)
                    onshowrequest();
                socket->disconnectFromServer();
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return instanceclaim::first;
}
