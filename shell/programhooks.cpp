#include "shell/programhooks.h"

#include "bills/billlistpresses.h"
#include "calculator/calculatorhooks.h"
#include "calculator/calculatorhost.h"
#include "organiser/itemclipboard.h"
#include "organiser/listrowpresses.h"
#include "organiser/organiserhost.h"
#include "organiser/organisermenus.h"
#include "organiser/reminderentry.h"
#include "profiles/profilehooks.h"
#include "shell/calendarpainters.h"
#include "shell/countdown.h"
#include "shell/deferredactions.h"
#include "shell/listrefill.h"
#include "shell/mainwindow.h"
#include "shell/menucommands.h"
#include "shell/newdaywindows.h"
#include "shell/pointermove.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "shell/reminderpopups.h"
#include "shell/timeprocessing.h"
#include "shell/tray.h"
#include "shell/views.h"
#include "skin/hooks.h"

void registerprogramhooks()
{
    registerprofilehooks();
    registercalculatorhooks();
    registercalendarpainters();
    registerorganiserlistpresses();
    registerbilllistpresses();
    registerpressactions();
    // Before the shell's releases, which end with "exitprogram".
    registercountdown();
    registerreleaseactions();
    registermenucommands();
    registerorganisermenucommands();
    registerreminderdispatchhost();
    registernewdaywindows();
    skinhooks.repaintmainwindow = refreshmainwindow;
    skinhooks.activeview = [] { return currentview; };
    skinhooks.activesubview = [] { return contactsubview; };

    organiserhost.scheduledeferredaction = scheduledeferredaction;
    organiserhost.clipboardkind = [] { return itemclipboard.kind; };

    calculatorhost.refreshmainwindow = refreshmainwindow;
    calculatorhost.bringmainwindowtofront = bringmainwindowtofront;
    calculatorhost.showprogramwindow = showprogramwindow;
    calculatorhost.pointermoved = [](std::int16_t x, std::int16_t y) {
        inactivityseconds = 0;
        autosaveseconds = 0;
        pointerposition = {x, y};
    };

    registerreminderentry();
    organiserhost.refreshmainwindow = refreshmainwindow;
    organiserhost.refreshlist = refreshlist;
    organiserhost.setweekdays = setweekdays;
    organiserhost.currentview = [] { return currentview; };
    organiserhost.switchview = [](std::uint16_t target) {
        hidemainviewelements(currentview);
        currentview = target;
        returnview = target;
        contactsubview = 0xFFFF;
        showmainview(target);
    };
}
