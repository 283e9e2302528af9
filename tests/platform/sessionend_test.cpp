// The end of the session: SIGTERM saves and ends the process at once, and
// ends it within seconds when the thread that would save is held up. A
// stand-in organiser (sessionendorganiser.cpp) is signalled for real.
#include "qtapp.h"
#include "testfolder.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <csignal>

namespace
{

class sessionend : public ::testing::Test
{
  protected:
    std::filesystem::path folder = maketestfolder("sessionend");
    std::string saved = (folder / "saved").string();
    QProcess organiser;

    void SetUp() override
    {
        ensureqtapplication();
    }

    void TearDown() override
    {
        if (organiser.state() != QProcess::NotRunning) {
            organiser.kill();
            organiser.waitForFinished(60000);
        }
        std::filesystem::remove_all(folder);
    }

    // Started, its session end installed, and sent the signal.
    void signalled(const char *mode, int signal)
    {
        organiser.start(QStringLiteral(ORVANE_SESSION_END_ORGANISER), {QString::fromStdString(saved), mode});
        ASSERT_TRUE(organiser.waitForStarted(60000));
        ASSERT_TRUE(organiser.waitForReadyRead(60000));
        ASSERT_EQ(organiser.readAllStandardOutput().trimmed().toStdString(), "ready");
        ::kill(pid_t(organiser.processId()), signal);
        // A bound only on a hang: it ends within seconds.
        ASSERT_TRUE(organiser.waitForFinished(60000)) << "still running after the signal";
    }
};

// Saved, and ended without the way out's code, which here would never return.
TEST_F(sessionend, asignalsavesandendstheprocessatonce)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove(saved);
        signalled("loop", signal);
        EXPECT_EQ(organiser.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(organiser.exitCode(), 0);
        EXPECT_TRUE(std::filesystem::exists(saved));
    }
}

// The thread that saves never gets back to its loop: the process still ends.
TEST_F(sessionend, asignalendstheprocesswhenthesavecannotrun)
{
    signalled("held", SIGTERM);
    EXPECT_EQ(organiser.exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(std::filesystem::exists(saved));
}

// With nothing to save the signal does not wait for the thread: the process
// ends at once, as its way out would, and removes what it named. Writes that
// belong together hold it until they are done; held for good, the limit ends
// the process as it would a save that cannot run.
TEST_F(sessionend, withnothingtosaveasignalendstheprocessatonceunlesswritesrun)
{
    struct modecase {
        const char *mode;
        bool atonce;
    };
    const modecase cases[] = {{"idle", true}, {"written", true}, {"writing", false}};
    for (const modecase &c : cases) {
        SCOPED_TRACE(c.mode);
        std::filesystem::remove(saved + ".lock");
        signalled(c.mode, SIGTERM);
        EXPECT_FALSE(std::filesystem::exists(saved)) << "nothing to save";
        if (c.atonce) {
            EXPECT_EQ(organiser.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(organiser.exitCode(), 0);
            EXPECT_FALSE(std::filesystem::exists(saved + ".lock")) << "what it named stayed";
        } else {
            EXPECT_EQ(organiser.exitStatus(), QProcess::CrashExit) << "the signal did not wait for the writes";
        }
    }
}

} // namespace
