// The files a fuzz target hands a reader that takes a path: they live in a
// private folder on a memory file system where there is one, so that no input
// waits for a disk, and the folder is removed when the run ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzfiles
{

// The private folder, made on first use.
const std::string &scratchfolder();

// Writes the input as a file, replacing what was there; a write that fails
// stops the run, since every later input would test nothing.
void writeinput(const std::string &path, const std::uint8_t *data, std::size_t size);

} // namespace fuzzfiles
