// The end of the desktop session reaching the program: SIGTERM, SIGHUP and
// SIGINT, and the session manager's request to save before log-off or
// shutdown. Each calls the one handler the shell gives, on the GUI thread,
// and then the process ends at once: nothing more is handled, and nothing
// that would run on a normal way out (destructors, handlers at exit, of the
// program or of any library in it) can hold it up. A signal ends the process
// within seconds even when the GUI thread cannot get to the handler, and at
// once while there is nothing for the handler to save.
#pragma once

#include <functional>
#include <string>

// Installs the signal handlers (through a self-pipe read on the GUI thread)
// and the session manager's hook. A second call replaces the handler.
void installsessionendhandler(std::function<void()> handler);
// Calls the handler as a session end would, without ending the process (tests).
void raisesessionend();

// How long after a signal the process ends at the latest, saved or not; tests shorten it.
constexpr unsigned sessionendlimitseconds = 10;
void setsessionendlimit(unsigned seconds);

// What a signal waits for before the process ends: the handler's save, while
// there is one to make, and writes that belong together (the first run's
// files). While it waits for neither, the handler would save nothing: the
// signal ends the process at once from the signal itself, however busy the
// GUI thread is (a start loading a skin on a loaded machine, a box of the
// start), and what removeatsuddenend named goes with it. A signal waits for
// the save until the program says there is none.
enum class sessionendwait : unsigned { save = 1, writes = 2 };
void setsessionendwait(sessionendwait what, bool waits);
// A path (a socket, a lock file) that a process ended at once by a signal
// removes on its way out, as its own way out would; at most a few.
void removeatsuddenend(const std::string &path);
