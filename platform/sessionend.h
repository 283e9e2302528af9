// The end of the desktop session reaching the program: SIGTERM, SIGHUP and
// SIGINT, and the session manager's request to save before log-off or
// shutdown. Each calls the one handler the shell gives, on the GUI thread.
#pragma once

#include <functional>

// Installs the signal handlers (through a self-pipe read on the GUI thread)
// and the session manager's hook. A second call replaces the handler.
void installsessionendhandler(std::function<void()> handler);
// Calls the handler as a session end would (tests).
void raisesessionend();
