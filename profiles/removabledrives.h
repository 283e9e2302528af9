// Drives and removable volumes, as the file selector's drive chooser and the
// removable-drive poll see them.
#pragma once

#include <string>

constexpr int volumenamecount = 50;

// The mounted volumes present at the last check, by the name the user knows
// them by (a volume's label, else its mount point); the first empty entry ends
// the list. Linux has no drive letters: the volume's name stands in for one.
extern std::string volumenametable[volumenamecount];
