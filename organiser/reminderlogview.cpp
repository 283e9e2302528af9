#include "organiser/reminderlogview.h"

#include "organiser/organiserhost.h"
#include "organiser/organisermenus.h"
#include "organiser/reminderdispatch.h"

#include <cmath>
#include <span>

reminderpopup chosenlogentry;
std::uint16_t chosenlogindex = nopopupentry;

namespace
{

constexpr const char *donecaption = "Done";
constexpr const char *deletecaption = "Delete";

void additem(optionmenu &menu, const char *caption)
{
    if (menu.itemcount < optionmenumaxitems)
        menu.items[menu.itemcount++] = caption;
}

void refreshlog()
{
    organiserhost.refreshlist("reminderlogs");
    organiserhost.refreshmainwindow();
}

} // namespace

bool snoozesbydays(std::int16_t kind)
{
    return kind == generalreminderkind || kind == billreminderkind;
}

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
    static std::uint16_t order[reminderlogcount];
    const int count = reminderlogdisplayorder(logorder, order);
    int used = 0;
    for (int position = 0; position < count; ++position) {
        const std::uint16_t index = order[position];
        const reminderpopup &entry = reminderlog[index];
        if (entry.inuse && !entry.text.empty() && passeslogfilters(entry.kind, filters))
            rows[used++] = index;
    }
    return used;
}

void choosereminderlogentry(std::uint16_t index)
{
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
    chosenlogindex = findsamelogentry(chosenlogentry, chosenlogindex);
    return chosenlogindex;
}

optionmenu reminderlogoptionmenu(std::int16_t kind, bool answerable)
{
    optionmenu menu;
    menu.title = "Log Options";
    menu.itemcount = 0;
    menu.width = 150;
    if (answerable) {
        additem(menu, donecaption);
        if (snoozesbydays(kind))
            for (const snoozechoice &choice : daysnoozes)
                additem(menu, choice.caption);
        else
            for (const snoozechoice &choice : minutesnoozes)
                additem(menu, choice.caption);
        additem(menu, "-");
    }
    additem(menu, deletecaption);
    // The single-item menu's height; each further item adds a row.
    menu.height = std::int16_t(55 + 20 * (menu.itemcount - 1));
    return menu;
}

bool choosereminderlogoptionmenuitem(std::uint16_t context, std::string_view caption)
{
    if (context != menucontext::logentry)
        return false;
    const auto act = [](auto action) {
        // Acts on the entry the user chose, wherever the log has moved it since.
        const std::uint16_t index = locatechosenlogentry();
        if (index != nopopupentry)
            action(index);
        refreshlog();
    };
    if (caption == deletecaption) {
        act([](std::uint16_t index) { deletereminderlogentry(index); });
        return true;
    }
    if (caption == donecaption) {
        act([](std::uint16_t index) { markreminderlogentrydone(index); });
        return true;
    }
    for (std::span<const snoozechoice> choices :
         {std::span<const snoozechoice>(minutesnoozes), std::span<const snoozechoice>(daysnoozes)})
        for (const snoozechoice &choice : choices)
            if (caption == choice.caption) {
                const int minutes = choice.minutes;
                act([minutes](std::uint16_t index) { snoozereminderlogentry(index, minutes); });
                return true;
            }
    return false;
}

std::string reminderlogstatetext(const reminderpopup &entry)
{
    if (!entry.inuse)
        return {};
    if (entry.state == reminderdone)
        return "Done";
    if (entry.snoozestate == remindersnoozing) {
        // The count is minutes since a midnight: its remainder is the time of day.
        const int minuteofday = int(std::fmod(entry.snoozeuntil, 1440.0));
        const int hour = minuteofday / 60, minute = minuteofday % 60;
        const int shownhour = hour % 12 == 0 ? 12 : hour % 12;
        return "Snoozed until " + std::to_string(shownhour) + (minute < 10 ? ":0" : ":") + std::to_string(minute) +
               (hour < 12 ? " am" : " pm");
    }
    if (entry.state == reminderurgent)
        return "Urgent";
    if (!entry.active && entry.kind < firstmessagekind)
        return "Shown";
    return {};
}

void resetreminderlogviewstate()
{
    chosenlogentry = reminderpopup{};
    chosenlogindex = nopopupentry;
}
