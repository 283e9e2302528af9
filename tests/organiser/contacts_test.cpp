// The personal and business contacts: the editors' check and save, the sort
// modes, deleting, and the birthdays laid onto the calendar.
#include "organiser/contacts.h"

#include "organiser/calendarnotes.h"
#include "organiser/daytable.h"
#include "organiser/organiserhost.h"
#include "organiser/organisermenus.h"
#include "organiser/selection.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"
#include "platform/editbox.h"
#include "platform/forms.h"
#include "platform/textorder.h"
#include "qtapp.h"
#include "skin/formids.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/viewids.h"
#include "skinload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Each test starts with a fixed clock, the program skin, the main window form with its edit box,
// and all profile and contact data cleared.
class contacts : public ::testing::Test
{
  protected:
    datetime clock{2028, 6, 15, 9, 30, 0, 0}; // 2028 is a leap year

    void SetUp() override
    {
        ensureqtapplication();
        // The source captures this and returns the member clock, so a test that changes clock.year
        // changes what later reads of the clock return.
        setclocksource([this] { return clock; });
        ASSERT_TRUE(loadprogramskin(ORVANE_PROGRAM_DIR));
        // The form is created only when it does not exist yet, so a second test reuses it rather
        // than creating it twice.
        if (!formexists(form::mainwindow))
            createform(form::mainwindow, "test", {});
        createeditbox(form::mainwindow, maineditboxhandlers());
        clearprofiledata();
        clearpersonalcontacts();
        clearbusinesscontacts();
    }
    void TearDown() override
    {
        // The edit box is parked after each test, matching its creation in SetUp.
        parkeditbox(form::mainwindow);
    }

    static std::string messagetext()
    {
        // Reads the "generalmessage" text item, which the checks below expect to hold the last
        // message shown.
        return textitems[findtextitem("generalmessage")].text;
    }

    // The personal editor opened for a new contact and filled as typed.
    static void typepersonal(const char *name, const char *surname, const char *email, const char *phone, int day,
                             int month)
    {
        contacteditormode = contactnewmode;
        openmywindow = mywindowid::personalcontact;
        openpersonalcontacteditor();
        showmywindow(mywindowid::personalcontact);
        // With the edit box parked and no field marked as being edited, the texts set below are
        // the ones the save reads.
        parkeditbox(form::mainwindow);
        editedtextfield = noid;
        settextfieldtext("pname", name);
        settextfieldtext("psurname", surname);
        settextfieldtext("pemail", email);
        settextfieldtext("phomephone", phone);
        settextfieldtext("pbirthday", std::to_string(day));
        contactbirthmonth = std::uint16_t(month);
    }

    static bool hasgeneral(int day, int month, const std::string &text)
    {
        const std::int16_t record = finddayrecord(day, month);
        // Any result at or beyond nodayrecord means there is no record for that day, and so no
        // reminder.
        if (record >= nodayrecord)
            return false;
        for (const generalreminder &slot : daytable[record].general)
            if (slot.text == text)
                return true;
        return false;
    }
};

TEST_F(contacts, TheEntryCheckWantsANameAndAWayToReachIt)
{
    struct entrycase {
        view::id subview;
        std::vector<std::pair<const char *, const char *>> fields;
        bool passes;
    };
    // A personal contact needs a name plus an address, phone or email; comments do not count. For
    // a business contact, fax and contact 1's phone do not count, while address and phone do.
    const entrycase cases[] = {
        {view::personalcontacts, {{"pname", "Ann"}, {"pemail", "ann@example.org"}}, true},
        {view::personalcontacts, {{"pname", "Ann"}}, false},
        {view::personalcontacts, {{"pname", "Ann"}, {"pcomments", "friend"}}, false},
        {view::personalcontacts, {{"pemail", "ann@example.org"}}, false},
        {view::personalcontacts, {{"pname", "Ann"}, {"pworkphone", "555"}}, true},
        {view::businesscontacts, {{"bname", "Acme"}, {"bfax", "555"}}, false},
        {view::businesscontacts, {{"bname", "Acme"}, {"bcontact1phone", "555"}}, false},
        {view::businesscontacts, {{"bname", "Acme"}, {"bphone", "555"}}, true},
        {view::businesscontacts, {{"bname", "Acme"}, {"baddress", "1 High St"}}, true},
    };
    for (const entrycase &c : cases) {
        // Every field is emptied first, so the texts of an earlier case cannot pass a later one.
        for (const char *field : {"pname", "psurname", "paddress", "phomephone", "pmobilephone", "pworkphone", "pemail",
                                  "pcomments", "bname", "baddress", "bphone", "bfax", "bemail", "bcontact1phone"})
            settextfieldtext(field, "");
        for (const auto &[field, text] : c.fields)
            settextfieldtext(field, text);
        // The message window is hidden first, so its visibility afterwards shows what this check
        // did.
        hidemywindow(mywindowid::generalmessage);
        // Every case has at least one field, so front() is always valid here.
        EXPECT_EQ(validatecontactentry(c.subview), c.passes) << c.fields.front().second;
        EXPECT_EQ(mywindows[mywindowid::generalmessage].visible != 0, !c.passes);
        if (!c.passes) {
            EXPECT_EQ(messagetext(), "Required: Name and Address/Phone/Email");
        }
    }
}

TEST_F(contacts, SortModesIgnoreLetterCaseAndKeepTies)
{
    struct sortcase {
        std::int16_t mode;
        std::vector<std::string> order; // "first surname"
    };
    // Mode 9 sorts by first name ascending and 10 descending. Mode 11 sorts by surname ascending
    // and 12 descending. In modes 9 and 10 the two "cherry" rows keep their input order x then w,
    // because the sort keeps ties.
    const sortcase cases[] = {
        {9, {"apple z", "Berry y", "cherry x", "cherry w"}},  {10, {"cherry x", "cherry w", "Berry y", "apple z"}},
        {11, {"cherry w", "cherry x", "Berry y", "apple z"}}, {12, {"apple z", "Berry y", "cherry x", "cherry w"}},
        {0, {"Berry y", "cherry x", "apple z", "cherry w"}}, // no such mode: the order stays
    };
    for (const sortcase &c : cases) {
        clearpersonalcontacts();
        const char *names[][2] = {{"Berry", "y"}, {"cherry", "x"}, {"apple", "z"}, {"cherry", "w"}};
        for (int k = 0; k < 4; ++k) {
            personalcontacttable[k].firstname = names[k][0];
            personalcontacttable[k].surname = names[k][1];
        }
        sortpersonalcontacts(c.mode);
        std::vector<std::string> order;
        for (int k = 0; k < 4; ++k)
            order.push_back(personalcontacttable[k].firstname + " " + personalcontacttable[k].surname);
        EXPECT_EQ(order, c.order) << c.mode;
        // The fifth row, left empty, stays empty, so empty rows are not sorted in among the filled
        // ones.
        EXPECT_TRUE(personalcontacttable[4].firstname.empty());
    }
    // Mode 13 puts "acme" first and mode 14 puts "Zeta" first. "Beta" stays in the middle either
    // way, so letter case is ignored.
    for (const auto &[mode, first] : {std::pair{std::int16_t(13), "acme"}, {std::int16_t(14), "Zeta"}}) {
        clearbusinesscontacts();
        businesscontacttable[0].companyname = "Zeta";
        businesscontacttable[1].companyname = "acme";
        businesscontacttable[2].companyname = "Beta";
        sortbusinesscontacts(mode);
        EXPECT_EQ(businesscontacttable[0].companyname, first) << mode;
        EXPECT_EQ(businesscontacttable[1].companyname, "Beta") << mode;
    }
}

// The sorts by name follow the user's language: accents and capitals read as
// their letters and an apostrophe is passed over.
TEST_F(contacts, SortsByNameFollowTheUsersLanguage)
{
    setuserorderlocale("en_US");
    const char *const given[] = {"Zoë", "O'Neil", "Émile", "adam", "Oakley", "bob"};
    const std::vector<std::string> sorted = {"adam", "bob", "Émile", "Oakley", "O'Neil", "Zoë"};
    clearpersonalcontacts();
    clearbusinesscontacts();
    for (int k = 0; k < 6; ++k) {
        personalcontacttable[k].firstname = given[k];
        // The surnames are the given names in reverse, so sorting by surname descending gives the
        // reversed list.
        personalcontacttable[k].surname = given[5 - k];
        businesscontacttable[k].companyname = given[k];
    }
    // Reads one text field of each of the six rows through a member pointer, turning it into a
    // string with str().
    const auto column = [](auto &table, auto field) {
        std::vector<std::string> texts;
        for (int k = 0; k < 6; ++k)
            texts.push_back((table[k].*field).str());
        return texts;
    };
    const std::vector<std::string> reversed(sorted.rbegin(), sorted.rend());
    sortpersonalcontacts(9);
    EXPECT_EQ(column(personalcontacttable, &personalcontact::firstname), sorted);
    sortpersonalcontacts(12);
    EXPECT_EQ(column(personalcontacttable, &personalcontact::surname), reversed);
    sortbusinesscontacts(13);
    EXPECT_EQ(column(businesscontacttable, &businesscontact::companyname), sorted);
    sortbusinesscontacts(14);
    EXPECT_EQ(column(businesscontacttable, &businesscontact::companyname), reversed);
}

TEST_F(contacts, EveryBusinessFieldIsStoredTheFaxIncluded)
{
    contacteditormode = contactnewmode;
    openmywindow = mywindowid::businesscontact;
    openbusinesscontacteditor();
    const char *fields[] = {"bname",          "baddress",        "bphone",          "bfax",           "bemail",
                            "bcontact1name",  "bcontact1phone",  "bcontact1mobile", "bcontact1email", "bcontact2name",
                            "bcontact2phone", "bcontact2mobile", "bcontact2email",  "bcomments"};
    for (const char *field : fields)
        settextfieldtext(field, std::string(field) + " text");
    savecontact(view::businesscontacts);
    const businesscontact &stored = businesscontacttable[0];
    // The values are read in the same order as fields, so k pairs each field with the member it
    // fills.
    const std::string_view values[] = {
        stored.companyname,   stored.address,        stored.phone,          stored.fax,           stored.email,
        stored.contact1name,  stored.contact1phone,  stored.contact1mobile, stored.contact1email, stored.contact2name,
        stored.contact2phone, stored.contact2mobile, stored.contact2email,  stored.comments};
    for (std::size_t k = 0; k < std::size(fields); ++k)
        EXPECT_EQ(values[k], std::string(fields[k]) + " text");
    EXPECT_EQ(messagetext(), "Business Contact Added");
    // The editor is ready for the next one, its Cancel now "Stop".
    EXPECT_EQ(textfieldtext("bname"), "");
    // After an add, the editor's Cancel button reads "Stop".
    EXPECT_EQ(skinelements[findskinelement("cancelbusinesscontactedit")].caption, "Stop");
}

TEST_F(contacts, AnAddLeavesAnEmptyEditorAndAnUpdateWritesToTheContactItOpened)
{
    // Month 2 here is March, since months count from 0.
    typepersonal("Ann", "Lee", "ann@example.org", "", 22, 2);
    savecontact(view::personalcontacts);
    EXPECT_EQ(messagetext(), "Personal Contact Added");
    // After the add, the editor resets to day 1, year 1976 and January, with the "st" suffix.
    EXPECT_EQ(textfieldtext("pbirthday"), "1");
    EXPECT_EQ(textfieldtext("pbirthyear"), "1976");
    EXPECT_EQ(textitems[findtextitem("birthdayth")].text, "st");
    EXPECT_EQ(textitems[findtextitem("birthmonth")].text, "January");
    typepersonal("Bob", "Ray", "", "555 1000", 3, 4);
    savecontact(view::personalcontacts);
    // Ann, added first, stays in row 0 after Bob is added.
    ASSERT_EQ(personalcontacttable[0].firstname, "Ann");
    EXPECT_EQ(personalcontacttable[0].birthday, 22);
    EXPECT_EQ(personalcontacttable[0].birthmonth, 2);
    EXPECT_EQ(personalcontacttable[0].email, "ann@example.org");

    // Opened on Ann; the selection moves on before the update is stored.
    selectedrecord = 0;
    contacteditormode = contacteditmode;
    openmywindow = mywindowid::personalcontact;
    openpersonalcontacteditor();
    EXPECT_EQ(textitems[findtextitem("birthdayth")].text, "nd");
    EXPECT_EQ(textitems[findtextitem("birthmonth")].text, "March");
    selectedrecord = 1;
    settextfieldtext("psurname", "Lee-Smith");
    savecontact(view::personalcontacts);
    EXPECT_EQ(personalcontacttable[0].surname, "Lee-Smith");
    EXPECT_EQ(personalcontacttable[1].surname, "Ray");
    EXPECT_EQ(messagetext(), "Personal Contact Updated");
    // The birthday reminder follows the new name.
    EXPECT_TRUE(hasgeneral(22, 2, "Ann Lee-Smith's Birthday"));
    EXPECT_FALSE(hasgeneral(22, 2, "Ann Lee's Birthday"));
}

TEST_F(contacts, TheDaySuffixFollowsTheTypedText)
{
    // 11, 12 and 13 take "th" despite their last digits. "01" also takes "th", so the suffix comes
    // from the typed text, not from its number.
    const std::pair<const char *, const char *> cases[] = {{"1", "st"},  {"21", "st"}, {"31", "st"}, {"2", "nd"},
                                                           {"22", "nd"}, {"3", "rd"},  {"23", "rd"}, {"11", "th"},
                                                           {"12", "th"}, {"13", "th"}, {"01", "th"}, {"4", "th"}};
    for (const auto &[typed, suffix] : cases)
        EXPECT_STREQ(ordinalsuffix(typed), suffix) << typed;
}

TEST_F(contacts, BirthdaysAcrossLeapYearsAndDeletingTakesTheBirthdayAlong)
{
    struct yearcase {
        int year;
        bool leapdayshown;
    };
    // 2100 is a century year and not a leap year; 2000 is. Only in leap years is the 29 February
    // birthday laid.
    for (const yearcase c : {yearcase{2028, true}, {2027, false}, {2100, false}, {2000, true}}) {
        clock.year = c.year;
        clearprofiledata();
        clearpersonalcontacts();
        personalcontacttable[0].firstname = "Leap";
        personalcontacttable[0].surname = "Day";
        personalcontacttable[0].birthday = 29;
        // Month 1 is February, so this contact's birthday is 29 February.
        personalcontacttable[0].birthmonth = 1;
        personalcontacttable[1].firstname = "March";
        personalcontacttable[1].surname = "First";
        personalcontacttable[1].birthday = 1;
        personalcontacttable[1].birthmonth = 2;
        laycontactbirthdays(1);
        EXPECT_EQ(hasgeneral(29, 1, "Leap Day's Birthday"), c.leapdayshown) << c.year;
        EXPECT_TRUE(hasgeneral(1, 2, "March First's Birthday")) << c.year;
        // Laid again, a birthday is not doubled.
        laycontactbirthdays(1);
        // After laying the birthdays twice, 1 March holds its birthday once, in general slot 0,
        // marked as a special event, and slot 1 stays empty.
        const std::int16_t march = finddayrecord(1, 2);
        EXPECT_EQ(daytable[march].general[1].text, "") << c.year;
        EXPECT_EQ(daytable[march].general[0].specialevent, 1) << c.year;

        deletepersonalcontact(0); // no reminder in a common year: nothing else goes
        EXPECT_FALSE(hasgeneral(29, 1, "Leap Day's Birthday")) << c.year;
        // Deleting a row moves the rows below it up by one.
        EXPECT_EQ(personalcontacttable[0].firstname, "March") << "compacted";
        deletepersonalcontact(0);
        EXPECT_FALSE(hasgeneral(1, 2, "March First's Birthday")) << c.year;
        EXPECT_TRUE(personalcontacttable[0].firstname.empty());
    }
}

TEST_F(contacts, ABirthdayNeverDisplacesTheUsersOwnReminders)
{
    // Every general slot of 5 July (month 6 counts from 0) is filled with the user's own text, so
    // a birthday laid on that day has no free slot.
    const std::int16_t record = finddayrecord(5, 6);
    for (int slot = 0; slot < generalslotcount; ++slot) {
        daytable[record].general[slot].text = "Mine " + std::to_string(slot);
        daytable[record].general[slot].inuse = 1;
    }
    personalcontacttable[0].firstname = "Sue";
    personalcontacttable[0].birthday = 5;
    personalcontacttable[0].birthmonth = 6;
    laycontactbirthdays(1);
    for (int slot = 0; slot < generalslotcount; ++slot)
        EXPECT_EQ(daytable[record].general[slot].text, "Mine " + std::to_string(slot));
}

TEST_F(contacts, TheMonthlyCalendarShowsABirthdayFromItsAddUntilItsDelete)
{
    // The helper dereferences the note found, so it needs a note entry for every day it is asked
    // about.
    auto note = [](int day, int month) { return findcalendarnote(day, month)->text; };
    // A pack's note of its own day stays; another day's birthday shows at once.
    calendarnotetable[3][3] = {"Pack Day", 0x123456};
    typepersonal("Ann", "Lee", "ann@example.org", "", 22, 2);
    savecontact(view::personalcontacts);
    // Bob's birthday, 4 April, falls on the day read back as the pack note. The note staying "Pack
    // Day" shows the pack's note is kept over the birthday.
    typepersonal("Bob", "Ray", "", "555 1000", 4, 3);
    savecontact(view::personalcontacts);
    EXPECT_EQ(note(22, 2), "Ann Lee's Birthday");
    EXPECT_EQ(note(4, 3), "Pack Day");

    // The update moves the note with the birthday and its name.
    selectedrecord = 0;
    contacteditormode = contacteditmode;
    openmywindow = mywindowid::personalcontact;
    openpersonalcontacteditor();
    settextfieldtext("psurname", "Lee-Smith");
    // The birthday changes from 22 to 23 and the name changes too, so the note must leave 22
    // February and appear on 23 February with the new name.
    settextfieldtext("pbirthday", "23");
    savecontact(view::personalcontacts);
    EXPECT_EQ(note(22, 2), "");
    EXPECT_EQ(note(23, 2), "Ann Lee-Smith's Birthday");

    // Deleted after its question, the birthday leaves the calendar; undo brings it back.
    selectedrecord = 0;
    // The delete goes through the prompt's yes answer, the same path a user's answer takes, so it
    // can be undone below.
    showpromptmessage("Delete", "Delete this contact?", prompt::deletecontact);
    findpromptanswers(prompt::deletecontact)->yes();
    ASSERT_NE(personalcontacttable[0].firstname, "Ann");
    EXPECT_EQ(note(23, 2), "");
    EXPECT_EQ(note(4, 3), "Pack Day");
    // Undo brings the contact back, and its birthday note with it.
    undolastaction();
    EXPECT_EQ(note(23, 2), "Ann Lee-Smith's Birthday");
}

TEST_F(contacts, DeletingTheFirstOfFiveKeepsTheRestInOrder)
{
    // Five named rows. Deleting row 0 should shift the other four up and leave row 4 empty.
    for (int k = 0; k < 5; ++k)
        businesscontacttable[k].companyname = "C" + std::to_string(k);
    deletebusinesscontact(0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(businesscontacttable[k].companyname, "C" + std::to_string(k + 1));
    EXPECT_TRUE(businesscontacttable[4].companyname.empty());
}

} // namespace
