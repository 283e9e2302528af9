// Facts about the running program and the machine.
#pragma once

#include <string>

// Full path of the running program file.
std::string programfilepath();
