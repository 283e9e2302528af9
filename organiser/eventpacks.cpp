/*
 * Reads, writes and applies special-event pack files: eleven "key=value" header lines followed by
 * "day month text" event lines, each line passed through the file text code. The installed names
 * sit in a fixed table of slots, kept packed by compaction. Loading clears the calendar notes and
 * special days, lays each installed pack in slot order, then the contacts' birthdays, and finally
 * closes gaps in each day's general reminders; the rebuild wraps that in a backup and merge of the
 * general reminders. Rewrites change only the five display flags and go to the per-user folder
 * through an atomic write.
 */
#include "organiser/eventpacks.h"

#include "organiser/calendarnotes.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/system.h"
#include "skin/errorlog.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"
#include "skin/versiontest.h"

#include <algorithm>
#include <cctype>
#include <optional>

// All pack state lives in this one object; the three references alias its members, so
// reseteventpackstate can replace the object whole and the names still see the new values.
eventpackstate eventpackkept;
fixedtable<std::string, installedeventpackcount> &installedeventpacks = eventpackkept.installedeventpacks;
std::string &eventpackversion = eventpackkept.eventpackversion;
std::string &usereventsfolder = eventpackkept.usereventsfolder;

namespace
{

// readeventpack fills version, country, region, category, description and type text from the first
// six lines and the five flags from the rest, in the order of headerkeys below.
constexpr int headerlines = 11;

// The keys only matter for writing: readeventpack ignores the key text and takes whatever follows
// '=', so the position of a line alone decides its meaning.
constexpr const char *headerkeys[headerlines] = {
    "Compatibility Version=", "Country=",          "Region=",     "Category=",           "Description=",   "Type Text=",
    "Show in NDG=",           "Show on Calendar=", "Show in GR=", "Generate reminders=", "NDG countdown=",
};

// Splits a text into its lines (CRLF or LF), one call per line.
template <typename perline> void eachline(std::string_view text, perline &&action)
{
    // The action returns false to stop early. A final "\n" produces no empty last line and an
    // empty text produces no call, but a blank line between two others is passed on as empty: for
    // "a\r\n\nb" the action sees "a", "" and "b".
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!action(line))
            return;
        start = end + 1;
    }
}

// A whole decimal number of at most four digits, nothing else; -1 otherwise.
int smallnumber(std::string_view text)
{
    // Signs, spaces and a fifth digit all give -1, so "0012" reads as 12 while "12345" and "+3"
    // are refused.
    if (text.empty() || text.size() > 4)
        return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "day month text": exactly one space between day and month; spaces after the
// month, inside the text and at its end are tidied as every value is.
bool readeventline(std::string_view line, packevent &event)
{
    const int day = smallnumber(textbeforeseparator(line, ' '));
    const std::string rest = textafterseparator(line, ' ');
    const int month = smallnumber(textbeforeseparator(rest, ' '));
    // Months are counted from zero: "25 11 Christmas" is day 25 of the twelfth month. The day is
    // tested against 31 whatever the month.
    if (day < 1 || day > 31 || month < 0 || month > 11)
        return false;
    event.day = std::int16_t(day);
    event.month = std::int16_t(month);
    event.text = textafterseparator(rest, ' ');
    // A line with a good date but no text is refused like a bad date.
    return !event.text.empty();
}

std::string flagtext(std::uint8_t flag)
{
    // Any non-zero flag writes "TRUE"; readeventpack reads only the exact "TRUE" back as 1.
    return flag ? "TRUE" : "FALSE";
}

std::uint32_t skincolour(int line)
{
    return skinsettings[line].colour;
}

// The text of a pack file by its file name ("<name>.sep"), or nothing.
std::optional<std::string> readpackfile(std::string_view filename)
{
    // A name refused by ispackname gives an empty path, which stops here before any file is
    // touched; otherwise the read is given eventpackfilelimit as its limit.
    const std::string path = eventpackpath(filename);
    if (path.empty())
        return std::nullopt;
    return readwholefile(path, eventpackfilelimit);
}

// Lays one event of a pack onto the calendar, in the order the three ways
// are taken: general reminder, calendar note, special day.
void layevent(const std::string &packname, const eventpackheader &header, const packevent &event)
{
    if (header.showingeneralreminders) {
        const std::int16_t day = finddayrecord(event.day, event.month);
        const std::string text = event.text + " [" + packname + "]";
        // The reminder carries the pack name, so "Earth Day" from "International Days" becomes
        // "Earth Day [International Days]". A negative slot means it was not placed and its raised
        // mark is left alone.
        const std::int16_t slot = placegeneralreminder(day, text, 1);
        // A pack that does not ask for pop-ups lays its reminders as already raised.
        if (slot >= 0 && !header.generatereminders)
            daytable[day].general[slot].reminded = 1;
    }
    if (header.showoncalendar) {
        // The table is indexed by day minus one and the zero-based month, both already kept in
        // range by readeventline. Only an empty note is filled, so the first pack in slot order to
        // claim a date keeps it.
        calendarnote &note = calendarnotetable[event.day - 1][std::size_t(event.month)];
        if (note.text.empty()) {
            note.text = event.text;
            note.colour = skincolour(skinline::eventnotecolour);
        }
    }
    if (header.showinnewdaygreeting) {
        specialday &entry = specialdaytable[event.day - 1][std::size_t(event.month)];
        if (entry.eventtext.empty()) {
            entry.eventtext = event.text;
            // The type text "IGNORE" means no type and is stored empty.
            entry.typetext = header.typetext == "IGNORE" ? std::string() : header.typetext;
            entry.colour = skincolour(skinline::emphasiscolour);
            entry.countdown = header.ndgcountdown;
        }
    }
}

// One installed pack read and laid; false when it could not be read at all.
bool loadonepack(const std::string &name)
{
    // A refused name is logged under its own text, before any path is built from it.
    if (!ispackname(name)) {
        writeerrorlog("Event pack name refused: " + name);
        return false;
    }
    const std::optional<std::string> contents = readpackfile(name + eventpacksuffix);
    eventpackfile pack;
    if (!contents || !readeventpack(*contents, pack)) {
        writeerrorlog(std::string(eventpackloaderror) + " \"" + name + "\"");
        return false;
    }
    // Each loaded pack overwrites this, so after a load it holds the version of the last pack that
    // loaded.
    eventpackversion = pack.header.version;
    for (const packevent &event : pack.events)
        layevent(name, pack.header, event);
    // Skipped event lines are logged but do not count as a failure; the readable events are
    // already laid.
    if (pack.skippedlines > 0)
        writeerrorlog(std::string(eventpackloaderror) + " \"" + name + "\": " + std::to_string(pack.skippedlines) +
                      " event lines skipped");
    return true;
}

// The birthdays as general reminders and calendar notes (the contacts' own rules).
void laybirthdays(bool showbirthdays)
{
    laycontactbirthdays(showbirthdays ? 1 : 0);
    laycontactbirthdaynotes(showbirthdays ? 1 : 0);
}

// Lays the packs' reminders out again without gaps in any day.
void compactalldays()
{
    for (std::int16_t day = 0; day < daytablesize; ++day) {
        const generalreminder *reminders = daytable[day].general;
        bool gap = false;
        // A gap is an empty slot with a filled one right after it: slots "A", "", "B" have one at
        // slot 1 and get compacted, while "A", "B", "" do not. The scan of a day stops at its
        // first gap.
        for (int slot = 0; slot + 1 < generalslotcount && !gap; ++slot)
            gap = reminders[slot].text.empty() && !reminders[slot + 1].text.empty();
        if (gap)
            compactgeneralreminders(day);
    }
}

} // namespace

bool readeventpack(std::string_view contents, eventpackfile &pack)
{
    // The pack is reset first, so a failed read leaves default values rather than those of an
    // earlier pack.
    pack = eventpackfile{};
    int index = 0;
    bool good = true;
    std::string decoded;
    std::string *const values[] = {&pack.header.version,  &pack.header.country,     &pack.header.region,
                                   &pack.header.category, &pack.header.description, &pack.header.typetext};
    std::uint8_t *const flags[] = {&pack.header.showinnewdaygreeting, &pack.header.showoncalendar,
                                   &pack.header.showingeneralreminders, &pack.header.generatereminders,
                                   &pack.header.ndgcountdown};
    eachline(contents, [&](std::string_view line) {
        // After the eleventh header line every line is an event line; blank ones are passed over
        // without being counted.
        if (index >= headerlines) {
            if (line.empty())
                return true;
            packevent event;
            if (!decodefiletext(line, decoded) || !readeventline(decoded, event))
                ++pack.skippedlines;
            else
                pack.events.push_back(std::move(event));
            return true;
        }
        // A header line that cannot be decoded ends the read at once and fails the whole pack.
        if (!decodefiletext(line, decoded)) {
            good = false;
            return false;
        }
        const std::string value = textafterseparator(decoded, '=');
        // Only the exact value "TRUE" sets a flag; "true" or "1" read as 0.
        if (index < 6)
            *values[index] = value;
        else
            *flags[index - 6] = value == "TRUE" ? 1 : 0;
        ++index;
        return true;
    });
    // A file shorter than eleven lines fails even when every line it has was read.
    return good && index == headerlines;
}

std::string formateventpack(const eventpackheader &header, const std::vector<packevent> &events)
{
    // Indices 6 to 10 hold the flags in the order of headerkeys, the same order readeventpack
    // fills them.
    const std::string values[headerlines] = {header.version,
                                             header.country,
                                             header.region,
                                             header.category,
                                             header.description,
                                             header.typetext,
                                             flagtext(header.showinnewdaygreeting),
                                             flagtext(header.showoncalendar),
                                             flagtext(header.showingeneralreminders),
                                             flagtext(header.generatereminders),
                                             flagtext(header.ndgcountdown)};
    std::string text;
    for (int line = 0; line < headerlines; ++line)
        text += encodefiletext(std::string(headerkeys[line]) + values[line]) + "\r\n";
    for (const packevent &event : events)
        text +=
            encodefiletext(std::to_string(event.day) + " " + std::to_string(event.month) + " " + event.text) + "\r\n";
    return text;
}

bool ispackname(std::string_view name)
{
    // At most 255 characters. "My Holidays" passes; ".hidden", "a..b" and "x/y" are refused, as is
    // any byte below 32 or equal to 127, while bytes of 128 and above are allowed.
    if (name.empty() || name.size() > 255 || name.front() == '.' || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || (unsigned char)c < 32 || c == 127)
            return false;
    return true;
}

std::string eventpackpath(std::string_view filename)
{
    if (!ispackname(filename))
        return {};
    const std::string name(filename);
    // The per-user copy wins only when the file exists there; the shipped path is returned without
    // checking that it exists.
    if (!usereventsfolder.empty()) {
        const std::string own = joinpath(usereventsfolder, name);
        if (fileexists(own))
            return own;
    }
    return joinpath(joinpath(programfolder, "Events"), name);
}

std::vector<std::string> listeventpacks()
{
    std::vector<std::string> names;
    const std::size_t suffix = std::strlen(eventpacksuffix);
    // The program folder is listed first; a failed listing counts as an empty folder, and the
    // length check keeps a file named only ".sep" from giving an empty name.
    for (const std::string &folder : {joinpath(programfolder, "Events"), usereventsfolder}) {
        if (folder.empty())
            continue;
        for (const std::string &file : listfiles(folder, eventpacksuffix).value_or(std::vector<std::string>{}))
            if (file.size() > suffix)
                names.push_back(file.substr(0, file.size() - suffix));
    }
    const auto caseless = [](const std::string &a, const std::string &b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower((unsigned char)x) < std::tolower((unsigned char)y);
        });
    };
    // The sort ignores case and keeps the listing order among names equal but for case;
    // std::unique then drops a name that sits next to an identical one, such as the same file
    // found in both folders.
    std::stable_sort(names.begin(), names.end(), caseless);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // The cut comes after sorting, so the names kept are the first ones in that order.
    if (names.size() > std::size_t(availableeventpacklimit))
        names.resize(std::size_t(availableeventpacklimit));
    return names;
}

void clearinstalledevents()
{
    installedeventpacks.reset();
}

void reseteventpackstate()
{
    eventpackkept = eventpackstate{};
}

void setdefaultinstalledevents()
{
    clearinstalledevents();
    // Slot 0 after clearing: the default pack is the only name.
    installedeventpacks[0] = defaulteventpack;
}

bool installeventpackname(std::string_view name)
{
    if (!ispackname(name))
        return false;
    // The duplicate test is exact, so names differing only in case take separate slots.
    for (const std::string &installed : installedeventpacks)
        if (installed == name)
            return false;
    // The first empty slot is taken, so a hole left anywhere is filled before later slots.
    for (std::string &slot : installedeventpacks)
        if (slot.empty()) {
            slot = name;
            return true;
        }
    return false;
}

void removeinstalledeventpackname(std::string_view name)
{
    // Only the first match is emptied.
    for (std::string &slot : installedeventpacks)
        if (!slot.empty() && slot == name) {
            slot.clear();
            break;
        }
    compactinstalledeventpacks();
}

void compactinstalledeventpacks()
{
    // stable_partition moves empty slots to the end and keeps the order of names: "A", "", "C"
    // becomes "A", "C", "". Loading goes by slot order, so this order decides which pack fills a
    // date first.
    std::stable_partition(installedeventpacks.begin(), installedeventpacks.end(),
                          [](const std::string &name) { return !name.empty(); });
}

bool eventpackcompatible(std::string_view filename)
{
    const std::optional<std::string> contents = readpackfile(filename);
    // A pack that cannot be read is let through here; its later read reports the failure.
    if (!contents)
        return true;
    std::string first;
    // Only the first line is taken; returning false stops the scan at once.
    eachline(*contents, [&](std::string_view line) {
        first = line;
        return false;
    });
    std::string decoded;
    if (!decodefiletext(first, decoded))
        return true;
    return !versionisnewer(textafterseparator(decoded, '='));
}

void loadinstalledeventpacks(bool showbirthdays)
{
    // General reminders are not cleared here; rebuildgeneratedreminders clears them around this
    // call.
    clearcalendarnotes();
    clearspecialdays();
    bool failed = false;
    // Every installed name is tried even after one fails, and the user gets a single message for
    // all failures.
    for (const std::string &name : installedeventpacks)
        if (!name.empty() && !loadonepack(name))
            failed = true;
    if (failed)
        showsystemmessage(eventpackerrortitle, eventpackloaderror);
    laybirthdays(showbirthdays);
    // Compaction runs once, after packs and birthdays are both laid.
    compactalldays();
    organiserhost.refreshlist("generalreminders");
}

void rebuildgeneratedreminders(bool showbirthdays)
{
    // The backup must be taken before the clear and merged back only after the packs and birthdays
    // are laid; in any other order the backup would miss the user's reminders or be merged before
    // the generated ones exist.
    copygeneralreminderstobackup();
    cleargeneralreminders();
    loadinstalledeventpacks(showbirthdays);
    mergegeneralreminderbackup();
    organiserhost.refreshlist("generalreminders");
}

bool loadeventpackinfo(std::string_view filename, eventpackheader &header)
{
    const std::optional<std::string> contents = readpackfile(filename);
    eventpackfile pack;
    // The header comes from the full reader, so a pack with a bad header is refused here with a
    // message.
    if (!contents || !readeventpack(*contents, pack)) {
        showsystemmessage(eventpackerrortitle, eventpackloaderror);
        return false;
    }
    header = pack.header;
    return true;
}

bool updateeventpack(std::string_view filename, const eventpackheader &switches)
{
    const std::optional<std::string> contents = readpackfile(filename);
    eventpackfile pack;
    // A line that cannot be read would be lost by the rewrite: nothing is written.
    if (!contents || !readeventpack(*contents, pack) || pack.skippedlines > 0) {
        showsystemmessage(eventpackerrortitle, eventpackupdateerror);
        return false;
    }
    // The version is recorded before the write, so it changes even when the write later fails.
    eventpackversion = pack.header.version;
    // Only the five flags come from switches; version, country, region, category, description and
    // type text stay as read.
    eventpackheader header = pack.header;
    header.showinnewdaygreeting = switches.showinnewdaygreeting;
    header.showoncalendar = switches.showoncalendar;
    header.showingeneralreminders = switches.showingeneralreminders;
    header.generatereminders = switches.generatereminders;
    header.ndgcountdown = switches.ndgcountdown;
    // Ordered by month, then day; the sort is stable, so events sharing a date keep their file
    // order.
    std::stable_sort(pack.events.begin(), pack.events.end(), [](const packevent &a, const packevent &b) {
        return a.month != b.month ? a.month < b.month : a.day < b.day;
    });
    // Without a known user folder that can be made, nothing is written and the call fails.
    const bool placed = !usereventsfolder.empty() && makefolder(usereventsfolder);
    // A rewrite cut short by a kill leaves its complete temporary copy behind.
    if (placed)
        removestalesavecopies(usereventsfolder,
                              [](const std::string &name) { return name.ends_with(eventpacksuffix); });
    // The file goes to the user folder under the same name, where eventpackpath then finds it
    // ahead of the shipped copy.
    if (!placed ||
        !writefileatomic(joinpath(usereventsfolder, std::string(filename)), formateventpack(header, pack.events))) {
        writeerrorlog(std::string(eventpackupdateerror) + " \"" + std::string(filename) + "\"");
        // The switches the user changed are not on disk: said, as a pack that cannot be read is.
        showsystemmessage(eventpackerrortitle, eventpackupdateerror);
        return false;
    }
    return true;
}
