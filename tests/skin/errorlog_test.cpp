/*
 * Tests writeerrorlog, which appends time-stamped lines to ErrorLog.txt in datafolder. The fixture
 * makes a private temporary folder for each test and points datafolder at it. It selects 12-hour
 * stamps and pins the clock through setclocksource, so every stamp reads "12/1/2009 3:05 PM". The
 * cases cover a new log with owner-only permissions, appending in order, a cut-short last line, a
 * write-only log, a full disk, forced write failures and stamp formats. They also cover refused
 * folders or links, where each line goes to the standard error and untolderrorlogrefusal gives its
 * reason once.
 */
#include "skin/errorlog.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"

#include "heldtopermissions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

class skinerrorlog : public ::testing::Test
{
  protected:
    std::filesystem::path folder;

    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array rather
        // than a string literal.
        char pattern[] = "/tmp/orvane-errorlog-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        datafolder = folder.string();
        profileoptions.displaymilitarytime = 0;
        // Day 12, month 1 and hour 15 give the stamp "12/1/2009 3:05 PM" that the tests expect:
        // day before month, and 15 shown as 3 PM.
        standat(2009, 1, 12, 15, 5);
    }

    void TearDown() override
    {
        std::filesystem::remove_all(folder);
    }

    static void standat(int year, int month, int day, int hour, int minute)
    {
        // The lambda captures by value because it is called long after standat returns; the
        // seconds are fixed at 30 and never appear in a stamp.
        setclocksource([=] { return datetime{year, month, day, hour, minute, 30, 0}; });
    }

    std::string logpath(const std::filesystem::path &in = {}) const
    {
        // An empty argument means the fixture's own folder; the full-disk test passes its mount
        // point instead.
        return ((in.empty() ? folder : in) / "ErrorLog.txt").string();
    }
};

TEST_F(skinerrorlog, thefirstlinecreatesthelog)
{
    ASSERT_FALSE(fileexists(logpath()));
    writeerrorlog("Active profile storage device not found - autosave failed");
    EXPECT_EQ(readwholefile(logpath()).value_or("missing"),
              "12/1/2009 3:05 PM: Active profile storage device not found - autosave failed\r\n");
    const auto permissions = std::filesystem::status(logpath()).permissions();
    // A freshly created log must give no access at all to group or others.
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST_F(skinerrorlog, linesareappendedoldestfirst)
{
    writeerrorlog("Save profile preferences failed");
    writeerrorlog("Save profile data failed");
    EXPECT_EQ(readwholefile(logpath()).value_or("missing"), "12/1/2009 3:05 PM: Save profile preferences failed\r\n"
                                                            "12/1/2009 3:05 PM: Save profile data failed\r\n");
}

// An append killed on its way can leave a line cut short (the system stops
// a write between pages for a kill): the next line starts on a line of its
// own, not after the cut text.
TEST_F(skinerrorlog, alineafteronecutshortstartsonalineofitsown)
{
    struct endcase {
        const char *before;
        const char *after;
    };
    // Each case pairs the log's text before the write with what should precede the new line: no
    // file, a whole line, a line cut mid-text, and a line cut between its \r and \n.
    const endcase cases[] = {
        {"", ""},
        {"1/1/2009 9:00 AM: Whole\r\n", "1/1/2009 9:00 AM: Whole\r\n"},
        {"1/1/2009 9:00 AM: Cut sh", "1/1/2009 9:00 AM: Cut sh\r\n"},
        {"1/1/2009 9:00 AM: Cut at its end\r", "1/1/2009 9:00 AM: Cut at its end\r\n"},
    };
    for (const endcase &c : cases) {
        SCOPED_TRACE(c.before);
        // Each case starts from no log at all; the empty case then skips the write below, so the
        // log stays absent.
        std::filesystem::remove(logpath());
        if (*c.before)
            ASSERT_TRUE(writefileatomic(logpath(), c.before));
        writeerrorlog("Save profile data failed");
        EXPECT_EQ(readwholefile(logpath()).value_or("missing"),
                  std::string(c.after) + "12/1/2009 3:05 PM: Save profile data failed\r\n");
    }
}

// A log the user may write but not read (mode 0200) still gets its lines:
// where its end cannot be read, they are appended as they are.
TEST_F(skinerrorlog, alogtheusermaywritebutnotreadgetsitslines)
{
    ASSERT_TRUE(writefileatomic(logpath(), "1/1/2009 9:00 AM: Whole\r\n"));
    ASSERT_EQ(::chmod(logpath().c_str(), 0200), 0);
    {
        const heldtopermissions held;
        // The log must really be unreadable here, otherwise this would not be the write-only case
        // the test means to check.
        const int reading = ::open(logpath().c_str(), O_RDONLY | O_CLOEXEC);
        if (reading >= 0)
            ::close(reading);
        ASSERT_LT(reading, 0) << "the log can be read";
        writeerrorlog("Save profile preferences failed");
        writeerrorlog("Save profile data failed");
    }
    // Reading is restored only after both writes, so the test can read the result back.
    ASSERT_EQ(::chmod(logpath().c_str(), 0600), 0);
    EXPECT_EQ(readwholefile(logpath()).value_or("missing"), "1/1/2009 9:00 AM: Whole\r\n"
                                                            "12/1/2009 3:05 PM: Save profile preferences failed\r\n"
                                                            "12/1/2009 3:05 PM: Save profile data failed\r\n");
}

// With the log's folder on a full disk, its line goes to the standard error
// rather than nowhere; the log keeps no part of it.
TEST_F(skinerrorlog, alineafulldiskcannottakegoestothestandarderror)
{
    const std::filesystem::path full = folder / "full";
    std::filesystem::create_directories(full);
    // mode=0700 leaves the mount point owner-only, so the full folder is not one that others could
    // change.
    if (::mount("tmpfs", full.c_str(), "tmpfs", 0, "size=16k,mode=0700") != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    datafolder = full.string();
    // This line is written before the disk fills, giving a log to compare against afterwards.
    writeerrorlog("Save profile preferences failed");
    const std::string before = readwholefile(logpath(full)).value_or("missing");
    {
        std::ofstream filler(full / "filler");
        const std::string block(4096, 'x');
        // The loop writes 4096-byte blocks until a write or flush fails, which leaves the small
        // file system full.
        while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
        }
    }
    // At over 5000 characters, the message is longer than one 4096-byte block.
    const std::string message = "Save profile data failed " + std::string(5000, '.');
    ::testing::internal::CaptureStderr();
    writeerrorlog(message);
    const std::string written = ::testing::internal::GetCapturedStderr();
    // Both results are taken before unmounting, because afterwards the path shows the folder
    // underneath rather than the full file system.
    const std::string after = readwholefile(logpath(full)).value_or("missing");
    ::umount(full.c_str());
    // The standard error copy ends in a bare "\n", unlike the "\r\n" used in the log.
    EXPECT_EQ(written, "12/1/2009 3:05 PM: " + message + "\n");
    EXPECT_EQ(after, before);
    EXPECT_EQ(before, "12/1/2009 3:05 PM: Save profile preferences failed\r\n");
    EXPECT_EQ(untolderrorlogrefusal(), nullptr) << "a full disk is no refused way";
}

TEST_F(skinerrorlog, timestamps)
{
    struct stampcase {
        int year, month, day, hour, minute;
        std::uint8_t military;
        const char *stamp;
    };
    // For example, hour 0 gives "12:07 AM", hour 12 gives "12:30 PM" and hour 23 gives "11:59 PM".
    // With military time set, hour 13 reads "13:05 PM" and hour 0 reads "00:07 AM".
    const stampcase cases[] = {
        {2009, 1, 12, 0, 7, 0, "12/1/2009 12:07 AM"},     {2009, 1, 9, 9, 0, 0, "9/1/2009 9:00 AM"},
        {2009, 12, 31, 12, 30, 0, "31/12/2009 12:30 PM"}, {2010, 3, 1, 23, 59, 0, "1/3/2010 11:59 PM"},
        {2009, 1, 12, 13, 5, 1, "12/1/2009 13:05 PM"},    {2009, 1, 12, 0, 7, 1, "12/1/2009 00:07 AM"},
        {2009, 1, 12, 9, 5, 1, "12/1/2009 9:05 AM"},
    };
    for (const stampcase &c : cases) {
        standat(c.year, c.month, c.day, c.hour, c.minute);
        profileoptions.displaymilitarytime = c.military;
        std::string stamp;
        formattimestamp(stamp);
        EXPECT_EQ(stamp, c.stamp);
    }
}

TEST_F(skinerrorlog, afailingwriteisignored)
{
    // The folder does not exist, so the write fails and no log appears.
    datafolder = (folder / "gone" / "deeper").string();
    writeerrorlog("Popup window not found");
    EXPECT_FALSE(fileexists(datafolder + "/ErrorLog.txt"));

    datafolder = folder.string();
    // Forced write failures are switched off again right after the call so the flag cannot leak
    // into later checks. An ordinary failure must leave the standard error empty and record no
    // refusal.
    setfilewritesfail(true);
    ::testing::internal::CaptureStderr();
    writeerrorlog("Popup window not found");
    setfilewritesfail(false);
    EXPECT_FALSE(fileexists(logpath()));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "a failure is not a refusal";
    EXPECT_EQ(untolderrorlogrefusal(), nullptr);
}

// A data folder whose way others could change, or a log that is a link of
// another user's, gets nothing: each line goes to the standard error
// instead, and the user is to be told once why. A private file the link
// leads to stays as it was.
TEST_F(skinerrorlog, alogwhosewayothersmaychangegoestothestandarderrorandistoldonce)
{
    struct refusedcase {
        const char *what;
        // Shapes the data folder in the test's folder; answers the folder.
        std::filesystem::path (*make)(const std::filesystem::path &at);
        const char *told;
    };
    const refusedcase cases[] = {
        {"a data folder in a folder others can write to",
         [](const std::filesystem::path &at) {
             std::filesystem::create_directories(at / "open" / "data");
             // perms::all makes "open" writable by everyone, so others could replace "data" inside
             // it.
             std::filesystem::permissions(at / "open", std::filesystem::perms::all);
             return at / "open" / "data";
         },
         errorlogfoldertext},
        {"the log a link of another user's to a private file",
         [](const std::filesystem::path &at) {
             std::filesystem::create_directories(at / "data");
             std::filesystem::create_symlink(at / "private.txt", at / "data" / "ErrorLog.txt");
             // As root, the link is handed to a different owner; otherwise the folder holding it
             // is made writable by all.
             if (::getuid() == 0)
                 EXPECT_EQ(::lchown((at / "data" / "ErrorLog.txt").c_str(), 65534, 65534), 0);
             else
                 std::filesystem::permissions(at / "data", std::filesystem::perms::all);
             return at / "data";
         },
         errorloglinktext},
    };
    int number = 0;
    for (const refusedcase &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the once-told state so each case can report its own refusal.
        reseterrorlogstate();
        const std::filesystem::path at = folder / std::to_string(++number);
        std::filesystem::create_directories(at);
        std::ofstream(at / "private.txt") << "the user's own\n";
        datafolder = c.make(at).string();
        ::testing::internal::CaptureStderr();
        writeerrorlog("Save profile preferences failed");
        writeerrorlog("Save profile data failed");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "12/1/2009 3:05 PM: Save profile preferences failed\n"
                                                            "12/1/2009 3:05 PM: Save profile data failed\n");
        EXPECT_EQ(readwholefile((at / "private.txt").string()).value_or(""), "the user's own\n");
        // The only ErrorLog.txt allowed in the case's folder is the link itself; any regular file
        // by that name means a line was written.
        for (const auto &entry : std::filesystem::recursive_directory_iterator(at))
            EXPECT_TRUE(entry.path().filename() != "ErrorLog.txt" || entry.is_symlink())
                << entry.path() << " was written";
        // The first query answers the case's reason text, and the second answers nullptr.
        EXPECT_STREQ(untolderrorlogrefusal(), c.told);
        EXPECT_EQ(untolderrorlogrefusal(), nullptr) << "told twice";
        ::testing::internal::CaptureStderr();
        // A later refusal still sends its line to the standard error, but no reason is given
        // again.
        writeerrorlog("Save profile data failed");
        EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(untolderrorlogrefusal(), nullptr) << "told again after a later refusal";
    }
}

} // namespace
