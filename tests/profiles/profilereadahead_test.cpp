#include "profiles/profilereadahead.h"

#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "organiser/todos.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/startupwork.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "skin/textcode.h"

#include "fullprofile.h"
#include "testfolder.h"
#include "wavefixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

namespace
{

// What a load left: the tables, the box, the error log and the names the
// profile goes on under.
struct loadresult {
    fullprofile::tables tables;
    std::string message;
    std::string errorlog;
    std::string profilefile;
    std::string datafile;
    std::uint8_t temporary = 0;
    bool readahead = false; // the tables are the ones read ahead
};

class ProfileReadAhead : public ::testing::Test
{
  protected:
    std::filesystem::path root = maketestfolder("readahead");
    // A portable edition's program file: its data folder is its own folder.
    std::string program = (root / "Program" / "orvaneportable").string();

    void SetUp() override
    {
        for (const char *folder : {"Profiles", "Program/Profiles"})
            std::filesystem::create_directories(root / folder);
        setclocksource([] { return datetime{2026, 6, 15, 14, 35, 0, 0}; });
        setstart();
        // The preferences name the data file of their stamp's year.
        lastcheckstamp = {2026, 5, 15, 1435};
        ASSERT_TRUE(saveprofilepreferences("work.pro"));
        writebytes((root / "Program" / globalpreferencesfile).string(),
                   "TRUE\r\n" + profilefolder + "\r\nwork.pro\r\n");
        ASSERT_EQ(stampeddatafile(profilefolder, "work.pro"), "work.d26");
    }

    void TearDown() override
    {
        resetprofilereadahead();
        std::filesystem::remove_all(root);
    }

    // The globals as the start has them when it loads the profile's data.
    void setstart()
    {
        // No bill read yet: the table is not built.
        fixedtable<bill, billcount> unbuilt;
        billtable = std::move(unbuilt);
        profilefolder = (root / "Profiles").string();
        programfolder = (root / "Program").string();
        datafolder = programfolder;
        activeprofilefile = "work.pro";
        activedatafile = "work.d26";
        lastcheckstamp = {2026, 5, 15, 1435};
        tempprofileactive = 0;
        std::filesystem::remove(root / "Program" / "ErrorLog.txt");
        clearlastsystemmessage();
    }

    std::string datapath() const
    {
        return (root / "Profiles" / "work.d26").string();
    }

    loadresult load()
    {
        clearprofiledata();
        const day *emptied = &daytable[0];
        loadprofiledata();
        loadresult result;
        result.tables = fullprofile::copy();
        result.message = lastsystemmessage();
        result.errorlog = readwholefile((root / "Program" / "ErrorLog.txt").string()).value_or("");
        result.profilefile = activeprofilefile;
        result.datafile = activedatafile;
        result.temporary = tempprofileactive;
        result.readahead = &daytable[0] != emptied;
        return result;
    }
};

// The file's last change put back a minute, so that a change made now shows
// in its version even within one step of the file system's clock.
void olderbyaminute(const std::string &path)
{
    const auto minute = std::chrono::nanoseconds(std::chrono::minutes(1)).count();
    const std::int64_t then = filetimenow() - minute;
    const timespec times[2] = {{then / 1000000000, then % 1000000000}, {then / 1000000000, then % 1000000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// The same bytes written over the file's own, in place.
void writeinplace(const std::string &path, const std::string &bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    ::close(fd);
}

std::string formatted()
{
    std::string text;
    formatprofiledata(text);
    return text;
}

// A small file of one to-do and one record that cannot be placed, with a
// value out of range: it loads, and the log says what was skipped.
std::string smallfile(const std::string &todo)
{
    return "CATEGORY=DAILY REMINDERS\r\n10\r\n8\r\nTRUE\r\nFALSE\r\nTRUE\r\nFALSE\r\nFALSE\r\nTRUE\r\n730 1\r\n" +
           encodefiletext("Dentist") +
           "\r\n400\r\n0\r\nTRUE\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\n900 1\r\n" +
           encodefiletext("Nowhere") +
           "\r\nEND\r\nCATEGORY=GENERAL REMINDERS\r\nEND\r\nCATEGORY=TODOS\r\n0\r\nTRUE\r\n" + encodefiletext(todo) +
           "\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\n7\r\n\r\nEND\r\nCATEGORY=BILLS\r\nEND\r\nCATEGORY="
           "PERSONAL "
           "CONTACTS\r\nEND\r\nCATEGORY=BUSINESS CONTACTS\r\nEND\r\nCATEGORY=INSTALLED EVENTS\r\n" +
           encodefiletext("Holidays.evt") + "\r\n";
}

// Whatever the file and whatever happens to it meanwhile, a load after a read
// ahead comes to exactly what a load without one does: tables, box, log and
// names. The tables read ahead are taken only for the very file, unchanged.
TEST_F(ProfileReadAhead, ALoadComesToTheSameReadAheadOrNot)
{
    fullprofile::fill();
    const std::string full = formatted();
    clearprofiledata();
    const std::string small = smallfile("Mow the lawn");
    const std::string other = smallfile("Dig the beds");

    const struct {
        const char *what;
        std::optional<std::string> file; // nothing: no data file
        bool settled;                    // written long enough before the read
        std::function<void(const std::string &path)> meanwhile;
        bool takesreadahead;
    } cases[] = {
        {"every table at capacity", full, true, nullptr, true},
        {"records skipped and values defaulted", small, true, nullptr, true},
        {"no data file", std::nullopt, true, nullptr, false},
        {"an empty file", "", true, nullptr, false},
        {"a file cut short", full.substr(0, full.size() / 2), true, nullptr, false},
        {"a damaged file", "CATEGORY=DAILY REMINDERS\r\nten\r\n", true, nullptr, false},
        {"a file written anew meanwhile", small, true,
         [&](const std::string &path) { ASSERT_TRUE(writefileatomic(path, other)); }, false},
        {"a file written over in place meanwhile", small, true,
         [&](const std::string &path) { writeinplace(path, other); }, false},
        {"a file removed meanwhile", small, true, [](const std::string &path) { removefile(path); }, false},
        {"a file damaged in place meanwhile", small, true,
         [&](const std::string &path) { writeinplace(path, small.substr(0, 40)); }, false},
        // Emptied, a bill keeps fields the file does not speak of.
        {"bills read before", small, true, [](const std::string &) { fullprofile::fill(); }, false},
        // Written within a step of the file system's clock, a change in place
        // could leave its times as they were: such a file is read again.
        {"a file changed just before the read", small, false, nullptr, false},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.what);
        resetprofilereadahead();
        const auto writefile = [&] {
            std::filesystem::remove(datapath());
            if (entry.file)
                writebytes(datapath(), *entry.file);
            if (entry.file && entry.settled)
                olderbyaminute(datapath());
        };

        // Without a read ahead.
        writefile();
        setstart();
        if (entry.meanwhile)
            entry.meanwhile(datapath());
        const loadresult plain = load();
        EXPECT_FALSE(plain.readahead);

        // With one, the change made after it ended.
        std::filesystem::remove(root / "Profiles" / "work-recovered.pro");
        ASSERT_TRUE(saveprofilepreferences("work.pro"));
        writefile();
        setstart();
        if (entry.settled)
            setreadaheadsettling(0);
        startprofilereadahead(program);
        finishstartupwork();
        if (entry.meanwhile)
            entry.meanwhile(datapath());
        const loadresult ahead = load();

        EXPECT_EQ(ahead.readahead, entry.takesreadahead);
        EXPECT_EQ(fullprofile::firstdifference(plain.tables, ahead.tables), "");
        EXPECT_EQ(ahead.message, plain.message);
        EXPECT_EQ(ahead.errorlog, plain.errorlog);
        EXPECT_EQ(ahead.profilefile, plain.profilefile);
        EXPECT_EQ(ahead.datafile, plain.datafile);
        EXPECT_EQ(ahead.temporary, plain.temporary);
        std::filesystem::remove(root / "Profiles" / "work-recovered.pro");
        ASSERT_TRUE(saveprofilepreferences("work.pro"));
    }
}

// The read ahead is of the start's own profile only: a load of another file,
// or of the tutorial, reads its file itself, and a second load finds nothing
// left read ahead.
TEST_F(ProfileReadAhead, OnlyTheFirstLoadOfThatFileTakesIt)
{
    writebytes(datapath(), smallfile("Mow the lawn"));
    olderbyaminute(datapath());
    writebytes((root / "Profiles" / "home.d26").string(), smallfile("Dig the beds"));

    setreadaheadsettling(0);
    startprofilereadahead(program);
    activeprofilefile = "home.pro";
    activedatafile = "home.d26";
    loadresult result = load();
    EXPECT_FALSE(result.readahead);
    EXPECT_EQ(todotable[0].text, "Dig the beds");

    setstart();
    setreadaheadsettling(0);
    startprofilereadahead(program);
    EXPECT_TRUE(load().readahead);
    EXPECT_EQ(todotable[0].text, "Mow the lawn");
    EXPECT_EQ(daytable[finddayrecord(11, 0)].daily[8].text, "Dentist");
    result = load();
    EXPECT_FALSE(result.readahead);
    EXPECT_EQ(todotable[0].text, "Mow the lawn");
}

// The portable program folder moved since the start-up profile inside it was
// named: the read ahead finds it where the start does, in the program folder
// as it is now.
TEST_F(ProfileReadAhead, AStartupProfileInsideAMovedProgramFolderIsReadAhead)
{
    const std::filesystem::path inside = root / "Program" / "Profiles";
    writebytes((inside / "work.d26").string(), smallfile("Mow the lawn"));
    olderbyaminute((inside / "work.d26").string());
    std::filesystem::rename(root / "Profiles" / "work.pro", inside / "work.pro");
    writebytes((root / "Program" / globalpreferencesfile).string(),
               "TRUE\r\n" + (root / "Stick" / "Program" / "Profiles").string() + "\r\nwork.pro\r\n");

    setreadaheadsettling(0);
    startprofilereadahead(program);
    profilefolder = inside.string();
    EXPECT_TRUE(load().readahead);
    EXPECT_EQ(todotable[0].text, "Mow the lawn");
}

// Nothing is read ahead where the start would not read that file: a first
// run, a start-up profile that is the tutorial or whose preferences are gone.
TEST_F(ProfileReadAhead, NothingIsReadAheadForAnUnusualStart)
{
    writebytes(datapath(), smallfile("Mow the lawn"));
    olderbyaminute(datapath());
    const std::string globalpath = (root / "Program" / globalpreferencesfile).string();
    const struct {
        const char *what;
        std::function<void()> make;
    } cases[] = {
        {"a first run", [&] { removefile(globalpath); }},
        {"the tutorial", [&] { writebytes(globalpath, "TRUE\r\n" + profilefolder + "\r\ntutorial.pro\r\n"); }},
        {"no preferences", [&] { removefile((root / "Profiles" / "work.pro").string()); }},
        {"damaged preferences", [&] { writebytes((root / "Profiles" / "work.pro").string(), "damaged"); }},
        {"preferences without a good stamp",
         [&] {
             lastcheckstamp = {2026, 1, 31, 1435};
             ASSERT_TRUE(saveprofilepreferences("work.pro"));
         }},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.what);
        entry.make();
        setstart();
        setreadaheadsettling(0);
        startprofilereadahead(program);
        EXPECT_FALSE(load().readahead);
        EXPECT_EQ(todotable[0].text, "Mow the lawn");
        writebytes(globalpath, "TRUE\r\n" + profilefolder + "\r\nwork.pro\r\n");
        ASSERT_TRUE(saveprofilepreferences("work.pro"));
    }
}

} // namespace
