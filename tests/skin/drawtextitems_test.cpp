// Drawing text items: ordinal suffixes, the date ranges of the Advanced Copy
// and Delete tabs kept in step, the entry lines' suffixes, placement
// (centred, in mywindows, right-aligned on the calculator) and the pop-up
// message cut to its background.
#include "skin/dates.h"
#include "skin/drawtextitems.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/skinlines.h"
#include "skin/viewids.h"

#include "calculator/equation.h"
#include "platform/forms.h"

#include "drawfixture.h"

using namespace drawtest;

namespace
{

class textitemdrawing : public drawtables
{
  protected:
    void SetUp() override
    {
        drawtables::SetUp();
        // 2024's month lengths, whatever year the clock says.
        const std::int16_t lengths[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int month = 0; month < 12; ++month)
            monthlengths[month] = lengths[month];
    }

    // The repeat tab's parts: month buttons, day fields and suffix items.
    static void definerepeattab(const std::string &frommonth, const std::string &fromday, const std::string &tomonth,
                                const std::string &today)
    {
        // This builds the Copy tab. Each month button's caption holds its month, next to its day
        // field, and the day-count field holds "2". The suffix items start empty, so any text they
        // get comes from the drawing.
        definemywindow(mywindowid::copy, 0, 0, 450, 500);
        addskinelement(form::mainwindow, mywindowid::copy, "repeatfrommonth", anchorplain, 10, 10, buttonimage,
                       disabledimage, 0, 1, 0, frommonth);
        addskinelement(form::mainwindow, mywindowid::copy, "repeattomonth", anchorplain, 10, 40, buttonimage,
                       disabledimage, 0, 1, 0, tomonth);
        addtextfield(form::mainwindow, mywindowid::copy, "repeatfromday", 100, 10, 30, fromday, 2, 1, 31, 7, 0, 1, 1);
        addtextfield(form::mainwindow, mywindowid::copy, "repeattoday", 100, 40, 30, today, 2, 1, 31, 7, 0, 1, 1);
        addtextfield(form::mainwindow, mywindowid::copy, "repeatndays", 100, 70, 30, "2", 2, 1, 31, 7, 0, 1, 1);
        for (const char *name : {"repeatfromdayth", "repeattodayth", "repeatndaysth", "repeatlabel"})
            addtextitem(form::mainwindow, mywindowid::copy, name, "", 140, 10, 0, 0, blue, 0, 12);
    }

    static std::string fieldtext(const char *name)
    {
        // These helpers index with the find result directly, so the named part must exist.
        return textfields[findtextfield(name)].text;
    }
    static std::string itemtext(const char *name)
    {
        return textitems[findtextitem(name)].text;
    }
    static std::string caption(const char *name)
    {
        return skinelements[findskinelement(name)].caption;
    }
};

} // namespace

TEST_F(textitemdrawing, OrdinalSuffixes)
{
    struct {
        std::int32_t number;
        const char *suffix;
    } const cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"}, {12, "th"},
                       {13, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"}, {31, "st"}, {0, "th"}};
    // For 11 to 13 the tens digit overrides the last digit, and 0 takes "th". ordinalsuffixoftext
    // gives "th" for text that isn't a number.
    for (const auto &c : cases)
        EXPECT_EQ(ordinalsuffix(c.number), c.suffix) << c.number;
    EXPECT_EQ(ordinalsuffixoftext("22"), "nd");
    EXPECT_EQ(ordinalsuffixoftext("x"), "th");
}

TEST_F(textitemdrawing, CopyTabDatesAreKeptInStepBeforeAnyOfItsItemsIsDrawn)
{
    struct {
        const char *frommonth, *fromday, *tomonth, *today;
        const char *wantfrommonth, *wantfromday, *wanttomonth, *wanttoday;
    } const cases[] = {
        {"May", "3", "Mar", "20", "May", "3", "May", "20"}, // the to-month never comes first
        {"Apr", "31", "Jun", "5", "Apr", "30", "Jun", "5"}, // a day past its month's end
        {"Apr", "10", "Jun", "31", "Apr", "10", "Jun", "30"},
        {"Feb", "10", "Feb", "10", "Feb", "10", "Feb", "11"}, // one month: the to-day after the from-day
        {"Apr", "30", "Apr", "12", "Apr", "29", "Apr", "30"},
        {"Jan", "31", "Jan", "5", "Jan", "30", "Jan", "31"},
        {"Mar", "4", "Mar", "9", "Mar", "4", "Mar", "9"}, // already in step
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromday << " " << c.frommonth << " to " << c.today << " " << c.tomonth);
        // Each case adds parts under the same names. Clearing the tables first lets each lookup
        // find this case's parts.
        clearparttables();
        definerepeattab(c.frommonth, c.fromday, c.tomonth, c.today);
        // Drawing only the label must already bring all the dates into step.
        drawtextitem(findtextitem("repeatlabel"));
        EXPECT_EQ(caption("repeatfrommonth"), c.wantfrommonth);
        EXPECT_EQ(fieldtext("repeatfromday"), c.wantfromday);
        EXPECT_EQ(caption("repeattomonth"), c.wanttomonth);
        // In one month the to-day must follow the from-day. Feb 10 to 10 becomes 10 to 11. When
        // the from-day is the month's last day, it moves back one instead: Apr 30 to 12 becomes 29
        // to 30, using April's 30 days.
        EXPECT_EQ(fieldtext("repeattoday"), c.wanttoday);
        EXPECT_EQ(itemtext("repeatfromdayth"), ordinalsuffixoftext(c.wantfromday));
        EXPECT_EQ(itemtext("repeattodayth"), ordinalsuffixoftext(c.wanttoday));
        // The day-count field holds "2", so its suffix is "nd".
        EXPECT_EQ(itemtext("repeatndaysth"), "nd");
    }
}

TEST_F(textitemdrawing, IgnoreTabIsKeptInStepByItsOwnParts)
{
    definerepeattab("Jan", "5", "Jan", "5");
    definemywindow(mywindowid::ignore, 0, 0, 450, 500);
    addskinelement(form::mainwindow, mywindowid::ignore, "ignorefrommonth", anchorplain, 10, 10, buttonimage,
                   disabledimage, 0, 1, 0, "Mar");
    addskinelement(form::mainwindow, mywindowid::ignore, "ignoretomonth", anchorplain, 10, 40, buttonimage,
                   disabledimage, 0, 1, 0, "Feb");
    // The Ignore tab starts with Mar 31 to Feb 31. The to-month is raised to Mar, and with both
    // days at 31, March's last day, the from-day moves back to 30.
    addtextfield(form::mainwindow, mywindowid::ignore, "ignorefromday", 100, 10, 30, "31", 2, 1, 31, 8, 0, 1, 1);
    addtextfield(form::mainwindow, mywindowid::ignore, "ignoretoday", 100, 40, 30, "31", 2, 1, 31, 8, 0, 1, 1);
    addtextfield(form::mainwindow, mywindowid::ignore, "ignorendays", 100, 70, 30, "3", 2, 1, 31, 8, 0, 1, 1);
    addtextitem(form::mainwindow, mywindowid::ignore, "ignorendaysth", "", 140, 10, 0, 0, blue, 0, 12);
    drawtextitem(findtextitem("ignorendaysth"));
    EXPECT_EQ(caption("ignoretomonth"), "Mar");
    EXPECT_EQ(fieldtext("ignorefromday"), "30");
    EXPECT_EQ(fieldtext("ignoretoday"), "31");
    // The day count of 3 gives "rd".
    EXPECT_EQ(itemtext("ignorendaysth"), "rd");
    // The repeat tab was not touched.
    EXPECT_EQ(fieldtext("repeattoday"), "5");
}

TEST_F(textitemdrawing, EntryLineSuffixFollowsTheDayField)
{
    addtextfield(form::mainwindow, noid, "dailyreminderdate", 10, 10, 30, "22", 2, 1, 31, 9, 0, 1, 1);
    addtextfield(form::mainwindow, noid, "generalreminderdate", 10, 40, 30, "3", 2, 1, 31, 10, 0, 1, 1);
    // Both suffixes start as "st", so the change made by drawing shows. Each item's view is set to
    // match its own day field: 22 gives "nd" and 3 gives "rd".
    const std::int16_t daily =
        addtextitem(form::mainwindow, noid, "dailyreminderdateth", "st", 50, 10, 0, 0, blue, 0, 12);
    const std::int16_t general =
        addtextitem(form::mainwindow, noid, "generalreminderdateth", "st", 50, 40, 0, 0, blue, 0, 12);
    textitems[daily].viewid = view::daily;
    textitems[general].viewid = view::general;
    drawtextitem(daily);
    drawtextitem(general);
    EXPECT_EQ(textitems[daily].text, "nd");
    EXPECT_EQ(textitems[general].text, "rd");
}

TEST_F(textitemdrawing, PlacementFollowsTheItemsFlags)
{
    // The main window is narrower than its picture: centring follows the window.
    createform(form::mainwindow, "test", {});
    // The form is made 300 wide, narrower than its picture, so the centred case must use 150 as
    // its middle, not the picture's middle.
    setformsize(form::mainwindow, 300, 600);
    ASSERT_EQ(formwidth(form::mainwindow), 300);
    definemywindow(mywindowid::generaleditor, 100, 200, 201, 100);

    struct {
        const char *name;
        mywindowid::id mywindowid;
        std::uint8_t centre;
        std::uint8_t rightalign;
        // The mywindow cases expect offsets from the one placed at 100,200. Its width of 201 gives
        // a middle of 201 / 2 = 100, so 100 + 100.
        int x; // where the text's left edge belongs, -1: centred at the given middle
        int middle;
        int y;
    } const cases[] = {
        {"plain", noid, 0, 0, 40, 0, 30},
        {"rightflag", noid, 0, 1, 40, 0, 30}, // right alignment is the calculator's only
        {"centred", noid, 1, 0, -1, 150, 30},
        {"boxed", mywindowid::id(5), 0, 0, 100 + 40, 0, 200 + 30},
        {"boxcentred", mywindowid::id(5), 1, 0, -1, 100 + 100, 200 + 30},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clearpicture();
        const std::int16_t item =
            addtextitem(form::mainwindow, c.mywindowid, c.name, "Text", 40, 30, c.centre, c.rightalign, red, 0, 14);
        drawtextitem(item);
        programformimage.font.height = 14;
        const int width = programformimage.textwidth("Text");
        // Centred text starts half its width left of the middle. For a width of 30, that is 150 -
        // 15 = 135.
        const int x = c.x >= 0 ? c.x : c.middle - width / 2;
        const canvas reference = handdrawn(programformimage, x, c.y, "Text");
        const inkbox drawn = findhue(programformimage, wholeof(programformimage), hue::red);
        const inkbox expected = findhue(reference, wholeof(reference), hue::red);
        ASSERT_TRUE(drawn.any());
        EXPECT_EQ(drawn.left, expected.left);
        EXPECT_EQ(drawn.top, expected.top);
        EXPECT_EQ(drawn.count, expected.count);
    }
    // The form gets back the picture's width, so the size set here doesn't carry over into other
    // tests.
    setformsize(form::mainwindow, programformimage.width(), 600);
}

TEST_F(textitemdrawing, CalculatorResultShowsThePendingOperationRightAligned)
{
    calculatorformimage = canvas(300, 100);
    calculatorformimage.fill(white);
    const std::int16_t result =
        addtextitem(form::calculator, noid, "calcresultscreen", "12", 250, 20, 0, 1, red, 0, 16);
    const std::int16_t other =
        addtextitem(form::calculator, noid, "calcequationscreen", "7", 250, 60, 0, 1, red, 0, 16);
    // The history index is set before currentcalcequation is used, so the pending operation is
    // stored where the draw reads it.
    calchistoryindex = 0;
    struct {
        const char *pending;
        const char *shown;
    } const cases[] = {{"calcbuttonplus", "12+"}, {"calcbuttondivide", "12/"}, {"", "12"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        currentcalcequation().pendingoperation = c.pending;
        calculatorformimage.fill(white);
        // The result screen shows its text followed by the pending operation's sign, and its right
        // edge stays at x 250. With no pending operation it shows "12" alone. The other item keeps
        // its plain "7".
        drawtextitem(result);
        drawtextitem(other);
        const int width = calculatorformimage.textwidth(c.shown);
        canvas reference = handdrawn(calculatorformimage, 250 - width, 20, c.shown);
        reference.textout(250 - reference.textwidth("7"), 60, "7");
        const inkbox drawn = findhue(calculatorformimage, wholeof(calculatorformimage), hue::red);
        const inkbox expected = findhue(reference, wholeof(reference), hue::red);
        EXPECT_EQ(drawn.left, expected.left);
        EXPECT_EQ(drawn.right, expected.right);
        EXPECT_EQ(drawn.count, expected.count);
        // The sign is added only for display, and the stored text stays "12".
        EXPECT_EQ(textitems[result].text, "12");
    }
    currentcalcequation().pendingoperation.clear();
    calculatorformimage = canvas();
}

TEST_F(textitemdrawing, PopupMessageIsCutAtTheLastCharacterThatFits)
{
    skinbitmaps.reminderpopuppicture = canvas(450, 115);
    skinbitmaps.reminderpopuppicture.fill(white);
    canvas &picture = skinbitmaps.reminderpopuppicture;
    picture.font.height = 14;
    // The background takes "WWW" but not "WWWW"; the "i" after the cut stays out too.
    skinbitmaps.reminderpopupbackground = canvas(picture.textwidth("WWW") + 1, 10);
    ASSERT_GE(picture.textwidth("WWWW"), skinbitmaps.reminderpopupbackground.width());
    const std::int16_t message =
        addtextitem(form::reminderpopup, noid, "reminderpopupmessage", "WWWWi", 0, 10, 1, 0, red, 0, 14);
    drawtextitem(message);
    // The cut text is centred on the 450-wide picture, not on the background.
    const int x = 450 / 2 - picture.textwidth("WWW") / 2;
    const canvas reference = handdrawn(picture, x, 10, "WWW");
    const inkbox drawn = findhue(picture, wholeof(picture), hue::red);
    const inkbox expected = findhue(reference, wholeof(reference), hue::red);
    EXPECT_EQ(drawn.left, expected.left);
    EXPECT_EQ(drawn.right, expected.right);
    EXPECT_EQ(drawn.count, expected.count);
    // Only the drawn text is cut, and the item keeps its full text.
    EXPECT_EQ(textitems[message].text, "WWWWi");
}

TEST_F(textitemdrawing, NewYearWindowKeepsTheSkinsFontAfterwards)
{
    newyearsetupformimage = canvas(300, 100);
    newyearsetupformimage.fill(white);
    // The skin's font name and the window's font start out the same. The test checks that the
    // window's font is still that name after drawing.
    skinsettings[skinline::fontname].text = "MS Sans Serif";
    newyearsetupformimage.font.name = "MS Sans Serif";
    const std::int16_t item = addtextitem(form::newyearsetup, noid, "newyeartitle", "Happy", 10, 10, 0, 0, red, 0, 14);
    drawtextitem(item);
    EXPECT_TRUE(findhue(newyearsetupformimage, wholeof(newyearsetupformimage), hue::red).any());
    EXPECT_EQ(newyearsetupformimage.font.name, "MS Sans Serif");
    newyearsetupformimage = canvas();
}

TEST_F(textitemdrawing, SplashItemsAndSuspendedPaintingDrawNothing)
{
    const std::int16_t splash = addtextitem(form::splash, noid, "splashtext", "Text", 10, 10, 0, 0, red, 0, 14);
    splashscreenformimage = canvas(200, 200);
    splashscreenformimage.fill(white);
    drawtextitem(splash);
    // Items on the splash form are never drawn, even onto a canvas ready for them.
    EXPECT_FALSE(findhue(splashscreenformimage, wholeof(splashscreenformimage), hue::red).any());
    splashscreenformimage = canvas();

    const std::int16_t main = addtextitem(form::mainwindow, noid, "maintext", "Text", 10, 10, 0, 0, red, 0, 14);
    // Suspended painting also blocks main-window items, so no red appears.
    paintingsuspended = 1;
    drawtextitem(main);
    EXPECT_FALSE(findhue(programformimage, wholeof(programformimage), hue::red).any());
}
