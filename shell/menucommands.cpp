#include "shell/menucommands.h"

#include "organiser/reminderentry.h"
#include "organiser/reminderlogview.h"
#include "profiles/profilesaving.h"
#include "shell/tray.h"
#include "shell/waysout.h"
#include "skin/listpresses.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"

namespace
{

struct menucommand {
    const char *caption;
    void (*command)();
};

// Tried in this order; the commands of the other menu items join this table
// with their features.
constexpr menucommand menucommands[] = {
    {enablequietmodecaption, EnableQuietMode1Click},
    {disablequietmodecaption, EnableQuietMode1Click},
    {"Save Profile", filemenusaveprofile},
    {"Exit", exitdecision},
};

} // namespace

void processmenuitem(std::uint16_t menu, std::uint16_t, std::string_view caption)
{
    hidemywindow(openmywindow);
    if (menu == mywindowid::optionsmenu && (choosereminderoptionmenuitem(optionmenucontext, caption) ||
                                            choosereminderlogoptionmenuitem(optionmenucontext, caption)))
        return;
    for (const menucommand &entry : menucommands)
        if (caption == entry.caption) {
            entry.command();
            return;
        }
}
