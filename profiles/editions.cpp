/*
 * Decides the folders every path starts from and keeps them in one editionsstate, whose fields the
 * reference globals name directly. The program file's name chooses the edition. Exactly "Orvane"
 * puts data and documents under the user's local data and documents folders plus editionsubfolder.
 * Any other name keeps both in programfolder.
 */
#include "profiles/editions.h"

#include "organiser/eventpacks.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/userfolders.h"

editionsstate editionskept;
// The references bind once to editionskept's members; reseteditionsstate assigns a fresh struct
// into the same object, so they stay valid.
std::string &datafolder = editionskept.datafolder;
std::string &documentsfolder = editionskept.documentsfolder;
std::string &profilefolder = editionskept.profilefolder;
std::string &startupprofilefolder = editionskept.startupprofilefolder;

void reseteditionsstate()
{
    editionskept = editionsstate{};
}

bool isdesktopedition(const std::string &programfilename)
{
    return programfilename == "Orvane";
}

bool isdesktopedition()
{
    return isdesktopedition(exefilename);
}

std::string getshellfolder(int csidl)
{
    switch (csidl) {
    case csidllocalappdata:
        return userdatalocation();
    case csidlpersonal:
        return userdocumentslocation();
    // Any other value gives an empty string.
    default:
        return {};
    }
}

std::string datafolderof(const std::string &programfilename, const std::string &programfolder)
{
    return isdesktopedition(programfilename) ? joinpath(getshellfolder(csidllocalappdata), editionsubfolder)
                                             : programfolder;
}

void setdatafolder()
{
    // Reads exefilename and programfolder, so both must be set before this runs; usereventsfolder
    // is derived from the result here.
    datafolder = datafolderof(exefilename, programfolder);
    // The packs the user rewrites live with the user's own files.
    usereventsfolder = joinpath(datafolder, "Events");
}

void setdocumentsfolder()
{
    documentsfolder = isdesktopedition() ? joinpath(getshellfolder(csidlpersonal), editionsubfolder) : programfolder;
}
