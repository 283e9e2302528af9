// The mounted volumes of the machine as the removable-drive poll sees them.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct mountedvolume {
    std::string root; // the mount point
    std::string name; // the label, else the mount point's last part
    bool removable = false;
};

// The volumes mounted now: removable when the block device says so, or when
// it is mounted under /media or /run/media.
std::vector<mountedvolume> mountedvolumes();
// Installs another source of the list (tests); an empty function restores the system's.
void setvolumesource(std::function<std::vector<mountedvolume>()> source);
// Forgets the volumes worked out from the mount table last read.
void forgetmountedvolumes();
