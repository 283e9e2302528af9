// One running organiser per user: a lock file and a local socket in the
// user-only runtime folder. A second start asks the first to show itself.
#pragma once

#include <functional>
#include <string>

enum class instanceclaim { first, handedover, failed };

// Claims the instance named `name`. It needs no application, so that a later
// start hands over and ends before it opens the display: when another process
// holds the instance, asks that one to come to the front and returns
// handedover. The first listens at once (later starts wait in the queue until
// it serves them); its socket and lock go when the process ends.
instanceclaim claimsingleinstance(const std::string &name);

// Once the application exists: `onshowrequest` runs on the GUI thread whenever
// a later start asks this process to show itself. Does nothing in a process
// that did not come first or could not listen.
void serveshowrequests(std::function<void()> onshowrequest);

// Lets the instance go now, socket before lock, for a process that ends
// without running what runs at exit (the end of the session).
void releasesingleinstance();
