/*
 * Keeps a table of mounted volumes and offers a profile from a volume that appears removable
 * between two polls. Each poll rebuilds the table and compares it with the roots recorded at the
 * previous one. A new removable volume's profiles folder is searched for a ".pro" file. When one
 * is found, the open windows and selectors that would cover the offer are closed and a yes/no
 * prompt is shown. Answering yes saves the open profile and switches to the offered one; answering
 * no clears the offer. recordvolumes must run before the first poll, or every removable volume
 * already present counts as new.
 */
#include "profiles/removabledrives.h"

#include "platform/files.h"
#include "platform/forms.h"
#include "platform/volumes.h"
#include "profiles/editions.h"
#include "profiles/preferenceswindow.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "profiles/profileshost.h"
#include "skin/formids.h"
#include "skin/messageboxes.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"
#include "skin/textentry.h"

#include <algorithm>
#include <cctype>

removabledrivesstate removabledriveskept;
// These names are references into removabledriveskept, so the assignment in
// resetremovabledrivesstate clears what they show without rebinding them.
std::string (&volumenametable)[volumenamecount] = removabledriveskept.volumenametable;
std::string (&volumeroottable)[volumenamecount] = removabledriveskept.volumeroottable;
std::string &offeredprofilefolder = removabledriveskept.offeredprofilefolder;
std::string &offeredprofilefile = removabledriveskept.offeredprofilefile;

void resetremovabledrivesstate()
{
    removabledriveskept = removabledrivesstate{};
}

namespace
{

constexpr const char *profilesfoldername = "orvane";

// Compares byte by byte, ignoring letter case; texts of different lengths never match, so "Abc"
// equals "aBC" but not "abc ".
bool samefoldername(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
           });
}

// The "orvane" folder at the volume's root, in any letter case.
std::string profilesfolderon(const std::string &root)
{
    // A root that cannot be listed counts as having no profiles folder; otherwise the first match
    // in listing order is used.
    const std::optional<std::vector<std::string>> folders = listsubfolders(root);
    if (!folders)
        return {};
    for (const std::string &folder : *folders)
        if (samefoldername(folder, profilesfoldername))
            return joinpath(root, folder);
    return {};
}

void offerno()
{
    offeredprofilefolder.clear();
    offeredprofilefile.clear();
}

} // namespace

void recordvolumes()
{
    findnewremovabledrive();
}

std::string findnewremovabledrive()
{
    // The old roots are moved out before the tables are rebuilt, so a volume counts as new only if
    // its root was absent at the previous call.
    std::string previous[volumenamecount];
    for (int k = 0; k < volumenamecount; ++k) {
        previous[k] = std::move(volumeroottable[k]);
        volumeroottable[k].clear();
        volumenametable[k].clear();
    }
    std::string found;
    int filled = 0;
    for (const mountedvolume &volume : mountedvolumes()) {
        // At most volumenamecount volumes are recorded; later ones are neither listed nor offered.
        if (filled == volumenamecount)
            break;
        // A volume without a mount point takes no entry, so the first empty root still ends the
        // list.
        if (volume.root.empty())
            continue;
        volumeroottable[filled] = volume.root;
        volumenametable[filled] = volume.name;
        ++filled;
        const bool known = std::find(std::begin(previous), std::end(previous), volume.root) != std::end(previous);
        // Each new removable volume overwrites found, so with two plugged in at once only the last
        // one listed is offered.
        if (!known && volume.removable)
            found = volume.root;
    }
    return found;
}

removableprofile findremovableprofile()
{
    // Calling this replaces the recorded table even when nothing is offered, so a volume is only
    // ever new once.
    const std::string root = findnewremovabledrive();
    if (root.empty())
        return {};
    const std::string folder = profilesfolderon(root);
    if (folder.empty())
        return {};
    const std::optional<std::vector<std::string>> files = listfiles(folder, ".pro");
    if (!files)
        return {};
    // Names on a drive are outside input: only plain file names are offered.
    const auto first =
        std::find_if(files->begin(), files->end(), [](const std::string &name) { return isplainfilename(name); });
    if (first == files->end())
        return {};
    return {folder, *first};
}

bool checkremovablemedia()
{
    const removableprofile found = findremovableprofile();
    if (found.file.empty())
        return false;

    // Editing, the open mywindow and the edit box are put away before the offer, so the prompt
    // does not sit over half-finished input.
    droppreferenceedits(true);
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    openmywindow = noid;
    previousmywindow = noid;
    if (formexists(form::mainwindow))
        parkeditbox(form::mainwindow);
    editedtextfield = noid;
    // Only the windows that would stand over the offer or answer for the
    // profile: the calculator, a greeting or the new year's window stay.
    closeunlockwindow();
    profileshost.closeselectors();

    // The offer is kept until the prompt is answered; loadofferedprofile reads these two fields
    // then.
    offeredprofilefolder = found.folder;
    offeredprofilefile = found.file;
    promptid = prompt::removabledriveprofile;
    showpromptmessage(removablemediatitle, "Load " + offeredprofilefile + " from removeable media?",
                      prompt::removabledriveprofile);
    profileshost.refreshmainwindow();
    profileshost.showmainwindow();
    // The unlock is requested after the main window is shown, so a locked profile asks for its
    // password before the offer can be answered.
    requestunlock();
    return true;
}

void loadofferedprofile()
{
    if (offeredprofilefile.empty())
        return;
    // The open profile is saved first, so nothing typed into it is lost.
    if (!saveprofilebeforeswitch())
        return;
    leavetemporaryprofile();
    profilefolder = offeredprofilefolder;
    activeprofilefile = offeredprofilefile;
    // The offer is cleared before the reload, so a reload that polls again sees no leftover offer.
    offerno();
    ignoreprofileskin = 0;
    profileshost.reloadprofile();
}

void registerremovabledrives()
{
    // Connects the removable-drive prompt to its two answers: loading the offered profile or
    // dropping the offer.
    setpromptanswers({prompt::removabledriveprofile, loadofferedprofile, offerno});
}
