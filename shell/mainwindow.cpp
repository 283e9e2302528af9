#include "shell/mainwindow.h"

#include "calculator/calculatorwindow.h"
#include "organiser/countdown.h"
#include "organiser/eventselector.h"
#include "organiser/newdaygreeting.h"
#include "platform/canvas.h"
#include "platform/editbox.h"
#include "platform/forms.h"
#include "platform/keys.h"
#include "profiles/fileselectorwindow.h"
#include "profiles/newyearsetup.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"
#include "shell/deferredactions.h"
#include "shell/drawviewheading.h"
#include "shell/keyboard.h"
#include "shell/listrefill.h"
#include "shell/maininput.h"
#include "shell/skinchooser.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "shell/waysout.h"
#include "skin/dates.h"
#include "skin/deferredactionids.h"
#include "skin/dimming.h"
#include "skin/drawelements.h"
#include "skin/drawlistrows.h"
#include "skin/drawmywindows.h"
#include "skin/drawtextareas.h"
#include "skin/drawtextfields.h"
#include "skin/drawtextitems.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <QImage>
#include <algorithm>
#include <utility>

namespace
{

// What the main window keeps between calls, given up whole by
// resetmainwindowstate: a repaint held there is dropped, not drawn.
struct mainwindowstate {
    std::uint16_t selectedmonth = 0;
    // Holds nest: a view shown while the start holds its repaints stays unseen.
    std::uint8_t repaintholds = 0;
    bool repaintwanted = false;
};
mainwindowstate mainwindowkept;

std::uint8_t &repaintholds = mainwindowkept.repaintholds;
bool &repaintwanted = mainwindowkept.repaintwanted;

} // namespace

std::uint16_t &selectedmonth = mainwindowkept.selectedmonth;

void resetmainwindowstate()
{
    mainwindowkept = mainwindowstate{};
}

namespace
{

// Window titles; the main window's names the program in the taskbar.
struct formdefinition {
    form::id form;
    const char *title;
};

// Created in this order, main window first so it is the application's main form.
constexpr formdefinition programforms[] = {
    {form::mainwindow, "Orvane"},      {form::calculator, "Calculator"},
    {form::newdaygreeting, "New Day"}, {form::fileselector, "Select File"},
    {form::unlock, "Unlock"},          {form::newyearsetup, "New Year"},
    {form::splash, "About Orvane"},    {form::eventselector, "Event Manager"},
};

// Shadows fall this many pixels right of and below what casts them.

// The prompts and messages that darken the whole window behind them.
constexpr prompt::id exitprompts[] = {prompt::snoozing, prompt::saveprofile, prompt::removabledriveprofile};
constexpr const char *dimmingmessages[] = {"If stored on a flashdrive, ensure it is connected",
                                           "Startup profile not found"};

const QImage *pictureof(const canvas &picture)
{
    return picture.empty() ? nullptr : &picture.image();
}

// Locked, the window shows its locked band and nothing below it, whatever
// size another program gives the window; the File menu, while open, hangs
// below the bars on the plain ground, and nothing else there shows.
const QImage *mainwindowpicture()
{
    static QImage band;
    static canvas menuband;
    const QImage *whole = pictureof(programformimage);
    const int height = lockedbandheight();
    const int bars = lockedbarsheight();
    if (!whole || !programlocked || whole->height() <= bars) {
        menuband = canvas();
        return whole;
    }
    if (height <= bars || whole->height() < height) {
        menuband = canvas();
        band = QImage(whole->constBits(), whole->width(), bars, whole->bytesPerLine(), whole->format());
        return &band;
    }
    const int width = whole->width();
    const mywindow &menu = mywindows[mywindowid::lockedfileoptions];
    const canvasrect below{menu.x, bars, menu.x + menu.width, height};
    menuband = canvas(width, height);
    menuband.copyrect({0, 0, width, bars}, programformimage, {0, 0, width, bars});
    menuband.fillrect({0, bars, width, height}, formgroundcolour);
    menuband.copyrect(below, programformimage, below);
    return &menuband.image();
}

std::int16_t line(int n)
{
    return skinsettings[n].number;
}

std::uint32_t colourline(int n)
{
    return skinsettings[n].colour;
}

std::uint8_t styleline(int n)
{
    return skinsettings[n].style;
}

// The two deferred actions that save on the program's way out.
bool savingonthewayout()
{
    return deferredactions[deferredaction::quitsavingpreferences].active != 0 ||
           deferredactions[deferredaction::quitsavingprofile].active != 0;
}

bool exitprompt(prompt::id id)
{
    for (prompt::id question : exitprompts)
        if (question == id)
            return true;
    return false;
}

// The open message or prompt whose question concerns the whole window.
bool dimswholewindow(std::uint16_t id)
{
    if (id == mywindowid::prompt)
        return exitprompt(promptid);
    if (id != mywindowid::generalmessage)
        return false;
    if (savingonthewayout())
        return true;
    const std::int16_t item = findtextitem("generalmessage");
    if (item < 0)
        return false;
    for (const char *text : dimmingmessages)
        if (textitems[item].text == text)
            return true;
    return false;
}

// A soft shadow below and right of a box: layers of light dimming, each a
// pixel further out, darkest along the box's edges and fading away from them.
void castshadow(canvas &picture, int x, int y, int width, int height)
{
    constexpr int depth = 6;
    const int level = std::max(1, line(skinline::shadowlevel) / 4);
    dimcanvassteps(picture, x, y, width, height, level, depth);
}

void drawmywindows(canvas &picture)
{
    const bool shadows = profileoptions.drawwindowshadows != 0;
    for (std::uint16_t id = 0; id < mywindowcount; ++id) {
        const mywindow &box = mywindows[id];
        if (box.formid != form::mainwindow || box.visible != 1)
            continue;
        if (shadows) {
            if (dimswholewindow(id))
                dimcanvasarea(picture, 0, 0, picture.width(), picture.height(), line(skinline::dimlevel));
            else
                castshadow(picture, box.x, box.y, box.width, box.height);
        }
        drawmywindow(mywindowid::id(id));
    }
}

// The file selector and event selector are windows of their own over the main
// window; their shadows fall on its picture.
void drawwindowshadows(canvas &picture)
{
    for (form::id form : {form::fileselector, form::eventselector}) {
        if (!formvisible(form))
            continue;
        castshadow(picture, formleft(form) - formleft(form::mainwindow), formtop(form) - formtop(form::mainwindow),
                   formwidth(form), formheight(form));
    }
}

void drawpreview(canvas &picture)
{
    // A skin without a readable preview shows a plain ground, not the last
    // skin's picture.
    if (skinbitmaps.previewbitmap.empty())
        picture.fill(makecolour(0x40, 0x44, 0x4A));
    picture.draw(0, 0, skinbitmaps.previewbitmap);
    if (previewtagline.fontheight <= 0)
        return;
    picture.font.style = fontbold;
    picture.font.colour = previewtagline.colour;
    picture.font.height = previewtagline.fontheight;
    if (!programlocked)
        picture.textout(previewtagline.x, picture.height() - previewtagline.fontheight - previewtagline.bottom,
                        taglinetext);
}

// The parts of the current view outside mywindows: lists, then text areas,
// then text items.
void drawviewparts()
{
    for (int list = 0; list < listboxcount; ++list) {
        const listbox &box = listboxes[list];
        if (box.inuse && box.formid == form::mainwindow && box.mywindowid == noid && box.viewid == currentview &&
            box.subview == contactsubview)
            drawlistrows(std::int16_t(list));
    }
    for (int area = 0; area < textareacount; ++area) {
        const textarea &record = textareas[area];
        if (record.inuse && record.formid == form::mainwindow && record.mywindowid == noid &&
            record.viewid == currentview)
            drawtextarea(std::int16_t(area));
    }
    for (int item = 0; item < textitemcount; ++item) {
        const textitem &record = textitems[item];
        if (!record.name.empty() && record.formid == form::mainwindow && record.mywindowid == noid &&
            record.viewid == currentview && !record.text.empty())
            drawtextitem(std::int16_t(item));
    }
}

int titlebarheight()
{
    return skinbitmaps.controlpanel.height();
}

// Whether anything the full repaint draws after the title bar reaches onto it.
bool titlebarcovered()
{
    if (skinpreviewmode == 1)
        return true;
    const int band = titlebarheight();
    for (std::uint16_t id = 0; id < mywindowcount; ++id) {
        const mywindow &box = mywindows[id];
        if (box.formid == form::mainwindow && box.visible == 1 && (box.y < band || dimswholewindow(id)))
            return true;
    }
    if (profileoptions.drawwindowshadows != 0 &&
        (savingonthewayout() || formvisible(form::fileselector) || formvisible(form::eventselector)))
        return true;
    return false;
}

// The free-standing parts of the main window that lie on the title bar, drawn
// again over it in the full repaint's order.
void drawtitlebarparts(canvas &picture)
{
    const int band = titlebarheight();
    for (int index = 0; index < skinelementcount; ++index) {
        const skinelement &element = skinelements[index];
        if (element.inuse == 1 && element.formid == form::mainwindow && element.mywindowid == noid &&
            element.shown == 1 && element.y < band)
            drawskinelement(std::int16_t(index), 0);
    }
    for (const textfield &field : textfields) {
        if (field.name.empty() || field.formid != form::mainwindow || field.mywindowid != noid || field.shown != 1 ||
            field.y >= band)
            continue;
        picture.font.style = 0;
        picture.font.colour = colourline(skinline::fieldtextcolour);
        picture.font.height = line(skinline::fieldfontheight);
        drawtransparent(picture, field.x, field.y, field.imagelist);
        if (!field.text.empty())
            drawfieldtext(picture, field, 0, 0, maskedtextfield(field));
    }
    for (int item = 0; item < textitemcount; ++item) {
        const textitem &record = textitems[item];
        if (!record.name.empty() && record.formid == form::mainwindow && record.mywindowid == noid &&
            record.viewid == currentview && !record.text.empty() && record.y < band)
            drawtextitem(std::int16_t(item));
    }
}

// While the profile is locked the tool bar's buttons take no press: they are
// drawn faded halfway into the bar, the view's own button unticked, so that
// only the lock, File, Minimise and Exit look alive.
constexpr std::string_view inactivewhilelocked[] = {"dailyview",    "generalview", "monthlyview",  "todoview",
                                                    "contactsview", "billsview",   "calculator",   "timer",
                                                    "search",       "today",       "timerdropdown"};

// Each pixel of the rectangle halfway to the bar's own pixel under it; with
// barfirst the bar's pixel itself.
void fadeintobar(canvas &picture, int x, int y, int width, int height, bool barfirst)
{
    const canvas &bar = skinbitmaps.controlpanel;
    for (int row = std::max(0, y); row < y + height && row < bar.height(); ++row)
        for (int column = std::max(0, x); column < x + width && column < bar.width(); ++column) {
            const std::uint32_t under = bar.pixel(column, row);
            const std::uint32_t now = barfirst ? under : picture.pixel(column, row);
            if (under != invalidcolour && now != invalidcolour)
                picture.setpixel(column, row, ((now & 0xFEFEFE) >> 1) + ((under & 0xFEFEFE) >> 1));
        }
}

void fadelockedtoolbar(canvas &picture)
{
    if (!programlocked)
        return;
    for (std::string_view name : inactivewhilelocked) {
        const std::int16_t index = findskinelement(name);
        if (index < 0 || skinelements[index].shown != 1)
            continue;
        const skinelement &element = skinelements[index];
        const int width = skinimagewidth(element.image);
        const int height = skinimageheight(element.image);
        if (element.state != 0) {
            // The ticked picture gives way to the plain one on the bar's own ground.
            fadeintobar(picture, element.x, element.y, width + 1, height + 1, true);
            skinimagelist.draw(picture, element.x, element.y, element.image);
        }
        fadeintobar(picture, element.x, element.y, width, height, false);
    }
    const std::int16_t field = findtextfield("search");
    if (field >= 0 && textfields[field].shown == 1)
        fadeintobar(picture, textfields[field].x, textfields[field].y, textfields[field].width,
                    textfields[field].imagelist.height(), false);
}

} // namespace

void createprogramwindows()
{
    for (const formdefinition &definition : programforms)
        createform(definition.form, definition.title,
                   definition.form == form::mainwindow       ? mainformhandlers()
                   : definition.form == form::calculator     ? calculatorformhandlers()
                   : definition.form == form::splash         ? splashscreenhandlers()
                   : definition.form == form::eventselector  ? eventselectorhandlers()
                   : definition.form == form::unlock         ? unlockformhandlers()
                   : definition.form == form::fileselector   ? fileselectorhandlers()
                   : definition.form == form::newdaygreeting ? newdaygreetinghandlers()
                   : definition.form == form::newyearsetup   ? newyearsetuphandlers()
                                                             : formhandlers{});
    setmainform(form::mainwindow);
    installsessionend();
    // Typing counts as activity for the idle lock, in a field as on the window.
    editboxhandlers typing = maineditboxhandlers();
    typing.keydown = [](int key, bool, bool) {
        noteprofileinhand();
        inactivityseconds = 0;
        if (const int code = virtualkeycode(key); code > 0)
            maineditboxKeyDown(std::uint16_t(code));
    };
    createeditbox(form::mainwindow, typing);
    createeditbox(form::unlock, {[](int key, bool, bool) {
                                     if (const int code = virtualkeycode(key); code > 0)
                                         unlockeditboxKeyDown(std::uint16_t(code));
                                 },
                                 nullptr});
    setformpicture(form::unlock, [] { return pictureof(unlockprogramformimage); });
    createeditbox(form::fileselector, {[](int key, bool, bool) {
                                           inactivityseconds = 0;
                                           if (const int code = virtualkeycode(key); code > 0)
                                               fileselectoreditboxKeyDown(std::uint16_t(code));
                                       },
                                       nullptr});
    setformpicture(form::fileselector, [] { return pictureof(fileselectorformimage); });
    mywindowlistpainter = drawlistrows;
    setformpicture(form::mainwindow, mainwindowpicture);
    setformpicture(form::calculator, [] { return pictureof(calculatorformimage); });
    setformpicture(form::splash, [] { return pictureof(splashscreenformimage); });
    setformpicture(form::eventselector, [] { return pictureof(eventselectorformimage); });
    setformpicture(form::newdaygreeting, [] { return pictureof(newdaygreetingformimage); });
    setformpicture(form::newyearsetup, [] { return pictureof(newyearsetupformimage); });
    firstshowpending = 1;
}

void holdmainrepaints()
{
    ++repaintholds;
}

void releasemainrepaints()
{
    if (repaintholds > 0 && --repaintholds > 0)
        return;
    if (std::exchange(repaintwanted, false))
        refreshmainwindow();
}

void refreshmainwindow()
{
    // Locked, the window is as high as what it shows, the File menu open or not.
    fitlockedwindow();
    if (paintingsuspended)
        return;
    if (repaintholds > 0) {
        repaintwanted = true;
        return;
    }
    canvas &picture = programformimage;
    if (picture.empty())
        return;
    if (currentview == view::reminderlog)
        followreminderlog();
    // The readouts take the skin's font; the other painters set the same one.
    picture.font.name = skinsettings[skinline::fontname].text;

    if (skinpreviewmode == 1) {
        drawpreview(picture);
    } else {
        drawtitlebar();
        drawmainbackground();
        drawmainelements();
        drawtextfields();
        drawviewparts();
        fadelockedtoolbar(picture);
    }

    drawmywindows(picture);
    drawskininfo(picture);
    if (profileoptions.drawwindowshadows != 0) {
        if (openmywindow == noid && savingonthewayout())
            dimcanvasarea(picture, 0, 0, picture.width(), picture.height(), line(skinline::dimlevel));
        drawwindowshadows(picture);
    }
    repaintform(form::mainwindow);
}

void refreshtitlebar()
{
    if (paintingsuspended || programformimage.empty())
        return;
    // The second's repaint also shows what the clock changed in a log in view.
    if (titlebarcovered() || (currentview == view::reminderlog && followreminderlog())) {
        refreshmainwindow();
        return;
    }
    canvas &picture = programformimage;
    picture.font.name = skinsettings[skinline::fontname].text;
    drawtitlebar();
    drawtitlebarparts(picture);
    fadelockedtoolbar(picture);
    repaintform(form::mainwindow);
}

void drawtitlebar()
{
    if (paintingsuspended)
        return;
    canvas &picture = programformimage;
    picture.draw(0, 0, skinbitmaps.controlpanel);
    if (currentview == view::monthlycalendar && skinsettings[skinline::calendartitlebackground].flag != 0)
        picture.draw(line(skinline::calendartitlebackgroundx), line(skinline::calendartitlebackgroundy),
                     skinbitmaps.controlpanelcalendarbg);

    drawdate();
    drawclock();
    drawtimerreadout();

    picture.font.height = line(skinline::fieldfontheight);
    const bool blinking = (reminderwaitingwhilelocked || reminderwaitinginquietmode) && reminderblinkphase == 1;
    picture.font.colour = blinking ? colourline(skinline::emphasiscolour) : colourline(skinline::profilenamecolour);
    picture.font.style = fontbold;
    const std::string name = titlebarprofiletext();
    int x = line(skinline::minimisex) - 10 - picture.textwidth(name);
    if (quietmode)
        x -= 20;
    picture.textout(x, line(skinline::profilenamey), name);

    picture.font.style = 0;
    picture.font.colour = colourline(skinline::textcolour);

    if (quietmode && quietmodeblinkphase) {
        const std::int16_t save = findskinelement("saveprofile");
        skinimagelist.draw(picture, line(skinline::minimisex) - 25, save >= 0 ? skinelements[save].y : 0,
                           imageslot::quietmodeicon);
    }
}

void drawmainbackground()
{
    if (paintingsuspended)
        return;
    canvas &picture = programformimage;
    picture.draw(0, titlebarheight(), skinbitmaps.mainview);
    const bool chooseropen = openmywindow == mywindowid::skinchooser || mywindows[mywindowid::skinchooser].visible == 1;
    if (!chooseropen) {
        picture.font.style = fontbold;
        picture.font.height = line(skinline::commonfontheight);
        picture.font.colour = colourline(skinline::taglinecolour);
        if (!programlocked)
            picture.textout(line(skinline::taglinex),
                            picture.height() - line(skinline::commonfontheight) - line(skinline::taglinebottom),
                            taglinetext);
    }
    drawviewheading();
}

void drawdate()
{
    canvas &picture = programformimage;
    picture.font.style = styleline(skinline::datestyle);
    picture.font.height = line(skinline::datefontheight);
    picture.font.colour = colourline(skinline::clockcolour);

    const int day = currentdate.todayday;
    std::string weekday;
    getdayname(weekdayofdate(day, currentdate.todaymonth, currentdate.todayyear), 1, weekday);
    const std::string first = weekday + " " + std::to_string(day);
    picture.textout(line(skinline::datex), line(skinline::datey), first);

    // The suffix follows the number directly: pulled 5 pixels back it ran into
    // the last digit in the installed fonts.
    int x = line(skinline::datex) + picture.textwidth(first);
    picture.font.height = line(skinline::datefontheight) - line(skinline::datefontheight) / 3;
    const std::string suffix = ordinalsuffix(day);
    picture.textout(x, line(skinline::datey) + line(skinline::smalltexty), suffix);

    x += picture.textwidth(suffix) + 5;
    picture.font.height = line(skinline::datefontheight);
    std::string month;
    getmonthname(std::int16_t(currentdate.todaymonth), 1, month);
    picture.textout(x, line(skinline::datey), month + " " + std::to_string(currentdate.todayyear));
}

void drawclock()
{
    canvas &picture = programformimage;
    picture.font.style = styleline(skinline::clockstyle);
    picture.font.colour = colourline(skinline::clockcolour);

    const int hour = currenttime.currenthour;
    const std::string text = clockreadouttext(hour, currenttime.currentminute, profileoptions.displaymilitarytime != 0);
    picture.font.height = line(skinline::clockfontheight);
    // A two-digit hour starts one "1" further left, so the colon stays put.
    const bool twodigithour = hour == 0 || hour > 9;
    const int offset = twodigithour ? picture.textwidth("1") : 0;
    picture.textout(line(skinline::clockx) - offset, line(skinline::clocky), text);

    const int x = line(skinline::clockx) + picture.textwidth(text) - offset;
    picture.font.height = line(skinline::clockfontheight) / 2;
    picture.textout(x, line(skinline::clocky) + line(skinline::smalltexty), currenttime.ampmtext);
}

void drawtimerreadout()
{
    canvas &picture = programformimage;
    picture.font.style = styleline(skinline::countdownstyle);
    picture.font.height = line(skinline::countdownfontheight);
    picture.font.colour = colourline(skinline::textcolour);
    picture.textout(line(skinline::countdownx), line(skinline::countdowny),
                    countdownreadouttext(countdowntimer.hours, countdowntimer.minutes, countdowntimer.seconds));
}

std::string clockreadouttext(int hour, int minute, bool military)
{
    const std::string hourtext = hour != 0 ? std::to_string(hour) : military ? "00" : "12";
    return hourtext + ":" + twodigits(minute);
}

std::string titlebarprofiletext()
{
    std::string name =
        activeprofilefile.size() > 4 ? activeprofilefile.substr(0, activeprofilefile.size() - 4) : std::string();
    if (programlocked)
        name += " (LOCKED)";
    return name;
}
