#include "calculator/calculatorwindow.h"

#include "calculator/calcdisplay.h"
#include "calculator/calckeys.h"
#include "calculator/calculatorhost.h"
#include "calculator/converter.h"
#include "platform/calculatorkeycodes.h"
#include "profiles/profileprefs.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/hittest.h"
#include "skin/imageslots.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

#include <algorithm>
#include <string>
#include <string_view>

calculatorwindowstate calculatorwindowkept;
std::uint8_t &calculatordragging = calculatorwindowkept.calculatordragging;
std::int16_t &calculatordragx = calculatorwindowkept.calculatordragx;
std::int16_t &calculatordragy = calculatorwindowkept.calculatordragy;

void resetcalculatorwindowstate()
{
    calculatorwindowkept = calculatorwindowstate{};
}

namespace
{

// How long a typed key keeps its pressed look; the window sees no key-up.
constexpr int keyreleasedelayms = 120;

// Screen pieces on the background, one per display.
constexpr int screenx = 16;
constexpr int resultscreeny = 38;
constexpr int equationscreeny = 66;

struct calculatorkey {
    const char *name;
    const char *caption;
    std::int16_t x;
    std::int16_t y;
    std::int16_t image;
};

// In table order after the close button: the hit test tries them in this
// order, and the digit keys must follow one another from "calcbutton0".
constexpr calculatorkey calculatorkeys[] = {
    {"calcbuttonshoworvane", "Show", 15, 366, imageslot::largerectangle},
    {"calcbuttonmem1", "M1", 15, 119, imageslot::hugerectangle},
    {"calcbuttonmem2", "M2", 64, 119, imageslot::hugerectangle},
    {"calcbuttonmem3", "M3", 113, 119, imageslot::hugerectangle},
    {"calcbuttonstore", "M+", 162, 119, imageslot::largesquare},
    {"calcbutton0", "0", 64, 334, imageslot::hugerectangle},
    {"calcbutton1", "1", 15, 305, imageslot::hugerectangle},
    {"calcbutton2", "2", 64, 305, imageslot::hugerectangle},
    {"calcbutton3", "3", 113, 305, imageslot::hugerectangle},
    {"calcbutton4", "4", 15, 276, imageslot::hugerectangle},
    {"calcbutton5", "5", 64, 276, imageslot::hugerectangle},
    {"calcbutton6", "6", 113, 276, imageslot::hugerectangle},
    {"calcbutton7", "7", 15, 247, imageslot::hugerectangle},
    {"calcbutton8", "8", 64, 247, imageslot::hugerectangle},
    {"calcbutton9", "9", 113, 247, imageslot::hugerectangle},
    {"calcbuttonpercent", "%", 15, 334, imageslot::hugerectangle},
    {"calcbuttondecimal", ".", 113, 334, imageslot::hugerectangle},
    {"calcbuttonequals", "=", 142, 366, imageslot::hugerectangle},
    {"calcbuttonplus", "+", 162, 247, imageslot::largesquare},
    {"calcbuttonminus", "-", 162, 276, imageslot::largesquare},
    {"calcbuttonmultiply", "x", 162, 305, imageslot::largesquare},
    {"calcbuttondivide", "", 162, 334, imageslot::calculatordivide},
    {"calcbuttonsin", "", 16, 151, imageslot::calculatorsine},
    {"calcbuttoncos", "", 45, 151, imageslot::calculatorcosine},
    {"calcbuttontan", "", 74, 151, imageslot::calculatortangent},
    {"calcbuttonexp", "", 103, 151, imageslot::calculatorexp},
    {"calcbuttonroot", "", 132, 151, imageslot::calculatorroot},
    {"calcbuttonxyroot", "", 161, 151, imageslot::calculatorxyroot},
    {"calcbuttonnatlog", "", 16, 183, imageslot::calculatornaturallog},
    {"calcbuttonlog", "", 45, 183, imageslot::calculatorlog},
    {"calcbuttoninverse", "", 74, 183, imageslot::calculatorinverse},
    {"calcbuttonfactorial", "n!", 103, 183, imageslot::largesquare},
    {"calcbuttondegrad", "DEG", 132, 183, imageslot::largesquare},
    {"calcbuttonbase", "DEC", 161, 183, imageslot::largesquare},
    {"calcbuttonundo", "<", 16, 215, imageslot::largesquare},
    {"calcbuttonredo", ">", 45, 215, imageslot::largesquare},
    {"calcbuttonconvert", "A2B", 74, 215, imageslot::largesquare},
    {"calcbuttonleftbracket", "(", 103, 215, imageslot::largesquare},
    {"calcbuttonrightbracket", ")", 132, 215, imageslot::largesquare},
    {"calcbuttonclear", "C", 161, 215, imageslot::calculatorclear},
    {"calcbuttonsecondfunction", "", 15, 100, imageslot::calculatorsecond},
    {"calcbuttonsign", "+/-", 142, 100, imageslot::largerectangle},
};

std::int16_t line(int n)
{
    return skinsettings[n].number;
}

// The frame: the top piece at the top, the middle piece repeated below it
// until the picture is full, the bottom piece at the bottom edge; then the
// two display screens.
void composecalculatorbackground()
{
    canvas &background = skinbitmaps.calculatorbackground;
    background = canvas(calculatorwindowwidth, calculatorwindowheight);
    const canvas &top = skinbitmaps.calcwindowtopsection;
    const canvas &middle = skinbitmaps.calcwindowmidsection;
    const canvas &bottom = skinbitmaps.calcwindowbotsection;
    background.draw(0, 0, top);
    // A middle piece without height would never fill the picture.
    if (middle.height() > 0)
        for (int y = top.height(); y < calculatorwindowheight; y += middle.height())
            background.draw(0, y, middle);
    background.draw(0, calculatorwindowheight - bottom.height(), bottom);
    background.draw(screenx, resultscreeny, skinbitmaps.calculatorscreen);
    background.draw(screenx, equationscreeny, skinbitmaps.calculatorscreen);
}

} // namespace

int calcresultdisplaywidth(int x)
{
    constexpr int bevel = 4;
    return std::clamp(x - screenx - bevel, 0, calcequationdisplaywidth);
}

namespace
{

void addcalculatorkey(const char *name, const char *caption, std::int16_t x, std::int16_t y, std::int16_t image)
{
    addskinelement(form::calculator, noid, name, anchorplain, x, y, image, 0, 0, 1, togglepush, caption);
}

// Enter in the converter's amount: an acceptable amount is stored and
// converted at once, as "Go!" does. Any other text is put right in the box
// (the previous text, or the bound it broke) and converts nothing, so the
// user sees the correction before a result follows from it.
void converteramountenter(std::uint16_t)
{
    if (commitedittextfield(1) == valueacceptable)
        runconverterconversion();
    calculatorhost.refreshmainwindow();
}

// The main window comes to the front with the keys, and the calculator, which
// floats over its corner, stays above it: without a window manager to keep a
// window on top (or with the main window kept on top as well) the main
// window would cover it.
void bringmainwindowbelowcalculator()
{
    calculatorhost.bringmainwindowtofront();
    if (formvisible(form::calculator))
        raiseform(form::calculator);
}

void releasecalculatorkey()
{
    if (pressedelementname.empty())
        return;
    const std::int16_t element = findskinelement(pressedelementname);
    if (element >= 0 && skinelements[element].formid == form::calculator)
        skinelements[element].state = 0;
}

} // namespace

void makecalculatorpictures()
{
    if (!calculatorformimage.empty() || skinbitmaps.calcwindowtopsection.empty())
        return;
    composecalculatorbackground();
    calculatorformimage = canvas(calculatorwindowwidth, calculatorwindowheight);
    calculatorformimage.font.name = skinsettings[skinline::calculatorfontname].text;
}

void buildcalculatorwindow()
{
    // Made when the window is first drawn: most runs never open it.
    calculatorformimage = canvas();
    skinbitmaps.calculatorbackground = canvas();
    setformsize(form::calculator, calculatorwindowwidth, calculatorwindowheight);

    const std::uint32_t screencolour = skinsettings[skinline::itemcolour].colour;
    const std::int16_t screensize = line(skinline::commonfontheight);
    addtextitem(form::calculator, noid, "calcequationscreen", "0", line(skinline::calcequationx),
                line(skinline::calcequationy), 0, 1, screencolour, fontbold, screensize);
    addtextitem(form::calculator, noid, "calcresultscreen", "0", line(skinline::calcresultx),
                line(skinline::calcresulty), 0, 1, screencolour, fontbold, screensize);

    addcalculatorkey("closecalculatorform", "", line(skinline::calcclosex), line(skinline::calcclosey),
                     imageslot::closemywindow);
    for (const calculatorkey &key : calculatorkeys)
        addcalculatorkey(key.name, key.caption, key.x, key.y, key.image);

    settextfieldactions({.fieldname = "converteramount", .enter = converteramountenter});
}

void dockcalculatorwindow()
{
    if (formvisible(form::calculator))
        moveformbeside(form::calculator, form::mainwindow);
}

void opencalculatorwindow()
{
    // Over the main window's top-left corner; only a restore docks it beside.
    moveforminside(form::calculator, formleft(form::mainwindow), formtop(form::mainwindow));
    resetcalculator();
    calculatordragging = 0;
    calculatorhost.refreshmainwindow();
    drawcalculatorwindow();
    setformstayontop(form::calculator, true);
    showform(form::calculator);
    bringformtofront(form::calculator);
    calculatorhost.showprogramwindow();
    bringmainwindowbelowcalculator();
}

void calculatorformimageMouseDown(mousebutton button, std::int16_t x, std::int16_t y)
{
    if (paintingsuspended)
        return;
    pressedelementname.clear();
    const std::uint8_t rightbutton = button == mousebutton::left ? 0 : 1;
    std::string name;
    getskinelementat(form::calculator, x, y, rightbutton, name);
    if (!name.empty()) {
        pressedelementname = name;
        // The close and show keys act at the release and are no calculator keys:
        // pressing them leaves the history and its redo path alone.
        if (name == "closecalculatorform" || name == "calcbuttonshoworvane") {
            const std::int16_t element = findskinelement(name);
            if (element >= 0)
                skinelements[element].state = 1;
            drawcalculatorwindow();
        } else {
            calculatorbuttonpressed(name, rightbutton);
        }
    } else if (rightbutton == 0 && y >= 0 && y <= line(skinline::dragstripheight)) {
        calculatordragging = 1;
        calculatordragx = x;
        calculatordragy = y;
    }
    if (profileoptions.keeporvaneontop)
        bringmainwindowbelowcalculator();
}

void calculatorformimageMouseMove(std::int16_t x, std::int16_t y)
{
    calculatorhost.pointermoved(x, y);
    if (!calculatordragging || (x == calculatordragx && y == calculatordragy))
        return;
    const int left = std::max(0, formleft(form::calculator) + x - calculatordragx);
    const int top = std::max(0, formtop(form::calculator) + y - calculatordragy);
    moveform(form::calculator, left, top);
}

void calculatorformimageMouseUp(mousebutton, std::int16_t, std::int16_t)
{
    calculatordragging = 0;
    if (paintingsuspended)
        return;
    const std::string released = pressedelementname;
    releasecalculatorkey();
    if (released == "closecalculatorform") {
        hideform(form::calculator);
        calculatorhost.showprogramwindow();
    } else if (released == "calcbuttonshoworvane") {
        calculatorhost.showprogramwindow();
    }
    drawcalculatorwindow();
}

void calculatorformKeyDown(int virtualkey)
{
    if (paintingsuspended || calculatorkeyname(virtualkey).empty())
        return;
    calculatorkeypressed(virtualkey);
}

bool calculatorformKeyTyped(char typed, int virtualkey)
{
    std::string_view key = calculatortypedkeyname(typed);
    if (key.empty())
        key = calculatorkeyname(virtualkey);
    if (paintingsuspended || key.empty())
        return false;
    calculatorbuttonpressed(key, 0);
    return true;
}

void calculatorformKeyUp()
{
    releasecalculatorkeys();
    drawcalculatorwindow();
}

formhandlers calculatorformhandlers()
{
    formhandlers handlers;
    handlers.press = [](mousebutton button, int x, int y) {
        calculatorformimageMouseDown(button, std::int16_t(std::clamp(x, -32768, 32767)),
                                     std::int16_t(std::clamp(y, -32768, 32767)));
    };
    handlers.move = [](int x, int y) {
        calculatorformimageMouseMove(std::int16_t(std::clamp(x, -32768, 32767)),
                                     std::int16_t(std::clamp(y, -32768, 32767)));
    };
    handlers.release = [](mousebutton button, int x, int y) {
        calculatorformimageMouseUp(button, std::int16_t(std::clamp(x, -32768, 32767)),
                                   std::int16_t(std::clamp(y, -32768, 32767)));
    };
    handlers.keytyped = [](const typedkey &key) {
        const calculatorkeystroke stroke = calculatorkeystrokeof(key.key, key.text, key.keypad);
        if (!calculatorformKeyTyped(stroke.typed, stroke.virtualkey))
            return;
        // No key-up reaches the window: the key shows pressed a moment, then lets go.
        runlater(calculatorformKeyUp, keyreleasedelayms);
    };
    // The window manager's close hides the calculator as its close button does.
    handlers.closerequest = [] {
        hideform(form::calculator);
        calculatorhost.showprogramwindow();
    };
    return handlers;
}
