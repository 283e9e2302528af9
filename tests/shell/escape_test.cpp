// Esc and the Cancel buttons on the default skin: every box of the main
// window is left by Esc as its Cancel, Close or OK leaves it, whether the key
// comes to a field being typed into or to the window; the reminder editors'
// Cancel stores nothing; and Esc on the exit question keeps the program.
#include "realskin.h"

#include "calculator/converter.h"
#include "organiser/reminderslots.h"
#include "platform/editbox.h"
#include "profiles/preferenceswindow.h"
#include "shell/keyboard.h"
#include "shell/listrefill.h"
#include "shell/menucommands.h"
#include "shell/pointermove.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "shell/waysout.h"
#include "skin/deferredactionids.h"
#include "skin/formids.h"
#include "skin/hittest.h"
#include "skin/listboxes.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include "skinload.h"

#include <string>

namespace
{

void click(skinpoint at)
{
    programformimageMouseMove(at.x, at.y);
    programformimageMouseDown(mousebutton::left, at.x, at.y);
    programformimageMouseUp(mousebutton::left, at.x, at.y);
}

void clickon(const char *name)
{
    const auto at = pixelofelement(name);
    ASSERT_TRUE(at) << "no pixel of " << name;
    click(*at);
}

// The middle of a visible row of a main-window list, clear of its check column.
skinpoint rowpoint(const char *list, int row)
{
    const listbox &box = listboxes[findlistbox(list)];
    return {std::int16_t(box.x + box.width / 2),
            std::int16_t(box.y + 5 + (row - box.toprow) * (box.rowheight + box.rowgap) + box.rowheight / 2)};
}

// A spot inside the open box where no element and no field answers a press.
skinpoint blankspotin(std::uint16_t id)
{
    const mywindow &box = mywindows[id];
    for (int y = box.y + box.height - 4; y > box.y + 20; y -= 3)
        for (int x = box.x + 4; x < box.x + box.width - 4; x += 5) {
            std::string name;
            getskinelementat(form::mainwindow, std::int16_t(x), std::int16_t(y), 0, name);
            bool onfield = false;
            for (int field = 0; field < textfieldcount; ++field) {
                const textfield &f = textfields[field];
                if (f.mywindowid == id && x >= box.x + f.x - 2 && x <= box.x + f.x + f.width + 2 &&
                    y >= box.y + f.y - 2 && y <= box.y + f.y + 30)
                    onfield = true;
            }
            if (name.empty() && !onfield)
                return {std::int16_t(x), std::int16_t(y)};
        }
    ADD_FAILURE() << "no blank spot in box " << id;
    return {0, 0};
}

enum class wayout { cancelbutton, escapeinfield, escapeonwindow };

const char *wayoutname(wayout how)
{
    return how == wayout::cancelbutton ? "Cancel" : how == wayout::escapeinfield ? "Esc in the field" : "Esc";
}

} // namespace

class escape : public realskin
{
  protected:
    void SetUp() override
    {
        realskin::SetUp();
        if (!formexists(form::mainwindow))
            createform(form::mainwindow, "Orvane", {});
        createeditbox(form::mainwindow, maineditboxhandlers());
        hidemainviewelements(currentview);
        currentview = view::daily;
        showmainview(view::daily);
        openmywindow = noid;
        disarmalldeferredactions();
    }
    void TearDown() override
    {
        parkeditbox(form::mainwindow);
    }

    // Leaves the open box the chosen way, with the user's typing still in the box.
    static void leave(wayout how, const char *cancel)
    {
        if (how == wayout::cancelbutton) {
            clickon(cancel);
        } else if (how == wayout::escapeinfield) {
            ASSERT_NE(editedtextfield, noid) << "the typing is in the field's box";
            maineditboxKeyDown(keyescape);
        } else {
            // A press on the box's blank background first: the typing is in
            // the field's record, and the key comes to the window.
            click(blankspotin(openmywindow));
            ASSERT_EQ(editedtextfield, noid);
            FormKeyDown(keyescape);
        }
    }
};

TEST_F(escape, thedailyeditorscancelandescstorenothingforanemptyoranexistingrow)
{
    constexpr int row = 3;
    for (const bool existing : {false, true})
        for (const wayout how : {wayout::cancelbutton, wayout::escapeinfield, wayout::escapeonwindow}) {
            clearprofiledata();
            selectedday = finddayrecord(currentdate.todayday, currentdate.todaymonth);
            refreshlist("dailyreminders");
            const std::uint16_t slot = listboxes[findlistbox("dailyreminders")].rows[row].sourceindex;
            ASSERT_LT(slot, dailyslotcount);
            if (existing) {
                ASSERT_TRUE(setreminderattime(0, selectedday, daytable[selectedday].daily[slot].time, "Dentist"));
                refreshlist("dailyreminders");
            }
            const std::string before = daytable[selectedday].daily[slot].text.str();
            ASSERT_EQ(before, existing ? "Dentist" : "");
            click(rowpoint("dailyreminders", row));
            ASSERT_EQ(openmywindow, mywindowid::dailyeditor) << wayoutname(how);
            ASSERT_EQ(editedtextfield, findtextfield("dailyremindertext"));
            seteditboxtext(form::mainwindow, "Changed my mind");
            leave(how, "canceldailyedit");
            EXPECT_EQ(openmywindow, noid) << wayoutname(how) << (existing ? " existing" : " empty");
            EXPECT_EQ(mywindows[mywindowid::dailyeditor].visible, 0) << wayoutname(how);
            EXPECT_EQ(editedtextfield, noid) << wayoutname(how);
            EXPECT_EQ(daytable[selectedday].daily[slot].text, before) << wayoutname(how);
            EXPECT_EQ(listboxes[findlistbox("dailyreminders")].selected, noid) << wayoutname(how);
        }
}

TEST_F(escape, thegeneraleditorscancelandescstorenothing)
{
    hidemainviewelements(currentview);
    currentview = view::general;
    showmainview(view::general);
    for (const wayout how : {wayout::cancelbutton, wayout::escapeinfield, wayout::escapeonwindow}) {
        clearprofiledata();
        selectedday = finddayrecord(currentdate.todayday, currentdate.todaymonth);
        refreshlist("generalreminders");
        click(rowpoint("generalreminders", 0));
        ASSERT_EQ(openmywindow, mywindowid::generaleditor) << wayoutname(how);
        seteditboxtext(form::mainwindow, "Changed my mind");
        leave(how, "cancelgeneraledit");
        EXPECT_EQ(openmywindow, noid) << wayoutname(how);
        EXPECT_EQ(daytable[selectedday].general[0].text, "") << wayoutname(how);
    }
}

TEST_F(escape, escontheexitquestionkeepstheprogramrunningandsavesnothing)
{
    for (const bool infield : {false, true}) {
        clickon("exitprogram");
        ASSERT_EQ(openmywindow, mywindowid::prompt);
        ASSERT_EQ(promptid, prompt::saveprofile);
        if (infield)
            maineditboxKeyDown(keyescape); // no field is edited: the key goes to the field actions, which have none
        FormKeyDown(keyescape);
        EXPECT_EQ(openmywindow, noid);
        EXPECT_EQ(mywindows[mywindowid::prompt].visible, 0);
        for (const int action : {deferredaction::quitsavingpreferences, deferredaction::quitsavingprofile})
            EXPECT_EQ(deferredactions[action].active, 0) << "Esc is neither Yes nor No";
        EXPECT_TRUE(timerenabled(programtimer::timeupdater));
    }
    // A feature's own question takes Esc as its No: nothing is deleted.
    showpromptmessage("Delete", "Delete this General Reminder?", prompt::deletegeneralreminder);
    FormKeyDown(keyescape);
    EXPECT_EQ(openmywindow, noid);
}

TEST_F(escape, escleaveseveryboxasitswayoutbuttondoes)
{
    struct boxcase {
        const char *name;
        void (*open)();
        std::uint16_t box;
        std::uint16_t after; // the box open after Esc
    };
    const boxcase cases[] = {
        {"converter", [] { openconverterwindow(); }, mywindowid::converter, noid},
        {"preferences", [] { processmenuitem(mywindowid::fileoptions, view::daily, "Preferences"); },
         mywindowid::generalpreferences, noid},
        {"message", [] { showgeneralmessage("Attention!", "Something", 1); }, mywindowid::generalmessage, noid},
        {"personal contact",
         [] {
             hidemainviewelements(currentview);
             currentview = view::contacts;
             contactsubview = view::personalcontacts;
             showmainview(view::contacts);
             clickon("newcontact");
         },
         mywindowid::personalcontact, noid},
        {"timer menu", [] { clickon("timerdropdown"); }, mywindowid::timermenu, noid},
    };
    for (const boxcase &c : cases) {
        openmywindow = noid;
        c.open();
        ASSERT_EQ(openmywindow, c.box) << c.name;
        for (const bool infield : {false, true}) {
            if (openmywindow != c.box)
                c.open();
            // Esc where the user left it: in the box's first field, or on the window.
            if (infield) {
                int field = 0;
                while (field < textfieldcount && !(textfields[field].mywindowid == c.box &&
                                                   textfields[field].disabled == 0 && !textfields[field].name.empty()))
                    ++field;
                if (field == textfieldcount)
                    continue;
                placeeditboxoverfield(std::uint16_t(field), 7, 0);
                const std::string kept = textfields[field].text;
                seteditboxtext(form::mainwindow, "typed");
                maineditboxKeyDown(keyescape);
                EXPECT_EQ(textfields[field].text, kept) << c.name << ": the typing is not stored";
                EXPECT_EQ(editedtextfield, noid) << c.name;
            } else {
                FormKeyDown(keyescape);
            }
            EXPECT_EQ(openmywindow, c.after) << c.name << (infield ? " (in a field)" : "");
            EXPECT_EQ(mywindows[c.box].visible, 0) << c.name;
        }
    }
}

TEST_F(escape, escinthepreferencesputsthebackupbackascancel)
{
    const std::uint8_t before = profileoptions.keeporvaneontop;
    processmenuitem(mywindowid::fileoptions, view::daily, "Preferences");
    ASSERT_TRUE(preferenceswindowopen());
    profileoptions.keeporvaneontop = before ? 0 : 1; // edited in place, as the boxes do
    FormKeyDown(keyescape);
    EXPECT_FALSE(preferenceswindowopen());
    EXPECT_EQ(profileoptions.keeporvaneontop, before);
}

TEST_F(escape, aboxshownwithoutitsbuttonstaysonesc)
{
    showgeneralmessage("Please Wait", "Saving profile \"x\"...", 0);
    FormKeyDown(keyescape);
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    FormKeyDown(keyenter);
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
}

// A box whose one button is its OK, a message or the purged transactions'
// history, is answered by Enter as by Esc and its OK, on the window or in a
// field the box covers; a question is not, nor a box with more than its OK.
TEST_F(escape, enteranswersaboxwhoseonebuttonisitsok)
{
    const struct {
        const char *name;
        void (*open)();
        mywindowid::id box;
        bool answered;
    } cases[] = {
        {"message", [] { showgeneralmessage("Attention!", "Something", 1); }, mywindowid::generalmessage, true},
        {"purged transactions",
         [] {
             openmywindow = mywindowid::purgedtransactions;
             showmywindow(mywindowid::purgedtransactions);
         },
         mywindowid::purgedtransactions, true},
        {"question", [] { showpromptmessage("Delete", "Delete this contact?", prompt::deletecontact); },
         mywindowid::prompt, false},
        {"converter", [] { openconverterwindow(); }, mywindowid::converter, false},
    };
    for (const auto &c : cases)
        for (const bool infield : {false, true}) {
            // Typing under a box of fields of its own is that box's.
            if (infield && c.box == mywindowid::converter)
                continue;
            SCOPED_TRACE(testing::Message() << c.name << (infield ? " in a field" : ""));
            openmywindow = noid;
            c.open();
            ASSERT_EQ(openmywindow, c.box);
            if (infield) {
                // Typing left in the daily add line, under the box.
                placeeditboxoverfield(std::uint16_t(findtextfield("dailyremindertext2")), 7, 0);
                maineditboxKeyDown(keyenter);
            } else {
                FormKeyDown(keyenter);
            }
            EXPECT_EQ(mywindows[c.box].visible, c.answered ? 0 : 1);
            EXPECT_EQ(openmywindow, c.answered ? noid : c.box);
            parkeditbox(form::mainwindow);
            editedtextfield = noid;
            hidemywindow(openmywindow);
        }
}
