/*
 * Checks the message, prompt, drive chooser and options menu boxes against mywindow, text item and
 * skin element tables that the fixture fills the way the main window defines them.
 * showgeneralmessage and showpromptmessage set a box's title and text, open it, and decide through
 * previousmywindow which box to return to. showgeneralmessageafter, waitstandingboxes and
 * openwaitingbox queue messages behind a standing one and open them in order, refusing while the
 * profilelocked hook reports a lock. setupdriveselector and setupoptionsmenu rebuild their boxes'
 * items and geometry on every call.
 */
#include "skinfixture.h"

#include "profiles/removabledrives.h"
#include "skin/formids.h"
#include "skin/hooks.h"
#include "skin/imageslots.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/textfields.h"

namespace
{

// Fixture whose boxes exist before each test, since the tests read the text items and buttons back
// by name.
class skinmessageboxes : public skintables
{
  protected:
    void SetUp() override
    {
        skintables::SetUp();
        // The two boxes as the main window defines them.
        definemywindow(mywindowid::generalmessage, 200, 150, 400, 75);
        addtextitem(form::mainwindow, mywindowid::generalmessage, "generalmessage", "", 0, 30, 1, 0, 0, 0, 12);
        addskinelement(form::mainwindow, mywindowid::generalmessage, "generalmessagewindowok", anchorplain, 0, 45,
                       imageslot::largerectangle, -1, 1, 0, togglepush, "Ok");
        definemywindow(mywindowid::prompt, 200, 150, 400, 75);
        addtextitem(form::mainwindow, mywindowid::prompt, "promptmessage", "", 0, 30, 1, 0, 0, 0, 12);
        addskinelement(form::mainwindow, mywindowid::prompt, "promptwindowyes", anchorplain, 100, 45,
                       imageslot::largerectangle, -1, 0, 0, togglepush, "Yes");
        addskinelement(form::mainwindow, mywindowid::prompt, "promptwindowno", anchorplain, 200, 45,
                       imageslot::largerectangle, -1, 0, 0, togglepush, "No");
    }
};

TEST_F(skinmessageboxes, amessageremembersthecoveredbox)
{
    openmywindow = mywindowid::dailyeditor; // "Edit Daily Reminder"
    // With the editor open and Ok requested, the editor becomes the box to return to.
    showgeneralmessage("Attention!", "Another reminder already exists at this time", 1);
    EXPECT_EQ(previousmywindow, mywindowid::dailyeditor);
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Attention!");
    EXPECT_EQ(mywindows[mywindowid::generalmessage].visible, 1);
    EXPECT_EQ(textitems[findtextitem("generalmessage")].text, "Another reminder already exists at this time");
    EXPECT_EQ(skinelements[findskinelement("generalmessagewindowok")].shown, 1);
    EXPECT_EQ(mywindowopenedflag, 1);
}

TEST_F(skinmessageboxes, amessagewithoutokhidesthebutton)
{
    // Without Ok the button stays hidden, and with nothing open no box is remembered.
    showgeneralmessage("Please wait", "Saving...", 0);
    EXPECT_EQ(skinelements[findskinelement("generalmessagewindowok")].shown, 0);
    EXPECT_EQ(previousmywindow, noid);
}

TEST_F(skinmessageboxes, amessageoveramessagekeepstheboxtoreturnto)
{
    openmywindow = mywindowid::dailyeditor;
    showgeneralmessage("Attention!", "first", 1);
    // Only the text is replaced; the box to return to stays as the first call set it.
    showgeneralmessage("Attention!", "second", 1);
    // OK must bring back the editor, not the message itself.
    EXPECT_EQ(previousmywindow, mywindowid::dailyeditor);
    EXPECT_EQ(textitems[findtextitem("generalmessage")].text, "second");
}

// A message that follows another waits behind it while that one stands,
// and shows at once otherwise; the lock, coming meanwhile, takes the
// standing message down to open again before the one that waited behind it.
TEST_F(skinmessageboxes, amessagethatfollowsanotherwaitsbehindit)
{
    openmywindow = mywindowid::dailyeditor;
    // With no message standing, this opens at once, like showgeneralmessage.
    showgeneralmessageafter("Help Error", "No program capable of displaying folders found");
    EXPECT_EQ(openmywindow, mywindowid::generalmessage) << "nothing stood to wait for";
    EXPECT_EQ(previousmywindow, mywindowid::dailyeditor);
    EXPECT_FALSE(boxeswaiting());

    // Reset to nothing open, so the next message stands alone.
    hidemywindow(openmywindow);
    openmywindow = noid;
    previousmywindow = noid;
    showgeneralmessage("Help Error", "first", 1);
    // A message already stands, so this one is queued and the shown text stays "first".
    showgeneralmessageafter("Help Error", "second");
    EXPECT_EQ(textitems[findtextitem("generalmessage")].text, "first");
    EXPECT_TRUE(boxeswaiting());

    // locked is static so the lambda can read it without a capture; the old hook is saved to
    // restore later.
    static bool locked = false;
    const auto hook = skinhooks.profilelocked;
    skinhooks.profilelocked = [] { return locked; };
    locked = true;
    // Under the lock the standing message is taken down and queued ahead of the one already
    // waiting.
    waitstandingboxes();
    EXPECT_EQ(openmywindow, noid);
    EXPECT_FALSE(openwaitingbox()) << "a box opened under the lock";
    locked = false;
    // Once unlocked, each call opens the next box in order; the test closes each one before asking
    // for the next.
    for (const char *text : {"first", "second"}) {
        EXPECT_TRUE(openwaitingbox()) << text;
        EXPECT_EQ(textitems[findtextitem("generalmessage")].text, text);
        hidemywindow(openmywindow);
        openmywindow = noid;
    }
    EXPECT_FALSE(boxeswaiting());
    // Restoring the hook keeps later tests from seeing the fake lock.
    skinhooks.profilelocked = hook;
}

TEST_F(skinmessageboxes, apromptstoresitsquestionid)
{
    previousmywindow = mywindowid::copy;
    openmywindow = mywindowid::fileoptions;
    // A prompt leaves previousmywindow as it was, copy here, rather than taking the covered
    // fileoptions box.
    showpromptmessage("Exit Orvane?", "Save changes before exiting?", prompt::id(4));
    EXPECT_EQ(promptid, prompt::id(4));
    EXPECT_EQ(openmywindow, mywindowid::prompt);
    EXPECT_EQ(previousmywindow, mywindowid::copy);
    EXPECT_EQ(mywindows[mywindowid::prompt].title, "Exit Orvane?");
    EXPECT_EQ(textitems[findtextitem("promptmessage")].text, "Save changes before exiting?");
    EXPECT_EQ(skinelements[findskinelement("promptwindowyes")].shown, 1);
    EXPECT_EQ(skinelements[findskinelement("promptwindowno")].shown, 1);
}

TEST_F(skinmessageboxes, thedrivechooserliststheknowndrives)
{
    volumenametable[0] = "/";
    volumenametable[1] = "USB STICK";
    // Listing stops at the first empty entry, index 2, so Backup is left out and the count is 2.
    volumenametable[3] = "Backup"; // after the first empty entry: not listed
    // The rebuild must clear a stale item left from earlier use.
    mywindows[mywindowid::driveselector].items[5] = "stale";
    setupdriveselector(volumenametable);
    const mywindow &box = mywindows[mywindowid::driveselector];
    EXPECT_EQ(box.defined, 1);
    EXPECT_EQ(box.visible, 0);
    EXPECT_EQ(box.formid, form::fileselector);
    EXPECT_EQ(box.title, "Select A Drive");
    EXPECT_EQ(box.itemcount, 2);
    EXPECT_EQ(box.items[0], "/");
    EXPECT_EQ(box.items[1], "USB STICK");
    EXPECT_TRUE(box.items[5].empty());
    EXPECT_EQ(box.firstitemy, topsectionheight + 8);
    // Below the first item the box holds 16 pixels per item plus 10: (13 + 3) * 2 + 10 = 42.
    EXPECT_EQ(box.height - box.firstitemy, (13 + 3) * 2 + 10);
    EXPECT_EQ(box.x, 38);
    EXPECT_EQ(box.y, topsectionheight + 8 + editboxheight);
    EXPECT_EQ(box.width, 19 + 325);
}

TEST_F(skinmessageboxes, thedrivechooserstopsatfiftyitems)
{
    // With every entry filled, the list is cut at 50 items.
    for (std::string &drive : volumenametable)
        drive = "Z";
    setupdriveselector(volumenametable);
    EXPECT_EQ(mywindows[mywindowid::driveselector].itemcount, 50);
}

TEST_F(skinmessageboxes, theoptionsmenustartsagainwithdelete)
{
    // Called, then altered, then called again, to show that each call resets the title, items,
    // count and selection.
    setupoptionsmenu();
    mywindow &box = mywindows[mywindowid::optionsmenu];
    box.title = "Bill Options";
    box.items[1] = "Archive";
    box.itemcount = 2;
    box.selecteditem = 1;
    setupoptionsmenu();
    EXPECT_EQ(box.title, "Options");
    EXPECT_EQ(box.items[0], "Delete");
    EXPECT_TRUE(box.items[1].empty());
    EXPECT_EQ(box.itemcount, 1);
    EXPECT_EQ(box.selecteditem, noid);
    EXPECT_EQ(box.x, 250);
    // y works out to 100 + 42 - 80 = 62.
    EXPECT_EQ(box.y, 100 + 3 * 14 - 80);
    EXPECT_EQ(box.width, 150);
    EXPECT_EQ(box.height, 55);
    EXPECT_EQ(box.itemx, 10);
}

} // namespace
