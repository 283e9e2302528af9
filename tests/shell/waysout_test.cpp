// The ways out with a profile on disk: which files the leaving writes under
// which names, a save that fails keeping the program running, and the
// minimise without a tray.
#include "realskin.h"

#include "organiser/daytable.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/tray.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "shell/programstate.h"
#include "shell/promptanswers.h"
#include "shell/timeprocessing.h"
#include "shell/tray.h"
#include "shell/waysout.h"
#include "skin/deferredactionids.h"
#include "skin/formids.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/textcode.h"
#include "skin/textfields.h"
#include "testfolder.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

std::string textitemtext(const char *name)
{
    const std::int16_t item = findtextitem(name);
    return item >= 0 ? textitems[item].text : std::string();
}

std::string filebytes(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The profile loaded and its first minute processed, as the start leaves it.
void loadedandprocessed()
{
    profileloadbegins();
    profileloadended();
    profileminuteprocessed();
}

// The same, and unlocked: the user's to save.
void intheusershands()
{
    programlocked = 0;
    newyearpending = 0;
    loadedandprocessed();
}

} // namespace

class waysout : public realskin
{
  protected:
    std::filesystem::path folder;

    void SetUp() override
    {
        realskin::SetUp();
        folder = maketestfolder("waysout");
        profilefolder = folder.string();
        tempprofileactive = 0;
        disarmalldeferredactions();
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
    }

    // An active profile whose preferences file exists on disk.
    void activeprofile(const std::string &preferences, const std::string &data)
    {
        activeprofilefile = preferences;
        activedatafile = data;
        ASSERT_TRUE(saveprofilepreferences(preferences));
    }
};

TEST_F(waysout, theendofthesessionsavesunderthenamingrule)
{
    struct namingcase {
        const char *preferences;
        const char *data;
        const char *written;
    };
    const namingcase cases[] = {
        {"myprofile.pro", "myprofile.d26", "myprofile.pro"},
        {"myprofile.pro", "home.d26", "home.pro"},
        {"home.pro", "work.d26", "home.pro"},
    };
    for (const namingcase &c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        activeprofile(c.preferences, c.data);
        intheusershands();
        programended = 0;
        enabletimer(programtimer::generalpurpose, true);
        scheduledeferredaction(deferredaction::unlockwindow, 100);
        endofsession();
        EXPECT_EQ(programended, 1) << c.data;
        EXPECT_TRUE(std::filesystem::exists(folder / c.written)) << c.written;
        EXPECT_EQ(activeprofilefile, c.written);
        EXPECT_EQ(deferredactions[deferredaction::unlockwindow].active, 0) << "pending window actions are dropped";
        EXPECT_FALSE(timerenabled(programtimer::generalpurpose));
    }
}

TEST_F(waysout, theendofthesessionwithoutstoragelogsandstillends)
{
    activeprofilefile = "gone.pro";
    activedatafile = "gone.d26";
    intheusershands();
    endofsession();
    EXPECT_EQ(programended, 1);
}

// The end of the session writes the profile only once it is the user's:
// over a load under way (a box of the start among it), the start's unlock
// window or its new year's question, every file stays as it was, byte for
// byte; once the profile has been the user's, it is saved whatever stands
// open.
TEST_F(waysout, theendofthesessionwritesonlyaprofileintheusershands)
{
    struct handcase {
        const char *state;
        void (*reach)();
        bool saves;
    };
    const handcase cases[] = {
        {"a load under way", [] { profileloadbegins(); }, false},
        {"loaded, its first minute not processed",
         [] {
             profileloadbegins();
             profileloadended();
         },
         false},
        {"the start's unlock window",
         [] {
             programlocked = 1;
             loadedandprocessed();
         },
         false},
        {"the start's new year question",
         [] {
             newyearpending = 1;
             programlocked = 1;
             loadedandprocessed();
         },
         false},
        {"a reload after the user had the profile",
         [] {
             intheusershands();
             profileloadbegins();
         },
         false},
        {"unlocked since the last tick",
         [] {
             programlocked = 1;
             loadedandprocessed();
             programlocked = 0;
         },
         true},
        {"past the new year's question",
         [] {
             newyearpending = 1;
             loadedandprocessed();
             newyearpending = 0;
             profileminuteprocessed();
         },
         true},
        {"locked again after it was the user's",
         [] {
             intheusershands();
             programlocked = 1;
         },
         true},
    };
    const std::string kept = "kept as it was\r\n";
    for (const handcase &c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "home.pro", std::ios::binary) << kept;
        std::ofstream(folder / "home.d26", std::ios::binary) << kept;
        activeprofilefile = "home.pro";
        activedatafile = "home.d26";
        resetwaysoutstate();
        programlocked = 0;
        newyearpending = 0;
        c.reach();
        endofsession();
        EXPECT_EQ(programended, 1) << c.state;
        EXPECT_EQ(filebytes(folder / "home.pro") != kept, c.saves) << c.state << ": the preferences";
        EXPECT_EQ(filebytes(folder / "home.d26") != kept, c.saves) << c.state << ": the data";
        if (!c.saves) {
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
                      2)
                << c.state << ": a file was added";
        }
    }
}

TEST_F(waysout, yeswithoutstoragesayssoandkeepsrunning)
{
    activeprofilefile = "gone.pro";
    activedatafile = "gone.d26";
    showpromptmessage("Save", "Save active profile before exiting?", prompt::saveprofile);
    promptwindowyesrelease();
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Unable to access profile storage device");
    EXPECT_EQ(textitemtext("generalmessage"), "If stored on a flashdrive, ensure it is connected");
    EXPECT_EQ(deferredactions[deferredaction::quitsavingprofile].active, 0);
    EXPECT_EQ(programended, 0);
}

TEST_F(waysout, asavethatfailsatthelastmomentkeepstheprogramrunning)
{
    activeprofile("home.pro", "home.d26");
    enabletimer(programtimer::timeupdater, true);
    showpromptmessage("Save", "Save active profile before exiting?", prompt::saveprofile);
    promptwindowyesrelease();
    ASSERT_EQ(deferredactions[deferredaction::quitsavingprofile].active, 1);
    EXPECT_EQ(textitemtext("generalmessage"), "Saving profile \"home\"...");
    EXPECT_FALSE(timerenabled(programtimer::timeupdater));
    // The storage goes away between the answer and the save.
    std::filesystem::remove_all(folder);
    for (int tick = 0; tick < 6 && deferredactions[deferredaction::quitsavingprofile].active; ++tick)
        rundeferredactions();
    EXPECT_EQ(programended, 0);
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Save Failed");
    EXPECT_TRUE(timerenabled(programtimer::timeupdater)) << "the clock goes on";
}

// A leaving that stopped a running countdown is forgotten by the program's
// reset: a save that fails in the next run does not start a countdown
// nobody set there.
TEST_F(waysout, afailedsaveafteraresetstartsnocountdown)
{
    activeprofile("home.pro", "home.d26");
    enabletimer(programtimer::countdown, true);
    showpromptmessage("Save", "Save active profile before exiting?", prompt::saveprofile);
    promptwindowyesrelease();
    ASSERT_FALSE(timerenabled(programtimer::countdown));

    resetprogramstate();
    std::filesystem::remove_all(folder);
    SetUp();
    activeprofilefile = "gone.pro";
    activedatafile = "gone.d26";
    ASSERT_FALSE(timerenabled(programtimer::countdown));
    quitsavingprofile();
    EXPECT_EQ(programended, 0);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Save Failed");
    EXPECT_FALSE(timerenabled(programtimer::countdown));
}

// The temporary profile: Yes to saving ends it and writes both its files,
// the reminder typed into it among them; a save that fails leaves it the
// temporary profile, as it was before the answer.
TEST_F(waysout, yesonthetemporaryprofilewritesbothitsfiles)
{
    for (const bool storage : {true, false}) {
        SCOPED_TRACE(storage ? "the folder there" : "the folder gone");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        activeprofilefile = "tempprofile.pro";
        activedatafile = "tempprofile.d26";
        tempprofileactive = 1;
        activeprofileunwritten = 1;
        programended = 0;
        daytable[40].general[0].text = "Water the plants";
        showpromptmessage("Save", "Save active profile before exiting?", prompt::saveprofile);
        promptwindowyesrelease();
        ASSERT_EQ(deferredactions[deferredaction::quitsavingprofile].active, 1);
        EXPECT_EQ(tempprofileactive, 0);
        if (!storage)
            std::filesystem::remove_all(folder);
        for (int tick = 0; tick < 6 && deferredactions[deferredaction::quitsavingprofile].active; ++tick)
            rundeferredactions();
        EXPECT_EQ(programended, storage ? 1 : 0);
        EXPECT_EQ(tempprofileactive, storage ? 0 : 1);
        EXPECT_EQ(std::filesystem::exists(folder / "tempprofile.pro"), storage);
        const std::string data = readwholefile((folder / "tempprofile.d26").string()).value_or("");
        EXPECT_EQ(data.find(encodefiletext("Water the plants")) != std::string::npos, storage);
    }
}

TEST_F(waysout, nosavesthepreferencesfileandends)
{
    activeprofile("home.pro", "home.d26");
    // A stale file in place of the preferences: the way out writes them anew.
    {
        std::ofstream stale(folder / "home.pro");
        stale << "stale";
    }
    showpromptmessage("Save", "Save active profile before exiting?", prompt::saveprofile);
    promptwindownorelease();
    ASSERT_EQ(deferredactions[deferredaction::quitsavingpreferences].active, 1);
    for (int tick = 0; tick < 6 && !programended; ++tick)
        rundeferredactions();
    EXPECT_EQ(programended, 1);
    EXPECT_GT(std::filesystem::file_size(folder / "home.pro"), 5u) << "the preferences were written";
}

TEST_F(waysout, minimisingwithouttraynevertakesthewindowaway)
{
    if (!formexists(form::mainwindow))
        createform(form::mainwindow, "Orvane", {});
    showform(form::mainwindow);
    minimisetotray = 1;
    ASSERT_FALSE(trayiconshown());
    minimiseprogram();
    EXPECT_TRUE(formvisible(form::mainwindow)) << "hidden with no tray icon to bring it back";
    minimisetotray = 0;
    showprogramwindow();
    EXPECT_FALSE(formminimised(form::mainwindow));
    hideform(form::mainwindow);
    // Without a window manager the native window can stay minimised behind
    // the restored widget and then refuse every later size (the locked
    // bars' of a test that follows): it goes, and a show makes a new one.
    releaseformwindow(form::mainwindow);
}
