// Program entry and the one-time start-up sequence that runs on the first show
// of the main window.
#pragma once

#include "platform/system.h"
#include "skin/skinloader.h"

#include <cstdint>
#include <string>

extern std::uint8_t firstshowpending;
extern std::uint8_t firstskinload;
extern std::string startuperrortext;   // any text stops the start-up

// Runs the organiser; returns the process exit status.
int programmain(int argc, char **argv);

void programstartup();
void mainformshow();
void showstartupview(std::uint8_t newdayflag);

// Reads the installed skins from <programfolder>/Skins into skinnames; sets
// startuperrortext when the folder cannot be read.
void scanskinfolders();
