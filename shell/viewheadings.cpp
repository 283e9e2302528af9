/*
 * Holds the fixed heading of each main view and the lookup that picks one. Each row pairs a view
 * with a variant. For contacts and bills the variant chooses between two rows, and for the other
 * views it is noid and is never compared. findviewheading scans the rows in order and returns the
 * first match. Row order therefore matters only where one view has several rows.
 */
#include "shell/viewheadings.h"

#include "skin/viewids.h"

namespace
{

// Rows with this variant are matched on the view alone, because findviewheading compares variants
// only for contacts and bills.
constexpr view::id anyvariant = noid; // the heading of every variant of its view

} // namespace

const viewheading viewheadings[viewheadingcount] = {
    {view::daily,
     anyvariant,
     "dailyreminders",
     "Daily Reminders for",
     "Today's Daily Reminders",
     12,
     12,
     headingband::list,
     1,
     31,
     {}},
    {view::monthlycalendar, anyvariant, nullptr, nullptr, nullptr, 0, 0, headingband::calendar, 0, 0, {}},
    {view::general,
     anyvariant,
     "generalreminders",
     "General Reminders for",
     "Today's General Reminders",
     12,
     10,
     headingband::list,
     0,
     32,
     {}},
    {view::todos, anyvariant, "todos", "ToDo List", nullptr, 12, 0, headingband::list, 0, 31, {}},
    {view::contacts,
     view::personalcontacts,
     "personalcontacts",
     "Personal Contacts",
     nullptr,
     0,
     0,
     headingband::title,
     0,
     32,
     {{"Name", 0}, {"Home Phone", 180}, {"Mobile", 290}}},
    {view::contacts,
     view::businesscontacts,
     "businesscontacts",
     "Business Contacts",
     nullptr,
     0,
     0,
     headingband::title,
     0,
     32,
     {{"Company Name", 0}, {"Phone", 180}, {"Contact", 290}}},
    {view::bills,
     view::currentbills,
     "bills",
     "Current Bills",
     nullptr,
     0,
     0,
     headingband::title,
     0,
     32,
     {{"Name", 0}, {"Balance", 140}, {"Rec", 240}, {"Due", 320}}},
    // Paid bills carry no pay buttons.
    {view::bills,
     view::paidbills,
     "bills",
     "Paid Bills",
     nullptr,
     0,
     0,
     headingband::title,
     0,
     0,
     {{"Name", 0}, {"Balance", 140}, {"Rec", 240}, {"Due", 320}}},
    {view::transactions,
     anyvariant,
     "billtransactions",
     "Transaction History",
     nullptr,
     0,
     0,
     headingband::title,
     0,
     32,
     {{"Amount", 0}, {"Date", 110}, {"Balance", 190}, {"Details", 300}}},
    {view::search, anyvariant, "searchresults", "Search Results for", nullptr, 0, 0, headingband::none, 0, 33, {}},
    {view::reminderlog, anyvariant, "reminderlogs", "Reminder Logs", nullptr, 12, 0, headingband::list, 0, 33, {}},
};

// A linear scan over the eleven rows that returns a pointer into the static table, so the result
// stays valid for the program's life.
const viewheading *findviewheading(view::id view, view::id contactsubview, view::id billlistmode)
{
    for (const viewheading &heading : viewheadings) {
        if (heading.view != view)
            continue;
        // The sub-view must equal the row's variant exactly, so with contactsubview at noid
        // neither contacts row matches and the result is nullptr.
        if (view == view::contacts && heading.variant != contactsubview)
            continue;
        // Any mode but the current bills' shows the paid bills.
        if (view == view::bills && (heading.variant == view::currentbills) != (billlistmode == view::currentbills))
            continue;
        return &heading;
    }
    // Reached only for a view that has no row in the table.
    return nullptr;
}
