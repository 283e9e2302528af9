// What the main window shows outside its mywindows and the features' areas:
// the toolbar and view buttons, the week strip and calendar, the buttons
// under the lists, the ten lists, and the splash window's two buttons.
#include "shell/mainwindowlayout.h"
#include "skin/dates.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/viewids.h"

#include <string>

using namespace mainparts;

namespace
{

// One row of the toolbar table: everything definetoolbar passes to addskinelement for one
// free-standing main-window element.
struct looseelement {
    // The element's name, by which other code finds it, as the main window's drawing finds
    // "saveprofile" with findskinelement.
    const char *name;
    // Push, option or check: view buttons and the bills and contacts mode pairs are options, the
    // search filters are checks, the rest pushes.
    std::uint16_t togglekind;
    // An image slot; for the exit button the skin's exit image line supplies the slot instead of a
    // fixed one.
    int image;
    // Only the week arrows have a second picture, their disabled one; every other row gives
    // noimage.
    int alternateimage;
    // The caption drawn on rectangle buttons; picture buttons leave it empty.
    const char *caption;
    // Main-window pixels, kept as int here and narrowed to int16 when the element is added.
    int x, y;
    // 1 for elements shown from the start; the search filters and the buttons under the lists
    // start at 0, hidden.
    std::uint8_t shown;
};

// Adds the toolbar and the other free-standing main-window buttons from one table, all outside any
// mywindow and anchored plain, in the table's order.
void definetoolbar()
{
    const int w = mainwidth();
    const int w4 = imagew(imageslot::largerectangle);
    const int left = skinnumberline(skinline::listleft);
    // The rightmost bottom-row place mirrors the list's left margin: with a 500-wide window, a
    // list left of 10 and 60-wide buttons it is 500 - 10 - 60 = 430.
    const int rightmost = w - left - w4;
    // One place further left by the same 65-pixel step that separates left from left + 65; with
    // the numbers above it is 365.
    const int secondright = rightmost - 65;
    const int row = skinnumberline(skinline::listbuttonsy);
    // The search filter ticks sit at the today button's y plus the skin's filter offset, so they
    // follow the today button if a skin moves it.
    const int filtery = skinnumberline(skinline::todayy) + skinnumberline(skinline::searchfilterboxy);
    // Buttons of one bottom row share places: those of one place are never shown together.
    const looseelement elements[] = {
        {"lockprogram", togglepush, imageslot::lockprogram, noimage, "", skinnumberline(skinline::lockx),
         skinnumberline(skinline::locky), 1},
        {"dailyview", toggleoption, imageslot::dailyview, noimage, "", skinnumberline(skinline::dailyviewx),
         skinnumberline(skinline::dailyviewy), 1},
        {"generalview", toggleoption, imageslot::generalview, noimage, "", skinnumberline(skinline::generalviewx),
         skinnumberline(skinline::generalviewy), 1},
        {"monthlyview", toggleoption, imageslot::monthlyview, noimage, "", skinnumberline(skinline::monthlyviewx),
         skinnumberline(skinline::monthlyviewy), 1},
        {"todoview", toggleoption, imageslot::todoview, noimage, "", skinnumberline(skinline::todoviewx),
         skinnumberline(skinline::todoviewy), 1},
        {"billsview", toggleoption, imageslot::billsview, noimage, "", skinnumberline(skinline::billsviewx),
         skinnumberline(skinline::billsviewy), 1},
        {"contactsview", toggleoption, imageslot::contactsview, noimage, "", skinnumberline(skinline::contactsviewx),
         skinnumberline(skinline::contactsviewy), 1},
        {"calculator", togglepush, imageslot::calculator, noimage, "", skinnumberline(skinline::calculatorx),
         skinnumberline(skinline::calculatory), 1},
        {"timer", togglepush, imageslot::timer, noimage, "", skinnumberline(skinline::timerx),
         skinnumberline(skinline::timery), 1},
        // The skin chooses the exit button's picture.
        {"exitprogram", togglepush, skinnumberline(skinline::exitimage), noimage, "", skinnumberline(skinline::exitx),
         skinnumberline(skinline::exity), 1},
        {"previousweek", togglepush, imageslot::previousitem, imageslot::previousitemdisabled, "",
         skinnumberline(skinline::previousweekx), skinnumberline(skinline::previousweeky), 1},
        {"nextweek", togglepush, imageslot::nextitem, imageslot::nextitemdisabled, "",
         skinnumberline(skinline::nextweekx), skinnumberline(skinline::nextweeky), 1},
        {"timerdropdown", togglepush, imageslot::largerectangle, noimage, "Select",
         skinnumberline(skinline::timermenux), skinnumberline(skinline::timermenuy), 1},
        {"file", togglepush, imageslot::largerectangle, noimage, "File", skinnumberline(skinline::filebuttonx),
         skinnumberline(skinline::filebuttony), 1},
        {"search", togglepush, imageslot::largerectangle, noimage, "Search", skinnumberline(skinline::searchbuttonx),
         skinnumberline(skinline::searchbuttony), 1},
        {"today", togglepush, imageslot::largerectangle, noimage, "Today", skinnumberline(skinline::todayx),
         skinnumberline(skinline::todayy), 1},
        {"minimiseprogram", togglepush, imageslot::minimiseprogram, noimage, "", skinnumberline(skinline::minimisex),
         skinnumberline(skinline::exity), 1},
        {"searchfiltertime", togglecheck, imageslot::tickbox, noimage, "", 170, filtery, 0},
        {"searchfilterday", togglecheck, imageslot::tickbox, noimage, "", 235, filtery, 0},
        {"searchfilterdate", togglecheck, imageslot::tickbox, noimage, "", 311, filtery, 0},
        {"searchfiltertext", togglecheck, imageslot::tickbox, noimage, "", 390, filtery, 0},
        {"paidbillsview", toggleoption, imageslot::largerectangle, noimage, "Paid", left, row, 0},
        {"billtransactionsback", togglepush, imageslot::largerectangle, noimage, "Back", left, row, 0},
        {"currentbillsview", toggleoption, imageslot::largerectangle, noimage, "Cur", left + 65, row, 0},
        {"deletebill", togglepush, imageslot::largerectangle, noimage, "Delete", secondright, row, 0},
        {"newbill", togglepush, imageslot::largerectangle, noimage, "New", rightmost, row, 0},
        {"sortbills", togglepush, imageslot::largerectangle, noimage, "Sort", secondright, row, 0},
        {"billinfo", togglepush, imageslot::largerectangle, noimage, "Info", rightmost, row, 0},
        {"loadpurgedtransactions", togglepush, imageslot::largerectangle, noimage, "Load", left + 65, row, 0},
        {"viewbusinesscontacts", toggleoption, imageslot::largerectangle, noimage, "Bus", left, row, 0},
        {"viewpersonalcontacts", toggleoption, imageslot::largerectangle, noimage, "Per", left + 65, row, 0},
        {"newcontact", togglepush, imageslot::largerectangle, noimage, "New", rightmost, row, 0},
        {"sortcontacts", togglepush, imageslot::largerectangle, noimage, "Sort", secondright, row, 0},
        {"searchmax", togglepush, imageslot::largerectangle, noimage, "MAX", 381, 560, 0},
        {"sortreminderlogs", togglepush, imageslot::largerectangle, noimage, "Sort", left + 345, 228, 0},
        {"clearreminderlogs", togglepush, imageslot::largerectangle, noimage, "Clear", left + 345, 210, 0},
        {"edit", togglepush, imageslot::largerectangle, noimage, "Edit", skinnumberline(skinline::filebuttonx) + w4 + 5,
         skinnumberline(skinline::filebuttony), 1},
        {"saveprofile", togglepush, imageslot::largerectangle, noimage, "Save",
         skinnumberline(skinline::filebuttonx) + 2 * w4 + 10, skinnumberline(skinline::filebuttony), 1},
    };
    // Each row becomes one element, added in table order; the image, alternate image and position
    // are narrowed to int16 for addskinelement.
    for (const looseelement &element : elements)
        addskinelement(form::mainwindow, noid, element.name, anchorplain, std::int16_t(element.x),
                       std::int16_t(element.y), std::int16_t(element.image), std::int16_t(element.alternateimage), 0,
                       element.shown, element.togglekind, element.caption);
}

// The week strip, the month buttons and the day cells; each family is added in
// one run, so its members sit at consecutive slots from the first to the last.
void definecalendar()
{
    // Seven weekday buttons side by side: with a strip x of 10, huge buttons 80 wide and a gap of
    // 4, weekday3 starts at 10 + 3 * 84 = 262.
    for (int k = 0; k < 7; ++k)
        addskinelement(form::mainwindow, noid, "weekday" + std::to_string(k), anchorplain,
                       std::int16_t(skinnumberline(skinline::weekstripx) +
                                    k * (imagew(imageslot::hugerectangle) + skinnumberline(skinline::weekstripgap))),
                       skinnumberline(skinline::weekstripy), imageslot::hugerectangle, noimage, 0, 1, togglepush, "");

    // The step between month buttons: one large button plus the skin's gap.
    const int pitch = imagew(imageslot::largerectangle) + skinnumberline(skinline::monthbuttongap);
    // Twelve buttons named monthselector0 to monthselector11, each captioned with the name
    // getmonthname gives for its index.
    for (int month = 0; month < 12; ++month) {
        std::string caption;
        getmonthname(std::int16_t(month), 0, caption);
        // Six to a row, so index 8 is the third button of its row.
        const int column = month % 6;
        // The first six go on the month row, the next six one button height plus a gap below it;
        // index 8 is therefore at monthx + 2 * pitch on the lower row.
        const int y = month < 6 ? skinnumberline(skinline::monthbuttony)
                                : skinnumberline(skinline::monthbuttony) + skinnumberline(skinline::monthbuttongap) +
                                      imageh(imageslot::largerectangle);
        addskinelement(form::mainwindow, noid, "monthselector" + std::to_string(month), anchorplain,
                       std::int16_t(skinnumberline(skinline::monthbuttonx) + column * pitch), std::int16_t(y),
                       imageslot::largerectangle, noimage, 0, 0, togglepush, caption);
    }

    // Placed and numbered by the monthly view each time it is drawn.
    for (int day = 0; day < 31; ++day)
        addskinelement(form::mainwindow, noid, "calendardayselector" + std::to_string(day), anchorplain, -1, -1,
                       imageslot::calendarday, noimage, 0, 0, togglepush, "");
}

// Adds the splash window's OK and info buttons side by side, 30 pixels above its bottom edge.
void definesplashbuttons()
{
    // Sized from the splash picture when it has one, else from the fixed splash size, so the
    // buttons fit whichever the window shows.
    const int width = splashscreenformimage.empty() ? splashwidth : splashscreenformimage.width();
    const int height = splashscreenformimage.empty() ? splashheight : splashscreenformimage.height();
    // OK is centred for a large button, then moved 5 pixels left.
    const int okx = centreoffset(std::int16_t(width), imagew(imageslot::largerectangle)) - 5;
    addskinelement(form::splash, noid, "splashscreenok", anchorplain, std::int16_t(okx), std::int16_t(height - 30),
                   imageslot::largerectangle, noimage, 0, 0, togglepush, "OK");
    // The info button, a small ">" rectangle, starts 5 pixels right of OK's right edge.
    addskinelement(form::splash, noid, "splashscreeninfo", anchorplain,
                   std::int16_t(okx + imagew(imageslot::largerectangle) + 5), std::int16_t(height - 30),
                   imageslot::smallrectangle, noimage, 0, 0, togglepush, ">");
}

} // namespace

// Runs the toolbar, the calendar and the splash buttons in this order.
void definetoolbarandcalendar()
{
    definetoolbar();
    definecalendar();
    definesplashbuttons();
}

// Adds the ten lists: nine main-view lists shown with their view, and the purged transactions list
// inside its own mywindow.
void definemainlists()
{
    // One list: its name, the mywindow holding it or noid, the view and subview it belongs to, its
    // place and width, and how many rows show at once.
    struct list {
        const char *name;
        mywindowid::id mywindowid;
        view::id viewid;
        view::id subview;
        int x, y, width, visiblerows;
    };
    // The main-view lists share the skin's left edge and width; their tops are offsets from the
    // content top.
    const int left = skinnumberline(skinline::listleft);
    const int top = skinnumberline(skinline::contenttop);
    const int width = skinnumberline(skinline::listwidth);
    // Personal and business contacts share the contacts view and differ only by subview; the main
    // window's drawing shows a list only when its subview equals contactsubview.
    const list lists[] = {
        {"dailyreminders", noid, view::daily, noid, left, top + 60, width, 15},
        {"searchresults", noid, view::search, noid, left, top + 150, width, 10},
        {"todos", noid, view::todos, noid, left, top + 60, width, 14},
        {"generalreminders", noid, view::general, noid, left, top + 60, width, 15},
        {"personalcontacts", noid, view::contacts, view::personalcontacts, left, top + 15, width, 17},
        {"businesscontacts", noid, view::contacts, view::businesscontacts, left, top + 15, width, 17},
        {"bills", noid, view::bills, noid, left, top + 15, width, 17},
        {"billtransactions", noid, view::transactions, noid, left, top + 70, width, 15},
        {"reminderlogs", noid, view::reminderlog, noid, left, top + 60, width, 15},
        {"purgedtransactions", mywindowid::purgedtransactions, noid, noid, 10, 115, width + 10, 15},
    };
    // Every list takes its row height from the common font height and the skin's row gap.
    for (const list &entry : lists) {
        // The main view's lists keep their arrows and slider left of the rows;
        // the purged transactions list inside its mywindow keeps them beside it.
        const bool inmywindow = entry.mywindowid != noid;
        // A list inside a mywindow passes 1 and an offset of 0, and a main-view list passes 0 and
        // -5, which places its arrows and slider as the comment above describes.
        addlistbox(form::mainwindow, entry.mywindowid, entry.viewid, entry.subview, entry.name, std::int16_t(entry.x),
                   std::int16_t(entry.y), std::int16_t(entry.width), std::int16_t(entry.visiblerows),
                   skinnumberline(skinline::commonfontheight), skinnumberline(skinline::rowgap), inmywindow ? 1 : 0,
                   std::int16_t(inmywindow ? 0 : -5), 0, 1);
    }
}
