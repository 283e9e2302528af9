// A whole profile saved onto a full file system: every save fails, says so,
// and leaves each old file byte for byte, with no copy left beside it.
#include "profiles/profilesaving.h"

#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/profileprefs.h"
#include "skin/dates.h"
#include "skin/skinloader.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/mount.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

std::map<std::string, std::string> folderfiles(const fs::path &folder)
{
    std::map<std::string, std::string> files;
    for (const auto &entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = readwholefile(entry.path().string()).value_or("<unreadable>");
    return files;
}

} // namespace

TEST(ProfileSaving, AWholeProfileSavedOntoAFullFileSystemKeepsTheOldFiles)
{
    char pattern[] = "/tmp/orvane-fullsave-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0) {
        fs::remove_all(folder);
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    setclocksource([] { return datetime{2026, 6, 15, 9, 30, 0, 0}; });
    exefilename = "Orvane";
    skinnames[0] = "RUrov";
    skincount = 1;
    profilefolder = datafolder = startupprofilefolder = folder.string();
    startupprofilefile = activeprofilefile = "home.pro";
    activedatafile = "home.d26";
    tempprofileactive = 0;

    const bool oldsaved = saveactiveprofilefiles() && saveglobalpreferences();
    const auto old = folderfiles(folder);
    // Pages first, then single bytes, until nothing more fits.
    const int filler = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    for (const std::size_t size : {std::size_t(4096), std::size_t(1)}) {
        const std::string block(size, 'x');
        while (::write(filler, block.data(), block.size()) == ssize_t(block.size())) {
        }
    }
    ::close(filler);

    // New versions, small and large, through the save paths that write both files.
    struct newversion {
        std::size_t hintlength;
        savepath path;
    };
    const newversion versions[] = {{1, savepath::autosave}, {10, savepath::sessionend}, {8000, savepath::exitsave}};
    std::vector<bool> saved;
    for (const newversion &version : versions) {
        profileoptions.hint = std::string(version.hintlength, 'n');
        profileoptions.autosaveinterval = 11;
        saved.push_back(saveprofileby(version.path));
        saved.push_back(saveglobalpreferences());
    }
    auto after = folderfiles(folder);
    after.erase("filler");
    after.erase("ErrorLog.txt"); // the failures' lines do not fit either
    ::umount(folder.c_str());
    fs::remove_all(folder);

    ASSERT_TRUE(oldsaved);
    for (bool each : saved)
        EXPECT_FALSE(each);
    EXPECT_EQ(after, old) << "the same files, each byte for byte: no copy left, nothing cut";
}

TEST(ProfileSaving, TheReminderLogOutlivesTheProgramButNotTheTemporaryProfile)
{
    const fs::path folder = maketestfolder("keptlog");
    setclocksource([] { return datetime{2026, 6, 15, 9, 30, 0, 0}; });
    clearprofiledata();
    datafolder = profilefolder = folder.string();
    activeprofilefile = "home.pro";
    tempprofileactive = 0;
    addreminderlogentry(billreminderkind, 3, 1, 16, 5, 0, "Rent $900.00", 0, 0);
    reminderlog[0].active = 0;
    reminderlog[0].snoozeuntil = datetominutes(2026, 5, 15, 1000);

    ASSERT_TRUE(keepreminderstate());
    EXPECT_EQ(reminderstatefilepath(), (folder / "home.rlg").string()) << "beside the profile's own files";
    clearreminderlog();
    ASSERT_TRUE(restorereminderstate());
    EXPECT_EQ(reminderlog[0].text, "Rent $900.00");
    EXPECT_EQ(reminderlog[0].snoozestate, remindersnoozing) << "still waiting for its snooze";
    EXPECT_TRUE(fileexists(reminderstatefilepath())) << "kept: a crash after the start still finds it";

    // Every profile has its own: another one starts with an empty log, and
    // the first finds its entries again.
    activeprofilefile = "other.pro";
    clearreminderlog();
    ASSERT_TRUE(restorereminderstate());
    EXPECT_EQ(reminderlog[0].inuse, 0);
    activeprofilefile = "home.pro";
    ASSERT_TRUE(restorereminderstate());
    EXPECT_EQ(reminderlog[0].text, "Rent $900.00");

    // The temporary profile neither writes its log over the kept one nor reads it.
    tempprofileactive = 1;
    clearreminderlog();
    EXPECT_TRUE(keepreminderstate());
    EXPECT_TRUE(restorereminderstate());
    EXPECT_EQ(reminderlog[0].inuse, 0);
    tempprofileactive = 0;
    EXPECT_TRUE(restorereminderstate());
    EXPECT_EQ(reminderlog[0].text, "Rent $900.00");

    // The one log an earlier version kept in the data folder is read once
    // by a profile that has none of its own yet.
    ASSERT_TRUE(savereminderlog(reminderlogfilepath()));
    activeprofilefile = "third.pro";
    clearreminderlog();
    ASSERT_TRUE(restorereminderstate());
    EXPECT_EQ(reminderlog[0].text, "Rent $900.00");
    EXPECT_FALSE(fileexists(reminderlogfilepath()));
    activeprofilefile = "home.pro";

    // A file that cannot be read stays for a look, and says so.
    writefileatomic(reminderstatefilepath(), "TRUE\nTRUE\n");
    EXPECT_FALSE(restorereminderstate());
    EXPECT_TRUE(fileexists(reminderstatefilepath()));
    EXPECT_EQ(profileloaderrortext, "Error loading Reminderlogs");
    fs::remove_all(folder);
}

// The version test of a profile's preferences file: only a first line that
// names a newer program refuses it; whatever cannot be told is compatible.
TEST(ProfileSaving, AProfileIsCompatibleUnlessItsFirstLineNamesANewerVersion)
{
    char pattern[] = "/tmp/orvane-filecompatible-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    const struct {
        const char *firstline; // as written in the file, already coded
        bool compatible;
    } cases[] = {
        {"049046049049", true},  // 1.11
        {"049046049", true},     // 1.1
        {"049046049048", true},  // 1.10
        {"048046057", true},     // 0.9
        {"049046049050", false}, // 1.12
        {"049046050", false},    // 1.2
        {"050", false},          // 2
        {"049048", false},       // 10
        {"04904x049", true},     // a damaged code
        {"106117110107", true},  // "junk"
        {"", true},
    };
    int index = 0;
    for (const auto &c : cases) {
        const std::string name = "p" + std::to_string(index++) + ".pro";
        ASSERT_TRUE(writefileatomic((folder / name).string(), std::string(c.firstline) + "\r\n\r\n"));
        EXPECT_EQ(filecompatible(folder.string(), name), c.compatible) << c.firstline;
    }
    ASSERT_TRUE(writefileatomic((folder / "lf.pro").string(), "049046050\n"));
    EXPECT_FALSE(filecompatible(folder.string(), "lf.pro")) << "LF lines read as CR LF ones";
    ASSERT_TRUE(writefileatomic((folder / "empty.pro").string(), ""));
    EXPECT_TRUE(filecompatible(folder.string(), "empty.pro"));
    EXPECT_TRUE(filecompatible(folder.string(), "missing.pro"));
    EXPECT_TRUE(filecompatible((folder / "nofolder").string(), "p5.pro"));
    fs::remove_all(folder);
}
