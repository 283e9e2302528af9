// Small wave files for tests, built byte by byte so that each header field can
// be made right or wrong on purpose.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

// The defaults make a mono, 16-bit PCM wave at 22050 Hz with 64 frames.
struct waveformat {
    std::uint16_t tag = 1; // 1 PCM, 3 float, 0xFFFE extensible
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    std::uint32_t frames = 64;
};

// Writes the low count bytes, least significant first. For example, 0x1234 with count 2 gives 0x34
// then 0x12.
inline void appendlittle(std::string &bytes, std::uint32_t value, int count)
{
    for (int b = 0; b < count; ++b)
        bytes += char((value >> (8 * b)) & 0xFF);
}

inline std::string formatchunk(const waveformat &format)
{
    // Bytes per frame. Two channels of 16 bits give 4. The integer division cuts any bit depth
    // down to whole bytes.
    const std::uint16_t blockalign = std::uint16_t(format.channels * (format.bits / 8));
    std::string chunk = "fmt ";
    const bool extensible = format.tag == 0xFFFE;
    // 40 is the 16 basic bytes plus the 2-byte extension size plus the 22 extension bytes.
    appendlittle(chunk, extensible ? 40 : 16, 4);
    appendlittle(chunk, format.tag, 2);
    appendlittle(chunk, format.channels, 2);
    appendlittle(chunk, format.rate, 4);
    // The byte rate, for example 22050 times 2 is 44100 for the default format.
    appendlittle(chunk, format.rate * blockalign, 4);
    appendlittle(chunk, blockalign, 2);
    appendlittle(chunk, format.bits, 2);
    if (extensible) {
        // 22 counts the valid bits (2), the channel mask (4) and the 16-byte subtype after this
        // field, but not this field itself.
        appendlittle(chunk, 22, 2);          // size of the extension
        appendlittle(chunk, format.bits, 2); // valid bits
        appendlittle(chunk, 0, 4);           // channel mask
        // KSDATAFORMAT_SUBTYPE_PCM
        const unsigned char pcm[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                       0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        chunk.append(reinterpret_cast<const char *>(pcm), 16);
    }
    return chunk;
}

inline std::string datachunk(const waveformat &format)
{
    // The default is 64 frames times 1 channel times 2 bytes, which is 128 bytes.
    const std::uint32_t size = format.frames * format.channels * (format.bits / 8);
    std::string chunk = "data";
    appendlittle(chunk, size, 4);
    for (std::uint32_t i = 0; i < size; ++i)
        chunk += char(i * 37 % 251);
    return chunk;
}

// RIFF, WAVE and the given chunks in order.
inline std::string riffwave(const std::string &chunks)
{
    std::string bytes = "RIFF";
    // The RIFF size counts "WAVE" and the chunks but not the 8-byte RIFF header itself.
    appendlittle(bytes, std::uint32_t(4 + chunks.size()), 4);
    return bytes + "WAVE" + chunks;
}

inline std::string pcmwave(const waveformat &format = {})
{
    // With the defaults this gives 8 + 4 + 24 + 136, which is 172 bytes.
    return riffwave(formatchunk(format) + datachunk(format));
}

inline void writebytes(const std::string &path, const std::string &bytes)
{
    // Binary mode keeps the bytes unchanged, and trunc replaces any file already at the path.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
}
