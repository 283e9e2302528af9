// Whether a process a test started through another one has ended.
#pragma once

#include <fstream>
#include <string>

// True once the process is gone, or ended and waiting for its parent as a
// zombie (an orphan waits so for its new parent).
inline bool processended(long pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/stat");
    std::string number, name, state;
    return !(status >> number >> name >> state) || state == "Z";
}
