// The skin chooser over a program folder of several skins: the generated
// ones, an unsigned copy, skins of another version and broken or hostile
// ones. Stepping wraps and shows each skin's header, mark and preview, or
// shows it as unknown; Apply saves the profile, reloads with the chosen skin
// and keeps the reminder log; a skin of another version, or a profile whose
// storage is gone, is refused with its message.
#include "realskin.h"

#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "platform/bmpfile.h"
#include "platform/files.h"
#include "platform/tray.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "shell/deferredactions.h"
#include "shell/maininput.h"
#include "shell/menucommands.h"
#include "shell/skinchooser.h"
#include "shell/tray.h"
#include "skin/deferredactionids.h"
#include "skin/elementactions.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"
#include "skin/textfields.h"

#include <Qt>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{

const fs::path generatedskins = fs::path(ORVANE_PROGRAM_DIR) / "Skins";

std::string itemtext(const char *name)
{
    const std::int16_t item = findtextitem(name);
    return item >= 0 ? textitems[item].text : std::string("<no item>");
}

std::string readtext(const fs::path &path)
{
    return readwholefile(path.string()).value_or("<missing>");
}

// The generated default skin's value file with some lines (1-based) replaced,
// as they stand decoded.
std::string skinmaswith(const std::vector<std::pair<int, std::string>> &changes)
{
    const std::string text = readtext(generatedskins / "RUrov" / "Skin.mas");
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    for (const auto &[line, value] : changes)
        lines[std::size_t(line - 1)] = "Line=" + encodefiletext(value);
    std::string joined;
    for (const std::string &line : lines)
        joined += line + "\r\n";
    return joined;
}

int pixelsnear(const canvas &picture, std::uint32_t colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            count += picture.pixel(x, y) == colour;
    return count;
}

} // namespace

class skinchooser : public realskin
{
  protected:
    fs::path root;

    void SetUp() override
    {
        realskin::SetUp();
        root = fs::temp_directory_path() / ("orvane-skinchooser-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Skins");
        fs::create_directories(root / "Profiles");
        for (const auto &entry : fs::directory_iterator(ORVANE_PROGRAM_DIR))
            if (entry.path().filename() != "Skins" && entry.path().filename() != "Profiles")
                fs::create_symlink(entry.path(), root / entry.path().filename());
        for (const auto &entry : fs::directory_iterator(generatedskins))
            fs::create_directory_symlink(entry.path(), root / "Skins" / entry.path().filename());
        programfolder = root.string();
        datafolder = root.string();
        profilefolder = (root / "Profiles").string();
    }
    void TearDown() override
    {
        setfilewritesfail(false);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // A skin folder of its own: the default skin's value file with changes,
    // and the default skin's preview unless told otherwise.
    fs::path addskin(const std::string &name, const std::string &skinmas, bool preview = true)
    {
        const fs::path folder = root / "Skins" / name;
        fs::create_directories(folder);
        EXPECT_TRUE(writefileatomic((folder / "Skin.mas").string(), skinmas));
        if (preview)
            fs::copy_file(generatedskins / "RUrov" / "Preview.bmp", folder / "Preview.bmp");
        return folder;
    }

    // A skin that loads whole: the default skin's files beside its own value file.
    void addloadableskin(const std::string &name)
    {
        addskin(name, skinmaswith({{3, name}}));
        for (const auto &entry : fs::directory_iterator(generatedskins / "RUrov"))
            if (!fs::exists(root / "Skins" / name / entry.path().filename()))
                fs::create_symlink(entry.path(), root / "Skins" / name / entry.path().filename());
    }

    std::int16_t indexof(const std::string &name) const
    {
        for (std::uint16_t i = 0; i < skincount; ++i)
            if (skinnames[i] == name)
                return std::int16_t(i);
        return -1;
    }

    void open()
    {
        scanskinfolders();
        currentskinindex = indexof("RUrov");
        processmenuitem(mywindowid::fileoptions, currentview, "Skin Chooser");
    }

    void press(const char *name)
    {
        for (int i = 0; i < pressactioncount(); ++i)
            if (std::string(pressactionat(i).name) == name)
                pressactionat(i).action(findskinelement(name));
    }

    void show(const std::string &name)
    {
        readchooserskin(indexof(name), true);
    }
};

TEST_F(skinchooser, OpensOnTheSkinInUseAndStepsRoundTheInstalledSkins)
{
    addskin("Zeta", skinmaswith({{3, "Zeta"}}));
    open();
    ASSERT_GE(skincount, 3);
    EXPECT_EQ(openmywindow, mywindowid::skinchooser);
    EXPECT_EQ(skinpreviewmode, 1);
    EXPECT_EQ(mywindows[mywindowid::skinchooser].visible, 1);
    EXPECT_EQ(skinnames[chooserskinindex], "RUrov");
    EXPECT_EQ(itemtext("skinname"), "RUrov");
    EXPECT_EQ(itemtext("skinauthor"), "Quillory");
    EXPECT_EQ(shownskinofficial, 1);
    EXPECT_NE(mywindows[mywindowid::skinchooser].iconx, noid);
    EXPECT_EQ(skinversiontext, "1.11");
    EXPECT_FALSE(skinbitmaps.previewbitmap.empty());
    // The tagline's size is the value file's common font height.
    EXPECT_EQ(previewtagline.fontheight, skinsettings[skinline::commonfontheight].number);
    EXPECT_EQ(previewtagline.x, skinsettings[skinline::taglinex].number);
    EXPECT_EQ(previewtagline.colour, skinsettings[skinline::taglinecolour].colour);

    // Forward through every skin and back to the first; backward the same.
    std::vector<std::string> forward;
    for (int step = 0; step < skincount; ++step) {
        press("nextskin");
        forward.push_back(skinnames[chooserskinindex]);
    }
    EXPECT_EQ(forward.back(), "RUrov");
    chooserskinindex = 0;
    press("previousskin");
    EXPECT_EQ(chooserskinindex, std::int16_t(skincount - 1));
    press("nextskin");
    EXPECT_EQ(chooserskinindex, 0);

    // The shipped dark skin is ours and signed.
    show("Nocturne");
    EXPECT_EQ(itemtext("skinname"), "Nocturne");
    EXPECT_EQ(itemtext("skinauthor"), "Quillory");
    EXPECT_EQ(shownskinofficial, 1);
    EXPECT_FALSE(skinbitmaps.previewbitmap.empty());

    // A copy under another name does not carry its signature.
    show("Zeta");
    EXPECT_EQ(itemtext("skinname"), "Zeta");
    EXPECT_EQ(itemtext("skinauthor"), "Quillory (Unofficial Skin)");
    EXPECT_EQ(shownskinofficial, 0);
    EXPECT_EQ(mywindows[mywindowid::skinchooser].iconx, noid);

    // Info and Back.
    press("skininfo");
    EXPECT_EQ(skininfoshown, 1);
    ASSERT_GE(skininfolinecount, 4);
    EXPECT_EQ(skininfolines[0], "");
    EXPECT_EQ(skininfolines[1], "This skin has not been");
    EXPECT_EQ(skininfolines[2], "digitally signed & may");
    EXPECT_EQ(skininfolines[3], "not display correctly");
    refreshmainwindow();
    press("skininfo");
    EXPECT_EQ(skininfoshown, 0);

    // The close button ends the preview.
    closeskinchooser();
    EXPECT_EQ(skinpreviewmode, 0);
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(skinnames[currentskinindex], "RUrov") << "closing applies nothing";
}

// Esc, as the window hands it on, closes the chooser as its close button does:
// the preview and its Info text end, nothing is applied, and the next repaint
// is the main view again. With Info shown it closes all the same.
TEST_F(skinchooser, EscapeClosesTheChooserAndAppliesNothing)
{
    for (const bool info : {false, true}) {
        SCOPED_TRACE(info ? "with Info shown" : "as opened");
        const std::string profileskin = profileoptions.skinname;
        open();
        ASSERT_EQ(openmywindow, mywindowid::skinchooser);
        show("Nocturne");
        if (info)
            press("skininfo");
        ASSERT_EQ(skininfoshown, info ? 1 : 0);
        mainformhandlers().keytyped({Qt::Key_Escape, ""});
        EXPECT_EQ(openmywindow, noid);
        EXPECT_EQ(mywindows[mywindowid::skinchooser].visible, 0);
        EXPECT_EQ(skinpreviewmode, 0);
        EXPECT_EQ(skininfoshown, 0);
        EXPECT_EQ(skinnames[currentskinindex], "RUrov") << "closing applies nothing";
        EXPECT_EQ(profileoptions.skinname, profileskin);
    }
}

TEST_F(skinchooser, WithOneSkinSteppingShowsTheSameSkin)
{
    for (const auto &entry : fs::directory_iterator(root / "Skins"))
        if (entry.path().filename() != "RUrov")
            fs::remove(entry.path());
    open();
    ASSERT_EQ(skincount, 1);
    // The arrows show with one skin too: a step shows it again.
    for (const char *arrow : {"previousskin", "nextskin"})
        EXPECT_EQ(skinelements[findskinelement(arrow)].shown, 1) << arrow;
    press("nextskin");
    EXPECT_EQ(chooserskinindex, 0);
    press("previousskin");
    EXPECT_EQ(chooserskinindex, 0);
    EXPECT_EQ(itemtext("skinname"), "RUrov");
}

// Skin folders anyone may have made: the chooser shows what it can read and
// never waits, never shows the last skin's texts or preview as this one's.
TEST_F(skinchooser, BrokenAndHostileSkinsShowAsUnknown)
{
    addskin("Cut", skinmaswith({}).substr(0, 40), false);
    addskin("Garbage", "not a value file at all\r\n", false);
    addskin("Pipe", "", false);
    fs::remove(root / "Skins" / "Pipe" / "Skin.mas");
    ASSERT_EQ(::mkfifo((root / "Skins" / "Pipe" / "Skin.mas").c_str(), 0600), 0);
    addskin("Endless", "", false);
    fs::remove(root / "Skins" / "Endless" / "Skin.mas");
    fs::create_symlink("/dev/zero", root / "Skins" / "Endless" / "Skin.mas");
    fs::create_symlink("/dev/zero", root / "Skins" / "Endless" / "Preview.bmp");
    addskin("Offscreen", skinmaswith({{3, "Offscreen"}, {8, "-32768"}, {23, "32767"}}));
    fs::create_directories(root / "Skins" / "Empty");
    open();
    for (const char *name : {"Cut", "Garbage", "Pipe", "Endless", "Empty", "Offscreen"}) {
        SCOPED_TRACE(name);
        show("RUrov");
        show(name);
        EXPECT_EQ(shownskinofficial, 0);
        if (std::string(name) != "Offscreen") {
            EXPECT_EQ(itemtext("skinname"), name);
            EXPECT_TRUE(skinbitmaps.previewbitmap.empty());
            EXPECT_TRUE(skinversiontext.empty() || std::string(name) == "Cut");
        }
        EXPECT_EQ(previewtagline.fontheight, 0) << "no tagline from values out of their range";
        refreshmainwindow();
        // Nothing of such a skin can be applied.
        if (std::string(name) != "Offscreen") {
            applyskinrelease();
            EXPECT_EQ(openmywindow, mywindowid::generalmessage);
            EXPECT_EQ(deferredactions[deferredaction::reload].active, 0);
            hidemywindow(openmywindow);
            openmywindow = mywindowid::skinchooser;
        }
    }
}

TEST_F(skinchooser, SkinsOfAnotherVersionAreRefusedWithTheirMessage)
{
    struct versioncase {
        const char *version;
        const char *message;
    };
    const versioncase cases[] = {
        {"1.2", "Please update your copy of Orvane to use this skin"},
        {"1.0", "Skin update required"},
        {"1.05", "Skin update required"},
        {"2", "Please update your copy of Orvane to use this skin"},
        {"one", "Skin update required"},
    };
    for (const versioncase &c : cases) {
        SCOPED_TRACE(c.version);
        addskin(std::string("V") + c.version, skinmaswith({{2, c.version}}));
    }
    open();
    for (const versioncase &c : cases) {
        SCOPED_TRACE(c.version);
        openmywindow = mywindowid::skinchooser;
        show(std::string("V") + c.version);
        applyskinrelease();
        EXPECT_EQ(mywindows[mywindowid::generalmessage].title, std::string("Incompatible Skin (v") + c.version + ")");
        EXPECT_EQ(itemtext("generalmessage"), c.message);
        EXPECT_EQ(skinpreviewmode, 1) << "the chooser stays";
        EXPECT_EQ(deferredactions[deferredaction::reload].active, 0);
        hidemywindow(mywindowid::generalmessage);
    }
}

TEST_F(skinchooser, ApplyKeepsTheChoiceInTheProfileAndTheReminderLog)
{
    tempprofileactive = 0;
    activeprofilefile = "mine.pro";
    activedatafile = "mine.d26";
    lastcheckstamp = {2026, 5, 15, 930};
    // The reminders the log's entries belong to, saved with the profile.
    day &june15 = daytable[finddayrecord(15, 5)];
    june15.general[0].inuse = 1;
    june15.general[0].text = "Call the vet";
    june15.daily[1].time = 1000;
    june15.daily[1].text = "Snoozed";
    june15.daily[1].enabled = 1;
    ASSERT_TRUE(saveactiveprofilefiles());
    addloadableskin("Zeta");

    addreminderlogentry(generalreminderkind, 0, 0, 15, 5, 0, "Call the vet", 0, 0);
    addreminderlogentry(dailyreminderkind, 1, 0, 15, 5, 1000, "Snoozed", 0, 0);
    reminderlog[1].snoozestate = remindersnoozing;
    reminderlog[1].snoozeuntil = 1234567;
    reminderlog[1].active = 0;

    open();
    show("Zeta");
    showsystemmessage("test", "quiet");
    applyskinrelease();
    EXPECT_EQ(skinpreviewmode, 0);
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(deferredactions[deferredaction::reload].active, 1);
    EXPECT_EQ(deferredactions[deferredaction::reload].period, 500);
    EXPECT_NE(readtext(root / "Profiles" / "mine.pro").find(encodefiletext("Zeta")), std::string::npos);

    // Half a second later the reload runs.
    for (int tick = 0; tick < 6; ++tick)
        rundeferredactions();
    ASSERT_EQ(paintingsuspended, 0);
    EXPECT_EQ(skinnames[currentskinindex], "Zeta");
    EXPECT_EQ(profileoptions.skinname, "Zeta");
    ASSERT_EQ(reminderlog[0].inuse, 1);
    EXPECT_EQ(reminderlog[0].text, "Call the vet");
    ASSERT_EQ(reminderlog[1].inuse, 1);
    EXPECT_EQ(reminderlog[1].text, "Snoozed");
    EXPECT_EQ(reminderlog[1].snoozestate, remindersnoozing);
    EXPECT_EQ(reminderlog[1].snoozeuntil, 1234567);
    EXPECT_FALSE(fs::exists(root / "Reminderlog.tmp"));
    EXPECT_EQ(lastsystemmessage(), "test: quiet") << "the profile's data came back whole";
}

// The reload builds the File menu afresh: its quiet-mode item and the tray's
// read what quiet mode is, and choosing the item switches it the way it says.
TEST_F(skinchooser, QuietModeCaptionsFollowQuietModeAcrossAnApply)
{
    tempprofileactive = 0;
    activeprofilefile = "mine.pro";
    activedatafile = "mine.d26";
    lastcheckstamp = {2026, 5, 15, 930};
    ASSERT_TRUE(saveactiveprofilefiles());
    addloadableskin("Zeta");
    addprogramtosystemtray();
    // The tray is the program's, not the test's: it goes with the test.
    struct traygone {
        ~traygone()
        {
            removetrayicon();
        }
    } gone;
    const struct {
        const char *chosen, *applied;
        std::uint8_t quiet;
        const char *caption;
    } cases[] = {
        {enablequietmodecaption, "Zeta", 1, disablequietmodecaption},
        {disablequietmodecaption, "RUrov", 0, enablequietmodecaption},
        {enablequietmodecaption, "Zeta", 1, disablequietmodecaption},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        ASSERT_EQ(mywindows[mywindowid::fileoptions].items[fileoptionsquietmodeitem], c.chosen);
        processmenuitem(mywindowid::fileoptions, currentview, c.chosen);
        open();
        show(c.applied);
        applyskinrelease();
        for (int tick = 0; tick < 6; ++tick)
            rundeferredactions();
        ASSERT_EQ(paintingsuspended, 0);
        ASSERT_EQ(skinnames[currentskinindex], c.applied);
        EXPECT_EQ(quietmode, c.quiet);
        EXPECT_EQ(mywindows[mywindowid::fileoptions].items[fileoptionsquietmodeitem], c.caption);
        EXPECT_EQ(traymenucaption(enablequietmodeitem), c.caption);
        EXPECT_EQ(deferredactions[deferredaction::waitingblink].active, c.quiet);
    }
}

TEST_F(skinchooser, ApplyWithTheProfileStorageGoneChangesNothing)
{
    tempprofileactive = 0;
    activeprofilefile = "gone.pro"; // never written: its storage is not there
    addskin("Zeta", skinmaswith({{3, "Zeta"}}));
    open();
    show("Zeta");
    applyskinrelease();
    EXPECT_EQ(skinpreviewmode, 0);
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].title, "Unable to access profile storage device");
    EXPECT_NE(readtext(root / "ErrorLog.txt").find("apply skin save failed"), std::string::npos);
    EXPECT_EQ(deferredactions[deferredaction::reload].active, 0);
    EXPECT_EQ(profileoptions.skinname, "RUrov");
    EXPECT_EQ(skinnames[currentskinindex], "RUrov");
}

TEST_F(skinchooser, ThePreviewFillsTheWindowWithItsTagline)
{
    open();
    refreshmainwindow();
    ASSERT_FALSE(skinbitmaps.previewbitmap.empty());
    const canvas &preview = skinbitmaps.previewbitmap;
    EXPECT_EQ(programformimage.pixel(5, 5), preview.pixel(5, 5));
    // The tagline is drawn over the preview in its colour.
    EXPECT_GT(pixelsnear(programformimage, previewtagline.colour), pixelsnear(preview, previewtagline.colour));
}

// The preview frame: one pixel of the text colour round the column of the
// logo, 5 pixels wider each side, from the top of the items 150 pixels down,
// round the name and author of a signed skin and of an unsigned one alike.
TEST_F(skinchooser, ThePreviewFrameStandsRoundTheNameAuthorAndLogo)
{
    addskin("Zeta", skinmaswith({{3, "Zeta"}}));
    open();
    for (const char *name : {"RUrov", "Zeta"}) {
        SCOPED_TRACE(name);
        show(name);
        refreshmainwindow();
        const mywindow &box = mywindows[mywindowid::skinchooser];
        ASSERT_EQ(box.iconx == noid, std::string_view(name) == "Zeta");
        const std::uint32_t ink = skinsettings[skinline::textcolour].colour;
        const int top = box.y + skinbitmaps.mywindowtopsection.height() + skinsettings[skinline::firstitemy].number;
        const int bottom = top + 150;
        const int left = box.x + box.iconcolumn - 5;
        const int right = box.x + box.iconcolumn + 190 + 5;
        ASSERT_LT(bottom, box.y + box.height);
        EXPECT_EQ(left, box.x + (box.width - 190) / 2 - 5);
        for (int y = top; y <= bottom; y += 5) {
            EXPECT_EQ(programformimage.pixel(left, y), ink) << "left edge, y " << y - box.y;
            EXPECT_EQ(programformimage.pixel(right, y), ink) << "right edge, y " << y - box.y;
        }
        for (int x = left; x <= right; x += 5) {
            EXPECT_EQ(programformimage.pixel(x, top), ink) << "top edge, x " << x - box.x;
            EXPECT_EQ(programformimage.pixel(x, bottom), ink) << "bottom edge, x " << x - box.x;
        }
        // One pixel wide: the box's own picture on either side of it.
        EXPECT_NE(programformimage.pixel(left - 1, top + 75), ink);
        EXPECT_NE(programformimage.pixel(left + 1, top + 75), ink);
        // The name, author and logo lie inside it.
        for (const char *item : {"skinname", "by", "skinauthor"}) {
            const int y = box.y + textitems[findtextitem(item)].y;
            EXPECT_GT(y, top) << item;
            EXPECT_LT(y + 16, bottom) << item;
        }
        EXPECT_GT(box.y + box.icony, top);
        EXPECT_LT(box.y + box.icony + 60, bottom);
    }
}
