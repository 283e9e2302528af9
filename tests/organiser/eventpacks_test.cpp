/*
 * Tests event packs: text files of header lines followed by one event per line, each line encoded
 * separately, which the loader lays onto the calendar as calendar notes, special-day texts and
 * general reminders tagged with the pack name. The fixture builds a temporary folder tree, points
 * programfolder and usereventsfolder into it, pins the clock and makes system messages headless,
 * so errors can be read with lastsystemmessage. Helpers write a pack in the file's layout into the
 * shipped folder. The tests then drive loading, the header switches, the installed list, the
 * version check and the rewriting of a per-user copy. The last two tests read and load every pack
 * found in the real program folder.
 */
#include "organiser/eventpacks.h"

#include "organiser/calendarnotes.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/reminderslots.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/system.h"
#include "skin/textcode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{

using lines = std::vector<std::string>;

// The message raised when an installed pack cannot be found or is refused; it is compared in full.
const char *loaderrortext = "Orvane Critical Error: Error loading Event Pack";

// A pack built without overrides has every switch on except the countdown.
struct switches {
    bool greeting = true;
    bool calendar = true;
    bool general = true;
    bool generate = true;
    bool countdown = false;
};

// Upper case, because the reader turns a switch on only for exactly TRUE.
std::string flag(bool on)
{
    return on ? "TRUE" : "FALSE";
}

// A pack in the file's layout, its lines given decoded.
lines packlines(const lines &events, switches s = {}, const std::string &version = "1.11",
                const std::string &type = "Holiday:", const std::string &category = "Holidays")
{
    // The header lines come in a fixed order, then the events; each event is a day, a zero-based
    // month and a text. The default version 1.11 is one the loader accepts.
    lines file = {"Compatibility Version=" + version,
                  "Country=Narnia",
                  "Region=North",
                  "Category=" + category,
                  "Description=Days off",
                  "Type Text=" + type,
                  "Show in NDG=" + flag(s.greeting),
                  "Show on Calendar=" + flag(s.calendar),
                  "Show in GR=" + flag(s.general),
                  "Generate reminders=" + flag(s.generate),
                  "NDG countdown=" + flag(s.countdown)};
    file.insert(file.end(), events.begin(), events.end());
    return file;
}

std::string encoded(const lines &file)
{
    std::string text;
    for (const std::string &line : file)
        text += encodefiletext(line) + "\r\n";
    return text;
}

class EventPacks : public ::testing::Test
{
  protected:
    std::filesystem::path root;

    void SetUp() override
    {
        char pattern[] = "/tmp/orvane-packs-XXXXXX";
        // mkdtemp creates the folder and writes its unique name into pattern in place; a null
        // return means there is no folder, so the test stops.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "Program" / "Events");
        programfolder = (root / "Program").string();
        // Shipped packs live under Program/Events and per-user copies under Data/Events. Data is
        // not created here; the first update makes it.
        usereventsfolder = (root / "Data" / "Events").string();
        setclocksource([] { return datetime{2026, 6, 15, 9, 0, 0, 0}; });
        clearprofiledata();
        clearlastsystemmessage();
        // Errors are recorded so they can be read back with lastsystemmessage.
        setsystemmessagesheadless(true);
    }

    void TearDown() override
    {
        std::error_code ignored;
        // Owner permissions on Data are restored first, so remove_all can reach inside it. The
        // error_code form keeps a missing Data folder from throwing.
        std::filesystem::permissions(root / "Data", std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root);
    }

    std::filesystem::path shipped(const std::string &name) const
    {
        return root / "Program" / "Events" / (name + ".sep");
    }

    void ship(const std::string &name, const lines &file) const
    {
        // Binary mode writes the CRLF endings exactly as encoded.
        std::ofstream(shipped(name), std::ios::binary) << encoded(file);
    }

    static std::string read(const std::filesystem::path &path)
    {
        // A missing file reads as empty, so comparisons still run rather than stop.
        return readwholefile(path.string()).value_or("");
    }

    static const generalreminder *findgeneral(int dayofmonth, int month, const std::string &text)
    {
        const std::int16_t index = finddayrecord(dayofmonth, month);
        // A date the day table does not hold has no record, and callers get null.
        if (index == nodayrecord)
            return nullptr;
        for (const generalreminder &slot : daytable[index].general)
            if (slot.text == text)
                return &slot;
        return nullptr;
    }

    static int generalcount(int dayofmonth, int month)
    {
        int count = 0;
        // No missing-record check here, so callers pass only dates the day table holds.
        for (const generalreminder &slot : daytable[finddayrecord(dayofmonth, month)].general)
            count += slot.text.empty() ? 0 : 1;
        return count;
    }
};

TEST_F(EventPacks, LaysNotesSpecialDaysAndMarkedRemindersOntoTheCalendar)
{
    // 25 11 is 25 December: the note lands in calendarnotetable[24][11], whose first index is the
    // day less one.
    ship("Narnia", packlines({"25 11 Christmas", "1 0 New Year", "14 1 Valentine's Day"}));
    installedeventpacks[0] = "Narnia";
    loadinstalledeventpacks(true);

    EXPECT_EQ(calendarnotetable[24][11].text, "Christmas");
    EXPECT_EQ(specialdaytext(25, 11), "Holiday: Christmas");
    // The pack's reminder carries the pack name in brackets and is marked a special event. With
    // Generate reminders on, reminded is 0; with it off it is 1, as the next test shows.
    ASSERT_NE(findgeneral(1, 0, "New Year [Narnia]"), nullptr);
    EXPECT_EQ(findgeneral(1, 0, "New Year [Narnia]")->specialevent, 1);
    EXPECT_EQ(findgeneral(1, 0, "New Year [Narnia]")->reminded, 0);
    EXPECT_EQ(eventpackversion, "1.11");
    EXPECT_EQ(lastsystemmessage(), "");

    // With the clock moved to 25 December the day's special text shows, and on the next day none
    // shows.
    setclocksource([] { return datetime{2026, 12, 25, 9, 0, 0, 0}; });
    EXPECT_EQ(todaysspecialdaytext(), "Holiday: Christmas");
    setclocksource([] { return datetime{2026, 12, 26, 9, 0, 0, 0}; });
    EXPECT_EQ(todaysspecialdaytext(), "");
}

TEST_F(EventPacks, EachSwitchDecidesItsOwnWay)
{
    struct testcase {
        const char *what;
        switches s;
        std::string type;
        bool note, greeting, general, reminded, countdown;
        std::string shown;
    };
    // Columns: the five switches, the type text, then the expected note, greeting (not checked
    // below), reminder, reminded flag, countdown and shown text. The shown text appears only with
    // the greeting switch on. It is prefixed by the type text unless that text is IGNORE. With the
    // calendar switch off, no note is made.
    const testcase cases[] = {
        {"all on", {true, true, true, true, true}, "Holiday:", true, true, true, false, true, "Holiday: Feast"},
        {"no pop-ups", {true, true, true, false, false}, "Holiday:", true, true, true, true, false, "Holiday: Feast"},
        {"calendar only", {false, true, false, false, false}, "Holiday:", true, false, false, false, false, ""},
        {"ignored type text", {true, false, false, false, false}, "IGNORE", false, true, false, false, false, "Feast"},
    };
    for (const testcase &c : cases) {
        clearprofiledata();
        ship("Narnia", packlines({"3 4 Feast"}, c.s, "1.11", c.type));
        installedeventpacks[0] = "Narnia";
        loadinstalledeventpacks(true);
        EXPECT_EQ(!calendarnotetable[2][4].text.empty(), c.note) << c.what;
        EXPECT_EQ(specialdaytext(3, 4), c.shown) << c.what;
        EXPECT_EQ(specialdaytable[2][4].countdown, c.countdown ? 1 : 0) << c.what;
        const generalreminder *reminder = findgeneral(3, 4, "Feast [Narnia]");
        EXPECT_EQ(reminder != nullptr, c.general) << c.what;
        if (reminder != nullptr) {
            EXPECT_EQ(reminder->reminded, c.reminded ? 1 : 0) << c.what;
        }
    }
}

TEST_F(EventPacks, TheFirstPackOwnsADateAndLaterPacksOnlyAddReminders)
{
    ship("First", packlines({"3 4 Feast"}));
    ship("Second", packlines({"3 4 Fair"}));
    installedeventpacks[0] = "First";
    installedeventpacks[1] = "Second";
    loadinstalledeventpacks(true);
    // The first pack in install order takes the note and the special-day text for 3 May; the
    // second pack only adds its own tagged reminder.
    EXPECT_EQ(calendarnotetable[2][4].text, "Feast");
    EXPECT_EQ(specialdaytable[2][4].eventtext, "Feast");
    EXPECT_NE(findgeneral(3, 4, "Feast [First]"), nullptr);
    EXPECT_NE(findgeneral(3, 4, "Fair [Second]"), nullptr);
}

TEST_F(EventPacks, AMissingOrRefusedPackIsSkippedAndTheLaterOnesStillLoad)
{
    ship("Later", packlines({"3 4 Feast"}));
    // A pack that is not there, and names that try to leave the Events folder, are each refused
    // with the load error, yet the next installed pack still loads.
    for (const char *bad : {"Gone", "../Later", "sub/Later"}) {
        clearprofiledata();
        clearlastsystemmessage();
        installedeventpacks[0] = bad;
        installedeventpacks[1] = "Later";
        loadinstalledeventpacks(true);
        EXPECT_EQ(lastsystemmessage(), loaderrortext) << bad;
        EXPECT_EQ(calendarnotetable[2][4].text, "Feast") << bad;
    }
    // A path never reaches outside the Events folders, not even to a real file.
    std::filesystem::create_directories(root / "Program" / "sub");
    std::filesystem::copy_file(shipped("Later"), root / "Program" / "sub" / "Later.sep");
    // A name with a folder part resolves to nothing, even when the file exists, as sub/Later.sep
    // does here.
    EXPECT_EQ(eventpackpath("sub/Later.sep"), "");
    EXPECT_EQ(eventpackpath("../Later.sep"), "");
    EXPECT_FALSE(installeventpackname("../x"));
}

TEST_F(EventPacks, EventLinesFollowTheSpaceRulesAndBadOnesAreSkipped)
{
    // Runs of spaces are squeezed, so the first line becomes Long walk. Two spaces after the day
    // make a line invalid, as do day 32, month 12 and a day that is not a number. Invalid lines
    // are skipped without a message.
    ship("Narnia", packlines({"3 4   Long    walk  ", "4  4 Two spaces after the day", "32 0 No such day",
                              "5 12 No such month", "x 1 Not a number", "6 4 Kept"}));
    installedeventpacks[0] = "Narnia";
    loadinstalledeventpacks(true);
    EXPECT_EQ(calendarnotetable[2][4].text, "Long walk");
    EXPECT_EQ(calendarnotetable[3][4].text, "");
    EXPECT_EQ(calendarnotetable[5][4].text, "Kept");
    EXPECT_EQ(lastsystemmessage(), "");

    eventpackfile pack;
    // Of these five event lines only the first is valid, so four are counted as skipped.
    ASSERT_TRUE(readeventpack(encoded(packlines({"3 4 a", "4  4 b", "32 0 c", "5 12 d", "x 1 e"})), pack));
    EXPECT_EQ(pack.events.size(), 1u);
    EXPECT_EQ(pack.skippedlines, 4);
    // Only exactly "TRUE" is on.
    ASSERT_TRUE(readeventpack(
        encodefiletext("Compatibility Version=1.11") + "\n" +
            encoded({"Country=", "Region=", "Category=Facts", "Description=", "Type Text=", "Show in NDG=True",
                     "Show on Calendar=TRUE", "Show in GR=", "Generate reminders=yes", "NDG countdown=TRUE"}),
        pack));
    // The mixed-case True reads as 0, while the exact TRUE reads as 1.
    EXPECT_EQ(pack.header.showinnewdaygreeting, 0);
    EXPECT_EQ(pack.header.showoncalendar, 1);
    EXPECT_EQ(pack.header.ndgcountdown, 1);
    // A header cut short after Country fails the read, as does text that is not a pack.
    EXPECT_FALSE(readeventpack(encoded({"Compatibility Version=1.11", "Country=x"}), pack));
    EXPECT_FALSE(readeventpack("12x\r\n", pack));
}

TEST_F(EventPacks, GeneratedRemindersNeverDisplaceTheUsersOwnOnAFullDay)
{
    ship("Narnia", packlines({"3 4 Feast", "4 4 Fair"}));
    installedeventpacks[0] = "Narnia";
    const std::int16_t full = finddayrecord(3, 4);
    // Every general slot of 3 May is filled with the user's own reminders before the pack
    // reminders are built.
    for (int slot = 0; slot < generalslotcount; ++slot)
        addgeneralreminderslot(full, "Mine " + std::to_string(slot), 0);
    addgeneralreminderslot(finddayrecord(4, 4), "Also mine", 0);

    // Two rounds: each rebuild must leave the full day untouched and must not add a second copy to
    // 4 May.
    for (int round = 0; round < 2; ++round) {
        rebuildgeneratedreminders(true);
        EXPECT_EQ(generalcount(3, 4), generalslotcount);
        for (int slot = 0; slot < generalslotcount; ++slot)
            EXPECT_NE(findgeneral(3, 4, "Mine " + std::to_string(slot)), nullptr) << slot;
        EXPECT_EQ(findgeneral(3, 4, "Feast [Narnia]"), nullptr);
        EXPECT_NE(findgeneral(4, 4, "Also mine"), nullptr);
        ASSERT_NE(findgeneral(4, 4, "Fair [Narnia]"), nullptr);
        // A second rebuild adds no second copy.
        EXPECT_EQ(generalcount(4, 4), 2);
    }
    // The calendar note of the full day is still there.
    EXPECT_EQ(calendarnotetable[2][4].text, "Feast");
}

TEST_F(EventPacks, BirthdaysComeAndGoWithTheirPreference)
{
    personalcontacttable[0].firstname = "Ada";
    personalcontacttable[0].surname = "Lovelace";
    personalcontacttable[0].birthday = 10;
    personalcontacttable[0].birthmonth = 11;
    personalcontacttable[1].firstname = "Leap";
    personalcontacttable[1].surname = "Born";
    personalcontacttable[1].birthday = 29;
    personalcontacttable[1].birthmonth = 1;
    // true turns generated birthdays on: each contact's birthday becomes a reminder and a calendar
    // note named from first name and surname, with birthmonth zero-based.
    rebuildgeneratedreminders(true);
    EXPECT_NE(findgeneral(10, 11, "Ada Lovelace's Birthday"), nullptr);
    EXPECT_EQ(calendarnotetable[9][11].text, "Ada Lovelace's Birthday");
    // 2026 has no 29 February: a note, but no reminder.
    EXPECT_EQ(calendarnotetable[28][1].text, "Leap Born's Birthday");
    // false takes away both the reminder and the note.
    rebuildgeneratedreminders(false);
    EXPECT_EQ(findgeneral(10, 11, "Ada Lovelace's Birthday"), nullptr);
    EXPECT_EQ(calendarnotetable[9][11].text, "");
}

TEST_F(EventPacks, TheInstalledListStaysGapFreeInItsOrder)
{
    // Names go in in order, and a duplicate is refused. Removing B closes the gap, and once all
    // installedeventpackcount slots are full a further name is refused.
    EXPECT_TRUE(installeventpackname("A"));
    EXPECT_TRUE(installeventpackname("B"));
    EXPECT_TRUE(installeventpackname("C"));
    EXPECT_FALSE(installeventpackname("B"));
    removeinstalledeventpackname("B");
    EXPECT_EQ(installedeventpacks[0], "A");
    EXPECT_EQ(installedeventpacks[1], "C");
    EXPECT_EQ(installedeventpacks[2], "");
    for (int index = 0; index < installedeventpackcount; ++index)
        installedeventpacks[std::size_t(index)] = "P" + std::to_string(index);
    EXPECT_FALSE(installeventpackname("One too many"));
    // Resetting to defaults leaves a single default pack.
    setdefaultinstalledevents();
    EXPECT_EQ(installedeventpacks[0], "International Days");
    EXPECT_EQ(installedeventpacks[1], "");
}

TEST_F(EventPacks, TheVersionTestRefusesOnlyNewerPacks)
{
    // The version is compared as a decimal number, so 1.10 is below 1.11 and 1.2 is above it. Text
    // that does not parse, such as junk or 1,11, is accepted, and a missing file counts as
    // compatible.
    const std::pair<const char *, bool> cases[] = {{"1.11", true}, {"1.1", true},  {"1.10", true}, {"0.9", true},
                                                   {"-5", true},   {"junk", true}, {"1,11", true}, {"1.12", false},
                                                   {"1.2", false}, {"2", false},   {"10", false}};
    for (const auto &[version, compatible] : cases) {
        ship("Narnia", packlines({"3 4 Feast"}, {}, version));
        EXPECT_EQ(eventpackcompatible("Narnia.sep"), compatible) << version;
    }
    EXPECT_TRUE(eventpackcompatible("Missing.sep"));
}

TEST_F(EventPacks, UpdateWritesThePerUserCopyKeepingEveryEventAndOtherPacks)
{
    // The events are written with 29 February first. The rewrite sorts them by date, keeps the two
    // 1 January events in file order, and keeps the leap-day event even though 2026 has no such
    // day.
    ship("Narnia", packlines({"29 1 Leap feast", "1 0 New Year", "1 0 First footing", "25 11 Christmas"}));
    ship("Other", packlines({"3 4 Feast"}));
    const std::string shippedbefore = read(shipped("Narnia"));
    const std::string otherbefore = read(shipped("Other"));

    eventpackheader wanted;
    wanted.showoncalendar = 1;
    wanted.ndgcountdown = 1;
    // The wanted header turns the calendar and the countdown on and the rest off. Country,
    // category and type text are still taken from the shipped pack.
    ASSERT_TRUE(updateeventpack("Narnia.sep", wanted));

    const std::filesystem::path own = root / "Data" / "Events" / "Narnia.sep";
    eventpackfile pack;
    ASSERT_TRUE(readeventpack(read(own), pack));
    EXPECT_EQ(pack.header.country, "Narnia");
    EXPECT_EQ(pack.header.category, "Holidays");
    EXPECT_EQ(pack.header.typetext, "Holiday:");
    EXPECT_EQ(pack.header.showinnewdaygreeting, 0);
    EXPECT_EQ(pack.header.showoncalendar, 1);
    EXPECT_EQ(pack.header.showingeneralreminders, 0);
    EXPECT_EQ(pack.header.ndgcountdown, 1);
    ASSERT_EQ(pack.events.size(), 4u);
    EXPECT_EQ(pack.events[0].text, "New Year");
    EXPECT_EQ(pack.events[1].text, "First footing");
    EXPECT_EQ(pack.events[2].text, "Leap feast");
    EXPECT_EQ(pack.events[3].text, "Christmas");
    // The shipped files are never written; the per-user copy wins from now on.
    EXPECT_EQ(read(shipped("Narnia")), shippedbefore);
    EXPECT_EQ(read(shipped("Other")), otherbefore);
    EXPECT_FALSE(std::filesystem::exists(root / "Data" / "Events" / "Other.sep"));
    // After the update the name resolves to the per-user copy, and the listing names each pack
    // once even though Narnia now exists in both folders.
    EXPECT_EQ(eventpackpath("Narnia.sep"), own.string());
    EXPECT_EQ(listeventpacks(), (std::vector<std::string>{"Narnia", "Other"}));
}

TEST_F(EventPacks, AnUnreadablePackIsNotRewritten)
{
    ship("Narnia", packlines({"3 4 Feast", "x 4 Lost line"}));
    // A rewrite would lose the skipped line, so the update refuses it with an error and writes no
    // copy; a missing pack fails too.
    EXPECT_FALSE(updateeventpack("Narnia.sep", {}));
    EXPECT_EQ(lastsystemmessage(), "Orvane Critical Error: Error updating Event Pack");
    EXPECT_FALSE(std::filesystem::exists(root / "Data" / "Events" / "Narnia.sep"));
    EXPECT_FALSE(updateeventpack("Missing.sep", {}));
}

TEST_F(EventPacks, AFailedWriteLeavesTheOldCopy)
{
    ship("Narnia", packlines({"3 4 Feast"}));
    eventpackheader wanted;
    wanted.showoncalendar = 1;
    ASSERT_TRUE(updateeventpack("Narnia.sep", wanted));
    const std::string before = read(root / "Data" / "Events" / "Narnia.sep");
    EXPECT_EQ(lastsystemmessage(), "");
    // Writes are made to fail, so the second update cannot replace the copy the first one wrote.
    setfilewritesfail(true);
    EXPECT_FALSE(updateeventpack("Narnia.sep", {}));
    setfilewritesfail(false);
    EXPECT_EQ(read(root / "Data" / "Events" / "Narnia.sep"), before);
    // The user is told: the switches they changed are not on disk.
    EXPECT_EQ(lastsystemmessage(), "Orvane Critical Error: Error updating Event Pack");
}

// Every pack the program ships, read back through the loader's own reader.
TEST(ShippedEventPacks, EveryPackReadsBackWithRealDatesAndTextsThatFit)
{
    const std::string folder = std::string(ORVANE_PROGRAM_DIR) + "/Events";
    const std::vector<std::string> files = listfiles(folder, ".sep").value_or(std::vector<std::string>{});
    std::set<std::string> categories;
    bool international = false;
    constexpr int monthlengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (const std::string &file : files) {
        // Dropping the four characters of .sep leaves the pack name.
        const std::string name = file.substr(0, file.size() - 4);
        const std::optional<std::string> contents = readwholefile(folder + "/" + file);
        ASSERT_TRUE(contents) << file;
        eventpackfile pack;
        ASSERT_TRUE(readeventpack(*contents, pack)) << file;
        EXPECT_EQ(pack.skippedlines, 0) << file;
        EXPECT_EQ(pack.header.version, "1.11") << file;
        EXPECT_FALSE(pack.header.description.empty()) << file;
        EXPECT_FALSE(pack.events.empty()) << file;
        categories.insert(pack.header.category);
        international = international || name == "International Days";
        std::set<std::pair<int, int>> dates;
        for (const packevent &event : pack.events) {
            EXPECT_GE(event.month, 0) << file;
            EXPECT_LE(event.month, 11) << file;
            EXPECT_GE(event.day, 1) << file;
            // monthlengths gives February 28 days, so a shipped 29 February event fails this
            // check.
            EXPECT_LE(event.day, monthlengths[event.month]) << file << ": " << event.text;
            EXPECT_TRUE(dates.insert({event.month, event.day}).second) << file << ": " << event.text;
            // The generated reminder is the text, a space, then the name in brackets, which adds
            // three characters to text and name; the whole must fit in 70.
            EXPECT_LE(event.text.size() + name.size() + 3, 70u) << file << ": " << event.text;
        }
    }
    EXPECT_TRUE(international);
    // Each category listed in eventpackcategories appears in at least one shipped pack.
    for (const char *category : eventpackcategories)
        EXPECT_TRUE(categories.count(category)) << category;
}

TEST(ShippedEventPacks, EveryPackLoadsIntoAProfile)
{
    programfolder = ORVANE_PROGRAM_DIR;
    // With no per-user folder only shipped packs are read; every listed pack must install and load
    // without any error message.
    usereventsfolder.clear();
    setsystemmessagesheadless(true);
    clearlastsystemmessage();
    setclocksource([] { return datetime{2026, 6, 15, 9, 0, 0, 0}; });
    clearprofiledata();
    for (const std::string &name : listeventpacks())
        EXPECT_TRUE(installeventpackname(name)) << name;
    rebuildgeneratedreminders(true);
    EXPECT_EQ(lastsystemmessage(), "");
    // 7 April, with zero-based month 3, gives the note at [6][3]; the special-day text carries the
    // prefix set by that pack's header.
    EXPECT_EQ(calendarnotetable[6][3].text, "World Health Day");
    EXPECT_EQ(specialdaytext(7, 3), "Today is World Health Day");
}

} // namespace
