#include "organiser/undopoints.h"

#include "organiser/contacts.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "skin/messageboxes.h"

#include <algorithm>

undopointstate undokept;
undotableset &undoset = undokept.undoset;
undotableset &redoset = undokept.redoset;
std::string &undoname = undokept.undoname;
std::string &redoname = undokept.redoname;
std::uint8_t &undoavailable = undokept.undoavailable;
std::uint8_t &redoavailable = undokept.redoavailable;

namespace
{

std::vector<reminderpopup> &undolog = undokept.undolog;
std::vector<reminderpopup> &redolog = undokept.redolog;

// Record by record into the tables already there, so that the texts reuse
// the memory the copy before left in them.
template <typename T, std::size_t N> void copytable(const fixedtable<T, N> &from, fixedtable<T, N> &to)
{
    std::copy(from.begin(), from.end(), to.begin());
}

void copycurrenttables(undotableset &to)
{
    copytable(daytable, to.days);
    copytable(todotable, to.todos);
    copytable(billtable, to.bills);
    copytable(personalcontacttable, to.personalcontacts);
    copytable(businesscontacttable, to.businesscontacts);
}

void restorecurrenttables(const undotableset &from)
{
    copytable(from.days, daytable);
    copytable(from.todos, todotable);
    copytable(from.bills, billtable);
    copytable(from.personalcontacts, personalcontacttable);
    copytable(from.businesscontacts, businesscontacttable);
    // The birthdays' notes are no table of their own: they follow the contacts.
    laycontactbirthdaynotes(organiserhost.options().showcontactbirthdays);
}

// The log's entries of daily and general reminders with their slots: the
// only ones a swap of the tables can bring back.
void copyreminderlog(std::vector<reminderpopup> &to)
{
    to.clear();
    if (!reminderlog.built())
        return;
    for (const reminderpopup &entry : reminderlog)
        if (entry.inuse && (entry.kind == dailyreminderkind || entry.kind == generalreminderkind) && entry.item >= 0)
            to.push_back(entry);
}

// After the tables went from before to the current ones: the log entries kept
// with the current tables whose reminder the swap brought back (a reminder
// not in before) and that the log lacks come back as they were; then every
// entry is pointed at its reminder's slot, and one whose reminder is gone
// leaves the log.
void followswappedtables(const std::vector<reminderpopup> &kept, const fixedtable<day, daytablesize> &before)
{
    for (const reminderpopup &entry : kept) {
        if (reminderslotofentry(daytable, entry) < 0 || reminderslotofentry(before, entry) >= 0)
            continue;
        if (findsamelogentry(entry, nopopupentry) != nopopupentry)
            continue;
        putbackreminderlogentry(entry);
    }
    relinkreminderlogentries();
}

void refreshdatalists()
{
    for (const char *name : {"reminderlogs", "searchresults", "dailyreminders", "generalreminders", "todos", "bills",
                             "billtransactions", "personalcontacts", "businesscontacts"})
        organiserhost.refreshlist(name);
}

} // namespace

void saveundosnapshot(std::string_view name)
{
    undoname = name;
    redoname.clear();
    undoavailable = 1;
    redoavailable = 0;
    copycurrenttables(undoset);
    copyreminderlog(undolog);
}

undochange undotables()
{
    if (undoavailable != 1)
        return undochange::nothing;
    copycurrenttables(redoset);
    copyreminderlog(redolog);
    // The undo set keeps its contents: Redo and a second Undo alternate
    // between the two states until the next change.
    restorecurrenttables(undoset);
    followswappedtables(undolog, redoset.days);
    redoname = undoname;
    undoname.clear();
    undoavailable = 0;
    redoavailable = 1;
    return undochange::swapped;
}

undochange redotables()
{
    if (redoavailable != 1)
        return undochange::nothing;
    restorecurrenttables(redoset);
    followswappedtables(redolog, undoset.days);
    undoname = redoname;
    redoname.clear();
    undoavailable = 1;
    redoavailable = 0;
    return undochange::swapped;
}

void undolastaction()
{
    if (undotables() == undochange::nothing) {
        showgeneralmessage(attentiontitle, nothingtoundotext, 1);
        return;
    }
    refreshdatalists();
}

void redolastaction()
{
    if (redotables() == undochange::nothing) {
        showgeneralmessage(attentiontitle, nothingtoredotext, 1);
        return;
    }
    refreshdatalists();
}

void clearundopoints()
{
    // The copies go back to defaults, so no old profile's texts stay in memory.
    undokept = undopointstate{};
}
