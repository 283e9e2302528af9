/*
 * Puts a view on the main window by switching skin elements and text fields on, since a view is
 * only a selection of parts. showmainview holds repaints, shows the toolbar and every part tagged
 * with the view, then runs that view's set-up: its ticked view button, week strip, tabs and list
 * refill. Callers clear the window with hidemainviewelements and set currentview first. The state
 * in viewskept is read here, not changed. setstate, setfamilyshown and setentrydate skip any name
 * the skin does not hold.
 */
#include "shell/views.h"

#include "organiser/daytable.h"
#include "organiser/listrowpresses.h"
#include "organiser/reminderslots.h"
#include "profiles/profileprefs.h"
#include "shell/datepicking.h"
#include "shell/listrefill.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "skin/dates.h"
#include "skin/formids.h"
#include "skin/listboxes.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <initializer_list>
#include <string>
#include <string_view>

// The reference names bind to the fields of this one object. resetviewsstate assigns over it
// rather than replacing it, so the names stay valid.
viewsstate viewskept;
view::id &currentview = viewskept.currentview;
view::id &returnview = viewskept.returnview;
view::id &contactsubview = viewskept.contactsubview;
view::id &billlistmode = viewskept.billlistmode;

void resetviewsstate()
{
    viewskept = viewsstate{};
}

namespace
{

// Every view shows these names. Only the two in lockedhidden are held back, and only while the
// program is locked.
constexpr std::string_view toolbar[] = {
    "lockprogram", "dailyview",    "generalview", "monthlyview",     "timer",         "exitprogram",
    "todoview",    "calculator",   "file",        "minimiseprogram", "edit",          "saveprofile",
    "billsview",   "contactsview", "search",      "today",           "timerdropdown",
};
// Hidden while the profile is locked: nothing may be edited or saved then.
constexpr std::string_view lockedhidden[] = {"edit", "saveprofile"};

// tickviewbutton gives these buttons state 1 or 0. Any other element keeps its state.
constexpr std::string_view viewbuttons[] = {"dailyview", "monthlyview",  "generalview",
                                            "todoview",  "contactsview", "billsview"};

void show(std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names)
        showskinelement(name);
}

void setstate(std::string_view name, std::uint16_t state)
{
    // findskinelement returns a negative index for an unknown name, which leaves nothing to set.
    const std::int16_t element = findskinelement(name);
    if (element >= 0)
        skinelements[element].state = state;
}

// The view buttons with the one of the view ticked; none for an empty name.
void tickviewbutton(std::string_view ticked)
{
    // Each button is written, so the one that was ticked before is cleared. An empty name matches
    // none and clears them all.
    for (std::string_view name : viewbuttons)
        setstate(name, name == ticked ? 1 : 0);
}

bool hiddenwhilelocked(std::string_view name)
{
    for (std::string_view hidden : lockedhidden)
        if (hidden == name)
            return true;
    return false;
}

void showtoolbar()
{
    for (std::string_view name : toolbar)
        if (!(programlocked && hiddenwhilelocked(name)))
            showskinelement(name);
    // The search field is a text field, not a skin element, so it is shown apart from the toolbar
    // loop.
    const std::int16_t field = findtextfield("search");
    if (field >= 0)
        textfields[field].shown = 1;
}

void showpartsofview(view::id view)
{
    // Only elements with inuse exactly 1 are shown, and text fields with an empty name are passed
    // over.
    for (skinelement &element : skinelements)
        if (element.inuse == 1 && element.viewid == view)
            element.shown = 1;
    for (textfield &field : textfields)
        if (!field.name.empty() && field.viewid == view)
            field.shown = 1;
}

// Every element of the table from the first name to the last, both included.
void setfamilyshown(std::string_view firstname, std::string_view lastname, std::uint8_t shown)
{
    const std::int16_t first = findskinelement(firstname);
    const std::int16_t last = findskinelement(lastname);
    // An unknown last name gives -1, which is below any found first index, so a range with either
    // end missing is skipped whole.
    if (first < 0 || last < first)
        return;
    for (int index = first; index <= last; ++index)
        skinelements[index].shown = shown;
}

// The entry line's date: the day of the month in its field, the short month
// name on the month button.
void setentrydate(std::string_view fieldname, std::string_view monthbutton)
{
    // selectedday indexes daytable, and outside 0..daytablesize-1 the entry line keeps its old
    // date.
    if (selectedday < 0 || selectedday >= daytablesize)
        return;
    const day &record = daytable[selectedday];
    const std::int16_t field = findtextfield(fieldname);
    if (field >= 0)
        textfields[field].text = std::to_string(record.dayofmonth);
    const std::int16_t element = findskinelement(monthbutton);
    if (element >= 0)
        getmonthname(record.month, 0, skinelements[element].caption);
}

void showdayview(bool daily)
{
    show({"previousweek", "nextweek"});
    tickviewbutton(daily ? "dailyview" : "generalview");
    // The scroll comes before followselectedday because its refill keeps the list's scroll, so the
    // daily list opens at noon.
    if (daily)
        scrolldailyreminderstonoon();
    followselectedday(daily);
}

void showmonthlyview()
{
    tickviewbutton("monthlyview");
    // The families are taken as contiguous runs of the element table. The net effect is that the
    // calendar's 31 day selectors end hidden and the 12 month selectors shown, whatever
    // showpartsofview turned on.
    setfamilyshown("monthselector0", "monthselector11", 0);
    setfamilyshown("calendardayselector0", "calendardayselector30", 0);
    setfamilyshown("monthselector0", "monthselector11", 1);
}

void showcontactsview()
{
    show({"previousweek", "nextweek", "viewbusinesscontacts", "viewpersonalcontacts", "newcontact", "sortcontacts"});
    setweekdays();
    tickviewbutton("contactsview");
    setstate("viewpersonalcontacts", 0);
    setstate("viewbusinesscontacts", 0);
    // Exactly one tab ends ticked. With contactsubview at noid the business tab is ticked, yet
    // neither branch below refills a list.
    setstate(contactsubview == view::personalcontacts ? "viewpersonalcontacts" : "viewbusinesscontacts", 1);
    if (contactsubview == view::personalcontacts)
        refreshlist("personalcontacts");
    else if (contactsubview == view::businesscontacts)
        refreshlist("businesscontacts");
}

void showbillsview()
{
    show({"previousweek", "nextweek", "newbill", "paidbillsview", "currentbillsview", "sortbills"});
    setweekdays();
    // Both tabs are cleared first, so exactly the one of the list mode is ticked.
    setstate("paidbillsview", 0);
    setstate("currentbillsview", 0);
    // The new-bill button is also reset to state 0 each time the view opens.
    setstate("newbill", 0);
    // Any mode other than current bills, not only 13, ticks the paid tab.
    setstate(billlistmode == view::currentbills ? "currentbillsview" : "paidbillsview", 1);
    tickviewbutton("billsview");
    refreshlist("bills");
}

void showtransactionsview()
{
    show({"previousweek", "nextweek"});
    setweekdays();
    // Transactions belong to the bills button, so it stays ticked while they show.
    tickviewbutton("billsview");
    show({"billtransactionsback", "deletebill", "loadpurgedtransactions", "billinfo"});
    refreshlist("billtransactions");
}

void showsearchview()
{
    show({"previousweek", "nextweek", "searchfilterday", "searchfiltertext", "searchfiltertime", "searchfilterdate",
          "searchdaily", "searchgeneral", "searchtodos", "searchbills", "searchcontacts", "searchmax"});
    setweekdays();
    // An empty name leaves every view button unticked, because search results belong to no single
    // view.
    tickviewbutton({});
}

void showreminderlogview()
{
    show({"previousweek", "nextweek"});
    setweekdays();
    tickviewbutton({});
    show({"sortreminderlogs", "clearreminderlogs"});
}

} // namespace

// Parts inside a mywindow keep their shown flag, so an open box survives the view change; the view
// id is ignored.
void hidemainviewelements(view::id)
{
    for (skinelement &element : skinelements)
        if (element.formid == form::mainwindow && element.mywindowid == noid)
            element.shown = 0;
    for (textfield &field : textfields)
        if (field.formid == form::mainwindow && field.mywindowid == noid)
            field.shown = 0;
}

void followselectedday(bool daily)
{
    // The week strip, the list and then the entry date each follow selectedday; the last two read
    // daytable at that index.
    setweekdays();
    refreshlist(daily ? "dailyreminders" : "generalreminders");
    if (daily)
        setentrydate("dailyreminderdate", "dailyremindermonth");
    else
        setentrydate("generalreminderdate", "generalremindermonth");
}

void showmainview(view::id view)
{
    // The parts are shown one after another and a list's refill repaints:
    // the view reaches the screen once, whole.
    holdmainrepaints();
    // The toolbar goes first, so the view's own parts and set-up are layered over the same base
    // for every view.
    showtoolbar();
    showpartsofview(view);
    switch (view) {
    case view::daily:
        showdayview(true);
        break;
    case view::monthlycalendar:
        showmonthlyview();
        break;
    case view::general:
        showdayview(false);
        break;
    case view::todos:
        show({"previousweek", "nextweek"});
        setweekdays();
        tickviewbutton("todoview");
        refreshlist("todos");
        break;
    case view::contacts:
        showcontactsview();
        break;
    case view::bills:
        showbillsview();
        break;
    case view::transactions:
        showtransactionsview();
        break;
    case view::search:
        showsearchview();
        break;
    case view::reminderlog:
        showreminderlogview();
        break;
    // An unlisted view gets only the toolbar and its tagged parts, with no list filled and no
    // button ticked.
    default:
        break;
    }
    // Paired with holdmainrepaints above, and reached on every path through the switch.
    releasemainrepaints();
}

bool editinprogress()
{
    // Any one is enough: an open mywindow, a date pick with any purpose, a search range pick, or
    // either end of a copy time being picked.
    return openmywindow != noid || datepickpurpose != datepick::none || searchrangepick != datepick::none ||
           copytimepick.start || copytimepick.finish;
}
