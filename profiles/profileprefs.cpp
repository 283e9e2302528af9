#include "profiles/profileprefs.h"

#include "organiser/remindergeneration.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/soundplayer.h"
#include "platform/startupwork.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/password.h"
#include "profiles/profilesaving.h"
#include "skin/dates.h"
#include "skin/errorlog.h"
#include "skin/formids.h"
#include "skin/skinloader.h"
#include "skin/textcode.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

profileprefsstate profileprefskept;

options &profileoptions = profileprefskept.profileoptions;
options &optionsbackup = profileprefskept.optionsbackup;
checkstamp &lastcheckstamp = profileprefskept.lastcheckstamp;
std::int16_t &sevendaycounter = profileprefskept.sevendaycounter;
checkstamp &handledday = profileprefskept.handledday;
std::string &activeprofilefile = profileprefskept.activeprofilefile;
std::string &activedatafile = profileprefskept.activedatafile;
std::string &startupprofilefile = profileprefskept.startupprofilefile;
std::string &profileloaderrortext = profileprefskept.profileloaderrortext;
double &lastprocessedminute = profileprefskept.lastprocessedminute;
std::uint8_t &programlocked = profileprefskept.programlocked;
std::uint8_t &tempprofileactive = profileprefskept.tempprofileactive;
std::uint8_t &readsavedtemporaryprofile = profileprefskept.readsavedtemporaryprofile;
std::uint8_t &ignoreprofileskin = profileprefskept.ignoreprofileskin;
std::uint8_t &lockonload = profileprefskept.lockonload;
std::uint8_t &firstrunpending = profileprefskept.firstrunpending;
std::uint8_t &firstruntip = profileprefskept.firstruntip;
std::uint8_t &audiounavailable = profileprefskept.audiounavailable;
std::uint8_t &minimisetotray = profileprefskept.minimisetotray;
std::string &carriedtutorialpreferences = profileprefskept.carriedtutorialpreferences;

namespace
{
void resetheldsaves();
} // namespace

void resetprofileprefsstate()
{
    resetheldsaves();
    profileprefskept = profileprefsstate{};
}

namespace
{

constexpr const char *preferencesunreadable =
    "Error loading Profile Preferences. Orvane will now revert to default settings";
constexpr const char *soundsunreadable = "Error loading Profile Audio Resources";
constexpr const char *defaultsoundsunreadable = "Error loading default Profile Audio Resources";
constexpr const char *savefailed = "Save profile preferences failed";

// The preferences files the start saved while it held its saves, written
// together on the start's worker; the outcome is the worker's to set.
struct heldwrite {
    // Each file once, with the last text made for it.
    std::vector<std::pair<std::string, std::string>> files;
    bool (*writer)(const std::string &path, const std::string &contents) = writefileatomic;
    enum : int { writing, written, failed };
    std::atomic<int> outcome{writing};

    void run()
    {
        bool allwritten = true;
        for (auto &[path, text] : files) {
            allwritten = writer(path, text) && allwritten;
            wipetext(text);
        }
        outcome.store(allwritten ? written : failed, std::memory_order_release);
    }
};

struct heldsaves {
    bool holding = false;
    std::shared_ptr<heldwrite> kept;    // made while holding
    std::shared_ptr<heldwrite> writing; // handed to the start's worker
    bool failed = false;                // a held write failed and was not asked about yet
    bool (*writer)(const std::string &path, const std::string &contents) = writefileatomic;
};
heldsaves held;

// The held write has ended: the worker is joined, a failure logged as a
// failed save is.
void endheldwrite()
{
    finishstartupwork();
    if (held.writing->outcome.load(std::memory_order_acquire) == heldwrite::failed) {
        writeerrorlog(savefailed);
        held.failed = true;
    }
    held.writing.reset();
}

void waitforheldwrite()
{
    if (held.writing)
        endheldwrite();
}

void resetheldsaves()
{
    waitforheldwrite();
    if (held.kept)
        for (auto &file : held.kept->files)
            wipetext(file.second);
    held = heldsaves{};
}

// A preferences file is a few kilobytes; anything far larger is not one.
constexpr std::uint64_t maxpreferencesfilesize = 1u << 20;
constexpr int maxplainnamelength = 255;
constexpr std::int16_t minstampyear = 1000; // four-digit years keep the data file's two-digit name
constexpr std::int16_t maxstampyear = 9999;

// What each line of the file holds, in file order. The flags are in a file
// order of their own, different from the record's.
enum class linekind {
    version,
    password,
    hint,
    skin,
    flag,
    number,
    sound,
    stampyear,
    stampmonth,
    stampday,
    stamptime,
    processedminute,
    sevenday,
    windowleft,
    windowtop,
};

struct preferencesline {
    linekind kind;
    std::uint8_t options::*flag = nullptr;
    std::int16_t options::*number = nullptr;
    std::string options::*sound = nullptr;
    std::int16_t lowest = 0; // numbers outside lowest..highest take their default
    std::int16_t highest = 0;
};

constexpr preferencesline flagline(std::uint8_t options::*flag)
{
    return {linekind::flag, flag, nullptr, nullptr, 0, 0};
}

constexpr preferencesline numberline(std::int16_t options::*number, std::int16_t lowest, std::int16_t highest)
{
    return {linekind::number, nullptr, number, nullptr, lowest, highest};
}

constexpr preferencesline soundline(std::string options::*sound)
{
    return {linekind::sound, nullptr, nullptr, sound, 0, 0};
}

constexpr preferencesline plainline(linekind kind)
{
    return {kind, nullptr, nullptr, nullptr, 0, 0};
}

// The 56 lines. The tutorial's file leaves out the stamp and the last
// processed minute (lines 49 to 53).
constexpr preferencesline preferenceslines[preferencesfilelines] = {
    plainline(linekind::version),
    plainline(linekind::password),
    plainline(linekind::hint),
    plainline(linekind::skin),
    flagline(&options::keeporvaneontop),
    flagline(&options::displaymilitarytime),
    flagline(&options::showremindersiflocked),
    flagline(&options::usegeneralasrandom),
    flagline(&options::usebillsasrandom),
    flagline(&options::usetodosasrandom),
    flagline(&options::usepersonalcontactsasrandom),
    flagline(&options::playnormalsound),
    flagline(&options::playurgentsound),
    flagline(&options::playhighprioritysound),
    flagline(&options::playrandomsound),
    flagline(&options::playtimersound),
    flagline(&options::repeatremindersound),
    flagline(&options::switchtogeneralview),
    flagline(&options::autosaveprofile),
    flagline(&options::autolockprogramatusertime),
    flagline(&options::autolockprofileafterinactivity),
    flagline(&options::deletetodoitemonfirstclick),
    flagline(&options::showfullcontactinfo),
    flagline(&options::showcontactbirthdays),
    flagline(&options::showsevendaybillreminders),
    flagline(&options::drawwindowshadows),
    // The ranges are those the preference windows accept.
    numberline(&options::dailysnoozedelay, 1, 99),
    numberline(&options::generalsnoozedelay, 1, 99),
    numberline(&options::billssnoozedelay, 1, 99),
    numberline(&options::dailypreevent, 0, 99),
    numberline(&options::generalpreevent, 0, 99),
    numberline(&options::billspreevent, 0, 99),
    numberline(&options::randomfrequency, 0, 3),
    soundline(&options::normalsound),
    soundline(&options::urgentsound),
    soundline(&options::highprioritysound),
    soundline(&options::randomsound),
    soundline(&options::timersound),
    numberline(&options::remindersounddelay, 1, 99),
    numberline(&options::autosaveinterval, 1, 60),
    numberline(&options::autolocktime, 0, 2400), // also checked as HHMM
    numberline(&options::priorityreminderpreevent, 1, 99),
    numberline(&options::autolockinactivitydelay, 1, 60),
    numberline(&options::maxsearchresults, 1, showallsearchresults),
    numberline(&options::billsort, 1, 8),
    numberline(&options::personalsort, 9, 12),
    numberline(&options::businesssort, 13, 14),
    numberline(&options::logorder, 15, 16),
    plainline(linekind::stampyear),
    plainline(linekind::stampmonth),
    plainline(linekind::stampday),
    plainline(linekind::stamptime),
    plainline(linekind::processedminute),
    plainline(linekind::sevenday),
    plainline(linekind::windowleft),
    plainline(linekind::windowtop),
};

bool tutorialonly(linekind kind)
{
    return kind == linekind::stampyear || kind == linekind::stampmonth || kind == linekind::stampday ||
           kind == linekind::stamptime || kind == linekind::processedminute;
}

bool validhhmm(int hhmm, int highest)
{
    return hhmm >= 0 && hhmm <= highest && hhmm % 100 < 60;
}

std::int16_t nowhhmmofclock(const datetime &now)
{
    return std::int16_t(now.hour * 100 + now.minute);
}

// A real number in the fixed scientific form of width 23 the file has always
// held: a space or "-", one digit, ".", fourteen digits, "E", a sign and four
// exponent digits (" 1.06396992000000E+0009").
std::string formatfilereal(double value)
{
    char digits[64];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view text(digits, std::size_t(written.ptr - digits));
    const std::size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    std::string line(1, value < 0 ? '-' : ' ');
    line += text.substr(0, e);
    line += exponent < 0 ? "E-" : "E+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    line += std::string(4 - std::min<std::size_t>(4, magnitude.size()), '0') + magnitude;
    return line;
}

void addline(std::string &text, std::string_view line)
{
    text += line;
    text += "\r\n";
}

void addencodedline(std::string &text, std::string_view value)
{
    std::string encoded;
    encodefiletext(value, encoded);
    addline(text, encoded);
}

} // namespace

namespace
{

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

enum class numberread { value, outofrange, notanumber };

// The first blank-separated word of a line as a decimal integer. A missing or
// blank line reads as 0, as the end of the file does.
numberread readinteger(std::string_view line, long long &value)
{
    value = 0;
    std::string_view word = trimmed(line);
    word = word.substr(0, word.find_first_of(" \t"));
    if (word.empty())
        return numberread::value;
    if (word.front() == '+')
        word.remove_prefix(1);
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || result.ptr != word.data() + word.size() || result.ec == std::errc::invalid_argument)
        return numberread::notanumber;
    return result.ec == std::errc() ? numberread::value : numberread::outofrange;
}

// A real number in the C locale, with "." or "," as its point.
numberread readreal(std::string_view line, double &value)
{
    value = 0.0;
    std::string word(trimmed(line));
    if (word.empty())
        return numberread::value;
    std::replace(word.begin(), word.end(), ',', '.');
    const std::size_t skip = word.front() == '+' ? 1 : 0;
    const auto result = std::from_chars(word.data() + skip, word.data() + word.size(), value);
    if (result.ptr != word.data() + word.size() || result.ec == std::errc::invalid_argument)
        return numberread::notanumber;
    return result.ec == std::errc() && std::isfinite(value) ? numberread::value : numberread::outofrange;
}

// Everything a file gives before any of it takes effect.
struct readpreferences {
    options record;
    std::string storedpassword; // the password line's decoded text
    bool skinread = false;
    std::string skinname;
    checkstamp stamp;
    bool stampgood = true;
    double processedminute = 0.0; // on the file's scale
    std::int16_t sevenday = 0;
    bool windowgood = true;
    int left = 0, top = 0;
    bool soundrefused = false;
};

// A last processed minute on the file's scale that the writer could have
// written: a count within one year (older files), or year x 365 days plus the
// minutes into that year for a four-digit year; 31 December of a leap year
// reaches a day into the next year's number. Anything else (a year 1 or 2
// date that would load as a count within a year) would not be written back
// as it was read.
bool writableminutecount(double count)
{
    if (count >= 0.0 && count < 366.0 * minutesperday)
        return true;
    return count >= double(minstampyear) * minutesperfileyear &&
           count < double(maxstampyear + 1) * minutesperfileyear + minutesperday;
}

// Reads a file's text into `read`. False when the file is unreadable: a text
// line whose code is broken, a number line that is not a number, or a file
// cut short before its password line ends (read as defaults, a missing or
// half password line would unlock the profile). A file cut short after it
// loads: the lines it lacks read as empty lines do, so flags are on, numbers
// 0 and texts empty, except that a missing skin line names no skin and a
// missing sound line keeps its default sound. Values out of their range take
// their defaults.
bool parsepreferences(std::string_view contents, bool tutorialform, readpreferences &read)
{
    const options defaults;
    std::size_t formlines = 0;
    for (const preferencesline &entry : preferenceslines)
        formlines += tutorialform && tutorialonly(entry.kind) ? 0 : 1;
    std::vector<std::string_view> lines = splitfilelines(contents);
    if (lines.size() < formlines) {
        // Cut short: a last line without its line end was cut inside, and is not read.
        if (!contents.empty() && contents.back() != '\n' && contents.back() != '\r')
            lines.pop_back();
        if (lines.size() < 2)
            return false;
    }
    std::size_t next = 0;
    for (const preferencesline &entry : preferenceslines) {
        if (tutorialform && tutorialonly(entry.kind))
            continue;
        const bool missing = next >= lines.size();
        const std::string_view line = missing ? std::string_view() : lines[next];
        ++next;
        if (missing && entry.kind == linekind::skin)
            continue;
        if (missing && entry.kind == linekind::sound) {
            read.record.*entry.sound = defaults.*entry.sound;
            continue;
        }
        std::string text;
        long long integer = 0;
        switch (entry.kind) {
        case linekind::version:
            break; // the version test belongs to the choice of a profile, not to its load
        case linekind::password:
            if (!decodefiletext(line, read.storedpassword))
                return false;
            break;
        case linekind::hint:
            if (!decodefiletext(line, read.record.hint))
                return false;
            break;
        case linekind::skin:
            if (!decodefiletext(line, text))
                return false;
            read.skinread = true;
            read.skinname = text.empty() || isplainfilename(text) ? text : std::string();
            break;
        case linekind::flag:
            read.record.*entry.flag = line == "FALSE" ? 0 : 1;
            break;
        case linekind::sound:
            if (!decodefiletext(line, text))
                return false;
            if (!text.empty() && !isplainfilename(text)) {
                // Never a path: the name is refused and the slot takes its default.
                text = defaults.*entry.sound;
                read.soundrefused = true;
            }
            read.record.*entry.sound = text;
            break;
        case linekind::number: {
            const numberread result = readinteger(line, integer);
            if (result == numberread::notanumber)
                return false;
            const bool good = result == numberread::value && integer >= entry.lowest && integer <= entry.highest &&
                              (entry.number != &options::autolocktime || validhhmm(int(integer), 2400));
            read.record.*entry.number = good ? std::int16_t(integer) : defaults.*entry.number;
            break;
        }
        case linekind::stampyear:
        case linekind::stampmonth:
        case linekind::stampday:
        case linekind::stamptime: {
            const numberread result = readinteger(line, integer);
            if (result == numberread::notanumber)
                return false;
            const long long limits[4][2] = {{minstampyear, maxstampyear}, {0, 11}, {1, 31}, {0, 2359}};
            const int field = int(entry.kind) - int(linekind::stampyear);
            if (result != numberread::value || integer < limits[field][0] || integer > limits[field][1]) {
                read.stampgood = false;
                break;
            }
            std::int16_t *fields[4] = {&read.stamp.year, &read.stamp.month, &read.stamp.day, &read.stamp.hhmm};
            *fields[field] = std::int16_t(integer);
            break;
        }
        case linekind::processedminute: {
            const numberread result = readreal(line, read.processedminute);
            if (result == numberread::notanumber)
                return false;
            if (result != numberread::value || !writableminutecount(read.processedminute))
                read.processedminute = 0.0;
            break;
        }
        case linekind::sevenday: {
            const numberread result = readinteger(line, integer);
            if (result == numberread::notanumber)
                return false;
            read.sevenday = result == numberread::value && integer >= 0 && integer <= 32767 ? std::int16_t(integer) : 0;
            break;
        }
        case linekind::windowleft:
        case linekind::windowtop: {
            const numberread result = readinteger(line, integer);
            if (result == numberread::notanumber)
                return false;
            if (result != numberread::value || integer < std::numeric_limits<std::int16_t>::min() ||
                integer > std::numeric_limits<std::int16_t>::max())
                read.windowgood = false;
            else
                (entry.kind == linekind::windowleft ? read.left : read.top) = int(integer);
            break;
        }
        }
    }
    if (read.stampgood && !tutorialform)
        read.stampgood =
            read.stamp.day <= daysinmonth(read.stamp.month, read.stamp.year) && validhhmm(read.stamp.hhmm, 2359);
    return true;
}

// Applies line 4: the skin's name and its place in the list of installed skins.
void applyskinline(const std::string &name)
{
    profileoptions.skinname = name;
    std::int16_t index = std::int16_t(skincount);
    for (std::uint16_t i = 0; i < skincount && i < maxskinnames; ++i)
        if (skinnames[i] == name) {
            index = std::int16_t(i);
            break;
        }
    profileoptions.skinindex = index;
    currentskinindex = index;
}

// A hash as this program writes it, whole: the 32-byte tag of a hash cut
// short still parses, but no password would ever match it.
bool iswholepasswordhash(std::string_view text)
{
    constexpr std::size_t tagcharacters = 43; // 32 bytes in unpadded base64
    const std::size_t tag = text.rfind('$');
    return ispasswordhash(text) && tag != std::string_view::npos && text.size() - tag - 1 == tagcharacters;
}

// The fall-back of an unreadable preferences file.
void revertpreferences(preferencesread &read)
{
    read.reverted = true;
    profileloaderrortext = preferencesunreadable;

    const datetime now = currentdatetime();
    const std::string stem = profilestem(activeprofilefile);
    const std::string yeardigits = twoyeardigits(now.year);
    // The data of the current year is still the profile's own and is read as usual.
    activedatafile = stem + ".d" + yeardigits;
    setdefaultpreferences();

    const std::string path = joinpath(profilefolder, activeprofilefile);
    if (!istutorialprofile(activeprofilefile))
        activeprofileunread = 1;
    // Whatever is under the name and could not be read (a damaged file, a
    // device, a pipe, a link to either) stays as it is.
    if (!istutorialprofile(activeprofilefile) && (nameinuse(path) || !folderexists(profilefolder))) {
        const std::string unreadable = activeprofilefile;
        const std::string recovered = goonunderrecoveredname(stem, yeardigits);
        if (recovered.empty())
            writeerrorlog("Profile preferences unreadable - " + unreadable + " will not be saved");
        else
            writeerrorlog("Profile preferences unreadable - " + unreadable + " kept, the profile goes on as " +
                          recovered);
    }

    if (!openprofilesounds()) {
        read.soundsunavailable = true;
        audiounavailable = 1;
    }
}

} // namespace

std::string twoyeardigits(int year)
{
    const int digits = ((year % 100) + 100) % 100;
    return std::string(1, char('0' + digits / 10)) + char('0' + digits % 10);
}

checkstamp stampwithinyear(const checkstamp &moment, int datayear)
{
    if (moment.year < datayear)
        return {std::int16_t(datayear), 0, 1, 0};
    if (moment.year > datayear)
        return {std::int16_t(datayear), 11, 31, 2359};
    return moment;
}

std::string profilestem(std::string_view filename)
{
    return std::string(filename.size() >= 4 ? filename.substr(0, filename.size() - 4) : filename);
}

std::string recoveredprofilefile(const std::string &stem, const std::string &yeardigits)
{
    for (int n = 1; n < 1000; ++n) {
        const std::string candidate = stem + "-recovered" + (n > 1 ? std::to_string(n) : std::string());
        if (!nameinuse(joinpath(profilefolder, candidate + ".pro")) &&
            !nameinuse(joinpath(profilefolder, candidate + ".d" + yeardigits)) &&
            !nameinuse(joinpath(profilefolder, candidate + reminderstateextension)))
            return candidate + ".pro";
    }
    return {};
}

std::string lastsavedrecoveredprofile(const std::string &folder, const std::string &stem)
{
    const std::optional<std::vector<std::string>> names = listfiles(folder, ".pro");
    if (!names)
        return {};
    const std::string recovered = stem + "-recovered";
    std::string found;
    std::int64_t foundsaved = 0;
    int foundnumber = 0;
    for (const std::string &name : *names) {
        // "<stem>-recovered.pro", or with a number from 2 on.
        if (name.size() < recovered.size() + 4 || name.compare(0, recovered.size(), recovered) != 0 ||
            !name.ends_with(".pro"))
            continue;
        const std::string digits = name.substr(recovered.size(), name.size() - recovered.size() - 4);
        if (digits.size() > 3 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            (!digits.empty() && (digits.front() == '0' || digits == "1")))
            continue;
        const int number = digits.empty() ? 1 : std::stoi(digits);
        // Saved whole, in files of the user's own: the preferences, and the
        // data file they name, whose time says when it was saved.
        if (!ownfileversion(joinpath(folder, name)))
            continue;
        const std::optional<std::string> datafile = stampeddatafile(folder, name);
        const std::optional<fileversion> data =
            datafile ? ownfileversion(joinpath(folder, *datafile)) : std::optional<fileversion>();
        if (!data)
            continue;
        if (found.empty() || data->modified > foundsaved || (data->modified == foundsaved && number > foundnumber)) {
            found = name;
            foundsaved = data->modified;
            foundnumber = number;
        }
    }
    return found;
}

std::string goonunderrecoveredname(const std::string &stem, const std::string &yeardigits)
{
    const std::string recovered = recoveredprofilefile(stem, yeardigits);
    if (recovered.empty()) {
        activeprofilereadonly = 1;
        return recovered;
    }
    // Nothing is written under the new name until the whole profile is: a
    // name already recovered from keeps the name it came from.
    if (!recoveredprofileunsaved)
        profilesavingkept.recoveredfrom = activeprofilefile;
    recoveredprofileunsaved = 1;
    // Its first save names it in the global preferences, so that the next
    // start opens what was saved, not the files left behind.
    if (profilefolder == startupprofilefolder && activeprofilefile == startupprofilefile) {
        startupprofilefile = recovered;
        startupprofilerenamed = 1;
    }
    activeprofilefile = recovered;
    activeprofileunwritten = 1;
    return recovered;
}

std::string profilebasename(std::string_view filename)
{
    return std::string(filename.substr(0, filename.find('.')));
}

bool istutorialprofile(std::string_view filename)
{
    return profilebasename(filename) == "tutorial";
}

bool isplainfilename(std::string_view name)
{
    if (name.empty() || name.size() > maxplainnamelength || name.front() == '.' ||
        name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos)
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return (unsigned char)c < 0x20 || c == 0x7F; });
}

void setdefaultpreferences()
{
    // Leaving the locked state: a new or reverted profile has no password.
    programlocked = 0;
    const datetime now = currentdatetime();
    lastcheckstamp = {std::int16_t(now.year), std::int16_t(now.month - 1), std::int16_t(now.day), nowhhmmofclock(now)};
    lastprocessedminute = 0.0;
    sevendaycounter = 0;
    handledday = {lastcheckstamp.year, lastcheckstamp.month, lastcheckstamp.day, 0};
    clearprofilepassword();
    options defaults;
    defaults.skinname = profileoptions.skinname;
    defaults.skinindex = profileoptions.skinindex;
    profileoptions = defaults;
}

void playprogramsound(const std::string &name)
{
    if (audiounavailable)
        return;
    if (!isplainfilename(name) || !opensoundfile(joinpath(joinpath(programfolder, "Sounds"), name))) {
        audiounavailable = 1;
        return;
    }
    playsoundfile();
}

bool openprofilesounds()
{
    const std::string folder = joinpath(programfolder, "Sounds");
    const std::string options::*sounds[] = {&options::normalsound, &options::urgentsound, &options::highprioritysound,
                                            &options::randomsound, &options::timersound};
    for (const std::string options::*sound : sounds) {
        const std::string &name = profileoptions.*sound;
        if (!isplainfilename(name) || !opensoundfile(joinpath(folder, name)))
            return false;
    }
    return true;
}

bool formatprofilepreferences(bool tutorialform, std::string &text)
{
    std::string password;
    if (!passwordforfile(password))
        return false;
    const options &record = profileoptions;
    const datetime now = currentdatetime();
    text.clear();
    text.reserve(4096);
    for (const preferencesline &entry : preferenceslines) {
        if (tutorialform && tutorialonly(entry.kind))
            continue;
        switch (entry.kind) {
        case linekind::version:
            addencodedline(text, preferencesfileversion);
            break;
        case linekind::password:
            addencodedline(text, password);
            break;
        case linekind::hint:
            addencodedline(text, record.hint);
            break;
        case linekind::skin:
            // The list's name at the index, not the stored name: the list is what
            // the skin chooser changed. Slots past the installed skins are empty.
            addencodedline(text, record.skinindex >= 0 && record.skinindex < maxskinnames
                                     ? std::string_view(skinnames[record.skinindex])
                                     : std::string_view());
            break;
        case linekind::flag:
            addline(text, record.*entry.flag ? "TRUE" : "FALSE");
            break;
        case linekind::number:
            addline(text, std::to_string(record.*entry.number));
            break;
        case linekind::sound:
            addencodedline(text, record.*entry.sound);
            break;
        case linekind::stampyear:
            addline(text, std::to_string(lastcheckstamp.year));
            break;
        case linekind::stampmonth:
            addline(text, std::to_string(lastcheckstamp.month));
            break;
        case linekind::stampday:
            addline(text, std::to_string(lastcheckstamp.day));
            break;
        case linekind::stamptime:
            // The moment of writing, not the stamp's own time.
            addline(text, std::to_string(nowhhmmofclock(now)));
            break;
        case linekind::processedminute:
            addline(text, formatfilereal(minutestofilescale(keptprocessedminute(lastprocessedminute))));
            break;
        case linekind::sevenday:
            addline(text, std::to_string(sevendaycounter));
            break;
        case linekind::windowleft:
            addline(text, std::to_string(formleft(form::mainwindow)));
            break;
        case linekind::windowtop:
            addline(text, std::to_string(formtop(form::mainwindow)));
            break;
        }
    }
    wipetext(password);
    return true;
}

bool saveprofilepreferences(const std::string &filename)
{
    if (tempprofileactive || activeprofilereadonly)
        return true;
    // The tutorial is never written: saving it is nothing to do; another
    // profile saved over it is refused.
    if (istutorialprofile(filename))
        return istutorialprofile(activeprofilefile);
    if (!isplainfilename(filename)) {
        writeerrorlog(savefailed);
        return false;
    }
    // A recovered profile's preferences wait for its data file: alone under
    // its name they would be a profile no start opens.
    if (recoveredprofileunsaved && filename == activeprofilefile)
        return true;
    std::string text;
    bool written = formatprofilepreferences(false, text);
    const std::string path = joinpath(profilefolder, filename);
    if (written && held.holding) {
        if (!held.kept)
            held.kept = std::make_shared<heldwrite>();
        auto &files = held.kept->files;
        auto file = std::find_if(files.begin(), files.end(), [&path](const auto &f) { return f.first == path; });
        if (file == files.end()) {
            files.emplace_back(path, std::move(text));
        } else {
            wipetext(file->second);
            file->second = std::move(text);
        }
        return true;
    }
    // The newer text lands after a held one still being written.
    waitforheldwrite();
    written = written && writefileatomic(path, text);
    wipetext(text);
    if (!written)
        writeerrorlog(savefailed);
    else if (filename == activeprofilefile && !profilesavingkept.recoveredfrom.empty())
        writeerrorlog("Recovered profile saved - " + filename + " beside " +
                      std::exchange(profilesavingkept.recoveredfrom, std::string()) + ", which is kept as it was");
    return written;
}

void holdpreferencessaves()
{
    held.holding = true;
}

bool preferencessavesheld()
{
    return held.holding;
}

void writeheldpreferences()
{
    held.holding = false;
    std::shared_ptr<heldwrite> write = std::move(held.kept);
    if (!write)
        return;
    // One held write at a time.
    waitforheldwrite();
    write->writer = held.writer;
    held.writing = write;
    // Without a thread, written here and now, as it was before the hold.
    if (!startstartupwork([write] { write->run(); }))
        write->run();
}

bool heldpreferenceswriting()
{
    if (!held.writing)
        return false;
    if (held.writing->outcome.load(std::memory_order_acquire) == heldwrite::writing)
        return true;
    endheldwrite();
    return false;
}

bool heldpreferencesfailed()
{
    return std::exchange(held.failed, false);
}

void setheldpreferenceswriter(bool (*writer)(const std::string &path, const std::string &contents))
{
    held.writer = writer;
}

void carrypreferencesintotutorial()
{
    wipetext(carriedtutorialpreferences);
    std::string text;
    if (!formatprofilepreferences(true, text))
        return;
    // Lines 2 and 3, the password and its hint, are left empty: the open
    // profile's password never reaches the tutorial.
    const std::vector<std::string_view> lines = splitfilelines(text);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        carriedtutorialpreferences += line == 1 || line == 2 ? std::string_view() : lines[line];
        carriedtutorialpreferences += "\r\n";
    }
    wipetext(text);
}

namespace
{

// A profile's preferences file, other than the tutorial's, read as its load
// reads it, the password wiped: false where the load would take the
// defaults in its place.
bool readpreferencesfile(const std::string &folder, const std::string &profilefile, readpreferences &read)
{
    if (istutorialprofile(profilefile) || !isplainfilename(profilefile))
        return false;
    std::optional<std::string> contents = readwholefile(joinpath(folder, profilefile), maxpreferencesfilesize);
    if (!contents)
        return false;
    const bool readable = parsepreferences(*contents, false, read);
    wipetext(*contents);
    wipetext(read.storedpassword);
    return readable;
}

} // namespace

std::optional<std::string> stampeddatafile(const std::string &folder, const std::string &profilefile)
{
    readpreferences read;
    if (!readpreferencesfile(folder, profilefile, read) || !read.stampgood)
        return std::nullopt;
    return profilestem(profilefile) + ".d" + twoyeardigits(read.stamp.year);
}

std::optional<std::string> datafiletoload(const std::string &folder, const std::string &profilefile)
{
    readpreferences read;
    if (!readpreferencesfile(folder, profilefile, read))
        return std::nullopt;
    const int year = read.stampgood ? read.stamp.year : currentdatetime().year;
    return profilestem(profilefile) + ".d" + twoyeardigits(year);
}

void loadprofilepreferences()
{
    const preferencesread read = readprofilepreferences();
    if (read.reverted)
        showsystemmessage(criticalerrortitle, preferencesunreadable);
    if (read.soundsunavailable)
        showsystemmessage(criticalerrortitle, read.reverted ? defaultsoundsunreadable : soundsunreadable);
}

preferencesread readprofilepreferences()
{
    preferencesread answer;
    // The temporary profile's preferences are its defaults and what the user
    // changed since, kept in memory: only its first load reads the ones an
    // earlier run saved when it ended with Yes.
    if (tempprofileactive && (!std::exchange(readsavedtemporaryprofile, std::uint8_t(0)) ||
                              !fileexists(joinpath(profilefolder, activeprofilefile))))
        return answer;
    profileloaderrortext.clear();

    const bool tutorial = istutorialprofile(activeprofilefile);
    std::optional<std::string> contents;
    if (tutorial && !carriedtutorialpreferences.empty()) {
        contents = std::move(carriedtutorialpreferences);
        carriedtutorialpreferences.clear();
    } else if (isplainfilename(activeprofilefile)) {
        contents = readwholefile(joinpath(profilefolder, activeprofilefile), maxpreferencesfilesize);
    }
    readpreferences read;
    read.record = profileoptions;
    const bool readable = contents && parsepreferences(*contents, tutorial, read);
    if (contents)
        wipetext(*contents);

    // Line 4 takes effect whatever follows it; the revert keeps the skin. A
    // file cut before its skin line, or not read at all, is shown in the skin
    // the load took (the default), and names it from its next save on.
    if (read.skinread && !ignoreprofileskin)
        applyskinline(read.skinname);
    else if (!read.skinread && currentskinindex >= 0 && currentskinindex < std::int16_t(skincount) &&
             currentskinindex < maxskinnames)
        applyskinline(skinnames[currentskinindex]);
    if (!readable) {
        // A password hash still readable in the damaged file stays the
        // profile's: the recovered profile opens locked by it, as before. Any
        // other text there may be damage and would lock the user out.
        std::string kepthash = iswholepasswordhash(read.storedpassword) ? read.storedpassword : std::string();
        wipetext(read.storedpassword);
        revertpreferences(answer);
        if (!kepthash.empty())
            takestoredpassword(kepthash);
        return answer;
    }

    const std::string skinname = profileoptions.skinname;
    const std::int16_t skinindex = profileoptions.skinindex;
    profileoptions = read.record;
    profileoptions.skinname = skinname;
    profileoptions.skinindex = skinindex;
    takestoredpassword(read.storedpassword);

    const datetime now = currentdatetime();
    if (tutorial) {
        // The shipped tutorial lives in whatever year it is opened, checked up
        // to the moment it is opened: its samples lie around today, and what
        // lies before today is not raised as if it had been missed.
        lastcheckstamp = {std::int16_t(now.year), std::int16_t(now.month - 1), std::int16_t(now.day),
                          nowhhmmofclock(now)};
        lastprocessedminute = 0.0;
    } else {
        if (read.stampgood)
            lastcheckstamp = read.stamp;
        else
            lastcheckstamp = {std::int16_t(now.year), std::int16_t(now.month - 1), std::int16_t(now.day),
                              nowhhmmofclock(now)};
        // 0 means no minute was ever processed.
        lastprocessedminute =
            read.processedminute == 0.0 ? 0.0 : filescaletominutes(read.processedminute, lastcheckstamp.year);
    }
    sevendaycounter = read.sevenday;
    if (activeprofilefile != "tutorial.pro" && read.windowgood)
        moveform(form::mainwindow, read.left, read.top);

    if (read.soundrefused)
        writeerrorlog("Profile sound file name refused: not a plain file name in " + activeprofilefile);
    if (read.soundrefused || !openprofilesounds()) {
        answer.soundsunavailable = true;
        audiounavailable = 1;
    }

    // Whole days since the stamp's date count towards the seven-day summary.
    const double today = std::trunc(datetominutes(now.year, now.month - 1, now.day, 0));
    const double stampday = std::trunc(datetominutes(lastcheckstamp.year, lastcheckstamp.month, lastcheckstamp.day, 0));
    const long long days = (long long)(today - stampday) / 1440;
    sevendaycounter = std::int16_t(std::clamp<long long>(sevendaycounter + days, 0, 32767));
    // Until the reminder log says otherwise, the stamp's day was handled.
    handledday = {lastcheckstamp.year, lastcheckstamp.month, lastcheckstamp.day, 0};

    activedatafile = profilestem(activeprofilefile) + ".d" + twoyeardigits(lastcheckstamp.year);
    return answer;
}
