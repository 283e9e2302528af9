// Old-transaction files read back for viewing: the owner on line 1, the two
// dates, five lines per entry with every number range-checked; another
// profile's file is refused whatever its name; a damaged file keeps the
// entries read before the damage.
#include "bills/transactionarchive.h"

#include "bills/transactiontext.h"
#include "platform/files.h"
#include "skin/formids.h"
#include "skin/listpresses.h"
#include "skin/mywindowids.h"
#include "skin/textcode.h"
#include "skin/textfields.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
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
    ASSERT_TRUE(loadtransactionfile("r.trn")) << "values out of range are not damage; blank lines at the end neither";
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

TEST_F(transactionarchive, theviewernamestheselectedbill)
{
    billtable[7].inuse = 1;
    billtable[7].name = "Power";
    selectedrecord = 7;
    write("p.trn", filetext("me.pro", {}));
    EXPECT_TRUE(loadtransactionfile("p.trn"));
    EXPECT_EQ(textitems[findtextitem("purgedtransactionsbill")].text, "Power");
}

} // namespace
