#include "profiles/globalprefs.h"

#include "platform/files.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"

// The start-up profile comes with the global preferences file; until it is
// read, the organiser runs on the temporary profile in the documents folder.
void loadglobalpreferences()
{
    tempprofileactive = 1;
    setdefaultpreferences();
    startupprofilefolder = joinpath(documentsfolder, "Profiles");
    profilefolder = startupprofilefolder;
    startupprofilefile.clear();
    activeprofilefile.clear();
}
