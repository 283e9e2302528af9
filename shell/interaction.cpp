#include "shell/interaction.h"

#include "organiser/contacts.h"
#include "organiser/countdown.h"
#include "organiser/daytable.h"
#include "organiser/itemclipboard.h"
#include "organiser/reminderlog.h"
#include "platform/timers.h"
#include "shell/datepicking.h"
#include "shell/deferredactions.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "skin/listpresses.h"
#include "skin/skinelements.h"
#include "skin/textentry.h"
#include "skin/viewids.h"

void resetinteractionstate()
{
    highlightedmywindowitem = noid;
    editedtextfield = noid;
    openmywindow = noid;
    contactsubview = noid;
    // Nothing half done survives into the reloaded skin or profile: a copy of
    // the old profile's item, a row or open action the release would run, a
    // date being picked, a thumb held.
    itemclipboard.kind = clipkind::none;
    pendingrowaction = noid;
    pendingopenaction = noid;
    datepickpurpose = datepick::none;
    draggedlistbox = noid;
    billlistmode = view::currentbills;
    contactbirthmonth = 0;
    forgetpopupentry();
    clearcountdownreadout();

    selectedday = finddayrecord(currentdate.todayday, currentdate.todaymonth);
    selectedmonth = currentdate.todaymonth;
    setweekdays();

    disarmalldeferredactions();
    // The only place that starts the 100 ms timer.
    enabletimer(programtimer::generalpurpose, true);
}
