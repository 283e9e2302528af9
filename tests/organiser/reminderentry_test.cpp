// Enter, Esc and the buttons of the reminder fields on the main window as the
// program builds it: typed into the real edit box, committed with the fields'
// bounds, and stored by the organiser.
#include "organiser/reminderentry.h"

#include "organiser/daytable.h"
#include "organiser/reminderslots.h"
#include "organiser/selection.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"
#include "platform/editbox.h"
#include "platform/forms.h"
#include "qtapp.h"
#include "shell/promptanswers.h"
#include "shell/views.h"
#include "skin/formids.h"
#include "skin/listboxes.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/viewids.h"
#include "skinload.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Each test drives the main window through the real edit box on a fixed clock, with the profile
// emptied and today's record selected.
class reminderentry : public ::testing::Test
{
  protected:
    datetime clock{2026, 6, 15, 9, 30, 0, 0};

    void SetUp() override
    {
        ensureqtapplication();
        setclocksource([this] { return clock; });
        // ASSERT in SetUp stops the test when the skin cannot be loaded, since every field lookup
        // below needs it.
        ASSERT_TRUE(loadprogramskin(ORVANE_PROGRAM_DIR));
        // The main window form is created only when not there yet, while the edit box is made
        // afresh each test and parked in TearDown.
        if (!formexists(form::mainwindow))
            createform(form::mainwindow, "test", {});
        createeditbox(form::mainwindow, maineditboxhandlers());
        clearprofiledata();
        // Day record for 15 June with month 5, matching the clock's date; it is both today and the
        // selected day.
        today = finddayrecord(15, 5);
        selectedday = today;
    }

    void TearDown() override
    {
        parkeditbox(form::mainwindow);
    }

    std::int16_t today = 0;

    static std::int16_t field(const char *name)
    {
        return findtextfield(name);
    }
    static std::string &text(const char *name)
    {
        return textfields[findtextfield(name)].text;
    }

    // Types into the field as the user would: the box over it, the text, a key.
    static void type(const char *name, const std::string &typed, std::uint16_t key = keyenter)
    {
        // The edit box is moved over the field, given the typed text, then sent the key; Enter is
        // the default, Esc is passed where a test needs it.
        placeeditboxoverfield(std::uint16_t(field(name)), 7, 1);
        seteditboxtext(form::mainwindow, typed);
        globaleditboxKeyDown(key);
    }

    // The daily editor as a press on the 9:00 row opens it.
    void opendailyeditor(std::int16_t time)
    {
        // For 925 the slot is the one at 9:25, selectedtime rounds down to 900 and
        // dailyrownotonhour becomes 1.
        selectedrecord = std::uint16_t(findreminderslotbytime(today, time));
        selectedtime = std::int16_t(time / 100 * 100);
        dailyrownotonhour = time % 100 ? 1 : 0;
        // The editor field starts with the slot's current text, as opening the editor shows it.
        text("dailyremindertext") = daytable[today].daily[selectedrecord].text;
        openmywindow = mywindowid::dailyeditor;
        showmywindow(mywindowid::dailyeditor);
    }
};

TEST_F(reminderentry, PartialMinutesAreClampedAndTheReminderMoves)
{
    // The 9:00 reminder sits in slot 9, the hour row, which the last checks find emptied.
    setreminderattime(0, today, 900, "Dentist");
    opendailyeditor(900);
    // 75 minutes cannot be kept: the field shows 59 and the reminder moves from 9:00 to 9:59,
    // leaving the 9:00 row empty and the editor closed.
    type("partialmins", "75");
    EXPECT_EQ(text("partialmins"), "59");
    EXPECT_EQ(daytable[today].daily[findreminderslotbytime(today, 959)].text, "Dentist");
    EXPECT_EQ(daytable[today].daily[9].text, "");
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(editedtextfield, noid);
    EXPECT_EQ(undoname, "add/update daily reminder");
}

TEST_F(reminderentry, AClashKeepsTheEditorOpenWithItsText)
{
    setreminderattime(0, today, 900, "Dentist");
    setreminderattime(0, today, 930, "Gym");
    opendailyeditor(900);
    // 9:00 plus 30 minutes lands on the 9:30 Gym reminder, so Enter is refused as a clash.
    text("partialmins") = "30";
    type("dailyremindertext", "Dentist");
    EXPECT_EQ(openmywindow, mywindowid::dailyeditor);
    EXPECT_EQ(textitems[findtextitem("reminderediterror")].text, dailyclashtext);
    EXPECT_EQ(editedtextfield, std::uint16_t(field("dailyremindertext")));
    // A partial-minute button then stores it at a free minute and closes the editor.
    partialselectorrelease(9);
    EXPECT_EQ(text("partialmins"), "45");
    EXPECT_EQ(daytable[today].daily[findreminderslotbytime(today, 945)].text, "Dentist");
    EXPECT_EQ(openmywindow, noid);
    // With the editor closed the buttons are ignored, so the minutes stay 45.
    partialselectorrelease(1); // closed: nothing
    EXPECT_EQ(text("partialmins"), "45");
}

TEST_F(reminderentry, TheDailyAddLineChecksItsDate)
{
    // April has 30 days, so day 31 is refused: no day in the table gains a 9:30 reminder and no
    // undo point is named.
    skinelements[findskinelement("dailyremindermonth")].caption = "Apr";
    text("dailyreminderdate") = "31";
    text("dailyreminderhour") = "9";
    text("dailyremindermin") = "30";
    type("dailyremindertext2", "Never");
    for (int index = 0; index < daytablesize; ++index)
        EXPECT_EQ(findreminderslotbytime(std::int16_t(index), 930), -1);
    EXPECT_EQ(undoname, "");

    // Day 30 is valid: the selection jumps to 30 April, the reminder is stored at 9:30 and the add
    // line goes back to its starting text.
    text("dailyreminderdate") = "30";
    type("dailyremindertext2", "Pay rent");
    const std::int16_t april30 = finddayrecord(30, 3);
    EXPECT_EQ(selectedday, april30);
    EXPECT_EQ(daytable[april30].daily[findreminderslotbytime(april30, 930)].text, "Pay rent");
    EXPECT_EQ(text("dailyremindertext2"), newdailyremindertext);
}

TEST_F(reminderentry, AnHourTypedOnATwentyFourHourClockIsThatHourOfTheDay)
{
    struct hourcase {
        const char *typed;
        const char *ampmbefore;
        const char *shown; // the hour field once stored
        const char *ampm;  // the AM/PM button then
        std::int16_t time; // the reminder added at minute 05
    };
    // Each case types an hour with the AM/PM button as given: 13 with AM becomes 1 PM and 1305; 0
    // and 24 become 12 AM, minute 5 of the day; 99 with PM becomes 12 PM.
    const hourcase cases[] = {
        {"0", "PM", "12", "AM", 5},    {"1", "AM", "1", "AM", 105},    {"1", "PM", "1", "PM", 1305},
        {"12", "AM", "12", "AM", 5},   {"12", "PM", "12", "PM", 1205}, {"13", "AM", "1", "PM", 1305},
        {"14", "AM", "2", "PM", 1405}, {"14", "PM", "2", "PM", 1405},  {"23", "AM", "11", "PM", 2305},
        {"24", "AM", "12", "AM", 5},   {"99", "PM", "12", "PM", 1205}, {"00", "AM", "12", "AM", 5},
    };
    // July is month 6 in finddayrecord below; the days used run from 1 to 12, one per case.
    skinelements[findskinelement("dailyremindermonth")].caption = "Jul";
    std::string &ampm = skinelements[findskinelement("dailyreminderampm")].caption;
    int dayofmonth = 0;
    for (const hourcase &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.ampmbefore);
        // Each on a day of its own, so that no two clash.
        text("dailyreminderdate") = std::to_string(++dayofmonth);
        ampm = c.ampmbefore;
        type("dailyreminderhour", c.typed);
        EXPECT_EQ(text("dailyreminderhour"), c.shown);
        EXPECT_EQ(ampm, c.ampm);
        type("dailyremindermin", "05");
        type("dailyremindertext2", "Lunch with Sam");
        const std::int16_t day = finddayrecord(std::int16_t(dayofmonth), 6);
        const std::int16_t slot = findreminderslotbytime(day, c.time);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(daytable[day].daily[slot].text, "Lunch with Sam");
    }
}

TEST_F(reminderentry, AGeneralTextTwiceOnADayIsRefusedWhateverTheCase)
{
    skinelements[findskinelement("generalremindermonth")].caption = "Jun";
    text("generalreminderdate") = "20";
    // The first add goes into slot 0 of 20 June and names its undo point.
    type("generalremindertext2", "Bins out");
    const std::int16_t june20 = finddayrecord(20, 5);
    EXPECT_EQ(daytable[june20].general[0].text, "Bins out");
    EXPECT_EQ(undoname, "add general reminder");

    // Cleared so the refused add below can be seen to take no undo point.
    undoname.clear();
    // The same words in capitals count as a duplicate: nothing goes into slot 1 and the message
    // window opens.
    type("generalremindertext2", "BINS OUT");
    EXPECT_EQ(daytable[june20].general[1].text, "");
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(undoname, "");
    hidemywindow(openmywindow);

    // The Add button on 31 April does nothing.
    skinelements[findskinelement("generalremindermonth")].caption = "Apr";
    text("generalreminderdate") = "31";
    text("generalremindertext2") = "Never";
    // 31 April is refused silently: no message window opens and no undo point is taken.
    addgeneralreminderrelease();
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(undoname, "");

    // The editor's OK: a text of another slot is refused, its own slot is skipped.
    selectedday = june20;
    // Lands in slot 1 since Bins out holds slot 0; the editor below works on slot 1.
    addgeneralreminderslot(june20, "Dentist", 0);
    hidemainviewelements(currentview);
    currentview = view::general;
    showmainview(view::general);
    selectedrecord = 1;
    text("generalremindertext") = "bins out";
    openmywindow = mywindowid::generaleditor;
    // bins out matches slot 0 in another case, so it is refused and slot 1 keeps Dentist.
    acceptgeneraleditrelease();
    EXPECT_EQ(daytable[june20].general[1].text, "Dentist");
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(previousmywindow, noid); // the message's OK does not go back to the editor
    text("generalremindertext") = "DENTIST at 10";
    openmywindow = mywindowid::generaleditor;
    // A text that differs from every other slot on the day replaces slot 1.
    acceptgeneraleditrelease();
    EXPECT_EQ(daytable[june20].general[1].text, "DENTIST at 10");
    EXPECT_EQ(undoname, "add/update general reminder");
}

// A duplicate refused on the add line still shows the day typed, where the
// text it clashed with stands; the editor's duplicate refused by Enter comes
// back after the message's OK ready for typing, with what was typed.
TEST_F(reminderentry, ARefusedGeneralDuplicateShowsItsDayAndGivesTheTypingBack)
{
    const std::int16_t june20 = finddayrecord(20, 5);
    addgeneralreminderslot(june20, "Bins out", 0);
    addgeneralreminderslot(june20, "Dentist", 0);
    hidemainviewelements(currentview);
    currentview = view::general;
    showmainview(view::general);
    // Still today before the add, so the move to 20 June below comes from the refused add itself.
    ASSERT_EQ(selectedday, today);
    skinelements[findskinelement("generalremindermonth")].caption = "Jun";
    text("generalreminderdate") = "20";
    type("generalremindertext2", "BINS OUT");
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(selectedday, june20) << "the day typed is shown";
    const listbox &list = listboxes[findlistbox("generalreminders")];
    const bool listed = std::any_of(list.rows.begin(), list.rows.end(),
                                    [](const listrow &row) { return row.text.find("Bins out") != std::string::npos; });
    EXPECT_TRUE(listed) << "the list shows that day's reminders";
    EXPECT_EQ(undoname, "");
    generalmessagewindowokrelease();
    EXPECT_EQ(openmywindow, noid) << "the add line has no editor to go back to";

    // Slot 1 is edited and typed over with a case variant of slot 0, which Enter refuses.
    selectedrecord = 1; // "Dentist", opened in the editor and typed over
    openmywindow = mywindowid::generaleditor;
    showmywindow(mywindowid::generaleditor);
    type("generalremindertext", "bins OUT");
    ASSERT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(daytable[june20].general[1].text, "Dentist");
    // After OK the editor reopens with its field in edit and the refused text still in the box, so
    // typing continues from it.
    generalmessagewindowokrelease();
    EXPECT_EQ(openmywindow, mywindowid::generaleditor);
    EXPECT_EQ(editedtextfield, std::uint16_t(field("generalremindertext")));
    EXPECT_EQ(editboxtext(form::mainwindow), "bins OUT");
    // A text no other slot holds is then accepted into slot 1.
    type("generalremindertext", "Dentist at 10");
    EXPECT_EQ(daytable[june20].general[1].text, "Dentist at 10");
    EXPECT_EQ(undoname, "add/update general reminder");
}

// A day whose 30 general slots are taken: the Add button says so, Enter on
// the add line stays silent; neither stores anything or takes an undo point.
TEST_F(reminderentry, AFullGeneralDayIsToldByAddAndNotByEnter)
{
    const std::int16_t june20 = finddayrecord(20, 5);
    // Fills every slot of 20 June, so any add for that day has no room.
    for (int slot = 0; slot < generalslotcount; ++slot)
        daytable[june20].general[slot].text = "Taken " + std::to_string(slot);
    skinelements[findskinelement("generalremindermonth")].caption = "Jun";
    text("generalreminderdate") = "20";

    type("generalremindertext2", "One more");
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(undoname, "");

    text("generalremindertext2") = "One more";
    addgeneralreminderrelease();
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(textitems[findtextitem("generalmessage")].text, "Max limit reached");
    EXPECT_EQ(undoname, "");
    hidemywindow(openmywindow);
}

TEST_F(reminderentry, EscapeKeepsTheTypedTextWithoutActing)
{
    // Esc on the search field keeps the text and ends editing but runs no search, so the view does
    // not become search.
    type("search", "dentist", keyescape);
    EXPECT_EQ(text("search"), "dentist");
    EXPECT_EQ(editedtextfield, noid);
    EXPECT_NE(currentview, view::search);

    // Esc on the add line stores nothing, shown by no undo point being named.
    type("dailyremindertext2", "Later", keyescape);
    EXPECT_EQ(text("dailyremindertext2"), "Later");
    EXPECT_EQ(undoname, "");
}

TEST_F(reminderentry, SearchFromADayViewLooksInThatViewOnly)
{
    // Other scopes are switched on first to show that a search from a day view turns them off.
    for (const char *name : {"searchgeneral", "searchbills", "searchfiltertext"})
        skinelements[findskinelement(name)].state = 1;
    // Only the daily scope stays on, and the search view becomes the return view as well as the
    // current one.
    type("search", "dentist");
    EXPECT_EQ(currentview, view::search);
    EXPECT_EQ(returnview, view::search);
    EXPECT_EQ(skinelements[findskinelement("searchdaily")].state, 1);
    for (const char *name : {"searchgeneral", "searchbills", "searchfiltertext"})
        EXPECT_EQ(skinelements[findskinelement(name)].state, 0) << name;
    // From the results view the scopes chosen there stay.
    skinelements[findskinelement("searchbills")].state = 1;
    type("search", "rent");
    EXPECT_EQ(skinelements[findskinelement("searchbills")].state, 1);
    EXPECT_EQ(skinelements[findskinelement("searchdaily")].state, 1);
}

TEST_F(reminderentry, TheEditorsDeleteButtonKeepsHourRows)
{
    setreminderattime(0, today, 900, "Dentist");
    setreminderattime(0, today, 925, "Coffee");
    // 9:25 is not an hour row, so deleting it removes its slot altogether.
    opendailyeditor(925);
    deletereminderentryrelease();
    EXPECT_EQ(findreminderslotbytime(today, 925), -1);
    EXPECT_EQ(openmywindow, noid);
    opendailyeditor(900);
    // Deleting the 9:00 reminder keeps slot 9 as the hour row and only empties its text.
    deletereminderentryrelease();
    EXPECT_EQ(findreminderslotbytime(today, 900), 9);
    EXPECT_EQ(daytable[today].daily[9].text, "");
    EXPECT_EQ(undoname, "delete daily reminder");
}

} // namespace
