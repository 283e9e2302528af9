// Finding the element under the pointer: transparent pixels pass through to
// later elements, box edges belong to the box, the open mywindow decides
// which elements answer on most windows, and the lock and right-button
// filters of the main window. Also over the real main window.
#include "skin/hittest.h"

#include "calculator/equation.h"
#include "profiles/profileprefs.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"

#include "drawfixture.h"
#include "skinloadfixture.h"

using namespace drawtest;

namespace
{

class hittesting : public drawtables
{
  protected:
    static std::string at(int x, int y, std::uint16_t form = 0, std::uint16_t right = 0)
    {
        std::string name = "stale";
        getskinelementat(form::id(form), std::int16_t(x), std::int16_t(y), right, name);
        return name;
    }
};

} // namespace

TEST_F(hittesting, TransparentPixelsPassThroughToLaterElements)
{
    // "half" is transparent from its column 15 on; "under" lies beneath it.
    addbutton("half", 100, 100, "", halfimage);
    addbutton("under", 100, 100);
    struct {
        int x, y;
        const char *name;
    } const cases[] = {
        {100, 100, "half"},  {114, 129, "half"},  // opaque part of the first
        {115, 100, "under"}, {129, 110, "under"}, // its transparent part: the element behind
        {130, 110, "under"},                      // its box's right edge, past its picture
        {149, 119, "under"}, {150, 120, ""}, // the box's corner, but past the picture: the cell is transparent there
        {151, 110, ""},      {120, 121, ""},      {99, 100, ""}, {100, 99, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(at(c.x, c.y), c.name) << c.x << "," << c.y;
}

TEST_F(hittesting, EdgePixelReadsWhatTheCellHoldsThere)
{
    // The layout size is narrower than the picture in the cell: the pixel one
    // past the size's edge is the picture's own.
    skinimagesizes[halfimage] = {10, 10};
    addbutton("round", 0, 0, "", halfimage);
    EXPECT_EQ(at(10, 10), "round");
    skinimagesizes[halfimage] = {15, 15};
    EXPECT_EQ(at(15, 5), "");
}

TEST_F(hittesting, StateDisabledAndHiddenElements)
{
    const std::int16_t pressed = addbutton("pressed", 0, 0, "", halfimage);
    skinelements[pressed].state = 1; // the pressed image (21) is wholly transparent
    EXPECT_EQ(at(5, 5), "pressed") << "tested on its normal image";

    const std::int16_t disabled = addbutton("disabled", 200, 0);
    addbutton("behind", 200, 0);
    skinelements[disabled].disabled = 1;
    EXPECT_EQ(at(210, 5), "behind");
    skinelements[disabled].disabled = 0;
    skinelements[disabled].shown = 0;
    EXPECT_EQ(at(210, 5), "behind");
    skinelements[disabled].shown = 1;
    EXPECT_EQ(at(210, 5), "disabled");
    skinelements[disabled].inuse = 0;
    EXPECT_EQ(at(210, 5), "behind");
    EXPECT_EQ(at(210, 5, 1), "") << "another window's elements";
}

TEST_F(hittesting, OpenMywindowDecidesWhichElementsAnswer)
{
    definemywindow(mywindowid::generalmessage, 0, 0, 300, 200);
    addbutton("toolbar", 10, 10);
    addskinelement(form::mainwindow, mywindowid::generalmessage, "generalmessagewindowok", anchorplain, 100, 100,
                   buttonimage, disabledimage, 0, 1, 0, "OK");
    EXPECT_EQ(at(20, 20), "toolbar");
    EXPECT_EQ(at(110, 110), "") << "a closed mywindow's element";
    openmywindow = mywindowid::generalmessage;
    EXPECT_EQ(at(20, 20), "");
    EXPECT_EQ(at(110, 110), "generalmessagewindowok");

    // Calculator, pop-up picture, new-day greeting and unlock: the open mywindow does not matter.
    for (std::uint16_t form : {1, 2, 3, 5}) {
        addbutton("key" + std::to_string(form), 300, 300, "", buttonimage, form);
        EXPECT_EQ(at(310, 310, form), "key" + std::to_string(form)) << form;
    }
    for (std::uint16_t form : {4, 6, 7, 8}) {
        addbutton("key" + std::to_string(form), 300, 300, "", buttonimage, form);
        EXPECT_EQ(at(310, 310, form), "") << form;
    }
}

TEST_F(hittesting, LockedProfileSilencesTheNavigationEvenOverOtherElements)
{
    addbutton("monthlyview", 0, 0);
    addbutton("exitprogram", 0, 0);
    addbutton("weekday3", 100, 0);
    addbutton("edit", 200, 0);
    programlocked = 1;
    EXPECT_EQ(at(5, 5), "") << "the first element hit ends the walk";
    EXPECT_EQ(at(105, 5), "");
    EXPECT_EQ(at(205, 5), "edit");
    programlocked = 0;
    EXPECT_EQ(at(5, 5), "monthlyview");
    EXPECT_EQ(at(105, 5), "weekday3");
}

TEST_F(hittesting, LockSilencesOnlyTheButtonsTheirOwnersEntered)
{
    addbutton("lockedbyitsowner", 0, 0);
    addbutton("leftopen", 100, 0);
    addlockedelement("lockedbyitsowner");
    addlockedelement("lockedbyitsowner"); // entered twice, still one entry
    programlocked = 1;
    EXPECT_EQ(at(5, 5), "");
    EXPECT_EQ(at(105, 5), "leftopen");
    programlocked = 0;
    EXPECT_EQ(at(5, 5), "lockedbyitsowner");
}

TEST_F(hittesting, RightButtonReachesOnlySearchAndTheMemoryKeysWhileAMemoryIsAskedFor)
{
    addbutton("search", 0, 0);
    addbutton("dailyview", 100, 0);
    addbutton("calcbuttonmem1", 0, 0, "", buttonimage, 1);
    addbutton("calcbuttonmem3", 100, 0, "", buttonimage, 1);
    addbutton("calcbuttonplus", 200, 0, "", buttonimage, 1);
    struct {
        std::uint16_t form;
        int x;
        const char *prompt;
        const char *name;
    } const cases[] = {
        {0, 5, "", "search"},
        {0, 105, "", ""},
        {1, 5, "", ""},
        {1, 5, "Select Memory", "calcbuttonmem1"},
        {1, 105, "Select Memory", "calcbuttonmem3"},
        {1, 205, "Select Memory", ""},
        {1, 5, "select memory", ""},
    };
    for (const auto &c : cases) {
        calcprompttext = c.prompt;
        EXPECT_EQ(at(c.x, 5, c.form, 1), c.name) << c.form << " " << c.x << " '" << c.prompt << "'";
    }
    calcprompttext.clear();
    EXPECT_EQ(at(205, 5, 1, 0), "calcbuttonplus");
}

class hittestmainwindow : public loadedskin
{
};

TEST_F(hittestmainwindow, ToolbarButtonsAnswerOverTheirOwnPictures)
{
    for (const char *name : {"dailyview", "exitprogram", "file", "search", "calculator"}) {
        const std::int16_t element = findskinelement(name);
        ASSERT_GE(element, 0) << name;
        const skinelement &button = skinelements[element];
        ASSERT_EQ(button.shown, 1) << name;
        const int w = skinimagewidth(button.image), h = skinimageheight(button.image);
        std::string hit;
        getskinelementat(form::mainwindow, std::int16_t(button.x + w / 2), std::int16_t(button.y + h / 2), 0, hit);
        EXPECT_EQ(hit, name);
    }
    // The main view's empty background answers nothing.
    std::string hit = "stale";
    getskinelementat(form::mainwindow, 200, 500, 0, hit);
    EXPECT_EQ(hit, "");
}
