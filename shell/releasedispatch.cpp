#include "shell/releasedispatch.h"

#include "calculator/converterwindow.h"
#include "organiser/contacts.h"
#include "organiser/listrowpresses.h"
#include "organiser/reminderentry.h"
#include "organiser/repeatwindow.h"
#include "organiser/rowreleases.h"
#include "organiser/search.h"
#include "organiser/todos.h"
#include "profiles/preferenceswindow.h"
#include "shell/datepicking.h"
#include "shell/mainwindow.h"
#include "shell/pressdispatch.h"
#include "shell/promptanswers.h"
#include "shell/rowactions.h"
#include "shell/skinchooser.h"
#include "shell/tray.h"
#include "shell/views.h"
#include "shell/waysout.h"
#include "skin/listpresses.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"
#include "skin/viewids.h"

namespace
{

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

// In the order the release tries them; every matching entry runs, an
// unclosed one only while no mywindow has closed since the press began. The
// special-event manager, the password, bill, transaction, converter, sound,
// editor, Advanced Copy, contact, search, preference, profile, countdown,
// date-pick and Skin Chooser entries join this table, in their places, with
// their features; "exitprogram" stays last.
constexpr releaseaction windowreleaseactions[] = {
    {"minimiseprogram", releaserule::always, minimiseprogram},
    {"closeaboutwindow", releaserule::always, closeopenmywindow},
};
// The converter's and the reminder entry's entries come between the two parts.
constexpr releaseaction releaseactions[] = {
    {"generalmessagewindowok", releaserule::always, generalmessagewindowokrelease},
    {"promptwindowno", releaserule::always, promptwindownorelease},
    {"promptwindowyes", releaserule::always, promptwindowyesrelease},
    {"billtransactionsback", releaserule::unclosed, backtobills},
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
        closeskinchooser();
    if (preferenceswindowopen()) {
        closepreferences();
        return;
    }
    hidemywindow(openmywindow);
}

void finishrelease()
{
    refreshmainwindow();
    mywindowopenedflag = 0;
}

// The close button's rule and every release entry of the element, as a
// release over it carries them out.
void runreleaseentries(std::int16_t element)
{
    const skinelement &pressed = skinelements[element];
    if (pressed.togglekind == togglepush && pressed.anchormode == anchorclosebutton)
        closebuttonrelease();
    for (int index = 0; index < releaseactioncount(); ++index) {
        const releaseaction &entry = releaseactionat(index);
        if (entry.rule == releaserule::unclosed && mywindowclosedflag)
            continue;
        const std::int16_t first = findskinelement(entry.name);
        const std::int16_t last = entry.lastmember ? findskinelement(entry.lastmember) : first;
        if (first >= 0 && element >= first && element <= last)
            entry.action();
    }
}

} // namespace

void registerreleaseactions()
{
    for (const releaseaction &entry : windowreleaseactions)
        addreleaseaction(entry);
    registerconverterreleaseactions();
    registerreminderreleaseactions();
    registertodocommands();
    registercontactcommands();
    registersearchcommands();
    registerrepeatwindowreleases();
    for (const releaseaction &entry : releaseactions)
        addreleaseaction(entry);
    registerdatepickreleases();
    addreleaseaction({"exitprogram", releaserule::always, exitdecision});
}

const char *releaseactionname(int entry)
{
    return entry >= 0 && entry < releaseactioncount() ? releaseactionat(entry).name : nullptr;
}

void programformimageMouseUp(mousebutton button, std::int16_t, std::int16_t)
{
    if (paintingsuspended)
        return;
    todofoldertoggled = 0;
    const std::int16_t element = pressedelementname.empty() ? -1 : findskinelement(pressedelementname);
    if (element >= 0 && skinelements[element].togglekind == togglepush)
        skinelements[element].state = 0;
    releaselistthumbs();
    if (button != mousebutton::left || mywindowopenedflag) {
        setelementstate(element, 0);
        if (button == mousebutton::right) {
            uncrosspressedtodo();
            if (!mywindowopenedflag && element >= 0)
                searchrightrelease(skinelements[element].name);
        }
        windowdragging = 0;
        finishrelease();
        return;
    }
    if (endcopytimepick()) {
        setelementstate(element, 0);
        windowdragging = 0;
        finishrelease();
        return;
    }
    runpendingactions();
    windowdragging = 0;
    if (element < 0) {
        finishrelease();
        return;
    }
    runreleaseentries(element);
    finishrelease();
}

void releasebuttonbykey(std::string_view name)
{
    const std::int16_t element = findskinelement(name);
    if (element < 0 || skinelements[element].inuse != 1)
        return;
    // No press came before the key: nothing has closed, and the handlers
    // that read the pressed element find this one.
    mywindowclosedflag = 0;
    pressedelementname = name;
    runreleaseentries(element);
    pressedelementname.clear();
    finishrelease();
}
