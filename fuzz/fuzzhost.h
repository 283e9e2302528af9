// What every fuzz target shares, set up once before the first input (the host
// defines LLVMFuzzerInitialize for every target): a Qt application on the
// offscreen platform, the program's hooks, message boxes that never wait, and
// a private folder tree (data, documents with its profiles, program) under
// /tmp for the files a reader is handed, removed when the run ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzhost
{

// Writes the input as a file, replacing what was there.
void writeinput(const std::string &path, const std::uint8_t *data, std::size_t size);

// Puts the folders and the profile globals back, so every input starts alike,
// and removes the error log the last input may have grown.
void resetfolders();

} // namespace fuzzhost
