// A folder of a test's own under the system's temporary folder, made afresh
// under a name nobody else holds, so that parallel runs of a test program, and
// other builds' runs on the same machine, never write into or delete each
// other's files.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <stdlib.h>

inline std::filesystem::path maketestfolder(const std::string &what)
{
    std::string pattern = (std::filesystem::temp_directory_path() / ("orvane-" + what + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder for " + what);
    return pattern;
}
