/*
 * Drives the skin's part tables through their public functions and checks the results: where an
 * element lands given its mywindow, anchor mode and centre flag, lookup by name, adding to a full
 * table, showing, hiding and removing mywindows together with their parts, the centring helpers,
 * and a full reset. Every test starts from the skintables fixture's SetUp, which sets fixed skin
 * values and image sizes. The tables, openmywindow, highlightedmywindowitem and the opened and
 * closed flags are globals shared by all these functions. Each test therefore sets any value it
 * later reads, so the outcome does not depend on test order.
 */
#include "skinfixture.h"

#include "platform/timers.h"
#include "shell/skinload.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinimages.h"
#include "skin/textareas.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <string>

namespace
{

// Adds nothing to skintables; it only gives these tests their own suite name while they reuse the
// fixture's SetUp and definemywindow.
class skinelementtables : public skintables
{
};

TEST_F(skinelementtables, placementfollowsanchorandcentreflag)
{
    // Mywindow 5 at (100, 50), 101 wide: odd on purpose, so both halves of the
    // centring are truncated separately.
    definemywindow(mywindowid::generaleditor, 100, 50, 101, 80);
    // One row per element: the inputs passed to addskinelement and the position it must end up at.
    struct placementcase {
        const char *name;
        mywindowid::id mywindowid;
        std::uint16_t anchormode;
        std::uint8_t centre;
        std::int16_t image;
        std::int16_t x, y;
        std::int16_t expectedx, expectedy;
    };
    const placementcase cases[] = {
        // Close button: right edge less the close image (20) and line 44 (4); top plus line 45 (6).
        {"closebutton", mywindowid::id(5), anchorclosebutton, 0, 34, 7, 9, 100 + 101 - 20 - 4, 50 + 6},
        // Outside any mywindow the anchor mode has no effect on the position.
        {"loneclose", noid, anchorclosebutton, 1, 34, 7, 9, 7, 9},
        // Centred on the mywindow: 100 + 101 div 2 - 50 div 2 (image 4 is 50 wide).
        {"centred", mywindowid::id(5), anchorplain, 1, 4, 3, 20, 100 + 50 - 25, 70},
        {"plain", mywindowid::id(5), anchorplain, 0, 4, 3, 20, 103, 70},
        {"freestanding", noid, anchorplain, 0, 4, 3, 20, 3, 20},
    };
    // The rows run in order on one table. Each name is distinct, so findskinelement reaches the
    // element just added. The "plain" row shows the anchor offsets the element by the mywindow
    // origin: (3, 20) becomes (103, 70). In the "centred" row only x changes, because y stays 50 +
    // 20.
    for (const placementcase &c : cases) {
        // The -1 passed as the pressed image is checked below to come back as the next image slot,
        // image + 1.
        addskinelement(form::mainwindow, c.mywindowid, c.name, c.anchormode, c.x, c.y, c.image, -1, c.centre, 1,
                       togglepush, "");
        const std::int16_t index = findskinelement(c.name);
        ASSERT_GE(index, 0) << c.name;
        EXPECT_EQ(skinelements[index].x, c.expectedx) << c.name;
        EXPECT_EQ(skinelements[index].y, c.expectedy) << c.name;
        EXPECT_EQ(skinelements[index].pressedimage, c.image + 1) << c.name;
    }
}

// Image width and box width are both chosen so the halves truncate differently: 101 / 2 = 50 and
// 40 / 2 = 20, giving x = 0 + 50 - 20 = 30.
TEST_F(skinelementtables, centringtruncatesbothhalves)
{
    // This overrides the fixture's 50-wide size for this test only; SetUp sets it again before the
    // next test.
    skinimagesizes[imageslot::largerectangle] = {40, 17};
    definemywindow(mywindowid::generaleditor, 0, 0, 101, 80);
    addskinelement(form::mainwindow, mywindowid::generaleditor, "centred", anchorplain, 0, 0, imageslot::largerectangle,
                   -1, 1, 1, togglepush, "");
    EXPECT_EQ(skinelements[findskinelement("centred")].x, 50 - 20);
}

// There is no duplicate check on add, so the second "twin" sits in slot 1. Lookup, show and remove
// all act on the first match only.
TEST_F(skinelementtables, samenamereachesonlythefirst)
{
    addskinelement(form::mainwindow, noid, "twin", anchorplain, 1, 1, imageslot::largerectangle, -1, 0, 0, togglepush,
                   "first");
    addskinelement(form::mainwindow, noid, "twin", anchorplain, 2, 2, imageslot::largerectangle, -1, 0, 0, togglepush,
                   "second");
    EXPECT_EQ(findskinelement("twin"), 0);
    showskinelement("twin");
    EXPECT_EQ(skinelements[0].shown, 1);
    EXPECT_EQ(skinelements[1].shown, 0);
    // Removal clears the slot's in-use flag, mywindow and caption. That frees slot 0, so
    // findskinelement now reaches slot 1 and the next add reuses slot 0.
    removeskinelement("twin");
    EXPECT_EQ(skinelements[0].inuse, 0);
    EXPECT_EQ(skinelements[0].mywindowid, noid);
    EXPECT_TRUE(skinelements[0].caption.empty());
    // With the first gone, the second one is found.
    EXPECT_EQ(findskinelement("twin"), 1);
    // And a new element takes the freed first slot.
    addskinelement(form::mainwindow, noid, "newcomer", anchorplain, 0, 0, imageslot::largerectangle, -1, 0, 0,
                   togglepush, "");
    EXPECT_EQ(findskinelement("newcomer"), 0);
}

// Fills every slot in index order, so "element549" sits at index 549. That requires
// skinelementcount to be at least 550.
TEST_F(skinelementtables, fulltableaddsnothing)
{
    for (int i = 0; i < skinelementcount; ++i)
        addskinelement(form::mainwindow, noid, "element" + std::to_string(i), anchorplain, 0, 0,
                       imageslot::largerectangle, -1, 0, 0, togglepush, "");
    EXPECT_EQ(findskinelement("element549"), 549);
    // With no free slot, addskinelement returns -1 and stores nothing, as the lookup below
    // confirms.
    EXPECT_EQ(addskinelement(form::mainwindow, noid, "onetoomany", anchorplain, 0, 0, imageslot::largerectangle, -1, 0,
                             0, togglepush, ""),
              -1);
    EXPECT_EQ(findskinelement("onetoomany"), -1);
}

TEST_F(skinelementtables, emptyandunknownnamesfindnothing)
{
    // A free slot has an empty name: it must never be taken for a part.
    EXPECT_EQ(findskinelement(""), -1);
    EXPECT_EQ(findskinelement("nothere"), -1);
    // Show, hide and remove with an empty or unknown name must change nothing. The loop below
    // checks that no element became shown.
    showskinelement("");
    hideskinelement("nothere");
    removeskinelement("nothere");
    for (const skinelement &element : skinelements)
        EXPECT_EQ(element.shown, 0);
}

// showmywindow makes the box visible and shows its plain elements, but it leaves scroll-arrow
// anchored ones hidden. It also sets mywindowopenedflag and resets highlightedmywindowitem to
// noid.
TEST_F(skinelementtables, showingamywindowleavesitsscrollarrowshidden)
{
    definemywindow(mywindowid::about, 10, 10, 200, 100);
    addskinelement(form::mainwindow, mywindowid::about, "button", anchorplain, 5, 5, imageslot::largerectangle, -1, 0,
                   0, togglepush, "");
    addskinelement(form::mainwindow, mywindowid::about, "arrow", anchorscrollarrow, 5, 5, imageslot::uparrow, -1, 0, 0,
                   togglepush, "");
    // These are preset to values the call must change, so the checks below prove that showmywindow
    // wrote them.
    highlightedmywindowitem = 3;
    mywindowopenedflag = 0;
    showmywindow(mywindowid::about);
    EXPECT_EQ(mywindows[mywindowid::about].visible, 1);
    EXPECT_EQ(skinelements[findskinelement("button")].shown, 1);
    EXPECT_EQ(skinelements[findskinelement("arrow")].shown, 0);
    EXPECT_EQ(mywindowopenedflag, 1);
    EXPECT_EQ(highlightedmywindowitem, noid);
    // showmywindow leaves the opener to set the open mywindow.
    EXPECT_EQ(openmywindow, noid);

    // The arrow is forced on so the hide below can be seen to hide every element of the box,
    // whatever its anchor.
    skinelements[findskinelement("arrow")].shown = 1;
    openmywindow = mywindowid::transactioneditor; // another box is recorded as open
    mywindowclosedflag = 0;
    // hidemywindow clears the box's visibility and all its elements, sets mywindowclosedflag, and
    // resets openmywindow to noid even though another box was recorded.
    hidemywindow(mywindowid::about);
    EXPECT_EQ(mywindows[mywindowid::about].visible, 0);
    EXPECT_EQ(skinelements[findskinelement("button")].shown, 0);
    EXPECT_EQ(skinelements[findskinelement("arrow")].shown, 0);
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(mywindowclosedflag, 1);
}

// With noid, hidemywindow only resets openmywindow; elements that belong to no mywindow keep their
// shown state.
TEST_F(skinelementtables, hidingnomywindowonlyclosestheopenone)
{
    addskinelement(form::mainwindow, noid, "free", anchorplain, 0, 0, imageslot::largerectangle, -1, 0, 1, togglepush,
                   "");
    openmywindow = mywindowid::fileoptions;
    hidemywindow(noid);
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(skinelements[findskinelement("free")].shown, 1);
    // Ids past the table are refused by every mywindow operation.
    showmywindow(mywindowid::id(200));
    removemywindow(mywindowid::id(200));
    // addskinelement also refuses the out-of-range id and returns -1.
    EXPECT_EQ(addskinelement(form::mainwindow, mywindowid::id(200), "lost", anchorplain, 0, 0,
                             imageslot::largerectangle, -1, 0, 1, togglepush, ""),
              -1);
}

// removemywindow clears the slot and removes every part tied to that box from each table,
// including any element named after the list box with "scrollup" appended. Parts of other boxes
// stay untouched.
TEST_F(skinelementtables, removingamywindowtakeseverythinginit)
{
    definemywindow(mywindowid::optionsmenu, 20, 30, 150, 55);
    mywindows[mywindowid::optionsmenu].title = "Options";
    mywindows[mywindowid::optionsmenu].items[0] = "Delete";
    mywindows[mywindowid::optionsmenu].itemcount = 1;
    mywindows[mywindowid::optionsmenu].frame = canvas(150, 55);
    // A second box holds its own parts, to show that removal goes by mywindow id only.
    definemywindow(mywindowid::newbill, 0, 0, 100, 100);

    addskinelement(form::mainwindow, mywindowid::optionsmenu, "inside", anchorplain, 0, 0, imageslot::largerectangle,
                   -1, 0, 1, togglepush, "x");
    addskinelement(form::mainwindow, mywindowid::newbill, "elsewhere", anchorplain, 0, 0, imageslot::largerectangle, -1,
                   0, 1, togglepush, "");
    addtextfield(form::mainwindow, mywindowid::optionsmenu, "insidefield", 0, 0, 50, "text", 10, -1, -1, 1, 0, 1, 1);
    addtextfield(form::mainwindow, mywindowid::newbill, "otherfield", 0, 0, 50, "text", 10, -1, -1, 1, 0, 1, 1);
    addtextitem(form::mainwindow, mywindowid::optionsmenu, "insideitem", "hello", 0, 0, 0, 0, 0, 0, 12);
    addlistbox(form::mainwindow, mywindowid::optionsmenu, noid, noid, "insidelist", 0, 0, 100, 5, 20, 4, 1, 0, 0, 0);
    addtextarea(form::mainwindow, mywindowid::optionsmenu, noid, "insidearea", 0, 0, 1, 2, 60, 5, 0, 0);
    // Area captions are matched by the text area named in their last field. The caption for
    // "insidearea" must be cleared and the one for "otherarea" kept.
    areacaptions[0] = {0, 0, "caption", "insidearea"};
    areacaptions[1] = {0, 0, "kept", "otherarea"};

    removemywindow(mywindowid::optionsmenu);

    EXPECT_EQ(mywindows[mywindowid::optionsmenu].defined, 0);
    EXPECT_TRUE(mywindows[mywindowid::optionsmenu].title.empty());
    EXPECT_TRUE(mywindows[mywindowid::optionsmenu].items[0].empty());
    EXPECT_EQ(mywindows[mywindowid::optionsmenu].itemcount, 0);
    EXPECT_EQ(mywindows[mywindowid::optionsmenu].selecteditem, noid);
    EXPECT_EQ(mywindows[mywindowid::optionsmenu].iconx, noid);
    EXPECT_TRUE(mywindows[mywindowid::optionsmenu].frame.empty());
    EXPECT_EQ(findskinelement("inside"), -1);
    EXPECT_EQ(findskinelement("insidelistscrollup"), -1);
    EXPECT_EQ(findtextfield("insidefield"), -1);
    EXPECT_EQ(findtextitem("insideitem"), -1);
    EXPECT_EQ(findlistbox("insidelist"), -1);
    EXPECT_EQ(findtextarea("insidearea"), -1);
    EXPECT_TRUE(areacaptions[0].text.empty());
    EXPECT_EQ(areacaptions[1].text, "kept");
    // The neighbour keeps its parts.
    EXPECT_GE(findskinelement("elsewhere"), 0);
    EXPECT_GE(findtextfield("otherfield"), 0);
    EXPECT_EQ(mywindows[mywindowid::newbill].defined, 1);
}

// Both ways a slot is emptied leave nothing of the old box: a frame marked
// stale once was otherwise rebuilt over the next box's own picture.
TEST_F(skinelementtables, aclearedmywindowkeepsnothingoftheoldbox)
{
    // The two ways of emptying a slot, each run in turn against the same slot 9.
    const struct {
        const char *how;
        void (*clear)(std::uint16_t id);
    } ways[] = {
        {"removed", [](std::uint16_t id) { removemywindow(mywindowid::id(id)); }},
        {"all tables reset", [](std::uint16_t) { resetskintables(); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        constexpr std::uint16_t id = 9;
        // The form is given as 4 so the check below can see formid go back to form::mainwindow.
        definemywindow(id, 20, 30, 150, 55, 4);
        mywindow &box = mywindows[id];
        box.visible = 1;
        box.itemx = 8;
        box.firstitemy = 12;
        box.iconx = 3;
        box.icony = 4;
        box.icon = canvas(10, 10);
        box.frame = canvas(150, 55);
        box.highlightbar = canvas(100, 13);
        // The stale flag is set so the check below can see it cleared. If it survived,
        // ensuremywindowbitmaps would rebuild the frame over the next box's own picture.
        box.bitmapsstale = 1;

        way.clear(id);

        EXPECT_EQ(box.defined, 0);
        EXPECT_EQ(box.visible, 0);
        EXPECT_EQ(box.formid, form::mainwindow);
        EXPECT_EQ(box.x, 0);
        EXPECT_EQ(box.y, 0);
        EXPECT_EQ(box.width, 0);
        EXPECT_EQ(box.height, 0);
        EXPECT_EQ(box.itemx, 0);
        EXPECT_EQ(box.firstitemy, 0);
        EXPECT_EQ(box.iconx, noid);
        EXPECT_EQ(box.icony, 0);
        EXPECT_TRUE(box.icon.empty());
        EXPECT_TRUE(box.frame.empty());
        EXPECT_TRUE(box.highlightbar.empty());
        EXPECT_EQ(box.bitmapsstale, 0);

        // A box made by hand in the slot is drawn with its own frame.
        definemywindow(id, 0, 0, 30, 20);
        // The frame is filled with a marker colour. ensuremywindowbitmaps must keep it because the
        // slot is no longer marked stale; a rebuild would overwrite the pixel checked below.
        box.frame = canvas(30, 20);
        box.frame.fill(0x123456);
        ensuremywindowbitmaps(id);
        ASSERT_FALSE(box.frame.empty());
        EXPECT_EQ(box.frame.pixel(15, 10), 0x123456u);
    }
}

// Worked rows: 3 items of 40 with gap 10 span 140 inside 200, so the first starts at 200/2 - 140/2
// = 30 and the third at 30 + 2 × 50 = 130. 2 items of 50 with gap 100 span 200 inside 400, so the
// second starts at 15 + 100 + 150. One 21-wide item in 101 starts at 5 + 50 - 10.
TEST_F(skinelementtables, centringarithmetic)
{
    struct centrecase {
        std::int16_t n, k, width, gap, span, start, expected;
    };
    const centrecase rows[] = {
        {3, 1, 40, 10, 200, 0, 30},
        {3, 3, 40, 10, 200, 0, 130},
        {2, 2, 50, 100, 400, 15, 15 + 200 - 100 + 150},
        {1, 1, 21, 0, 101, 5, 5 + 50 - 10},
    };
    for (const centrecase &c : rows)
        EXPECT_EQ(centreditemposition(c.n, c.k, c.width, c.gap, c.span, c.start), c.expected) << c.n << " " << c.k;
    // centreoffset halves each value before subtracting: 101/2 - 40/2 = 30 and 100/2 - 41/2 = 50 -
    // 20 = 30. So -5/2 - 3/2 = -2 - 1 = -3.
    EXPECT_EQ(centreoffset(101, 40), 30);
    EXPECT_EQ(centreoffset(100, 41), 30);
    // Division truncates towards zero, also for negative spans.
    EXPECT_EQ(centreoffset(-5, 3), -3);
}

// resetskintables empties every part table and clears the mywindows. It sets selecteditem to noid
// everywhere except ids 23 to 47, which get 0. It leaves slot 65's title alone, resets
// openmywindow, and enables the general-purpose timer.
TEST_F(skinelementtables, resetemptieseverytableandstartsthetimer)
{
    definemywindow(mywindowid::fileoptions, 0, 0, 10, 10);
    mywindows[mywindowid::fileoptions].items[4] = "Load Profile";
    mywindows[65].title = "never touched";
    // Slot 30 lies inside the 23 to 47 range, so its 7 must become 0.
    mywindows[30].selecteditem = 7;
    addskinelement(form::mainwindow, noid, "exitprogram", anchorplain, 0, 0, imageslot::exitprogram, -1, 0, 1,
                   togglepush, "");
    addtextfield(form::mainwindow, noid, "search", 0, 0, 50, "", 10, -1, -1, 1, 0, 1, 1);
    addtextitem(form::mainwindow, noid, "clock", "12:00", 0, 0, 0, 0, 0, 0, 12);
    addlistbox(form::mainwindow, noid, view::daily, noid, "dailyreminders", 0, 0, 100, 5, 20, 4, 1, 0, 0, 0);
    addtextarea(form::mainwindow, noid, view::daily, "converter", 0, 0, 1, 2, 60, 5, 0, 0);
    // The timer is disabled first so the last check proves that the reset enabled it.
    enabletimer(programtimer::generalpurpose, false);

    resetskintables();

    EXPECT_EQ(findskinelement("exitprogram"), -1);
    EXPECT_EQ(findtextfield("search"), -1);
    EXPECT_EQ(findtextitem("clock"), -1);
    EXPECT_EQ(findlistbox("dailyreminders"), -1);
    EXPECT_EQ(findtextarea("converter"), -1);
    EXPECT_EQ(mywindows[mywindowid::fileoptions].defined, 0);
    EXPECT_TRUE(mywindows[mywindowid::fileoptions].items[4].empty());
    EXPECT_EQ(mywindows[mywindowid::fileoptions].selecteditem, noid);
    // The converter's group and unit menus start on their first entry.
    for (int id = 23; id <= 47; ++id)
        EXPECT_EQ(mywindows[id].selecteditem, 0) << id;
    EXPECT_EQ(mywindows[mywindowid::reminderlogsort].selecteditem, noid);
    EXPECT_EQ(mywindows[65].title, "never touched");
    EXPECT_EQ(openmywindow, noid);
    EXPECT_TRUE(timerenabled(programtimer::generalpurpose));
}

} // namespace
