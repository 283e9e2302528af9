#include "organiser/undopoints.h"

#include "organiser/contacts.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderslots.h"
#include "skin/messageboxes.h"

#include <algorithm>

undotableset undoset;
undotableset redoset;
std::string undoname;
std::string redoname;
std::uint8_t undoavailable = 0;
std::uint8_t redoavailable = 0;

namespace
{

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
}

void undolastaction()
{
    if (undoavailable != 1) {
        showgeneralmessage(attentiontitle, nothingtoundotext, 1);
        return;
    }
    copycurrenttables(redoset);
    // The undo set keeps its contents: Redo and a second Undo alternate
    // between the two states until the next change.
    restorecurrenttables(undoset);
    redoname = undoname;
    undoname.clear();
    undoavailable = 0;
    redoavailable = 1;
    refreshdatalists();
}

void redolastaction()
{
    if (redoavailable != 1) {
        showgeneralmessage(attentiontitle, nothingtoredotext, 1);
        return;
    }
    restorecurrenttables(redoset);
    undoname = redoname;
    redoname.clear();
    undoavailable = 1;
    redoavailable = 0;
    refreshdatalists();
}

void clearundopoints()
{
    undoname.clear();
    redoname.clear();
    undoavailable = 0;
    redoavailable = 0;
    // The copies go back to defaults, so no old profile's texts stay in memory.
    undoset = undotableset{};
    redoset = undotableset{};
}
