#include "shell/mainwindowdefinition.h"

#include "bills/billdefinitions.h"
#include "calculator/converterwindow.h"
#include "organiser/boxdefinitions.h"
#include "organiser/contactdefinitions.h"
#include "organiser/repeatdefinitions.h"
#include "organiser/viewdefinitions.h"
#include "platform/bmpfile.h"
#include "profiles/preferencesdefinitions.h"
#include "profiles/removabledrives.h"
#include "shell/mainwindowlayout.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"

#include <string>

void buildeditoptionsmenu()
{
    using namespace mainparts;
    // Drops down from "edit", which sits one button and 5 pixels right of "file".
    definemywindow(mywindowid::editoptions, form::mainwindow, "Edit Options",
                   skinnumberline(skinline::filebuttonx) + imagew(imageslot::largerectangle) + 5,
                   skinnumberline(skinline::filebuttony) + imageh(imageslot::largerectangle), 140, 75,
                   {"Undo ", "Redo "});
}

void setmywindowicon(std::int16_t mywindowid, std::int16_t iconx, std::int16_t icony, std::string_view filename)
{
    if (mywindowid < 0 || mywindowid >= mywindowcount)
        return;
    mywindow &box = mywindows[mywindowid];
    box.icon = mywindowid == mywindowid::skinchooser ? canvas(190, 60) : canvas();
    box.iconx = std::uint16_t(iconx);
    box.iconcolumn = box.iconx;
    box.icony = icony;
    if (!filename.empty())
        if (std::optional<canvas> picture = readbmpfile(std::string(filename)))
            box.icon = *picture;
    // The skin chooser's stays white until it shows an official skin's logo.
    box.icon.pack();
}

void buildmainwindow()
{
    // The records come first: every part placed in a mywindow is made absolute from it.
    definemainmywindowrecords();
    definepreferencesboxes();
    definebillboxes();
    definecontactboxes();
    definerepeatboxes();
    definemywindowtexts();
    setupdriveselector(volumenametable);
    setupoptionsmenu();
    buildeditoptionsmenu();

    // Areas one after another, each with everything inside it.
    defineconverterarea();
    definepreferencesareas();
    definebillareas();
    definecontactareas();
    definerepeatwindowareas();
    defineviewareas();

    // Free-standing elements: the mywindows' buttons, then the toolbar, views and calendar.
    definemywindowbuttons();
    definepreferencesbuttons();
    definebillbuttons();
    definecontactbuttons();
    definerepeatwindowbuttons();
    definetoolbarandcalendar();
    // Opens with its bottom edge on "sortreminderlogs", so only once that exists.
    definereminderlogsortmenu();

    defineloosefields();
    // Last, so the lists' scroll arrows follow every other element.
    definemainlists();
}
