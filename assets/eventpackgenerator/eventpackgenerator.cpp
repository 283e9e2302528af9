// Writes the shipped special-event packs (".sep") into the program folder's
// "Events" from their readable sources in assets/events, through the
// program's own pack writer, and checks every pack on the way: a known
// category, real dates of every year (no 29 February), one event per date,
// texts that fit a general reminder with the pack's name after them. Any
// fault stops the build with the file and line that caused it.
//
// usage: orvaneeventpackgenerator <output folder> <source>...
#include "organiser/eventpacks.h"
#include "platform/files.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

// A general reminder's field holds at most this many characters.
constexpr std::size_t reminderlimit = 70;
// The index of a name here is the month number used throughout, 0 for January to 11 for December,
// and a name must match exactly, capital first.
constexpr const char *monthnames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The month lengths of a year without 29 February.
constexpr int monthlengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// One pack as read from its source: the name later gives the output file's name and counts against
// the reminder limit, and the events keep the order of the source's lines.
struct source {
    std::string name;
    eventpackheader header;
    std::vector<packevent> events;
};

// Tabs and spaces are cut from both ends, and a carriage return from the end as well, so a source
// saved with CRLF line endings reads the same as one with LF.
std::string trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return std::string(text);
}

// An empty value fails here, as does one with a leading or trailing space, two spaces together, or
// an "=".
bool tidy(const std::string &text)
{
    return !text.empty() && text.front() != ' ' && text.back() != ' ' && text.find("  ") == std::string::npos &&
           text.find('=') == std::string::npos;
}

bool fault(const std::string &file, int line, const std::string &what)
{
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, what.c_str());
    return false;
}

// The flag is set only for exactly "yes" or "no"; for any other value it stays as it was.
bool yesno(const std::string &value, std::uint8_t &flag)
{
    if (value != "yes" && value != "no")
        return false;
    flag = value == "yes" ? 1 : 0;
    return true;
}

int monthnumber(const std::string &name)
{
    for (int month = 0; month < 12; ++month)
        if (name == monthnames[month])
            return month;
    return -1;
}

// Stops at the first fault, printing it, and leaves the pack partly filled.
bool readsource(const std::string &file, source &pack)
{
    const std::optional<std::string> text = readwholefile(file);
    if (!text)
        return fault(file, 0, "cannot be read");
    // dates holds each (month, day) pair seen, to reject a repeated date; keys holds the distinct
    // header keys given.
    std::set<std::pair<int, int>> dates;
    std::set<std::string> keys;
    int number = 0;
    std::size_t start = 0;
    // A last line without a newline is still read, and number counts blank and comment lines too,
    // so reported lines match the file.
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos)
            end = text->size();
        const std::string line = trimmed(std::string_view(*text).substr(start, end - start));
        start = end + 1;
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t colon = line.find(':');
        // A line that starts with a digit is an event even when its text holds a colon, since
        // events begin with their day.
        if (colon != std::string::npos && !(line[0] >= '0' && line[0] <= '9')) {
            const std::string key = trimmed(std::string_view(line).substr(0, colon));
            const std::string value = trimmed(std::string_view(line).substr(colon + 1));
            eventpackheader &h = pack.header;
            bool good = tidy(value);
            if (key == "name")
                pack.name = value, good = good && ispackname(value);
            else if (key == "version")
                h.version = value;
            else if (key == "country")
                h.country = value;
            else if (key == "region")
                h.region = value;
            else if (key == "description")
                h.description = value;
            else if (key == "type")
                h.typetext = value;
            else if (key == "category") {
                h.category = value;
                bool known = false;
                for (const char *category : eventpackcategories)
                    known = known || value == category;
                good = good && known;
            } else if (key == "show in greeting")
                good = good && yesno(value, h.showinnewdaygreeting);
            else if (key == "show on calendar")
                good = good && yesno(value, h.showoncalendar);
            else if (key == "show in general reminders")
                good = good && yesno(value, h.showingeneralreminders);
            else if (key == "generate reminders")
                good = good && yesno(value, h.generatereminders);
            else if (key == "greeting countdown")
                good = good && yesno(value, h.ndgcountdown);
            else
                return fault(file, number, "unknown key \"" + key + "\"");
            if (!good)
                return fault(file, number, "bad value \"" + value + "\"");
            // Only known keys reach here, and there are twelve of them, so the later count of
            // twelve means each was given.
            keys.insert(key);
            continue;
        }
        // "<day> <Mon> <text>"
        const std::size_t first = line.find(' ');
        const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second == std::string::npos)
            return fault(file, number, "an event is \"<day> <Mon> <text>\"");
        const std::string daytext = line.substr(0, first);
        const int month = monthnumber(line.substr(first + 1, second - first - 1));
        const std::string eventtext = trimmed(std::string_view(line).substr(second + 1));
        int day = 0;
        // Any non-digit, or a value that has already reached 100, turns day into 100, which the
        // range check rejects: "3x" gives 100, while "07" gives 7.
        for (char c : daytext)
            day = c >= '0' && c <= '9' && day < 100 ? day * 10 + (c - '0') : 100;
        // February has 28 days here, so "29 Feb" fails because it is not a date in every year.
        if (month < 0 || day < 1 || day > monthlengths[month])
            return fault(file, number, "no such date in every year");
        if (!dates.insert({month, day}).second)
            return fault(file, number, "a second event on the same date");
        if (!tidy(eventtext))
            return fault(file, number, "the text has stray spaces or \"=\"");
        // The day is stored counting from 1 and the month counting from 0, so "5 Mar" is stored as
        // day 5, month 2.
        pack.events.push_back({std::int16_t(day), std::int16_t(month), eventtext});
    }
    if (keys.size() != 12)
        return fault(file, number, "every header key must be given once");
    if (pack.header.typetext.empty())
        pack.header.typetext = "IGNORE";
    // Each text plus the name plus three more characters must fit in 70: with a 10-character name,
    // texts may have at most 57 characters.
    for (const packevent &event : pack.events)
        if (event.text.size() + pack.name.size() + 3 > reminderlimit)
            return fault(file, 0, "\"" + event.text + "\" is too long for a general reminder");
    if (pack.events.empty())
        return fault(file, 0, "a pack needs events");
    return true;
}

} // namespace

// Exits with 2 on wrong usage and 1 on the first fault; packs written before a fault stay in the
// folder.
int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <source>...\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    if (!makefolder(folder)) {
        std::fprintf(stderr, "cannot make %s\n", folder.c_str());
        return 1;
    }
    // Two sources with the same name would write the same file, so the second is refused.
    std::set<std::string> names;
    for (int arg = 2; arg < argc; ++arg) {
        source pack;
        if (!readsource(argv[arg], pack))
            return 1;
        if (!names.insert(pack.name).second) {
            std::fprintf(stderr, "%s: the name \"%s\" is taken\n", argv[arg], pack.name.c_str());
            return 1;
        }
        const std::string path = joinpath(folder, pack.name + eventpacksuffix);
        if (!writefileatomic(path, formateventpack(pack.header, pack.events))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
