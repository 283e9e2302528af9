// Writes the shipped tutorial profile into the program folder's "Profiles":
// "tutorial.pro" in the tutorial's 51-line form and its data file
// "tutorial.dxx", both through the program's own writers, from the sample
// week below. The week lies in the middle of January, so its days are the
// same records in every year (no 29 February, whatever the year); the
// program lays it into the week the tutorial is opened in.
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/todos.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "skin/skinloader.h"

#include <cstdio>
#include <string>

namespace
{

// Monday 12 to Sunday 18 January, at whole hours (the rows every day has).
struct dailysample {
    // A day of the sample week in January, found through finddayrecord with month 0, so the same
    // record serves in every year.
    int dayofmonth;
    // Index into the day record's daily array, one slot per hour; a later sample for the same day
    // and hour overwrites an earlier one.
    int hour;
    // Copied into the slot's text, and the slot is always marked enabled.
    const char *text;
    bool highpriority;
};
constexpr dailysample dailysamples[] = {
    {12, 9, "Welcome to Orvane! Click an hour to add a reminder of your own", false},
    {12, 11, "Team meeting in the small conference room", false},
    {12, 13, "Lunch with Priya at the noodle bar", false},
    {12, 17, "Pick up the dry cleaning", false},
    {13, 8, "Spin class at the gym", false},
    {13, 10, "Call the dentist to book a check-up", true},
    {13, 15, "Send the quarterly report draft to Marco", true},
    {14, 9, "Water the plants", false},
    {14, 14, "Project review with the design team", false},
    {14, 19, "Book club: finish chapter 12 first", false},
    {15, 7, "Put the recycling out", false},
    {15, 12, "Renew the car insurance online", true},
    {15, 16, "Pick up Sam from football practice", false},
    {16, 10, "Weekly planning: look over the to-do list", false},
    {16, 18, "Dinner at Rosa's, table for four", false},
    {17, 10, "Farmers' market", false},
    {17, 15, "Bike ride along the river", false},
    {18, 11, "Call Mum and Dad", false},
    {18, 20, "Prepare next week's lunches", false},
};

struct generalsample {
    int dayofmonth;
    const char *text;
    bool highpriority;
};
// Entries may share a day, as two do on the 16th; each takes the first general slot of that day
// whose text is still empty, and an entry finding none is not stored.
constexpr generalsample generalsamples[] = {
    {12, "Bin day", false},
    {14, "Half day at the office", false},
    {16, "Payday", false},
    {16, "Alex's birthday is coming up: buy a card", true},
    {18, "Sam's school trip form is due tomorrow", true},
};

// Folders first, each with its items right under it, then the loose items.
struct todosample {
    const char *text;
    // Must match a folder entry's text exactly for the item to be filed under it.
    const char *folder; // "" = top level
    bool isfolder;
    // Written to both crossedoff and crossedmark, so the item shows as crossed off.
    bool crossedoff;
};
constexpr todosample todosamples[] = {
    {"Home", "", true, false},
    {"Fix the dripping kitchen tap", "Home", false, false},
    {"Order new curtains for the spare room", "Home", false, false},
    {"Book the boiler service", "Home", false, true},
    {"Work", "", true, false},
    {"Prepare the slides for Thursday", "Work", false, false},
    {"Update the project timeline", "Work", false, false},
    {"Buy a birthday card for Alex", "", false, false},
    {"Return the library books", "", false, false},
};

struct personalsample {
    const char *firstname, *surname, *address, *homephone, *mobilephone, *email, *comments;
    // Narrowed to 16 bits when stored; the year is the full year.
    int birthday, birthmonth, birthyear; // month 0-11
};
// Assigned to personalcontacttable from slot 0 as a whole brace list, so the values must follow
// personalcontact's member order: the empty string falls between the home and mobile phones, and
// the trailing 0 is the last member.
constexpr personalsample personalsamples[] = {
    {"Alex", "Chen", "14 Orchard Lane, Millbrook", "01632 960418", "07700 900418", "alex.chen@example.com",
     "Likes board games and dark chocolate", 17, 0, 1988},
    {"Marco", "Rossi", "3 Quay Street, Eastport", "01632 960227", "07700 900227", "marco.rossi@example.com",
     "Works on the report with me", 4, 5, 1979},
    {"Priya", "Sharma", "22 Elm Road, Millbrook", "01632 960731", "07700 900731", "priya.sharma@example.net",
     "Vegetarian", 23, 8, 1991},
};

struct businesssample {
    const char *company, *address, *phone, *email, *contact, *contactphone, *comments;
};
// Only the named fields are set; every other field of the contact keeps what clearprofiledata left
// in it.
constexpr businesssample businesssamples[] = {
    {"Greenleaf Dental Practice", "8 High Street, Millbrook", "01632 960100", "reception@greenleaf.example",
     "Dr. Helen Ward", "01632 960101", "Check-ups every six months"},
    {"Riverside Garage", "Unit 5, Mill Road, Eastport", "01632 960555", "service@riversidegarage.example", "Tom Baker",
     "07700 900555", "MOT due in March"},
};

// Must run after clearprofiledata, since general slots are claimed by finding empty text and each
// table is filled from its slot 0 onwards.
void fillsamples()
{
    for (const dailysample &sample : dailysamples) {
        // finddayrecord turns the day of the month and month 0 into an index into daytable.
        dailyreminder &slot = daytable[finddayrecord(sample.dayofmonth, 0)].daily[sample.hour];
        slot.text = sample.text;
        slot.enabled = 1;
        slot.highpriority = sample.highpriority ? 1 : 0;
    }
    for (const generalsample &sample : generalsamples) {
        day &record = daytable[finddayrecord(sample.dayofmonth, 0)];
        for (generalreminder &slot : record.general)
            if (slot.text.empty()) {
                slot.text = sample.text;
                slot.inuse = 1;
                slot.highpriority = sample.highpriority ? 1 : 0;
                break;
            }
    }
    // Each table gets its own counter from 0, so the samples of every kind start at the first
    // slot.
    int entry = 0;
    for (const todosample &sample : todosamples) {
        todoitem &item = todotable[entry++];
        item.text = sample.text;
        item.folder = sample.folder;
        item.isfolder = sample.isfolder ? 1 : 0;
        // Folders are written open and items closed, so the folders show their items.
        item.folderopen = sample.isfolder ? 1 : 0;
        item.crossedoff = item.crossedmark = sample.crossedoff ? 1 : 0;
    }
    entry = 0;
    for (const personalsample &sample : personalsamples) {
        personalcontact &contact = personalcontacttable[entry++];
        contact = {sample.firstname,
                   sample.surname,
                   sample.address,
                   sample.homephone,
                   "",
                   sample.mobilephone,
                   sample.email,
                   sample.comments,
                   std::int16_t(sample.birthday),
                   std::int16_t(sample.birthmonth),
                   std::int16_t(sample.birthyear),
                   0};
    }
    entry = 0;
    for (const businesssample &sample : businesssamples) {
        businesscontact &contact = businesscontacttable[entry++];
        contact.companyname = sample.company;
        contact.address = sample.address;
        contact.phone = sample.phone;
        contact.email = sample.email;
        contact.contact1name = sample.contact;
        contact.contact1phone = sample.contactphone;
        contact.comments = sample.comments;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder's Profiles>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    // Failure ends the run with 1 and no message.
    if (!makefolder(folder))
        return 1;
    // A fixed moment: the files are the same whenever they are built.
    setclocksource([] { return datetime{2026, 1, 1, 0, 0, 0, 0}; });
    // One skin name, the default, so the skinindex of 0 set below points at it.
    skinnames[0] = defaultskinname;
    skincount = 1;
    // The order matters: the clear empties the tables the samples need, the defaults then set the
    // preferences, and only after both do the samples go in.
    clearprofiledata();
    setdefaultpreferences();
    profileoptions.skinindex = 0;
    fillsamples();

    std::string text;
    // The preferences file is written first, atomically; a failure in the formatting or the
    // writing stops everything with 1, before any data is saved.
    if (!formatprofilepreferences(true, text) || !writefileatomic(joinpath(folder, "tutorial.pro"), text))
        return 1;
    // The data writer never writes the tutorial's files: the data is saved as
    // another profile's and then takes the name it ships with.
    profilefolder = folder;
    // Both active names are another profile's, so the data writer will write, and written names
    // the file it produces.
    activeprofilefile = "generatedtutorial.pro";
    activedatafile = "generatedtutorial.dxx";
    const std::string written = joinpath(folder, activedatafile);
    const std::string shipped = joinpath(folder, "tutorial.dxx");
    // Success here does not prove a file exists, hence the check that follows.
    if (!saveprofiledata(activedatafile))
        return 1;
    // A missing data file still ends with 0: the tutorial ships without tutorial.dxx, and the
    // message says so.
    if (!fileexists(written)) {
        std::fprintf(stderr, "tutorialgenerator: the data writer wrote nothing; tutorial.dxx is left out\n");
        return 0;
    }
    // Any earlier tutorial.dxx is removed first; the result is ignored, so a file that is not
    // there is no error.
    std::remove(shipped.c_str());
    // The exit code follows the rename alone.
    return renamefilekeepingtarget(written, shipped) ? 0 : 1;
}
