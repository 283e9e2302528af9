// The file selector's profile accept steps: a new profile or a load saves
// the open profile first; taken and unplain names are refused or asked about;
// Save Profile As writes both files under the new name.
#include "realskin.h"

#include "organiser/eventpacks.h"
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
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"
#include "skin/textfields.h"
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
    // Every new profile starts with the default event pack, in its file too.
    EXPECT_EQ(installedeventpacks[0], "International Days");
    EXPECT_EQ(installedeventpacks[1], "");
    const std::string data = readwholefile((folder / "Second.d26").string()).value_or("");
    EXPECT_NE(data.find("CATEGORY=INSTALLED EVENTS\r\n" + encodefiletext("International Days")), std::string::npos)
        << data;
}

// The temporary profile gives way to a profile loaded, or saved under a new
// name: that profile's files are read and written as any profile's.
TEST_F(fileselectoraccept, thetemporaryprofilegiveswaytoaloadedorsavedprofile)
{
    profileoptions.dailypreevent = 44;
    ASSERT_TRUE(saveprofilepreferences(activeprofilefile));
    profileoptions = options{};
    activeprofilefile = "tempprofile.pro";
    activedatafile = "tempprofile.d26";
    tempprofileactive = 1;
    EXPECT_EQ(acceptloadprofile(folder.string(), "home.pro"), selectoroutcome::done);
    EXPECT_EQ(tempprofileactive, 0);
    EXPECT_FALSE(fs::exists(folder / "tempprofile.d26")) << "the temporary profile is saved only when asked";
    loadprofilepreferences();
    EXPECT_EQ(profileoptions.dailypreevent, 44) << "the loaded profile's own preferences";

    activeprofilefile = "tempprofile.pro";
    activedatafile = "tempprofile.d26";
    tempprofileactive = 1;
    profileoptions.dailypreevent = 12;
    EXPECT_EQ(acceptsaveprofileas(folder.string(), "kept", 2026, false), selectoroutcome::done);
    EXPECT_EQ(tempprofileactive, 0);
    EXPECT_TRUE(fs::exists(folder / "kept.d26"));
    ASSERT_TRUE(fs::exists(folder / "kept.pro")) << "a profile saved as its own has its preferences file";
    profileoptions = options{};
    loadprofilepreferences();
    EXPECT_EQ(profileoptions.dailypreevent, 12);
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

// A profile whose files could not be read never keeps the user in it: when
// its save before a load fails, the user is told and the load goes on; what
// is under its own names stays as it was. A profile that was read whole is
// still held back by a failed save.
TEST_F(fileselectoraccept, aprofilewhosefilescouldnotbereadisleftevenwhenitssavefails)
{
    ASSERT_TRUE(writefileatomic((folder / "other.pro").string(), "x"));
    fs::remove(folder / "home.pro");
    fs::create_symlink("/dev/zero", folder / "home.pro");
    activeprofilefile = "home.pro";
    loadprofilepreferences();
    ASSERT_EQ(activeprofilefile, "home-recovered.pro");

    setfilewritesfail(true);
    EXPECT_EQ(acceptloadprofile(folder.string(), "other.pro"), selectoroutcome::done);
    setfilewritesfail(false);
    const std::int16_t message = findtextitem("generalmessage");
    ASSERT_GE(message, 0);
    EXPECT_EQ(textitems[message].text, savefailedtext);
    EXPECT_EQ(activeprofilefile, "other.pro");
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(fs::read_symlink(folder / "home.pro"), "/dev/zero");
    EXPECT_FALSE(fs::exists(folder / "home-recovered.pro"));

    setfilewritesfail(true);
    EXPECT_EQ(acceptloadprofile(folder.string(), "home.pro"), selectoroutcome::failed);
    setfilewritesfail(false);
    EXPECT_EQ(activeprofilefile, "other.pro");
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

// The tutorial opened from a profile shown in another skin comes up in that
// skin whole: the values of its "Skin.mas" (the text colours among them) are
// that skin's, as its pictures are, not the default skin's the tutorial's own
// file names.
TEST_F(fileselectoraccept, thetutorialopensinthewholeskinoftheprofilethatwasopen)
{
    std::int16_t nocturne = -1;
    for (std::uint16_t i = 0; i < skincount; ++i)
        if (skinnames[i] == "Nocturne")
            nocturne = std::int16_t(i);
    ASSERT_GE(nocturne, 0) << "the build lays out the dark skin";
    fs::copy_file(fs::path(ORVANE_PROGRAM_DIR) / "Profiles" / "tutorial.pro", folder / "tutorial.pro");
    profileoptions.skinindex = nocturne;
    ASSERT_TRUE(saveactiveprofilefiles());
    ignoreprofileskin = 0;
    reloadskinandprofile();
    ASSERT_EQ(currentskinindex, nocturne);
    const std::uint32_t text = skinsettings[skinline::textcolour].colour;
    const std::uint32_t title = skinsettings[skinline::titlecolour].colour;

    ASSERT_EQ(acceptloadprofile(folder.string(), "tutorial.pro"), selectoroutcome::done);
    reloadskinandprofile();
    EXPECT_EQ(activeprofilefile, "tutorial.pro");
    EXPECT_EQ(currentskinindex, nocturne);
    EXPECT_EQ(skinsettings[skinline::textcolour].colour, text);
    EXPECT_EQ(skinsettings[skinline::titlecolour].colour, title);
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
