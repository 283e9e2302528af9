/*
 * Lays out one row per contact for the two contact lists. The toolkit calls the registered
 * function with a row's index, and each function writes three texts in the row colour at offsets
 * 0, 180 and 290 from the row's text x.
 */
#include "organiser/contactrows.h"

#include "organiser/contacts.h"
#include "skin/listrowlayout.h"

namespace
{

void layoutpersonalcontact(rowlayout &row, std::uint16_t index)
{
    // An index at or past the table's capacity leaves the row empty; an index inside the capacity
    // is always read.
    if (index >= personalcontactcount)
        return;
    const personalcontact &contact = personalcontacttable[index];
    row.text(row.tx, contact.firstname + " " + contact.surname, row.rowcolour, 0);
    row.text(row.tx + 180, contact.homephone.str(), row.rowcolour, 0);
    row.text(row.tx + 290, contact.mobilephone.str(), row.rowcolour, 0);
}

void layoutbusinesscontact(rowlayout &row, std::uint16_t index)
{
    if (index >= businesscontactcount)
        return;
    const businesscontact &contact = businesscontacttable[index];
    row.text(row.tx, contact.companyname.str(), row.rowcolour, 0);
    row.text(row.tx + 180, contact.phone.str(), row.rowcolour, 0);
    row.text(row.tx + 290, contact.contact1name.str(), row.rowcolour, 0);
}

} // namespace

void registercontactrows()
{
    addlistrowlayout("personalcontacts", layoutpersonalcontact);
    addlistrowlayout("businesscontacts", layoutbusinesscontact);
}
