// Facts about the running program and the machine.
#pragma once

#include <functional>
#include <string>

extern std::string exefilename;   // file name of the running program, no folder
extern std::string programfolder; // folder of the running program, no trailing "/"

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
