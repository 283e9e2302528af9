// The items of the main window's File Options menu, in order; "-" is a
// separator. Also drawn by the skin generator into the skin's preview picture,
// so the preview shows the menu as the program has it.
#pragma once

inline constexpr const char *fileoptionsitems[] = {
    "New Profile",   "Load Profile",   "Save Profile", "Save Profile As",   "Locate Profile",
    "Locate Skins",  "Locate Events",  "-",            "Reminder Logs",     "Preferences",
    "Skin Chooser",  "Event Manager",  "-",            "Enable Quiet Mode", "-",
    "Help",          "Update",         "Donate",       "About",             "Exit",
};
