// The two address books of a profile: personal contacts with their birthdays
// and business contacts with two contact persons. Records in use stand at the
// front of each table, in display order.
#pragma once

#include "platform/typedid.h"
#include "skin/fixedtable.h"
#include "skin/tabletext.h"
#include "skin/viewids.h"

#include <cstdint>
#include <string>
#include <string_view>

struct organiseroptions;

constexpr int personalcontactcount = 150;
constexpr int businesscontactcount = 150;

struct personalcontact {
    tabletext firstname; // empty = free record
    tabletext surname;
    tabletext address;
    tabletext homephone;
    tabletext workphone;
    tabletext mobilephone;
    tabletext email;
    tabletext comments;
    std::int16_t birthday = 1;   // 1-31
    std::int16_t birthmonth = 0; // 0-11
    std::int16_t birthyear = 0;  // 1900-2100 once entered
    std::int16_t deletemark = 0; // 1 while the row's delete icon is pressed; saved with the record
};

struct businesscontact {
    tabletext companyname; // empty = free record
    tabletext address;
    tabletext phone;
    tabletext fax;
    tabletext email;
    tabletext contact1name;
    tabletext contact1phone;
    tabletext contact1mobile;
    tabletext contact1email;
    tabletext contact2name;
    tabletext contact2phone;
    tabletext contact2mobile;
    tabletext contact2email;
    tabletext comments;
    std::int16_t deletemark = 0;
};

extern fixedtable<personalcontact, personalcontactcount> personalcontacttable;
extern fixedtable<businesscontact, businesscontactcount> businesscontacttable;

// The contact editor's mode: 9 while a new contact is entered, 10 while one is edited.
constexpr std::uint16_t contactnewmode = 9;
constexpr std::uint16_t contacteditmode = 10;

// What the contact editor keeps while it is open, given up whole by
// resetcontacteditorstate.
struct contacteditorstate {
    std::uint16_t contactbirthmonth = 0; // 0-11, picked for the contact being edited
    std::uint16_t contacteditormode = contactnewmode;
    // The record the open editor shows and writes back to (mode 10), whatever
    // is selected or sorted meanwhile.
    std::uint16_t editedcontactrecord = noid;
};
extern contacteditorstate contacteditorkept;
void resetcontacteditorstate();

// The names the program uses, into contacteditorkept.
extern std::uint16_t &contactbirthmonth;
extern std::uint16_t &contacteditormode;
extern std::uint16_t &editedcontactrecord;

// Both tables free.
void clearcontacts();
// Every record free: texts empty, birthday 1 January 1976, no delete mark.
void clearpersonalcontacts();
void clearbusinesscontacts();
// The records in use to the front in their order, the free ones after them.
void compactpersonalcontacts();
void compactbusinesscontacts();

// "st", "nd", "rd" or "th" after a day number as typed: the text decides ("01" is "th").
const char *ordinalsuffix(std::string_view daytext);

// The general reminder that shows a personal contact's birthday.
std::string contactbirthdaytext(const personalcontact &contact);
// Lays every personal contact's birthday onto its day as a generated general
// reminder (show 1), or takes them all away (show 0). A day that is full, or
// a birth date the year does not have (29 February in a common year), gets
// none; the user's own reminders are never displaced. A day that has the
// text already keeps it where it is.
void laycontactbirthdays(std::uint8_t show);
// The monthly calendar's notes of the birthdays, laid again from the
// contacts as they are now (show 1) or all taken away (show 0); a date with a
// note of its own (an event pack's) keeps it.
void laycontactbirthdaynotes(std::uint8_t show);
// Deletes the contact at index (its birthday reminder with it), closes the
// gap and refills the list. The caller records the undo point.
void deletepersonalcontact(std::uint16_t index);
void deletebusinesscontact(std::uint16_t index);

// The editors (mywindows 53 and 54), filled for contacteditormode: mode 10
// from record selectedrecord, mode 9 empty for a new contact.
void openpersonalcontacteditor();
void openbusinesscontacteditor();
// A contact to store holds a name and a way to reach it: an address, a phone
// or an email (a business's fax and contact persons do not count).
bool personalcontactcomplete(const personalcontact &contact);
bool businesscontactcomplete(const businesscontact &contact);
// The window side: the open editor's entry is complete; else the message
// "Required: Name and Address/Phone/Email" and false.
bool validatecontactentry(view::id subview);
// What storing a contact did, or why it was refused.
enum class contactchange : std::uint8_t {
    updated,
    added,
    full,    // no free record for a new contact
    invalid, // no such record
};
// Stores the contact over record (its old birthday taken off the calendar),
// or, record noid, into the first free record; the birthdays follow the
// options and the table is sorted by them.
contactchange storepersonalcontact(std::uint16_t record, const personalcontact &contact,
                                   const organiseroptions &options);
contactchange storebusinesscontact(std::uint16_t record, const businesscontact &contact,
                                   const organiseroptions &options);
// Stores the open editor into its table: an update writes back to the
// record it opened, an add takes the first free record and leaves the editor
// open, emptied for the next one. The caller has validated and recorded the
// undo point.
void savecontact(view::id subview);

inline constexpr std::string_view requiredcontacttext = "Required: Name and Address/Phone/Email";

// Adds the contacts view's buttons, the editors' controls, the delete
// prompt's answer and the birth-month choices.
void registercontactcommands();
