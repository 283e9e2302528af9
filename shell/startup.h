// Program entry and the one-time start-up sequence that runs on the first show
// of the main window.
#pragma once

#include <cstdint>
#include <string>

constexpr int maxskinnames = 100;

extern std::uint8_t firstshowpending;
extern std::uint8_t firstskinload;
extern std::string exefilename;   // file name of the running program, no folder
extern std::string programfolder; // folder of the running program, no trailing "/"
extern std::string skinnames[maxskinnames];
extern std::uint16_t skincount;
extern std::uint16_t defaultskinindex; // 0xFFFF when "RUrov" is missing
extern std::string startuperrortext;   // any text stops the start-up

// Runs the organiser; returns the process exit status.
int programmain(int argc, char **argv);

void programstartup();
void mainformshow();
void showstartupview(std::uint8_t newdayflag);

// Reads the installed skins from <programfolder>/Skins into skinnames; sets
// startuperrortext when the folder cannot be read.
void scanskinfolders();
