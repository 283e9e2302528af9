// The seeds test of a target. The fuzz_<reader>_seeds tests run each target
// once over its checked-in seeds with ORVANE_FUZZ_SEEDS set. There a seed its
// reader does not take stops the run: a target that no longer reaches its
// reader (a setting it stopped making, a check before the reader that refuses
// every input) fails the test, where while fuzzing its coverage would only
// stay flat and its corpus shrink. There too a target whose reader sits in a
// larger load (a data file in the profile's load, a pack in the calendar's
// rebuild) runs that whole load on the seed, which costs too much to run for
// every input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace seedcheck
{

// True in the seeds test.
inline bool checking()
{
    static const bool seeds = std::getenv("ORVANE_FUZZ_SEEDS") != nullptr;
    return seeds;
}

// read: the reader took the input and found in it what a seed holds.
inline void expectread(bool read, const char *reader)
{
    if (checking() && !read) {
        std::fprintf(stderr, "fuzz: %s did not take the seed named above\n", reader);
        std::abort();
    }
}

} // namespace seedcheck
