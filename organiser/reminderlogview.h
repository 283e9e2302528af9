// The reminder log view's own actions: the entry the user chose (followed
// wherever it moves in the log), its option menu (Delete) and the state word
// its row shows.
#pragma once

#include "organiser/optionmenus.h"
#include "organiser/reminderlog.h"

#include <cstdint>
#include <string>
#include <string_view>

// The entry a press on a row of "reminderlogs" chose, as it was then.
extern reminderpopup chosenlogentry;
extern std::uint16_t chosenlogindex;

// The log view's four filters (its tick boxes): the daily, general, to-do
// and bill reminders shown.
struct logrowfilters {
    bool daily = true;
    bool general = true;
    bool todo = true;
    bool bills = true;
};
// Timer expiries, archive and interest-free notices and program messages
// always show; the four kinds with a filter only while it is ticked.
bool passeslogfilters(std::int16_t kind, const logrowfilters &filters);
// The rows of the log's list (rows holds reminderlogcount): the entries in
// use with a text that pass the filters, in the log's own order (urgent
// first, then newest or oldest first by logorder); the count.
int reminderlogrows(std::int16_t logorder, const logrowfilters &filters, std::uint16_t *rows);

// Remembers the entry at this index as the one the log's commands act on.
void choosereminderlogentry(std::uint16_t index);
// The chosen entry where it stands now; nopopupentry when it is gone.
std::uint16_t locatechosenlogentry();

// The log's option menu, "Log Options", with its one item "Delete".
optionmenu reminderlogoptionmenu();
// Carries out a command of the log's option menu; false when the context or
// the caption is not the log's.
bool choosereminderlogoptionmenuitem(std::uint16_t context, std::string_view caption);

// The state a row of the log shows before its text: "Urgent", "Done",
// "Snoozed until 10:35 am" (a snooze ending on another day than today, a
// minute count, names it: "Snoozed until Thu 4th 9:13 am"), "Shown", or
// nothing while it waits to pop up.
std::string reminderlogstatetext(const reminderpopup &entry, double today);

void resetreminderlogviewstate();
