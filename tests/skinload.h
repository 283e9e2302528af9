// The generated default skin loaded the way the start-up loads it: the skins
// listed from the built program folder, the tables emptied, the skin's
// resources read, then the full load that defines every window's parts and
// shows the daily view. For tests and benchmarks that work on the main window
// as the user sees it. Needs a Qt application; starts from the program's
// reset state (resetprogramstate).
#pragma once

#include "organiser/daytable.h"
#include "platform/messagebox.h"
#include "platform/timers.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "shell/skinload.h"
#include "shell/programstate.h"
#include "shell/startup.h"
#include "skin/hittest.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textfields.h"

#include <optional>
#include <string>
#include <string_view>

// True when the skin loaded; the program folder must hold "Skins/RUrov".
inline bool loadprogramskin(const std::string &programdir)
{
    setsystemmessagesheadless(true);
    programfolder = programdir;
    exefilename = "Orvane";
    profilefolder = programdir;
    // No profile file: the load keeps the defaults and the default skin.
    tempprofileactive = 1;

    scanskinfolders();
    if (!startuperrortext.empty())
        return false;
    releaseskinresources();
    resetskintables();
    clearprofiledata();
    createskinbitmaps();
    firstskinload = 1;
    paintingsuspended = 1;
    enabletimer(programtimer::timeupdater, false);
    loadskinresources();
    loadskin();
    return startuperrortext.empty() && paintingsuspended == 0;
}

// Everything the load made and started, undone.
inline void unloadprogramskin()
{
    resetprogramstate();
}

struct skinpoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// A pixel of the element, on its own form, that the hit test answers with its
// name; nothing when there is no such element or pixel.
inline std::optional<skinpoint> pixelofelement(std::string_view name)
{
    const std::int16_t element = findskinelement(name);
    if (element < 0)
        return std::nullopt;
    const skinelement &e = skinelements[element];
    const imagesize size = skinimagesizes[e.image];
    std::string hit;
    for (int dy = 0; dy < size.height; ++dy)
        for (int dx = 0; dx < size.width; ++dx) {
            getskinelementat(e.formid, std::int16_t(e.x + dx), std::int16_t(e.y + dy), 0, hit);
            if (hit == name)
                return skinpoint{std::int16_t(e.x + dx), std::int16_t(e.y + dy)};
        }
    return std::nullopt;
}
