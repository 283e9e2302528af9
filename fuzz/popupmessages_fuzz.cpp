// The reader of the pop-up link's socket, handed any bytes as they might
// arrive, in pieces: on the organiser's side command words, on the pop-up's
// side settings records (among pictures, which the bitmap reader's own
// target fuzzes). It must take, skip or refuse them, never crash, hang
// or hold more than one message's limit, and a record it reads must write
// back to the same record.
#include "seedcheck.h"

#include "platform/popupmessages.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{

// How many messages were read whole: command words, or settings records.
int readstream(const std::uint8_t *data, std::size_t size, std::size_t limit)
{
    int read = 0;
    std::string received;
    std::string message;
    std::size_t at = 0;
    // The first byte sets the size of the pieces the bytes arrive in.
    const std::size_t piece = size > 0 ? std::size_t(data[0] % 32) + 1 : 1;
    while (at < size) {
        const std::size_t count = std::min(piece, size - at);
        received.append(reinterpret_cast<const char *>(data + at), count);
        at += count;
        for (;;) {
            const popupmessageresult result = takepopupmessage(received, limit, message);
            if (result == popupmessageresult::needmore)
                break;
            if (result == popupmessageresult::broken)
                return read; // the connection is dropped
            if (message.size() > limit)
                std::abort();
            if (limit == popupcommandlimit) {
                if (popupcommandword(message))
                    ++read;
            } else if (const auto settings = decodepopupsettings(message)) {
                ++read;
                const auto record = encodepopupsettings(*settings);
                const auto again =
                    decodepopupsettings(std::string_view(reinterpret_cast<const char *>(record.data()), record.size()));
                if (!again || encodepopupsettings(*again) != record)
                    std::abort();
            }
        }
        if (received.size() > limit + 4 + piece)
            std::abort();
    }
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const int commands = readstream(data, size, popupcommandlimit);
    const int settings = readstream(data, size, popupmessagelimit);
    seedcheck::expectread(commands + settings > 0, "takepopupmessage");
    return 0;
}
