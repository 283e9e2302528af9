// Facts about the running program and the machine.
#pragma once

#include <functional>
#include <string>

// Where the program runs from, given up whole by resetsystemstate.
struct systemstate {
    std::string exefilename;   // file name of the running program, no folder
    std::string programfolder; // folder of the running program, no trailing "/"
};
extern systemstate systemkept;
void resetsystemstate();

// The names the program uses, into systemkept.
extern std::string &exefilename;
extern std::string &programfolder;

// Full path of the running program file.
std::string programfilepath();

// Hands a URL (a file URL for a local file or folder, or an https page) to
// the desktop's handler for it; false when the desktop has none. Nothing is
// ever run as a command line. Tests install their own opener, which receives
// the URL; an empty function restores the desktop's.
bool opendesktopaddress(const std::string &url);
// A local file or folder, as a file URL.
bool opendesktopfile(const std::string &path);
void setdesktopopener(std::function<bool(const std::string &url)> opener);
