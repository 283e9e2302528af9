// Loading a skin from a program folder: the generated default skin loads
// cleanly; a profile's skin that is missing or broken gives way to "RUrov";
// a broken "RUrov" ends the program. Each test works on its own copy of the
// generated skin in a temporary program folder.
#include "platform/bmpfile.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/timers.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "shell/deferredactions.h"
#include "shell/programstate.h"
#include "shell/startup.h"
#include "skin/deferredactionids.h"
#include "skin/imageslots.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"

#include "assets/programpictures.h"
#include "organiser/countdown.h"
#include "organiser/daytable.h"
#include "organiser/itemclipboard.h"
#include "organiser/reminderlog.h"
#include "shell/datepicking.h"
#include "skin/listpresses.h"

#include "qtapp.h"
#include "shell/skinload.h"
#include "skinload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// The generated default skin, as the build draws it in the program folder. Each test copies it
// into its own temporary folder, and the tests only read from this path.
const fs::path generatedskin = fs::path(ORVANE_PROGRAM_DIR) / "Skins" / "RUrov";

// SetUp leaves this as the last message, so a test that still sees it knows that no box has been
// shown since.
constexpr const char *nobox = "test: no box yet";
// Prefixes the message boxes add to their text: a critical box goes with falling back to the
// default skin, a terminal box with ending the program.
const std::string criticalbox = "Orvane Critical Error: ";
const std::string terminalbox = "Orvane Terminal Error: ";

// The texts the loader is expected to show: "fallback" ones when a profile's skin gives way to the
// default, "terminal" ones when the default itself fails.
const std::string profileskinfallback = "Unable to load Profile Skin. Attempting to load Default Skin...";
const std::string picturesfallback = "Error loading Skin Resources. Attempting to load Default Skin...";
const std::string picturesterminal = "Error loading Skin Resources. Orvane will now terminate...";
const std::string mappingfallback = "Error loading Skin Mapping Data. Attempting to load Default Skin...";
const std::string mappingterminal = "Error loading Skin Mapping Data. Orvane will now terminate...";
const std::string resourcesterminal = "Unable to load skin resources";

// A file that cannot be read comes back as an empty string, so a helper that edits it goes on with
// nothing rather than stopping.
std::string readfile(const fs::path &path)
{
    return readwholefile(path.string()).value_or(std::string());
}

void writefile(const fs::path &path, const std::string &contents)
{
    // An ASSERT in a void helper returns only from the helper; the failure is still recorded
    // against the test.
    ASSERT_TRUE(writefileatomic(path.string(), contents)) << path;
}

// Puts a new value (as it stands decoded) on one line of a value file.
void setskinline(const fs::path &skinmas, int line, const std::string &value)
{
    const std::string text = readfile(skinmas);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string one = text.substr(start, end - start);
        if (!one.empty() && one.back() == '\r')
            one.pop_back();
        lines.push_back(one);
        start = end + 1;
    }
    // The line to replace must already exist; the helper never adds lines.
    ASSERT_GE(lines.size(), std::size_t(line));
    lines[std::size_t(line - 1)] = "Line" + std::to_string(line) + "=" + encodefiletext(value);
    std::string joined;
    for (const std::string &one : lines)
        joined += one + "\r\n";
    writefile(skinmas, joined);
}

// Cuts a value file down to its first count lines, each keeping its line end; with count 100 the
// text ends just after the hundredth '\n'. The file is expected to hold at least count lines.
void keepskinlines(const fs::path &skinmas, int count)
{
    const std::string text = readfile(skinmas);
    std::size_t at = 0;
    for (int line = 0; line < count; ++line)
        at = text.find('\n', at) + 1;
    writefile(skinmas, text.substr(0, at));
}

// Writes value little-endian over four bytes at offset. In a BMP file, offset 18 holds the width
// and offset 22 the height, so 60000 becomes the bytes 0x60, 0xEA, 0, 0.
void patchint32(const fs::path &bitmap, std::size_t offset, std::int32_t value)
{
    std::string bytes = readfile(bitmap);
    // The field must lie wholly inside the file.
    ASSERT_GT(bytes.size(), offset + 4);
    for (int i = 0; i < 4; ++i)
        bytes[offset + std::size_t(i)] = char((std::uint32_t(value) >> (8 * i)) & 0xFF);
    writefile(bitmap, bytes);
}

// Gives each test a fresh program folder holding a copy of the default skin, with the program's
// globals pointed at it. TearDown removes the folder again.
class skinloading : public ::testing::Test
{
  protected:
    // The temporary program folder. Its name carries a random number so that runs do not share a
    // folder.
    fs::path root;

    fs::path skinfolder(const std::string &name = "RUrov") const
    {
        return root / "Skins" / name;
    }

    // Order matters here. The Qt application must exist before pictures are made, and the
    // generated skin must exist before it is copied. The globals are pointed at root only once the
    // folder is in place, and the baseline message is shown last.
    void SetUp() override
    {
        ensureqtapplication();
        ASSERT_TRUE(fs::is_directory(generatedskin))
            << "the generated default skin is missing: " << generatedskin << " (the build draws it)";
        // Each random draw gives a new folder name, so a restart inside one test never reuses the
        // previous folder.
        std::random_device random;
        root = fs::temp_directory_path() / ("orvane-skinloader-" + std::to_string(random()));
        fs::create_directories(root / "Skins");
        copyskin("RUrov");

        programfolder = root.string();
        exefilename = "Orvane";
        profilefolder = root.string();
        tempprofileactive = 1;
        showsystemmessage("test", "no box yet");
    }

    void TearDown() override
    {
        // Cleanup reports errors through ignored instead of throwing, so a half-built folder
        // cannot fail the test from TearDown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // The old copy is removed first, because a recursive copy onto files that already exist would
    // fail.
    void copyskin(const std::string &name)
    {
        fs::remove_all(skinfolder(name));
        fs::copy(generatedskin, skinfolder(name), fs::copy_options::recursive);
    }

    // The profile file goes in root, which SetUp also made the profile folder. Only its fourth
    // line, the skin's name, matters to these tests.
    void profilenames(const std::string &skin)
    {
        // Version, password, hint, then the skin's name in the three-digit code.
        writefile(root / "test.pro", "1.11\r\n\r\n\r\n" + encodefiletext(skin) + "\r\n");
        activeprofilefile = "test.pro";
    }

    // The start-up's first half: the skins listed, the tables emptied, the
    // skin's resources read (the splash).
    void startup()
    {
        // Builds the list of skins that skinnames, skincount and defaultskinindex are read from.
        // The ASSERT stops the test if listing the skins already failed.
        scanskinfolders();
        ASSERT_EQ(startuperrortext, "");
        // Old pictures are released and the tables emptied before anything is read, so nothing
        // left from an earlier load in the same test can pass a check.
        releaseskinresources();
        resetskintables();
        clearprofiledata();
        createskinbitmaps();
        // The flags are set as at a program start; loadskin is expected to clear firstskinload and
        // paintingsuspended and to turn timeupdater back on, as GeneratedSkinLoadsCleanly checks.
        firstskinload = 1;
        paintingsuspended = 1;
        enabletimer(programtimer::timeupdater, false);
        loadskinresources();
    }

    // A fresh program folder for the next case of a table, and the program
    // as a new test finds it.
    void restart()
    {
        // Used inside the table-driven tests. The old folder goes first, then the globals are
        // reset, and SetUp then builds a new folder and points the globals at it.
        TearDown();
        resetprogramstate();
        SetUp();
    }

    // Each call runs the deferred actions once, which stands for one tick of the 100 ms timer; a
    // reload queued with period 500 runs on the sixth call.
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            rundeferredactions();
    }

    // Checks for a finished load: no start-up error, painting resumed, every image slot filled,
    // and the main form as wide as the skin's body picture.
    static void expectloaded()
    {
        EXPECT_EQ(startuperrortext, "");
        EXPECT_EQ(paintingsuspended, 0);
        EXPECT_EQ(skinimagelist.count(), skinimagecount);
        EXPECT_FALSE(skinbitmaps.mainview.empty());
        EXPECT_EQ(programformimage.width(), skinbitmaps.mainview.width());
    }
};

TEST_F(skinloading, GeneratedSkinLoadsCleanly)
{
    // Startup reads only the skin's resources for the splash; loadskin does the full load that
    // follows.
    startup();
    EXPECT_EQ(startuperrortext, "");
    loadskin();
    expectloaded();
    // No box was shown by either step.
    EXPECT_EQ(lastsystemmessage(), std::string("test: no box yet"));
    EXPECT_EQ(currentskinindex, std::int16_t(defaultskinindex));
    EXPECT_EQ(programformimage.height(), 600);
    EXPECT_EQ(firstskinload, 0);
    EXPECT_TRUE(timerenabled(programtimer::timeupdater));
    EXPECT_FALSE(skinsettings[skinline::fontname].text.empty());
    EXPECT_EQ(programformimage.font.name, skinsettings[skinline::fontname].text);
    EXPECT_EQ(skinimagesizes[imageslot::tickbox].width, skinsettings[skinline::tickboxwidth].number);
    EXPECT_EQ(skinimagesizes[imageslot::tickbox].height, skinsettings[skinline::tickboxheight].number);
    EXPECT_EQ(headingleft, skinsettings[skinline::listleft].number);

    // The images are the files, in index order.
    const auto icon = readbmpfile(skinfolder().string() + "/Icons/iconshowpopup.bmp");
    ASSERT_TRUE(icon);
    int compared = 0;
    for (int y = 0; y < icon->height(); ++y)
        for (int x = 0; x < icon->width(); ++x, ++compared)
            ASSERT_EQ(skinimagelist.pixel(80, x, y), icon->pixel(x, y)) << x << "," << y;
    EXPECT_GT(compared, 0);
    // For the disabled button in slot 31, only the centre pixel is compared.
    const auto disabled = readbmpfile(skinfolder().string() + "/Buttons/butnextitemdisabled.bmp");
    ASSERT_TRUE(disabled);
    EXPECT_EQ(skinimagelist.pixel(31, disabled->width() / 2, disabled->height() / 2),
              disabled->pixel(disabled->width() / 2, disabled->height() / 2));

    // The splash background: the calculator pieces widened, the logo over them.
    const auto top = readbmpfile(skinfolder().string() + "/Window/calcwindowtopsection.bmp");
    ASSERT_TRUE(top);
    // The left and right corners of the splash's top row match the top piece's own corners, which
    // holds once the piece has been widened to the splash's width.
    EXPECT_EQ(splashscreenformimage.pixel(0, 0), top->pixel(0, 0));
    EXPECT_EQ(splashscreenformimage.pixel(splashscreenformimage.width() - 1, 0), top->pixel(top->width() - 1, 0));
    ASSERT_TRUE(programpicturesavailable()) << "the program's pictures are not compiled in";
    const auto logo = readbmpfile(desktoplogopicture);
    ASSERT_TRUE(logo);
    // The logo is drawn at (8, 30); its centre pixel must show through unchanged.
    EXPECT_EQ(splashscreenformimage.pixel(8 + logo->width() / 2, 30 + logo->height() / 2),
              logo->pixel(logo->width() / 2, logo->height() / 2));
}

TEST_F(skinloading, ProfileSkinThatCannotBeUsedGivesWayToTheDefault)
{
    // Each name fails in its own way. "Gone" has no folder, "rurov" differs from RUrov in letter
    // case, "../RUrov" and "Skins/../RUrov" are paths, ".hidden" starts with a dot, and
    // "Nocalculator" exists but lacks a calculator piece.
    for (const char *name : {"Gone", "rurov", "../RUrov", "Skins/../RUrov", ".hidden", "Nocalculator"}) {
        SCOPED_TRACE(name);
        restart();
        // restart removed the folder, so the broken skin is built again for each name.
        copyskin("Nocalculator");
        fs::remove(skinfolder("Nocalculator") / "Window" / "calcwindowbotsection.bmp");
        profilenames(name);
        startup();
        // The fallback is decided at startup. The profile keeps the name as written, while
        // ignoreprofileskin and the index switch to the default.
        EXPECT_EQ(lastsystemmessage(), criticalbox + profileskinfallback);
        EXPECT_EQ(startuperrortext, "");
        EXPECT_EQ(ignoreprofileskin, 1);
        EXPECT_EQ(currentskinindex, std::int16_t(defaultskinindex));
        EXPECT_EQ(profileoptions.skinname, name);
        loadskin();
        expectloaded();
        // loadskin shows no second box; the message from startup is still the last one.
        EXPECT_EQ(lastsystemmessage(), criticalbox + profileskinfallback);
    }
}

TEST_F(skinloading, ProfileSkinThatWorksIsLoaded)
{
    // A copy of the default skin under another name, which loads like any skin the profile names.
    copyskin("Other");
    profilenames("Other");
    startup();
    EXPECT_EQ(lastsystemmessage(), nobox);
    ASSERT_GE(currentskinindex, 0);
    EXPECT_EQ(skinnames[currentskinindex], "Other");
    loadskin();
    expectloaded();
}

// The calculator's pieces read for the splash serve the skin load that
// follows only when it loads the same skin: a load that ends on another skin
// (its profile names another by then) reads that skin's own.
TEST_F(skinloading, LoadedCalculatorPiecesAreTheLoadedSkinsOwn)
{
    // The dark skin is drawn by the build beside the default one and is copied into the test
    // folder in each pass.
    const fs::path dark = generatedskin.parent_path() / "Nocturne";
    ASSERT_TRUE(fs::is_directory(dark)) << "the build draws the dark skin beside the default one";
    struct scenario {
        const char *name;
        const char *splashskin;
        const char *loadedskin;
    };
    const scenario scenarios[] = {{"the same skin", "Nocturne", "Nocturne"},
                                  {"another skin named since the splash", "RUrov", "Nocturne"},
                                  {"the default after another", "Nocturne", "RUrov"}};
    // A member pointer per piece lets one loop compare all three calculator bitmaps with their
    // files.
    struct piece {
        const char *file;
        canvas skinbitmapset::*bitmap;
    };
    const piece pieces[] = {{"calcwindowtopsection.bmp", &skinbitmapset::calcwindowtopsection},
                            {"calcwindowmidsection.bmp", &skinbitmapset::calcwindowmidsection},
                            {"calcwindowbotsection.bmp", &skinbitmapset::calcwindowbotsection}};
    for (const scenario &c : scenarios) {
        SCOPED_TRACE(c.name);
        restart();
        fs::copy(dark, skinfolder("Nocturne"), fs::copy_options::recursive);
        profilenames(c.splashskin);
        startup();
        ASSERT_GE(currentskinindex, 0);
        ASSERT_EQ(skinnames[currentskinindex], c.splashskin);
        // The skin named by the time the load runs.
        for (std::uint16_t index = 0; index < skincount; ++index)
            if (skinnames[index] == c.loadedskin)
                currentskinindex = std::int16_t(index);
        loadskin();
        expectloaded();
        ASSERT_GE(currentskinindex, 0);
        ASSERT_EQ(skinnames[currentskinindex], c.loadedskin);
        for (const piece &p : pieces) {
            SCOPED_TRACE(p.file);
            const auto own = readbmpfile((skinfolder(c.loadedskin) / "Window" / p.file).string());
            ASSERT_TRUE(own);
            // Each piece must match the loaded skin's own file, not the file the splash read.
            EXPECT_TRUE((skinbitmaps.*(p.bitmap)).samepixels(*own));
        }
    }
    // The two skins' pieces differ, or the cases above would show nothing.
    const auto light = readbmpfile((skinfolder("RUrov") / "Window" / "calcwindowtopsection.bmp").string());
    const auto darktop = readbmpfile((skinfolder("Nocturne") / "Window" / "calcwindowtopsection.bmp").string());
    ASSERT_TRUE(light && darktop);
    // Without a difference between the two skins' top pieces, the checks in the loop could pass
    // even if the wrong skin's pieces were kept.
    EXPECT_FALSE(light->samepixels(*darktop));
}

// The shipped dark skin: the same layout as the default skin in its own
// colours, signed, and loaded as a profile's skin without a word.
TEST_F(skinloading, ShippedDarkSkinLoadsCleanly)
{
    const fs::path dark = generatedskin.parent_path() / "Nocturne";
    ASSERT_TRUE(fs::is_directory(dark)) << "the build draws the dark skin beside the default one";
    fs::copy(dark, skinfolder("Nocturne"), fs::copy_options::recursive);
    profilenames("Nocturne");
    startup();
    EXPECT_EQ(lastsystemmessage(), nobox);
    loadskin();
    expectloaded();
    EXPECT_EQ(lastsystemmessage(), nobox);
    ASSERT_GE(currentskinindex, 0);
    EXPECT_EQ(skinnames[currentskinindex], "Nocturne");
    // Dark grounds, light text.
    const std::uint32_t ground = skinbitmaps.mainview.pixel(5, skinbitmaps.mainview.height() / 2);
    const std::uint32_t text = skinsettings[skinline::itemcolour].colour;
    // Sums the three 8-bit channels, so lightness runs from 0 to 765. The ground must stay below
    // 200 and the item text above 500.
    auto lightness = [](std::uint32_t c) { return int(c & 0xFF) + int((c >> 8) & 0xFF) + int((c >> 16) & 0xFF); };
    EXPECT_LT(lightness(ground), 200);
    EXPECT_GT(lightness(text), 500);
}

TEST_F(skinloading, UnreadableProfileFileUsesTheDefaultWithoutAWord)
{
    // No such file exists in the profile folder.
    activeprofilefile = "missing.pro";
    startup();
    // An unreadable profile needs no box; the default skin is used quietly.
    EXPECT_EQ(lastsystemmessage(), nobox);
    EXPECT_EQ(ignoreprofileskin, 1);
    EXPECT_EQ(currentskinindex, std::int16_t(defaultskinindex));
    // Only two lines, so there is no skin line to read.
    writefile(root / "short.pro", "one\r\ntwo\r\n");
    activeprofilefile = "short.pro";
    // Cleared again so the second startup has to set the flag itself.
    ignoreprofileskin = 0;
    startup();
    EXPECT_EQ(lastsystemmessage(), nobox);
    EXPECT_EQ(ignoreprofileskin, 1);
}

TEST_F(skinloading, ProfileSkinMissingAButtonReloadsWithTheDefault)
{
    copyskin("Other");
    fs::remove(skinfolder("Other") / "Buttons" / "butcalcup.bmp");
    profilenames("Other");
    startup();
    // The missing button is not noticed at startup, since that step reads only the splash's
    // resources.
    EXPECT_EQ(lastsystemmessage(), nobox);
    loadskin();
    EXPECT_EQ(lastsystemmessage(), criticalbox + picturesfallback);
    EXPECT_EQ(startuperrortext, "");
    // After the failure, painting stays suspended, the default skin is chosen, and a reload is
    // queued with period 500 rather than the default being loaded at once.
    EXPECT_EQ(paintingsuspended, 1);
    EXPECT_EQ(currentskinindex, std::int16_t(defaultskinindex));
    EXPECT_EQ(ignoreprofileskin, 1);
    EXPECT_EQ(deferredactions[deferredaction::reload].active, 1);
    EXPECT_EQ(deferredactions[deferredaction::reload].period, 500);

    // Half a second later the 100 ms timer reloads everything with the default skin.
    tick(5);
    // Five ticks are not yet enough for a period of 500; the sixth runs the reload.
    EXPECT_EQ(paintingsuspended, 1);
    tick(1);
    expectloaded();
    EXPECT_EQ(currentskinindex, std::int16_t(defaultskinindex));
    EXPECT_EQ(lastsystemmessage(), criticalbox + picturesfallback);
    EXPECT_TRUE(timerenabled(programtimer::timeupdater));
}

TEST_F(skinloading, ProfileSkinWithABrokenValueFileGivesWayAtOnce)
{
    copyskin("Other");
    setskinline(skinfolder("Other") / "Skin.mas", 12, "Red");
    profilenames("Other");
    startup();
    // The value file is read at startup, so the fallback shows before loadskin runs.
    EXPECT_EQ(lastsystemmessage(), criticalbox + mappingfallback);
    EXPECT_EQ(startuperrortext, "");
    EXPECT_EQ(currentskinindex, std::int16_t(defaultskinindex));
    loadskin();
    expectloaded();
}

// One table row. name labels the trace, breakskin alters a skin folder in place, and text is the
// expected message (empty means the skin must load). beforeloadskin marks failures that startup
// already meets.
struct breakage {
    const char *name;
    std::function<void(const fs::path &skin)> breakskin;
    std::string text;
    bool beforeloadskin; // the failure shows while the resources are read
};

// Here the default skin itself is broken, so there is nothing left to fall back to.
TEST_F(skinloading, BrokenDefaultSkinEndsTheProgram)
{
    const std::vector<breakage> cases = {
        {"button picture missing", [](const fs::path &skin) { fs::remove(skin / "Buttons" / "butcalcup.bmp"); },
         picturesterminal, false},
        {"icon of height 0", [](const fs::path &skin) { patchint32(skin / "Icons" / "icondaily.bmp", 22, 0); },
         picturesterminal, false},
        {"body picture claims a huge size",
         [](const fs::path &skin) {
             // Writes 60000 into both the width field (offset 18) and the height field (offset
             // 22).
             patchint32(skin / "Window" / "mainview.bmp", 18, 60000);
             patchint32(skin / "Window" / "mainview.bmp", 22, 60000);
         },
         picturesterminal, false},
        {"body picture too large to keep",
         [](const fs::path &skin) {
             // Width 5000 is what makes this picture too large to keep.
             canvas huge(5000, 600);
             ASSERT_TRUE(writebmpfile((skin / "Window" / "mainview.bmp").string(), huge));
         },
         picturesterminal, false},
        {"body picture taller than the main window",
         [](const fs::path &skin) {
             canvas tall(460, mainwindowheight + 1);
             ASSERT_TRUE(writebmpfile((skin / "Window" / "mainview.bmp").string(), tall));
         },
         picturesterminal, false},
        {"body picture cut short",
         [](const fs::path &skin) {
             const fs::path body = skin / "Window" / "mainview.bmp";
             // Keeps only the first 100 bytes of the picture.
             writefile(body, readfile(body).substr(0, 100));
         },
         picturesterminal, false},
        {"highlight piece no bitmap",
         [](const fs::path &skin) { writefile(skin / "Misc" / "mylisthighlight.bmp", "hello"); }, picturesterminal,
         false},
        {"calculator piece missing",
         [](const fs::path &skin) { fs::remove(skin / "Window" / "calcwindowmidsection.bmp"); }, resourcesterminal,
         true},
        {"value file missing", [](const fs::path &skin) { fs::remove(skin / "Skin.mas"); }, mappingterminal, true},
        {"value file of 100 lines", [](const fs::path &skin) { keepskinlines(skin / "Skin.mas", 100); },
         mappingterminal, true},
        {"bad colour word", [](const fs::path &skin) { setskinline(skin / "Skin.mas", 12, "Red"); }, mappingterminal,
         true},
        {"number out of range", [](const fs::path &skin) { setskinline(skin / "Skin.mas", 8, "70000"); },
         mappingterminal, true},
    };
    for (const breakage &c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.breakskin(skinfolder());
        startup();
        // For failures found at startup, the error text is only kept; no box is shown until
        // loadskin.
        if (c.beforeloadskin) {
            EXPECT_EQ(startuperrortext, c.text);
            EXPECT_EQ(lastsystemmessage(), nobox) << "no word of a default to fall back to";
        }
        loadskin();
        // Every case ends the same way: a terminal box, termination queued with period 100, no
        // reload queued, and painting left suspended.
        EXPECT_EQ(lastsystemmessage(), terminalbox + c.text);
        EXPECT_EQ(deferredactions[deferredaction::terminate].active, 1);
        EXPECT_EQ(deferredactions[deferredaction::terminate].period, 100);
        EXPECT_EQ(deferredactions[deferredaction::reload].active, 0);
        EXPECT_EQ(paintingsuspended, 1);
    }
}

// Every number line of a value file at one value.
void setallnumbers(const fs::path &skinmas, const std::string &value)
{
    // Only lines whose kind is number are changed, across the whole span of value lines.
    for (int line = firstskinvalueline; line <= lastskinvalueline; ++line)
        if (skinvaluekindofline(line) == skinvaluekind::number)
            setskinline(skinmas, line, value);
}

// A picture file as run-length codes that jump over most of its pixels.
std::string runlengthpicture()
{
    // The picture is built by hand: a 14-byte file header, a 40-byte info header, a palette of two
    // 4-byte colours, then the codes.
    std::string bytes = "BM";
    auto put32 = [&bytes](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes += char((v >> (8 * i)) & 0xFF);
    };
    const std::string codes = std::string("\x02\x01", 2) + std::string("\x00\x02\x05\x05", 4) +
                              std::string("\x00\x01", 2); // two pixels, a jump, the end
    // The file size is the 62 bytes of headers and palette plus the length of the codes.
    put32(14 + 40 + 8 + std::uint32_t(codes.size()));
    put32(0);
    // The pixel data begins right after the palette.
    put32(14 + 40 + 8);
    put32(40);
    put32(60); // width
    put32(60); // height
    bytes += std::string("\x01\x00\x08\x00", 4);
    put32(1); // 8-bit run lengths
    // The size of the image data is the length of the codes alone.
    put32(std::uint32_t(codes.size()));
    put32(0);
    put32(0);
    put32(2); // two colours
    put32(0);
    put32(0x00102030); // colour 0
    put32(0x00FFFFFF); // colour 1
    return bytes + codes;
}

// Hostile skins, chosen as a profile's skin: each gives way to the default
// skin with its message, or loads; none hangs or builds pictures of
// gigabytes (the benchmark measures how long and how much).
TEST_F(skinloading, HostileSkinsFallBackOrLoad)
{
    const std::vector<breakage> cases = {
        {"value file as a named pipe",
         [](const fs::path &skin) {
             fs::remove(skin / "Skin.mas");
             ASSERT_EQ(::mkfifo((skin / "Skin.mas").c_str(), 0600), 0);
         },
         mappingfallback, true},
        {"value file as a link to an endless device",
         [](const fs::path &skin) {
             fs::remove(skin / "Skin.mas");
             // Reads of this file never come to an end of their own.
             fs::create_symlink("/dev/zero", skin / "Skin.mas");
         },
         mappingfallback, true},
        {"value file as a folder",
         [](const fs::path &skin) {
             fs::remove(skin / "Skin.mas");
             fs::create_directory(skin / "Skin.mas");
         },
         mappingfallback, true},
        {"value file of many megabytes",
         [](const fs::path &skin) { writefile(skin / "Skin.mas", std::string(8u << 20, '1')); }, mappingfallback,
         true},
        {"every number at the smallest",
         [](const fs::path &skin) { setallnumbers(skin / "Skin.mas", "-32768"); }, mappingfallback, true},
        {"every number at the largest",
         [](const fs::path &skin) { setallnumbers(skin / "Skin.mas", "32767"); }, mappingfallback, true},
        {"huge rows and lists",
         [](const fs::path &skin) {
             // rowgap and listwidth are set by name, through the skinline values.
             setskinline(skin / "Skin.mas", skinline::rowgap, "32767");
             setskinline(skin / "Skin.mas", skinline::listwidth, "32767");
         },
         mappingfallback, true},
        {"huge common font", [](const fs::path &skin) { setskinline(skin / "Skin.mas", skinline::commonfontheight, "32767"); },
         mappingfallback, true},
        {"button picture as a named pipe",
         [](const fs::path &skin) {
             fs::remove(skin / "Buttons" / "butcalcup.bmp");
             ASSERT_EQ(::mkfifo((skin / "Buttons" / "butcalcup.bmp").c_str(), 0600), 0);
         },
         picturesfallback, false},
        {"body picture as a link to an endless device",
         [](const fs::path &skin) {
             fs::remove(skin / "Window" / "mainview.bmp");
             fs::create_symlink("/dev/zero", skin / "Window" / "mainview.bmp");
         },
         picturesfallback, false},
        {"calculator piece as a named pipe",
         [](const fs::path &skin) {
             fs::remove(skin / "Window" / "calcwindowtopsection.bmp");
             ASSERT_EQ(::mkfifo((skin / "Window" / "calcwindowtopsection.bmp").c_str(), 0600), 0);
         },
         profileskinfallback, true},
        {"largest values a skin may hold",
         [](const fs::path &skin) {
             // Values that must still load: a row gap of 100, a list width of 2048 and a font
             // height of 96.
             setskinline(skin / "Skin.mas", skinline::rowgap, "100");
             setskinline(skin / "Skin.mas", skinline::listwidth, "2048");
             setskinline(skin / "Skin.mas", skinline::commonfontheight, "96");
         },
         "", false},
        {"icon in run-length codes", [](const fs::path &skin) { writefile(skin / "Icons" / "icondaily.bmp", runlengthpicture()); },
         "", false},
    };
    for (const breakage &c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        copyskin("Other");
        c.breakskin(skinfolder("Other"));
        profilenames("Other");
        startup();
        // An empty text means the profile's skin loads as it is, with no box.
        if (c.text.empty()) {
            loadskin();
            expectloaded();
            EXPECT_EQ(lastsystemmessage(), nobox);
            EXPECT_EQ(skinnames[currentskinindex], "Other");
            continue;
        }
        // A failure at startup means loadskin loads the default directly. A failure in loadskin
        // queues a reload, and six ticks let it run.
        if (c.beforeloadskin) {
            EXPECT_EQ(lastsystemmessage(), criticalbox + c.text);
            EXPECT_EQ(currentskinindex, std::int16_t(defaultskinindex));
            loadskin();
        } else {
            loadskin();
            EXPECT_EQ(lastsystemmessage(), criticalbox + c.text);
            tick(6);
        }
        expectloaded();
        EXPECT_EQ(currentskinindex, std::int16_t(defaultskinindex));
    }
}

// Leaves "Other" as the only skin, so there is no default to load.
TEST_F(skinloading, MissingDefaultSkinEndsTheProgram)
{
    copyskin("Other");
    fs::remove_all(skinfolder());
    startup();
    // Without a default, startup gives no index and only a resources error text.
    EXPECT_EQ(defaultskinindex, noid);
    EXPECT_EQ(startuperrortext, resourcesterminal);
    loadskin();
    EXPECT_EQ(lastsystemmessage(), terminalbox + resourcesterminal);
}

TEST_F(skinloading, CalendarTitleBackgroundIsReadOnlyWhenAsked)
{
    fs::remove(skinfolder() / "Misc" / "controlpanelcalendarbg.bmp");
    setskinline(skinfolder() / "Skin.mas", 145, "FALSE");
    startup();
    loadskin();
    expectloaded();
    EXPECT_TRUE(skinbitmaps.controlpanelcalendarbg.empty());

    restart();
    fs::remove(skinfolder() / "Misc" / "controlpanelcalendarbg.bmp");
    // With TRUE, the same missing file in the default skin ends the program.
    setskinline(skinfolder() / "Skin.mas", 145, "TRUE");
    startup();
    loadskin();
    EXPECT_EQ(lastsystemmessage(), terminalbox + picturesterminal);
}

TEST_F(skinloading, NamesInTheSkinFolderMatchInAnyLetterCase)
{
    // A folder, a picture and the value file each get a different mix of letter case.
    fs::rename(skinfolder() / "Misc", skinfolder() / "MISC");
    fs::rename(skinfolder() / "Buttons" / "butdeleteup.bmp", skinfolder() / "Buttons" / "ButDeleteUp.BMP");
    fs::rename(skinfolder() / "Skin.mas", skinfolder() / "skin.MAS");
    startup();
    loadskin();
    expectloaded();
    EXPECT_EQ(lastsystemmessage(), nobox);
}

TEST_F(skinloading, WideButtonPictureStaysOneImage)
{
    // The button is 130 pixels wide. Only its first 60 columns hold firstcell; the rest are filled
    // with beyond.
    constexpr std::uint32_t firstcell = makecolour(10, 20, 30);
    constexpr std::uint32_t beyond = makecolour(200, 100, 0);
    canvas wide(130, 20);
    wide.fill(beyond);
    wide.fillrect({0, 0, 60, 20}, firstcell);
    ASSERT_TRUE(writebmpfile((skinfolder() / "Buttons" / "butdeleteup.bmp").string(), wide));
    startup();
    loadskin();
    expectloaded();
    // The last column of the first cell is checked in slot 0.
    EXPECT_EQ(skinimagelist.pixel(0, 59, 10), firstcell);
    const auto pressed = readbmpfile((skinfolder() / "Buttons" / "butdeletedown.bmp").string());
    ASSERT_TRUE(pressed);
    // Slot 1 still shows the pressed button's own file, so the wide picture did not spill over
    // into the next slot.
    EXPECT_EQ(skinimagelist.pixel(1, 5, 5), pressed->pixel(5, 5));
}

TEST_F(skinloading, ReloadPutsBackTimersAndPendingActions)
{
    startup();
    loadskin();
    expectloaded();

    // The reload must restore the state set here as it was, rather than the start-up defaults; in
    // particular timeupdater stays off, though a first load turns it on.
    enabletimer(programtimer::countdown, true);
    enabletimer(programtimer::timeupdater, false);
    deferredactions[deferredaction::newdaygreeting].active = 1;
    deferredactions[deferredaction::reminderpopup].active = 1;
    // requestskinreload only suspends painting and queues the reload. The test then runs the
    // reload itself instead of ticking.
    requestskinreload();
    EXPECT_EQ(paintingsuspended, 1);
    EXPECT_EQ(deferredactions[deferredaction::reload].active, 1);
    reloadskinandprofile();
    expectloaded();
    EXPECT_TRUE(timerenabled(programtimer::countdown));
    EXPECT_FALSE(timerenabled(programtimer::timeupdater));
    EXPECT_EQ(deferredactions[deferredaction::newdaygreeting].active, 1);
    EXPECT_EQ(deferredactions[deferredaction::reminderpopup].active, 1);
    EXPECT_EQ(lastsystemmessage(), nobox);
}

// A running countdown goes on from where it was, whatever the reload (the
// skin applied, a profile loaded, a skin that failed and gave way to the
// default one); what the user was half way through does not survive it.
TEST_F(skinloading, ReloadKeepsTheCountdownAndDropsHalfDoneInteraction)
{
    copyskin("Other");
    fs::remove(skinfolder("Other") / "Buttons" / "butcalcup.bmp");
    profilenames("RUrov");
    startup();
    loadskin();
    expectloaded();
    // The first pass reloads the same skin. The second names "Other", which lacks a button, so its
    // reload fails and queues a second one.
    for (const bool failedfirst : {false, true}) {
        SCOPED_TRACE(failedfirst ? "after a skin that failed" : "one reload");
        profilenames(failedfirst ? "Other" : "RUrov");
        // A five-minute countdown is started and then set by hand to 4:37.
        setcountdownduration(0, 5, 0);
        pressedcountdownbutton();
        countdowntimer.minutes = 4;
        countdowntimer.seconds = 37;
        // Half-done interaction: a clipped item, pending row and open actions, a date being
        // picked, and a list being dragged.
        itemclipboard.kind = clipkind::daily;
        pendingrowaction = rowaction::general;
        pendingopenaction = openaction::daily;
        datepickpurpose = 3;
        draggedlistbox = 2;
        requestskinreload();
        reloadskinandprofile();
        if (failedfirst) {
            // The profile's skin failed and gives way to the default one in a
            // second reload: the countdown comes back from the first's copy.
            EXPECT_EQ(lastsystemmessage(), criticalbox + picturesfallback);
            ASSERT_EQ(deferredactions[deferredaction::reload].active, 1);
            // The queued reload is run directly instead of through ticks.
            reloadskinandprofile();
        }
        expectloaded();
        EXPECT_EQ(countdowntimer.hours, 0);
        EXPECT_EQ(countdowntimer.minutes, 4);
        EXPECT_EQ(countdowntimer.seconds, 37);
        EXPECT_EQ(countdowntimer.startminutes, 5);
        EXPECT_EQ(countdowntimer.running, 1);
        EXPECT_TRUE(timerenabled(programtimer::countdown));
        // One timer tick must take 4:37 down to 4:36 and leave the countdown running.
        timertimerTimer();
        EXPECT_EQ(countdowntimer.seconds, 36);
        EXPECT_EQ(countdowntimer.running, 1);
        for (const reminderpopup &entry : reminderlog)
            EXPECT_NE(entry.kind, timerexpiredkind) << "the countdown did not expire";

        EXPECT_EQ(itemclipboard.kind, clipkind::none);
        EXPECT_EQ(pendingrowaction, noid);
        EXPECT_EQ(pendingopenaction, noid);
        EXPECT_EQ(datepickpurpose, datepick::none);
        EXPECT_EQ(draggedlistbox, noid);
        // Stops the countdown, so the next pass starts it again from scratch.
        pressedcountdownbutton(); // stopped
    }
}

TEST_F(skinloading, ReleasingTwiceFreesNothingTwice)
{
    startup();
    loadskin();
    expectloaded();
    // The second call finds everything already released and must leave it empty.
    releaseskinresources();
    releaseskinresources();
    EXPECT_EQ(skinimagelist.count(), 0);
    EXPECT_TRUE(skinbitmaps.mainview.empty());
    EXPECT_TRUE(skinbitmaps.aboutbackground.empty());
}

TEST(plainskinname, OnlyPlainFolderNames)
{
    struct namecase {
        const char *name;
        bool plain;
    };
    // Spaces and inner dots are accepted. Rejected are an empty name, "." and "..", a leading dot,
    // either kind of slash, and a tab.
    const namecase cases[] = {
        {"RUrov", true},    {"My Skin 2", true}, {"a.b", true},  {"", false},     {".", false},         {"..", false},
        {".hidden", false}, {"../RUrov", false}, {"a/b", false}, {"a\\b", false}, {"tab\there", false},
    };
    for (const namecase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plainskinname(c.name), c.plain);
    }
}

} // namespace
