// What every fuzz target shares, set up once before the first input (the host
// defines LLVMFuzzerInitialize for every target): a Qt application on the
// offscreen platform, the program's hooks, message boxes that never wait, and
// a private folder tree (data, documents with its profiles, program) in the
// scratch folder of fuzzfiles.h for the files a reader is handed. The clock
// stands still on a day of fuzzyear.
#pragma once

#include "fuzzfiles.h"

#include <string>

namespace fuzzhost
{

using fuzzfiles::writeinput;

// The year the clock stands in, whatever the day of the run: the seeds name
// days of it.
constexpr int fuzzyear = 2026;

// The program's one reset, and the clock set to a day of fuzzyear.
void resetstate();

// Puts the folders and the profile globals back, so every input starts alike,
// and removes the error log the last input may have grown.
void resetfolders();

} // namespace fuzzhost
