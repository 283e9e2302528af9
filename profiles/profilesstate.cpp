/*
 * Puts the profiles' kept state back to how it stands at start-up. One function calls each part's
 * own reset in turn: password, options, editions, global preferences, saving, drives, file
 * selection, preferences window, lock, file selector window and read-ahead.
 */
#include "profiles/profilesstate.h"

#include "profiles/editions.h"
#include "profiles/fileselector.h"
#include "profiles/fileselectorwindow.h"
#include "profiles/globalprefs.h"
#include "profiles/password.h"
#include "profiles/preferenceswindow.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"
#include "profiles/profilereadahead.h"
#include "profiles/profilesaving.h"
#include "profiles/removabledrives.h"

void resetprofilesstate()
{
    clearprofilepassword();
    resetprofileprefsstate();
    reseteditionsstate();
    resetglobalprefsstate();
    resetprofilesavingstate();
    resetremovabledrivesstate();
    resetfileselectionstate();
    resetpreferenceswindowstate();
    resetlockstate();
    resetfileselectorwindow();
    resetprofilereadahead();
}
