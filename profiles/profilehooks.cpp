#include "profiles/profilehooks.h"

#include "profiles/editions.h"
#include "profiles/fileselectorwindow.h"
#include "profiles/newyearsetup.h"
#include "profiles/preferenceswindow.h"
#include "profiles/profilelock.h"
#include "profiles/removabledrives.h"
#include "skin/mywindowids.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "skin/elementactions.h"
#include "skin/hooks.h"

void registerprofilehooks()
{
    skinhooks.profilelocked = [] { return programlocked == 1; };
    skinhooks.errorlogfolder = []() -> const std::string & { return datafolder; };
    skinhooks.militaryclock = [] { return profileoptions.displaymilitarytime != 0; };
    addreleaseaction({"saveprofile", releaserule::always, savebuttonrelease});
    registerlockactions();
    registerfileselector();
    registerpreferenceactions();
    registerremovabledrives();
    registernewyearsetupfont();
    addmenucommand({mywindowid::fileoptions, anymenucontext, "Preferences", [] {
                        openpreferences();
                        profileshost.refreshmainwindow();
                    }});
}
