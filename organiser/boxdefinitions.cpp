// The organiser's menus and small editors on the main window: their records,
// their texts and buttons, and the free-standing text fields that live in
// them.
#include "organiser/boxdefinitions.h"

#include "skin/dates.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/windowlayout.h"

#include <string>

using namespace mainparts;

void definetimermenu()
{
    // The menu opens below the skin's arrow: its y is the skin's position plus the height of the
    // down-arrow picture.
    definemywindow(mywindowid::timermenu, form::mainwindow, "Timer Settings", skinnumberline(skinline::timermenux),
                   skinnumberline(skinline::timermenuy) + imageh(imageslot::downarrow), 130, 300,
                   {"1 min", "5 mins", "10 mins", "15 mins", "30 mins", "1 hour", "8 hours", "24 hours"});
}

void definemonthselectormenu()
{
    definemywindow(mywindowid::monthselector, form::mainwindow, "Month", 265, 59, 115, 260);
    // The name strings are kept here so that the pointers in monthnames stay valid until
    // setmywindowitems has read them.
    std::string months[12];
    const char *monthnames[12];
    for (int month = 0; month < 12; ++month) {
        getmonthname(std::int16_t(month), 1, months[month]);
        monthnames[month] = months[month].c_str();
    }
    setmywindowitems(mywindowid::monthselector, monthnames, 12);
}

void defineremindereditorboxes()
{
    const int w = mainwidth();
    // Both editors are centred across the main window's width, each by its own width (365 and
    // 450).
    definemywindow(mywindowid::dailyeditor, form::mainwindow, "Edit Daily Reminder", centreoffset(std::int16_t(w), 365),
                   150, 365, 120);
    definemywindow(mywindowid::generaleditor, form::mainwindow, "Edit General Reminder",
                   centreoffset(std::int16_t(w), 450), 150, 450, 75);
}

void definetimermenutexts()
{
    const int top = contentstop();
    const std::uint32_t itemcolour = skincolourline(skinline::itemcolour);
    // Labels of the timer menu's "Specify" section; they share one name, and a
    // search by it finds "Specify".
    addmywindowtext(mywindowid::timermenu, "UNDEFINED", "Specify", 5, top + 155, 0, itemcolour);
    addmywindowtext(mywindowid::timermenu, "UNDEFINED", "hours", 60, top + 175, 0, itemcolour);
    addmywindowtext(mywindowid::timermenu, "UNDEFINED", "mins", 60, top + 195, 0, itemcolour);
    addmywindowtext(mywindowid::timermenu, "UNDEFINED", "secs", 60, top + 215, 0, itemcolour);
}

void definedailyeditortexts()
{
    const int top = contentstop();
    const std::uint32_t emphasis = skincolourline(skinline::emphasiscolour);
    // The daily editor's error line starts with no text.
    addmywindowtext(mywindowid::dailyeditor, "reminderediterror", "", 0, top + 42, 1, emphasis);
}

void definetimermenubutton()
{
    // The Accept button sits 30 above the timer menu's bottom edge, using the height stored when
    // the menu was defined, so definetimermenu must run first.
    addcentredpush(mywindowid::timermenu, "acceptspecifictime", "Accept", mywindows[mywindowid::timermenu].height - 30);
}

void defineeditorbuttons()
{
    const int top = contentstop();
    // Minute buttons 0, 5, ... 55 of the daily editor, in one row.
    for (int k = 0; k < 12; ++k)
        addpush(mywindowid::dailyeditor, "partialselector" + std::to_string(k), std::to_string(5 * k),
                5 + k * (imagew(imageslot::smallrectangle) + skinnumberline(skinline::minutebuttongap)), top,
                imageslot::smallrectangle);
    addpush(mywindowid::dailyeditor, "deletereminderentry", "", 339, 30, imageslot::deletebutton);
    addpair(mywindowid::dailyeditor, "canceldailyedit", "Cancel", "acceptdailyedit", "OK", 90);
    addpair(mywindowid::generaleditor, "cancelgeneraledit", "Cancel", "acceptgeneraledit", "OK", 50);
    addpair(mywindowid::todoeditor, "canceltodoedit", "Cancel", "accepttodoedit", "OK", 50);
    // The escape buttons are named only after addpair has added the buttons they refer to.
    setescapebutton(mywindowid::dailyeditor, "canceldailyedit");
    setescapebutton(mywindowid::generaleditor, "cancelgeneraledit");
}

void definereminderlogsortmenu()
{
    // A negative index means the skin has no sort button.
    const std::int16_t sortbutton = findskinelement("sortreminderlogs");
    // Without its button the menu keeps the button's usual place (L25 + 345, 228).
    const int buttony = sortbutton >= 0 ? skinelements[sortbutton].y : 228;
    // The menu's bottom meets the button's top: y is the button's y less the menu height of 75, so
    // 228 gives 153.
    definemywindow(mywindowid::reminderlogsort, form::mainwindow, "Sort By", 290, buttony - 75, 135, 75,
                   {"Most Recent First", "Oldest First"});
}

void definetimermenufields()
{
    const int top = contentstop();
    const loosefield fields[] = {
        {mywindowid::timermenu, "specifictimehours", 5, top + 175, 50, "0", 2, 0, 99, 12, 1},
        {mywindowid::timermenu, "specifictimemins", 5, top + 195, 50, "0", 2, 0, 59, 12, 1},
        {mywindowid::timermenu, "specifictimesecs", 5, top + 215, 50, "0", 2, 0, 59, 12, 1},
    };
    addloosefields(fields);
}

void definedailyeditorfields()
{
    const int top = contentstop();
    const loosefield fields[] = {
        {mywindowid::dailyeditor, "dailyremindertext", 5, top + 25, skinnumberline(skinline::listwidth) - 45,
         "New Reminder", 53, -1, -1, 13, 1},
        {mywindowid::dailyeditor, "partialmins", 310, top, 25, "0", 2, 0, 59, 13, 1},
    };
    addloosefields(fields);
}

void definegeneraleditorfields()
{
    const int top = contentstop();
    const loosefield fields[] = {
        {mywindowid::generaleditor, "generalremindertext", 5, top, skinnumberline(skinline::listwidth), "New Reminder",
         70, -1, -1, 15, 1},
    };
    addloosefields(fields);
}
