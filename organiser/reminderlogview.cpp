/*
 * Backs the reminder log's list view. It picks which log entries become rows, remembers the entry
 * a row press chose, and turns an entry's state into the word its row shows. A press stores a
 * whole copy of the entry along with its index. A later Delete from the option menu can then find
 * that same entry through findsamelogentry, even after sorting or compaction has moved it. The
 * Delete command ends by refreshing both the log list and the main window.
 */
#include "organiser/reminderlogview.h"

#include "organiser/organiserhost.h"
#include "organiser/organisermenus.h"
#include "organiser/reminderdispatch.h"
#include "skin/dates.h"

#include <cmath>

// A copy of the entry, not a reference to it: the log may be sorted or compacted between the press
// and the command, and this copy is what the entry is found by again.
reminderpopup chosenlogentry;
std::uint16_t chosenlogindex = nopopupentry;

namespace
{

constexpr const char *deletecaption = "Delete";

void refreshlog()
{
    organiserhost.refreshlist("reminderlogs");
    organiserhost.refreshmainwindow();
}

} // namespace

// The four tick-box kinds follow their filter. Timer expiry, archive and interest-free notices
// always pass. Any other kind passes only as a program message (1000 or above), so a kind below
// 1000 that is not named here never gets a row.
bool passeslogfilters(std::int16_t kind, const logrowfilters &filters)
{
    switch (kind) {
    case dailyreminderkind:
        return filters.daily;
    case generalreminderkind:
        return filters.general;
    case todoreminderkind:
        return filters.todo;
    case billreminderkind:
        return filters.bills;
    case timerexpiredkind:
    case transactionsarchivedkind:
    case interestfreeendedkind:
        return true;
    default:
        return kind >= firstmessagekind;
    }
}

int reminderlogrows(std::int16_t logorder, const logrowfilters &filters, std::uint16_t *rows)
{
    // Filled by reminderlogdisplayorder with count indices in display order. Being static, the
    // array is shared by every call.
    static std::uint16_t order[reminderlogcount];
    const int count = reminderlogdisplayorder(logorder, order);
    int used = 0;
    for (int position = 0; position < count; ++position) {
        const std::uint16_t index = order[position];
        const reminderpopup &entry = reminderlog[index];
        // Free entries and entries with an empty text (the log's mark of an entry free for
        // compaction) give no row.
        if (entry.inuse && !entry.text.empty() && passeslogfilters(entry.kind, filters))
            rows[used++] = index;
    }
    return used;
}

void choosereminderlogentry(std::uint16_t index)
{
    // An index out of range, nopopupentry included, clears the choice, so a later Delete finds
    // nothing to act on.
    if (index >= reminderlogcount) {
        chosenlogentry = reminderpopup{};
        chosenlogindex = nopopupentry;
        return;
    }
    chosenlogentry = reminderlog[index];
    chosenlogindex = index;
}

std::uint16_t locatechosenlogentry()
{
    // The stored copy and the old index both go to findsamelogentry. Its answer, which may be
    // nopopupentry, replaces the stored index.
    chosenlogindex = findsamelogentry(chosenlogentry, chosenlogindex);
    return chosenlogindex;
}

optionmenu reminderlogoptionmenu()
{
    optionmenu menu;
    menu.title = "Log Options";
    menu.items[0] = deletecaption;
    menu.itemcount = 1;
    menu.width = 150;
    menu.height = 55;
    return menu;
}

bool choosereminderlogoptionmenuitem(std::uint16_t context, std::string_view caption)
{
    if (context != menucontext::logentry || caption != deletecaption)
        return false;
    // Exactly the entry the user chose, wherever the log has moved it since:
    // the reminder's other entry (its warning, or its own) stays.
    const std::uint16_t index = locatechosenlogentry();
    if (index != nopopupentry)
        deletereminderlogentry(index);
    refreshlog();
    return true;
}

std::string reminderlogstatetext(const reminderpopup &entry, double today)
{
    if (!entry.inuse)
        return {};
    if (entry.state == reminderdone)
        return "Done";
    if (entry.snoozestate == remindersnoozing) {
        // The count is minutes since a midnight: its remainder is the time of day.
        const int minuteofday = int(std::fmod(entry.snoozeuntil, minutesperday));
        const int hour = minuteofday / 60, minute = minuteofday % 60;
        const int shownhour = hour % 12 == 0 ? 12 : hour % 12;
        std::string text = "Snoozed until ";
        // Another day than today is named, or a snooze of a day would read as over.
        const countdate wake = dateofminutes(entry.snoozeuntil);
        // Whole day numbers are compared, not minutes, so a wake at 00:05 tomorrow still gets the
        // weekday and day named before its time.
        if (std::floor(entry.snoozeuntil / minutesperday) != std::floor(today / minutesperday)) {
            std::string weekday;
            getdayname(std::int16_t(wake.weekday), 0, weekday);
            text += weekday + " " + std::to_string(wake.day) + ordinalsuffix(wake.day) + " ";
        }
        return text + std::to_string(shownhour) + (minute < 10 ? ":0" : ":") + std::to_string(minute) +
               (hour < 12 ? " am" : " pm");
    }
    if (entry.state == reminderurgent)
        return "Urgent";
    // Only ordinary reminders report "Shown". An inactive program message shows no word at all.
    if (!entry.active && entry.kind < firstmessagekind)
        return "Shown";
    return {};
}

void resetreminderlogviewstate()
{
    chosenlogentry = reminderpopup{};
    chosenlogindex = nopopupentry;
}
