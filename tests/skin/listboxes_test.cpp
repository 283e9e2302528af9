/*
 * Checks the skin's list boxes through the fixture's shared tables. addlistbox lays out a list and
 * its two scroll arrows, and addlistitem fills its rows. updatelistscrollbar then derives the
 * thumb length, free track and per-row step, which scrolllistdown, scrolllistup and
 * restorelistscroll use to move the top row and the thumb. Each test finds its lists and arrows
 * again by name, and must call updatelistscrollbar after filling, before it scrolls or checks the
 * arrows. The picture tests create the Qt application first and supply their bitmaps through
 * skinbitmaps.
 */
#include "skinfixture.h"

#include "qtapp.h"
#include "shell/views.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/mywindowids.h"
#include "skin/viewids.h"

#include <string>

namespace
{

// Fixture that adds the daily reminders list at one fixed geometry, so every height, track and
// step in the tests can be worked out by hand.
class skinlistboxes : public skintables
{
  protected:
    void SetUp() override
    {
        skintables::SetUp();
        // Arrows show only for a list in the current view, so every test starts in the daily view.
        currentview = view::daily;
    }

    // Five visible rows of 20 + 4 pixels: height 130, and with arrows 15 high
    // a track of exactly 100 pixels.
    std::int16_t addlist(const char *name = "dailyreminders", view::id view = view::daily)
    {
        // Arguments after the name: x 40, y 60, width 300, five rows of 20 with 4 between, scroll
        // mode 1 and arrow offset 2.
        addlistbox(form::mainwindow, noid, view, noid, name, 40, 60, 300, 5, 20, 4, 1, 2, 0, 0);
        return findlistbox(name);
    }

    static void fill(std::int16_t list, int rows)
    {
        // Each row's source index equals its position, so tests can tell which row landed where.
        for (int row = 0; row < rows; ++row)
            addlistitem(list, std::uint16_t(row), "row " + std::to_string(row));
    }
};

TEST_F(skinlistboxes, addingalistsetsitsgeometryandarrows)
{
    const std::int16_t list = addlist();
    ASSERT_GE(list, 0);
    const listbox &box = listboxes[list];
    EXPECT_EQ(box.height, 130);
    EXPECT_DOUBLE_EQ(box.tracklength, 100.0);
    EXPECT_DOUBLE_EQ(box.thumblength, 100.0);
    EXPECT_EQ(box.selected, noid);
    const skinelement &up = skinelements[findskinelement("dailyremindersscrollup")];
    const skinelement &down = skinelements[findskinelement("dailyremindersscrolldown")];
    // Scroll mode 1: right of the list, by the arrow offset.
    EXPECT_EQ(up.x, 40 + 300 + 2);
    EXPECT_EQ(up.y, 60);
    EXPECT_EQ(up.image, imageslot::uparrow);
    // The down arrow sits at the list's bottom less one arrow height, plus one: 60 + 130 - 15 + 1
    // = 176.
    EXPECT_EQ(down.y, 60 + 130 - 15 + 1);
    EXPECT_EQ(down.image, imageslot::downarrow);
    EXPECT_EQ(up.anchormode, anchorscrollarrow);
    // Arrows start hidden until updatelistscrollbar finds the list overflowing.
    EXPECT_EQ(up.shown, 0);

    addlistbox(form::mainwindow, noid, view::daily, noid, "leftarrows", 40, 60, 300, 5, 20, 4, 0, 2, 0, 0);
    // Scroll mode 0 puts the up arrow left of the list: 40 + 2 - 19 = 23, which is the list's left
    // plus the offset less an arrow width of 19.
    EXPECT_EQ(skinelements[findskinelement("leftarrowsscrollup")].x, 40 + 2 - 19);
}

TEST_F(skinlistboxes, sliderarithmetic)
{
    struct slidercase {
        int rows;
        double thumb, freetrack, step;
    };
    // The thumb is the track times five visible rows over the row count, with a floor of 10. Free
    // track is what remains, spread over the rows past the first page. For 20 rows that gives 100
    // * 5 / 20 = 25, a free track of 75 and a step of 75 / 15 = 5. Five rows or fewer fill the
    // track and never move.
    const slidercase cases[] = {
        {20, 25.0, 75.0, 5.0},
        {200, 10.0, 90.0, 90.0 / 195}, // 2.5 pixels would be too short to grab
        {5, 100.0, 0.0, 0.0},
        {3, 100.0, 0.0, 0.0},
    };
    for (const slidercase &c : cases) {
        const std::int16_t list = addlist();
        fill(list, c.rows);
        updatelistscrollbar(list);
        const listbox &box = listboxes[list];
        EXPECT_EQ(box.count, c.rows);
        EXPECT_DOUBLE_EQ(box.thumblength, c.thumb) << c.rows;
        EXPECT_DOUBLE_EQ(box.freetrack, c.freetrack) << c.rows;
        EXPECT_DOUBLE_EQ(box.step, c.step) << c.rows;
        freelistbox(list);
        // Clearing the tables lets the next case add the same name as a fresh list.
        clearparttables();
    }
}

TEST_F(skinlistboxes, scrollingtotheendputsthethumbattheend)
{
    const std::int16_t list = addlist();
    fill(list, 20);
    updatelistscrollbar(list);
    scrolllistdown(list, 15);
    // Twenty rows less five visible leave 15 as the last top row, and the thumb ends one past the
    // free track of 75.
    EXPECT_EQ(listboxes[list].toprow, 15);
    EXPECT_DOUBLE_EQ(listboxes[list].thumbposition, 100 - 25 + 1);
    // Further steps stay at the end.
    scrolllistdown(list, 3);
    EXPECT_EQ(listboxes[list].toprow, 15);
    // rememberedrow follows each scroll, so a later refill can come back to it.
    EXPECT_EQ(listboxes[list].rememberedrow, 15);
}

TEST_F(skinlistboxes, scrollingbacktothetopputsthethumbexactlyatzero)
{
    const std::int16_t list = addlist();
    fill(list, 12); // a step of 58.33... / 7 pixels, not a whole number
    updatelistscrollbar(list);
    scrolllistdown(list, 1);
    EXPECT_GT(listboxes[list].thumbposition, 0.0);
    scrolllistup(list, 1);
    EXPECT_EQ(listboxes[list].toprow, 0);
    // Exact equality rather than DOUBLE_EQ: going back to row 0 must give 0.0, not a sum of
    // fractional steps.
    EXPECT_EQ(listboxes[list].thumbposition, 0.0);
    scrolllistup(list, 2);
    EXPECT_EQ(listboxes[list].toprow, 0);
    EXPECT_EQ(listboxes[list].rememberedrow, 0);
}

TEST_F(skinlistboxes, theselectedrowisbroughtintoview)
{
    const std::int16_t list = addlist();
    fill(list, 20);
    // The top row follows as the selection minus four, held between 0 and 15: 12 gives 8, 40 gives
    // 15 and 3 gives 0.
    listboxes[list].selected = 12;
    updatelistscrollbar(list);
    // Rows 8 to 12 are shown.
    EXPECT_EQ(listboxes[list].toprow, 8);
    EXPECT_DOUBLE_EQ(listboxes[list].thumbposition, 8 * 5.0);

    // Updating again from a scrolled list gives the same place, not a thumb
    // that ran on from where it was.
    updatelistscrollbar(list);
    EXPECT_EQ(listboxes[list].toprow, 8);
    EXPECT_DOUBLE_EQ(listboxes[list].thumbposition, 8 * 5.0);

    // A selection past the rows never scrolls beyond the last full page.
    listboxes[list].selected = 40;
    updatelistscrollbar(list);
    EXPECT_EQ(listboxes[list].toprow, 15);

    listboxes[list].selected = 3;
    updatelistscrollbar(list);
    EXPECT_EQ(listboxes[list].toprow, 0);
}

TEST_F(skinlistboxes, arefillreturnstotherememberedrow)
{
    const std::int16_t list = addlist();
    fill(list, 20);
    updatelistscrollbar(list);
    scrolllistdown(list, 7);
    ASSERT_EQ(listboxes[list].rememberedrow, 7);

    // With 0, clearlist empties the rows and resets the top row but keeps rememberedrow at 7;
    // freed rows read noid as their source.
    clearlist(list, 0);
    EXPECT_EQ(listboxes[list].toprow, 0);
    EXPECT_EQ(listboxes[list].count, 0);
    EXPECT_EQ(listboxes[list].rows[0].sourceindex, noid);
    fill(list, 20);
    updatelistscrollbar(list);
    // restorelistscroll needs the refreshed scrollbar: row 7 at a step of 5 puts the thumb at 35.
    restorelistscroll(list);
    EXPECT_EQ(listboxes[list].toprow, 7);
    EXPECT_EQ(listboxes[list].rememberedrow, 7);
    EXPECT_DOUBLE_EQ(listboxes[list].thumbposition, 35.0);

    // With 1, clearlist forgets the remembered row as well.
    clearlist(list, 1);
    EXPECT_EQ(listboxes[list].rememberedrow, 0);
}

TEST_F(skinlistboxes, arrowsshowonlywhenthelistoverflowsinitsview)
{
    const std::int16_t list = addlist();
    const auto arrowsshown = [] {
        return skinelements[findskinelement("dailyremindersscrollup")].shown == 1 &&
               skinelements[findskinelement("dailyremindersscrolldown")].shown == 1;
    };
    // Exactly five rows fit the page, so there are no arrows; a sixth row overflows.
    fill(list, 5);
    updatelistscrollbar(list);
    EXPECT_FALSE(arrowsshown());
    addlistitem(list, 5, "one more");
    updatelistscrollbar(list);
    EXPECT_TRUE(arrowsshown());
    // A list outside the current view hides its arrows even while it overflows.
    currentview = view::general;
    updatelistscrollbar(list);
    EXPECT_FALSE(arrowsshown());
    currentview = view::daily;
    updatelistscrollbar(list);
    // Clearing with 1 hides the arrows without another update.
    clearlist(list, 1);
    EXPECT_FALSE(arrowsshown());
}

TEST_F(skinlistboxes, thearchivelistshowsitsarrowswhileitsmywindowisopen)
{
    // Added with no view, this list's arrows depend on its mywindow being open rather than on
    // currentview.
    const std::int16_t list = addlist("purgedtransactions", noid);
    fill(list, 10);
    updatelistscrollbar(list);
    EXPECT_EQ(skinelements[findskinelement("purgedtransactionsscrollup")].shown, 0);
    openmywindow = mywindowid::purgedtransactions;
    updatelistscrollbar(list);
    EXPECT_EQ(skinelements[findskinelement("purgedtransactionsscrollup")].shown, 1);
}

TEST_F(skinlistboxes, anemptytextaddsnorow)
{
    const std::int16_t list = addlist();
    // The empty text is skipped, so source 7 never enters and the next row lands at index 0.
    addlistitem(list, 7, "");
    EXPECT_EQ(listboxes[list].count, 0);
    addlistitem(list, 8, "real");
    EXPECT_EQ(listboxes[list].count, 1);
    EXPECT_EQ(listboxes[list].rows[0].text, "real");
    EXPECT_EQ(listboxes[list].rows[0].sourceindex, 8);
}

TEST_F(skinlistboxes, afulllistdropstheaddition)
{
    const std::int16_t list = addlist();
    // One row beyond capacity: the last addition is dropped, and the row before it stays in the
    // final slot.
    fill(list, listboxrowcount + 1);
    EXPECT_EQ(listboxes[list].count, listboxrowcount);
    EXPECT_EQ(listboxes[list].rows[listboxrowcount - 1].sourceindex, listboxrowcount - 1);
}

TEST_F(skinlistboxes, anunknownlistisleftalone)
{
    // Index -1 and listboxcount lie outside the table, and each call must return without touching
    // it; an empty or unknown name finds nothing.
    clearlist(-1, 1);
    addlistitem(-1, 0, "nowhere");
    updatelistscrollbar(listboxcount);
    scrolllistdown(-1, 3);
    scrolllistup(-1, 3);
    restorelistscroll(-1);
    EXPECT_EQ(findlistbox(""), -1);
    EXPECT_EQ(findlistbox("nothere"), -1);
}

TEST_F(skinlistboxes, filenamesarematchedwithoutregardtocase)
{
    const std::int16_t list = addlist("filelist", noid);
    addlistitem(list, 0, "Work.pro");
    addlistitem(list, 1, "home.pro");
    // Matching ignores case on both the stored row text and the searched name.
    EXPECT_EQ(isnameinfilelist("work.PRO"), 1);
    EXPECT_EQ(isnameinfilelist("home.pro"), 1);
    EXPECT_EQ(isnameinfilelist("away.pro"), 0);
    // Free rows are no files.
    EXPECT_EQ(isnameinfilelist(""), 0);
}

TEST_F(skinlistboxes, thumbpicturestaketheroundedthumblength)
{
    ensureqtapplication();
    skinbitmaps.scrollslideruptop = canvas(12, 4);
    skinbitmaps.scrollsliderupmid = canvas(12, 3);
    skinbitmaps.scrollsliderupbot = canvas(12, 4);
    skinbitmaps.scrollsliderdowntop = canvas(12, 4);
    skinbitmaps.scrollsliderdownmid = canvas(12, 3);
    skinbitmaps.scrollsliderdownbot = canvas(12, 4);
    const std::int16_t list = addlist();
    fill(list, 40); // thumb 100 / 8 = 12.5 pixels, a half that rounds to even
    updatelistscrollbar(list);
    EXPECT_DOUBLE_EQ(listboxes[list].thumblength, 12.5);
    // The thumb pictures take the rounded 12 pixels, and the end position uses it too: 100 - 12 +
    // 1 = 89.
    EXPECT_EQ(listboxes[list].thumb.height(), 12);
    EXPECT_EQ(listboxes[list].thumb.width(), 12);
    EXPECT_EQ(listboxes[list].pressedthumb.height(), 12);
    // Forty rows less five visible make 35 the last top row.
    scrolllistdown(list, 35);
    EXPECT_DOUBLE_EQ(listboxes[list].thumbposition, 100 - 12 + 1);
}

TEST_F(skinlistboxes, rowbackgroundsspanarow)
{
    ensureqtapplication();
    skinbitmaps.entrybackground1 = canvas(400, 30);
    skinbitmaps.entrybackground2 = canvas(400, 30);
    addlistbox(form::mainwindow, noid, view::daily, noid, "todos", 40, 60, 300, 5, 20, 4, 1, 2, 0, 1);
    const listbox &box = listboxes[findlistbox("todos")];
    // Row pictures are one pixel narrower than the list and one row plus spacing high: 300 gives
    // 299, and 20 + 4 gives 24.
    EXPECT_EQ(box.rowbackground1.width(), 299);
    EXPECT_EQ(box.rowbackground1.height(), 24);
    EXPECT_EQ(box.rowbackground2.height(), 24);
}

// Lists of one width and row height hold one row picture between them; a list
// of another width, or a row of other pixels, has its own.
TEST_F(skinlistboxes, equalrowpicturesareheldonce)
{
    ensureqtapplication();
    skinbitmaps.entrybackground1 = canvas(400, 30);
    skinbitmaps.entrybackground1.fill(0x203040);
    skinbitmaps.entrybackground2 = canvas(400, 30);
    skinbitmaps.entrybackground2.fill(0x405060);
    addlistbox(form::mainwindow, noid, view::daily, noid, "todos", 40, 60, 300, 5, 20, 4, 1, 2, 0, 1);
    addlistbox(form::mainwindow, noid, view::general, noid, "generalreminders", 40, 60, 300, 5, 20, 4, 1, 2, 0, 1);
    addlistbox(form::mainwindow, noid, view::bills, noid, "bills", 40, 60, 200, 5, 20, 4, 1, 2, 0, 1);
    const listbox &first = listboxes[findlistbox("todos")];
    const listbox &second = listboxes[findlistbox("generalreminders")];
    const listbox &narrower = listboxes[findlistbox("bills")];
    // Equal constBits pointers mean two canvases share one pixel buffer rather than holding equal
    // copies.
    const auto pixelsof = [](const canvas &picture) { return picture.image().constBits(); };
    EXPECT_EQ(pixelsof(first.rowbackground1), pixelsof(second.rowbackground1));
    EXPECT_EQ(pixelsof(first.rowbackground2), pixelsof(second.rowbackground2));
    EXPECT_NE(pixelsof(first.rowbackground1), pixelsof(first.rowbackground2));
    EXPECT_NE(pixelsof(first.rowbackground1), pixelsof(narrower.rowbackground1));
    // The shared pictures still carry each source bitmap's own colour.
    EXPECT_EQ(second.rowbackground1.pixel(10, 10), 0x203040u);
    EXPECT_EQ(second.rowbackground2.pixel(10, 10), 0x405060u);
    EXPECT_EQ(narrower.rowbackground1.width(), 199);
}

} // namespace
