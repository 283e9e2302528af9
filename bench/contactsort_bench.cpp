// Sorting 300 contacts (150 personal, 150 business) from the sort menus with
// the lists' refill and the main window's repaint, on the default skin
// (budget 10 ms). Each run starts from the order the other mode leaves, so
// every run moves every record.
#include "organiser/contacts.h"
#include "organiser/organisermenus.h"
#include "shell/listrefill.h"
#include "shell/mainwindow.h"
#include "shell/views.h"
#include "skin/viewids.h"

#include "benchwindow.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

void fillcontacts()
{
    for (int index = 0; index < personalcontactcount; ++index) {
        personalcontact &contact = personalcontacttable[index];
        // Mixed letter case, so the order is the collation's, not the bytes'.
        contact.firstname = std::string(index % 2 ? "a" : "B") + std::to_string(1000 + index * 7919 % 150);
        contact.surname = "Surname " + std::to_string(index);
        contact.homephone = "555 " + std::to_string(1000 + index);
        contact.birthday = std::int16_t(1 + index % 28);
        contact.birthmonth = std::int16_t(index % 12);
    }
    for (int index = 0; index < businesscontactcount; ++index) {
        businesscontact &contact = businesscontacttable[index];
        contact.companyname = std::string(index % 2 ? "c" : "D") + std::to_string(1000 + index * 7919 % 150);
        contact.phone = "555 " + std::to_string(2000 + index);
    }
}

void sort300contactswithrepaint(benchmark::State &state)
{
    if (!openmainwindow(state, view::contacts))
        return;
    contactsubview = view::personalcontacts;
    fillcontacts();
    bool ascending = true;
    for (auto _ : state) {
        sortpersonalcontacts(ascending ? 9 : 10);
        sortbusinesscontacts(ascending ? 13 : 14);
        ascending = !ascending;
        refreshlist("personalcontacts");
        refreshlist("businesscontacts");
        refreshmainwindow();
    }
}
BENCHMARK(sort300contactswithrepaint)->Unit(benchmark::kMillisecond);

} // namespace
