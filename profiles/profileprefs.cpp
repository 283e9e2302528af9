#include "profiles/profileprefs.h"

#include "platform/files.h"
#include "profiles/editions.h"

options profileoptions;
options optionsbackup;

std::string activeprofilefile;
std::string activedatafile;
std::string startupprofilefile;

std::uint8_t programlocked = 0;
std::uint8_t tempprofileactive = 0;
std::uint8_t ignoreprofileskin = 0;
std::uint8_t lockonload = 0;
std::uint8_t firstrunpending = 0;
std::uint8_t firstruntip = 0;
std::uint8_t audiounavailable = 0;
std::uint8_t minimisetotray = 0;

// Until the preference and data file formats are in, every profile is the
// temporary one: nothing is read and nothing is written.
void loadprofilepreferences()
{
    if (tempprofileactive)
        return;
}

void loadprofiledata()
{
    if (tempprofileactive)
        return;
}

bool saveprofilepreferences(const std::string &)
{
    return tempprofileactive != 0;
}

bool saveprofiledata(const std::string &)
{
    return tempprofileactive != 0;
}

bool activeprofileaccessible()
{
    return fileexists(joinpath(profilefolder, activeprofilefile));
}
