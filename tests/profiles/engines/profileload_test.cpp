// The profile's readers on their own: what each load came to, told by its
// answer alone; the boxes are the caller's.
#include "organiser/daytable.h"
#include "organiser/todos.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/soundplayer.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"

#include "testfolder.h"
#include "wavefixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

namespace fs = std::filesystem;

// Each test gets a fresh folder holding Profiles and Program/Sounds, with the profile and program
// folders pointed into it. The clock is fixed in June 2026, which gives the .d26 data file. Audio
// is off and system messages are headless, so lastsystemmessage records anything a load would
// show.
class profileloading : public ::testing::Test
{
  protected:
    fs::path root;

    void SetUp() override
    {
        root = maketestfolder("profileload");
        fs::create_directories(root / "Profiles");
        fs::create_directories(root / "Program/Sounds");
        profilefolder = (root / "Profiles").string();
        programfolder = (root / "Program").string();
        setclocksource([] { return datetime{2026, 6, 15, 14, 35, 0, 0}; });
        setaudiooutputdisabled(true);
        setsystemmessagesheadless(true);
        clearlastsystemmessage();
        clearprofiledata();
        activeprofilefile = "work.pro";
        activedatafile = "work.d26";
    }
    void TearDown() override
    {
        setclocksource({});
        fs::remove_all(root);
    }

    void write(const std::string &name, const std::string &text) const
    {
        // A write error fails the test at this point rather than leaving a later check to misread
        // the folder.
        ASSERT_TRUE(writefileatomic((root / "Profiles" / name).string(), text));
    }
    std::string contents(const std::string &name) const
    {
        // An absent file reads as "<missing>", so a comparison against expected text fails visibly
        // instead of matching empty text.
        return readwholefile((root / "Profiles" / name).string()).value_or("<missing>");
    }
    void soundsthere() const
    {
        // Cases that skip this step expect the preferences reader to report the sounds as
        // unavailable.
        for (const char *sound : {"messenger.wav", "digitalhorn.wav", "chime.wav"})
            writebytes((root / "Program/Sounds" / sound).string(), pcmwave());
    }
};

TEST_F(profileloading, TheDataFilesReaderSaysWhatItReadAndShowsNothing)
{
    struct loadcase {
        const char *name;
        const char *contents; // nullptr: no file
        bool temporary;
        profiledataread result;
        const char *profileafter;
    };
    std::string good;
    todotable[0].text = "Paint the fence";
    // The good text is the formatter's own output with one to-do set, so a loaded read must bring
    // that to-do back.
    formatprofiledata(good);
    const loadcase cases[] = {
        {"a readable file", good.c_str(), false, profiledataread::loaded, "work.pro"},
        {"no file", nullptr, false, profiledataread::missing, "work.pro"},
        {"a damaged file", "CATEGORY=DAILY\r\nnot a number\r\n", false, profiledataread::damaged, "work-recovered.pro"},
        // What the temporary profile saved before is read back; without it, nothing and no fault.
        {"the temporary profile", good.c_str(), true, profiledataread::loaded, "work.pro"},
        {"the temporary profile without a file", nullptr, true, profiledataread::temporary, "work.pro"},
    };
    // Each case starts from an empty Profiles folder and cleared data. The active names are reset
    // every time because a damaged read switches the profile to work-recovered.pro.
    for (const loadcase &test : cases) {
        fs::remove_all(root / "Profiles");
        fs::create_directories(root / "Profiles");
        clearprofiledata();
        activeprofilefile = "work.pro";
        activedatafile = "work.d26";
        tempprofileactive = test.temporary ? 1 : 0;
        if (test.contents)
            write("work.d26", test.contents);

        const profiledataload read = readprofiledata();
        EXPECT_EQ(read.result, test.result) << test.name;
        // A temporary-profile read that finds no file names no file, so the file name is checked
        // only in the other cases.
        if (test.result != profiledataread::temporary) {
            EXPECT_EQ(read.file, "work.d26") << test.name;
        }
        EXPECT_EQ(todotable[0].text, test.result == profiledataread::loaded ? "Paint the fence" : "") << test.name;
        EXPECT_EQ(activeprofilefile, test.profileafter) << test.name;
        // The reader never rewrites what it read, not even a damaged file.
        if (test.contents) {
            EXPECT_EQ(contents("work.d26"), test.contents) << test.name << ": the file stays as it was";
        }
        EXPECT_EQ(lastsystemmessage(), "") << test.name << ": the reader shows nothing";
    }
}

TEST_F(profileloading, ThePreferencesReaderSaysWhatWentWrongAndShowsNothing)
{
    struct loadcase {
        const char *name;
        bool file, damaged, sounds;
        bool reverted, soundsunavailable;
        const char *profileafter;
    };
    const loadcase cases[] = {
        {"a readable file", true, false, true, false, false, "work.pro"},
        {"a readable file, no sounds", true, false, false, false, true, "work.pro"},
        {"no file", false, false, true, true, false, "work.pro"},
        {"a damaged file", true, true, true, true, false, "work-recovered.pro"},
        {"a damaged file, no sounds", true, true, false, true, true, "work-recovered.pro"},
    };
    activeprofilefile = "work.pro";
    // This is set before formatting, so the saved preferences carry this stamp.
    lastcheckstamp = {2026, 5, 15, 1435};
    std::string saved;
    // The text is formatted once. Readable cases write it as it is, and damaged cases write a line
    // that is no preferences file.
    ASSERT_TRUE(formatprofilepreferences(false, saved));
    for (const loadcase &test : cases) {
        // Removing the whole root also removes the sound files, so each case lays them out again
        // only when its sounds flag asks for them.
        fs::remove_all(root);
        fs::create_directories(root / "Profiles");
        fs::create_directories(root / "Program/Sounds");
        if (test.sounds)
            soundsthere();
        activeprofilefile = "work.pro";
        // The flag is cleared so that whatever the reader sets here can be compared with
        // read.soundsunavailable.
        audiounavailable = 0;
        if (test.file)
            write("work.pro", test.damaged ? "not a preferences file\r\n" : saved);

        const preferencesread read = readprofilepreferences();
        EXPECT_EQ(read.reverted, test.reverted) << test.name;
        EXPECT_EQ(read.soundsunavailable, test.soundsunavailable) << test.name;
        EXPECT_EQ(audiounavailable, test.soundsunavailable ? 1 : 0) << test.name;
        EXPECT_EQ(activeprofilefile, test.profileafter) << test.name;
        // The data file is still the one named for this year: its reader moves it beside a recovered name.
        EXPECT_EQ(activedatafile, "work.d26") << test.name;
        EXPECT_EQ(lastsystemmessage(), "") << test.name << ": the reader shows nothing";
    }
}

// The loads the program runs tell what the readers answered.
TEST_F(profileloading, TheProgramsLoadsTellAnUnreadableFile)
{
    // The program's loads, unlike the bare readers, show the failure; headless mode records it as
    // the title and the text.
    write("work.pro", "not a preferences file\r\n");
    soundsthere();
    loadprofilepreferences();
    EXPECT_EQ(lastsystemmessage(),
              std::string(criticalerrortitle) +
                  ": Error loading Profile Preferences. Orvane will now revert to default settings");

    // The message is cleared so that the next check sees only the data load's message. No work.d26
    // was ever written, so the load finds nothing to read.
    clearlastsystemmessage();
    activedatafile = "work.d26";
    loadprofiledata();
    EXPECT_EQ(lastsystemmessage(),
              std::string(criticalerrortitle) + ": Error loading Profile Data - reverting to default profile");
}

} // namespace
