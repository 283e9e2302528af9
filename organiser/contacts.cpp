/*
 * Holds the personal and business contact tables and the editors that fill them, and links
 * personal contacts into the calendar as birthday reminders and notes. "newcontact" sets new mode
 * and opens an editor through showeditor. Add/Update runs storecontactrelease, which validates,
 * takes an undo snapshot and calls savecontact; savecontact copies the fields into a record and
 * hands it to storepersonalcontact or storebusinesscontact. A record is in use while its first
 * name or company name is non-empty. Deleting empties that text, and compaction slides the used
 * records to the front in order. The editor's mode, birth month and edited record live in
 * contacteditorkept.
 */
#include "organiser/contacts.h"

#include "organiser/calendarnotes.h"

#include "organiser/daytable.h"
#include "organiser/organiserhost.h"
#include "organiser/organisermenus.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "organiser/selection.h"
#include "organiser/undopoints.h"
#include "skin/dates.h"
#include "skin/elementactions.h"
#include "skin/hooks.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <algorithm>
#include <utility>

constinit fixedtable<personalcontact, personalcontactcount> personalcontacttable;
constinit fixedtable<businesscontact, businesscontactcount> businesscontacttable;
contacteditorstate contacteditorkept;
// These three references are bound to contacteditorkept's members, so resetting or assigning the
// struct changes what every name sees.
std::uint16_t &contactbirthmonth = contacteditorkept.contactbirthmonth;
std::uint16_t &contacteditormode = contacteditorkept.contacteditormode;
std::uint16_t &editedcontactrecord = contacteditorkept.editedcontactrecord;

void resetcontacteditorstate()
{
    // The mode, birth month and edited record all return to their defaults at once.
    contacteditorkept = contacteditorstate{};
}

namespace
{

// This year is shared by the free record and the new-contact editor, so the two stay consistent.
constexpr std::int16_t newbirthyear = 1976;

// A free record as a reset leaves it.
personalcontact freepersonal()
{
    personalcontact contact;
    contact.birthyear = newbirthyear;
    return contact;
}

// The personal editor's text fields in record order.
constexpr const char *personalfields[] = {"pname",      "psurname",     "paddress", "phomephone",
                                          "pworkphone", "pmobilephone", "pemail",   "pcomments"};
// These member pointers are in the same order as personalfields, and both arrays are walked
// together by index. An entry added to one needs the same position in the other. The birthday
// fields are handled separately.
constexpr tabletext personalcontact::*personaltexts[] = {
    &personalcontact::firstname, &personalcontact::surname,     &personalcontact::address, &personalcontact::homephone,
    &personalcontact::workphone, &personalcontact::mobilephone, &personalcontact::email,   &personalcontact::comments,
};

constexpr const char *businessfields[] = {"bname",          "baddress",      "bphone",         "bfax",
                                          "bemail",         "bcontact1name", "bcontact1phone", "bcontact1mobile",
                                          "bcontact1email", "bcontact2name", "bcontact2phone", "bcontact2mobile",
                                          "bcontact2email", "bcomments"};
// Paired by position with businessfields, in the same way as the personal arrays.
constexpr tabletext businesscontact::*businesstexts[] = {
    &businesscontact::companyname,   &businesscontact::address,        &businesscontact::phone,
    &businesscontact::fax,           &businesscontact::email,          &businesscontact::contact1name,
    &businesscontact::contact1phone, &businesscontact::contact1mobile, &businesscontact::contact1email,
    &businesscontact::contact2name,  &businesscontact::contact2phone,  &businesscontact::contact2mobile,
    &businesscontact::contact2email, &businesscontact::comments,
};

void settextitem(std::string_view name, std::string_view text)
{
    // Each of these setters does nothing when the name lookup returns a negative index.
    const std::int16_t item = findtextitem(name);
    if (item >= 0)
        textitems[item].text = std::string(text);
}

void setstate(std::string_view name, std::uint16_t state)
{
    const std::int16_t element = findskinelement(name);
    if (element >= 0)
        skinelements[element].state = state;
}

void setcaption(std::string_view name, std::string_view caption)
{
    const std::int16_t element = findskinelement(name);
    if (element >= 0)
        skinelements[element].caption = std::string(caption);
}

std::string longmonthname(std::uint16_t month)
{
    std::string name;
    getmonthname(std::int16_t(month % 12), 1, name);
    return name;
}

void showbirthmonth(std::uint16_t month)
{
    // The chosen month is kept here, not in a text field, and personalfromeditor reads it from
    // here. A month of 13 is stored as 1.
    contactbirthmonth = std::uint16_t(month % 12);
    settextitem("birthmonth", longmonthname(contactbirthmonth));
}

// The personal editor ready for a new contact.
void emptypersonaleditor()
{
    for (const char *field : personalfields)
        settextfieldtext(field, "");
    // The defaults are day 1 with suffix "st", month 0 and newbirthyear, matching freepersonal.
    settextfieldtext("pbirthday", "1");
    settextfieldtext("pbirthyear", std::to_string(newbirthyear));
    settextitem("birthdayth", "st");
    showbirthmonth(0);
}

void emptybusinesseditor()
{
    for (const char *field : businessfields)
        settextfieldtext(field, "");
}

void placeeditboxon(const char *name)
{
    const std::int16_t field = findtextfield(name);
    if (field >= 0)
        placeeditboxoverfield(std::uint16_t(field), 6, 0);
}

// The birthday's day record; nodayrecord for a date the year does not have.
std::int16_t birthdayrecord(const personalcontact &contact)
{
    if (contact.birthmonth < 0 || contact.birthmonth > 11 || contact.birthday < 1 || contact.birthday > 31)
        return nodayrecord;
    return finddayrecord(contact.birthday, contact.birthmonth);
}

// Takes the general reminder with exactly this text away from the day, with
// its log entry.
void removegeneralremindertext(std::int16_t dayrecord, std::string_view text)
{
    // An empty text never matches, so a contact without a name cannot strip blank slots.
    if (dayrecord < 0 || dayrecord >= daytablesize || text.empty())
        return;
    bool removed = false;
    // Every slot with exactly this text goes, not just the first. Its log entry is removed while
    // the slot still holds it, and the day is compacted once at the end.
    for (std::int16_t slot = 0; slot < generalslotcount; ++slot) {
        generalreminder &reminder = daytable[dayrecord].general[slot];
        if (reminder.text == text) {
            removereminderlogentry(generalreminderkind, dayrecord, slot);
            emptygeneralslot(reminder);
            removed = true;
        }
    }
    if (removed)
        compactgeneralreminders(dayrecord);
}

template <typename record, std::size_t capacity, typename inusetest>
void compactfront(fixedtable<record, capacity> &table, inusetest inuse)
{
    // stable_partition keeps the used records in their order, so A, free, B becomes A, B, free.
    std::stable_partition(table.begin(), table.end(), inuse);
}

bool personalinuse(const personalcontact &contact)
{
    return !contact.firstname.empty();
}

bool businessinuse(const businesscontact &contact)
{
    return !contact.companyname.empty();
}

view::id currentsubview()
{
    // Without a subview hook, the personal list is assumed.
    return skinhooks.activesubview ? skinhooks.activesubview() : view::personalcontacts;
}

int firstfreepersonal()
{
    for (int index = 0; index < personalcontactcount; ++index)
        if (!personalinuse(personalcontacttable[index]))
            return index;
    // -1 means the table is full; callers treat any negative result as full.
    return -1;
}

int firstfreebusiness()
{
    for (int index = 0; index < businesscontactcount; ++index)
        if (!businessinuse(businesscontacttable[index]))
            return index;
    return -1;
}

// After an add, the list is scrolled so that its last rows show.
void scrolltoend(const char *name)
{
    const std::int16_t list = findlistbox(name);
    // This only happens when the list holds at least a screenful. With count 20 and 8 visible
    // rows, rememberedrow becomes 13.
    if (list >= 0 && listboxes[list].count >= listboxes[list].visiblerows)
        listboxes[list].rememberedrow = std::int16_t(listboxes[list].count + 1 - listboxes[list].visiblerows);
}

void personalfromeditor(personalcontact &contact)
{
    for (std::size_t field = 0; field < std::size(personalfields); ++field)
        contact.*personaltexts[field] = textfieldtext(personalfields[field]);
    // Typed days and years are clamped, so "45" becomes 31 and "1850" becomes 1900. The month
    // comes from contactbirthmonth, and the delete mark is always cleared.
    contact.birthday = std::int16_t(std::clamp(safestrtoint(textfieldtext("pbirthday")), 1, 31));
    contact.birthmonth = std::int16_t(contactbirthmonth % 12);
    contact.birthyear = std::int16_t(std::clamp(safestrtoint(textfieldtext("pbirthyear")), 1900, 2100));
    contact.deletemark = 0;
}

void businessfromeditor(businesscontact &contact)
{
    for (std::size_t field = 0; field < std::size(businessfields); ++field)
        contact.*businesstexts[field] = textfieldtext(businessfields[field]);
    contact.deletemark = 0;
}

// The editor, its mode and its caller's view, as "newcontact" and a row's release open them.
void showeditor(view::id subview)
{
    if (subview == view::personalcontacts) {
        // openmywindow is set before the fields are filled and the box is shown. The edit box goes
        // onto the name field only for a new contact, so typing starts there.
        openmywindow = mywindowid::personalcontact;
        openpersonalcontacteditor();
        showmywindow(mywindowid::personalcontact);
        if (contacteditormode == contactnewmode)
            placeeditboxon("pname");
    } else {
        openmywindow = mywindowid::businesscontact;
        openbusinesscontacteditor();
        showmywindow(mywindowid::businesscontact);
        if (contacteditormode == contactnewmode)
            placeeditboxon("bname");
    }
}

void endediting()
{
    // The field being typed is committed first, so its text is in place before fields are read or
    // the box is hidden.
    commitedittextfield(0);
    parkeditbox(form::mainwindow);
    editedtextfield = noid;
}

void newcontactrelease()
{
    // New is ignored while any window is open; any subview other than business gets the personal
    // editor.
    if (openmywindow != noid)
        return;
    contacteditormode = contactnewmode;
    showeditor(currentsubview() == view::businesscontacts ? view::businesscontacts : view::personalcontacts);
}

void cancelcontactrelease()
{
    // Only the two editors respond. After hiding, the caller's contact list is shown again.
    if (openmywindow != mywindowid::personalcontact && openmywindow != mywindowid::businesscontact)
        return;
    endediting();
    hidemywindow(openmywindow);
    organiserhost.showcontactsubview(currentsubview());
}

void storecontactrelease()
{
    const bool personal = openmywindow == mywindowid::personalcontact;
    if (!personal && openmywindow != mywindowid::businesscontact)
        return;
    endediting();
    const view::id subview = personal ? view::personalcontacts : view::businesscontacts;
    // A failed check has already shown its message, and the editor stays open with the typed text.
    if (!validatecontactentry(subview))
        return;
    const bool adding = contacteditormode == contactnewmode;
    // Only an add can find the table full. The check comes before the snapshot, so a refused add
    // leaves no undo point.
    if (adding && (personal ? firstfreepersonal() : firstfreebusiness()) < 0) {
        // Nothing is stored and the typed contact stays in the editor.
        showgeneralmessage(attentiontitle, maxlimittext, 1);
        return;
    }
    // The snapshot is taken before the change, so undo returns to the table as it was before this
    // store.
    saveundosnapshot(adding ? (personal ? "add personal contact" : "add business contact")
                            : (personal ? "update personal contact" : "update business contact"));
    savecontact(subview);
}

// Personal and Business in the editors' headings: a new contact may change its kind.
void switcheditor(view::id subview)
{
    // An existing contact cannot change kind. Both cross tabs are set back to up, because the
    // press may have put one down.
    if (contacteditormode != contactnewmode) {
        setstate("personalselectbusinesscontact", 0);
        setstate("businessselectpersonalcontact", 0);
        return;
    }
    // Switching reopens the other editor in new mode, whose open path empties its fields, so
    // anything typed in the first editor is dropped.
    endediting();
    hidemywindow(openmywindow);
    organiserhost.showcontactsubview(subview);
    showeditor(subview);
}

void personalselectbusinesspress(std::int16_t)
{
    if (openmywindow == mywindowid::personalcontact)
        switcheditor(view::businesscontacts);
}

void businessselectpersonalpress(std::int16_t)
{
    if (openmywindow == mywindowid::businesscontact)
        switcheditor(view::personalcontacts);
}

// The editor's own tab stays down.
void keepdown(std::int16_t element)
{
    // The tab is forced down on every press, matching the state the open functions give it.
    if (element >= 0)
        skinelements[element].state = 1;
}

void birthmonthpress(std::int16_t element)
{
    // Only the personal editor opens the month menu. The editor is hidden rather than closed, so
    // when choosebirthmonth shows it again, its typed fields are unchanged. The menu opens at the
    // button with the current month preselected.
    if (openmywindow != mywindowid::personalcontact || element < 0)
        return;
    endediting();
    hidemywindow(mywindowid::personalcontact);
    mywindow &menu = mywindows[mywindowid::monthselector];
    menu.title = "Birth Month";
    menu.x = skinelements[element].x;
    menu.y = skinelements[element].y;
    menu.selecteditem = contactbirthmonth;
    openmywindow = mywindowid::monthselector;
    showmywindow(mywindowid::monthselector);
}

// One instance per month gives each menu command its own argument-free function.
template <int month> void choosebirthmonth()
{
    showbirthmonth(std::uint16_t(month));
    openmywindow = mywindowid::personalcontact;
    showmywindow(mywindowid::personalcontact);
}

// The month selector's items, as it shows them.
constexpr const char *longmonthnames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};

template <int... months> void registerbirthmonths(std::integer_sequence<int, months...>)
{
    (addmenucommand(
         {mywindowid::monthselector, view::personalcontacts, longmonthnames[months], choosebirthmonth<months>}),
     ...);
}

void birthdaycommit(std::uint16_t field)
{
    // The suffix follows each committed day, so "22" shows "nd".
    settextitem("birthdayth", ordinalsuffix(textfields[field].text));
}

void deletecontactconfirmed()
{
    // Any subview other than business is treated as personal. A selection past the table's
    // capacity deletes nothing.
    const bool personal = currentsubview() != view::businesscontacts;
    if (personal ? selectedrecord >= personalcontactcount : selectedrecord >= businesscontactcount)
        return;
    if (personal) {
        saveundosnapshot("delete personal contact");
        deletepersonalcontact(selectedrecord);
    } else {
        saveundosnapshot("delete business contact");
        deletebusinesscontact(selectedrecord);
    }
    // Whatever window is open when the prompt is answered is hidden.
    if (openmywindow != noid)
        hidemywindow(openmywindow);
}

// No: the contact stays, no row of either list selected.
void deletecontactdeclined()
{
    pressedlistname.clear();
    deselectlist("personalcontacts");
    deselectlist("businesscontacts");
}

void deletecontactcommand()
{
    showpromptmessage("Delete", "Delete this contact?", prompt::deletecontact);
}

} // namespace

void clearpersonalcontacts()
{
    for (personalcontact &contact : personalcontacttable)
        contact = freepersonal();
}

void clearbusinesscontacts()
{
    for (businesscontact &contact : businesscontacttable)
        contact = businesscontact{};
}

void clearcontacts()
{
    // Unlike clearpersonalcontacts, this goes through each table's reset rather than writing
    // freepersonal records.
    personalcontacttable.reset();
    businesscontacttable.reset();
}

void compactpersonalcontacts()
{
    compactfront(personalcontacttable, personalinuse);
    // Compaction moves records and changes the row indexes, so the window is redrawn.
    organiserhost.refreshmainwindow();
}

void compactbusinesscontacts()
{
    compactfront(businesscontacttable, businessinuse);
    organiserhost.refreshmainwindow();
}

const char *ordinalsuffix(std::string_view daytext)
{
    // The text is matched exactly, so "11", "12" and "13" get "th", and so does "01".
    if (daytext == "1" || daytext == "21" || daytext == "31")
        return "st";
    if (daytext == "2" || daytext == "22")
        return "nd";
    if (daytext == "3" || daytext == "23")
        return "rd";
    return "th";
}

std::string contactbirthdaytext(const personalcontact &contact)
{
    // For example, "Ann" and "Lee" give "Ann Lee's Birthday". Reminders are later found by this
    // exact text, so it must be built from a contact's old name before the name changes.
    return contact.firstname + " " + contact.surname + "'s Birthday";
}

void laycontactbirthdays(std::uint8_t show)
{
    // show 1 places a reminder for each used contact and 0 removes them. Contacts whose date has
    // no day record are skipped. When removing, the log is compacted once at the end.
    for (const personalcontact &contact : personalcontacttable) {
        if (!personalinuse(contact))
            continue;
        const std::int16_t record = birthdayrecord(contact);
        if (record >= nodayrecord)
            continue;
        if (show)
            placegeneralreminder(record, contactbirthdaytext(contact), 1);
        else
            removegeneralremindertext(record, contactbirthdaytext(contact));
    }
    if (!show)
        compactreminderlog();
    organiserhost.refreshlist("generalreminders");
}

void laycontactbirthdaynotes(std::uint8_t show)
{
    // Only birthday notes are cleared; event notes stay. Rebuilding from scratch means repeated
    // calls never duplicate a note.
    for (auto &days : calendarnotetable)
        for (calendarnote &note : days)
            if (note.birthday) {
                note.text.clear();
                note.birthday = 0;
            }
    if (!show)
        return;
    const std::uint32_t colour = skinsettings[skinline::birthdaynotecolour].colour;
    for (const personalcontact &contact : personalcontacttable) {
        if (!personalinuse(contact))
            continue;
        // A birthday on a date this year lacks (29 February) still gets its note.
        calendarnote *note = contact.birthday >= 1 && contact.birthday <= calendarnotedays && contact.birthmonth >= 0 &&
                                     contact.birthmonth < calendarnotemonths
                                 ? &calendarnotetable[contact.birthday - 1][std::size_t(contact.birthmonth)]
                                 : nullptr;
        // An existing note wins, whether it is an event or an earlier contact on the same date, so
        // that date gets no second birthday note.
        if (note != nullptr && note->text.empty()) {
            note->text = contactbirthdaytext(contact);
            note->colour = colour;
            note->birthday = 1;
        }
    }
}

void deletepersonalcontact(std::uint16_t index)
{
    // A free or out-of-range record is ignored.
    if (index >= personalcontactcount || !personalinuse(personalcontacttable[index]))
        return;
    personalcontact &contact = personalcontacttable[index];
    // The reminder is removed before the name is cleared, because its text is built from the name.
    // Clearing the first name is what frees the record. Notes are then rebuilt after compaction.
    removegeneralremindertext(birthdayrecord(contact), contactbirthdaytext(contact));
    compactreminderlog();
    contact.firstname.clear();
    contact.deletemark = 0;
    compactpersonalcontacts();
    laycontactbirthdaynotes(organiserhost.options().showcontactbirthdays);
    organiserhost.refreshlist("personalcontacts");
}

void deletebusinesscontact(std::uint16_t index)
{
    if (index >= businesscontactcount || !businessinuse(businesscontacttable[index]))
        return;
    businesscontacttable[index].companyname.clear();
    businesscontacttable[index].deletemark = 0;
    compactbusinesscontacts();
    organiserhost.refreshlist("businesscontacts");
}

void openpersonalcontacteditor()
{
    mywindow &editor = mywindows[mywindowid::personalcontact];
    // Edit mode with a selection inside the capacity loads that record. Otherwise the editor falls
    // back to new mode. The record is remembered so that a save writes it even if the selection
    // changes.
    if (contacteditormode != contactnewmode && selectedrecord < personalcontactcount) {
        editedcontactrecord = selectedrecord;
        const personalcontact &contact = personalcontacttable[selectedrecord];
        for (std::size_t field = 0; field < std::size(personalfields); ++field)
            settextfieldtext(personalfields[field], contact.*personaltexts[field]);
        const std::string day = std::to_string(contact.birthday);
        settextfieldtext("pbirthday", day);
        settextfieldtext("pbirthyear", std::to_string(contact.birthyear));
        // The stored month is clamped to 0-11, and the suffix is computed from the same day text
        // that is shown.
        showbirthmonth(std::uint16_t(std::clamp<int>(contact.birthmonth, 0, 11)));
        settextitem("birthdayth", ordinalsuffix(day));
        editor.title = "View/Update Personal Contact Details";
        setcaption("storepersonalcontact", "Update");
    } else {
        contacteditormode = contactnewmode;
        editedcontactrecord = noid;
        emptypersonaleditor();
        editor.title = "New Personal Contact Details";
        setcaption("storepersonalcontact", "Add");
    }
    setcaption("cancelpersonalcontactedit", "Cancel");
    // Personal's own tab is down and the other is up; the business editor mirrors this.
    setstate("personalselectpersonalcontact", 1);
    setstate("personalselectbusinesscontact", 0);
}

void openbusinesscontacteditor()
{
    mywindow &editor = mywindows[mywindowid::businesscontact];
    if (contacteditormode != contactnewmode && selectedrecord < businesscontactcount) {
        editedcontactrecord = selectedrecord;
        const businesscontact &contact = businesscontacttable[selectedrecord];
        for (std::size_t field = 0; field < std::size(businessfields); ++field)
            settextfieldtext(businessfields[field], contact.*businesstexts[field]);
        editor.title = "View/Update Business Contact Details";
        setcaption("storebusinesscontact", "Update");
    } else {
        contacteditormode = contactnewmode;
        editedcontactrecord = noid;
        emptybusinesseditor();
        editor.title = "New Business Contact Details";
        setcaption("storebusinesscontact", "Add");
    }
    setcaption("cancelbusinesscontactedit", "Cancel");
    setstate("businessselectpersonalcontact", 0);
    setstate("businessselectbusinesscontact", 1);
}

bool personalcontactcomplete(const personalcontact &contact)
{
    // A first name plus at least one of five details is required. "Ann" with only comments fails,
    // and the surname does not count.
    return !contact.firstname.empty() &&
           (!contact.homephone.empty() || !contact.mobilephone.empty() || !contact.workphone.empty() ||
            !contact.address.empty() || !contact.email.empty());
}

bool businesscontactcomplete(const businesscontact &contact)
{
    // The fax and the contact persons do not count.
    return !contact.companyname.empty() &&
           (!contact.address.empty() || !contact.phone.empty() || !contact.email.empty());
}

bool validatecontactentry(view::id subview)
{
    bool passes = false;
    // The check runs on a throwaway record built from the editor, so nothing is stored when it
    // fails.
    if (subview == view::personalcontacts) {
        personalcontact typed;
        personalfromeditor(typed);
        passes = personalcontactcomplete(typed);
    } else {
        businesscontact typed;
        businessfromeditor(typed);
        passes = businesscontactcomplete(typed);
    }
    if (!passes)
        showgeneralmessage(attentiontitle, requiredcontacttext, 1);
    return passes;
}

namespace
{

// Where a contact goes: over record, or, record noid, into the first free one.
contactchange placecontact(std::uint16_t &record, int capacity, int (*firstfree)())
{
    // With a given record, the result is updated when it lies within capacity and invalid
    // otherwise. With noid, the result is the first free record, written back through record, or
    // full.
    if (record != noid)
        return record < capacity ? contactchange::updated : contactchange::invalid;
    const int free = firstfree();
    if (free < 0)
        return contactchange::full;
    record = std::uint16_t(free);
    return contactchange::added;
}

} // namespace

contactchange storepersonalcontact(std::uint16_t record, const personalcontact &contact,
                                   const organiseroptions &options)
{
    // Invalid and full return before the table is touched. An update first removes the old
    // contact's birthday reminder, using its old name and date.
    const contactchange done = placecontact(record, personalcontactcount, firstfreepersonal);
    if (done == contactchange::updated) {
        // The old birthday goes; the rebuild lays the new one.
        const personalcontact &old = personalcontacttable[record];
        removegeneralremindertext(birthdayrecord(old), contactbirthdaytext(old));
    } else if (done != contactchange::added) {
        return done;
    }
    personalcontacttable[record] = contact;
    // Reminders are laid only while the option is on, but notes are always rebuilt, which also
    // clears them when the option is off.
    if (options.showcontactbirthdays)
        laycontactbirthdays(1);
    laycontactbirthdaynotes(options.showcontactbirthdays);
    // Sorting after the store can move the record, so its index no longer identifies this contact.
    sortpersonalcontacts(options.personalsort);
    return done;
}

contactchange storebusinesscontact(std::uint16_t record, const businesscontact &contact,
                                   const organiseroptions &options)
{
    const contactchange done = placecontact(record, businesscontactcount, firstfreebusiness);
    if (done != contactchange::updated && done != contactchange::added)
        return done;
    businesscontacttable[record] = contact;
    sortbusinesscontacts(options.businesssort);
    return done;
}

void savecontact(view::id subview)
{
    const bool personal = subview == view::personalcontacts;
    const bool adding = contacteditormode == contactnewmode;
    // An add passes noid. An edit uses the remembered record, checked against the capacity, so the
    // store can only report updated here.
    const std::uint16_t record = adding ? std::uint16_t(noid) : editedcontactrecord;
    if (!adding && (personal ? record >= personalcontactcount : record >= businesscontactcount))
        return;
    // An edit keeps what the editor does not show; an added contact starts fresh.
    contactchange done;
    if (personal) {
        personalcontact contact = adding ? freepersonal() : personalcontacttable[record];
        personalfromeditor(contact);
        done = storepersonalcontact(record, contact, organiserhost.options());
    } else {
        businesscontact contact = adding ? businesscontact{} : businesscontacttable[record];
        businessfromeditor(contact);
        done = storebusinesscontact(record, contact, organiserhost.options());
    }
    const char *list = personal ? "personalcontacts" : "businesscontacts";
    // An update closes the editor and reports. An add or a full table leaves the editor open.
    if (done == contactchange::updated) {
        hidemywindow(openmywindow);
        showgeneralmessage("Contact Details", personal ? "Personal Contact Updated" : "Business Contact Updated", 1);
        organiserhost.refreshlist(list);
        return;
    }
    // The editor stays open under the message, ready for the next contact.
    showgeneralmessage("Contact Details",
                       done == contactchange::full ? maxlimittext
                       : personal                  ? "Personal Contact Added"
                                                   : "Business Contact Added",
                       1);
    if (done != contactchange::added)
        return;
    // After an add, Cancel reads "Stop", and the editor is emptied for the next contact.
    setcaption(personal ? "cancelpersonalcontactedit" : "cancelbusinesscontactedit", "Stop");
    if (personal)
        emptypersonaleditor();
    else
        emptybusinesseditor();
    // scrolltoend reads the list's count, so the list is refreshed before scrolling and again
    // afterwards to show the new position.
    organiserhost.refreshlist(list);
    scrolltoend(list);
    organiserhost.refreshlist(list);
}

void registercontactcommands()
{
    // New contact, Cancel and Add/Update act on release. The kind tabs and the month button act on
    // press.
    addreleaseaction({"newcontact", releaserule::unclosed, newcontactrelease});
    addreleaseaction({"cancelpersonalcontactedit", releaserule::always, cancelcontactrelease});
    addreleaseaction({"cancelbusinesscontactedit", releaserule::always, cancelcontactrelease});
    addreleaseaction({"storepersonalcontact", releaserule::always, storecontactrelease});
    addreleaseaction({"storebusinesscontact", releaserule::always, storecontactrelease});
    addpressaction({"personalselectbusinesscontact", nullptr, pressrule::always, personalselectbusinesspress});
    addpressaction({"businessselectpersonalcontact", nullptr, pressrule::always, businessselectpersonalpress});
    addpressaction({"personalselectpersonalcontact", nullptr, pressrule::always, keepdown});
    addpressaction({"businessselectbusinesscontact", nullptr, pressrule::always, keepdown});
    addpressaction({"birthmonth", nullptr, pressrule::always, birthmonthpress});
    // Committing the birthday field updates its ordinal suffix text.
    settextfieldactions({.fieldname = "pbirthday", .commit = birthdaycommit, .commitaftercorrection = 1});
    setpromptanswers({.promptid = prompt::deletecontact, .yes = deletecontactconfirmed, .no = deletecontactdeclined});
    // The same Delete command serves both lists, and the prompt's answers go to the confirmed and
    // declined handlers.
    addmenucommand({mywindowid::optionsmenu, menucontext::personalcontact, "Delete", deletecontactcommand});
    addmenucommand({mywindowid::optionsmenu, menucontext::businesscontact, "Delete", deletecontactcommand});
    registerbirthmonths(std::make_integer_sequence<int, 12>{});
}
