// The pop-up program's link: stand-in programs that are missing, crash or
// never answer are reported and let go; only the connection with the current
// token is heard, and only while its pop-up is current; a program kept running
// is sent each next pop-up's fresh token.
#include "eventloopwait.h"
#include "platform/popupmessages.h"
#include "platform/popupprocess.h"
#include "processended.h"
#include "qtapp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/stat.h>

namespace
{

class popupprocess : public ::testing::Test
{
  protected:
    QTemporaryDir folder;
    std::vector<std::string> failures;
    std::vector<std::string> words;
    int readies = 0;
    int waitings = 0;

    void SetUp() override
    {
        ensureqtapplication();
        setpopuplinkhandlers({[this] { ++readies; }, [this](const std::string &word) { words.push_back(word); },
                              [this](const std::string &reason) { failures.push_back(reason); },
                              [this] { ++waitings; }});
    }

    void TearDown() override
    {
        resetpopuplinkstate();
        setpopuplinkhandlers({});
        // What was let go is gone before the next test counts its descriptors.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A stand-in for the pop-up program: a script run directly, no shell in between.
    std::string standin(const std::string &name, const std::string &body)
    {
        const std::string path = folder.path().toStdString() + "/" + name;
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        ::chmod(path.c_str(), 0700);
        return path;
    }

    static void say(QLocalSocket &socket, const std::string &bytes)
    {
        socket.write(bytes.data(), qint64(bytes.size()));
        socket.flush();
    }

    static bool connect(QLocalSocket &socket)
    {
        socket.connectToServer(QString::fromStdString(popuplinkservername()));
        return socket.waitForConnected(60000);
    }

    // The next whole message on the connection; nothing after a hang's worth of time.
    static std::optional<std::string> nextmessage(QLocalSocket &socket, std::string &received)
    {
        std::string message;
        if (!waitwhileeventsrun([&] {
                received += socket.readAll().toStdString();
                return takepopupmessage(received, popupsettingssize, message) == popupmessageresult::message;
            }))
            return std::nullopt;
        return message;
    }

    // A stand-in that writes its process id and the token it was given, a line
    // for each start, and stays.
    std::string tellingstandin(const std::string &seen)
    {
        return standin("tell", "read -r token; echo \"$$ $token\" >> '" + seen + "'; exec sleep 600");
    }

    // The lines the telling stand-in wrote so far.
    static std::vector<std::string> linesof(const std::string &path)
    {
        std::ifstream file(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }
};

// A program missing, or one the system will not execute, is reported and
// let go; the first pop-up of a run whose program could not be started is
// to be told to the user, and no other after it.
TEST_F(popupprocess, aprogramthatcannotbestartedisreportedletgoandtoldonce)
{
    const std::string text = folder.path().toStdString() + "/Text";
    std::ofstream(text) << "no program\n";
    ASSERT_EQ(::chmod(text.c_str(), 0700), 0);
    struct unstartedcase {
        std::string program;
        const char *reported;
        const char *told;
    };
    const unstartedcase cases[] = {
        {folder.path().toStdString() + "/Popup", "Popup program not found", "Popup program not found"},
        {text, popupprogramnotexecutable, nullptr},
    };
    for (const unstartedcase &c : cases) {
        SCOPED_TRACE(c.program);
        failures.clear();
        // Started ahead of time, it is missed by nobody yet: nothing is
        // reported. The pop-up's own report is sent later, so it comes after
        // anything the early start might have reported: it must be the only one.
        preparepopupprogram(c.program);
        EXPECT_EQ(untoldpopupstartfailure(), nullptr);
        startpopupprogram(c.program);
        EXPECT_TRUE(failures.empty()); // never from inside the start
        ASSERT_TRUE(waitwhileeventsrun([this] { return !failures.empty(); }));
        EXPECT_EQ(failures, std::vector<std::string>{c.reported});
        EXPECT_FALSE(popupprogramcurrent());
        EXPECT_STREQ(untoldpopupstartfailure(), c.told);
        EXPECT_EQ(untoldpopupstartfailure(), nullptr) << "told twice";
    }
}

// While the first window is being shown no program is started: a pop-up
// waits for the hold to be let go, and one let go meanwhile starts nothing.
TEST_F(popupprocess, apopupheldduringthestartstartsitsprogramonlywhenthestartcompletes)
{
    const std::string missing = folder.path().toStdString() + "/Popup";
    const auto runposted = [] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    };
    holdpopupprogramlaunch(true);
    startpopupprogram(missing);
    runposted();
    EXPECT_TRUE(failures.empty()); // nothing was started, so nothing was missed
    EXPECT_TRUE(popupprogramcurrent());
    holdpopupprogramlaunch(false);
    ASSERT_TRUE(waitwhileeventsrun([this] { return !failures.empty(); }));
    EXPECT_EQ(failures, std::vector<std::string>{"Popup program not found"});

    failures.clear();
    holdpopupprogramlaunch(true);
    startpopupprogram(missing);
    releasepopupprogram();
    holdpopupprogramlaunch(false);
    runposted();
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(popupprogramcurrent());

    // Let go, the held pop-up's program starts with that pop-up's token.
    const std::string seen = folder.path().toStdString() + "/seen";
    const std::string program = standin("tell", "read -r token; echo \"$token\" > '" + seen + ".part'; mv '" + seen +
                                                    ".part' '" + seen + "'; exec sleep 600");
    holdpopupprogramlaunch(true);
    startpopupprogram(program);
    const std::string token = currentpopuptoken();
    holdpopupprogramlaunch(false);
    ASSERT_TRUE(waitwhileeventsrun([&] { return std::ifstream(seen).good(); }));
    std::string told;
    std::ifstream(seen) >> told;
    EXPECT_EQ(told, token);
    EXPECT_EQ(told.size(), 32u);
    EXPECT_TRUE(failures.empty());
}

// A program in a place others could change is never started: not ahead of
// the first pop-up, nor for it. The pop-up fails saying why, as for one
// missing; the same program in a place of the user's alone starts.
TEST_F(popupprocess, aprograminaplaceotherscanchangeisneverstarted)
{
    const std::string ran = folder.path().toStdString() + "/ran";
    const std::string program = standin("Popup", "echo ran > '" + ran + "'; exec sleep 600");
    struct placecase {
        const char *what;
        mode_t folder;
        mode_t program;
    };
    for (const placecase &c :
         {placecase{"a folder others can write", 0777, 0700}, placecase{"a program others can write", 0700, 0777}}) {
        SCOPED_TRACE(c.what);
        failures.clear();
        ASSERT_EQ(::chmod(folder.path().toStdString().c_str(), c.folder), 0);
        ASSERT_EQ(::chmod(program.c_str(), c.program), 0);
        preparepopupprogram(program);
        startpopupprogram(program);
        ASSERT_TRUE(waitwhileeventsrun([this] { return !failures.empty(); }));
        EXPECT_EQ(failures, std::vector<std::string>{popupprogramrefused});
        EXPECT_FALSE(popupprogramcurrent());
        EXPECT_FALSE(std::ifstream(ran).good()) << "it ran";
    }
    failures.clear();
    ASSERT_EQ(::chmod(folder.path().toStdString().c_str(), 0700), 0);
    ASSERT_EQ(::chmod(program.c_str(), 0700), 0);
    startpopupprogram(program);
    EXPECT_TRUE(waitwhileeventsrun([&] { return std::ifstream(ran).good(); }))
        << "the program of the user's did not run";
    EXPECT_TRUE(failures.empty());
}

TEST_F(popupprocess, aprogramthatcrashesisreportedandletgo)
{
    startpopupprogram(standin("crash", "kill -SEGV $$"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return !failures.empty(); }));
    EXPECT_EQ(failures[0], "Popup program ended without an answer");
    EXPECT_FALSE(popupprogramcurrent());
    EXPECT_EQ(readies, 0);
    EXPECT_EQ(untoldpopupstartfailure(), nullptr) << "it was started";
}

TEST_F(popupprocess, aprogramthatneversaysreadyisreportedintime)
{
    setpopupreadytimeout(300);
    startpopupprogram(standin("silent", "exec sleep 600"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return !failures.empty(); }));
    EXPECT_EQ(failures[0], "Popup program did not answer");
    EXPECT_FALSE(popupprogramcurrent());
}

// A program slow to start, as on a loaded machine, has not connected when
// its pop-up's time is up: the pop-up failed, but the program is kept,
// however many pop-ups fail meanwhile (started again, a program that slow
// would never get there), and says it waits once it connects; the next
// pop-up goes to it.
TEST_F(popupprocess, aprogramslowtostartiskeptthroughthepopupsthatfail)
{
    const std::string seen = folder.path().toStdString() + "/seen";
    const std::string program = tellingstandin(seen);
    setpopupreadytimeout(200);
    std::string token;
    for (std::size_t pop = 1; pop <= 3; ++pop) {
        startpopupprogram(program);
        if (pop == 1)
            token = currentpopuptoken();
        ASSERT_TRUE(waitwhileeventsrun([&] { return failures.size() == pop; }));
        EXPECT_EQ(failures.back(), "Popup program did not answer");
        EXPECT_FALSE(popupprogramcurrent());
    }
    EXPECT_EQ(waitings, 0);

    // There at last: it presents the token it was started with.
    QLocalSocket popup;
    ASSERT_TRUE(connect(popup));
    say(popup, framepopupcommand(token) + framepopupcommand("ready"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return waitings == 1; }));
    EXPECT_EQ(readies, 0);
    EXPECT_EQ(popup.state(), QLocalSocket::ConnectedState);

    // The pop-up now goes to the program that is there; its time to answer
    // is a normal one, so that a loaded machine cannot fail it before the
    // answer below is even sent.
    setpopupreadytimeout(10000);
    startpopupprogram(program);
    std::string received;
    EXPECT_EQ(popupcommandword(nextmessage(popup, received).value_or("")),
              std::string(popupnextword) + currentpopuptoken());
    say(popup, framepopupcommand(currentpopuptoken()) + framepopupcommand("ready"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return readies == 1; }));
    EXPECT_EQ(linesof(seen).size(), 1u) << "started once";
    EXPECT_EQ(failures.size(), 3u);
}

// Not connected within its start limit, it is taken as stuck: the pop-up that
// finds it so ends it, and the pop-up after starts a fresh one.
TEST_F(popupprocess, aprogramnotconnectedwithinitsstartlimitisendedandstartedafresh)
{
    const std::string seen = folder.path().toStdString() + "/seen";
    const std::string program = tellingstandin(seen);
    setpopupreadytimeout(300);
    setpopupstartlimit(500);
    for (std::size_t pop = 1; pop <= 2; ++pop) {
        startpopupprogram(program);
        ASSERT_TRUE(waitwhileeventsrun([&] { return failures.size() == pop; }));
    }
    ASSERT_TRUE(waitwhileeventsrun([&] { return !linesof(seen).empty(); }));
    const int first = std::stoi(linesof(seen)[0]);
    EXPECT_TRUE(waitwhileeventsrun([&] { return ::kill(first, 0) != 0; }));
    EXPECT_EQ(linesof(seen).size(), 1u);
    startpopupprogram(program);
    EXPECT_TRUE(waitwhileeventsrun([&] { return linesof(seen).size() == 2; }));
    EXPECT_EQ(waitings, 0);
}

// The socket's name comes in the environment; the token only on the standard
// input, never in the environment or the arguments, which any process of the
// user can read in /proc.
TEST_F(popupprocess, theprogramgetsthesocketinitsenvironmentandthetokenonitsinput)
{
    const std::string seen = folder.path().toStdString() + "/seen";
    // Even a token variable in the organiser's own environment is not passed on.
    qputenv(popuptokenvariable, "inherited");
    startpopupprogram(standin("tell", "read -r token; echo \"$1 $ORVANE_POPUP_SOCKET ${ORVANE_POPUP_TOKEN:-none} "
                                      "$token\" > '" +
                                          seen +
                                          ".part'; "
                                          "tr '\\0' ' ' < /proc/$$/environ >> '" +
                                          seen +
                                          ".part'; "
                                          "tr '\\0' ' ' < /proc/$$/cmdline >> '" +
                                          seen +
                                          ".part'; "
                                          "mv '" +
                                          seen + ".part' '" + seen + "'; exec sleep 600"));
    qunsetenv(popuptokenvariable);
    ASSERT_TRUE(waitwhileeventsrun([&] { return std::ifstream(seen).good(); }));
    std::ifstream file(seen);
    std::string argument, socket, environmenttoken, token;
    file >> argument >> socket >> environmenttoken >> token;
    EXPECT_EQ(argument, "runbyorvane");
    EXPECT_EQ(socket, popuplinkservername());
    EXPECT_EQ(environmenttoken, "none");
    EXPECT_EQ(token, currentpopuptoken());
    EXPECT_EQ(token.size(), 32u);
    // Nowhere in what others can read: the environment and the command line.
    std::stringstream rest;
    rest << file.rdbuf();
    EXPECT_EQ(rest.str().find(token), std::string::npos) << rest.str();
    // The socket lives in a folder only the user may enter.
    struct stat info;
    const std::string parent = socket.substr(0, socket.rfind('/'));
    ASSERT_EQ(::stat(parent.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST_F(popupprocess, onlythecurrenttokenisheard)
{
    const std::string program = standin("quiet", "exec sleep 600");
    startpopupprogram(program);
    const std::string token = currentpopuptoken();

    // A stranger with a wrong token, and one that sends garbage, are dropped.
    QLocalSocket stranger, garbage;
    ASSERT_TRUE(connect(stranger));
    say(stranger, framepopupcommand("0123456789abcdef0123456789abcdef") + framepopupcommand("reminderpopupok"));
    ASSERT_TRUE(connect(garbage));
    say(garbage, std::string("\xFF\xFF\xFF\x7F", 4) + std::string(1000, 'x'));
    EXPECT_TRUE(waitwhileeventsrun([&] {
        return stranger.state() == QLocalSocket::UnconnectedState && garbage.state() == QLocalSocket::UnconnectedState;
    }));

    QLocalSocket popup;
    ASSERT_TRUE(connect(popup));
    say(popup, framepopupcommand(token) + framepopupcommand("ready"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return readies == 1; }));
    say(popup, framepopupcommand("reminderpopupsnoozefor10"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return words.size() == 1; }));
    EXPECT_EQ(words[0], "reminderpopupsnoozefor10");
    EXPECT_TRUE(failures.empty());

    // Let go, the same connection is heard no more.
    releasepopupprogram();
    EXPECT_FALSE(popupprogramcurrent());
    say(popup, framepopupcommand("reminderpopupok") + framepopupcommand("ready"));
    // Kept for the next pop-up: once that is current and the connection
    // presents its token, it is heard again. Its words come after the late
    // ones on the same connection, so when the last is heard the late ones
    // have been read, and none of them counted.
    startpopupprogram(program);
    say(popup, framepopupcommand(currentpopuptoken()) + framepopupcommand("ready") +
                   framepopupcommand("reminderpopupsnoozefor5"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return words.size() >= 2; }));
    EXPECT_EQ(words, (std::vector<std::string>{"reminderpopupsnoozefor10", "reminderpopupsnoozefor5"}));
    EXPECT_EQ(readies, 2);
    EXPECT_EQ(popup.state(), QLocalSocket::ConnectedState);
    EXPECT_TRUE(failures.empty());
}

TEST_F(popupprocess, therunningprogramgetsafreshtokenforthenextpopup)
{
    const std::string program = standin("quiet", "exec sleep 600");
    startpopupprogram(program);
    const std::string first = currentpopuptoken();
    QLocalSocket popup;
    ASSERT_TRUE(connect(popup));
    say(popup, framepopupcommand(first) + framepopupcommand("ready"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return readies == 1; }));
    releasepopupprogram();

    // The next pop-up goes to the same program, with a token of its own.
    startpopupprogram(program);
    const std::string second = currentpopuptoken();
    EXPECT_EQ(second.size(), 32u);
    EXPECT_NE(second, first);
    std::string received, message;
    ASSERT_TRUE(waitwhileeventsrun([&] {
        received += popup.readAll().toStdString();
        return takepopupmessage(received, popupsettingssize, message) == popupmessageresult::message;
    }));
    EXPECT_EQ(popupcommandword(message), std::string(popupnextword) + second);

    // The last pop-up's token opens nothing; the new one does. What the new
    // one says comes after on the same connection, so when its last word is
    // heard, the words sent with the old token have been read and dropped.
    say(popup, framepopupcommand(first) + framepopupcommand("ready") + framepopupcommand("reminderpopupok"));
    EXPECT_FALSE(sendpopupmessage("early"));
    say(popup, framepopupcommand(second) + framepopupcommand("ready") + framepopupcommand("reminderpopupsnoozefor5"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return !words.empty(); }));
    EXPECT_EQ(words, std::vector<std::string>{"reminderpopupsnoozefor5"});
    EXPECT_EQ(readies, 2);
    EXPECT_TRUE(sendpopupmessage("settings"));
    EXPECT_TRUE(failures.empty());
}

TEST_F(popupprocess, arunningprogramthatgoessilentisreportedandstartedafresh)
{
    const std::string program = standin("quiet", "exec sleep 600");
    startpopupprogram(program);
    QLocalSocket popup;
    ASSERT_TRUE(connect(popup));
    say(popup, framepopupcommand(currentpopuptoken()) + framepopupcommand("ready"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return readies == 1; }));
    releasepopupprogram();

    // Told of the next pop-up, it never answers: reported, and its connection dropped.
    setpopupreadytimeout(300);
    startpopupprogram(program);
    ASSERT_TRUE(waitwhileeventsrun([this] { return !failures.empty(); }));
    EXPECT_EQ(failures[0], "Popup program did not answer");
    EXPECT_FALSE(popupprogramcurrent());
    EXPECT_TRUE(waitwhileeventsrun([&] { return popup.state() == QLocalSocket::UnconnectedState; }));

    // The next pop-up starts the program afresh: a newcomer with the new token is heard.
    startpopupprogram(program);
    QLocalSocket fresh;
    ASSERT_TRUE(connect(fresh));
    say(fresh, framepopupcommand(currentpopuptoken()) + framepopupcommand("ready"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return readies == 2; }));
}

TEST_F(popupprocess, aprogramthatbreaksitsconnectionwhileshowingisreported)
{
    startpopupprogram(standin("quiet", "exec sleep 600"));
    auto popup = std::make_unique<QLocalSocket>();
    ASSERT_TRUE(connect(*popup));
    say(*popup, framepopupcommand(currentpopuptoken()) + framepopupcommand("ready"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return readies == 1; }));
    popup->abort();
    ASSERT_TRUE(waitwhileeventsrun([this] { return !failures.empty(); }));
    EXPECT_EQ(failures[0], "Popup program ended without an answer");
    EXPECT_FALSE(popupprogramcurrent());
}

TEST_F(popupprocess, aprogramstartedhiddenservesthefirstpopup)
{
    const std::string seen = folder.path().toStdString() + "/seen";
    const std::string program = tellingstandin(seen);
    preparepopupprogram(program);
    EXPECT_FALSE(popupprogramcurrent());
    // The pop-up comes at once, while the program is still starting: it is
    // kept, not started a second time.
    startpopupprogram(program);
    const std::string current = currentpopuptoken();
    ASSERT_TRUE(waitwhileeventsrun([&] { return !linesof(seen).empty(); }));
    std::istringstream line(linesof(seen)[0]);
    std::string pid, given;
    line >> pid >> given;
    EXPECT_EQ(given.size(), 32u);
    EXPECT_NE(given, current);

    // It presents the token it was given and is told of the pop-up: its
    // "ready" counts only once it presents the pop-up's own token.
    QLocalSocket popup;
    ASSERT_TRUE(connect(popup));
    say(popup, framepopupcommand(given) + framepopupcommand("ready"));
    std::string received;
    EXPECT_EQ(popupcommandword(nextmessage(popup, received).value_or("")), std::string(popupnextword) + current);
    EXPECT_EQ(readies, 0);
    EXPECT_FALSE(sendpopupmessage("early"));
    say(popup, framepopupcommand(current) + framepopupcommand("ready"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return readies == 1; }));
    EXPECT_TRUE(sendpopupmessage("settings"));
    EXPECT_EQ(linesof(seen).size(), 1u);
    EXPECT_TRUE(failures.empty());
}

TEST_F(popupprocess, aprogramstartedhiddenwaitsunheardforthefirstpopup)
{
    const std::string seen = folder.path().toStdString() + "/seen";
    const std::string program = tellingstandin(seen);
    preparepopupprogram(program);
    preparepopupprogram(program); // already there: not started again
    ASSERT_TRUE(waitwhileeventsrun([&] { return !linesof(seen).empty(); }));
    std::istringstream line(linesof(seen)[0]);
    std::string pid, given;
    line >> pid >> given;
    QLocalSocket popup;
    ASSERT_TRUE(connect(popup));
    say(popup, framepopupcommand(given) + framepopupcommand("ready") + framepopupcommand("reminderpopupok"));

    // Told of the first pop-up, it is heard from its token on. Its last word
    // comes after the early ones on the same connection: when it is heard,
    // they have been read, and neither the early "ready" nor the early word
    // counted.
    startpopupprogram(program);
    std::string received;
    EXPECT_EQ(popupcommandword(nextmessage(popup, received).value_or("")),
              std::string(popupnextword) + currentpopuptoken());
    say(popup, framepopupcommand(currentpopuptoken()) + framepopupcommand("ready") +
                   framepopupcommand("reminderpopupsnoozefor5"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return !words.empty(); }));
    EXPECT_EQ(words, std::vector<std::string>{"reminderpopupsnoozefor5"});
    EXPECT_EQ(readies, 1);
    EXPECT_EQ(popup.state(), QLocalSocket::ConnectedState);
    EXPECT_EQ(linesof(seen).size(), 1u);

    // A reset ends the program and closes the socket.
    resetpopuplinkstate();
    EXPECT_NE(::kill(std::stoi(pid), 0), 0);
    EXPECT_TRUE(popuplinkservername().empty());
    EXPECT_TRUE(waitwhileeventsrun([&] { return popup.state() == QLocalSocket::UnconnectedState; }));
}

TEST_F(popupprocess, settingsgotothecurrentpopupsconnection)
{
    EXPECT_FALSE(sendpopupmessage("nobody"));
    startpopupprogram(standin("quiet", "exec sleep 600"));
    QLocalSocket popup;
    ASSERT_TRUE(connect(popup));
    say(popup, framepopupcommand(currentpopuptoken()) + framepopupcommand("ready"));
    ASSERT_TRUE(waitwhileeventsrun([this] { return readies == 1; }));
    popupsettings settings;
    settings.skinname = "RUrov";
    settings.close = 1;
    const auto record = encodepopupsettings(settings);
    ASSERT_TRUE(sendpopupmessage(std::string_view(reinterpret_cast<const char *>(record.data()), record.size())));
    std::string received;
    std::string message;
    ASSERT_TRUE(waitwhileeventsrun([&] {
        received += popup.readAll().toStdString();
        return takepopupmessage(received, popupsettingssize, message) == popupmessageresult::message;
    }));
    const auto back = decodepopupsettings(message);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->skinname, "RUrov");
    EXPECT_EQ(back->close, 1);
}

// An organiser killed at any moment leaves no program behind, even one that
// is not connected and would never hear of it: here a stand-in that only
// sleeps, started hidden by a stand-in organiser that is then killed.
TEST_F(popupprocess, theprogramendswiththeorganiserthatstartedit)
{
    const std::string seen = folder.path().toStdString() + "/seen";
    QProcess organiser;
    organiser.start(QStringLiteral(ORVANE_POPUP_LINK_ORGANISER), {QString::fromStdString(tellingstandin(seen))});
    ASSERT_TRUE(organiser.waitForStarted(60000));
    ASSERT_TRUE(waitwhileeventsrun([&] { return !linesof(seen).empty(); }, 60000));
    const int program = std::stoi(linesof(seen)[0]);
    organiser.kill();
    ASSERT_TRUE(organiser.waitForFinished(60000));
    const bool gone = waitwhileeventsrun([program] { return processended(program); }, 60000);
    if (!gone)
        ::kill(program, SIGKILL);
    EXPECT_TRUE(gone) << "the program outlived the organiser that started it";
}

} // namespace
