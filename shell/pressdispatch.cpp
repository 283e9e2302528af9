#include "shell/pressdispatch.h"

#include "calculator/calcdisplay.h"
#include "calculator/calculatorwindow.h"
#include "calculator/converterwindow.h"
#include "organiser/daytable.h"
#include "organiser/monthselector.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "organiser/repeatwindow.h"
#include "organiser/undopoints.h"
#include "platform/forms.h"
#include "profiles/profileprefs.h"
#include "shell/datepicking.h"
#include "shell/deferredactions.h"
#include "shell/listrefill.h"
#include "shell/mainwindow.h"
#include "shell/mainwindowdefinition.h"
#include "shell/menucommands.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "skin/drawelements.h"
#include "skin/drawmywindows.h"
#include "skin/elementactions.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/hittest.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <algorithm>
#include <string>

pressdispatchstate pressdispatchkept;
std::uint8_t &windowdragging = pressdispatchkept.windowdragging;
dragpoint &dragorigin = pressdispatchkept.dragorigin;

void resetpressdispatchstate()
{
    pressdispatchkept = pressdispatchstate{};
}

namespace
{

// The nine lists whose selection an option menu closed from outside clears.
constexpr const char *selectablelists[] = {
    "dailyreminders",   "generalreminders", "todos",         "bills",       "personalcontacts",
    "businesscontacts", "billtransactions", "searchresults", "reminderlogs"};

// The menus and selectors a press outside closes; with them, those a feature
// closes its own way (skin/elementactions.h).
bool closesonoutsidepress(mywindowid::id id)
{
    constexpr mywindowid::id menus[] = {
        mywindowid::timermenu,     mywindowid::fileoptions,         mywindowid::lockedfileoptions,
        mywindowid::billsort,      mywindowid::personalcontactsort, mywindowid::businesscontactsort,
        mywindowid::driveselector, mywindowid::editoptions,         mywindowid::reminderlogsort,
        mywindowid::optionsmenu,   mywindowid::monthselector};
    for (mywindowid::id menu : menus)
        if (menu == id)
            return true;
    return findmenuclosing(id) != nullptr;
}

void changeview(view::id view)
{
    hidemainviewelements(currentview);
    currentview = view;
    returnview = view;
    showmainview(view);
}

void dailyview(std::int16_t)
{
    contactsubview = noid;
    changeview(view::daily);
    // Scrolling the daily list to noon joins here with the list presses.
    refreshlist("dailyreminders");
}

void contactsview(std::int16_t)
{
    hidemainviewelements(currentview);
    contactsubview = view::personalcontacts;
    currentview = view::contacts;
    returnview = view::contacts;
    showmainview(view::contacts);
}

void monthlyview(std::int16_t)
{
    hidemainviewelements(currentview);
    returnview = currentview;
    currentview = view::monthlycalendar;
    showmainview(view::monthlycalendar);
}

void generalview(std::int16_t)
{
    contactsubview = noid;
    changeview(view::general);
}

void todoview(std::int16_t)
{
    contactsubview = noid;
    changeview(view::todos);
}

void billsview(std::int16_t)
{
    contactsubview = noid;
    hidemainviewelements(currentview);
    currentview = view::bills;
    billlistmode = view::currentbills;
    returnview = view::bills;
    showmainview(view::bills);
}

void setstate(const char *name, std::uint16_t state)
{
    const std::int16_t element = findskinelement(name);
    if (element >= 0)
        skinelements[element].state = state;
}

void viewpersonalcontacts(std::int16_t)
{
    showcontactsubview(view::personalcontacts);
}

void viewbusinesscontacts(std::int16_t)
{
    showcontactsubview(view::businesscontacts);
}

void paidbillsview(std::int16_t)
{
    setstate("currentbillsview", 0);
    billlistmode = view::paidbills;
    refreshlist("bills");
}

void currentbillsview(std::int16_t)
{
    setstate("paidbillsview", 0);
    billlistmode = view::currentbills;
    refreshlist("bills");
}

void fileoptions(std::int16_t)
{
    openmywindow = programlocked ? mywindowid::lockedfileoptions : mywindowid::fileoptions;
    mywindows[openmywindow].selecteditem = noid;
    showmywindow(openmywindow);
}

// The Edit Options menu, rebuilt each time with the names of what Undo and
// Redo would take back and put back.
void editoptions(std::int16_t)
{
    removemywindow(mywindowid::editoptions);
    buildeditoptionsmenu();
    mywindow &menu = mywindows[mywindowid::editoptions];
    menu.items[0] = "Undo " + undoname;
    menu.items[1] = "Redo " + redoname;
    const std::string &longer = menu.items[0].size() > menu.items[1].size() ? menu.items[0] : menu.items[1];
    menu.width = std::int16_t(std::max(140, programformimage.textwidth(longer) + 40));
    buildmywindowbitmaps(mywindowid::editoptions);
    menu.selecteditem = noid;
    openmywindow = mywindowid::editoptions;
    showmywindow(openmywindow);
}

void flipampm(const char *name)
{
    const std::int16_t element = findskinelement(name);
    if (element < 0)
        return;
    std::string &caption = skinelements[element].caption;
    caption = caption == "AM" ? "PM" : "AM";
}

void dailyreminderampm(std::int16_t)
{
    flipampm("dailyreminderampm");
}

void autolockampm(std::int16_t)
{
    flipampm("autolockampm");
}

void randomremindergroup(std::int16_t element)
{
    for (const char *name : {"genrandomnever", "genrandomrarely", "genrandomsometimes", "genrandomoften"}) {
        const std::int16_t other = findskinelement(name);
        if (other >= 0 && other != element) {
            skinelements[other].state = 0;
            drawskinelement(other, 0);
        }
    }
}

void monthselector(std::int16_t member)
{
    selectedmonth = std::uint16_t(member);
    const std::int16_t first = findskinelement("calendardayselector0");
    const std::int16_t last = findskinelement("calendardayselector30");
    if (first < 0 || last < first)
        return;
    for (std::int16_t element = first; element <= last; ++element)
        skinelements[element].shown = 0;
}

void clearreminderlogs(std::int16_t)
{
    // Cleared for good, each entry dismissed and kept so at once: neither
    // the next minutes nor a crash bring one back.
    dismissreminderlog();
    refreshlist("reminderlogs");
}

// The day views show the selected day's date and list; showing the view again
// lays the week strip out anew, sets the entry date and refills the list.
void showselectedday()
{
    if (currentview == view::daily || currentview == view::general)
        showmainview(currentview);
    else
        setweekdays();
}

void weekdaypress(std::int16_t member)
{
    const weekstripslot &slot = weekstrip[member];
    if (slot.dayindex == noid)
        return;
    const std::int16_t day = finddayrecord(slot.dayofmonth, slot.month);
    if (day < 0 || day >= nodayrecord)
        return;
    selectedday = day;
    showselectedday();
}

// A week step stays inside the year: it stops at the year's first or last
// day. Unlike a day picked, it leaves the daily list's scroll where it was.
void stepweek(int days)
{
    const std::int16_t lastday = finddayrecord(31, 11);
    int day = selectedday + days;
    if (day < 0)
        day = 0;
    if (lastday >= 0 && lastday < nodayrecord && day > lastday)
        day = lastday;
    selectedday = std::int16_t(day);
    if (currentview == view::daily || currentview == view::general)
        followselectedday(currentview == view::daily);
    else
        setweekdays();
}

void previousweek(std::int16_t)
{
    stepweek(-7);
}

void nextweek(std::int16_t)
{
    stepweek(7);
}

void today(std::int16_t)
{
    const std::int16_t day = finddayrecord(currentdate.todayday, currentdate.todaymonth);
    if (day < 0 || day >= nodayrecord)
        return;
    selectedday = day;
    showselectedday();
}

void calculator(std::int16_t)
{
    opencalculatorwindow();
}

// In the order the press tries them, after the converter's (calculator/
// converterwindow.h); each name answers one entry. The entries
// of the lock, the calculator, the to-do folder, the contact
// editor, the Advanced Copy window, the month selector, the search scope, the
// log filters, the new-bill and transaction options, the sort menus, the Edit
// menu, the countdown and the Skin Chooser join this table with their
// features.
constexpr pressaction pressactions[] = {
    {"dailyreminderampm", nullptr, pressrule::always, dailyreminderampm},
    {"genrandomnever", nullptr, pressrule::always, randomremindergroup},
    {"genrandomrarely", nullptr, pressrule::always, randomremindergroup},
    {"genrandomsometimes", nullptr, pressrule::always, randomremindergroup},
    {"genrandomoften", nullptr, pressrule::always, randomremindergroup},
    {"autolockampm", nullptr, pressrule::always, autolockampm},
    {"viewpersonalcontacts", nullptr, pressrule::always, viewpersonalcontacts},
    {"viewbusinesscontacts", nullptr, pressrule::always, viewbusinesscontacts},
    {"paidbillsview", nullptr, pressrule::always, paidbillsview},
    {"currentbillsview", nullptr, pressrule::always, currentbillsview},
    {"weekday0", "weekday6", pressrule::nomywindow, weekdaypress},
    {"monthselector0", "monthselector11", pressrule::nomywindow, monthselector},
    {"previousweek", nullptr, pressrule::nomywindow, previousweek},
    {"nextweek", nullptr, pressrule::nomywindow, nextweek},
    {"clearreminderlogs", nullptr, pressrule::nomywindow, clearreminderlogs},
    {"dailyview", nullptr, pressrule::nomywindow, dailyview},
    {"contactsview", nullptr, pressrule::nomywindow, contactsview},
    {"monthlyview", nullptr, pressrule::nomywindow, monthlyview},
    {"generalview", nullptr, pressrule::nomywindow, generalview},
    {"todoview", nullptr, pressrule::nomywindow, todoview},
    {"billsview", nullptr, pressrule::nomywindow, billsview},
    {"file", nullptr, pressrule::nomywindow, fileoptions},
    {"edit", nullptr, pressrule::nomywindow, editoptions},
    {"calculator", nullptr, pressrule::always, calculator},
    {"today", nullptr, pressrule::always, today},
};

bool ruleholds(pressrule rule)
{
    switch (rule) {
    case pressrule::nomywindow:
        return openmywindow == noid;
    case pressrule::always:
        break;
    }
    return true;
}

// The scroll arrows of every list: the list's name with "scrollup" or
// "scrolldown" appended.
void scrollarrowpress(const std::string &name)
{
    for (int list = 0; list < listboxcount; ++list) {
        const listbox &box = listboxes[list];
        if (box.name.empty())
            continue;
        if (name == box.name + "scrollup")
            scrolllistup(std::int16_t(list), 1);
        else if (name == box.name + "scrolldown")
            scrolllistdown(std::int16_t(list), 1);
    }
}

void runelementactions(std::int16_t element)
{
    for (int index = 0; index < pressactioncount(); ++index) {
        const pressaction &entry = pressactionat(index);
        const std::int16_t first = findskinelement(entry.name);
        if (first < 0)
            continue;
        const std::int16_t last = entry.lastmember ? findskinelement(entry.lastmember) : first;
        if (element < first || element > last || !ruleholds(entry.rule))
            continue;
        entry.action(entry.lastmember ? std::int16_t(element - first) : element);
    }
    scrollarrowpress(pressedelementname);
}

// False when the press was a refused tick, which changes nothing more.
bool pushelement(std::int16_t element)
{
    skinelement &pressed = skinelements[element];
    bool taken = true;
    if (pressed.togglekind == togglecheck) {
        if (pressed.state == 1)
            pressed.state = 0;
        else if (tickrefused(pressed.name))
            taken = false;
        else
            pressed.state = 1;
    } else {
        // The contact editor's personal/business switch stays up while an
        // existing contact is edited: that joins here with the contact editor.
        pressed.state = 1;
    }
    const bool inopenbox = pressed.mywindowid == openmywindow;
    if (pressed.formid == form::mainwindow && inopenbox && pressed.shown)
        drawskinelement(element, 1);
    return taken;
}

void startwindowdrag(std::int16_t x, std::int16_t y)
{
    if (y < 0 || y > skinsettings[skinline::dragstripheight].number)
        return;
    std::string name;
    getskinelementat(form::mainwindow, x, y, 0, name);
    if (!name.empty())
        return;
    windowdragging = 1;
    dragorigin = {x, y};
}

void clearlistselections()
{
    for (const char *name : selectablelists) {
        const std::int16_t list = findlistbox(name);
        if (list >= 0)
            listboxes[list].selected = noid;
    }
}

void closeonoutsidepress(std::int16_t x, std::int16_t y)
{
    if (openmywindow == noid || mywindowopenedflag || !closesonoutsidepress(openmywindow))
        return;
    const mywindow &box = mywindows[openmywindow];
    const bool inside = x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height;
    if (inside)
        return;
    const mywindowid::id closing = openmywindow;
    if (closing == mywindowid::optionsmenu)
        clearlistselections();
    // A feature's menu closes back to the box it was opened from.
    if (const menuclosing *entry = findmenuclosing(closing))
        entry->close(closing);
    else
        hidemywindow(closing);
    // The drive selector's file selector repaint and the month selector's way
    // back join here with those windows.
}

void chooseopenmywindowitem()
{
    if (openmywindow == noid || highlightedmywindowitem == noid)
        return;
    mywindow &box = mywindows[openmywindow];
    if (highlightedmywindowitem >= mywindowitemcount)
        return;
    box.selecteditem = highlightedmywindowitem;
    // The converter's unit and group menus close back to the converter; the
    // month selector is answered here, before the menu commands, with its feature.
    if (chooseconvertermenuitem() || choosemonthselectoritem())
        return;
    const std::string caption = box.items[highlightedmywindowitem];
    if (caption == "-")
        return;
    processmenuitem(openmywindow, contactsubview != noid ? contactsubview : currentview, caption);
}

void rightpress(std::int16_t x, std::int16_t y)
{
    if (copytimepick.start || copytimepick.finish || datepicklocked())
        return;
    listcheckcolumnpress(x, y, 1);
    listrowclickandoptionmenus(form::mainwindow, x, y, 1);
    std::string name;
    getskinelementat(form::mainwindow, x, y, 1, name);
    if (name.empty())
        return;
    pressedelementname = name;
    const std::int16_t element = findskinelement(name);
    if (element < 0)
        return;
    skinelements[element].state = 1;
    drawskinelement(element, 1);
}

void copytimepickpress(std::int16_t x, std::int16_t y)
{
    std::string name;
    getskinelementat(form::mainwindow, x, y, 0, name);
    pressedelementname = name;
    const std::int16_t list = findlistbox("dailyreminders");
    if (name == "dailyremindersscrollup" || name == "dailyremindersscrolldown") {
        setstate(name.c_str(), 1);
        if (name == "dailyremindersscrollup")
            scrolllistup(list, 1);
        else
            scrolllistdown(list, 1);
    }
}

void finishpress(std::int16_t x, std::int16_t y)
{
    closeonoutsidepress(x, y);
    if (openmywindow != noid && !mywindowopenedflag && !mywindowclosedflag) {
        drawmywindow(openmywindow);
        repaintform(form::mainwindow);
    } else {
        refreshmainwindow();
    }
}

} // namespace

void showcontactsubview(view::id subview)
{
    const bool personal = subview == view::personalcontacts;
    hidemainviewelements(currentview);
    contactsubview = personal ? view::personalcontacts : view::businesscontacts;
    currentview = view::contacts;
    returnview = view::contacts;
    setstate("viewpersonalcontacts", personal ? 1 : 0);
    setstate("viewbusinesscontacts", personal ? 0 : 1);
    showmainview(view::contacts);
}

void registerpressactions()
{
    registerconverterpressactions();
    registerrepeatwindowpresses();
    registermonthselector();
    for (const pressaction &entry : pressactions)
        addpressaction(entry);
    // The locked profile keeps its views, calendar, timer, search and calculator shut.
    for (const char *name : {"dailyview", "generalview", "todoview", "billsview", "contactsview", "timer",
                             "timerdropdown", "search", "calculator", "previousweek", "nextweek", "weekday0",
                             "weekday1", "weekday2", "weekday3", "weekday4", "weekday5", "weekday6", "monthlyview"})
        addlockedelement(name);
}

const char *pressactionname(int entry)
{
    return entry >= 0 && entry < pressactioncount() ? pressactionat(entry).name : nullptr;
}

void programformimageMouseDown(mousebutton button, std::int16_t x, std::int16_t y)
{
    if (currentview == view::reminderlog)
        for (reminderpopup &entry : reminderlog)
            if (entry.inuse)
                entry.urgentmark = 0;
    if (paintingsuspended)
        return;
    pressedelementname.clear();
    draggedlistbox = noid;
    mywindowclosedflag = 0;
    mywindowopenedflag = 0;
    if (openmywindow == noid)
        focusmaintextfield(form::mainwindow, x, y);
    else
        focusmywindowtextfield(form::mainwindow, x, y);

    if (button == mousebutton::right) {
        rightpress(x, y);
        finishpress(x, y);
        return;
    }
    if (button != mousebutton::left) {
        finishpress(x, y);
        return;
    }
    grablistscrollthumb(form::mainwindow, x, y);
    if (!skiprowpressonce)
        listrowclickandoptionmenus(form::mainwindow, x, y, 0);
    skiprowpressonce = 0;
    if (draggedlistbox != noid)
        listboxes[draggedlistbox].thumbgrabbed = 1;
    scrolllistonclick(form::mainwindow, x, y);
    if (copytimepick.start || copytimepick.finish) {
        copytimepickpress(x, y);
        finishpress(x, y);
        return;
    }
    chooseopenmywindowitem();

    std::string name;
    getskinelementat(form::mainwindow, x, y, 0, name);
    // While an editor's date is picked the calendar's buttons are all a press
    // reaches; a check box still ticks, and does nothing more.
    if (datepicklocked() && !datepickadmits(name)) {
        const std::int16_t element = findskinelement(name);
        if (element >= 0 && skinelements[element].togglekind == togglecheck && !mywindowclosedflag)
            pushelement(element);
        name.clear();
    }
    pressedelementname = name;
    if (!name.empty() && !mywindowclosedflag) {
        const std::int16_t element = findskinelement(name);
        if (element >= 0 && pushelement(element))
            runelementactions(element);
    }
    if (!datepicklocked())
        listcheckcolumnpress(x, y, 0);
    startwindowdrag(x, y);
    finishpress(x, y);
}
