// What the toolkit asks of the layers above it. Each hook is a plain function
// that a feature or the shell sets once at start-up (registerprogramhooks,
// shell/programhooks.h, calls each feature's own registration); while a hook
// is empty the toolkit does without it.
#pragma once

#include "platform/canvas.h"
#include "skin/viewids.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct skinelement;

// Main-window element families the toolkit finds by name and draws the image
// of, leaving their texts to a painter: member k counted from the first.
enum class elementkind : std::uint8_t {
    monthselector, // called before the caption is drawn, to set its font
    calendarday,   // draws the day number and the day's note
    weekday,       // draws the week strip slot's texts
    count
};
// Paints (or styles) member k of a family on the picture; shift is 1 when pressed.
using elementpainter = void (*)(canvas &picture, const skinelement &element, int k, int shift);

struct skinhookset {
    elementpainter elementpainters[std::size_t(elementkind::count)] = {}; // by kind, in drawelements.cpp
    bool (*profilelocked)() = nullptr;                // the lock silences the view and week buttons (hit test)
    void (*repaintmainwindow)() = nullptr;            // puts the main window's picture on screen (text entry)
    view::id (*activeview)() = nullptr;               // the main-window view showing (list arrows)
    view::id (*activesubview)() = nullptr;            // the contacts sub-view showing, noid outside it (list presses)
    const std::string &(*errorlogfolder)() = nullptr; // the folder of ErrorLog.txt; empty: no log
    bool (*militaryclock)() = nullptr;                // the error log's time stamps show 24-hour hours
};

extern skinhookset skinhooks;

// The painter registered for a kind, or nullptr.
inline elementpainter elementpainterfor(elementkind kind)
{
    return skinhooks.elementpainters[std::size_t(kind)];
}
