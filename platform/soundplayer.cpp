#include "platform/soundplayer.h"

#include "platform/childprocess.h"
#include "platform/files.h"
#include "platform/soundprogram.h"
#include "platform/system.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

struct soundplayerstate {
    bool outputdisabled = false;
    std::string playerfolder; // empty: the program folder's own
    std::string openedpath;   // empty while none is open
    // The sound checked, held open: each player plays it from its standard
    // input, whatever is under its name by then.
    int openedfile = -1;
    bool held = false;
    bool playwaiting = false;
    // A player ended saying the machine has no audio output.
    bool nooutput = false;
    // The player that plays, or that was told to end and is not reaped yet.
    QProcess *player = nullptr;
    // The sound whose player starts once that one has gone; empty for none.
    std::string queuedpath;
};

soundplayerstate sound;

std::uint32_t little32(const unsigned char *bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

std::uint16_t little16(const unsigned char *bytes)
{
    return std::uint16_t(bytes[0] | bytes[1] << 8);
}

constexpr std::uint16_t formatpcm = 1;
constexpr std::uint16_t formatextensible = 0xFFFE;
// The tail of KSDATAFORMAT_SUBTYPE_PCM after its first two bytes (01 00).
constexpr unsigned char pcmsubformattail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
// A hostile file could declare endless tiny chunks before its data.
constexpr int maxchunks = 64;

bool goodformat(const unsigned char *fmt, std::uint32_t size)
{
    if (size < 16)
        return false;
    std::uint16_t tag = little16(fmt);
    if (tag == formatextensible) {
        if (size < 40)
            return false;
        const unsigned char *subformat = fmt + 24;
        if (little16(subformat) != formatpcm || std::memcmp(subformat + 2, pcmsubformattail, 14) != 0)
            return false;
        tag = formatpcm;
    }
    const std::uint16_t channels = little16(fmt + 2);
    const std::uint32_t rate = little32(fmt + 4);
    const std::uint32_t byterate = little32(fmt + 8);
    const std::uint16_t blockalign = little16(fmt + 12);
    const std::uint16_t bits = little16(fmt + 14);
    if (tag != formatpcm || channels < 1 || channels > 8 || rate < 1 || rate > 384000)
        return false;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    return blockalign == channels * (bits / 8) && byterate == rate * blockalign;
}

std::string playerprogram()
{
    const std::string folder = sound.playerfolder.empty()
                                   ? joinpath(splitpath(programfilepath()).folder, ORVANE_SOUNDPLAYER_FOLDER)
                                   : sound.playerfolder;
    return joinpath(folder, ORVANE_SOUNDPLAYER_NAME);
}

bool playerprogramthere()
{
    const std::string program = playerprogram();
    struct stat status;
    return ::stat(program.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(program.c_str(), X_OK) == 0;
}

void startplayer(const std::string &path);

// The player has gone and is reaped: the sound queued behind it starts.
void playergone(QProcess *process)
{
    if (process != sound.player)
        return;
    sound.player = nullptr;
    process->disconnect();
    process->deleteLater();
    if (process->exitStatus() == QProcess::NormalExit && process->error() != QProcess::FailedToStart) {
        if (process->exitCode() == soundnooutput)
            sound.nooutput = true;
        else if (process->exitCode() == soundplayed)
            sound.nooutput = false;
    }
    if (!sound.queuedpath.empty())
        startplayer(std::exchange(sound.queuedpath, std::string()));
}

// Tells the player to end now, without waiting for it: its end is heard, and
// it is reaped, from the event loop.
void endplayer()
{
    sound.queuedpath.clear();
    if (sound.player && sound.player->state() != QProcess::NotRunning)
        sound.player->kill();
}

// Starts a player on the file, or queues the file while the last player has
// not gone yet. A missing player program is no audio, quietly.
void startplayer(const std::string &path)
{
    if (sound.player) {
        sound.queuedpath = path;
        return;
    }
    if (!QCoreApplication::instance() || !playerprogramthere())
        return;
    auto *process = new QProcess();
    sound.player = process;
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(process, &QProcess::finished, process, [process] { playergone(process); });
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            playergone(process);
    });
    // A player in a place others could change is never started: no sound, quietly.
    // The path is an argument of its own, never read by a shell.
    if (startownprogram(*process, {playerprogram(), soundplayerrunword, path}, sound.openedfile) !=
        programlaunch::started) {
        sound.player = nullptr;
        delete process;
    }
}

// Whether the open file holds PCM samples in a RIFF/WAVE container; the
// file stays open.
bool iswavepcm(int fd)
{
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return false;
    const qint64 filesize = file.size();
    unsigned char header[12];
    if (file.read(reinterpret_cast<char *>(header), 12) != 12 || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        return false;

    bool formatseen = false;
    qint64 position = 12;
    for (int chunk = 0; chunk < maxchunks && position + 8 <= filesize; ++chunk) {
        unsigned char chunkheader[8];
        if (!file.seek(position) || file.read(reinterpret_cast<char *>(chunkheader), 8) != 8)
            return false;
        const std::uint32_t size = little32(chunkheader + 4);
        const qint64 body = position + 8;
        if (std::memcmp(chunkheader, "fmt ", 4) == 0) {
            if (size > 1024 || body + size > filesize)
                return false;
            unsigned char fmt[1024];
            if (file.read(reinterpret_cast<char *>(fmt), size) != qint64(size) || !goodformat(fmt, size))
                return false;
            formatseen = true;
        } else if (std::memcmp(chunkheader, "data", 4) == 0) {
            // Samples must follow the format; a writer that streamed may have
            // left the size unset, so only the presence of samples counts.
            return formatseen && size > 0 && filesize > body;
        }
        position = body + qint64(size) + (size & 1);
    }
    return false;
}

} // namespace

bool iswavepcmfile(const std::string &path)
{
    // Sounds are named in profiles and packs: a pipe or a device under a
    // sound's name is no sound, and must not hold the program.
    const int fd = openregularfile(path, std::numeric_limits<std::uint64_t>::max());
    const bool wave = fd >= 0 && iswavepcm(fd);
    closeregularfile(fd);
    return wave;
}

bool audiooutputavailable()
{
    return !sound.outputdisabled && !sound.nooutput && playerprogramthere();
}

bool opensoundfile(const std::string &path)
{
    const int fd = openregularfile(path, std::numeric_limits<std::uint64_t>::max());
    if (fd < 0 || !iswavepcm(fd)) {
        closeregularfile(fd);
        return false;
    }
    // Only held here: the player starts when the sound must play.
    closeregularfile(std::exchange(sound.openedfile, fd));
    sound.openedpath = path;
    sound.playwaiting = false;
    endplayer();
    return true;
}

void playsoundfile()
{
    if (sound.openedpath.empty())
        return;
    if (sound.held) {
        sound.playwaiting = true;
        return;
    }
    if (sound.outputdisabled)
        return;
    endplayer();
    startplayer(sound.openedpath);
}

void stopsoundfile()
{
    sound.playwaiting = false;
    endplayer();
}

void holdsoundplayerlaunch(bool held)
{
    sound.held = held;
    if (!held && std::exchange(sound.playwaiting, false))
        playsoundfile();
}

void setsoundplayerfolder(const std::string &folder)
{
    sound.playerfolder = folder;
}

void setaudiooutputdisabled(bool disabled)
{
    sound.outputdisabled = disabled;
    if (disabled)
        endplayer();
}

long soundplayerprocessid()
{
    return sound.player ? long(sound.player->processId()) : 0;
}

void resetsoundplayerstate()
{
    if (QProcess *process = std::exchange(sound.player, nullptr)) {
        process->disconnect();
        process->kill();
        process->waitForFinished(2000);
        delete process;
    }
    closeregularfile(sound.openedfile);
    sound = soundplayerstate{};
}
