#include "shell/startup.h"

#include "calculator/converter.h"
#include "organiser/daytable.h"
#include "organiser/reminderdispatch.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/popupprocess.h"
#include "platform/sessionend.h"
#include "platform/singleinstance.h"
#include "platform/soundplayer.h"
#include "platform/startuptimeline.h"
#include "platform/system.h"
#include "platform/timers.h"
#include "profiles/autostart.h"
#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/profileprefs.h"
#include "profiles/profilereadahead.h"
#include "profiles/profilesaving.h"
#include "shell/deferredactions.h"
#include "shell/listrefill.h"
#include "shell/maininput.h"
#include "shell/mainwindow.h"
#include "shell/programhooks.h"
#include "shell/skinload.h"
#include "shell/splash.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "skin/deferredactionids.h"
#include "skin/formids.h"
#include "skin/listboxes.h"
#include "skin/messageboxes.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"
#include "skin/viewids.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

std::uint8_t firstshowpending = 0;
std::uint8_t firstskinload = 0;
std::string startuperrortext;

namespace
{

constexpr const char *skinscanfailure = "Error loading Skin Resources. Orvane will now terminate...";
constexpr const char *procmissing = "Unable to read files: /proc is not mounted. Orvane will now terminate...";
constexpr const char *runbystartupswitch = "/runbywinstartup";
constexpr int startupwaitms = 5000;

bool startedbystartup = false;

// A terminal start-up failure: the box, then the program ends 100 ms later.
// The 100 ms timer may not run yet when the failure came before the part
// tables were reset, so it is started here; without it the program would be
// left running with no window.
void reportterminalstartupfailure()
{
    setbusycursor(false);
    showsystemmessage("Orvane Terminal Error", startuperrortext);
    enabletimer(programtimer::generalpurpose, true);
    scheduledeferredaction(deferredaction::terminate, 100);
}

void splitprogrampath(const std::string &path)
{
    folderandname parts = splitpath(path);
    exefilename = std::move(parts.name);
    programfolder = std::move(parts.folder);
}

// The second half of the first show: after the optional wait at session start.
void finishfirstshow();
// What the start does once the main window's first picture is on screen.
void processfirstminute();

} // namespace

void scanskinfolders()
{
    for (std::string &name : skinnames)
        name.clear();
    skincount = 0;
    const auto folders = listsubfolders(joinpath(programfolder, "Skins"));
    if (!folders) {
        startuperrortext = skinscanfailure;
        return;
    }
    for (const std::string &folder : *folders) {
        if (skincount >= maxskinnames)
            break;
        skinnames[skincount++] = folder;
    }
    defaultskinindex = noid;
    for (std::uint16_t index = 0; index < skincount; ++index)
        if (skinnames[index] == defaultskinname) {
            defaultskinindex = index;
            break;
        }
    profileoptions.skinname = defaultskinname;
}

void programstartup()
{
    // Busy from the first moment the splash shows, the wait at session start
    // included, until the main window is up.
    setbusycursor(true);
    const datetime now = currentdatetime();
    std::srand(unsigned(std::time(nullptr)) ^ unsigned(now.millisecond * 7919));

    readcurrenttime();
    previousampmtext = currenttime.ampmtext;
    nowhhmm = currenttimehhmm();
    lastprocessedtime.hhmm = nowhhmm;
    readcurrentdate();
    lastprocessedtime.day = currentdate.todayday;
    lastprocessedtime.month = currentdate.todaymonth;
    lastprocessedtime.year = currentdate.todayyear;

    lastprocessedminute = 0;
    timeupdatepending = 0;
    tempprofileactive = 0;

    splitprogrampath(programfilepath());
    aboutinfo[7] = isdesktopedition() ? "Desktop Version 1.11" : "Portable Media Version 1.11";
    audiounavailable = 0;
    setformsize(form::mainwindow, formwidth(form::mainwindow), mainwindowheight);

    setdatafolder();
    setdocumentsfolder();
    if (heldfilesreopen())
        scanskinfolders();
    else
        startuperrortext = procmissing;

    if (startuperrortext.empty()) {
        releaseskinresources();
        // Empties the profile's tables too: the empty year is built once.
        resetskintables();
        createskinbitmaps();
        // A first run writes files that belong together: a signal waits for them.
        setsessionendwait(sessionendwait::writes, true);
        const bool preferencesread = loadglobalpreferences();
        setsessionendwait(sessionendwait::writes, false);
        markstartup("global preferences read");
        loadskinresources();
        markstartup("skin resources read");
        centreformonscreen(form::splash);
        showform(form::splash);
        markstartup("splash shown");
        // The skin's resources start from a clean error text: an unreadable
        // preferences file must still end the start, not run on without it.
        if (!preferencesread && startuperrortext.empty())
            startuperrortext = globalpreferencesunreadable;
    }
    if (!startuperrortext.empty()) {
        reportterminalstartupfailure();
        return;
    }
    lockonload = 1;
    paintingsuspended = 1;
    enabletimer(programtimer::timeupdater, false);
    enabletimer(programtimer::countdown, false);
    // The splash is seen before the skin load takes the thread.
    whenformpainted(form::splash, [] {
        markstartup("splash painted");
        if (!startedbystartup) {
            finishfirstshow();
            return;
        }
        // At session start the desktop is still settling: wait, but keep the
        // event loop (and the splash) alive meanwhile. The wait is told on
        // the standard error, where a session keeps its programs' words.
        std::fprintf(stderr, "Orvane: started with the session: waiting %d ms before the main window shows\n",
                     startupwaitms);
        runlater(
            [] {
                std::fprintf(stderr, "Orvane: the wait at session start is over\n");
                finishfirstshow();
            },
            startupwaitms);
    });
}

namespace
{

bool todayhasgeneralreminder(std::int16_t today)
{
    if (today < 0 || today >= daytablesize)
        return false;
    for (const generalreminder &slot : daytable[today].general)
        if (!slot.text.empty())
            return true;
    return false;
}

} // namespace

void showstartupview(std::uint8_t newdayflag)
{
    // A new day waits for no edit: the box or the pick under way keeps its
    // view, and the day is chosen when the user next goes to it.
    if (newdayflag == 1 && editinprogress())
        return;
    selectedday = finddayrecord(currentdate.todayday, currentdate.todaymonth);
    setweekdays();
    // Today's general reminders are seen in their view: the dispatch leaves
    // them to it (and to the greeting) while "switchtogeneralview" is on.
    const bool general =
        todayhasgeneralreminder(selectedday) || (newdayflag == 1 && profileoptions.switchtogeneralview != 0);
    const view::id first = general ? view::general : view::daily;
    hidemainviewelements(currentview);
    currentview = first;
    returnview = first;
    if (general)
        if (const std::int16_t list = findlistbox("generalreminders"); list >= 0) {
            listboxes[list].toprow = 0;
            listboxes[list].rememberedrow = 0;
        }
    showmainview(first);
    if (general)
        refreshlist("generalreminders");
    refreshmainwindow();
}

void mainformshow()
{
    if (!firstshowpending)
        return;
    firstskinload = 1;
    programstartup();
    if (!startuperrortext.empty())
        firstshowpending = 0;
}

namespace
{

void finishfirstshow()
{
    // Nothing is seen until the window is shown: one repaint at the end does.
    holdmainrepaints();
    // Nor does the window wait on the disk: what the load and the first
    // minute save of the preferences is written once it is up, before
    // anything the minute found can show (the start's completion waits).
    holdpreferencessaves();
    loadskin();
    // After a fall-back the reload to the default skin is pending: it must not
    // try the broken profile skin again.
    if (!paintingsuspended)
        ignoreprofileskin = 0;
    if (!startuperrortext.empty()) {
        setbusycursor(false);
        releasemainrepaints();
        writeheldpreferences();
        firstshowpending = 0;
        return; // the skin loader has reported it and armed its own follow-up
    }
    previousampmtext = currenttime.ampmtext;
    timeupdatepending = 0;
    inactivityseconds = 0;
    autosaveseconds = 0;
    initconverterunitnames();
    // The first view as the first minute processing leaves it: a new day's
    // own (which that processing chooses again) where it brings one.
    showstartupview(nextminutebringsnewday() ? 1 : 0);
    markstartup("first view chosen");
    if (tempprofileactive)
        showgeneralmessage(startupprofilemissingtitle, startupprofilemissing, 1);
    const bool autostartfailed = std::exchange(firstrunautostartfailed, std::uint8_t(0)) != 0;
    if (std::exchange(firstrunsavefailed, std::uint8_t(0)))
        showgeneralmessage(savefailedtitle, savefailedtext, 1);
    else if (autostartfailed)
        showgeneralmessage(autostartfailedtext, autostartfailedmessage, 1);
    refreshmainwindow();
    setbusycursor(false);

    // Back in the show handler.
    if (!firstrunpending)
        hideform(form::splash);
    // What the window's first picture does not show, the first minute's
    // processing (a new day's replays of the bills, the reminders due, the
    // greeting and the new year's setup to come), comes once that picture is
    // on screen. Until then the clock's tick waits, and so does what the user
    // does with the window, to be taken in its order after it.
    enabletimer(programtimer::timeupdater, false);
    holdmaininput();
    releasemainrepaints();
    markstartup("main window drawn");
    showform(form::mainwindow);
    markstartup("main window shown");
    // A first run's splash stays as the welcome window, with its OK. A
    // message of the start would lie unseen under it, and hold its OK (the
    // main window's box takes the presses): it waits until the welcome and
    // its tip are answered.
    if (formvisible(form::splash)) {
        waitstandingboxes();
        showwelcomewindow();
    }
    firstshowpending = 0;
    whenformpainted(form::mainwindow, processfirstminute);
}

void processfirstminute()
{
    processtimeupdate();
    markstartup("first minute processed");
    // What fell due while the program was away shows without waiting for the next minute.
    dispatchduereminders();
    markstartup("due reminders dispatched");
    enabletimer(programtimer::timeupdater, true);
    // The saves the load and the first minute held are written now, before
    // anything that minute found shows: the start's completion waits for them.
    writeheldpreferences();
    scheduledeferredaction(deferredaction::completestartup, 100);
    releasemaininput();
}

} // namespace

int programmain(int argc, char **argv)
{
    // A later start hands over before the application is made: it ends at
    // once and never opens the display.
    if (claimsingleinstance("orvane") == instanceclaim::handedover)
        return 0;
    markstartup("single instance claimed");
    // Each on a thread of its own while the application is made: the
    // system's font configuration, which the splash's text waits for, and
    // the profile's data, which the main window waits for. On a machine of
    // two cores both slow the application's making, but by less than they
    // slowed the splash and the main window when they ran beside those.
    readfontconfiguration();
    startprofilereadahead();
    createapplication(argc, argv, "Orvane");
    markstartup("application made");
    // The font list itself needs the application.
    preparefonts();
    // A reminder due at the start sounds once the start is complete: its
    // player would compete with the first window for the processor.
    holdsoundplayerlaunch(true);
    // A reminder due at the start pops up once the start is complete too:
    // its program would compete with the first window for the processor.
    holdpopupprogramlaunch(true);
    applyclockfromenvironment();
    startedbystartup = argc > 1 && std::string(argv[1]) == runbystartupswitch;
    serveshowrequests([] { bringformtofront(form::mainwindow); });

    registerprogramhooks();
    settimerhandler(programtimer::generalpurpose, generalpurposetimerTimer);
    // Idle, with nothing armed, the 100 ms timer does not wake the program.
    settimerwork(programtimer::generalpurpose, deferredactionarmed);
    settimerhandler(programtimer::timeupdater, timeupdatertimerTimer);
    createprogramwindows();
    markstartup("windows created");
    // The first show: the window itself appears at its end.
    mainformshow();
    const int status = runapplication();
    // Every way out but the end of the session (which ends the process on
    // its own) comes back here.
    closepopuplinksocket();
    return status;
}
