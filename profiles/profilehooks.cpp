/*
 * Tells the toolkit what the profiles supply: hooks that read the lock flag, the data folder and
 * the clock preference, the save button's release, the lock, file selector, preference,
 * removable-drive and new-year font registrations, the masked password fields, the preference
 * boxes' traits and the File menu's "Preferences". None of it takes effect until
 * registerprofilehooks has run.
 */
#include "profiles/profilehooks.h"

#include "profiles/editions.h"
#include "profiles/fileselectorwindow.h"
#include "profiles/newyearsetup.h"
#include "profiles/preferenceswindow.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "profiles/removabledrives.h"
#include "skin/drawtextfields.h"
#include "skin/elementactions.h"
#include "skin/formids.h"
#include "skin/hooks.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"

void registerprofilehooks()
{
    // Only the value 1 counts as locked.
    skinhooks.profilelocked = [] { return programlocked == 1; };
    skinhooks.errorlogfolder = []() -> const std::string & { return datafolder; };
    // Any nonzero displaymilitarytime gives the 24-hour clock.
    skinhooks.militaryclock = [] { return profileoptions.displaymilitarytime != 0; };
    addreleaseaction({"saveprofile", releaserule::always, savebuttonrelease});
    registerlockactions();
    registerfileselector();
    registerpreferenceactions();
    registerremovabledrives();
    registernewyearsetupfont();
    // The passwords typed to unlock the profile and to change its password.
    addmaskedtextfield(form::unlock, "unlockprogrampassword");
    for (const char *field :
         {"updatepasswordcurrentpassword", "updatepasswordnewpassword", "updatepasswordconfirmpassword"})
        addmaskedtextfield(form::mainwindow, field);
    // The preference boxes lie over the main window's fields, two lines under their tabs.
    for (mywindowid::id box :
         {mywindowid::globalpreferences, mywindowid::reminderpreferences, mywindowid::generalpreferences})
        setmywindowtraits(box, {.coversfields = true, .tabdividers = true});
    // Offered in every menu context. The main window is refreshed after openpreferences so that
    // the box it opened is drawn.
    addmenucommand({mywindowid::fileoptions, anymenucontext, "Preferences", [] {
                        openpreferences();
                        profileshost.refreshmainwindow();
                    }});
}
