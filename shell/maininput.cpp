#include "shell/maininput.h"

#include "shell/timeprocessing.h"

#include "platform/editbox.h"
#include "platform/keys.h"
#include "platform/sessionend.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"
#include "shell/keyboard.h"
#include "shell/mainwindow.h"
#include "shell/pointermove.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "shell/reminderpopups.h"
#include "shell/tray.h"
#include "shell/waysout.h"
#include "skin/skinelements.h"

#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace
{

std::int16_t clampcoordinate(int value)
{
    constexpr int lowest = std::numeric_limits<std::int16_t>::min();
    constexpr int highest = std::numeric_limits<std::int16_t>::max();
    return std::int16_t(value < lowest ? lowest : value > highest ? highest : value);
}

// Locked, the window takes nothing below its locked band, whatever size
// another program gave it: what lies there is neither shown nor reachable.
bool belowlockedband(int y)
{
    return programlocked && y >= lockedbandheight();
}

// What the user did with the main window while the start held it back.
struct maininputstate {
    bool held = false;
    std::vector<std::function<void()>> waiting;
};
maininputstate maininputkept;

template <typename... arguments> void hold(void (*action)(arguments...), arguments... values)
{
    maininputkept.waiting.push_back([=] { action(values...); });
}

template <typename... arguments> void takeorhold(void (*action)(arguments...), arguments... values)
{
    if (maininputkept.held)
        hold(action, values...);
    else
        action(values...);
}

// What the user does with the profile unlocked makes it theirs to save. The
// second press of a double click arrives as a press; the to-do list takes two
// presses on a folder within its window as a double click.
void pressmain(mousebutton button, int x, int y)
{
    noteprofileinhand();
    if (!belowlockedband(y))
        programformimageMouseDown(button, clampcoordinate(x), clampcoordinate(y));
    runwaitingpopuppress();
}

void movemain(int x, int y)
{
    if (!belowlockedband(y))
        programformimageMouseMove(clampcoordinate(x), clampcoordinate(y));
}

// A release acts only on what its press armed, which the band let through.
void releasemain(mousebutton button, int x, int y)
{
    programformimageMouseUp(button, clampcoordinate(x), clampcoordinate(y));
    runwaitingpopuppress();
}

void wheelmain(int x, int y, int rows)
{
    if (!belowlockedband(y))
        programformimageMouseWheel(clampcoordinate(x), clampcoordinate(y), rows);
}

void keydownmain(const typedkey &key)
{
    noteprofileinhand();
    inactivityseconds = 0;
    const int virtualkey = virtualkeycode(key.key);
    if (virtualkey != 0)
        FormKeyDown(std::uint16_t(virtualkey));
    runwaitingpopuppress();
}

// A key held goes where it would have gone had what was held before it acted
// when it came: into the field a held press opened, else to the window.
void heldkeydownmain(typedkey key)
{
    if (!typeintoeditbox(form::mainwindow, key))
        keydownmain(key);
}

// A close from the window manager asks the exit question, as the exit button does.
void closemain()
{
    if (openmywindow == noid) {
        exitdecision();
        refreshmainwindow();
    }
}

} // namespace

formhandlers mainformhandlers()
{
    formhandlers handlers;
    handlers.press = [](mousebutton button, int x, int y) { takeorhold(pressmain, button, x, y); };
    handlers.move = [](int x, int y) { takeorhold(movemain, x, y); };
    handlers.release = [](mousebutton button, int x, int y) { takeorhold(releasemain, button, x, y); };
    handlers.wheel = [](int x, int y, int rows) { takeorhold(wheelmain, x, y, rows); };
    // Let through, a key comes here only when no field has the keyboard or
    // the field passed it on; a held one may find a field that a held press
    // opened after it came.
    handlers.keytyped = [](const typedkey &key) {
        if (maininputkept.held)
            hold(heldkeydownmain, key);
        else
            keydownmain(key);
    };
    handlers.restored = orvaneOnRestore;
    handlers.closerequest = [] { takeorhold(closemain); };
    return handlers;
}

void holdmaininput()
{
    maininputkept.held = true;
}

void releasemaininput()
{
    maininputkept.held = false;
    const std::vector<std::function<void()>> waiting = std::exchange(maininputkept.waiting, {});
    for (const std::function<void()> &action : waiting)
        action();
}

void resetmaininputstate()
{
    maininputkept = maininputstate{};
}

void installsessionend()
{
    installsessionendhandler(endofsession);
}
