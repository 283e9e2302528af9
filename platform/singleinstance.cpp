#include "platform/singleinstance.h"

#include "platform/descriptors.h"
#include "platform/localsockets.h"
#include "platform/sessionend.h"
#include "platform/userfolders.h"

#include <QLockFile>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr char showrequest[] = "show\n";
constexpr std::size_t showwordlength = 4; // "show" at the start of a message is enough
// Later starts arrive one at a time; a few waiting in the queue is plenty.
constexpr int listenbacklog = 4;
// A start that connects and says nothing is let go after this long, and only
// this many are served at once, so a stuck asker cannot pile up descriptors.
constexpr int connectiondeadlinems = 1000;
constexpr int maxopenconnections = 8;
// How long a later start keeps trying while the first one is not listening yet,
// and how long one attempt may wait on a full queue.
constexpr auto askfor = std::chrono::milliseconds(1000);
constexpr long askattemptus = 200000;
constexpr long askpauseus = 20000;

int openconnections = 0;

bool askrunninginstancetoshow(const std::string &socketpath)
{
    sockaddr_un address;
    if (!localsocketaddress(socketpath, address))
        return false;
    const auto giveup = std::chrono::steady_clock::now() + askfor;
    do {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        // A connect to a full queue, and a send, wait at most this long.
        const timeval limit = {0, askattemptus};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            // MSG_NOSIGNAL: a first process that went away must not end us with SIGPIPE.
            const ssize_t sent = ::send(fd, showrequest, sizeof showrequest - 1, MSG_NOSIGNAL);
            closedescriptor(fd);
            return sent == ssize_t(sizeof showrequest - 1);
        }
        closedescriptor(fd);
        const timespec pause = {0, askpauseus * 1000};
        ::nanosleep(&pause, nullptr);
    } while (std::chrono::steady_clock::now() < giveup);
    return false;
}

// One accepted later start: read until "show" can be told apart, then close.
struct showconnection {
    int fd = -1;
    QSocketNotifier *notifier = nullptr;
    std::string received;
};

void closeconnection(showconnection &connection)
{
    if (connection.fd < 0)
        return;
    // The notifier stops watching before its descriptor goes; it is deleted
    // once its own signal has returned.
    connection.notifier->setEnabled(false);
    connection.notifier->deleteLater();
    closedescriptor(connection.fd);
    connection.fd = -1;
    --openconnections;
}

void readshowrequest(const std::shared_ptr<showconnection> &connection, const std::function<void()> &onshowrequest)
{
    if (connection->fd < 0)
        return;
    bool ended = false;
    while (connection->received.size() < showwordlength) {
        char bytes[16];
        const ssize_t count = ::recv(connection->fd, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count > 0) {
            connection->received.append(bytes, std::size_t(count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        ended = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    if (connection->received.size() < showwordlength && !ended)
        return; // more to come
    const bool show = connection->received.compare(0, showwordlength, showrequest, showwordlength) == 0;
    closeconnection(*connection);
    if (show && onshowrequest)
        onshowrequest();
}

void acceptshowrequests(int listener, const std::function<void()> &onshowrequest)
{
    for (;;) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // EAGAIN: the queue is empty; anything else: try at the next wake-up
        }
        if (!localpeeristhisuser(fd) || openconnections >= maxopenconnections) {
            closedescriptor(fd);
            continue;
        }
        ++openconnections;
        auto connection = std::make_shared<showconnection>();
        connection->fd = fd;
        connection->notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
        QObject::connect(connection->notifier, &QSocketNotifier::activated, connection->notifier,
                         [connection, onshowrequest] { readshowrequest(connection, onshowrequest); });
        QTimer::singleShot(connectiondeadlinems, connection->notifier, [connection] { closeconnection(*connection); });
        // Bytes may have arrived with the connection itself.
        readshowrequest(connection, onshowrequest);
    }
}

// The instance this process holds. Letting it go at the end removes the
// socket before the lock, so that it never removes the next holder's socket.
struct heldinstance {
    std::unique_ptr<QLockFile> lock;
    std::string socketpath;
    int listener = -1;

    ~heldinstance()
    {
        release();
    }

    void release()
    {
        if (listener >= 0)
            ::unlink(socketpath.c_str());
        listener = -1;
        lock.reset();
    }
};

// Made at the first claim, so that it is let go before anything the process
// set up to run at exit before then (a test removing its runtime folder).
heldinstance &held()
{
    static heldinstance instance;
    return instance;
}

} // namespace

instanceclaim claimsingleinstance(const std::string &name)
{
    heldinstance &instance = held();
    const std::string base = userruntimefolder() + '/' + name;
    const std::string socketpath = base + ".socket";

    auto candidate = std::make_unique<QLockFile>(QString::fromStdString(base + ".lock"));
    candidate->setStaleLockTime(0); // a lock is stale only when its process is gone
    // The lock file is made user-only as it is made (it would be made
    // readable by all): the claim comes first in the start, before any
    // thread that could make a file meanwhile.
    const mode_t kept = ::umask(S_IRWXG | S_IRWXO);
    const bool locked = candidate->tryLock(0);
    ::umask(kept);
    if (!locked) {
        if (candidate->error() != QLockFile::LockFailedError)
            return instanceclaim::failed;
        askrunninginstancetoshow(socketpath);
        return instanceclaim::handedover;
    }
    instance.lock = std::move(candidate);

    // Only the holder of the lock may replace the socket. Failing that we
    // still run; only the hand-over is lost.
    instance.listener = listenatlocalpath(socketpath, listenbacklog);
    if (instance.listener >= 0) {
        instance.socketpath = socketpath;
        removeatsuddenend(socketpath);
    }
    removeatsuddenend(base + ".lock");
    return instanceclaim::first;
}

void serveshowrequests(std::function<void()> onshowrequest)
{
    const int listener = held().listener;
    if (listener < 0)
        return;
    // Listens for the life of the process, on the GUI thread. Later starts
    // that came before the application wait in the queue, which wakes it at once.
    auto *notifier = new QSocketNotifier(listener, QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [listener, onshowrequest] { acceptshowrequests(listener, onshowrequest); });
}

void releasesingleinstance()
{
    held().release();
}
