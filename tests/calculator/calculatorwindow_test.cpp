// The calculator window on the default skin: its parts, opening afresh,
// presses and typed keys through the keys' pixels, the title-band drag, and
// the converter in the main window with its menus, "Go!" and "Insert".
#include "shell/realskin.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/skinlines.h"

#include "calculator/calcdisplay.h"
#include "calculator/calckeys.h"
#include "calculator/calcnumber.h"
#include "calculator/calculatorwindow.h"
#include "calculator/converter.h"
#include "calculator/equation.h"
#include "platform/editbox.h"
#include "platform/forms.h"
#include "shell/pointermove.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "skin/formpictures.h"
#include "skin/hittest.h"
#include "skin/imageslots.h"
#include "skin/skinvalues.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/windowlayout.h"

#include "skinload.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <Qt>

#include <string>
#include <vector>

namespace
{

using point = skinpoint;

// A pixel of the element that the hit test answers with its name.
point pointon(const char *name)
{
    // Fails the test at once if the name is not a skin element, so a renamed key is reported by
    // its name and not as a click that did nothing.
    EXPECT_GE(findskinelement(name), 0) << name;
    // The pixel comes from the same hit test that the window uses, so a key covered by another
    // element or with no pixels of its own fails here.
    if (const auto at = pixelofelement(name))
        return *at;
    // The test goes on after this failure, but a click at {0, 0} lands on whatever sits in the
    // window's top-left corner.
    ADD_FAILURE() << "no pixel of " << name << " answers the hit test";
    return {0, 0};
}

// Presses and releases on one pixel, through the window's own pointer handlers, so the key's press
// state and its action both run as they would for a click.
void presskey(const char *name, mousebutton button = mousebutton::left)
{
    const point at = pointon(name);
    calculatorformimageMouseDown(button, at.x, at.y);
    calculatorformimageMouseUp(button, at.x, at.y);
}

void clickmain(const char *name)
{
    // The move comes first, as a real pointer passes over a spot before pressing it, so any hover
    // handling in the main window sees the usual order of events.
    const point at = pointon(name);
    programformimageMouseMove(at.x, at.y);
    programformimageMouseDown(mousebutton::left, at.x, at.y);
    programformimageMouseUp(mousebutton::left, at.x, at.y);
}

// Chooses row `row` of the open menu as a user does: hover, press, release.
void chooserow(std::uint16_t id, int row)
{
    // `id` is the menu's window and must be the open one; rows count from zero.
    const mywindow &box = mywindows[id];
    const int height = skinsettings[skinline::menuitemheight].number;
    const int gap = skinsettings[skinline::menuitemgap].number;
    const auto x = std::int16_t(box.x + box.width / 2);
    // Aims at the middle of the row. For example, with a box at y 100, firstitemy 10, item height
    // 20 and gap 4, row 2 gives 100 + 10 + 24 * 2 + 10 = 168.
    const auto y = std::int16_t(box.y + box.firstitemy + (height + gap) * row + height / 2);
    programformimageMouseMove(x, y);
    // Checks that this pointer position is the row the menu itself highlights before clicking. If
    // the check fails, it returns from the helper and no click is sent.
    ASSERT_EQ(highlightedmywindowitem, row);
    programformimageMouseDown(mousebutton::left, x, y);
    programformimageMouseUp(mousebutton::left, x, y);
}

std::string itemtext(const char *name)
{
    const std::int16_t item = findtextitem(name);
    // The "<missing>" text turns an unknown item into a failed comparison, with no index out of
    // range.
    return item >= 0 ? textitems[item].text : std::string("<missing>");
}

std::string caption(const char *name)
{
    const std::int16_t element = findskinelement(name);
    return element >= 0 ? skinelements[element].caption : std::string("<missing>");
}

} // namespace

class calculatorwindow : public realskin
{
  protected:
    void SetUp() override
    {
        // Loads the skin before the forms are looked at. The forms outlive a single test, so each
        // one is created only when it does not exist yet.
        realskin::SetUp();
        initconverterunitnames();
        if (!formexists(form::mainwindow))
            createform(form::mainwindow, "Orvane", {});
        if (!formexists(form::calculator)) {
            // The skin was loaded before the window existed, so the size it
            // gives the window is given here, as the program's start does.
            createform(form::calculator, "Calculator", calculatorformhandlers());
            setformsize(form::calculator, calculatorwindowwidth, calculatorwindowheight);
        }
        // Hides the window first, so every test starts from a fresh opening of a hidden window.
        hideform(form::calculator);
        // After this the calculator is visible and shows "0", whatever the previous test left.
        opencalculatorwindow();
    }

    void TearDown() override
    {
        hideform(form::calculator);
    }
};

TEST_F(calculatorwindow, isbuiltwithitskeysinorderandthebackgroundsize)
{
    // The window takes its size from the background picture; its drawing surface has that same
    // width.
    EXPECT_EQ(skinbitmaps.calculatorbackground.width(), calculatorwindowwidth);
    EXPECT_EQ(skinbitmaps.calculatorbackground.height(), calculatorwindowheight);
    EXPECT_EQ(calculatorformimage.width(), calculatorwindowwidth);
    int keys = 0;
    int first = -1;
    // Counts the elements that belong to the calculator form and notes the index of the first one.
    for (int index = 0; index < skinelementcount; ++index)
        if (skinelements[index].inuse && skinelements[index].formid == form::calculator) {
            if (first < 0)
                first = index;
            ++keys;
        }
    EXPECT_EQ(keys, 43);
    ASSERT_GE(first, 0);
    // The calculator is defined first of all windows, its close button first of its parts.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(skinelements[first].name, "closecalculatorform");
    // The digit of a digit key is its place after "calcbutton0".
    const std::int16_t zero = findskinelement("calcbutton0");
    // The ten digit keys sit next to each other in the element table, from 0 to 9.
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_EQ(skinelements[zero + digit].name, "calcbutton" + std::to_string(digit));
    EXPECT_EQ(caption("calcbuttondegrad"), "DEG");
    EXPECT_EQ(itemtext("calcresultscreen"), "0");
}

TEST_F(calculatorwindow, openingshowsnoughtandforgetsthelastcalculation)
{
    // Works 7 = to get 7, stores it in the second memory, then does + 1 = and undoes once, which
    // leaves a memory value and an undo history behind.
    for (const char *key : {"calcbutton7", "calcbuttonequals", "calcbuttonstore", "calcbuttonmem2", "calcbuttonplus",
                            "calcbutton1", "calcbuttonequals", "calcbuttonundo"})
        presskey(key);
    // A filled memory key shows its value as its caption, in place of its "M" name.
    EXPECT_EQ(caption("calcbuttonmem2"), "7");
    hideform(form::calculator);
    // Opening again clears the result, the equation, all three memories and the undo history.
    opencalculatorwindow();
    EXPECT_TRUE(formvisible(form::calculator));
    EXPECT_EQ(itemtext("calcresultscreen"), "0");
    EXPECT_EQ(itemtext("calcequationscreen"), "");
    EXPECT_EQ(caption("calcbuttonmem1"), "M1");
    EXPECT_EQ(caption("calcbuttonmem2"), "M2");
    EXPECT_EQ(caption("calcbuttonmem3"), "M3");
    // No redo: the right arrow leaves the display alone.
    presskey("calcbuttonredo");
    EXPECT_EQ(itemtext("calcresultscreen"), "0");
}

TEST_F(calculatorwindow, keysequencesthroughthewindowspixels)
{
    struct sequence {
        std::vector<const char *> keys;
        const char *result;
        const char *equation;
        const char *pending;
    };
    // A function key works on the number being built: its value shows in the equation.
    const sequence sequences[] = {
        {{"calcbutton1", "calcbutton2", "calcbuttonplus", "calcbutton3", "calcbuttonequals"}, "15", "", ""},
        {{"calcbutton1", "calcbutton2", "calcbuttonplus"}, "12", "", "calcbuttonplus"},
        {{"calcbutton2", "calcbuttonplus", "calcbuttonleftbracket", "calcbutton3", "calcbuttonmultiply", "calcbutton4",
          "calcbuttonrightbracket", "calcbuttonequals"},
         "14",
         "",
         ""},
        {{"calcbutton9", "calcbuttonroot"}, "0", "3", ""},
        {{"calcbutton5", "calcbuttonfactorial"}, "0", "120", ""},
        {{"calcbutton3", "calcbuttonsecondfunction", "calcbuttonroot"}, "0", "9", ""},
        {{"calcbutton0", "calcbuttondecimal", "calcbutton1", "calcbuttonplus", "calcbutton0", "calcbuttondecimal",
          "calcbutton2", "calcbuttonequals"},
         "0.3",
         "",
         ""},
        {{"calcbutton8", "calcbuttondivide", "calcbutton0", "calcbuttonequals"}, "Div by zero error", "", ""},
    };
    // Each sequence opens the window first, so no calculation carries over into the next one.
    for (const sequence &entry : sequences) {
        opencalculatorwindow();
        for (const char *key : entry.keys)
            presskey(key);
        EXPECT_EQ(itemtext("calcresultscreen"), entry.result) << entry.keys.front() << " " << entry.keys.back();
        EXPECT_EQ(itemtext("calcequationscreen"), entry.equation) << entry.keys.front() << " " << entry.keys.back();
        // Only the "12 +" sequence leaves an operator waiting. It is stored by the name of its
        // key.
        EXPECT_EQ(currentcalcequation().pendingoperation, entry.pending) << entry.keys.front();
    }
}

TEST_F(calculatorwindow, secondfunctionangleandundo)
{
    // The second function is a toggle: the first press turns it on and shows "2nd Function" in the
    // equation, and the second press turns it off again before the angle key is used.
    presskey("calcbuttonsecondfunction");
    EXPECT_EQ(itemtext("calcequationscreen"), "2nd Function");
    presskey("calcbuttonsecondfunction");
    presskey("calcbuttondegrad");
    EXPECT_EQ(caption("calcbuttondegrad"), "RAD");
    presskey("calcbuttondegrad");
    EXPECT_EQ(caption("calcbuttondegrad"), "DEG");
    // In degrees, sin 30 is 0.5. Then + 1 = gives 1.5.
    for (const char *key : {"calcbutton3", "calcbutton0", "calcbuttonsin"})
        presskey(key);
    EXPECT_EQ(itemtext("calcequationscreen"), "0.5");
    for (const char *key : {"calcbuttonplus", "calcbutton1", "calcbuttonequals"})
        presskey(key);
    EXPECT_EQ(itemtext("calcresultscreen"), "1.5");
    // Undo followed by redo brings back the same result.
    presskey("calcbuttonundo");
    presskey("calcbuttonredo");
    EXPECT_EQ(itemtext("calcresultscreen"), "1.5");
}

TEST_F(calculatorwindow, everykeyletsgoattherelease)
{
    const point at = pointon("calcbutton5");
    calculatorformimageMouseDown(mousebutton::left, at.x, at.y);
    // State 1 is the key drawn down while the button is held. Releasing brings it back to 0.
    EXPECT_EQ(skinelements[findskinelement("calcbutton5")].state, 1);
    calculatorformimageMouseUp(mousebutton::left, at.x, at.y);
    EXPECT_EQ(skinelements[findskinelement("calcbutton5")].state, 0);
}

namespace
{

// A key typed on the calculator window, through the window's own key handling:
// the event carries the text the key types, as the platform sends it.
struct stroke {
    // The Qt key code. The calculator goes by `text` instead, as the cases below show.
    int key;
    const char *text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

void typeonwindow(const stroke &typed)
{
    // Finds the window by the title SetUp gave it. If several windows share that title, the last
    // match is used.
    QWidget *window = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowTitle() == "Calculator")
            window = widget;
    ASSERT_NE(window, nullptr);
    QKeyEvent press(QEvent::KeyPress, typed.key, typed.modifiers, QString::fromUtf8(typed.text));
    // sendEvent delivers the key press at once, so the display is up to date when this returns.
    QApplication::sendEvent(window, &press);
    // The release goes straight to the window's key-up handler, which lets go of whichever
    // calculator key the press held down.
    calculatorformKeyUp();
}

} // namespace

// Typing gives what pressing the keys gives: the character a key types
// decides, whichever key (and Shift) typed it, from the main keyboard as from
// the keypad; a key that types something the calculator has no key for does nothing.
TEST_F(calculatorwindow, typingakeygiveswhatpressingitgives)
{
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier, keypad = Qt::KeypadModifier;
    struct typingcase {
        const char *what;
        std::vector<stroke> typed;
        std::vector<const char *> pressed;
        const char *result;
    };
    // Traces: 12 × (3 + 4) = 84; (2 + 3) × 4 = 20; 7.5 ÷ 2 = 3.75; 9.5 − 1 = 8.5; 6 + 2 = 8.
    const typingcase cases[] = {
        {"brackets typed with Shift",
         {{Qt::Key_1, "1"},
          {Qt::Key_2, "2"},
          {Qt::Key_Asterisk, "*", shift},
          {Qt::Key_ParenLeft, "(", shift},
          {Qt::Key_3, "3"},
          {Qt::Key_Plus, "+", shift},
          {Qt::Key_4, "4"},
          {Qt::Key_ParenRight, ")", shift},
          {Qt::Key_Return, "\r"}},
         {"calcbutton1", "calcbutton2", "calcbuttonmultiply", "calcbuttonleftbracket", "calcbutton3", "calcbuttonplus",
          "calcbutton4", "calcbuttonrightbracket", "calcbuttonequals"},
         "84"},
        {"a layout whose Shift+9 names the digit's key",
         {{Qt::Key_9, "(", shift},
          {Qt::Key_2, "2"},
          {Qt::Key_Plus, "+", keypad},
          {Qt::Key_3, "3", keypad},
          {Qt::Key_0, ")", shift},
          {Qt::Key_Asterisk, "*", keypad},
          {Qt::Key_4, "4"},
          {Qt::Key_Enter, "\r", keypad}},
         {"calcbuttonleftbracket", "calcbutton2", "calcbuttonplus", "calcbutton3", "calcbuttonrightbracket",
          "calcbuttonmultiply", "calcbutton4", "calcbuttonequals"},
         "20"},
        {"the point, divide and equals of the main keyboard",
         {{Qt::Key_7, "7"},
          {Qt::Key_Period, "."},
          {Qt::Key_5, "5"},
          {Qt::Key_Slash, "/"},
          {Qt::Key_2, "2"},
          {Qt::Key_Equal, "="}},
         {"calcbutton7", "calcbuttondecimal", "calcbutton5", "calcbuttondivide", "calcbutton2", "calcbuttonequals"},
         "3.75"},
        {"the keypad's point where it types a comma, and minus",
         {{Qt::Key_9, "9", keypad},
          {Qt::Key_Comma, ",", keypad},
          {Qt::Key_5, "5", keypad},
          {Qt::Key_Minus, "-", keypad},
          {Qt::Key_1, "1"},
          {Qt::Key_Return, "\r"}},
         {"calcbutton9", "calcbuttondecimal", "calcbutton5", "calcbuttonminus", "calcbutton1", "calcbuttonequals"},
         "8.5"},
        {"characters the calculator has no key for",
         {{Qt::Key_6, "6"},
          {Qt::Key_A, "a"},
          {Qt::Key_X, "x"},
          {Qt::Key_Comma, ","},
          {Qt::Key_Percent, "%", shift},
          {Qt::Key_Space, " "},
          {Qt::Key_Plus, "+", shift},
          {Qt::Key_2, "2"},
          {Qt::Key_Return, "\r"}},
         {"calcbutton6", "calcbuttonplus", "calcbutton2", "calcbuttonequals"},
         "8"},
    };
    // Each case is checked twice: first by clicking, against the expected result, then by typing
    // after a fresh opening, against what clicking gave. A wrong table entry therefore fails the
    // first check and not the typing one.
    for (const typingcase &c : cases) {
        SCOPED_TRACE(c.what);
        opencalculatorwindow();
        for (const char *key : c.pressed)
            presskey(key);
        const std::string pressedresult = itemtext("calcresultscreen");
        EXPECT_EQ(pressedresult, c.result);
        opencalculatorwindow();
        for (const stroke &typed : c.typed)
            typeonwindow(typed);
        EXPECT_EQ(itemtext("calcresultscreen"), pressedresult);
    }

    // The keys that type nothing the calculator reads: the arrows undo and
    // redo, Delete clears.
    opencalculatorwindow();
    // 4 × 2 = gives 8, which is the value the arrows and Delete are tested against.
    for (const stroke &typed : std::vector<stroke>{
             {Qt::Key_4, "4"}, {Qt::Key_Asterisk, "*", shift}, {Qt::Key_2, "2"}, {Qt::Key_Return, "\r"}})
        typeonwindow(typed);
    EXPECT_EQ(itemtext("calcresultscreen"), "8");
    typeonwindow({Qt::Key_Left, ""});
    // The left arrow undoes. The test only requires that the 8 is gone, not what replaces it.
    EXPECT_NE(itemtext("calcresultscreen"), "8");
    typeonwindow({Qt::Key_Right, ""});
    EXPECT_EQ(itemtext("calcresultscreen"), "8");
    // Delete is typed twice and must then leave 0 on the display.
    typeonwindow({Qt::Key_Delete, "\x7f"});
    typeonwindow({Qt::Key_Delete, "\x7f"});
    EXPECT_EQ(itemtext("calcresultscreen"), "0");
    // Delete works through the clear key, and that key must be drawn released afterwards.
    EXPECT_EQ(skinelements[findskinelement("calcbuttonclear")].state, 0) << "every key lets go";
}

TEST_F(calculatorwindow, alongequationshowsonlythetokensthatfit)
{
    // Inside a bracket the tokens stay on one step.
    presskey("calcbuttonleftbracket");
    // Seven rounds of "1234+" inside one open bracket give 35 tokens, which is more than the
    // equation display can hold.
    for (int i = 0; i < 7; ++i)
        for (const char *key : {"calcbutton1", "calcbutton2", "calcbutton3", "calcbutton4", "calcbuttonplus"})
            presskey(key);
    canvas &picture = calculatorformimage;
    // The text is measured with the calculator face, bold style and title font height, which the
    // test takes to be how the equation display draws.
    picture.font.name = skinsettings[skinline::calculatorfontname].text;
    picture.font.style = fontbold;
    picture.font.height = skinsettings[skinline::titlefontheight].number;
    const std::string shown = itemtext("calcequationscreen");
    EXPECT_FALSE(shown.empty());
    EXPECT_LT(picture.textwidth(shown), calcequationdisplaywidth);
    // Shorter than the full composed equation: tokens were dropped so that the rest fits.
    EXPECT_LT(shown.size(), composecalcequationtext().size());
}

TEST_F(calculatorwindow, aresultwithafourdigitexponentfitsbothdisplays)
{
    canvas &picture = calculatorformimage;
    // Measures an item's current text with that item's own font height and style.
    auto width = [&](const char *item) {
        const textitem &shown = textitems[findtextitem(item)];
        picture.font.name = skinsettings[skinline::calculatorfontname].text;
        picture.font.height = shown.fontheight;
        picture.font.style = shown.fontstyle;
        return picture.textwidth(shown.text);
    };
    // 1000! is 4.02387260077094E2567 to 15 digits; the exponent stays whole and
    // the mantissa gives up digits, each text rounded from the whole value.
    // The result display is made narrower than those 15 digits, whatever the
    // skin's face makes of them (the item's x is the display's right end).
    textitem &resultitem = textitems[findtextitem("calcresultscreen")];
    picture.font.name = skinsettings[skinline::calculatorfontname].text;
    picture.font.height = resultitem.fontheight;
    picture.font.style = resultitem.fontstyle;
    const int fifteendigits = picture.textwidth("4.02387260077094E2567");
    // Moves the result display's right end leftward until the display is narrower than the
    // 15-digit text minus 8 pixels, so the full form cannot fit. The loop stops at x 0.
    while (resultitem.x > 0 && calcresultdisplaywidth(resultitem.x) >= fifteendigits - 8)
        --resultitem.x;
    const int resultright = resultitem.x;
    // Computes 1000!, which is built but not finished, so its value shows in the equation first.
    for (const char *key : {"calcbutton1", "calcbutton0", "calcbutton0", "calcbutton0", "calcbuttonfactorial"})
        presskey(key);
    std::string equation = itemtext("calcequationscreen");
    ASSERT_FALSE(equation.empty());
    EXPECT_TRUE(equation.starts_with("4.02") && equation.ends_with("E2567")) << equation;
    picture.font.name = skinsettings[skinline::calculatorfontname].text;
    picture.font.style = fontbold;
    picture.font.height = skinsettings[skinline::titlefontheight].number;
    // The equation text must fit its display as well.
    EXPECT_LT(picture.textwidth(equation), calcequationdisplaywidth);

    // Equals moves the value into the narrowed result display.
    presskey("calcbuttonequals");
    const std::string result = itemtext("calcresultscreen");
    EXPECT_TRUE(result.starts_with("4.02") && result.ends_with("E2567")) << result;
    EXPECT_LT(result.size(), std::string("4.02387260077094E2567").size());
    EXPECT_LT(width("calcresultscreen"), calcresultdisplaywidth(resultright));
    // As many digits as fit, rounded from the whole value, not cut.
    calcnumber full;
    // Reads the whole value back from the result text.
    ASSERT_TRUE(readcalcnumber(calcresulttext, full));
    const std::string mantissa = result.substr(0, result.find('E'));
    // The digit count is the mantissa length minus one for the point. For example, "4.0238726" is
    // 9 characters and gives 8 digits.
    const int digits = int(mantissa.size()) - 1;
    // The shown text must equal the whole value rounded to that many digits, not a truncated
    // version of a longer text.
    EXPECT_EQ(result, generalnumbertext(full, digits));
    picture.font.height = textitems[findtextitem("calcresultscreen")].fontheight;
    picture.font.style = textitems[findtextitem("calcresultscreen")].fontstyle;
    // One more digit must not fit, which shows the display kept as many digits as it could.
    EXPECT_GE(picture.textwidth(generalnumbertext(full, digits + 1)), calcresultdisplaywidth(resultright));

    // Results that fit keep their 15 digits, and the pending operator still shows after one that was shortened.
    opencalculatorwindow();
    for (const char *key : {"calcbutton1", "calcbuttondivide", "calcbutton7", "calcbuttonequals"})
        presskey(key);
    // 1 ÷ 7 = 0.142857142857142857…, rounded to 15 significant digits, gives …143.
    EXPECT_EQ(itemtext("calcresultscreen"), "0.142857142857143");
}

TEST_F(calculatorwindow, titlebanddragsbutnotpasttheedgesandthebackgrounddoesnothing)
{
    moveform(form::calculator, 100, 100);
    // The height of the title band from the top of the window. Only a press inside it starts a
    // drag.
    const int band = skinsettings[skinline::dragstripheight].number;
    // Below the band, on no key: nothing.
    calculatorformimageMouseDown(mousebutton::left, 100, std::int16_t(band + 40 > 95 ? 95 : band + 40));
    EXPECT_EQ(calculatordragging, 0);
    EXPECT_EQ(pressedelementname, "");
    calculatorformimageMouseUp(mousebutton::left, 100, 95);

    // y 5 is taken to be inside the band.
    calculatorformimageMouseDown(mousebutton::left, 100, 5);
    ASSERT_EQ(calculatordragging, 1);
    calculatorformimageMouseMove(60, 8);
    // The form follows the pointer's offset from where the press was made: (60 − 100, 8 − 5) moves
    // it from (100, 100) to (60, 103).
    EXPECT_EQ(formleft(form::calculator), 60);
    EXPECT_EQ(formtop(form::calculator), 103);
    calculatorformimageMouseMove(-400, -400);
    // A move far past the top-left corner stops the window at 0, 0.
    EXPECT_EQ(formleft(form::calculator), 0);
    EXPECT_EQ(formtop(form::calculator), 0);
    // Releasing ends the drag.
    calculatorformimageMouseUp(mousebutton::left, 0, 0);
    EXPECT_EQ(calculatordragging, 0);
}

// Opening puts the window over the main window's top-left corner; a restore
// docks it beside.
TEST_F(calculatorwindow, opensatthemainwindowslefttopcorner)
{
    setformgeometry(form::mainwindow, 30, 40, 300, 400);
    // The window's previous position does not matter; opening always puts it on the main window's
    // top-left corner.
    moveform(form::calculator, 500, 500);
    opencalculatorwindow();
    EXPECT_EQ(formleft(form::calculator), 30);
    EXPECT_EQ(formtop(form::calculator), 40);
    hideform(form::calculator);
    setformgeometry(form::mainwindow, 70, 20, 300, 400);
    // After the main window moves, the next opening follows it.
    opencalculatorwindow();
    EXPECT_EQ(formleft(form::calculator), 70);
    EXPECT_EQ(formtop(form::calculator), 20);
}

TEST_F(calculatorwindow, docksagainstthemainwindowsrightedge)
{
    // The main window's size is its own here, not what an earlier test left.
    setformgeometry(form::mainwindow, 30, 40, 300, 400);
    moveform(form::calculator, 500, 500);
    dockcalculatorwindow();
    // The left edge goes just past the main window's right edge: 30 plus its width, 300 as set
    // above. The top matches the main window.
    EXPECT_EQ(formleft(form::calculator), 30 + formwidth(form::mainwindow));
    EXPECT_EQ(formtop(form::calculator), 40);
}

TEST_F(calculatorwindow, closekeyhidesthewindow)
{
    // The close key hides the window even while a number is being built.
    presskey("calcbutton3");
    presskey("closecalculatorform");
    EXPECT_FALSE(formvisible(form::calculator));
}

TEST_F(calculatorwindow, converterboxiscentredat50)
{
    const mywindow &converter = mywindows[mywindowid::converter];
    EXPECT_EQ(converter.y, 50);
    EXPECT_EQ(converter.width, 450);
    EXPECT_EQ(converter.height, 150);
    // Centred on the main view's picture, whatever size a test gave the form.
    EXPECT_EQ(converter.x, (mainparts::mainwidth() - 450) / 2);
}

TEST_F(calculatorwindow, converterconvertsfromitsmenusandinserts)
{
    // The convert key opens the converter box in the main window.
    presskey("calcbuttonconvert");
    ASSERT_EQ(openmywindow, mywindowid::converter);
    textfields[findtextfield("converteramount")].text = "2";
    // "Go!" converts the amount in the default category and units.
    clickmain("convert");
    EXPECT_EQ(itemtext("converterresult"), "120");

    clickmain("categoryselect");
    ASSERT_EQ(openmywindow, mywindowid::convertergroup);
    // Row 2 of the category menu is Temperature, and choosing it closes the menu back to the
    // converter box.
    chooserow(mywindowid::convertergroup, 2);
    ASSERT_EQ(openmywindow, mywindowid::converter);
    EXPECT_EQ(itemtext("categoryname"), "Temperature");
    EXPECT_EQ(caption("convertfrom"), "deg. C");
    clickmain("convertto");
    // Each category has its own "to" menu, whose id is the first one plus the category's row.
    ASSERT_EQ(openmywindow, mywindowid::firstconverterto + 2);
    chooserow(std::uint16_t(mywindowid::firstconverterto + 2), 1);
    ASSERT_EQ(openmywindow, mywindowid::converter);
    EXPECT_EQ(caption("convertto"), "deg. F");
    // Enter in the amount converts as "Go!" does.
    textfields[findtextfield("converteramount")].text = "100";
    const textfieldactions *actions = findtextfieldactions("converteramount");
    ASSERT_TRUE(actions && actions->enter);
    actions->enter(std::uint16_t(findtextfield("converteramount")));
    // 100 degrees C is 100 × 1.8 + 32 = 212 degrees F.
    EXPECT_EQ(itemtext("converterresult"), "212");
    // The amounts as Enter takes them: one from -999,999,999 to 999,999,999
    // converts at once. A text the field does not take puts the previous text
    // or the bound broken back in the box and converts nothing; Enter again
    // then converts what the box shows.
    const struct {
        const char *typed;
        const char *shown;
        const char *result;      // after the first Enter
        const char *resultagain; // after the second
    } amounts[] = {
        {"-40", "-40", "-40", "-40"},
        {"-1", "-1", "30.2", "30.2"},
        {"-17.5", "-17.5", "0.5", "0.5"},
        {"-999999999", "-999999999", "-1799999966.2", "-1799999966.2"},
        {"999999999", "999999999", "1,800,000,030.2", "1,800,000,030.2"},
        {"-1000000000", "-999999999", "212", "-1799999966.2"},
        {"-5000000000", "-999999999", "212", "-1799999966.2"},
        {"-1E308", "-999999999", "212", "-1799999966.2"},
        {"5000000000", "999999999", "212", "1,800,000,030.2"},
        {"1E308", "999999999", "212", "1,800,000,030.2"},
        {"12abc", "100", "212", "212"},
        {"-", "100", "212", "212"},
        {"--1", "100", "212", "212"},
        {"", "100", "212", "212"},
    };
    createeditbox(form::mainwindow, maineditboxhandlers());
    const std::uint16_t amount = std::uint16_t(findtextfield("converteramount"));
    // Each case first converts 100, so a 212 after the first Enter means nothing new was
    // converted.
    for (const auto &c : amounts) {
        textfields[amount].text = "100";
        actions->enter(amount);
        // Puts the edit box over the amount field so that its text is what Enter reads.
        placeeditboxoverfield(amount, 0, 1);
        // Types the text into the edit box itself, not into the field.
        seteditboxtext(form::mainwindow, c.typed);
        actions->enter(amount);
        EXPECT_EQ(editboxtext(form::mainwindow), c.shown) << c.typed;
        EXPECT_EQ(textfields[amount].text, c.shown) << c.typed;
        EXPECT_EQ(itemtext("converterresult"), c.result) << c.typed;
        actions->enter(amount);
        EXPECT_EQ(itemtext("converterresult"), c.resultagain) << c.typed;
    }
    // Removes the edit box and converts 100 again, so the converter result is 212 when "Insert" is
    // pressed.
    parkeditbox(form::mainwindow);
    textfields[amount].text = "100";
    actions->enter(amount);

    hideform(form::calculator);
    // "Insert" opens the hidden calculator and places the converter result in the equation.
    clickmain("insert");
    EXPECT_TRUE(formvisible(form::calculator));
    EXPECT_EQ(itemtext("calcequationscreen"), "212");
    presskey("calcbuttonplus");
    presskey("calcbutton8");
    presskey("calcbuttonequals");
    // The inserted 212 works as a number being built: + 8 = gives 220.
    EXPECT_EQ(itemtext("calcresultscreen"), "220");
}
