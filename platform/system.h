// Facts about the running program and the machine.
#pragma once

#include <string>

extern std::string exefilename;   // file name of the running program, no folder
extern std::string programfolder; // folder of the running program, no trailing "/"

// Full path of the running program file.
std::string programfilepath();
