// The reminder log's table: adding with room made from done entries, the
// finds and removals, the order of the list, the pop-up on screen that keeps
// naming its entry, the alerted list, and Reminderlog.tmp written and read.
#include "organiser/reminderlog.h"

#include "organiser/daytable.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

class reminderlogtest : public ::testing::Test
{
  protected:
    datetime clock{2028, 3, 10, 9, 0, 0, 0};

    void SetUp() override
    {
        setclocksource([this] { return clock; });
        clearprofiledata();
    }

    static std::uint16_t adddaily(std::int16_t item, std::int16_t day, std::int16_t month, std::int16_t time,
                                  const std::string &text)
    {
        return addreminderlogentry(dailyreminderkind, item, 0, day, month, time, text, 0, 0);
    }

    // The reminder a daily entry read from the file belongs to.
    static void storedaily(std::int16_t slot, std::int16_t day, std::int16_t month, std::int16_t time,
                           const std::string &text)
    {
        dailyreminder &reminder = daytable[finddayrecord(day, month)].daily[slot];
        reminder.time = time;
        reminder.text = text;
    }
};

TEST_F(reminderlogtest, AFullLogMakesRoomFromItsOldestDoneThenAnsweredEntries)
{
    for (int index = 0; index < reminderlogcount; ++index)
        ASSERT_EQ(adddaily(std::int16_t(index % 50), std::int16_t(1 + index % 28), std::int16_t(5), 1000,
                           "R" + std::to_string(index)),
                  index);
    EXPECT_EQ(pendingdailycount, reminderlogcount);
    // None done: nothing is added and no counter moves.
    EXPECT_EQ(adddaily(1, 2, 6, 900, "Late"), nopopupentry);
    EXPECT_EQ(pendingdailycount, reminderlogcount);

    // Two done entries; the one of the earlier date goes first, whatever its place.
    reminderlog[700].state = reminderdone; // 1 June
    reminderlog[30].state = reminderdone;  // 3 June
    reminderlog[700].snoozestate = remindersnoozing;
    reminderlog[700].snoozeuntil = 12345;
    reminderlog[700].urgentmark = 1;
    EXPECT_EQ(pendingreminderlogcount(dailyreminderkind), reminderlogcount - 2);
    EXPECT_EQ(adddaily(7, 2, 6, 900, "Late"), 700);
    const reminderpopup &added = reminderlog[700];
    EXPECT_EQ(added.text, "Late");
    EXPECT_EQ(added.state, reminderqueued);
    EXPECT_EQ(added.active, 1);
    // The new reminder starts with a clean snooze state.
    EXPECT_EQ(added.snoozestate, -1);
    EXPECT_EQ(added.snoozeuntil, 0);
    EXPECT_EQ(added.urgentmark, 0);
    EXPECT_EQ(adddaily(8, 2, 6, 901, "Later"), 30);
    EXPECT_EQ(adddaily(9, 2, 6, 902, "No room"), nopopupentry);
    EXPECT_EQ(pendingdailycount, reminderlogcount);

    // Then the oldest entry already answered (a general reminder keeps its
    // entry, answered, until its day); one still snoozing never makes room.
    reminderlog[400].active = 0;
    reminderlog[400].snoozestate = remindersnoozing;
    reminderlog[500].active = 0;
    EXPECT_EQ(adddaily(9, 2, 6, 903, "In place of an answered one"), 500);
    EXPECT_EQ(adddaily(9, 2, 6, 904, "No room"), nopopupentry);
    EXPECT_EQ(reminderlog[400].text, "R400");
}

TEST_F(reminderlogtest, FindsAndRemovalsMatchTheirKeys)
{
    const std::int16_t march10 = finddayrecord(10, 2);
    adddaily(4, 10, 2, 1000, "Plain");
    addreminderlogentry(dailyreminderkind, 5, 0, 10, 2, 1100, "Warning", 0, 1);
    addreminderlogentry(supportmessagekind, -1, -1, -1, -1, 0, "Support", 0, 0);
    adddaily(4, 10, 2, 1000, "Second copy");

    EXPECT_TRUE(isreminderlogged(dailyreminderkind, 2, 10, 5, 0));
    EXPECT_FALSE(isreminderlogged(dailyreminderkind, 2, 10, 5, 1)); // a warning is not the reminder
    EXPECT_EQ(findreminderlogentry(dailyreminderkind, 2, 10, 4), 0);
    EXPECT_EQ(findreminderlogentry(dailyreminderkind, 2, 11, 4), nopopupentry);

    // Every entry of the reminder goes; one row goes by its index.
    freereminderlogindex(3);
    EXPECT_EQ(findreminderlogentry(dailyreminderkind, 2, 10, 4), 0);
    adddaily(4, 10, 2, 1000, "Second copy");
    removereminderlogentry(dailyreminderkind, march10, 4);
    EXPECT_EQ(findreminderlogentry(dailyreminderkind, 2, 10, 4), nopopupentry);
    adddaily(4, 10, 2, 1000, "Second copy");
    removereminderlogwarning(dailyreminderkind, 2, 10, 5);
    EXPECT_FALSE(isreminderlogged(dailyreminderkind, 2, 10, 5, 0));
    removereminderlogkind(supportmessagekind);
    EXPECT_EQ(pendingdailycount, 1);
    compactreminderlog();
    EXPECT_EQ(reminderlog[0].text, "Second copy");
    EXPECT_EQ(reminderlog[1].inuse, 0);
}

TEST_F(reminderlogtest, TheShownEntryKeepsItsPopupWhileOthersMove)
{
    for (int index = 0; index < 6; ++index)
        adddaily(std::int16_t(index), 10, 2, std::int16_t(800 + index), "R" + std::to_string(index));
    choosepopupentry(4);
    const std::int16_t march10 = finddayrecord(10, 2);
    // Entries below it go and the log is compacted: it still names "R4".
    removereminderlogentry(dailyreminderkind, march10, 1);
    removereminderlogentry(dailyreminderkind, march10, 2);
    compactreminderlog();
    ASSERT_LT(currentpopupentry, reminderlogcount);
    EXPECT_EQ(reminderlog[currentpopupentry].text, "R4");
    // The list's sort moves it to the front when it turns urgent.
    reminderlog[currentpopupentry].state = reminderurgent;
    sortreminderlog(logordernewestfirst);
    EXPECT_EQ(currentpopupentry, 0);
    EXPECT_EQ(reminderlog[0].text, "R4");
    EXPECT_EQ(reminderlog[1].text, "R5"); // then the latest time first
    // Its own entry removed, the pop-up names none rather than a neighbour.
    removereminderlogentry(dailyreminderkind, march10, 4);
    EXPECT_EQ(currentpopupentry, nopopupentry);
}

TEST_F(reminderlogtest, SortOrdersByDateWithUrgentEntriesFirst)
{
    adddaily(0, 1, 0, 900, "January");
    adddaily(1, 31, 11, 900, "December");
    adddaily(2, 15, 5, 900, "June");
    struct orderedcase {
        std::int16_t logorder;
        const char *first, *second, *third;
    };
    for (const orderedcase &c : {orderedcase{logordernewestfirst, "December", "June", "January"},
                                 orderedcase{logorderoldestfirst, "January", "June", "December"}}) {
        sortreminderlog(c.logorder);
        EXPECT_EQ(reminderlog[0].text, c.first);
        EXPECT_EQ(reminderlog[1].text, c.second);
        EXPECT_EQ(reminderlog[2].text, c.third);
    }
    reminderlog[2].state = reminderurgent; // December, last in oldest-first order
    sortreminderlog(logorderoldestfirst);
    EXPECT_EQ(reminderlog[0].text, "December");
    EXPECT_EQ(reminderlog[1].text, "January");
}

TEST_F(reminderlogtest, ClearingTheAlertedListDropsOnlyWarnings)
{
    addreminderlogentry(generalreminderkind, 3, 0, 12, 2, 0, "Warning", 0, 1);
    addalertedentry(generalreminderkind, 12, 2, 3);
    adddaily(7, 12, 2, 1000, "Due");
    addalertedentry(dailyreminderkind, 12, 2, 7);
    EXPECT_TRUE(isalerted(generalreminderkind, 12, 2, 3));
    EXPECT_FALSE(isalerted(generalreminderkind, 12, 2, 4));
    clearalertedlist();
    EXPECT_FALSE(isalerted(generalreminderkind, 12, 2, 3));
    EXPECT_FALSE(isreminderlogged(generalreminderkind, 2, 12, 3, 0));
    // The daily warning had been replaced by the reminder itself: it stays.
    EXPECT_TRUE(isreminderlogged(dailyreminderkind, 2, 12, 7, 1));
}

TEST_F(reminderlogtest, TheFileCarriesEveryFieldAndASnoozeAcrossASkinChange)
{
    addreminderlogentry(billreminderkind, 12, 2, 20, 3, 0, "Gas $10.00", 1, 1);
    adddaily(3, 10, 2, 1415, "Ring the \"vet\"\nat two");
    storedaily(3, 10, 2, 1415, "Ring the \"vet\"\nat two");
    addreminderlogentry(timerexpiredkind, -1, -1, -1, -1, 0, "The Timer you set has expired", 0, 0);
    reminderlog[0].spare = 77;
    reminderlog[0].state = reminderurgent;
    reminderlog[1].active = 0;
    reminderlog[1].snoozestate = remindersnoozing;
    reminderlog[1].snoozeuntil = datetominutes(2028, 2, 10, 1425);
    reminderlog[2].state = reminderdone;
    reminderlog[2].active = 0;

    const std::filesystem::path folder = maketestfolder("reminderlog");
    const std::string path = (folder / "log.tmp").string();
    ASSERT_TRUE(savereminderlog(path));
    clearreminderlog();
    ASSERT_TRUE(loadreminderlog(path));
    EXPECT_FALSE(fileexists(path));
    std::filesystem::remove_all(folder);
    EXPECT_EQ(pendingbillcount, 1);
    EXPECT_EQ(pendingdailycount, 1);

    const reminderpopup &bill = reminderlog[0];
    EXPECT_EQ(bill.spare, 77);
    EXPECT_EQ(bill.kind, billreminderkind);
    EXPECT_EQ(bill.state, reminderurgent);
    EXPECT_EQ(bill.item, 12);
    EXPECT_EQ(bill.weekday, 2);
    EXPECT_EQ(bill.day, 20);
    EXPECT_EQ(bill.month, 3);
    EXPECT_EQ(bill.weeklyoverdue, 1);
    EXPECT_EQ(bill.advancewarning, 1);
    EXPECT_EQ(bill.active, 1);
    EXPECT_EQ(bill.snoozestate, -1);
    const reminderpopup &daily = reminderlog[1];
    EXPECT_EQ(daily.text, "Ring the \"vet\"\nat two");
    EXPECT_EQ(daily.time, 1415);
    EXPECT_EQ(daily.snoozestate, remindersnoozing);
    EXPECT_EQ(daily.snoozeuntil, datetominutes(2028, 2, 10, 1425));
    EXPECT_EQ(reminderlog[2].state, reminderdone);
    EXPECT_EQ(reminderlog[2].snoozestate, -1);
    EXPECT_EQ(reminderlog[3].inuse, 0);
}

TEST_F(reminderlogtest, EntriesReadBackFollowTheirRemindersAndLeaveWithoutThem)
{
    // Written when the day's slots were in another order; one reminder has
    // gone since (its entry would otherwise answer for the slot's new one).
    adddaily(0, 10, 2, 900, "Dentist");
    adddaily(1, 10, 2, 1000, "Gone");
    addreminderlogentry(billreminderkind, 4, 2, 20, 3, 0, "Gas", 0, 0);
    std::string text;
    formatreminderlog(text);
    clearprofiledata();
    storedaily(0, 10, 2, 1000, "Someone else");
    storedaily(5, 10, 2, 900, "Dentist");
    ASSERT_TRUE(readreminderlog(text));
    EXPECT_EQ(reminderlog[0].text, "Dentist");
    EXPECT_EQ(reminderlog[0].item, 5);
    EXPECT_EQ(reminderlog[1].kind, billreminderkind);
    EXPECT_EQ(reminderlog[2].inuse, 0);
    EXPECT_EQ(pendingdailycount, 1);
}

TEST_F(reminderlogtest, TheReaderTakesFlagsLooselyAndStopsAtBrokenGroups)
{
    const std::string good = "TRUE\nfalse\nFALSE\nFALSE\n065\n-1 1 3 4 0 10 2 900\n 0.00000000000000E+0000\n";
    storedaily(4, 10, 2, 900, "A");
    struct readcase {
        std::string text;
        bool readable;
        int entries;
    };
    const readcase cases[] = {
        {good, true, 1},
        {good + good, true, 2},
        {good + "TRUE\nTRUE\n", false, 1},                                                // a cut group
        {good + "TRUE\nTRUE\nFALSE\nFALSE\n0x6\n-1 1 3 4 0 10 2 900\n0\n", false, 1},     // bad text code
        {good + "TRUE\nTRUE\nFALSE\nFALSE\n065\n-1 1 three 4 0 10 2 900\n0\n", false, 1}, // not a number
        {"TRUE\nTRUE\nFALSE\nFALSE\n065\n-1 77 3 4 0 10 2 900\n0\n" + good, true, 1},     // unknown kind skipped
        {"TRUE\nTRUE\nFALSE\nFALSE\n065\n-1 11 9 4000 9 99 40 9999\nnan\n", true, 1},     // out of range
    };
    for (const readcase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readreminderlog(c.text), c.readable);
        int entries = 0;
        for (const reminderpopup &entry : reminderlog)
            entries += entry.inuse;
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(pendingdailycount + pendingbillcount, c.entries);
    }
    // "false" in small letters reads as on; the out-of-range values fall back.
    readreminderlog(good);
    EXPECT_EQ(reminderlog[0].active, 1);
    readreminderlog(cases[6].text);
    EXPECT_EQ(reminderlog[0].state, reminderqueued);
    EXPECT_EQ(reminderlog[0].item, -1);
    EXPECT_EQ(reminderlog[0].day, -1);
    EXPECT_EQ(reminderlog[0].month, -1);
    EXPECT_EQ(reminderlog[0].time, 0);
    EXPECT_EQ(reminderlog[0].snoozeuntil, 0);
}

} // namespace
