#include "profiles/globalprefs.h"

#include "organiser/eventpacks.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/system.h"
#include "profiles/autostart.h"
#include "profiles/editions.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "skin/errorlog.h"
#include "skin/formids.h"
#include "skin/skinloader.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

globalprefsstate globalprefskept;
std::uint8_t &runonstartuppreference = globalprefskept.runonstartuppreference;
std::uint8_t &firstrunsavefailed = globalprefskept.firstrunsavefailed;
std::uint8_t &firstruncentring = globalprefskept.firstruncentring;
std::uint8_t &firstrunautostartfailed = globalprefskept.firstrunautostartfailed;

void resetglobalprefsstate()
{
    globalprefskept = globalprefsstate{};
}

namespace
{

// A few paths and two flags; anything far larger is not this file.
constexpr std::uint64_t maxglobalpreferencessize = 64u << 10;
constexpr int maxprofilenumber = 10000;

std::string currentyeardigits()
{
    return twoyeardigits(currentdatetime().year);
}

// The default skin for a profile whose own skin line is not applied.
void usedefaultskin()
{
    profileoptions.skinname = defaultskinname;
    const std::int16_t index = defaultskinindex == noid ? std::int16_t(skincount) : std::int16_t(defaultskinindex);
    profileoptions.skinindex = index;
    currentskinindex = index;
    ignoreprofileskin = 1;
}

// A shipped tutorial file copied into the profiles folder, user-only.
bool copytutorialfile(const std::string &name, const std::string &copyname)
{
    const auto contents = readwholefile(joinpath(joinpath(programfolder, "Profiles"), name));
    return contents && writefileatomic(joinpath(defaultprofilefolder(), copyname), *contents);
}

// The first profile's name: "myprofile.pro", else the first free
// "myprofile<N>.pro". A name whose data file of this year is still there is
// not free either: the first save would write over that data.
std::string firstprofilename()
{
    const std::string folder = defaultprofilefolder();
    const std::string digits = currentyeardigits();
    for (int n = 0; n < maxprofilenumber; ++n) {
        const std::string stem = "myprofile" + (n ? std::to_string(n) : std::string());
        if (!fileexists(joinpath(folder, stem + ".pro")) && !fileexists(joinpath(folder, stem + ".d" + digits)))
            return stem + ".pro";
    }
    return {};
}

// Steps shared by both first runs once the tutorial is in place: the first
// profile named, opened with defaults, and written with the global preferences.
bool createfirstprofile()
{
    const std::string name = firstprofilename();
    if (name.empty())
        return false;
    startupprofilefile = name;
    startupprofilefolder = defaultprofilefolder();
    activedatafile = name.substr(0, name.size() - 4) + ".d" + currentyeardigits();
    usedefaultskin();
    activeprofilefile = startupprofilefile;
    profilefolder = startupprofilefolder;
    setdefaultpreferences();
    setdefaultinstalledevents();
    minimisetotray = 1;
    // A file that cannot be written is logged and, once the window is up, told.
    if (!saveglobalpreferences()) {
        writeerrorlog("First run - unable to save the global preferences");
        firstrunsavefailed = 1;
    }
    // The main window is centred on the screen once the skin has given it
    // its size, which is not known yet (centrefirstrunwindow).
    firstruncentring = 1;
    if (!saveactiveprofilefiles())
        firstrunsavefailed = 1;
    return true;
}

// The start-up profile's file whose load would make the profile go on under
// a recovered name, as the load reads it: preferences that do not read (a
// damaged file, one the user may not read, something that is no plain
// file), a data file that is there and does not read whole, or a reminders'
// state that is no plain file. Empty when its load would read them all.
std::string startupfilekeptunread()
{
    const std::optional<std::string> datafile = datafiletoload(startupprofilefolder, startupprofilefile);
    if (!datafile)
        return startupprofilefile;
    if (datafilekeptunread(joinpath(startupprofilefolder, *datafile)))
        return *datafile;
    const std::string state = profilestem(startupprofilefile) + reminderstateextension;
    if (lookforreading(joinpath(startupprofilefolder, state)) == readablename::noplainfile)
        return state;
    return {};
}

// A start-up profile with a file its load cannot read goes on under a
// recovered name, which its first whole save names in the global
// preferences. Where they could not be written, the start goes on with the
// recovered profile saved last, not a new copy of the files it was recovered
// from; it is named at its first save. The start-up profile's files are read
// for this only beside such a recovered profile: any other start lists the
// folder, no more. A start-up profile that reads again opens, however much
// newer the recovered profile is.
void followsavedrecovery()
{
    if (istutorialprofile(startupprofilefile))
        return;
    const std::string saved = lastsavedrecoveredprofile(startupprofilefolder, profilestem(startupprofilefile));
    if (saved.empty())
        return;
    const std::string unread = startupfilekeptunread();
    if (unread.empty())
        return;
    writeerrorlog("Startup profile " + unread + " cannot be read - the profile goes on as " + saved +
                  ", which an earlier run saved");
    startupprofilefile = saved;
    startupprofilerenamed = 1;
}

// A folder of the desktop edition's, its data or its documents, in any home.
bool indesktopeditionfolders(const std::string &folder)
{
    return (folder + "/").find(std::string("/") + editionsubfolder + "/") != std::string::npos;
}

} // namespace

std::string findstartupprofilefolder(const std::string &folder, const std::string &file,
                                     const std::string &programfolder, bool desktop)
{
    // A folder that is still there (a link that leads nowhere too: a drive
    // out), or lies in today's program folder, is where the profile is.
    if (desktop || programfolder.empty() || !folder.starts_with('/') || !isplainfilename(file) || nameinuse(folder) ||
        (folder + "/").starts_with(programfolder + "/") || indesktopeditionfolders(folder))
        return folder;
    std::vector<std::string_view> names;
    for (std::size_t at = 0; at < folder.size();) {
        const std::size_t end = std::min(folder.find('/', at), folder.size());
        const std::string_view name(folder.data() + at, end - at);
        // Where a folder climbs, its end no longer says where it lay.
        if (name == "..")
            return folder;
        if (!name.empty() && name != ".")
            names.push_back(name);
        at = end + 1;
    }
    // Each place keeps the end of the folder named, from all its names but
    // the first down to none (the program folder itself): what is cut off
    // was the program's folder then, never the root alone. The first place
    // with anything under the name is the profile's, found or not (a link
    // there that leads nowhere is a drive out).
    for (std::size_t first = 1; first <= names.size(); ++first) {
        std::string place = programfolder;
        for (std::size_t k = first; k < names.size(); ++k)
            place = joinpath(place, std::string(names[k]));
        if (nameinuse(joinpath(place, file)))
            return place;
    }
    return folder;
}

void centrefirstrunwindow()
{
    if (!firstruncentring)
        return;
    firstruncentring = 0;
    const screenrect screen = primaryscreen();
    if (screen.width > 0)
        moveform(form::mainwindow, screen.x + screen.width / 2 - formwidth(form::mainwindow) / 2,
                 screen.y + screen.height / 2 - formheight(form::mainwindow) / 2);
    // The first profile was written before the window had its place.
    if (!firstrunsavefailed && !saveprofilepreferences(activeprofilefile))
        firstrunsavefailed = 1;
}

std::string defaultprofilefolder()
{
    return joinpath(documentsfolder, "Profiles");
}

bool saveglobalpreferences()
{
    std::string text;
    if (isdesktopedition())
        text += runonstartuppreference ? "TRUE\r\n" : "FALSE\r\n";
    text += minimisetotray ? "TRUE\r\n" : "FALSE\r\n";
    text += startupprofilefolder + "\r\n";
    text += startupprofilefile + "\r\n";
    return writefileatomic(joinpath(datafolder, globalpreferencesfile), text);
}

void globalpreferencesrefused(const std::string &logline, bool profilesaved)
{
    writeerrorlog(logline);
    if (profilesaved && globalprefskept.globalrefusal == 0)
        globalprefskept.globalrefusal = 1;
}

void namestartupprofile()
{
    if (saveglobalpreferences()) {
        startupprofilerenamed = 0;
        return;
    }
    globalpreferencesrefused("Unable to save the global preferences - " + startupprofilefile +
                                 " was saved but is not named as the startup profile",
                             true);
}

const char *untoldglobalrefusal()
{
    if (globalprefskept.globalrefusal != 1)
        return nullptr;
    globalprefskept.globalrefusal = 2;
    return globalrefusedtext;
}

void starttemporaryprofile()
{
    startupprofilefile = temporaryprofilefile;
    startupprofilefolder = defaultprofilefolder();
    activedatafile = std::string("tempprofile.d") + currentyeardigits();
    activeprofilefile = temporaryprofilefile;
    profilefolder = startupprofilefolder;
    usedefaultskin();
    setdefaultpreferences();
    tempprofileactive = 1;
    // What an earlier run saved on it is read back: the next save would
    // write over it otherwise. Until it has files, its storage is its folder.
    readsavedtemporaryprofile = 1;
    activeprofileunwritten = 1;
}

bool firstruninstall()
{
    firstrunpending = 1;
    // Each level user-only; folders that exist already are kept as they are.
    // A folder that cannot be made, or only where others could change it, ends the start.
    for (const std::string &folder :
         {datafolder, joinpath(datafolder, "Popup"), documentsfolder, defaultprofilefolder()})
        if (!makefolder(folder)) {
            writeerrorlog("First run - unable to make the folder " + folder);
            return false;
        }
    copytutorialfile(shippedtutorialdatafile, shippedtutorialdatafile);
    copytutorialfile(tutorialprofilefile, tutorialprofilefile);
    const std::string folder = defaultprofilefolder();
    if (!renamefilekeepingtarget(joinpath(folder, shippedtutorialdatafile),
                                 joinpath(folder, "tutorial.d" + currentyeardigits())))
        writeerrorlog("Unable to locate/rename tutorial.dxx");
    // The program starts with the desktop from now on; an entry that could
    // not be written leaves the option off (logged, and told once the window is up).
    runonstartuppreference = setrunonstartup(joinpath(programfolder, "Orvane")) ? 1 : 0;
    firstrunautostartfailed = runonstartuppreference ? 0 : 1;
    return createfirstprofile();
}

bool firstrunportablesetup()
{
    firstrunpending = 1;
    // The shipped data file stays as it is (it is the tutorial's data in any
    // year); this year's copy sits beside it.
    if (!fileexists(joinpath(defaultprofilefolder(), "tutorial.d" + currentyeardigits())) &&
        !copytutorialfile(shippedtutorialdatafile, "tutorial.d" + currentyeardigits()))
        writeerrorlog("Unable to locate/rename tutorial.dxx");
    return createfirstprofile();
}

globalpreferenceslines parseglobalpreferences(std::string_view contents, bool desktop)
{
    std::vector<std::string> lines;
    for (const std::string_view line : splitfilelines(contents))
        lines.emplace_back(line);
    // Lines past the end read as empty, as a short file always has.
    lines.resize(4);
    globalpreferenceslines read;
    std::size_t next = 0;
    if (desktop)
        read.runonstartup = lines[next++] == "FALSE" ? 0 : 1;
    read.minimisetotray = lines[next++] == "FALSE" ? 0 : 1;
    read.startupprofilefolder = lines[next++];
    read.startupprofilefile = lines[next++];
    return read;
}

std::optional<globalpreferenceslines> readglobalpreferencesfile(const std::string &datafolder, bool desktop)
{
    const std::optional<std::string> contents =
        readwholefile(joinpath(datafolder, globalpreferencesfile), maxglobalpreferencessize);
    if (!contents)
        return std::nullopt;
    return parseglobalpreferences(*contents, desktop);
}

bool loadglobalpreferences()
{
    const std::string path = joinpath(datafolder, globalpreferencesfile);
    // Copies left by a save that was killed before it finished hold old
    // preferences (and in the profiles folder the password hash) or an old
    // reminder log: they go.
    removestalesavecopies(datafolder, [](const std::string &name) {
        return name == globalpreferencesfile || name == reminderlogfilename;
    });
    // Anything under the name (a pipe, a folder, a link that leads nowhere)
    // is preferences that cannot be read, told as such: a first run would
    // only fail to write over it at every start.
    if (!nameinuse(path)) {
        removestaleprofilecopies(defaultprofilefolder());
        const bool created = isdesktopedition() ? firstruninstall() : firstrunportablesetup();
        firstruntip = 1;
        return created;
    }

    bool readable = false;
    if (std::optional<globalpreferenceslines> read = readglobalpreferencesfile(datafolder, isdesktopedition())) {
        readable = true;
        if (isdesktopedition())
            runonstartuppreference = read->runonstartup;
        minimisetotray = read->minimisetotray;
        startupprofilefile = std::move(read->startupprofilefile);
        // The file keeps the folder as written until something writes it.
        startupprofilefolder =
            findstartupprofilefolder(read->startupprofilefolder, startupprofilefile, programfolder, isdesktopedition());
    }

    removestaleprofilecopies(startupprofilefolder);
    if (startupprofileaccessible()) {
        followsavedrecovery();
        activeprofilefile = startupprofilefile;
        profilefolder = startupprofilefolder;
    } else {
        // "Globalprefs.dat" keeps naming the start-up profile, which opens
        // again once its drive is back.
        starttemporaryprofile();
    }
    return readable;
}
