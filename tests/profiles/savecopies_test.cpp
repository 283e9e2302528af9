// The copies a killed save leaves beside the files it replaces, and the
// clean-ups that take them away: at the start (the global preferences, the
// reminder log and the start-up profile's files), before an archive (the
// bills' archives) and before a pack's rewrite (the user's event packs). Only
// what our writer made goes; the user's own files stay, whatever their
// names, through a save too.
#include "bills/billengine.h"
#include "bills/transactionarchive.h"
#include "organiser/eventpacks.h"
#include "platform/files.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "skin/skinloader.h"
#include "skin/textcode.h"
#include "tests/testfolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{

constexpr uid_t nobody = 65534;

// A file made as the atomic write makes its copy: user-only, one name.
void makecopy(const fs::path &path, const std::string &text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::write(fd, text.data(), text.size()), ssize_t(text.size()));
    ::close(fd);
}

// What a name holds, to see it is left as it was: its kind and its bytes.
std::string lookat(const fs::path &path)
{
    const fs::file_status status = fs::symlink_status(path);
    switch (status.type()) {
    case fs::file_type::regular:
        return "file " + readwholefile(path.string()).value_or("<unreadable>");
    case fs::file_type::symlink:
        return "link " + fs::read_symlink(path).string();
    case fs::file_type::fifo:
        return "pipe";
    case fs::file_type::directory:
        return "folder";
    case fs::file_type::not_found:
        return "<gone>";
    default:
        return "other";
    }
}

// The four steps, in the order they run here.
enum class step { start, save, archive, packrewrite };
const char *stepnames[] = {"the start", "a save", "an archive", "a pack rewrite"};

class SaveCopies : public ::testing::Test
{
  protected:
    fs::path root, data, profiles, events;

    void SetUp() override
    {
        root = maketestfolder("savecopies");
        data = root / "data";
        profiles = root / "Profiles";
        events = data / "Events";
        fs::create_directories(root / "Program" / "Events");
        fs::create_directories(profiles);
        fs::create_directories(events);
        exefilename = "Orvane";
        programfolder = (root / "Program").string();
        datafolder = data.string();
        documentsfolder = root.string();
        usereventsfolder = events.string();
        skinnames[0] = "RUrov";
        skincount = 1;
        ASSERT_TRUE(writefileatomic((data / globalpreferencesfile).string(),
                                    "FALSE\r\nFALSE\r\n" + profiles.string() + "\r\nhome.pro\r\n"));
        ASSERT_TRUE(writefileatomic((profiles / "home.pro").string(), "1.11\r\n"));
        std::string pack;
        for (const char *line :
             {"Compatibility Version=1.11", "Country=Narnia", "Region=North", "Category=Holidays",
              "Description=Days off", "Type Text=Holiday:", "Show in NDG=TRUE", "Show on Calendar=TRUE",
              "Show in GR=TRUE", "Generate reminders=TRUE", "NDG countdown=FALSE", "1 0 New Year"})
            pack += encodefiletext(line) + "\r\n";
        ASSERT_TRUE(writefileatomic((root / "Program" / "Events" / "Narnia.sep").string(), pack));
    }
    void TearDown() override
    {
        fs::remove_all(root);
    }

    void run(step which)
    {
        switch (which) {
        case step::start:
            ASSERT_TRUE(loadglobalpreferences());
            ASSERT_EQ(profilefolder, profiles.string());
            break;
        case step::save:
            activeprofilefile = "home.pro";
            activedatafile = "home.d26";
            ASSERT_TRUE(saveactiveprofilefiles());
            break;
        case step::archive: {
            // A pay-as-you-go bill of 150.00 with a month of daily payments,
            // newest first: all but the newest go into an archive.
            bill &record = billtable[0];
            record.inuse = 1;
            record.name = "Power";
            record.billtype = payasyougobill;
            record.amount = record.snapAbalance = 150 * moneyscale;
            record.snapAdate = {1, 0, 2026};
            record.snapApaymentdate = {15, 0, 2026};
            for (int index = 0; index < 28; ++index) {
                transaction &entry = record.transactions[27 - index];
                entry.transactiontype = paymenttransaction;
                entry.amount = 25;
                entry.date = {std::int16_t(1 + index), 0, 2026};
                entry.details = "Paid";
            }
            runbillengine(record, {1, 0, 2030});
            ASSERT_EQ(archivebilltransactions(record, profiles.string(), "home.pro", {1, 0, 2030}).outcome,
                      archiveoutcome::archived);
            break;
        }
        case step::packrewrite:
            ASSERT_TRUE(updateeventpack("Narnia.sep", eventpackheader{}));
            break;
        }
    }
};

} // namespace

// Beside the profile, the global preferences and the user's packs: names a
// user gives a backup, copies named as ours that are no plain single file of
// the user's alone, and the copies a kill left, the longest names' cut to
// fit. After each step every name of the user's is as it was, and the copies
// of the step's own files are gone, those of the steps to come not yet.
TEST_F(SaveCopies, OnlyTheCopiesOurWriterLeftAreRemovedAndEachByItsOwnStep)
{
    const std::string longest = std::string(251, 'p') + ".pro";
    const std::string longesttrn = std::string(251, 't') + ".trn";
    const std::string longestsep = std::string(251, 's') + ".sep";
    struct leftover {
        fs::path folder;
        std::string copyof;
        step goes;
        // As the file system shows it: a stick's gives every file the same.
        mode_t mode = 0600;
    };
    const leftover leftovers[] = {
        {profiles, "home.pro", step::start},
        {profiles, "home.d26", step::start},
        {profiles, "home.b25", step::start, 0644},
        {profiles, "home.rlg", step::start},
        {profiles, longest, step::start},
        {profiles, "é" + longest.substr(2), step::start},
        {data, globalpreferencesfile, step::start},
        {data, "Reminderlog.tmp", step::start},
        {profiles, "home Power Old Transactions 1st Jan 2026-2nd Mar 2027.trn", step::archive},
        {profiles, longesttrn, step::archive},
        {events, "Narnia.sep", step::packrewrite},
        {events, longestsep, step::packrewrite},
    };
    std::vector<fs::path> copies;
    for (const leftover &l : leftovers) {
        copies.push_back(l.folder / savecopyname(l.copyof));
        EXPECT_LE(copies.back().filename().string().size(), 255u);
        makecopy(copies.back(), "an old password hash\r\n");
        ::chmod(copies.back().c_str(), l.mode);
    }

    // The user's own, in each of the three folders.
    std::vector<fs::path> theirs;
    std::vector<std::string> before;
    for (const fs::path &folder : {profiles, data, events}) {
        for (const char *name :
             {"home.pro.backup", "home.d26.backup", "home.rlg.Before", "Globalprefs.dat.backup", "old.trn.backup",
              "Narnia.sep.backup", "home.pro.AbCdEf", ".home.pro.orvane-save-Ab1dEf", ".home.pro.orvane-save-AbCdEfg",
              "home.pro.orvane-save-AbCdEf"}) {
            theirs.push_back(folder / name);
            makecopy(theirs.back(), std::string("kept ") + name);
        }
        const fs::path pipe = folder / savecopyname("home.pro");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        const fs::path link = folder / savecopyname("Narnia.sep");
        fs::create_symlink(folder / "home.pro.backup", link);
        const fs::path subfolder = folder / savecopyname("home.trn");
        fs::create_directory(subfolder);
        // A copy's name on a file with a second name elsewhere: taking the name away would keep the file.
        const fs::path second = folder / savecopyname("home.d26");
        fs::create_hard_link(folder / "home.d26.backup", second);
        theirs.insert(theirs.end(), {pipe, link, subfolder, second});
        if (::getuid() == 0) {
            const fs::path other = folder / savecopyname("home.pro");
            makecopy(other, "another user's");
            ASSERT_EQ(::chown(other.c_str(), nobody, nobody), 0);
            theirs.push_back(other);
        }
    }
    for (const fs::path &path : theirs)
        before.push_back(lookat(path));

    for (const step which : {step::start, step::save, step::archive, step::packrewrite}) {
        SCOPED_TRACE(stepnames[int(which)]);
        run(which);
        for (std::size_t i = 0; i < theirs.size(); ++i)
            EXPECT_EQ(lookat(theirs[i]), before[i]) << theirs[i];
        for (std::size_t i = 0; i < copies.size(); ++i)
            EXPECT_EQ(fs::exists(copies[i]), leftovers[i].goes > which) << leftovers[i].copyof.substr(0, 40);
    }
}

// A copy's name says what it is a copy of, the end of a long name kept.
TEST(SaveCopyNames, ACopysNameNamesItsFileAndFitsTheLongestName)
{
    struct namecase {
        std::string name;
        std::string target;
    };
    const std::string longest = std::string(251, 'p') + ".pro";
    const namecase cases[] = {
        {"home.pro", "home.pro"},
        {"Globalprefs.dat", "Globalprefs.dat"},
        {longest, longest.substr(longest.size() - 235)},
        // Never half a character: the cut moves past the rest of one.
        {std::string(20, 'x') + "é" + std::string(230, 'y') + ".pro", std::string(230, 'y') + ".pro"},
    };
    for (const namecase &c : cases) {
        const std::string copy = savecopyname(c.name);
        EXPECT_LE(copy.size(), 255u) << c.name;
        EXPECT_EQ(savecopytarget(copy), c.target) << c.name;
        EXPECT_NE(savecopyname(c.name), copy) << "each copy its own name";
    }
    for (const char *name : {"home.pro.AbCdEf", "home.pro.orvane-save-AbCdEf", ".home.pro.orvane-save-AbCd1f",
                             ".home.pro.orvane-save-AbCdE", ".orvane-save-AbCdEf", "home.pro~"})
        EXPECT_EQ(savecopytarget(name), "") << name;
}
