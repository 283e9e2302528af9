// Old-transaction files read back for viewing: the owner on line 1, the two
// dates, five lines per entry with every number range-checked; another
// profile's file is refused whatever its name; a damaged file keeps the
// entries read before the damage.
#include "bills/transactionarchive.h"

#include "bills/billengine.h"
#include "bills/reference/billreference.h"
#include "bills/transactionlist.h"

#include "bills/transactiontext.h"
#include "platform/files.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "skin/formids.h"
#include "skin/listpresses.h"
#include "skin/mywindowids.h"
#include "skin/textcode.h"
#include "skin/textfields.h"
#include "testfolder.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <QString>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

struct entrylines {
    std::string details, amount, balance, generated, numbers;
};

std::string entrytext(const entrylines &e)
{
    return encodefiletext(e.details) + "\r\n" + encodefiletext(e.amount) + "\r\n" + encodefiletext(e.balance) + "\r\n" +
           e.generated + "\r\n" + e.numbers + "\r\n";
}

std::string filetext(const std::string &owner, const std::vector<entrylines> &entries)
{
    std::string text = encodefiletext(owner) + "\r\n1st Jan 2008\r\n31st Mar 2008\r\n";
    for (const entrylines &e : entries)
        text += entrytext(e);
    return text;
}

class transactionarchive : public ::testing::Test
{
  protected:
    fs::path folder;

    void SetUp() override
    {
        folder = maketestfolder("trn");
        transactionfolder = folder.string();
        // The viewer's two texts, as the main window defines them.
        for (const char *name : {"purgedtransactionsbill", "purgedtransactionsdate"})
            addtextitem(form::mainwindow, mywindowid::purgedtransactions, name, "", 0, 0, 0, 0, 0, 0, 12);
    }
    void TearDown() override
    {
        fs::remove_all(folder);
    }
    void write(const std::string &name, const std::string &text) const
    {
        ASSERT_TRUE(writefileatomic((folder / name).string(), text));
    }
};

TEST_F(transactionarchive, afileoftheprofileloadsitsentriesinorder)
{
    write("myprofile Power Old Transactions 1st Jan 2008-31st Mar 2008.trn",
          filetext("myprofile.pro", {
                                        {"#Statement", "-1", "230.5", "TRUE", "31 2 2008 -1 -1 -1 7"},
                                        {"Paid", "12.5", "230.5", "FALSE", "15 0 2008 -1 -1 -1 0"},
                                        {"Rate", "-1", "243", "FALSE", "1 0 2008 1 1 2008 4"},
                                    }));
    const std::string name = "myprofile Power Old Transactions 1st Jan 2008-31st Mar 2008.trn";
    EXPECT_TRUE(istransactionfileforprofile(name, "myprofile.pro"));
    ASSERT_TRUE(loadtransactionfile(name));
    EXPECT_EQ(transactionfirstdate, "1st Jan 2008");
    EXPECT_EQ(transactionlastdate, "31st Mar 2008");
    EXPECT_EQ(textitems[findtextitem("purgedtransactionsdate")].text, "1st Jan 2008 to 31st Mar 2008");

    const transaction &statement = purgedtransactiontable[0];
    EXPECT_EQ(statement.details, "#Statement");
    EXPECT_EQ(statement.generated, 1) << "TRUE";
    EXPECT_EQ(statement.amount, moneyunset);
    EXPECT_EQ(statement.runningbalance, 2305000);
    EXPECT_EQ(statement.date.day, 31);
    EXPECT_EQ(statement.date.month, 2) << "months count from 0";
    EXPECT_EQ(statement.transactiontype, statementtransaction);

    const transaction &paid = purgedtransactiontable[1];
    EXPECT_EQ(paid.details, "Paid");
    EXPECT_EQ(paid.generated, 0);
    EXPECT_EQ(paid.amount, 125000);
    EXPECT_EQ(paid.date.day, 15);
    EXPECT_EQ(paid.date.month, 0) << "0 is January";
    EXPECT_EQ(paid.date.year, 2008);
    EXPECT_EQ(paid.seconddate.day, -1);

    EXPECT_EQ(purgedtransactiontable[2].seconddate.month, 1);
    EXPECT_TRUE(purgedtransactiontable[3].details.empty()) << "the rest stays free";
}

TEST_F(transactionarchive, anotherprofilesfileisrefusedwhateveritsname)
{
    // Named as the open profile's would be, but line 1 names another profile.
    write("myprofile Power Old Transactions 1st Jan 2008-31st Mar 2008.trn",
          filetext("myprofile2.pro", {{"Paid", "1", "1", "FALSE", "1 0 2008 -1 -1 -1 0"}}));
    write("case.trn", filetext("MyProfile.pro", {}));
    write("noline.trn", "");
    write("damaged.trn", "12x\r\n");
    const struct {
        const char *file;
        transactionfileowner owner;
    } cases[] = {
        {"myprofile Power Old Transactions 1st Jan 2008-31st Mar 2008.trn", transactionfileowner::otherprofile},
        {"case.trn", transactionfileowner::otherprofile},
        {"noline.trn", transactionfileowner::unreadable},
        {"damaged.trn", transactionfileowner::unreadable},
        {"missing.trn", transactionfileowner::unreadable},
        {"../case.trn", transactionfileowner::unreadable},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(transactionfileownerof(c.file, "myprofile.pro"), c.owner) << c.file;
        EXPECT_FALSE(istransactionfileforprofile(c.file, "myprofile.pro")) << c.file;
    }
}

// Each kind of damage ends the reading where it stands: the entries before
// it stay, none after it is read.
TEST_F(transactionarchive, adamagedfilekeepstheentriesreadbeforeit)
{
    const entrylines good = {"Paid", "10", "90", "FALSE", "2 3 2008 -1 -1 -1 0"};
    const std::string amount = encodefiletext("1") + "\r\n";
    const struct {
        const char *what;
        std::string lines; // as they stand in the file
    } damages[] = {
        {"an amount that is no number", entrytext({"Bad", "ten", "0", "FALSE", "1 0 2008 -1 -1 -1 0"})},
        {"a broken code", "0x1\r\n" + amount + amount + "FALSE\r\n1 0 2008 -1 -1 -1 0\r\n"},
        {"too few numbers", entrytext({"Bad", "1", "0", "FALSE", "1 0 2008 -1 -1"})},
        {"a word among the numbers", entrytext({"Bad", "1", "0", "FALSE", "1 0 2008 a -1 -1 0"})},
        {"a cut inside an entry", encodefiletext("Bad") + "\r\n" + amount},
    };
    for (const auto &d : damages) {
        write("d.trn", filetext("me.pro", {good, good}) + d.lines + entrytext(good));
        purgedtransactiontable[5].details = "stale";
        EXPECT_FALSE(loadtransactionfile("d.trn")) << d.what;
        EXPECT_EQ(purgedtransactiontable[0].details, "Paid") << d.what;
        EXPECT_EQ(purgedtransactiontable[1].details, "Paid") << d.what;
        EXPECT_TRUE(purgedtransactiontable[2].details.empty()) << d.what << ": nothing after the damage";
        EXPECT_TRUE(purgedtransactiontable[5].details.empty()) << d.what << ": the table was emptied first";
    }
    EXPECT_FALSE(loadtransactionfile("missing.trn"));
    EXPECT_TRUE(purgedtransactiontable[0].details.empty());
}

TEST_F(transactionarchive, numbersoutoftheirrangetaketheirdefaults)
{
    write("r.trn", filetext("me.pro",
                            {
                                {"Month 12", "1", "1", "FALSE", "1 12 2008 -1 -1 -1 0"},
                                {"30 February", "1", "1", "FALSE", "30 1 2008 5 0 2009 0"},
                                {"Type 11", "1", "1", "yes", "1 0 2008 -1 -1 -1 11"},
                                {"Huge", "99999999999999999999", "1", "TRUE", "1 0 99999999999999999999 -1 -1 -1 -2"},
                            }) +
                       "\r\n\r\n");
    datafolder = folder.string();
    ASSERT_TRUE(loadtransactionfile("r.trn")) << "values out of range are not damage; blank lines at the end neither";
    datafolder.clear();
    const std::string log = readwholefile((folder / "ErrorLog.txt").string()).value_or("");
    EXPECT_NE(log.find(": Old transactions: 6 values out of range took their defaults\r\n"), std::string::npos) << log;
    EXPECT_EQ(purgedtransactiontable[0].date.month, -1);
    EXPECT_EQ(purgedtransactiontable[0].date.day, -1);
    EXPECT_EQ(purgedtransactiontable[1].date.day, -1) << "no 30 February";
    EXPECT_EQ(purgedtransactiontable[1].seconddate.day, 5);
    EXPECT_EQ(purgedtransactiontable[2].transactiontype, -1);
    EXPECT_EQ(purgedtransactiontable[2].generated, 0) << "only TRUE is on";
    EXPECT_EQ(purgedtransactiontable[3].amount, moneyunset);
    EXPECT_EQ(purgedtransactiontable[3].date.year, -1);
    EXPECT_EQ(purgedtransactiontable[3].transactiontype, -1);
    EXPECT_EQ(purgedtransactiontable[3].generated, 1);
}

TEST_F(transactionarchive, readingstopsatfourhundredentries)
{
    std::vector<entrylines> entries;
    for (int n = 0; n < transactioncount + 5; ++n)
        entries.push_back({"Entry " + std::to_string(n), "1", "1", "FALSE", "1 0 2008 -1 -1 -1 0"});
    write("big.trn", filetext("me.pro", entries));
    ASSERT_TRUE(loadtransactionfile("big.trn"));
    EXPECT_EQ(purgedtransactiontable[0].details, "Entry 0");
    EXPECT_EQ(purgedtransactiontable[transactioncount - 1].details, "Entry 399");
}

// A file of millions of empty lines (4 MB of line ends after an entry) is
// read as what it holds: the entry, the empty lines after it belonging to
// no entry. Empty lines before an entry are damage, as any line that is no
// entry's; what came before them stays.
TEST_F(transactionarchive, millionsofemptylinesreadaswhattheyhold)
{
    const entrylines entry = {"Entry", "1", "1", "FALSE", "1 0 2008 -1 -1 -1 0"};
    std::string blank(2 * 2090000, '\n');
    for (std::size_t at = 0; at < blank.size(); at += 2)
        blank[at] = '\r';
    write("after.trn", filetext("me.pro", {entry}) + blank);
    EXPECT_EQ(transactionfileownerof("after.trn", "me.pro"), transactionfileowner::thisprofile);
    ASSERT_TRUE(loadtransactionfile("after.trn"));
    EXPECT_EQ(purgedtransactiontable[0].details, "Entry");
    EXPECT_TRUE(purgedtransactiontable[1].details.empty());
    EXPECT_EQ(transactionlastdate, "31st Mar 2008");

    write("before.trn", filetext("me.pro", {entry}) + blank + entrytext(entry));
    EXPECT_FALSE(loadtransactionfile("before.trn"));
    EXPECT_EQ(purgedtransactiontable[0].details, "Entry");
    EXPECT_TRUE(purgedtransactiontable[1].details.empty());
}

// The file holds no bill's name: the viewer reads it from the file's name,
// whichever bill's menu opened the file.
TEST_F(transactionarchive, theviewernamesthebillthefilebelongsto)
{
    billtable[2].inuse = 1;
    billtable[2].name = "Car Loan";
    billtable[5].inuse = 1;
    billtable[5].name = "Phone";
    selectedrecord = 2;
    activeprofilefile = "myprofile.pro";
    const std::string name = "myprofile Phone Old Transactions 1st Jan 2008-31st Mar 2008.trn";
    write(name, filetext("myprofile.pro", {}));
    EXPECT_TRUE(loadtransactionfile(name));
    EXPECT_EQ(textitems[findtextitem("purgedtransactionsbill")].text, "Phone");
}

TEST_F(transactionarchive, anarchivesnamegivesbackitsbill)
{
    billtable[0].inuse = 1;
    billtable[0].name = "Car Loan";
    billtable[1].inuse = 1;
    billtable[1].name = "A/B";
    billtable[2].inuse = 1;
    billtable[2].name = "A_B";
    billtable[3].inuse = 1;
    billtable[3].name = "Old Transactions Old Transactions";
    struct namecase {
        const char *file;
        std::int16_t chosen;
        const char *bill;
    };
    const namecase cases[] = {
        {"myprofile Car Loan Old Transactions 1st Jan 2008-31st Mar 2008.trn", 1, "Car Loan"},
        {"myprofile Car Loan Old Transactions 1st Jan 2008-31st Mar 2008 (3).trn", -1, "Car Loan"},
        // A name made safe for the folder gives back the bill's own; of two
        // bills that make the same name, the one chosen goes first.
        {"myprofile A_B Old Transactions 1st Jan 2008-31st Mar 2008.trn", 0, "A/B"},
        {"myprofile A_B Old Transactions 1st Jan 2008-31st Mar 2008.trn", 2, "A_B"},
        {"myprofile A_B Old Transactions 1st Jan 2008-31st Mar 2008.trn", 1, "A/B"},
        {"myprofile Old Transactions Old Transactions Old Transactions 1st Jan 2008-2nd Jan 2008.trn", 0,
         "Old Transactions Old Transactions"},
        // A bill deleted since: its name as the file has it.
        {"myprofile Gas Old Transactions 1st Jan 2008-31st Mar 2008.trn", 0, "Gas"},
        // A file renamed by hand: its name whole, never another bill's.
        {"from the bank.trn", 0, "from the bank"},
        {"other Car Loan Old Transactions 1st Jan 2008-31st Mar 2008.trn", 0, "other Car Loan"},
    };
    for (const namecase &c : cases)
        EXPECT_EQ(archivebillname(c.file, "myprofile.pro", c.chosen), c.bill) << c.file << " " << c.chosen;
}

} // namespace

// Writing archives: the oldest entries leave the bill only once their file
// is whole on disk, each in exactly one file, and never over another file.

namespace
{

// A pay-as-you-go bill of 150.00 and its payments of 0.25, one a day from
// 1 January 2026, newest first, replayed.
bill &paymentsbill(int payments, const std::string &name = "Power")
{
    bill &record = billtable[0];
    record.inuse = 1;
    record.name = name;
    record.billtype = payasyougobill;
    record.amount = record.snapAbalance = 150 * moneyscale;
    record.snapArepaymentstodate = 0;
    record.snapAnumrepaymentsmade = 0;
    record.snapAdate = {1, 0, 2026};
    record.snapApaymentdate = {15, 0, 2026};
    for (int index = 0; index < payments; ++index) {
        transaction &entry = record.transactions[payments - 1 - index];
        entry.transactiontype = paymenttransaction;
        entry.amount = 2500;
        entry.date = {std::int16_t(1 + index % 28), std::int16_t(index / 28 % 12), std::int16_t(2026 + index / 336)};
        entry.details = "Paid " + std::to_string(index);
    }
    runbillengine(record, {1, 0, 2030});
    return record;
}

std::vector<std::string> trnfiles(const fs::path &folder)
{
    return listfiles(folder.string(), ".trn").value_or(std::vector<std::string>{});
}

// The archive's file, read into the viewer, against the bill's list as it
// stood before the archive: every used entry, in the list's order, whole.
void expectwholelistinfile(const std::string &filename, const bill &before)
{
    ASSERT_TRUE(loadtransactionfile(filename));
    std::size_t read = 0;
    for (const transaction &entry : before.transactions) {
        if (entry.details.empty())
            continue;
        ASSERT_LT(read, std::size_t(transactioncount));
        EXPECT_TRUE(sametransaction(purgedtransactiontable[read], entry))
            << "entry " << read << ": " << entry.details.str() << " read as "
            << purgedtransactiontable[read].details.str();
        ++read;
    }
    EXPECT_GT(read, 0u);
    if (read < std::size_t(transactioncount)) {
        EXPECT_TRUE(purgedtransactiontable[read].details.empty()) << "the file holds more than the bill did";
    }
}

} // namespace

TEST_F(transactionarchive, apayasyougoarchivekeepsitsnewestdayanditsbalance)
{
    bill &power = paymentsbill(395);
    const money balance = power.currentbalance;
    const transaction newest = power.transactions[0];
    const auto before = std::make_unique<bill>(power);
    const archiveresult result = archivebilltransactions(power, folder.string(), "myprofile.pro", {1, 0, 2030});
    ASSERT_EQ(result.outcome, archiveoutcome::archived);
    EXPECT_EQ(result.freed, 394);
    EXPECT_EQ(result.filename, "myprofile Power Old Transactions 1st Jan 2026-3rd Mar 2027.trn");
    EXPECT_EQ(countfreetransactionslots(power), transactioncount - 1);
    EXPECT_TRUE(sametransaction(power.transactions[0], newest));
    // The next replay starts from the balance before the kept payment, so
    // the balance and the payments made stay what they were.
    EXPECT_EQ(power.snapAbalance, balance + 2500);
    EXPECT_EQ(runbillengine(power, {1, 0, 2030}).balance, balance);
    EXPECT_EQ(power.numrepaymentsmade, 395);
    EXPECT_EQ(power.oldestpermitteddate.day, newest.date.day);

    // The file holds every entry the bill had, the one it keeps too, newest
    // first, for the viewer; its dates name the span taken.
    EXPECT_TRUE(istransactionfileforprofile(result.filename, "myprofile.pro"));
    expectwholelistinfile(result.filename, *before);
    EXPECT_EQ(transactionfirstdate, "1st Jan 2026");
    EXPECT_EQ(transactionlastdate, "3rd Mar 2027");
    EXPECT_EQ(purgedtransactiontable[0].details, "Paid 394");
    EXPECT_EQ(purgedtransactiontable[1].details, "Paid 393");
    EXPECT_EQ(purgedtransactiontable[394].details, "Paid 0");
    EXPECT_TRUE(purgedtransactiontable[395].details.empty());
    EXPECT_EQ(purgedtransactiontable[394].runningbalance, 150 * moneyscale - 2500);
}

TEST_F(transactionarchive, asecondarchivegoesintoanewfile)
{
    bill &power = paymentsbill(395);
    const archiveresult first = archivebilltransactions(power, folder.string(), "myprofile.pro", {1, 0, 2030});
    ASSERT_EQ(first.outcome, archiveoutcome::archived);
    const std::string firsttext = readwholefile((folder / first.filename).string()).value_or("");
    // Nothing older than the newest day: nothing to archive, nothing written.
    EXPECT_EQ(archivebilltransactions(power, folder.string(), "myprofile.pro", {1, 0, 2030}).outcome,
              archiveoutcome::nothingtoarchive);
    EXPECT_EQ(trnfiles(folder).size(), 1u);

    // A file of the next archive's name already there, of other entries:
    // the archive takes the next free name and leaves that file alone.
    const std::string taken = "myprofile Power Old Transactions 3rd Mar 2027-11th Mar 2027.trn";
    write(taken, "someone else's\r\n");
    for (int index = 0; index < 3; ++index) {
        transaction entry = power.transactions[0];
        entry.date.day = std::int16_t(10 + index);
        entry.details = "Later " + std::to_string(index);
        movebilltransactions(power, 0, opentransactionslot);
        power.transactions[0] = entry;
    }
    power.transactions[0].date = {20, 2, 2027};
    sortbilltransactions(power);
    runbillengine(power, {1, 0, 2030});
    const auto before = std::make_unique<bill>(power);
    const archiveresult second = archivebilltransactions(power, folder.string(), "myprofile.pro", {1, 0, 2030});
    ASSERT_EQ(second.outcome, archiveoutcome::archived);
    EXPECT_NE(second.filename, first.filename);
    // The entry the first archive kept is in the second file as well.
    expectwholelistinfile(second.filename, *before);
    EXPECT_EQ(readwholefile((folder / taken).string()).value_or(""), "someone else's\r\n");
    EXPECT_EQ(readwholefile((folder / first.filename).string()).value_or(""), firsttext);
    EXPECT_EQ(trnfiles(folder).size(), 3u);
}

// An archive written before the profile that still held its entries was
// saved (the program stopped in between) is found again, not written twice.
TEST_F(transactionarchive, thesameentriesarchivedagainarethesamefile)
{
    const auto unsaved = std::make_unique<bill>();
    *unsaved = paymentsbill(395);
    const archiveresult first = archivebilltransactions(billtable[0], folder.string(), "myprofile.pro", {1, 0, 2030});
    ASSERT_EQ(first.outcome, archiveoutcome::archived);
    billtable[0] = *unsaved;
    const archiveresult again = archivebilltransactions(billtable[0], folder.string(), "myprofile.pro", {1, 0, 2030});
    ASSERT_EQ(again.outcome, archiveoutcome::archived);
    EXPECT_EQ(again.filename, first.filename);
    EXPECT_EQ(trnfiles(folder).size(), 1u);
}

// Whatever stands at the archive's name is left as it is and the next name
// taken; and only a plain file of the user's with no other name counts as
// this archive written before. A link or a second name (a hard link) of a
// file holding the very text, or another user's file, is someone else's:
// taking it would free the entries with their only copy where others can
// change it.
TEST_F(transactionarchive, whateverstandsatthenameisleftaloneandthenextnametaken)
{
    const std::string firstname = "myprofile Power Old Transactions 1st Jan 2026-3rd Mar 2027.trn";
    const std::string secondname = "myprofile Power Old Transactions 1st Jan 2026-3rd Mar 2027 (2).trn";
    // The archive's very text, from the same bill archived elsewhere.
    std::string text;
    {
        const fs::path elsewhere = folder / "elsewhere";
        fs::create_directory(elsewhere);
        paymentsbill(395);
        ASSERT_EQ(archivebilltransactions(billtable[0], elsewhere.string(), "myprofile.pro", {1, 0, 2030}).filename,
                  firstname);
        text = readwholefile((elsewhere / firstname).string()).value_or("");
        ASSERT_FALSE(text.empty());
    }
    // Written before its folder is opened to all: no save goes into such a folder.
    const fs::path open = folder / "open";
    fs::create_directory(open);
    const fs::path copy = open / "copy.trn";
    ASSERT_TRUE(writefileatomic(copy.string(), text));
    fs::permissions(open, fs::perms::all);

    struct plantedcase {
        const char *what;
        std::function<void(const fs::path &)> plant;
        std::function<bool(const fs::path &)> leftalone;
    };
    const auto sametext = [&text](const fs::path &at) { return readwholefile(at.string()).value_or("") == text; };
    std::vector<plantedcase> cases = {
        {"a pipe", [](const fs::path &at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         [](const fs::path &at) { return fs::is_fifo(at); }},
        {"a folder", [](const fs::path &at) { fs::create_directory(at); },
         [](const fs::path &at) { return fs::is_directory(fs::symlink_status(at)); }},
        {"a link to a file with the archive's text, in a folder others can write",
         [&copy](const fs::path &at) { fs::create_symlink(copy, at); },
         [&](const fs::path &at) { return fs::is_symlink(at) && sametext(copy); }},
        {"a second name of a file with the archive's text",
         [&copy](const fs::path &at) {
             fs::remove(copy.parent_path() / "hard.trn");
             fs::create_hard_link(copy, at);
         },
         [&](const fs::path &at) { return fs::hard_link_count(at) == 2 && sametext(at); }},
        {"a link that leads nowhere", [](const fs::path &at) { fs::create_symlink("/nowhere/at/all", at); },
         [](const fs::path &at) { return fs::is_symlink(at); }},
    };
    if (::getuid() == 0)
        cases.push_back({"another user's file with the archive's text",
                         [&text](const fs::path &at) {
                             ASSERT_TRUE(writefileatomic(at.string(), text));
                             ASSERT_EQ(::chown(at.c_str(), 65534, 65534), 0);
                         },
                         [&](const fs::path &at) { return sametext(at); }});
    int number = 0;
    for (const plantedcase &c : cases) {
        const fs::path profiles = folder / ("profiles" + std::to_string(++number));
        fs::create_directory(profiles);
        c.plant(profiles / firstname);
        paymentsbill(395);
        const archiveresult result =
            archivebilltransactions(billtable[0], profiles.string(), "myprofile.pro", {1, 0, 2030});
        EXPECT_EQ(result.outcome, archiveoutcome::archived) << c.what;
        EXPECT_EQ(result.filename, secondname) << c.what;
        EXPECT_EQ(result.freed, 394) << c.what;
        EXPECT_TRUE(c.leftalone(profiles / firstname)) << c.what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(profiles / secondname))) << c.what;
        EXPECT_TRUE(sametext(profiles / secondname)) << c.what;
        if (fs::is_directory(fs::symlink_status(profiles / firstname))) {
            EXPECT_TRUE(fs::is_empty(profiles / firstname)) << c.what;
        }
    }
    EXPECT_TRUE(sametext(copy));
}

// A profile's own files take up to 255 bytes ("<name>.pro" of a 251-letter
// name): its archives still get a name that fits, the profile's part of
// it cut short (never inside a letter), every copy number included. The
// file's first line still names the profile in full.
TEST_F(transactionarchive, aprofileofthelongestnamestillarchives)
{
    // 251 bytes: "a" and 125 letters of two bytes each.
    std::string profilefile = "a";
    for (int letter = 0; letter < 125; ++letter)
        profilefile += "é";
    profilefile += ".pro";
    bill &power = paymentsbill(395, "Gaz et électricité de la maison");
    const archiveresult result = archivebilltransactions(power, folder.string(), profilefile, {1, 0, 2030});
    ASSERT_EQ(result.outcome, archiveoutcome::archived);
    EXPECT_EQ(result.freed, 394);
    EXPECT_LE(result.filename.size(), longestarchivename);
    EXPECT_NE(result.filename.find(" Gaz et électricité de la maison Old Transactions 1st Jan 2026-3rd Mar 2027.trn"),
              std::string::npos)
        << result.filename;
    EXPECT_TRUE(QString::fromStdString(result.filename).toStdString() == result.filename) << "cut inside a letter";
    EXPECT_TRUE(istransactionfileforprofile(result.filename, profilefile));
    EXPECT_LE(archivefilename(profilefile, power.name.str(), "22nd Sep 2026", "23rd Sep 2026", 1000).size(),
              longestarchivename);
    // A bill's name as long as a profile's is cut too.
    EXPECT_LE(archivefilename(profilefile, std::string(300, 'b'), "1st Jan 2026", "2nd Mar 2027", 2).size(),
              longestarchivename);
}

// A disk that takes nothing (full, read-only): the entries stay where they
// are and no file appears.
TEST_F(transactionarchive, afailedwritefreesnothing)
{
    bill &power = paymentsbill(395);
    const auto before = std::make_unique<bill>(power);
    setfilewritesfail(true);
    const archiveresult result = archivebilltransactions(power, folder.string(), "myprofile.pro", {1, 0, 2030});
    setfilewritesfail(false);
    EXPECT_EQ(result.outcome, archiveoutcome::writefailed);
    for (int slot = 0; slot < transactioncount; ++slot)
        EXPECT_TRUE(sametransaction(power.transactions[slot], before->transactions[slot]) ||
                    (power.transactions[slot].details.empty() && before->transactions[slot].details.empty()));
    EXPECT_EQ(power.snapAbalance, before->snapAbalance);
    EXPECT_EQ(power.oldestpermitteddate.year, before->oldestpermitteddate.year);
    EXPECT_TRUE(trnfiles(folder).empty());
    EXPECT_EQ(archivebilltransactions(power, (folder / "missing").string(), "myprofile.pro", {1, 0, 2030}).outcome,
              archiveoutcome::writefailed);
}

// A disk with no room: the user is told that, not to look elsewhere.
TEST_F(transactionarchive, afulldiskissaidtohavenoroom)
{
    const fs::path small = folder / "small";
    fs::create_directory(small);
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=16k,mode=0700") != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    bill &power = paymentsbill(395);
    const archiveresult result = archivebilltransactions(power, small.string(), "myprofile.pro", {1, 0, 2030});
    const bool empty = fs::is_empty(small);
    ::umount(small.c_str());
    EXPECT_EQ(result.outcome, archiveoutcome::writefailed);
    EXPECT_EQ(std::string(archivefailuretext(result.error)), archivenoroomtext);
    EXPECT_EQ(std::string(archivefailuretext(EROFS)), archivenotallowedtext);
    EXPECT_TRUE(empty) << "a part of the archive was left";
    EXPECT_EQ(countfreetransactionslots(power), transactioncount - 395);
}

// A regular bill gives up what its last statement holds: the entries up to
// that day, whatever their number, but the statement's own lines stay.
TEST_F(transactionarchive, aregularbillkeepsitslaststatementandwhatfollows)
{
    bill &card = billtable[0];
    card.inuse = 1;
    card.name = "Card";
    card.billtype = regularpaymentsbill;
    card.snapAdate = {1, 0, 2026};
    card.snapBdate = {31, 0, 2026};
    card.snapBbalance = 480 * moneyscale;
    card.snapBpaymentdate = {15, 1, 2026};
    card.snapBinterestrate = 22 * moneyscale;
    card.snapBpayinginterest = 1;
    const struct {
        billdate date;
        std::int16_t type;
        const char *details;
    } entries[] = {
        {{3, 1, 2026}, paymenttransaction, "Paid"},         {{31, 0, 2026}, statementtransaction, "#Statement"},
        {{31, 0, 2026}, statementtransaction, "#Closing"},  {{31, 0, 2026}, paymenttransaction, "Paid on the day"},
        {{20, 0, 2026}, interestchargetransaction, "Shop"}, {{2, 0, 2026}, noticetransaction, "Notice"},
    };
    int slot = 0;
    for (const auto &e : entries) {
        card.transactions[slot].date = e.date;
        card.transactions[slot].transactiontype = e.type;
        card.transactions[slot].amount = moneyscale;
        card.transactions[slot++].details = e.details;
    }
    const auto before = std::make_unique<bill>(card);
    const archiveresult result = archivebilltransactions(card, folder.string(), "myprofile.pro", {1, 2, 2026});
    ASSERT_EQ(result.outcome, archiveoutcome::archived);
    EXPECT_EQ(result.filename, "myprofile Card Old Transactions 1st Jan 2026-31st Jan 2026.trn");
    EXPECT_EQ(result.freed, 3);
    // The file holds the six entries: the three taken and the three kept.
    expectwholelistinfile(result.filename, *before);
    EXPECT_EQ(card.transactions[0].details, "Paid");
    EXPECT_EQ(card.transactions[1].details, "#Statement");
    EXPECT_EQ(card.transactions[2].details, "#Closing");
    EXPECT_TRUE(card.transactions[3].details.empty());
    EXPECT_EQ(card.snapAbalance, 480 * moneyscale);
    EXPECT_TRUE(card.snapAdate.day == 31 && card.snapAdate.month == 0);
    EXPECT_EQ(card.snapAinterestrate, 22 * moneyscale);
    EXPECT_EQ(card.snapApayinginterest, 1);
    EXPECT_TRUE(card.oldestpermitteddate.day == 1 && card.oldestpermitteddate.month == 1);
    EXPECT_EQ(card.keepinfolines, 1);
}

// A card whose payment date is its period's last day, archived at that
// statement, goes on checking its payment dates as it did before: the
// statement's state holds that day's check.
TEST_F(transactionarchive, acardarchivedatastatementonitspaymentdategoeson)
{
    const referencecase *c = nullptr;
    for (const referencecase &each : referencecases)
        if (std::string_view(each.name) == "card due on its statement day")
            c = &each;
    ASSERT_NE(c, nullptr);
    bill &card = billtable[0];
    makebill(card, *c);
    billengineresult result = runbillengine(card, {2, 3, 2026});
    ASSERT_EQ(archivebilltransactions(card, folder.string(), "myprofile.pro", {2, 3, 2026}).outcome,
              archiveoutcome::archived);
    result = runbillengine(card, c->today);
    ASSERT_FALSE(result.overflow);
    EXPECT_EQ(card.numpartialrepayments, c->expected.partial);
    EXPECT_EQ(card.arrears, c->expected.arrears);
    EXPECT_EQ(card.paymentdate.day, c->expected.paymentdate.day);
    EXPECT_EQ(card.paymentdate.month, c->expected.paymentdate.month);
    EXPECT_EQ(card.snapBbalance, c->expected.snapBbalance);
}

TEST_F(transactionarchive, abillsnameisonefileoftheprofilefolder)
{
    const struct {
        const char *name, *safe;
    } cases[] = {{"Power", "Power"},        {"../../etc/passwd", "_.__._etc_passwd"},
                 {"a\\b", "a_b"},           {".hidden", "_hidden"},
                 {"tab\there", "tab_here"}, {"Gas & Water", "Gas & Water"}};
    for (const auto &c : cases)
        EXPECT_EQ(safefilenamepart(c.name), c.safe) << c.name;
    EXPECT_EQ(archivefilename("myprofile.pro", "Power", "1st Jan 2008", "31st Mar 2008", 1),
              "myprofile Power Old Transactions 1st Jan 2008-31st Mar 2008.trn");
    EXPECT_EQ(archivefilename("myprofile.pro", "a/b", "1st Jan 2008", "31st Mar 2008", 2),
              "myprofile a_b Old Transactions 1st Jan 2008-31st Mar 2008 (2).trn");
}
