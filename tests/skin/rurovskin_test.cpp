// The default skin the build draws: every picture the loader reads is there at
// the size the layout assumes, its value file is complete and decodable, it
// passes the official-skin test, and magenta stands only where nothing is meant
// to be drawn. The padlock of both shipped skins shows the profile's state.
#include "assets/officialskin.h"
#include "platform/bmpfile.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "skin/imageslots.h"
#include "skin/skinimages.h"
#include "skin/textcode.h"

#include "qtapp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

const std::string rurovfolder = std::string(ORVANE_PROGRAM_DIR) + "/Skins/RUrov";

std::optional<canvas> readskinpicture(const std::string &relativepath, const std::string &folder = rurovfolder)
{
    const auto path = findincasepath(folder, relativepath);
    if (!path)
        return std::nullopt;
    return readbmpfile(*path);
}

// The bitmaps drawn whole, never masked: none may hold magenta, which would
// show as magenta. The calendar title background is read because line 145 asks
// for it.
const char *const opaquepictures[] = {
    "\\Window\\controlpanel.bmp",
    "\\Misc\\controlpanelcalendarbg.bmp",
    "\\Window\\mainview.bmp",
    "\\misc\\mylisthighlight.bmp",
    "\\Window\\mywindowtopsection.bmp",
    "\\Window\\mywindowmidsection.bmp",
    "\\Window\\mywindowbotsection.bmp",
    "\\Window\\calcwindowtopsection.bmp",
    "\\Window\\calcwindowmidsection.bmp",
    "\\Window\\calcwindowbotsection.bmp",
    "\\Misc\\entrybackground1.bmp",
    "\\Misc\\entrybackground2.bmp",
    "\\Misc\\reminderpopupbackground.bmp",
    "\\Misc\\urgentreminderpopupbackground.bmp",
    "\\Misc\\calculatorscreen.bmp",
    "\\Misc\\scrollslideruptop.bmp",
    "\\Misc\\scrollsliderupmid.bmp",
    "\\Misc\\scrollsliderupbot.bmp",
    "\\Misc\\scrollsliderdowntop.bmp",
    "\\Misc\\scrollsliderdownmid.bmp",
    "\\Misc\\scrollsliderdownbot.bmp",
    "Preview.bmp",
};

int countmagenta(const canvas &picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == transparentcolour;
    return count;
}

std::vector<std::string> skinmaslines()
{
    const auto contents = readwholefile(rurovfolder + "/Skin.mas");
    std::vector<std::string> lines;
    if (!contents)
        return lines;
    std::size_t start = 0;
    while (start < contents->size()) {
        std::size_t end = contents->find('\n', start);
        if (end == std::string::npos)
            end = contents->size();
        std::string line = contents->substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string decodedvalue(const std::string &line)
{
    std::string text;
    EXPECT_TRUE(decodefiletext(textafterseparator(line, '='), text)) << line;
    return text;
}

// The official-skin test, step by step as the skin chooser runs it.
std::string expectedsignature(std::string name)
{
    if (name.size() > 8)
        name.resize(8);
    name += std::string(officialskinfiller.substr(name.size()));
    const std::string e1 = encodefiletext(name);
    const std::string e2 = encodefiletext(officialskinmixingword);
    std::string signature;
    for (std::size_t i = 0; i < e1.size(); i += 3) {
        int code = 0;
        for (std::size_t d = i; d < i + 3; ++d)
            code = code * 10 + ((e1[d] - '0') + (e2[d] - '0')) % 10;
        signature += char(code & 0xFF);
    }
    return signature;
}

// How far apart two colours are: the sum of their channels' differences.
int colourdistance(std::uint32_t a, std::uint32_t b)
{
    int distance = 0;
    for (int shift = 0; shift < 24; shift += 8)
        distance += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
    return distance;
}

// The spaces a button's drawing closes in on its face. The face is the
// button's commonest colour; a pixel belongs to the drawing when it stands
// further from the face than half the furthest pixel does, so that the
// drawing's softened edges count as far as they are covered. A space is a
// run of the other pixels (side by side, not corner to corner) that does not
// reach the picture's edge.
int enclosedspaces(const canvas &picture)
{
    const int width = picture.width();
    const int height = picture.height();
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (picture.pixel(x, y) != transparentcolour)
                ++counts[picture.pixel(x, y)];
    const std::uint32_t face =
        std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
    int furthest = 0;
    for (const auto &[colour, count] : counts)
        furthest = std::max(furthest, colourdistance(colour, face));
    std::vector<char> drawn(std::size_t(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            drawn[std::size_t(y * width + x)] =
                picture.pixel(x, y) != transparentcolour && 2 * colourdistance(picture.pixel(x, y), face) > furthest;
    std::vector<char> seen(drawn.size());
    int spaces = 0;
    for (int start = 0; start < width * height; ++start) {
        if (drawn[std::size_t(start)] || seen[std::size_t(start)])
            continue;
        bool open = false;
        std::vector<int> todo{start};
        seen[std::size_t(start)] = 1;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            const int x = at % width;
            const int y = at / width;
            open = open || x == 0 || y == 0 || x == width - 1 || y == height - 1;
            for (const auto &[dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                const int next = ny * width + nx;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height || drawn[std::size_t(next)] ||
                    seen[std::size_t(next)])
                    continue;
                seen[std::size_t(next)] = 1;
                todo.push_back(next);
            }
        }
        spaces += open ? 0 : 1;
    }
    return spaces;
}

} // namespace

// The lock button shows the open padlock while the profile is open and the
// locked padlock while it is locked, up and pressed, in both shipped skins:
// the locked padlock's shackle comes down into its body and closes in a space
// the open one, its shackle raised on one side, leaves open.
TEST(rurovskin, thelockedpadlockisshutandtheopenoneopen)
{
    for (const char *skin : {"RUrov", "Nocturne"})
        for (const int pressed : {0, 1}) {
            const skinimagefile &open = skinimagefiles[imageslot::lockprogram + pressed];
            const skinimagefile &locked = skinimagefiles[imageslot::unlockprogram + pressed];
            const std::string folder = std::string(ORVANE_PROGRAM_DIR) + "/Skins/" + skin;
            const auto openpicture = readskinpicture(open.path, folder);
            const auto lockedpicture = readskinpicture(locked.path, folder);
            ASSERT_TRUE(openpicture && lockedpicture) << skin << " " << open.path << " " << locked.path;
            // Each closes in its keyhole; the locked one the space under its shackle besides.
            EXPECT_GE(enclosedspaces(*openpicture), 1) << skin << " " << open.path;
            EXPECT_GT(enclosedspaces(*lockedpicture), enclosedspaces(*openpicture))
                << skin << ": " << locked.path << " against " << open.path;
        }
}

TEST(rurovskin, everybuttonhasthesizethelayoutassumes)
{
    for (const skinimagefile &expected : skinimagefiles) {
        if (expected.width == 0)
            continue; // icons and the two blank slots have no fixed size
        const auto picture = readskinpicture(expected.path);
        ASSERT_TRUE(picture) << expected.path;
        EXPECT_EQ(picture->width(), expected.width) << expected.path;
        EXPECT_EQ(picture->height(), expected.height) << expected.path;
    }
}

TEST(rurovskin, buttonsaretransparentonlyaroundtheirfaces)
{
    // Every face has cut corners, so its top-left pixel is transparent, and a
    // point a third of the way in lies on the face.
    for (const skinimagefile &button : skinimagefiles) {
        if (button.width == 0)
            continue;
        const auto picture = readskinpicture(button.path);
        ASSERT_TRUE(picture) << button.path;
        EXPECT_EQ(picture->pixel(0, 0), transparentcolour) << button.path;
        EXPECT_NE(picture->pixel(button.width / 3, button.height / 3), transparentcolour) << button.path;
    }
}

TEST(rurovskin, iconsfittheircellsandhaveatransparentground)
{
    for (const skinimagefile &icon : skinimagefiles) {
        const std::string_view path = icon.path;
        if (!path.starts_with("Icons"))
            continue;
        const auto picture = readskinpicture(icon.path);
        ASSERT_TRUE(picture) << path;
        EXPECT_LE(picture->width(), 60) << path;
        EXPECT_LE(picture->height(), 60) << path;
        const int magenta = countmagenta(*picture);
        EXPECT_EQ(picture->pixel(0, 0), transparentcolour) << path;
        EXPECT_GT(magenta, 0) << path;
        EXPECT_LT(magenta, picture->width() * picture->height()) << path;
    }
}

TEST(rurovskin, piecesdrawnwholeholdnomagenta)
{
    for (const char *path : opaquepictures) {
        const auto picture = readskinpicture(path);
        ASSERT_TRUE(picture) << path;
        EXPECT_EQ(countmagenta(*picture), 0) << path;
    }
}

TEST(rurovskin, framepiecesandbodymatchthemainwindow)
{
    const auto titlebar = readskinpicture("Window\\controlpanel.bmp");
    const auto body = readskinpicture("Window\\mainview.bmp");
    const auto preview = readskinpicture("Preview.bmp");
    ASSERT_TRUE(titlebar && body && preview);
    EXPECT_EQ(titlebar->width(), body->width());
    EXPECT_EQ(titlebar->height() + body->height(), 600); // the main window's fixed height
    EXPECT_EQ(preview->width(), body->width());
    EXPECT_EQ(preview->height(), 600);

    // Each frame's three pieces are one width, so widening joins them cleanly;
    // the calculator is never widened and must be its own 206 pixels.
    for (const char *frame : {"mywindow", "calcwindow"}) {
        const std::string prefix = std::string("Window\\") + frame;
        const auto top = readskinpicture(prefix + "topsection.bmp");
        const auto middle = readskinpicture(prefix + "midsection.bmp");
        const auto bottom = readskinpicture(prefix + "botsection.bmp");
        ASSERT_TRUE(top && middle && bottom) << frame;
        EXPECT_EQ(top->width(), middle->width()) << frame;
        EXPECT_EQ(top->width(), bottom->width()) << frame;
    }
    EXPECT_EQ(readskinpicture("Window\\calcwindowtopsection.bmp")->width(), 206);
}

TEST(rurovskin, thetextfieldpieceismaskedonlyatitscorners)
{
    const auto piece = readskinpicture("Misc\\myeditbox.bmp");
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->pixel(0, 0), transparentcolour);
    EXPECT_EQ(piece->pixel(piece->width() - 1, piece->height() - 1), transparentcolour);
    EXPECT_NE(piece->pixel(piece->width() / 2, piece->height() / 2), transparentcolour);
    EXPECT_EQ(countmagenta(*piece), 12); // three pixels cut at each corner
}

TEST(rurovskin, skinmasholdsonevalueperlineallencoded)
{
    const std::vector<std::string> lines = skinmaslines();
    ASSERT_EQ(lines.size(), 150u);
    for (const std::string &line : lines) {
        EXPECT_NE(line.find('='), std::string::npos) << line;
        decodedvalue(line);
    }
    EXPECT_EQ(decodedvalue(lines[1]), "1.11");
    EXPECT_EQ(decodedvalue(lines[2]), "RUrov");
    // The font named on line 10 is installed, not a stand-in.
    ensureqtapplication();
    const std::string font = decodedvalue(lines[9]);
    EXPECT_EQ(installedfontname(font), font);
    // Line 23 (the tagline's size for the skin chooser) and the layout numbers
    // that place the lists are whole numbers.
    for (int line : {8, 9, 23, 24, 25, 26, 27})
        EXPECT_GT(safestrtoint(decodedvalue(lines[std::size_t(line - 1)])), 0) << "line " << line;
}

TEST(rurovskin, carriestheofficialsignature)
{
    const std::vector<std::string> lines = skinmaslines();
    ASSERT_GE(lines.size(), 5u);
    const std::string name = decodedvalue(lines[2]);
    const std::string code = decodedvalue(lines[4]);
    EXPECT_EQ(code.size(), 8u);
    EXPECT_EQ(code, expectedsignature(name));
    // Another name does not carry RUrov's code.
    EXPECT_NE(code, expectedsignature("RUrow"));
}

TEST(rurovskin, theofficialskintextsareeightcharacters)
{
    EXPECT_EQ(officialskinfiller.size(), 8u);
    EXPECT_EQ(officialskinmixingword.size(), 8u);
}
