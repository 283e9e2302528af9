#include "shell/releasedispatch.h"

#include "calculator/converter.h"
#include "shell/mainwindow.h"
#include "shell/pressdispatch.h"
#include "shell/promptanswers.h"
#include "shell/skinchooser.h"
#include "shell/tray.h"
#include "shell/views.h"
#include "shell/waysout.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"
#include "skin/viewids.h"

namespace
{

enum class releaserule { always, unclosed };

struct releaseaction {
    const char *name;
    releaserule rule;
    void (*action)();
};

void closeopenmywindow()
{
    hidemywindow(openmywindow);
    openmywindow = noid;
}

void backtobills()
{
    hidemainviewelements(currentview);
    currentview = view::bills;
    returnview = view::bills;
    showmainview(view::bills);
}

// "Group": the converter's group menu opens over the converter, which it
// brings back when it closes.
void categoryselect()
{
    previousmywindow = openmywindow;
    hidemywindow(openmywindow);
    openmywindow = mywindowid::convertergroup;
    showmywindow(mywindowid::convertergroup);
}

// In the order the release tries them; every matching entry runs, an
// unclosed one only while no mywindow has closed since the press began. The
// special-event manager, the password, bill, transaction, converter, sound,
// editor, Advanced Copy, contact, search, preference, profile, countdown,
// date-pick and Skin Chooser entries join this table, in their places, with
// their features; "exitprogram" stays last.
constexpr releaseaction releaseactions[] = {
    {"minimiseprogram", releaserule::always, minimiseprogram},
    {"closeaboutwindow", releaserule::always, closeopenmywindow},
    {"categoryselect", releaserule::always, categoryselect},
    {"convert", releaserule::always, runconverterconversion},
    {"cancelconverterwindow", releaserule::unclosed, closeopenmywindow},
    {"generalmessagewindowok", releaserule::always, generalmessagewindowokrelease},
    {"promptwindowno", releaserule::always, promptwindownorelease},
    {"promptwindowyes", releaserule::always, promptwindowyesrelease},
    {"billtransactionsback", releaserule::unclosed, backtobills},
    {"exitprogram", releaserule::always, exitdecision},
};

void setelementstate(std::int16_t element, std::uint16_t state)
{
    if (element >= 0)
        skinelements[element].state = state;
}

// The close button at a mywindow's top-right corner.
void closebuttonrelease()
{
    if (openmywindow == mywindowid::skinchooser)
        skinpreviewmode = 0;
    // The preference windows' way back to their backup joins here with the
    // preference buttons.
    hidemywindow(openmywindow);
}

void finishrelease()
{
    refreshmainwindow();
    mywindowopenedflag = 0;
}

} // namespace

int releaseactioncount()
{
    return int(std::size(releaseactions));
}

const char *releaseactionname(int entry)
{
    return entry >= 0 && entry < releaseactioncount() ? releaseactions[entry].name : nullptr;
}

void programformimageMouseUp(mousebutton button, std::int16_t, std::int16_t)
{
    if (paintingsuspended)
        return;
    const std::int16_t element = pressedelementname.empty() ? -1 : findskinelement(pressedelementname);
    if (element >= 0 && skinelements[element].togglekind == togglepush)
        skinelements[element].state = 0;
    // The list thumbs let go here with the list presses.
    if (button != mousebutton::left || mywindowopenedflag) {
        setelementstate(element, 0);
        windowdragging = 0;
        finishrelease();
        return;
    }
    // The copy-time pick and the armed row and open actions finish here with
    // their features.
    windowdragging = 0;
    if (element < 0) {
        finishrelease();
        return;
    }
    const skinelement &pressed = skinelements[element];
    if (pressed.togglekind == togglepush && pressed.anchormode == anchorclosebutton)
        closebuttonrelease();
    for (const releaseaction &entry : releaseactions) {
        if (entry.rule == releaserule::unclosed && mywindowclosedflag)
            continue;
        if (findskinelement(entry.name) == element)
            entry.action();
    }
    finishrelease();
}
