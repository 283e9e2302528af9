// The end of the desktop session reaching the program: SIGTERM, SIGHUP and
// SIGINT, and the session manager's request to save before log-off or
// shutdown. Each calls the one handler the shell gives, on the GUI thread,
// and then the process ends at once: nothing more is handled, and nothing
// that would run on a normal way out (destructors, handlers at exit, of the
// program or of any library in it) can hold it up. A signal ends the process
// within seconds even when the GUI thread cannot get to the handler.
#pragma once

#include <functional>

// Installs the signal handlers (through a self-pipe read on the GUI thread)
// and the session manager's hook. A second call replaces the handler.
void installsessionendhandler(std::function<void()> handler);
// Calls the handler as a session end would, without ending the process (tests).
void raisesessionend();

// How long after a signal the process ends at the latest, saved or not; tests shorten it.
constexpr unsigned sessionendlimitseconds = 10;
void setsessionendlimit(unsigned seconds);
