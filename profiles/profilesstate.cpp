#include "profiles/profilesstate.h"

#include "profiles/editions.h"
#include "profiles/fileselector.h"
#include "profiles/fileselectorwindow.h"
#include "profiles/globalprefs.h"
#include "profiles/password.h"
#include "profiles/preferenceswindow.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "profiles/removabledrives.h"

void resetprofilesstate()
{
    clearprofilepassword();
    profileoptions = options{};
    optionsbackup = options{};
    lastcheckstamp = checkstamp{};
    lastprocessedminute = 0;
    sevendaycounter = 0;

    for (std::string *name : {&activeprofilefile, &activedatafile, &startupprofilefile, &profileloaderrortext,
                              &datafolder, &documentsfolder, &profilefolder, &startupprofilefolder})
        name->clear();
    for (std::uint8_t *word :
         {&programlocked, &tempprofileactive, &ignoreprofileskin, &lockonload, &firstrunpending, &firstruntip,
          &audiounavailable, &minimisetotray, &runonstartuppreference, &activeprofileunwritten, &firstrunsavefailed})
        *word = 0;
    for (std::string &drive : volumenametable)
        drive.clear();
    for (std::string &root : volumeroottable)
        root.clear();
    carriedtutorialpreferences.clear();
    offeredprofilefolder.clear();
    offeredprofilefile.clear();
    selectormessage.clear();
    preferencesbackup = preferencesbackupset{};
    resetlockstate();
    resetfileselectorwindow();
}
