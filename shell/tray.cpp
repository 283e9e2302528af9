/*
 * Keeps the tray icon, its menu and quiet mode in step with the main window.
 * addprogramtosystemtray builds the icon from the tray pictures with a three-entry menu, and hands
 * it showprogramwindow for the icon's button. EnableQuietMode1Click flips quiet mode and then
 * leans on followquietmode to bring both menu captions and the waiting blink into line. Minimising
 * hides the window only when a tray icon is really there, and a restore docks the calculator
 * before the main window comes forward.
 */
#include "shell/tray.h"

#include "calculator/calculatorwindow.h"
#include "skin/deferredactionids.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"

#include "assets/programpictures.h"
#include "platform/forms.h"
#include "platform/tray.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "shell/deferredactions.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "shell/webhost.h"
#include "skin/skinelements.h"

#include <iterator>
#include <vector>

namespace
{

// The waiting blink is scheduled at this many milliseconds while quiet mode is on.
constexpr std::uint16_t blinkperiodms = 1000;

// Both must hold: an icon the program has shown, on a desktop that has a tray.
bool traypresent()
{
    return trayiconshown() && systemtrayavailable();
}

} // namespace

std::string traytiptext()
{
    return isdesktopedition() ? "Orvane" : "Orvane Portable Media";
}

void followquietmode()
{
    if (quietmode) {
        scheduledeferredaction(deferredaction::waitingblink, blinkperiodms);
    } else {
        // Leaving quiet mode clears its own waiting flag; the blink stops only when no locked-out
        // reminder still needs it.
        reminderwaitinginquietmode = 0;
        // A reminder held back by the lock keeps its blinking.
        if (!reminderwaitingwhilelocked)
            deferredactions[deferredaction::waitingblink].active = 0;
    }
    // The caption names the action the item will take, so in quiet mode it offers to disable it.
    const char *caption = quietmode ? disablequietmodecaption : enablequietmodecaption;
    settraymenucaption(enablequietmodeitem, caption);
    mywindow &menu = mywindows[mywindowid::fileoptions];
    // The File Options menu may be built with fewer items than slot 13, and then its caption is
    // left alone.
    if (menu.itemcount > fileoptionsquietmodeitem)
        menu.items[fileoptionsquietmodeitem] = caption;
}

void addprogramtosystemtray()
{
    const std::vector<std::string> pictures(std::begin(trayiconpictures), std::end(trayiconpictures));
    std::vector<traymenuitem> items;
    items.push_back({"Download Latest Version", DownloadLatestVersion1Click});
    // The separator takes index 1, which puts the quiet-mode entry at enablequietmodeitem (2).
    items.push_back({"-", nullptr});
    items.push_back({quietmode ? disablequietmodecaption : enablequietmodecaption, EnableQuietMode1Click});
    createtrayicon(pictures, traytiptext(), std::move(items), showprogramwindow);
}

void bringmainwindowtofront()
{
    bringformtofront(form::mainwindow);
}

void orvaneOnRestore()
{
    dockcalculatorwindow();
    // With minimise to tray the window was hidden rather than minimised, so it has to be shown
    // again here.
    if (minimisetotray && !formvisible(form::mainwindow))
        showform(form::mainwindow);
    bringmainwindowtofront();
}

void showprogramwindow()
{
    if (!formvisible(form::mainwindow))
        showform(form::mainwindow);
    // Shown and minimised are separate states: a shown window may still be minimised.
    if (formminimised(form::mainwindow))
        restoreform(form::mainwindow);
    bringmainwindowtofront();
}

void minimiseprogram()
{
    // Hidden without a tray icon, the window could never be got back.
    if (minimisetotray && traypresent())
        hideform(form::mainwindow);
    else
        minimiseform(form::mainwindow);
    // A visible calculator is set to stay on top before the main window is brought forward.
    if (formvisible(form::calculator)) {
        setformstayontop(form::calculator, true);
        bringmainwindowtofront();
    }
}

void DownloadLatestVersion1Click()
{
    openprogramwebpage("download.htm");
}

void EnableQuietMode1Click()
{
    // A pop-up already on screen stays for its answer: quiet mode holds back
    // only the reminders still to come.
    quietmode = quietmode ? 0 : 1;
    // Only when quiet mode goes off does the next one-second tick run the minute processing even
    // without a clock change.
    if (!quietmode)
        timeupdatepending = 1;
    followquietmode();
    refreshmainwindow();
}
