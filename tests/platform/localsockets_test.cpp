// Local sockets on the event loop: the socket file is the owner's only, what
// is written arrives whole and in order however much it is, what came before
// a close is heard before the close, and the end is reported once.
#include "eventloopwait.h"
#include "platform/localsockets.h"
#include "qtapp.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <sys/stat.h>

namespace
{

class localsockets : public ::testing::Test
{
  protected:
    QTemporaryDir folder;
    std::string path;
    localserver server;
    localconnection *accepted = nullptr;

    void SetUp() override
    {
        ensureqtapplication();
        path = folder.path().toStdString() + "/test.socket";
        server.onconnection = [this](localconnection *connection) {
            connection->setParent(&server);
            accepted = connection;
        };
        ASSERT_TRUE(server.listen(path));
    }
};

// With the umask cleared, a 0600 file can only come from listen setting the mode itself, not from
// a restrictive umask inherited by the test; the old mask is put back straight after, so later
// files are unaffected.
TEST_F(localsockets, thesocketfileisreadableandwritablebyitsowneronly)
{
    const mode_t oldmask = ::umask(0);
    localserver open;
    const std::string other = folder.path().toStdString() + "/other.socket";
    ASSERT_TRUE(open.listen(other));
    ::umask(oldmask);
    struct stat status;
    ASSERT_EQ(::lstat(other.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    // The mask 0777 keeps just the permission bits, and 0600 is read and write for the owner with
    // nothing for group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(localsockets, muchwrittenarrivesinorderandthecloseisheardafterit)
{
    const int fd = connecttolocalpath(path);
    ASSERT_GE(fd, 0);
    auto client = std::make_unique<localconnection>(fd);
    // The server hears of the new connection only while events run, so the loop is pumped until
    // onconnection has stored it.
    ASSERT_TRUE(waitwhileeventsrun([&] { return accepted != nullptr; }));

    // Far more than a socket holds: the write queues what the socket cannot take yet.
    std::string sent;
    // This builds at least 4 << 20 = 4,194,304 bytes of increasing numbers separated by commas, so
    // any lost, repeated or reordered chunk changes the text.
    for (int block = 0; sent.size() < (std::size_t(4) << 20); ++block)
        sent += std::to_string(block) + ',';
    std::string received;
    int ends = 0;
    bool wholebeforeend = false;
    accepted->onreadable = [&] { received += accepted->readall(); };
    accepted->ondisconnected = [&] {
        ++ends;
        // The comparison is taken at the moment the close is reported, which proves every byte was
        // read before the end arrived and not after.
        wholebeforeend = received == sent;
    };
    client->write(sent);
    client->closeaftersending();
    ASSERT_TRUE(waitwhileeventsrun([&] { return ends > 0; }));
    EXPECT_TRUE(wholebeforeend);
    EXPECT_FALSE(client->connected());
    EXPECT_FALSE(accepted->connected());
    // One more round of events gives a second disconnect report the chance to show before the
    // count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
}

TEST_F(localsockets, anabortisreportedonceandaforgottenconnectionreportsnothing)
{
    const int fd = connecttolocalpath(path);
    ASSERT_GE(fd, 0);
    localconnection client(fd);
    ASSERT_TRUE(waitwhileeventsrun([&] { return accepted != nullptr; }));
    int clientends = 0, serverends = 0;
    client.ondisconnected = [&] { ++clientends; };
    // The second forgethandlers clears the ondisconnected just set, so the server side must report
    // nothing when the client aborts.
    accepted->forgethandlers();
    accepted->ondisconnected = [&] { ++serverends; };
    accepted->forgethandlers();
    // Aborting twice must still give exactly one report, and it comes straight away, because the
    // count is checked without running events.
    client.abort();
    client.abort();
    EXPECT_EQ(clientends, 1);
    client.write("nothing");
    EXPECT_FALSE(client.connected());
    ASSERT_TRUE(waitwhileeventsrun([&] { return !accepted->connected(); }));
    EXPECT_EQ(serverends, 0);
}

TEST_F(localsockets, nobodylisteningisnoconnectionandaservergoneleavesnosocketfile)
{
    // No listener at the path, an empty path, and a path too long for a socket address all fail
    // with a negative descriptor.
    EXPECT_LT(connecttolocalpath(folder.path().toStdString() + "/nobody.socket"), 0);
    EXPECT_LT(connecttolocalpath(""), 0);
    EXPECT_LT(connecttolocalpath(std::string(200, 'x')), 0);
    {
        localserver gone;
        const std::string other = folder.path().toStdString() + "/gone.socket";
        ASSERT_TRUE(gone.listen(other));
        // A socket left behind by a process that died is replaced.
        localserver again;
        ASSERT_TRUE(again.listen(other));
    }
    // Once both servers are gone at the end of the block, lstat must fail because no file is left
    // at the path.
    struct stat status;
    EXPECT_NE(::lstat((folder.path().toStdString() + "/gone.socket").c_str(), &status), 0);
}

} // namespace
