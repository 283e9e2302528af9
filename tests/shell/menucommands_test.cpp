// The menus' commands against what they do: the File Options menu's folders,
// pages and manual, the log view, the Timer Settings presets, the sort menus
// (the lists re-sorted, the choice kept in the profile) and the option menu's
// to-do and log-entry commands.
#include "clickon.h"
#include "programstart.h"
#include "realskin.h"

#include "organiser/contacts.h"
#include "organiser/countdown.h"
#include "organiser/eventselector.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderlogview.h"
#include "organiser/selection.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "shell/listrefill.h"
#include "shell/menucommands.h"
#include "shell/tray.h"
#include "shell/webhost.h"
#include "skin/hittest.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/textfields.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

// Builds the URL the desktop opener is expected to receive for a local path; the path is not
// escaped, so the spaces in the profile folder's name stay as they are.
std::string fileurl(const std::string &path)
{
    return "file://" + path;
}

// Reads a list's rows in their shown order and maps each row's source index through textof, so a
// test sees entries in the order the list shows them.
std::vector<std::string> listtexts(const char *name, const std::function<std::string(std::uint16_t)> &textof)
{
    std::vector<std::string> texts;
    const listbox &box = listboxes[findlistbox(name)];
    for (int row = 0; row < box.count; ++row)
        texts.push_back(textof(box.rows[row].sourceindex));
    return texts;
}

} // namespace

class menucommands : public realskin
{
  protected:
    // Holds each URL passed to the desktop opener, in order, for the tests to compare.
    std::vector<std::string> opened;
    // The opener returns this answer when handles is not set.
    bool desktophandles = true;
    // Where set, whether the desktop has a program for this URL.
    std::function<bool(const std::string &url)> handles;

    // Routes every desktop open through the fixture, which records the URL and answers from
    // handles or desktophandles; the general reminder log toggle's state is also set before each
    // test.
    void SetUp() override
    {
        realskin::SetUp();
        profilefolder = "/home/someone/Orvane Profiles";
        setdesktopopener([this](const std::string &url) {
            opened.push_back(url);
            return handles ? handles(url) : desktophandles;
        });
        skinelements[findskinelement("showgeneralreminderlogs")].state = 1;
    }

    // The opener is reset to empty before the base teardown, because its lambda holds this
    // fixture, which does not outlive the test.
    void TearDown() override
    {
        setdesktopopener({});
        realskin::TearDown();
    }
};

TEST_F(menucommands, TheFileMenuOpensFoldersAndTheManualThroughTheDesktop)
{
    struct opencase {
        mywindowid::id menu;
        const char *caption;
        std::string url;
    };
    const std::string program = ORVANE_PROGRAM_DIR;
    const opencase cases[] = {
        {mywindowid::fileoptions, "Locate Profile", "file:///home/someone/Orvane Profiles"},
        {mywindowid::fileoptions, "Locate Skins", fileurl(program + "/Skins")},
        {mywindowid::fileoptions, "Locate Events", fileurl(program + "/Events")},
        {mywindowid::fileoptions, "Help", fileurl(program + "/Manual/Manual.pdf")},
    };
    // Each case opens its menu first, as a click would, so openmywindow returning to noid shows
    // that the item closed the menu.
    for (const opencase &c : cases) {
        opened.clear();
        openmywindow = c.menu;
        showmywindow(c.menu);
        processmenuitem(c.menu, view::daily, c.caption);
        ASSERT_EQ(opened.size(), 1u) << c.caption;
        EXPECT_EQ(opened[0], c.url) << c.caption;
        EXPECT_EQ(openmywindow, noid) << c.caption << ": the menu closes and nothing else opens";
    }
}

// Every web page goes to the desktop's opener as an https address on the
// program's web host. Where the desktop has no browser, the Event Manager's
// "Get More" says so; the download and donation pages say nothing, as
// before, and leave the window as it was.
TEST_F(menucommands, EachWebPageGoesToTheDesktopAndGetMoreTellsOfNoBrowser)
{
    struct pagecase {
        const char *what;
        void (*choose)();
        const char *page;
        const char *title; // the message's title where the item says so, else none
    };
    const pagecase cases[] = {
        {"File > Update", [] { processmenuitem(mywindowid::fileoptions, view::daily, "Update"); }, "download.htm",
         nullptr},
        {"File > Donate", [] { processmenuitem(mywindowid::fileoptions, view::daily, "Donate"); }, "donate.htm",
         nullptr},
        {"the locked File menu's Donate", [] { processmenuitem(mywindowid::lockedfileoptions, view::daily, "Donate"); },
         "donate.htm", nullptr},
        {"the tray's Download Latest Version", DownloadLatestVersion1Click, "download.htm", nullptr},
        {"the Event Manager's Get More",
         [] {
             // Get More runs as a button release: the pressed element's name tells the Event
             // Manager's mouse-up handler which button it was.
             pressedelementname = "downloadseps";
             eventselectorformimageMouseUp(mousebutton::left, 0, 0);
         },
         "eventpacks.htm", "Internet Error"},
    };
    // Every case runs both with and without a browser; only cases with a title expect a message,
    // and that message is closed before the next case so it cannot carry over.
    for (const bool browser : {true, false})
        for (const pagecase &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (browser ? " with a browser" : " without a browser"));
            desktophandles = browser;
            opened.clear();
            c.choose();
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0], "https://" + std::string(programwebhost) + "/" + c.page);
            if (browser || !c.title) {
                EXPECT_EQ(openmywindow, noid);
                continue;
            }
            ASSERT_EQ(openmywindow, mywindowid::generalmessage);
            EXPECT_EQ(mywindows[mywindowid::generalmessage].title, c.title);
            EXPECT_EQ(textitems[findtextitem("generalmessage")].text, "No web browser found");
            hidemywindow(openmywindow);
            openmywindow = noid;
        }
}

TEST_F(menucommands, OpeningTheEventManagerLetsTheProfilesSkinCountAgain)
{
    // The flag is set by hand first, so the test sees the host itself clear it.
    ignoreprofileskin = 1;
    eventselectorhost.clearignoreprofileskin();
    EXPECT_EQ(ignoreprofileskin, 0);
}

// Help on desktops with and without a PDF viewer and a program for folders:
// without a viewer it says so and opens the Manual folder; where the folder
// cannot be shown either, that is said once the first message is answered,
// not over it. Each message goes with its OK, and nothing more comes.
TEST_F(menucommands, HelpWithoutAPdfViewerSaysSoAndOpensTheManualFolder)
{
    struct desktopcase {
        bool pdf, folders;
        std::vector<const char *> messages;
    } cases[] = {
        {true, true, {}},
        {false, true, {"No program capable of displaying PDF files found"}},
        {false,
         false,
         {"No program capable of displaying PDF files found", "No program capable of displaying folders found"}},
    };
    const std::string manual = std::string(ORVANE_PROGRAM_DIR) + "/Manual/";
    // Minute processing is started because each follow-up message comes through the time updater;
    // the loop below advances clock.second and runs one timer tick after each answer.
    startminuteprocessing();
    for (const desktopcase &c : cases) {
        SCOPED_TRACE(testing::Message() << "PDF viewer " << c.pdf << ", folders " << c.folders);
        // The opener answers from the case: the Manual folder's URL by folders, and every other
        // URL by pdf.
        handles = [&c, &manual](const std::string &url) { return url == fileurl(manual) ? c.folders : c.pdf; };
        opened.clear();
        processmenuitem(mywindowid::fileoptions, view::daily, "Help");
        // Without a PDF viewer a second open follows, for the Manual folder itself.
        ASSERT_EQ(opened.size(), c.pdf ? 1u : 2u);
        EXPECT_EQ(opened[0], fileurl(manual + "Manual.pdf"));
        if (!c.pdf)
            EXPECT_EQ(opened[1], fileurl(manual));
        // For each expected message in turn: check it, answer it with OK, see nothing left open,
        // then allow one tick for the next message; after the last one nothing may open and no box
        // may be waiting.
        for (std::size_t second = 0; second < c.messages.size(); ++second) {
            ASSERT_EQ(openmywindow, mywindowid::generalmessage) << c.messages[second];
            EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Help Error");
            EXPECT_EQ(textitems[findtextitem("generalmessage")].text, c.messages[second]);
            clickon("generalmessagewindowok");
            EXPECT_EQ(openmywindow, noid);
            clock.second = int(second) + 1;
            timeupdatertimerTimer();
        }
        EXPECT_EQ(openmywindow, noid) << textitems[findtextitem("generalmessage")].text;
        EXPECT_FALSE(boxeswaiting());
    }
}

// The folders' items on a desktop with no program for folders: each says so,
// and nothing else is opened in its place.
TEST_F(menucommands, LocatingAFolderWithoutAFolderProgramSaysSo)
{
    // Every open is refused, so each Locate item reaches its error path.
    desktophandles = false;
    for (const char *caption : {"Locate Profile", "Locate Skins", "Locate Events"}) {
        opened.clear();
        openmywindow = noid;
        processmenuitem(mywindowid::fileoptions, view::daily, caption);
        // Only the folder's own URL is tried, once; no other opener is tried in its place.
        EXPECT_EQ(opened.size(), 1u) << caption;
        EXPECT_EQ(openmywindow, mywindowid::generalmessage) << caption;
        EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Locate Error") << caption;
        EXPECT_EQ(textitems[findtextitem("generalmessage")].text, "No program capable of displaying folders found")
            << caption;
    }
}

TEST_F(menucommands, TheManualIsBuiltIntoTheProgramFolder)
{
    // The Help cases above rely on this file existing in the program folder after the build.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(ORVANE_PROGRAM_DIR) / "Manual" / "Manual.pdf"));
}

TEST_F(menucommands, ReminderLogsShowsTheLogView)
{
    // One log entry is enough to see the log list filled when the view switches.
    reminderlog[0] = reminderpopup{.kind = timerexpiredkind, .text = "The Timer you set has expired", .inuse = 1};
    processmenuitem(mywindowid::fileoptions, view::daily, "Reminder Logs");
    EXPECT_EQ(currentview, view::reminderlog);
    EXPECT_EQ(returnview, view::reminderlog);
    EXPECT_EQ(listboxes[findlistbox("reminderlogs")].count, 1);
}

TEST_F(menucommands, TheTimerPresetsSetTheValueAndTheDuration)
{
    struct presetcase {
        const char *caption;
        std::int16_t hours;
        std::int16_t minutes;
    };
    for (const presetcase c : {presetcase{"1 min", 0, 1}, presetcase{"5 mins", 0, 5}, presetcase{"10 mins", 0, 10},
                               presetcase{"15 mins", 0, 15}, presetcase{"30 mins", 0, 30}, presetcase{"1 hour", 1, 0},
                               presetcase{"8 hours", 8, 0}, presetcase{"24 hours", 24, 0}}) {
        // seconds is set to a non-zero value first, to show that each preset clears it.
        countdowntimer.seconds = 17;
        processmenuitem(mywindowid::timermenu, view::daily, c.caption);
        EXPECT_EQ(countdowntimer.hours, c.hours) << c.caption;
        EXPECT_EQ(countdowntimer.minutes, c.minutes) << c.caption;
        EXPECT_EQ(countdowntimer.seconds, 0) << c.caption;
        EXPECT_EQ(countdowntimer.starthours, c.hours) << c.caption;
        EXPECT_EQ(countdowntimer.startminutes, c.minutes) << c.caption;
        EXPECT_EQ(countdowntimer.running, 0) << c.caption << ": choosing a duration does not start it";
    }
}

TEST_F(menucommands, TheContactSortMenusSortTheListAndKeepTheChoice)
{
    // Mixed case shows that sorting ignores case: the companies sort to "Acme", "beta", "Gamma",
    // where a plain byte order would put "Gamma" before "beta".
    const char *names[][2] = {{"carol", "Young"}, {"Alice", "zimmer"}, {"bob", "Adams"}};
    for (int index = 0; index < 3; ++index) {
        personalcontacttable[index].firstname = names[index][0];
        personalcontacttable[index].surname = names[index][1];
    }
    businesscontacttable[0].companyname = "beta";
    businesscontacttable[1].companyname = "Acme";
    businesscontacttable[2].companyname = "Gamma";

    struct sortcase {
        mywindowid::id menu;
        const char *caption;
        std::int16_t mode;
        std::vector<std::string> firstnames; // personal menus
        std::vector<std::string> companies;  // business menu
    };
    // mode is the value each choice leaves in the profile's sort option.
    const sortcase cases[] = {
        {mywindowid::personalcontactsort, "First Name <", 9, {"Alice", "bob", "carol"}, {}},
        {mywindowid::personalcontactsort, "First Name >", 10, {"carol", "bob", "Alice"}, {}},
        {mywindowid::personalcontactsort, "Surname <", 11, {"bob", "carol", "Alice"}, {}},
        {mywindowid::personalcontactsort, "Surname >", 12, {"Alice", "carol", "bob"}, {}},
        {mywindowid::businesscontactsort, "Company Name <", 13, {}, {"Acme", "beta", "Gamma"}},
        {mywindowid::businesscontactsort, "Company Name >", 14, {}, {"Gamma", "beta", "Acme"}},
    };
    // The cases run in sequence on the same tables, each one sorting what the previous one left.
    for (const sortcase &c : cases) {
        processmenuitem(c.menu, view::contacts, c.caption);
        if (c.menu == mywindowid::personalcontactsort) {
            EXPECT_EQ(profileoptions.personalsort, c.mode) << c.caption;
            for (std::size_t index = 0; index < c.firstnames.size(); ++index)
                EXPECT_EQ(personalcontacttable[index].firstname, c.firstnames[index]) << c.caption;
        } else {
            EXPECT_EQ(profileoptions.businesssort, c.mode) << c.caption;
            for (std::size_t index = 0; index < c.companies.size(); ++index)
                EXPECT_EQ(businesscontacttable[index].companyname, c.companies[index]) << c.caption;
        }
    }
    // A contact keeps its own fields when it moves.
    EXPECT_EQ(personalcontacttable[0].surname, "zimmer");
    // The fourth slot stays empty, so sorting did not move an empty slot in among the three
    // contacts.
    EXPECT_TRUE(personalcontacttable[3].firstname.empty());
}

TEST_F(menucommands, TheLogSortMenuOrdersTheLogListUrgentFirst)
{
    // Fills one dated general reminder entry, with its state choosing between done and urgent.
    const auto add = [](int index, std::int16_t month, std::int16_t day, const char *text, std::int16_t state) {
        reminderlog[index] = reminderpopup{
            .kind = generalreminderkind, .day = day, .month = month, .state = state, .text = text, .inuse = 1};
    };
    add(0, 5, 10, "june 10", reminderdone);
    add(1, 5, 12, "june 12", reminderdone);
    add(2, 5, 1, "june 1 urgent", reminderurgent);
    // The timer entry has no date; in both orders below it comes last.
    reminderlog[3] = reminderpopup{.kind = timerexpiredkind, .text = "timer", .inuse = 1};
    add(4, 4, 30, "may 30", reminderdone);
    currentview = view::reminderlog;
    const auto textof = [](std::uint16_t entry) { return reminderlog[entry].text; };

    processmenuitem(mywindowid::reminderlogsort, view::reminderlog, "Oldest First");
    EXPECT_EQ(profileoptions.logorder, 16);
    // In both orders the urgent entry comes first and the undated entry last, with only the dated,
    // done entries between them reordered.
    EXPECT_EQ(listtexts("reminderlogs", textof),
              (std::vector<std::string>{"june 1 urgent", "may 30", "june 10", "june 12", "timer"}));
    processmenuitem(mywindowid::reminderlogsort, view::reminderlog, "Most Recent First");
    EXPECT_EQ(profileoptions.logorder, 15);
    EXPECT_EQ(listtexts("reminderlogs", textof),
              (std::vector<std::string>{"june 1 urgent", "june 12", "june 10", "may 30", "timer"}));
    // Sorting reorders the list's rows only; reminderlog keeps its slots, so slot 0 still holds
    // "june 10".
    EXPECT_EQ(reminderlog[0].text, "june 10") << "the pop-up queue keeps its own order";
}

TEST_F(menucommands, TheOptionMenuDeletesTheLogEntryOfItsRowEvenWithoutADate)
{
    reminderlog[0] = reminderpopup{.kind = generalreminderkind, .day = 3, .month = 5, .text = "dated", .inuse = 1};
    reminderlog[1] = reminderpopup{.kind = timerexpiredkind, .text = "The Timer you set has expired", .inuse = 1};
    // Oldest First puts the dated entry first, so the undated timer entry becomes row 1.
    profileoptions.logorder = 16;
    refreshlist("reminderlogs");
    listbox &box = listboxes[findlistbox("reminderlogs")];
    ASSERT_EQ(box.count, 2);
    ASSERT_EQ(box.rows[1].sourceindex, 1);
    // The row's press chooses its entry, as a right press on it does.
    box.selected = 1;
    // The option menu acts on the entry chosen here and on the context set next, not on the list's
    // selection alone.
    choosereminderlogentry(box.rows[1].sourceindex);
    optionmenucontext = menucontext::logentry;
    processmenuitem(mywindowid::optionsmenu, view::reminderlog, "Delete");
    EXPECT_EQ(reminderlog[0].text, "dated");
    EXPECT_FALSE(reminderlog[1].inuse);
    EXPECT_EQ(box.count, 1);
    // After the delete the list is refilled and nothing stays selected.
    EXPECT_EQ(box.selected, noid);
}

TEST_F(menucommands, TheToDoOptionMenuHighlightsAndUncrosses)
{
    todotable[0].text = "Milk";
    todotable[0].crossedoff = 1;
    todotable[0].crossedmark = 1;
    selectedrecord = 0;
    optionmenucontext = menucontext::todo;
    processmenuitem(mywindowid::optionsmenu, view::todos, "Highlight Item");
    EXPECT_EQ(todotable[0].highlighted, 1);
    EXPECT_EQ(undoname, "") << "a highlight takes no undo point";
    processmenuitem(mywindowid::optionsmenu, view::todos, "Remove Highlight");
    EXPECT_EQ(todotable[0].highlighted, 0);
    processmenuitem(mywindowid::optionsmenu, view::todos, "Uncross Item");
    EXPECT_EQ(todotable[0].crossedoff, 0);
    EXPECT_EQ(todotable[0].crossedmark, 0);
    // Uncrossing clears both crossedoff and crossedmark and records an undo point named for the
    // action.
    EXPECT_EQ(undoname, "uncross todo item");
}

TEST_F(menucommands, ACaptionMeansItsCommandOnlyInItsOwnMenu)
{
    // "Delete" of the log's option menu is not the File menu's, and the
    // Timer Settings presets do nothing from the option menu.
    reminderlog[0] = reminderpopup{.kind = timerexpiredkind, .text = "kept", .inuse = 1};
    // The File menu's "Delete" must leave the log entry in place.
    processmenuitem(mywindowid::fileoptions, view::reminderlog, "Delete");
    optionmenucontext = menucontext::daily;
    processmenuitem(mywindowid::optionsmenu, view::daily, "5 mins");
    EXPECT_TRUE(reminderlog[0].inuse);
    // A sum of zero shows that neither the start hours nor the start minutes were set.
    EXPECT_EQ(countdowntimer.starthours + countdowntimer.startminutes, 0);
    // Neither call reached the desktop opener.
    EXPECT_TRUE(opened.empty());
}
