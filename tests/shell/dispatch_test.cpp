// The main window's press, move and release dispatch on the default skin:
// clicks driven through the handlers, with the order of the tables where the
// order decides what happens.
#include "realskin.h"

#include "platform/system.h"
#include "platform/tray.h"
#include "skin/deferredactionids.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/skinlines.h"
#include "skin/viewids.h"

#include "calculator/converter.h"
#include "organiser/itemclipboard.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "organiser/selection.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "shell/keyboard.h"
#include "shell/listrefill.h"
#include "shell/menucommands.h"
#include "shell/pointermove.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "shell/tray.h"
#include "shell/waysout.h"
#include "skin/hittest.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/skinvalues.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

#include "skinload.h"
#include "testfolder.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using point = skinpoint;

// A pixel of the element that the hit test answers with its name.
point pointon(const char *name)
{
    // Fails the test if the name is not among the skin's elements, then looks for a pixel where
    // the hit test answers with that name. The {0, 0} fallback keeps the caller going once the
    // failure is recorded.
    EXPECT_GE(findskinelement(name), 0) << name;
    if (const auto at = pixelofelement(name))
        return *at;
    ADD_FAILURE() << "no pixel of " << name << " answers the hit test";
    return {0, 0};
}

void click(point at, mousebutton button = mousebutton::left)
{
    // Press and release at the same point, which the dispatch sees as a plain click; the release
    // acts on the element the press chose.
    programformimageMouseDown(button, at.x, at.y);
    programformimageMouseUp(button, at.x, at.y);
}

void clickon(const char *name)
{
    click(pointon(name));
}

// The middle of item i of the open mywindow.
point itempoint(std::uint16_t id, int item)
{
    // The centre of item i in the box's own layout: x is the box's middle, and y steps by item
    // height plus gap from firstitemy. With an item height of 18 and a gap of 2, item 3 lies at
    // box.y + firstitemy + 60 + 9.
    const mywindow &box = mywindows[id];
    const int height = skinsettings[skinline::menuitemheight].number;
    const int gap = skinsettings[skinline::menuitemgap].number;
    return {std::int16_t(box.x + box.width / 2),
            std::int16_t(box.y + box.firstitemy + (height + gap) * item + height / 2)};
}

int itemnamed(std::uint16_t id, const char *caption)
{
    // The first item whose caption equals the text exactly, or -1 if none does.
    for (int item = 0; item < mywindows[id].itemcount; ++item)
        if (mywindows[id].items[item] == caption)
            return item;
    return -1;
}

std::string textitemtext(const char *name)
{
    const std::int16_t item = findtextitem(name);
    // Returns an empty string when no text item has that name, so a missing item fails the
    // comparison instead of reading out of range.
    return item >= 0 ? textitems[item].text : std::string();
}

} // namespace

// Builds on realskin's loaded skin and main window; each test drives the real press, move, release
// and key handlers.
class dispatch : public realskin
{
  protected:
    void SetUp() override
    {
        realskin::SetUp();
        // The current view's elements are hidden before the switch, so nothing of another view
        // stays shown. Each test then starts in the daily view with no box open, nothing armed and
        // an empty reminder log.
        hidemainviewelements(currentview);
        currentview = view::daily;
        showmainview(view::daily);
        openmywindow = noid;
        disarmalldeferredactions();
        clearreminderlog();
    }
};

TEST_F(dispatch, toolbarbuttonsswitchviews)
{
    struct viewcase {
        const char *button;
        view::id view;
        view::id returnview;
    };
    // The monthly calendar is the one view that does not become the return view. It keeps the view
    // before it, here the to-do view of the preceding row, so the order of the rows matters.
    const viewcase cases[] = {
        {"generalview", view::general, view::general},       {"todoview", view::todos, view::todos},
        {"monthlyview", view::monthlycalendar, view::todos}, {"billsview", view::bills, view::bills},
        {"contactsview", view::contacts, view::contacts},    {"dailyview", view::daily, view::daily},
    };
    for (const viewcase &c : cases) {
        // Each click starts from where the previous case left off.
        clickon(c.button);
        EXPECT_EQ(currentview, c.view) << c.button;
        EXPECT_EQ(returnview, c.returnview) << c.button;
    }
}

TEST_F(dispatch, aviewbuttondoesnothingwhileamenuisopen)
{
    point outside{0, 0};
    bool found = false;
    // The File menu is opened only to learn its rectangle, then hidden again while the loop
    // searches for a view button outside it.
    clickon("file");
    ASSERT_EQ(openmywindow, mywindowid::fileoptions);
    const mywindow &menu = mywindows[mywindowid::fileoptions];
    hidemywindow(mywindowid::fileoptions);
    for (const char *button : {"billsview", "contactsview", "todoview", "generalview", "monthlyview"}) {
        const point at = pointon(button);
        // Both edges count as inside, so a button touching the menu's border is treated as under
        // it.
        if (at.x < menu.x || at.x > menu.x + menu.width || at.y < menu.y || at.y > menu.y + menu.height) {
            outside = at;
            found = true;
            break;
        }
    }
    ASSERT_TRUE(found) << "every view button lies under the File menu";
    clickon("file");
    ASSERT_EQ(openmywindow, mywindowid::fileoptions);
    // The press lies outside the menu: it closes it, and the view stays,
    // because the view buttons act only with no box open.
    click(outside);
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(currentview, view::daily);
}

TEST_F(dispatch, filemenuopenshighlightsandclosesonescape)
{
    clickon("file");
    ASSERT_EQ(openmywindow, mywindowid::fileoptions);
    EXPECT_EQ(mywindows[mywindowid::fileoptions].visible, 1);
    // The first item's centre; moving onto it highlights item 0.
    const point first = itempoint(3, 0);
    programformimageMouseMove(first.x, first.y);
    EXPECT_EQ(highlightedmywindowitem, 0);
    // Off the menu nothing is chosen.
    programformimageMouseMove(
        std::int16_t(mywindows[mywindowid::fileoptions].x + mywindows[mywindowid::fileoptions].width + 5), first.y);
    EXPECT_EQ(highlightedmywindowitem, noid);
    // 27 is the Escape key code; it closes the menu and hides it.
    FormKeyDown(27);
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(mywindows[mywindowid::fileoptions].visible, 0);
}

TEST_F(dispatch, aseparatorisnevertheitemunderthepointer)
{
    clickon("file");
    // The separator is found by its "-" caption rather than by a fixed index.
    const int separator = itemnamed(3, "-");
    ASSERT_GE(separator, 0);
    const point on = itempoint(3, separator);
    programformimageMouseMove(on.x, on.y);
    EXPECT_EQ(highlightedmywindowitem, noid);
    click(on);
    EXPECT_EQ(openmywindow, mywindowid::fileoptions) << "a separator chooses nothing and the menu stays";
}

// Undo and Redo are always there to choose: with nothing to take back or put
// back the menu reads "Undo " and "Redo ", and the choice says so in a
// message and changes nothing; with a point, Undo takes the change back.
TEST_F(dispatch, theeditmenusundoandredowithnothingtodosaysoandchangenothing)
{
    // No undo points to start with, so both menu captions have nothing after their trailing space.
    clearundopoints();
    dailyreminder &slot = daytable[0].daily[0];
    slot.text = "Dentist";
    const struct {
        int item;
        const char *caption;
        const char *message;
    } nothing[] = {{0, "Undo ", "There is nothing to undo"}, {1, "Redo ", "There is nothing to redo"}};
    for (const auto &c : nothing) {
        clickon("edit");
        ASSERT_EQ(openmywindow, mywindowid::editoptions);
        EXPECT_EQ(mywindows[mywindowid::editoptions].items[c.item], c.caption);
        const point at = itempoint(mywindowid::editoptions, c.item);
        programformimageMouseMove(at.x, at.y);
        EXPECT_EQ(highlightedmywindowitem, c.item) << c.caption;
        click(at);
        // Choosing the item opens the general message box in place of the menu.
        ASSERT_EQ(openmywindow, mywindowid::generalmessage) << c.caption;
        EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Attention!");
        EXPECT_EQ(textitemtext("generalmessage"), c.message);
        // Its OK closes the box and leaves no other box open.
        clickon("generalmessagewindowok");
        EXPECT_EQ(openmywindow, noid);
        EXPECT_EQ(slot.text, "Dentist") << c.caption;
        EXPECT_EQ(undoavailable, 0);
        EXPECT_EQ(redoavailable, 0);
    }

    // The snapshot holds Dentist, and the change after it is the one Undo takes back. The label
    // passed here becomes the end of the Undo caption.
    saveundosnapshot("add daily reminder");
    slot.text = "Dentist at 10";
    clickon("edit");
    EXPECT_EQ(mywindows[mywindowid::editoptions].items[0], "Undo add daily reminder");
    const point undo = itempoint(mywindowid::editoptions, 0);
    programformimageMouseMove(undo.x, undo.y);
    // Choosing Undo closes the menu without a message, restores the slot and makes a redo
    // available.
    click(undo);
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(daytable[0].daily[0].text, "Dentist");
    EXPECT_EQ(redoavailable, 1);
    // The slot is emptied again so later tests find the day table as it was.
    daytable[0].daily[0].text = "";
}

TEST_F(dispatch, escapeclosestheexitquestionunanswered)
{
    // The question is shown directly, without the exit button, so only the keys decide what
    // happens.
    showpromptmessage("Save", "Save active profile before exiting?", prompt::saveprofile);
    FormKeyDown(112); // F1 with no bill feature changes nothing here
    EXPECT_EQ(openmywindow, mywindowid::prompt);
    FormKeyDown(27);
    // Escape closes the question and arms neither quitting action, so the program does not start
    // to end.
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(deferredactions[deferredaction::quitsavingpreferences].active, 0);
    EXPECT_EQ(deferredactions[deferredaction::quitsavingprofile].active, 0);
}

TEST_F(dispatch, escapeandapressoutsidecloseaunitmenubacktotheconverter)
{
    // The search below keeps under the title band, because a press in the band starts a window
    // drag rather than counting as outside the menu.
    const int titleheight = skinsettings[skinline::dragstripheight].number;
    for (const bool byescape : {true, false}) {
        openconverterwindow();
        ASSERT_EQ(openmywindow, mywindowid::converter);
        // The click opens a unit menu whose id must fall in the converter's from range, as checked
        // below.
        clickon("convertfrom");
        const std::uint16_t menu = openmywindow;
        ASSERT_GE(menu, mywindowid::firstconverterfrom);
        ASSERT_LT(menu, mywindowid::firstconverterto);
        if (byescape) {
            FormKeyDown(27);
        } else {
            // A spot below the title band, outside the menu, where no element answers.
            const mywindow &box = mywindows[menu];
            point outside{0, 0};
            bool found = false;
            // Scans from the bottom up, in steps of 3 rows and 7 columns, skipping the menu's
            // rectangle, for the first point where getskinelementat names no element.
            for (int y = programformimage.height() - 2; y > titleheight && !found; y -= 3)
                for (int x = 2; x < programformimage.width() && !found; x += 7) {
                    if (x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height)
                        continue;
                    std::string name;
                    getskinelementat(form::mainwindow, std::int16_t(x), std::int16_t(y), 0, name);
                    if (name.empty()) {
                        outside = {std::int16_t(x), std::int16_t(y)};
                        found = true;
                    }
                }
            ASSERT_TRUE(found);
            click(outside);
        }
        // Either way only the unit menu goes; the converter stays the open box and stays visible.
        EXPECT_EQ(openmywindow, mywindowid::converter) << (byescape ? "Esc" : "press outside");
        EXPECT_EQ(mywindows[mywindowid::converter].visible, 1) << (byescape ? "Esc" : "press outside");
        EXPECT_EQ(mywindows[menu].visible, 0) << (byescape ? "Esc" : "press outside");
        // The converter is closed by hand before the next round opens it again.
        hidemywindow(mywindowid::converter);
        openmywindow = noid;
    }
}

TEST_F(dispatch, exitbuttonasksthesavequestion)
{
    // SetUp cleared the log, so no reminder is snoozing and the exit goes straight to the save
    // question.
    clickon("exitprogram");
    EXPECT_EQ(openmywindow, mywindowid::prompt);
    EXPECT_EQ(promptid, prompt::saveprofile);
    EXPECT_EQ(mywindows[mywindowid::prompt].title, "Save");
    EXPECT_EQ(textitemtext("promptmessage"), "Save active profile before exiting?");
}

TEST_F(dispatch, filemenuexitasksthesamequestion)
{
    clickon("file");
    // Found by caption in the File menu, then hovered before the click like the other menu choices
    // here.
    const int exit = itemnamed(3, "Exit");
    ASSERT_GE(exit, 0);
    const point on = itempoint(3, exit);
    programformimageMouseMove(on.x, on.y);
    click(on);
    EXPECT_EQ(openmywindow, mywindowid::prompt);
    EXPECT_EQ(promptid, prompt::saveprofile);
}

TEST_F(dispatch, snoozingremindersareaskedaboutfirstandnoleadstothesavequestion)
{
    struct snoozecase {
        int count;
        const char *question;
    };
    // One and two snoozing entries check the singular and the plural wording.
    const snoozecase cases[] = {
        {1, "There is 1 reminder snoozing. Show it?"},
        {2, "There are 2 reminders snoozing. Show them?"},
    };
    for (const snoozecase &c : cases) {
        // The log is cleared each round, so exactly c.count entries are snoozing.
        clearreminderlog();
        for (int i = 0; i < c.count; ++i) {
            reminderlog[i].inuse = 1;
            reminderlog[i].snoozestate = remindersnoozing;
        }
        clickon("exitprogram");
        EXPECT_EQ(promptid, prompt::snoozing);
        EXPECT_EQ(mywindows[mywindowid::prompt].title, "WARNING");
        EXPECT_EQ(textitemtext("promptmessage"), c.question);
        // No is tried before Yes in one release: the new question must not be
        // answered by the same release.
        clickon("promptwindowno");
        // The box stays open with the save question in it, and nothing towards quitting is armed
        // yet.
        EXPECT_EQ(openmywindow, mywindowid::prompt);
        EXPECT_EQ(promptid, prompt::saveprofile);
        EXPECT_EQ(deferredactions[deferredaction::quitsavingpreferences].active, 0);
        EXPECT_EQ(deferredactions[deferredaction::quitsavingprofile].active, 0);
        // Hidden by hand before the next round.
        hidemywindow(openmywindow);
    }
}

// Yes to the snoozing question, reached from the exit button: the snoozed
// reminders are answered and shown in the log view, the rest of the log is
// cleared except what still waits to be shown, and the program stays open.
// The view the user left stays the one to go back to: Today leads there.
TEST_F(dispatch, yestothesnoozingquestionshowsthelogandstays)
{
    // Leaving for the general view first makes it the return view, which Today must lead back to
    // at the end.
    clickon("generalview");
    ASSERT_EQ(returnview, view::general);
    // Day 10 of month 2; months count from 0 here, as in the June dates further down.
    const std::int16_t record = finddayrecord(10, 2);
    ASSERT_NE(record, nodayrecord);
    // The daily and general items that the log entries refer to, both not yet reminded; the checks
    // at the end read their reminded marks.
    daytable[record].daily[3].time = 1140;
    daytable[record].daily[3].text = "Call the bank";
    daytable[record].daily[3].reminded = 0;
    daytable[record].general[0].text = "Pay rent";
    daytable[record].general[0].reminded = 0;
    struct logcase {
        reminderpopup entry;
        bool stays;
    };
    const logcase cases[] = {
        // Snoozed: done, its reminder answered.
        {{.kind = dailyreminderkind,
          .item = 3,
          .day = 10,
          .month = 2,
          .time = 1140,
          .state = reminderurgent,
          .snoozestate = remindersnoozing,
          .text = "Call the bank",
          .inuse = 1,
          .snoozeuntil = 1},
         true},
        // Done or only answered: they leave.
        {{.kind = timerexpiredkind, .state = reminderdone, .text = "The Timer you set has expired", .inuse = 1}, false},
        {{.kind = generalreminderkind, .item = 0, .day = 10, .month = 2, .text = "Pay rent", .inuse = 1}, false},
        // Still to pop up, and closed by the program for later: nothing would raise them again.
        {{.kind = supportmessagekind, .text = "Waiting", .inuse = 1, .active = 1}, true},
        {{.kind = dailyreminderkind,
          .item = 5,
          .day = 11,
          .month = 2,
          .time = 930,
          .state = reminderurgent,
          .snoozestate = reminderclosedbyprogram,
          .text = "Closed for later",
          .inuse = 1},
         true},
        // Urgent and quietened by Stop, left highlighted: it waits for nothing.
        {{.kind = dailyreminderkind,
          .item = 4,
          .day = 11,
          .month = 2,
          .time = 900,
          .state = reminderurgent,
          .text = "Highlighted",
          .inuse = 1,
          .urgentmark = 1},
         false},
    };
    // The cases fill slots 0 to 5 in their order.
    for (std::size_t k = 0; k < std::size(cases); ++k)
        reminderlog[k] = cases[k].entry;
    // A gap, which the compaction closes.
    reminderlog[7] = reminderpopup{.kind = timerexpiredkind, .text = "Later gap", .inuse = 1};

    clickon("exitprogram");
    ASSERT_EQ(promptid, prompt::snoozing);
    clickon("promptwindowyes");

    EXPECT_EQ(openmywindow, noid) << "the question closes";
    EXPECT_EQ(currentview, view::reminderlog);
    EXPECT_EQ(contactsubview, noid);
    EXPECT_EQ(programended, 0);
    EXPECT_EQ(deferredactions[deferredaction::quitsavingpreferences].active, 0);
    EXPECT_EQ(deferredactions[deferredaction::quitsavingprofile].active, 0);
    std::vector<std::string> left;
    // Collects the texts of the entries still in use, in slot order; only the staying cases may
    // remain, in their order, at the front.
    for (const reminderpopup &entry : reminderlog)
        if (entry.inuse)
            left.push_back(entry.text);
    std::vector<std::string> expected;
    for (const logcase &c : cases)
        if (c.stays)
            expected.push_back(c.entry.text);
    EXPECT_EQ(left, expected) << "compacted, in their order";
    // The snoozed entry, still first, is now done and no longer snoozing.
    EXPECT_EQ(reminderlog[0].state, reminderdone);
    EXPECT_EQ(reminderlog[0].snoozestate, -1);
    EXPECT_EQ(daytable[record].daily[3].reminded, 1);
    EXPECT_EQ(daytable[record].general[0].reminded, 1) << "what leaves the log is dismissed, not raised again";
    // The waiting support message has moved from slot 3 to slot 1 and keeps its active mark, so it
    // still pops up.
    EXPECT_EQ(reminderlog[1].active, 1);
    // The log list shows the three entries that stayed.
    EXPECT_EQ(listboxes[findlistbox("reminderlogs")].count, 3);

    EXPECT_EQ(returnview, view::general);
    clickon("today");
    EXPECT_EQ(currentview, view::general) << "Today leads back to the view left before the exit";
    // Today also selects today's day record.
    EXPECT_EQ(selectedday, finddayrecord(currentdate.todayday, currentdate.todaymonth));
}

// No to a delete question leaves the record and clears its list's selection
// and the pressed list's name.
TEST_F(dispatch, noaftertherowdeletequestionsclearsthelistselection)
{
    struct nocase {
        prompt::id question;
        std::vector<const char *> lists;
    };
    // Each question with the lists its No clears: a contact question clears both contact lists.
    const nocase cases[] = {
        {prompt::deletegeneralreminder, {"generalreminders"}},
        {prompt::deletecontact, {"personalcontacts", "businesscontacts"}},
        {prompt::deletetransaction, {"billtransactions"}},
        {prompt::deletebill, {"bills"}},
    };
    for (const nocase &c : cases) {
        // Each list gets a selection of row 0 and a pressed list name, so the clearing shows.
        for (const char *name : c.lists)
            listboxes[findlistbox(name)].selected = 0;
        pressedlistname = c.lists[0];
        showpromptmessage("Delete", "Delete?", c.question);
        clickon("promptwindowno");
        EXPECT_EQ(openmywindow, noid);
        EXPECT_EQ(pressedlistname, "") << c.lists[0];
        for (const char *name : c.lists)
            EXPECT_EQ(listboxes[findlistbox(name)].selected, noid) << name;
    }
}

// Yes to the bills' delete questions clears the pressed list as No does,
// whether or not the row is still there to delete.
TEST_F(dispatch, yestothebillsdeletequestionsclearsthepressedlist)
{
    for (const auto &[question, list] :
         {std::pair{prompt::deletetransaction, "billtransactions"}, std::pair{prompt::deletebill, "bills"}}) {
        // Only the selection and the pressed name are set up; what Yes deletes is not checked.
        listboxes[findlistbox(list)].selected = 0;
        pressedlistname = list;
        showpromptmessage("Delete", "Delete?", question);
        clickon("promptwindowyes");
        EXPECT_EQ(pressedlistname, "") << list;
        EXPECT_EQ(listboxes[findlistbox(list)].selected, noid) << list;
    }
}

// The message's OK puts the text's look back after a highlighted message,
// and the to-do folder editor it covered comes back ready for typing, with
// the text it opened with.
TEST_F(dispatch, themessagesokputsbackitslookandthefoldereditor)
{
    const std::int16_t item = findtextitem("generalmessage");
    ASSERT_GE(item, 0);
    // The text item's look before the highlighted message, to compare after OK.
    const std::uint32_t colour = textitems[item].colour;
    const std::uint8_t style = textitems[item].fontstyle;
    // A highlighted message gives the same text item its own colour and bold.
    showhighlightedmessage("Attention!", "Refused", 0x0000FF);
    EXPECT_EQ(textitems[item].colour, 0x0000FFu);
    EXPECT_EQ(textitems[item].fontstyle, fontbold);
    clickon("generalmessagewindowok");
    EXPECT_EQ(textitems[item].colour, colour);
    EXPECT_EQ(textitems[item].fontstyle, style);

    hidemainviewelements(currentview);
    currentview = view::todos;
    showmainview(view::todos);
    optionmenucontext = menucontext::todo;
    // New Folder from the to-do options menu opens the general editor; the check at the end shows
    // "New Folder" is its starting text.
    processmenuitem(mywindowid::optionsmenu, menucontext::todo, "New Folder");
    ASSERT_EQ(openmywindow, mywindowid::generaleditor);
    // Emptied so that the commit has a name to refuse.
    settextfieldtext("generalremindertext", "");
    committodoeditor(); // refused: "Invalid folder name"
    ASSERT_EQ(openmywindow, mywindowid::generalmessage);
    clickon("generalmessagewindowok");
    EXPECT_EQ(openmywindow, mywindowid::generaleditor);
    // The folder editor's text field is the one being edited again, ready for typing.
    EXPECT_EQ(editedtextfield, std::uint16_t(findtextfield("generalremindertext")));
    EXPECT_EQ(textfieldtext("generalremindertext"), "New Folder");
    EXPECT_EQ(todoeditoldtext, "New Folder");
}

// The general reminder editor is the same window: a message over it gives it
// back with what was typed, not a to-do's text.
TEST_F(dispatch, themessagesokgivesthegeneraleditorbackwithwhatwastyped)
{
    hidemainviewelements(currentview);
    currentview = view::general;
    showmainview(view::general);
    todoeditoldtext = "A to-do";
    openmywindow = mywindowid::generaleditor;
    showmywindow(mywindowid::generaleditor);
    settextfieldtext("generalremindertext", "Lunch");
    // Shown over the open editor, with its OK.
    showgeneralmessage("Attention!", "Refused", 1);
    ASSERT_EQ(openmywindow, mywindowid::generalmessage);
    clickon("generalmessagewindowok");
    EXPECT_EQ(openmywindow, mywindowid::generaleditor);
    EXPECT_EQ(textfieldtext("generalremindertext"), "Lunch");
}

// Enter answers a box whose one button is its OK, from the window or from a
// field the box covers; a box shown without its OK stays.
TEST_F(dispatch, enteranswersamessageasitsokdoes)
{
    struct entercase {
        const char *title;
        std::uint8_t showok;
        bool fromfield;
        bool closes;
    };
    // A box shown with showok 0 has no OK, so Enter leaves it open.
    const entercase cases[] = {
        {"Tip!", 1, false, true},
        {"Attention!", 1, true, true},
        {"Please Wait", 0, false, false},
    };
    for (const entercase &c : cases) {
        SCOPED_TRACE(c.title);
        showgeneralmessage(c.title, "Text", c.showok);
        // The edit box's own key handler, for an Enter typed in a field the box covers.
        if (c.fromfield)
            maineditboxKeyDown(keyenter);
        else
            FormKeyDown(keyenter);
        EXPECT_EQ(openmywindow, c.closes ? mywindowid::id(noid) : mywindowid::generalmessage);
        // Whatever stays open is hidden before the next case.
        if (openmywindow != noid)
            hidemywindow(openmywindow);
    }
}

TEST_F(dispatch, noleavessavingthepreferencesonly)
{
    // The time updater is turned on so the check below can show that No turns it off.
    enabletimer(programtimer::timeupdater, true);
    clickon("exitprogram");
    // No to the save question closes the box and arms only the preferences save.
    clickon("promptwindowno");
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(deferredactions[deferredaction::quitsavingpreferences].active, 1);
    EXPECT_EQ(deferredactions[deferredaction::quitsavingprofile].active, 0);
    EXPECT_FALSE(timerenabled(programtimer::timeupdater));
    // At most six ticks for the save to run and the program to end.
    for (int tick = 0; tick < 6 && !programended; ++tick)
        rundeferredactions();
    EXPECT_EQ(programended, 1);
}

// Yes ends the temporary profile: both its files are written before the end.
TEST_F(dispatch, yesonthetemporaryprofileleaveswritingbothitsfiles)
{
    const std::filesystem::path folder = maketestfolder("dispatch");
    profilefolder = folder.string();
    activeprofilefile = "tempprofile.pro";
    activedatafile = "tempprofile.d26";
    // With the profile marked unwritten, Yes is expected to write both the profile file and the
    // data file into the test folder.
    activeprofileunwritten = 1;
    clickon("exitprogram");
    clickon("promptwindowyes");
    // Yes arms the profile save, shows a message for it and ends the temporary profile at once.
    EXPECT_EQ(deferredactions[deferredaction::quitsavingprofile].active, 1);
    EXPECT_EQ(openmywindow, mywindowid::generalmessage) << "the saving message shows";
    EXPECT_EQ(tempprofileactive, 0);
    for (int tick = 0; tick < 6 && !programended; ++tick)
        rundeferredactions();
    EXPECT_EQ(programended, 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "tempprofile.pro"));
    EXPECT_TRUE(std::filesystem::exists(folder / "tempprofile.d26"));
    std::filesystem::remove_all(folder);
}

TEST_F(dispatch, releaseactsonthepressedelementwhereverthepointerisnow)
{
    const point exit = pointon("exitprogram");
    // The press shows the exit button pressed, with state 1.
    programformimageMouseDown(mousebutton::left, exit.x, exit.y);
    EXPECT_EQ(skinelements[findskinelement("exitprogram")].state, 1);
    // The release comes far from the button, yet it still acts on the element the press chose and
    // clears its pressed state.
    programformimageMouseUp(mousebutton::left, 5, 590);
    EXPECT_EQ(promptid, prompt::saveprofile);
    EXPECT_EQ(openmywindow, mywindowid::prompt);
    EXPECT_EQ(skinelements[findskinelement("exitprogram")].state, 0);
}

TEST_F(dispatch, arightclickrunsnobuttonaction)
{
    // A right-button press and release on the exit button opens no box.
    click(pointon("exitprogram"), mousebutton::right);
    EXPECT_EQ(openmywindow, noid);
}

TEST_F(dispatch, thetitlebandstartsadragandabuttononitdoesnot)
{
    const std::int16_t titleheight = skinsettings[skinline::dragstripheight].number;
    // x 300 in the middle of the title band; the hit test below confirms that no element answers
    // there.
    programformimageMouseDown(mousebutton::left, 300, std::int16_t(titleheight / 2));
    std::string hit;
    getskinelementat(form::mainwindow, 300, std::int16_t(titleheight / 2), 0, hit);
    ASSERT_EQ(hit, "") << "the test point lies on a button";
    EXPECT_EQ(windowdragging, 1);
    EXPECT_EQ(dragorigin.x, 300);
    // Released anywhere, the drag ends.
    programformimageMouseUp(mousebutton::left, 300, 5);
    EXPECT_EQ(windowdragging, 0);

    const point exit = pointon("exitprogram");
    // The exit button lies within the band, yet pressing it starts no drag.
    ASSERT_LE(exit.y, titleheight);
    programformimageMouseDown(mousebutton::left, exit.x, exit.y);
    EXPECT_EQ(windowdragging, 0);
    // The release completes the click, so no press is left pending.
    programformimageMouseUp(mousebutton::left, exit.x, exit.y);
}

TEST_F(dispatch, apresswhileareloadrunschangesnothing)
{
    // paintingsuspended set stands for a reload in progress. The click on the general view button
    // is dropped, and it is not remembered as a pressed element.
    paintingsuspended = 1;
    click(pointon("generalview"));
    paintingsuspended = 0;
    EXPECT_EQ(currentview, view::daily);
    EXPECT_EQ(pressedelementname, "");
}

TEST_F(dispatch, quietmodefromthemenuflipsbothcaptionsandtheblinking)
{
    ASSERT_EQ(quietmode, 0);
    // Each call flips quietmode and the caption of its File menu item; turning quiet mode on arms
    // the blink.
    EnableQuietMode1Click();
    EXPECT_EQ(quietmode, 1);
    EXPECT_EQ(mywindows[mywindowid::fileoptions].items[fileoptionsquietmodeitem], disablequietmodecaption);
    EXPECT_EQ(deferredactions[deferredaction::waitingblink].active, 1);
    reminderwaitingwhilelocked = 1;
    // Turned off while a reminder still waits after a lock, the blink stays armed, and a time
    // update is left pending.
    EnableQuietMode1Click();
    EXPECT_EQ(quietmode, 0);
    EXPECT_EQ(mywindows[mywindowid::fileoptions].items[fileoptionsquietmodeitem], enablequietmodecaption);
    EXPECT_EQ(deferredactions[deferredaction::waitingblink].active, 1)
        << "a reminder held back by the lock keeps blinking";
    EXPECT_EQ(timeupdatepending, 1);
    reminderwaitingwhilelocked = 0;
    // With nothing waiting, switching on and off again leaves nothing to blink, and the action is
    // disarmed.
    EnableQuietMode1Click();
    EnableQuietMode1Click();
    EXPECT_EQ(deferredactions[deferredaction::waitingblink].active, 0);
    // Cleared so the pending update does not carry into later tests.
    timeupdatepending = 0;
}

TEST_F(dispatch, thetiptellstheeditions)
{
    // The tip follows the executable's name, and the portable name gets the longer text; the name
    // is put back at the end.
    exefilename = "Orvane";
    EXPECT_EQ(traytiptext(), "Orvane");
    exefilename = "OrvanePortable";
    EXPECT_EQ(traytiptext(), "Orvane Portable Media");
    exefilename = "Orvane";
}

TEST_F(dispatch, pressandreleasetablesholdtheirentriesinorder)
{
    // "exitprogram" is the release's last entry; the prompt buttons come in
    // the order No before Yes.
    const int count = releaseactioncount();
    ASSERT_GT(count, 0);
    EXPECT_STREQ(releaseactionname(count - 1), "exitprogram");
    // Both start at -1, so a missing No fails the first check below and a missing Yes the second.
    int no = -1, yes = -1;
    for (int entry = 0; entry < count; ++entry) {
        if (std::strcmp(releaseactionname(entry), "promptwindowno") == 0)
            no = entry;
        if (std::strcmp(releaseactionname(entry), "promptwindowyes") == 0)
            yes = entry;
    }
    EXPECT_GE(no, 0);
    EXPECT_LT(no, yes);
    // Every entry names an element of the main window.
    for (int entry = 0; entry < pressactioncount(); ++entry)
        EXPECT_GE(findskinelement(pressactionname(entry)), 0) << pressactionname(entry);
    for (int entry = 0; entry < count; ++entry)
        EXPECT_GE(findskinelement(releaseactionname(entry)), 0) << releaseactionname(entry);
}

TEST_F(dispatch, thetraymenuholdsitsitemsandfollowsquietmode)
{
    exefilename = "Orvane";
    // Puts the icon up with its tip and menu; removetrayicon at the end takes it down again.
    addprogramtosystemtray();
    EXPECT_EQ(traytip(), "Orvane");
    EXPECT_EQ(traymenucaption(downloadlatestversionitem), "Download Latest Version");
    EXPECT_EQ(traymenucaption(1), "-");
    EXPECT_EQ(traymenucaption(enablequietmodeitem), enablequietmodecaption);
    // The tray's quiet-mode caption follows the same toggle as the File menu's.
    EnableQuietMode1Click();
    EXPECT_EQ(traymenucaption(enablequietmodeitem), disablequietmodecaption);
    EnableQuietMode1Click();
    EXPECT_EQ(traymenucaption(enablequietmodeitem), enablequietmodecaption);
    removetrayicon();
    // Turning quiet mode off leaves a time update pending, as in the quiet-mode test; it is
    // cleared here.
    timeupdatepending = 0;
}

TEST_F(dispatch, onlyhttpsaddressesgotothebrowser)
{
    // A file address, a plain http one, an https scheme with nothing after it, and a string with a
    // program name before the address: openwebpage refuses each one and returns false.
    for (const char *address : {"file:///etc/passwd", "http://orvane.quillory.com/download.htm", "https://",
                                "iexplore https://orvane.quillory.com/download.htm"})
        EXPECT_FALSE(openwebpage(address)) << address;
}

TEST_F(dispatch, weekstepsstayinsidetheyear)
{
    struct stepcase {
        int day;
        int month;
        const char *button;
        int expectday;
        int expectmonth;
    };
    // 2026: 21 to 27 December is a whole week of the year, 1 to 4 January is not.
    const stepcase cases[] = {
        {17, 11, "nextweek", 24, 11},
        {26, 11, "nextweek", 31, 11},
        {15, 0, "previousweek", 8, 0},
        {6, 0, "previousweek", 1, 0},
    };
    // From 26 December a full step would land on 2 January, so the step stops at 31 December. From
    // 6 January a step back would leave the year, so it stops at 1 January.
    for (const stepcase &c : cases) {
        selectedday = finddayrecord(c.day, c.month);
        // The daily view is shown again for the chosen day, so the week buttons act on it.
        hidemainviewelements(currentview);
        showmainview(view::daily);
        clickon(c.button);
        EXPECT_EQ(selectedday, finddayrecord(c.expectday, c.expectmonth)) << c.button << " from " << c.day;
    }
}

TEST_F(dispatch, aweekdayofthestripselectsitsdayandtodaycomesback)
{
    // Today's record as SetUp leaves it selected, to compare after Today.
    const std::int16_t today = selectedday;
    clickon("weekday6"); // Sunday 21 June 2026
    EXPECT_EQ(selectedday, finddayrecord(21, 5));
    clickon("today");
    EXPECT_EQ(selectedday, today);
}

// Picking today, from the week strip or "Today", scrolls the daily list to
// noon in the afternoon; a week step onto today and a paste leave the list
// where it was, the pasted row out of sight included.
TEST_F(dispatch, onlyapickeddayscrollsthedailylisttonoon)
{
    // Hour 14 puts the clock in the afternoon.
    clock.hour = 14;
    // 15 June, with months from 0, is the strip's first day and a week after 8 June; the clicks
    // below are expected to select it.
    const std::int16_t today = finddayrecord(15, 5);
    const std::int16_t list = findlistbox("dailyreminders");
    ASSERT_GE(list, 0);
    const auto top = [list] { return listboxes[list].toprow; };
    // Shows the daily view for a day with the list at its top row, and asserts it starts at 0 so
    // any later scroll shows.
    const auto fromtop = [&](std::int16_t day) {
        selectedday = day;
        hidemainviewelements(currentview);
        currentview = view::daily;
        showmainview(view::daily);
        listboxes[list].rememberedrow = 0;
        refreshlist("dailyreminders");
        ASSERT_EQ(top(), 0);
    };
    fromtop(finddayrecord(8, 5));
    // 8 June plus a week reaches the same day, but as a step, so the list stays at the top.
    clickon("nextweek");
    EXPECT_EQ(selectedday, today);
    EXPECT_EQ(top(), 0) << "a week step keeps the scroll";
    fromtop(today);
    clickon("weekday0"); // Monday 15 June, the strip's first day
    EXPECT_EQ(selectedday, today);
    EXPECT_GT(top(), 0) << "a day picked on the strip shows noon";
    fromtop(finddayrecord(8, 5));
    clickon("today");
    EXPECT_GT(top(), 0) << "Today shows noon";

    // A reminder is placed on that day and copied to the item clipboard; the paste below puts it
    // on 16 June.
    setreminderattime(0, today, 2230, "Late call");
    selectedrecord = std::uint16_t(findreminderslotbytime(today, 2230));
    copyitem(clipkind::daily, selectedrecord);
    fromtop(finddayrecord(16, 5));
    optionmenucontext = menucontext::daily;
    // Paste from the daily options menu while the list is at its top: the pasted row is found, but
    // the scroll does not follow it.
    processmenuitem(mywindowid::optionsmenu, menucontext::daily, "Paste");
    EXPECT_GE(findreminderslotbytime(selectedday, 2230), 0) << "pasted";
    EXPECT_EQ(top(), 0) << "a paste keeps the scroll";
}

TEST_F(dispatch, asortmenudropsfromitsbutton)
{
    struct sortcase {
        view::id view;
        view::id subview;
        const char *button;
        mywindowid::id menu;
    };
    // Bills and the reminder log have no subview. The contacts view opens its subview's own sort
    // menu through the same button.
    const sortcase cases[] = {
        {view::bills, noid, "sortbills", mywindowid::billsort},
        {view::contacts, view::personalcontacts, "sortcontacts", mywindowid::personalcontactsort},
        {view::contacts, view::businesscontacts, "sortcontacts", mywindowid::businesscontactsort},
        {view::reminderlog, noid, "sortreminderlogs", mywindowid::reminderlogsort},
    };
    // The size of the large rectangle image, which each menu is placed against.
    const int w4 = skinimagewidth(imageslot::largerectangle);
    const int h4 = skinimageheight(imageslot::largerectangle);
    for (const sortcase &c : cases) {
        SCOPED_TRACE(c.button);
        if (c.subview != noid) {
            showcontactsubview(c.subview);
        } else {
            hidemainviewelements(currentview);
            contactsubview = noid;
            currentview = c.view;
            showmainview(c.view);
        }
        clickon(c.button);
        ASSERT_EQ(openmywindow, c.menu);
        const skinelement &button = skinelements[findskinelement(c.button)];
        const mywindow &menu = mywindows[c.menu];
        // The menu's right edge meets the right edge of that image at the button, and its top sits
        // just below it. With a button at x 300, an image 120 wide and a menu 150 wide, the menu
        // starts at x 270.
        EXPECT_EQ(menu.x, button.x + w4 - menu.width);
        EXPECT_EQ(menu.y, button.y + h4);
        // The menu is closed before the next case.
        hidemywindow(openmywindow);
    }
}
