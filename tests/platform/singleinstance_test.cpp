#include "platform/singleinstance.h"

#include "qtapp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

constexpr char instancename[] = "orvane-test";
constexpr char secondstartvariable[] = "ORVANE_TEST_SECOND_START";

// A later start is this test program started again with the variable set: it
// claims the instance before any test runs, with no application, and ends
// with 0 when it handed over, 1 when it came first and 2 when the claim failed.
[[maybe_unused]] const int secondstart = [] {
    const char *mode = std::getenv(secondstartvariable);
    if (!mode)
        return 0;
    // Too long a name for a socket address: the start must go on regardless.
    const std::string name = std::string(mode) == "longname" ? std::string(200, 'n') : std::string(instancename);
    const instanceclaim claim = claimsingleinstance(name);
    std::exit(claim == instanceclaim::handedover ? 0 : claim == instanceclaim::first ? 1 : 2);
}();

int showrequests = 0;

// The runtime folder of this test process.
std::string runtimefolder;

void removeruntimefolder()
{
    std::filesystem::remove_all(runtimefolder);
}

std::string socketpath()
{
    return runtimefolder + '/' + instancename + ".socket";
}

sockaddr_un unixaddress(const std::string &path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

// A socket file as a copy that died leaves it: bound, then closed, with no one listening.
void leavedeadsocket(const std::string &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = unixaddress(path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
}

// The instance is claimed once a process (the lock belongs to the process), in
// a fresh user-only runtime folder; every test of the process shares it.
instanceclaim claimedinstance()
{
    static const instanceclaim claim = [] {
        char pattern[] = "/tmp/orvane-instance-XXXXXX";
        if (!mkdtemp(pattern))
            return instanceclaim::failed;
        runtimefolder = pattern;
        // Registered before the claim takes its lock, so it runs after the lock is let go.
        std::atexit(removeruntimefolder);
        qputenv("XDG_RUNTIME_DIR", runtimefolder.c_str());
        leavedeadsocket(socketpath());
        const instanceclaim claimed = claimsingleinstance(instancename);
        ensureqtapplication();
        serveshowrequests([] { ++showrequests; });
        return claimed;
    }();
    return claim;
}

int opendescriptors()
{
    int count = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// Runs the event loop until `done` holds or `ms` have passed.
bool pumpuntil(const std::function<bool()> &done, int ms = 3000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void settle()
{
    pumpuntil([] { return false; }, 50);
}

int connecttoinstance()
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = unixaddress(socketpath());
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sendandclose(const std::string &bytes)
{
    const int fd = connecttoinstance();
    if (fd < 0)
        return false;
    const bool sent = bytes.empty() || ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
    ::close(fd);
    return sent;
}

struct environmentvariable {
    const char *name;
    std::string value;
};

int runsecondstart(const char *mode, const std::vector<environmentvariable> &settings = {})
{
    QProcess later;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(secondstartvariable), QString::fromLatin1(mode));
    for (const environmentvariable &setting : settings)
        environment.insert(QString::fromLatin1(setting.name), QString::fromStdString(setting.value));
    later.setProcessEnvironment(environment);
    later.setProcessChannelMode(QProcess::ForwardedChannels);
    later.start(QStringLiteral("/proc/self/exe"), {});
    // Only a hang's bound: a sanitizer build on a loaded machine starts slowly.
    if (!later.waitForFinished(120000) || later.exitStatus() != QProcess::NormalExit)
        return -1;
    return later.exitCode();
}

TEST(SingleInstance, thefirstclaimlistensonauseronlysocketandholdsauseronlylock)
{
    ASSERT_EQ(claimedinstance(), instanceclaim::first);
    struct stat socketfile;
    ASSERT_EQ(::lstat(socketpath().c_str(), &socketfile), 0);
    EXPECT_TRUE(S_ISSOCK(socketfile.st_mode));
    EXPECT_EQ(socketfile.st_mode & 0777, 0600u);
    struct stat lockfile;
    ASSERT_EQ(::lstat((runtimefolder + '/' + instancename + ".lock").c_str(), &lockfile), 0);
    EXPECT_TRUE(S_ISREG(lockfile.st_mode));
    EXPECT_EQ(lockfile.st_mode & 0777, 0600u);
    // The dead copy's socket was replaced by one that answers.
    const int fd = connecttoinstance();
    EXPECT_GE(fd, 0);
    if (fd >= 0)
        ::close(fd);
}

TEST(SingleInstance, onlyamessagestartingwithshowbringsittofront)
{
    ASSERT_EQ(claimedinstance(), instanceclaim::first);
    struct messagecase {
        const char *what;
        std::string bytes;
        bool shows;
    };
    const messagecase cases[] = {
        {"the request", "show\n", true},
        {"without its line end", "show", true},
        {"more after the word", "show me\n", true},
        {"another word", "hide\n", false},
        {"closed at once", "", false},
        {"cut short", "sh", false},
        {"capitals", "SHOW\n", false},
        {"binary", std::string("\0show\n", 6), false},
    };
    for (const messagecase &c : cases) {
        const int before = showrequests;
        const int descriptors = opendescriptors();
        // A plain request after each case tells when the instance has dealt with both.
        ASSERT_TRUE(sendandclose(c.bytes)) << c.what;
        ASSERT_TRUE(sendandclose("show\n")) << c.what;
        const int expected = (c.shows ? 1 : 0) + 1;
        EXPECT_TRUE(pumpuntil([&] { return showrequests - before >= expected && opendescriptors() == descriptors; }))
            << c.what;
        settle();
        EXPECT_EQ(showrequests - before, expected) << c.what;
        EXPECT_EQ(opendescriptors(), descriptors) << c.what << ": a connection was left open";
    }
}

TEST(SingleInstance, aconnectionthatsaysnothingisletgo)
{
    ASSERT_EQ(claimedinstance(), instanceclaim::first);
    const int before = showrequests;
    const int descriptors = opendescriptors();
    const int fd = connecttoinstance();
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(pumpuntil([fd] {
        char byte;
        return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0; // the instance closed its end
    }));
    ::close(fd);
    settle();
    EXPECT_EQ(opendescriptors(), descriptors);
    EXPECT_EQ(showrequests, before);
}

TEST(SingleInstance, asecondstarthandsovertothefirst)
{
    ASSERT_EQ(claimedinstance(), instanceclaim::first);
    const int before = showrequests;
    const int descriptors = opendescriptors();
    EXPECT_EQ(runsecondstart("show"), 0);
    EXPECT_TRUE(pumpuntil([&] { return showrequests == before + 1 && opendescriptors() == descriptors; }));
    // The later start did not take the socket away.
    struct stat socketfile;
    EXPECT_EQ(::lstat(socketpath().c_str(), &socketfile), 0);
    EXPECT_TRUE(sendandclose("show\n"));
    EXPECT_TRUE(pumpuntil([&] { return showrequests == before + 2; }));
}

TEST(SingleInstance, asocketpathtoolongforthesystemstillruns)
{
    ASSERT_EQ(claimedinstance(), instanceclaim::first);
    EXPECT_EQ(runsecondstart("longname"), 1);
    EXPECT_FALSE(std::filesystem::exists(runtimefolder + '/' + std::string(200, 'n') + ".socket"));
}

// With XDG_RUNTIME_DIR pointing at a folder that someone else could write to
// (as "/tmp" would be), another user's copy there must not stand for ours: a
// start keeps to a user-only folder of its own and comes first. It removes
// its socket and lock there when it ends.
TEST(SingleInstance, aruntimefolderwritablebyothersornotoursisnotused)
{
    ASSERT_EQ(claimedinstance(), instanceclaim::first);
    char pattern[] = "/tmp/orvane-untrusted-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string base = pattern;
    // Removed also when an assertion ends the test early.
    const struct removedatend {
        std::string path;
        ~removedatend()
        {
            std::filesystem::remove_all(path);
        }
    } removal{base};
    struct foldercase {
        const char *what;
        mode_t mode;
        bool otheruser;
    };
    const foldercase cases[] = {
        {"writable by everyone", 01777, false},
        {"writable by the group", 0770, false},
        {"another user's", 0700, true},
    };
    int number = 0;
    for (const foldercase &c : cases) {
        const std::string casefolder = base + '/' + std::to_string(++number);
        std::string runtime = casefolder + "/runtime";
        const std::string temporary = casefolder + "/temporary";
        ASSERT_TRUE(std::filesystem::create_directories(runtime)) << c.what;
        ASSERT_TRUE(std::filesystem::create_directories(temporary)) << c.what;
        ASSERT_EQ(::chmod(runtime.c_str(), c.mode), 0) << c.what;
        ASSERT_EQ(::chmod(temporary.c_str(), 0700), 0) << c.what;
        if (c.otheruser) {
            // Only root can give a folder away; anyone else finds one of root's.
            if (::getuid() == 0)
                ASSERT_EQ(::chown(runtime.c_str(), 65534, 65534), 0) << c.what;
            else
                runtime = "/";
        }
        // An earlier copy holds the instance there, as the other user's did.
        QLockFile earlier(QString::fromStdString(runtime + '/' + instancename + ".lock"));
        const bool held = earlier.tryLock(0);
        EXPECT_TRUE(held || runtime == "/") << c.what;

        EXPECT_EQ(runsecondstart("show", {{"XDG_RUNTIME_DIR", runtime}, {"TMPDIR", temporary}}), 1) << c.what;
        const std::filesystem::path own = temporary + "/orvane-" + std::to_string(::getuid());
        struct stat ownfolder;
        ASSERT_EQ(::lstat(own.c_str(), &ownfolder), 0) << c.what << ": its own folder was not made";
        EXPECT_TRUE(S_ISDIR(ownfolder.st_mode)) << c.what;
        EXPECT_EQ(ownfolder.st_mode & 0777, 0700u) << c.what;
        EXPECT_TRUE(std::filesystem::is_empty(own)) << c.what << ": the socket or the lock was left behind";
    }
}

} // namespace
