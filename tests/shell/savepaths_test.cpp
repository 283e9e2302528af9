// The save paths of the open profile: each checks the storage when it saves
// and, when it is gone, writes its own error-log line and tells the user where
// the user asked for the save; a save that fails leaves the old files as they
// were; the tutorial is never written.
#include "realskin.h"

#include "platform/files.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "shell/deferredactions.h"
#include "shell/menucommands.h"
#include "skin/deferredactionids.h"
#include "skin/mywindowids.h"
#include "skin/textfields.h"
#include "testfolder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{

std::string textitemtext(const char *name)
{
    const std::int16_t item = findtextitem(name);
    return item >= 0 ? textitems[item].text : std::string();
}

std::string readtext(const fs::path &path)
{
    return readwholefile(path.string()).value_or("<missing>");
}

} // namespace

class savepaths : public realskin
{
  protected:
    fs::path folder;

    void SetUp() override
    {
        realskin::SetUp();
        folder = maketestfolder("savepaths");
        profilefolder = folder.string();
        datafolder = folder.string();
        tempprofileactive = 0;
    }
    void TearDown() override
    {
        setfilewritesfail(false);
        fs::remove_all(folder);
    }

    std::string errorlog() const
    {
        return readtext(folder / "ErrorLog.txt");
    }
    static std::string messagetitle()
    {
        return openmywindow == mywindowid::generalmessage ? mywindows[mywindowid::generalmessage].title
                                                          : std::string("<no message>");
    }
};

TEST_F(savepaths, WithoutStorageEachPathLogsItsLineAndTellsWhereTheUserAsked)
{
    struct pathcase {
        savepath path;
        const char *logline;
        bool told;
    };
    const pathcase cases[] = {
        {savepath::exitsave, "Unable to access profile storage device on program exit", true},
        {savepath::exitpreferences, "Unable to save profile preferences on program exit", false},
        {savepath::sessionend, "Active profile storage device not found - shutdown save failed", false},
        {savepath::filemenusave, "Unable to access profile storage device - file menu save profile failed", true},
        {savepath::savebutton, "Unable to access profile storage device - control panel save failed", true},
        {savepath::autosave, "Active profile storage device not found - autosave failed", false},
        {savepath::acceptpreferences, "Unable to access profile storage device - accept preferences save failed", true},
        {savepath::passwordupdate, "Unable to access profile storage device - password update save failed", true},
        {savepath::applyskin, "Unable to access profile storage device - apply skin save failed", true},
        {savepath::profileload, "Active profile storage device not found - save on loadskin() failed", false},
        {savepath::overduebillcounter, "Active profile storage device not found - overduebilldaycounter save failed",
         false},
        {savepath::newdaygreeting, "Active profile storage device not found - new day greeting save failed", true},
        {savepath::newyearsetup, "Active profile storage device not found - new year setup save failed", true},
        {savepath::fileselectoroverwrite,
         "Active profile storage device not found - file selector prompt window save failed", false},
        {savepath::fileselectorsaveas, "Active profile storage device not found - file selector \"save as\" failed",
         false},
        {savepath::profileswitch, "Unable to access profile storage device - profile switch save failed", true},
        {savepath::billnoticeanswer, "Active profile storage device not found - bill notice answer save failed",
         false},
    };
    ASSERT_EQ(std::size(cases), std::size_t(savepath::count));
    activeprofilefile = "gone.pro";
    activedatafile = "gone.d26";
    for (const pathcase &c : cases) {
        fs::remove(folder / "ErrorLog.txt");
        hidemywindow(openmywindow);
        openmywindow = noid;
        EXPECT_FALSE(saveprofileby(c.path)) << c.logline;
        const std::string log = errorlog();
        EXPECT_EQ(log.size() - log.find(": ") - 2, std::string(c.logline).size() + 2) << log;
        EXPECT_NE(log.find(std::string(": ") + c.logline + "\r\n"), std::string::npos) << log;
        if (c.told) {
            EXPECT_EQ(messagetitle(), "Unable to access profile storage device") << c.logline;
            EXPECT_EQ(textitemtext("generalmessage"), "If stored on a flashdrive, ensure it is connected");
        } else {
            EXPECT_EQ(openmywindow, noid) << c.logline << ": not told";
        }
        EXPECT_FALSE(fs::exists(folder / "gone.pro"));
        EXPECT_FALSE(fs::exists(folder / "gone.d26"));
    }
}

// The start writes the preferences its load saved once its first window is
// up; a write that failed is told as the load's save was, when the start
// completes.
TEST_F(savepaths, TheStartsHeldSaveThatFailedIsToldWhenTheStartCompletes)
{
    // A profile folder gone by the time of the write (a drive pulled out).
    profilefolder = (folder / "gone").string();
    activeprofilefile = "held.pro";
    holdpreferencessaves();
    ASSERT_TRUE(saveprofilepreferences(activeprofilefile));
    writeheldpreferences();
    EXPECT_EQ(messagetitle(), "<no message>");
    scheduledeferredaction(deferredaction::completestartup, 100);
    for (int step = 0; step < 2000 && deferredactions[deferredaction::completestartup].active; ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        rundeferredactions();
    }
    EXPECT_FALSE(deferredactions[deferredaction::completestartup].active);
    EXPECT_EQ(messagetitle(), savefailedtitle);
    EXPECT_EQ(textitemtext("generalmessage"), savefailedtext);
    EXPECT_NE(errorlog().find(": Save profile preferences failed\r\n"), std::string::npos);
}

TEST_F(savepaths, TheSaveButtonAndTheFileMenuSaveTheProfile)
{
    struct savecase {
        const char *how;
        void (*save)();
    };
    const savecase cases[] = {
        {"button", savebuttonrelease},
        {"menu", [] { processmenuitem(mywindowid::fileoptions, 0, "Save Profile"); }},
    };
    for (const savecase &c : cases) {
        activeprofilefile = "home.pro";
        activedatafile = "home.d26";
        {
            std::ofstream stale(folder / "home.pro");
            stale << "1.11\r\n";
        }
        profileoptions.autosaveinterval = 17;
        c.save();
        const std::string text = readtext(folder / "home.pro");
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 56) << c.how;
        EXPECT_NE(text.find("\r\n17\r\n"), std::string::npos) << c.how;
        EXPECT_EQ(openmywindow, noid) << c.how << ": the saving message is closed again";
        EXPECT_EQ(errorlog(), "<missing>") << c.how;
    }
}

TEST_F(savepaths, AFailedWriteIsToldAndLeavesTheOldFile)
{
    activeprofilefile = "home.pro";
    activedatafile = "home.d26";
    {
        std::ofstream old(folder / "home.pro");
        old << "old\r\n";
    }
    setfilewritesfail(true);
    savebuttonrelease();
    setfilewritesfail(false);
    EXPECT_EQ(messagetitle(), "Save Failed");
    EXPECT_EQ(readtext(folder / "home.pro"), "old\r\n");
}

// A write that fails is told on every path the program goes on after;
// log-off and No to the exit question end the program, and only log it.
TEST_F(savepaths, EveryPathThatGoesOnTellsAFailedWrite)
{
    activeprofilefile = "home.pro";
    activedatafile = "home.d26";
    {
        std::ofstream old(folder / "home.pro");
        old << "old\r\n";
    }
    for (std::size_t path = 0; path < std::size_t(savepath::count); ++path) {
        const savepath which = savepath(path);
        hidemywindow(openmywindow);
        openmywindow = noid;
        setfilewritesfail(true);
        EXPECT_FALSE(saveprofileby(which)) << savepathlogline(which);
        setfilewritesfail(false);
        const bool ending = which == savepath::sessionend || which == savepath::exitpreferences;
        EXPECT_EQ(messagetitle(), ending ? "<no message>" : "Save Failed") << savepathlogline(which);
        EXPECT_EQ(readtext(folder / "home.pro"), "old\r\n") << savepathlogline(which);
    }
}

// A way to the profile that takes a link into a folder others can write to
// is not written along, wherever on the way the link is, and neither is a
// way without a link through such a folder: the save is refused in words,
// and nothing lands in the shared folder.
TEST_F(savepaths, AProfileReachedThroughALinkIntoAPlaceOthersCanWriteIsNotWritten)
{
    struct linkcase {
        const char *what;
        mode_t shared;
        // Makes the shape over shared/, and answers the profile's folder.
        fs::path (*make)(const fs::path &at);
        const char *told = refusedlinktext;
        const char *logged = "is a link to a place others can write to";
    };
    const linkcase cases[] = {
        {"the profile file a link into a folder others can write to", 0777,
         [](const fs::path &at) {
             fs::create_symlink(at / "shared" / "home.pro", at / "home.pro");
             return at;
         }},
        {"the profile file a link to a link in a shared folder", 01777,
         [](const fs::path &at) {
             fs::create_directory(at / "mine");
             fs::rename(at / "shared" / "home.pro", at / "mine" / "home.pro");
             fs::create_symlink(at / "mine" / "home.pro", at / "shared" / "hop");
             fs::create_symlink(at / "shared" / "hop", at / "home.pro");
             return at;
         }},
        {"the profile folder a link into a folder others can write to", 0777,
         [](const fs::path &at) {
             fs::create_directory_symlink(at / "shared", at / "profiles");
             return at / "profiles";
         }},
        {"the profile folder, no link, in a folder others can write to", 0777,
         [](const fs::path &at) {
             fs::create_directory(at / "shared" / "profiles");
             ::chmod((at / "shared" / "profiles").c_str(), 0700);
             fs::rename(at / "shared" / "home.pro", at / "shared" / "profiles" / "home.pro");
             return at / "shared" / "profiles";
         },
         openfoldertext, "Profile folder is in a place others can write to - home.pro not saved"},
    };
    int number = 0;
    for (const linkcase &c : cases) {
        const fs::path at = folder / std::to_string(++number);
        fs::create_directories(at / "shared");
        {
            std::ofstream theirs(at / "shared" / "home.pro");
            theirs << "theirs\r\n";
        }
        profilefolder = c.make(at).string();
        ::chmod((at / "shared").c_str(), c.shared);
        hidemywindow(openmywindow);
        openmywindow = noid;
        activeprofilefile = "home.pro";
        activedatafile = "home.d26";
        profileoptions.hint = "the usual";
        savebuttonrelease();
        EXPECT_EQ(messagetitle(), "Save Failed") << c.what;
        EXPECT_EQ(textitemtext("generalmessage"), c.told) << c.what;
        // The profile's own folder holds its data file now; the shared one, and
        // the file its hop leads to, hold only what was there.
        for (const auto &entry : fs::recursive_directory_iterator(at))
            if (entry.path().parent_path() != at && entry.is_regular_file() && !entry.is_symlink()) {
                EXPECT_EQ(readtext(entry.path()), "theirs\r\n") << c.what << ": " << entry.path() << " was written";
            }
        EXPECT_NE(errorlog().find(c.logged), std::string::npos) << c.what << ": " << errorlog();
    }
}

TEST_F(savepaths, TheTutorialIsNeverWritten)
{
    activeprofilefile = "tutorial.pro";
    activedatafile = "tutorial.d26";
    {
        std::ofstream shipped(folder / "tutorial.pro");
        shipped << "shipped\r\n";
    }
    for (void (*save)() : {savebuttonrelease, filemenusaveprofile}) {
        hidemywindow(openmywindow);
        openmywindow = noid;
        save();
        EXPECT_EQ(messagetitle(), "Attention!");
        EXPECT_EQ(textitemtext("generalmessage"), "Tutorial overwrite not permitted");
    }
    EXPECT_TRUE(saveprofileby(savepath::autosave)) << "quietly nothing to do";
    EXPECT_EQ(readtext(folder / "tutorial.pro"), "shipped\r\n");
    EXPECT_FALSE(fs::exists(folder / "tutorial.d26"));
}

TEST_F(savepaths, AProfileGoingOnUnderANewNameSavesIntoItsFolder)
{
    // A profile that could not be read goes on under a name with no file yet.
    activeprofilefile = "home-recovered.pro";
    activedatafile = "home-recovered.d26";
    activeprofileunwritten = 1;
    EXPECT_TRUE(saveprofileby(savepath::filemenusave));
    EXPECT_TRUE(fs::exists(folder / "home-recovered.pro"));
    EXPECT_EQ(activeprofileunwritten, 0);
    // Once written, its file is what the check looks for.
    fs::remove(folder / "home-recovered.pro");
    EXPECT_FALSE(saveprofileby(savepath::autosave));
}
