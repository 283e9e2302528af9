// The messages between the organiser and its pop-up program: the settings
// record's bytes, the framing and the command words.
#include "platform/popupmessages.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Each field gets a distinct value so a byte written to the wrong place shows up: button x values
// are 100 plus the index, and the shown flags alternate between 0 and 1.
popupsettings samplesettings()
{
    popupsettings settings;
    settings.programfolder = "/opt/Orvane";
    settings.datafolder = "/home/me/.local/share/Quillory/Orvane Standard Edition";
    settings.skinname = "RUrov";
    settings.snoozecaptions[0] = "5";
    settings.snoozecaptions[1] = "10";
    settings.snoozecaptions[2] = "15";
    settings.snoozecaptions[3] = "30";
    settings.captioncolour = 0x00332211;
    settings.captionsize = 13;
    settings.buttony = 85;
    for (int button = 0; button < popupbuttoncount; ++button) {
        settings.buttonx[button] = std::int16_t(100 + button);
        settings.shown[button] = std::uint8_t(button % 2);
    }
    settings.buttonx[popupstop] = -12; // a negative x keeps its sign
    settings.close = 1;
    return settings;
}

// A text slot is a length byte followed by that many bytes; for example, at offset 512 the record
// holds 5 and then "RUrov".
std::string textat(const std::array<std::uint8_t, popupsettingssize> &record, std::size_t offset)
{
    return std::string(reinterpret_cast<const char *>(&record[offset + 1]), record[offset]);
}

int number16at(const std::array<std::uint8_t, popupsettingssize> &record, std::size_t offset)
{
    // The two bytes are joined low byte first, then cast to int16_t to restore the sign: F4 FF
    // gives 0xFFF4, which reads as -12.
    return std::int16_t(record[offset] | (record[offset + 1] << 8));
}

TEST(popupmessages, thesettingsrecordhasitsbyteswhereexpected)
{
    const popupsettings settings = samplesettings();
    const auto record = encodepopupsettings(settings);
    // The texts sit in 256-byte slots at 0, 256 and 512, and the captions in 3-byte slots from
    // 768, so a 2-character caption such as "10" just fits its slot.
    ASSERT_EQ(record.size(), 819u);
    EXPECT_EQ(textat(record, 0), settings.programfolder);
    EXPECT_EQ(textat(record, 256), settings.datafolder);
    EXPECT_EQ(textat(record, 512), "RUrov");
    const std::pair<std::size_t, const char *> captions[] = {{768, "5"}, {771, "10"}, {774, "15"}, {777, "30"}};
    for (const auto &[offset, caption] : captions)
        EXPECT_EQ(textat(record, offset), caption) << offset;
    // The colour 0x00332211 is stored low byte first, giving 11 22 33 00.
    EXPECT_EQ(record[780], 0x11);
    EXPECT_EQ(record[781], 0x22);
    EXPECT_EQ(record[782], 0x33);
    EXPECT_EQ(record[783], 0x00);
    EXPECT_EQ(number16at(record, 784), 13);
    // OK's x comes before the shared y, and button k's x follows at 790 + 2(k-1).
    EXPECT_EQ(number16at(record, 786), 100); // OK's x
    EXPECT_EQ(number16at(record, 788), 85);  // every button's y
    for (int button = 1; button < popupbuttoncount; ++button)
        EXPECT_EQ(number16at(record, 790 + 2 * std::size_t(button - 1)), settings.buttonx[button]) << button;
    EXPECT_EQ(number16at(record, 796), -12); // Stop's x
    for (int button = 0; button < popupbuttoncount; ++button)
        EXPECT_EQ(record[808 + std::size_t(button)], button % 2) << button;
    EXPECT_EQ(record[818], 1);
}

TEST(popupmessages, arecordreadsbackasitwaswritten)
{
    const popupsettings settings = samplesettings();
    const auto record = encodepopupsettings(settings);
    const auto back =
        decodepopupsettings(std::string_view(reinterpret_cast<const char *>(record.data()), record.size()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->programfolder, settings.programfolder);
    EXPECT_EQ(back->datafolder, settings.datafolder);
    EXPECT_EQ(back->skinname, settings.skinname);
    EXPECT_EQ(back->snoozecaptions[3], "30");
    EXPECT_EQ(back->captioncolour, settings.captioncolour);
    EXPECT_EQ(back->captionsize, 13);
    EXPECT_EQ(back->buttony, 85);
    for (int button = 0; button < popupbuttoncount; ++button) {
        EXPECT_EQ(back->buttonx[button], settings.buttonx[button]);
        EXPECT_EQ(back->shown[button], settings.shown[button]);
    }
    EXPECT_EQ(back->close, 1);
    // Only a whole record is one.
    for (std::size_t size : {std::size_t(0), std::size_t(818), std::size_t(820)})
        EXPECT_FALSE(decodepopupsettings(std::string(size, '\0'))) << size;
}

TEST(popupmessages, textsarecutatawholecharacter)
{
    struct testcase {
        std::string text;
        std::size_t limit;
        std::string kept;
    };
    // UTF-8 encodes the euro sign in three bytes. "a€" with a limit of 2 or 3 keeps only "a",
    // because the euro sign needs bytes 2 to 4, and "€€" with a limit of 5 keeps one euro sign,
    // because the second would need 6 bytes.
    const std::string euro = "\xE2\x82\xAC"; // three bytes
    const testcase cases[] = {
        {"abc", 5, "abc"},    {"abcdef", 3, "abc"},        {"a" + euro, 2, "a"},
        {"a" + euro, 3, "a"}, {"a" + euro, 4, "a" + euro}, {euro + euro, 5, euro},
    };
    for (const testcase &c : cases)
        EXPECT_EQ(cuttowholecharacters(c.text, c.limit), c.kept) << c.text << " " << c.limit;

    popupsettings settings;
    // A slot holds 255 text bytes, so cutting at 255 would split the euro sign; the
    // whole-character cut keeps 254. Likewise "1€" is 4 bytes and its 2-byte caption slot keeps
    // "1".
    settings.programfolder = std::string(254, 'x') + euro; // 257 bytes
    settings.snoozecaptions[0] = "1" + euro;
    const auto record = encodepopupsettings(settings);
    EXPECT_EQ(textat(record, 0), std::string(254, 'x'));
    EXPECT_EQ(textat(record, 768), "1");
}

TEST(popupmessages, messagesaretakenwholeoneatatime)
{
    // Each take removes one whole message from the front of the buffer. The third message has only
    // 6 of its bytes so far, so it answers needmore and leaves them in place until the rest
    // arrives.
    std::string received = framepopupcommand("ready") + framepopupcommand("reminderpopupok");
    const std::string next = framepopupmessage("partial");
    received += next.substr(0, 6);
    std::string message;
    ASSERT_EQ(takepopupmessage(received, popupcommandlimit, message), popupmessageresult::message);
    EXPECT_EQ(popupcommandword(message), "ready");
    ASSERT_EQ(takepopupmessage(received, popupcommandlimit, message), popupmessageresult::message);
    EXPECT_EQ(popupcommandword(message), "reminderpopupok");
    EXPECT_EQ(takepopupmessage(received, popupcommandlimit, message), popupmessageresult::needmore);
    received += next.substr(6);
    ASSERT_EQ(takepopupmessage(received, popupcommandlimit, message), popupmessageresult::message);
    EXPECT_EQ(message, "partial");
    EXPECT_TRUE(received.empty());
}

TEST(popupmessages, anoversizedlengthbreaksthestreambeforeitsbytescome)
{
    // The 4 bytes taken are the length prefix alone: a length over the limit is judged broken at
    // once, without waiting for bytes that would never be accepted.
    std::string received = framepopupmessage(std::string(popupcommandlimit + 1, 'a')).substr(0, 4);
    std::string message;
    EXPECT_EQ(takepopupmessage(received, popupcommandlimit, message), popupmessageresult::broken);
    received = "\xFF\xFF\xFF\xFF";
    EXPECT_EQ(takepopupmessage(received, popupsettingssize, message), popupmessageresult::broken);
}

TEST(popupmessages, acommandwordisprintableandterminated)
{
    struct testcase {
        std::string message;
        std::optional<std::string> word;
    };
    // A word is the bytes before the first NUL, and anything after that NUL is ignored. A message
    // with no NUL is rejected, as is a control byte or a non-ASCII byte such as the C3 A9 of é.
    const testcase cases[] = {
        {std::string("reminderpopupok\0", 16), "reminderpopupok"},
        {std::string("\0", 1), ""},
        {std::string("ok\0junk", 7), "ok"},
        {"noterminator", std::nullopt},
        {std::string("bad\x01\0", 5), std::nullopt},
        {std::string("caf\xC3\xA9\0", 6), std::nullopt},
    };
    for (const testcase &c : cases)
        EXPECT_EQ(popupcommandword(c.message), c.word) << c.message;
}

} // namespace
