#include "shell/maininput.h"

#include "shell/timeprocessing.h"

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

#include <limits>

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

} // namespace

formhandlers mainformhandlers()
{
    formhandlers handlers;
    // What the user does with the profile unlocked makes it theirs to save.
    handlers.press = [](mousebutton button, int x, int y) {
        noteprofileinhand();
        if (!belowlockedband(y))
            programformimageMouseDown(button, clampcoordinate(x), clampcoordinate(y));
        runwaitingpopuppress();
    };
    handlers.move = [](int x, int y) {
        if (!belowlockedband(y))
            programformimageMouseMove(clampcoordinate(x), clampcoordinate(y));
    };
    // A release acts only on what its press armed, which the band let through.
    handlers.release = [](mousebutton button, int x, int y) {
        programformimageMouseUp(button, clampcoordinate(x), clampcoordinate(y));
        runwaitingpopuppress();
    };
    handlers.wheel = [](int x, int y, int rows) {
        if (!belowlockedband(y))
            programformimageMouseWheel(clampcoordinate(x), clampcoordinate(y), rows);
    };
    // The second press of a double click arrives as a press; the to-do
    // list takes two presses on a folder within its window as a double click.
    handlers.keydown = [](int key, bool, bool) {
        noteprofileinhand();
        inactivityseconds = 0;
        const int virtualkey = virtualkeycode(key);
        if (virtualkey != 0)
            FormKeyDown(std::uint16_t(virtualkey));
        runwaitingpopuppress();
    };
    handlers.restored = orvaneOnRestore;
    // A close from the window manager asks the exit question, as the exit button does.
    handlers.closerequest = [] {
        if (openmywindow == noid) {
            exitdecision();
            refreshmainwindow();
        }
    };
    return handlers;
}

void installsessionend()
{
    installsessionendhandler(endofsession);
}
