// The start's steps as the start-up benchmark sees them from inside
// (bench/starttimeline.sh): with ORVANE_STARTUP_TIMELINE naming a file, each
// mark keeps its moment on the monotonic clock and the program's resident
// memory then, and the marks are written to that file once the start has
// settled. Without it a mark is one test; nothing is kept or written.
#pragma once

#include <string_view>

// Called first thing in main: reads the environment once.
void beginstartuptimeline();
bool startuptimelineon();
// A step done now. Safe on the start's worker thread as on the main thread.
void markstartup(std::string_view step);
// One line a mark, "<microseconds> <process CPU> <thread CPU> <process
// faults> <thread faults> <resident kB> <thread preempted> <thread waited>
// <step>": the moment on CLOCK_MONOTONIC, which the benchmark's own clock
// reads too; the processor time (microseconds) and the page faults of the
// program's threads and of the marking thread alone by then; how often the
// marking thread had its turn taken while it could have gone on, and how
// long (microseconds, -1 where the system does not tell) it was ready to run
// with no processor free for it. Once.
void writestartuptimeline();
