// Drawing text areas: the five frame lines and where they lie, the gap the
// heading leaves in the top line, areas inside mywindows, the deeper frame of
// "transaction2", and which captions belong to the area.
#include "skin/drawtextareas.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/skinlines.h"
#include "skin/textareas.h"
#include "skin/viewids.h"

#include "drawfixture.h"
#include "skin/drawelements.h"
#include "skin/drawtextfields.h"
#include "skinloadfixture.h"

using namespace drawtest;

namespace
{

class textareadrawing : public drawtables
{
  protected:
    void SetUp() override
    {
        drawtables::SetUp();
        skinbitmaps.mywindowtopsection = canvas(100, 20);
    }

    static std::int16_t area(const char *name)
    {
        return findtextarea(name);
    }

    // Where the caption's ink lies as drawn, and as the text drawn by hand at
    // the caption's own place would lie.
    struct captioninks {
        inkbox drawn, expected;
    };
    static captioninks inksof(const areacaption &caption)
    {
        canvas reference = handdrawn(programformimage, 0, 0, "");
        reference.font.height = skinsettings[skinline::commonfontheight].number;
        reference.font.colour = blue;
        reference.textout(caption.x, caption.y, caption.text);
        const canvasrect box = {caption.x - 2, caption.y - 2, caption.x + 60, caption.y + 24};
        return {findhue(programformimage, box, hue::blue), findhue(reference, box, hue::blue)};
    }
};

} // namespace

TEST_F(textareadrawing, FrameEnclosesTheRowsBelowAHalfLineTop)
{
    // Line 23 = 12 and line 27 = 4: the frame of 3 rows runs from y + 6 to y + 6 + 16 x 4.
    addtextarea(form::mainwindow, noid, noid, "plain", 50, 100, 1, 3, 80, 5, 0, 0);
    drawtextarea(area("plain"));
    const int xl = 45, xr = 50 + skinsettings[skinline::listwidth].number - 6, ytop = 106, yb = 170;
    struct {
        int x, y;
        bool inked;
    } const pixels[] = {
        {xl, ytop, true},           {xl + 2, ytop, true}, // the stub, its end pixel left out
        {xl + 3, ytop, false},      {49, ytop, false},    // the gap up to the running x
        {50, ytop, true},           {xr - 1, ytop, true},
        {xr, ytop, true}, // the top line from the running x
        {xr, ytop + 30, true},      {xr, yb, true},
        {xr + 1, yb, false}, // the right side
        {xl + 10, yb, true},        {xl, yb, true},
        {xl, yb + 1, false}, // the bottom
        {xl, ytop + 30, true},      {xl - 1, ytop + 30, false},
        {xl + 10, ytop + 1, false}, {xl + 10, ytop - 1, false},
    };
    for (const auto &p : pixels)
        EXPECT_EQ(programformimage.pixel(p.x, p.y) == blue, p.inked) << p.x << "," << p.y;
}

TEST_F(textareadrawing, HeadingRunsFillTheGapInTheTopLine)
{
    addtextarea(form::mainwindow, noid, noid, "headed", 50, 100, 1, 2, 80, 5, 0, 0);
    addareatextrun("headed", "Heading", fontbold);
    const textarea &record = textareas[area("headed")];
    ASSERT_GT(record.runningx, 60);
    drawtextarea(area("headed"));
    const int ytop = 100 + 6;
    EXPECT_NE(programformimage.pixel(record.runningx - 2, ytop), blue);
    EXPECT_EQ(programformimage.pixel(record.runningx, ytop), blue);

    // The heading is drawn at the area's top, through which the line runs.
    canvas reference = handdrawn(programformimage, 0, 0, "");
    reference.font.height = skinsettings[skinline::commonfontheight].number;
    reference.font.style = fontbold;
    reference.font.colour = blue;
    reference.textout(50, 100, "Heading");
    const canvasrect band = {50, 95, record.runningx - 1, 120};
    const inkbox drawn = findhue(programformimage, band, hue::blue);
    const inkbox expected = findhue(reference, band, hue::blue);
    ASSERT_TRUE(drawn.any());
    EXPECT_EQ(drawn.left, expected.left);
    EXPECT_EQ(drawn.top, expected.top);
    EXPECT_EQ(drawn.count, expected.count);
}

TEST_F(textareadrawing, AreaInAMywindowKeepsTheSameDistanceFromBothSides)
{
    definemywindow(mywindowid::transactioneditor, 40, 50, 300, 400);
    definemywindow(mywindowid::billsort, 40, 50, 300, 400);
    // At the mywindow's x + 15: left side at its x + 10, right side at its x + width - 11.
    addtextarea(form::mainwindow, mywindowid::transactioneditor, noid, "details", 15, 30, 1, 1, 80, 5, 0, 0);
    addtextarea(form::mainwindow, mywindowid::billsort, noid, "transaction2", 15, 200, 1, 1, 80, 5, 0, 0);
    addtextarea(form::mainwindow, noid, noid, "transaction2free", 55, 450, 1, 1, 80, 5, 0, 0);
    for (const char *name : {"details", "transaction2", "transaction2free"})
        drawtextarea(area(name));

    const textarea &details = textareas[area("details")];
    const int ytop = details.y + 6;
    EXPECT_EQ(programformimage.pixel(40 + 10, ytop + 5), green);
    EXPECT_EQ(programformimage.pixel(40 + 300 - 11, ytop + 5), green);
    EXPECT_NE(programformimage.pixel(40 + 300 - 10, ytop + 5), green);

    // 1 row: the bottom 2 pitches below the top; "transaction2" in a mywindow 5 more.
    const int pitch = 16;
    const textarea &deeper = textareas[area("transaction2")];
    EXPECT_EQ(programformimage.pixel(100, deeper.y + 6 + 2 * pitch + 5), green);
    EXPECT_NE(programformimage.pixel(100, deeper.y + 6 + 2 * pitch), green);
    EXPECT_EQ(programformimage.pixel(100, details.y + 6 + 2 * pitch), green);
    const textarea &free = textareas[area("transaction2free")];
    EXPECT_EQ(programformimage.pixel(100, free.y + 6 + 2 * pitch), blue) << "free-standing areas: the ordinary frame";
}

TEST_F(textareadrawing, OnlyTheAreasOwnCaptionsAreDrawn)
{
    addtextarea(form::mainwindow, noid, noid, "first", 20, 50, 1, 2, 100, 5, 0, 0);
    addtextarea(form::mainwindow, noid, noid, "second", 20, 300, 1, 2, 100, 5, 0, 0);
    addareacaption("first", "Name", 0, 0, 0);
    addareacaption("second", "Other", 0, 0, 0);
    drawtextarea(area("first"));
    const captioninks ink = inksof(areacaptions[0]);
    ASSERT_TRUE(ink.drawn.any());
    EXPECT_EQ(ink.drawn.left, ink.expected.left);
    EXPECT_EQ(ink.drawn.count, ink.expected.count);
    EXPECT_FALSE(findhue(programformimage, {0, 290, 460, 600}, hue::blue).any());
}

// A caption stands at its own place, beside a text field on its line too,
// whatever the skin's inset of the field's text.
TEST_F(textareadrawing, ACaptionBesideAFieldStandsAtItsOwnPlace)
{
    skinsettings[skinline::editboxy].number = 4;
    addtextarea(form::mainwindow, noid, noid, "entry", 20, 50, 2, 2, 100, 5, 0, 0);
    addareacaption("entry", "Folder", 0, 0, 0);
    addareatextfield("entry", "folder", "", 1, 0, 0, 1, 1, 80, 20, -1, -1, 1);
    drawtextarea(area("entry"));
    const captioninks ink = inksof(areacaptions[0]);
    ASSERT_TRUE(ink.drawn.any());
    EXPECT_EQ(ink.drawn.top, ink.expected.top);
    EXPECT_EQ(ink.drawn.left, ink.expected.left);
}

TEST_F(textareadrawing, SmallWindowsUseTheirOwnWidthAndColour)
{
    newdaygreetingformimage = canvas(300, 200);
    newdaygreetingformimage.fill(white);
    skinsettings[skinline::itemcolour].colour = red;
    addtextarea(form::newdaygreeting, noid, noid, "greeting", 20, 20, 1, 2, 100, 5, 0, 0);
    drawtextarea(area("greeting"));
    // xl = 15, xr = width - xl - 1.
    EXPECT_EQ(newdaygreetingformimage.pixel(15, 40), red);
    EXPECT_EQ(newdaygreetingformimage.pixel(300 - 15 - 1, 40), red);
    EXPECT_NE(newdaygreetingformimage.pixel(300 - 15, 40), red);
    newdaygreetingformimage = canvas();

    // The calculator has no areas.
    calculatorformimage = canvas(300, 200);
    calculatorformimage.fill(white);
    addtextarea(form::calculator, noid, noid, "none", 20, 20, 1, 2, 100, 5, 0, 0);
    drawtextarea(area("none"));
    EXPECT_FALSE(findnot(calculatorformimage, wholeof(calculatorformimage), white).any());
    calculatorformimage = canvas();
    drawtextarea(-1);
    drawtextarea(textareacount);
}

class dailyviewdrawing : public loadedskin
{
};

TEST_F(dailyviewdrawing, DailyViewPartsLandWhereTheSkinPutsThem)
{
    // The daily view's parts, shown, drawn over a plain picture.
    for (skinelement &element : skinelements)
        if (element.inuse && element.formid == form::mainwindow && element.mywindowid == noid &&
            element.viewid == view::daily)
            element.shown = 1;
    for (textfield &field : textfields)
        if (!field.name.empty() && field.formid == form::mainwindow && field.mywindowid == noid &&
            field.viewid == view::daily)
            field.shown = 1;
    programformimage.fill(white);
    drawmainelements();
    drawtextfields();
    const std::int16_t entry = findtextarea("dailyreminders");
    ASSERT_GE(entry, 0);
    drawtextarea(entry);

    // A toolbar button shows its own picture.
    const skinelement &button = skinelements[findskinelement("dailyview")];
    const int bx = skinimagewidth(button.image) / 2, by = skinimageheight(button.image) / 2;
    EXPECT_EQ(programformimage.pixel(button.x + bx, button.y + by),
              skinimagelist.pixel(button.state ? button.pressedimage : button.image, bx, by));

    // The entry field shows the edit-box piece at its left end.
    const textfield &field = textfields[findtextfield("dailyremindertext2")];
    const int px = 2, py = skinbitmaps.myeditbox.height() / 2;
    ASSERT_NE(skinbitmaps.myeditbox.pixel(px, py), transparentcolour);
    EXPECT_EQ(programformimage.pixel(field.x + px, field.y + py), skinbitmaps.myeditbox.pixel(px, py));

    // The area's frame: its top line right of the heading and its right side, in the text colour.
    const textarea &area = textareas[entry];
    const int ytop = area.y + skinsettings[skinline::commonfontheight].number / 2;
    const int xr = area.x + skinsettings[skinline::listwidth].number - 6;
    EXPECT_EQ(programformimage.pixel(xr - 1, ytop), skinsettings[skinline::textcolour].colour);
    EXPECT_EQ(programformimage.pixel(xr, ytop + 10), skinsettings[skinline::textcolour].colour);
    EXPECT_EQ(programformimage.pixel(xr + 1, ytop + 10), white);
}
