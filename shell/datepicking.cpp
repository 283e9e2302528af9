/*
 * Runs date picks from the month calendar. An opener's release looks up its registered target and
 * calls startdatepick. That call records whether the pick belongs to an editor (datepickpurpose,
 * which locks other presses) or to the search range (searchrangepick, which does not). It also
 * saves selectedday and the view to return to, then shows the calendar. A day button or "today"
 * calls completedatepick, which hands the date to the target's write and returns to the saved
 * view. canceldatepick ends an editor's pick with no date and reopens its editor.
 */
#include "shell/datepicking.h"

#include "organiser/daytable.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "skin/datepicks.h"
#include "skin/dates.h"
#include "skin/elementactions.h"
#include "skin/hittest.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

datepickstate datepickunderway;
// References into datepickunderway, so resetdatepickstate clears all three through one assignment.
std::uint16_t &datepickpurpose = datepickunderway.datepickpurpose;
std::uint16_t &searchrangepick = datepickunderway.searchrangepick;
std::int16_t &datepicksavedday = datepickunderway.datepicksavedday;

void resetdatepickstate()
{
    datepickunderway = datepickstate{};
}

namespace
{

void reopen(mywindowid::id editor)
{
    // noid means there is no editor to go back to; otherwise the editor becomes the open mywindow
    // again.
    if (editor == noid)
        return;
    openmywindow = editor;
    showmywindow(editor);
}

// Whether the target's pick completes on the view the calendar was opened from.
bool completeson(const datepicktarget &target)
{
    // A pick never completes when no view was recorded, because returnview is noid then.
    return returnview != noid && (target.views[0] == returnview || target.views[1] == returnview);
}

// Hands the date picked to the feature that owns it.
void writepickeddate(const datepicktarget &target, int day, int month, bool today)
{
    // The write returns the editor to reopen, if any; a target with no write takes no date.
    if (target.write)
        reopen(target.write(day, month, today));
}

void backtoview()
{
    hidemainviewelements(currentview);
    // The calendar opened from the to-dos shows its day in the general reminders.
    if (returnview == view::todos)
        returnview = view::general;
    currentview = returnview;
    showmainview(currentview);
}

void finishsearchpick(const datepicktarget &target)
{
    searchrangepick = datepick::none;
    // The day selected before the pick is given back before the feature's finish runs, so finish
    // sees the view as it was.
    selectedday = datepicksavedday;
    if (target.finish)
        target.finish();
}

void completepick(int day, int month, bool today)
{
    const datepicktarget *editor = datepicktargetof(datepickpurpose);
    const datepicktarget *range = datepicktargetof(searchrangepick);
    // When an editor's pick and a range pick are both under way, the editor's is completed first
    // and the range pick stays pending.
    if (editor && completeson(*editor)) {
        writepickeddate(*editor, day, month, today);
        datepickpurpose = datepick::none;
        // Between completedatepick and this line, selectedday holds the picked day's record while
        // the feature writes; then the saved day comes back.
        selectedday = datepicksavedday;
    } else if (range && completeson(*range)) {
        writepickeddate(*range, day, month, today);
        finishsearchpick(*range);
    }
    // A pick can only complete on the view it came from; anything else would
    // leave every other press locked.
    datepickpurpose = datepick::none;
    backtoview();
}

void openerrelease()
{
    for (int entry = 0; entry < datepicktargetcount(); ++entry) {
        const datepicktarget &target = datepicktargetat(entry);
        // Openers are matched by element index rather than by text. The first target whose opener
        // resolves to the pressed element wins.
        if (findskinelement(target.opener) != findskinelement(pressedelementname))
            continue;
        // A target's starts check can refuse the pick, and then nothing is hidden or recorded.
        if (target.starts && !target.starts())
            return;
        // datepickopenbox stands for whichever mywindow is open at the press; that window is
        // hidden when the calendar shows.
        startdatepick(target.purpose, target.closing == datepickopenbox ? openmywindow : target.closing);
        return;
    }
}

void daybuttonrelease()
{
    const std::int16_t first = findskinelement("calendardayselector0");
    const std::int16_t element = findskinelement(pressedelementname);
    if (openmywindow != noid || first < 0 || element < first)
        return;
    // Day numbers come from the button's offset in the skin's element order. For example, if
    // calendardayselector0 is element 40 and element 44 is pressed, day 5 is picked.
    completedatepick(std::int16_t(element - first + 1), false);
}

void todayrelease()
{
    // "Today" does nothing while a mywindow is open or has just closed, or when the calendar came
    // from the reminder log.
    if (openmywindow != noid || mywindowclosedflag || returnview == view::reminderlog)
        return;
    // From the search view, "today" counts only while a range date is being picked.
    if (returnview == view::search && searchrangepick == datepick::none)
        return;
    completedatepick(std::int16_t(currentdate.todayday), true);
}

} // namespace

bool datepicklocked()
{
    // Only an editor's pick locks; a search-range pick leaves other presses free.
    return datepickpurpose != datepick::none;
}

bool datepickadmits(std::string_view elementname)
{
    const std::int16_t element = findskinelement(elementname);
    if (element < 0)
        return false;
    // The family test relies on each family's elements lying in one contiguous index run, and a
    // missing first element excludes the whole family. For example, with monthselector0 at 70 and
    // monthselector11 at 81, element 75 is admitted.
    const auto infamily = [element](const char *first, const char *last) {
        const std::int16_t from = findskinelement(first), to = findskinelement(last);
        return from >= 0 && element >= from && element <= to;
    };
    return elementname == "today" || infamily("calendardayselector0", "calendardayselector30") ||
           infamily("monthselector0", "monthselector11");
}

void startdatepick(std::uint16_t purpose, mywindowid::id closing)
{
    const datepicktarget *target = datepicktargetof(purpose);
    // An unregistered purpose has no target and is treated as an editor's locking pick.
    const bool search = target && !target->locks;
    hidemainviewelements(currentview);
    if (search)
        searchrangepick = purpose;
    else
        datepickpurpose = purpose;
    returnview = currentview;
    // The selected day is saved before the calendar changes anything, so completion or
    // cancellation can give it back.
    datepicksavedday = selectedday;
    // Editor picks open on the current month; a search-range pick keeps the month already shown.
    if (!search)
        selectedmonth = currentdate.todaymonth;
    if (closing != noid)
        hidemywindow(closing);
    currentview = view::monthlycalendar;
    showmainview(view::monthlycalendar);
}

void completedatepick(std::int16_t day, bool today)
{
    // "Today" uses today's month; a day button uses the month the calendar is showing.
    const int month = today ? currentdate.todaymonth : selectedmonth;
    const std::int16_t record = finddayrecord(day, month);
    // A day with no record in range leaves selectedday unchanged.
    if (record >= 0 && record < nodayrecord)
        selectedday = record;
    completepick(day, month, today);
}

void canceldatepick()
{
    // Only editor picks are cancelled here; a search-range pick is left as it is.
    if (datepickpurpose == datepick::none)
        return;
    const datepicktarget *target = datepicktargetof(datepickpurpose);
    // The editor is read before datepickpurpose is cleared, because after that the target can no
    // longer be looked up.
    const mywindowid::id editor = target ? target->editor : mywindowid::id(noid);
    datepickpurpose = datepick::none;
    selectedday = datepicksavedday;
    backtoview();
    reopen(editor);
}

void registerdatepickreleases()
{
    // A single action covers the whole run of day buttons from calendardayselector0 to
    // calendardayselector30.
    addreleaseaction({"calendardayselector0", releaserule::always, daybuttonrelease, "calendardayselector30"});
    addreleaseaction({"today", releaserule::always, todayrelease});
    for (int entry = 0; entry < datepicktargetcount(); ++entry) {
        const datepicktarget &target = datepicktargetat(entry);
        // Each target's opener is registered with that target's own release rule, and all of them
        // share openerrelease.
        addreleaseaction({target.opener, target.rule, openerrelease});
    }
}
