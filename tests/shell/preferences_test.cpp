// The preference windows on the default skin: every option shows, applies
// and is kept in the preferences file; Cancel and the close button restore
// everything; OK without the profile's storage writes nothing and says so;
// the auto-lock hour and the search results keep their special forms; run at
// start-up writes and removes only our autostart entry.
#include "clickon.h"
#include "realskin.h"

#include "organiser/eventpacks.h"
#include "organiser/eventselector.h"
#include "organiser/monthselector.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/system.h"
#include "profiles/autostart.h"
#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/password.h"
#include "profiles/preferenceswindow.h"
#include "profiles/profilelock.h"
#include "profiles/profilesaving.h"
#include "shell/menucommands.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "shell/timeprocessing.h"
#include "skin/formids.h"
#include "skin/hittest.h"
#include "skin/mywindowids.h"
#include "skin/textfields.h"

#include "skinload.h"
#include "testfolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{

// The lookup is checked before the index is used; a missing name fails the test here, though the
// ASSERT returns only from this helper and the test goes on. State 1 ticks the control and 0
// unticks it.
void setticked(const char *name, bool ticked)
{
    const std::int16_t element = findskinelement(name);
    ASSERT_GE(element, 0) << name;
    skinelements[element].state = ticked ? 1 : 0;
}

// A name the skin lacks reads as unticked, so a misspelled name cannot pass as ticked.
bool ticked(const char *name)
{
    const std::int16_t element = findskinelement(name);
    return element >= 0 && skinelements[element].state != 0;
}

// Answers the empty string for a name the skin lacks, so a comparison with a real caption fails
// rather than crashing.
std::string caption(const char *name)
{
    const std::int16_t element = findskinelement(name);
    return element >= 0 ? skinelements[element].caption : std::string();
}

// Presses at a pixel the hit test gives the element, then checks the press landed on that element
// before releasing. If another element covers the pixel, the test fails before any release handler
// runs on the wrong control.
void release(const char *name)
{
    const auto at = pixelofelement(name);
    ASSERT_TRUE(at) << "no pixel of " << name;
    programformimageMouseDown(mousebutton::left, at->x, at->y);
    ASSERT_EQ(pressedelementname, name);
    programformimageMouseUp(mousebutton::left, at->x, at->y);
}

// The profile saved with the password "old", then "Update Profile Password"
// filled in to change it to "fresh" with a new hint, not yet accepted.
// Answers the profile's file as it holds "old".
std::string typepasswordchange(const fs::path &file)
{
    // The password is set and the profile saved first, so the file on disk holds "old" before
    // anything is typed into the update window.
    EXPECT_TRUE(setprofilepassword("old"));
    EXPECT_TRUE(saveprofilepreferences(activeprofilefile));
    // The update window is opened from the Preferences window, as a user reaches it.
    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    openpasswordupdate();
    settextfieldtext("updatepasswordcurrentpassword", "old");
    settextfieldtext("updatepasswordnewpassword", "fresh");
    settextfieldtext("updatepasswordconfirmpassword", "fresh");
    settextfieldtext("updatepasswordhint", "a new hint");
    // The file is read after the fields are filled but before any accept, so callers can compare
    // later contents with this snapshot; an unreadable file answers "".
    return readwholefile(file.string()).value_or("");
}

// Changes every control of the three pages away from the defaults.
void editeverycontrol()
{
    // These tick options that start off; the next loop unticks options that start on.
    // expecteditkept checks a subset of both.
    for (const char *name :
         {"keeporvaneontop", "displaymilitarytime", "deletetodoitemonfirstclick", "autolockprofileafterinactivity",
          "showremindersiflocked", "showfullcontactinfo", "autolockprogramatusertime", "minimisetotray"})
        setticked(name, true);
    for (const char *name : {"playnormalsound", "repeatremindersound", "switchtogeneralview", "autosaveprofile",
                             "usebillsasrandom", "showcontactbirthdays", "drawwindowshadows"})
        setticked(name, false);
    settextfieldtext("dailypreevent", "42");
    settextfieldtext("billssnoozedelay", "9");
    settextfieldtext("autolockinactivitydelay", "12");
    settextfieldtext("autosaveinterval", "33");
    settextfieldtext("remindersounddelay", "7");
    settextfieldtext("normalsound", "chime.wav");
    settextfieldtext("maxsearchresults", "250");
    // Unticking "show all" and ticking the numbered choice makes the 250 typed above count, so
    // maxsearchresults becomes 250 rather than showallsearchresults.
    setticked("showallsearchresults", false);
    setticked("shownumsearchresults", true);
    // The random-frequency choices act as one group: all but "often" are cleared, and
    // expecteditkept expects randomfrequency 3 from this.
    for (const char *name : {"genrandomnever", "genrandomrarely", "genrandomsometimes"})
        setticked(name, false);
    setticked("genrandomoften", true);
    // The hour and its AM/PM caption together give the kept autolocktime: 12 with "PM" is expected
    // as 2400, while 1200 shows as 12 with "AM".
    settextfieldtext("autolocktime", "12");
    skinelements[findskinelement("autolockampm")].caption = "PM";
}

// Used twice on the same edit: on the options in memory after OK, and again after they are read
// back from the file. Both must agree.
void expecteditkept(const options &kept)
{
    EXPECT_EQ(kept.keeporvaneontop, 1);
    EXPECT_EQ(kept.displaymilitarytime, 1);
    EXPECT_EQ(kept.autolockprofileafterinactivity, 1);
    EXPECT_EQ(kept.showfullcontactinfo, 1);
    EXPECT_EQ(kept.playnormalsound, 0);
    EXPECT_EQ(kept.drawwindowshadows, 0);
    EXPECT_EQ(kept.dailypreevent, 42);
    EXPECT_EQ(kept.billssnoozedelay, 9);
    EXPECT_EQ(kept.autolockinactivitydelay, 12);
    EXPECT_EQ(kept.autosaveinterval, 33);
    EXPECT_EQ(kept.remindersounddelay, 7);
    EXPECT_EQ(kept.normalsound, "chime.wav");
    EXPECT_EQ(kept.maxsearchresults, 250);
    EXPECT_EQ(kept.randomfrequency, 3);
    EXPECT_EQ(kept.autolocktime, 2400);
}

} // namespace

// Each test runs on the loaded default skin with its own folder for the profile, its data and the
// desktop's config. Nothing written reaches the user's real files.
class preferences : public realskin
{
  protected:
    fs::path folder;
    // Holds XDG_CONFIG_HOME as it was before the test; empty stands for unset.
    std::string priorconfig;

    void SetUp() override
    {
        realskin::SetUp();
        folder = maketestfolder("preferences");
        fs::create_directories(folder / "config");
        // The profile and data folders both point at the test folder, so saves, the error log and
        // reads all happen there.
        profilefolder = folder.string();
        datafolder = folder.string();
        tempprofileactive = 0;
        activeprofilefile = "home.pro";
        activedatafile = "home.d26";
        exefilename = "Orvane";
        // Audio is kept marked unavailable so OK does not try to load sounds. The sounds test
        // clears this to make OK try.
        audiounavailable = 1;
        const char *config = std::getenv("XDG_CONFIG_HOME");
        priorconfig = config ? config : "";
        // The desktop config home is moved under the test folder, so autostart entries land in
        // folder/config/autostart, where the startup tests look.
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        // One save before each test gives home.pro a baseline that tests compare against to prove
        // Cancel or a failure wrote nothing.
        ASSERT_TRUE(saveprofilepreferences(activeprofilefile));
        openmywindow = noid;
    }
    void TearDown() override
    {
        if (priorconfig.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", priorconfig.c_str(), 1);
        // Failing writes are turned off again so a test that stopped midway cannot leave the next
        // test's writes failing.
        setfilewritesfail(false);
        fs::remove_all(folder);
    }
};

// 1200 is expected to show as 12 with "AM". showallsearchresults ticks the show-all choice rather
// than filling the number field.
TEST_F(preferences, openingshowsthesettingsonthegeneralpage)
{
    profileoptions.keeporvaneontop = 1;
    profileoptions.autolockinactivitydelay = 25;
    profileoptions.maxsearchresults = showallsearchresults;
    profileoptions.autolocktime = 1200;
    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    EXPECT_EQ(openmywindow, mywindowid::generalpreferences);
    EXPECT_EQ(mywindows[mywindowid::generalpreferences].visible, 1);
    EXPECT_TRUE(ticked("keeporvaneontop"));
    EXPECT_FALSE(ticked("displaymilitarytime"));
    EXPECT_EQ(textfieldtext("autolockinactivitydelay"), "25");
    EXPECT_TRUE(ticked("showallsearchresults"));
    EXPECT_FALSE(ticked("shownumsearchresults"));
    EXPECT_EQ(textfieldtext("autolocktime"), "12");
    EXPECT_EQ(caption("autolockampm"), "AM");
    EXPECT_TRUE(ticked("genrandomsometimes"));
}

// The tabs go general → reminders → global → general; each step checks which page opened.
TEST_F(preferences, thetabsswitchpageswithoutchangingavalue)
{
    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    setticked("keeporvaneontop", true);
    const struct {
        const char *tab;
        std::uint16_t page;
    } steps[] = {
        {"profilepreferencesgeneralreminders", mywindowid::reminderpreferences},
        {"profilepreferencesremindersglobal", mywindowid::globalpreferences},
        {"globalpreferencesprofile", mywindowid::generalpreferences},
    };
    for (const auto &step : steps) {
        const auto at = pixelofelement(step.tab);
        ASSERT_TRUE(at) << step.tab;
        programformimageMouseDown(mousebutton::left, at->x, at->y);
        programformimageMouseUp(mousebutton::left, at->x, at->y);
        EXPECT_EQ(openmywindow, step.page) << step.tab;
    }
    EXPECT_TRUE(ticked("keeporvaneontop"));
    // The tick survives the page switches but is not applied: the options change only at OK.
    EXPECT_EQ(profileoptions.keeporvaneontop, 0);
}

TEST_F(preferences, okappliesandkeepseveryoptionandcancelrestoreseverything)
{
    // A copy of the options before any edit, for checking what Cancel restores.
    const options before = profileoptions;
    const std::string file = readwholefile((folder / "home.pro").string()).value_or("");
    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    editeverycontrol();
    release("cancelprofilepreferencesgeneral");
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(profileoptions.keeporvaneontop, before.keeporvaneontop);
    EXPECT_EQ(profileoptions.dailypreevent, before.dailypreevent);
    EXPECT_FALSE(ticked("keeporvaneontop")) << "the controls show the settings again";
    EXPECT_EQ(textfieldtext("dailypreevent"), std::to_string(before.dailypreevent));
    // This is the default lock hour shown after Cancel, not the "PM" typed by editeverycontrol.
    EXPECT_EQ(caption("autolockampm"), "PM") << "1700 shows as 5 PM";
    EXPECT_EQ(readwholefile((folder / "home.pro").string()).value_or(""), file) << "Cancel writes nothing";

    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    editeverycontrol();
    release("acceptprofilepreferencesgeneral");
    EXPECT_EQ(openmywindow, noid);
    expecteditkept(profileoptions);
    EXPECT_EQ(minimisetotray, 1);
    // The backup is what Cancel and the close button restore, so after OK it must hold the new
    // values, or a later Cancel would undo the accepted edit.
    EXPECT_EQ(optionsbackup.dailypreevent, 42) << "the backup follows the accepted values";
    ASSERT_NE(readwholefile((folder / "home.pro").string()).value_or(""), file);

    // Read back from the file, as the next start reads it.
    profileoptions = options{};
    // The in-memory options are emptied first, so every value checked after this load must come
    // from the file.
    loadprofilepreferences();
    expecteditkept(profileoptions);
}

// On a disk that takes no more, OK of the preferences and the password change
// tell the user; the password change goes back to the old password, which is
// the one the file still holds, so the profile never opens by a password its
// file lacks.
TEST_F(preferences, afailedwriteoftheokandofthepasswordchangeistold)
{
    const fs::path file = folder / "home.pro";
    const std::string before = readwholefile(file.string()).value_or("");
    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    editeverycontrol();
    // Writes fail only around the OK, so setting up and checking the file afterwards still work.
    setfilewritesfail(true);
    release("acceptprofilepreferencesgeneral");
    setfilewritesfail(false);
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Save Failed");
    // Only the profile's failure is told. No refusal from the global preferences is left waiting.
    EXPECT_STREQ(untoldglobalrefusal(), nullptr) << "the global preferences' refusal says the profile was saved";
    EXPECT_EQ(readwholefile(file.string()).value_or(""), before);
    // The message is put away so the password change below starts with no window open.
    hidemywindow(openmywindow);
    openmywindow = noid;

    const std::string withold = typepasswordchange(file);
    setfilewritesfail(true);
    release("acceptpasswordupdate");
    setfilewritesfail(false);
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Save Failed");
    const std::int16_t text = findtextitem("generalmessage");
    ASSERT_GE(text, 0);
    EXPECT_EQ(textitems[text].text, passwordnotsavedtext);
    // The file still holds "old", matching the password restored in memory below.
    EXPECT_EQ(readwholefile(file.string()).value_or(""), withold);
    EXPECT_TRUE(checkprofilepassword("old"));
    EXPECT_FALSE(checkprofilepassword("fresh"));
    EXPECT_EQ(profileoptions.hint, "");
    // The backup gets the restored password too, so a later Cancel cannot bring back the refused
    // "fresh".
    EXPECT_EQ(optionsbackup.password, profileoptions.password) << "a later Cancel keeps the old password too";
}

// With the profile's storage out of reach (a drive taken away), a password
// change is told and logged and kept in memory: the new password opens the
// profile, the file keeps the old one until the next save that reaches the
// storage, which writes the change.
TEST_F(preferences, apasswordchangewiththestorageoutofreachiskeptforthenextsave)
{
    const fs::path file = folder / "home.pro";
    const std::string withold = typepasswordchange(file);
    // Moving the file away stands for the storage gone; it is moved back below.
    fs::rename(file, folder / "away.pro");
    release("acceptpasswordupdate");
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Unable to access profile storage device");
    EXPECT_NE(readwholefile((folder / "ErrorLog.txt").string())
                  .value_or("")
                  .find("Unable to access profile storage device - password update save failed"),
              std::string::npos);
    EXPECT_TRUE(checkprofilepassword("fresh"));
    EXPECT_FALSE(checkprofilepassword("old"));
    EXPECT_EQ(profileoptions.hint, "a new hint");
    EXPECT_EQ(optionsbackup.password, profileoptions.password) << "a later Cancel keeps the change";
    EXPECT_EQ(optionsbackup.hint, "a new hint");
    // The accept wrote nothing, not even a new file in the old file's place.
    EXPECT_FALSE(fs::exists(file)) << "nothing was written";
    hidemywindow(openmywindow);
    openmywindow = noid;

    // The drive is back: the next save writes the change.
    fs::rename(folder / "away.pro", file);
    // The file returned unchanged, still holding "old", so the save below is the only thing that
    // can write "fresh".
    EXPECT_EQ(readwholefile(file.string()).value_or(""), withold);
    clickon("saveprofile");
    ASSERT_NE(readwholefile(file.string()).value_or(""), withold);
    // Emptying the options before the load proves the password and hint come from the saved file.
    profileoptions = options{};
    loadprofilepreferences();
    EXPECT_TRUE(checkprofilepassword("fresh"));
    EXPECT_EQ(profileoptions.hint, "a new hint");
}

// OK starts the Advanced Copy window again from its defaults; the search's
// scope and the log's filters are the user's choices and stay as they were.
TEST_F(preferences, okresetstheadvancedcopywindowandkeepsthesearchchoices)
{
    setticked("repeatoverwrite", true);
    setticked("repeatrepeat", false);
    setticked("ignoremon", true);
    // A log filter set off before OK must still be off after it.
    reminderlogfilters[2] = false;
    // The search scope set here is compared element by element after OK.
    const std::uint16_t scope[4] = {1, 2, 28, 2};
    std::copy(std::begin(scope), std::end(scope), std::begin(searchscope));
    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    release("acceptprofilepreferencesgeneral");
    EXPECT_FALSE(ticked("repeatoverwrite"));
    EXPECT_TRUE(ticked("repeatrepeat"));
    EXPECT_FALSE(ticked("ignoremon"));
    EXPECT_FALSE(reminderlogfilters[2]);
    EXPECT_TRUE(std::equal(std::begin(scope), std::end(scope), std::begin(searchscope)));
}

// Sounds that cannot be opened at OK are told in a box of the platform, as
// the profile's loads tell them, not in the main window's message.
TEST_F(preferences, soundsthatcannotbeopenedatokaretoldinaplatformbox)
{
    // With audio marked available, OK tries to load the sound. The missing file makes the load
    // fail, which is told in the platform box and marks audio unavailable again.
    audiounavailable = 0;
    profileoptions.normalsound = "gone.wav";
    clearlastsystemmessage();
    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    release("acceptprofilepreferencesgeneral");
    EXPECT_EQ(lastsystemmessage(), "Orvane Critical Error: Error loading Profile Audio Resources.");
    EXPECT_EQ(audiounavailable, 1);
    EXPECT_EQ(openmywindow, noid);
    // The main window's message stays hidden; the failure is told only in the platform box.
    EXPECT_EQ(mywindows[mywindowid::generalmessage].visible, 0);
}

TEST_F(preferences, theclosebuttonrestoresthebackup)
{
    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    setticked("keeporvaneontop", true);
    settextfieldtext("generalpreevent", "60");
    closepreferences();
    EXPECT_EQ(openmywindow, noid);
    EXPECT_FALSE(ticked("keeporvaneontop"));
    // 7 is the event lead time the options held when the window opened, which the close button
    // puts back.
    EXPECT_EQ(textfieldtext("generalpreevent"), "7");
}

// An autosave in the middle of an edit drops the whole edit, as Cancel does:
// the start-up profile chosen meanwhile, the lock's AM/PM and what the pages
// show all go back, and the profile is saved with the settings as they were.
TEST_F(preferences, anautosavedropsthewholeopenedit)
{
    // The startup profile is set to the test's own file so the later check can see the selector's
    // change undone.
    startupprofilefolder = folder.string();
    startupprofilefile = "home.pro";
    // An interval of 1 with autosave on makes the tick below due for an autosave.
    profileoptions.autosaveprofile = 1;
    profileoptions.autosaveinterval = 1;
    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    const std::string ampm = caption("autolockampm");
    editeverycontrol();
    // As the start-up profile's selector leaves them.
    startupprofilefolder = (folder / "elsewhere").string();
    startupprofilefile = "other.pro";
    settextfieldtext("startupprofile", "other.pro");
    // The caption is flipped to the other of AM/PM, whichever it showed, so restoring it is
    // visible.
    skinelements[findskinelement("autolockampm")].caption = ampm == "AM" ? "PM" : "AM";

    autosaveseconds = 120;
    // Without the pending flag, processtimeupdate would do nothing and no autosave would run.
    timeupdatepending = 1;
    processtimeupdate();
    EXPECT_EQ(autosaveseconds, 0) << "the autosave ran";
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(startupprofilefolder, folder.string());
    EXPECT_EQ(startupprofilefile, "home.pro");
    EXPECT_EQ(textfieldtext("startupprofile"), "home.pro");
    EXPECT_EQ(caption("autolockampm"), ampm);
    EXPECT_FALSE(ticked("keeporvaneontop")) << "the pages show the settings again";
    EXPECT_EQ(textfieldtext("dailypreevent"), std::to_string(profileoptions.dailypreevent));
    EXPECT_EQ(profileoptions.keeporvaneontop, 0);
}

// The buttons beside the special events and the start-up profile: "Select"
// opens the event manager over the reminder page, which comes back when it
// closes; "Locate" opens the start-up profile's folder through the desktop.
TEST_F(preferences, selectspecialeventsandlocatestartupprofileopentheirwindows)
{
    // The event selector form is made only if an earlier test has not already made it.
    if (!formexists(form::eventselector))
        createform(form::eventselector, "Event Manager", eventselectorhandlers());
    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    release("profilepreferencesgeneralreminders");
    ASSERT_EQ(openmywindow, mywindowid::reminderpreferences);
    // Set before Select so the check below shows that closing the event manager clears it.
    ignoreprofileskin = 1;
    // These are static so the lambda passed to runlater, which captures nothing, can reach them.
    static bool selectorshown = false;
    static mywindowid::id openbeneath = noid;
    // Reset on each run because a static keeps its value from a previous run of the test.
    selectorshown = false;
    // Runs while the event manager's modal run is in progress: it notes that the manager shows and
    // which window is open beneath it, then presses the manager's Cancel so the release below can
    // return.
    runlater([] {
        selectorshown = formvisible(form::eventselector);
        openbeneath = openmywindow;
        const auto at = pixelofelement("canceleventselector");
        ASSERT_TRUE(at);
        eventselectorformimageMouseDown(mousebutton::left, at->x, at->y);
        eventselectorformimageMouseUp(mousebutton::left, at->x, at->y);
    });
    release("selectspecialevents");
    EXPECT_TRUE(selectorshown) << "the event manager opened";
    EXPECT_EQ(openbeneath, noid) << "the page is put away while it shows";
    EXPECT_FALSE(formvisible(form::eventselector));
    EXPECT_EQ(openmywindow, mywindowid::reminderpreferences) << "the page comes back";
    EXPECT_EQ(ignoreprofileskin, 0);

    std::vector<std::string> opened;
    // Records each URL handed to the desktop instead of opening it, and reports success.
    setdesktopopener([&opened](const std::string &url) {
        opened.push_back(url);
        return true;
    });
    // A folder name with a space, to show that the URL keeps it as it is.
    startupprofilefolder = "/home/someone/Start Profiles";
    release("profilepreferencesremindersglobal");
    ASSERT_EQ(openmywindow, mywindowid::globalpreferences);
    release("locatestartupprofile");
    // The opener is cleared before the assertions, so a failing ASSERT cannot leave it in place
    // for later tests.
    setdesktopopener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "file:///home/someone/Start Profiles");
    EXPECT_EQ(openmywindow, mywindowid::globalpreferences) << "the page stays";
}

TEST_F(preferences, okwithoutthestoragewritesnothingandsaysso)
{
    // A folder that does not exist stands for storage out of reach; the data folder follows so no
    // write can land elsewhere.
    profilefolder = (folder / "gone").string();
    datafolder = profilefolder;
    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    editeverycontrol();
    release("acceptprofilepreferencesgeneral");
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Unable to access profile storage device");
    EXPECT_EQ(profileoptions.keeporvaneontop, 0) << "the edit is dropped";
    EXPECT_FALSE(ticked("keeporvaneontop"));
    // The refused OK must not create the missing folder or write an autostart entry.
    EXPECT_FALSE(fs::exists(folder / "gone"));
    EXPECT_FALSE(fs::exists(folder / "config" / "autostart"));
}

TEST_F(preferences, runatstartupwritesandremovesonlyourentry)
{
    const fs::path autostart = folder / "config" / "autostart";
    fs::create_directories(autostart);
    // An entry that belongs to another program, which must survive both the write and the removal
    // below.
    writefileatomic((autostart / "other.desktop").string(), "[Desktop Entry]\n");

    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    setticked("runonstartup", true);
    release("acceptprofilepreferencesgeneral");
    EXPECT_EQ(runonstartuppreference, 1);
    const std::string entry = readwholefile((autostart / "Orvane.desktop").string()).value_or("");
    // The entry's Exec line must be exactly the quoted path that autostartexec builds.
    EXPECT_NE(entry.find("Exec=" + autostartexec(programfolder + "/Orvane") + "\n"), std::string::npos) << entry;

    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    EXPECT_TRUE(ticked("runonstartup"));
    setticked("runonstartup", false);
    release("acceptprofilepreferencesgeneral");
    EXPECT_EQ(runonstartuppreference, 0);
    EXPECT_FALSE(fs::exists(autostart / "Orvane.desktop"));
    EXPECT_TRUE(fs::exists(autostart / "other.desktop"));
}

TEST_F(preferences, afailedautostartwriteleavestheoptionoffandsaysso)
{
    // A file where the folder should be: the entry cannot be written.
    writefileatomic((folder / "config" / "autostart").string(), "");
    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    setticked("runonstartup", true);
    release("acceptprofilepreferencesgeneral");
    // The option stays off because the entry could not be written; the failure is shown in a
    // message and recorded in the error log.
    EXPECT_EQ(runonstartuppreference, 0);
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, autostartfailedtext);
    const std::string log = readwholefile((folder / "ErrorLog.txt").string()).value_or("");
    EXPECT_NE(log.find(autostartfailedtext), std::string::npos) << log;
}

TEST(autostartentry, execquotesthepathasthedesktopentryformatasks)
{
    const struct {
        const char *path, *exec;
    } cases[] = {
        {"/opt/Orvane/Orvane", R"("/opt/Orvane/Orvane" /runbywinstartup)"},
        {"/home/a b/Orvane", R"("/home/a b/Orvane" /runbywinstartup)"},
        {"/x/$HOME/`id`/Orvane", R"("/x/\\$HOME/\\`id\\`/Orvane" /runbywinstartup)"},
        {"/x/say \"hi\"/Orvane", R"("/x/say \\"hi\\"/Orvane" /runbywinstartup)"},
        {"/x/back\\slash/Orvane", R"("/x/back\\\\slash/Orvane" /runbywinstartup)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(autostartexec(c.path), c.exec) << c.path;
    const std::string entry = autostartentry("/opt/Orvane/Orvane");
    // rfind from position 0 answers 0 only when the entry starts with the group header.
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos);
    EXPECT_NE(entry.find("\nName=Orvane\n"), std::string::npos);
}
