#include "organiser/contacts.h"

personalcontact personalcontacttable[personalcontactcount];
businesscontact businesscontacttable[businesscontactcount];
std::uint16_t contactbirthmonth = 0;
std::uint16_t contacteditormode = contactnewmode;

void clearcontacts()
{
    for (personalcontact &contact : personalcontacttable)
        contact = personalcontact{};
    for (businesscontact &contact : businesscontacttable)
        contact = businesscontact{};
}
