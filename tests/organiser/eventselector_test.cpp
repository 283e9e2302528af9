// The event selector as the program builds it on the default skin, driven by
// presses on its parts: categories, rows, Add, Remove, Clear, Update, the
// incompatible-pack message, OK and Cancel.
#include "organiser/eventselector.h"

#include "organiser/eventpacks.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "qtapp.h"
#include "skin/formids.h"
#include "skin/listboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skinload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{

// Counts the calls of the openmorepackspage hook, reset to zero in SetUp before the window opens.
int pagesopened = 0;
// When false, and the answer is not held back, the hook calls the no-browser callback at once, as
// a desktop without a browser would.
bool browserthere = false;
// The desktop's answer held back until the test gives it.
bool answerlater = false;
// The no-browser callback kept by the hook while answerlater is set, so a test can call it after
// closing the window.
void (*desktopanswer)() = nullptr;
// Counts the calls of clearignoreprofileskin; the open() in SetUp already makes it 1 when a test
// body starts.
int skinchoicescleared = 0;

// Fixture that loads the program's default skin and creates the selector form only if it is
// absent, since forms outlive a single test. It ships five packs into a fresh temporary program
// folder and installs test hooks for the desktop page opener and the profile skin choice. It then
// opens the window with Gamma as the first installed pack, so every test starts from that state.
class eventselector : public ::testing::Test
{
  protected:
    // Temporary folder made by mkdtemp in SetUp and removed in TearDown; programfolder and
    // usereventsfolder both point inside it.
    std::filesystem::path root;

    void SetUp() override
    {
        // The application object must exist before the skin loads and before any form is created.
        ensureqtapplication();
        ASSERT_TRUE(loadprogramskin(ORVANE_PROGRAM_DIR));
        if (!formexists(form::eventselector))
            createform(form::eventselector, "test", eventselectorhandlers());
        // mkdtemp rewrites the XXXXXX in place, so the pattern has to be a writable array; on
        // success root takes the changed name.
        char pattern[] = "/tmp/orvane-selector-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // Only the shipped Events folder is created; Data/Events is not, so the Update tests can
        // check that nothing was written there by whether a file exists.
        std::filesystem::create_directories(root / "Events");
        programfolder = root.string();
        usereventsfolder = (root / "Data" / "Events").string();
        // Alpha, Beta and Newer share Holidays, so that category lists them as rows 0, 1 and 2;
        // Gamma is the only Facts pack; Nowhere's Gardening is not among the category buttons
        // checked in the Get More test.
        ship("Alpha", "Holidays");
        ship("Beta", "Holidays");
        ship("Gamma", "Facts");
        // Newer alone gets version "1.12" instead of the default; the tests treat it as the pack
        // for a newer edition that the window refuses.
        ship("Newer", "Holidays", "1.12");
        ship("Nowhere", "Gardening");
        // These globals live at namespace scope and keep their values from the previous test, so
        // each one is reset here.
        pagesopened = 0;
        browserthere = false;
        answerlater = false;
        skinchoicescleared = 0;
        desktopanswer = nullptr;
        // Each call counts as one opened page; with answerlater the callback is stored for later;
        // otherwise it runs at once only when there is no browser, and with a browser nothing more
        // happens.
        eventselectorhost.openmorepackspage = [](void (*nobrowser)()) {
            ++pagesopened;
            if (answerlater)
                desktopanswer = nobrowser;
            else if (!browserthere)
                nobrowser();
        };
        eventselectorhost.clearignoreprofileskin = [] { ++skinchoicescleared; };
        // Set before open() so that prepareeventselector finds Gamma already installed; Cancel and
        // Esc are expected to bring this entry back.
        installedeventpacks[0] = "Gamma";
        open();
    }

    // As the menu opens it, without the modal loop: the lists take row
    // presses only while the window shows.
    static void open()
    {
        // Tests call open() again after OK or Cancel hides the form, and in loops to start each
        // case afresh; preparing again also calls clearignoreprofileskin once more.
        prepareeventselector();
        showform(form::eventselector);
    }

    void TearDown() override
    {
        // Resetting the host drops this fixture's lambdas, so they cannot fire in later tests.
        eventselectorhost = eventselectorhostset{};
        hideform(form::eventselector);
        std::filesystem::remove_all(root);
    }

    // Writes Events/<name>.sep through formateventpack with the given category and version and two
    // events that share the same pair of numbers. The country "<name> land" and the description
    // "The <name> days" are the texts the tests read back to tell which pack is shown.
    void ship(const std::string &name, const std::string &category, const std::string &version = "1.11") const
    {
        eventpackheader header;
        header.version = version;
        header.country = name + " land";
        header.region = "All";
        header.category = category;
        header.description = "The " + name + " days";
        header.typetext = "IGNORE";
        header.showoncalendar = 1;
        writefileatomic((root / "Events" / (name + ".sep")).string(),
                        formateventpack(header, {{3, 4, name + " day"}, {3, 4, name + " night"}}));
    }

    // Presses and releases the left button on the element's pixel. A missing element fails the
    // ASSERT, which returns from this helper only, so the test itself goes on.
    static void click(const char *name)
    {
        const std::optional<skinpoint> at = pixelofelement(name);
        ASSERT_TRUE(at) << name;
        eventselectorformimageMouseDown(mousebutton::left, at->x, at->y);
        eventselectorformimageMouseUp(mousebutton::left, at->x, at->y);
    }

    // Presses inside a row, 10 pixels from the list's left edge and 2 below the row's top, with
    // rows starting 5 below the box. Example: with rowheight plus rowgap equal to 15, row 2 is hit
    // at box.y + 5 + 30 + 2 = box.y + 37, which is the point the double-click test computes by
    // hand.
    static void clickrow(const char *listname, int row, mousebutton button = mousebutton::left)
    {
        const listbox &box = listboxes[findlistbox(listname)];
        const int y = box.y + 5 + row * (box.rowheight + box.rowgap) + 2;
        eventselectorformimageMouseDown(button, box.x + 10, y);
        eventselectorformimageMouseUp(button, box.x + 10, y);
    }

    // Reads only the first count rows, so rows left over past the count are never compared.
    static std::vector<std::string> rows(const char *listname)
    {
        const listbox &box = listboxes[findlistbox(listname)];
        std::vector<std::string> texts;
        for (int row = 0; row < box.count; ++row)
            texts.push_back(box.rows[std::size_t(row)].text);
        return texts;
    }

    static std::string item(const char *name)
    {
        return textitems[findtextitem(name)].text;
    }
    static std::uint16_t state(const char *name)
    {
        return skinelements[findskinelement(name)].state;
    }

    // An unreadable or missing file reads as "", so a test that compares contents compares against
    // "" when the file is absent.
    std::string read(const std::string &folder, const std::string &name) const
    {
        return readwholefile((root / folder / (name + ".sep")).string()).value_or("");
    }
};

using strings = std::vector<std::string>;

TEST_F(eventselector, ListsThePacksOfThePressedCategoryOnly)
{
    // On opening, the available list shows only Gamma, and the installed list holds Gamma from
    // SetUp.
    EXPECT_EQ(rows("availableevents"), (strings{"Gamma"}));
    EXPECT_EQ(rows("installedevents"), (strings{"Gamma"}));
    click("categoryholidays");
    EXPECT_EQ(rows("availableevents"), (strings{"Alpha", "Beta", "Newer"}));
    EXPECT_EQ(state("categoryfacts"), 0);
    // Pressing a category that is already chosen keeps its button down (state 1) and lists the
    // same packs, so a category button does not toggle off.
    click("categoryholidays");
    EXPECT_EQ(state("categoryholidays"), 1);
    EXPECT_EQ(rows("availableevents"), (strings{"Alpha", "Beta", "Newer"}));
}

TEST_F(eventselector, ARowShowsItsPackAndAddInstallsItOnce)
{
    click("categoryholidays");
    clickrow("availableevents", 1);
    EXPECT_EQ(item("eventcountry"), "Beta land");
    EXPECT_EQ(item("eventdescription"), "The Beta days");
    EXPECT_EQ(state("showoncalendar"), 1);
    EXPECT_EQ(state("showinnewdaygreeting"), 0);
    // A press below the last pack changes nothing: the pack stays chosen and shown.
    ASSERT_LT(6, listboxes[findlistbox("availableevents")].visiblerows);
    clickrow("availableevents", 6);
    EXPECT_EQ(listboxes[findlistbox("availableevents")].selected, 1);
    EXPECT_EQ(item("eventcountry"), "Beta land");
    // The second Add of the same pack must not add a duplicate: Beta appears once, after Gamma.
    click("addaventfile");
    click("addaventfile");
    EXPECT_EQ(rows("installedevents"), (strings{"Gamma", "Beta"}));
}

// A pack's row answers the left button; a row below the last pack changes
// nothing, nor does any other button, on a row or on the window's buttons. A
// pack for a newer edition is refused and the pack shown before stays.
TEST_F(eventselector, ARowTakesTheLeftButtonOnlyAndAnEmptyRowNone)
{
    // What a single press is expected to leave behind; the chosen rows are compared as uint16_t,
    // so -1 stands for the value the list keeps when no row is chosen.
    struct outcome {
        const char *country; // shown after the press
        int availablechosen; // the rows chosen after it, -1 none
        int installedchosen;
        bool refused; // the incompatible pack's message opens
    };
    // Alpha, chosen before each press, as it was.
    const outcome unchanged = {"Alpha land", 0, -1, false};
    const struct {
        const char *list;
        int row;
        outcome left;
    } cases[] = {
        {"availableevents", 1, {"Beta land", 1, -1, false}},
        {"installedevents", 0, {"Gamma land", -1, 0, false}},
        {"availableevents", 2, {"Alpha land", 2, -1, true}}, // Newer, refused: Alpha stays on show
        {"availableevents", 6, unchanged},                   // below the last pack
        {"installedevents", 6, unchanged},
    };
    // Every case runs with each of the three buttons. The window is reopened and Alpha is chosen
    // first, so a press that should do nothing is checked against the same unchanged outcome.
    for (const mousebutton button : {mousebutton::left, mousebutton::right, mousebutton::middle}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.list << " row " << c.row << ", button " << int(button));
            const outcome &expected = button == mousebutton::left ? c.left : unchanged;
            open();
            click("categoryholidays");
            ASSERT_EQ(rows("availableevents"), (strings{"Alpha", "Beta", "Newer"}));
            ASSERT_LT(c.row, listboxes[findlistbox(c.list)].visiblerows);
            clickrow("availableevents", 0);
            ASSERT_EQ(item("eventcountry"), "Alpha land");
            clickrow(c.list, c.row, button);
            EXPECT_EQ(item("eventcountry"), expected.country);
            EXPECT_EQ(listboxes[findlistbox("availableevents")].selected, std::uint16_t(expected.availablechosen));
            EXPECT_EQ(listboxes[findlistbox("installedevents")].selected, std::uint16_t(expected.installedchosen));
            EXPECT_EQ(openmywindow == mywindowid::eventselectormessage, expected.refused);
            // The refusal message is closed so that the next case starts with no message open.
            if (expected.refused)
                click("eventselectorgeneralmessageok");
        }
    }
    open();
    click("categoryholidays");
    clickrow("availableevents", 1);
    // Right and middle presses on Add, with Beta chosen, must leave the installed list as it was.
    for (const mousebutton button : {mousebutton::right, mousebutton::middle}) {
        const std::optional<skinpoint> add = pixelofelement("addaventfile");
        ASSERT_TRUE(add);
        eventselectorformimageMouseDown(button, add->x, add->y);
        eventselectorformimageMouseUp(button, add->x, add->y);
    }
    EXPECT_EQ(rows("installedevents"), (strings{"Gamma"})) << "Add answers the left button only";
}

// A newer edition's pack: its row, Add and a double click are refused with the
// update message; the pack shown before, its information and its five
// switches, stay on show, and Update writes neither pack.
TEST_F(eventselector, ANewerPackIsRefusedWithTheUpdateMessage)
{
    click("categoryholidays");
    clickrow("availableevents", 1);
    // The greeting switch is turned on for Beta, so a refusal that reset the switches would show
    // up as state 0 at the check further down.
    click("showinnewdaygreeting");
    ASSERT_EQ(item("eventcountry"), "Beta land");
    // Newer's shipped bytes are saved, so the test can prove Update did not rewrite them.
    const std::string newer = read("Events", "Newer");
    clickrow("availableevents", 2);
    EXPECT_EQ(openmywindow, mywindowid::eventselectormessage);
    EXPECT_EQ(mywindows[mywindowid::eventselectormessage].title, incompatiblepacktitle);
    EXPECT_EQ(item("eventselectorgeneralmessage"), incompatiblepacktext);
    EXPECT_EQ(item("eventcountry"), "Beta land");
    EXPECT_EQ(item("eventregion"), "All");
    EXPECT_EQ(item("eventdescription"), "The Beta days");
    EXPECT_EQ(state("showoncalendar"), 1);
    EXPECT_EQ(state("showinnewdaygreeting"), 1);
    // Nothing but the message's own button answers meanwhile.
    const skinelement &add = skinelements[findskinelement("addaventfile")];
    // Add is pressed at its own corner plus 5, not through click(); while the message is open, the
    // press must install nothing.
    eventselectorformimageMouseDown(mousebutton::left, add.x + 5, add.y + 5);
    eventselectorformimageMouseUp(mousebutton::left, add.x + 5, add.y + 5);
    EXPECT_EQ(rows("installedevents"), (strings{"Gamma"}));
    click("eventselectorgeneralmessageok");
    EXPECT_EQ(openmywindow, noid);

    // Update on the refused pack: the message again; neither pack is written.
    click("updateeventdisplayoptions");
    EXPECT_EQ(openmywindow, mywindowid::eventselectormessage);
    EXPECT_EQ(read("Events", "Newer"), newer);
    EXPECT_FALSE(std::filesystem::exists(root / "Data" / "Events" / "Newer.sep"));
    EXPECT_FALSE(std::filesystem::exists(root / "Data" / "Events" / "Beta.sep"));
    click("eventselectorgeneralmessageok");

    // Double click on row 2 (Newer), with the row pitch taken as 15 as in clickrow's example; it
    // installs nothing and raises the message again.
    eventselectorformimageDblClick(listboxes[findlistbox("availableevents")].x + 10,
                                   listboxes[findlistbox("availableevents")].y + 5 + 2 * 15 + 2);
    EXPECT_EQ(rows("installedevents"), (strings{"Gamma"}));
    EXPECT_EQ(openmywindow, mywindowid::eventselectormessage);
}

TEST_F(eventselector, TheCountdownBoxGoesWithTheGreetingBox)
{
    // Turning the countdown on also turns the greeting on, and turning the greeting off also turns
    // the countdown off.
    click("ndgcountdown");
    EXPECT_EQ(state("ndgcountdown"), 1);
    EXPECT_EQ(state("showinnewdaygreeting"), 1);
    click("showinnewdaygreeting");
    EXPECT_EQ(state("showinnewdaygreeting"), 0);
    EXPECT_EQ(state("ndgcountdown"), 0);
}

TEST_F(eventselector, UpdateRewritesTheSelectedPackAndRemoveThenUpdateTouchesNoOther)
{
    click("categoryholidays");
    clickrow("availableevents", 0);
    click("addaventfile");
    clickrow("availableevents", 1);
    click("addaventfile");
    EXPECT_EQ(rows("installedevents"), (strings{"Gamma", "Alpha", "Beta"}));

    // Installed row 1 is Alpha; the countdown press also turns the greeting on, as the previous
    // test shows, and Update writes Alpha to the user folder with both flags and both of its
    // events.
    clickrow("installedevents", 1);
    click("ndgcountdown");
    click("updateeventdisplayoptions");
    eventpackfile pack;
    ASSERT_TRUE(readeventpack(read("Data/Events", "Alpha"), pack));
    EXPECT_EQ(pack.header.ndgcountdown, 1);
    EXPECT_EQ(pack.header.showinnewdaygreeting, 1);
    EXPECT_EQ(pack.events.size(), 2u);

    const std::string beta = read("Events", "Beta");
    // Remove acts on the chosen installed row, which is Alpha. The Update that follows must create
    // no user file for Beta or Gamma and must leave the shipped Beta untouched.
    click("removeevent");
    EXPECT_EQ(rows("installedevents"), (strings{"Gamma", "Beta"}));
    click("generatereminders");
    click("updateeventdisplayoptions");
    EXPECT_FALSE(std::filesystem::exists(root / "Data" / "Events" / "Beta.sep"));
    EXPECT_FALSE(std::filesystem::exists(root / "Data" / "Events" / "Gamma.sep"));
    EXPECT_EQ(read("Events", "Beta"), beta);
}

TEST_F(eventselector, CancelBringsTheListBackAndOkKeepsIt)
{
    // Clear empties the list only on screen: Cancel puts Gamma back in installedeventpacks.
    click("cleareventlist");
    EXPECT_TRUE(rows("installedevents").empty());
    click("canceleventselector");
    EXPECT_EQ(installedeventpacks[0], "Gamma");

    open();
    // Removing Gamma and pressing OK commits the empty list and hides the window.
    clickrow("installedevents", 0);
    click("removeevent");
    click("accepteventselector");
    EXPECT_TRUE(installedeventpacks[0].empty());
    EXPECT_FALSE(formvisible(form::eventselector));
}

// Each of the window's messages, the browser missing and the pack too new,
// is answered by Enter or Esc as by its OK; then Enter does nothing, and Esc
// is the window's Cancel.
TEST_F(eventselector, EnterOrEscAnswersTheMessageThenEscCancelsTheWindow)
{
    // The raisers are captureless lambdas, so they convert to plain function pointers; the
    // incompatible case presses Holidays each time, which is harmless on a repeat, as the first
    // test shows.
    const struct {
        const char *title;
        void (*raise)();
    } messages[] = {
        {interneterrortitle, [] { click("downloadseps"); }},
        {incompatiblepacktitle,
         [] {
             click("categoryholidays");
             clickrow("availableevents", 2);
         }},
    };
    for (const auto &message : messages)
        for (const std::uint16_t key : {keyenter, keyescape}) {
            SCOPED_TRACE(testing::Message() << message.title << ", key " << key);
            message.raise();
            ASSERT_EQ(openmywindow, mywindowid::eventselectormessage);
            ASSERT_EQ(mywindows[mywindowid::eventselectormessage].title, message.title);
            // Enter and Esc each close the message the same way OK does, while the selector window
            // stays visible.
            eventselectorFormKeyDown(key);
            EXPECT_EQ(openmywindow, noid);
            EXPECT_FALSE(mywindows[mywindowid::eventselectormessage].visible);
            EXPECT_TRUE(formvisible(form::eventselector));
        }
    // With no message open, Enter leaves the window alone, and Esc closes it as Cancel does, so
    // the Clear before it is undone.
    click("cleareventlist");
    eventselectorFormKeyDown(keyenter);
    EXPECT_TRUE(formvisible(form::eventselector));
    eventselectorFormKeyDown(keyescape);
    EXPECT_FALSE(formvisible(form::eventselector));
    EXPECT_EQ(installedeventpacks[0], "Gamma") << "as Cancel: the list as it was";
}

TEST_F(eventselector, OpeningLetsTheProfilesSkinCountAgain)
{
    // Already 1 from SetUp's open(); every opening calls the hook once more.
    EXPECT_EQ(skinchoicescleared, 1);
    click("canceleventselector");
    open();
    EXPECT_EQ(skinchoicescleared, 2);
}

TEST_F(eventselector, GetMoreOpensThePageOrSaysNoBrowserAndAPackOfNoKnownCategoryIsNeverListed)
{
    // With a browser the hook opens the page and shows no message; without one it calls the
    // callback during the click, so the message appears in the selector itself.
    browserthere = true;
    click("downloadseps");
    EXPECT_EQ(pagesopened, 1);
    EXPECT_EQ(openmywindow, noid);

    browserthere = false;
    click("downloadseps");
    EXPECT_EQ(pagesopened, 2);
    ASSERT_EQ(openmywindow, mywindowid::eventselectormessage);
    EXPECT_EQ(mywindows[mywindowid::eventselectormessage].title, "Internet Error");
    EXPECT_EQ(item("eventselectorgeneralmessage"), "No web browser found");
    click("eventselectorgeneralmessageok");
    // Whichever category is pressed, Nowhere must never be listed, since its Gardening category
    // matches none of these buttons.
    for (const char *category : {"categoryfacts", "categoryholidays", "categorymovies", "categorymusic",
                                 "categoryother", "categoryschool", "categorysports"}) {
        click(category);
        for (const std::string &name : rows("availableevents"))
            EXPECT_NE(name, "Nowhere") << category;
    }
}

// The desktop says it has no browser only once its opener has ended: a window
// left meanwhile leaves the message to the main window.
TEST_F(eventselector, GetMoreAnsweredAfterTheWindowClosedSaysSoInTheMainWindow)
{
    // The hook only stores the callback, which stands for a desktop that answers after the opener
    // has ended.
    answerlater = true;
    click("downloadseps");
    ASSERT_NE(desktopanswer, nullptr);
    EXPECT_EQ(openmywindow, noid) << "nothing is said before the desktop answers";
    // OK hides the selector before the answer arrives; the late answer then goes to the main
    // window's general message, and the selector's message stays hidden.
    click("accepteventselector");
    ASSERT_FALSE(formvisible(form::eventselector));
    desktopanswer();
    ASSERT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Internet Error");
    EXPECT_EQ(textitems[findtextitem("generalmessage")].text, "No web browser found");
    EXPECT_FALSE(mywindows[mywindowid::eventselectormessage].visible);
    // openmywindow is a global that other tests expect to be noid, so the main window's message is
    // closed by hand here.
    hidemywindow(mywindowid::generalmessage);
    openmywindow = noid;
}

} // namespace
