#include "shell/skinload.h"

#include "bills/billwindows.h"
#include "calculator/calculatorwindow.h"
#include "organiser/countdown.h"
#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "organiser/eventselector.h"
#include "organiser/monthselector.h"
#include "organiser/reminderpopuppicture.h"
#include "organiser/repeatwindow.h"
#include "platform/clock.h"
#include "platform/editbox.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/startuptimeline.h"
#include "platform/timers.h"
#include "profiles/editions.h"
#include "profiles/fileselectorwindow.h"
#include "profiles/globalprefs.h"
#include "profiles/newyearsetup.h"
#include "profiles/profiledata.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "profiles/removabledrives.h"
#include "shell/deferredactions.h"
#include "shell/interaction.h"
#include "shell/mainwindow.h"
#include "shell/mainwindowdefinition.h"
#include "shell/skinchooser.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "shell/waysout.h"
#include "skin/dates.h"
#include "skin/deferredactionids.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/messageboxes.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinmapping.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <utility>

skinloadstate skinloadkept;
std::uint8_t (&skinreloadsaved)[5] = skinloadkept.skinreloadsaved;

void resetskinloadstate()
{
    skinloadkept = skinloadstate{};
}

namespace
{

constexpr int logox = 8;
constexpr int logoy = 30;
// A preferences file is some 60 short lines.
constexpr std::uint64_t profilepreferenceslimit = 1u << 20;
constexpr int profileskinline = 4;

// Forms whose edit box takes the skin's field font: main window, file
// selector, event selector, unlock.
constexpr form::id editboxforms[] = {form::mainwindow, form::fileselector, form::eventselector, form::unlock};

constexpr const char *terminalerrortitle = "Orvane Terminal Error";
constexpr const char *profileskinunusable = "Unable to load Profile Skin. Attempting to load Default Skin...";
constexpr const char *skinresourcesunusable = "Unable to load skin resources";
constexpr const char *skinpicturesfallback = "Error loading Skin Resources. Attempting to load Default Skin...";
constexpr const char *skinpicturesterminal = "Error loading Skin Resources. Orvane will now terminate...";
constexpr const char *skinmappingfallback = "Error loading Skin Mapping Data. Attempting to load Default Skin...";
constexpr const char *skinmappingterminal = "Error loading Skin Mapping Data. Orvane will now terminate...";

struct windowpieces {
    canvas top;
    canvas middle;
    canvas bottom;
};

std::int16_t defaultskin()
{
    return std::int16_t(defaultskinindex);
}

// The skin's value file; on failure the start-up error text says whether the
// default skin takes over or the program ends.
void loadskinmappingorreport()
{
    if (!loadskinmapping())
        startuperrortext = currentskinindex == defaultskin() ? skinmappingterminal : skinmappingfallback;
}

bool loadcalculatorpieces(std::int16_t skin, windowpieces &pieces)
{
    const std::string folder = skinfolderpath(skin);
    return !folder.empty() && readskinpicture(folder, "\\Window\\calcwindowtopsection.bmp", pieces.top) &&
           readskinpicture(folder, "\\Window\\calcwindowmidsection.bmp", pieces.middle) &&
           readskinpicture(folder, "\\Window\\calcwindowbotsection.bmp", pieces.bottom);
}

// The skin line of the active profile's preferences file, decoded; nothing
// when the file cannot be read. The tutorial opened from the file selector
// takes the preferences of the profile that was open, its skin among them:
// the skin's values are read from the skin its pictures will come from.
std::optional<std::string> readprofileskinname()
{
    if (activeprofilefile.empty())
        return std::nullopt;
    const std::optional<std::string> contents =
        istutorialprofile(activeprofilefile) && !carriedtutorialpreferences.empty()
            ? std::optional<std::string>(carriedtutorialpreferences)
            : readwholefile(joinpath(profilefolder, activeprofilefile), profilepreferenceslimit);
    if (!contents)
        return std::nullopt;
    std::size_t start = 0;
    for (int line = 1; line < profileskinline; ++line) {
        const std::size_t end = contents->find('\n', start);
        if (end == std::string::npos)
            return std::nullopt;
        start = end + 1;
    }
    if (start >= contents->size())
        return std::nullopt;
    std::size_t end = contents->find('\n', start);
    if (end == std::string::npos)
        end = contents->size();
    std::string_view encoded(contents->data() + start, end - start);
    if (!encoded.empty() && encoded.back() == '\r')
        encoded.remove_suffix(1);
    std::string name;
    if (!decodefiletext(encoded, name))
        return std::nullopt;
    return name;
}

// Index of the installed skin with exactly this name; -1 when there is none
// or the name could reach outside "Skins".
std::int16_t findinstalledskin(const std::string &name)
{
    if (!plainskinname(name))
        return -1;
    for (std::uint16_t index = 0; index < skincount && index < maxskinnames; ++index)
        if (skinnames[index] == name)
            return std::int16_t(index);
    return -1;
}

void composeaboutbackground(const canvas &top, const canvas &middle, const canvas &bottom)
{
    canvas &background = skinbitmaps.aboutbackground;
    composeframe(background, top, middle, bottom);
    // The program's logo is part of the program, not of any skin. Read for
    // each composition (a skin load) and let go: the about background holds
    // the logo drawn, and a megabyte kept besides for the next skin change is
    // not worth the millisecond its reading takes.
    background.draw(logox, logoy, readeditionlogo());
    splashscreenformimage.draw(0, 0, background);
}

// Every window's parts, defined afresh in this fixed order so that each part
// gets the same slot on every load: calculator, reminder pop-up, new-day
// greeting, file selector, event selector, unlock, new-year setup, main window.
void definewindows()
{
    buildcalculatorwindow();
    buildreminderpopupwindow();
    buildfileselectorwindow();
    buildeventselectorwindow();
    buildunlockprogramwindow();
    buildnewyearsetupwindow();
    buildmainwindow();
}

void setelementstate(std::string_view name, std::uint16_t state)
{
    const std::int16_t element = findskinelement(name);
    if (element >= 0)
        skinelements[element].state = state;
}

// The AM/PM switches are buttons in the daily entry line and texts in the copy window.
void setelementcaption(std::string_view name, const std::string &caption)
{
    if (const std::int16_t element = findskinelement(name); element >= 0)
        skinelements[element].caption = caption;
    else if (const std::int16_t item = findtextitem(name); item >= 0)
        textitems[item].text = caption;
}

void forgetsplashpieces()
{
    skinloadkept.splashpiecesfolder.clear();
    skinloadkept.splashpieces = skinbitmapset{};
}

// Every image and skin bitmap of the skin, or the failure text.
void loadskinpictures()
{
    if (formvisible(form::calculator))
        hideform(form::calculator);
    const std::string folder = skinfolderpath(currentskinindex);
    skinbitmapset *readalready = folder == skinloadkept.splashpiecesfolder ? &skinloadkept.splashpieces : nullptr;
    const bool loaded = !folder.empty() && loadskinimages(folder) &&
                        loadskinbitmaps(folder, skinsettings[skinline::calendartitlebackground].flag != 0, readalready);
    forgetsplashpieces();
    if (!loaded)
        startuperrortext = currentskinindex == defaultskin() ? skinpicturesterminal : skinpicturesfallback;
}

void applyskintowindows()
{
    tabgap = std::int16_t(skinsettings[skinline::generalviewx].number -
                          (skinsettings[skinline::dailyviewx].number + skinimagewidth(imageslot::largesquare)));
    headingleft = skinsettings[skinline::listleft].number;

    const std::string &fieldfont = skinsettings[skinline::fontname].text;
    for (form::id form : editboxforms)
        seteditboxfont(form, installedfontname(fieldfont), skinsettings[skinline::fieldfontheight].number);
    seteditboxpassword(form::unlock, true);

    const int mainwidth = skinbitmaps.mainview.width();
    programformimage = canvas(mainwidth, mainwindowheight);
    programformimage.font.name = fieldfont;
    programformimage.font.colour = skinsettings[skinline::textcolour].colour;
    setformsize(form::mainwindow, mainwidth, mainwindowheight);

    skinimagesizes[imageslot::tickbox] = {skinsettings[skinline::tickboxwidth].number,
                                          skinsettings[skinline::tickboxheight].number};
}

void showfirstview()
{
    rebuildallmywindows();
    resetrepeatwindow();
    resetignorewindow();
    resetnewbillform();
    resettransactioneditor();
    setelementstate("dailyview", 1);
    setelementstate("profilepreferencesgeneralgeneral", 1);
    setelementstate("profilepreferencesgeneralprofile", 1);
    showsearchchoices();
    currentview = view::daily;
    showmainview(view::daily);
    for (const char *name : {"dailyreminderampm", "fromampm", "toampm"})
        setelementcaption(name, currenttime.ampmtext);
}

// The timers and pending actions as they were before a reload.
void restoretimers()
{
    if (firstskinload) {
        firstskinload = 0;
        enabletimer(programtimer::timeupdater, true);
        return;
    }
    deferredactions[deferredaction::newdaygreeting].active = skinreloadsaved[skinreloadslot::newdaygreeting];
    enabletimer(programtimer::timeupdater, skinreloadsaved[skinreloadslot::timeupdater] != 0);
    // A running countdown goes on from where it was.
    if (skinloadkept.countdowncopied) {
        countdowntimer.hours = skinloadkept.countdowncopy[0];
        countdowntimer.minutes = skinloadkept.countdowncopy[1];
        countdowntimer.seconds = skinloadkept.countdowncopy[2];
        skinloadkept.countdowncopied = false;
    }
    enabletimer(programtimer::countdown, skinreloadsaved[skinreloadslot::countdown] != 0);
    deferredactions[deferredaction::reminderpopup].active = skinreloadsaved[skinreloadslot::reminderpopup];
    wakeuptimer(programtimer::generalpurpose);
}

// A failed load: a skin other than the default gives way to the default skin
// in a reload half a second later; the default skin's failure ends the program.
void reportskinfailure()
{
    setbusycursor(false);
    if (startuperrortext == skinpicturesfallback || startuperrortext == skinmappingfallback) {
        showsystemmessage(criticalerrortitle, startuperrortext);
        setbusycursor(true);
        currentskinindex = defaultskin();
        ignoreprofileskin = 1;
        startuperrortext.clear();
        paintingsuspended = 1;
        scheduledeferredaction(deferredaction::reload, 500);
        return;
    }
    showsystemmessage(terminalerrortitle, startuperrortext);
    // The end comes through the 100 ms timer, which must be running for it.
    enabletimer(programtimer::generalpurpose, true);
    scheduledeferredaction(deferredaction::terminate, 100);
}

// A profile opened at another moment than its stamp: its preferences are
// saved at once, so the file says when the profile was last opened.
void saveloadstamp()
{
    if (tempprofileactive)
        return;
    const datetime now = currentdatetime();
    if (datetominutes(lastcheckstamp.year, lastcheckstamp.month, lastcheckstamp.day, lastcheckstamp.hhmm) ==
        datetominutes(now.year, now.month - 1, now.day, now.hour * 100 + now.minute))
        return;
    timeupdatepending = 1;
    if (profilestorageready(savepath::profileload) && !saveprofilepreferences(activeprofilefile))
        reportsavefailure(savepath::profileload);
}

} // namespace

void loadskinresources()
{
    setformsize(form::splash, splashscreenformimage.width(), splashscreenformimage.height());
    skinbitmaps.aboutbackground = canvas(splashscreenformimage.width(), splashscreenformimage.height());
    startuperrortext.clear();
    forgetsplashpieces();

    // The skin that was asked for, -1 when the profile names none that is installed.
    std::int16_t wanted = currentskinindex;
    if (!ignoreprofileskin) {
        const std::optional<std::string> name = readprofileskinname();
        if (!name) {
            ignoreprofileskin = 1;
            currentskinindex = wanted = defaultskin();
        } else {
            profileoptions.skinname = *name;
            wanted = findinstalledskin(*name);
            if (wanted >= 0)
                currentskinindex = wanted;
        }
    }

    windowpieces pieces;
    std::string fallbacktext;
    if (wanted < 0 || !loadcalculatorpieces(currentskinindex, pieces)) {
        fallbacktext = profileskinunusable;
    } else {
        // A skin whose value file is broken gives way to the default skin here
        // and now, the same way a skin without its pieces does.
        loadskinmappingorreport();
        if (startuperrortext == skinmappingfallback) {
            fallbacktext = startuperrortext;
            startuperrortext.clear();
        }
    }

    if (!fallbacktext.empty()) {
        // A failing default skin has no default to fall back to: no word of one.
        if (wanted != defaultskin()) {
            setbusycursor(false);
            showsystemmessage(criticalerrortitle, fallbacktext);
            setbusycursor(true);
        }
        ignoreprofileskin = 1;
        currentskinindex = defaultskin();
        if (!loadcalculatorpieces(currentskinindex, pieces))
            startuperrortext = skinresourcesunusable;
        else
            loadskinmappingorreport();
    }

    if (startuperrortext.empty()) {
        composeaboutbackground(pieces.top, pieces.middle, pieces.bottom);
        skinloadkept.splashpiecesfolder = skinfolderpath(currentskinindex);
        skinloadkept.splashpieces.calcwindowtopsection = std::move(pieces.top);
        skinloadkept.splashpieces.calcwindowmidsection = std::move(pieces.middle);
        skinloadkept.splashpieces.calcwindowbotsection = std::move(pieces.bottom);
    }
    drawaboutwindow();
}

void makeaboutpictures()
{
    if (!splashscreenformimage.empty() && !skinbitmaps.aboutbackground.empty())
        return;
    makesplashpicture();
    skinbitmaps.aboutbackground = canvas(splashscreenformimage.width(), splashscreenformimage.height());
    // The loaded skin's calculator pieces are the ones the load composed from.
    composeaboutbackground(skinbitmaps.calcwindowtopsection, skinbitmaps.calcwindowmidsection,
                           skinbitmaps.calcwindowbotsection);
}

void releaseaboutpictures()
{
    if (formvisible(form::splash))
        return;
    // The window's own copy of the picture on screen goes with them.
    releaseformwindow(form::splash);
    if (splashscreenformimage.empty() && skinbitmaps.aboutbackground.empty())
        return;
    skinbitmaps.aboutbackground = canvas();
    splashscreenformimage = canvas();
}

void loadskin()
{
    fillskinimagesizes();
    if (startuperrortext.empty()) {
        loadprofilepreferences();
        markstartup("profile preferences read");
        loadprofiledata();
        markstartup("profile data read");
        // The packs' notes, special days and reminders are laid afresh around
        // the user's own general reminders; then the kept log finds its
        // reminders in their slots.
        rebuildgeneratedreminders(profileoptions.showcontactbirthdays != 0);
        markstartup("generated reminders laid");
        restorereminderstate();
        followhandledday();
        saveloadstamp();
        markstartup("reminder state restored");
    }
    if (startuperrortext.empty())
        loadskinpictures();
    markstartup("skin pictures read");
    if (!startuperrortext.empty()) {
        reportskinfailure();
        return;
    }

    applyskintowindows();
    centrefirstrunwindow();
    definewindows();
    markstartup("windows defined");
    keepgeneralmessagelook();
    showfirstview();
    markstartup("first view shown");
    recordvolumes();

    paintingsuspended = 0;
    setbusycursor(false);
    hideform(form::fileselector);
    hideform(form::eventselector);
    closeunlockwindow();
    lockprofileafterload();
    refreshmainwindow();
    markstartup("loaded skin drawn");

    restoretimers();
    timeupdatepending = 1;
    profileloadended();
}

void resetskintables()
{
    // A profile loaded (not the same one under a new skin): what waited for
    // the last one's unlock was the last one's to read.
    if (lockonload)
        forgetwaitingboxes();
    profileloadbegins();
    clearprofiledata();
    clearparttables();
    resetinteractionstate();
}

void requestskinreload()
{
    skinreloadsaved[skinreloadslot::newdaygreeting] = deferredactions[deferredaction::newdaygreeting].active;
    skinreloadsaved[skinreloadslot::timeupdater] = timerenabled(programtimer::timeupdater) ? 1 : 0;
    skinreloadsaved[skinreloadslot::countdown] = timerenabled(programtimer::countdown) ? 1 : 0;
    skinreloadsaved[skinreloadslot::reminderpopup] = deferredactions[deferredaction::reminderpopup].active;
    ignoreprofileskin = 0;
    paintingsuspended = 1;
    scheduledeferredaction(deferredaction::reload, 500);
}

void reloadskinandprofile()
{
    enabletimer(programtimer::timeupdater, false);
    enabletimer(programtimer::countdown, false);
    deferredactions[deferredaction::reminderpopup].active = 0;
    if (!skinloadkept.countdowncopied) {
        skinloadkept.countdowncopy[0] = countdowntimer.hours;
        skinloadkept.countdowncopy[1] = countdowntimer.minutes;
        skinloadkept.countdowncopy[2] = countdowntimer.seconds;
        skinloadkept.countdowncopied = true;
    }
    releaseskinresources();
    resetskintables();
    createskinbitmaps();
    loadskinresources();
    loadskin();
    restorecarriedreminderlog();
    releaseaboutpictures();
}
