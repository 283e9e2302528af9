/*
 * Puts the organiser's kept state back as it is at program start. Tables it owns are reset and the
 * day table's year and month lengths are zeroed here. Every other module with state of its own is
 * reset through that module's reset function.
 */
#include "organiser/organiserstate.h"

#include "organiser/calendarnotes.h"
#include "organiser/contacts.h"
#include "organiser/countdown.h"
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
    // Zero means no year is built. laterthisyear in the random reminders then falls back to
    // today's year, so it does not reject every date.
    daytableyear = 0;
    // The month lengths are zeroed, not worked out again, because no year is built.
    std::fill(std::begin(monthlengths), std::end(monthlengths), std::int16_t(0));
    generalreminderbackup.reset();
    calendarnotetable.reset();
    specialdaytable.reset();

    todotable.reset();
    resettodoentrystate();
    resetlistrowpressesstate();

    personalcontacttable.reset();
    businesscontacttable.reset();
    resetcontacteditorstate();

    resetreminderlogstate();
    // This leaves no entry chosen (nopopupentry) and the pop-up marked as not running.
    resetpopupstate();
    resetremindergenerationstate();
    resetreminderstatestate();
    resetreminderdispatchstate();
    resetreminderlogviewstate();
    resetcountdownstate();

    reseteventpackstate();
    reseteventselectorstate();
    resetnewdaygreetingstate();

    resetsearchstate();
    resetmonthselectorstate();
    resetrepeatwindowstate();

    resetselection();
    reminderclipboard = heldreminder{};
    itemclipboard = itemclipboardrecord{};
    clearundopoints();
}
