// The pop-up program itself (popup/), run for real with this test in the
// organiser's place: whenever the organiser goes, the program ends and says
// why, even in the moment between its connect and its first words, which the
// connect gate (connectgate.cpp) holds open.
#include "eventloopwait.h"
#include "platform/bmpfile.h"
#include "platform/localsockets.h"
#include "platform/popupmessages.h"
#include "qtapp.h"
#include "testfolder.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace
{

class popupprogram : public ::testing::Test
{
  protected:
    std::filesystem::path folder = maketestfolder("popupprogram");
    std::string socketpath = (folder / "organiser.socket").string();
    QProcess program;

    void SetUp() override
    {
        ensureqtapplication();
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(60000);
        }
        std::filesystem::remove_all(folder);
    }

    // The real program, given the socket and this input as the organiser gives
    // them (the token's line), run through the gate.
    void start(const char *input)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(popupsocketvariable, QString::fromStdString(socketpath));
        environment.insert(QStringLiteral("ORVANE_TEST_CONNECTGATE"), QString::fromStdString(folder.string()));
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ORVANE_CONNECT_GATE));
        // The gate comes before the sanitizer's own library where that is one.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + ":verify_asan_link_order=0");
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORVANE_PROGRAM_DIR "/Popup/Popup"), {QStringLiteral("runbyorvane")});
        ASSERT_TRUE(program.waitForStarted(60000));
        program.write(input);
        program.closeWriteChannel();
    }

    // Held by the gate just after its connect to the socket.
    void waitheld()
    {
        ASSERT_TRUE(waitwhileeventsrun([this] { return std::filesystem::exists(folder / "connected"); }, 60000))
            << "the program never connected: " << program.readAllStandardError().toStdString();
    }

    // It ends by itself with this status, and says this on its standard error.
    void expectended(int status, const std::string &reason)
    {
        ASSERT_TRUE(program.waitForFinished(60000)) << "it waits on, hidden, with no organiser";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), status);
        const std::string said = program.readAllStandardError().toStdString();
        EXPECT_NE(said.find("Popup: " + reason), std::string::npos) << said;
    }

    void letgo()
    {
        std::ofstream(folder / "go");
    }
};

// The organiser goes while the program is held: with the connection still
// waiting to be accepted, or accepted and closed. Either way the program's
// first words find no one, and it ends before its event loop ever runs.
TEST_F(popupprogram, endssayingwhywhentheorganisergoesbetweenitsconnectanditsfirstwords)
{
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "waiting to be accepted");
        const int listener = listenatlocalpath(socketpath, 4);
        ASSERT_GE(listener, 0);
        ASSERT_NO_FATAL_FAILURE(start("0123456789abcdef0123456789abcdef\n"));
        ASSERT_NO_FATAL_FAILURE(waitheld());
        if (accepted) {
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            ASSERT_GE(connection, 0);
            ::close(connection);
        }
        ::close(listener);
        ::unlink(socketpath.c_str());
        letgo();
        ASSERT_NO_FATAL_FAILURE(expectended(1, "the organiser's connection closed before"));
        std::filesystem::remove(folder / "connected");
        std::filesystem::remove(folder / "go");
    }
}

// The program as the organiser finds it: it presents its token and asks for
// its settings; the picture comes down the connection before them, and it
// shows it (no file anywhere), and waits on for the next pop-up. Settings
// that come without a picture end it, saying so: the organiser hears it end
// and the reminder waits.
TEST_F(popupprogram, showsthepicturesentwithitssettingsandendswithoutone)
{
    const int listener = listenatlocalpath(socketpath, 4);
    ASSERT_GE(listener, 0);
    ASSERT_NO_FATAL_FAILURE(start("first\n"));
    ASSERT_NO_FATAL_FAILURE(waitheld());
    localconnection organiser(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
    ASSERT_TRUE(organiser.connected());
    letgo();
    std::string received;
    std::vector<std::string> words;
    const auto heard = [&](std::size_t count) {
        return waitwhileeventsrun(
            [&] {
                received += organiser.readall();
                for (std::string message;
                     takepopupmessage(received, popupcommandlimit, message) == popupmessageresult::message;)
                    words.push_back(popupcommandword(message).value_or("?"));
                return words.size() >= count || !organiser.connected();
            },
            60000);
    };
    ASSERT_TRUE(heard(2));
    ASSERT_EQ(words, (std::vector<std::string>{"first", "ready"}));

    popupsettings settings;
    settings.programfolder = ORVANE_PROGRAM_DIR;
    settings.datafolder = (folder / "nowhere").string();
    settings.skinname = "RUrov";
    settings.shown[popupok] = 1;
    const auto record = encodepopupsettings(settings);
    const std::string recordbytes(reinterpret_cast<const char *>(record.data()), record.size());
    organiser.write(framepopupmessage(encodebmp(canvas(popuppicturewidth, popuppictureheight))));
    organiser.write(framepopupmessage(recordbytes));
    // Shown and waiting: the next pop-up's token is heard and presented.
    organiser.write(framepopupcommand(std::string(popupnextword) + "second"));
    ASSERT_TRUE(heard(4));
    EXPECT_EQ(words, (std::vector<std::string>{"first", "ready", "second", "ready"}));
    EXPECT_EQ(program.state(), QProcess::Running);

    organiser.write(framepopupmessage(recordbytes));
    ASSERT_NO_FATAL_FAILURE(expectended(0, "the reminder's settings came without its picture; ending"));
    ::close(listener);
    ::unlink(socketpath.c_str());
}

// An organiser gone before the program connects, or before it wrote the
// token: the program ends at once and says what it missed.
TEST_F(popupprogram, endssayingwhywhentheorganiserwasgonebeforeit)
{
    ASSERT_NO_FATAL_FAILURE(start("0123456789abcdef0123456789abcdef\n"));
    ASSERT_NO_FATAL_FAILURE(expectended(1, "the organiser cannot be reached at " + socketpath));
    ASSERT_NO_FATAL_FAILURE(start(""));
    expectended(2, "no token came on the standard input");
}

} // namespace
