#include "organiser/organiserstate.h"

#include "organiser/calendarnotes.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "organiser/eventselector.h"
#include "organiser/itemclipboard.h"
#include "organiser/listrowpresses.h"
#include "organiser/monthselector.h"
#include "organiser/newdaygreeting.h"
#include "organiser/reminderdispatch.h"
#include "organiser/remindergeneration.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderlogview.h"
#include "organiser/reminderslots.h"
#include "organiser/reminderstate.h"
#include "organiser/repeatwindow.h"
#include "organiser/search.h"
#include "organiser/selection.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"

#include <algorithm>
#include <iterator>

void resetorganiserstate()
{
    // Tables not built yet are left unbuilt: they hold only defaults.
    daytable.reset();
    daytableyear = 0;
    std::fill(std::begin(monthlengths), std::end(monthlengths), std::int16_t(0));
    generalreminderbackup.reset();
    calendarnotetable.reset();
    specialdaytable.reset();

    todotable.reset();
    currenttodofolder.clear();
    folderclickcount = 0;
    todofolderpressed = 0;
    pressedtodofolder = noid;
    todofoldertoggled = 0;
    copytimepick = copytimepickstate{};
    todoeditoldtext.clear();

    personalcontacttable.reset();
    businesscontacttable.reset();
    contactbirthmonth = 0;
    contacteditormode = contactnewmode;
    editedcontactrecord = noid;

    reminderlog.reset();
    std::fill(std::begin(alertedlist), std::end(alertedlist), alertedentry{});
    pendingdailycount = 0;
    pendinggeneralcount = 0;
    pendingbillcount = 0;
    currentpopupentry = nopopupentry;
    popuprunning = 0;
    downloadreminderpending = 0;
    generationheldbackfrom = 0;
    popupstopflag = 0;
    resetreminderstatestate();
    resetreminderdispatchstate();
    resetreminderlogviewstate();

    reseteventpackstate();
    reseteventselectorstate();
    resetnewdaygreetingstate();

    resetsearchstate();
    monthselectorpurpose = monthpurpose::searchmonth;
    std::fill(std::begin(searchscope), std::end(searchscope), std::uint16_t(0));
    std::fill(std::begin(reminderlogfilters), std::end(reminderlogfilters), true);
    repeatsourceday = 0;
    repeatsourceslot = 0;
    ampmkept[0] = "AM";
    ampmkept[1] = "PM";

    resetselection();
    reminderclipboard = heldreminder{};
    itemclipboard = itemclipboardrecord{};
    clearundopoints();
}
