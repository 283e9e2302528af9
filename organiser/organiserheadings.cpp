#include "organiser/organiserheadings.h"

#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderlog.h"
#include "organiser/search.h"
#include "organiser/selection.h"
#include "organiser/todos.h"
#include "skin/imageslots.h"
#include "skin/skinlines.h"
#include "skin/viewheadingparts.h"
#include "skin/viewids.h"
#include "skin/windowlayout.h"

using mainparts::skincolourline;
using mainparts::skinnumberline;

namespace
{

bool selecteddayvalid()
{
    return selectedday >= 0 && selectedday < daytablesize;
}

int dailyrowicon(std::uint16_t source)
{
    if (!selecteddayvalid() || source >= dailyslotcount)
        return -1;
    const dailyreminder &slot = daytable[selectedday].daily[source];
    if (slot.time == freeslottime)
        return -1;
    return slot.enabled ? imageslot::tickbox + 1 : imageslot::tickbox;
}

int generalrowicon(std::uint16_t source)
{
    if (!selecteddayvalid() || source >= generalslotcount)
        return -1;
    const generalreminder &slot = daytable[selectedday].general[source];
    if (slot.text.empty() || slot.specialevent)
        return -1;
    return slot.deletepressed ? imageslot::deletebutton + 1 : imageslot::deletebutton;
}

int todorowicon(std::uint16_t source)
{
    if (source >= todocount)
        return -1;
    const todoitem &item = todotable[source];
    if (item.text.empty() || item.isfolder)
        return -1;
    return item.deletepressed ? imageslot::tickbox + 1 : imageslot::tickbox;
}

int contactrowicon(std::uint16_t source)
{
    if (organiserhost.contactsubview() == view::personalcontacts) {
        if (source >= personalcontactcount || personalcontacttable[source].firstname.empty())
            return -1;
        return personalcontacttable[source].deletemark ? imageslot::deletebutton + 1 : imageslot::deletebutton;
    }
    if (source >= businesscontactcount || businesscontacttable[source].companyname.empty())
        return -1;
    return businesscontacttable[source].deletemark ? imageslot::deletebutton + 1 : imageslot::deletebutton;
}

// The kind icon of a search result or log entry: daily, general, to-do, bill, contact.
int kindicon(std::int16_t kind)
{
    switch (kind) {
    case view::daily:
        return imageslot::dailyicon;
    case view::general:
        return imageslot::generalicon;
    case view::todos:
        return imageslot::todoicon;
    case view::bills:
        return imageslot::billsicon;
    case view::personalcontacts:
    case view::businesscontacts:
        return imageslot::contactsicon;
    default:
        return -1;
    }
}

int searchrowicon(std::uint16_t source)
{
    if (source >= searchresultlimit || searchresulttable[source].displaytext.empty())
        return -1;
    return kindicon(searchresulttable[source].kind);
}

int reminderlogrowicon(std::uint16_t source)
{
    if (source >= reminderlogcount || reminderlog[source].text.empty())
        return -1;
    return kindicon(reminderlog[source].kind);
}

// The count of items and of those ticked, under the list.
void drawtodocounts(canvas &picture)
{
    picture.font.height = skinnumberline(skinline::commonfontheight);
    picture.font.style = 0;
    picture.font.colour = skincolourline(skinline::textcolour);
    picture.textout(skinnumberline(skinline::listleft),
                    18 * (skinnumberline(skinline::commonfontheight) + skinnumberline(skinline::rowgap)) +
                        skinnumberline(skinline::contenttop) - 7,
                    todocountstext());
}

} // namespace

void registerorganiserheadings()
{
    setviewheadingpart(view::daily, {.rowicon = dailyrowicon});
    setviewheadingpart(view::general, {.rowicon = generalrowicon});
    setviewheadingpart(view::todos, {.paintlines = drawtodocounts, .rowicon = todorowicon});
    setviewheadingpart(view::contacts, {.rowicon = contactrowicon});
    setviewheadingpart(view::search, {.rowicon = searchrowicon, .lowered = false});
    setviewheadingpart(view::reminderlog, {.rowicon = reminderlogrowicon, .lowered = false});
}
