#include "shell/listrefill.h"

#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/organisermenus.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "organiser/search.h"
#include "organiser/todos.h"
#include "profiles/profileprefs.h"
#include "shell/mainwindow.h"
#include "shell/views.h"
#include "skin/listboxes.h"
#include "skin/skinelements.h"
#include "skin/viewids.h"

namespace
{

// Most rows are drawn from their record; the placeholder only marks the row used.
constexpr std::string_view placeholder = "dummytext";
constexpr std::string_view transactionplaceholder = "dummy text";

constexpr std::uint16_t currentbillsmode = 14;
constexpr std::uint16_t paidbillsmode = 13;

// The day's slots are put in time order first (the log's entries follow
// them); the rows still take their slot from the order of the times, so a
// row always names its slot.
void filldailyreminders(std::int16_t list)
{
    if (selectedday < 0 || selectedday >= daytablesize)
        return;
    sortdayremindersbytime(selectedday);
    const day &record = daytable[selectedday];
    std::int16_t order[dailyslotcount];
    int used = 0;
    for (std::int16_t slot = 0; slot < dailyslotcount; ++slot) {
        if (record.daily[slot].time == freeslottime)
            continue;
        int at = used++;
        while (at > 0 && record.daily[order[at - 1]].time > record.daily[slot].time) {
            order[at] = order[at - 1];
            --at;
        }
        order[at] = slot;
    }
    for (int row = 0; row < used; ++row)
        addlistitem(list, std::uint16_t(order[row]), placeholder);
}

void fillgeneralreminders(std::int16_t list)
{
    if (selectedday < 0 || selectedday >= daytablesize)
        return;
    const day &record = daytable[selectedday];
    for (std::uint16_t slot = 0; slot < generalslotcount; ++slot)
        if (!record.general[slot].text.empty())
            addlistitem(list, slot, record.general[slot].text);
}

// Items of a closed folder have no row; the folder itself keeps its row.
void filltodos(std::int16_t list)
{
    for (std::uint16_t entry = 0; entry < todocount; ++entry) {
        const todoitem &item = todotable[entry];
        if (!item.text.empty() && (item.folder.empty() || istodofolderopen(item.folder)))
            addlistitem(list, entry, item.text);
    }
}

void fillpersonalcontacts(std::int16_t list)
{
    for (std::uint16_t index = 0; index < personalcontactcount; ++index)
        if (!personalcontacttable[index].firstname.empty())
            addlistitem(list, index, placeholder);
}

void fillbusinesscontacts(std::int16_t list)
{
    for (std::uint16_t index = 0; index < businesscontactcount; ++index)
        if (!businesscontacttable[index].companyname.empty())
            addlistitem(list, index, placeholder);
}

// Current bills: anything owing, and every regular-payments bill; paid bills:
// the other bills at a balance of exactly 0.
void fillbills(std::int16_t list)
{
    for (std::uint16_t index = 0; index < billcount; ++index) {
        const bill &record = billtable[index];
        const bool shown = billlistmode == currentbillsmode ? iscurrentbill(record)
                                                            : billlistmode == paidbillsmode && ispaidbill(record);
        if (shown)
            addlistitem(list, index, record.name);
    }
}

void filltransactions(std::int16_t list, const transaction *entries)
{
    for (std::uint16_t slot = 0; slot < transactioncount; ++slot)
        if (!entries[slot].details.empty())
            addlistitem(list, slot, transactionplaceholder);
}

void fillbilltransactions(std::int16_t list)
{
    if (selectedrecord < billcount)
        filltransactions(list, billtable[selectedrecord].transactions);
}

void fillpurgedtransactions(std::int16_t list)
{
    filltransactions(list, purgedtransactiontable.data());
}

void fillsearchresults(std::int16_t list)
{
    for (std::uint16_t index = 0; index < searchresultlimit; ++index)
        if (!searchresulttable[index].text.empty())
            addlistitem(list, index, placeholder);
}

bool ticked(std::string_view element)
{
    const std::int16_t index = findskinelement(element);
    return index >= 0 && skinelements[index].state == 1;
}

// Timer expiries, archive and interest-free notices and program messages
// always show; the four kinds with a filter only while it is ticked.
bool passeslogfilters(std::int16_t kind, bool daily, bool general, bool todo, bool billsticked)
{
    switch (kind) {
    case dailyreminderkind:
        return daily;
    case generalreminderkind:
        return general;
    case todoreminderkind:
        return todo;
    case billreminderkind:
        return billsticked;
    case timerexpiredkind:
    case transactionsarchivedkind:
    case interestfreeendedkind:
        return true;
    default:
        return kind >= firstmessagekind;
    }
}

// In the log's own order (urgent first, then newest or oldest first by the
// profile's choice).
std::uint64_t filledreminderlogdigest = 0; // the log as its list was last filled

void fillreminderlogs(std::int16_t list)
{
    filledreminderlogdigest = reminderlogfingerprint();
    const bool daily = ticked("showdailyreminderlogs");
    const bool general = ticked("showgeneralreminderlogs");
    const bool todo = ticked("showtodoreminderlogs");
    const bool billsticked = ticked("showbillreminderlogs");
    static std::uint16_t order[reminderlogcount];
    const int count = reminderlogdisplayorder(profileoptions.logorder, order);
    for (int position = 0; position < count; ++position) {
        const std::uint16_t index = order[position];
        const reminderpopup &entry = reminderlog[index];
        if (entry.inuse && !entry.text.empty() && passeslogfilters(entry.kind, daily, general, todo, billsticked))
            addlistitem(list, index, placeholder);
    }
}

struct listsource {
    std::string_view name;
    void (*fill)(std::int16_t list);
    view::id view;    // the view that shows the list
    view::id subview; // contacts only: the sub-view that shows it
};

// A list every sub-view of its view shows (the views without sub-views).
constexpr view::id anysubview = noid;

constexpr listsource listsources[] = {
    {"dailyreminders", filldailyreminders, view::daily, anysubview},
    {"generalreminders", fillgeneralreminders, view::general, anysubview},
    {"todos", filltodos, view::todos, anysubview},
    {"personalcontacts", fillpersonalcontacts, view::contacts, view::personalcontacts},
    {"businesscontacts", fillbusinesscontacts, view::contacts, view::businesscontacts},
    {"bills", fillbills, view::bills, anysubview},
    {"billtransactions", fillbilltransactions, view::transactions, anysubview},
    {"purgedtransactions", fillpurgedtransactions, view::transactions, anysubview},
    {"searchresults", fillsearchresults, view::search, anysubview},
    {"reminderlogs", fillreminderlogs, view::reminderlog, anysubview},
};

void refill(std::int16_t list, const listsource &source)
{
    // The remembered row stays, so the refill can scroll back to it.
    clearlist(list, 0);
    source.fill(list);
    updatelistscrollbar(list);
    restorelistscroll(list);
}

} // namespace

void refreshlist(std::string_view name)
{
    const std::int16_t list = findlistbox(name);
    if (list < 0)
        return;
    const listsource *source = nullptr;
    for (const listsource &candidate : listsources)
        if (candidate.name == name)
            source = &candidate;
    if (!source)
        return;

    refill(list, *source);

    if (currentview == source->view && (source->subview == anysubview || contactsubview == source->subview))
        refreshmainwindow();
}

bool followreminderlog()
{
    const std::int16_t list = findlistbox("reminderlogs");
    if (list < 0 || reminderlogfingerprint() == filledreminderlogdigest)
        return false;
    for (const listsource &source : listsources)
        if (source.fill == fillreminderlogs)
            refill(list, source);
    return true;
}

void resetlistrefillstate()
{
    filledreminderlogdigest = 0;
}
