#include "profiles/profilesaving.h"

#include "organiser/popupstate.h"
#include "organiser/remindergeneration.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderstate.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "profiles/profileshost.h"
#include "skin/dates.h"
#include "skin/errorlog.h"
#include "skin/hooks.h"
#include "skin/messageboxes.h"
#include "skin/skinelements.h"
#include "skin/textcode.h"
#include "skin/versiontest.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

profilesavingstate profilesavingkept;
std::uint8_t &activeprofileunwritten = profilesavingkept.activeprofileunwritten;
std::uint8_t &activeprofilereadonly = profilesavingkept.activeprofilereadonly;
std::uint8_t &activeprofileunread = profilesavingkept.activeprofileunread;
std::uint8_t &startupprofilerenamed = profilesavingkept.startupprofilerenamed;
std::uint8_t &recoveredprofileunsaved = profilesavingkept.recoveredprofileunsaved;

void resetprofilesavingstate()
{
    profilesavingkept = profilesavingstate{};
}

namespace
{

constexpr const char *storagemessagetitle = "Unable to access profile storage device";
constexpr const char *storagemessagetext = "If stored on a flashdrive, ensure it is connected";

struct savepathentry {
    savepath path;
    bool namingrule;      // "myprofile.pro" takes the data file's name first
    bool storagemessage;  // a missing storage is shown, not only logged
    bool preferencesonly; // it saves the preferences file alone
    const char *logline;  // appended when the storage is missing
};

constexpr savepathentry savepaths[] = {
    {savepath::exitsave, true, true, false, "Unable to access profile storage device on program exit"},
    {savepath::exitpreferences, false, false, true, "Unable to save profile preferences on program exit"},
    {savepath::sessionend, true, false, false, "Active profile storage device not found - shutdown save failed"},
    {savepath::filemenusave, true, true, false,
     "Unable to access profile storage device - file menu save profile failed"},
    {savepath::savebutton, true, true, false, "Unable to access profile storage device - control panel save failed"},
    {savepath::autosave, true, false, false, "Active profile storage device not found - autosave failed"},
    {savepath::acceptpreferences, true, true, false,
     "Unable to access profile storage device - accept preferences save failed"},
    {savepath::passwordupdate, true, true, true,
     "Unable to access profile storage device - password update save failed"},
    {savepath::applyskin, true, true, false, "Unable to access profile storage device - apply skin save failed"},
    {savepath::profileload, false, false, true, "Active profile storage device not found - save on loadskin() failed"},
    {savepath::overduebillcounter, true, false, true,
     "Active profile storage device not found - overduebilldaycounter save failed"},
    {savepath::newdaygreeting, false, true, true,
     "Active profile storage device not found - new day greeting save failed"},
    {savepath::newyearsetup, true, true, false, "Active profile storage device not found - new year setup save failed"},
    {savepath::fileselectoroverwrite, false, false, false,
     "Active profile storage device not found - file selector prompt window save failed"},
    {savepath::fileselectorsaveas, false, false, false,
     "Active profile storage device not found - file selector \"save as\" failed"},
    {savepath::profileswitch, true, true, false,
     "Unable to access profile storage device - profile switch save failed"},
    {savepath::billnoticeanswer, true, false, false,
     "Active profile storage device not found - bill notice answer save failed"},
};
static_assert(std::size(savepaths) == std::size_t(savepath::count));

const savepathentry &entryof(savepath path)
{
    return savepaths[std::size_t(path)];
}

// A failed write is told on every path but the ways out that end the
// program whatever happened (log-off, and No to the exit question), where
// no one is left to read it; those have their error-log lines.
bool tellsuser(savepath path)
{
    return path != savepath::sessionend && path != savepath::exitpreferences;
}

void repaint()
{
    if (skinhooks.repaintmainwindow)
        skinhooks.repaintmainwindow();
}

// A way to the profile's files that no save may take: the message box's
// text for it, and the error log's line before the profile's name.
struct refusaltexts {
    linkedfile way;
    const char *message;
    const char *logline;
};
constexpr refusaltexts refusals[] = {
    {linkedfile::refused, refusedlinktext, "Profile file is a link to a place others can write to - "},
    {linkedfile::openfolder, openfoldertext, "Profile folder is in a place others can write to - "},
};

// Why the ways to the open profile's files may not be written (a link, or a
// folder on the way that others can write); nothing when neither.
const refusaltexts *refusal()
{
    for (const std::string *filename : {&activeprofilefile, &activedatafile}) {
        if (filename->empty())
            continue;
        const linkedfile way = checklinkedfile(joinpath(profilefolder, *filename));
        for (const refusaltexts &texts : refusals)
            if (texts.way == way)
                return &texts;
    }
    return nullptr;
}

void logrefusal(const refusaltexts *texts)
{
    if (texts)
        writeerrorlog(texts->logline + activeprofilefile + " not saved");
}

// The message's text for the path.
std::string savefailuretext(savepath path, const refusaltexts *texts)
{
    if (texts)
        return texts->message;
    if (path == savepath::passwordupdate)
        return passwordnotsavedtext;
    return savefailedtext;
}

// The files of our own that a killed save can leave a copy of: preferences,
// data files of any year and their backups, and the shipped tutorial's data.
bool isprofilefilename(const std::string &name)
{
    for (const std::string_view extension : {std::string_view(".pro"), std::string_view(reminderstateextension),
                                             std::string_view(reminderstatenextextension)})
        if (name.size() > extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension.data(), extension.size()) == 0)
            return true;
    if (name.size() < 5 || name[name.size() - 4] != '.')
        return false;
    const char kind = name[name.size() - 3];
    const char first = name[name.size() - 2];
    const char second = name[name.size() - 1];
    if (kind == 'd' && first == 'x' && second == 'x')
        return true;
    return (kind == 'd' || kind == 'b') && std::isdigit((unsigned char)first) && std::isdigit((unsigned char)second);
}

// A file of the open profile that is no plain file, left behind: its name,
// and the name the profile goes on under (empty when none was free).
struct leftbehind {
    std::string file;
    std::string recovered;
};

// Something that is no plain file under a name of the open profile's files
// (a pipe, a device, a folder, a link to one or to nothing) is neither read
// nor written, and stays as it is: the profile goes on under a recovered
// name beside it. Nothing when nothing was in the way. The tutorial is never
// renamed (its files are never written).
std::optional<leftbehind> leavenoplainprofilefiles()
{
    if (tempprofileactive || activeprofilereadonly || profilefolder.empty() || !isplainfilename(activeprofilefile) ||
        istutorialprofile(activeprofilefile) || activedatafile.size() < 4)
        return std::nullopt;
    const std::string stem = profilestem(activeprofilefile);
    for (const std::string &name : {activeprofilefile, activedatafile, stem + reminderstateextension}) {
        if (lookforreading(joinpath(profilefolder, name)) != readablename::noplainfile)
            continue;
        const std::string datasuffix = activedatafile.substr(activedatafile.size() - 4); // ".d" and the year's digits
        leftbehind left{name, goonunderrecoveredname(stem, datasuffix.substr(2))};
        if (left.recovered.empty()) {
            writeerrorlog("Profile file is no plain file - " + name + " kept, the profile will not be saved");
        } else {
            activedatafile = profilestem(left.recovered) + datasuffix;
            writeerrorlog("Profile file is no plain file - " + name + " kept, the profile goes on as " +
                          left.recovered);
        }
        return left;
    }
    return std::nullopt;
}

// Told in the main window, over whatever box is open, which its OK brings
// back; the title bar names the profile as it goes on.
void tellleftbehind(const leftbehind &left)
{
    if (left.recovered.empty())
        showgeneralmessage(savefailedtitle, noplainfileunsavedtext, 1);
    else
        showgeneralmessage(profilemovedtitle, noplainfiletext, 1);
    repaint();
}

std::string savingmessagetext()
{
    const std::string name =
        activeprofilefile.size() > 4 ? activeprofilefile.substr(0, activeprofilefile.size() - 4) : std::string();
    return "Saving profile \"" + name + "\"...";
}

} // namespace

const char *savepathlogline(savepath path)
{
    return entryof(path).logline;
}

void logrefusedway()
{
    logrefusal(refusal());
}

void reportsavefailure(savepath path)
{
    // The ways are walked once: the log and the message name the same reason.
    const refusaltexts *texts = refusal();
    logrefusal(texts);
    if (!tellsuser(path))
        return;
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    showgeneralmessage(savefailedtitle, savefailuretext(path, texts), 1);
    repaint();
}

bool startupprofileaccessible()
{
    if (!isplainfilename(startupprofilefile))
        return false;
    const std::string path = joinpath(startupprofilefolder, startupprofilefile);
    if (lookforreading(path) == readablename::plainfile)
        return true;
    // Anything else there counts as there, a file the user may not read and
    // something that is no plain file alike: the load leaves it as it is,
    // and the profile goes on under a recovered name beside it. Nothing
    // under the name, a link that leads nowhere or a folder the user may not
    // enter is a profile whose drive is not plugged in: not found, and the
    // user's own again once the drive is back.
    return fileversionof(path).has_value();
}

bool activeprofileaccessible()
{
    if (!isplainfilename(activeprofilefile))
        return false;
    const std::string path = joinpath(profilefolder, activeprofilefile);
    if (lookforreading(path) == readablename::plainfile)
        return true;
    return activeprofileunwritten && folderexists(profilefolder) && !nameinuse(path);
}

bool filecompatible(const std::string &folder, const std::string &filename)
{
    // A preferences file is a few kilobytes; only its first line is read.
    constexpr std::uint64_t preferencesreadlimit = 1u << 20;
    if (!isplainfilename(filename))
        return true;
    const std::optional<std::string> contents = readwholefile(joinpath(folder, filename), preferencesreadlimit);
    if (!contents)
        return true;
    const std::vector<std::string_view> lines = splitfilelines(*contents);
    std::string version;
    if (lines.empty() || !decodefiletext(lines.front(), version))
        return true;
    return !versionisnewer(version);
}

void leavenoplainfiles(savepath path)
{
    const std::optional<leftbehind> left = leavenoplainprofilefiles();
    if (!left)
        return;
    // A path that saves the preferences alone would write nothing under the
    // new name (nothing stands alone there): the whole profile is saved there
    // now, as the user is told. No to saving at the exit saves nothing more,
    // nor does the start, whose preferences are held until its window is up.
    if (!left->recovered.empty() && entryof(path).preferencesonly && path != savepath::exitpreferences &&
        !preferencessavesheld())
        saveactiveprofilefiles();
    if (tellsuser(path))
        tellleftbehind(*left);
}

bool profilestorageready(savepath path)
{
    leavenoplainfiles(path);
    // The temporary profile has no files to look for until its first save,
    // whose failure is told as any failed write.
    if (tempprofileactive || activeprofileaccessible())
        return true;
    const savepathentry &entry = entryof(path);
    if (entry.storagemessage) {
        if (openmywindow != noid)
            hidemywindow(openmywindow);
        showgeneralmessage(storagemessagetitle, storagemessagetext, 1);
        repaint();
    }
    writeerrorlog(entry.logline);
    return false;
}

void applyprofilenamingrule()
{
    if (activeprofilefile != "myprofile.pro" || activedatafile.size() < 4)
        return;
    const std::string base = activedatafile.substr(0, activedatafile.size() - 4);
    if (base != "myprofile") {
        activeprofilefile = base + ".pro";
        activeprofileunwritten = 1;
    }
}

std::string reminderlogfilepath()
{
    return joinpath(datafolder, reminderlogfilename);
}

std::string reminderstatefilepath()
{
    return joinpath(profilefolder, profilestem(activeprofilefile) + reminderstateextension);
}

namespace
{

// What the minute processing has handled, kept with the log it speaks of
// (formatreminderstate's progress record): the day handled last, the stamp,
// the minute processed last, the seven-day counter, whether the event packs'
// reminder is still to be queued, the bills of the data file the log goes
// with, by which the log names them, and the day the support message was
// raised.
struct progressrecord {
    checkstamp handled;
    checkstamp stamp;
    long long processedminute = 0;
    long long counter = 0;
    long long download = 0;
    std::uint64_t bills = 0;
    long long supportraised = 0; // the day the month's support message was raised
    long long waiting = 0;       // the day's greeting (1) or New Year setup (2) still to answer
};
constexpr long long progressversion = 1;

std::string progresstext(std::uint64_t bills)
{
    const checkstamp &handled = handledday;
    char text[256];
    const int waiting = (profileshost.greetingpending() ? 1 : 0) | (profileshost.newyearpending() ? 2 : 0);
    std::snprintf(
        text, sizeof text, "%lld %d %d %d %d %d %d %d %lld %d %d %u %u %lld %d", progressversion, handled.year,
        handled.month, handled.day, lastcheckstamp.year, lastcheckstamp.month, lastcheckstamp.day, lastcheckstamp.hhmm,
        (long long)std::llround(keptprocessedminute(lastprocessedminute)), sevendaycounter, downloadreminderpending,
        unsigned(bills >> 32), unsigned(bills & 0xFFFFFFFFu), supportmessageraised, waiting);
    return text;
}

bool validdate(long long year, long long month, long long day)
{
    return year >= 1 && year <= 9999 && month >= 0 && month <= 11 && day >= 1 && day <= 31;
}

std::optional<progressrecord> readprogress(std::string_view text)
{
    long long values[15] = {};
    if (!integerwords(text, values, 15) || values[0] != progressversion ||
        !validdate(values[1], values[2], values[3]) || !validdate(values[4], values[5], values[6]) || values[7] < 0 ||
        values[7] > 2359 || values[8] < 0 || values[9] < 0 || values[9] > 32767 || values[10] < 0 || values[10] > 1 ||
        values[11] < 0 || values[11] > 0xFFFFFFFFll || values[12] < 0 || values[12] > 0xFFFFFFFFll || values[13] < 0 ||
        values[14] < 0 || values[14] > 3)
        return std::nullopt;
    progressrecord record;
    record.handled = {std::int16_t(values[1]), std::int16_t(values[2]), std::int16_t(values[3]), 0};
    record.stamp = {std::int16_t(values[4]), std::int16_t(values[5]), std::int16_t(values[6]), std::int16_t(values[7])};
    record.processedminute = values[8];
    record.counter = values[9];
    record.download = values[10];
    record.bills = std::uint64_t(values[11]) << 32 | std::uint64_t(values[12]);
    record.supportraised = values[13];
    record.waiting = values[14];
    return record;
}

// A profile whose files are written keeps its progress with its log; the
// temporary profile, the tutorial and one run on without its files do not.
bool keepsprogress()
{
    return !tempprofileactive && !activeprofilereadonly && !profilefolder.empty() &&
           isplainfilename(activeprofilefile) && !istutorialprofile(activeprofilefile);
}

// The bills in memory as the data file on disk holds them; with no data
// file read or written, when there are none.
bool billsasondisk()
{
    if (profilesavingkept.billsondiskknown)
        return billsdigest() == profilesavingkept.billsdigestondisk;
    return !billtable.built() ||
           std::none_of(billtable.begin(), billtable.end(), [](const bill &record) { return record.inuse != 0; });
}

// The reminders' state, with the progress when the data file on disk holds
// the bills as they are (the log names them by their place there).
std::string statetext(bool marks)
{
    std::string text;
    formatreminderstate(text,
                        keepsprogress() && profilesavingkept.billsondiskknown
                            ? progresstext(profilesavingkept.billsondisk)
                            : std::string(),
                        marks);
    return text;
}

// The log's entries in their order and the one chosen to pop up next.
std::uint64_t logstatedigest()
{
    return reminderlogfingerprint() ^ (std::uint64_t(currentpopupentry) * 0x9e3779b97f4a7c15ull);
}

// The state written goes with the data file on disk: a staged one is done with.
bool writestatefile()
{
    if (!writefileatomic(reminderstatefilepath(), statetext(true))) {
        writeerrorlog("Unable to save the reminder log");
        return false;
    }
    profilesavingkept.logwritten = logstatedigest();
    unstagereminderstate();
    return true;
}

// The data file written, and the reminders' state after it, which then owes
// the data file no mark; staged first (stagereminderstate).
bool writedataandstate()
{
    // A recovered profile's first data file is followed by its preferences,
    // and only then by its state: nothing stands alone under a name no start
    // opens.
    const bool recovered = recoveredprofileunsaved != 0;
    if (writeprofiledata(activedatafile, recovered ? nullptr : stagereminderstate) != profilewrite::written) {
        unstagereminderstate();
        return false;
    }
    // The data file now holds every reminded mark.
    clearansweredmarks();
    if (!recovered && !tempprofileactive)
        writestatefile();
    return true;
}

// The staged state of a save killed between the data file and the state,
// when it goes with the data file on disk: it becomes the state. A staged
// state that does not (the data file's write never came) is dropped.
std::optional<std::string> takestagedstate()
{
    const std::string staged = reminderstatenextpath();
    if (!nameinuse(staged))
        return std::nullopt;
    std::optional<std::string> text = readregularfile(staged, reminderstatereadlimit, nullptr);
    std::optional<progressrecord> record;
    if (text)
        if (const std::optional<std::string> progress = progressofreminderstate(*text))
            record = readprogress(*progress);
    if (!record || !profilesavingkept.billsondiskknown || record->bills != profilesavingkept.billsondisk ||
        record->stamp.year != lastcheckstamp.year) {
        if (!activeprofilereadonly)
            removefile(staged);
        return std::nullopt;
    }
    if (!activeprofilereadonly && writefileatomic(reminderstatefilepath(), *text))
        removefile(staged);
    return text;
}

// The progress read with the log, when it goes with the data file read: the
// profile goes on from where the minute processing had got to.
void takeprogress(std::string_view text)
{
    if (text.empty() || !keepsprogress() || !profilesavingkept.billsondiskknown)
        return;
    const std::optional<progressrecord> record = readprogress(text);
    if (!record || record->bills != profilesavingkept.billsondisk || record->stamp.year != lastcheckstamp.year)
        return;
    lastcheckstamp = record->stamp;
    lastprocessedminute = double(record->processedminute);
    handledday = record->handled;
    downloadreminderpending = std::uint8_t(record->download);
    supportmessageraised = record->supportraised;
    profilesavingkept.greetingkept = (record->waiting & 1) != 0;
    profilesavingkept.newyearkept = (record->waiting & 2) != 0;
    // The days the program did not run since the day handled last count,
    // but for today, which its first minute counts as the new day it is.
    const datetime now = currentdatetime();
    const long long days =
        (long long)(std::trunc(datetominutes(now.year, now.month - 1, now.day, 0)) -
                    std::trunc(datetominutes(handledday.year, handledday.month, handledday.day, 0))) /
        1440;
    sevendaycounter = std::int16_t(std::clamp<long long>(record->counter + std::max(0LL, days - 1), 0, 32767));
    profilesavingkept.progresskept = 1;
}

} // namespace

std::string reminderstatenextpath()
{
    return joinpath(profilefolder, profilestem(activeprofilefile) + reminderstatenextextension);
}

void stagereminderstate(std::uint64_t billsfolded)
{
    if (!keepsprogress())
        return;
    std::string text;
    formatreminderstate(text, progresstext(billsfolded), false);
    if (!writefileatomic(reminderstatenextpath(), text))
        writeerrorlog("Unable to save the reminder log");
}

void unstagereminderstate()
{
    if (keepsprogress() && nameinuse(reminderstatenextpath()))
        removefile(reminderstatenextpath());
}

bool keepreminderstate()
{
    if (tempprofileactive || activeprofilereadonly || profilefolder.empty() || !isplainfilename(activeprofilefile))
        return true;
    if (const std::optional<leftbehind> left = leavenoplainprofilefiles()) {
        // Moved now: the whole profile is saved under the new name, as the
        // user is told, its state with it.
        const bool saved = left->recovered.empty() || saveactiveprofilefiles();
        tellleftbehind(*left);
        return saved;
    }
    // Nothing stands alone under a name no start opens.
    if (recoveredprofileunsaved)
        return true;
    // The log names the bills by their places, and a day handled is never
    // on disk before its replays are.
    if (keepsprogress() && isplainfilename(activedatafile) && !billsasondisk())
        return writedataandstate();
    return writestatefile();
}

bool keepchangedreminderstate()
{
    if (tempprofileactive || activeprofilereadonly || recoveredprofileunsaved || profilefolder.empty() ||
        !isplainfilename(activeprofilefile) || logstatedigest() == profilesavingkept.logwritten)
        return true;
    if (keepsprogress() && !billsasondisk())
        return true;
    return writestatefile();
}

bool keepanswers()
{
    // The state alone under a recovered name would be found by no start.
    if (recoveredprofileunsaved && !tempprofileactive && !activeprofilereadonly)
        return saveactiveprofilefiles();
    return keepreminderstate();
}

bool keepbillanswers()
{
    if (tempprofileactive || activeprofilereadonly || profilefolder.empty() || istutorialprofile(activeprofilefile))
        return keepanswers();
    if (!profilestorageready(savepath::billnoticeanswer))
        return false;
    applyprofilenamingrule();
    if (saveactiveprofilefiles())
        return true;
    logrefusedway();
    return false;
}

bool restorereminderstate()
{
    if (readprofilereminderstate())
        return true;
    showsystemmessage(criticalerrortitle, profileloaderrortext);
    return false;
}

bool readprofilereminderstate()
{
    profilesavingkept.progresskept = 0;
    if (tempprofileactive || profilefolder.empty() || !isplainfilename(activeprofilefile))
        return true;
    if (const std::optional<leftbehind> left = leavenoplainprofilefiles()) {
        profileloaderrortext =
            "\"" + left->file + "\" is no plain file and is left as it is; " +
            (left->recovered.empty() ? "the profile will not be saved"
                                     : "the profile goes on as \"" + profilestem(left->recovered) + "\"");
        return false;
    }
    // Looked at and read through one handle: a file put under the name
    // meanwhile is either read or told, never taken for no file at all.
    bool read = true;
    filereadfailure failure = filereadfailure::none;
    std::string progress;
    if (const std::optional<std::string> staged = takestagedstate()) {
        read = readreminderstate(*staged, &progress);
    } else if (const std::optional<std::string> text =
                   readregularfile(reminderstatefilepath(), reminderstatereadlimit, &failure)) {
        read = readreminderstate(*text, &progress);
    } else if (failure != filereadfailure::missing) {
        read = false;
    } else if (fileexists(reminderlogfilepath())) {
        // The one log an earlier version kept for whichever profile was open
        // last: read once, and from now on kept beside this profile.
        read = loadreminderlog(reminderlogfilepath());
        alertwarningsinlog();
    }
    if (read)
        takeprogress(progress);
    if (read)
        return true;
    profileloaderrortext = "Error loading Reminderlogs";
    return false;
}

bool saveactiveprofilefiles()
{
    if (activeprofilereadonly)
        return true;
    // The tutorial is never written: it stays as it was shipped. What its
    // reminders did is no file of the profile: it is kept like any other's.
    if (istutorialprofile(activeprofilefile)) {
        keepreminderstate();
        return true;
    }
    bool preferences = false;
    bool data = false;
    if (recoveredprofileunsaved) {
        // A recovered profile's first save writes its data file first: its
        // preferences never stand alone under its name.
        data = writedataandstate();
        preferences = data && saveprofilepreferences(activeprofilefile);
        if (data)
            keepreminderstate();
    } else {
        // The temporary profile's preferences are not written (its data file is).
        preferences = saveprofilepreferences(activeprofilefile);
        data = writedataandstate();
    }
    if (preferences && !tempprofileactive)
        activeprofileunwritten = 0;
    // The start-up profile's new name is named only once its files are there.
    if (preferences && data && startupprofilerenamed)
        namestartupprofile();
    // What was answered is kept all the same, beside a data file that still
    // holds the bills as they are.
    if (!data && (!keepsprogress() || billsasondisk()))
        keepreminderstate();
    return preferences && data;
}

bool saveprofileby(savepath path)
{
    // Checked before the naming rule: the rule may give a name with no file yet.
    if (!profilestorageready(path))
        return false;
    if (entryof(path).namingrule)
        applyprofilenamingrule();
    const bool saved = saveactiveprofilefiles();
    if (!saved)
        reportsavefailure(path);
    return saved;
}

// Saving the tutorial by hand is refused in words; the other saves pass it by.
bool refusetutorialsave()
{
    if (!istutorialprofile(activeprofilefile))
        return false;
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    showgeneralmessage("Attention!", "Tutorial overwrite not permitted", 1);
    repaint();
    return true;
}

void savebuttonrelease()
{
    if (refusetutorialsave())
        return;
    // Told once the saving message, which would cover it, has closed.
    const std::optional<leftbehind> left = leavenoplainprofilefiles();
    if (!profilestorageready(savepath::savebutton))
        return;
    applyprofilenamingrule();
    showgeneralmessage("Please Wait", savingmessagetext(), 0);
    repaint();
    const bool saved = saveactiveprofilefiles();
    hidemywindow(openmywindow);
    if (!saved)
        reportsavefailure(savepath::savebutton);
    else if (left)
        tellleftbehind(*left);
    repaint();
}

void filemenusaveprofile()
{
    if (refusetutorialsave())
        return;
    setbusycursor(true);
    saveprofileby(savepath::filemenusave);
    setbusycursor(false);
    repaint();
}

void removestaleprofilecopies(const std::string &folder)
{
    if (!folder.empty())
        removestalesavecopies(folder, isprofilefilename);
}

bool saveprofilebeforeswitch()
{
    if (tempprofileactive || activeprofilereadonly || activeprofilefile.empty())
        return true;
    // The tutorial's files are never written; what its reminders did is kept.
    if (istutorialprofile(activeprofilefile)) {
        keepreminderstate();
        return true;
    }
    return saveprofileby(savepath::profileswitch) || activeprofileunread;
}

void leavetemporaryprofile()
{
    tempprofileactive = 0;
    readsavedtemporaryprofile = 0;
    // The next profile's storage is its own files.
    profilesavingkept = profilesavingstate{};
}
