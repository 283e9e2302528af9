// One running organiser per user: a lock file and a local socket in the
// user-only runtime folder. A second start asks the first to show itself.
#pragma once

#include <functional>
#include <string>

enum class instanceclaim { first, handedover, failed };

// Claims the instance named `name`. When another process holds it, asks that one
// to come to the front and returns handedover. `onshowrequest` runs on the GUI
// thread whenever a later start asks this process to show itself.
instanceclaim claimsingleinstance(const std::string &name, std::function<void()> onshowrequest);
