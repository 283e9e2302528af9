#include "platform/soundplayer.h"

#include "eventloopwait.h"
#include "platform/soundprogram.h"
#include "processended.h"
#include "qtapp.h"
#include "testfolder.h"
#include "wavefixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{

class SoundPlayer : public ::testing::Test
{
  protected:
    std::filesystem::path folder;

    void SetUp() override
    {
        char pattern[] = "/tmp/orvane-sounds-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        setaudiooutputdisabled(true);
    }

    void TearDown() override
    {
        std::filesystem::remove_all(folder);
    }

    std::string file(const std::string &name, const std::string &bytes) const
    {
        const std::string path = (folder / name).string();
        writebytes(path, bytes);
        return path;
    }
};

TEST_F(SoundPlayer, pcmwavefilesopen)
{
    struct goodcase {
        const char *what;
        waveformat format;
    };
    const goodcase cases[] = {
        {"16-bit mono", {}},
        {"8-bit stereo", {1, 2, 8000, 8, 10}},
        {"24-bit", {1, 1, 48000, 24, 10}},
        {"extensible PCM", {0xFFFE, 2, 44100, 16, 10}},
    };
    for (const goodcase &c : cases) {
        const std::string path = file("good.wav", pcmwave(c.format));
        EXPECT_TRUE(iswavepcmfile(path)) << c.what;
        EXPECT_TRUE(opensoundfile(path)) << c.what;
    }
}

TEST_F(SoundPlayer, chunksbeforethesamplesareskipped)
{
    const waveformat format;
    // An odd-sized chunk is padded to an even length before the next one.
    std::string list = "LIST";
    appendlittle(list, 5, 4);
    list += "INFO!";
    list += '\0';
    EXPECT_TRUE(iswavepcmfile(file("list.wav", riffwave(list + formatchunk(format) + datachunk(format)))));
}

TEST_F(SoundPlayer, anythingelsefailstoopen)
{
    const waveformat pcm;
    waveformat floating;
    floating.tag = 3;
    floating.bits = 32;
    waveformat twelvebits;
    twelvebits.bits = 12;
    waveformat nochannels;
    nochannels.channels = 0;
    std::string badalign = formatchunk(pcm);
    badalign[20] = 7; // block align of 7 bytes for 16-bit mono
    std::string manychunks;
    for (int i = 0; i < 200; ++i) {
        manychunks += "junk";
        appendlittle(manychunks, 0, 4);
    }
    std::string emptydata = "data";
    appendlittle(emptydata, 0, 4);
    std::string hugeformat = "fmt ";
    appendlittle(hugeformat, 0x7FFFFFF0, 4);

    struct badcase {
        const char *what;
        std::string bytes;
    };
    const badcase cases[] = {
        {"empty file", ""},
        {"text", "these are not the samples you are looking for\r\n"},
        {"riff but not wave", std::string("RIFF\x20\0\0\0AVI ", 12) + formatchunk(pcm) + datachunk(pcm)},
        {"cut inside the header", pcmwave().substr(0, 20)},
        {"cut before any sample", pcmwave().substr(0, 44)},
        {"float samples", pcmwave(floating)},
        {"12-bit samples", pcmwave(twelvebits)},
        {"no channels", pcmwave(nochannels)},
        {"inconsistent block align", riffwave(badalign + datachunk(pcm))},
        {"samples before their format", riffwave(datachunk(pcm) + formatchunk(pcm))},
        {"format without samples", riffwave(formatchunk(pcm))},
        {"empty data chunk", riffwave(formatchunk(pcm) + emptydata)},
        {"endless chunks", riffwave(formatchunk(pcm) + manychunks + datachunk(pcm))},
        {"format chunk larger than the file", riffwave(hugeformat)},
    };
    for (const badcase &c : cases) {
        const std::string path = file("bad.wav", c.bytes);
        EXPECT_FALSE(iswavepcmfile(path)) << c.what;
        EXPECT_FALSE(opensoundfile(path)) << c.what;
    }
    EXPECT_FALSE(opensoundfile((folder / "missing.wav").string()));
    EXPECT_FALSE(opensoundfile(folder.string())) << "a folder";
    // A pipe with no writer under a sound's name is no sound, and no wait.
    const std::string pipe = (folder / "pipe.wav").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(iswavepcmfile(pipe));
    EXPECT_FALSE(iswavepcmfile("/dev/zero"));
}

TEST_F(SoundPlayer, withoutaudiooutputplayingdoesnothing)
{
    EXPECT_FALSE(audiooutputavailable());
    ASSERT_TRUE(opensoundfile(file("quiet.wav", pcmwave())));
    playsoundfile();
    EXPECT_EQ(soundplayerprocessid(), 0);
    stopsoundfile();
}

TEST_F(SoundPlayer, theshippedsoundsare16bitmonopcm)
{
    const std::filesystem::path sounds = std::filesystem::path(ORVANE_PROGRAM_DIR) / "Sounds";
    for (const char *name :
         {"messenger.wav", "digitalhorn.wav", "chime.wav", "softbell.wav", "doublebeep.wav", "marimba.wav"}) {
        const std::string path = (sounds / name).string();
        ASSERT_TRUE(iswavepcmfile(path)) << name;
        std::ifstream wave(path, std::ios::binary);
        char header[44];
        ASSERT_TRUE(wave.read(header, sizeof header)) << name;
        EXPECT_EQ(header[22], 1) << name << ": channels";
        EXPECT_EQ(header[34], 16) << name << ": bits a sample";
        // Short tones: between a quarter of a second and three seconds at 22,050 a second.
        const auto bytes = std::filesystem::file_size(path) - 44;
        EXPECT_GT(bytes, 22050u / 2);
        EXPECT_LT(bytes, 22050u * 2 * 3);
    }
}

// True when a library whose file name holds `name` is loaded in this process.
bool loaded(const std::string &name)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(name) != std::string::npos)
            return true;
    return false;
}

// Whether a process is still there (a child not yet reaped counts).
bool alive(long pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

// The organiser's side of the player, with a stand-in player: a script that
// writes down whether a player it followed was still there when it started,
// its arguments, the first bytes of its standard input and then its process
// id, and sleeps until it is ended. The
// start line comes last: a test that has waited for it reads the arguments
// whole, which are written by writes of their own before it.
class SoundProgram : public ::testing::Test
{
  protected:
    QTemporaryDir folder;
    std::string seen;
    std::string wave;

    void SetUp() override
    {
        ensureqtapplication();
        ASSERT_TRUE(folder.isValid());
        const std::string root = folder.path().toStdString();
        seen = root + "/seen";
        const std::string player = root + "/" ORVANE_SOUNDPLAYER_NAME;
        std::ofstream(player) << "#!/bin/sh\n"
                              << "for earlier in $(sed -n 's/^start //p' '" << seen << "' 2>/dev/null); do\n"
                              << "  kill -0 \"$earlier\" 2>/dev/null && echo \"overlap $earlier\" >>'" << seen << "'\n"
                              << "done\n"
                              << "{ printf 'arg %s\\n' \"$@\"; echo \"input $(head -c 4 /proc/self/fd/0)\";"
                              << "  echo \"start $$\"; } >>'" << seen << "'\n"
                              << "exec sleep 600\n";
        ASSERT_EQ(::chmod(player.c_str(), 0700), 0);
        setsoundplayerfolder(root);
        wave = root + "/tone.wav";
        writebytes(wave, pcmwave());
    }

    void TearDown() override
    {
        resetsoundplayerstate();
        // What was let go is gone before the process ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<std::string> seenlines(const std::string &prefix) const
    {
        std::vector<std::string> found;
        std::ifstream file(seen);
        std::string line;
        while (std::getline(file, line))
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line.substr(prefix.size()));
        return found;
    }

    std::vector<long> starts() const
    {
        std::vector<long> pids;
        for (const std::string &pid : seenlines("start "))
            pids.push_back(std::stol(pid));
        return pids;
    }

    // Waits until this many players have started, and the last is the one playing.
    bool startedplayers(std::size_t count) const
    {
        return waitwhileeventsrun([&] {
            const std::vector<long> pids = starts();
            return pids.size() == count && soundplayerprocessid() == pids.back();
        });
    }

    static bool playerreaped(long pid)
    {
        return waitwhileeventsrun([pid] { return soundplayerprocessid() == 0 && !alive(pid); });
    }
};

TEST_F(SoundProgram, startsonlywhenasoundmustplayandgetsthepathasitis)
{
    EXPECT_FALSE(loaded("libQt6Multimedia")) << "the audio libraries load with the program";
    // Characters a shell would act on reach the player as they are.
    const std::string odd = folder.path().toStdString() + "/a 'b' \"c\"; $(touch x) `y` *.wav";
    writebytes(odd, pcmwave());

    setaudiooutputdisabled(true);
    EXPECT_TRUE(opensoundfile(odd));
    playsoundfile();
    EXPECT_FALSE(audiooutputavailable());
    EXPECT_EQ(soundplayerprocessid(), 0) << "started with the output disabled";

    setaudiooutputdisabled(false);
    EXPECT_TRUE(audiooutputavailable());
    EXPECT_TRUE(opensoundfile(odd));
    EXPECT_EQ(soundplayerprocessid(), 0) << "opening a file is no reason to start the player";
    playsoundfile();
    ASSERT_TRUE(startedplayers(1));
    EXPECT_EQ(seenlines("arg "), (std::vector<std::string>{soundplayerrunword, odd}));
    EXPECT_FALSE(std::filesystem::exists(folder.path().toStdString() + "/x"));

    const long player = starts()[0];
    stopsoundfile();
    EXPECT_TRUE(playerreaped(player)) << "the player was not ended and reaped";
    EXPECT_FALSE(loaded("libQt6Multimedia")) << "the organiser loaded the audio libraries";
}

// The player plays the file the open checked, handed to it open: a file put
// under the sound's name afterwards is not what plays.
TEST_F(SoundProgram, playsthefilethatwascheckedwhateverisunderitsnamenow)
{
    ASSERT_TRUE(opensoundfile(wave));
    const std::string other = folder.path().toStdString() + "/other";
    writebytes(other, "TEXT, no sound at all\n");
    ASSERT_EQ(std::rename(other.c_str(), wave.c_str()), 0);
    playsoundfile();
    ASSERT_TRUE(startedplayers(1));
    EXPECT_EQ(seenlines("input "), std::vector<std::string>{"RIFF"});
    EXPECT_EQ(seenlines("arg ").back(), wave);
}

// A later sound ends the one that plays, and its player starts only once that
// one has gone: one organiser never runs two.
TEST_F(SoundProgram, alatersoundreplacestheonethatplays)
{
    const std::string other = folder.path().toStdString() + "/other.wav";
    writebytes(other, pcmwave());

    ASSERT_TRUE(opensoundfile(wave));
    playsoundfile();
    ASSERT_TRUE(startedplayers(1));
    const long first = starts()[0];

    ASSERT_TRUE(opensoundfile(other));
    playsoundfile();
    EXPECT_EQ(soundplayerprocessid(), first) << "the next player did not wait for the first to end";
    ASSERT_TRUE(startedplayers(2));
    EXPECT_FALSE(alive(first));
    // The same sound again plays from its start, in a player of its own.
    playsoundfile();
    ASSERT_TRUE(startedplayers(3));
    // Sounds in quick succession, before their players have started.
    for (int again = 0; again < 5; ++again)
        playsoundfile();
    ASSERT_TRUE(waitwhileeventsrun(
        [&] { return starts().size() >= 4 && soundplayerprocessid() == starts().back() && alive(starts().back()); }));
    EXPECT_TRUE(seenlines("overlap ").empty()) << "a player started while another was there";
    EXPECT_EQ(seenlines("arg ").at(3), other);
    int running = 0;
    for (const long pid : starts())
        running += alive(pid) ? 1 : 0;
    EXPECT_EQ(running, 1);
}

// A later open cancels the sound that plays, as a stop does; so does turning
// the output off.
TEST_F(SoundProgram, anopenastopandthedisabledoutputendtheplayer)
{
    const std::function<void()> enders[] = {
        [this] { EXPECT_TRUE(opensoundfile(wave)); },
        [] { stopsoundfile(); },
        [] { setaudiooutputdisabled(true); },
    };
    ASSERT_TRUE(opensoundfile(wave));
    std::size_t count = 0;
    for (const std::function<void()> &end : enders) {
        setaudiooutputdisabled(false);
        playsoundfile();
        ASSERT_TRUE(startedplayers(++count));
        const long player = starts().back();
        end();
        EXPECT_TRUE(playerreaped(player)) << "player " << count << " was not ended";
    }
    EXPECT_TRUE(seenlines("overlap ").empty());
}

// The start holds the player back: a sound due meanwhile waits and plays at
// the release, unless it was stopped or another file was opened.
TEST_F(SoundProgram, asoundheldbackplaysatthereleaseunlessstopped)
{
    holdsoundplayerlaunch(true);
    for (const bool stopped : {true, false}) {
        SCOPED_TRACE(stopped ? "stopped" : "another file opened");
        EXPECT_TRUE(opensoundfile(wave));
        playsoundfile();
        if (stopped)
            stopsoundfile();
        else
            EXPECT_TRUE(opensoundfile(wave));
    }
    holdsoundplayerlaunch(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(soundplayerprocessid(), 0) << "a cancelled sound played at the release";

    holdsoundplayerlaunch(true);
    EXPECT_TRUE(opensoundfile(wave));
    playsoundfile();
    EXPECT_EQ(soundplayerprocessid(), 0) << "started while held";
    holdsoundplayerlaunch(false);
    EXPECT_TRUE(startedplayers(1)) << "the waiting sound did not play at the release";
}

// Without the player program there is simply no sound.
TEST_F(SoundProgram, amissingplayerisnosound)
{
    setsoundplayerfolder(folder.path().toStdString() + "/nowhere");
    EXPECT_FALSE(audiooutputavailable());
    ASSERT_TRUE(opensoundfile(wave));
    playsoundfile();
    EXPECT_EQ(soundplayerprocessid(), 0);
}

// A player in a place others could change is never started: no sound, quietly.
TEST_F(SoundProgram, aplayerinaplaceotherscanchangeisnosound)
{
    ASSERT_TRUE(opensoundfile(wave));
    ASSERT_EQ(::chmod(folder.path().toStdString().c_str(), 0777), 0);
    playsoundfile();
    EXPECT_EQ(soundplayerprocessid(), 0);
    ASSERT_EQ(::chmod(folder.path().toStdString().c_str(), 0700), 0);
    playsoundfile();
    EXPECT_TRUE(startedplayers(1)) << "the player of the user's did not play";
    EXPECT_EQ(starts().size(), 1u) << "the refused player ran";
}

// An organiser killed while its sound plays leaves no player behind.
TEST_F(SoundProgram, theplayerendswiththeorganiserthatstartedit)
{
    QProcess organiser;
    organiser.start(QStringLiteral(ORVANE_SOUND_PLAYER_ORGANISER), {folder.path(), QString::fromStdString(wave)});
    ASSERT_TRUE(organiser.waitForStarted(60000));
    ASSERT_TRUE(waitwhileeventsrun([&] { return !starts().empty(); }, 60000));
    const long player = starts()[0];
    organiser.kill();
    ASSERT_TRUE(organiser.waitForFinished(60000));
    const bool gone = waitwhileeventsrun([player] { return processended(player); }, 60000);
    if (!gone)
        ::kill(pid_t(player), SIGKILL);
    EXPECT_TRUE(gone) << "the player outlived the organiser that started it";
}

// The real player program: it ends by itself, after its sound or at once on a
// machine without audio output, and says which; a file it cannot play, or a
// start other than the organiser's, ends it too.
TEST(SoundPlayerProgram, endsbyitselfandsayswhy)
{
    ensureqtapplication();
    const std::filesystem::path folder = maketestfolder("soundplayer");
    const std::string good = (folder / "tone.wav").string();
    writebytes(good, pcmwave());
    const std::string text = (folder / "text.wav").string();
    writebytes(text, "not a sound at all\n");
    const QString program =
        QStringLiteral(ORVANE_PROGRAM_DIR "/" ORVANE_SOUNDPLAYER_FOLDER "/" ORVANE_SOUNDPLAYER_NAME);

    // The sound comes on the standard input, as the organiser hands it over.
    const auto run = [&](const QStringList &arguments) {
        QProcess player;
        player.setProcessChannelMode(QProcess::ForwardedChannels);
        player.setStandardInputFile(arguments.size() == 2 && std::filesystem::exists(arguments[1].toStdString())
                                        ? arguments[1]
                                        : QProcess::nullDevice());
        player.start(program, arguments);
        EXPECT_TRUE(player.waitForFinished(60000)) << "the player did not end by itself";
        EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
        return player.exitCode();
    };
    EXPECT_EQ(run({}), soundplayermisused);
    EXPECT_EQ(run({QStringLiteral("play"), QString::fromStdString(good)}), soundplayermisused);
    const int played = run({soundplayerrunword, QString::fromStdString(good)});
    EXPECT_TRUE(played == soundplayed || played == soundnooutput) << played;
    for (const std::string &bad : {text, (folder / "missing.wav").string()}) {
        const int failed = run({soundplayerrunword, QString::fromStdString(bad)});
        EXPECT_EQ(failed, played == soundnooutput ? soundnooutput : soundfilefailed) << bad;
    }

    // Started by the organiser, it ends by itself and is reaped.
    setsoundplayerfolder(ORVANE_PROGRAM_DIR "/" ORVANE_SOUNDPLAYER_FOLDER);
    ASSERT_TRUE(opensoundfile(good));
    playsoundfile();
    const long player = soundplayerprocessid();
    EXPECT_NE(player, 0);
    EXPECT_TRUE(waitwhileeventsrun([player] { return soundplayerprocessid() == 0 && !alive(player); }, 60000));
    // What it found is the organiser's answer from then on.
    EXPECT_EQ(audiooutputavailable(), played == soundplayed);
    EXPECT_FALSE(loaded("libQt6Multimedia"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::filesystem::remove_all(folder);
}

} // namespace
