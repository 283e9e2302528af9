// The two address books of a profile: personal contacts with their birthdays
// and business contacts with two contact persons. Records in use stand at the
// front of each table, in display order.
#pragma once

#include "skin/fixedtable.h"

#include <cstdint>
#include <string>

constexpr int personalcontactcount = 150;
constexpr int businesscontactcount = 150;

struct personalcontact {
    std::string firstname; // empty = free record
    std::string surname;
    std::string address;
    std::string homephone;
    std::string workphone;
    std::string mobilephone;
    std::string email;
    std::string comments;
    std::int16_t birthday = 1;   // 1-31
    std::int16_t birthmonth = 0; // 0-11
    std::int16_t birthyear = 0;  // 1900-2100 once entered
    std::int16_t deletemark = 0; // 1 while the row's delete icon is pressed; saved with the record
};

struct businesscontact {
    std::string companyname; // empty = free record
    std::string address;
    std::string phone;
    std::string fax;
    std::string email;
    std::string contact1name;
    std::string contact1phone;
    std::string contact1mobile;
    std::string contact1email;
    std::string contact2name;
    std::string contact2phone;
    std::string contact2mobile;
    std::string contact2email;
    std::string comments;
    std::int16_t deletemark = 0;
};

extern fixedtable<personalcontact, personalcontactcount> personalcontacttable;
extern fixedtable<businesscontact, businesscontactcount> businesscontacttable;

extern std::uint16_t contactbirthmonth; // 0-11, picked for the contact being edited
// The contact editor's mode: 9 while a new contact is entered, 10 while one is edited.
constexpr std::uint16_t contactnewmode = 9;
constexpr std::uint16_t contacteditmode = 10;
extern std::uint16_t contacteditormode;

// Both tables free.
void clearcontacts();
