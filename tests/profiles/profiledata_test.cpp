/*
 * Exercises the profile data file: its text layout of category markers, records and END lines, and
 * how saveprofiledata, formatprofiledata, parseprofiledata and loadprofiledata write and read it.
 * Further cases cover files that are cut, unreadable, out of range, from another year, or the
 * tutorial's. The fixture gives each test a temporary root with Profiles, Program/Profiles and
 * Data folders. It pins the clock to 15 June 2026 14:35, names the active files work.pro and
 * work.d26, and empties the tables. load() writes a text under the active data name and reads it
 * back the way the program does. samplefile() is the small hand-written profile that most tests
 * edit line by line.
 */
#include "profiles/profiledata.h"

#include "bills/bills.h"
#include "bills/billsort.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "organiser/organisermenus.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textcode.h"

#include "fullprofile.h"
#include "wavefixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

using lines = std::vector<std::string>;

// The system message box as the tests see it: title, colon, text.
constexpr const char *unreadabletext =
    "Orvane Critical Error: Error loading Profile Data - reverting to default profile";

// Text lines in the file are stored in the encoded form that encodefiletext gives, so the sample
// builds its text lines through it.
std::string enc(const std::string &text)
{
    return encodefiletext(text);
}

// Every line gets the break, the last line included. The default is CR LF, the break the writer
// produces, so joined(samplefile()) can be compared with written text.
std::string joined(const lines &file, const char *end = "\r\n")
{
    std::string text;
    for (const std::string &line : file)
        text += line + end;
    return text;
}

// No reminder in the spare records after the year's last day.
bool sparedaysempty()
{
    // Records whose month is past 11 (December, counted from 0) are the spare records after the
    // year's last day.
    for (const day &record : daytable) {
        if (record.month <= 11)
            continue;
        // Daily and general slots both count.
        for (const dailyreminder &slot : record.daily)
            if (!slot.text.empty())
                return false;
        for (const generalreminder &slot : record.general)
            if (!slot.text.empty())
                return false;
    }
    return true;
}

// A small profile written by hand in the file's layout: one of each record.
lines samplefile()
{
    // A daily reminder is a day index (10 is 11 January, since 0 is 1 January), a slot, six flags,
    // a line with time and mark, and the text. A general reminder has one more number line after
    // its text. Each to-do is an index, a flag, its text, five flags, a number and its folder's
    // name in plain text, which is empty for a folder itself.
    lines file = {"CATEGORY=DAILY REMINDERS",
                  "10",
                  "8",
                  "TRUE",
                  "FALSE",
                  "TRUE",
                  "FALSE",
                  "FALSE",
                  "TRUE",
                  "730 1",
                  enc("Dentist"),
                  "END",
                  "CATEGORY=GENERAL REMINDERS",
                  "10",
                  "0",
                  "TRUE",
                  "TRUE",
                  "FALSE",
                  "FALSE",
                  "TRUE",
                  "FALSE",
                  enc("Pay rent"),
                  "-1",
                  "END",
                  "CATEGORY=TODOS",
                  "0",
                  "TRUE",
                  enc("Garden"),
                  "FALSE",
                  "FALSE",
                  "TRUE",
                  "TRUE",
                  "FALSE",
                  "0",
                  "",
                  "1",
                  "FALSE",
                  enc("Mow"),
                  "TRUE",
                  "TRUE",
                  "FALSE",
                  "FALSE",
                  "TRUE",
                  "0",
                  "Garden",
                  "END",
                  "CATEGORY=BILLS",
                  "0"};
    // A bill is its index, eleven flags, the encoded name, 21 encoded amounts and one line of 35
    // numbers. That line starts with the bill type and the received date and ends with the payment
    // frequency.
    for (const char *flag :
         {"TRUE", "FALSE", "FALSE", "TRUE", "FALSE", "TRUE", "FALSE", "FALSE", "FALSE", "TRUE", "FALSE"})
        file.push_back(flag);
    file.push_back(enc("Car loan"));
    // The third amount, 11750.5, is the current balance; it is read as 117505000 because amounts
    // are held in ten-thousandths.
    for (const char *amount : {"250", "12000", "11750.5", "-1", "6.25", "0.0123", "0", "6.25", "5", "5", "-1",
                               "250", "250",   "-1",      "-1", "0",    "12000",  "0", "250",  "0", "0"})
        file.push_back(enc(amount));
    file.push_back("1 3 0 2026 -1 -1 -1 1 1 2026 1 6 2026 1 0 2026 -1 -1 -1 1 0 2025 5 60 55 5 0 0 -1 -1 -1 0 0 0 31");
    // Then comes a block for the snapA fields: three flags, the balance, eleven more amounts, and
    // a line of eleven numbers holding dates and repayment counts.
    for (const char *flag : {"TRUE", "FALSE", "FALSE"})
        file.push_back(flag);
    file.push_back(enc("11750.5"));
    for (int i = 0; i < 11; ++i)
        file.push_back(enc("0"));
    file.push_back("1 5 2026 1 6 2026 55 5 0 0 5");
    // A second block of the same shape follows, all zeros here.
    for (const char *flag : {"FALSE", "FALSE", "FALSE"})
        file.push_back(flag);
    for (int i = 0; i < 12; ++i)
        file.push_back(enc("0"));
    file.push_back("0 0 0 0 0 0 0 0 0 0 0");
    // One transaction is an index, details, two amounts, a flag and a line with two dates and the
    // type. END TRANSACTIONS closes the list before the bill's own END.
    for (const std::string &line : {std::string("0"), enc("Payment"), enc("249.5"), enc("11750.5"),
                                    std::string("FALSE"), std::string("1 5 2026 -1 -1 -1 0")})
        file.push_back(line);
    file.push_back("END TRANSACTIONS");
    file.push_back("END");
    file.push_back("CATEGORY=PERSONAL CONTACTS");
    file.push_back("0");
    // A personal contact is an index, eight encoded texts and a line with birth day, month counted
    // from 0, year and one more number.
    for (const char *text : {"Ann", "Lee", "1 High St", "555 1000", "", "555 2000", "ann@example.org", ""})
        file.push_back(enc(text));
    file.push_back("14 2 1980 0");
    file.push_back("END");
    file.push_back("CATEGORY=BUSINESS CONTACTS");
    file.push_back("0");
    // A business contact is an index, fourteen texts with the fax last, and the delete mark.
    for (const char *text : {"Acme", "2 Low Rd", "555 3000", "info@acme.example", "Bob", "555 3001", "", "", "", "", "",
                             "", "Supplier", "555 3999"})
        file.push_back(enc(text));
    file.push_back("0");
    file.push_back("END");
    file.push_back("CATEGORY=INSTALLED EVENTS");
    // The packs' section has no END and runs to the end of the file.
    file.push_back(enc("holidays.evt"));
    return file;
}

// The index of the sixth "END": a file cut before it is cut short.
std::size_t lastsectionend(const lines &file)
{
    // Only whole lines equal to END count, so END TRANSACTIONS is skipped. The six ENDs close the
    // six sections before the packs. With fewer than six, the file's size is returned.
    int ends = 0;
    for (std::size_t i = 0; i < file.size(); ++i)
        if (file[i] == "END" && ++ends == 6)
            return i;
    return file.size();
}

bool profileisempty()
{
    // Used to show that nothing from a failed load, or from the profile open before it, was left
    // in memory. A daily slot with its alarm on counts as used even without text.
    for (const day &record : daytable) {
        for (const dailyreminder &slot : record.daily)
            if (!slot.text.empty() || slot.enabled)
                return false;
        for (const generalreminder &slot : record.general)
            if (!slot.text.empty())
                return false;
    }
    for (const todoitem &item : todotable)
        if (!item.text.empty())
            return false;
    for (const bill &record : billtable)
        if (record.inuse || !record.name.empty() || !record.transactions[0].details.empty())
            return false;
    for (const personalcontact &contact : personalcontacttable)
        if (!contact.firstname.empty())
            return false;
    for (const businesscontact &contact : businesscontacttable)
        if (!contact.companyname.empty())
            return false;
    for (const std::string &name : installedeventpacks)
        if (!name.empty())
            return false;
    return true;
}

class ProfileData : public ::testing::Test
{
  protected:
    // root is this test's temporary folder, removed in TearDown.
    std::filesystem::path root;

    void SetUp() override
    {
        // mkdtemp fills in the X's in place, so pattern becomes the new folder's path.
        char pattern[] = "/tmp/orvane-data-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        for (const char *folder : {"Profiles", "Program/Profiles", "Data"})
            std::filesystem::create_directories(root / folder);
        // The program's folders are pointed into the root, so every read and write the code makes
        // stays inside it.
        profilefolder = (root / "Profiles").string();
        programfolder = (root / "Program").string();
        datafolder = (root / "Data").string();
        // A fixed clock in 2026 matches the .d26 data name and gives every test the same calendar.
        setclocksource([] { return datetime{2026, 6, 15, 14, 35, 0, 0}; });
        activeprofilefile = "work.pro";
        activedatafile = "work.d26";
        // The profile's stamp is set in the same year; the load takes its year from the data name
        // and this stamp.
        lastcheckstamp = {2026, 5, 15, 1435};
        clearprofiledata();
        clearlastsystemmessage();
    }

    void TearDown() override
    {
        // One test switches LC_NUMERIC to a comma locale. Putting C back keeps later tests writing
        // and reading points.
        std::setlocale(LC_ALL, "C");
        std::filesystem::remove_all(root);
    }

    std::string path(const std::string &name) const
    {
        return (root / "Profiles" / name).string();
    }

    std::string contents(const std::string &name) const
    {
        // A missing file reads as <missing>, which tests compare against to show that nothing was
        // written.
        return readwholefile(path(name)).value_or("<missing>");
    }

    std::string errorlog() const
    {
        // An absent log reads as empty, so an empty result means nothing was logged.
        return readwholefile((root / "Data" / "ErrorLog.txt").string()).value_or("");
    }

    void load(const std::string &text)
    {
        // The text is written under the active data name and read after the tables are emptied,
        // the same path a real profile load takes.
        writebytes(path(activedatafile), text);
        clearprofiledata();
        loadprofiledata();
    }

    // Every table at capacity, as a load leaves it: the file alone, without
    // the birthdays a load lays onto the calendar, and the contacts and bills
    // in the profile's sort order, as they stand after any edit.
    static fullprofile::tables fillinloadorder()
    {
        profileoptions.showcontactbirthdays = 0;
        fullprofile::fill();
        sortpersonalcontacts(profileoptions.personalsort);
        sortbusinesscontacts(profileoptions.businesssort);
        // sortbillrecords needs a slot array of billcount entries; only the sorted bill table is
        // kept from it here.
        std::int16_t billslots[billcount];
        sortbillrecords(profileoptions.billsort, billslots);
        return fullprofile::copy();
    }

    static std::string formatted()
    {
        std::string text;
        // Formats the tables in memory into text without touching any file.
        formatprofiledata(text);
        return text;
    }
};

TEST_F(ProfileData, AnEmptyProfileIsTheSevenMarkersAndSixEnds)
{
    // An empty profile writes only the markers, each section but the last closed by END, with CR
    // LF breaks.
    ASSERT_TRUE(saveprofiledata("work.d26"));
    EXPECT_EQ(contents("work.d26"),
              joined({"CATEGORY=DAILY REMINDERS", "END", "CATEGORY=GENERAL REMINDERS", "END", "CATEGORY=TODOS", "END",
                      "CATEGORY=BILLS", "END", "CATEGORY=PERSONAL CONTACTS", "END", "CATEGORY=BUSINESS CONTACTS", "END",
                      "CATEGORY=INSTALLED EVENTS"}));
    // The saved file is readable and writable by its owner alone.
    EXPECT_EQ(std::filesystem::status(path("work.d26")).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(ProfileData, EveryTableAtCapacityComesBackAsItWas)
{
    const fullprofile::tables before = fillinloadorder();
    ASSERT_TRUE(saveprofiledata("work.d26"));
    clearprofiledata();
    loadprofiledata();
    // firstdifference names the first field that differs. It is empty when the save and load lost
    // nothing.
    EXPECT_EQ(fullprofile::firstdifference(before, fullprofile::copy()), "");
    EXPECT_TRUE(lastsystemmessage().empty()) << lastsystemmessage();
    EXPECT_EQ(errorlog(), "");
}

// A file of megabytes is read a piece at a time: lines, line breaks and a
// transaction's lines cut by a piece's end read as in a small file, whatever
// ends the lines; a file cut short in its middle is unreadable all the same.
TEST_F(ProfileData, AFullFileReadsAlikeWhateverEndsItsLines)
{
    const fullprofile::tables before = fillinloadorder();
    // formatted() gives the CR LF text. The loop below rewrites each CR LF as LF alone or CR alone
    // before loading.
    const std::string crlf = formatted();
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(end == "\r\n" ? "CR LF" : end == "\n" ? "LF" : "CR");
        std::string text;
        text.reserve(crlf.size());
        for (std::size_t at = 0; at < crlf.size();) {
            const std::size_t next = crlf.find("\r\n", at);
            if (next == std::string::npos) {
                // After the last break, the rest of the text is copied whole.
                text.append(crlf, at);
                break;
            }
            text.append(crlf, at, next - at);
            text += end;
            at = next + 2;
        }
        load(text);
        EXPECT_EQ(fullprofile::firstdifference(before, fullprofile::copy()), "");
        EXPECT_EQ(lastsystemmessage(), "");
    }
    EXPECT_EQ(errorlog(), "");

    // Half the text stops inside a section, so the load reports an unreadable profile.
    load(crlf.substr(0, crlf.size() / 2));
    EXPECT_EQ(lastsystemmessage(), unreadabletext);
    // To-do 0 was full before the load and is now empty, so nothing of the cut file stayed.
    EXPECT_TRUE(todotable[0].text.empty());
}

// Lines of every length, their breaks at every place within the pieces the
// reader looks at in one step, and a last line without a break: each line
// ends exactly at its break, whatever the break is.
TEST_F(ProfileData, LinesOfEveryLengthEndAtTheirBreaks)
{
    // To-do 0 has 1 letter and to-do 63 has 64, so line ends fall at every place within the
    // reader's pieces.
    for (int index = 0; index < 64; ++index)
        todotable[index].text = std::string(std::size_t(index + 1), char('a' + index % 26));
    const std::string crlf = formatted();
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(end == "\r\n" ? "CR LF" : end == "\n" ? "LF" : "CR");
        std::string text;
        for (std::size_t at = 0; at < crlf.size();) {
            const std::size_t next = crlf.find("\r\n", at);
            // When no break is left, next is npos, and append copies the rest of the text.
            text.append(crlf, at, next - at);
            if (next == std::string::npos)
                break;
            text += end;
            at = next + 2;
        }
        // The last line, the packs' marker, without its break.
        text.erase(text.size() - end.size());
        load(text);
        EXPECT_EQ(lastsystemmessage(), "");
        for (int index = 0; index < 64; ++index)
            ASSERT_EQ(todotable[index].text, std::string(std::size_t(index + 1), char('a' + index % 26))) << index;
        // Read and written again, the text is the CR LF original, whichever break it was read
        // with.
        EXPECT_EQ(formatted(), crlf);
    }
}

// A profile's bills take the memory of the bills it holds: their transactions
// are made for a bill in use only, through a save, a load and the sort after it.
TEST_F(ProfileData, OnlyTheBillsInUseHoldTransactions)
{
    // Bills 2 and 7 are put in use with one payment each, so exactly two bills should hold
    // transactions.
    for (const std::int16_t index : {std::int16_t(2), std::int16_t(7)}) {
        bill &record = billtable[index];
        record.inuse = 1;
        record.billtype = payasyougobill;
        record.name = "Bill " + std::to_string(index);
        record.transactions[0].details = "Payment";
        record.transactions[0].transactiontype = paymenttransaction;
        record.transactions[0].date = {1, 0, 2026};
    }
    // Counts bills whose transaction list has its storage made, whatever the list holds.
    const auto made = [] {
        int count = 0;
        for (const bill &record : billtable)
            count += record.transactions.made() ? 1 : 0;
        return count;
    };
    ASSERT_EQ(made(), 2);
    ASSERT_TRUE(saveprofiledata("work.d26"));
    EXPECT_EQ(made(), 2) << "the save made transactions of free bills";
    clearprofiledata();
    EXPECT_EQ(made(), 0) << "free bills keep their transactions' memory";
    loadprofiledata();
    // The load makes transactions again only for the two bills in use.
    EXPECT_EQ(made(), 2);
    int named = 0;
    for (const bill &record : billtable)
        if (record.inuse && record.transactions[0].details == "Payment")
            ++named;
    EXPECT_EQ(named, 2);
}

TEST_F(ProfileData, ALoadLeavesNothingToUndoOrRedo)
{
    todotable[0].text = "Saved";
    ASSERT_TRUE(saveprofiledata("work.d26"));
    // The loop runs once with a change that undo could take back and once with it already undone,
    // so undo or redo is available before each load.
    for (const bool undone : {false, true}) {
        saveundosnapshot("add todo item");
        todotable[1].text = "Typed";
        if (undone)
            undolastaction();
        // The load reads the saved file again and drops the unsaved to-do and the whole undo
        // history.
        loadprofiledata();
        EXPECT_EQ(undoavailable, 0) << undone;
        EXPECT_EQ(redoavailable, 0) << undone;
        EXPECT_EQ(undoname, "");
        EXPECT_EQ(redoname, "");
        // The saved to-do comes back in both runs.
        EXPECT_EQ(todotable[0].text, "Saved");
    }
}

TEST_F(ProfileData, ALoadLaysTheBirthdaysOntoTheCalendarWithoutMovingSavedReminders)
{
    // The same file is loaded with birthdays shown and then hidden.
    for (const std::uint8_t shown : {std::uint8_t(1), std::uint8_t(0)}) {
        profileoptions.showcontactbirthdays = shown;
        load(joined(samplefile()));
        ASSERT_TRUE(lastsystemmessage().empty()) << lastsystemmessage();
        // As the program's load does once the profile is in: the packs (none
        // here) and the birthdays laid around the saved general reminders.
        clearinstalledevents();
        // Birthdays are laid onto the calendar only when shown is set.
        rebuildgeneratedreminders(shown != 0);
        // Month 2 counts from 0, so this is 14 March, Ann Lee's birthday in the sample.
        const generalreminder *march14 = daytable[finddayrecord(14, 2)].general;
        EXPECT_EQ(march14[0].text, shown ? "Ann Lee's Birthday" : "") << int(shown);
        EXPECT_EQ(march14[0].specialevent, shown) << int(shown);
        // Day 10 is 11 January, whose general slot 0 holds the saved reminder in both runs.
        EXPECT_EQ(daytable[10].general[0].text, "Pay rent") << "a saved reminder keeps its slot";
    }
}

TEST_F(ProfileData, TheHandWrittenFileLoadsIntoItsFieldsAndIsWrittenBackLineForLine)
{
    // The file alone: no birthdays laid onto the calendar by the load.
    profileoptions.showcontactbirthdays = 0;
    load(joined(samplefile()));
    ASSERT_TRUE(lastsystemmessage().empty()) << lastsystemmessage();

    // Day 10, slot 8 is where the file placed the 7:30 reminder.
    const dailyreminder &daily = daytable[10].daily[8];
    EXPECT_EQ(daily.time, 730);
    EXPECT_EQ(daily.text, "Dentist");
    EXPECT_EQ(daily.enabled, 1);
    EXPECT_EQ(daily.reminded, 0);
    EXPECT_EQ(daily.highpriority, 1);
    EXPECT_EQ(daily.reserved3, 1);
    EXPECT_EQ(daily.mark, 1);
    // The hour row the reminder moved up a slot is still there.
    EXPECT_EQ(daytable[10].daily[7].time, 700);
    EXPECT_EQ(daytable[10].daily[9].time, 800);
    EXPECT_EQ(daytable[10].daily[24].time, 2300);
    // The 24 hour rows plus the 7:30 reminder fill slots 0 to 24, so slot 25 is the first free
    // one.
    EXPECT_EQ(daytable[10].daily[25].time, freeslottime);

    const generalreminder &general = daytable[10].general[0];
    EXPECT_EQ(general.text, "Pay rent");
    EXPECT_EQ(general.reminded, 1);
    EXPECT_EQ(general.reserved3, 1);
    EXPECT_EQ(general.specialevent, 0);

    EXPECT_EQ(todotable[0].text, "Garden");
    EXPECT_EQ(todotable[0].isfolder, 1);
    EXPECT_EQ(todotable[0].folderopen, 1);
    EXPECT_EQ(todotable[1].text, "Mow");
    EXPECT_EQ(todotable[1].resetflag, 0);
    EXPECT_EQ(todotable[1].crossedoff, 1);
    EXPECT_EQ(todotable[1].highlighted, 1);
    // The second to-do sits in the folder named Garden, written in plain text in the file.
    EXPECT_EQ(todotable[1].folder, "Garden");

    const bill &loan = billtable[0];
    EXPECT_EQ(loan.name, "Car loan");
    EXPECT_EQ(loan.inuse, 1);
    EXPECT_EQ(loan.advancewarning, 1);
    EXPECT_EQ(loan.simpleinterest, 1);
    EXPECT_EQ(loan.payinginterest, 1);
    // Amounts are held in ten-thousandths: 250 becomes 250 * moneyscale, and 11750.5 becomes
    // 117505000.
    EXPECT_EQ(loan.amount, 250 * moneyscale);
    EXPECT_EQ(loan.currentbalance, 117505000);
    EXPECT_EQ(loan.creditlimit, moneyunset);
    // The amount text 0.0123 is held as 123.
    EXPECT_EQ(loan.interestratio, 123);
    EXPECT_EQ(loan.originalprinciple, 12000 * moneyscale);
    // The first value of the numbers line, 1, is the bill type. The next three, 3 0 2026, are the
    // received date, with the month counted from 0.
    EXPECT_EQ(loan.billtype, regularpaymentsbill);
    EXPECT_EQ(loan.receiveddate.day, 3);
    EXPECT_EQ(loan.receiveddate.month, 0);
    EXPECT_EQ(loan.receiveddate.year, 2026);
    // -1 marks an unset date part.
    EXPECT_EQ(loan.duedate.day, -1);
    EXPECT_EQ(loan.paymentdate.month, 6);
    EXPECT_EQ(loan.oldestpermitteddate.year, 2025);
    EXPECT_EQ(loan.numrepaymentsmade, 5);
    EXPECT_EQ(loan.numrepaymentstomake, 60);
    EXPECT_EQ(loan.numrepaymentsremaining, 55);
    EXPECT_EQ(loan.numrepaymentsshouldhavemade, 5);
    EXPECT_EQ(loan.paymentfrequency, 31);
    EXPECT_EQ(loan.snapApayinginterest, 1);
    EXPECT_EQ(loan.snapAbalance, 117505000);
    EXPECT_EQ(loan.snapApaymentdate.month, 6);
    EXPECT_EQ(loan.snapAnumrepaymentsremaining, 55);
    EXPECT_EQ(loan.snapAnumrepaymentsshouldhavemade, 5);
    EXPECT_EQ(loan.transactions[0].details, "Payment");
    // 249.5 is read as 2495000.
    EXPECT_EQ(loan.transactions[0].amount, 2495000);
    EXPECT_EQ(loan.transactions[0].date.month, 5);
    EXPECT_EQ(loan.transactions[0].seconddate.year, -1);
    EXPECT_EQ(loan.transactions[0].transactiontype, paymenttransaction);
    EXPECT_TRUE(loan.transactions[1].details.empty());

    EXPECT_EQ(personalcontacttable[0].firstname, "Ann");
    EXPECT_EQ(personalcontacttable[0].email, "ann@example.org");
    EXPECT_EQ(personalcontacttable[0].birthday, 14);
    EXPECT_EQ(personalcontacttable[0].birthmonth, 2);
    EXPECT_EQ(personalcontacttable[0].birthyear, 1980);
    EXPECT_EQ(businesscontacttable[0].companyname, "Acme");
    EXPECT_EQ(businesscontacttable[0].contact1phone, "555 3001");
    EXPECT_EQ(businesscontacttable[0].comments, "Supplier");
    EXPECT_EQ(businesscontacttable[0].fax, "555 3999");
    // The file lists one pack, so the second pack slot stays empty.
    EXPECT_EQ(installedeventpacks[0], "holidays.evt");
    EXPECT_TRUE(installedeventpacks[1].empty());

    // Writing the loaded tables gives back the hand-written file line for line.
    EXPECT_EQ(formatted(), joined(samplefile()));
    EXPECT_EQ(errorlog(), "");
}

// A business contact is read in both layouts: 14 texts, the fax last, as
// this program writes it, and 13 texts without the fax, whose fax is empty.
// Records of both may follow each other; each is written back with its fax.
TEST_F(ProfileData, BusinessContactsOfThirteenAndFourteenTextsBothRead)
{
    // These are the thirteen texts without the fax. record() puts the index in front and either
    // the fax and the mark, or just the mark, after them.
    const lines texts13 = {enc("Acme"),
                           enc("2 Low Rd"),
                           enc("555 3000"),
                           enc("info@acme.example"),
                           enc("Bob"),
                           enc("555 3001"),
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           enc("Supplier")};
    const auto record = [&](const char *index, const std::vector<std::string> &after) {
        lines lines13 = texts13;
        lines13.insert(lines13.begin(), index);
        lines13.insert(lines13.end(), after.begin(), after.end());
        return lines13;
    };
    const struct {
        const char *what;
        std::vector<lines> records;
        std::vector<std::pair<std::string, std::int16_t>> read; // fax and mark of contacts 0, 1
    } cases[] = {
        {"14 texts with a fax", {record("0", {enc("555 3999"), "0"})}, {{"555 3999", 0}}},
        {"14 texts with an empty fax", {record("0", {"", "1"})}, {{"", 1}}},
        {"13 texts", {record("0", {"0"})}, {{"", 0}}},
        {"13 texts, marked", {record("0", {"1"})}, {{"", 1}}},
        {"13 then 14 texts", {record("0", {"1"}), record("1", {enc("9"), "0"})}, {{"", 1}, {"9", 0}}},
        {"14 then 13 texts", {record("0", {enc("12"), "1"}), record("1", {"0"})}, {{"12", 1}, {"", 0}}},
    };
    profileoptions.showcontactbirthdays = 0;
    const lines sample = samplefile();
    // Each case keeps the lines before the business records and the lines from the section's END
    // on, and puts its own records in between.
    const auto business = std::find(sample.begin(), sample.end(), "CATEGORY=BUSINESS CONTACTS") + 1;
    const auto end = std::find(business, sample.end(), "END");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        lines file(sample.begin(), business);
        for (const lines &one : c.records)
            file.insert(file.end(), one.begin(), one.end());
        file.insert(file.end(), end, sample.end());
        load(joined(file));
        ASSERT_EQ(lastsystemmessage(), "");
        for (std::size_t index = 0; index < c.read.size(); ++index) {
            const businesscontact &contact = businesscontacttable[index];
            EXPECT_EQ(contact.companyname, "Acme");
            EXPECT_EQ(contact.contact1phone, "555 3001");
            EXPECT_EQ(contact.comments, "Supplier");
            EXPECT_EQ(contact.fax, c.read[index].first);
            EXPECT_EQ(contact.deletemark, c.read[index].second);
        }
        // The slot after the last contact read stays empty, so no line was taken as an extra
        // record.
        EXPECT_TRUE(businesscontacttable[c.read.size()].companyname.empty());
        EXPECT_EQ(installedeventpacks[0], "holidays.evt") << "the rest of the file is read";
        // Written back, each record has its fax.
        const std::string written = formatted();
        // Record 0 is written back with a fax line, empty or not, between the comments and the
        // mark.
        const std::string faxline = "\r\n" + enc("Supplier") + "\r\n" + enc(c.read[0].first) + "\r\n" +
                                    std::to_string(c.read[0].second) + "\r\n";
        EXPECT_NE(written.find(faxline), std::string::npos) << written;
    }
}

TEST_F(ProfileData, LineFeedsAndCommaDecimalsReadAsTheirOwnFileDoes)
{
    // The CR LF and LF forms of the same file must load into equal tables.
    load(joined(samplefile()));
    const fullprofile::tables fromcrlf = fullprofile::copy();
    load(joined(samplefile(), "\n"));
    EXPECT_EQ(fullprofile::firstdifference(fromcrlf, fullprofile::copy()), "");

    lines comma = samplefile();
    // Every line holding 11750.5, three in the sample, is rewritten with a decimal comma.
    for (std::string &line : comma)
        if (line == enc("11750.5"))
            line = enc("11750,5");
    load(joined(comma));
    // With a comma in place of the point, the balance and the snapshot balance read the same.
    EXPECT_EQ(billtable[0].currentbalance, 117505000);
    EXPECT_EQ(billtable[0].snapAbalance, 117505000);
}

// The numbers of a machine whose decimal point is a comma: written in the C
// form all the same, and read back alike.
TEST_F(ProfileData, ACommaLocaleWritesAndReadsTheSameFile)
{
    // The file alone: no birthdays laid onto the calendar by the load.
    profileoptions.showcontactbirthdays = 0;
    // setlocale returns null when the locale is not installed.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        // Not installed: made once per user into a folder of its own, kept
        // between runs, and put in place whole so parallel runs never see half of it.
        const std::string locales =
            (std::filesystem::temp_directory_path() / ("orvane-locales-" + std::to_string(getuid()))).string();
        if (!std::filesystem::exists(locales + "/de_DE.UTF-8")) {
            const std::string part = (root / "de_DE.UTF-8").string();
            // localedef first builds the locale inside this test's own root.
            const std::string build = "localedef -i de_DE -f UTF-8 " + part + " >/dev/null 2>&1";
            ASSERT_EQ(std::system(build.c_str()), 0) << "no comma locale can be made on this machine";
            std::filesystem::create_directories(locales);
            std::error_code ignored;
            // A rename error is ignored, because another run may already have put its copy in
            // place, and that copy serves as well.
            std::filesystem::rename(part, locales + "/de_DE.UTF-8", ignored);
        }
        // LOCPATH points setlocale at the built locale and is unset straight after, so nothing
        // else reads it.
        setenv("LOCPATH", locales.c_str(), 1);
        const bool set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        unsetenv("LOCPATH");
        ASSERT_TRUE(set);
    }
    // This confirms the comma is in force, so the rest of the test really runs under it.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    load(joined(samplefile()));
    EXPECT_EQ(billtable[0].currentbalance, 117505000);
    // 6.25 is held as 62500 even under the comma locale.
    EXPECT_EQ(billtable[0].interestrate, 62500);
    // The written numbers still use points and match the sample exactly.
    EXPECT_EQ(formatted(), joined(samplefile()));
}

TEST_F(ProfileData, OnlyTrueInCapitalsIsOn)
{
    lines file = samplefile();
    file[3] = "true"; // the daily reminder's enabled flag
    load(joined(file));
    // Lower-case true reads as off, yet the record still loads with its text.
    EXPECT_EQ(daytable[10].daily[8].enabled, 0);
    EXPECT_EQ(daytable[10].daily[8].text, "Dentist");
}

TEST_F(ProfileData, AmountsAreWrittenInTheirShortestForm)
{
    billtable[3].inuse = 1;
    billtable[3].name = "Phone";
    billtable[3].amount = 125000;     // 12.50
    billtable[3].fixedpayment = 5;    // 0.0005
    billtable[3].currentbalance = -7; // -0.0007
    const std::string text = formatted();
    // Amounts are written without trailing zeros: 125000 comes out as 12.5.
    EXPECT_NE(text.find("\r\n" + enc("12.5") + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n" + enc("0.0005") + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n" + enc("-0.0007") + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n" + enc("-1") + "\r\n"), std::string::npos); // the unset credit limit
}

TEST_F(ProfileData, WhatTheFileLeavesOutIsNotWritten)
{
    daytable[4].daily[3].enabled = 1; // an empty hour row with its alarm on is kept
    daytable[4].daily[5].reminded = 1;
    daytable[4].general[2].inuse = 1; // a general slot without a text is not
    billtable[1].name = "not in use";
    const std::string text = formatted();
    // Day 4, slot 3 is written with its enabled flag even though it has no text.
    EXPECT_NE(text.find("CATEGORY=DAILY REMINDERS\r\n4\r\n3\r\nTRUE\r\n"), std::string::npos);
    EXPECT_NE(text.find("CATEGORY=GENERAL REMINDERS\r\nEND\r\n"), std::string::npos);
    EXPECT_NE(text.find("CATEGORY=BILLS\r\nEND\r\n"), std::string::npos);
    // The slot with only its reminded flag set is left out, so no record for day 4, slot 5
    // appears.
    EXPECT_EQ(text.find("\r\n4\r\n5\r\n"), std::string::npos);
}

// A data file's name that holds no plain file (a link to an endless device,
// a pipe) is unreadable: it stays as it is, and the profile goes on under a
// name beside it, whose save leaves it alone.
TEST_F(ProfileData, WhatIsNoPlainFileUnderTheNameIsKeptAsItIs)
{
    // Each case puts something other than a plain file under work.d26.
    const struct {
        const char *what;
        void (*make)(const std::string &at);
        std::filesystem::file_type kind;
    } cases[] = {
        {"a link to /dev/zero", [](const std::string &at) { std::filesystem::create_symlink("/dev/zero", at); },
         std::filesystem::file_type::symlink},
        {"a pipe", [](const std::string &at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         std::filesystem::file_type::fifo},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The saving state is reset and the folder emptied, so the names recovered in the previous
        // case do not carry over.
        resetprofilesavingstate();
        for (const auto &entry : std::filesystem::directory_iterator(root / "Profiles"))
            std::filesystem::remove(entry.path());
        activeprofilefile = "work.pro";
        activedatafile = "work.d26";
        writebytes(path("work.pro"), "preferences");
        c.make(path("work.d26"));
        clearlastsystemmessage();
        clearprofiledata();
        loadprofiledata();

        EXPECT_EQ(lastsystemmessage(), unreadabletext);
        // The active names switch to ones with -recovered before the extension, and the profile is
        // flagged as unread.
        EXPECT_EQ(activeprofilefile, "work-recovered.pro");
        EXPECT_EQ(activedatafile, "work-recovered.d26");
        EXPECT_EQ(activeprofileunread, 1);
        // A change made after the recovery is saved under the recovered name.
        daytable[0].general[0].text = "new";
        ASSERT_TRUE(saveprofiledata(activedatafile));
        // symlink_status looks at the name itself, so this shows the link or pipe is still there
        // after the save.
        EXPECT_EQ(std::filesystem::symlink_status(path("work.d26")).type(), c.kind);
        EXPECT_NE(contents("work-recovered.d26").find(enc("new")), std::string::npos);
    }
}

// Every way a file can be unreadable: it is kept as it was, nothing of it
// stays loaded, the user is told, and the profile saves under a new name.
TEST_F(ProfileData, AnUnreadableFileIsKeptAndNothingOfItStays)
{
    const lines sample = samplefile();
    const auto replaced = [&](std::size_t index, std::string line) {
        lines file = sample;
        file[index] = std::move(line);
        return joined(file);
    };
    // Bills marker + 16 is the third amount, the current balance: the index is on +1, the flags on
    // +2 to +12, the name on +13, and the amounts start on +14.
    const std::size_t currentbalance =
        std::size_t(std::find(sample.begin(), sample.end(), "CATEGORY=BILLS") - sample.begin()) + 16;
    const struct {
        const char *what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"garbage", std::string("\x7f"
                                "ELF\x02\x01\x01\0\0\0",
                                10) +
                        "\xff\xfe"},
        {"a single marker", "CATEGORY=DAILY REMINDERS\r\n"},
        {"an index that is no number", replaced(1, "ten")},
        {"a numbers line that is short", replaced(9, "730")},
        {"a text that is no code", replaced(10, "06x0")},
        {"a money text that is no number", replaced(currentbalance, enc("12.5.0"))},
        {"a money text that is no code", replaced(currentbalance, "abc")},
        {"a section cut in the middle", joined(lines(sample.begin(), sample.begin() + 30))},
        {"no end of the transactions",
         [] {
             lines file = samplefile();
             std::erase(file, std::string("END TRANSACTIONS"));
             return joined(file);
         }()},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.what);
        activeprofilefile = "work.pro";
        activedatafile = "work.d26";
        writebytes(path("work.pro"), "preferences");
        fullprofile::fill(); // what was open before must not survive either
        clearprofiledata();
        daytable[1].general[0].text = "left over"; // a caller that did not empty: the revert does
        writebytes(path("work.d26"), entry.text);
        clearlastsystemmessage();
        loadprofiledata();

        EXPECT_EQ(lastsystemmessage(), unreadabletext);
        EXPECT_TRUE(profileisempty());
        EXPECT_EQ(activeprofilefile, "work-recovered.pro");
        EXPECT_EQ(activedatafile, "work-recovered.d26");
        // The startup profile follows the recovered name too, and no load error text is kept.
        EXPECT_EQ(startupprofilefile, "work-recovered.pro");
        EXPECT_TRUE(profileloaderrortext.empty());

        daytable[0].general[0].text = "new";
        ASSERT_TRUE(saveprofiledata(activedatafile));
        // The unreadable file stays byte for byte, and so does the preferences file.
        EXPECT_EQ(contents("work.d26"), entry.text);
        EXPECT_EQ(contents("work.pro"), "preferences");
        EXPECT_NE(contents("work-recovered.d26").find(enc("new")), std::string::npos);
        // Removing the recovered file lets the next case expect the same recovered name.
        std::filesystem::remove(path("work-recovered.d26"));
    }
    // One log line names the kept file and the profile's recovered name.
    EXPECT_NE(errorlog().find("Profile data unreadable - work.d26 kept, the profile goes on as work-recovered.pro"),
              std::string::npos);
}

TEST_F(ProfileData, AFileCutAtAnyLineBeforeItsLastSectionIsShort)
{
    const lines file = samplefile();
    // complete is the number of lines up to and including the sixth END.
    const std::size_t complete = lastsectionend(file) + 1;
    for (std::size_t cut = 0; cut <= file.size(); ++cut) {
        SCOPED_TRACE(cut);
        clearprofiledata();
        // Every cut shorter than complete must be rejected; complete itself and anything longer
        // must be read.
        const bool readable = parseprofiledata(joined(lines(file.begin(), file.begin() + std::ptrdiff_t(cut))), false);
        EXPECT_EQ(readable, cut >= complete);
    }
    // Without its last section a file loads the rest and no packs.
    load(joined(lines(file.begin(), file.begin() + std::ptrdiff_t(complete))));
    EXPECT_EQ(lastsystemmessage(), "");
    EXPECT_EQ(businesscontacttable[0].companyname, "Acme");
    EXPECT_TRUE(installedeventpacks[0].empty());
}

TEST_F(ProfileData, AMissingFileLoadsNothingAndKeepsTheName)
{
    writebytes(path("work.pro"), "preferences");
    daytable[0].general[0].text = "left over";
    // work.pro exists but work.d26 does not.
    loadprofiledata();
    EXPECT_EQ(lastsystemmessage(), unreadabletext);
    EXPECT_TRUE(profileisempty());
    // Nothing is there to be overwritten: the profile's next save writes its data file.
    EXPECT_EQ(activeprofilefile, "work.pro");
    EXPECT_EQ(activedatafile, "work.d26");
    // The load writes no file of its own.
    EXPECT_EQ(contents("work.d26"), "<missing>");
}

// Records that cannot be placed are skipped, values out of range take their
// defaults; everything else of the file loads and one line says so.
TEST_F(ProfileData, RecordsAndValuesOutOfRangeFallBackAndTheRestLoads)
{
    const lines sample = samplefile();
    const auto find = [&](const std::string &line) {
        return std::size_t(std::find(sample.begin(), sample.end(), line) - sample.begin());
    };
    const std::size_t todostart = find("CATEGORY=TODOS") + 1;
    const std::size_t billstart = find("CATEGORY=BILLS") + 1;
    const std::size_t personalstart = find("CATEGORY=PERSONAL CONTACTS") + 1;
    const std::size_t businessstart = find("CATEGORY=BUSINESS CONTACTS") + 1;
    // The transaction starts six lines before END TRANSACTIONS: index, details, two amounts, a
    // flag, and the dates-and-type line.
    const std::size_t transactionstart = find("END TRANSACTIONS") - 6;
    const struct {
        const char *what;
        std::size_t line;
        std::string value;
        const char *logline;
        std::function<bool()> fellback;
    } cases[] = {
        {"day index past the table", 1, "400", "skipped", [] { return daytable[10].daily[8].text.empty(); }},
        {"negative day index", 1, "-1", "skipped", [] { return daytable[10].daily[8].text.empty(); }},
        {"slot past the day", 2, "50", "skipped", [] { return daytable[10].daily[8].text.empty(); }},
        {"no time of day", 9, "1260 1", "skipped", [] { return daytable[10].daily[8].text.empty(); }},
        {"free time", 9, "2400 1", "skipped", [] { return daytable[10].daily[8].text.empty(); }},
        {"mark past 16 bits", 9, "730 99999", "defaults", [] { return daytable[10].daily[8].mark == -1; }},
        {"general slot past the day", 14, "30", "skipped", [] { return daytable[10].general[0].text.empty(); }},
        {"a huge index", 13, "99999999999999999999", "skipped", [] { return daytable[10].general[0].text.empty(); }},
        {"to-do past the table", todostart, "300", "skipped", [] { return todotable[0].text.empty(); }},
        {"to-do pressed word", todostart + 8, "7", "defaults", [] { return todotable[0].deletepressed == 0; }},
        {"bill past the table", billstart, "100", "skipped", [] { return billtable[0].name.empty(); }},
        {"bill type", billstart + 34,
         "7 3 0 2026 -1 -1 -1 1 1 2026 1 6 2026 1 0 2026 -1 -1 -1 1 0 2025 5 60 55 5 0 0 -1 -1 -1 0 0 0 31", "defaults",
         [] { return billtable[0].billtype == -1 && billtable[0].receiveddate.day == 3; }},
        {"31 February", billstart + 34,
         "1 31 1 2026 -1 -1 -1 1 1 2026 1 6 2026 1 0 2026 -1 -1 -1 1 0 2025 5 60 55 5 0 0 -1 -1 -1 0 0 0 31",
         "defaults", [] { return billtable[0].receiveddate.day == -1 && billtable[0].receiveddate.year == -1; }},
        {"payment frequency", billstart + 34,
         "1 3 0 2026 -1 -1 -1 1 1 2026 1 6 2026 1 0 2026 -1 -1 -1 1 0 2025 5 60 55 5 0 0 -1 -1 -1 0 0 0 30", "defaults",
         [] { return billtable[0].paymentfrequency == -1; }},
        {"amount past money", billstart + 15, enc("99999999999999999999"), "defaults",
         [] { return billtable[0].currentbalance == moneyunset; }},
        {"transaction past the list", transactionstart, "400", "skipped",
         [] { return billtable[0].transactions[0].details.empty() && billtable[0].name == "Car loan"; }},
        {"transaction type", transactionstart + 5, "1 5 2026 -1 -1 -1 11", "defaults",
         [] { return billtable[0].transactions[0].transactiontype == -1; }},
        {"personal contact past the table", personalstart, "150", "skipped",
         [] { return personalcontacttable[0].firstname.empty(); }},
        {"30 February birthday", personalstart + 9, "30 1 1980 0", "defaults",
         [] { return personalcontacttable[0].birthday == 1 && personalcontacttable[0].birthmonth == 0; }},
        {"business contact past the table", businessstart, "150", "skipped",
         [] { return businesscontacttable[0].companyname.empty(); }},
        {"a pack name that is a path", sample.size() - 1, enc("../holidays.evt"), "skipped",
         [] { return installedeventpacks[0].empty(); }},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.what);
        lines file = sample;
        ASSERT_LT(entry.line, file.size());
        file[entry.line] = entry.value;
        // The log is removed before each load, so the expected word can come only from this case.
        std::filesystem::remove((root / "Data" / "ErrorLog.txt"));
        load(joined(file));
        EXPECT_EQ(lastsystemmessage(), "");
        // fellback checks that the record was skipped or that the one value took its default. For
        // example, a mark of 99999, past 16 bits, reads as -1.
        EXPECT_TRUE(entry.fellback());
        EXPECT_NE(errorlog().find(entry.logline), std::string::npos) << errorlog();
        // The rest of the file is there.
        EXPECT_EQ(businesscontacttable[0].companyname == "Acme",
                  std::string(entry.what) != "business contact past the table");
        EXPECT_EQ(activedatafile, "work.d26");
    }
}

// The data file is read into the calendar of its own year, the year its
// name and the profile's stamp give, whatever year the clock is in: a leap
// year's 31 December read with the clock in the year before is that day, not
// a spare record past the end of a shorter year, and 1 March stays 1 March.
TEST_F(ProfileData, ADataFileIsReadIntoTheCalendarOfItsOwnYear)
{
    // The text is formatted with the clock in 2028, a leap year, so 31 December and 1 March sit at
    // their leap-year records.
    setclocksource([] { return datetime{2028, 6, 15, 14, 35, 0, 0}; });
    clearprofiledata();
    daytable[finddayrecord(31, 11)].daily[23].text = "Fireworks";
    daytable[finddayrecord(1, 2)].general[0].text = "Spring";
    daytable[finddayrecord(1, 2)].general[0].inuse = 1;
    std::string text;
    formatprofiledata(text);

    // The clock is then set to the last evening of 2027, while the name work.d28 and the stamp
    // both give 2028.
    setclocksource([] { return datetime{2027, 12, 31, 22, 0, 0, 0}; });
    activedatafile = "work.d28";
    lastcheckstamp = {2028, 0, 2, 900};
    load(text);
    EXPECT_EQ(daytableyear, 2028);
    // February has 29 days, so 1 March is record 31 + 29 = 60.
    EXPECT_EQ(monthlengths[1], 29);
    EXPECT_EQ(daytable[finddayrecord(31, 11)].daily[23].text, "Fireworks");
    EXPECT_EQ(daytable[finddayrecord(1, 2)].general[0].text, "Spring");
    // Nothing fell into the spare records after 31 December.
    EXPECT_TRUE(sparedaysempty());
    EXPECT_EQ(errorlog(), "");
}

TEST_F(ProfileData, TwoRemindersAtOneTimeKeepTheFirst)
{
    lines file = samplefile();
    const lines second = {"10", "9", "TRUE", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "730 1", enc("Twice")};
    // Inserted after the Dentist text, the second record asks for slot 9 at the same 7:30.
    file.insert(file.begin() + 11, second.begin(), second.end());
    load(joined(file));
    EXPECT_EQ(daytable[10].daily[8].text, "Dentist");
    // Slot 9 keeps the 8:00 hour row and no text, because the second reminder is not placed.
    EXPECT_EQ(daytable[10].daily[9].time, 800);
    EXPECT_TRUE(daytable[10].daily[9].text.empty());
    // The log counts the records that could not be placed.
    EXPECT_NE(errorlog().find("1 records could not be placed"), std::string::npos);
}

// A day's slots come back in the shape every day keeps, whether the file
// lists them in it already (the first slots, in time order, every hour row
// among them or no room for more) or not: time order, the hour rows there,
// free slots last.
TEST_F(ProfileData, ADaysSlotsComeBackInTimeOrderWithTheirHourRows)
{
    const struct {
        const char *what;
        std::vector<int> times; // of the file's slots 0, 1, ... in turn; -1 leaves a slot out
    } cases[] = {
        {"the hour rows only", {0,    100,  200,  300,  400,  500,  600,  700,  800,  900,  1000, 1100,
                                1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200, 2300}},
        {"three hours: the rest come back", {0, 100, 200}},
        {"out of order", {100, 0, 200}},
        {"a reminder between the hours", {0,    15,   100,  200,  300,  400,  500,  600,  700,  800,  900,  1000, 1100,
                                          1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200, 2300}},
        {"a slot left out", {0, -1, 100}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        lines file = {"CATEGORY=DAILY REMINDERS"};
        std::vector<int> times;
        // Slots marked -1 are left out of the file; the others are written with their slot number
        // and their time.
        for (std::size_t slot = 0; slot < c.times.size(); ++slot) {
            if (c.times[slot] < 0)
                continue;
            times.push_back(c.times[slot]);
            const lines record = {"10",
                                  std::to_string(slot),
                                  "TRUE",
                                  "FALSE",
                                  "FALSE",
                                  "FALSE",
                                  "FALSE",
                                  "FALSE",
                                  std::to_string(c.times[slot]) + " 1",
                                  enc("at " + std::to_string(c.times[slot]))};
            file.insert(file.end(), record.begin(), record.end());
        }
        const lines rest = {"END", "CATEGORY=GENERAL REMINDERS",
                            "END", "CATEGORY=TODOS",
                            "END", "CATEGORY=BILLS",
                            "END", "CATEGORY=PERSONAL CONTACTS",
                            "END", "CATEGORY=BUSINESS CONTACTS",
                            "END", "CATEGORY=INSTALLED EVENTS"};
        file.insert(file.end(), rest.begin(), rest.end());
        load(joined(file));
        ASSERT_TRUE(lastsystemmessage().empty()) << lastsystemmessage();
        // The expected times are the file's times plus each hour row the file lacked, sorted.
        // Slots past them are free.
        for (int hour = 0; hour < hourrowcount; ++hour)
            if (std::find(times.begin(), times.end(), hour * 100) == times.end())
                times.push_back(hour * 100);
        std::sort(times.begin(), times.end());
        for (int slot = 0; slot < dailyslotcount; ++slot) {
            const dailyreminder &read = daytable[10].daily[slot];
            const bool used = slot < int(times.size());
            EXPECT_EQ(read.time, used ? times[std::size_t(slot)] : freeslottime) << slot;
            // A slot carries text and an alarm only if its time came from the file; hour rows that
            // were added back have neither.
            const bool fromfile = used && std::find(c.times.begin(), c.times.end(), read.time) != c.times.end();
            EXPECT_EQ(read.text, fromfile ? "at " + std::to_string(read.time) : "") << slot;
            EXPECT_EQ(read.enabled, fromfile ? 1 : 0) << slot;
        }
    }
}

TEST_F(ProfileData, AFailedWriteKeepsTheOldFile)
{
    writebytes(path("work.d26"), "old data");
    daytable[0].general[0].text = "new";
    // While writes fail, the save reports failure and leaves the old file alone.
    setfilewritesfail(true);
    EXPECT_FALSE(saveprofiledata("work.d26"));
    setfilewritesfail(false);
    // The old bytes are still there after the failed save.
    EXPECT_EQ(contents("work.d26"), "old data");
    // Storage gone: the failure is logged.
    profilefolder = (root / "gone").string();
    // With the profile folder pointing at a folder that does not exist, the save fails and logs
    // it.
    EXPECT_FALSE(saveprofiledata("work.d26"));
    EXPECT_NE(errorlog().find("Save profile data failed"), std::string::npos);
    // A name that climbs out of the folder is refused.
    EXPECT_FALSE(saveprofiledata("../work.d26"));
}

// A save of the temporary profile writes its data file, which its next load
// reads back; before its first save it reads nothing and tells nothing. A
// profile run on without its files (they could not be read) writes nothing.
TEST_F(ProfileData, TheTemporaryProfileWritesItsDataFileAndReadsItBack)
{
    tempprofileactive = 1;
    activeprofilefile = "tempprofile.pro";
    activedatafile = "tempprofile.d26";
    daytable[0].general[0].text = "kept in memory";
    // Before its first save the temporary profile has no file, so the load leaves memory as it is
    // and reports nothing.
    loadprofiledata();
    EXPECT_EQ(daytable[0].general[0].text, "kept in memory") << "nothing to read yet";
    EXPECT_EQ(lastsystemmessage(), "");
    EXPECT_TRUE(saveprofiledata(activedatafile));
    // The saved file holds the encoded text of the reminder.
    EXPECT_NE(contents("tempprofile.d26").find(encodefiletext("kept in memory")), std::string::npos);
    clearprofiledata();
    loadprofiledata();
    EXPECT_EQ(daytable[0].general[0].text, "kept in memory");
    EXPECT_EQ(lastsystemmessage(), "");

    tempprofileactive = 0;
    activeprofilereadonly = 1;
    activedatafile = "work.d26";
    // A read-only profile's save reports success but writes no file.
    EXPECT_TRUE(saveprofiledata(activedatafile));
    EXPECT_EQ(contents("work.d26"), "<missing>");
}

TEST_F(ProfileData, TheTutorialIsNeverWritten)
{
    activeprofilefile = "tutorial.pro";
    activedatafile = "tutorial.d26";
    writebytes(path("tutorial.d26"), "tutorial data");
    daytable[0].general[0].text = "changed";
    // Saves under the tutorial report success, write nothing, and leave a general message window
    // titled Attention!.
    EXPECT_TRUE(saveprofiledata("tutorial.d26"));
    EXPECT_TRUE(saveprofiledata("tutorial.b27")); // the new year's backup too
    EXPECT_EQ(contents("tutorial.d26"), "tutorial data");
    EXPECT_EQ(contents("tutorial.b27"), "<missing>");
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Attention!");
    // Another profile is not saved over the tutorial's file either.
    activeprofilefile = "work.pro";
    // When a different profile is active, a save over the tutorial's file fails.
    EXPECT_FALSE(saveprofiledata("tutorial.d26"));
    EXPECT_EQ(contents("tutorial.d26"), "tutorial data");
}

// The shipped tutorial's data serves any year and is moved into it.
TEST_F(ProfileData, TheTutorialReadsTheShippedFileInAnyYear)
{
    lines file = samplefile();
    // Index 4 is the daily reminder's second flag, reminded, which the move into the opening week
    // clears.
    file[4] = "TRUE"; // reminded
    // The bill is put back in older years, with a received date of 29 February 2024 and 9 9 2019
    // in the triple the expectations read as the expected repayment date.
    std::replace(
        file.begin(), file.end(),
        std::string("1 3 0 2026 -1 -1 -1 1 1 2026 1 6 2026 1 0 2026 -1 -1 -1 1 0 2025 5 60 55 5 0 0 -1 -1 -1 0 0 0 31"),
        std::string(
            "1 29 1 2024 -1 -1 -1 1 1 2019 1 6 2019 1 0 2019 -1 -1 -1 1 0 2018 5 60 55 5 0 0 9 9 2019 0 0 0 31"));
    std::replace(file.begin(), file.end(), std::string("1 5 2026 -1 -1 -1 0"), std::string("1 5 2019 -1 -1 -1 0"));
    // Only the shipped tutorial.dxx under Program/Profiles exists, so the load reads it for 2026.
    writebytes((root / "Program/Profiles/tutorial.dxx").string(), joined(file));
    activeprofilefile = "tutorial.pro";
    activedatafile = "tutorial.d26";
    loadprofiledata();

    EXPECT_EQ(lastsystemmessage(), "");
    // Sunday 11 January's reminders are laid on the Sunday of the week of
    // Monday 15 June, the day it is opened.
    const std::int16_t sunday = finddayrecord(21, 5);
    // 11 January itself stays empty, because the reminders moved.
    EXPECT_EQ(daytable[10].daily[8].text, "");
    EXPECT_EQ(daytable[sunday].daily[8].text, "Dentist");
    EXPECT_EQ(daytable[sunday].daily[8].enabled, 1);
    EXPECT_EQ(daytable[sunday].daily[8].reminded, 0);
    EXPECT_EQ(daytable[sunday].daily[8].reserved3, 0);
    EXPECT_EQ(daytable[sunday].general[0].text, "Pay rent");
    EXPECT_EQ(daytable[sunday].general[0].reminded, 0);
    const bill &loan = billtable[0];
    EXPECT_EQ(loan.reserved1, 1);
    // The bill's set dates move into 2026.
    EXPECT_EQ(loan.receiveddate.year, 2026);
    EXPECT_EQ(loan.receiveddate.day, 28); // 29 February has no place in 2026
    EXPECT_EQ(loan.paymentdate.year, 2026);
    EXPECT_EQ(loan.oldestpermitteddate.year, 2026);
    EXPECT_EQ(loan.duedate.year, -1);                 // unset stays unset
    EXPECT_EQ(loan.expectedrepaymentdate.year, 2019); // not moved
    EXPECT_EQ(loan.transactions[0].date.year, 2026);
    EXPECT_EQ(loan.transactions[0].seconddate.year, -1);

    // Its own year's copy, where there is one, comes first.
    writebytes(path("tutorial.d26"), joined(samplefile()));
    clearprofiledata();
    loadprofiledata();
    EXPECT_EQ(billtable[0].expectedrepaymentdate.year, -1);
}

// The tutorial's sample week is laid into the week it is opened in, weekday for
// weekday, whatever the date; days of that week outside the year are left out,
// and every day keeps its hour rows.
TEST_F(ProfileData, TheTutorialWeekIsLaidIntoTheWeekItIsOpenedIn)
{
    // Monday 12 to Sunday 18 January, one reminder a day at 9:00 and one all-day.
    lines file = {"CATEGORY=DAILY REMINDERS"};
    const char *names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // Day indexes 11 to 17 are 12 to 18 January 2026, Monday to Sunday, so each day's texts name
    // its weekday.
    for (int k = 0; k < 7; ++k)
        for (const std::string &line :
             {std::to_string(11 + k), std::string("9"), std::string("TRUE"), std::string("FALSE"), std::string("FALSE"),
              std::string("FALSE"), std::string("FALSE"), std::string("FALSE"), std::string("900 1"),
              enc(std::string(names[k]) + " at nine")})
            file.push_back(line);
    file.push_back("END");
    file.push_back("CATEGORY=GENERAL REMINDERS");
    for (int k = 0; k < 7; ++k)
        for (const std::string &line :
             {std::to_string(11 + k), std::string("0"), std::string("TRUE"), std::string("FALSE"), std::string("FALSE"),
              std::string("FALSE"), std::string("FALSE"), std::string("FALSE"), enc(std::string(names[k]) + " all day"),
              std::string("-1")})
            file.push_back(line);
    file.push_back("END");
    for (const char *section :
         {"CATEGORY=TODOS", "CATEGORY=BILLS", "CATEGORY=PERSONAL CONTACTS", "CATEGORY=BUSINESS CONTACTS"}) {
        file.push_back(section);
        file.push_back("END");
    }
    file.push_back("CATEGORY=INSTALLED EVENTS");
    writebytes((root / "Program/Profiles/tutorial.dxx").string(), joined(file));

    struct opening {
        datetime now;
        int firstday; // the first day (0 = 1 January) of that week inside the year
        int lastday;  // the last
    };
    // Wednesday 17 June 2026; Thursday 1 January 2026 (its Monday is in 2025);
    // Tuesday 29 December 2026 (its Sunday is in 2027); Monday 12 January 2026
    // (the samples' own week).
    for (const opening &c :
         {opening{{2026, 6, 17, 10, 0, 0, 0}, 165, 171}, opening{{2026, 1, 1, 10, 0, 0, 0}, 0, 3},
          opening{{2026, 12, 29, 10, 0, 0, 0}, 361, 364}, opening{{2026, 1, 12, 10, 0, 0, 0}, 11, 17}}) {
        // Each opening date becomes the clock before the tutorial is loaded again into emptied
        // tables.
        setclocksource([now = c.now] { return now; });
        clearprofiledata();
        activeprofilefile = "tutorial.pro";
        activedatafile = "tutorial.d26";
        loadprofiledata();
        // The weekday's samples are matched through record.weekday, where 0 is Monday. Days
        // outside the week stay empty.
        for (int index = 0; index < 365; ++index) {
            const day &record = daytable[index];
            const bool inweek = index >= c.firstday && index <= c.lastday;
            const std::string weekday = names[record.weekday];
            EXPECT_EQ(record.daily[9].text, inweek ? weekday + " at nine" : "") << c.now.day << "/" << index;
            EXPECT_EQ(record.general[0].text, inweek ? weekday + " all day" : "") << c.now.day << "/" << index;
            // All 24 hour rows must keep their times on every day.
            for (int hour = 0; hour < hourrowcount; ++hour)
                ASSERT_EQ(record.daily[hour].time, hour * 100) << c.now.day << "/" << index;
        }
    }
}

} // namespace
