// Work the start runs on a thread of its own beside the main thread, while
// the main thread makes the application, and the wait for its end.
#pragma once

#include <functional>

// Runs work on a thread of its own; one piece at a time, so a start while
// the last one runs waits for it first. False when no thread could be had:
// the work did not run, and the caller does without it or does it itself.
bool startstartupwork(std::function<void()> work);
// Waits for the work to end; at once when none runs. Any fork of the program
// waits for it too: a thread inside the allocator at the moment of a fork
// would leave the child's allocator locked, and the child hung in its first
// allocation (the session bus's start forks at the first show).
void finishstartupwork();
