/*
 * Encodes the pop-up program's settings as a fixed-size record of little-endian numbers and
 * length-prefixed text, and frames messages on the link with a four-byte little-endian length.
 * takepopupmessage takes whole frames off the front of a receive buffer one at a time.
 * decodepopupsettings or popupcommandword then reads the message it returns.
 */
#include "platform/popupmessages.h"

#include <algorithm>
#include <cstring>

const char *const popupbuttonnames[popupbuttoncount] = {
    "reminderpopupok",          "reminderpopupshoworvane",  "reminderpopuprestarttimer", "reminderpopuppaidbill",
    "reminderpopupstop",        "reminderpopupsnooze",      "reminderpopupsnoozefor5",   "reminderpopupsnoozefor10",
    "reminderpopupsnoozefor15", "reminderpopupsnoozefor30",
};

namespace
{

constexpr std::size_t textfieldsize = 256;
constexpr std::size_t captionfieldsize = 3;
// Three 256-byte text fields fill bytes 0 to 767; four 3-byte captions follow at 768 to 779, and
// the colour takes 780 to 783.
constexpr std::size_t captionsoffset = 768;
constexpr std::size_t colouroffset = 780;
constexpr std::size_t captionsizeoffset = 784;
constexpr std::size_t okxoffset = 786;
constexpr std::size_t buttonyoffset = 788;
// Button n's x (n from 1) is at 790 + 2(n - 1), so button 3's is at 794.
constexpr std::size_t otherxoffset = 790; // the x of every button after OK
constexpr std::size_t shownoffset = 808;
constexpr std::size_t closeoffset = 818;

void puttext(std::uint8_t *field, std::size_t fieldsize, std::string_view text)
{
    // One byte holds the length, so a field keeps at most fieldsize - 1 bytes: 255 for text, 2 for
    // a caption.
    const std::string_view kept = cuttowholecharacters(text, fieldsize - 1);
    field[0] = std::uint8_t(kept.size());
    std::memcpy(field + 1, kept.data(), kept.size());
}

std::string gettext(const std::uint8_t *field, std::size_t fieldsize)
{
    // A length byte larger than the field is cut to the field's size, so a damaged record never
    // reads past its field.
    const std::size_t length = std::min<std::size_t>(field[0], fieldsize - 1);
    return std::string(reinterpret_cast<const char *>(field + 1), length);
}

void put16(std::uint8_t *at, std::int16_t value)
{
    // Two's complement, low byte first: -1 is stored as FF FF and read back as -1.
    const auto bits = std::uint16_t(value);
    at[0] = std::uint8_t(bits & 0xFF);
    at[1] = std::uint8_t(bits >> 8);
}

std::int16_t get16(const std::uint8_t *at)
{
    return std::int16_t(std::uint16_t(at[0] | (at[1] << 8)));
}

std::size_t xoffsetof(int button)
{
    return button == popupok ? okxoffset : otherxoffset + 2 * std::size_t(button - 1);
}

} // namespace

std::string_view cuttowholecharacters(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    // text[end] is the first byte dropped; while it continues a character, that character is
    // dropped too. Cutting "aé" (61 C3 A9) at 2 gives "a".
    std::size_t end = limit;
    // Back off continuation bytes (10xxxxxx) so the cut falls before a lead byte.
    while (end > 0 && (std::uint8_t(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::array<std::uint8_t, popupsettingssize> encodepopupsettings(const popupsettings &settings)
{
    std::array<std::uint8_t, popupsettingssize> record{};
    puttext(&record[0], textfieldsize, settings.programfolder);
    puttext(&record[textfieldsize], textfieldsize, settings.datafolder);
    puttext(&record[2 * textfieldsize], textfieldsize, settings.skinname);
    for (int caption = 0; caption < 4; ++caption)
        puttext(&record[captionsoffset + captionfieldsize * std::size_t(caption)], captionfieldsize,
                settings.snoozecaptions[caption]);
    for (int byte = 0; byte < 4; ++byte)
        record[colouroffset + std::size_t(byte)] = std::uint8_t(settings.captioncolour >> (8 * byte));
    put16(&record[captionsizeoffset], settings.captionsize);
    put16(&record[buttonyoffset], settings.buttony);
    for (int button = 0; button < popupbuttoncount; ++button) {
        put16(&record[xoffsetof(button)], settings.buttonx[button]);
        record[shownoffset + std::size_t(button)] = settings.shown[button];
    }
    record[closeoffset] = settings.close;
    return record;
}

std::optional<popupsettings> decodepopupsettings(std::string_view bytes)
{
    // Anything but exactly one record's bytes is refused.
    if (bytes.size() != popupsettingssize)
        return std::nullopt;
    const auto *record = reinterpret_cast<const std::uint8_t *>(bytes.data());
    popupsettings settings;
    settings.programfolder = gettext(record, textfieldsize);
    settings.datafolder = gettext(record + textfieldsize, textfieldsize);
    settings.skinname = gettext(record + 2 * textfieldsize, textfieldsize);
    for (int caption = 0; caption < 4; ++caption)
        settings.snoozecaptions[caption] =
            gettext(record + captionsoffset + captionfieldsize * std::size_t(caption), captionfieldsize);
    settings.captioncolour = 0;
    for (int byte = 0; byte < 4; ++byte)
        settings.captioncolour |= std::uint32_t(record[colouroffset + std::size_t(byte)]) << (8 * byte);
    settings.captionsize = get16(record + captionsizeoffset);
    settings.buttony = get16(record + buttonyoffset);
    for (int button = 0; button < popupbuttoncount; ++button) {
        settings.buttonx[button] = get16(record + xoffsetof(button));
        settings.shown[button] = record[shownoffset + std::size_t(button)];
    }
    settings.close = record[closeoffset];
    return settings;
}

std::string framepopupmessage(std::string_view bytes)
{
    // "ok" framed is 02 00 00 00 followed by o and k.
    std::string framed(4, '\0');
    const auto length = std::uint32_t(bytes.size());
    for (int byte = 0; byte < 4; ++byte)
        framed[std::size_t(byte)] = char(std::uint8_t(length >> (8 * byte)));
    framed.append(bytes);
    return framed;
}

std::string framepopupcommand(std::string_view word)
{
    std::string message(word);
    // The word ends at a NUL byte, which popupcommandword looks for.
    message.push_back('\0');
    return framepopupmessage(message);
}

popupmessageresult takepopupmessage(std::string &received, std::size_t limit, std::string &message)
{
    if (received.size() < 4)
        return popupmessageresult::needmore;
    std::uint32_t length = 0;
    for (int byte = 0; byte < 4; ++byte)
        length |= std::uint32_t(std::uint8_t(received[std::size_t(byte)])) << (8 * byte);
    // The limit is checked before the body arrives, so an oversized length is refused without
    // waiting for its bytes.
    if (length > limit)
        return popupmessageresult::broken;
    if (received.size() - 4 < length)
        return popupmessageresult::needmore;
    message.assign(received, 4, length);
    // Only the frame taken is erased; bytes of later frames stay for the next call.
    received.erase(0, 4 + std::size_t(length));
    return popupmessageresult::message;
}

std::optional<std::string> popupcommandword(std::string_view message)
{
    // Bytes after the first NUL are ignored.
    const std::size_t end = message.find('\0');
    if (end == std::string_view::npos)
        return std::nullopt;
    // Only printable ASCII before the NUL is accepted; a byte of 0x80 or above fails whether char
    // is signed or not.
    for (std::size_t at = 0; at < end; ++at)
        if (message[at] < 0x20 || message[at] > 0x7E)
            return std::nullopt;
    return std::string(message.substr(0, end));
}
