// Drives and removable volumes, as the file selector's drive chooser and the
// removable-drive poll see them.
#pragma once

#include <string>

constexpr int drivelettercount = 50;

// The drives present at the last check, one name each; the first empty entry
// ends the list.
extern std::string drivelettertable[drivelettercount];
