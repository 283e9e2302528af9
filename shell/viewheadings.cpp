#include "shell/viewheadings.h"

#include "skin/viewids.h"

namespace
{

constexpr std::uint16_t anyvariant = 0xFFFF;

} // namespace

const viewheading viewheadings[viewheadingcount] = {
    {1,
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
    {2, anyvariant, nullptr, nullptr, nullptr, 0, 0, headingband::calendar, 0, 0, {}},
    {3,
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
    {4, anyvariant, "todos", "ToDo List", nullptr, 12, 0, headingband::list, 0, 31, {}},
    {5,
     6,
     "personalcontacts",
     "Personal Contacts",
     nullptr,
     0,
     0,
     headingband::list,
     0,
     32,
     {{"Name", 0}, {"Home Phone", 180}, {"Mobile", 290}}},
    {5,
     7,
     "businesscontacts",
     "Business Contacts",
     nullptr,
     0,
     0,
     headingband::list,
     0,
     32,
     {{"Company Name", 0}, {"Phone", 180}, {"Contact", 290}}},
    {11,
     14,
     "bills",
     "Current Bills",
     nullptr,
     0,
     0,
     headingband::list,
     0,
     32,
     {{"Name", 0}, {"Balance", 140}, {"Rec", 240}, {"Due", 320}}},
    // Paid bills carry no pay buttons.
    {11,
     13,
     "bills",
     "Paid Bills",
     nullptr,
     0,
     0,
     headingband::list,
     0,
     0,
     {{"Name", 0}, {"Balance", 140}, {"Rec", 240}, {"Due", 320}}},
    {12,
     anyvariant,
     "billtransactions",
     "Transaction History",
     nullptr,
     0,
     0,
     headingband::list,
     0,
     32,
     {{"Amount", 0}, {"Date", 110}, {"Balance", 190}, {"Details", 300}}},
    {15, anyvariant, "searchresults", "Search Results for", nullptr, 0, 0, headingband::none, 0, 33, {}},
    {16, anyvariant, "reminderlogs", "Reminder Logs", nullptr, 12, 0, headingband::list, 0, 33, {}},
};

const columncaption searchfiltercaptions[searchfiltercaptioncount] = {
    {"Ignore Similar", 0}, {"Times", 100}, {"Days", 170}, {"Dates", 240}, {"Text", 315},
};

const viewheading *findviewheading(std::uint16_t view, std::uint16_t contactsubview, std::uint16_t billlistmode)
{
    for (const viewheading &heading : viewheadings) {
        if (heading.view != view)
            continue;
        if (view == 5 && heading.variant != contactsubview)
            continue;
        // Any mode but the current bills' shows the paid bills.
        if (view == 11 && (heading.variant == 14) != (billlistmode == view::currentbills))
            continue;
        return &heading;
    }
    return nullptr;
}
