// The new year's purge on its own: a purge that cannot write answers failed
// and leaves the telling to the window.
#include "organiser/daytable.h"
#include "organiser/todos.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "profiles/editions.h"
#include "profiles/newyearsetup.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"

#include "testfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

namespace fs = std::filesystem;

TEST(newyearpurgeengine, APurgeThatCannotWriteAnswersFailedAndShowsNothing)
{
    const fs::path root = maketestfolder("newyearpurgeengine");
    profilefolder = root.string();
    // The clock stands in late 2025, which matches the me.d25 data file and the 2025 stamp saved
    // with the preferences.
    setclocksource([] { return datetime{2025, 12, 30, 10, 0, 0, 0}; });
    clearprofiledata();
    todotable[0].text = "Paint the fence";
    activeprofilefile = "me.pro";
    activedatafile = "me.d25";
    lastcheckstamp = {2025, 11, 30, 1000};
    ASSERT_TRUE(saveprofilepreferences("me.pro"));
    ASSERT_EQ(writeprofiledata("me.d25"), profilewrite::written);
    const datetime newyearsday{2026, 1, 1, 9, 0, 0, 0};

    // There are two ways the purge cannot write: file writes forced to fail, or the profile's
    // preferences file removed.
    for (const bool storagegone : {false, true}) {
        if (storagegone)
            fs::remove(root / "me.pro");
        else
            setfilewritesfail(true);
        EXPECT_EQ(purgefornewyear({}, newyearsday), newyearpurgeresult::failed) << storagegone;
        // Writes are switched back on straight after the purge, so the checks below and the next
        // round work normally.
        setfilewritesfail(false);
        // A failed purge changes nothing: no window opens, the to-do stays, the active data file
        // is still me.d25 on disk, and no me.d26 is created.
        EXPECT_EQ(openmywindow, noid) << storagegone << ": the purge shows no message";
        EXPECT_EQ(todotable[0].text, "Paint the fence") << storagegone;
        EXPECT_EQ(activedatafile, "me.d25") << storagegone;
        EXPECT_TRUE(fs::exists(root / "me.d25")) << storagegone;
        EXPECT_FALSE(fs::exists(root / "me.d26")) << storagegone;
    }
    setclocksource({});
    fs::remove_all(root);
}

} // namespace
