/*
 * Wires the program together by storing callbacks, without running any of them:
 * registerprogramhooks first calls each feature's own registration, then fills the host tables of
 * the skin, organiser, calculator, event selector, profiles and bills. Each host entry is either a
 * shell function or a small lambda that reads or sets the shell's globals and profileoptions at
 * the moment it is called, so a feature reaches the views, deferred actions and preferences only
 * through these tables. Several registrations append to shared press, release and menu tables, so
 * their call order is the order those tables try entries.
 */
#include "shell/programhooks.h"

#include "bills/billheadings.h"
#include "bills/billlistpresses.h"
#include "bills/billrows.h"
#include "bills/billshost.h"
#include "bills/billwindows.h"
#include "bills/repaymentguidewindow.h"
#include "bills/transactionarchive.h"
#include "calculator/calculatorhooks.h"
#include "calculator/calculatorhost.h"
#include "organiser/calendarpainters.h"
#include "organiser/contactrows.h"
#include "organiser/countdown.h"
#include "organiser/eventpacks.h"
#include "organiser/eventselector.h"
#include "organiser/itemclipboard.h"
#include "organiser/listrowpresses.h"
#include "organiser/organiserheadings.h"
#include "organiser/organiserhost.h"
#include "organiser/organisermenus.h"
#include "organiser/organiserrows.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderentry.h"
#include "organiser/remindergeneration.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderpopuppicture.h"
#include "organiser/repeatwindow.h"
#include "organiser/undopoints.h"
#include "platform/forms.h"
#include "profiles/editions.h"
#include "profiles/profilehooks.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "profiles/profileshost.h"
#include "shell/deferredactions.h"
#include "shell/listrefill.h"
#include "shell/mainwindow.h"
#include "shell/menucommands.h"
#include "shell/newdaywindows.h"
#include "shell/pointermove.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "shell/reminderpopups.h"
#include "shell/skinchooser.h"
#include "shell/skinload.h"
#include "shell/timeprocessing.h"
#include "shell/tray.h"
#include "shell/views.h"
#include "shell/webhost.h"
#include "skin/dates.h"
#include "skin/deferredactionids.h"
#include "skin/formids.h"
#include "skin/hooks.h"
#include "skin/viewids.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace
{

// Gives the bills code its dates, sort mode, profile paths, undo points, reminder log and view
// switching; each lambda reads the globals when called, not when registered.
void registerbillshost()
{
    billshost.refreshmainwindow = refreshmainwindow;
    billshost.refreshlist = refreshlist;
    billshost.saveundosnapshot = saveundosnapshot;
    // Today's date from currentdate, narrowed to int16 in day, month, year order.
    billshost.today = [] {
        return billdate{std::int16_t(currentdate.todayday), std::int16_t(currentdate.todaymonth),
                        std::int16_t(currentdate.todayyear)};
    };
    // The sort mode lives only in profileoptions; the bills code reads and writes it there and
    // keeps no copy.
    billshost.billsort = [] { return profileoptions.billsort; };
    billshost.setbillsort = [](std::int16_t mode) { profileoptions.billsort = mode; };
    billshost.followbills = followbills;
    billshost.profilefolder = [] { return profilefolder; };
    billshost.profilefile = [] { return activeprofilefile; };
    billshost.tutorialprofile = [] { return istutorialprofile(activeprofilefile); };
    billshost.clearundopoints = clearundopoints;
    billshost.archiveoldtransactions = archiveoldtransactions;
    // An index outside 0..billcount-1 is ignored, e.g. bill 3 when billcount is 3; otherwise the
    // entry is dated today, with the weekday computed from today's day, month and year.
    billshost.logarchived = [](std::int16_t bill) {
        if (bill < 0 || bill >= billcount)
            return;
        const int day = currentdate.todayday, month = currentdate.todaymonth;
        addreminderlogentry(transactionsarchivedkind, bill, weekdayofdate(day, month, currentdate.todayyear),
                            std::int16_t(day), std::int16_t(month), 0, billtable[bill].name, 0,
                            billtable[bill].advancewarning);
    };
    // Same range guard as above; an out-of-range bill is dropped without logging.
    billshost.logmissedpayment = [](std::int16_t bill, const billdate &date, std::string_view text) {
        if (bill >= 0 && bill < billcount)
            logmissedpayment(bill, date, text);
    };
    billshost.loginterestfreeend = [](std::int16_t bill) {
        if (bill >= 0 && bill < billcount)
            loginterestfreeend(bill, billtable[bill].name);
    };
    billshost.settlenotices = [](std::int16_t bill) {
        if (bill >= 0 && bill < billcount)
            dropstalebillnotices(bill, billtable[bill].paymentdate);
    };
    billshost.keeppayment = [] { keepbillanswers(); };
    // The old view's elements are hidden before the switch so its parts do not stay drawn;
    // returnview is set too, so a return goes back to bills.
    billshost.showbillsview = [] {
        hidemainviewelements(currentview);
        currentview = view::bills;
        returnview = view::bills;
        showmainview(view::bills);
    };
}

} // namespace

// Feature registrations come first, then the shell's host entries; the release table is filled
// after the press table and after the entries the existing note below places before it.
void registerprogramhooks()
{
    registerprofilehooks();
    registercalculatorhooks();
    registercalendarpainters();
    registerorganiserlistpresses();
    registercontactrows();
    registerorganiserrows();
    registerbillrows();
    registerorganiserheadings();
    registerbillheadings();
    registerbilllistpresses();
    registertransactionarchive();
    // Fills the press table; the release table follows at registerreleaseactions, after the
    // countdown, skin chooser, bill windows and repayment guide.
    registerpressactions();
    // Before the shell's releases, which end with "exitprogram".
    registercountdown();
    registerskinchooser();
    registerbillwindows();
    registerrepaymentguide();
    registerreleaseactions();
    registermenucommands();
    registerorganisermenucommands();
    registerrepeatwindowmenucommands();
    registerrepeatwindowfields();
    registerreminderdispatchhost();
    registerreminderpopuppicture();
    registernewdaywindows();
    // The toolkit reads the active view and contact sub-view at each call, so it always sees the
    // current ones.
    skinhooks.repaintmainwindow = refreshmainwindow;
    skinhooks.activeview = [] { return currentview; };
    skinhooks.activesubview = [] { return contactsubview; };

    // Only part of organiserhost is set here; the rest is filled after registerreminderentry
    // below.
    organiserhost.scheduledeferredaction = scheduledeferredaction;
    organiserhost.showcopytimehint = showcopytimehint;
    organiserhost.clipboardkind = [] { return itemclipboard.kind; };
    organiserhost.setsearchresultlimit = [](std::int16_t limit) { profileoptions.maxsearchresults = limit; };

    calculatorhost.refreshmainwindow = refreshmainwindow;
    calculatorhost.bringmainwindowtofront = bringmainwindowtofront;
    calculatorhost.showprogramwindow = showprogramwindow;
    // A calculator pointer move counts as activity: both idle counters restart and the position is
    // recorded. The event selector's version below only restarts the counters.
    calculatorhost.pointermoved = [](std::int16_t x, std::int16_t y) {
        inactivityseconds = 0;
        autosaveseconds = 0;
        pointerposition = {x, y};
    };

    registereventselector();
    eventselectorhost.refreshmainwindow = refreshmainwindow;
    eventselectorhost.showmainwindow = [] {
        showprogramwindow();
        bringmainwindowtofront();
    };
    eventselectorhost.pointermoved = [] {
        inactivityseconds = 0;
        autosaveseconds = 0;
    };
    // The event selector passes what to run when no browser opens; it is handed on unchanged.
    eventselectorhost.openmorepackspage = [](void (*nobrowser)()) { openprogramwebpage("eventpacks.htm", nobrowser); };
    eventselectorhost.clearignoreprofileskin = [] { ignoreprofileskin = 0; };
    profileshost.refreshmainwindow = refreshmainwindow;
    profileshost.scheduleunlockwindow = scheduleunlockwindow;
    // Cancelling only clears the deferred action's active flag; nothing else is undone.
    profileshost.cancelunlockwindow = [] { deferredactions[deferredaction::unlockwindow].active = 0; };
    profileshost.closepopupforlock = closepopupforlock;
    // Stay-on-top is dropped before the hide, and only when the calculator is visible.
    profileshost.closecalculator = [] {
        if (formvisible(form::calculator)) {
            setformstayontop(form::calculator, false);
            hideform(form::calculator);
        }
    };
    // The waiting blink is cancelled only outside quiet mode; in quiet mode that deferred action
    // stays as scheduled.
    profileshost.stopwaitingmarks = [] {
        reminderwaitingwhilelocked = 0;
        reminderblinkphase = 0;
        if (!quietmode)
            deferredactions[deferredaction::waitingblink].active = 0;
    };
    profileshost.settimeupdatepending = [] { timeupdatepending = 1; };
    profileshost.greetingpending = [] { return newdaygreetingpending != 0; };
    profileshost.newyearpending = [] { return newyearpending != 0; };
    profileshost.closewindowsforlock = [] {
        hidevisibleforms(
            {form::calculator, form::fileselector, form::eventselector, form::newdaygreeting, form::newyearsetup});
    };
    profileshost.closeselectors = [] { hidevisibleforms({form::fileselector, form::eventselector}); };
    profileshost.showmainwindow = [] {
        showprogramwindow();
        bringmainwindowtofront();
    };
    profileshost.scheduleduereminders = [] { scheduledeferredaction(deferredaction::duereminders, 100); };
    // The callback brings the main window forward, returns the front to a visible file selector
    // and ends with unlockwindowended.
    profileshost.showunlockmodal = [] {
        showformmodallater(form::unlock, [] {
            showprogramwindow();
            bringmainwindowtofront();
            // Opened over the file selector (the locked File menu's New and
            // Load), it hands the front back to the selector, still modal.
            if (formvisible(form::fileselector))
                bringformtofront(form::fileselector);
            unlockwindowended();
        });
    };
    profileshost.resetidle = [] {
        inactivityseconds = 0;
        autosaveseconds = 0;
    };
    // Applies the keeporvaneontop option to the main window and adds the program's icon to the
    // tray again.
    profileshost.applywindowstyle = [] {
        setformstayontop(form::mainwindow, profileoptions.keeporvaneontop != 0);
        addprogramtosystemtray();
    };
    // Generated reminders include contact birthdays only when that option is on; the window
    // repaints after the rebuild.
    profileshost.rebuildautomaticreminders = [] {
        rebuildgeneratedreminders(profileoptions.showcontactbirthdays != 0);
        refreshmainwindow();
    };
    // The pop-up is closed for the switch before the skin reload is requested.
    profileshost.reloadprofile = [] {
        closepopupforprofileswitch();
        requestskinreload();
    };
    profileshost.refreshlist = refreshlist;

    // Bills hooks and the reminder entry are registered before the rest of organiserhost is
    // filled.
    registerbillshost();
    registerreminderentry();
    // A fresh copy of the six organiser settings at each call, so a changed preference shows at
    // the next call.
    organiserhost.options = [] {
        organiseroptions chosen;
        chosen.showcontactbirthdays = profileoptions.showcontactbirthdays;
        chosen.showfullcontactinfo = profileoptions.showfullcontactinfo;
        chosen.deletetodoonfirstclick = profileoptions.deletetodoitemonfirstclick;
        chosen.personalsort = profileoptions.personalsort;
        chosen.businesssort = profileoptions.businesssort;
        chosen.maxsearchresults = profileoptions.maxsearchresults;
        return chosen;
    };
    organiserhost.showcontactsubview = showcontactsubview;
    organiserhost.refreshmainwindow = refreshmainwindow;
    organiserhost.refreshlist = refreshlist;
    organiserhost.setweekdays = setweekdays;
    // A snapshot by value: today, the selected month and the whole week strip copied in.
    organiserhost.calendar = [] {
        calendarsituation calendar;
        calendar.todayday = currentdate.todayday;
        calendar.todaymonth = currentdate.todaymonth;
        calendar.selectedmonth = selectedmonth;
        std::copy(std::begin(weekstrip), std::end(weekstrip), std::begin(calendar.weekstrip));
        return calendar;
    };
    organiserhost.contactsubview = [] { return contactsubview; };
    organiserhost.currentview = [] { return currentview; };
    // Unlike the bills switch, this clears contactsubview to noid, so a contacts sub-view does not
    // carry into the target view.
    organiserhost.switchview = [](view::id target) {
        hidemainviewelements(currentview);
        currentview = target;
        returnview = target;
        contactsubview = noid;
        showmainview(target);
    };
}
