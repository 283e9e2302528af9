// The reader of a skin's value file "Skin.mas", handed any bytes as the
// file's contents: it must store every line it can read, stop at the first it
// cannot and say which, never crash, hang or overrun.
#include "seedcheck.h"

#include "skin/skinmapping.h"
#include "skin/skinvalues.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int failedline = readskinmappingtext(std::string_view(reinterpret_cast<const char *>(data), size));
    seedcheck::expectread(failedline == 0, "readskinmappingtext");
    // A read that stopped names a line of the file, or the first missing one.
    if (failedline < 0 || failedline > lastskinvalueline + 1)
        std::abort();
    return 0;
}
