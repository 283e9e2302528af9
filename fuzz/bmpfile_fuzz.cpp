// The bitmap reader every skin picture and the pop-up's pictures go through,
// handed any bytes as the contents of a picture file: it must decode them
// within its limits or refuse them, never crash, hang or overrun, and a
// picture it takes must write out and read back at the same size.
#include "seedcheck.h"

#include "platform/bmpfile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto picture = decodebmp(std::string_view(reinterpret_cast<const char *>(data), size));
    seedcheck::expectread(picture.has_value(), "decodebmp");
    if (!picture)
        return 0;
    if (picture->width() < 1 || picture->height() < 1 || picture->width() > bmpwidthlimit ||
        picture->height() > bmpheightlimit)
        std::abort();
    const auto again = decodebmp(encodebmp(*picture));
    if (!again || again->width() != picture->width() || again->height() != picture->height())
        std::abort();
    return 0;
}
