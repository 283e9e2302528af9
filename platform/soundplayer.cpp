#include "platform/soundplayer.h"

#include "platform/files.h"
#include "platform/soundmodule.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QString>

#include <cstdint>
#include <cstring>
#include <limits>
#include <unistd.h>
#include <utility>

namespace
{

// The audio module's entry points, set once it has loaded.
struct soundmodule {
    bool tried = false;
    decltype(&orvanesound_open) open = nullptr;
    decltype(&orvanesound_play) play = nullptr;
    decltype(&orvanesound_stop) stop = nullptr;
    decltype(&orvanesound_outputavailable) outputavailable = nullptr;
};

soundmodule module;
bool outputdisabled = false;
std::string modulefolder;
// The opened file (UTF-8), and whether the module has yet to be given it.
std::string openedpath;
bool openedpathpending = false;
bool moduleloadheld = false;
bool playwaiting = false;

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

bool loadfrom(const QString &path)
{
    QLibrary library(path);
    if (!library.load())
        return false;
    soundmodule found;
    found.open = reinterpret_cast<decltype(found.open)>(library.resolve("orvanesound_open"));
    found.play = reinterpret_cast<decltype(found.play)>(library.resolve("orvanesound_play"));
    found.stop = reinterpret_cast<decltype(found.stop)>(library.resolve("orvanesound_stop"));
    found.outputavailable =
        reinterpret_cast<decltype(found.outputavailable)>(library.resolve("orvanesound_outputavailable"));
    if (!found.open || !found.play || !found.stop || !found.outputavailable) {
        library.unload();
        return false;
    }
    // Stays loaded for the life of the process: its player belongs to the application.
    found.tried = true;
    module = found;
    return true;
}

// Loads the audio module on first use, from the program's folder (or the one
// a test named). Without it there is simply no audio.
bool loadsoundmodule()
{
    if (outputdisabled || !QCoreApplication::instance())
        return false;
    if (module.tried)
        return module.open != nullptr;
    module.tried = true;
    const QString folder =
        modulefolder.empty() ? QCoreApplication::applicationDirPath() : QString::fromStdString(modulefolder);
    return loadfrom(folder + QStringLiteral("/" ORVANESOUND_MODULEFILE));
}

} // namespace

bool iswavepcmfile(const std::string &path)
{
    // Sounds are named in profiles and packs: a pipe or a device under a
    // sound's name is no sound, and must not hold the program.
    const int fd = openregularfile(path, std::numeric_limits<std::uint64_t>::max());
    if (fd < 0)
        return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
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

bool audiooutputavailable()
{
    return loadsoundmodule() && module.outputavailable() != 0;
}

bool opensoundfile(const std::string &path)
{
    if (!iswavepcmfile(path))
        return false;
    // Only remembered here: the module loads when the sound must play.
    openedpath = path;
    openedpathpending = true;
    playwaiting = false;
    if (module.open)
        module.stop();
    return true;
}

void playsoundfile()
{
    if (openedpath.empty())
        return;
    if (moduleloadheld && !module.tried) {
        playwaiting = true;
        return;
    }
    if (!loadsoundmodule())
        return;
    if (openedpathpending && module.open(openedpath.c_str()) != 0)
        openedpathpending = false;
    if (!openedpathpending)
        module.play();
}

void stopsoundfile()
{
    playwaiting = false;
    if (module.stop)
        module.stop();
}

void holdsoundmoduleload(bool held)
{
    moduleloadheld = held;
    if (!held && std::exchange(playwaiting, false))
        playsoundfile();
}

void setsoundmodulefolder(const std::string &folder)
{
    modulefolder = folder;
}

void setaudiooutputdisabled(bool disabled)
{
    outputdisabled = disabled;
    if (disabled && module.stop)
        module.stop();
}
