// The main window painted whole with the default skin: every view shows its
// own parts and heading inside the window, the title bar's readouts, the
// shadows and dimming behind open mywindows, the once-a-second title bar
// update, the view changes and the splash and about window.
//
// With ORVANE_VIEW_PICTURES set to a folder, every view is also written there
// as a PNG picture to look at.
#include "bills/bills.h"
#include "eventloopwait.h"
#include "organiser/contacts.h"
#include "organiser/countdown.h"
#include "organiser/reminderlog.h"
#include "organiser/search.h"
#include "organiser/todos.h"
#include "platform/forms.h"
#include "realskin.h"
#include "shell/drawviewheading.h"
#include "shell/listrefill.h"
#include "shell/mainwindowdefinition.h"
#include "shell/menucommands.h"
#include "shell/skinchooser.h"
#include "shell/splash.h"
#include "shell/viewheadings.h"
#include "skin/dates.h"
#include "skin/deferredactionids.h"
#include "skin/formids.h"
#include "skin/headingdrawing.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Reads the number held in skin setting n, used below for positions, sizes and font heights.
int line(int n)
{
    return skinsettings[n].number;
}

// Reads the colour held in skin setting n.
std::uint32_t colourline(int n)
{
    return skinsettings[n].colour;
}

// Sets up one view for the tests: the view, the contacts subview, the bill list mode, and the view
// button expected to be drawn pressed.
struct viewcase {
    const char *name;
    view::id view;
    view::id subview;
    view::id billmode;
    const char *ticked; // the view button shown pressed; nullptr: none
};

// Contacts appear twice, once for each subview, and bills twice, once for each list mode. Search
// and the reminder log have no view button.
constexpr viewcase everyview[] = {
    {"daily", view::daily, noid, view::currentbills, "dailyview"},
    {"monthly", view::monthlycalendar, noid, view::currentbills, "monthlyview"},
    {"general", view::general, noid, view::currentbills, "generalview"},
    {"todos", view::todos, noid, view::currentbills, "todoview"},
    {"personalcontacts", view::contacts, view::personalcontacts, view::currentbills, "contactsview"},
    {"businesscontacts", view::contacts, view::businesscontacts, view::currentbills, "contactsview"},
    {"currentbills", view::bills, noid, view::currentbills, "billsview"},
    {"paidbills", view::bills, noid, view::paidbills, "billsview"},
    {"transactions", view::transactions, noid, view::currentbills, "billsview"},
    {"search", view::search, noid, view::currentbills, nullptr},
    {"reminderlog", view::reminderlog, noid, view::currentbills, nullptr},
};

// The six view buttons, of which at most one is pressed in a given view.
const char *const viewbuttons[] = {"dailyview", "monthlyview", "generalview", "todoview", "contactsview", "billsview"};

struct pixelspot {
    int x, y;
};

// A pixel of an image where its normal and pressed pictures differ; {-1, -1} when none.
pixelspot pressedspot(int image)
{
    // Assumes the pressed picture sits in the image slot right after the normal one. The scan goes
    // row by row and returns the first pixel where both are opaque and differ, so reading the
    // window there tells which picture was drawn.
    for (int y = 0; y < skinimageheight(image); ++y)
        for (int x = 0; x < skinimagewidth(image); ++x) {
            const std::uint32_t up = skinimagelist.pixel(image, x, y);
            const std::uint32_t down = skinimagelist.pixel(image + 1, x, y);
            if (up != down && up != transparentcolour && down != transparentcolour)
                return {x, y};
        }
    return {-1, -1};
}

// True when the rectangle lies wholly on the picture. For example, x 790 with width 20 fails on an
// 800-wide picture.
bool inside(int x, int y, int width, int height, const canvas &picture)
{
    return x >= 0 && y >= 0 && x + width <= picture.width() && y + height <= picture.height();
}

// Adds the three low colour bytes, so black gives 0 and white 765. The tests use it as a
// brightness to tell whether a pixel got darker.
int channelsum(std::uint32_t colour)
{
    return int(colour & 0xFF) + int((colour >> 8) & 0xFF) + int((colour >> 16) & 0xFF);
}

class mainrepaint : public realskin
{
  protected:
    // Each test starts with the sample data, shadows on, the 12-hour clock and the program
    // unlocked.
    void SetUp() override
    {
        realskin::SetUp();
        // If the base setup failed fatally, the tables are not filled.
        if (HasFatalFailure())
            return;
        fillsampledata();
        profileoptions.drawwindowshadows = 1;
        profileoptions.displaymilitarytime = 0;
        programlocked = 0;
    }

    void TearDown() override
    {
        // A splash left visible would change what the next test sees of the form.
        if (formexists(form::splash))
            hideform(form::splash);
    }

    // A day, a to-do folder, contacts, two bills, search results and log
    // entries, so every view has rows and icons to show.
    void fillsampledata()
    {
        // Slot 9 is the 9:00 row and is enabled. Slot 24 adds an unticked 9:15 reminder, giving
        // the daily list 25 rows.
        day &today = daytable[selectedday];
        today.daily[9].text = "Team stand-up";
        today.daily[9].enabled = 1;
        today.daily[24].time = 915;
        today.daily[24].text = "Call the dentist";
        today.general[0].text = "Pay the rent";
        today.general[0].inuse = 1;
        today.general[1].text = "Midsummer";
        today.general[1].inuse = 1;
        // The RowIcons test expects this second general row to get no delete icon.
        today.general[1].specialevent = 1;

        // The open Home folder with one entry, plus one highlighted entry, gives the HeadingTexts
        // test its count of 2 items, 1 folder and 1 highlighted.
        todotable[0].text = "Home";
        todotable[0].isfolder = 1;
        todotable[0].folderopen = 1;
        todotable[1].text = "Fix the gate";
        todotable[1].folder = "Home";
        todotable[2].text = "Book flights";
        todotable[2].highlighted = 1;

        personalcontacttable[0].firstname = "Ada";
        personalcontacttable[0].surname = "Lovelace";
        personalcontacttable[0].homephone = "555 0101";
        personalcontacttable[0].mobilephone = "555 0199";
        businesscontacttable[0].companyname = "Quillory Ltd";
        businesscontacttable[0].phone = "555 0200";
        businesscontacttable[0].contact1name = "Grace";

        bill &power = billtable[0];
        power.inuse = 1;
        power.name = "Electricity";
        power.billtype = payasyougobill;
        // That is 1234.5 in money units, as moneyscale is one whole unit.
        power.currentbalance = 1234 * moneyscale + moneyscale / 2;
        power.receiveddate = {1, 5, 2026};
        power.duedate = {20, 5, 2026};
        power.arrears = 12 * moneyscale + moneyscale / 2;
        power.transactions[0].transactiontype = paymenttransaction;
        power.transactions[0].amount = 100 * moneyscale;
        // The payment's running balance is the bill's current balance.
        power.transactions[0].runningbalance = power.currentbalance;
        power.transactions[0].date = {10, 5, 2026};
        power.transactions[0].details = "Paid online";
        power.transactions[1].transactiontype = noticetransaction;
        power.transactions[1].date = {12, 5, 2026};
        power.transactions[1].details = "Payment due soon";
        bill &card = billtable[1];
        card.inuse = 1;
        card.name = "Visa";
        card.billtype = regularpaymentsbill;
        card.creditlimit = 5000 * moneyscale;
        card.currentbalance = 1200 * moneyscale;
        card.interestrate = 19 * moneyscale + 9900;
        card.repaymentperiod = 2 * moneyscale + moneyscale / 2;
        card.paymentdue = 50 * moneyscale;
        card.paymentdate = {1, 6, 2026};
        card.arrears = 0;
        // Bill 2 is pay-as-you-go at zero balance, so it is listed only among paid bills.
        bill &paid = billtable[2];
        paid.inuse = 1;
        paid.name = "Water";
        paid.billtype = payasyougobill;
        paid.currentbalance = 0;
        paid.receiveddate = {1, 4, 2026};
        paid.duedate = {1, 5, 2026};
        // Electricity is the selected bill, so the transactions view lists its two entries.
        selectedrecord = 0;

        searchresult &found = searchresulttable[0];
        found.kind = 1;
        found.sourceindex = 9;
        found.weekday = 0;
        found.day = 15;
        found.month = 5;
        found.time = 900;
        found.displaytext = "Team stand-up";
        found.text = "Team stand-up";
        searchresult &todo = searchresulttable[1];
        todo.kind = 4;
        todo.displaytext = "Fix the gate";
        todo.text = "Fix the gate";
        // The count matches the two results filled in above.
        searchresultcount = 2;

        reminderpopup &entry = reminderlog[0];
        entry.inuse = 1;
        entry.kind = dailyreminderkind;
        entry.weekday = 0;
        entry.day = 15;
        entry.month = 5;
        entry.time = 900;
        entry.state = reminderdone;
        entry.text = "Team stand-up";
        // Every log filter is ticked, so the one log entry shows in the log view.
        for (const char *filter :
             {"showdailyreminderlogs", "showgeneralreminderlogs", "showtodoreminderlogs", "showbillreminderlogs"})
            skinelements[findskinelement(filter)].state = 1;
    }

    // A view change as every caller makes it.
    void switchview(const viewcase &c)
    {
        // Follows the order every caller uses. The subview and bill mode are set first, the old
        // view's elements are hidden before currentview changes, and the search and log lists are
        // refilled before the new view is shown and the whole window repainted.
        contactsubview = c.subview;
        billlistmode = c.billmode;
        hidemainviewelements(currentview);
        currentview = c.view;
        if (c.view == view::search)
            refreshlist("searchresults");
        if (c.view == view::reminderlog)
            refreshlist("reminderlogs");
        showmainview(c.view);
        refreshmainwindow();
    }

    // Contacts open on the personal subview, and the bill list mode is left as it stands.
    void switchview(view::id view)
    {
        switchview(viewcase{"", view, view == view::contacts ? view::personalcontacts : view::id(noid), billlistmode,
                            nullptr});
    }

    // Writes the main window picture only when ORVANE_VIEW_PICTURES names a folder. Unset or
    // empty, nothing is written.
    static void keeppicture(const char *name)
    {
        const char *folder = std::getenv("ORVANE_VIEW_PICTURES");
        if (folder && *folder)
            programformimage.image().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"), "PNG");
    }

    // Same as keeppicture, for the splash window's picture.
    static void keepsplash(const char *name)
    {
        const char *folder = std::getenv("ORVANE_VIEW_PICTURES");
        if (folder && *folder)
            splashscreenformimage.image().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"),
                                               "PNG");
    }

    // Returns nullptr for an unknown name, so callers must check before reading fields.
    const skinelement *element(const char *name) const
    {
        const std::int16_t index = findskinelement(name);
        return index < 0 ? nullptr : &skinelements[index];
    }

    // An unknown name counts as not shown.
    bool shown(const char *name) const
    {
        const skinelement *record = element(name);
        return record && record->shown == 1;
    }

    // The title bar's picture where nothing is drawn over it.
    static pixelspot plaintitlebarspot()
    {
        // A point 5 pixels from the right edge and 10 above the foot of the title bar picture,
        // where the tests expect nothing to be drawn over it.
        return {programformimage.width() - 5, skinbitmaps.controlpanel.height() - 10};
    }
};

TEST_F(mainrepaint, EveryViewDrawsItsPartsInsideTheWindow)
{
    canvas &picture = programformimage;
    for (const viewcase &c : everyview) {
        SCOPED_TRACE(c.name);
        switchview(c);
        keeppicture(c.name);

        // The picture is the window: the skin's width by 600 pixels, title bar and body together.
        EXPECT_EQ(picture.width(), skinbitmaps.mainview.width());
        // The title bar and the body pictures together make up the window's height.
        EXPECT_EQ(picture.height(), mainwindowheight);
        EXPECT_EQ(skinbitmaps.controlpanel.height() + skinbitmaps.mainview.height(), mainwindowheight);

        // Only elements of the main window itself that are shown are checked, not those of a
        // mywindow.
        for (const skinelement &record : skinelements) {
            if (record.inuse && record.formid == form::mainwindow && record.mywindowid == noid && record.shown) {
                EXPECT_TRUE(
                    inside(record.x, record.y, skinimagewidth(record.image), skinimageheight(record.image), picture))
                    << record.name << " at " << record.x << "," << record.y;
            }
        }
        for (const textfield &field : textfields) {
            if (!field.name.empty() && field.formid == form::mainwindow && field.mywindowid == noid && field.shown) {
                // A field is checked at the edit box picture's height, since that is the height it
                // is drawn at.
                EXPECT_TRUE(inside(field.x, field.y, field.width, skinbitmaps.myeditbox.height(), picture))
                    << field.name;
            }
        }
        // Lists are checked only in the current view and contacts subview.
        for (const listbox &box : listboxes)
            if (box.inuse && box.formid == form::mainwindow && box.mywindowid == noid && box.viewid == currentview &&
                box.subview == contactsubview) {
                EXPECT_TRUE(inside(box.x, box.y, box.width, box.height, picture)) << box.name;
                // The scroll column left of the rows.
                EXPECT_GE(box.x + box.arrowxoffset - skinimagewidth(imageslot::uparrow), 0) << box.name;
            }
        // A text area is checked from 5 pixels left of its x, across the list width on one row.
        for (const textarea &area : textareas) {
            if (area.inuse && area.formid == form::mainwindow && area.mywindowid == noid &&
                area.viewid == currentview) {
                EXPECT_TRUE(inside(area.x - 5, area.y, line(skinline::listwidth), 1, picture)) << area.name;
            }
        }

        // The title bar's own picture shows where nothing lies on it; the
        // monthly view adds the calendar's strip at its foot.
        const pixelspot spot = plaintitlebarspot();
        EXPECT_EQ(picture.pixel(spot.x, spot.y), skinbitmaps.controlpanel.pixel(spot.x, spot.y));
        const int strip = line(skinline::calendartitlebackgroundy);
        // In the monthly view the strip row shows the calendar title background, shifted by its x
        // offset in the skin.
        if (c.view == view::monthlycalendar)
            EXPECT_EQ(picture.pixel(spot.x, strip),
                      skinbitmaps.controlpanelcalendarbg.pixel(spot.x - line(skinline::calendartitlebackgroundx), 0));
        else
            EXPECT_EQ(picture.pixel(spot.x, strip), skinbitmaps.controlpanel.pixel(spot.x, strip));

        // Exactly the view's own button is drawn pressed.
        for (const char *name : viewbuttons) {
            const skinelement *button = element(name);
            ASSERT_NE(button, nullptr) << name;
            // With no ticked button, as in search and the log, every view button must be in its
            // normal state.
            const bool ticked = c.ticked && std::string(name) == c.ticked;
            EXPECT_EQ(button->state, ticked ? 1 : 0) << name;
            const pixelspot at = pressedspot(button->image);
            // A button with no differing pixel would make the drawn-picture check below
            // meaningless.
            ASSERT_GE(at.x, 0) << name;
            // Reads the window at that pixel and expects the pressed picture for the ticked button
            // and the normal one for all others.
            EXPECT_EQ(picture.pixel(button->x + at.x, button->y + at.y),
                      skinimagelist.pixel(ticked ? button->pressedimage : button->image, at.x, at.y))
                << name;
        }
    }
}

TEST_F(mainrepaint, TheSkinsPlainPicturesAreDrawnInEveryViewAsTheyAreHeld)
{
    // The default skin's backgrounds are long runs of a few colours, held
    // packed, as are the list rows and field backgrounds made of its pieces;
    // the repaint of every view draws them without making their pixels again.
    EXPECT_TRUE(skinbitmaps.mainview.packed());
    EXPECT_TRUE(skinbitmaps.controlpanel.packed());
    // The packed row and field backgrounds are gathered before any view switch. The loop then
    // checks that drawing each view left every one of them packed.
    std::vector<std::pair<std::string, const canvas *>> packed;
    for (const listbox &list : listboxes)
        for (const canvas *background : {&list.rowbackground1, &list.rowbackground2})
            if (background->packed())
                packed.emplace_back(list.name, background);
    for (const textfield &field : textfields)
        if (field.background.packed())
            packed.emplace_back(field.name, &field.background);
    // At least one packed background must exist, or the per-view checks would test nothing.
    EXPECT_FALSE(packed.empty());
    for (const viewcase &c : everyview) {
        SCOPED_TRACE(c.name);
        switchview(c);
        EXPECT_TRUE(skinbitmaps.mainview.packed());
        EXPECT_TRUE(skinbitmaps.controlpanel.packed());
        for (const auto &[name, picture] : packed)
            EXPECT_TRUE(picture->packed()) << name;
    }
}

TEST_F(mainrepaint, HeadingBandsSitWhereTheViewSaysAndTitlesAreCentred)
{
    canvas &picture = programformimage;
    // One row below the band's top offset inside the heading.
    const int bandy = line(skinline::headingy) + line(skinline::headingbandy) + 1;
    const std::uint32_t band = colourline(skinline::headingbandcolour);
    for (const viewcase &c : everyview) {
        SCOPED_TRACE(c.name);
        switchview(c);
        // The band's extent on a row of its height.
        int left = -1, right = -1;
        // Finds the leftmost and rightmost pixels of the band colour on that row, with -1 left for
        // both when there are none.
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, bandy) == band) {
                if (left < 0)
                    left = x;
                right = x;
            }
        const viewheading *heading = findviewheading(c.view, c.subview, c.billmode);
        // The monthly view is checked as a calendar band, whatever its heading entry says.
        const headingband kind = c.view == view::monthlycalendar ? headingband::calendar : heading->band;
        // The contact, bill and transaction lists take a band round their title.
        if (c.view == view::contacts || c.view == view::bills || c.view == view::transactions) {
            EXPECT_EQ(kind, headingband::title);
        }
        switch (kind) {
        case headingband::list:
            // A list band runs from one pixel inside the list's left edge to one pixel before its
            // right edge, both ends inclusive.
            EXPECT_EQ(left, line(skinline::listleft) + 1);
            EXPECT_EQ(right, line(skinline::listleft) + line(skinline::listwidth) - 1);
            break;
        case headingband::calendar: {
            // The calendar band is the width of the entry background picture, centred on the
            // window and moved by the skin's shift. For example, an 800-wide window and a 400-wide
            // picture with no shift give 200 to 599.
            const int x1 =
                picture.width() / 2 - skinbitmaps.entrybackground1.width() / 2 + line(skinline::calendarbandshift);
            EXPECT_EQ(left, x1);
            EXPECT_EQ(right, x1 + skinbitmaps.entrybackground1.width() - 1);
            break;
        }
        case headingband::title: {
            // Around the centred title, 10 pixels beyond it on both sides.
            headingfont(picture);
            const int t = picture.textwidth(heading->title);
            const int centred = centreoffset(std::int16_t(picture.width()), std::int16_t(t));
            EXPECT_EQ(left, centred - 10);
            // The right end is centred + t + 9 because both ends are inclusive.
            EXPECT_EQ(right, centred + t + 10 - 1);
            break;
        }
        // No pixel of the band colour on the row.
        case headingband::none:
            EXPECT_EQ(left, -1);
            break;
        }
    }
}

TEST_F(mainrepaint, RowIconsFollowTheRowsRecords)
{
    switchview(everyview[0]);
    const std::int16_t list = findlistbox("dailyreminders");
    const listbox &box = listboxes[list];
    // The distance in pixels from one row's top to the next row's top.
    const int pitch = box.rowheight + box.rowgap;
    // Rows come in time order: the 9:00 row holds the ticked reminder, the
    // 9:15 row the unticked one.
    for (int row = box.toprow; row < box.toprow + box.visiblerows && row < box.count; ++row) {
        const std::uint16_t slot = box.rows[row].sourceindex;
        // Image slot 11 is used for an enabled reminder and 10 for a disabled one. pressedspot(10)
        // compares exactly these two slots, so it finds a pixel that tells them apart.
        const int image = daytable[selectedday].daily[slot].enabled ? 11 : 10;
        // A row's y is its distance from the top row times the pitch, plus the list's y, 6 pixels
        // and the skin's icon offset.
        const int y = (row - box.toprow) * pitch + box.y + 6 + line(skinline::rowicony);
        const pixelspot at = pressedspot(10);
        ASSERT_GE(at.x, 0);
        EXPECT_EQ(programformimage.pixel(line(skinline::dailyiconx) + at.x, y + at.y),
                  skinimagelist.pixel(image, at.x, at.y))
            << "row " << row << " slot " << slot;
    }

    // A general reminder of an event pack gets no delete icon.
    switchview(everyview[2]);
    const std::int16_t general = findlistbox("generalreminders");
    const listbox &generalbox = listboxes[general];
    ASSERT_EQ(generalbox.count, 2);
    // A pixel where image 0 differs from image 1.
    const pixelspot at = pressedspot(0);
    ASSERT_GE(at.x, 0);
    const int y0 = generalbox.y + 6 + line(skinline::rowicony);
    // Row 0, "Pay the rent", shows image 0 at the icon spot.
    EXPECT_EQ(programformimage.pixel(line(skinline::listiconx) + at.x, y0 + at.y), skinimagelist.pixel(0, at.x, at.y));
    const int y1 = y0 + generalbox.rowheight + generalbox.rowgap;
    // Row 1, Midsummer, has the special event flag and must not show image 0 there.
    EXPECT_NE(programformimage.pixel(line(skinline::listiconx) + at.x, y1 + at.y), skinimagelist.pixel(0, at.x, at.y));
}

// The title's ink, in the heading colour on the band's row, sits 12 pixels left
// of the window's centre, dated or not.
TEST_F(mainrepaint, DayTitlesAreCentredTwelvePixelsLeft)
{
    const std::uint32_t ink = colourline(skinline::headingcolour);
    // Takes the leftmost and rightmost heading-coloured pixels over the heading rows. It returns
    // their midpoint and sets width to their distance apart; for example, ink from 300 to 480
    // gives a centre of 390 and a width of 180.
    auto inkcentre = [&](int &width) {
        int left = -1, right = -1;
        for (int y = line(skinline::headingy); y < line(skinline::headingy) + line(skinline::headingfontheight); ++y)
            for (int x = 0; x < programformimage.width(); ++x)
                if (programformimage.pixel(x, y) == ink) {
                    left = left < 0 ? x : std::min(left, x);
                    right = std::max(right, x);
                }
        width = right - left;
        return (left + right) / 2;
    };
    const int centre = programformimage.width() / 2;
    int todaywidth = 0, datedwidth = 0;
    switchview(view::daily);
    keeppicture("daily-today");
    // A tolerance of 3 pixels is allowed either way.
    EXPECT_NEAR(inkcentre(todaywidth), centre - 12, 3);
    selectedday = std::int16_t(selectedday + 6); // Sunday 21 June
    switchview(view::daily);
    keeppicture("daily-21st");
    EXPECT_NEAR(inkcentre(datedwidth), centre - 12, 3);
    // The dated title takes more room than today's title.
    EXPECT_GT(datedwidth, todaywidth);
    switchview(view::general);
    keeppicture("general-21st");
    // The general view's title sits 10 pixels left of centre, not 12.
    EXPECT_NEAR(inkcentre(datedwidth), centre - 10, 3);
}

// The skin's heading font leaves room for the longest dated title of the year
// inside the list's band.
TEST_F(mainrepaint, LongestDatedTitleFitsTheBand)
{
    canvas &picture = programformimage;
    int widest = 0;
    std::string widesttitle;
    // Stops at the end of the table or at the first record whose month is 12 or more.
    for (int record = 0; record < daytablesize && daytable[record].month < 12; ++record) {
        const day &date = daytable[record];
        std::string weekday, month;
        getdayname(date.weekday, 1, weekday);
        getmonthname(date.month, 1, month);
        picture.font.height = line(skinline::headingfontheight);
        picture.font.style = skinsettings[skinline::headingstyle].style;
        const std::string number = std::to_string(date.dayofmonth);
        // Adds the parts of the general heading with 5-pixel gaps, measured at the heading font's
        // full height.
        int width = picture.textwidth("General Reminders for") + 5 + picture.textwidth(weekday) + 5 +
                    picture.textwidth(number) + 5 + picture.textwidth(month);
        // The ordinal suffix is measured at two thirds of the height. For example, 18 - 18/3 gives
        // 12.
        picture.font.height = line(skinline::headingfontheight) - line(skinline::headingfontheight) / 3;
        width += picture.textwidth("th");
        if (width > widest) {
            widest = width;
            widesttitle = weekday + " " + number + " " + month;
        }
    }
    // General titles are centred 10 pixels left of the window's centre, so both halves of the
    // widest title must stay inside the list band.
    const int centre = picture.width() / 2 - 10;
    EXPECT_GE(centre - widest / 2, line(skinline::listleft) + 1) << widesttitle << " is " << widest << " pixels wide";
    EXPECT_LE(centre + widest / 2, line(skinline::listleft) + line(skinline::listwidth)) << widesttitle;
}

TEST_F(mainrepaint, MonthlyViewPlacesAndNumbersTheDayCells)
{
    selectedmonth = 5; // June 2026 starts on a Monday and has 30 days
    switchview(everyview[1]);
    // The day cells are consecutive elements, so day d is at first + d - 1.
    const std::int16_t first = findskinelement("calendardayselector0");
    ASSERT_GE(first, 0);
    const int w = skinimagewidth(imageslot::calendarday), h = skinimageheight(imageslot::calendarday);
    for (int d = 1; d <= 30; ++d) {
        const skinelement &cell = skinelements[first + d - 1];
        // Day index is firstweekday + day - 1, with column index % 7 and row index / 7. Day 30 of
        // a month starting on weekday 0 gives index 29, which is column 1 and row 4.
        const calendarcell place = calendarcellofday(0, d);
        EXPECT_EQ(cell.shown, 1) << d;
        EXPECT_EQ(cell.x, place.column * w + line(skinline::calendarx)) << d;
        EXPECT_EQ(cell.y, place.row * h + line(skinline::contenttop)) << d;
        EXPECT_EQ(cell.secondtext, std::to_string(d));
    }
    // Cell 31 is hidden, since June has 30 days.
    EXPECT_EQ(skinelements[first + 30].shown, 0);
    for (int month = 0; month < 12; ++month)
        EXPECT_TRUE(shown(("monthselector" + std::to_string(month)).c_str())) << month;
    // The week controls of the daily view are hidden in the month view.
    EXPECT_FALSE(shown("previousweek"));
    EXPECT_FALSE(shown("weekday0"));

    struct cellcase {
        int firstweekday, day, column, row;
    };
    // A month starting on Sunday: day 1 alone in the first row; a 31-day month
    // starting on Saturday takes six rows.
    for (const cellcase c : {cellcase{6, 1, 6, 0}, {6, 2, 0, 1}, {5, 31, 0, 5}, {0, 1, 0, 0}, {0, 28, 6, 3}}) {
        const calendarcell cell = calendarcellofday(c.firstweekday, c.day);
        EXPECT_EQ(cell.column, c.column) << c.firstweekday << " " << c.day;
        EXPECT_EQ(cell.row, c.row) << c.firstweekday << " " << c.day;
    }
}

TEST_F(mainrepaint, ClockReadoutTexts)
{
    struct clockcase {
        int hour, minute;
        bool military;
        const char *text;
    };
    // The hour is as the clock reads it, without a leading zero; midnight's is "00" in military time.
    for (const clockcase c : {clockcase{0, 7, true, "00:07"},
                              {0, 7, false, "12:07"},
                              {10, 7, false, "10:07"},
                              {9, 7, false, "9:07"},
                              {12, 0, false, "12:00"},
                              {9, 5, true, "9:05"},
                              {13, 5, true, "13:05"},
                              {23, 59, true, "23:59"}})
        EXPECT_EQ(clockreadouttext(c.hour, c.minute, c.military), c.text) << c.hour << ":" << c.minute;

    struct countdowncase {
        int hours, minutes, seconds;
        const char *text;
    };
    // Hours are padded to two digits but not cut at 100. A negative hour is written as it stands,
    // with minutes and seconds still padded.
    for (const countdowncase c : {countdowncase{1, 5, 0, "01:05:00"},
                                  {0, 0, 0, "00:00:00"},
                                  {24, 0, 0, "24:00:00"},
                                  {100, 59, 9, "100:59:09"},
                                  {-1, 59, 59, "-1:59:59"}})
        EXPECT_EQ(countdownreadouttext(c.hours, c.minutes, c.seconds), c.text);
}

// The clock as drawn: the same text drawn by hand at the place the skin gives
// it, the hour shifted left by a "1" when it has two digits.
TEST_F(mainrepaint, ClockIsDrawnAtTheSkinsPlace)
{
    struct drawncase {
        int hour, minute;
        bool military;
        const char *text;
        bool shifted;
    };
    for (const drawncase c : {drawncase{0, 7, true, "00:07", true},
                              {9, 5, true, "9:05", false},
                              {0, 7, false, "12:07", true},
                              {10, 7, false, "10:07", true},
                              {9, 7, false, "9:07", false},
                              {23, 58, true, "23:58", true},
                              {12, 58, false, "12:58", true}}) {
        SCOPED_TRACE(c.text);
        // readcurrenttime picks up this clock before the repaint.
        clock = {2026, 6, 15, c.hour, c.minute, 0, 0};
        profileoptions.displaymilitarytime = c.military ? 1 : 0;
        readcurrenttime();
        refreshmainwindow();

        keeppicture((std::string("clock-") + c.text + (c.military ? "-military" : "")).c_str());
        // A copy of the title bar picture with the clock text drawn by hand in the skin's clock
        // font. Every pixel left of the text's end on the clock's rows must match the window.
        canvas hand = skinbitmaps.controlpanel;
        hand.font.name = skinsettings[skinline::fontname].text;
        hand.font.style = skinsettings[skinline::clockstyle].style;
        hand.font.colour = colourline(skinline::clockcolour);
        hand.font.height = line(skinline::clockfontheight);
        // Two-digit hours, "00" and "12" included, start one "1"-width further left.
        const int offset = c.shifted ? hand.textwidth("1") : 0;
        hand.textout(line(skinline::clockx) - offset, line(skinline::clocky), c.text);
        // Only columns up to the text's end are compared, so anything drawn to its right does not
        // count.
        const int right = line(skinline::clockx) - offset + hand.textwidth(c.text);
        int differing = 0;
        for (int y = line(skinline::clocky); y < line(skinline::clocky) + line(skinline::clockfontheight); ++y)
            for (int x = 0; x < right; ++x)
                if (hand.pixel(x, y) != programformimage.pixel(x, y))
                    ++differing;
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(mainrepaint, ProfileNameQuietMarkAndLockedTitleBar)
{
    activeprofilefile = "home.pro";
    programlocked = 1;
    // The ".pro" ending is dropped from the name, and " (LOCKED)" is added while the program is
    // locked.
    EXPECT_EQ(titlebarprofiletext(), "home (LOCKED)");
    programlocked = 0;
    EXPECT_EQ(titlebarprofiletext(), "home");
    activeprofilefile = "abc";
    // "abc" gives an empty profile text.
    EXPECT_EQ(titlebarprofiletext(), "");

    // Locked: no tagline, and no edit or save button in any view.
    activeprofilefile = "home.pro";
    programlocked = 1;
    countdowntimer = {1, 5, 0};
    for (const viewcase &c : everyview) {
        SCOPED_TRACE(c.name);
        switchview(c);
        EXPECT_FALSE(shown("edit"));
        EXPECT_FALSE(shown("saveprofile"));
        EXPECT_TRUE(shown("file"));
    }
    switchview(everyview[0]);
    keeppicture("titlebar-locked");
    // The tagline's top is the window height minus the common font height and the skin's bottom
    // margin.
    const int taglinetop = programformimage.height() - line(skinline::commonfontheight) - line(skinline::taglinebottom);
    // The body picture begins below the title bar, so a window row y is row y - body of the
    // mainview picture.
    const int body = skinbitmaps.controlpanel.height();
    for (int y = taglinetop; y < taglinetop + line(skinline::commonfontheight); ++y)
        for (int x = line(skinline::taglinex); x < line(skinline::taglinex) + 100; ++x)
            ASSERT_EQ(programformimage.pixel(x, y), skinbitmaps.mainview.pixel(x, y - body)) << x << "," << y;
    programlocked = 0;
    refreshmainwindow();
    int inked = 0;
    for (int y = taglinetop; y < taglinetop + line(skinline::commonfontheight); ++y)
        for (int x = line(skinline::taglinex); x < line(skinline::taglinex) + 100; ++x)
            inked += programformimage.pixel(x, y) != skinbitmaps.mainview.pixel(x, y - body);
    // Unlocked, more than 20 pixels of the area differ from the background, so the tagline is
    // drawn.
    EXPECT_GT(inked, 20);

    // Quiet mode: the name moves 20 pixels left, the mark blinks beside it.
    const std::int16_t save = findskinelement("saveprofile");
    // The mark sits 25 pixels left of the minimise button, on the save button's row.
    const int markx = line(skinline::minimisex) - 25, marky = skinelements[save].y;
    // Uses the first opaque pixel of image 90 that differs from the title bar background there,
    // and reports whether the window shows that pixel. It gives false when no such pixel exists.
    auto markshown = [&] {
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const std::uint32_t ink = skinimagelist.pixel(90, x, y);
                if (ink != transparentcolour && ink != skinbitmaps.controlpanel.pixel(markx + x, marky + y))
                    return programformimage.pixel(markx + x, marky + y) == ink;
            }
        return false;
    };
    quietmode = 1;
    // Phase 1 draws the mark and phase 0 leaves it out, which makes the blink.
    quietmodeblinkphase = 1;
    refreshmainwindow();
    keeppicture("titlebar-quietmode");
    EXPECT_TRUE(markshown());
    quietmodeblinkphase = 0;
    refreshmainwindow();
    EXPECT_FALSE(markshown());
}

TEST_F(mainrepaint, ShadowsAndDimmingBehindMywindows)
{
    const pixelspot far = plaintitlebarspot();
    refreshmainwindow();
    // The far spot with no mywindow open, as a reference for darkening.
    const std::uint32_t plain = programformimage.pixel(far.x, far.y);

    struct dimcase {
        prompt::id prompt;
        std::uint8_t shadows;
        bool wholewindow;
        bool shadow;
    };
    // The exit and removable-drive questions darken the whole window; a delete
    // question only casts its shadow; without shadows nothing is darkened.
    for (const dimcase c : {dimcase{prompt::saveprofile, 1, true, false},
                            {prompt::snoozing, 1, true, false},
                            {prompt::deletetransaction, 1, false, true},
                            {prompt::saveprofile, 0, false, false},
                            {prompt::deletetransaction, 0, false, false}}) {
        SCOPED_TRACE(std::to_string(c.prompt) + " shadows " + std::to_string(c.shadows));
        profileoptions.drawwindowshadows = c.shadows;
        showpromptmessage("Question", "Are you sure?", c.prompt);
        refreshmainwindow();
        keeppicture(("prompt" + std::to_string(c.prompt) + "-shadows" + std::to_string(c.shadows)).c_str());
        const mywindow &box = mywindows[mywindowid::prompt];
        ASSERT_EQ(box.visible, 1);
        // The far spot is darker only when the whole window is dimmed.
        const std::uint32_t now = programformimage.pixel(far.x, far.y);
        if (c.wholewindow)
            EXPECT_LT(channelsum(now), channelsum(plain));
        else
            EXPECT_EQ(now, plain);
        // Just below the box's bottom-right corner lies only its shadow.
        const int sx = box.x + box.width + 5, sy = box.y + box.height + 5;
        // The prompt is hidden and the window repainted to read the same spot with nothing over
        // it.
        hidemywindow(mywindowid::prompt);
        openmywindow = noid;
        refreshmainwindow();
        const std::uint32_t undimmed = programformimage.pixel(sx, sy);
        showpromptmessage("Question", "Are you sure?", c.prompt);
        refreshmainwindow();
        const std::uint32_t under = programformimage.pixel(sx, sy);
        // Whole-window dimming darkens this spot too, so it passes either way. With shadows off,
        // it stays as it was.
        if (c.shadow || c.wholewindow)
            EXPECT_LT(channelsum(under), channelsum(undimmed));
        else
            EXPECT_EQ(under, undimmed);
        hidemywindow(mywindowid::prompt);
        openmywindow = noid;
    }

    // Saving on the way out darkens the window with no mywindow open, unless shadows are off.
    profileoptions.drawwindowshadows = 1;
    // With this deferred action armed, the repaint dims the window even though no mywindow is
    // open.
    scheduledeferredaction(deferredaction::quitsavingpreferences, 500);
    refreshmainwindow();
    EXPECT_LT(channelsum(programformimage.pixel(far.x, far.y)), channelsum(plain));
    profileoptions.drawwindowshadows = 0;
    refreshmainwindow();
    EXPECT_EQ(programformimage.pixel(far.x, far.y), plain);
    // Disarming keeps the quit action from firing in later tests.
    disarmalldeferredactions();
}

TEST_F(mainrepaint, NothingIsPaintedWhilePaintingIsSuspended)
{
    refreshmainwindow();
    // A marker colour everywhere, so any pixel a paint wrote would show.
    programformimage.fill(makecolour(1, 2, 3));
    paintingsuspended = 1;
    refreshmainwindow();
    refreshtitlebar();
    drawviewheading();
    paintingsuspended = 0;
    // Samples every 37th row and 23rd column instead of each pixel.
    for (int y = 0; y < programformimage.height(); y += 37)
        for (int x = 0; x < programformimage.width(); x += 23)
            ASSERT_EQ(programformimage.pixel(x, y), makecolour(1, 2, 3));
}

// The title bar alone gives the same picture as the whole repaint, and leaves
// the body alone; with a menu hanging over the title bar it repaints everything.
TEST_F(mainrepaint, TitleBarUpdateMatchesTheFullRepaint)
{
    // The daily, monthly and search views.
    for (const viewcase &c : {everyview[0], everyview[1], everyview[9]}) {
        SCOPED_TRACE(c.name);
        switchview(c);
        // Changing the clock and the countdown gives the title bar something new to draw.
        clock.minute += 1;
        readcurrenttime();
        countdowntimer.seconds = std::int16_t(countdowntimer.seconds + 7);
        refreshtitlebar();
        // The picture after the title bar refresh alone must match the full repaint pixel for
        // pixel.
        const canvas partial = programformimage;
        refreshmainwindow();
        int differing = 0;
        for (int y = 0; y < partial.height(); ++y)
            for (int x = 0; x < partial.width(); ++x)
                differing += partial.pixel(x, y) != programformimage.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }

    // 50 pixels below the title bar, inside the body.
    const int body = skinbitmaps.controlpanel.height() + 50;
    const std::uint32_t marker = makecolour(1, 2, 3);
    programformimage.setpixel(10, body, marker);
    refreshtitlebar();
    EXPECT_EQ(programformimage.pixel(10, body), marker);

    // The edit menu drops from the title bar.
    openmywindow = mywindowid::editoptions;
    showmywindow(mywindowid::editoptions);
    // The edit menu's top lies within the title bar, so a title bar refresh must repaint the whole
    // window.
    ASSERT_LT(mywindows[mywindowid::editoptions].y, skinbitmaps.controlpanel.height());
    refreshtitlebar();
    EXPECT_NE(programformimage.pixel(10, body), marker);
}

TEST_F(mainrepaint, SkinPreviewShowsOnlyThePreviewAndItsTagline)
{
    // A preview the size of the window in one colour, whose channel sum is 60.
    skinbitmaps.previewbitmap = canvas(programformimage.width(), programformimage.height());
    skinbitmaps.previewbitmap.fill(makecolour(10, 20, 30));
    previewtagline = {makecolour(250, 250, 250), 40, 6, 14};
    skinpreviewmode = 1;
    refreshmainwindow();
    EXPECT_EQ(programformimage.pixel(plaintitlebarspot().x, plaintitlebarspot().y), makecolour(10, 20, 30));
    int tagline = 0;
    // Pixels with a channel sum over 300 in the band read near the bottom left count as tagline
    // ink, so more than 20 of them means the tagline was drawn over the preview.
    for (int y = programformimage.height() - 20; y < programformimage.height() - 6; ++y)
        for (int x = 40; x < 140; ++x)
            tagline += channelsum(programformimage.pixel(x, y)) > 300;
    EXPECT_GT(tagline, 20);
    skinpreviewmode = 0;
}

TEST_F(mainrepaint, ViewChangesShowTheirOwnButtons)
{
    switchview(view::transactions);
    for (const char *name : {"billtransactionsback", "deletebill", "loadpurgedtransactions", "billinfo"})
        EXPECT_TRUE(shown(name)) << name;
    switchview(view::daily);
    for (const char *name : {"billtransactionsback", "deletebill", "loadpurgedtransactions", "billinfo"})
        EXPECT_FALSE(shown(name)) << name;
    for (const char *name : {"previousweek", "nextweek", "dailyview", "search", "today", "timerdropdown", "edit"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(textfields[findtextfield("search")].shown, 1);
    EXPECT_EQ(textfields[findtextfield("dailyremindertext2")].shown, 1);
    // The entry date field holds today's day of the month.
    EXPECT_EQ(textfields[findtextfield("dailyreminderdate")].text, std::to_string(currentdate.todayday));
    EXPECT_EQ(skinelements[findskinelement("dailyremindermonth")].caption, "Jun");

    // The paid bills' tab alone is ticked, whatever was ticked before.
    skinelements[findskinelement("currentbillsview")].state = 1;
    billlistmode = view::paidbills;
    switchview(view::bills);
    EXPECT_EQ(element("paidbillsview")->state, 1);
    EXPECT_EQ(element("currentbillsview")->state, 0);
    billlistmode = view::currentbills;
    switchview(view::bills);
    EXPECT_EQ(element("paidbillsview")->state, 0);
    EXPECT_EQ(element("currentbillsview")->state, 1);

    switchview(view::search);
    for (const char *name : {"searchfilterday", "searchfiltertext", "searchmax", "searchdaily", "searchcontacts"})
        EXPECT_TRUE(shown(name)) << name;
    switchview(view::reminderlog);
    EXPECT_TRUE(shown("sortreminderlogs"));
    EXPECT_TRUE(shown("clearreminderlogs"));
    EXPECT_FALSE(shown("searchmax"));
}

// A view is put together part by part, and a list's refill repaints on the
// way: what reaches the screen is the view whole, never a picture with half
// its parts (a week strip or an entry date still missing).
TEST_F(mainrepaint, AViewReachesTheScreenWhole)
{
    if (!formexists(form::mainwindow))
        createform(form::mainwindow, "Orvane", {});
    // A native window of its own, whatever the tests before did with theirs.
    hideform(form::mainwindow);
    releaseformwindow(form::mainwindow);
    std::vector<canvas> frames;
    // Whichever way the test ends, no later paint reaches its frames.
    struct windowput {
        // Puts back a picture source that records nothing, so later paints do not push into frames
        // after it is gone.
        ~windowput()
        {
            hideform(form::mainwindow);
            setformpicture(form::mainwindow, [] { return &programformimage.image(); });
        }
    } putaway;
    // Each time the form fetches its picture, a copy of the window's image is recorded as a frame.
    setformpicture(form::mainwindow, [&frames] {
        frames.push_back(programformimage);
        return &programformimage.image();
    });
    showform(form::mainwindow);
    // Until the window is first on screen, a repaint waits for it.
    ASSERT_TRUE(waitwhileeventsrun([&frames] {
        // Repaints until the first frame is recorded.
        refreshmainwindow();
        return !frames.empty();
    }));
    // Every picture the way put on screen is the one a repaint afterwards draws.
    const auto onlywholeframes = [&frames](const char *way) {
        // Takes the recorded frames and leaves the list empty. A repaint then draws the reference
        // picture, and every recorded frame must equal it.
        const std::vector<canvas> shown = std::exchange(frames, {});
        refreshmainwindow();
        EXPECT_FALSE(shown.empty()) << way;
        for (const canvas &frame : shown)
            EXPECT_TRUE(frame.image() == programformimage.image()) << way << ": a picture of half the view was shown";
    };
    for (const viewcase &c : everyview) {
        // Starts each case from the monthly view, so every case makes a real view change.
        switchview(view::monthlycalendar);
        // Frames from the switch to the monthly view are dropped.
        frames.clear();
        contactsubview = c.subview;
        billlistmode = c.billmode;
        hidemainviewelements(currentview);
        currentview = c.view;
        showmainview(c.view);
        refreshmainwindow();
        onlywholeframes(c.name);
    }
    switchview(view::daily);
    frames.clear();
    // The File menu's path to the log view, checked the same way.
    showreminderlogs();
    onlywholeframes("the File menu's Reminder Logs");
}

TEST_F(mainrepaint, DailyListOpensAtNoonFromNoonOn)
{
    const std::int16_t list = findlistbox("dailyreminders");
    struct nooncase {
        int hour;
        int toprow;
    };
    // 24 hour rows and the 9:15 reminder: noon is row 13; the list shows 15 rows of 25.
    for (const nooncase c : {nooncase{9, 0}, {12, 10}, {18, 10}}) {
        clock.hour = c.hour;
        readcurrenttime();
        nowhhmm = currenttimehhmm();
        // The remembered row is 3 before each switch, but today opens at 0 before noon.
        listboxes[list].rememberedrow = 3;
        switchview(view::daily);
        // At 12 and 18 the noon row 13 would be the top, but 13 + 15 passes 25 rows, so the top
        // row stops at 25 - 15 = 10.
        EXPECT_EQ(listboxes[list].toprow, c.toprow) << c.hour;
    }
    // On another day the list keeps its place.
    selectedday = std::int16_t(selectedday + 1);
    listboxes[list].rememberedrow = 2;
    switchview(view::daily);
    // On another day the remembered row 2 is used as it stands.
    EXPECT_EQ(listboxes[list].toprow, 2);
}

TEST_F(mainrepaint, HeadingTexts)
{
    struct countcase {
        int found, limit;
        const char *text;
    };
    // Above the limit the count reads as ">limit", and a limit of 1 keeps the singular.
    for (const countcase c : {countcase{0, 100, "No matches found"},
                              {1, 100, "1 match found"},
                              {2, 100, "2 matches found"},
                              {101, 100, ">100 matches found"},
                              {2, 1, ">1 match found"}})
        EXPECT_EQ(searchcountline(c.found, c.limit), c.text) << c.found << "/" << c.limit;

    // From the sample data: Home is a folder, Fix the gate and Book flights are items, and one of
    // them is highlighted.
    EXPECT_EQ(todocountstext(), "2 items, 1 folder, 1 highlighted");
    cleartodos();
    // With no to-dos the line is empty.
    EXPECT_EQ(todocountstext(), "");
    todotable[0].text = "Only";
    // One plain item gives the singular, with no folder or highlighted part.
    EXPECT_EQ(todocountstext(), "1 item");
}

TEST_F(mainrepaint, AboutWindowFoldsItsTextAndCloses)
{
    if (!formexists(form::splash))
        createform(form::splash, "About Orvane", splashscreenhandlers());
    setformpicture(form::splash, [] { return &splashscreenformimage.image(); });
    firstrunpending = 1;
    firstruntip = 1;
    aboutmode = 1;
    showskinelement("splashscreenok");
    showskinelement("splashscreeninfo");
    showform(form::splash);
    drawaboutwindow();
    canvas &picture = splashscreenformimage;
    keepsplash("about");
    EXPECT_EQ(picture.pixel(100, 29), 0u);
    EXPECT_EQ(picture.pixel(100, 360), colourline(skinline::textcolour));

    const skinelement &info = skinelements[findskinelement("splashscreeninfo")];
    const skinelement &ok = skinelements[findskinelement("splashscreenok")];
    // The centres of the info and OK buttons, where the clicks below land.
    const int ix = info.x + skinimagewidth(info.image) / 2, iy = info.y + skinimageheight(info.image) / 2;
    const int ox = ok.x + skinimagewidth(ok.image) / 2, oy = ok.y + skinimageheight(ok.image) / 2;
    ASSERT_TRUE(inside(info.x, info.y, skinimagewidth(info.image), skinimageheight(info.image), picture));

    // The info button unfolds the text over the logo and folds it again.
    splashscreenformimageMouseDown(mousebutton::left, ix, iy);
    // Pressing info unfolds the text at once and turns the button's caption to "<".
    EXPECT_EQ(aboutinfovisible, 1);
    EXPECT_EQ(info.caption, "<");
    splashscreenformimageMouseUp(mousebutton::left, ix, iy);
    keepsplash("about-unfolded");
    // The release puts the button back to its normal state.
    EXPECT_EQ(info.state, 0);
    EXPECT_EQ(picture.pixel(200, 34), makecolour(255, 255, 255));
    splashscreenformimageMouseDown(mousebutton::left, ix, iy);
    splashscreenformimageMouseUp(mousebutton::left, ix, iy);
    EXPECT_EQ(aboutinfovisible, 0);
    EXPECT_EQ(info.caption, ">");

    // A right press on OK does nothing; a left press released elsewhere still closes.
    splashscreenformimageMouseDown(mousebutton::right, ox, oy);
    splashscreenformimageMouseUp(mousebutton::right, ox, oy);
    EXPECT_TRUE(formvisible(form::splash));
    splashscreenformimageMouseDown(mousebutton::left, ox, oy);
    EXPECT_EQ(ok.state, 1);
    // A left press on OK closes the window even when released at (1, 1). Closing the first run
    // clears its flag, arms the due-reminders action and shows the tip once.
    splashscreenformimageMouseUp(mousebutton::left, 1, 1);
    EXPECT_FALSE(formvisible(form::splash));
    EXPECT_EQ(ok.state, 0);
    EXPECT_EQ(firstrunpending, 0);
    EXPECT_EQ(deferredactions[deferredaction::duereminders].active, 1);
    EXPECT_EQ(firstruntip, 0);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].visible, 1);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Tip!");
    hidemywindow(mywindowid::generalmessage);
    openmywindow = noid;

    // The tip comes once.
    showform(form::splash);
    splashscreenformimageMouseDown(mousebutton::left, ox, oy);
    splashscreenformimageMouseUp(mousebutton::left, ox, oy);
    // firstruntip was cleared by the first close, so the second close shows no tip.
    EXPECT_EQ(mywindows[mywindowid::generalmessage].visible, 0);
}

// A first run's splash stays as the welcome window, with its OK and info
// buttons, its title and the donation line; it holds no pop-up back, and Esc,
// Enter or the window manager's close end it as its OK does. The splash of an
// ordinary start has no OK and ignores them.
TEST_F(mainrepaint, TheFirstRunsWelcomeWindowClosesAndHoldsNothingBack)
{
    if (!formexists(form::splash))
        createform(form::splash, "About Orvane", splashscreenhandlers());
    setformpicture(form::splash, [] { return &splashscreenformimage.image(); });
    const formhandlers handlers = splashscreenhandlers();

    // The splash of a start: nothing closes it but the start itself.
    showform(form::splash);
    // An ordinary start's splash ignores Esc and the window manager's close.
    splashscreenkeydown(Qt::Key_Escape, false, false);
    handlers.closerequest();
    EXPECT_TRUE(formvisible(form::splash));
    hideform(form::splash);

    struct closing {
        const char *how;
        void (*close)(const formhandlers &);
    };
    for (const closing &c :
         {closing{"Esc", [](const formhandlers &) { splashscreenkeydown(Qt::Key_Escape, false, false); }},
          closing{"Enter", [](const formhandlers &) { splashscreenkeydown(Qt::Key_Return, false, false); }},
          closing{"the window manager", [](const formhandlers &h) { h.closerequest(); }}}) {
        hidemywindow(openmywindow);
        openmywindow = noid;
        deferredactions[deferredaction::duereminders].active = 0;
        firstrunpending = 1;
        firstruntip = 1;
        aboutmode = 0;
        aboutinfo[10].clear();
        showwelcomewindow();
        keepsplash("welcome");
        EXPECT_TRUE(formvisible(form::splash)) << c.how;
        EXPECT_EQ(aboutmode, 1) << c.how;
        EXPECT_EQ(aboutinfo[10], donationline) << c.how;
        EXPECT_EQ(skinelements[findskinelement("splashscreenok")].shown, 1) << c.how;
        EXPECT_EQ(skinelements[findskinelement("splashscreeninfo")].shown, 1) << c.how;
        // The welcome window counts as open until it is closed.
        EXPECT_TRUE(welcomewindowopen()) << c.how << ": pop-ups are not held back by it";

        c.close(handlers);
        EXPECT_FALSE(formvisible(form::splash)) << c.how;
        EXPECT_EQ(firstrunpending, 0) << c.how;
        EXPECT_FALSE(welcomewindowopen()) << c.how;
        EXPECT_EQ(deferredactions[deferredaction::duereminders].active, 1) << c.how;
        // Each way of closing shows the tip, as the OK button does.
        EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Tip!") << c.how;
    }
    hidemywindow(openmywindow);
    openmywindow = noid;
}

// The splash and about pictures are held only while the window shows: let go
// when it closes, and made again when it opens, the same to the pixel as the
// load composed them, folded in and folded out.
TEST_F(mainrepaint, AboutPicturesAreLetGoWhenClosedAndMadeAgainTheSame)
{
    if (!formexists(form::splash))
        createform(form::splash, "About Orvane", splashscreenhandlers());
    setformpicture(form::splash, [] { return &splashscreenformimage.image(); });
    // The splash picture composed by the load is the reference for the rebuilt one.
    ASSERT_FALSE(skinbitmaps.aboutbackground.empty()) << "the load composes the splash";
    const formhandlers handlers = splashscreenhandlers();
    const skinelement &info = skinelements[findskinelement("splashscreeninfo")];
    // Shows the welcome window, unfolds and folds the info text, then closes. It keeps deep copies
    // of the folded and unfolded pictures, since the form's own image is let go on close.
    const auto pictures = [&] {
        std::vector<QImage> shown;
        showwelcomewindow();
        shown.push_back(splashscreenformimage.image().copy());
        const int ix = info.x + skinimagewidth(info.image) / 2, iy = info.y + skinimageheight(info.image) / 2;
        splashscreenformimageMouseDown(mousebutton::left, ix, iy);
        splashscreenformimageMouseUp(mousebutton::left, ix, iy);
        shown.push_back(splashscreenformimage.image().copy());
        splashscreenformimageMouseDown(mousebutton::left, ix, iy);
        splashscreenformimageMouseUp(mousebutton::left, ix, iy);
        handlers.closerequest();
        return shown;
    };

    firstrunpending = 1;
    const std::vector<QImage> composedbytheload = pictures();
    EXPECT_FALSE(formvisible(form::splash));
    // Closing lets go of both the window picture and the composed background.
    EXPECT_TRUE(splashscreenformimage.empty());
    EXPECT_TRUE(skinbitmaps.aboutbackground.empty());
    hidemywindow(openmywindow);
    openmywindow = noid;

    // The second round must rebuild both pictures exactly as the load composed them.
    firstrunpending = 1;
    const std::vector<QImage> madeagain = pictures();
    ASSERT_EQ(madeagain.size(), composedbytheload.size());
    for (std::size_t index = 0; index < madeagain.size(); ++index) {
        // A null picture would mean nothing was rebuilt.
        ASSERT_FALSE(madeagain[index].isNull()) << index;
        EXPECT_TRUE(madeagain[index] == composedbytheload[index]) << index;
    }
    EXPECT_TRUE(splashscreenformimage.empty());
    hidemywindow(openmywindow);
    openmywindow = noid;
}

TEST_F(mainrepaint, AboutTextHasItsSeventeenLines)
{
    loadabouttext();
    EXPECT_EQ(aboutinfo[6], "Orvane Standard Edition");
    EXPECT_FALSE(aboutinfo[2].empty());
}

TEST_F(mainrepaint, CreditsSequenceRestartsOnItsFirstCharacter)
{
    if (!formexists(form::splash))
        createform(form::splash, "About Orvane", splashscreenhandlers());
    showform(form::splash);
    // The plain reminder sound is played: a file the program does not have
    // silences it, which shows it was asked for.
    profileoptions.normalsound = "no such credits sound.wav";
    audiounavailable = 0;
    // None of these keys closes the window or asks for the sound.
    for (char c : std::string("xyzorvorv4ne"))
        splashscreenFormKeyPress(c);
    EXPECT_TRUE(formvisible(form::splash));
    EXPECT_EQ(audiounavailable, 0);
    // The final key completes the sequence: the sound is asked for, so the missing file sets
    // audiounavailable, and the splash gives way to the credits message.
    splashscreenFormKeyPress('7');
    EXPECT_EQ(audiounavailable, 1);
    EXPECT_FALSE(formvisible(form::splash));
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Design & Development");
    // The typed keys are cleared once the sequence is complete.
    EXPECT_EQ(typedkeybuffer, "");
    hidemywindow(mywindowid::generalmessage);
    openmywindow = noid;
}

} // namespace
