/*
 * Supports drawing list rows with a small registry that maps list names to row-layout functions,
 * helpers that format dates and times, and routines that fit text into a pixel width. A fit
 * measures the text one character at a time on the canvas and either skips characters that do not
 * fit or cuts the text with dots. keptrunningwidths records the running widths of a start string
 * followed by each further character. All these measurements go into two answer caches keyed by a
 * string encoding the method, limits, font and text, and resetlistrowlayoutstate empties both.
 */
#include "skin/listrowlayout.h"

#include "platform/keptanswers.h"
#include "skin/textfields.h"

namespace
{

struct registeredlistrows {
    std::string listname; // empty: a free entry
    listrowlayoutfunction layout = nullptr;
};
// At most sixteen list names can have a layout; once all are taken, a new name is not registered
// and no error is given.
constexpr int registeredlistrowscount = 16;
registeredlistrows registeredlists[registeredlistrowscount];

} // namespace

void addlistrowlayout(std::string_view listname, listrowlayoutfunction layout)
{
    // Entries are filled front to back and this file frees none, so a name already registered is
    // met before any free entry and its layout is replaced.
    for (registeredlistrows &entry : registeredlists)
        if (entry.listname.empty() || entry.listname == listname) {
            entry = {std::string(listname), layout};
            return;
        }
}

listrowlayoutfunction listrowlayoutof(std::string_view listname)
{
    for (const registeredlistrows &entry : registeredlists)
        if (!entry.listname.empty() && entry.listname == listname)
            return entry.layout;
    return nullptr;
}

std::string listdatetext(int day, int month)
{
    std::string monthname;
    getmonthname(std::int16_t(month), 0, monthname);
    // The day number, its ordinal suffix, a space and the month's name as getmonthname fills it
    // in.
    return std::to_string(day) + ordinalsuffix(day) + " " + monthname;
}

std::string listweekdaydatetext(int weekday, int day, int month)
{
    std::string dayname;
    getdayname(std::int16_t(weekday), 0, dayname);
    return dayname + " " + listdatetext(day, month);
}

std::string listtimetext(std::int16_t hhmm)
{
    const int hour = hour12ofhhmm(hhmm);
    const int minutes = hhmm % 100;
    // An hour of 0 from hour12ofhhmm is shown as 12; minutes below 10 get a leading zero, so 905
    // ends in :05.
    return std::to_string(hour == 0 ? 12 : hour) + (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
}

std::string listhalfofday(std::int16_t hhmm)
{
    // Hours 12 to 23 are pm: 1159 gives am and 1200 gives pm.
    return hhmm / 100 > 11 ? "pm" : "am";
}

namespace
{

// A fit measures its text once for each character it tries, and a repaint
// fits the same rows as the repaint before it: the answers are kept, by the
// font and everything else the fit reads, so a row is measured again only
// when it changes. The same fit always gives the same answer, so a kept one
// draws what measuring would.
keptanswers<std::string, 512> keptfits;

// The enum's character opens each cache key, so the three kinds of measurement never share an
// answer.
enum class fitway : char { skipping = 's', dots = 'd', running = 'r' };

std::string fitkey(fitway way, const canvas &picture, std::string_view text, int limit, int indent,
                   std::size_t maxcharacters, std::string_view start = {})
{
    std::string key(1, char(way));
    // Each number ends with a \x01 separator, so limit 12 with indent 3 cannot key like limit 1
    // with indent 23.
    const auto addnumber = [&key](long long number) {
        key += std::to_string(number);
        key += '\x01';
    };
    addnumber(limit);
    addnumber(indent);
    // A bound past the text's bytes is past its characters too: no bound.
    addnumber(static_cast<long long>(std::min(maxcharacters, text.size())));
    // start's length marks where start ends in the concatenated tail, so "ab" then "c" keys
    // differently from "a" then "bc".
    addnumber(static_cast<long long>(start.size()));
    key += fontkey(picture.font);
    key += start;
    key += text;
    return key;
}

template <typename measurefunction>
std::string keptfit(fitway way, const canvas &picture, std::string_view text, int limit, int indent,
                    std::size_t maxcharacters, measurefunction measure)
{
    std::string key = fitkey(way, picture, text, limit, indent, maxcharacters);
    // A found answer is copied out; otherwise measure runs once and its result is kept under the
    // key.
    if (const std::string *found = keptfits.find(key))
        return *found;
    return keptfits.keep(std::move(key), measure());
}

std::string measurebyskipping(const canvas &picture, std::string_view text, int limit, int indent,
                              std::size_t maxcharacters)
{
    std::string shown;
    std::size_t scanned = 0;
    // scanned counts characters looked at, kept or not, so maxcharacters bounds the scan rather
    // than the result.
    for (std::size_t at = 0; at < text.size() && scanned < maxcharacters; ++scanned) {
        const std::size_t length = characterlength(text, at);
        std::string candidate = shown;
        candidate.append(text.substr(at, length));
        at += length;
        // A character that would reach the limit is skipped, but later narrower ones may still
        // fit, so the result can lack characters from its middle.
        if (picture.textwidth(candidate) + indent < limit)
            shown = std::move(candidate);
    }
    return shown;
}

std::string measurewithdots(const canvas &picture, std::string_view text, int limit, int indent,
                            std::size_t maxcharacters)
{
    std::string shown;
    std::size_t kept = 0;
    std::size_t starts[3] = {0, 0, 0}; // byte offsets of the last three kept characters
    for (std::size_t at = 0; at < text.size() && kept < maxcharacters;) {
        const std::size_t length = characterlength(text, at);
        std::string candidate = shown;
        candidate.append(text.substr(at, length));
        // At the first character that would reach the limit, up to the last three kept characters
        // are replaced by as many dots.
        if (picture.textwidth(candidate) + indent >= limit) {
            const std::size_t replaced = std::min<std::size_t>(3, kept);
            // Example: with "Hello" kept and the sixth character overflowing, replaced is 3 and
            // starts[2] is 2, giving "He...". An overflow on the first character gives an empty
            // string.
            shown.resize(replaced == 0 ? shown.size() : starts[(kept - replaced) % 3]);
            shown.append(replaced, '.');
            return shown;
        }
        // starts is a ring of the last three characters' byte offsets, so the cut falls on a
        // character boundary even for multibyte text.
        starts[kept % 3] = shown.size();
        shown = std::move(candidate);
        ++kept;
        at += length;
    }
    // Reaching maxcharacters or the text's end without overflow returns the kept text without
    // dots.
    return shown;
}

} // namespace

std::string fitbyskipping(const canvas &picture, std::string_view text, int limit, int indent,
                          std::size_t maxcharacters)
{
    // Empty text returns at once and never enters the cache.
    if (text.empty())
        return {};
    return keptfit(fitway::skipping, picture, text, limit, indent, maxcharacters,
                   [&] { return measurebyskipping(picture, text, limit, indent, maxcharacters); });
}

std::string fitwithdots(const canvas &picture, std::string_view text, int limit, int indent, std::size_t maxcharacters)
{
    if (text.empty())
        return {};
    return keptfit(fitway::dots, picture, text, limit, indent, maxcharacters,
                   [&] { return measurewithdots(picture, text, limit, indent, maxcharacters); });
}

namespace
{

keptanswers<runningwidths, 512> keptrunning;

} // namespace

const runningwidths &keptrunningwidths(canvas &picture, std::string_view start, std::string_view body,
                                       std::uint8_t style, int limit)
{
    // The style is written into the caller's canvas font before the key is built, so it shapes
    // both key and measurement and stays set afterwards.
    picture.font.style = style;
    std::string key = fitkey(fitway::running, picture, body, limit, 0, std::string_view::npos, start);
    if (const runningwidths *found = keptrunning.find(key))
        return *found;
    runningwidths widths;
    std::string sofar(start);
    // start is measured alone first; through[i] is the width of start plus the body's first i + 1
    // characters.
    widths.start = picture.textwidth(sofar);
    for (std::size_t at = 0; at < body.size();) {
        const std::size_t length = characterlength(body, at);
        sofar += body.substr(at, length);
        at += length;
        widths.through.push_back(picture.textwidth(sofar));
        // Measuring stops at the first width reaching the limit, which is still recorded, so
        // through may hold fewer entries than the body has characters.
        if (widths.through.back() >= limit)
            break;
    }
    return keptrunning.keep(std::move(key), std::move(widths));
}

void resetlistrowlayoutstate()
{
    keptfits.clear();
    keptrunning.clear();
}

std::size_t fieldmaxlength(std::string_view name)
{
    const std::int16_t field = findtextfield(name);
    // A missing field, or a maxlength of 0 or less, gives npos, which the fit functions treat as
    // no bound.
    return field >= 0 && textfields[field].maxlength > 0 ? std::size_t(textfields[field].maxlength)
                                                         : std::string_view::npos;
}
