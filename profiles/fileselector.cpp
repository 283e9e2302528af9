/*
 * Carries out the profile file selector's choices and builds what it shows. Typed names are
 * checked against the folder's .pro files, ignoring letter case. The accept functions load, create
 * or rename the active profile and leave any refusal text in selectormessage. acceptloadprofile
 * and acceptnewprofile save the open profile first and reload through profileshost afterwards.
 * selectordrives, driveoffolder and folderrows turn mounted volumes and a folder path into the
 * drive list and indented folder rows.
 */
#include "profiles/fileselector.h"

#include "bills/transactionarchive.h"
#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "organiser/reminderstate.h"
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
    // Compares byte by byte after tolower, so "Work.pro" and "work.PRO" match; different lengths
    // never do.
    return one.size() == other.size() && std::equal(one.begin(), one.end(), other.begin(), [](char a, char b) {
               return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
           });
}

} // namespace

std::string profilenamewithextension(const std::string &typed)
{
    // The test is case-sensitive: "Home" gives "Home.pro", "Home.pro" stays, and "Home.PRO"
    // becomes "Home.PRO.pro".
    if (typed.size() >= 4 && typed.compare(typed.size() - 4, 4, ".pro") == 0)
        return typed;
    return typed + ".pro";
}

typedname checktypedprofilename(const std::string &typed, const std::vector<std::string> &existing)
{
    const std::string name = profilenamewithextension(typed);
    // Both the typed text and the name with the extension must be plain file names; empty text is
    // refused first.
    if (typed.empty() || !isplainfilename(typed) || !isplainfilename(name))
        return typedname::notplain;
    const auto same = [&name](const std::string &other) { return samenameanycase(other, name); };
    // Any listed file equal but for case blocks the name, so an existing "work.pro" refuses
    // "Work".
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
    // An empty result means the name is accepted; acceptnewprofile tests exactly that.
    return {};
}

fileselectionstate fileselectionkept;
std::string &selectormessage = fileselectionkept.selectormessage;

void resetfileselectionstate()
{
    fileselectionkept = fileselectionstate{};
}

namespace
{

std::vector<std::string> profilesin(const std::string &folder)
{
    // A folder that cannot be listed counts as holding no profiles.
    return listfiles(folder, ".pro").value_or(std::vector<std::string>{});
}

void takename(const std::string &folder, const std::string &name, int year)
{
    profilefolder = folder;
    activeprofilefile = name;
    activedatafile = datafilenamefor(name, year);
}

// A profile saved under its first name while the first run waits becomes
// the start-up profile; global preferences that cannot be written are told
// once the profile's own files are there (`saved`).
void takefirstrunprofile(bool saved)
{
    // Cleared below, so only the first profile saved while the first run waits becomes the
    // start-up profile.
    if (!firstrunpending)
        return;
    startupprofilefolder = profilefolder;
    startupprofilefile = activeprofilefile;
    if (!saveglobalpreferences())
        globalpreferencesrefused("Unable to save the global preferences - " + startupprofilefile +
                                     " is not named as the startup profile",
                                 saved);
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
    // Checked before anything is saved, so a refused name leaves the open profile as it was.
    if (!isplainfilename(name)) {
        selectormessage = notplainnametext;
        return selectoroutcome::refused;
    }
    // A failed save stops the switch before any name changes.
    if (!saveprofilebeforeswitch())
        return selectoroutcome::failed;
    leavetemporaryprofile();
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
    // The name must come from the shown list: a file typed but not listed is refused.
    if (resolved.empty() || !isplainfilename(resolved)) {
        selectormessage = transactionnotlistedtext;
        return transactionfileoutcome::notlisted;
    }
    // Set before the owner check, so it stays set on the refusals below as well.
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
    // The refusal text is the test itself: empty means the name was accepted.
    selectormessage = newprofilenamerefusal(typed, profilesin(folder));
    if (!selectormessage.empty())
        return selectoroutcome::refused;
    if (!saveprofilebeforeswitch())
        return selectoroutcome::failed;
    leavetemporaryprofile();
    // The preferences name gets ".pro" if missing, and the data file name follows it and the year.
    takename(folder, profilenamewithextension(typed), year);
    setdefaultpreferences();
    clearprofiledata();
    setdefaultinstalledevents();
    // A kept state left under this name by some earlier profile is not this one's.
    keepreminderstate();
    // The data file is written first; a failure skips the preferences. The profile is still taken
    // and reloaded, and the outcome reports failed.
    const bool written = saveprofiledata(activedatafile) && saveprofilepreferences(activeprofilefile);
    // Tells takefirstrunprofile whether the profile's own files are on disk.
    takefirstrunprofile(written);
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
        // An existing name is not replaced until the call is repeated with overwrite set.
        if (!overwrite) {
            selectormessage = overwriteprofiletext;
            return selectoroutcome::askoverwrite;
        }
        break;
    case typedname::accepted:
        break;
    }
    const std::string name = profilenamewithextension(typed);
    // Tutorial names are refused even with overwrite.
    if (istutorialprofile(name)) {
        selectormessage = "Tutorial overwrite not permitted";
        return selectoroutcome::refused;
    }
    // The old names, saving state and temporary flag are captured so a failed write can put them
    // back.
    const std::string oldfolder = profilefolder, oldfile = activeprofilefile, olddata = activedatafile;
    const profilesavingstate oldsaving = profilesavingkept;
    const std::uint8_t wastemporary = tempprofileactive;
    // The profile left behind keeps its log and its answers as they stand:
    // loaded again, its waiting reminders and snoozes are still there.
    keepreminderstate();
    // Under its new name the profile is the user's own: both its files are written.
    leavetemporaryprofile();
    takename(folder, name, year);
    if (!saveprofiledata(activedatafile) || !saveprofilepreferences(activeprofilefile)) {
        // The open profile keeps its old names: nothing was saved under the new ones.
        profilefolder = oldfolder;
        activeprofilefile = oldfile;
        activedatafile = olddata;
        profilesavingkept = oldsaving;
        tempprofileactive = wastemporary;
        return selectoroutcome::failed;
    }
    // Once both files are written, answered marks are cleared and the reminder state is kept
    // again, now under the new name.
    clearansweredmarks();
    keepreminderstate();
    takefirstrunprofile(true);
    return selectoroutcome::done;
}

namespace
{

// The path without repeated or trailing "/" (the root keeps its one).
std::string tidypath(const std::string &path)
{
    // Traced: "//a//b/" builds "/a/b/", and the loop below trims it to "/a/b"; "///" becomes "/",
    // which keeps its one slash.
    std::string tidy;
    for (const char c : path)
        if (c != '/' || tidy.empty() || tidy.back() != '/')
            tidy += c;
    while (tidy.size() > 1 && tidy.back() == '/')
        tidy.pop_back();
    return tidy;
}

bool liesunder(const std::string &folder, const std::string &root)
{
    // A prefix counts only at a path boundary: "/media/usb" lies under "/media", "/mediax" does
    // not, and root "/" covers every absolute path.
    if (root.empty() || folder.compare(0, root.size(), root) != 0)
        return false;
    return folder.size() == root.size() || root.back() == '/' || folder[root.size()] == '/';
}

} // namespace

std::vector<selectordrive> selectordrives(const std::vector<mountedvolume> &volumes, const std::string &home)
{
    constexpr std::size_t mostdrives = 50;
    // The root entry is always first; if several mounts at "/" have labels, the last one names it.
    std::vector<selectordrive> drives = {{"/", "/"}};
    for (const mountedvolume &volume : volumes)
        if (tidypath(volume.root) == "/" && !volume.name.empty())
            drives[0].name = volume.name;
    const std::string homeroot = tidypath(home);
    // Home is listed unless the home path is empty or the root itself.
    if (!homeroot.empty() && homeroot != "/")
        drives.push_back({"Home", homeroot});
    for (const mountedvolume &volume : volumes) {
        const std::string root = tidypath(volume.root);
        // Checked before each addition, so the list never exceeds 50, counting the root and Home.
        if (drives.size() == mostdrives)
            break;
        // Only removable mounts with absolute paths; a root already listed, Home's included, is
        // skipped.
        if (!volume.removable || root.empty() || root.front() != '/')
            continue;
        const bool listed = std::any_of(drives.begin(), drives.end(),
                                        [&root](const selectordrive &drive) { return drive.root == root; });
        if (!listed)
            drives.push_back({volume.name.empty() ? root : volume.name, root});
    }
    return drives;
}

std::size_t driveoffolder(const std::vector<selectordrive> &drives, const std::string &folder)
{
    const std::string path = tidypath(folder);
    // The longest containing root wins, defaulting to index 0. For folder "/home/u/docs", a Home
    // root "/home/u" beats "/".
    std::size_t best = 0, bestlength = 0;
    for (std::size_t k = 0; k < drives.size(); ++k)
        if (liesunder(path, drives[k].root) && drives[k].root.size() > bestlength) {
            best = k;
            bestlength = drives[k].root.size();
        }
    return best;
}

std::vector<folderrow> folderrows(const selectordrive &drive, const std::string &folder,
                                  const std::vector<std::string> &subfolders, std::size_t limit)
{
    std::vector<folderrow> rows;
    const std::string shown = tidypath(folder);
    const std::string root = tidypath(drive.root);
    // A limit of zero gives no rows at all.
    if (limit == 0)
        return rows;
    if (!liesunder(shown, root)) {
        // A folder off the drive stands alone at the top.
        rows.push_back({shown, shown, 0});
    } else {
        // One row per path part below the root, indented by its position. For root "/home/u"
        // (Home) and folder "/home/u/a/b", the rows are Home at 0, "a" at 1 with path "/home/u/a",
        // and "b" at 2.
        rows.push_back({drive.name, root, 0});
        std::string path = root;
        std::size_t at = root.size();
        while (at < shown.size() && rows.size() < limit) {
            if (shown[at] == '/')
                ++at;
            const std::size_t end = std::min(shown.find('/', at), shown.size());
            path = joinpath(path, shown.substr(at, end - at));
            rows.push_back({shown.substr(at, end - at), path, std::uint16_t(rows.size())});
            at = end;
        }
    }
    // Subfolders sit one level below the last path row and fill only what the limit leaves; a path
    // cut short by the limit leaves room for none.
    const std::uint16_t level = std::uint16_t(rows.size());
    for (const std::string &name : subfolders) {
        if (rows.size() >= limit)
            break;
        rows.push_back({name, joinpath(shown, name), level});
    }
    return rows;
}
