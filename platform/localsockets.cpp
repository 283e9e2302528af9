/*
 * Builds AF_UNIX stream sockets by hand and runs their connections on Qt's event loop through
 * socket notifiers. localserver listens, drains its accept queue on each read wake-up and hands
 * each connection from this user to onconnection as a localconnection. That object reads
 * everything available into received before calling onreadable, and queues writes in outgoing,
 * sending what the socket takes and enabling its write notifier only while the socket is full.
 * finish is where a connection closes, and it reports ondisconnected once.
 */
#include "platform/localsockets.h"

#include "platform/descriptors.h"

#include <QSocketNotifier>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

bool localsocketaddress(const std::string &path, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The zeroed address keeps sun_path NUL-terminated, so a name must leave at least one byte for
    // the terminator.
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

int listenatlocalpath(const std::string &path, int backlog)
{
    sockaddr_un address;
    if (!localsocketaddress(path, address))
        return -1;
    struct stat existing;
    // lstat does not follow a link, and only a socket is removed; anything else at the path stays,
    // and bind then fails.
    if (::lstat(path.c_str(), &existing) == 0 && S_ISSOCK(existing.st_mode))
        ::unlink(path.c_str());

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // The socket file takes the socket's mode (less the umask) when bound:
    // owner read and write only, whatever the umask says.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 ||
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        closedescriptor(fd);
        return -1;
    }
    // Once bound, the path exists, so a failure here also removes it.
    if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, backlog) != 0) {
        closedescriptor(fd);
        ::unlink(path.c_str());
        return -1;
    }
    return fd;
}

bool localpeeristhisuser(int fd)
{
    ucred peer;
    socklen_t size = sizeof peer;
    // SO_PEERCRED gives the credentials the peer had when it connected; a short answer counts as
    // not this user.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::getuid();
}

int connecttolocalpath(const std::string &path)
{
    sockaddr_un address;
    if (!localsocketaddress(path, address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int result;
    do
        result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        closedescriptor(fd);
        return -1;
    }
    return fd;
}

namespace
{

constexpr std::size_t largeoutgoing = 64 * 1024;

} // namespace

localconnection::localconnection(int descriptor) : fd(descriptor)
{
    // A descriptor from connecttolocalpath arrives blocking, so the flag is set here; a failed
    // F_GETFL leaves it as it is.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    readnotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    QObject::connect(readnotifier, &QSocketNotifier::activated, this, [this] { readsome(); });
    writenotifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    // Off until a send would block; otherwise the notifier would fire on every loop pass while the
    // socket is writable.
    writenotifier->setEnabled(false);
    QObject::connect(writenotifier, &QSocketNotifier::activated, this, [this] { sendsome(); });
}

localconnection::~localconnection()
{
    // Deleting the object closes the descriptor without calling ondisconnected; the notifiers,
    // children of this object, are deleted with it.
    if (fd >= 0) {
        readnotifier->setEnabled(false);
        writenotifier->setEnabled(false);
        closedescriptor(fd);
    }
}

void localconnection::write(std::string_view bytes)
{
    if (fd < 0 || closing)
        return;
    outgoing.append(bytes);
    sendsome();
}

std::string localconnection::readall()
{
    return std::exchange(received, std::string());
}

bool localconnection::waitforbyteswritten(int timeoutms)
{
    const auto giveup = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutms);
    // Polls for writability and sends until the queue is empty or the deadline passes; a timeout
    // of zero or less returns false at once if anything is queued.
    while (fd >= 0 && !outgoing.empty()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveup - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return false;
        pollfd wait = {fd, POLLOUT, 0};
        if (::poll(&wait, 1, int(left)) < 0 && errno != EINTR)
            return false;
        sendsome();
    }
    return fd >= 0 && outgoing.empty();
}

void localconnection::abort()
{
    outgoing.clear();
    finish();
}

void localconnection::closeaftersending()
{
    closing = true;
    // With nothing queued it closes now; otherwise sendsome finishes once the queue drains.
    if (outgoing.empty())
        finish();
}

void localconnection::forgethandlers()
{
    onreadable = {};
    ondisconnected = {};
}

void localconnection::readsome()
{
    if (fd < 0)
        return;
    bool ended = false;
    const std::size_t before = received.size();
    for (;;) {
        char bytes[4096];
        const ssize_t count = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count > 0) {
            received.append(bytes, std::size_t(count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // Zero bytes read is the peer's orderly end; any error other than EAGAIN or EWOULDBLOCK
        // also ends the connection.
        ended = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    // What came before the end is heard before the end is.
    if (received.size() > before && onreadable) {
        // A copy, so the handler may reassign or clear onreadable while it runs.
        const std::function<void()> handler = onreadable;
        handler();
    }
    if (ended)
        finish();
}

void localconnection::sendsome()
{
    while (fd >= 0 && !outgoing.empty()) {
        // MSG_NOSIGNAL: a peer that went away must not end us with SIGPIPE.
        const ssize_t sent = ::send(fd, outgoing.data(), outgoing.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            outgoing.erase(0, std::size_t(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            writenotifier->setEnabled(true);
            return;
        }
        // Any other send error drops the queue and ends the connection.
        outgoing.clear();
        finish();
        return;
    }
    if (fd < 0)
        return;
    writenotifier->setEnabled(false);
    // A large message (the pop-up's picture) leaves no buffer of its size behind.
    if (outgoing.capacity() > largeoutgoing)
        std::string().swap(outgoing);
    if (closing)
        finish();
}

void localconnection::finish()
{
    if (fd < 0)
        return;
    // The notifiers stop watching before their descriptor goes.
    readnotifier->setEnabled(false);
    writenotifier->setEnabled(false);
    closedescriptor(fd);
    // fd is -1 before ondisconnected runs, so the handler sees connected() false and a second
    // finish returns at once.
    fd = -1;
    outgoing.clear();
    if (ondisconnected) {
        const std::function<void()> handler = ondisconnected;
        handler();
    }
}

localserver::~localserver()
{
    close();
}

bool localserver::listen(const std::string &path)
{
    // Listening again first closes and unlinks any previous socket.
    close();
    fd = listenatlocalpath(path, SOMAXCONN);
    if (fd < 0)
        return false;
    socketpath = path;
    notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    QObject::connect(notifier, &QSocketNotifier::activated, this, [this] { acceptall(); });
    return true;
}

void localserver::acceptall()
{
    while (fd >= 0) {
        const int connection = ::accept4(fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // EAGAIN: the queue is empty; anything else: try at the next wake-up
        }
        // A connection that no handler would take is closed as well.
        if (!localpeeristhisuser(connection) || !onconnection) {
            closedescriptor(connection);
            continue;
        }
        onconnection(new localconnection(connection));
    }
}

void localserver::close()
{
    if (fd < 0)
        return;
    notifier->setEnabled(false);
    delete notifier;
    notifier = nullptr;
    closedescriptor(fd);
    fd = -1;
    ::unlink(socketpath.c_str());
    socketpath.clear();
}
