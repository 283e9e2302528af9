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

// Tests install their own opener, which receives the URL and answers whether
// a program took it; an empty function restores the desktop's.
void setdesktopopener(std::function<bool(const std::string &url)> opener);

// Hands a local file or folder, as a file URL, to the desktop's opener
// ("xdg-open", found on the PATH and given the URL as its one argument;
// nothing is ever run as a command line). The opener says only when it ends
// whether it found a program for the file: whennoprogram runs then, from the
// event loop, when it found none or could not be started; meanwhile the
// program goes on. A test's opener answers at once.
void opendesktopfile(const std::string &path, std::function<void()> whennoprogram = {});
// Hands an https address to the desktop's browser through the same opener:
// whennobrowser runs as whennoprogram does. False, and nothing opened, for
// any other kind of address.
bool openwebpage(const std::string &address, std::function<void()> whennobrowser = {});
