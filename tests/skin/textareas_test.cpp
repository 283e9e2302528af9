/*
 * Tests how text areas place their parts. An area is added by name with an origin, a cell grid, a
 * column width, a gap and x and y offsets. Captions, texts, fields, elements and heading runs are
 * then added to it by area name and cell, and take their positions from those numbers and from the
 * widths areatextwidth measures. Results land in shared global tables (areacaptions, textareas,
 * textfields, skinelements, textitems), which the skintables fixture resets before each test. An
 * area must be added before any part names it.
 */
#include "skinfixture.h"

#include "qtapp.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/textareas.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <iterator>
#include <string>

namespace
{

class skintextareas : public skintables
{
  protected:
    void SetUp() override
    {
        // Text widths are measured with Qt fonts, which need an application object before the
        // fixture's setup runs.
        ensureqtapplication();
        skintables::SetUp();
        // Fixes the font that widths are measured with, so the expectations below compute widths
        // the same way.
        programformimage.font.name = "MS Sans Serif";
    }
};

TEST_F(skintextareas, linesfollowthelinepitch)
{
    // With no row gap the line pitch here is 12.
    skinsettings[skinline::rowgap].number = 0;
    addtextarea(form::mainwindow, noid, view::daily, "area", 40, 100, 2, 5, 80, 5, 3, 10);
    addareacaption("area", "first", 0, 0, 0);
    addareacaption("area", "second", 0, 1, 0);
    // Line 0 lies one pitch (12) below the area's y plus its y offset, line 1 two.
    EXPECT_EQ(areacaptions[0].y, 100 + 3 + 12);
    EXPECT_EQ(areacaptions[1].y, 100 + 3 + 24);
    // The x offset of 10 is added to the area's x.
    EXPECT_EQ(areacaptions[0].x, 40 + 10);
    EXPECT_EQ(areacaptions[0].areaname, "area");
}

TEST_F(skintextareas, partsofacellfollowoneanother)
{
    addtextarea(form::mainwindow, noid, view::daily, "area", 40, 100, 2, 5, 80, 5, 0, 10);
    addareacaption("area", "Name", 1, 0, 0);
    addareacaption("area", "Street", 1, 0, 0);
    const int width = areatextwidth("Name", 0);
    ASSERT_GT(width, 0);
    // Column 1 starts one column width, 80, after column 0.
    EXPECT_EQ(areacaptions[0].x, 40 + 10 + 80);
    // A second part in the same cell starts after the first's width plus the area's gap of 5.
    EXPECT_EQ(areacaptions[1].x, areacaptions[0].x + width + 5);
    EXPECT_EQ(areacaptions[1].y, areacaptions[0].y);
}

TEST_F(skintextareas, arightalignedpartclosesitscell)
{
    addtextarea(form::mainwindow, noid, view::daily, "area", 40, 100, 2, 5, 80, 5, 0, 10);
    // The last argument 1 right-aligns: the text ends one gap before the column's end, so x = 130
    // - (width + 5).
    addareacaption("area", "Total", 0, 2, 1);
    const int width = areatextwidth("Total", 0);
    EXPECT_EQ(areacaptions[0].x, 40 + 10 + 80 - (width + 5));
    // A later part of the cell starts no earlier than the column's end.
    addareacaption("area", "after", 0, 2, 0);
    EXPECT_EQ(areacaptions[1].x, 40 + 10 + 80);
}

TEST_F(skintextareas, partsinamywindowholdtheirownkindofposition)
{
    // The mywindow is placed at x 200, y 60.
    definemywindow(mywindowid::transactioneditor, 200, 60, 300, 200);
    addtextarea(form::mainwindow, mywindowid::transactioneditor, noid, "transaction", 15, 20, 2, 5, 100, 5, 0, 10);
    const textarea &area = textareas[findtextarea("transaction")];
    // Areas in a mywindow start below its title band.
    EXPECT_EQ(area.x, 200 + 15);
    EXPECT_EQ(area.y, 60 + topsectionheight + 20);
    EXPECT_EQ(area.runningx, area.x);
    // The bottom is kept relative to the mywindow: y 20 plus seven lines of 16.
    EXPECT_EQ(lasttextareabottom, 20 + (5 + 2) * 16);

    addareatextfield("transaction", "amount", "0.00", 1, 0, 0, 1, 1, 60, 8, 0, 99999, 4, 1);
    // Added to the same cell as the field, so it follows the field.
    addareaelement("transaction", "pay", "Pay", 1, 0, 0, anchorplain, 4, togglepush);
    const textfield &field = textfields[findtextfield("amount")];
    const skinelement &element = skinelements[findskinelement("pay")];
    const int absolutex = area.x + 10 + 100, absolutey = area.y + 16;
    // The field is placed relative to the mywindow, the element absolutely, after the field.
    EXPECT_EQ(field.x, absolutex - 200);
    EXPECT_EQ(field.y, absolutey - 60);
    EXPECT_EQ(field.mywindowid, mywindowid::transactioneditor);
    EXPECT_EQ(field.decimal, 1);
    EXPECT_EQ(field.tabgroup, 4);
    // The field's width of 60 plus the gap of 5.
    EXPECT_EQ(element.x, absolutex + 60 + 5);
    EXPECT_EQ(element.y, absolutey);
    EXPECT_EQ(element.mywindowid, mywindowid::transactioneditor);
    EXPECT_EQ(element.alternateimage, -1);
    // On the main window an area's element waits for its mywindow to show it.
    EXPECT_EQ(element.shown, 0);
}

TEST_F(skintextareas, areapartstaketheareasviewandform)
{
    addtextarea(form::newyearsetup, noid, view::todos, "greeting", 10, 10, 2, 3, 100, 5, 0, 0);
    addareatext("greeting", "greetingtext", "Hello", 0, 0, 0, 0x123456, fontbold);
    addareaelement("greeting", "ok", "Ok", 0, 1, 0, anchorplain, 4, togglepush);
    addareatextfield("greeting", "year", "2009", 0, 2, 0, 1, 0, 50, 4, 1900, 2100, 1);
    const textitem &item = textitems[findtextitem("greetingtext")];
    EXPECT_EQ(item.formid, form::newyearsetup);
    EXPECT_EQ(item.viewid, view::todos);
    // The item's font height is not passed; the test expects 12.
    EXPECT_EQ(item.fontheight, 12);
    EXPECT_EQ(item.fontstyle, fontbold);
    EXPECT_EQ(item.colour, 0x123456u);
    EXPECT_EQ(item.x, 10);
    const skinelement &element = skinelements[findskinelement("ok")];
    EXPECT_EQ(element.viewid, view::todos);
    EXPECT_EQ(element.shown, 1); // not the main window: shown at once
    const textfield &field = textfields[findtextfield("year")];
    EXPECT_EQ(field.viewid, view::todos);
    EXPECT_EQ(field.disabled, 1);
    EXPECT_EQ(field.decimal, 0);
}

TEST_F(skintextareas, acelloutsidethegridplacesnothing)
{
    addtextarea(form::mainwindow, noid, view::daily, "area", 0, 0, 2, 5, 80, 5, 0, 0);
    addareacaption("area", "far", 10, 0, 0);
    addareacaption("area", "deep", 0, 25, 0);
    // A negative column adds no text item.
    addareatext("area", "negative", "x", -1, 0, 0, 0, 0);
    EXPECT_TRUE(areacaptions[0].text.empty());
    EXPECT_EQ(findtextitem("negative"), -1);
}

// The heading's 150 runs take memory only in an area that has a heading.
TEST_F(skintextareas, headingrunstakememoryonlyonceoneisadded)
{
    addtextarea(form::mainwindow, noid, view::daily, "plain", 30, 50, 2, 5, 80, 6, 0, 0);
    addtextarea(form::mainwindow, noid, view::daily, "headed", 30, 150, 2, 5, 80, 6, 0, 0);
    const textarea &plain = textareas[findtextarea("plain")];
    const textarea &headed = textareas[findtextarea("headed")];
    // The runs' storage is made only by the first addareatextrun.
    EXPECT_FALSE(plain.textruns.made());
    // Replacing the last run of an area without runs changes nothing and makes nothing.
    setlastareatextrun("plain", "Nothing to replace");
    EXPECT_FALSE(plain.textruns.made());
    // Any run iterated here holds no text.
    for (const textrun &run : plain.textruns)
        EXPECT_TRUE(run.text.empty());
    // runningx stays at the area's x, 30.
    EXPECT_EQ(plain.runningx, 30);

    addareatextrun("headed", "Heading", fontbold);
    EXPECT_TRUE(headed.textruns.made());
    EXPECT_EQ(headed.textruns[0].text, "Heading");
    // Making one area's runs leaves the other area's runs unmade.
    EXPECT_FALSE(plain.textruns.made());

    // Clearing the area gives its runs' memory back.
    cleartextarea("headed");
    EXPECT_FALSE(headed.textruns.made());
}

TEST_F(skintextareas, headingrunsandtheirreplacement)
{
    addtextarea(form::mainwindow, noid, view::daily, "repaymentguide", 30, 50, 2, 5, 80, 6, 0, 0);
    addareatextrun("repaymentguide", "Making", fontbold);
    addareatextrun("repaymentguide", "repayments", 0);
    addareatextrun("repaymentguide", "of $", 0);
    const textarea &area = textareas[findtextarea("repaymentguide")];
    EXPECT_EQ(area.textruns[0].x, 30);
    // Each run follows the previous one by its width, measured in that run's own style, plus the
    // area's gap of 6.
    EXPECT_EQ(area.textruns[1].x, 30 + areatextwidth("Making", fontbold) + 6);
    EXPECT_EQ(area.runningx, area.textruns[2].x + areatextwidth("of $", 0) + 6);

    // Replaces the last filled run; with no x given it starts at 30, and runningx moves to its end
    // plus 5.
    setlastareatextrun("repaymentguide", "To pay");
    EXPECT_EQ(area.textruns[2].text, "To pay");
    EXPECT_EQ(area.textruns[2].x, 30);
    EXPECT_EQ(area.textruns[1].text, "repayments");
    EXPECT_EQ(area.runningx, 30 + areatextwidth("To pay", 0) + 5);
}

// A heading holds 150 runs and no more; a run emptied by a replacement is the
// next one filled, in its place.
TEST_F(skintextareas, headingrunsstopattheirlimitandrefilltheemptiedrun)
{
    addtextarea(form::mainwindow, noid, view::daily, "long", 30, 50, 2, 5, 80, 6, 0, 0);
    // Five more runs than the limit; the extra ones are dropped.
    for (int run = 0; run < textareaheadingruns + 5; ++run)
        addareatextrun("long", "r" + std::to_string(run), 0);
    const textarea &area = textareas[findtextarea("long")];
    EXPECT_EQ(area.textruns[textareaheadingruns - 1].text, "r" + std::to_string(textareaheadingruns - 1));
    EXPECT_TRUE(area.textruns[textareaheadingruns].text.empty());
    // Iteration covers exactly textareaheadingruns runs.
    EXPECT_EQ(std::distance(area.textruns.begin(), area.textruns.end()), textareaheadingruns);

    addtextarea(form::mainwindow, noid, view::daily, "short", 30, 150, 2, 5, 80, 6, 0, 0);
    addareatextrun("short", "One", 0);
    addareatextrun("short", "Two", 0);
    // Empties run 1 and sets its x to 40.
    setlastareatextrun("short", "", 40);
    const textarea &shortarea = textareas[findtextarea("short")];
    EXPECT_TRUE(shortarea.textruns[1].text.empty());
    // Fills the emptied run 1 rather than run 2, starting 5 past the x given to the replacement.
    addareatextrun("short", "Again", fontbold);
    EXPECT_EQ(shortarea.textruns[1].text, "Again");
    EXPECT_EQ(shortarea.textruns[1].x, 40 + 5);
    EXPECT_EQ(shortarea.textruns[1].style, fontbold);
    EXPECT_TRUE(shortarea.textruns[2].text.empty());
    // The emptied run was before the first free one: replacing the last run now
    // replaces "Again", not "One".
    setlastareatextrun("short", "Last");
    EXPECT_EQ(shortarea.textruns[0].text, "One");
    EXPECT_EQ(shortarea.textruns[1].text, "Last");
}

TEST_F(skintextareas, flowpartsfollowtherunningx)
{
    addtextarea(form::mainwindow, noid, view::daily, "search", 30, 50, 2, 5, 80, 6, 0, 0);
    addareatextrun("search", "Find", 0);
    const int afterrun = 30 + areatextwidth("Find", 0) + 6;
    // An x of -1 places the field at runningx, after the run and its gap of 6.
    addareatextfieldflow("search", "searchtext", "", -1, 120, 30, 3, -1, -1, 1, 1);
    EXPECT_EQ(textfields[findtextfield("searchtext")].x, afterrun);
    addareaelementflow("search", "go", "Go!", -1, anchorplain, 4, togglepush);
    // Follows the field by its width of 120 plus the gap.
    EXPECT_EQ(skinelements[findskinelement("go")].x, afterrun + 120 + 6);
    EXPECT_EQ(skinelements[findskinelement("go")].shown, 0);
    // A fixed x of 300 counts from the area's x, giving 330, and runningx continues from there.
    addareaelementflow("search", "fixed", "", 300, anchorplain, 4, togglepush);
    EXPECT_EQ(skinelements[findskinelement("fixed")].x, 330);
    EXPECT_EQ(textareas[findtextarea("search")].runningx, 330 + 50 + 6);

    addareatextitem("search", "count", "3 found", 0, 0x00FF00);
    // Placed at the runningx that the fixed element left.
    EXPECT_EQ(textitems[findtextitem("count")].x, 330 + 50 + 6);
    setareatextitemtext("search", "count", "12 found");
    EXPECT_EQ(textitems[findtextitem("count")].text, "12 found");
    // Changing the text moves runningx back to the area's x plus the new text's width plus 5.
    EXPECT_EQ(textareas[findtextarea("search")].runningx, 30 + areatextwidth("12 found", fontbold) + 5);
}

TEST_F(skintextareas, captionsarechangedbytextorbynumber)
{
    addtextarea(form::mainwindow, noid, view::daily, "one", 0, 0, 2, 5, 80, 5, 0, 0);
    addtextarea(form::mainwindow, noid, view::daily, "two", 0, 0, 2, 5, 80, 5, 0, 0);
    addareacaption("one", "Jan", 0, 0, 0);
    addareacaption("two", "Jan", 0, 0, 0);
    addareacaption("two", "Feb", 0, 1, 0);
    // Replacement only touches captions of the named area; the Jan of area "one" is
    // areacaptions[0].
    replacecaptiontext("two", "Jan", "Mar");
    EXPECT_EQ(areacaptions[0].text, "Jan");
    EXPECT_EQ(areacaptions[1].text, "Mar");
    // The number counts the area's own captions, so 0 in "two" is areacaptions[1].
    setareacaptiontext("two", 0, "first");
    setareacaptiontext("two", 1, "second");
    EXPECT_EQ(areacaptions[1].text, "first");
    EXPECT_EQ(areacaptions[2].text, "second");
    // An index past the area's captions and an unknown area both change nothing.
    setareacaptiontext("two", 600, "beyond");
    setareacaptiontext("nosucharea", 0, "none");
    EXPECT_EQ(areacaptions[0].text, "Jan");
}

TEST_F(skintextareas, clearinganarealeavesitscaptions)
{
    addtextarea(form::mainwindow, noid, view::daily, "contact", 30, 40, 2, 5, 80, 5, 0, 0);
    addareatextrun("contact", "Name", 0);
    addareacaption("contact", "Phone", 0, 0, 0);
    // Clearing frees the name and blanks the slot, but the area's captions stay in areacaptions.
    cleartextarea("contact");
    EXPECT_EQ(findtextarea("contact"), -1);
    EXPECT_EQ(areacaptions[0].text, "Phone");
    // Slot 0 is the cleared area, now holding nothing of its old runs or cells.
    EXPECT_TRUE(textareas[0].textruns[0].text.empty());
    EXPECT_EQ(textareas[0].cellx[0][0], 0);
    // Nothing else of the old area stays in the slot either.
    EXPECT_EQ(textareas[0].x, 0);
    EXPECT_EQ(textareas[0].y, 0);
    EXPECT_EQ(textareas[0].columnwidth, 0);
    EXPECT_EQ(textareas[0].gap, 0);
    EXPECT_EQ(textareas[0].viewid, noid);
    EXPECT_EQ(textareas[0].textruns[0].x, 0);
}

} // namespace
