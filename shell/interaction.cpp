#include "shell/interaction.h"

#include "organiser/daytable.h"
#include "platform/timers.h"
#include "shell/deferredactions.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"

void resetinteractionstate()
{
    contactsubview = 0xFFFF;
    billlistmode = 14;

    selectedday = finddayrecord(currentdate.todayday, currentdate.todaymonth);
    selectedmonth = currentdate.todaymonth;
    setweekdays();

    disarmalldeferredactions();
    // The only place that starts the 100 ms timer.
    enabletimer(programtimer::generalpurpose, true);
}
