#include "shell/splash.h"

#include "assets/programpictures.h"
#include "platform/bmpfile.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/keys.h"
#include "platform/workingmemory.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "shell/deferredactions.h"
#include "shell/mainwindow.h"
#include "shell/reminderpopups.h"
#include "shell/skinload.h"
#include "skin/deferredactionids.h"
#include "skin/drawelements.h"
#include "skin/formids.h"
#include "skin/hittest.h"
#include "skin/messageboxes.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textentry.h"

#include <algorithm>
#include <string_view>

namespace
{

// What the window keeps, given up whole by resetsplashstate.
struct splashstate {
    std::string aboutinfo[aboutinfolines];
    std::uint8_t aboutinfovisible = 0;
    std::uint8_t aboutmode = 0;
    std::string typedkeybuffer;
    bool abouttextread = false;
    // 1 while the File menu's about window runs modally.
    std::uint8_t aboutwindowmodal = 0;
};
splashstate splashkept;

bool &abouttextread = splashkept.abouttextread;
std::uint8_t &aboutwindowmodal = splashkept.aboutwindowmodal;

} // namespace

std::string (&aboutinfo)[aboutinfolines] = splashkept.aboutinfo;
std::uint8_t &aboutinfovisible = splashkept.aboutinfovisible;
std::uint8_t &aboutmode = splashkept.aboutmode;
std::string &typedkeybuffer = splashkept.typedkeybuffer;

void resetsplashstate()
{
    splashkept = splashstate{};
}

namespace
{

// The about text lies over the logo, as wide and as high as the logo's place.
constexpr int aboutx = 8;
constexpr int abouty = 30;
constexpr int aboutwidth = 399;
constexpr int aboutheight = 324;
constexpr const char *aboutfont = "Verdana";
constexpr int aboutfontpixels = 12;
// The logo's place and the divider above the buttons.
constexpr int logox = 8;
constexpr int logodesignwidth = 400;
constexpr int logodesignheight = 324;
constexpr int dividery = 360;
constexpr int titlex = 10;
// About text lines, read whole; the text is a few hundred bytes.
constexpr std::uint64_t abouttextlimit = 64 * 1024;

// Typed while the window shows, these seven characters bring up the credits.
constexpr std::string_view creditssequence = "orv4ne7";
constexpr const char *creditstitle = "Design & Development";
constexpr const char *creditstext = "Orvane is designed and developed by Quillory.";

constexpr const char *firstruntiptitle = "Tip!";
constexpr const char *firstruntiptext = "Select a skin by clicking File->Skin Chooser";

struct picturesize {
    int width = 0;
    int height = 0;
};

// The desktop logo's size, once known: the pictures are part of the program.
std::optional<picturesize> desktoplogosize;

picturesize sizeoflogo(const std::optional<canvas> &logo)
{
    return logo && !logo->empty() ? picturesize{logo->width(), logo->height()}
                                  : picturesize{logodesignwidth, logodesignheight};
}

// Both editions' logos have the same size.
picturesize logosize()
{
    if (!desktoplogosize)
        desktoplogosize = sizeoflogo(readbmpfile(desktoplogopicture));
    return *desktoplogosize;
}

// The about text folded out: the white ground with its lines centred on it.
void drawabouttext(canvas &picture)
{
    static const canvas ground = readbmpfile(aboutpanelpicture).value_or(canvas());
    if (ground.empty())
        picture.fillrect({aboutx, abouty, aboutx + aboutwidth, abouty + aboutheight}, makecolour(255, 255, 255));
    else
        picture.draw(aboutx, abouty, ground);
    picture.font.name = aboutfont;
    picture.font.height = -aboutfontpixels;
    picture.font.style = fontbold;
    picture.font.colour = 0;
    const int pitch = picture.textheight("A");
    for (int line = 0; line < aboutinfolines; ++line) {
        const int y = abouty + 2 + line * pitch;
        if (y + pitch > abouty + aboutheight)
            break;
        const std::string &text = aboutinfo[line];
        if (!text.empty())
            picture.textout(aboutx + aboutwidth / 2 - picture.textwidth(text) / 2, y, text);
    }
}

void setcaption(std::string_view name, std::string_view caption)
{
    const std::int16_t element = findskinelement(name);
    if (element >= 0)
        skinelements[element].caption = caption;
}

void setstate(std::string_view name, std::uint16_t state)
{
    const std::int16_t element = findskinelement(name);
    if (element >= 0)
        skinelements[element].state = state;
}

// Letters and digits keep their character (the key codes of both are their
// upper-case ASCII codes); every other key types nothing here.
char typedcharacter(int key, bool shift)
{
    if (key >= '0' && key <= '9')
        return char(key);
    if (key >= 'A' && key <= 'Z')
        return shift ? char(key) : char(key - 'A' + 'a');
    return 0;
}

// The window goes and gives its pictures back; they are made again when it
// next opens.
void hideaboutwindow()
{
    hideform(form::splash);
    releaseaboutpictures();
    releaseunusedmemory();
}

void closesplashscreen()
{
    hideaboutwindow();
    aboutinfovisible = 0;
    firstrunpending = 0;
    typedkeybuffer.clear();
    scheduledeferredaction(deferredaction::duereminders, 100);
    if (firstruntip) {
        showgeneralmessage(firstruntiptitle, firstruntiptext, 1);
        firstruntip = 0;
        refreshmainwindow();
    }
}

} // namespace

void loadabouttext()
{
    if (abouttextread)
        return;
    const std::optional<std::string> text = readwholefile(abouttextfile, abouttextlimit);
    if (!text)
        return;
    abouttextread = true;
    // Lines written before the text was read (the edition) keep their words.
    std::size_t start = 0;
    for (int line = 0; line < aboutinfolines && start < text->size(); ++line) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos)
            end = text->size();
        std::string_view entry(text->data() + start, end - start);
        if (!entry.empty() && entry.back() == '\r')
            entry.remove_suffix(1);
        if (aboutinfo[line].empty())
            aboutinfo[line] = entry;
        start = end + 1;
    }
}

void clearabouttext()
{
    for (std::string &line : aboutinfo)
        line.clear();
    abouttextread = false;
}

canvas readeditionlogo()
{
    const bool desktop = isdesktopedition();
    std::optional<canvas> logo = readbmpfile(desktop ? desktoplogopicture : portablelogopicture);
    // The frame round the logo takes the desktop logo's size: read here for
    // its pixels, it is not read again for that.
    if (desktop && !desktoplogosize)
        desktoplogosize = sizeoflogo(logo);
    return std::move(logo).value_or(canvas());
}

void drawaboutwindow()
{
    if (paintingsuspended)
        return;
    canvas &picture = splashscreenformimage;
    if (picture.empty())
        return;
    picture.draw(0, 0, skinbitmaps.aboutbackground);

    // The frame closes round the logo: 9 pixels in from the picture's right
    // edge, or at the logo's own right edge in a picture wider than the logo's.
    const int right = std::min(picture.width() - 9, logox + logosize().width);
    const int bottom = logosize().height + 30;
    picture.pen = {0, 1};
    picture.line(8, 29, right, 29);
    picture.line(right, 29, right, bottom);
    picture.line(right, bottom, 8, bottom);
    picture.line(8, bottom, 8, 29);

    picture.pen = {skinsettings[skinline::textcolour].colour, 1};
    picture.line(8, dividery, picture.width() - 8, dividery);

    picture.font.name = skinsettings[skinline::fontname].text;
    picture.font.style = fontbold;
    picture.font.colour = skinsettings[skinline::titlecolour].colour;
    picture.font.height = skinsettings[skinline::titlefontheight].number;
    // Framed like the calculator, the small windows put their titles at line 122.
    const int titley = skinsettings[skinline::smallwindowsusecalculatorframe].flag != 0
                           ? skinsettings[skinline::smallwindowtitley].number
                           : skinsettings[skinline::titley].number;
    if (aboutmode == 1)
        picture.textout(titlex, titley, "About");

    picture.font.style = 0;
    for (int index = 0; index < skinelementcount; ++index) {
        const skinelement &element = skinelements[index];
        if (element.shown == 1 && element.inuse == 1 && element.formid == form::splash && element.mywindowid == noid)
            drawskinelement(std::int16_t(index), 0);
    }

    if (aboutinfovisible) {
        loadabouttext();
        drawabouttext(picture);
        picture.font.name = skinsettings[skinline::fontname].text;
    }
    repaintform(form::splash);
}

void splashscreenformimageMouseDown(mousebutton button, int x, int y)
{
    pressedelementname.clear();
    if (button != mousebutton::left)
        return;
    getskinelementat(form::splash, std::int16_t(x), std::int16_t(y), 0, pressedelementname);
    const std::int16_t element = findskinelement(pressedelementname);
    if (pressedelementname.empty() || element < 0)
        return;
    skinelements[element].state = 1;
    if (pressedelementname == "splashscreeninfo") {
        aboutinfovisible = aboutinfovisible ? 0 : 1;
        skinelements[element].caption = aboutinfovisible ? "<" : ">";
        drawskinelement(element, 1);
    }
    drawaboutwindow();
}

void splashscreenformimageMouseUp(mousebutton, int, int)
{
    if (pressedelementname.empty())
        return;
    const std::string released = pressedelementname;
    pressedelementname.clear();
    setstate(released, 0);
    drawaboutwindow();
    if (released == "splashscreenok")
        closesplashscreen();
}

void splashscreenFormKeyPress(char character)
{
    if (!formvisible(form::splash))
        return;
    if (character == creditssequence.front())
        typedkeybuffer = character;
    else
        typedkeybuffer += character;
    if (typedkeybuffer.size() > creditssequence.size())
        typedkeybuffer.erase(0, typedkeybuffer.size() - creditssequence.size());
    if (typedkeybuffer != creditssequence)
        return;
    typedkeybuffer.clear();
    // The profile's plain reminder sound: no log entry is past the log's end.
    playremindersound(noid);
    hideaboutwindow();
    showgeneralmessage(creditstitle, creditstext, 1);
    refreshmainwindow();
}

namespace
{

// Esc, Enter and the window manager's close act as OK where an OK is shown.
void closeasok()
{
    const std::int16_t ok = findskinelement("splashscreenok");
    if (!formvisible(form::splash) || ok < 0 || skinelements[ok].shown != 1)
        return;
    pressedelementname.clear();
    skinelements[ok].state = 0;
    closesplashscreen();
}

} // namespace

void splashscreenkeydown(int key, bool shift, bool control)
{
    const int code = virtualkeycode(key);
    if (code == keyescape || code == keyenter) {
        closeasok();
        return;
    }
    const char character = control ? char(0) : typedcharacter(key, shift);
    if (character != 0)
        splashscreenFormKeyPress(character);
}

formhandlers splashscreenhandlers()
{
    formhandlers handlers;
    handlers.press = splashscreenformimageMouseDown;
    handlers.release = splashscreenformimageMouseUp;
    handlers.keydown = splashscreenkeydown;
    handlers.closerequest = closeasok;
    return handlers;
}

namespace
{

// What the welcome and the about window have that the splash has not.
void prepareaboutwindow()
{
    makeaboutpictures();
    aboutmode = 1;
    showskinelement("splashscreenok");
    showskinelement("splashscreeninfo");
    setcaption("splashscreeninfo", ">");
    loadabouttext();
    aboutinfo[10] = donationline;
}

} // namespace

void showwelcomewindow()
{
    prepareaboutwindow();
    drawaboutwindow();
    // Over the middle of the main window, which shows first, and in front of it.
    centreformover(form::splash, form::mainwindow);
    showform(form::splash);
    bringformtofront(form::splash);
}

bool welcomewindowopen()
{
    return firstrunpending && !aboutwindowmodal && formvisible(form::splash);
}

void showaboutwindow()
{
    prepareaboutwindow();
    refreshmainwindow();
    drawaboutwindow();
    aboutwindowmodal = 1;
    centreformonscreen(form::splash);
    showformmodal(form::splash);
    aboutwindowmodal = 0;
    releaseaboutpictures();
    showform(form::mainwindow);
    bringformtofront(form::mainwindow);
}
