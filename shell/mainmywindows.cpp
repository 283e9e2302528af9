// The main window's menus, pickers and message and prompt boxes: their
// records, their texts and buttons, and the free-standing text fields that
// live in them. The features' own come from their folders (the converter's
// from calculator/converterwindow, the organiser's and the bills' from their
// definitions files), called at the same points so every part keeps its slot.
#include "bills/billdefinitions.h"
#include "calculator/converterwindow.h"
#include "organiser/boxdefinitions.h"
#include "organiser/contactdefinitions.h"
#include "organiser/repeatdefinitions.h"
#include "platform/forms.h"
#include "shell/fileoptionsmenu.h"
#include "shell/mainwindowdefinition.h"
#include "shell/mainwindowlayout.h"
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
    definetimermenu();
    definemywindow(mywindowid::fileoptions, form::mainwindow, "File Options", skinnumberline(skinline::filebuttonx),
                   skinnumberline(skinline::filebuttony) + imageh(imageslot::largerectangle), 150, 415);
    setmywindowitems(mywindowid::fileoptions, fileoptionsitems, int(std::size(fileoptionsitems)));
    definemywindow(mywindowid::lockedfileoptions, form::mainwindow, "File Options",
                   skinnumberline(skinline::filebuttonx),
                   skinnumberline(skinline::filebuttony) + imageh(imageslot::largerectangle), 150, 110,
                   {"New Profile", "Load Profile", "Donate", "Exit"});
    definebillsortmenu(belowheading);
    definecontactsortmenus(belowheading);
    defineconvertermenus();
    definemonthselectormenu();
}

void defineboxes()
{
    const int w = mainwidth();
    defineconverterbox();
    defineremindereditorboxes();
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
    definetimermenutexts();
    definedailyeditortexts();
    addmywindowtext(mywindowid::skinchooser, "skinname", "", 0, top + 10, 1, itemcolour);
    addmywindowtext(mywindowid::skinchooser, "by", "by", 0, top + 30, 1, itemcolour);
    addmywindowtext(mywindowid::skinchooser, "skinauthor", "", 0, top + 50, 1, itemcolour);
    definerepeaterrortexts();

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

    // The skin chooser's logo, under the author line: our own logo leaves its
    // top rows blank for the line's lower part.
    setmywindowicon(mywindowid::skinchooser, centreoffset(220, 190), std::int16_t(top + 54), "");
}

void definemywindowbuttons()
{
    const int w4 = imagew(imageslot::largerectangle);

    definetimermenubutton();
    defineconverterbuttons();
    defineeditorbuttons();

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
    // Each window's message is left by its OK, as Enter and Esc leave it.
    setescapebutton(mywindowid::unlockmessage, "unlockprogramgeneralmessageok");
    setescapebutton(mywindowid::fileselectormessage, "fileselectorgeneralmessageok");
    setescapebutton(mywindowid::eventselectormessage, "eventselectorgeneralmessageok");
}

void defineloosefields()
{
    definetimermenufields();
    definedailyeditorfields();
    // Shown with the toolbar by every view.
    const loosefield search[] = {
        {noid, "search", skinnumberline(skinline::searchfieldx), skinnumberline(skinline::searchfieldy), 95,
         "Search Text", 20, -1, -1, 14, 0},
    };
    addloosefields(search);
    definegeneraleditorfields();
}
