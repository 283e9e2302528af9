// The daily and general slots' engine on the day table alone: what a new
// reminder, an editor's commit and a general text do to a day, and why one is
// refused, with no window and no message.
#include "organiser/daytable.h"
#include "organiser/reminderslots.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class reminderslotengine : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Pinning the clock makes today's date the same on every run, so the record found below is
        // always the same day.
        setclocksource([] { return datetime{2028, 6, 15, 9, 30, 0, 0}; });
        clearprofiledata();
        // finddayrecord takes the day of the month and a zero-based month, so (15, 5) is 15 June,
        // the pinned date.
        today = finddayrecord(15, 5);
        ASSERT_NE(today, nodayrecord);
    }
    void TearDown() override
    {
        // An empty function clears the pinned source, so the fixed date does not carry into tests
        // that run afterwards.
        setclocksource({});
    }

    // Index into daytable of the pinned date's record; SetUp sets it and every helper reads it.
    std::int16_t today = 0;

    void put(std::int16_t time, const char *text) const
    {
        // The first argument is passed as 0 throughout these tests; a refused time records a fatal
        // failure and returns from this helper.
        ASSERT_TRUE(setreminderattime(0, today, time, text));
    }
    std::string textat(std::int16_t time) const
    {
        const std::int16_t slot = findreminderslotbytime(today, time);
        return slot < 0 ? std::string("<none>") : daytable[today].daily[slot].text.str();
    }
    // Every free slot taken, by reminders between the hours.
    void fillday() const
    {
        // A free slot holds freeslottime, so the loop runs until none is left, placing fillers at
        // 0:01, 0:02 and onward, one per call to put.
        for (std::int16_t time = 1; findreminderslotbytime(today, freeslottime) >= 0; ++time)
            put(time, "filler");
    }
};

TEST_F(reminderslotengine, ATypedClockTimeIsItsMinuteOfTheDay)
{
    // A typed 12-hour reading and the daily time it should give; -1 means the reading is refused.
    struct clockcase {
        std::int32_t hour, minute;
        bool pm;
        std::int16_t time;
    };
    // The time is hour times 100 plus minute on a 24-hour clock: 1:15 pm gives 13*100+15 = 1315,
    // 12:05 am gives 5, 12:30 pm stays 1230; hour 0 or 13 and minute 60 or -1 give -1.
    for (const clockcase c : {clockcase{12, 0, false, 0},
                              {12, 5, false, 5},
                              {1, 0, false, 100},
                              {11, 59, false, 1159},
                              {12, 0, true, 1200},
                              {12, 30, true, 1230},
                              {1, 15, true, 1315},
                              {11, 59, true, 2359},
                              {0, 0, false, -1},
                              {13, 0, false, -1},
                              {7, 60, true, -1},
                              {7, -1, false, -1}})
        EXPECT_EQ(dailytimeofclock(c.hour, c.minute, c.pm), c.time) << c.hour << ":" << c.minute << " pm " << c.pm;
}

TEST_F(reminderslotengine, ANewReminderIsStoredOrRefusedWithItsReason)
{
    // adddailyreminder stores the text in a slot found by its time and enables that slot, as the
    // check two lines down confirms.
    EXPECT_EQ(adddailyreminder(today, 900, "Dentist"), reminderchange::stored);
    EXPECT_EQ(textat(900), "Dentist");
    EXPECT_EQ(daytable[today].daily[findreminderslotbytime(today, 900)].enabled, 1);

    // Another at the same time is a clash, and the first keeps its text.
    EXPECT_EQ(dailyreminderroom(today, 900), reminderchange::clash);
    EXPECT_EQ(adddailyreminder(today, 900, "Haircut"), reminderchange::clash);
    EXPECT_EQ(textat(900), "Dentist");

    // An empty hour row always has room; a time between the hours needs a free slot.
    fillday();
    // 10:00 lands on an hour row, so it is stored even though fillday left no free slot; 10:45
    // would need a free slot, so it is refused and no slot for it appears.
    EXPECT_EQ(adddailyreminder(today, 1000, "Call"), reminderchange::stored);
    EXPECT_EQ(adddailyreminder(today, 1045, "Coffee"), reminderchange::full);
    EXPECT_EQ(textat(1045), "<none>");

    // None of these is a valid time: -1, freeslottime, which marks a free slot, and 960, whose
    // minute part is 60.
    for (const std::int16_t badtime : {std::int16_t(-1), freeslottime, std::int16_t(960)})
        EXPECT_EQ(dailyreminderroom(today, badtime), reminderchange::invalid) << badtime;
    // A day index one past the end of the table is refused the same way as a bad time.
    EXPECT_EQ(dailyreminderroom(daytablesize, 900), reminderchange::invalid);
}

TEST_F(reminderslotengine, TheDailyEditorsCommitIsDecidedBeforeAnythingChanges)
{
    using step = dailyeditplan::step;
    // One commit of the daily editor: how the day is set up first, the row the editor was opened
    // on, what was typed, and the plan that should come back.
    struct editcase {
        const char *name;
        // Prefill flags: Dentist at 900, Coffee at 920, Taken at 915, and fillday's fillers to use
        // up every free slot.
        bool dentistat900, coffeeat920, taken915, full;
        std::int16_t slottime; // the row the editor was opened on
        // True when the editor row is a slot between the hours rather than an hour row.
        bool offhour;
        // Minutes typed after the hour; the planned time is 900 plus these, so 15 gives 915, while
        // 60 is no minute and gives invalid.
        int minutes;
        const char *text;
        reminderchange outcome;
        step how;
        std::int16_t closesat; // -1: stays open
    };
    const editcase cases[] = {
        {"an empty hour row takes the text", false, false, false, false, 900, false, 0, "Dentist",
         reminderchange::stored, step::store, 900},
        {"minutes on an empty hour row add one", false, false, false, false, 900, false, 15, "Dentist",
         reminderchange::stored, step::store, 915},
        {"a used minute clashes", false, false, true, false, 900, false, 15, "Dentist", reminderchange::clash,
         step::none, -1},
        {"the hour's reminder moves, its row kept", true, false, false, false, 900, false, 30, "Dentist",
         reminderchange::stored, step::movekeephour, 930},
        {"a new text beside the hour's is a new one", true, false, false, false, 900, false, 30, "Other",
         reminderchange::stored, step::store, 930},
        {"a new one on a full day is refused", true, false, false, true, 900, false, 30, "Other", reminderchange::full,
         step::none, -1},
        {"an off-hour reminder moves to its new minute", false, true, false, false, 920, true, 40, "Coffee",
         reminderchange::stored, step::move, 940},
        {"an off-hour reminder moves onto its empty hour", false, true, false, false, 920, true, 0, "Coffee",
         reminderchange::stored, step::move, 900},
        {"onto a used hour it clashes", true, true, false, false, 920, true, 0, "Coffee", reminderchange::clash,
         step::none, -1},
        {"the same text at the same time changes nothing", true, false, false, false, 900, false, 0, "Dentist",
         reminderchange::unchanged, step::none, 900},
        {"a new text at the same time replaces it", true, false, false, false, 900, false, 0, "Dentist at 9",
         reminderchange::stored, step::retext, 900},
        {"a minute past the hour is no minute", true, false, false, false, 900, false, 60, "Dentist",
         reminderchange::invalid, step::none, -1},
    };
    for (const editcase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty profile, so one case's reminders never affect another
        // case.
        clearprofiledata();
        if (c.dentistat900)
            put(900, "Dentist");
        if (c.coffeeat920)
            put(920, "Coffee");
        if (c.taken915)
            put(915, "Taken");
        if (c.full)
            fillday();
        // The editor row has to exist: for 900 it is the hour row, and for 920 it is the Coffee
        // slot put there above.
        const std::int16_t slot = findreminderslotbytime(today, c.slottime);
        ASSERT_GE(slot, 0);
        // A copy of the whole day is taken before planning and compared slot by slot after it.
        const day before = daytable[today];

        // 900 is the hour shown by the editor; the plan's time is that hour plus c.minutes, as in
        // 900 + 30 = 930.
        const dailyeditplan plan = plandailyedit(today, slot, 900, c.minutes, c.text, c.offhour);
        EXPECT_EQ(plan.outcome, c.outcome);
        EXPECT_EQ(plan.how, c.how);
        // closes is true exactly when the case expects the editor to close, and only then is the
        // planned time compared.
        EXPECT_EQ(plan.closes, c.closesat >= 0);
        if (c.closesat >= 0) {
            EXPECT_EQ(plan.time, c.closesat);
        }
        // Planning has to leave every slot's time and text as it was, for refused, unchanged and
        // stored outcomes alike.
        for (int s = 0; s < dailyslotcount; ++s) {
            EXPECT_EQ(daytable[today].daily[s].time, before.daily[s].time) << "planning changed slot " << s;
            EXPECT_EQ(daytable[today].daily[s].text, before.daily[s].text) << "planning changed slot " << s;
        }
    }
}

TEST_F(reminderslotengine, AMoveKeepsTheHourRowOrFreesTheOffHourSlot)
{
    // Dentist sits on the 9 o'clock hour row, and Coffee sits in a slot between the hours.
    put(900, "Dentist");
    put(920, "Coffee");
    std::int16_t slot = findreminderslotbytime(today, 900);
    applydailyedit(today, slot, plandailyedit(today, slot, 900, 30, "Dentist", false), "Dentist");
    EXPECT_EQ(textat(930), "Dentist");
    EXPECT_EQ(textat(900), "") << "the hour row stays, empty";

    slot = findreminderslotbytime(today, 920);
    // The off-hour move changes time and text together; the text passed to applydailyedit is the
    // one stored, and afterwards no slot has time 920.
    applydailyedit(today, slot, plandailyedit(today, slot, 900, 45, "Coffee with Ann", true), "Coffee with Ann");
    EXPECT_EQ(textat(945), "Coffee with Ann");
    EXPECT_EQ(textat(920), "<none>") << "the slot between the hours is free again";

    // A refused plan changes nothing when applied.
    slot = findreminderslotbytime(today, 930);
    // 945 already holds Coffee with Ann, so moving Dentist there is planned as a clash.
    const dailyeditplan clash = plandailyedit(today, slot, 900, 45, "Dentist", false);
    ASSERT_EQ(clash.outcome, reminderchange::clash);
    applydailyedit(today, slot, clash, "Dentist");
    EXPECT_EQ(textat(930), "Dentist");
    EXPECT_EQ(textat(945), "Coffee with Ann");
}

TEST_F(reminderslotengine, AGeneralTextFillsItsSlotAndTheDayClosesUp)
{
    // Slot 3 is asked for on an empty day, yet the text ends up in slot 0.
    EXPECT_EQ(storegeneraltext(today, 3, "Pay rent"), reminderchange::stored);
    EXPECT_EQ(daytable[today].general[0].text, "Pay rent") << "the gap before it closed";
    EXPECT_EQ(daytable[today].general[0].inuse, 1);
    // A stored general text is marked in use, and its mark field is -1.
    EXPECT_EQ(daytable[today].general[0].mark, -1);
    // Slot generalslotcount is one past the last slot, and nodayrecord is no day; both are refused
    // with invalid.
    EXPECT_EQ(storegeneraltext(today, generalslotcount, "x"), reminderchange::invalid);
    EXPECT_EQ(storegeneraltext(nodayrecord, 0, "x"), reminderchange::invalid);
}

TEST_F(reminderslotengine, ANewGeneralTextHasRoomOrIsRefusedWithItsReason)
{
    // firstfreegeneralslot gives the lowest empty slot index, or -1 when there is none.
    EXPECT_EQ(firstfreegeneralslot(today), 0);
    // Slot -1 asks about adding a new text, not about editing an existing slot.
    EXPECT_EQ(generalreminderroom(today, -1, "Pay rent"), reminderchange::stored);
    ASSERT_EQ(storegeneraltext(today, 0, "Pay rent"), reminderchange::stored);
    EXPECT_EQ(firstfreegeneralslot(today), 1);

    struct roomcase {
        std::int16_t day, slot;
        const char *text;
        reminderchange room;
    };
    // The day has Pay rent in slot 0; matching ignores letter case, and an edit of the slot that
    // holds the same text is no clash.
    for (const roomcase c : {roomcase{today, -1, "PAY RENT", reminderchange::clash}, // letter case ignored
                             {today, 0, "pay rent", reminderchange::stored},         // its own slot is no clash
                             {today, 1, "Pay rent", reminderchange::clash},
                             {today, -1, "Water plants", reminderchange::stored},
                             {today, generalslotcount, "x", reminderchange::invalid},
                             {nodayrecord, -1, "x", reminderchange::invalid}})
        EXPECT_EQ(generalreminderroom(c.day, c.slot, c.text), c.room) << c.text << " in slot " << c.slot;
    EXPECT_EQ(daytable[today].general[0].text, "Pay rent") << "asking changes nothing";

    // This fills slots 1 through generalslotcount-1, so with slot 0 no slot is free.
    for (std::int16_t slot = 1; slot < generalslotcount; ++slot)
        storegeneraltext(today, slot, "item " + std::to_string(slot));
    EXPECT_EQ(firstfreegeneralslot(today), -1);
    // Every slot is taken, so a new text is full, but an edit of slot 3 reuses its own slot.
    EXPECT_EQ(generalreminderroom(today, -1, "One more"), reminderchange::full);
    EXPECT_EQ(generalreminderroom(today, 3, "Changed"), reminderchange::stored) << "an edit needs no free slot";
    EXPECT_EQ(firstfreegeneralslot(nodayrecord), -1);
}

TEST_F(reminderslotengine, AGeneralRowOpensItsEditorOrSaysWhyNot)
{
    ASSERT_EQ(storegeneraltext(today, 0, "Pay rent"), reminderchange::stored);
    // Midsummer lands in slot 1, after Pay rent, and the openings below treat it as a special
    // event.
    ASSERT_GE(placegeneralreminder(today, "Midsummer", 1), 0);
    const std::int16_t special = 1;
    ASSERT_EQ(daytable[today].general[special].text, "Midsummer");
    // The special-event flag set on a slot without text must open nothing.
    daytable[today].general[2].specialevent = 1; // a generated slot left without text

    struct openingcase {
        std::int16_t day, slot;
        generalopening opening;
    };
    // A plain text opens its editor, Midsummer opens the special-event view, and slot 2's flag
    // without text opens nothing. Empty slot 3 offers a new reminder, and indexes -1,
    // generalslotcount and nodayrecord open nothing.
    for (const openingcase c : {openingcase{today, 0, generalopening::edit},
                                {today, special, generalopening::specialevent},
                                {today, 2, generalopening::none},
                                {today, 3, generalopening::newreminder},
                                {today, generalslotcount, generalopening::none},
                                {today, -1, generalopening::none},
                                {nodayrecord, 0, generalopening::none}})
        EXPECT_EQ(generalslotopening(c.day, c.slot), c.opening) << "slot " << c.slot << " of day " << c.day;
    EXPECT_EQ(daytable[today].general[special].text, "Midsummer") << "asking changes nothing";
}

TEST_F(reminderslotengine, TheDailyRowsNameTheirSlotsInTimeOrder)
{
    // The reminders are stored out of time order, so any order in the rows has to come from their
    // times.
    ASSERT_TRUE(setreminderattime(0, today, 1745, "Gym"));
    ASSERT_TRUE(setreminderattime(0, today, 930, "Dentist"));
    ASSERT_TRUE(setreminderattime(0, today, 5, "Just after midnight"));
    // dailyreminderrows fills one entry per listed slot, so dailyslotcount entries are the most it
    // can need.
    std::uint16_t rows[dailyslotcount];
    const int count = dailyreminderrows(today, rows);
    // More than three rows come back, so rows with empty text are listed too; the loop collects
    // only non-empty texts for the order check.
    ASSERT_GT(count, 3);
    std::vector<std::string> texts;
    for (int row = 0; row < count; ++row) {
        const dailyreminder &slot = daytable[today].daily[rows[row]];
        EXPECT_NE(slot.time, freeslottime) << "a free slot has no row";
        if (row > 0) {
            // Each row's time is no earlier than the row before it.
            EXPECT_LE(daytable[today].daily[rows[row - 1]].time, slot.time) << "row " << row;
        }
        if (!slot.text.empty())
            texts.push_back(slot.text.str());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Just after midnight", "Dentist", "Gym"}));
    EXPECT_EQ(dailyreminderrows(nodayrecord, rows), 0);
}

TEST_F(reminderslotengine, TheGeneralRowsAreTheSlotsWithAText)
{
    std::uint16_t rows[generalslotcount];
    EXPECT_EQ(generalreminderrows(today, rows), 0);
    ASSERT_EQ(storegeneraltext(today, 0, "Pay rent"), reminderchange::stored);
    ASSERT_EQ(storegeneraltext(today, 1, "Water plants"), reminderchange::stored);
    // Rows are slot indexes in slot order, one for each slot holding a text.
    ASSERT_EQ(generalreminderrows(today, rows), 2);
    EXPECT_EQ(rows[0], 0);
    EXPECT_EQ(rows[1], 1);
    EXPECT_EQ(generalreminderrows(nodayrecord, rows), 0);
}

} // namespace
