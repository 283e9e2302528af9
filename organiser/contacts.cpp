#include "organiser/contacts.h"

constinit fixedtable<personalcontact, personalcontactcount> personalcontacttable;
constinit fixedtable<businesscontact, businesscontactcount> businesscontacttable;
std::uint16_t contactbirthmonth = 0;
std::uint16_t contacteditormode = contactnewmode;

void clearcontacts()
{
    personalcontacttable.reset();
    businesscontacttable.reset();
}
