/*
 * Shows the installed skins one at a time over the main window and applies the one shown.
 * readchooserskin first sets every field to "unknown", then fills in what the skin folder's
 * Skin.mas gives, line by line: version, name, author, signature and tagline, and then its
 * Preview.bmp. The next and previous buttons wrap around skincount. Apply checks the version,
 * writes the chosen skin into the profile and saves it, puts the reminder log into a file with
 * carryreminderlog and asks for a reload; restorecarriedreminderlog reads the log back afterwards.
 * All state sits in skinchooserkept and is reached through the reference names bound below.
 */
#include "shell/skinchooser.h"

#include "assets/programpictures.h"
#include "organiser/reminderlog.h"
#include "platform/bmpfile.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "shell/mainwindow.h"
#include "shell/skinload.h"
#include "shell/webhost.h"
#include "skin/elementactions.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinmapping.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"
#include "skin/textfields.h"
#include "skin/versiontest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

// The references are bound once, to this object. resetskinchooserstate assigns it a new value
// without replacing the object, so they stay valid.
skinchooserstate skinchooserkept;
std::uint8_t &skinpreviewmode = skinchooserkept.skinpreviewmode;
taglinelook &previewtagline = skinchooserkept.previewtagline;
std::int16_t &chooserskinindex = skinchooserkept.chooserskinindex;
std::string &skinversiontext = skinchooserkept.skinversiontext;
std::uint8_t &shownskinofficial = skinchooserkept.shownskinofficial;
std::string (&skininfolines)[skininfomaxlines] = skinchooserkept.skininfolines;
std::uint8_t &skininfolinecount = skinchooserkept.skininfolinecount;
std::uint8_t &skininfoshown = skinchooserkept.skininfoshown;
std::uint8_t &reminderlogcarried = skinchooserkept.reminderlogcarried;

namespace
{

// Only the header and the first lines of a value file are read here; a file
// over the loader's own limit is no value file.
constexpr std::uint64_t chooserskinmaslimit = 1u << 20;

constexpr const char *unofficialmark = " (Unofficial Skin)";
constexpr const char *officialtext = "#Official Orvane skin##";
// In pourskininfo this text gives an empty first line and three lines of text, plus an empty fifth
// line from the trailing "#".
constexpr const char *unsignedtext = "#This skin has not been#digitally signed & may#not display correctly#";

void settext(const char *name, const std::string &text)
{
    // A name the skin does not have is ignored, here and in setcaptionof. captionof gives an empty
    // caption for such a name.
    const std::int16_t item = findtextitem(name);
    if (item >= 0)
        textitems[item].text = text;
}

void setcaptionof(const char *name, const char *caption)
{
    const std::int16_t element = findskinelement(name);
    if (element >= 0)
        skinelements[element].caption = caption;
}

std::string captionof(const char *name)
{
    const std::int16_t element = findskinelement(name);
    return element >= 0 ? skinelements[element].caption : std::string();
}

// "#" starts a new line, any other character joins the current one.
void pourskininfo(std::string_view text)
{
    for (std::string &line : skininfolines)
        line.clear();
    // The count starts at 1 because text before any "#" belongs to the first line.
    skininfolinecount = 1;
    for (char c : text) {
        if (c == '#') {
            // At the sixth line, a further "#" opens no new line, so the rest of the text joins
            // the sixth line.
            if (skininfolinecount < skininfomaxlines)
                ++skininfolinecount;
            continue;
        }
        skininfolines[skininfolinecount - 1] += c;
    }
}

// The decoded value of each line of a value file, the text after its first "=".
std::vector<std::string> decodedlines(std::string_view contents, std::size_t wanted)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Reading stops at the wanted number of lines, at the end of the file, or at the first line
    // that fails to decode, so no line after a bad one is kept. A trailing "\r" is removed, so
    // CRLF files read the same as LF files.
    while (start < contents.size() && lines.size() < wanted) {
        std::size_t end = contents.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? contents.size() : end + 1;
        if (end == std::string_view::npos)
            end = contents.size();
        std::string_view line = contents.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::string decoded;
        if (!decodefiletext(textafterseparator(line, '='), decoded))
            break;
        lines.push_back(decoded);
        start = next;
    }
    return lines;
}

// A number line of the tagline, inside the range the loader holds it to.
bool taglinenumber(const std::vector<std::string> &lines, int line, std::int16_t &number)
{
    // Line numbers count from 1. A line that is absent, not a number, or outside its range returns
    // false and leaves number unchanged.
    if (lines.size() < std::size_t(line))
        return false;
    const std::optional<std::int32_t> value = integerfromtext(lines[std::size_t(line - 1)]);
    const skinvaluerange range = skinvaluerangeofline(line);
    if (!value || *value < range.least || *value > range.most)
        return false;
    number = std::int16_t(*value);
    return true;
}

void markofficial(bool official)
{
    mywindow &box = mywindows[mywindowid::skinchooser];
    shownskinofficial = official ? 1 : 0;
    if (official) {
        // The logo is read once; if it cannot be read, an empty canvas is drawn. The 190 by 60
        // icon is made once and cleared to transparent before each draw.
        static const canvas logo = readbmpfile(officialskinlogopicture).value_or(canvas());
        if (box.icon.empty())
            box.icon = canvas(190, 60);
        box.icon.fill(transparentcolour);
        box.icon.draw(0, 0, logo);
        // Centres the 190-pixel logo: for a box 400 wide, iconx = 200 - 95 = 105.
        box.iconx = std::uint16_t(box.width / 2 - 95);
    } else {
        box.iconx = noid;
    }
}

void showsteparrows()
{
    // Stepping wraps, so there is always a skin before and after: with a
    // single skin it is the same one, shown again.
    for (const char *name : {"previousskin", "nextskin"})
        showskinelement(name);
}

void versionmessage(int comparison)
{
    previousmywindow = noid;
    // A comparison below 0 asks for a newer skin; any other value asks for a newer program.
    const std::string title = "Incompatible Skin (v" + skinversiontext + ")";
    showgeneralmessage(
        title, comparison < 0 ? "Skin update required" : "Please update your copy of Orvane to use this skin", 1);
}

} // namespace

void readchooserskin(std::int16_t index, bool forward)
{
    chooserskinindex = index;
    // What cannot be read shows as unknown: the folder's name, no author, no
    // mark, no preview, a version no program can apply.
    const std::string foldername = index >= 0 && index < std::int16_t(skincount) ? skinnames[index] : std::string();
    settext("skinname", foldername);
    // Skipping the mark's first character drops its leading space.
    settext("skinauthor", unofficialmark + 1);
    skinversiontext.clear();
    // With the version at 0, apply refuses the skin unless its version line is read and parsed
    // below.
    lastparsedversion = 0;
    markofficial(false);
    // Stepping back drops the trailing "#", so the unsigned text fills four lines instead of five.
    pourskininfo(forward ? unsignedtext
                         : std::string_view(unsignedtext, std::char_traits<char>::length(unsignedtext) - 1));
    previewtagline = taglinelook{};
    skinbitmaps.previewbitmap = canvas();

    const std::string folder = skinfolderpath(index);
    if (folder.empty())
        return;
    const std::optional<std::string> path = findincasepath(folder, "Skin.mas");
    const std::optional<std::string> contents =
        path ? readwholefile(*path, chooserskinmaslimit) : std::optional<std::string>();
    const std::vector<std::string> lines =
        contents ? decodedlines(*contents, skinline::commonfontheight) : std::vector<std::string>();

    if (lines.size() >= 2) {
        skinversiontext = lines[1];
        parseversion(skinversiontext);
    }
    if (lines.size() >= 4) {
        settext("skinname", lines[2]);
        const bool official = lines.size() >= 5 && skinsignatureok(lines[2], lines[4]);
        markofficial(official);
        settext("skinauthor", official ? lines[3] : lines[3] + unofficialmark);
        if (official)
            pourskininfo(std::string(officialtext) + programwebpage(""));
    }
    if (lines.size() >= std::size_t(skinline::commonfontheight)) {
        taglinelook look;
        const std::optional<std::uint32_t> colour = colourfromtext(lines[skinline::taglinecolour - 1]);
        // The tagline is used only when its colour and all three numbers are valid; otherwise it
        // stays at its default.
        if (colour && taglinenumber(lines, skinline::taglinex, look.x) &&
            taglinenumber(lines, skinline::taglinebottom, look.bottom) &&
            taglinenumber(lines, skinline::commonfontheight, look.fontheight)) {
            look.colour = *colour;
            previewtagline = look;
        }
    }
    canvas preview;
    // A preview that cannot be read leaves the empty canvas set above.
    if (readskinpicture(folder, "Preview.bmp", preview))
        skinbitmaps.previewbitmap = std::move(preview);
}

void openskinchooser()
{
    openmywindow = mywindowid::skinchooser;
    skinpreviewmode = 1;
    skininfoshown = 0;
    setcaptionof("skininfo", "Info");
    // If the skin in use is out of range, the chooser opens on the first skin.
    const std::int16_t shown =
        currentskinindex >= 0 && currentskinindex < std::int16_t(skincount) ? currentskinindex : 0;
    readchooserskin(shown, false);
    showmywindow(mywindowid::skinchooser);
    showsteparrows();
    refreshmainwindow();
}

void nextskinpress(std::int16_t)
{
    if (skincount == 0)
        return;
    // Wraps past the last skin: with three skins, index 2 steps to 0, and previousskinpress steps
    // 0 to 2.
    readchooserskin(std::int16_t(chooserskinindex + 1 >= std::int16_t(skincount) ? 0 : chooserskinindex + 1), true);
}

void previousskinpress(std::int16_t)
{
    if (skincount == 0)
        return;
    readchooserskin(std::int16_t(chooserskinindex <= 0 ? std::int16_t(skincount) - 1 : chooserskinindex - 1), false);
}

void skininfopress(std::int16_t)
{
    // The button's caption and skininfoshown change together, so drawskininfo follows the caption.
    if (captionof("skininfo") == "Info") {
        setcaptionof("skininfo", "Back");
        skininfoshown = 1;
    } else {
        setcaptionof("skininfo", "Info");
        skininfoshown = 0;
    }
}

void closeskinchooser()
{
    skinpreviewmode = 0;
    skininfoshown = 0;
    hidemywindow(mywindowid::skinchooser);
}

void applyskinrelease()
{
    // An apply needs a version text, a parsed version above 0 and a current file version. An
    // unparsed version is reported as needing a newer skin.
    if (skinversiontext.empty() || lastparsedversion <= 0 || !fileversioniscurrent()) {
        versionmessage(lastparsedversion <= 0 ? -1 : compareversion(lastparsedversion));
        return;
    }
    const std::int16_t chosen = chooserskinindex;
    closeskinchooser();

    setbusycursor(true);
    // The old skin is kept so that a failed save puts the profile back as it was.
    const std::int16_t keptindex = profileoptions.skinindex;
    const std::string keptname = profileoptions.skinname;
    profileoptions.skinindex = chosen;
    profileoptions.skinname = skinnames[chosen];
    // Nothing is reloaded unless the profile is safely on disk first: the
    // reload reads the profile back from its files.
    if (!saveprofileby(savepath::applyskin)) {
        profileoptions.skinindex = keptindex;
        profileoptions.skinname = keptname;
        setbusycursor(false);
        refreshmainwindow();
        return;
    }
    // The reload reads the profile's files, which never hold the log: it
    // crosses in the file that also carries it across a restart (the save
    // above wrote it; the temporary profile's is written here). The reload
    // reads it back with the profile.
    carryreminderlog();
    lockonload = 0;
    currentskinindex = chosen;
    requestskinreload();
    // The temporary profile has no file to name its skin: the reload takes
    // the chosen one.
    if (tempprofileactive)
        ignoreprofileskin = 1;
    setbusycursor(false);
}

void carryreminderlog()
{
    // The flag records whether the file was written, so the restore reads back only a file from
    // this apply.
    reminderlogcarried = savereminderlog(reminderlogfilepath()) ? 1 : 0;
    skinchooserkept.carriedlog = carrylogstate();
}

void restorecarriedreminderlog()
{
    // The flag is cleared before the read, so a second call does nothing. The rest of the state is
    // put back only if the file loads.
    if (!reminderlogcarried)
        return;
    reminderlogcarried = 0;
    // The temporary profile's: the reload's own read passes it by.
    if (loadreminderlog(reminderlogfilepath()))
        putbacklogstate(skinchooserkept.carriedlog);
}

void drawskininfo(canvas &picture)
{
    // Drawn only in preview mode with the info shown and the chooser visible.
    if (skinpreviewmode != 1 || skininfoshown != 1)
        return;
    const mywindow &box = mywindows[mywindowid::skinchooser];
    if (box.visible != 1)
        return;
    const int top = box.y + skinbitmaps.mywindowtopsection.height() + skinsettings[skinline::firstitemy].number;
    const int left = box.x + 10;
    const int width = box.width - 20;
    const int height = 110;
    // A box 110 high with a 10-pixel margin on each side, starting below the chooser's top
    // section. The frame's corners sit at width - 1 and height - 1, inside the filled area.
    picture.fillrect({left, top, left + width, top + height}, skinsettings[skinline::selectioncolour].colour);
    picture.pen = {skinsettings[skinline::listframecolour].colour, 1};
    picture.line(left, top, left + width - 1, top);
    picture.line(left + width - 1, top, left + width - 1, top + height - 1);
    picture.line(left + width - 1, top + height - 1, left, top + height - 1);
    picture.line(left, top + height - 1, left, top);
    picture.font.style = 0;
    picture.font.height = skinsettings[skinline::menuitemheight].number;
    picture.font.colour = skinsettings[skinline::itemcolour].colour;
    // Lines are centred, from top + 8, one font height plus 4 apart. With a font 12 high, six
    // lines start at 8, 24 and so on up to 88, and end at 100, within the box.
    const int pitch = picture.font.height + 4;
    for (int line = 0; line < skininfolinecount; ++line) {
        const std::string &text = skininfolines[line];
        picture.textout(left + (width - picture.textwidth(text)) / 2, top + 8 + line * pitch, text);
    }
}

void registerskinchooser()
{
    addpressaction({"nextskin", nullptr, pressrule::always, nextskinpress});
    addpressaction({"previousskin", nullptr, pressrule::always, previousskinpress});
    addpressaction({"skininfo", nullptr, pressrule::always, skininfopress});
    addreleaseaction({"applyskin", releaserule::always, applyskinrelease});
    addmenucommand({mywindowid::fileoptions, anymenucontext, "Skin Chooser", openskinchooser});
    // The preview frame round the skin's name, author and logo.
    setmywindowtraits(mywindowid::skinchooser, {.iconoutlineheight = 150});
}

void resetskinchooserstate()
{
    // All fields, the carried log included, return to their defaults.
    skinchooserkept = skinchooserstate{};
}
