// What the kill tests share: how many rounds they run, the folder they kill
// their writers in, and how they tell what they find.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>

// The rounds the command line asks for, or the test's own number.
inline int killrounds(int argc, char **argv, int otherwise)
{
    return argc > 1 ? std::atoi(argv[1]) : otherwise;
}

// A folder of the test's own, in memory where there is such a file system: a
// kill cuts the same steps there, without waiting on a disk for every sync.
// Empty when none could be made.
inline std::filesystem::path killtestfolder(const std::string &what)
{
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / ("orvane-" + what + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        return {};
    return pattern;
}

// The first few faults are told; the count says the rest.
inline void tellfault(int &faults, const std::string &what)
{
    if (faults++ < 10)
        std::fprintf(stderr, "%s\n", what.c_str());
}
