// The file selector's profile accept steps: a new profile or a load saves
// the open profile first; taken and unplain names are refused or asked about;
// Save Profile As writes both files under the new name.
#include "realskin.h"

#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "platform/files.h"
#include "profiles/editions.h"
#include "profiles/fileselector.h"
#include "profiles/password.h"
#include "profiles/profilesaving.h"
#include "profiles/profileshost.h"
#include "shell/skinload.h"
#include "testfolder.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace
{

int reloads = 0;

} // namespace

class fileselectoraccept : public realskin
{
  protected:
    fs::path folder;
    void (*savedreload)() = nullptr;

    void SetUp() override
    {
        realskin::SetUp();
        folder = maketestfolder("selector");
        profilefolder = folder.string();
        datafolder = folder.string();
        tempprofileactive = 0;
        activeprofilefile = "home.pro";
        activedatafile = "home.d26";
        ASSERT_TRUE(saveprofilepreferences(activeprofilefile));
        reloads = 0;
        savedreload = profileshost.reloadprofile;
        profileshost.reloadprofile = [] { ++reloads; };
    }
    void TearDown() override
    {
        profileshost.reloadprofile = savedreload;
        fs::remove_all(folder);
    }
};

TEST_F(fileselectoraccept, anewprofilesavestheopenonefirstandstartsfromthedefaults)
{
    profileoptions.dailypreevent = 44;
    EXPECT_EQ(acceptnewprofile(folder.string(), "Second", 2026), selectoroutcome::done);
    EXPECT_TRUE(fs::exists(folder / "home.d26")) << "the open profile was saved first";
    EXPECT_EQ(activeprofilefile, "Second.pro");
    EXPECT_EQ(activedatafile, "Second.d26");
    EXPECT_TRUE(fs::exists(folder / "Second.pro"));
    EXPECT_TRUE(fs::exists(folder / "Second.d26"));
    EXPECT_EQ(profileoptions.dailypreevent, options{}.dailypreevent);
    EXPECT_EQ(reloads, 1);
}

TEST_F(fileselectoraccept, takenandunplainnamesarerefusedwithamessage)
{
    const struct {
        const char *typed, *message;
    } cases[] = {
        {"HOME", profileexiststext}, {"../x", notplainnametext}, {"a/b", notplainnametext}, {".pro", notplainnametext}};
    for (const auto &c : cases) {
        EXPECT_EQ(acceptnewprofile(folder.string(), c.typed, 2026), selectoroutcome::refused) << c.typed;
        EXPECT_EQ(selectormessage, c.message) << c.typed;
        EXPECT_EQ(activeprofilefile, "home.pro");
    }
    EXPECT_EQ(reloads, 0);
    EXPECT_FALSE(fs::exists(folder / "home.d26")) << "a refused name saves nothing";
}

TEST_F(fileselectoraccept, saveasasksbeforeoverwritingandwritesbothfiles)
{
    writefileatomic((folder / "other.pro").string(), "x");
    EXPECT_EQ(acceptsaveprofileas(folder.string(), "Other", 2026, false), selectoroutcome::askoverwrite);
    EXPECT_EQ(activeprofilefile, "home.pro");
    EXPECT_EQ(acceptsaveprofileas(folder.string(), "copy", 2026, false), selectoroutcome::done);
    EXPECT_EQ(activeprofilefile, "copy.pro");
    EXPECT_TRUE(fs::exists(folder / "copy.pro"));
    EXPECT_TRUE(fs::exists(folder / "copy.d26"));
    EXPECT_EQ(reloads, 0) << "the profile stays open under its new name";
}

TEST_F(fileselectoraccept, aloadsavestheopenprofilefirst)
{
    writefileatomic((folder / "other.pro").string(), "x");
    EXPECT_EQ(acceptloadprofile(folder.string(), "other.pro"), selectoroutcome::done);
    EXPECT_TRUE(fs::exists(folder / "home.d26"));
    EXPECT_EQ(activeprofilefile, "other.pro");
    EXPECT_EQ(reloads, 1);

    // Without the open profile's storage nothing is switched.
    activeprofilefile = "home.pro";
    profilefolder = (folder / "gone").string();
    EXPECT_EQ(acceptloadprofile(folder.string(), "other.pro"), selectoroutcome::failed);
    EXPECT_EQ(activeprofilefile, "home.pro");
    EXPECT_EQ(reloads, 1);
}

// The tutorial opens with the preferences of the profile that was open (not
// its password or hint), and its own file is never written.
TEST_F(fileselectoraccept, thetutorialopenswiththeopenprofilespreferences)
{
    const fs::path shipped = fs::path(ORVANE_PROGRAM_DIR) / "Profiles" / "tutorial.pro";
    fs::copy_file(shipped, folder / "tutorial.pro");
    const std::optional<std::string> before = readwholefile((folder / "tutorial.pro").string());
    ASSERT_TRUE(before);
    profileoptions.dailypreevent = 44;
    profileoptions.displaymilitarytime = 1;
    profileoptions.hint = "the usual";
    ASSERT_TRUE(setprofilepassword("secret"));

    EXPECT_EQ(acceptloadprofile(folder.string(), "tutorial.pro"), selectoroutcome::done);
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(carriedtutorialpreferences.empty()) << "taken before the load";
    // As the reload reads it:
    profileoptions = options{};
    clearprofilepassword();
    loadprofilepreferences();
    EXPECT_EQ(profileoptions.dailypreevent, 44);
    EXPECT_EQ(profileoptions.displaymilitarytime, 1);
    EXPECT_EQ(profileoptions.hint, "");
    EXPECT_FALSE(profilehaspassword());
    EXPECT_EQ(lastcheckstamp.year, 2026) << "the tutorial lives in the year it is opened";
    EXPECT_TRUE(carriedtutorialpreferences.empty()) << "used once";
    EXPECT_EQ(readwholefile((folder / "tutorial.pro").string()), before) << "the tutorial is never written";

    // Its next load (say after a restart) reads its own file again.
    profileoptions.dailypreevent = 3;
    loadprofilepreferences();
    EXPECT_NE(profileoptions.dailypreevent, 3);
    EXPECT_NE(profileoptions.dailypreevent, 44);
}

// What waits in a profile's reminder log, snoozes included, is still there
// when the profile is loaded again after Save As, New and the tutorial.
TEST_F(fileselectoraccept, aprofileswaitingremindersandsnoozessurviveswitchingaway)
{
    fs::copy_file(fs::path(ORVANE_PROGRAM_DIR) / "Profiles" / "tutorial.pro", folder / "tutorial.pro");
    profileshost.reloadprofile = [] {
        ++reloads;
        reloadskinandprofile();
    };
    // The profile was last used now: its data file is this year's.
    lastcheckstamp = {2026, 5, 15, 930};
    const std::int16_t today = finddayrecord(15, 5);
    ASSERT_TRUE(setreminderattime(0, today, 1000, "Standup"));
    ASSERT_TRUE(setreminderattime(0, today, 1100, "Coffee"));
    ASSERT_TRUE(saveactiveprofilefiles());
    const auto slotof = [today](const char *text) {
        for (std::int16_t slot = 0; slot < dailyslotcount; ++slot)
            if (daytable[today].daily[slot].text == text)
                return slot;
        return std::int16_t(-1);
    };
    addreminderlogentry(dailyreminderkind, slotof("Standup"), 0, 15, 5, 1000, "Standup", 0, 0);
    const std::uint16_t coffee =
        addreminderlogentry(dailyreminderkind, slotof("Coffee"), 0, 15, 5, 1100, "Coffee", 0, 0);
    // Snoozed for 30 minutes, as its pop-up's "30" snoozes it.
    reminderlog[coffee].snoozestate = remindersnoozing;
    reminderlog[coffee].snoozeuntil = situationminutes(reminderdispatchhost.situation()) + 30;
    reminderlog[coffee].active = 0;
    reminderdispatchhost.answered();
    const double wakes = reminderlog[coffee].snoozeuntil;

    EXPECT_EQ(acceptsaveprofileas(folder.string(), "copy", 2026, false), selectoroutcome::done);
    EXPECT_EQ(acceptnewprofile(folder.string(), "third", 2026), selectoroutcome::done);
    EXPECT_EQ(reminderlog[0].inuse, 0) << "a new profile starts with an empty log";
    EXPECT_EQ(acceptloadprofile(folder.string(), "tutorial.pro"), selectoroutcome::done);
    EXPECT_EQ(acceptloadprofile(folder.string(), "home.pro"), selectoroutcome::done);
    ASSERT_EQ(activeprofilefile, "home.pro");
    EXPECT_EQ(reloads, 3);

    const std::uint16_t standup = findreminderlogentry(dailyreminderkind, 5, 15, slotof("Standup"));
    ASSERT_NE(standup, nopopupentry);
    EXPECT_EQ(reminderlog[standup].active, 1) << "still waiting to pop up";
    const std::uint16_t snoozed = findreminderlogentry(dailyreminderkind, 5, 15, slotof("Coffee"));
    ASSERT_NE(snoozed, nopopupentry);
    EXPECT_EQ(reminderlog[snoozed].snoozestate, remindersnoozing);
    EXPECT_DOUBLE_EQ(reminderlog[snoozed].snoozeuntil, wakes);
}
