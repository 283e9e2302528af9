// The program's icon in the notification area with its two-item menu, quiet
// mode, minimising (to the tray where one exists) and bringing the main
// window back.
#pragma once

#include "skin/mywindowids.h"

#include <cstdint>
#include <string>

constexpr const char *enablequietmodecaption = "Enable Quiet Mode";
constexpr const char *disablequietmodecaption = "Disable Quiet Mode";
// The tray menu's items in their order, and the File Options menu's item that
// carries the same quiet-mode caption.
constexpr int downloadlatestversionitem = 0;
constexpr int enablequietmodeitem = 2;
constexpr int fileoptionsquietmodeitem = 13;

// The tip: "Orvane" for the desktop edition, "Orvane Portable Media" otherwise.
std::string traytiptext();
// (Re)creates the tray icon; nothing where the desktop has no tray.
void addprogramtosystemtray();
// The tray icon's left button and the way back from a minimise.
// The application came back from being minimised: the calculator docks at the
// main window's right edge and the main window comes to the front.
void orvaneOnRestore();
void showprogramwindow();
void bringmainwindowtofront();
// The release of "minimiseprogram": to the tray with minimise-to-tray on and
// a tray present, else a normal minimise, so the window can always come back.
void minimiseprogram();
// The tray menu's items.
void DownloadLatestVersion1Click();
void EnableQuietMode1Click();
// Everything quiet mode shows follows it: the caption of the tray item and of
// the File Options item, and the title bar's blinking (a reminder held back
// by the lock keeps its blinking when quiet mode is off). After a switch and
// after every reload, which builds the menu afresh.
void followquietmode();
