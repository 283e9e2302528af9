#include "profiles/fileselector.h"

#include "bills/transactionarchive.h"
#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "platform/files.h"
#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "profiles/profileshost.h"

#include <algorithm>
#include <cctype>

namespace
{

bool samenameanycase(std::string_view one, std::string_view other)
{
    return one.size() == other.size() && std::equal(one.begin(), one.end(), other.begin(), [](char a, char b) {
               return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
           });
}

} // namespace

std::string profilenamewithextension(const std::string &typed)
{
    if (typed.size() >= 4 && typed.compare(typed.size() - 4, 4, ".pro") == 0)
        return typed;
    return typed + ".pro";
}

typedname checktypedprofilename(const std::string &typed, const std::vector<std::string> &existing)
{
    const std::string name = profilenamewithextension(typed);
    if (typed.empty() || !isplainfilename(typed) || !isplainfilename(name))
        return typedname::notplain;
    const auto same = [&name](const std::string &other) { return samenameanycase(other, name); };
    return std::any_of(existing.begin(), existing.end(), same) ? typedname::exists : typedname::accepted;
}

std::string newprofilenamerefusal(const std::string &typed, const std::vector<std::string> &existing)
{
    switch (checktypedprofilename(typed, existing)) {
    case typedname::notplain:
        return notplainnametext;
    case typedname::exists:
        return profileexiststext;
    case typedname::accepted:
        break;
    }
    return {};
}

std::string selectormessage;

namespace
{

std::vector<std::string> profilesin(const std::string &folder)
{
    return listfiles(folder, ".pro").value_or(std::vector<std::string>{});
}

void takename(const std::string &folder, const std::string &name, int year)
{
    profilefolder = folder;
    activeprofilefile = name;
    activedatafile = datafilenamefor(name, year);
}

// A profile saved under its first name while the first run waits becomes
// the start-up profile.
void takefirstrunprofile()
{
    if (!firstrunpending)
        return;
    startupprofilefolder = profilefolder;
    startupprofilefile = activeprofilefile;
    saveglobalpreferences();
    firstrunpending = 0;
}

} // namespace

std::string datafilenamefor(const std::string &preferencesname, int year)
{
    return profilestem(preferencesname) + ".d" + twoyeardigits(year);
}

selectoroutcome acceptloadprofile(const std::string &folder, const std::string &name)
{
    selectormessage.clear();
    if (!isplainfilename(name)) {
        selectormessage = notplainnametext;
        return selectoroutcome::refused;
    }
    if (!saveprofilebeforeswitch())
        return selectoroutcome::failed;
    // The tutorial opens with the preferences of the profile that was open.
    carriedtutorialpreferences.clear();
    if (istutorialprofile(name))
        carrypreferencesintotutorial();
    profilefolder = folder;
    activeprofilefile = name;
    ignoreprofileskin = 0;
    profileshost.reloadprofile();
    return selectoroutcome::done;
}

transactionfileoutcome accepttransactionfilename(const std::string &folder, const std::string &typed,
                                                 const std::vector<std::string> &shown, std::string &resolved)
{
    resolved.clear();
    const auto caseless = [&typed](const std::string &name) { return samenameanycase(name, typed); };
    // The name as listed first; else the one that differs only in letter case.
    if (std::find(shown.begin(), shown.end(), typed) != shown.end())
        resolved = typed;
    else if (const auto found = std::find_if(shown.begin(), shown.end(), caseless); found != shown.end())
        resolved = *found;
    if (resolved.empty() || !isplainfilename(resolved)) {
        selectormessage = transactionnotlistedtext;
        return transactionfileoutcome::notlisted;
    }
    transactionfolder = folder;
    switch (transactionfileownerof(resolved, activeprofilefile)) {
    case transactionfileowner::thisprofile:
        return transactionfileoutcome::accepted;
    case transactionfileowner::otherprofile:
        selectormessage = otherownertransactiontext;
        return transactionfileoutcome::otherprofile;
    case transactionfileowner::unreadable:
        break;
    }
    selectormessage = transactionloaderror;
    return transactionfileoutcome::unreadable;
}

selectoroutcome acceptnewprofile(const std::string &folder, const std::string &typed, int year)
{
    selectormessage = newprofilenamerefusal(typed, profilesin(folder));
    if (!selectormessage.empty())
        return selectoroutcome::refused;
    if (!saveprofilebeforeswitch())
        return selectoroutcome::failed;
    takename(folder, profilenamewithextension(typed), year);
    setdefaultpreferences();
    clearprofiledata();
    clearinstalledevents();
    const bool written = saveprofiledata(activedatafile) && saveprofilepreferences(activeprofilefile);
    takefirstrunprofile();
    ignoreprofileskin = 0;
    profileshost.reloadprofile();
    return written ? selectoroutcome::done : selectoroutcome::failed;
}

selectoroutcome acceptsaveprofileas(const std::string &folder, const std::string &typed, int year, bool overwrite)
{
    selectormessage.clear();
    switch (checktypedprofilename(typed, profilesin(folder))) {
    case typedname::notplain:
        selectormessage = notplainnametext;
        return selectoroutcome::refused;
    case typedname::exists:
        if (!overwrite) {
            selectormessage = overwriteprofiletext;
            return selectoroutcome::askoverwrite;
        }
        break;
    case typedname::accepted:
        break;
    }
    const std::string name = profilenamewithextension(typed);
    if (istutorialprofile(name)) {
        selectormessage = "Tutorial overwrite not permitted";
        return selectoroutcome::refused;
    }
    const std::string oldfolder = profilefolder, oldfile = activeprofilefile, olddata = activedatafile;
    takename(folder, name, year);
    if (!saveprofiledata(activedatafile) || !saveprofilepreferences(activeprofilefile)) {
        // The open profile keeps its old names: nothing was saved under the new ones.
        profilefolder = oldfolder;
        activeprofilefile = oldfile;
        activedatafile = olddata;
        return selectoroutcome::failed;
    }
    takefirstrunprofile();
    return selectoroutcome::done;
}
