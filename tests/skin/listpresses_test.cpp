#include "skinfixture.h"

#include "organiser/reminderslots.h"
#include "shell/views.h"
#include "skin/formids.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/mywindowids.h"
#include "skin/viewids.h"

#include <string>

namespace
{

// Five visible rows of 20 + 4 pixels at (40, 60), 300 wide, arrows 19 x 15
// right of the list by 2: height 130, track 100 pixels from y 75 to 175, on
// x 342 to 361. With 20 rows the thumb is 25 long and steps 5 a row.
class listpresses : public skintables
{
  protected:
    static constexpr int left = 40, top = 60, trackx = 350;

    void SetUp() override
    {
        skintables::SetUp();
        currentview = view::daily;
        contactsubview = noid;
    }

    static std::int16_t addlist(int rows, const char *name = "dailyreminders", view::id view = view::daily,
                                mywindowid::id mywindowid = noid)
    {
        addlistbox(form::mainwindow, mywindowid, view, noid, name, left, top, 300, 5, 20, 4, 1, 2, 0, 0);
        const std::int16_t list = findlistbox(name);
        for (int row = 0; row < rows; ++row)
            addlistitem(list, std::uint16_t(100 + row), "row " + std::to_string(row));
        updatelistscrollbar(list);
        return list;
    }

    static double thumbmiddle(std::int16_t list)
    {
        return top + 15 + listboxes[list].thumbposition + listboxes[list].thumblength / 2;
    }
};

struct pressrecord {
    std::int16_t list = -1;
    std::uint16_t row = noid;
    std::uint8_t right = 0;
    int calls = 0;
};
pressrecord lastpress;

void recordpress(std::int16_t list, std::uint16_t row, std::uint8_t right, std::int16_t, std::int16_t)
{
    lastpress.list = list;
    lastpress.row = row;
    lastpress.right = right;
    ++lastpress.calls;
}

} // namespace

TEST_F(listpresses, therowunderthepointercountsfromthetoprowbelowthemargin)
{
    const std::int16_t list = addlist(20);
    struct rowcase {
        int y, toprow, row;
    };
    const rowcase cases[] = {
        {top + 5, 0, 0},      {top + 5 + 23, 0, 0},           {top + 5 + 24, 0, 1}, {top + 5 + 4 * 24 + 10, 0, 4},
        {top + 1, 0, 0}, // the margin above the first row truncates to the top row
        {top + 5 + 24, 7, 8}, {top + 5 + 2 * 24 + 3, 15, 17},
    };
    for (const rowcase &c : cases) {
        listboxes[list].toprow = std::int16_t(c.toprow);
        EXPECT_EQ(listrowaty(list, c.y), c.row) << "y " << c.y << " top row " << c.toprow;
    }
    // A list inside a mywindow counts from the mywindow's top.
    definemywindow(mywindowid::purgedtransactions, 100, 200, 400, 300);
    const std::int16_t inbox = addlist(20, "purgedtransactions", noid, mywindowid::purgedtransactions);
    EXPECT_EQ(listrowaty(inbox, 200 + top + 5 + 24), 1);
}

TEST_F(listpresses, arowpressgoestothelistsownerwiththerowselected)
{
    const std::int16_t list = addlist(20, "testrows");
    addlistrowpress({"testrows", recordpress});
    lastpress = {};
    listboxes[list].toprow = 2;
    listrowclickandoptionmenus(form::mainwindow, left + 50, top + 5 + 24 + 3, 1);
    EXPECT_EQ(lastpress.calls, 1);
    EXPECT_EQ(lastpress.list, list);
    EXPECT_EQ(lastpress.row, 3);
    EXPECT_EQ(lastpress.right, 1);
    EXPECT_EQ(pressedlistname, "testrows");
    EXPECT_EQ(listboxes[list].selected, 3);

    // A list of another view, a marked list and a point outside take nothing.
    currentview = view::general;
    listrowclickandoptionmenus(form::mainwindow, left + 50, top + 30, 0);
    currentview = view::daily;
    listboxes[list].mark = 1;
    listrowclickandoptionmenus(form::mainwindow, left + 50, top + 30, 0);
    listboxes[list].mark = 0;
    listrowclickandoptionmenus(form::mainwindow, left + 50, top + 200, 0);
    EXPECT_EQ(lastpress.calls, 1);
}

TEST_F(listpresses, alistwithoutanownerlosesitsselection)
{
    const std::int16_t list = addlist(20, "purgedtransactions");
    listboxes[list].selected = 4;
    listrowclickandoptionmenus(form::mainwindow, left + 50, top + 30, 0);
    EXPECT_EQ(listboxes[list].selected, noid);
    EXPECT_EQ(pressedlistname, "purgedtransactions");
}

// A list whose owner ignores empty rows keeps its selection and the pressed
// list's name through a press past its last row or on a row without text;
// any other list loses its selection there.
TEST_F(listpresses, anemptyrowpressleavesalistthatignoresitasitwas)
{
    // The row-press table outlives the test: names of their own.
    const std::int16_t ignoring = addlist(3, "emptyrowsignored");
    addlistitem(ignoring, 103, "");
    addlistrowpress({"emptyrowsignored", recordpress, true});
    const std::int16_t other = addlist(3, "emptyrowstaken", view::general);
    addlistrowpress({"emptyrowstaken", recordpress});
    struct emptycase {
        const char *what;
        std::int16_t list;
        view::id view;
        int row;
        std::uint16_t selectedafter;
        int calls;
    };
    const emptycase cases[] = {
        {"past the last row, ignored", ignoring, view::daily, 4, 1, 0},
        {"a row without text, ignored", ignoring, view::daily, 3, 1, 0},
        {"a row with text", ignoring, view::daily, 2, 2, 1},
        {"past the last row of another list", other, view::general, 4, 4, 1},
    };
    for (const emptycase &c : cases) {
        currentview = c.view;
        listboxes[c.list].selected = 1;
        pressedlistname = "before";
        lastpress = {};
        listrowclickandoptionmenus(form::mainwindow, left + 50, std::int16_t(top + 5 + c.row * 24 + 3), 0);
        EXPECT_EQ(lastpress.calls, c.calls) << c.what;
        EXPECT_EQ(listboxes[c.list].selected, c.selectedafter) << c.what;
        EXPECT_EQ(pressedlistname, c.calls ? listboxes[c.list].name : std::string("before")) << c.what;
    }
}

TEST_F(listpresses, thetrackpagesuntileitherendandstaysthere)
{
    const std::int16_t list = addlist(20);
    const int belowthumb = top + 130 - 15 - 2;
    const int expecteddown[] = {5, 10, 15, 15};
    for (int toprow : expecteddown) {
        scrolllistonclick(form::mainwindow, trackx, std::int16_t(belowthumb));
        EXPECT_EQ(listboxes[list].toprow, toprow);
    }
    EXPECT_DOUBLE_EQ(listboxes[list].thumbposition, 100 - 25 + 1);
    const int abovethumb = top + 15 + 1;
    const int expectedup[] = {10, 5, 0, 0};
    for (int toprow : expectedup) {
        scrolllistonclick(form::mainwindow, trackx, std::int16_t(abovethumb));
        EXPECT_EQ(listboxes[list].toprow, toprow);
    }
    EXPECT_DOUBLE_EQ(listboxes[list].thumbposition, 0.0);

    // The thumb itself, the arrows and the list's rows do not page.
    scrolllistonclick(form::mainwindow, trackx, std::int16_t(thumbmiddle(list)));
    scrolllistonclick(form::mainwindow, trackx, top + 5);
    scrolllistonclick(form::mainwindow, left + 50, top + 100);
    EXPECT_EQ(listboxes[list].toprow, 0);
}

TEST_F(listpresses, thethumbfollowsthepointerandstaysonitstrack)
{
    const std::int16_t list = addlist(20);
    grablistscrollthumb(form::mainwindow, trackx, std::int16_t(top + 15 + 10));
    ASSERT_EQ(draggedlistbox, std::uint16_t(list));
    EXPECT_EQ(listboxes[list].graboffset, 10);

    struct dragcase {
        int y;
        int toprow;
        double thumb;
    };
    const dragcase cases[] = {
        {top + 15 + 10 + 50, 10, 50.0},     // 50 pixels down the track, 5 pixels a row
        {top + 15 + 10 + 52, 10, 52.0},     // rounds to the nearest row
        {top - 300, 0, 0.0},                // above the track: the first row
        {top + 900, 15, 130 - 30 - 25 + 1}, // past its end: the last page
    };
    for (const dragcase &c : cases) {
        EXPECT_TRUE(draglistthumb(std::int16_t(c.y)));
        EXPECT_EQ(listboxes[list].toprow, c.toprow) << c.y;
        EXPECT_EQ(listboxes[list].rememberedrow, c.toprow) << c.y;
        EXPECT_DOUBLE_EQ(listboxes[list].thumbposition, c.thumb) << c.y;
    }
    releaselistthumbs();
    EXPECT_EQ(draggedlistbox, noid);
    EXPECT_FALSE(draglistthumb(top + 50));

    // The thumb now sits at the track's end: beside it nothing is held, on it the list is.
    grablistscrollthumb(form::mainwindow, trackx, std::int16_t(top + 15 + 10));
    EXPECT_EQ(draggedlistbox, noid);
    grablistscrollthumb(form::mainwindow, trackx, std::int16_t(top + 15 + 76 + 5));
    EXPECT_EQ(draggedlistbox, std::uint16_t(list));
    // A list that does not overflow has no thumb to hold.
    clearlist(list, 1);
    addlistitem(list, 0, "one row");
    updatelistscrollbar(list);
    grablistscrollthumb(form::mainwindow, trackx, std::int16_t(top + 15 + 5));
    EXPECT_EQ(draggedlistbox, noid);
}

TEST_F(listpresses, thewheelscrollsthelistunderthepointerbetweenitsends)
{
    const std::int16_t list = addlist(20);
    struct wheelcase {
        int x, y, rows;
        bool taken;
        int toprow;
    };
    const wheelcase cases[] = {
        {left + 10, top + 40, 3, true, 3},   {left + 10, top + 40, 9, true, 12},  {trackx, top + 60, 9, true, 15},
        {left + 10, top + 40, -4, true, 11}, {left + 10, top + 40, -30, true, 0}, {left + 10, top + 40, -1, true, 0},
        {left + 10, top + 300, 3, false, 0}, // below the list
    };
    for (const wheelcase &c : cases) {
        EXPECT_EQ(scrolllistatpoint(form::mainwindow, std::int16_t(c.x), std::int16_t(c.y), c.rows), c.taken);
        EXPECT_EQ(listboxes[list].toprow, c.toprow);
    }
    // A list of another view ignores the wheel; a short list takes it and stays.
    currentview = view::general;
    EXPECT_FALSE(scrolllistatpoint(form::mainwindow, left + 10, top + 40, 3));
    currentview = view::daily;
    clearlist(list, 1);
    addlistitem(list, 0, "one row");
    updatelistscrollbar(list);
    EXPECT_TRUE(scrolllistatpoint(form::mainwindow, left + 10, top + 40, 3));
    EXPECT_EQ(listboxes[list].toprow, 0);
}

TEST_F(listpresses, scrollingtoarowshowsitasthelastorthefirstvisiblerow)
{
    addlistbox(form::mainwindow, noid, view::daily, noid, "dailyreminders", left, top, 300, 15, 20, 4, 1, 2, 0, 0);
    const std::int16_t list = findlistbox("dailyreminders");
    for (int row = 0; row < 30; ++row)
        addlistitem(list, std::uint16_t(row), "row " + std::to_string(row));
    updatelistscrollbar(list);
    struct tocase {
        int row, toprow;
    };
    const tocase cases[] = {{20, 6}, {10, 6}, {3, 3}, {29, 15}, {400, 15}, {0, 0}};
    for (const tocase &c : cases) {
        scrolldailyreminderstorow(std::int16_t(c.row));
        EXPECT_EQ(listboxes[list].toprow, c.toprow) << c.row;
    }
}

TEST_F(listpresses, anoptionmenustaysinsidethewindow)
{
    struct placecase {
        int x, y, width, height;
        int left, top;
    };
    const placecase cases[] = {
        {300, 300, 150, 55, 290, 260}, // a little up and left of the pointer
        {780, 300, 150, 55, 800 - 150 - 2, 260},
        {300, 590, 180, 285, 290, 600 - 285 - 20},
        {795, 598, 180, 285, 800 - 180 - 2, 600 - 285 - 20},
        {3, 10, 150, 55, 0, 0}, // the top-left corner keeps its title on the window
    };
    for (const placecase &c : cases) {
        const menuposition at = optionmenuposition(std::int16_t(c.x), std::int16_t(c.y), std::int16_t(c.width),
                                                   std::int16_t(c.height), 800, 600);
        EXPECT_EQ(at.x, c.left) << c.x << "," << c.y;
        EXPECT_EQ(at.y, c.top) << c.x << "," << c.y;
        EXPECT_GE(at.x, 0);
        EXPECT_LE(at.x + c.width, 800);
        EXPECT_LE(at.y + c.height, 600);
    }
}

TEST_F(listpresses, arowpresstablerefusesasecondownerforalist)
{
    // The table is wiring and outlives a test: the first add may have come earlier.
    addlistrowpress({"ownedrows", recordpress});
    ASSERT_NE(findlistrowpress("ownedrows"), nullptr);
    EXPECT_EQ(findlistrowpress("ownedrows")->press, recordpress);
    EXPECT_FALSE(addlistrowpress({"ownedrows", recordpress}));
    EXPECT_FALSE(addlistrowpress({"", recordpress}));
    EXPECT_FALSE(addlistrowpress({"nohandler", nullptr}));
    EXPECT_NE(findlistrowpress("dailyreminders"), nullptr) << "the organiser answers the daily rows";
    EXPECT_NE(findlistrowpress("bills"), nullptr) << "the bills answer their rows";
}
