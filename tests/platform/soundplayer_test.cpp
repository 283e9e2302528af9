#include "platform/soundplayer.h"

#include "qtapp.h"
#include "wavefixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

TEST(SoundModule, loadsonlywhenasoundmustplay)
{
    ensureqtapplication();
    setsoundmodulefolder(ORVANE_PROGRAM_DIR);
    if (loaded("liborvane_sound.so"))
        GTEST_SKIP() << "an earlier test of this process played a sound";
    EXPECT_FALSE(loaded("libQt6Multimedia")) << "the audio libraries load with the program";

    char pattern[] = "/tmp/orvane-sounds-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    const std::string path = (folder / "tone.wav").string();
    writebytes(path, pcmwave());

    setaudiooutputdisabled(true);
    EXPECT_TRUE(opensoundfile(path));
    playsoundfile();
    EXPECT_FALSE(audiooutputavailable());
    EXPECT_FALSE(loaded("liborvane_sound.so")) << "loaded with the output disabled";

    setaudiooutputdisabled(false);
    EXPECT_TRUE(opensoundfile(path));
    EXPECT_FALSE(loaded("liborvane_sound.so")) << "opening a file is no reason to load the audio";
    playsoundfile();
    stopsoundfile();
    EXPECT_TRUE(loaded("liborvane_sound.so"));
    std::filesystem::remove_all(folder);
}

// The start holds the audio module's load: a sound due meanwhile waits and
// plays at the release, unless it was stopped or another file was opened.
TEST(SoundModule, asoundheldbackplaysatthereleaseunlessstopped)
{
    ensureqtapplication();
    setsoundmodulefolder(ORVANE_PROGRAM_DIR);
    if (loaded("liborvane_sound.so"))
        GTEST_SKIP() << "an earlier test of this process played a sound";

    char pattern[] = "/tmp/orvane-sounds-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    const std::string path = (folder / "tone.wav").string();
    writebytes(path, pcmwave());

    holdsoundmoduleload(true);
    for (const bool stopped : {true, false}) {
        SCOPED_TRACE(stopped ? "stopped" : "another file opened");
        EXPECT_TRUE(opensoundfile(path));
        playsoundfile();
        if (stopped)
            stopsoundfile();
        else
            EXPECT_TRUE(opensoundfile(path));
    }
    holdsoundmoduleload(false);
    EXPECT_FALSE(loaded("liborvane_sound.so")) << "a cancelled sound played at the release";

    holdsoundmoduleload(true);
    EXPECT_TRUE(opensoundfile(path));
    playsoundfile();
    EXPECT_FALSE(loaded("liborvane_sound.so")) << "loaded while held";
    holdsoundmoduleload(false);
    EXPECT_TRUE(loaded("liborvane_sound.so")) << "the waiting sound did not play at the release";
    stopsoundfile();
    std::filesystem::remove_all(folder);
}

} // namespace
