/*
 * Rebuilds named list boxes from the organiser's tables. refreshlist finds the list box and the
 * source entry of the same name, and refill empties the list while keeping its remembered row. It
 * then runs the entry's fill function, which adds one row per chosen record with the record's
 * index as the row's source, sizes the scrollbar and restores the scroll. The window is repainted
 * only when the current view, and for contacts the current sub-view, shows that list.
 * followreminderlog compares the log's fingerprint with the one taken at the last fill and refills
 * without a repaint; resetlistrefillstate clears that remembered fingerprint.
 */
#include "shell/listrefill.h"

#include "bills/billrows.h"
#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderlogview.h"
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

// The rows a feature's rule chose, each with its text.
template <typename text> void addrows(std::int16_t list, const std::uint16_t *rows, int count, text textofrow)
{
    // Only the first count entries of rows are read, count being what the feature's rule function
    // returned; each row added carries the record index as its source and the text textofrow gives
    // for it.
    for (int row = 0; row < count; ++row)
        addlistitem(list, rows[row], textofrow(rows[row]));
}

void filldailyreminders(std::int16_t list)
{
    std::uint16_t rows[dailyslotcount];
    // dailyreminderrows writes the chosen slot indices of the selected day into rows and returns
    // how many it wrote.
    addrows(list, rows, dailyreminderrows(selectedday, rows), [](std::uint16_t) { return placeholder; });
}

void fillgeneralreminders(std::int16_t list)
{
    std::uint16_t rows[generalslotcount];
    addrows(list, rows, generalreminderrows(selectedday, rows),
            [](std::uint16_t slot) { return std::string_view(daytable[selectedday].general[slot].text); });
}

void filltodos(std::int16_t list)
{
    // The array is static, so this table-sized index buffer is not on the stack; each fill
    // overwrites the entries it uses.
    static std::uint16_t rows[todocount];
    addrows(list, rows, todorows(rows), [](std::uint16_t entry) { return std::string_view(todotable[entry].text); });
}

void fillpersonalcontacts(std::int16_t list)
{
    // A personal contact is present when its first name is filled in; business contacts go by
    // company name instead.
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

void fillbills(std::int16_t list)
{
    std::uint16_t rows[billcount];
    addrows(list, rows, billrows(billlistmode, rows),
            [](std::uint16_t index) { return std::string_view(billtable[index].name); });
}

void filltransactions(std::int16_t list, const transaction *entries)
{
    // Slots with empty details are free; the others are listed in slot order, each with its slot
    // as source.
    for (std::uint16_t slot = 0; slot < transactioncount; ++slot)
        if (!entries[slot].details.empty())
            addlistitem(list, slot, transactionplaceholder);
}

void fillbilltransactions(std::int16_t list)
{
    // With no valid selected bill the list stays as refill's clear left it, empty.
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
    // A check element missing from the skin counts as unticked.
    return index >= 0 && skinelements[index].state == 1;
}

std::uint64_t filledreminderlogdigest = 0; // the log as its list was last filled

void fillreminderlogs(std::int16_t list)
{
    // The fingerprint is taken as the list is filled, so followreminderlog can tell whether the
    // log changed after this fill.
    filledreminderlogdigest = reminderlogfingerprint();
    logrowfilters filters;
    filters.daily = ticked("showdailyreminderlogs");
    filters.general = ticked("showgeneralreminderlogs");
    filters.todo = ticked("showtodoreminderlogs");
    filters.bills = ticked("showbillreminderlogs");
    static std::uint16_t rows[reminderlogcount];
    addrows(list, rows, reminderlogrows(profileoptions.logorder, filters, rows),
            [](std::uint16_t) { return placeholder; });
}

struct listsource {
    std::string_view name;
    void (*fill)(std::int16_t list);
    view::id view;    // the view that shows the list
    view::id subview; // contacts only: the sub-view that shows it
};

// A list every sub-view of its view shows (the views without sub-views).
constexpr view::id anysubview = noid;

// Both transaction lists belong to the transactions view, so refreshing either repaints it when
// that view is current.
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
    // The scrollbar is sized for the new row count before the scroll position is given back.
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

    // E.g. refreshing businesscontacts while the contacts view shows personal contacts refills the
    // list but skips the repaint, as contactsubview differs.
    if (currentview == source->view && (source->subview == anysubview || contactsubview == source->subview))
        refreshmainwindow();
}

bool followreminderlog()
{
    const std::int16_t list = findlistbox("reminderlogs");
    // A missing list or an unchanged fingerprint returns false and leaves the list untouched.
    if (list < 0 || reminderlogfingerprint() == filledreminderlogdigest)
        return false;
    // The log's entry is found by its fill function, so refill runs exactly as refreshlist would,
    // minus the repaint.
    for (const listsource &source : listsources)
        if (source.fill == fillreminderlogs)
            refill(list, source);
    return true;
}

void resetlistrefillstate()
{
    filledreminderlogdigest = 0;
}
