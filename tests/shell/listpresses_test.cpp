// The main window's lists under real presses on the default skin: rows open
// their editors and option menus, arrows, thumb and wheel scroll, released
// rows jump to their item and flash it.
#include "realskin.h"

#include "bills/bills.h"
#include "organiser/daytable.h"
#include "organiser/listrowpresses.h"
#include "organiser/monthselector.h"
#include "organiser/popupstate.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderpopupcommands.h"
#include "organiser/reminderslots.h"
#include "organiser/rowreleases.h"
#include "organiser/search.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/editbox.h"
#include "platform/forms.h"
#include "profiles/profileprefs.h"
#include "shell/keyboard.h"
#include "shell/listrefill.h"
#include "shell/pointermove.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "shell/rowactions.h"
#include "skin/deferredactionids.h"
#include "skin/formpictures.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/mywindowids.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/windowlayout.h"

#include "skin/viewids.h"
#include "skinload.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace
{

struct point {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

void press(point at, mousebutton button = mousebutton::left)
{
    programformimageMouseDown(button, at.x, at.y);
}

void release(point at, mousebutton button = mousebutton::left)
{
    programformimageMouseUp(button, at.x, at.y);
}

void click(point at, mousebutton button = mousebutton::left)
{
    press(at, button);
    release(at, button);
}

std::string fieldtext(const char *name)
{
    return textfields[findtextfield(name)].text;
}

} // namespace

class mainlists : public realskin
{
  protected:
    std::int16_t daily = -1;

    void SetUp() override
    {
        realskin::SetUp();
        disarmalldeferredactions();
        showview(view::daily);
        daily = findlistbox("dailyreminders");
        ASSERT_GE(daily, 0);
    }

    static void showview(view::id v)
    {
        hidemainviewelements(currentview);
        currentview = v;
        showmainview(v);
        refreshmainwindow();
    }

    // The middle of the list's row (counted from its first row), scrolled into view first.
    static point rowpoint(std::int16_t list, int row)
    {
        scrolllisttorow(list, std::int16_t(row));
        const listbox &box = listboxes[list];
        return {std::int16_t(box.x + 30),
                std::int16_t(box.y + 5 + (row - box.toprow) * (box.rowheight + box.rowgap) + box.rowheight / 2)};
    }

    void setdaily(std::int16_t slot, std::int16_t time, const char *text)
    {
        daytable[selectedday].daily[slot].time = time;
        daytable[selectedday].daily[slot].text = text;
        refreshlist("dailyreminders");
    }
};

TEST_F(mainlists, aleftpressonadailyrowopensitseditor)
{
    struct editcase {
        int row;
        const char *text;
        std::uint16_t selectedtime;
        const char *partial;
        std::uint8_t offhour;
    };
    setdaily(30, 935, "Dentist");
    // Rows in time order: 0:00 .. 9:00, then 9:35 at row 10.
    const editcase cases[] = {{9, "New Reminder", 900, "00", 0}, {10, "Dentist", 900, "35", 1}};
    for (const editcase &c : cases) {
        const point at = rowpoint(daily, c.row);
        press(at);
        EXPECT_EQ(openmywindow, mywindowid::dailyeditor) << c.row;
        EXPECT_EQ(fieldtext("dailyremindertext"), c.text) << c.row;
        EXPECT_EQ(editedtextfield, findtextfield("dailyremindertext")) << c.row;
        EXPECT_EQ(selectedtime, c.selectedtime) << c.row;
        EXPECT_EQ(fieldtext("partialmins"), c.partial) << c.row;
        EXPECT_EQ(dailyrownotonhour, c.offhour) << c.row;
        EXPECT_EQ(pendingopenaction, openaction::daily);
        release(at);
        EXPECT_EQ(openmywindow, mywindowid::dailyeditor) << "the release leaves the editor open";
        hidemywindow(openmywindow);
    }
}

TEST_F(mainlists, arightpressopenstheoptionmenuatthepointerinsidethewindow)
{
    const point at = rowpoint(daily, 9);
    click(at, mousebutton::right);
    ASSERT_EQ(openmywindow, mywindowid::optionsmenu);
    const mywindow &menu = mywindows[mywindowid::optionsmenu];
    EXPECT_EQ(optionmenucontext, menucontext::daily);
    EXPECT_EQ(menu.title, "Daily Options");
    EXPECT_EQ(menu.itemcount, 11);
    EXPECT_EQ(menu.x, at.x - 10);
    EXPECT_EQ(menu.y, std::min(at.y - 40, 600 - (menu.height + 20)));
    EXPECT_EQ(selectedrecord, listboxes[daily].rows[9].sourceindex);

    // Choosing an item hands it to the menu commands, which close the menu.
    const int height = skinsettings[skinline::menuitemheight].number;
    const point item{std::int16_t(menu.x + menu.width / 2), std::int16_t(menu.y + menu.firstitemy + height / 2)};
    programformimageMouseMove(item.x, item.y);
    EXPECT_EQ(highlightedmywindowitem, 0);
    click(item);
    EXPECT_EQ(openmywindow, noid);

    // The last visible row, near the window's foot: the menu moves up into the window.
    const listbox &box = listboxes[daily];
    click(rowpoint(daily, box.toprow + box.visiblerows - 1), mousebutton::right);
    ASSERT_EQ(openmywindow, mywindowid::optionsmenu);
    EXPECT_LE(menu.y + menu.height, 600);
    EXPECT_LE(menu.x + menu.width, programformimage.width());
}

TEST_F(mainlists, arrowsandthewheelscrollthedailylistbetweenitsends)
{
    listbox &box = listboxes[daily];
    ASSERT_GT(box.count, box.visiblerows);
    const int last = box.count - box.visiblerows;
    const auto down = pixelofelement("dailyremindersscrolldown");
    const auto up = pixelofelement("dailyremindersscrollup");
    ASSERT_TRUE(down && up);
    box.toprow = 0;
    box.thumbposition = 0;
    for (int step = 0; step < box.count + 2; ++step)
        click({down->x, down->y});
    EXPECT_EQ(box.toprow, last);
    for (int step = 0; step < box.count + 2; ++step)
        click({up->x, up->y});
    EXPECT_EQ(box.toprow, 0);

    const point inside{std::int16_t(box.x + 30), std::int16_t(box.y + 40)};
    programformimageMouseWheel(inside.x, inside.y, 3);
    EXPECT_EQ(box.toprow, 3);
    programformimageMouseWheel(inside.x, inside.y, 300);
    EXPECT_EQ(box.toprow, last);
    programformimageMouseWheel(inside.x, inside.y, -300);
    EXPECT_EQ(box.toprow, 0);
    // Away from every list the wheel scrolls nothing.
    programformimageMouseWheel(2, 2, 3);
    EXPECT_EQ(box.toprow, 0);
}

TEST_F(mainlists, thethumbisdraggedandletgo)
{
    listbox &box = listboxes[daily];
    const int arrow = skinimagesizes[imageslot::uparrow].height;
    const int width = skinimagesizes[imageslot::uparrow].width;
    const std::int16_t x = std::int16_t(box.scrollmode == 1 ? box.x + box.width + box.arrowxoffset + width / 2
                                                            : box.x - width + box.arrowxoffset + width / 2);
    const std::int16_t y = std::int16_t(box.y + arrow + 2);
    press({x, y});
    ASSERT_EQ(draggedlistbox, std::uint16_t(daily));
    EXPECT_EQ(box.thumbgrabbed, 1);
    programformimageMouseMove(x, 599);
    EXPECT_EQ(box.toprow, box.count - box.visiblerows);
    programformimageMouseMove(x, 0);
    EXPECT_EQ(box.toprow, 0);
    release({x, 0});
    EXPECT_EQ(draggedlistbox, noid);
    EXPECT_EQ(box.thumbgrabbed, 0);
    programformimageMouseMove(x, 599);
    EXPECT_EQ(box.toprow, 0) << "a released thumb no longer follows";
}

TEST_F(mainlists, aspecialeventcannotbeeditedfromitsrow)
{
    showview(view::general);
    generalreminder &slot = daytable[selectedday].general[0];
    slot.text = "Midsummer";
    slot.inuse = 1;
    slot.specialevent = 1;
    refreshlist("generalreminders");
    click(rowpoint(findlistbox("generalreminders"), 0));
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(textitems[findtextitem("generalmessage")].text, "Can't edit a Special Event");
}

TEST_F(mainlists, asearchresultopensitsdayandflashesitsrow)
{
    const std::int16_t target = finddayrecord(20, 6);
    daytable[target].daily[30].time = 1415;
    daytable[target].daily[30].text = "Ferry";
    // The search reads each day in time order, so its result names the sorted slot.
    sortdayremindersbytime(target);
    const std::int16_t slot = findreminderslotbytime(target, 1415);
    searchresulttable[0].kind = 1;
    searchresulttable[0].sourceindex = slot;
    searchresulttable[0].day = 20;
    searchresulttable[0].month = 6;
    searchresulttable[0].text = "Ferry";
    searchresulttable[0].displaytext = "Ferry";
    showview(view::search);
    refreshlist("searchresults");
    click(rowpoint(findlistbox("searchresults"), 0));
    EXPECT_EQ(currentview, view::daily);
    EXPECT_EQ(selectedday, target);
    // 24 hour rows, the 14:15 reminder after 14:00.
    EXPECT_EQ(flashrow, 15);
    EXPECT_EQ(listboxes[daily].rows[15].sourceindex, slot);
    EXPECT_EQ(daytable[target].daily[slot].text, "Ferry");
    EXPECT_EQ(deferredactions[deferredaction::rowflash].active, 1);
    const listbox &box = listboxes[daily];
    EXPECT_TRUE(box.toprow <= 15 && 15 < box.toprow + box.visiblerows) << "the row is in view";
}

TEST_F(mainlists, atodoiscrossedoffthendeletedorundonebytherightbutton)
{
    todotable[0].text = "Shopping";
    struct crosscase {
        std::uint8_t deletefirst;
        bool right;
        std::uint8_t crossedbefore;
        std::uint8_t crossedafter;
        bool kept;
    };
    const crosscase cases[] = {
        {0, false, 0, 1, true},  // the first press crosses it off
        {0, false, 1, 0, false}, // a crossed-off item goes
        {1, false, 0, 0, false}, // the option deletes at once
        {0, true, 1, 0, true},   // the right button takes the cross off
    };
    for (const crosscase &c : cases) {
        todotable[0].text = "Shopping";
        todotable[0].crossedoff = c.crossedbefore;
        todotable[0].deletepressed = 1;
        profileoptions.deletetodoitemonfirstclick = c.deletefirst;
        selectedrecord = 0;
        pendingrowaction = rowaction::todo;
        if (c.right)
            uncrosspressedtodo();
        else
            runpendingrowaction();
        EXPECT_EQ(pendingrowaction, noid);
        EXPECT_EQ(todotable[0].deletepressed, 0);
        EXPECT_EQ(todotable[0].crossedoff, c.crossedafter);
        EXPECT_EQ(!todotable[0].text.empty(), c.kept);
    }
}

// Presses on folder rows inside the double-click window, as the user gives
// them: each press with its release, the window's deferred action not run out.
TEST_F(mainlists, onlytwoquickpressesonthesamefolderopenorcloseit)
{
    ASSERT_EQ(storetodofolder(0, "Home", false), todochange::stored);
    ASSERT_EQ(storetodofolder(1, "Work", false), todochange::stored);
    for (todoitem &entry : todotable)
        entry.folderopen = 0;
    showview(view::todos);
    const std::int16_t todos = findlistbox("todos");
    refreshlist("todos");
    ASSERT_EQ(listboxes[todos].count, 2);
    const std::string first = listboxes[todos].rows[0].text;
    const std::string second = listboxes[todos].rows[1].text;

    struct presscase {
        const char *what;
        std::vector<int> rows; // the rows pressed, in order, inside the window
        bool firstopen, secondopen;
        const char *folderfield; // the folder the editor's field names after them
    };
    const presscase cases[] = {
        {"one press", {0}, false, false, "first"},
        {"two on one folder", {0, 0}, true, false, "first"},
        {"two on two folders", {0, 1}, false, false, "second"},
        {"back to the first folder", {0, 1, 0}, false, false, "first"},
        {"the second folder twice after the first", {0, 1, 1}, false, true, "second"},
    };
    for (const presscase &c : cases) {
        for (todoitem &entry : todotable)
            entry.folderopen = 0;
        disarmalldeferredactions();
        folderclickcount = 0;
        todofolderpressed = 0;
        refreshlist("todos");
        for (const int row : c.rows)
            click(rowpoint(todos, row));
        EXPECT_EQ(istodofolderopen(first), c.firstopen) << c.what;
        EXPECT_EQ(istodofolderopen(second), c.secondopen) << c.what;
        EXPECT_EQ(fieldtext("todofolder"), std::string_view(c.folderfield) == "first" ? first : second) << c.what;
        EXPECT_EQ(openmywindow, noid) << c.what << ": a folder press opens no editor";
    }
}

// The column of icons beside the rows: a daily tick flips the alarm at once; a
// general reminder's delete icon asks first, a special event's does nothing.
TEST_F(mainlists, checkcolumnpressesactontheirrows)
{
    const auto iconpoint = [](std::int16_t list, int row) {
        const point inrow = rowpoint(list, row);
        return point{std::int16_t(mainparts::skinnumberline(skinline::dailyiconx) + 2), std::int16_t(inrow.y + 1)};
    };
    setdaily(10, 930, "Dentist");
    sortdayremindersbytime(selectedday);
    refreshlist("dailyreminders");
    const std::int16_t slot = findreminderslotbytime(selectedday, 930);
    const std::uint8_t before = daytable[selectedday].daily[slot].enabled;
    click(iconpoint(daily, 10));
    EXPECT_NE(daytable[selectedday].daily[slot].enabled, before);
    EXPECT_EQ(openmywindow, noid) << "the tick opens no editor";

    showview(view::general);
    const std::int16_t general = findlistbox("generalreminders");
    daytable[selectedday].general[0] = {};
    daytable[selectedday].general[0].text = "Midsummer";
    daytable[selectedday].general[0].inuse = 1;
    daytable[selectedday].general[0].specialevent = 1;
    daytable[selectedday].general[1] = {};
    daytable[selectedday].general[1].text = "Pay rent";
    daytable[selectedday].general[1].inuse = 1;
    refreshlist("generalreminders");
    click(iconpoint(general, 0));
    EXPECT_EQ(openmywindow, noid) << "a special event's icon does nothing";
    EXPECT_EQ(daytable[selectedday].general[0].deletepressed, 0);
    click(iconpoint(general, 1));
    EXPECT_EQ(openmywindow, mywindowid::prompt);
    EXPECT_EQ(daytable[selectedday].general[1].deletepressed, 0) << "the release took the press";
    EXPECT_EQ(daytable[selectedday].general[1].text, "Pay rent") << "nothing is deleted before the answer";
}

// The pay icon of a current bill and the delete icon of a transaction arm
// their release; a paid bill's column and the program's own transaction lines
// arm nothing; a to-do's box crosses it off at the release.
TEST_F(mainlists, billtransactionandtodocolumnsarmtheirrelease)
{
    const auto iconpoint = [](std::int16_t list, int row) {
        const point inrow = rowpoint(list, row);
        return point{std::int16_t(mainparts::skinnumberline(skinline::dailyiconx) + 2), std::int16_t(inrow.y + 1)};
    };
    billtable[0].inuse = 1;
    billtable[0].name = "Power";
    billtable[0].billtype = regularpaymentsbill;
    billtable[1].inuse = 1;
    billtable[1].name = "Loan";
    billtable[1].billtype = payasyougobill;
    billtable[1].currentbalance = 0;
    billtable[0].transactions[0].details = "#Statement 1";
    billtable[0].transactions[0].transactiontype = 7;
    billtable[0].transactions[1].details = "Paid cash";
    billtable[0].transactions[1].transactiontype = 0;

    struct columncase {
        const char *name;
        view::id view;
        view::id mode; // billlistmode
        const char *list;
        int row;
        std::uint16_t armed; // pendingrowaction after the press
        // The row's pressed mark: a bill's is a word, a transaction's a byte.
        std::variant<std::int16_t *, std::uint8_t *> pressedmark;
    };
    const columncase cases[] = {
        {"current bill", view::bills, view::currentbills, "bills", 0, rowaction::bill, &billtable[0].pressed},
        {"paid bill", view::bills, view::paidbills, "bills", 0, noid, &billtable[1].pressed},
        {"statement line", view::transactions, view::currentbills, "billtransactions", 0, noid,
         &billtable[0].transactions[0].pressed},
        {"transaction", view::transactions, view::currentbills, "billtransactions", 1, rowaction::transaction,
         &billtable[0].transactions[1].pressed},
    };
    for (const columncase &c : cases) {
        billlistmode = c.mode;
        selectedrecord = 0;
        pendingrowaction = noid;
        showview(c.view);
        refreshlist(c.list);
        press(iconpoint(findlistbox(c.list), c.row));
        EXPECT_EQ(pendingrowaction, c.armed) << c.name;
        EXPECT_EQ(std::visit([](auto *mark) { return int(*mark); }, c.pressedmark), c.armed == noid ? 0 : 1) << c.name;
        std::visit([](auto *mark) { *mark = 0; }, c.pressedmark);
        pendingrowaction = noid;
        release({0, 0});
        hidemywindow(openmywindow);
    }
    billlistmode = view::currentbills;

    // Paid between the press and the release, a pay-as-you-go bill gets no quick payment.
    billtable[1].currentbalance = 20 * moneyscale;
    showview(view::bills);
    refreshlist("bills");
    press(iconpoint(findlistbox("bills"), 1));
    ASSERT_EQ(pendingrowaction, rowaction::bill);
    ASSERT_EQ(selectedrecord, 1);
    billtable[1].currentbalance = 0;
    release({0, 0});
    EXPECT_EQ(pendingrowaction, noid);
    EXPECT_EQ(billtable[1].pressed, 0);
    EXPECT_NE(openmywindow, mywindowid::transactioneditor);

    showview(view::todos);
    todotable[0].text = "Post the letter";
    refreshlist("todos");
    click(iconpoint(findlistbox("todos"), 0));
    EXPECT_EQ(todotable[0].crossedoff, 1);
    EXPECT_EQ(undoname, "crossoff todo item");
}

// A stored text longer than the field it is opened in (a reminder added where
// 70 characters were allowed, in the daily editor's 53; a to-do of 80 in the
// editor's 70; a folder name of 70 in the folder field's 25) goes back into
// its record whole when the editor's Enter or a press elsewhere stores it.
TEST_F(mainlists, atextlongerthanitsfieldisstoredwhole)
{
    if (!formexists(form::mainwindow))
        createform(form::mainwindow, "Orvane", {});
    createeditbox(form::mainwindow, maineditboxhandlers());
    const std::string reminder = "Renew passport online: photo, old passport number, card payment ready";
    const std::string todo(78, 't');
    const std::string folder(60, 'f');
    ASSERT_GT(reminder.size(), std::size_t(textfields[findtextfield("dailyremindertext")].maxlength));
    ASSERT_GT(todo.size(), std::size_t(textfields[findtextfield("generalremindertext")].maxlength));
    ASSERT_GT(folder.size(), std::size_t(textfields[findtextfield("todofolder")].maxlength));

    // Rows in time order: 0:00 .. 10:00, then 10:15 at row 11.
    setdaily(30, 1015, reminder.c_str());
    const point row = rowpoint(daily, 11);
    click(row);
    ASSERT_EQ(openmywindow, mywindowid::dailyeditor);
    EXPECT_EQ(editboxtext(form::mainwindow), reminder);
    maineditboxKeyDown(keyenter);
    EXPECT_EQ(openmywindow, noid);
    std::string stored;
    for (const dailyreminder &slot : daytable[selectedday].daily)
        if (slot.time == 1015)
            stored = slot.text.str();
    EXPECT_EQ(stored, reminder);

    ASSERT_EQ(storetodofolder(0, folder, false), todochange::stored);
    ASSERT_EQ(storetodoitem(-1, todo, folder), todochange::stored);
    showview(view::todos);
    refreshlist("todos");
    ASSERT_GE(findtodofolder(todo), 0);
    click(rowpoint(findlistbox("todos"), 1));
    ASSERT_EQ(openmywindow, mywindowid::generaleditor);
    EXPECT_EQ(editboxtext(form::mainwindow), todo);
    maineditboxKeyDown(keyenter);
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(todotable[findtodofolder(todo)].text, todo);
    EXPECT_EQ(todotable[findtodofolder(todo)].folder, folder);

    // The folder field took the item's folder; pressed and left, it keeps it.
    const textfield &field = textfields[findtextfield("todofolder")];
    ASSERT_EQ(field.text, folder);
    click({std::int16_t(field.x + 5), std::int16_t(field.y + 5)});
    ASSERT_EQ(editedtextfield, findtextfield("todofolder"));
    EXPECT_EQ(editboxtext(form::mainwindow), folder);
    click({std::int16_t(field.x + 5), std::int16_t(field.y + 5)});
    EXPECT_EQ(field.text, folder);
    parkeditbox(form::mainwindow);
    editedtextfield = noid;
}

// A reminder kept over the New Year names no slot: its day went with last
// year's table. Its pop-up's Show and a press on its log row open the
// reminder log with its row selected, its kind's Include filter ticked again
// when the user had left that kind out; a reminder that still has its day
// leads there.
TEST_F(mainlists, areminderkeptoverthenewyearopensthelogatitsrow)
{
    const std::int16_t today = finddayrecord(currentdate.todayday, currentdate.todaymonth);
    daytable[today].daily[4].time = 1100;
    daytable[today].daily[4].text = "Standup";
    for (int k = 0; k < 3; ++k)
        addreminderlogentry(generalreminderkind, std::int16_t(k), 0, 2, 0, 0, "Older " + std::to_string(k), 0, 0);
    const std::uint16_t kept = addreminderlogentry(dailyreminderkind, -1, 3, 31, 11, 2330, "See the year out", 0, 0);
    reminderlog[kept].state = reminderurgent;
    const std::uint16_t keptgeneral =
        addreminderlogentry(generalreminderkind, -1, 2, 30, 11, 0, "Renew the permit", 0, 0);
    const std::uint16_t dated = addreminderlogentry(dailyreminderkind, 4, 1, std::int16_t(currentdate.todayday),
                                                    std::int16_t(currentdate.todaymonth), 1100, "Standup", 0, 0);
    ASSERT_TRUE(keptovernewyear(reminderlog[kept]));
    ASSERT_TRUE(keptovernewyear(reminderlog[keptgeneral]));
    ASSERT_FALSE(keptovernewyear(reminderlog[dated]));
    constexpr const char *filters[] = {"showdailyreminderlogs", "showgeneralreminderlogs", "showtodoreminderlogs",
                                       "showbillreminderlogs"};
    // Every filter ticked or unticked, as the user's presses leave them.
    const auto tickfilters = [&](bool ticked) {
        for (const char *filter : filters)
            skinelements[findskinelement(filter)].state = ticked ? 1 : 0;
        searchchoicepress(filters[0]);
    };
    const std::int16_t log = findlistbox("reminderlogs");
    const auto rowof = [log](std::uint16_t entry) {
        refreshlist("reminderlogs");
        for (int row = 0; row < listboxes[log].count; ++row)
            if (listboxes[log].rows[row].sourceindex == entry)
                return row;
        return -1;
    };
    const auto show = [](std::uint16_t entry) {
        choosepopupentry(entry);
        currentpopupcopy = reminderlog[entry];
        popupstarted();
        reminderpopupcommand("reminderpopupshoworvane");
    };
    const auto pressrow = [&](std::uint16_t entry) {
        showview(view::reminderlog);
        const int row = rowof(entry);
        ASSERT_GE(row, 0);
        click(rowpoint(log, row));
    };
    const struct {
        const char *what;
        std::function<void(std::uint16_t)> act;
        std::uint16_t entry;
        view::id view;
        const char *leftout; // the filter of the entry's kind, all four unticked first; or none
    } cases[] = {
        {"Show of the kept reminder", show, kept, view::reminderlog, nullptr},
        {"a press on the kept reminder's row", pressrow, kept, view::reminderlog, nullptr},
        {"Show of the kept reminder, every kind left out of the log", show, kept, view::reminderlog,
         "showdailyreminderlogs"},
        {"Show of the kept general reminder, every kind left out of the log", show, keptgeneral, view::reminderlog,
         "showgeneralreminderlogs"},
        {"Show of a reminder with its day", show, dated, view::daily, nullptr},
        {"a press on the row of a reminder with its day", pressrow, dated, view::daily, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        tickfilters(c.leftout == nullptr);
        showview(view::todos);
        listboxes[log].selected = noid;
        selectedday = finddayrecord(2, 0);
        // Popped up urgent, it is marked in the log; a press in the log or
        // Show takes the mark away, which fills the log anew.
        reminderlog[c.entry].urgentmark = 1;
        c.act(c.entry);
        EXPECT_EQ(currentview, c.view);
        if (c.view == view::reminderlog) {
            const listbox &box = listboxes[log];
            ASSERT_NE(box.selected, noid) << "no row selected";
            EXPECT_EQ(box.rows[box.selected].sourceindex, c.entry);
            EXPECT_TRUE(box.toprow <= box.selected && box.selected < box.toprow + box.visiblerows)
                << "the row is in view";
            // Its kind's filter ticked, as a press on it would; the kinds
            // left out besides stay out.
            if (c.leftout)
                for (int filter = 0; filter < 4; ++filter) {
                    const bool included = filters[filter] == std::string_view(c.leftout);
                    EXPECT_EQ(skinelements[findskinelement(filters[filter])].state, included ? 1 : 0)
                        << filters[filter];
                    EXPECT_EQ(reminderlogfilters[filter], included) << filters[filter];
                }
        } else {
            EXPECT_EQ(selectedday, today);
        }
        if (popuprunning)
            popupstopped();
    }
}
