/*
 * Handles pointer motion and the wheel over the main window picture. Every event first zeroes the
 * inactivity and autosave counters, so even with painting suspended the pointer counts as
 * activity. Motion records the position, moves the window while a press-started drag is on, tracks
 * the open menu's highlighted item and drags a grabbed list thumb.
 */
#include "shell/pointermove.h"

#include "platform/forms.h"
#include "shell/mainwindow.h"
#include "shell/pressdispatch.h"
#include "shell/timeprocessing.h"
#include "skin/drawmywindows.h"
#include "skin/formids.h"
#include "skin/hittest.h"
#include "skin/listpresses.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"

pointerpoint pointerposition;

void resetpointermovestate()
{
    pointerposition = pointerpoint{};
}

void programformimageMouseMove(std::int16_t x, std::int16_t y)
{
    inactivityseconds = 0;
    autosaveseconds = 0;
    if (paintingsuspended)
        return;
    pointerposition = {x, y};
    if (windowdragging == 1) {
        int left = formleft(form::mainwindow) + x - dragorigin.x;
        int top = formtop(form::mainwindow) + y - dragorigin.y;
        // Moved by the pointer's offset from the press point and clamped at 0: form left 100, x
        // 10, origin x 50 gives 60.
        moveform(form::mainwindow, left < 0 ? 0 : left, top < 0 ? 0 : top);
    }
    if (openmywindow != noid && openmywindow < mywindowcount && mywindows[openmywindow].itemcount > 0) {
        const mywindow &box = mywindows[openmywindow];
        const std::uint16_t item = mywindowitemat(openmywindow, x, y);
        // Redrawn only over an item (a separator counts): moving off the menu
        // leaves the last bar on screen while nothing is chosen.
        bool overitem = false;
        const int height = skinsettings[skinline::menuitemheight].number;
        const int gap = skinsettings[skinline::menuitemgap].number;
        if (x > box.x && x < box.x + box.width)
            for (int i = 0; i < box.itemcount && i < mywindowitemcount && !overitem; ++i) {
                // Rows step by height plus gap: height 20, gap 2 puts item 3 at 66 below the first
                // item's top.
                const int top = box.y + box.firstitemy + (height + gap) * i;
                overitem = y > top && y < top + height;
            }
        const bool changed = item != highlightedmywindowitem;
        // Stored even off an item, so a press there chooses the item mywindowitemat returned.
        highlightedmywindowitem = item;
        if (overitem && changed) {
            drawmywindow(openmywindow);
            repaintform(form::mainwindow);
        }
    }
    // The window refreshes only when draglistthumb reports a move.
    if (draglistthumb(y))
        refreshmainwindow();
}

void programformimageMouseWheel(std::int16_t x, std::int16_t y, int rows)
{
    inactivityseconds = 0;
    autosaveseconds = 0;
    if (paintingsuspended || rows == 0)
        return;
    if (scrolllistatpoint(form::mainwindow, x, y, rows))
        refreshmainwindow();
}
