// The data file's writer on its own: what each write did, told by its answer
// alone; the telling is the caller's.
#include "organiser/daytable.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "profiles/editions.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"

#include "testfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

// Each test gets a fresh Profiles folder and a clock fixed in June 2026. TearDown switches failing
// writes off, so a failing case cannot carry over into later tests.
class profilewriting : public ::testing::Test
{
  protected:
    std::filesystem::path root;

    void SetUp() override
    {
        root = maketestfolder("profilewrite");
        std::filesystem::create_directories(root / "Profiles");
        profilefolder = (root / "Profiles").string();
        setclocksource([] { return datetime{2026, 6, 15, 14, 35, 0, 0}; });
        clearprofiledata();
    }
    void TearDown() override
    {
        setfilewritesfail(false);
        setclocksource({});
        std::filesystem::remove_all(root);
    }

    std::string contents(const std::string &name) const
    {
        return readwholefile((root / "Profiles" / name).string()).value_or("<missing>");
    }
};

TEST_F(profilewriting, EachWriteSaysWhatItDidAndWritesOnlyWhenItSaysWritten)
{
    struct writecase {
        const char *name;
        const char *profile;
        const char *file;
        bool temporary, failing, storagegone;
        profilewrite result;
        // It defaults to false, so only the recovered-profile case has to set it.
        bool readonly = false;
    };
    // The result depends on the active profile as well as the file name. The tutorial saves
    // nothing, another profile may not write tutorial.d26, a name containing a path is refused,
    // and a read-only recovered profile writes nothing.
    const writecase cases[] = {
        {"an ordinary profile", "work.pro", "work.d26", false, false, false, profilewrite::written},
        // A save of the temporary profile writes its data file.
        {"the temporary profile", "tempprofile.pro", "tempprofile.d26", true, false, false, profilewrite::written},
        {"a profile run on without its files", "work-recovered.pro", "work.d26", false, false, false,
         profilewrite::readonly, true},
        {"the tutorial", "tutorial.pro", "tutorial.d26", false, false, false, profilewrite::tutorial},
        {"another profile over the tutorial's file", "work.pro", "tutorial.d26", false, false, false,
         profilewrite::refused},
        {"a name with a path", "work.pro", "../work.d26", false, false, false, profilewrite::refused},
        {"a write that fails", "work.pro", "work.d26", false, true, false, profilewrite::failed},
        {"the storage gone", "work.pro", "work.d26", false, false, true, profilewrite::failed},
    };
    for (const writecase &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(root / "Profiles");
        std::filesystem::create_directories(root / "Profiles");
        // The storage-gone case points profilefolder at a folder that is never made, so the write
        // fails without being forced to.
        profilefolder = (root / (c.storagegone ? "gone" : "Profiles")).string();
        activeprofilefile = c.profile;
        tempprofileactive = c.temporary ? 1 : 0;
        activeprofilereadonly = c.readonly ? 1 : 0;
        setfilewritesfail(c.failing);
        // Some data is set so that the expected text formatted below is not empty.
        daytable[0].general[0].text = "Pay rent";

        EXPECT_EQ(writeprofiledata(c.file), c.result);
        setfilewritesfail(false);
        // Only a written result leaves a file, and its text must equal the formatter's output;
        // every other result leaves the file missing.
        std::string expected = "<missing>";
        if (c.result == profilewrite::written)
            formatprofiledata(expected);
        EXPECT_EQ(contents(c.file), expected);
    }
}

} // namespace
