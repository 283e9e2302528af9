// What the organiser and its pop-up program say to each other over their local
// socket: each message is a 4-byte little-endian length and that many bytes,
// either a zero-terminated command word or the 819-byte settings record; the
// organiser also sends the reminder's picture, a bitmap file's bytes, just
// before the settings that show it. Pure functions, shared by both programs
// and fuzzed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr std::size_t popupsettingssize = 819;
// A command word's message is never longer: the longest word is 25 bytes.
constexpr std::size_t popupcommandlimit = 64;
// The pop-up's picture, 450 x 115, comes as the bytes of a bitmap file; no
// message to the pop-up program is longer than one of 32 bits a pixel.
constexpr int popuppicturewidth = 450;
constexpr int popuppictureheight = 115;
constexpr std::size_t popupmessagelimit = std::size_t(popuppicturewidth) * popuppictureheight * 4 + 1024;

// The ten buttons of the pop-up, in the settings record's order; a button's
// name is the command word the pop-up sends for it.
constexpr int popupbuttoncount = 10;
enum popupbutton {
    popupok,
    popupshoworvane,
    popuprestarttimer,
    popuppaidbill,
    popupstop,
    popupsnooze,
    popupsnoozefor5,
    popupsnoozefor10,
    popupsnoozefor15,
    popupsnoozefor30,
};
extern const char *const popupbuttonnames[popupbuttoncount];

struct popupsettings {
    std::string programfolder;       // at most 255 bytes
    std::string datafolder;          // at most 255 bytes
    std::string skinname;            // at most 255 bytes
    std::string snoozecaptions[4];   // at most 2 bytes each
    std::uint32_t captioncolour = 0; // 0x00BBGGRR
    std::int16_t captionsize = 0;
    std::int16_t buttony = 0; // every button's y
    std::int16_t buttonx[popupbuttoncount] = {};
    std::uint8_t shown[popupbuttoncount] = {};
    std::uint8_t close = 0; // 1: the pop-up closes now (its program stays for the next one)
};

// The record's bytes: each text is a length byte and its UTF-8 bytes, cut at a
// whole character to fit its field; numbers are little-endian. The OK button's
// x stands at 786 and the shared y at 788; the other buttons' x follow from 790.
std::array<std::uint8_t, popupsettingssize> encodepopupsettings(const popupsettings &settings);
// Nothing unless the bytes are exactly one record; a text whose length byte
// runs past its field is cut at the field's end.
std::optional<popupsettings> decodepopupsettings(std::string_view bytes);

// The longest beginning of a UTF-8 text of at most limit bytes that ends at a
// whole character.
std::string_view cuttowholecharacters(std::string_view text, std::size_t limit);

// A message as sent: the length, then the bytes.
std::string framepopupmessage(std::string_view bytes);
// The message of a command word: the word and its terminating zero.
std::string framepopupcommand(std::string_view word);

enum class popupmessageresult { message, needmore, broken };
// Takes the first whole message off the front of what arrived so far. A length
// over the limit breaks the stream (the connection is then dropped): a peer
// cannot make the reader hold more than limit bytes of one message.
popupmessageresult takepopupmessage(std::string &received, std::size_t limit, std::string &message);
// The command word a message holds: its bytes up to the terminating zero, when
// that zero is there and every byte before it is a printable ASCII character.
std::optional<std::string> popupcommandword(std::string_view message);

// The organiser's word to a pop-up program kept running: this prefix and the
// next pop-up's token, which the program presents back before "ready".
constexpr const char *popupnextword = "next:";

// The socket's full name, in the pop-up's environment. The token the pop-up
// presents as its first message comes as the one line of its standard input;
// a variable of this name in the organiser's own environment is never passed on.
constexpr const char *popupsocketvariable = "ORVANE_POPUP_SOCKET";
constexpr const char *popuptokenvariable = "ORVANE_POPUP_TOKEN";
// The longest line the pop-up reads for its token.
constexpr int popuptokenlinelimit = 128;
