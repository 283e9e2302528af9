// The global preferences file, the first run of both editions in an empty
// home, the start-up profile and the temporary profile, and the copies a
// killed save leaves behind.
#include "profiles/globalprefs.h"

#include "organiser/daytable.h"
#include "organiser/eventpacks.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/system.h"
#include "profiles/autostart.h"
#include "profiles/editions.h"
#include "profiles/password.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "shell/programstate.h"
#include "skin/skinloader.h"

#include "skin/textcode.h"

#include "heldtopermissions.h"
#include "qtapp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

fs::perms permissionsof(const fs::path &path)
{
    return fs::status(path).permissions() & fs::perms::mask;
}

void writetext(const fs::path &path, const std::string &text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
}

std::string readtext(const fs::path &path)
{
    return readwholefile(path.string()).value_or("<missing>");
}

} // namespace

class GlobalPrefs : public ::testing::Test
{
  protected:
    fs::path root;
    fs::path program;
    fs::path data;
    fs::path profiles;
    std::string priorconfig;
    bool portableedition = false; // the edition each start is of

    void SetUp() override
    {
        char pattern[] = "/tmp/orvane-global-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        program = root / "Program";
        fs::create_directories(program / "Profiles");
        writetext(program / "Profiles" / "tutorial.pro", "shipped preferences\r\n");
        writetext(program / "Profiles" / "tutorial.dxx", "shipped data\r\n");
        startafresh();
        // The first run's autostart entry goes into the empty home, never the user's.
        const char *config = std::getenv("XDG_CONFIG_HOME");
        priorconfig = config ? config : "";
        setenv("XDG_CONFIG_HOME", (root / "home/.config").c_str(), 1);
    }

    void TearDown() override
    {
        if (priorconfig.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", priorconfig.c_str(), 1);
        fs::remove_all(root);
    }

    // The program as it stands before its start, the desktop edition.
    void startafresh()
    {
        resetprogramstate();
        programfolder = program.string();
        skinnames[0] = "Ocean";
        skinnames[1] = "RUrov";
        skincount = 2;
        defaultskinindex = 1;
        setclocksource([] { return datetime{2026, 3, 9, 10, 15, 0, 0}; });
        portableedition ? portable() : desktop();
    }

    // A start of the program: the global preferences, then the start-up
    // profile's load (its preferences, data and reminders' state). Answers
    // what of it did not read; empty when it all did.
    std::string start()
    {
        startafresh();
        EXPECT_TRUE(loadglobalpreferences());
        std::string unread;
        if (readprofilepreferences().reverted)
            unread += "preferences";
        clearprofiledata();
        if (readprofiledata().result != profiledataread::loaded)
            unread += "data";
        if (!readprofilereminderstate())
            unread += "reminders' state";
        return unread;
    }

    fs::path autostartentry() const
    {
        return root / "home/.config/autostart/Orvane.desktop";
    }

    // The folders of each edition, inside an empty home.
    void desktop()
    {
        portableedition = false;
        exefilename = "Orvane";
        data = root / "home/.local/share/Quillory/Orvane Standard Edition";
        datafolder = data.string();
        documentsfolder = (root / "home/Documents/Quillory/Orvane Standard Edition").string();
        profiles = fs::path(documentsfolder) / "Profiles";
    }
    void portable()
    {
        portableedition = true;
        exefilename = "OrvanePortable";
        data = program;
        datafolder = programfolder;
        documentsfolder = programfolder;
        profiles = program / "Profiles";
    }

    std::string errorlog() const
    {
        return readwholefile((data / "ErrorLog.txt").string()).value_or("");
    }
};

TEST_F(GlobalPrefs, FirstRunInAnEmptyHomeCreatesTheFilesForTheUserOnly)
{
    ASSERT_TRUE(loadglobalpreferences());

    EXPECT_EQ(firstrunpending, 1);
    EXPECT_EQ(firstruntip, 1);
    EXPECT_EQ(tempprofileactive, 0);
    EXPECT_EQ(activeprofilefile, "myprofile.pro");
    EXPECT_EQ(activedatafile, "myprofile.d26");
    EXPECT_EQ(profilefolder, profiles.string());
    EXPECT_EQ(profileoptions.skinname, "RUrov");
    EXPECT_EQ(currentskinindex, 1);
    EXPECT_EQ(ignoreprofileskin, 1);
    EXPECT_EQ(installedeventpacks[0], "International Days") << "every new profile has the default pack";
    EXPECT_EQ(installedeventpacks[1], "");
    EXPECT_NE(readtext(profiles / "myprofile.d26").find(encodefiletext("International Days")), std::string::npos);

    EXPECT_EQ(readtext(data / "Globalprefs.dat"), "TRUE\r\nTRUE\r\n" + profiles.string() + "\r\nmyprofile.pro\r\n");
    // The program starts with the desktop from now on.
    EXPECT_EQ(runonstartuppreference, 1);
    EXPECT_EQ(firstrunautostartfailed, 0);
    EXPECT_NE(readtext(autostartentry()).find("Exec=" + autostartexec(program.string() + "/Orvane") + "\n"),
              std::string::npos)
        << readtext(autostartentry());
    EXPECT_EQ(readtext(profiles / "tutorial.pro"), "shipped preferences\r\n");
    EXPECT_EQ(readtext(profiles / "tutorial.d26"), "shipped data\r\n") << "the tutorial's data takes this year's name";
    EXPECT_FALSE(fs::exists(profiles / "tutorial.dxx"));
    EXPECT_EQ(readtext(program / "Profiles" / "tutorial.dxx"), "shipped data\r\n") << "the shipped files stay";

    for (const fs::path &file :
         {data / "Globalprefs.dat", profiles / "myprofile.pro", profiles / "tutorial.pro", profiles / "tutorial.d26"}) {
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_EQ(permissionsof(file), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
    for (const fs::path &folder : {root / "home/.local/share/Quillory", data, data / "Popup",
                                   root / "home/Documents/Quillory", fs::path(documentsfolder), profiles})
        EXPECT_EQ(permissionsof(folder), fs::perms::owner_all) << folder;
    EXPECT_EQ(errorlog(), "");
}

// The first run centres the main window on the screen once the skin's load
// has given it its size (before, it has the size of a window not yet
// dressed), and the first profile keeps that place; a later load leaves the
// window where it is.
TEST_F(GlobalPrefs, TheFirstRunCentresTheMainWindowOnceTheSkinHasSizedIt)
{
    ensureqtapplication();
    if (!formexists(form::mainwindow))
        createform(form::mainwindow, "Orvane", {});
    setformsize(form::mainwindow, 640, 480);
    moveform(form::mainwindow, 0, 0);
    ASSERT_TRUE(loadglobalpreferences());
    setformsize(form::mainwindow, 460, 600); // as the skin's load sizes it
    centrefirstrunwindow();
    const screenrect screen = primaryscreen();
    ASSERT_GT(screen.width, 0);
    const int left = screen.x + screen.width / 2 - 230, top = screen.y + screen.height / 2 - 300;
    EXPECT_EQ(formleft(form::mainwindow), left);
    EXPECT_EQ(formtop(form::mainwindow), top);
    // The place is the preferences file's last two lines.
    const std::string saved = readtext(profiles / "myprofile.pro");
    EXPECT_TRUE(saved.ends_with("\r\n" + std::to_string(left) + "\r\n" + std::to_string(top) + "\r\n")) << saved;

    moveform(form::mainwindow, 5, 6);
    centrefirstrunwindow();
    EXPECT_EQ(formleft(form::mainwindow), 5) << "centred once only";
    EXPECT_EQ(readtext(profiles / "myprofile.pro"), saved);
}

// A first run onto a disk that takes nothing: it goes on (the program runs)
// and leaves the start to tell the user.
TEST_F(GlobalPrefs, AFirstRunThatCannotWriteIsToldOnceTheWindowIsUp)
{
    EXPECT_EQ(firstrunsavefailed, 0);
    setfilewritesfail(true);
    const bool started = loadglobalpreferences();
    setfilewritesfail(false);
    EXPECT_TRUE(started);
    EXPECT_EQ(firstrunpending, 1);
    EXPECT_EQ(firstrunsavefailed, 1);
    EXPECT_FALSE(fs::exists(data / "Globalprefs.dat"));
    EXPECT_EQ(runonstartuppreference, 0) << "no entry was written";
}

// The desktop's autostart folder refuses the entry: the option stays off, the
// error log says why, and the start tells the user.
TEST_F(GlobalPrefs, AFirstRunWhoseAutostartEntryCannotBeWrittenLeavesTheOptionOffAndSaysSo)
{
    fs::create_directories(root / "home/.config");
    writetext(root / "home/.config/autostart", "a file where the folder would be\n");
    ASSERT_TRUE(loadglobalpreferences());
    EXPECT_EQ(runonstartuppreference, 0);
    EXPECT_EQ(firstrunautostartfailed, 1);
    EXPECT_EQ(firstrunsavefailed, 0) << "the profile and the preferences are saved";
    EXPECT_EQ(readtext(data / "Globalprefs.dat"), "FALSE\r\nTRUE\r\n" + profiles.string() + "\r\nmyprofile.pro\r\n");
    EXPECT_NE(errorlog().find(autostartfailedtext), std::string::npos) << errorlog();
}

// A Documents folder others can write to: another user could put a link
// there to a folder of the user's, where the first run would make folders
// and rename the user's file as the tutorial's. The first run makes,
// writes and renames nothing there, says why in the error log, and the
// start ends as for a folder that cannot be made.
TEST_F(GlobalPrefs, AFirstRunWhoseDocumentsOthersCanWriteMakesAndRenamesNothingThere)
{
    const fs::path documents = root / "home/Documents";
    const fs::path mine = root / "mine", minefile = mine / "Orvane Standard Edition/Profiles/tutorial.dxx";
    struct documentscase {
        const char *what;
        bool link; // another user's link at Documents/Quillory to the user's own folder
    };
    for (const documentscase &c :
         {documentscase{"Documents open to all", false}, documentscase{"and another user's link in it", true}}) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "home");
        fs::remove_all(mine);
        fs::create_directories(documents);
        fs::permissions(documents, fs::perms::all);
        fs::create_directories(minefile.parent_path());
        writetext(minefile, "the user's own\r\n");
        if (c.link) {
            fs::create_directory_symlink(mine, documents / "Quillory");
            if (::getuid() == 0) {
                ASSERT_EQ(::lchown((documents / "Quillory").c_str(), 65534, 65534), 0);
            }
        }

        EXPECT_FALSE(loadglobalpreferences());
        EXPECT_EQ(std::distance(fs::directory_iterator(documents), {}), c.link ? 1 : 0) << "made in Documents";
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(mine), {}), 3)
            << "made or renamed in the user's folder";
        EXPECT_EQ(readtext(minefile), "the user's own\r\n");
        EXPECT_NE(errorlog().find("First run - unable to make the folder " + documentsfolder), std::string::npos)
            << errorlog();
    }
}

TEST_F(GlobalPrefs, ALaterStartOpensTheStartupProfile)
{
    ASSERT_TRUE(loadglobalpreferences());
    const std::string written = readtext(profiles / "myprofile.pro");
    firstrunpending = firstruntip = 0;
    activeprofilefile.clear();
    profilefolder.clear();

    ASSERT_TRUE(loadglobalpreferences());
    EXPECT_EQ(firstrunpending, 0) << "no second first run";
    EXPECT_EQ(tempprofileactive, 0);
    EXPECT_EQ(activeprofilefile, "myprofile.pro");
    EXPECT_EQ(profilefolder, profiles.string());
    EXPECT_EQ(minimisetotray, 1);
    EXPECT_EQ(readtext(profiles / "myprofile.pro"), written) << "reading writes nothing";
}

TEST_F(GlobalPrefs, ASecondFirstRunKeepsWhatIsThere)
{
    ASSERT_TRUE(loadglobalpreferences());
    fs::remove(data / "Globalprefs.dat");
    ASSERT_TRUE(loadglobalpreferences());
    EXPECT_EQ(activeprofilefile, "myprofile1.pro");
    EXPECT_TRUE(fs::exists(profiles / "myprofile.pro"));
    EXPECT_TRUE(fs::exists(profiles / "myprofile1.pro"));
    EXPECT_TRUE(fs::exists(profiles / "tutorial.dxx")) << "this year's tutorial data was there already";
    EXPECT_NE(errorlog().find("Unable to locate/rename tutorial.dxx"), std::string::npos);
}

TEST_F(GlobalPrefs, AStaleDataFileIsNeverTakenByTheFirstProfile)
{
    fs::create_directories(profiles);
    writetext(profiles / "myprofile.d26", "someone's data\r\n");
    ASSERT_TRUE(loadglobalpreferences());
    EXPECT_EQ(activeprofilefile, "myprofile1.pro");
    EXPECT_EQ(readtext(profiles / "myprofile.d26"), "someone's data\r\n");
}

TEST_F(GlobalPrefs, PortableFirstRunKeepsEverythingBesideTheProgram)
{
    portable();
    ASSERT_TRUE(loadglobalpreferences());
    EXPECT_EQ(readtext(program / "Globalprefs.dat"), "TRUE\r\n" + profiles.string() + "\r\nmyprofile.pro\r\n");
    EXPECT_TRUE(fs::exists(profiles / "myprofile.pro"));
    EXPECT_EQ(readtext(profiles / "tutorial.d26"), "shipped data\r\n");
    EXPECT_TRUE(fs::exists(profiles / "tutorial.dxx")) << "the shipped data stays for the years to come";
    EXPECT_FALSE(fs::exists(root / "home")) << "no per-user folders, and no autostart entry";
    EXPECT_EQ(runonstartuppreference, 0);
}

// A program folder whose name is no UTF-8 ("caf\xe9", a name a Linux file
// system allows): each edition's first run takes the tutorial from it, and
// the next start opens the profile the first made (the portable edition's
// beside the program). A desktop entry is UTF-8 text: the desktop edition's
// autostart entry is not written, and the error log says why.
TEST_F(GlobalPrefs, AFirstRunFromAFolderWhoseNameIsNoUtf8)
{
    const fs::path latin = root / "caf\xe9";
    fs::rename(program, latin);
    program = latin;
    for (const bool desktopedition : {true, false}) {
        SCOPED_TRACE(desktopedition ? "desktop" : "portable");
        startafresh();
        desktopedition ? desktop() : portable();
        ASSERT_TRUE(loadglobalpreferences());
        EXPECT_EQ(firstrunpending, 1);
        EXPECT_EQ(firstrunsavefailed, 0);
        EXPECT_EQ(readtext(profiles / "tutorial.d26"), "shipped data\r\n");
        EXPECT_EQ(activeprofilefile, "myprofile.pro");
        EXPECT_EQ(runonstartuppreference, 0);
        EXPECT_EQ(firstrunautostartfailed, desktopedition ? 1 : 0);
        EXPECT_FALSE(fs::exists(autostartentry()));
        if (desktopedition)
            EXPECT_NE(errorlog().find(std::string(autostartfailedtext) + autostartnotutf8text), std::string::npos)
                << errorlog();
        else
            EXPECT_EQ(readtext(program / "Globalprefs.dat"), "TRUE\r\n" + profiles.string() + "\r\nmyprofile.pro\r\n");

        startafresh();
        desktopedition ? desktop() : portable();
        ASSERT_TRUE(loadglobalpreferences());
        EXPECT_EQ(firstrunpending, 0);
        EXPECT_EQ(tempprofileactive, 0);
        EXPECT_EQ(profilefolder, profiles.string());
        EXPECT_EQ(activeprofilefile, "myprofile.pro");
    }
}

TEST_F(GlobalPrefs, TheFileIsReadAsEachEditionWritesIt)
{
    fs::create_directories(profiles);
    writetext(profiles / "home.pro", "x\r\n");
    struct readcase {
        bool desktopedition;
        std::string text;
        std::uint8_t runonstartup;
        std::uint8_t tray;
    };
    const std::string folder = profiles.string();
    const readcase cases[] = {
        {true, "FALSE\r\nFALSE\r\n" + folder + "\r\nhome.pro\r\n", 0, 0},
        {true, "TRUE\nfalse\n" + folder + "\nhome.pro\n", 1, 1}, // LF ends; only "FALSE" is off
        {true, "FALSE\r\n\r\n" + folder + "\r\nhome.pro", 0, 1},
        {false, "FALSE\r\n" + folder + "\r\nhome.pro\r\n", 0, 0},
    };
    for (const readcase &c : cases) {
        c.desktopedition ? desktop() : portable();
        fs::create_directories(data);
        writetext(data / "Globalprefs.dat", c.text);
        runonstartuppreference = 0;
        tempprofileactive = 0;
        ASSERT_TRUE(loadglobalpreferences()) << c.text;
        EXPECT_EQ(runonstartuppreference, c.runonstartup) << c.text;
        EXPECT_EQ(minimisetotray, c.tray) << c.text;
        EXPECT_EQ(activeprofilefile, "home.pro") << c.text;
        EXPECT_EQ(tempprofileactive, 0) << c.text;
        // What is read is written back the same way.
        ASSERT_TRUE(saveglobalpreferences());
        tempprofileactive = 0;
        ASSERT_TRUE(loadglobalpreferences());
        EXPECT_EQ(runonstartuppreference, c.runonstartup) << c.text;
        EXPECT_EQ(minimisetotray, c.tray) << c.text;
        EXPECT_EQ(startupprofilefile, "home.pro");
    }
}

TEST_F(GlobalPrefs, AnUnreadableFileEndsTheStartup)
{
    fs::create_directories(data / "Globalprefs.dat"); // present, but no file to read
    EXPECT_FALSE(loadglobalpreferences());
    EXPECT_EQ(firstrunpending, 0) << "present, so not a first run";
}

TEST_F(GlobalPrefs, AMissingStartupProfileGivesTheTemporaryProfileWhoseSavesWriteItsDataFile)
{
    struct missingcase {
        const char *folder;
        const char *file;
    };
    // Gone, a folder that is no more (a drive pulled), and a name that is a path.
    const missingcase cases[] = {{"", "gone.pro"}, {"/nonexistent/drive", "home.pro"}, {"", "../home.pro"}};
    fs::create_directories(data);
    fs::create_directories(profiles);
    writetext(profiles / "home.pro", "x\r\n");
    for (const missingcase &c : cases) {
        const std::string folder = *c.folder ? std::string(c.folder) : profiles.string();
        writetext(data / "Globalprefs.dat", "FALSE\r\nFALSE\r\n" + folder + "\r\n" + c.file + "\r\n");
        tempprofileactive = 0;
        profileoptions.skinname = "Ocean";
        profileoptions.autosaveinterval = 5;
        setprofilepassword("secret");
        ASSERT_TRUE(loadglobalpreferences()) << c.file;
        EXPECT_EQ(tempprofileactive, 1) << c.file;
        EXPECT_EQ(activeprofilefile, "tempprofile.pro");
        EXPECT_EQ(activedatafile, "tempprofile.d26");
        EXPECT_EQ(startupprofilefile, "tempprofile.pro");
        EXPECT_EQ(profilefolder, profiles.string());
        EXPECT_EQ(profileoptions.skinname, "RUrov");
        EXPECT_EQ(currentskinindex, 1);
        EXPECT_EQ(ignoreprofileskin, 1);
        EXPECT_EQ(profileoptions.autosaveinterval, 60) << "default preferences";
        EXPECT_FALSE(profilehaspassword());

        EXPECT_TRUE(saveprofileby(savepath::filemenusave));
        EXPECT_TRUE(saveprofilepreferences(activeprofilefile));
        EXPECT_TRUE(fs::exists(profiles / "tempprofile.d26")) << "a save writes the data file";
        EXPECT_FALSE(fs::exists(profiles / "tempprofile.pro")) << "and not the preferences";
        EXPECT_EQ(errorlog(), "");
        fs::remove(profiles / "tempprofile.d26");
    }
    EXPECT_EQ(readtext(data / "Globalprefs.dat").find("tempprofile"), std::string::npos)
        << "the global preferences keep naming the start-up profile";
}

// A start-up profile reached through a link into a drive that is not plugged
// in (its folder renamed away) is not found: the temporary profile, whose
// saves leave the global preferences naming the user's profile, which the
// next start with the drive back opens.
TEST_F(GlobalPrefs, AStartupProfileOnADriveThatIsNotThereIsNotFoundUntilTheDriveIsBack)
{
    const fs::path drive = root / "drive";
    fs::create_directories(drive);
    fs::create_directories(data);
    fs::create_directories(profiles);
    writetext(drive / "myprofile.pro", "x\r\n");
    fs::create_symlink(drive / "myprofile.pro", profiles / "myprofile.pro");
    const std::string global = "FALSE\r\nFALSE\r\n" + profiles.string() + "\r\nmyprofile.pro\r\n";
    writetext(data / "Globalprefs.dat", global);

    fs::rename(drive, root / "away");
    ASSERT_TRUE(loadglobalpreferences());
    EXPECT_EQ(tempprofileactive, 1);
    EXPECT_EQ(activeprofilefile, "tempprofile.pro");
    // Yes at the exit writes the temporary profile, and names nothing.
    tempprofileactive = 0;
    ASSERT_TRUE(saveprofileby(savepath::exitsave));
    EXPECT_TRUE(fs::exists(profiles / "tempprofile.pro"));
    EXPECT_EQ(readtext(data / "Globalprefs.dat"), global);
    EXPECT_EQ(errorlog(), "");

    fs::rename(root / "away", drive);
    leavetemporaryprofile();
    ASSERT_TRUE(loadglobalpreferences());
    EXPECT_EQ(tempprofileactive, 0);
    EXPECT_EQ(activeprofilefile, "myprofile.pro");
    EXPECT_EQ(profilefolder, profiles.string());
}

// The portable edition's program folder moved with its start-up profile
// inside (its drive mounted elsewhere): the start opens the profile where the
// folder now is, whole, and the global preferences stay as they were until
// something writes them, which then names today's folder.
TEST_F(GlobalPrefs, APortableStartupProfileIsFoundWhereTheProgramFolderNowIs)
{
    portable();
    ASSERT_TRUE(loadglobalpreferences());
    setprofilepassword("secret");
    profileoptions.dailypreevent = 44;
    ASSERT_TRUE(saveprofileby(savepath::filemenusave));
    // Written while the folder stood on a drive mounted elsewhere.
    const fs::path then = root / "media" / "stick" / "OrvanePortable";
    const std::string global = "TRUE\r\n" + (then / "Profiles").string() + "\r\nmyprofile.pro\r\n";
    writetext(program / "Globalprefs.dat", global);

    EXPECT_EQ(start(), "");
    EXPECT_EQ(tempprofileactive, 0);
    EXPECT_EQ(activeprofilefile, "myprofile.pro");
    EXPECT_EQ(profilefolder, profiles.string());
    EXPECT_TRUE(profilehaspassword());
    EXPECT_EQ(profileoptions.dailypreevent, 44);
    EXPECT_EQ(readtext(program / "Globalprefs.dat"), global);
    ASSERT_TRUE(saveglobalpreferences());
    EXPECT_EQ(readtext(program / "Globalprefs.dat"), "TRUE\r\n" + profiles.string() + "\r\nmyprofile.pro\r\n");
    EXPECT_EQ(errorlog(), "");
}

// Where the folder the global preferences name is gone, the portable edition
// looks at the places inside its program folder that end as that folder
// ends, the longest first. A folder still there, a profile never inside the
// program folder, or a link there that leads nowhere (its drive out) stays
// not found; the desktop edition looks nowhere else.
TEST_F(GlobalPrefs, AStartupProfileWhoseFolderIsGoneIsLookedForInsideThePortableProgramFolder)
{
    portable();
    const fs::path elsewhere = root / "elsewhere";
    fs::create_directories(profiles / "work");
    fs::create_directories(elsewhere / "Profiles");
    for (const fs::path &file :
         {profiles / "shop.pro", profiles / "work" / "shop.pro", program / "top.pro", profiles / "myprofile.pro",
          profiles / "gone.pro", elsewhere / "Profiles" / "shop.pro"})
        writetext(file, "x\r\n");
    fs::create_symlink(root / "unplugged" / "away.pro", profiles / "away.pro");
    // Beside the program itself, to be passed over for a longer place.
    for (const char *name : {"shop.pro", "away.pro"})
        writetext(program / name, "x\r\n");
    struct lookcase {
        const char *what;
        bool desktopedition;
        fs::path written;
        const char *file;
        fs::path found; // empty: the temporary profile
    };
    const lookcase cases[] = {
        {"moved", false, root / "stick" / "Program" / "Profiles", "shop.pro", profiles},
        {"renamed", false, root / "OrvanePortable" / "Profiles", "shop.pro", profiles},
        {"in a sub-folder", false, "/media/user/STICK/OrvanePortable/Profiles/work", "shop.pro", profiles / "work"},
        {"beside the program", false, root / "OrvanePortable", "top.pro", program},
        {"still where it was, in a copy", false, elsewhere / "Profiles", "shop.pro", elsewhere / "Profiles"},
        {"gone from a folder still there", false, elsewhere / "Profiles", "gone.pro", {}},
        {"outside, its drive out", false, root / "drive" / "Profiles", "home.pro", {}},
        {"its drive out behind a link", false, profiles, "away.pro", {}},
        {"its drive out behind a link, moved", false, root / "OrvanePortable" / "Profiles", "away.pro", {}},
        {"the desktop edition's, of another home",
         false,
         root / "other/Documents/Quillory/Orvane Standard Edition/Profiles",
         "myprofile.pro",
         {}},
        {"a folder that climbs", false, root / "stick" / ".." / "Profiles", "shop.pro", {}},
        {"the desktop edition", true, root / "stick" / "Program" / "Profiles", "shop.pro", {}},
    };
    for (const lookcase &c : cases) {
        SCOPED_TRACE(c.what);
        c.desktopedition ? desktop() : portable();
        fs::create_directories(data);
        const std::string global = (c.desktopedition ? "FALSE\r\n" : "") + std::string("TRUE\r\n") +
                                   c.written.string() + "\r\n" + c.file + "\r\n";
        writetext(data / "Globalprefs.dat", global);
        tempprofileactive = 0;
        ASSERT_TRUE(loadglobalpreferences());
        if (c.found.empty()) {
            EXPECT_EQ(tempprofileactive, 1);
            EXPECT_EQ(activeprofilefile, "tempprofile.pro");
        } else {
            EXPECT_EQ(tempprofileactive, 0);
            EXPECT_EQ(activeprofilefile, c.file);
            EXPECT_EQ(profilefolder, c.found.string());
            EXPECT_EQ(startupprofilefolder, c.found.string());
        }
        EXPECT_EQ(readtext(data / "Globalprefs.dat"), global) << "the start writes nothing";
    }
}

// A start-up profile that is no plain file goes on under a recovered name
// (the load sees to it). Where an earlier run saved one whole but could not
// name it in the global preferences, the start opens the one saved last, and
// its first save names it; a write refused again is logged, told once.
TEST_F(GlobalPrefs, AStartupProfileThatIsNoPlainFileGoesOnWithTheRecoveredProfileSavedLast)
{
    fs::create_directories(data);
    fs::create_directories(profiles);
    ASSERT_EQ(::mkfifo((profiles / "victim.pro").c_str(), 0600), 0);
    const std::string global = "FALSE\r\nFALSE\r\n" + profiles.string() + "\r\nvictim.pro\r\n";
    writetext(data / "Globalprefs.dat", global);
    ASSERT_TRUE(loadglobalpreferences());
    EXPECT_EQ(activeprofilefile, "victim.pro") << "nothing saved yet: the load recovers it";
    EXPECT_EQ(tempprofileactive, 0);

    // Recovered profiles as runs left them: whole, older; whole, newer;
    // preferences alone; a link to the newer one, whose data is newest.
    profilefolder = profiles.string();
    lastcheckstamp = {2026, 2, 9, 1015};
    const auto saved = [this](const std::string &stem, bool data, int minutesago) {
        ASSERT_TRUE(saveprofilepreferences(stem + ".pro"));
        if (data) {
            writetext(profiles / (stem + ".d26"), "data\r\n");
            fs::last_write_time(profiles / (stem + ".d26"),
                                fs::file_time_type::clock::now() - std::chrono::minutes(minutesago));
        }
    };
    saved("victim-recovered3", true, 30);
    saved("victim-recovered", true, 10);
    saved("victim-recovered2", false, 0);
    fs::create_symlink(profiles / "victim-recovered.pro", profiles / "victim-recovered4.pro");
    writetext(profiles / "victim-recovered4.d26", "data\r\n");
    resetprofilesavingstate();
    ASSERT_TRUE(loadglobalpreferences());
    EXPECT_EQ(activeprofilefile, "victim-recovered.pro");
    EXPECT_EQ(startupprofilefile, "victim-recovered.pro");
    EXPECT_EQ(startupprofilerenamed, 1) << "its first save names it";
    EXPECT_NE(errorlog().find("Startup profile victim.pro cannot be read - the profile goes on as "
                              "victim-recovered.pro"),
              std::string::npos);

    // The global preferences a link into a folder others can write to: read, never written.
    const fs::path open = root / "open";
    fs::create_directories(open);
    fs::permissions(open, fs::perms::all);
    fs::rename(data / "Globalprefs.dat", open / "Globalprefs.dat");
    fs::create_symlink(open / "Globalprefs.dat", data / "Globalprefs.dat");
    activedatafile = "victim-recovered.d26";
    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(saveactiveprofilefiles()) << "the profile itself is saved";
        EXPECT_EQ(readtext(open / "Globalprefs.dat"), global);
        EXPECT_EQ(startupprofilerenamed, 1) << "the next save tries again";
        EXPECT_STREQ(untoldglobalrefusal(), save == 0 ? globalrefusedtext : nullptr) << "told once";
    }
    std::size_t logged = 0;
    for (std::size_t at = 0; (at = errorlog().find("Unable to save the global preferences", at)) != std::string::npos;
         ++at)
        ++logged;
    EXPECT_EQ(logged, 2u) << "each refused write is logged";
}

// Whatever makes a file of the start-up profile unreadable (damaged text, a
// file the user may not read, something that is no plain file), whether its
// preferences, its data or its reminders' state, the profile goes on under a
// recovered name. With the global preferences a link into a folder others
// can write to (read, never written), its save is told once, and the next
// start goes on with that recovered profile and what was saved in it, not a
// second copy of the old files; once the file reads again, though older
// than the recovered profile, the start-up profile opens.
TEST_F(GlobalPrefs, AnUnreadableStartupProfileGoesOnAsTheRecoveredOneSavedLastWhateverMadeItSo)
{
    using makeunreadable = void (*)(const fs::path &file);
    const makeunreadable damaged = [](const fs::path &file) { writetext(file, "garbage\r\nnot a profile\r\n"); };
    const makeunreadable unpermitted = [](const fs::path &file) { fs::permissions(file, fs::perms::none); };
    const makeunreadable pipe = [](const fs::path &file) {
        fs::remove(file);
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    };
    struct unreadablecase {
        const char *what;
        const char *file;
        makeunreadable make;
        bool permissionsheld;  // root would read it all the same
        const char *unread;    // what of the first load did not read
        bool repaired = false; // readable again, as it was, before the second start
    };
    const unreadablecase cases[] = {
        {"damaged preferences", "myprofile.pro", damaged, false, "preferences"},
        {"preferences not readable", "myprofile.pro", unpermitted, true, "preferences"},
        {"preferences a pipe", "myprofile.pro", pipe, false, "preferences"},
        {"damaged data", "myprofile.d26", damaged, false, "data"},
        {"data not readable", "myprofile.d26", unpermitted, true, "data"},
        {"data a pipe", "myprofile.d26", pipe, false, "data"},
        {"reminders' state a pipe", "myprofile.rlg", pipe, false, "reminders' state"},
        {"damaged data repaired", "myprofile.d26", damaged, false, "data", true},
    };
    const fs::path open = root / "open";
    // The general reminders of 9 March.
    const auto errand = [](int slot) -> tabletext & { return daytable[finddayrecord(9, 2)].general[slot].text; };
    for (const unreadablecase &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "home");
        fs::remove_all(open);
        startafresh();
        ASSERT_TRUE(loadglobalpreferences()) << "the first run";
        fs::create_directories(open);
        fs::permissions(open, fs::perms::all);
        fs::rename(data / "Globalprefs.dat", open / "Globalprefs.dat");
        fs::create_symlink(open / "Globalprefs.dat", data / "Globalprefs.dat");
        const std::string global = readtext(open / "Globalprefs.dat");
        const fs::path file = profiles / c.file;
        const std::string readable = readtext(file);
        c.make(file);
        const fs::file_status unreadable = fs::symlink_status(file);
        std::optional<heldtopermissions> held;
        if (c.permissionsheld)
            held.emplace();

        EXPECT_EQ(start(), c.unread);
        EXPECT_EQ(tempprofileactive, 0) << "it is there, only unreadable";
        EXPECT_EQ(activeprofilefile, "myprofile-recovered.pro");
        errand(0) = "First errand";
        ASSERT_TRUE(saveprofileby(savepath::filemenusave));
        EXPECT_STREQ(untoldglobalrefusal(), globalrefusedtext);
        EXPECT_STREQ(untoldglobalrefusal(), nullptr) << "told once";
        const auto nosecondcopy = [this] {
            for (const fs::directory_entry &entry : fs::directory_iterator(profiles))
                EXPECT_EQ(entry.path().filename().string().find("recovered2"), std::string::npos) << entry.path();
        };

        if (c.repaired) {
            // The user put the file back as it was, older than what the
            // recovered profile saved: the start-up profile is the user's own again.
            writetext(file, readable);
            fs::last_write_time(file,
                                fs::last_write_time(profiles / "myprofile-recovered.d26") - std::chrono::hours(1));
            EXPECT_EQ(start(), "");
            EXPECT_EQ(activeprofilefile, "myprofile.pro");
            EXPECT_EQ(errand(0).str(), "");
            nosecondcopy();
            continue;
        }

        EXPECT_EQ(start(), "") << "nothing more to tell";
        EXPECT_EQ(activeprofilefile, "myprofile-recovered.pro") << "the next start opens what was saved";
        EXPECT_EQ(errand(0).str(), "First errand");
        EXPECT_NE(errorlog().find(std::string("Startup profile ") + c.file +
                                  " cannot be read - the profile goes on as myprofile-recovered.pro"),
                  std::string::npos);
        errand(1) = "Second errand";
        ASSERT_TRUE(saveprofileby(savepath::exitsave));

        EXPECT_EQ(start(), "");
        EXPECT_EQ(activeprofilefile, "myprofile-recovered.pro");
        EXPECT_EQ(errand(0).str(), "First errand");
        EXPECT_EQ(errand(1).str(), "Second errand");
        held.reset();
        nosecondcopy();
        EXPECT_EQ(readtext(open / "Globalprefs.dat"), global);
        EXPECT_EQ(fs::symlink_status(file).type(), unreadable.type());
        EXPECT_EQ(fs::symlink_status(file).permissions(), unreadable.permissions());
    }
}

// What the temporary profile saved when the user ended it with Yes is what it
// starts with the next time the start-up profile is missing: a save of that
// run then writes over nothing it has not read.
TEST_F(GlobalPrefs, TheTemporaryProfileStartsWithWhatItSavedBefore)
{
    fs::create_directories(data);
    fs::create_directories(profiles);
    writetext(data / "Globalprefs.dat", "FALSE\r\nFALSE\r\n" + profiles.string() + "\r\ngone.pro\r\n");
    ASSERT_TRUE(loadglobalpreferences());
    ASSERT_EQ(tempprofileactive, 1);
    // A first run on it: no files to read, and no fault.
    loadprofilepreferences();
    EXPECT_EQ(readprofiledata().result, profiledataread::temporary);
    EXPECT_EQ(profileloaderrortext, "");
    profileoptions.dailypreevent = 44;
    daytable[40].general[0].text = "Water the plants";
    // Yes at the exit: both files.
    tempprofileactive = 0;
    ASSERT_TRUE(saveprofileby(savepath::exitsave));
    ASSERT_TRUE(fs::exists(profiles / "tempprofile.pro"));

    clearprofiledata();
    profileoptions = options{};
    ASSERT_TRUE(loadglobalpreferences());
    ASSERT_EQ(tempprofileactive, 1) << "the start-up profile is still missing";
    loadprofilepreferences();
    EXPECT_EQ(readprofiledata().result, profiledataread::loaded);
    EXPECT_EQ(profileoptions.dailypreevent, 44);
    EXPECT_EQ(daytable[40].general[0].text, "Water the plants");
    EXPECT_EQ(profileoptions.skinname, "RUrov") << "the temporary profile keeps the default skin";

    // Its preferences live in memory from then on: a reload (a skin applied)
    // does not bring back the saved ones over a change.
    profileoptions.dailypreevent = 12;
    loadprofilepreferences();
    EXPECT_EQ(profileoptions.dailypreevent, 12);
    EXPECT_EQ(readtext(data / "Globalprefs.dat").find("tempprofile"), std::string::npos);
}

TEST_F(GlobalPrefs, OnlyOurOwnLeftoverCopiesAreRemovedAtStart)
{
    fs::create_directories(profiles);
    fs::create_directories(data);
    writetext(data / "Globalprefs.dat", "FALSE\r\nFALSE\r\n" + profiles.string() + "\r\nhome.pro\r\n");
    writetext(profiles / "home.pro", "x\r\n");
    std::vector<fs::path> ours;
    for (const char *name : {"home.pro", "home.d26", "home.b25", "tutorial.dxx"})
        ours.push_back(profiles / savecopyname(name));
    // Named as a user might name a copy of their own, or as this writer's
    // copies once were: none of them is known to be ours.
    const char *theirs[] = {"notes.txt.AbCdEf", "home.pro.AbCdEf", "home.d26.QwErTy",
                            "home.pro.backup",  "home.d2x.AbCdEf", "home.pro~"};
    for (const fs::path &path : ours)
        writetext(path, "old hash\r\n");
    for (const char *name : theirs)
        writetext(profiles / name, "keep\r\n");
    const fs::path oldpreferences = data / savecopyname("Globalprefs.dat");
    const fs::path notreplaced = data / savecopyname("ErrorLog.txt");
    writetext(oldpreferences, "old\r\n");
    writetext(notreplaced, "not a file we replace\r\n");

    ASSERT_TRUE(loadglobalpreferences());
    for (const fs::path &path : ours)
        EXPECT_FALSE(fs::exists(path)) << path;
    for (const char *name : theirs)
        EXPECT_TRUE(fs::exists(profiles / name)) << name;
    EXPECT_FALSE(fs::exists(oldpreferences));
    EXPECT_TRUE(fs::exists(notreplaced));
}

// The tutorial as shipped: its 51-line form loads without any password, also
// when the profile open before it had one, and no save ever writes it.
TEST(ShippedTutorial, LoadsWithoutAPasswordAndIsNeverWritten)
{
    const fs::path shipped = fs::path(ORVANE_PROGRAM_DIR) / "Profiles" / "tutorial.pro";
    ASSERT_TRUE(fs::is_regular_file(shipped)) << "the build lays out the tutorial";
    const std::string text = readtext(shipped);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 51);

    char pattern[] = "/tmp/orvane-tutorial-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    fs::copy_file(shipped, folder / "tutorial.pro");
    programfolder = ORVANE_PROGRAM_DIR;
    profilefolder = datafolder = folder.string();
    skinnames[0] = "RUrov";
    skincount = 1;
    setclocksource([] { return datetime{2027, 7, 4, 12, 0, 0, 0}; });
    ASSERT_TRUE(setprofilepassword("the previous profile's"));
    profileoptions.hint = "the previous profile's hint";
    activeprofilefile = "tutorial.pro";
    loadprofilepreferences();
    EXPECT_TRUE(profileloaderrortext.empty()) << profileloaderrortext;
    EXPECT_FALSE(profilehaspassword());
    EXPECT_EQ(profileoptions.hint, "");
    EXPECT_EQ(activedatafile, "tutorial.d27") << "the tutorial lives in the year it is opened";

    EXPECT_TRUE(saveactiveprofilefiles());
    EXPECT_EQ(readtext(folder / "tutorial.pro"), text);
    EXPECT_FALSE(fs::exists(folder / "tutorial.d27"));
    fs::remove_all(folder);
}
