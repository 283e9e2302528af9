#include "skin/skinmapping.h"

#include "assets/officialskin.h"
#include "platform/bmpfile.h"
#include "platform/files.h"
#include "skin/errorlog.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"

#include <array>
#include <cstdint>
#include <limits>

namespace
{

// A value file is 150 short lines; anything much larger is not one.
constexpr std::uint64_t skinmasfilelimit = 1u << 20;

// The system colours as the classic desktop scheme paints them, by their
// index (the low byte of a system colour value 0x800000nn).
constexpr std::array<std::uint32_t, 31> systemcolours = {
    0xC8D0D4, // scroll bar
    0xA56E3A, // desktop
    0x6A240A, // active caption
    0x808080, // inactive caption
    0xC8D0D4, // menu
    0xFFFFFF, // window
    0x000000, // window frame
    0x000000, // menu text
    0x000000, // window text
    0xFFFFFF, // caption text
    0xC8D0D4, // active border
    0xC8D0D4, // inactive border
    0x808080, // application work space
    0x6A240A, // highlight
    0xFFFFFF, // highlighted text
    0xC8D0D4, // button face
    0x808080, // button shadow
    0x808080, // grey text
    0x000000, // button text
    0xC8D0D4, // inactive caption text
    0xFFFFFF, // button highlight
    0x404040, // 3-D dark shadow
    0xC8D0D4, // 3-D light
    0x000000, // tooltip text
    0xE1FFFF, // tooltip background
    0xC0C0C0, // (unused index)
    0x800000, // hot-tracked item
    0xF0CAA6, // gradient of the active caption
    0xC0C0C0, // gradient of the inactive caption
    0xC56A31, // highlighted menu item
    0xC8D0D4, // menu bar
};

constexpr std::uint32_t systemcolourflag = 0x80000000u;
constexpr std::uint32_t colournone = 0x1FFFFFFF;
constexpr std::uint32_t colourdefault = 0x20000000;

constexpr std::uint32_t systemcolour(int index)
{
    return systemcolourflag | std::uint32_t(index);
}

struct colourname {
    std::string_view name;
    std::uint32_t value;
};

// The colour identifiers, compared without regard to letter case.
constexpr colourname colouridentifiers[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", systemcolour(0)},
    {"clBackground", systemcolour(1)},
    {"clActiveCaption", systemcolour(2)},
    {"clInactiveCaption", systemcolour(3)},
    {"clMenu", systemcolour(4)},
    {"clWindow", systemcolour(5)},
    {"clWindowFrame", systemcolour(6)},
    {"clMenuText", systemcolour(7)},
    {"clWindowText", systemcolour(8)},
    {"clCaptionText", systemcolour(9)},
    {"clActiveBorder", systemcolour(10)},
    {"clInactiveBorder", systemcolour(11)},
    {"clAppWorkSpace", systemcolour(12)},
    {"clHighlight", systemcolour(13)},
    {"clHighlightText", systemcolour(14)},
    {"clBtnFace", systemcolour(15)},
    {"clBtnShadow", systemcolour(16)},
    {"clGrayText", systemcolour(17)},
    {"clBtnText", systemcolour(18)},
    {"clInactiveCaptionText", systemcolour(19)},
    {"clBtnHighlight", systemcolour(20)},
    {"cl3DDkShadow", systemcolour(21)},
    {"cl3DLight", systemcolour(22)},
    {"clInfoText", systemcolour(23)},
    {"clInfoBk", systemcolour(24)},
    {"clHotLight", systemcolour(26)},
    {"clGradientActiveCaption", systemcolour(27)},
    {"clGradientInactiveCaption", systemcolour(28)},
    {"clMenuHighlight", systemcolour(29)},
    {"clMenuBar", systemcolour(30)},
    {"clNone", colournone},
    {"clDefault", colourdefault},
};

// The program's own colour words, compared exactly and before the identifiers.
constexpr colourname colourwords[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF}, {"red", 0x0000FF},    {"blue", 0xFF0000},
    {"aqua", 0xFFFF00},  {"green", 0x008000}, {"silver", 0xC0C0C0},
};

char lowercase(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameletters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowercase(a[i]) != lowercase(b[i]))
            return false;
    return true;
}

// A system colour is painted in the scheme's colour; every other value as it is.
std::uint32_t resolvecolour(std::uint32_t value)
{
    if ((value & 0xFFFFFF00u) == systemcolourflag && (value & 0xFF) < systemcolours.size())
        return systemcolours[value & 0xFF];
    return value;
}

// The lines of a text file without their line ends (LF or CRLF); a last line
// without a line end counts, an empty remainder after the last line end does not.
template <typename visitor> void foreachline(std::string_view contents, visitor &&visit)
{
    std::size_t start = 0;
    while (start < contents.size()) {
        std::size_t end = contents.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? contents.size() : end + 1;
        if (end == std::string_view::npos)
            end = contents.size();
        std::string_view line = contents.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!visit(line))
            return;
        start = next;
    }
}

} // namespace

std::optional<std::int32_t> integerfromtext(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at < text.size() && text[at] == '$') {
        ++at;
        const std::size_t digits = text.size() - at;
        if (digits == 0 || digits > 8)
            return std::nullopt;
        std::uint32_t pattern = 0;
        for (; at < text.size(); ++at) {
            const int digit = hexdigitvalue(text[at]);
            if (digit < 0)
                return std::nullopt;
            pattern = pattern << 4 | std::uint32_t(digit);
        }
        const std::int32_t value = std::int32_t(pattern);
        return negative ? std::int32_t(0u - std::uint32_t(value)) : value;
    }
    if (at == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9')
            return std::nullopt;
        value = value * 10 + (text[at] - '0');
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(value);
}

std::optional<std::uint32_t> colourfromtext(std::string_view text)
{
    for (const colourname &word : colourwords)
        if (text == word.name)
            return word.value;
    for (const colourname &identifier : colouridentifiers)
        if (sameletters(text, identifier.name))
            return resolvecolour(identifier.value);
    const std::optional<std::int32_t> value = integerfromtext(text);
    if (!value)
        return std::nullopt;
    return resolvecolour(std::uint32_t(*value));
}

std::uint8_t fontstylefromtext(std::string_view text)
{
    if (text == "[fsbold]")
        return fontbold;
    if (text == "[fsitalic]")
        return fontitalic;
    if (text == "[fsunderline]")
        return fontunderline;
    if (text == "[fsstrikeout]")
        return fontstrikeout;
    return 0;
}

bool storeskinvalue(int line, std::string_view text)
{
    if (line < firstskinvalueline || line > lastskinvalueline)
        return false;
    skinvalue &value = skinsettings[line];
    switch (skinvaluekindofline(line)) {
    case skinvaluekind::colour: {
        const std::optional<std::uint32_t> colour = colourfromtext(text);
        if (!colour)
            return false;
        value.colour = *colour;
        return true;
    }
    case skinvaluekind::number: {
        // A number outside its line's range is a broken value, not one to cut
        // down: a cut value would put a part somewhere nobody chose.
        const std::optional<std::int32_t> number = integerfromtext(text);
        const skinvaluerange range = skinvaluerangeofline(line);
        if (!number || *number < range.least || *number > range.most)
            return false;
        value.number = std::int16_t(*number);
        return true;
    }
    case skinvaluekind::style:
        value.style = fontstylefromtext(text);
        return true;
    case skinvaluekind::text:
        value.text = text;
        return true;
    case skinvaluekind::flag:
        value.flag = text == "FALSE" ? 0 : 1;
        return true;
    }
    return false;
}

int readskinmappingtext(std::string_view contents)
{
    int linenumber = 0;
    int failedline = 0;
    std::string decoded;
    foreachline(contents, [&](std::string_view line) {
        ++linenumber;
        if (linenumber < firstskinvalueline)
            return true;
        const std::string encoded = textafterseparator(line, '=');
        if (!decodefiletext(encoded, decoded) || !storeskinvalue(linenumber, decoded)) {
            failedline = linenumber;
            return false;
        }
        return linenumber < lastskinvalueline;
    });
    if (failedline != 0)
        return failedline;
    return linenumber < lastskinvalueline ? linenumber + 1 : 0;
}

bool loadskinmapping()
{
    bool loaded = false;
    const std::string folder = skinfolderpath(currentskinindex);
    if (!folder.empty()) {
        const std::optional<std::string> path = findincasepath(folder, "Skin.mas");
        if (path) {
            const std::optional<std::string> contents = readwholefile(*path, skinmasfilelimit);
            const int failedline = contents ? readskinmappingtext(*contents) : 0;
            loaded = contents && failedline == 0;
            // The message box says only that the skin cannot be used; the
            // log says where, for whoever made the skin.
            if (contents && !loaded)
                writeerrorlog("Skin \"" + skinnames[currentskinindex] + "\": Skin.mas line " +
                              std::to_string(failedline) + " cannot be used");
            else if (!contents)
                writeerrorlog("Skin \"" + skinnames[currentskinindex] +
                              "\": Skin.mas is not a readable file of at most 1 MB");
        } else {
            writeerrorlog("Skin \"" + skinnames[currentskinindex] + "\": Skin.mas is missing");
        }
    }
    return loaded;
}

std::optional<std::string> combinedigitstrings(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return std::string(a);
    std::string result(a.size(), '0');
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] < '0' || a[i] > '9' || b[i] < '0' || b[i] > '9')
            return std::nullopt;
        result[i] = char('0' + ((a[i] - '0') + (b[i] - '0')) % 10);
    }
    return result;
}

bool skinsignatureok(std::string_view skinname, std::string_view storedcode)
{
    constexpr std::size_t namelength = 8;
    static_assert(officialskinfiller.size() == namelength && officialskinmixingword.size() == namelength);
    std::string name(officialskinfiller);
    const std::string_view kept = skinname.substr(0, std::min(skinname.size(), namelength));
    name.replace(0, kept.size(), kept);

    const std::optional<std::string> mixed =
        combinedigitstrings(encodefiletext(name), encodefiletext(officialskinmixingword));
    if (!mixed || mixed->size() % 3 != 0)
        return false;
    // Each group of the mixed code stands for the character of its low 8 bits.
    std::string expected;
    for (std::size_t at = 0; at < mixed->size(); at += 3) {
        const int code = ((*mixed)[at] - '0') * 100 + ((*mixed)[at + 1] - '0') * 10 + ((*mixed)[at + 2] - '0');
        expected += char(code & 0xFF);
    }
    return storedcode == expected;
}
