// The to-dos' and the contacts' stores on their tables alone: what an entry
// does to the table and why one is refused, with no editor and no message.
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/itemclipboard.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderslots.h"
#include "organiser/todos.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// True if any general slot of that day record holds exactly this text.
bool dayhasgeneral(std::int16_t day, const std::string &text)
{
    for (const generalreminder &slot : daytable[day].general)
        if (slot.text == text)
            return true;
    return false;
}

class entriesengine : public ::testing::Test
{
  protected:
    // Every test starts from 15 June 2026 with empty tables, so today's record is the one
    // finddayrecord(15, 5) returns.
    void SetUp() override
    {
        setclocksource([] { return datetime{2026, 6, 15, 9, 30, 0, 0}; });
        clearprofiledata();
    }
    void TearDown() override
    {
        // Clears the clock source set in SetUp, so later tests are not tied to this date.
        setclocksource({});
    }
};

// An index of -1 asks for a new item. A named folder that is missing is created along with it.
TEST_F(entriesengine, AToDoIsStoredOrRefusedWithItsReason)
{
    // A new item in a folder that does not exist yet makes the folder, open.
    EXPECT_EQ(storetodoitem(-1, "Milk", "Shopping"), todochange::stored);
    const std::int16_t folder = findtodofolder("Shopping");
    ASSERT_GE(folder, 0);
    EXPECT_EQ(todotable[folder].isfolder, 1);
    EXPECT_EQ(todotable[folder].folderopen, 1);
    const std::int16_t milk = findtodofolder("Milk");
    ASSERT_GE(milk, 0);
    EXPECT_EQ(todotable[milk].folder, "Shopping");

    struct refusal {
        const char *text;
        bool asfolder;
        todochange result;
    };
    // The clash checks ignore case. "milk" and "MILK" clash with the stored item whether offered
    // as an item or as a folder, and "shopping" clashes with the folder. An empty name is refused
    // either way.
    for (const refusal c : {refusal{"", false, todochange::emptyname},
                            {"", true, todochange::emptyname},
                            {"milk", false, todochange::itemclash},
                            {"MILK", true, todochange::itemclash},
                            {"shopping", false, todochange::folderclash},
                            {"Shopping", true, todochange::folderclash}}) {
        const todochange result =
            c.asfolder ? storetodofolder(todocount - 1, c.text, false) : storetodoitem(-1, c.text, "");
        EXPECT_EQ(result, c.result) << "'" << c.text << "' as a " << (c.asfolder ? "folder" : "item");
    }
    // Only Milk counts as an item here; the Shopping folder entry is not counted.
    EXPECT_EQ(counttodoitems(), 1) << "a refusal stores nothing";

    // An item edited keeps its folder, whatever folder is open now.
    EXPECT_EQ(storetodoitem(findtodofolder("Milk"), "Oat milk", "Elsewhere"), todochange::stored);
    EXPECT_EQ(todotable[findtodofolder("Oat milk")].folder, "Shopping");
    EXPECT_LT(findtodofolder("Elsewhere"), 0);

    // A renamed folder takes its items along.
    EXPECT_EQ(storetodofolder(findtodofolder("Shopping"), "Groceries", true), todochange::stored);
    EXPECT_EQ(todotable[findtodofolder("Oat milk")].folder, "Groceries");

    // Giving every free entry a text leaves no empty entry, so a new item comes back as full.
    for (int index = 0; index < todocount; ++index)
        if (todotable[index].text.empty())
            todotable[index].text = "item " + std::to_string(index);
    EXPECT_EQ(storetodoitem(-1, "One more", ""), todochange::full);
}

TEST_F(entriesengine, AContactIsAddedUpdatedAndItsBirthdayFollows)
{
    organiseroptions options;
    options.showcontactbirthdays = 1;
    personalcontact ann;
    ann.firstname = "Ann";
    ann.surname = "Lee";
    ann.homephone = "555 0100";
    ann.birthday = 3;
    ann.birthmonth = 6;
    // 0xFFFF asks for a new record. With showcontactbirthdays on, the birthday becomes a general
    // reminder on that day. Months count from 0, so month 6 is July.
    ASSERT_EQ(storepersonalcontact(0xFFFF, ann, options), contactchange::added);
    EXPECT_EQ(personalcontacttable[0].firstname, "Ann");
    EXPECT_TRUE(dayhasgeneral(finddayrecord(3, 6), "Ann Lee's Birthday"));

    // Her birthday corrected: the old day loses it, the new day has it.
    ann.birthday = 4;
    // Index 0 updates Ann in place. The birthday reminder is removed from 3 July and written on 4
    // July.
    EXPECT_EQ(storepersonalcontact(0, ann, options), contactchange::updated);
    EXPECT_FALSE(dayhasgeneral(finddayrecord(3, 6), "Ann Lee's Birthday"));
    EXPECT_TRUE(dayhasgeneral(finddayrecord(4, 6), "Ann Lee's Birthday"));
    EXPECT_EQ(personalcontacttable[1].firstname, "") << "an update takes no second record";

    // personalcontactcount is one past the last record and is refused as invalid, unlike 0xFFFF,
    // which asks for a new record.
    EXPECT_EQ(storepersonalcontact(personalcontactcount, ann, options), contactchange::invalid);
    // Naming every other record fills the table, so adding Ann again returns full.
    for (int index = 1; index < personalcontactcount; ++index) {
        personalcontacttable[index].firstname = "Friend";
        personalcontacttable[index].surname = std::to_string(index);
    }
    EXPECT_EQ(storepersonalcontact(0xFFFF, ann, options), contactchange::full);

    businesscontact shop;
    shop.companyname = "Zeta Hardware";
    shop.phone = "555 0199";
    // The business contacts are added out of order and kept sorted by company name, so Alpha Books
    // takes record 0.
    ASSERT_EQ(storebusinesscontact(0xFFFF, shop, options), contactchange::added);
    shop.companyname = "Alpha Books";
    ASSERT_EQ(storebusinesscontact(0xFFFF, shop, options), contactchange::added);
    EXPECT_EQ(businesscontacttable[0].companyname, "Alpha Books") << "sorted by name";
    EXPECT_EQ(businesscontacttable[1].companyname, "Zeta Hardware");
}

// pasteroom reports a paste's outcome without storing anything. pasteclipboard gives the same
// outcomes and changes the day only when the result is stored.
TEST_F(entriesengine, APasteIsStoredOrRefusedBeforeAnythingChanges)
{
    const std::int16_t today = finddayrecord(15, 5);
    EXPECT_EQ(pasteroom(clipkind::general, today, 0), pastechange::nothing) << "an empty clipboard";

    itemclipboard.kind = clipkind::general;
    itemclipboard.general.text = "Pay rent";
    itemclipboard.general.inuse = 1;
    EXPECT_EQ(pasteclipboard(clipkind::general, today, 0, {}), pastechange::stored);
    EXPECT_TRUE(dayhasgeneral(today, "Pay rent"));
    // A paste whose text differs only in case from an entry already on the day is refused as
    // exists.
    itemclipboard.general.text = "PAY RENT";
    EXPECT_EQ(pasteclipboard(clipkind::general, today, 0, {}), pastechange::exists);
    // Filling the other general slots leaves the day with no free one.
    for (int slot = 1; slot < generalslotcount; ++slot)
        daytable[today].general[slot].text = "note " + std::to_string(slot);
    itemclipboard.general.text = "Call Ann";
    EXPECT_EQ(pasteroom(clipkind::general, today, 0), pastechange::full);
    EXPECT_EQ(pasteclipboard(clipkind::general, today, 0, {}), pastechange::full);
    EXPECT_FALSE(dayhasgeneral(today, "Call Ann"));

    // A daily reminder pasted over another at its time replaces it.
    ASSERT_TRUE(setreminderattime(0, today, 900, "Dentist"));
    itemclipboard.daily.text = "Haircut";
    itemclipboard.daily.enabled = 1;
    EXPECT_EQ(pasteclipboard(clipkind::daily, today, 900, {}), pastechange::stored);
    EXPECT_EQ(daytable[today].daily[findreminderslotbytime(today, 900)].text, "Haircut");
    EXPECT_EQ(pasteroom(clipkind::daily, today, freeslottime), pastechange::nothing);

    itemclipboard.todo.text = "Milk";
    // A to-do paste goes into the folder it is given by name. A later paste of "milk" is refused
    // for the case-blind clash.
    EXPECT_EQ(pasteclipboard(clipkind::todo, 0, 0, "Shopping"), pastechange::stored);
    EXPECT_EQ(todotable[findtodofolder("Milk")].folder, "Shopping");
    itemclipboard.todo.text = "milk";
    EXPECT_EQ(pasteroom(clipkind::todo, 0, 0), pastechange::exists);
}

TEST_F(entriesengine, AFolderOpensAndClosesAndAFoundItemsFolderOpens)
{
    ASSERT_EQ(storetodoitem(-1, "Milk", "Shopping"), todochange::stored);
    ASSERT_EQ(storetodoitem(-1, "Call home", ""), todochange::stored);
    const std::uint16_t folder = std::uint16_t(findtodofolder("Shopping"));
    const std::uint16_t milk = std::uint16_t(findtodofolder("Milk"));
    const std::uint16_t top = std::uint16_t(findtodofolder("Call home"));

    EXPECT_TRUE(fliptodofolder(folder));
    EXPECT_EQ(todotable[folder].folderopen, 0);
    EXPECT_FALSE(fliptodofolder(milk)) << "an item is no folder";
    EXPECT_FALSE(fliptodofolder(todocount));
    EXPECT_FALSE(openfolderofitem(top)) << "an item at the top level lies in no folder";
    EXPECT_EQ(todotable[folder].folderopen, 0);
    // openfolderofitem opens the folder that holds an item, and reports false for an item at the
    // top level. Two flips afterwards leave the folder open again.
    EXPECT_TRUE(openfolderofitem(milk));
    EXPECT_EQ(todotable[folder].folderopen, 1);
    EXPECT_TRUE(fliptodofolder(folder));
    EXPECT_TRUE(fliptodofolder(folder));
    EXPECT_EQ(todotable[folder].folderopen, 1);
}

TEST_F(entriesengine, AContactIsCompleteWithANameAndAWayToReachIt)
{
    // Each call fills one field through the member pointer on top of a first name. nullptr leaves
    // the name alone.
    const auto personal = [](tabletext personalcontact::*field) {
        personalcontact contact;
        contact.firstname = "Ada";
        if (field)
            contact.*field = "x";
        return personalcontactcomplete(contact);
    };
    // A personal contact counts as complete with a first name plus a phone number, an address or
    // an email. A surname or comments are not enough, and a way to reach someone without a first
    // name is not enough either.
    EXPECT_FALSE(personal(nullptr)) << "a name alone";
    for (tabletext personalcontact::*field :
         {&personalcontact::homephone, &personalcontact::workphone, &personalcontact::mobilephone,
          &personalcontact::address, &personalcontact::email})
        EXPECT_TRUE(personal(field));
    for (tabletext personalcontact::*field : {&personalcontact::surname, &personalcontact::comments})
        EXPECT_FALSE(personal(field));
    personalcontact noname;
    noname.email = "ada@example.org";
    EXPECT_FALSE(personalcontactcomplete(noname));

    const auto business = [](tabletext businesscontact::*field) {
        businesscontact contact;
        contact.companyname = "Acme";
        if (field)
            contact.*field = "x";
        return businesscontactcomplete(contact);
    };
    // A business contact needs the company name plus an address, a phone number or an email.
    EXPECT_FALSE(business(nullptr));
    for (tabletext businesscontact::*field :
         {&businesscontact::address, &businesscontact::phone, &businesscontact::email})
        EXPECT_TRUE(business(field));
    for (tabletext businesscontact::*field :
         {&businesscontact::fax, &businesscontact::contact1name, &businesscontact::contact1phone,
          &businesscontact::contact2email, &businesscontact::comments})
        EXPECT_FALSE(business(field)) << "the fax and the contact persons do not count";
}

TEST_F(entriesengine, AFolderIsDeletedWithItsItemsAndTheFolderNewItemsGoInto)
{
    ASSERT_EQ(storetodoitem(-1, "Milk", "Shopping"), todochange::stored);
    ASSERT_EQ(storetodoitem(-1, "Bread", "Shopping"), todochange::stored);
    ASSERT_EQ(storetodoitem(-1, "Call home", ""), todochange::stored);
    ASSERT_EQ(storetodoitem(-1, "Saw", "Tools"), todochange::stored);
    currenttodofolder = "Shopping";

    EXPECT_EQ(deletetodoentry(std::uint16_t(findtodofolder("Tools"))), tododelete::deleted);
    EXPECT_LT(findtodofolder("Saw"), 0) << "the folder's items go with it";
    EXPECT_EQ(currenttodofolder, "Shopping");

    // Deleting the folder that new items go into reports currentfolderdeleted and sends new items
    // to the top level. A top-level item is left in place.
    EXPECT_EQ(deletetodoentry(std::uint16_t(findtodofolder("Shopping"))), tododelete::currentfolderdeleted);
    EXPECT_LT(findtodofolder("Milk"), 0);
    EXPECT_LT(findtodofolder("Bread"), 0);
    EXPECT_EQ(currenttodofolder, "") << "new items go to the top level";
    EXPECT_GE(findtodofolder("Call home"), 0);
    EXPECT_EQ(deletetodoentry(todocount), tododelete::none);
}

} // namespace
