// Local stream sockets (AF_UNIX) on the event loop, for the organiser's
// single-instance socket and the link to the pop-up program. Plain sockets
// with notifiers are all these need; Qt's own local sockets would bring Qt
// Network, and with it proxy, Kerberos and GSSAPI libraries, into every start.
#pragma once

#include <QObject>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <sys/un.h>

class QSocketNotifier;

// The kernel's address of the socket at `path`; false when the name is empty
// or too long for it.
bool localsocketaddress(const std::string &path, sockaddr_un &address);
// A listening socket at `path` (non-blocking, close-on-exec), readable and
// writable by its owner only whatever the umask; a socket left there by a
// process that died is replaced. -1 when that cannot be done.
int listenatlocalpath(const std::string &path, int backlog);
// Whether the process at the other end of a connected socket runs as this user.
bool localpeeristhisuser(int fd);
// A connected descriptor to the socket at `path`, blocking until then; -1 when
// there is nobody listening or the name is too long for the kernel.
int connecttolocalpath(const std::string &path);

// One connection, heard on the GUI thread. What is written is queued and sent
// as the socket takes it, so a write never blocks and never loses bytes.
// `ondisconnected` runs once, when the connection ends for any reason (the
// peer went, an error, `abort`, or `closeaftersending` once all is sent).
// It is a QObject so that its owner can delete it later and use it as the
// context of a timer.
class localconnection : public QObject
{
  public:
    // Takes an open connected descriptor, which it makes non-blocking.
    explicit localconnection(int fd);
    ~localconnection() override;

    bool connected() const
    {
        return fd >= 0;
    }
    // The descriptor, for a peer check; -1 once the connection is over.
    int descriptor() const
    {
        return fd;
    }
    void write(std::string_view bytes);
    // What has arrived and was not read yet, taken out.
    std::string readall();
    std::size_t bytesavailable() const
    {
        return received.size();
    }
    // Blocks until everything written is sent, at most this long; false when
    // bytes are left or the connection is over.
    bool waitforbyteswritten(int timeoutms);
    // Ends the connection now; what is still queued is dropped.
    void abort();
    // Ends the connection once everything written is sent.
    void closeaftersending();
    // Nothing more is reported.
    void forgethandlers();

    std::function<void()> onreadable;
    std::function<void()> ondisconnected;

  private:
    void readsome();
    void sendsome();
    void finish();

    int fd = -1;
    bool closing = false;
    std::string received;
    std::string outgoing;
    QSocketNotifier *readnotifier = nullptr;
    QSocketNotifier *writenotifier = nullptr;
};

// A listening socket whose connections from this user are handed to
// `onconnection`; connections from anyone else are closed unheard.
class localserver : public QObject
{
  public:
    ~localserver() override;
    bool listen(const std::string &path);
    bool listening() const
    {
        return fd >= 0;
    }
    // The socket's full path; empty while not listening.
    const std::string &path() const
    {
        return socketpath;
    }
    // The connection is the callee's, to delete (later) when done.
    std::function<void(localconnection *connection)> onconnection;

  private:
    void acceptall();
    void close();

    int fd = -1;
    std::string socketpath;
    QSocketNotifier *notifier = nullptr;
};
