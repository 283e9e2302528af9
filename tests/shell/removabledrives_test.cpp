// The removable-drive poll against a made-up list of mounted volumes: a new
// removable volume with profiles in its "orvane" folder is offered once per
// plug; Yes saves the open profile first and loads the offered one.
#include "realskin.h"

#include "organiser/eventselector.h"
#include "platform/editbox.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/volumes.h"
#include "profiles/editions.h"
#include "profiles/fileselectorwindow.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "profiles/profileshost.h"
#include "profiles/removabledrives.h"
#include "skin/formids.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/textfields.h"
#include "testfolder.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace
{

std::vector<mountedvolume> volumes;
int reloads = 0;

} // namespace

class removabledrives : public realskin
{
  protected:
    fs::path folder;
    void (*savedreload)() = nullptr;

    void SetUp() override
    {
        realskin::SetUp();
        folder = maketestfolder("drives");
        fs::create_directories(folder / "home");
        // The list starts with one fixed, non-removable root volume at index 0, and unplug relies
        // on that entry staying first.
        volumes = {{"/", "root", false}};
        reloads = 0;
        // Polls read the fake list through this capture-less lambda, which is why volumes is a
        // namespace-scope global and not a fixture member.
        setvolumesource([] { return volumes; });
        savedreload = profileshost.reloadprofile;
        // Replaces the real reload with a counter, so a test can see whether a profile was loaded
        // without loading it.
        profileshost.reloadprofile = [] { ++reloads; };
        // Takes the root-only list as the known baseline, so the first poll finds nothing new.
        recordvolumes();
        // Cleared so a test can tell whether a poll opened a window at all.
        openmywindow = noid;
    }
    void TearDown() override
    {
        // The host hooks outlive the fixture, so the saved reload is put back and later tests in
        // the process get the real one.
        profileshost.reloadprofile = savedreload;
        setvolumesource(nullptr);
        fs::remove_all(folder);
    }

    // Builds a drive tree under the test folder with each named file written as "x" in the sub
    // folder, and returns the root to plug; an empty list still creates the sub folder.
    std::string stick(const char *name, std::initializer_list<const char *> files, const char *sub = "orvane")
    {
        const fs::path root = folder / name;
        fs::create_directories(root / sub);
        for (const char *file : files)
            writefileatomic((root / sub / file).string(), "x");
        return root.string();
    }
    // The label is always "STICK"; only the root path and the removable flag vary.
    void plug(const std::string &root, bool removable = true)
    {
        volumes.push_back({root, "STICK", removable});
    }
    // Drops every plugged volume and keeps only the root from SetUp.
    void unplug()
    {
        volumes.resize(1);
    }
    // Gives an empty string when the prompt item is missing, so the comparison fails plainly
    // instead of indexing with -1.
    std::string offertext() const
    {
        const std::int16_t item = findtextitem("promptmessage");
        return item >= 0 ? textitems[item].text : std::string();
    }
};

TEST_F(removabledrives, anewstickwithprofilesisofferedonceperplug)
{
    // work.pro is written before alpha.pro, yet the offer below is alpha.pro, and notes.txt is
    // never offered.
    const std::string root = stick("one", {"work.pro", "alpha.pro", "notes.txt"});
    EXPECT_FALSE(checkremovablemedia()) << "nothing new yet";
    plug(root);
    ASSERT_TRUE(checkremovablemedia());
    EXPECT_EQ(openmywindow, mywindowid::prompt);
    EXPECT_EQ(promptid, prompt::removabledriveprofile);
    EXPECT_EQ(mywindows[mywindowid::prompt].title, removablemediatitle);
    EXPECT_EQ(offeredprofilefile, "alpha.pro") << "the first name of the list";
    EXPECT_EQ(offertext(), "Load alpha.pro from removeable media?");
    // The same volume is still mounted, so the poll treats it as known.
    EXPECT_FALSE(checkremovablemedia()) << "offered once per plug";
    unplug();
    // This poll sees the volume gone, which is what lets the next plug count as new.
    EXPECT_FALSE(checkremovablemedia());
    plug(root);
    EXPECT_TRUE(checkremovablemedia()) << "plugged again, offered again";
}

TEST_F(removabledrives, volumeswithoutprofilesornotremovableoffernothing)
{
    const struct {
        const char *how;
        std::string root;
        bool removable;
    } cases[] = {
        {"no orvane folder", stick("a", {"x.pro"}, "other"), true},
        {"an empty orvane folder", stick("b", {}), true},
        {"no profile in it", stick("c", {"x.txt"}), true},
        {"a fixed disk", stick("d", {"x.pro"}), false},
    };
    // Each case is plugged alone next to the root, then unplugged and polled, so the next case
    // starts from the baseline.
    for (const auto &c : cases) {
        plug(c.root, c.removable);
        EXPECT_FALSE(checkremovablemedia()) << c.how;
        EXPECT_EQ(openmywindow, noid) << c.how;
        unplug();
        checkremovablemedia();
    }
    // Only the folder's case differs from a case that succeeds.
    plug(stick("e", {"x.pro"}, "ORVANE"));
    EXPECT_TRUE(checkremovablemedia()) << "the folder's letter case does not matter";
}

TEST_F(removabledrives, yessavestheopenprofilefirstandloadstheofferedone)
{
    // The open profile lives in the test's home folder, so the save on Yes writes only there.
    profilefolder = (folder / "home").string();
    datafolder = profilefolder;
    tempprofileactive = 0;
    activeprofilefile = "home.pro";
    activedatafile = "home.d26";
    // Saves the preferences, then deletes the data file, so its presence after Yes can only come
    // from the save Yes makes.
    ASSERT_TRUE(saveprofilepreferences(activeprofilefile));
    fs::remove(folder / "home" / activedatafile);
    const std::string root = stick("s", {"away.pro"});
    plug(root);
    ASSERT_TRUE(checkremovablemedia());
    // Recorded to show that loading from the drive leaves the process's current folder alone.
    const std::string before = fs::current_path().string();
    findpromptanswers(prompt::removabledriveprofile)->yes();
    EXPECT_TRUE(fs::exists(folder / "home" / "home.d26")) << "the open profile was saved first";
    // The profile folder becomes the drive's orvane folder, and the offered file becomes the
    // active profile.
    EXPECT_EQ(profilefolder, (fs::path(root) / "orvane").string());
    EXPECT_EQ(activeprofilefile, "away.pro");
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(fs::current_path().string(), before) << "the current folder never moves to the drive";
}

TEST_F(removabledrives, nochangesnothing)
{
    // Only the active name is set; No must leave it and never call the reload hook.
    activeprofilefile = "home.pro";
    plug(stick("n", {"away.pro"}));
    ASSERT_TRUE(checkremovablemedia());
    findpromptanswers(prompt::removabledriveprofile)->no();
    EXPECT_EQ(activeprofilefile, "home.pro");
    EXPECT_EQ(reloads, 0);
}

// The offer closes the windows that answer for the profile or would stand
// over it: the file selector, the event selector and the unlock window (its
// typing wiped). The new day's greeting stays open, and so do the calculator
// and the new year's window, which only the idle lock's sweep closes. The
// windows are made as the tests that share this process make them.
TEST_F(removabledrives, theoffercloseseachselectorandtheunlockwindowonly)
{
    // Forms persist across the tests in this process, so each one is created only if no earlier
    // test made it.
    if (!formexists(form::fileselector)) {
        createform(form::fileselector, "test", fileselectorhandlers());
        createeditbox(form::fileselector, {});
    }
    if (!formexists(form::eventselector))
        createform(form::eventselector, "test", eventselectorhandlers());
    if (!formexists(form::newdaygreeting))
        createform(form::newdaygreeting, "New Day", {});
    // The expected outcome for each shown window: the two selectors close and the greeting stays.
    const struct {
        form::id window;
        bool closed;
    } windows[] = {
        {form::fileselector, true},
        {form::eventselector, true},
        {form::newdaygreeting, false},
    };
    for (const auto &w : windows)
        showform(w.window);
    // Typing that must be wiped when the offer closes the unlock window.
    settextfieldtext("unlockprogrampassword", "typed");
    // Static so the capture-less stub can reach it, and reset because it keeps its value between
    // runs.
    static int sweeps = 0;
    sweeps = 0;
    // The lock sweep is stubbed to count its calls, which shows the offer closes its windows
    // without the sweep.
    void (*savedsweep)() = profileshost.closewindowsforlock;
    profileshost.closewindowsforlock = [] { ++sweeps; };

    plug(stick("w", {"away.pro"}));
    const bool offered = checkremovablemedia();
    // Put back before the ASSERT, because a failed ASSERT leaves the test at once and would leave
    // the stub in place.
    profileshost.closewindowsforlock = savedsweep;
    ASSERT_TRUE(offered);
    EXPECT_EQ(promptid, prompt::removabledriveprofile);
    for (const auto &w : windows) {
        EXPECT_EQ(formvisible(w.window), !w.closed) << int(w.window);
        // Each form is hidden again so later tests in the process start with it closed.
        hideform(w.window);
    }
    EXPECT_EQ(textfieldtext("unlockprogrampassword"), "") << "the unlock window was closed";
    EXPECT_EQ(sweeps, 0);
}
