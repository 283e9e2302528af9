// The sound file check, handed any bytes as a sound file that a profile or
// an event pack names: it must take a PCM wave file or refuse the bytes,
// never crash, hang or overrun, and never take a file without the RIFF/WAVE
// header. The check reads a path, so the input is a file of a folder on a
// memory file system where there is one.
#include "fuzzfiles.h"
#include "seedcheck.h"

#include "platform/soundplayer.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

std::string path;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    path = fuzzfiles::scratchfolder() + "/sound.wav";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzfiles::writeinput(path, data, size);
    const bool taken = iswavepcmfile(path);
    seedcheck::expectread(taken, "iswavepcmfile");
    if (taken && (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0))
        std::abort();
    return 0;
}
