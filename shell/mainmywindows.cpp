// The main window's menus, small editors, pickers and message and prompt
// boxes: their records, their texts and buttons, and the free-standing text
// fields that live in them. The converter's come from calculator/converterwindow.
#include "calculator/converterwindow.h"
#include "platform/forms.h"
#include "shell/fileoptionsmenu.h"
#include "shell/mainwindowdefinition.h"
#include "shell/mainwindowlayout.h"
#include "skin/dates.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textfields.h"

#include <iterator>
#include <string>

using namespace mainparts;

namespace
{

// Sizes the box definitions need before the windows are sized: the file
// selector's fixed size, and, until the event selector is sized, a width that
// puts its message box at the window's left edge rather than off it.
constexpr int fileselectorwidth = 430;
constexpr int messageboxwidth = 400;
constexpr int messageboxheight = 75;
constexpr int copywindowheight = 555;
constexpr int ignorewindowheight = 455;

// The width of a smaller window: its background as its definition composed
// it, else the window's own size, else the given width.
int hostwidth(form::id form, const canvas &background, int fallback)
{
    if (!background.empty())
        return background.width();
    const int width = formwidth(form);
    return width > 0 ? width : fallback;
}

void definemenus()
{
    const int belowheading = 3 * skinnumberline(skinline::headingfontheight) + skinnumberline(skinline::headingy);
    definemywindow(mywindowid::timermenu, form::mainwindow, "Timer Settings", skinnumberline(skinline::timermenux),
                   skinnumberline(skinline::timermenuy) + imageh(imageslot::downarrow), 130, 300,
                   {"1 min", "5 mins", "10 mins", "15 mins", "30 mins", "1 hour", "8 hours", "24 hours"});
    definemywindow(mywindowid::fileoptions, form::mainwindow, "File Options", skinnumberline(skinline::filebuttonx),
                   skinnumberline(skinline::filebuttony) + imageh(imageslot::largerectangle), 150, 415);
    setmywindowitems(mywindowid::fileoptions, fileoptionsitems, int(std::size(fileoptionsitems)));
    definemywindow(mywindowid::lockedfileoptions, form::mainwindow, "File Options",
                   skinnumberline(skinline::filebuttonx),
                   skinnumberline(skinline::filebuttony) + imageh(imageslot::largerectangle), 150, 110,
                   {"New Profile", "Load Profile", "Donate", "Exit"});
    definemywindow(mywindowid::billsort, form::mainwindow, "Sort By", skinnumberline(skinline::timermenux) + 8,
                   belowheading - 192 + imageh(imageslot::largerectangle), 130, 190,
                   {"Received Date <", "Received Date >", "Due Date <", "Due Date >", "Balance <", "Balance >",
                    "Details <", "Details >"});
    definemywindow(mywindowid::personalcontactsort, form::mainwindow, "Sort By",
                   skinnumberline(skinline::timermenux) + 8, belowheading - 5 - 110, 130, 110,
                   {"First Name <", "First Name >", "Surname <", "Surname >"});
    definemywindow(mywindowid::businesscontactsort, form::mainwindow, "Sort By", skinnumberline(skinline::timermenux),
                   belowheading - 5 - 75, 140, 75, {"Company Name <", "Company Name >"});
    defineconvertermenus();

    definemywindow(mywindowid::monthselector, form::mainwindow, "Month", 265, 59, 115, 260);
    std::string months[12];
    const char *monthnames[12];
    for (int month = 0; month < 12; ++month) {
        getmonthname(std::int16_t(month), 1, months[month]);
        monthnames[month] = months[month].c_str();
    }
    setmywindowitems(mywindowid::monthselector, monthnames, 12);
}

void defineboxes()
{
    const int w = mainwidth();
    defineconverterbox();
    definemywindow(mywindowid::dailyeditor, form::mainwindow, "Edit Daily Reminder", centreoffset(std::int16_t(w), 365),
                   150, 365, 120);
    definemywindow(mywindowid::generaleditor, form::mainwindow, "Edit General Reminder",
                   centreoffset(std::int16_t(w), 450), 150, 450, 75);
    definemywindow(mywindowid::skinchooser, form::mainwindow, "Skin Chooser", centreoffset(std::int16_t(w), 220), 150,
                   220, 230);
    definemywindow(mywindowid::about, form::mainwindow, "About Orvane", centreoffset(std::int16_t(w), 450), 70, 445,
                   100);
    definemywindow(mywindowid::generalmessage, form::mainwindow, "Message",
                   centreoffset(std::int16_t(w), messageboxwidth), 150, messageboxwidth, messageboxheight);
    definemywindow(mywindowid::prompt, form::mainwindow, "WARNING", centreoffset(std::int16_t(w), messageboxwidth), 150,
                   messageboxwidth, messageboxheight);

    const std::int16_t fileselector =
        std::int16_t(hostwidth(form::fileselector, skinbitmaps.fileselectorbackground, fileselectorwidth));
    const std::int16_t eventselector =
        std::int16_t(hostwidth(form::eventselector, skinbitmaps.eventselectorbackground, messageboxwidth));
    definemywindow(mywindowid::unlockmessage, form::unlock, "", centreoffset(325, 220), 25, 220, messageboxheight);
    definemywindow(mywindowid::fileselectormessage, form::fileselector, "", centreoffset(fileselector, messageboxwidth),
                   25, messageboxwidth, messageboxheight);
    definemywindow(mywindowid::eventselectormessage, form::eventselector, "",
                   centreoffset(eventselector, messageboxwidth), 125, messageboxwidth, messageboxheight);
    definemywindow(mywindowid::fileselectorprompt, form::fileselector, "", centreoffset(fileselector, messageboxwidth),
                   10, messageboxwidth, messageboxheight);
}

} // namespace

void definemainmywindowrecords()
{
    definemenus();
    defineboxes();
}

void definemywindowtexts()
{
    const int top = contentstop();
    const std::uint32_t itemcolour = skincolourline(skinline::itemcolour);
    const std::uint32_t emphasis = skincolourline(skinline::emphasiscolour);
    // Labels of the timer menu's "Specify" section; they share one name, and a
    // search by it finds "Specify".
    addmywindowtext(mywindowid::timermenu, "UNDEFINED", "Specify", 5, top + 155, 0, itemcolour);
    addmywindowtext(mywindowid::timermenu, "UNDEFINED", "hours", 60, top + 175, 0, itemcolour);
    addmywindowtext(mywindowid::timermenu, "UNDEFINED", "mins", 60, top + 195, 0, itemcolour);
    addmywindowtext(mywindowid::timermenu, "UNDEFINED", "secs", 60, top + 215, 0, itemcolour);
    addmywindowtext(mywindowid::dailyeditor, "reminderediterror", "", 0, top + 42, 1, emphasis);
    addmywindowtext(mywindowid::skinchooser, "skinname", "", 0, top + 2, 1, itemcolour);
    addmywindowtext(mywindowid::skinchooser, "by", "by", 0, top + 18, 1, itemcolour);
    addmywindowtext(mywindowid::skinchooser, "skinauthor", "", 0, top + 34, 1, itemcolour);
    addmywindowtext(mywindowid::copy, "repeaterror", "", 0, copywindowheight - 55, 1, emphasis);
    addmywindowtext(mywindowid::ignore, "ignoreerror", "", 0, ignorewindowheight - 55, 1, emphasis);

    const int messagey = mywindowtopheight();
    addmywindowtext(mywindowid::fileselectorprompt, "fileselectorpromptmessage", "", 0, messagey, 1, itemcolour);
    addpush(mywindowid::fileselectorprompt, "fileselectorpromptwindowno", "No", 60, 45);
    addpush(mywindowid::fileselectorprompt, "fileselectorpromptwindowyes", "Yes",
            messageboxwidth - 60 - imagew(imageslot::largerectangle), 45);
    addmywindowtext(mywindowid::unlockmessage, "unlockprogramgeneralmessage", "", 0, messagey, 1, emphasis, fontbold);
    addmywindowtext(mywindowid::generalmessage, "generalmessage", "", 0, messagey, 1, itemcolour);
    addmywindowtext(mywindowid::prompt, "promptmessage", "", 0, messagey, 1, itemcolour);
    addmywindowtext(mywindowid::fileselectormessage, "fileselectorgeneralmessage", "", 0, messagey, 1, itemcolour);
    addmywindowtext(mywindowid::eventselectormessage, "eventselectorgeneralmessage", "", 0, messagey, 1, itemcolour);

    // The skin chooser's preview picture, framed in the box's middle.
    setmywindowicon(mywindowid::skinchooser, centreoffset(220, 190), std::int16_t(top + 58), "");
}

void definemywindowbuttons()
{
    const int top = contentstop();
    const int w4 = imagew(imageslot::largerectangle);

    addcentredpush(mywindowid::timermenu, "acceptspecifictime", "Accept", mywindows[mywindowid::timermenu].height - 30);

    defineconverterbuttons();

    // Minute buttons 0, 5, ... 55 of the daily editor, in one row.
    for (int k = 0; k < 12; ++k)
        addpush(mywindowid::dailyeditor, "partialselector" + std::to_string(k), std::to_string(5 * k),
                5 + k * (imagew(imageslot::smallrectangle) + skinnumberline(skinline::minutebuttongap)), top,
                imageslot::smallrectangle);
    addpush(mywindowid::dailyeditor, "deletereminderentry", "", 339, 30, imageslot::deletebutton);
    addpair(mywindowid::dailyeditor, "canceldailyedit", "Cancel", "acceptdailyedit", "OK", 90);
    addpair(mywindowid::generaleditor, "cancelgeneraledit", "Cancel", "acceptgeneraledit", "OK", 50);
    addpair(mywindowid::todoeditor, "canceltodoedit", "Cancel", "accepttodoedit", "OK", 50);
    setescapebutton(mywindowid::dailyeditor, "canceldailyedit");
    setescapebutton(mywindowid::generaleditor, "cancelgeneraledit");

    const int iconx = mywindows[mywindowid::skinchooser].iconx;
    addskinelement(form::mainwindow, mywindowid::skinchooser, "closeskinchooserwindow", anchorclosebutton, 0, 0,
                   imageslot::closemywindow, noimage, 0, 0, togglepush, "");
    // Shown by the chooser only when there is a skin before or after the one shown.
    addskinelement(form::mainwindow, mywindowid::skinchooser, "previousskin", anchorscrollarrow,
                   std::int16_t(iconx - 5), 190, imageslot::previousitem, noimage, 0, 0, togglepush, "");
    addskinelement(form::mainwindow, mywindowid::skinchooser, "nextskin", anchorscrollarrow,
                   std::int16_t(iconx + 190 + 5 - imagew(imageslot::nextitem)), 190, imageslot::nextitem, noimage, 0, 0,
                   togglepush, "");
    addpush(mywindowid::skinchooser, "applyskin", "Apply", centreoffset(220, imagew(imageslot::hugerectangle)), 190,
            imageslot::hugerectangle);
    addpush(mywindowid::skinchooser, "skininfo", "Info", centreoffset(220, std::int16_t(w4)), 155);

    addpush(mywindowid::about, "closeaboutwindow", "Ok", centreoffset(445, std::int16_t(w4)),
            mywindows[mywindowid::about].height - 30);
    setescapebutton(mywindowid::about, "closeaboutwindow");
    addcentredpush(mywindowid::generalmessage, "generalmessagewindowok", "Ok", 45);
    setescapebutton(mywindowid::generalmessage, "generalmessagewindowok");
    addpush(mywindowid::prompt, "promptwindowno", "No", 140, 45);
    addpush(mywindowid::prompt, "promptwindowyes", "Yes", messageboxwidth - 140 - w4, 45);
    addcentredpush(mywindowid::unlockmessage, "unlockprogramgeneralmessageok", "Ok", 45);
    addcentredpush(mywindowid::fileselectormessage, "fileselectorgeneralmessageok", "Ok", 45);
    addcentredpush(mywindowid::eventselectormessage, "eventselectorgeneralmessageok", "Ok", 45);
}

void definereminderlogsortmenu()
{
    const std::int16_t sortbutton = findskinelement("sortreminderlogs");
    // Without its button the menu keeps the button's usual place (L25 + 345, 228).
    const int buttony = sortbutton >= 0 ? skinelements[sortbutton].y : 228;
    definemywindow(mywindowid::reminderlogsort, form::mainwindow, "Sort By", 290, buttony - 75, 135, 75,
                   {"Most Recent First", "Oldest First"});
}

void defineloosefields()
{
    struct loosefield {
        mywindowid::id mywindowid;
        const char *name;
        int x, y;
        int width;
        const char *text;
        int maxlength;
        std::int32_t minimum, maximum;
        std::int32_t tabgroup;
        std::uint8_t shown;
    };
    const int top = contentstop();
    const loosefield fields[] = {
        {mywindowid::timermenu, "specifictimehours", 5, top + 175, 50, "0", 2, 0, 99, 12, 1},
        {mywindowid::timermenu, "specifictimemins", 5, top + 195, 50, "0", 2, 0, 59, 12, 1},
        {mywindowid::timermenu, "specifictimesecs", 5, top + 215, 50, "0", 2, 0, 59, 12, 1},
        {mywindowid::dailyeditor, "dailyremindertext", 5, top + 25, skinnumberline(skinline::listwidth) - 45,
         "New Reminder", 53, -1, -1, 13, 1},
        {mywindowid::dailyeditor, "partialmins", 310, top, 25, "0", 2, 0, 59, 13, 1},
        // Shown with the toolbar by every view.
        {noid, "search", skinnumberline(skinline::searchfieldx), skinnumberline(skinline::searchfieldy), 95,
         "Search Text", 20, -1, -1, 14, 0},
        {mywindowid::generaleditor, "generalremindertext", 5, top, skinnumberline(skinline::listwidth), "New Reminder",
         70, -1, -1, 15, 1},
    };
    for (const loosefield &field : fields)
        addtextfield(form::mainwindow, field.mywindowid, field.name, std::int16_t(field.x), std::int16_t(field.y),
                     std::int16_t(field.width), field.text, std::int16_t(field.maxlength), field.minimum, field.maximum,
                     field.tabgroup, 0, 1, field.shown);
}
